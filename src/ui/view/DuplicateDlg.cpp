#include "src/ui/view/DuplicateDlg.h"

#include "src/back/GraphMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/StyleSheetMgr.h"
#include "src/ui/view/PanelLayout.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

DuplicateDlg::DuplicateDlg(QWidget* parent) : SideMenuDlg(parent, true) {
    m_caption = new QLabel;
    m_count = new QSpinBox;
    m_ok = new QPushButton;
    initialize();
    translate();
    setupLayout();
    connectEvent();
}

void DuplicateDlg::initialize() {
    m_ok->setStyleSheet(StyleSheetMgr::buttonColor1());
    m_caption->setWordWrap(true);
    m_count->setRange(1, 100);
    m_count->setMinimumWidth(80);
    m_count->setValue(1);
}

void DuplicateDlg::translate() {
    setTitle(TextMgr::get(TextId::MenuDuplicate));
    m_caption->setText(TextMgr::get(TextId::DlgDuplicateCount));
    m_ok->setText(TextMgr::get(TextId::ToolOK));
}

void DuplicateDlg::setupLayout() {
    layOutValuePanel(concentWidget(), m_caption, m_count, m_ok);
}

void DuplicateDlg::connectEvent() {
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (!editsBlocked()) {
            GraphMgr::instance()->duplicatePickedModel(m_count->value());
        }
    });
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this, &OverlayBaseWgt::adjustSize,
            Qt::QueuedConnection);
}

void DuplicateDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
        QMetaObject::invokeMethod(this, "adjustSize", Qt::QueuedConnection);
    }
    SideMenuDlg::changeEvent(event);
}
