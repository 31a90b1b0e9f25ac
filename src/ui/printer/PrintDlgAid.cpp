#include "src/ui/printer/PrintDlgAid.h"

#include "src/back/DatMachine.h"
#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/MultiComMgr.h"
#include "src/printer/MultiSendMgr.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/slice/SliceDlgAid.h"

#include "graph/src/GcodeInfo.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Filament at or below this counts as none.
const float kNoFilament = 1e-6f;
const int kUiModeGcode = 1;

QWidget* orMainWnd(QWidget* parent) {
    return parent ? parent : MainWndAid::instance()->mainWnd;
}

bool independentX() {
    const DatMachine* machine = UiStateMgr::instance()->machine();
    return machine && machine->independentX;
}

// The tools a job may use on all of `printers`: a group send reaches every
// selected printer it sends to, not only the current one, and one printer
// with a single tool is enough to spoil a job for two. The printers the send
// skips do not count.
int toolCountOf(const QList<int>& printers) {
    MultiComMgr* com = MultiComMgr::instance();
    if (printers.isEmpty())
        return com->datCurrent().info.toolCount;
    int tools = 2;
    for (int id : printers) {
        if (MultiSendMgr::instance()->sendsTo(id))
            tools = std::min(tools, com->dat(id).info.toolCount);
    }
    return tools;
}

} // namespace

bool PrintDlgAid::refusal(const Facts& f, TextId& message) {
    if (f.filamentLeft > kNoFilament && f.toolCount != 2) {
        message = TextId::MsgDualExtrusionGcodeCant;
        return true;
    }
    if (f.frameMode == 0 || f.independentX) {
        if (f.inFrame) {
            return false;
        }
        message = TextId::MsgPrintingFileOutPrint;
        return true;
    }
    message = TextId::MsgNoIndependentDualGcode;
    return true;
}

bool PrintDlgAid::check(const Facts& facts, QWidget* parent) {
    TextId message;
    if (!refusal(facts, message)) {
        return true;
    }
    MsgBox::warning(parent, TextMgr::get(TextId::TitleWarning), TextMgr::get(message));
    return false;
}

bool PrintDlgAid::checkGcodePrintable(QWidget* parent, const QList<int>& printers) {
    parent = orMainWnd(parent);
    if (UiStateMgr::instance()->uiMode() != kUiModeGcode) {
        return checkGcodePrintableNotLoaded(parent, printers);
    }
    GraphMgr* graph = GraphMgr::instance();
    Facts f;
    f.filamentLeft = graph->getGcodeEstimatedMaterial(graph::ET_LEFT);
    f.toolCount = toolCountOf(printers);
    f.frameMode = graph->getFrameMode();
    f.independentX = independentX();
    f.inFrame = graph->isGcodeInFrame();
    return check(f, parent);
}

bool PrintDlgAid::checkGcodePrintableNotLoaded(QWidget* parent, const QList<int>& printers) {
    parent = orMainWnd(parent);
    graph::GcodeInfo info;
    if (!SliceDlgAid::instance()->getTmpGcodeInfo(info)) {
        return false;
    }
    Facts f;
    f.filamentLeft = info.filamentL;
    f.toolCount = toolCountOf(printers);
    f.frameMode = info.frameMode;
    f.independentX = independentX();
    f.inFrame = GraphMgr::instance()->isGcodeInFrame(info);
    return check(f, parent);
}

bool PrintDlgAid::startPrint(const QString& path, const QString& name, int id) {
    QWidget* mainWnd = MainWndAid::instance()->mainWnd;
    const QString fileName = QFileInfo(name).fileName();
    if (fileName.toUtf8().size() > kMaxNameBytes) {
        MsgBox::warning(mainWnd, TextMgr::get(TextId::TitleWarning),
                        TextMgr::get(TextId::MsgNameLengthReaches36).arg(fileName));
        return false;
    }
    // The batch also skips a printer that stopped being ready since this
    // check, or reports another machine; it gives false then, and the user
    // hears the same as here.
    if (MultiComMgr::instance()->dat(id).status.state != 0 ||
        !MultiSendMgr::instance()->sendMultiGcode(QList<int>{id}, path, fileName, originOf(path))) {
        MsgBox::warning(mainWnd, TextMgr::get(TextId::TitleWarning),
                        TextMgr::get(TextId::MsgMachineBusyPending));
        return false;
    }
    return true;
}

JobOrigin PrintDlgAid::originOf(const QString& path) {
    const QString& result = SliceDlgAid::instance()->previewPath();
    return !result.isEmpty() && path == result ? JobOrigin::Own : JobOrigin::User;
}
