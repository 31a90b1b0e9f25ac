#include "src/ui/frame/MsgBox.h"

#include "qxmesh/src/Log.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/ui/frame/UiResources.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QVariant>
#include <QWindow>
#include <QX11Info>

#include <deque>

namespace {

const char* pictureOf(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Critical:
        return ":/msg-critical";
    case QMessageBox::Information:
        return ":/msg-info";
    case QMessageBox::Question:
        return ":/msg-question";
    default:
        return ":/msg-warning";
    }
}

// Keys pressed before a box could be seen were meant for what stood there
// before it (a box that closed by itself a moment ago, the window): none of
// them answers the box, also when a busy window hands it over only once the
// box is up, or when the box already has the keyboard but is not drawn yet
// (without a window manager it gets the keyboard as soon as it is mapped,
// and its first picture may come a good while later on a busy machine). Told
// by the time the X server gave the key against its time once the box's first
// picture has reached the screen; until then every such key was pressed
// before it could be seen. A key the program made itself (no key code of the
// keyboard) has no such time and is taken.
class EarlierKeys : public QObject {
public:
    explicit EarlierKeys(QMessageBox* box) : QObject(box), m_box(box) {
        if (QX11Info::isPlatformX11()) {
            qApp->installEventFilter(this);
        }
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            if (watched == m_box) {
                m_shown = true;
            }
            break;
        case QEvent::Expose:
        case QEvent::Paint:
            // The picture is painted and flushed to the server within the
            // event that showed the window or asked for it; the time is
            // asked for after that, and the server answers in order, after
            // drawing it.
            if ((watched == m_box || watched == m_box->windowHandle()) && !m_seenAsked &&
                m_box->windowHandle() && m_box->windowHandle()->isExposed()) {
                m_seenAsked = true;
                QTimer::singleShot(0, this, [this] {
                    m_seenAt = QX11Info::getTimestamp();
                    m_seen = true;
                    m_box->setProperty(MsgBox::kSeenAtProperty, qulonglong(m_seenAt));
                    // From here on the keys answer it.
                    qxmesh::logAt(qxmesh::LogLevel::Info, "MsgBox: \"%s\" is on the screen\n",
                                  qPrintable(m_box->windowTitle()));
                });
            }
            break;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!pressedBefore(*key) || !inBox(watched)) {
                break;
            }
            if (event->type() == QEvent::KeyPress && watched == m_box->windowHandle()) {
                qxmesh::logAt(
                    qxmesh::LogLevel::Info,
                    "MsgBox: a key pressed before \"%s\" could be seen is not its answer\n",
                    qPrintable(m_box->windowTitle()));
            }
            // An override taken keeps the key from the box's accelerators.
            event->accept();
            return true;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

    bool pressedBefore(const QKeyEvent& key) const {
        if (!m_shown || key.timestamp() == 0 || key.nativeScanCode() == 0) {
            return false;
        }
        if (!m_seen) {
            return true;
        }
        // A server that gave no time leaves the keys to the box.
        if (m_seenAt == 0) {
            return false;
        }
        // The server's clock counts milliseconds in 32 bits and wraps. A key
        // of the very millisecond the picture came was not pressed for it.
        return qint32(quint32(key.timestamp()) - quint32(m_seenAt)) <= 0;
    }

