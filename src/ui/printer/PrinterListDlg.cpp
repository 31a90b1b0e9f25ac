/*
 * Shows every ready connection in a tree without headers and rebuilds all rows on each printer
 * change from MultiComMgr and each upload signal from MultiSendMgr. Upload percents and batch
 * outcomes live in two maps keyed by connection id, and both are emptied when a new batch starts.
 */
#include "src/ui/printer/PrinterListDlg.h"

#include "src/back/TextMgr.h"
#include "src/printer/MultiComMgr.h"
#include "src/printer/MultiSendMgr.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

PrinterListDlg::PrinterListDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint), m_tree(new QTreeWidget) {
    m_tree->setColumnCount(ColumnCount);
    m_tree->setRootIsDecorated(false);
    // The columns explain themselves (a name, a state word, degrees, a
    // percent); the multi-printer window brings its own headings.
    m_tree->setHeaderHidden(true);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->setMinimumSize(640, 200);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tree);

    MultiComMgr* com = MultiComMgr::instance();
    // The id these signals carry is ignored: any change to one printer redraws every row.
    for (auto signal : {&MultiComMgr::datStatusUpdated, &MultiComMgr::datTempUpdated,
                        &MultiComMgr::datInfoUpdated, &MultiComMgr::disconnectFinished}) {
        connect(com, signal, this, [this](int) { refresh(); });
    }
    connect(com, &MultiComMgr::connectStateChanged, this, [this](int) { refresh(); });
    MultiSendMgr* send = MultiSendMgr::instance();
    connect(send, &MultiSendMgr::sendMultiGcodeStart, this, [this] {
        m_percent.clear();
        m_outcome.clear();
        refresh();
    });
    // The float argument is not used; only the percent is shown.
    connect(send, &MultiSendMgr::sendPrecentChanged, this, [this](int id, int percent, float) {
        m_percent[id] = percent;
        refresh();
    });
    connect(send, &MultiSendMgr::sendMultiGcodeDone, this, &PrinterListDlg::onSendDone);
    translate();
    refresh();
}

QString PrinterListDlg::stateText(int state) {
    static const TextId kWords[] = {
        TextId::PrintIdle,     TextId::PrintBusy,      TextId::PrintError,
        TextId::PrintHoming,   TextId::PrintPaused,    TextId::PrintPreheat,
        TextId::PrintPrinting, TextId::PrintCompleted, TextId::TaskStreamingPrintingFile};
    // Any state outside the nine words, such as -1 or 9, shows as busy instead of reading past the
    // table.
    if (state < 0 || state >= int(sizeof kWords / sizeof kWords[0])) {
        return TextMgr::get(TextId::PrintBusy);
    }
    return TextMgr::get(kWords[state]);
}

void PrinterListDlg::onSendDone(const MultiCmdExecInfo& info) {
    // Later lists overwrite earlier ones, so an id found both in failed and in succeeded shows as
    // printing.
    for (int id : info.skipped) {
        m_outcome[id] = TextMgr::get(TextId::ConnSkip);
    }
    for (int id : info.failed) {
        m_outcome[id] = TextMgr::get(TextId::ConnFailed);
    }
    for (int id : info.succeeded) {
        m_outcome[id] = TextMgr::get(TextId::PrintPrinting);
    }
    refresh();
}

void PrinterListDlg::refresh() {
    MultiComMgr* com = MultiComMgr::instance();
    std::vector<int> ids;
    com->getReadyConnections(ids);
    // Every row is dropped and built again, so a selection in the tree does not survive a refresh.
    m_tree->clear();
    for (int id : ids) {
        const ComDat& dat = com->dat(id);
        QStringList cells;
        // The temperature cell pairs current and target for tool 0, tool 1 and the platform, for
        // example 210/215 0/0 60/60; the upload cell stays blank until this id reports a percent.
        cells << com->getConnectionDescription(id) << stateText(dat.status.state)
              << QStringLiteral("%1/%2 %3/%4 %5/%6")
                     .arg(dat.temp.tool0Temp)
                     .arg(dat.temp.tool0Target)
                     .arg(dat.temp.tool1Temp)
                     .arg(dat.temp.tool1Target)
                     .arg(dat.temp.platformTemp)
                     .arg(dat.temp.platformTarget)
              << (m_percent.contains(id) ? QStringLiteral("%1%").arg(m_percent[id]) : QString())
              << m_outcome.value(id);
        auto* item = new QTreeWidgetItem(m_tree, cells);
        // The connection id is kept in the description cell, so a row can be traced back to its
        // printer.
        item->setData(Description, Qt::UserRole, id);
    }
}

void PrinterListDlg::translate() {
    setWindowTitle(TextMgr::get(TextId::TitleMultiMachineControl));
}

void PrinterListDlg::changeEvent(QEvent* event) {
    // State words are looked up again through refresh, and the title through translate.
    if (event->type() == QEvent::LanguageChange) {
        translate();
        refresh();
    }
    QDialog::changeEvent(event);
}
