/*
 * Builds the shared frame of the small settings dialogs. The constructor makes the content frame
 * and the three buttons, sets their texts through translate, and hands OK to MainAction::set and
 * Cancel to PendingEdit::setDropsEdit. It then stacks the frame over a right-aligned button row.
 * translate runs again on each language change, so the button texts follow the interface language.
 */
#include "src/ui/frame/ConfigDlg.h"

#include "src/back/TextMgr.h"
#include "src/ui/frame/MainAction.h"
#include "src/ui/frame/PendingEdit.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

ConfigDlg::ConfigDlg(QWidget* parent)
    : QDialog(parent, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_contentFrame(new QFrame), m_okBtn(new QPushButton), m_cancelBtn(new QPushButton),
      m_saveBtn(new QPushButton) {
    translate();
    MainAction::set(m_okBtn);
    PendingEdit::setDropsEdit(m_cancelBtn);
    m_contentFrame->setFrameShape(QFrame::Box);
    m_contentFrame->setFrameStyle(QFrame::StyledPanel);

    auto* buttons = new QHBoxLayout;
    // The stretch before the buttons takes up the free width, which pushes the three buttons to
    // the right edge.
    buttons->addStretch(1);
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);
    buttons->addWidget(m_saveBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_contentFrame);
    layout->addLayout(buttons);
}

void ConfigDlg::translate() {
    m_okBtn->setText(TextMgr::get(TextId::ToolOK));
    m_cancelBtn->setText(TextMgr::get(TextId::ToolCancel));
    m_saveBtn->setText(TextMgr::get(TextId::ToolSaveConfiguration));
}

void ConfigDlg::adjustSize() {
    m_contentFrame->adjustSize();
    QWidget::adjustSize();
}

void ConfigDlg::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        translate();
    }
    QDialog::changeEvent(e);
}
