#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class ComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTemporaryFile;
class QTextEdit;
class SmtpClient;

// Shows the progress of a feedback mail; closing it asks before the send is
// abandoned.
class FeedbackProgDlg : public QDialog {
    Q_OBJECT
public:
    explicit FeedbackProgDlg(QWidget* parent);
    void setProgerss(int percent);
    void done(int result) override;
    QProgressBar* bar() const { return m_bar; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void onFontSizeChanged(int size);
    QProgressBar* m_bar;
};

// The feedback form: a suggestion or a problem report with up to three files
// and, on request, the program's logs, mailed to the feedback mailbox of the
// configuration. It opens only when the mail server greets, and keeps what
// the user entered from one opening to the next.
class FeedbackDlg : public QDialog {
    Q_OBJECT
public:
    explicit FeedbackDlg(QWidget* parent);
    ~FeedbackDlg() override;

    void initialize();
    int exec() override;

    // What asks for an attachment; tests answer it. Empty: cancelled.
    using FilePicker = std::function<QString(QWidget* parent, const QString& caption)>;
    static void setFilePicker(FilePicker picker);

    // Limits of the form.
    static constexpr int kTitleBytes = 80;
    static constexpr int kContentBytes = 3000;
    static constexpr int kMaxFiles = 3;
    static constexpr qint64 kMaxFileBytes = 10485760;
    static constexpr qint64 kMaxLogBytes = 4194304;

    // The log files a problem report carries from the temporary application
    // folder: the tail of the program's own log ("ui.log" unless another
    // program writes that, see LogFile) and of the newest transport log, each
    // at most kMaxLogBytes, a longer one as a copy of its last bytes in a
    // temporary file of the caller's.
    static void getLogFiles(QStringList& files, QTemporaryFile& uiTail,
                            QTemporaryFile& transportTail);

protected:
    void changeEvent(QEvent* event) override;

private:
    friend struct FeedbackDlgProbe; // the tests' view of the form
    void translate();
    void setupLayout();
    void connectEvent();
    bool checkConnection();
    bool getMailText(QString& subject, QString& body);
    void onTypeChanged();
    void onAddFile();
    void onDeleteFile();
    void onSubmit();
    void onFontSizeChanged(int size);

    QLineEdit* m_title;
    QRadioButton* m_suggestion;
    QRadioButton* m_problem;
    QTextEdit* m_content;
    QLabel* m_attachLabel;
    ComboBox* m_files;
    QPushButton* m_add;
    QPushButton* m_remove;
    QCheckBox* m_sendLogs;
    QLabel* m_emailLabel;
    QLineEdit* m_email;
    QPushButton* m_submit;
    FeedbackProgDlg* m_progress;
    std::unique_ptr<SmtpClient> m_client;
    QString m_mailbox;
};
