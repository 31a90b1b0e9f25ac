/*
 * Shows a start-up warning when OpenGL 2.1 is missing. exec reads the stored showOpenGLExcept
 * setting and the OpenGL version flags and passes both to oglExceptShown. When the notice is shown
 * and the user ticks the check box, exec turns the setting off and writes it back.
 */
#include "src/ui/dialogs/OglExceptDlg.h"

#include "src/back/ConfigMgr.h"
#include "src/back/TextMgr.h"
#include "src/ui/frame/MainAction.h"

#include <QCheckBox>
#include <QGLFormat>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

bool oglExceptShown(bool showSetting, bool hasOpenGl21) {
    return showSetting && !hasOpenGl21;
}

OglExceptDlg::OglExceptDlg(QWidget* parent)
    : QDialog(parent, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_icon(new QLabel), m_text(new QLabel), m_dontShow(new QCheckBox), m_okBtn(new QPushButton) {
    setWindowTitle(TextMgr::get(TextId::TitleWarning));
    setFixedWidth(640);
    // The icon uses the style's message-box icon size, so it matches the platform's own warning
    // boxes.
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    m_icon->setFixedSize(iconSize, iconSize);
    m_icon->setPixmap(style()
                          ->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this)
                          .pixmap(iconSize, iconSize));
    m_text->setWordWrap(true);
    m_text->setText(TextMgr::get(TextId::MsgOldOpenGL));
    m_dontShow->setText(TextMgr::get(TextId::DlgDontShowAgain));
    m_okBtn->setText(TextMgr::get(TextId::ToolOK));
    MainAction::set(m_okBtn);
    connect(m_okBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* message = new QHBoxLayout;
    message->addWidget(m_icon);
    message->addWidget(m_text);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_dontShow);
    buttons->addStretch();
    buttons->addWidget(m_okBtn);
    buttons->addStretch();
    // As wide as the check box, so the button sits in the middle.
    buttons->addSpacing(m_dontShow->sizeHint().width());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(message);
    layout->addLayout(buttons);
}

int OglExceptDlg::exec() {
    ConfigMgr* cfg = ConfigMgr::instance();
    // The version flags are read on every call to exec, not once when the dialog is built.
    const bool has21 = QGLFormat::openGLVersionFlags().testFlag(QGLFormat::OpenGL_Version_2_1);
    if (!oglExceptShown(cfg->showOpenGLExcept, has21)) {
        return 1;
    }
    // The dialog's own result is ignored. Only the check box's state afterwards counts, whether
    // the user closed it with OK or with the close button.
    QDialog::exec();
    if (m_dontShow->isChecked()) {
        cfg->showOpenGLExcept = false;
        // syncGeneral writes the cleared flag out straight away.
        ConfigMgr::syncGeneral();
    }
    return 1;
}
