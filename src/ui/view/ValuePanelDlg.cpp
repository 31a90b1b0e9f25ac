#include "src/ui/view/ValuePanelDlg.h"

#include "src/back/TextMgr.h"
#include "src/back/Utils.h"
#include "src/ui/frame/StyleSheetMgr.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ValuePanelDlg::ValuePanelDlg(QWidget* parent, bool pickDependent, TextId title, TextId caption)
    : SideMenuDlg(parent, pickDependent), m_titleId(title), m_captionId(caption),
      m_caption(new QLabel), m_row(new QHBoxLayout), m_ok(new QPushButton) {
    m_ok->setStyleSheet(StyleSheetMgr::buttonColor1());
    m_caption->setWordWrap(true);
    translate();

    auto* layout = new QVBoxLayout(concentWidget());
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(32);
    m_row->setSpacing(24);
    m_row->addStretch();
    m_row->addWidget(m_caption);
    m_row->addStretch();
    layout->addLayout(m_row);
    layout->addLayout(Utils::newCenterWgtsLayout(m_ok, QBoxLayout::LeftToRight));

    connect(m_ok, &QPushButton::clicked, this, [this] {
        // A value the press on OK corrected waits for the next click (the
        // window holds such a press); while a task reads the document the
        // value is applied once it has ended.
        pressShown(metaObject()->className(), m_titleId, [this] { apply(); });
    });
}

void ValuePanelDlg::setBox(QWidget* box) {
    m_row->insertWidget(m_row->indexOf(m_caption) + 1, box);
}

void ValuePanelDlg::translate() {
    setTitle(TextMgr::get(m_titleId));
    m_caption->setText(TextMgr::get(m_captionId));
    m_ok->setText(TextMgr::get(TextId::ToolOK));
}

void ValuePanelDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    SideMenuDlg::changeEvent(event);
}
