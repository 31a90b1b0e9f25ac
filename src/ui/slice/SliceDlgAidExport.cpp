/*
 * Asks for a name for the slicing result and writes the result there. getSaveName shows the save
 * dialog until the chosen name fits the length a printer shows, counted in UTF-8 bytes, or the
 * user takes a shortened name it offers. exportTmpGcode then removes any file already at that path
 * and either hands a name with a plain G-code suffix to extractGcode or copies the whole result.
 * Nothing happens while no result exists.
 */
#include "src/ui/slice/SliceDlgAid.h"

#include "src/back/DatMachine.h"
#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/dialogs/LoadDlgMgr.h"
#include "src/ui/frame/MsgBox.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

// Export of the sliced result under a name the user chooses.

namespace {

// Longest file names a printer shows: X3G jobs and the rest.
constexpr int kX3gNameLimit = 30;
// Both limits are counted in UTF-8 bytes of the whole file name, suffix included.
constexpr int kNameLimit = 36;

QWidget* mainWnd() {
    return MainWndAid::instance()->mainWnd;
}

void showError(const QString& text) {
    MsgBox::critical(mainWnd(), TextMgr::get(TextId::TitleError), text);
}

// A missing file counts as removed: only an existing file that cannot be deleted fails.
bool removeFailed(const QString& path) {
    return QFile::exists(path) && !QFile::remove(path);
}

} // namespace

void SliceDlgAid::exportTmpGcode() {
    if (!tmpGcodeValid()) {
        return;
    }
    GraphMgr* g = GraphMgr::instance();
    const bool x3g = g->getX3gExtList().contains(QFileInfo(m_previewPath).suffix());
    QString path;
    if (!getSaveName(path, x3g, mainWnd())) {
        return;
    }
    // QFile::copy does not overwrite an existing file, so the target must be gone before the copy.
    if (removeFailed(path)) {
        showError(TextMgr::get(TextId::MsgFailedRemoveFileTry).arg(path));
        return;
    }
    // The suffix is lowered first, so a name ending in ".GCODE" also takes the extraction branch.
    if (g->getGcodeExtList().contains(QFileInfo(path).suffix().toLower())) {
        extractGcode(m_previewPath, path);
        return;
    }
    QFile source(m_previewPath);
    // A failed copy is reported with QFile's own error text.
    if (!source.copy(path)) {
        showError(source.errorString());
    }
}

bool SliceDlgAid::getSaveName(QString& path, bool x3g, QWidget* parent) {
    const QString filter = getFilter(x3g);
    path = LoadDlgMgr::instance()->getSaveFileName(filter, parent);
    const int limit = x3g ? kX3gNameLimit : kNameLimit;
    // A cancelled dialog returns an empty path, whose name has 0 bytes, so the loop ends and false
    // is returned. Example with limit 36: a 40-byte name is offered cut to 36 bytes; accepting it
    // with no clash ends the loop.
    while (QFileInfo(path).fileName().toUtf8().size() > limit) {
        const QFileInfo info(path);
        const QString shortName = getShortName(info, limit);
        const QString text = x3g ? TextMgr::get(TextId::MsgFilenameTooLongShow)
                                       .arg(UiStateMgr::instance()->machine()->name, shortName)
                                 : TextMgr::get(TextId::MsgFileNameOver36).arg(shortName);
        if (MsgBox::question(parent, TextMgr::get(TextId::TitleInformation), text) ==
            QMessageBox::Yes) {
            const QString shortPath = info.dir().filePath(shortName);
            if (!QFile::exists(shortPath) ||
                MsgBox::question(
                    parent, TextMgr::get(TextId::TitleWarning),
                    TextMgr::get(TextId::MsgFileAlreadyExistsOverwrite).arg(shortPath)) ==
                    QMessageBox::Yes) {
                path = shortPath;
                break;
            }
        }
        // Declining the short name, or declining to overwrite the file of that name, brings the
        // save dialog back.
        path = LoadDlgMgr::instance()->getSaveFileName(filter, parent);
    }
    return !path.isEmpty();
}
