// Commands held while the task thread works, over the real document and task
// thread: a press repeated is carried out once, a held command whose models
// went or were changed meanwhile is given up aloud, and the busy box goes when
// the task ends.

#include "src/ui/frame/CommandRefusal.h"

#include "support/BoxScript.h"
#include "support/TaskRecorder.h"
#include "support/TimedClick.h"
#include "support/scene/SceneFixture.h"
#include "tasks/BlockingTask.h"

#include "graph/src/Model.h"
#include "qxmesh/src/base/Vector3.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextId.h"
#include "src/ui/frame/MsgBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QX11Info>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kBusy = "Last task is in progress, pending...";

class CommandRefusalTest : public testing::Test {
protected:
    void SetUp() override {
        graph = scenetest::facade();
        scenetest::freshDocument();
        first = scenetest::addCube();
        second = scenetest::addCube();
    }
    void TearDown() override {
        EXPECT_TRUE(qxtest::waitFor([] { return !TaskMgr::instance()->isBusy(); }));
    }

    // The texts of the message boxes the script met.
    static std::vector<std::string> texts(const BoxScript& script) {
        std::vector<std::string> out;
        for (const SeenBox& box : script.seen) {
            out.push_back(box.text.toStdString());
        }
        return out;
    }

    GraphMgr* graph = nullptr;
    std::shared_ptr<graph::Model> first;
    std::shared_ptr<graph::Model> second;
};

// Two presses while a task runs, as close as a double click's: the same
// command for the same models is one press (one busy box, one run); another
// command, or the same one for other models, is a command of its own.
TEST_F(CommandRefusalTest, ARepeatedPressWhileATaskRunsIsCarriedOutOnce) {
    struct Case {
        const char* name;
        const char* secondKey;
        bool secondForOtherModels;
        int runs;
    };
    const Case cases[] = {
        {"same command, same models", "duplicate", false, 1},
        {"same command, other models", "duplicate", true, 2},
        {"other command", "mirror x", false, 2},
    };
    // The window watches its input from its first command on.
    CommandRefusal::dropWaiting();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int runs = 0;
        qxtest::TaskRecorder recorder;
        BoxScript script({BoxScript::click("OK"), BoxScript::click("OK")});
        QPushButton duplicate(QStringLiteral("Duplicate"));
        QObject::connect(&duplicate, &QPushButton::clicked, [&] {
            CommandRefusal::runWhenIdle(nullptr, "duplicate", {{first}, TextId::MenuDuplicate},
                                        [&runs] { ++runs; });
        });
        QPushButton again(QStringLiteral("Again"));
        QObject::connect(&again, &QPushButton::clicked, [&] {
            const std::shared_ptr<graph::Model> other = c.secondForOtherModels ? second : first;
            CommandRefusal::runWhenIdle(nullptr, c.secondKey, {{other}, TextId::MenuDuplicate},
                                        [&runs] { ++runs; });
        });
        {
            BlockingTask busy;
            ASSERT_TRUE(busy.start());
            const unsigned long at = 3000000;
            clickAt(&duplicate, at);
            clickAt(&again, at + unsigned(QApplication::doubleClickInterval() / 2));
            EXPECT_EQ(runs, 0) << "ran while the task ran";
        }
        // The held commands run in one go once the thread is idle.
        ASSERT_TRUE(qxtest::waitFor([&] { return runs >= c.runs; }));
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(texts(script), std::vector<std::string>(size_t(c.runs), kBusy));
    }
}

