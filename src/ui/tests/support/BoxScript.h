#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

class QWidget;

// A message box or dialog as the user saw it.
struct SeenBox {
    QString className;
    QString title;
    QString text;
    QStringList buttons; // without "&" marks, in the box's order
};

// Answers the modal widgets that come up while a test waits, one step per
// widget, in order, and records each (a message box with its texts). Steps
// left over when it is destroyed are dropped, so no answer reaches a later
// test.
class BoxScript : public QObject {
public:
    using Step = std::function<void(QWidget*)>;

    explicit BoxScript(std::vector<Step> steps = {});
    ~BoxScript() override;

    void add(Step step) { m_steps.push_back(std::move(step)); }
    bool done() const { return m_steps.empty(); }

    std::vector<SeenBox> seen;

    // Clicks the message box's button with this text. Other modal widgets that
    // come up first (a dialog coming back to the front) are recorded and passed
    // over: the step waits for the next message box.
    static Step click(const QString& button);
    // Chooses `files` (full paths, one folder) in a file dialog and accepts
    // it; `proposed`, when given, receives the name the dialog offered.
    static Step choose(const QStringList& files, QString* proposed = nullptr);
    // Types `name` into the name field of a file dialog that shows `folder`
    // (the folder it shows, when empty) and presses Return, as a user does.
    static Step type(const QString& name, const QString& folder = QString());
    // Closes the dialog as Cancel would.
    static Step reject();
    // Runs `step` on `widget` once it is the modal widget; other modal widgets
    // that come up first (a box that waits for something the dialog asked)
    // are recorded and passed over.
    static Step on(const QWidget* widget, Step step);

private:
    void tick();

    std::deque<Step> m_steps;
    QPointer<QWidget> m_last;
    QTimer m_timer;
};

// A question the test leaves open about work that ends by itself (a task the
// user is asked to abort). Once `ended` holds and `graceMs` have passed, a
// question still open is answered "No", so that the case fails instead of
// hanging, and counts as having outlived the work (a box that only informs
// is closed with its "OK"). Watches while it lives.
class LeftOpenQuestion : public QObject {
public:
    explicit LeftOpenQuestion(std::function<bool()> ended, int graceMs = 3000);

    // The script's step for the question: keeps it open and runs `also`.
    BoxScript::Step take(std::function<void()> also = nullptr);
    bool outlived() const { return m_outlived; }
    bool open() const;

private:
    std::function<bool()> m_ended;
    int m_graceMs;
    QPointer<QWidget> m_box;
    bool m_outlived = false;
    QElapsedTimer m_sinceEnd;
    QTimer m_timer;
};