    bool inBox(QObject* watched) const {
        if (watched == m_box->windowHandle()) {
            return true;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        return widget && (widget == m_box || m_box->isAncestorOf(widget));
    }

    QMessageBox* m_box;
    bool m_shown = false;
    bool m_seenAsked = false;
    bool m_seen = false;
    unsigned long m_seenAt = 0;
};

// The standard icon is set first so the box keeps its kind for the platform
// (sounds, accessibility); the picture then replaces what it would show.
void prepare(QMessageBox& box, QMessageBox::Icon icon, const QString& title, const QString& text) {
    initUiResources();
    box.setIcon(icon);
    box.setIconPixmap(QPixmap(QString::fromLatin1(pictureOf(icon))));
    box.setWindowTitle(title);
    box.setText(text);
    new EarlierKeys(&box);
}

// Whether `c` is a key a user types directly on a keyboard of its script: a
// digit or a letter with an upper and a lower case (Latin, Greek, Cyrillic).
// Kana and ideographs come through an input method and make no accelerator.
bool typedDirectly(QChar c) {
    return c.isDigit() || (c.isLetter() && c.toUpper() != c.toLower());
}

// Gives each of a question's buttons a key of its own, pressed with Alt (or
// alone, as a message box takes it), where its text names none: the first
// letter of the text that no other button has taken, else its position's
// digit in brackets after the text.
void giveAccelerators(const QList<QAbstractButton*>& buttons) {
    QSet<QChar> taken;
    // The key a text's "&" names; an "&" before a blank or a sign is the
    // sign itself in the text.
    auto keyOf = [](const QString& text) {
        const QString mnemonic = QKeySequence::mnemonic(text).toString();
        const QChar key = mnemonic.isEmpty() ? QChar() : mnemonic.back().toUpper();
        return typedDirectly(key) ? key : QChar();
    };
    for (const QAbstractButton* b : buttons) {
        if (const QChar key = keyOf(b->text()); !key.isNull()) {
            taken.insert(key);
        }
    }
    for (int i = 0; i < buttons.size(); ++i) {
        QAbstractButton* b = buttons[i];
        if (!keyOf(b->text()).isNull()) {
            continue;
        }
        QString text = b->text();
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        int at = -1;
        for (int c = 0; c < text.size() && at < 0; ++c) {
            if (typedDirectly(text[c]) && !taken.contains(text[c].toUpper()) &&
                (c == 0 || text[c - 1] != QLatin1Char('&'))) {
                at = c;
            }
        }
        if (at >= 0) {
            taken.insert(text[at].toUpper());
            text.insert(at, QLatin1Char('&'));
        } else {
            for (int digit = i + 1; digit <= 9; ++digit) {
                const QChar key = QChar('0' + digit);
                if (!taken.contains(key)) {
                    taken.insert(key);
                    text += QStringLiteral(" (&%1)").arg(key);
                    break;
                }
            }
        }
        b->setText(text);
    }
}

// A box that is shown without waiting: modal, deleted once closed.
QMessageBox* newShownLater(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                           const QString& text) {
    auto* box = new QMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    prepare(*box, icon, title, text);
    return box;
}

// Closes `box` unanswered (MsgBox::kMoot) once `moot` holds.
void closeWhenMoot(QMessageBox* box, std::function<bool()> moot) {
    auto* check = new QTimer(box);
    QObject::connect(check, &QTimer::timeout, box, [box, moot = std::move(moot)] {
        if (box->isVisible() && moot()) {
            box->done(MsgBox::kMoot);
        }
    });
    check->start(MsgBox::kMootCheckMs);
}

// A message box on screen: a question the user is answering, or a box he is
// reading.
QMessageBox* openBox() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

struct Waiting {
    QPointer<QObject> context;
    std::function<void()> then;
};

std::deque<Waiting>& waiting() {
    static std::deque<Waiting> calls;
    return calls;
}

void runWaiting();

// The waiting calls go on, from the event loop, once `box` has closed.
void resumeAfter(QMessageBox* box) {
    const char* const mark = "qxResumesWaiting";
    if (box->property(mark).toBool()) {
        return;
    }
    box->setProperty(mark, true);
    auto resume = [] { QTimer::singleShot(0, qApp, runWaiting); };
    QObject::connect(box, &QDialog::finished, qApp, resume);
    QObject::connect(box, &QObject::destroyed, qApp, resume);
}

// Each call is taken off the queue before it runs: one that waits in a modal
// dialog of its own lets the calls behind it run meanwhile (over that
// dialog, which is no message box).
void runWaiting() {
    std::deque<Waiting>& calls = waiting();
    while (!calls.empty()) {
        if (QMessageBox* box = openBox()) {
            resumeAfter(box);
            return;
        }
        Waiting next = std::move(calls.front());
        calls.pop_front();
        if (next.context) {
            next.then();
        }
    }
}

void showWhenNoBoxOpen(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                       const QString& text) {
    // The parent may go while the box waits; the box then has none.
    QPointer<QWidget> owner(parent);
    MsgBox::whenNoBoxOpen(
        qApp, [owner, icon, title, text] { newShownLater(owner, icon, title, text)->show(); });
}

int runOk(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(parent);
    prepare(box, icon, title, text);
    return box.exec();
}

} // namespace

int MsgBox::critical(QWidget* parent, const QString& title, const QString& text) {
    return runOk(parent, QMessageBox::Critical, title, text);
}

int MsgBox::information(QWidget* parent, const QString& title, const QString& text) {
    return runOk(parent, QMessageBox::Information, title, text);
}

int MsgBox::warning(QWidget* parent, const QString& title, const QString& text) {
    return runOk(parent, QMessageBox::Warning, title, text);
}

