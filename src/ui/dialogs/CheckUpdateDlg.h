#pragma once

#include "src/back/_CheckUpdateThd.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;

// The update check as the user meets it: a small "Checking for Updates..."
// dialog shown while a check the user asked for runs, and the result:
// the new version's notes with the offer to open its download page, or a
// box that tells of an error or of the latest version. A silent check
// (after start) shows only a new version. The dialog owns the check's thread
// for its life.
//
// A request during a check gets that check's result; when the user asks
// during a silent check, a check of the user's kind follows it and its result
// is shown.
class CheckUpdateDlg : public QDialog {
    Q_OBJECT

public:
    // The program's: the thread asks the service's address.
    explicit CheckUpdateDlg(QWidget* parent);
    CheckUpdateDlg(QWidget* parent, const _CheckUpdateThd::Options& options);
    ~CheckUpdateDlg() override;

    // Starts a check in the configured language; the caller shows the dialog
    // for a check the user asked for. Without a configured service a check
    // the user asked for starts nothing, and the dialog's exec says so
    // instead of showing itself.
    void startCheck(bool silent);
    void exitThread(int timeout);

    _CheckUpdateThd* thread() const { return m_thread.get(); }
    QLabel* label() const { return m_label; }

public slots:
    int exec() override;
    void onCheckDone(bool updated, bool errored, QString ver);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void translate();
    QWidget* boxParent() const;

    QLabel* m_label;
    std::unique_ptr<_CheckUpdateThd> m_thread;
    std::function<bool()> m_serviceConfigured;
    bool m_noService = false; // the user asked, and there is no service to ask
    bool m_silent = false;
    bool m_running = false;
    bool m_userCheckFollows = false;
    bool m_adjustSize = false;
};
