/*
 * Collects a feedback message and sends it as mail through an SmtpClient built from the configured
 * feedback account. exec first tests the host while a small "checking" dialog shows, and opens
 * only if the server greets. onSubmit validates the title and content, gathers attachments and, if
 * asked, the tails of this program's log and the newest transport log, then starts sendMail. It
 * shows FeedbackProgDlg modally while the client reports progress. The client's done signal closes
 * the progress dialog and reports the result. Rejecting the progress dialog, after confirmation,
 * stops the send through stopSend.
 */
#include "src/ui/dialogs/FeedbackDlg.h"

#include "src/back/ConfigMgr.h"
#include "src/back/LogFile.h"
#include "src/back/MainWndAid.h"
#include "src/back/PathMgr.h"
#include "src/back/SmtpClient.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/frame/TextInputDlg.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryFile>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const Qt::WindowFlags kFlags =
    Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

FeedbackDlg::FilePicker& picker() {
    // One static picker is shared by every FeedbackDlg, and setFilePicker replaces it for all of
    // them.
    static FeedbackDlg::FilePicker pick = [](QWidget* parent, const QString& caption) {
        return QFileDialog::getOpenFileName(parent, caption);
    };
    return pick;
}

QWidget* boxParent(QWidget* fallback) {
    QWidget* main = MainWndAid::instance()->mainWnd;
    return main ? main : fallback;
}

// The last `limit` bytes of `path` in `copy` when it is longer; the path
// to attach, or empty when nothing can be attached.
QString tailOf(const QString& path, QTemporaryFile& copy, qint64 limit) {
    // A file at or under the limit is attached as it is. Otherwise the last bytes are copied into
    // `copy`: a 12 MiB log with a 2 MiB limit is read from offset 10 MiB. Any short write or
    // failure gives an empty path, so no partial tail is attached. A missing file has size 0 and
    // returns its own path, so callers check existence first.
    QFile log(path);
    if (log.size() <= limit)
        return path;
    if (!log.open(QIODevice::ReadOnly) || !log.seek(log.size() - limit))
        return QString();
    if (!copy.open())
        return QString();
    qint64 written = 0;
    while (!log.atEnd()) {
        // Read in 1 MiB chunks, so a large tail is never held in memory at once.
        const QByteArray chunk = log.read(1 << 20);
        if (chunk.isEmpty() || copy.write(chunk) != chunk.size())
            break;
        written += chunk.size();
    }
    const bool whole = written == limit && copy.flush();
    copy.close();
    return whole ? copy.fileName() : QString();
}

} // namespace

FeedbackProgDlg::FeedbackProgDlg(QWidget* parent) : QDialog(parent, kFlags) {
    m_bar = new QProgressBar(this);
    m_bar->setRange(0, 100);
    m_bar->setAlignment(Qt::AlignHCenter);
    m_bar->setStyleSheet(QStringLiteral("color: black"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_bar);
    setWindowTitle(TextMgr::get(TextId::DlgSendingFeedbackNow));
    // Sized at once from the current font size, then on each change.
    onFontSizeChanged(UiStateMgr::instance()->fontSize());
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size) { onFontSizeChanged(size); });
}

void FeedbackProgDlg::setProgerss(int percent) {
    // For example, -5 shows 0 and 130 shows 100.
    m_bar->setValue(std::max(0, std::min(percent, 100)));
}

void FeedbackProgDlg::done(int result) {
    // An accept from the send's done handler closes at once. Only a reject, such as the close
    // button or Escape, asks first.
    if (result != QDialog::Rejected) {
        QDialog::done(result);
        return;
    }
    // The send may end while the user reads the question: its result closes
    // this dialog, and the question, now about nothing, goes with it.
    const int answer = MsgBox::question(this, TextMgr::get(TextId::TitleInformation),
                                        TextMgr::get(TextId::MsgSureTerminateSendingFeedback),
                                        [this] { return isHidden(); });
    // If the user says Yes, QDialog::done emits rejected, which FeedbackDlg connects to stopSend.
    if (answer == QMessageBox::Yes && !isHidden())
        QDialog::done(result);
}

void FeedbackProgDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(TextMgr::get(TextId::DlgSendingFeedbackNow));
    QDialog::changeEvent(event);
}