// The same command pressed twice while one task runs (Paste during a slice):
// a press within a double click's interval of the first is its double and
// counts once; a press later on, though the first still waits, is a command
// of its own and is carried out too. Told by the times the window system gave
// the presses, which a busy window may hand over late.
TEST_F(CommandRefusalTest, OnlyPressesWithinADoubleClicksIntervalAreOne) {
    const int interval = QApplication::doubleClickInterval();
    struct Case {
        const char* name;
        int apartMs;
        int runs;
    };
    const Case cases[] = {
        {"a double click", interval / 2, 1},
        {"twenty seconds apart", 20000, 2},
    };
    // The window watches its input from its first command on.
    CommandRefusal::dropWaiting();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int runs = 0;
        QPushButton paste(QStringLiteral("Paste"));
        QObject::connect(&paste, &QPushButton::clicked, [&] {
            CommandRefusal::runWhenIdle(nullptr, "paste", {{first}, TextId::MenuDuplicate},
                                        [&runs] { ++runs; });
        });
        paste.show();
        BoxScript script({BoxScript::click("OK"), BoxScript::click("OK")});
        {
            BlockingTask busy;
            ASSERT_TRUE(busy.start());
            const unsigned long at = 5000000;
            clickAt(&paste, at);
            clickAt(&paste, at + unsigned(c.apartMs));
            EXPECT_EQ(runs, 0) << "ran while the task ran";
        }
        ASSERT_TRUE(qxtest::waitFor([&] { return runs >= c.runs; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(texts(script), std::vector<std::string>(size_t(c.runs), kBusy));
    }
}

// A key as the X server hands it over, with the time it gave the press and
// the key's code on the keyboard.
void pressKeyAt(QWidget* box, Qt::Key key, unsigned long pressedAt) {
    QWidget* target = box->focusWidget() ? box->focusWidget() : box;
    const quint32 code = key == Qt::Key_Escape ? 9 : 36; // the keyboard's usual codes
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, code, 0, 0);
        event.setTimestamp(pressedAt);
        QApplication::sendEvent(target, &event);
    }
}

// The window system's time once `box` could be seen (its first picture on the
// screen); 0 when it never was.
unsigned long seenAt(QWidget* box) {
    qxtest::waitFor([box] { return box->property(MsgBox::kSeenAtProperty).isValid(); });
    return box->property(MsgBox::kSeenAtProperty).toULongLong();
}

// Takes the window system's time as a message box is asked to show, before it
// is on the screen.
class ShowTime : public QObject {
public:
    ShowTime() { qApp->installEventFilter(this); }
    unsigned long at = 0;

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) && at == 0) {
            at = QX11Info::getTimestamp();
        }
        return false;
    }
};

// A held command's question shows once the task has ended, where the busy
// box stood: a key the user pressed before it could be seen does not answer
// it, whichever it is and whenever it came: meant for the busy box, which
// closed by itself a moment before, or pressed as the question was asked to
// show but before its picture was on the screen (without a window manager
// the box has the keyboard by then). The user's answer once it is seen does.
TEST_F(CommandRefusalTest, AKeyPressedBeforeAHeldCommandsQuestionCouldBeSeenDoesNotAnswerIt) {
    if (!QX11Info::isPlatformX11()) {
        GTEST_SKIP() << "keys carry the X server's time";
    }
    enum class Pressed { AsTheBusyBoxWent, AsTheQuestionWasAskedToShow };
    for (const Pressed when : {Pressed::AsTheBusyBoxWent, Pressed::AsTheQuestionWasAskedToShow}) {
        for (const Qt::Key early : {Qt::Key_Return, Qt::Key_Escape}) {
            SCOPED_TRACE(testing::Message()
                         << (when == Pressed::AsTheBusyBoxWent ? "as the busy box went"
                                                               : "as the question was asked")
                         << (early == Qt::Key_Return ? ", Return" : ", Escape"));
            int answer = -1;
            bool carriedOut = false;
            bool openAfterEarlyKey = false;
            unsigned long busyWentAt = 0;
            auto busy = std::make_unique<BlockingTask>();
            ASSERT_TRUE(busy->start());
            ShowTime questionShown;
            BoxScript script({[&](QWidget*) {
                                  // The key is pressed as the task ends.
                                  busyWentAt = QX11Info::getTimestamp();
                                  questionShown.at = 0;
                                  busy->release();
                              },
                              [&](QWidget* question) {
                                  const unsigned long seen = seenAt(question);
                                  ASSERT_NE(seen, 0u) << "the question was never on the screen";
                                  pressKeyAt(question, early,
                                             when == Pressed::AsTheBusyBoxWent ? busyWentAt
                                                                               : questionShown.at);
                                  QCoreApplication::processEvents();
                                  openAfterEarlyKey = question->isVisible();
                                  // The user reads it and says Yes.
                                  unsigned long now = 0;
                                  qxtest::waitFor([&] {
                                      now = QX11Info::getTimestamp();
                                      return qint32(quint32(now) - quint32(seen)) > 0;
                                  });
                                  pressKeyAt(question, Qt::Key_Return, now);
                              }});
            CommandRefusal::askWhenIdle(
                nullptr, "new project",
                [&answer] {
                    answer = MsgBox::question(nullptr, QStringLiteral("Information"),
                                              QStringLiteral("Save changes to this file?"));
                    return answer == QMessageBox::Yes;
                },
                [&carriedOut] { carriedOut = true; });
            ASSERT_TRUE(qxtest::waitFor([&] { return answer != -1; }));
            ASSERT_NE(questionShown.at, 0u);
            EXPECT_TRUE(openAfterEarlyKey) << "answered by the key pressed before it was seen";
            EXPECT_EQ(answer, QMessageBox::Yes);
            EXPECT_TRUE(qxtest::waitFor([&] { return carriedOut; }));
            busy.reset();
            EXPECT_EQ(texts(script),
                      (std::vector<std::string>{kBusy, "Save changes to this file?"}));
        }
    }
}