int MsgBox::question(QWidget* parent, const QString& title, const QString& text,
                     const std::function<bool()>& moot) {
    if (moot && moot()) {
        return kMoot;
    }
    QMessageBox box(parent);
    prepare(box, QMessageBox::Question, title, text);
    box.addButton(QMessageBox::Yes);
    box.addButton(QMessageBox::No);
    if (moot) {
        closeWhenMoot(&box, moot);
    }
    return box.exec();
}

int MsgBox::question(QWidget* parent, const QString& title, const QString& text,
                     const QString& button1, const QString& button2, const QString& button3,
                     int onEscape) {
    QMessageBox box(parent);
    prepare(box, QMessageBox::Question, title, text);
    const QList<QAbstractButton*> buttons = {box.addButton(button1, QMessageBox::ActionRole),
                                             box.addButton(button2, QMessageBox::ActionRole),
                                             box.addButton(button3, QMessageBox::ActionRole)};
    giveAccelerators(buttons);
    if (onEscape >= 0 && onEscape < buttons.size()) {
        box.setEscapeButton(buttons[onEscape]);
    }
    box.exec();
    // The answer is the position of the button clicked, or the one Escape
    // and the window's close click.
    return int(buttons.indexOf(box.clickedButton()));
}

void MsgBox::ask(QWidget* parent, const QString& title, const QString& text, const QString& button1,
                 const QString& button2, const QString& button3, std::function<void(int)> answered,
                 int onEscape) {
    QMessageBox* box = newShownLater(parent, QMessageBox::Question, title, text);
    const QList<QAbstractButton*> buttons = {box->addButton(button1, QMessageBox::ActionRole),
                                             box->addButton(button2, QMessageBox::ActionRole),
                                             box->addButton(button3, QMessageBox::ActionRole)};
    giveAccelerators(buttons);
    if (onEscape >= 0 && onEscape < buttons.size()) {
        box->setEscapeButton(buttons[onEscape]);
    }
    QObject::connect(box, &QDialog::finished, box, [box, buttons, answered = std::move(answered)] {
        // As the waiting form: only a click answers, by its position. The
        // answer goes on from the event loop, not from inside the click,
        // which may itself run inside a timer's event.
        const int answer = int(buttons.indexOf(box->clickedButton()));
        QTimer::singleShot(0, qApp, [answered, answer] { answered(answer); });
    });
    box->show();
}

void MsgBox::askYesNo(QWidget* parent, const QString& title, const QString& text,
                      std::function<void(int)> answered) {
    QMessageBox* box = newShownLater(parent, QMessageBox::Question, title, text);
    QAbstractButton* yes = box->addButton(QMessageBox::Yes);
    box->addButton(QMessageBox::No);
    QObject::connect(box, &QDialog::finished, box, [box, yes, answered = std::move(answered)] {
        // Escape and the window's close answer No, as its button.
        const int answer =
            box->clickedButton() == yes ? int(QMessageBox::Yes) : int(QMessageBox::No);
        QTimer::singleShot(0, qApp, [answered, answer] { answered(answer); });
    });
    box->show();
}

void MsgBox::showWarning(QWidget* parent, const QString& title, const QString& text) {
    showWhenNoBoxOpen(parent, QMessageBox::Warning, title, text);
}

void MsgBox::showCritical(QWidget* parent, const QString& title, const QString& text) {
    showWhenNoBoxOpen(parent, QMessageBox::Critical, title, text);
}

void MsgBox::whenNoBoxOpen(QObject* context, std::function<void()> then) {
    waiting().push_back({context, std::move(then)});
    runWaiting();
}

void MsgBox::tellBusy(QWidget* parent) {
    // The box says a task runs: once it has ended the sentence is no longer
    // true, and the box goes.
    TaskMgr* tasks = TaskMgr::instance();
    tellBusy(parent, [tasks] { return !tasks->isBusy(); });
}

void MsgBox::tellBusy(QWidget* parent, const std::function<bool()>& over) {
    if (over()) {
        return;
    }
    QMessageBox box(parent);
    prepare(box, QMessageBox::Information, TextMgr::get(TextId::TitleInformation),
            TextMgr::get(TextId::MsgLastTaskProgressPending));
    closeWhenMoot(&box, over);
    box.exec();
}

void MsgBox::tellNotSent(QWidget* parent) {
    critical(parent, TextMgr::get(TextId::TitleError), TextMgr::get(TextId::MsgNetworkError));
}