void FeedbackProgDlg::onFontSizeChanged(int size) {
    static const int kWidths[] = {360, 400, 480};
    // An out-of-range size is clamped, so 5 uses 480.
    m_bar->setFixedWidth(kWidths[std::max(0, std::min(size, 2))]);
}

FeedbackDlg::FeedbackDlg(QWidget* parent) : QDialog(parent, kFlags) {
    m_title = new QLineEdit(this);
    m_suggestion = new QRadioButton(this);
    m_problem = new QRadioButton(this);
    m_content = new QTextEdit(this);
    m_attachLabel = new QLabel(this);
    m_files = new ComboBox();
    m_files->setParent(this);
    m_add = new QPushButton(QStringLiteral("+"), this);
    m_remove = new QPushButton(QStringLiteral("-"), this);
    m_sendLogs = new QCheckBox(this);
    m_emailLabel = new QLabel(this);
    m_email = new QLineEdit(this);
    m_submit = new QPushButton(this);
    m_progress = new FeedbackProgDlg(this);

    const CfgFeedback& account = ConfigMgr::instance()->feedbackCfg;
    m_mailbox = account.mailbox;
    // An account with an empty user logs in with the mailbox address.
    m_client = std::make_unique<SmtpClient>(account.user.isEmpty() ? account.mailbox : account.user,
                                            account.password, account.host, account.port,
                                            account.timeoutMs);
    m_client->setCaFile(account.caFile);
    // The widgets exist before these steps. onFontSizeChanged runs after setupLayout because it
    // looks up the grid layout.
    initialize();
    translate();
    setupLayout();
    connectEvent();
    onFontSizeChanged(UiStateMgr::instance()->fontSize());
}

FeedbackDlg::~FeedbackDlg() = default;

void FeedbackDlg::initialize() {
    m_email->setValidator(new EmailValidator(m_email));
    // Set before connectEvent, so it does not reach onTypeChanged, and the log box starts
    // unchecked.
    m_suggestion->setChecked(true);
    m_files->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void FeedbackDlg::setFilePicker(FilePicker pick) {
    picker() = std::move(pick);
}

void FeedbackDlg::translate() {
    setWindowTitle(TextMgr::get(TextId::TitleFeedback));
    m_title->setPlaceholderText(TextMgr::get(TextId::DlgTitle));
    m_suggestion->setText(TextMgr::get(TextId::DlgSuggestion));
    m_problem->setText(TextMgr::get(TextId::DlgProblem));
    m_content->setPlaceholderText(TextMgr::get(TextId::DlgFeedbackContent));
    m_attachLabel->setText(TextMgr::getAppendColon(TextId::DlgAttachments));
    m_sendLogs->setText(TextMgr::get(TextId::DlgSendLogFiles));
    m_emailLabel->setText(TextMgr::getAppendColon(TextId::DlgYourEmail));
    m_submit->setText(TextMgr::get(TextId::ToolSubmit));
}

void FeedbackDlg::setupLayout() {
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_title, 0, 0, 1, 4);
    grid->addWidget(m_suggestion, 1, 0);
    grid->addWidget(m_problem, 1, 1);
    grid->addWidget(m_content, 2, 0, 1, 4);
    grid->addWidget(m_attachLabel, 3, 0);
    grid->addWidget(m_files, 3, 1);
    grid->addWidget(m_add, 3, 2);
    grid->addWidget(m_remove, 3, 3);
    grid->addWidget(m_emailLabel, 4, 0);
    grid->addWidget(m_email, 4, 1, 1, 3);
    grid->addWidget(m_sendLogs, 5, 0, 1, 4);
    grid->addWidget(m_submit, 6, 2, 1, 2);
}

void FeedbackDlg::connectEvent() {
    connect(m_suggestion, &QRadioButton::toggled, this, &FeedbackDlg::onTypeChanged);
    connect(m_problem, &QRadioButton::toggled, this, &FeedbackDlg::onTypeChanged);
    connect(m_add, &QPushButton::clicked, this, &FeedbackDlg::onAddFile);
    connect(m_remove, &QPushButton::clicked, this, &FeedbackDlg::onDeleteFile);
    connect(m_submit, &QPushButton::clicked, this, &FeedbackDlg::onSubmit);
    connect(m_client.get(), &SmtpClient::progressUpdated, m_progress,
            &FeedbackProgDlg::setProgerss);
    // Only a confirmed reject reaches this, through FeedbackProgDlg::done.
    connect(m_progress, &QDialog::rejected, m_client.get(), &SmtpClient::stopSend);
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size) { onFontSizeChanged(size); });
}