// A press that started a task, pressed again while that task runs (the
// second click of a double click), is the same press: no busy box, no second
// run. Once the task has ended, it is a press of its own.
TEST_F(CommandRefusalTest, APressRepeatedWhileItsTaskRunsIsTheSame) {
    int runs = 0;
    auto blocking = std::make_unique<BlockingTask>();
    auto command = [&] {
        ++runs;
        EXPECT_TRUE(blocking->start());
    };
    BoxScript script({BoxScript::click("OK")});
    const CommandRefusal::Chosen cube{{first}, TextId::ToolStartCut};
    EXPECT_TRUE(CommandRefusal::runWhenIdle(nullptr, "cut", cube, command));
    EXPECT_FALSE(CommandRefusal::runWhenIdle(nullptr, "cut", cube, command));
    EXPECT_EQ(runs, 1);
    blocking.reset(); // released, and waited for
    QApplication::processEvents();
    EXPECT_EQ(runs, 1) << "the second click ran once the first one's task had ended";

    blocking = std::make_unique<BlockingTask>();
    blocking->release();
    EXPECT_TRUE(CommandRefusal::runWhenIdle(nullptr, "cut", cube, command));
    EXPECT_EQ(runs, 2);
    blocking.reset();
    EXPECT_TRUE(script.seen.empty()) << script.seen[0].text.toStdString();
}

