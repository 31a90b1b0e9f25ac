#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QObject;
class QWidget;
class TaskBase;
enum class TextId : int;

namespace graph {
class Model;
}

// Commands that need the task thread idle. The thread takes one task at a
// time and a task reads the document without a lock, so a command that
// starts a task or edits the document waits while one runs: the window greys
// such commands once a task's start reaches it, and a command that comes
// before (a shortcut in that moment, a drop, a caller that did not ask) is
// told "Last task is in progress, pending..." and carried out once the
// thread is idle again. Nothing the user asked for is silently dropped: a
// command that can no longer be carried out as it was chosen is told as
// given up.
//
// GUI thread only.
namespace CommandRefusal {

// What a command acts on, taken when it is chosen: the models picked then
// (none: the document as a whole) and the name the window shows for it (the
// text of its button or menu entry), which tells it as given up.
struct Chosen {
    std::vector<std::shared_ptr<graph::Model>> models;
    TextId name;
    // What the models were then (Model::revision, one for each); taken by
    // runWhenIdle and askWhenIdle when not taken yet.
    std::vector<unsigned long long> revisions = {};
    // The models are all the document held: the command acts on the plate as
    // a whole, which must hold exactly those, as they were, when it runs.
    bool wholePlate = false;
    // What else the command was chosen for, where that is not a model (the
    // step on top of the history, the job the G-code bar offers): whether it
    // is still as it was at the press. Held, the command is given up when
    // this answers false.
    std::function<bool()> unchanged = nullptr;
    // Takes `unchanged` anew, once a command the user chose before this one,
    // held for the same task, changed what it looks at (a held Duplicate
    // gives the history a new top step for a held Undo): the user chose
    // this one after that one. Null: such a change gives it up too (the job
    // a save was pressed for is gone whoever took it).
    std::function<std::function<bool()>()> retake = nullptr;
};

// A command named `name` that acts on the models picked now.
Chosen picked(TextId name);

// A command named `name` that acts on the plate as it is now: every model
// in the document (none on an empty plate). Held, it is given up when a model
// came, went or was changed meanwhile.
Chosen plate(TextId name);

// A command named `name` that acts on what `unchanged` looks at; held, it is
// given up when that changed meanwhile.
Chosen asLongAs(TextId name, std::function<bool()> unchanged);
// The same, with `unchanged` taken by `take` now, and again after a command
// chosen before this one changed what it looks at.
Chosen asLongAsTaken(TextId name, std::function<std::function<bool()>()> take);

// Tells that the command `key`, shown as `name`, was given up, and why
// (`why`: one of the MsgCommandGivenUp texts): a line in the log and a
// warning over `parent`. For a command that finds out itself, as it runs,
// that it can no longer be carried out as chosen.
void tellGivenUp(QWidget* parent, const char* key, TextId name, TextId why);

// Runs `command` now when no task runs and `otherWork` (work of the caller's
// own that holds the command back the same way, such as a job being sent to
// printers; null for none) is not going on. Otherwise the busy box over
// `parent` says the command waits until the task has ended (it closes then
// by itself), and the command runs once the task thread is idle, `otherWork`
// answers false and no modal dialog stands open; commands run in the order
// they came, but one still held back by work of its own does not hold back
// those behind it. A command whose `parent` or `context` (the object its
// command and `otherWork` use, when not `parent`) has gone is dropped, and
// logged.
//
// A second press of the same command (the same `key`, and the same models
// when chosen with them) within a double click's interval of the first,
// while the first waits or while the task the first started runs, is the
// same press (a double click): it is logged and nothing else happens. A
// later press is a command of its own. So is the second click of a double
// click (or a key held down) on the command whose first click started a
// task, though that task has ended and changed what the command would act on
// now. True when the command ran now.
bool runWhenIdle(QWidget* parent, const char* key, std::function<void()> command,
                 std::function<bool()> otherWork = nullptr, QObject* context = nullptr);

// The same for a command that acts on `chosen`'s models. Held, it runs only
// when every one of them is still in the document and none was changed since
// it was chosen (moved, turned, resized, repaired, its supports made or
// cleared), and, for the whole plate, no other model has come; otherwise it
// is given up and the window says so, with the command's name and why, in
// one line.
bool runWhenIdle(QWidget* parent, const char* key, Chosen chosen, std::function<void()> command,
                 std::function<bool()> otherWork = nullptr, QObject* context = nullptr);

// Whether a task has just ended on the task thread and its result and stop
// have not reached the window yet (they are on their way): the document does
// not show the task's result yet, nor the busy flag the task.
bool resultOnItsWay();

// Gives up the commands that wait (the program closes); each is logged.
void dropWaiting();

// The keys of the commands that wait, in the order they came.
std::vector<std::string> waitingKeys();

// Whether the press the window handles now is the second click of a double
// click, or a key held down repeating: a button whose command does its work
// at once (no task, nothing held) takes such a press as the one before. Such
// a press of the command `key` is logged.
bool repeatedPress(const char* key);

// Gives `task` its arguments with `setArgs` and hands it to the task thread.
// While the thread runs another task, the user hears so over `parent` (the
// box goes by itself once that task has ended) and the answer is false.
// While `task` itself runs, or its stop has not reached this thread yet, the
// press is the one that started it (the second click of a double click that
// reached a dialog the first click closed): nothing is asked, its running
// arguments are left alone, and the answer is false.
bool startTask(QWidget* parent, TaskBase* task, const std::function<void()>& setArgs);

// For a command that asks the user first: `ask` runs when the thread is idle
// (at once, or once it is, as runWhenIdle), and when it answers true, `then`
// runs when the thread is idle again: a modal question lets events in, a
// task's start among them.
void askWhenIdle(QWidget* parent, const char* key, std::function<bool()> ask,
                 std::function<void()> then, QObject* context = nullptr);
// The same for a command chosen for models: each step runs only while they
// are all still in the document as they were when chosen.
void askWhenIdle(QWidget* parent, const char* key, Chosen chosen, std::function<bool()> ask,
                 std::function<void()> then, QObject* context = nullptr);

} // namespace CommandRefusal
