/*
 * Runs update checks on an owned _CheckUpdateThd and presents the outcome. startCheck hands the
 * language and mode to the thread, and the thread's checkDone signal arrives in onCheckDone.
 * onCheckDone closes the checking dialog with a queued accept, then shows the new version's notes
 * or a box for an error or the latest version. m_running keeps one check at a time; a user request
 * that arrives during a silent check is recorded in m_userCheckFollows and started when that check
 * ends. exec shows the no-service notice instead of the dialog when startCheck found no service
 * for a user request.
 */
#include "src/ui/dialogs/CheckUpdateDlg.h"

#include "src/back/ConfigMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/TextMgr.h"
#include "src/ui/dialogs/UpdateInfoDlg.h"
#include "src/ui/frame/MsgBox.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

CheckUpdateDlg::CheckUpdateDlg(QWidget* parent)
    : CheckUpdateDlg(parent, _CheckUpdateThd::Options::fromSystem()) {}

CheckUpdateDlg::CheckUpdateDlg(QWidget* parent, const _CheckUpdateThd::Options& options)
    : QDialog(parent), m_label(new QLabel), m_thread(std::make_unique<_CheckUpdateThd>(options)),
      m_serviceConfigured(options.serviceConfigured) {
    // CustomizeWindowHint limits the frame to a title and a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    m_label->setMargin(5);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    // A fixed-size constraint makes the dialog take exactly the label's size, including after
    // adjustSize on a language change.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    translate();
    connect(m_thread.get(), &_CheckUpdateThd::checkDone, this, &CheckUpdateDlg::onCheckDone);
}

CheckUpdateDlg::~CheckUpdateDlg() = default;

void CheckUpdateDlg::startCheck(bool silent) {
    // Without a service nothing is asked, and the user, who asked, hears why
    // rather than of a server that was never contacted; the check at start
    // stays quiet and does not try the placeholder address either.
    if (m_serviceConfigured && !m_serviceConfigured()) {
        m_noService = !silent;
        return;
    }
    m_noService = false;
    if (m_running) {
        // The running check answers this request too; a silent one cannot
        // answer the user's, who may see a version a silent check skips.
        if (m_silent && !silent) {
            // A silent result hides errors and the latest-version notice, so a user check is
            // queued after it rather than answering with it.
            m_userCheckFollows = true;
        }
        return;
    }
    m_running = true;
    m_silent = silent;
    m_thread->startCheck(ConfigMgr::instance()->language, silent);
}

void CheckUpdateDlg::exitThread(int timeout) {
    m_thread->exit(timeout);
}

int CheckUpdateDlg::exec() {
    if (m_noService) {
        m_noService = false;
        MsgBox::information(boxParent(), TextMgr::get(TextId::TitleInformation),
                            TextMgr::get(TextId::MsgNoUpdateService));
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

QWidget* CheckUpdateDlg::boxParent() const {
    QWidget* main = MainWndAid::instance()->mainWnd;
    // Result boxes sit over the main window when it exists, otherwise over this dialog's parent.
    return main ? main : parentWidget();
}

void CheckUpdateDlg::onCheckDone(bool updated, bool errored, QString ver) {
    m_running = false;
    if (m_userCheckFollows) {
        m_userCheckFollows = false;
        // The silent check's own result is dropped, and the user's check reports instead.
        startCheck(false);
        return;
    }
    // Queued: it runs from the event loop, which includes the modal loop of the box shown next, so
    // the checking dialog closes behind it.
    QMetaObject::invokeMethod(this, "accept", Qt::QueuedConnection);
    if (updated) {
        UpdateInfoDlg info(boxParent(), m_thread->intro(), m_silent ? ver : QString());
        if (info.exec() == QDialog::Accepted) {
            QDesktopServices::openUrl(QUrl(m_thread->downloadUrl()));
        }
    } else if (m_silent) {
        return;
    } else if (errored) {
        MsgBox::warning(boxParent(), TextMgr::get(TextId::TitleError),
                        TextMgr::get(TextId::MsgErrorOccurredWhileAccessing));
    } else {
        MsgBox::information(boxParent(), TextMgr::get(TextId::TitleInformation),
                            TextMgr::get(TextId::MsgRunningLatestVersion));
    }
}

void CheckUpdateDlg::translate() {
    setWindowTitle(TextMgr::get(TextId::TitleCheckForUpdates));
    m_label->setText(
        QStringLiteral("<font size=5>%1</font>").arg(TextMgr::get(TextId::DlgCheckingForUpdates)));
}

void CheckUpdateDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
        // The resize waits for the next showEvent.
        m_adjustSize = true;
    }
    QDialog::changeEvent(event);
}

void CheckUpdateDlg::showEvent(QShowEvent* event) {
    if (m_adjustSize) {
        m_adjustSize = false;
        adjustSize();
    }
    QDialog::showEvent(event);
}