// A command that waits in a loop of its own (the model gallery's dialog, a
// save question followed by the save) may start a task and see its stop come
// before it returns. Nothing is then left to wait for: the next command runs
// at once. (It was held until some other task ended, so after "Add To
// Platform" in the gallery no slice, edit or undo ran any more.)
TEST_F(CommandRefusalTest, ACommandWhoseTaskStoppedBeforeItReturnedHoldsNothingBack) {
    struct Case {
        const char* name;
        bool throughAnotherCommand; // the gallery loads through the load command
    };
    const Case cases[] = {{"the task started directly", false},
                          {"the task started by a command of its own", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlockingTask task;
        task.release();
        bool stopped = false;
        const QMetaObject::Connection watch = QObject::connect(
            TaskMgr::instance(), &TaskMgr::taskStoped, qApp, [&stopped] { stopped = true; },
            Qt::QueuedConnection);
        auto command = [&] {
            if (c.throughAnotherCommand) {
                EXPECT_TRUE(CommandRefusal::runWhenIdle(nullptr, "load",
                                                        [&task] { EXPECT_TRUE(task.start()); }));
            } else {
                EXPECT_TRUE(task.start());
            }
            // The dialog's loop: the task ends and its stop comes meanwhile.
            EXPECT_TRUE(qxtest::waitFor([&stopped] { return stopped; }));
            QCoreApplication::processEvents();
        };
        EXPECT_TRUE(CommandRefusal::runWhenIdle(nullptr, "gallery", command));
        QObject::disconnect(watch);

        int runs = 0;
        EXPECT_TRUE(CommandRefusal::runWhenIdle(
            nullptr, "duplicate", {{first}, TextId::MenuDuplicate}, [&runs] { ++runs; }));
        EXPECT_EQ(runs, 1) << "held for a task whose stop had come already";
        CommandRefusal::dropWaiting();
    }
}

// A task's owner takes its result in as the task's end reaches the window.
// A busy window may handle a press made during the task only after the task
// has ended on its thread, before that end has come: the command runs once
// the result is in, not on the document without it (a save pressed during a
// cut saved the plate without the cut's parts, which came just after).
TEST_F(CommandRefusalTest, ACommandHandledAsATaskEndsRunsOnceTheTasksResultIsIn) {
    BlockingTask task;
    bool resultIn = false;
    const QMetaObject::Connection take = QObject::connect(
        TaskMgr::instance(), &TaskMgr::taskFinished, qApp, [&resultIn] { resultIn = true; },
        Qt::QueuedConnection);
    ASSERT_TRUE(task.start());
    task.release();
    // The window takes nothing in while the task runs to its end.
    QElapsedTimer running;
    running.start();
    while (TaskMgr::instance()->isBusy() && running.elapsed() < 60000) {
        QThread::msleep(2);
    }
    ASSERT_FALSE(TaskMgr::instance()->isBusy()) << "the task did not end";
    EXPECT_TRUE(CommandRefusal::resultOnItsWay());

    int runs = 0;
    bool ranWithTheResult = false;
    CommandRefusal::runWhenIdle(nullptr, "save", [&] {
        ++runs;
        ranWithTheResult = resultIn;
    });
    EXPECT_TRUE(qxtest::waitFor([&runs] { return runs == 1; })) << "the command never ran";
    EXPECT_TRUE(ranWithTheResult) << "ran before the task's result was in";
    EXPECT_FALSE(CommandRefusal::resultOnItsWay());
    QObject::disconnect(take);
}

// What ran meanwhile took the model a held command was chosen for: the
// command does not run, on that model or on another, and the window says
// which command was given up and why, in one line.
TEST_F(CommandRefusalTest, AHeldCommandWhoseModelHasGoneIsGivenUpAloud) {
    bool duplicated = false;
    BoxScript script({BoxScript::click("OK"), BoxScript::click("OK"), BoxScript::click("OK")});
    {
        BlockingTask busy;
        ASSERT_TRUE(busy.start());
        CommandRefusal::runWhenIdle(nullptr, "delete", {{first}, TextId::MenuDelete}, [this] {
            const GraphMgr::PickScope shown({first});
            graph->deletePickedModel();
        });
        CommandRefusal::runWhenIdle(nullptr, "duplicate", {{first}, TextId::MenuDuplicate},
                                    [&duplicated] { duplicated = true; });
    }
    ASSERT_TRUE(qxtest::waitFor([&] { return script.done(); }));
    EXPECT_FALSE(duplicated);
    EXPECT_EQ(graph->getModelCnt(), 1);
    EXPECT_EQ(texts(script),
              (std::vector<std::string>{kBusy, kBusy,
                                        "\"Duplicate\" was given up: a model it was chosen for "
                                        "is no longer on the platform."}));
    EXPECT_EQ(script.seen[2].title, "Warning");
}

// What ran meanwhile changed a model a held command was chosen for: the
// command is given up and the window says why. A change to another model, or
// none, lets it run; so does a change made by a command the user chose before
// it, held for the same task (a value typed, then Duplicate): the user chose
// the second after the first.
TEST_F(CommandRefusalTest, AHeldCommandWhoseModelWasChangedIsGivenUpAloud) {
    using Change = std::function<void(graph::Model&)>;
    const qxmesh::Vector3 centre(0, 0, 0);
    const qxmesh::Vector3 up(0, 0, 1);
    const Change move = [](graph::Model& m) { m.translate(qxmesh::Vector3(30, 0, 0), true); };
    const Change turn = [=](graph::Model& m) { m.rotate(up, 0.5f, centre); };
    // Who changes the model: the running task (its result), a command the
    // user chose before it, held too, or a task such a command started
    // (before the press, or while it ran).
    enum By { Task, HeldFirst, HeldFirstsTask, HeldFirstsTaskDuringThePress };
    struct Case {
        const char* name;
        bool forOther; // the change is made to the other cube
        Change change;
        By by;
        bool givenUp;
    };
    const Case cases[] = {
        {"nothing changed", false, [](graph::Model&) {}, Task, false},
        {"the other model moved", true, move, Task, false},
        {"moved", false, move, Task, true},
        {"scaled", false, [centre](graph::Model& m) { m.scale(qxmesh::Vector3(2, 2, 2), centre); },
         Task, true},
        {"turned", false, turn, Task, true},
        {"a support made on it", false,
         [this](graph::Model&) { scenetest::attachSupport(first, 0); }, Task, true},
        {"moved by a command chosen before it", false, move, HeldFirst, false},
        {"turned by a command chosen before it", false, turn, HeldFirst, false},
        {"moved by the task of a command chosen before it", false, move, HeldFirstsTask, false},
        {"moved by the task of a command chosen before it, pressed while that ran", false, move,
         HeldFirstsTaskDuringThePress, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scenetest::freshDocument();
        first = scenetest::addCube();
        second = scenetest::addCube();
        graph::Model& changed = c.forOther ? *second : *first;
        bool duplicated = false;
        bool changeRan = false;
        const auto change = [&] {
            c.change(changed);
            changeRan = true;
        };
        const auto duplicate = [&] {
            CommandRefusal::runWhenIdle(nullptr, "duplicate", {{first}, TextId::MenuDuplicate},
                                        [&duplicated] { duplicated = true; });
        };
        // The held command's own task: its result is taken in at its finish,
        // before its stop, as a task's owner does.
        std::atomic<bool> release{c.by != HeldFirstsTaskDuringThePress};
        qxtest::ScriptTask ownTask("own", [&release](qxtest::ScriptTask&) {
            while (!release) {
                QThread::msleep(2);
            }
        });
        QObject owner;
        QObject::connect(TaskMgr::instance(), &TaskMgr::taskFinished, &owner, [&](TaskBase* t) {
            if (t == &ownTask) {
                change();
            }
        });
        BoxScript script({BoxScript::click("OK"), BoxScript::click("OK"), BoxScript::click("OK")});
        {
            BlockingTask busy;
            ASSERT_TRUE(busy.start());
            if (c.by == HeldFirst) {
                CommandRefusal::runWhenIdle(nullptr, "change", {{first}, TextId::TitleMove},
                                            change);
            } else if (c.by != Task) {
                CommandRefusal::runWhenIdle(nullptr, "supports", {{first}, TextId::TitleMove}, [&] {
                    ASSERT_TRUE(TaskMgr::instance()->doTask(&ownTask));
                });
            }
            if (c.by != HeldFirstsTaskDuringThePress) {
                duplicate();
            }
            if (c.by == Task) {
                change(); // the task's result, taken in before its stop
            }
        }
        if (c.by == HeldFirstsTaskDuringThePress) {
            ASSERT_TRUE(qxtest::waitFor([&] { return ownTask.runs > 0; }));
            duplicate();
            release = true;
        }
        ASSERT_TRUE(qxtest::waitFor([&] { return changeRan; }));
        const size_t boxes = c.by == Task ? 1 : 2;
        ASSERT_TRUE(qxtest::waitFor(
            [&] { return duplicated || script.seen.size() == boxes + (c.givenUp ? 1 : 0); }));
        EXPECT_TRUE(qxtest::waitFor([] { return !TaskMgr::instance()->isBusy(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(duplicated, !c.givenUp);
        std::vector<std::string> told(boxes, kBusy);
        if (c.givenUp) {
            told.push_back("\"Duplicate\" was given up: a model it was chosen for was changed "
                           "meanwhile.");
        }
        EXPECT_EQ(texts(script), told);
    }
}

// A held command that acts on something other than models (Undo on the step
// on top of the history) is given up when the task changed that, and taken
// anew when a command the user chose before it, held too, changed it: then it
// acts as it would have without the task.
TEST_F(CommandRefusalTest, AHeldCommandOnTheHistoryFollowsTheUsersOwnHeldCommands) {
    struct Case {
        const char* name;
        bool byTask;           // the task leaves a step of its own
        bool byHeldFirst;      // a command chosen before it leaves one
        bool byHeldFirstsTask; // or a task such a command started does
        bool givenUp;
    };
    const Case cases[] = {
        {"nothing changed", false, false, false, false},
        {"the task left a step", true, false, false, true},
        {"a command chosen before it left a step", false, true, false, false},
        {"both", true, true, false, true},
        {"the task of a command chosen before it left a step", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int top = 0;       // the history's top step
        int undoneAt = -1; // the step the held command took back
        const auto history = [&top] {
            const int was = top;
            return std::function<bool()>([&top, was] { return top == was; });
        };
        // Its result is taken in at its finish, before its stop.
        qxtest::ScriptTask ownTask("own");
        QObject owner;
        QObject::connect(TaskMgr::instance(), &TaskMgr::taskFinished, &owner, [&](TaskBase* t) {
            if (t == &ownTask) {
                ++top;
            }
        });
        BoxScript script({BoxScript::click("OK"), BoxScript::click("OK"), BoxScript::click("OK")});
        {
            BlockingTask busy;
            ASSERT_TRUE(busy.start());
            if (c.byHeldFirst) {
                CommandRefusal::runWhenIdle(nullptr, "duplicate", [&top] { ++top; });
            }
            if (c.byHeldFirstsTask) {
                CommandRefusal::runWhenIdle(nullptr, "supports", [&ownTask] {
                    ASSERT_TRUE(TaskMgr::instance()->doTask(&ownTask));
                });
            }
            CommandRefusal::runWhenIdle(nullptr, "undo",
                                        CommandRefusal::asLongAsTaken(TextId::MenuUndo, history),
                                        [&] { undoneAt = top; });
            if (c.byTask) {
                top += 10; // the task's result, taken in before its stop
            }
        }
        const size_t busyBoxes = c.byHeldFirst || c.byHeldFirstsTask ? 2 : 1;
        ASSERT_TRUE(
            qxtest::waitFor([&] { return undoneAt >= 0 || script.seen.size() == busyBoxes + 1; }));
        QCoreApplication::processEvents();
        std::vector<std::string> told(busyBoxes, kBusy);
        if (c.givenUp) {
            told.push_back("\"Undo\" was given up: the platform was changed meanwhile.");
            EXPECT_EQ(undoneAt, -1);
        } else {
            EXPECT_EQ(undoneAt, top) << "the step on top when it ran";
        }
        EXPECT_EQ(texts(script), told);
    }
}

// A held command that, carried out, chooses more (the files its dialog
// offered) is followed by those before the commands the user chose after it:
// an Undo pressed after Open takes back the load, never what came before.
TEST_F(CommandRefusalTest, WhatAHeldCommandChoosesGoesBeforeTheCommandsChosenAfterIt) {
    std::vector<std::string> order;
    BoxScript script({BoxScript::click("OK"), BoxScript::click("OK")});
    {
        BlockingTask busy;
        ASSERT_TRUE(busy.start());
        CommandRefusal::runWhenIdle(nullptr, "open files", [&order] {
            order.push_back("open");
            for (const char* key : {"load a", "load b"}) {
                CommandRefusal::runWhenIdle(nullptr, key, [&order, key] { order.push_back(key); });
            }
        });
        CommandRefusal::runWhenIdle(nullptr, "undo", [&order] { order.push_back("undo"); });
    }
    ASSERT_TRUE(qxtest::waitFor([&] { return order.size() == 4; }));
    EXPECT_EQ(order, (std::vector<std::string>{"open", "load a", "load b", "undo"}));
    EXPECT_EQ(texts(script), (std::vector<std::string>{kBusy, kBusy}));
}

// The busy box shows at the press and goes by itself once the task has
// ended; the held command then runs. (A box still open long after the task
// is closed here, which fails the case instead of hanging it.)
TEST_F(CommandRefusalTest, TheBusyBoxGoesWhenTheTaskEnds) {
    bool ran = false;
    bool leftOpen = false;
    auto busy = std::make_unique<BlockingTask>();
    ASSERT_TRUE(busy->start());
    BoxScript script({[&](QWidget* box) {
        busy->release();
        QTimer::singleShot(20000, box, [&leftOpen, box] {
            leftOpen = true;
            static_cast<QMessageBox*>(box)->accept();
        });
    }});
    CommandRefusal::runWhenIdle(nullptr, "undo", [&ran] { ran = true; });
    EXPECT_FALSE(leftOpen) << "the box stayed after the task had ended";
    ASSERT_EQ(script.seen.size(), 1u);
    EXPECT_EQ(script.seen[0].text, kBusy);
    EXPECT_TRUE(qxtest::waitFor([&] { return ran; }));
    busy.reset();
}

} // namespace