void FeedbackDlg::onFontSizeChanged(int size) {
    static const int kColumn[] = {260, 300, 340};
    static const int kButtons[] = {84, 96, 112};
    size = std::max(0, std::min(size, 2));
    // Before setupLayout there is no layout and the cast gives null, so only the buttons are
    // resized.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->setColumnMinimumWidth(1, kColumn[size]);
    m_add->setFixedWidth(kButtons[size]);
    m_remove->setFixedWidth(kButtons[size]);
}

void FeedbackDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        translate();
    QDialog::changeEvent(event);
}

int FeedbackDlg::exec() {
    // Returns 0 without showing the form when the server could not be reached or the check was
    // closed.
    if (!checkConnection())
        return 0;
    return QDialog::exec();
}

bool FeedbackDlg::checkConnection() {
    QDialog checking(boxParent(this), kFlags);
    checking.setModal(true);
    auto* label = new QLabel(QStringLiteral("<font size=5>%1</font>")
                                 .arg(TextMgr::get(TextId::DlgCheckingNetworkConnection)),
                             &checking);
    (new QVBoxLayout(&checking))->addWidget(label);
    // The outcome may come at once (a refused connection) or after the
    // client's time-out (a server that cannot be reached); the checking
    // dialog shows meanwhile, and closing it gives up.
    bool answered = false;
    bool greeted = false;
    // The lambda holds references to locals, so the connection is tied to `checking`, which is
    // destroyed when this function returns.
    connect(m_client.get(), &SmtpClient::done, &checking,
            [&](SmtpClient::Errno code, const QString& msg) {
                answered = true;
                greeted = code == SmtpClient::Success;
                if (greeted) {
                    checking.accept();
                    return;
                }
                checking.reject();
                MsgBox::critical(boxParent(this), TextMgr::get(TextId::TitleError),
                                 QStringLiteral("%1 %2").arg(
                                     TextMgr::get(TextId::MsgErrorOccurredWhileAccessing), msg));
            });
    // A false return means the attempt did not start, and done is not awaited.
    if (!m_client->testHost())
        return false;
    // done can arrive inside testHost, as with a refused connection; then no checking dialog is
    // shown.
    if (!answered) {
        checking.exec();
        if (!answered) {
            m_client->stopSend(); // closed by hand: the attempt is given up
            return false;
        }
    }
    return greeted;
}

void FeedbackDlg::onTypeChanged() {
    // Choosing "problem" checks the log box and "suggestion" clears it; the user can still change
    // it.
    m_sendLogs->setChecked(m_problem->isChecked());
}

void FeedbackDlg::onAddFile() {
    const QString info = TextMgr::get(TextId::TitleInformation);
    // The limit is checked before the picker opens, so no file is chosen only to be refused.
    if (m_files->count() >= kMaxFiles) {
        MsgBox::warning(this, info, TextMgr::get(TextId::MsgNotAttachMoreThan).arg(kMaxFiles));
        return;
    }
    const QString path = picker()(this, TextMgr::get(TextId::DlgChooseAttachedFiles));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).size() > kMaxFileBytes) {
        MsgBox::warning(this, info,
                        TextMgr::get(TextId::MsgSizeAttachedFileNot).arg(kMaxFileBytes >> 20));
        return;
    }
    // The combo shows the file name and keeps the full path as item data, which onSubmit attaches.
    m_files->addItem(QFileInfo(path).fileName(), path);
    m_files->setCurrentIndex(m_files->count() - 1);
    m_files->adjustSize();
}

void FeedbackDlg::onDeleteFile() {
    // An empty combo has current index -1, and nothing is removed.
    if (m_files->currentIndex() >= 0)
        m_files->removeItem(m_files->currentIndex());
    m_files->adjustSize();
}

