/*
 * Builds the first-run machine picker on top of ConfigDlg's content frame and buttons. The
 * constructor runs initialize, translate, setupLayout and connectEvent in that order, so the
 * widgets are filled and worded before the layout places them. The combo box stores each machine's
 * id as item data next to its name. onOk reads that id back, passes it to UiStateMgr, and closes
 * the dialog only if the state manager then reports that same id.
 */
#include "src/ui/dialogs/MSelectDlg.h"

#include "src/back/ConfigMgr.h"
#include "src/back/DataMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/ComboBox.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MSelectDlg::MSelectDlg(QWidget* parent)
    : ConfigDlg(parent), m_label(new QLabel), m_machines(new ComboBox), m_hint(new QLabel) {
    initialize();
    translate();
    setupLayout();
    connectEvent();
}

void MSelectDlg::initialize() {
    setMinimumWidth(600);
    m_label->setMinimumWidth(120);
    // Of ConfigDlg's buttons, only OK stays visible.
    m_cancelBtn->hide();
    m_saveBtn->hide();
    m_hint->setWordWrap(true);
    const int configured = ConfigMgr::instance()->machineId;
    for (const DatMachine& m : DataMgr::instance()->machines()) {
        m_machines->addItem(m.name, m.id);
        // Makes the configured machine current; if no id matches, this loop picks nothing.
        if (m.id == configured) {
            m_machines->setCurrentIndex(m_machines->count() - 1);
        }
    }
}

void MSelectDlg::translate() {
    setWindowTitle(TextMgr::get(TextId::TitleSelectTypeOfMachine));
    m_label->setText(TextMgr::getAppendColon(TextId::MenuMachineType));
    // Line height is one and a half times the font's pixel size, using integer division: a 13 px
    // font gives 39 / 2 = 19 px.
    const int lineHeight = UiStateMgr::instance()->fontPixelSize() * 3 / 2;
    m_hint->setText(QStringLiteral("<style>p{line-height:%1px}</style><p>%2</p>")
                        .arg(lineHeight)
                        .arg(TextMgr::get(TextId::DlgSelectMachineTypeFirst)));
}

void MSelectDlg::setupLayout() {
    auto* row = new QHBoxLayout;
    row->addWidget(m_label);
    row->addWidget(m_machines, 1);
    auto* layout = new QVBoxLayout(m_contentFrame);
    layout->addStretch();
    layout->addLayout(row);
    layout->addStretch();
    layout->addWidget(m_hint);
    layout->addStretch();
}

void MSelectDlg::connectEvent() {
    connect(m_okBtn, &QPushButton::clicked, this, [this] { onOk(); });
}

void MSelectDlg::onOk() {
    UiStateMgr* ui = UiStateMgr::instance();
    // This is the id stored as item data in initialize, not the row index.
    const int chosen = m_machines->currentData().toInt();
    ui->setMachineId(chosen, this);
    // A guard that kept the machine keeps the choice open.
    if (ui->machineId() != chosen) {
        return;
    }
    accept();
}
