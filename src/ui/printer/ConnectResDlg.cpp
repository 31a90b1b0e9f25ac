/*
 * Shows the result of "Connect All" as a tree with one branch of occupied printers and one of
 * failed ones, each child a description. The tree is cleared on every exec, so a reused dialog
 * holds only the latest run, and an empty list adds no branch.
 */
#include "src/ui/printer/ConnectResDlg.h"

#include "src/back/ConfigMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/Utils.h"
#include "src/ui/frame/MainAction.h"

#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Minimum tree widths indexed by the font-size setting 0 to 2.
const int kTreeWidth[] = {420, 480, 600};

void addBranch(QTreeWidget* tree, TextId title, const QStringList& descriptions) {
    if (descriptions.isEmpty()) {
        return;
    }
    auto* branch = new QTreeWidgetItem(tree, QStringList(TextMgr::get(title)));
    for (const QString& d : descriptions) {
        new QTreeWidgetItem(branch, QStringList(d));
    }
}

} // namespace

ConnectResDlg::ConnectResDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint), m_tree(new QTreeWidget) {
    setWindowTitle(TextMgr::get(TextId::TitleConnectAll));
    m_tree->setHeaderHidden(true);
    // qBound clamps the setting into the table, so a fontSize of 5 uses index 2 (600) and -1 uses
    // index 0 (420).
    m_tree->setMinimumWidth(kTreeWidth[qBound(0, ConfigMgr::instance()->fontSize, 2)]);
    auto* ok = new QPushButton(TextMgr::get(TextId::ToolOK));
    MainAction::set(ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tree);
    layout->addLayout(Utils::newCenterWgtsLayout(ok, QBoxLayout::LeftToRight));
}

int ConnectResDlg::exec(const QStringList& occupied, const QStringList& failed) {
    m_tree->clear();
    addBranch(m_tree, TextId::ConnOccupied, occupied);
    addBranch(m_tree, TextId::ConnConnectFailed, failed);
    // The branches start expanded so every printer is visible without clicking.
    m_tree->expandAll();
    return QDialog::exec();
}