bool FeedbackDlg::getMailText(QString& subject, QString& body) {
    const QString info = TextMgr::get(TextId::TitleInformation);
    const QString title = m_title->text().trimmed();
    if (title.isEmpty()) {
        MsgBox::warning(this, info, TextMgr::get(TextId::MsgFeedbackTitleNotBlank));
        return false;
    }
    // The limit is in UTF-8 bytes, not characters: ten CJK characters take 30 bytes.
    if (title.toUtf8().size() > kTitleBytes) {
        MsgBox::warning(this, info, TextMgr::get(TextId::MsgFeedbackTitleTooLong).arg(kTitleBytes));
        return false;
    }
    subject =
        (m_suggestion->isChecked() ? QStringLiteral("Suggestion: ") : QStringLiteral("Problem: ")) +
        title;
    const QString content = m_content->toPlainText();
    if (content.trimmed().isEmpty()) {
        MsgBox::warning(this, info, TextMgr::get(TextId::MsgFeedbackContentNotBlank));
        return false;
    }
    if (content.toUtf8().size() > kContentBytes) {
        MsgBox::warning(this, info,
                        TextMgr::get(TextId::MsgFeedbackContentTooLong).arg(kContentBytes));
        return false;
    }
    // The body is the editor's HTML; the optional address is HTML-escaped before it is appended.
    body = m_content->toHtml();
    const QString email = m_email->text().trimmed();
    if (!email.isEmpty())
        body += QStringLiteral("<br/><br/>Email: %1<br/>").arg(email.toHtmlEscaped());
    return true;
}

void FeedbackDlg::getLogFiles(QStringList& files, QTemporaryFile& uiTail,
                              QTemporaryFile& transportTail) {
    const QDir folder(PathMgr::instance()->appTempDir);
    // This program's own log, which is another than "ui.log" while another
    // program writes that.
    const QString ui = LogFile::current(PathMgr::instance()->appTempDir);
    if (QFileInfo::exists(ui)) {
        const QString path = tailOf(ui, uiTail, kMaxLogBytes);
        if (!path.isEmpty())
            files << path;
    }
    QFileInfoList logs = folder.entryInfoList({QStringLiteral("libcom-*.log")}, QDir::Files,
                                              QDir::Name | QDir::IgnoreCase);
    if (logs.isEmpty())
        return;
    // The newest file is chosen by modification time; the name order only decides which file
    // starts the search.
    QFileInfo newest = logs.first();
    for (const QFileInfo& log : logs) {
        if (log.lastModified() > newest.lastModified())
            newest = log;
    }
    const QString path = tailOf(newest.filePath(), transportTail, kMaxLogBytes);
    if (!path.isEmpty())
        files << path;
}

void FeedbackDlg::onSubmit() {
    QString subject, body;
    if (!getMailText(subject, body))
        return;
    QStringList files;
    for (int i = 0; i < m_files->count(); ++i)
        files << m_files->itemData(i).toString();
    // The tail copies live until onSubmit returns, which is after the progress dialog's loop, so
    // they exist for the whole send.
    QTemporaryFile uiTail, transportTail;
    if (m_sendLogs->isChecked())
        getLogFiles(files, uiTail, transportTail);

    // The connection lives as long as this local context, so a later send does not run this
    // handler again.
    QObject context;
    bool ended = false;
    connect(m_client.get(), &SmtpClient::done, &context,
            [this, &ended](SmtpClient::Errno code, const QString& msg) {
                ended = true;
                // accept goes through FeedbackProgDlg::done with a non-reject result, so it closes
                // without a question.
                m_progress->accept();
                if (code != SmtpClient::Success) {
                    MsgBox::critical(boxParent(this), TextMgr::get(TextId::TitleError),
                                     QStringLiteral("%1 %2").arg(
                                         TextMgr::get(TextId::MsgErrorsOccurredWhileSending), msg));
                    return;
                }
                MsgBox::information(boxParent(this), TextMgr::get(TextId::TitleInformation),
                                    TextMgr::get(TextId::MsgThankValuableSuggestionWe));
                // The feedback dialog closes only on success; after an error it stays open with
                // its contents for another try.
                accept();
            });
    // The result may already have come while the connection was started.
    if (m_client->sendMail(m_mailbox, subject, body, files) && !ended) {
        // The bar restarts at 0 for each send.
        m_progress->setProgerss(0);
        m_progress->exec();
    }
}
