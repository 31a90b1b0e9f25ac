#include "src/ui/frame/MsgBox.h"

#include "support/BoxScript.h"
#include "support/UiTestApp.h"
#include "tasks/BlockingTask.h"

#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

class MsgBoxTest : public testing::Test {
protected:
    void SetUp() override { ensureUiApp(); }
};

QMessageBox* asBox(QWidget* w) {
    return qobject_cast<QMessageBox*>(w);
}

// The texts of the message boxes on screen other than `except`.
QStringList otherBoxes(QWidget* except) {
    QStringList texts;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (asBox(w) && w != except && w->isVisible()) {
            texts << asBox(w)->text();
        }
    }
    return texts;
}

QImage shownPicture(QMessageBox* box) {
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    return label ? label->pixmap(Qt::ReturnByValue).toImage() : QImage();
}

} // namespace

TEST_F(MsgBoxTest, EachKindShowsItsOwnPictureAndAnswersOk) {
    struct Case {
        const char* name;
        std::function<int(QWidget*)> show;
        const char* picture;
    };
    const Case cases[] = {
        {"critical", [](QWidget* p) { return MsgBox::critical(p, "Error", "Broken."); },
         ":/msg-critical"},
        {"information", [](QWidget* p) { return MsgBox::information(p, "Information", "Hi."); },
         ":/msg-info"},
        {"warning", [](QWidget* p) { return MsgBox::warning(p, "Warning", "Careful."); },
         ":/msg-warning"},
        {"question", [](QWidget* p) { return MsgBox::question(p, "Question", "Sure?"); },
         ":/msg-question"},
    };
    QWidget parent;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage expected = QPixmap(QString::fromLatin1(c.picture)).toImage();
        ASSERT_EQ(expected.size(), QSize(24, 24));
        QImage shown;
        QString title;
        bool seen = false;
        answerNextModal(
            [&](QWidget* w) {
                QMessageBox* box = asBox(w);
                ASSERT_TRUE(box);
                shown = shownPicture(box);
                title = box->windowTitle();
                QAbstractButton* first = box->buttons().value(0);
                ASSERT_TRUE(first);
                first->click();
            },
            &seen);
        const int result = c.show(&parent);
        EXPECT_TRUE(seen);
        EXPECT_TRUE(sameImage(shown, expected));
        // The platform's own icon would differ from ours.
        EXPECT_FALSE(sameImage(shown, QMessageBox::standardIcon(QMessageBox::Warning).toImage()));
        EXPECT_FALSE(title.isEmpty());
        if (QString::fromLatin1(c.name) != "question") {
            EXPECT_EQ(result, QMessageBox::Ok);
        }
    }
}

// Boxes the program raises of its own accord while the user answers a
// question wait until it is answered, then show one at a time in the order
// raised; a call whose object has gone by then does not run.
TEST_F(MsgBoxTest, BoxesRaisedOverAQuestionWaitAndFollowInTurn) {
    QWidget parent;
    QStringList whileAsked;
    bool ranForGone = false;
    answerNextModal([&](QWidget* question) {
        MsgBox::showCritical(&parent, "Error", "First printer lost.");
        MsgBox::showWarning(&parent, "Warning", "Second printer lost.");
        {
            QObject gone;
            MsgBox::whenNoBoxOpen(&gone, [&] { ranForGone = true; });
        }
        QTest::qWait(100);
        whileAsked = otherBoxes(question);
        asBox(question)->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(MsgBox::question(&parent, "Question", "Abort the print?"), QMessageBox::No);
    EXPECT_TRUE(whileAsked.isEmpty()) << whileAsked.join('|').toStdString();

    QStringList shown, together;
    for (int i = 0; i < 2; ++i) {
        QMessageBox* box = nullptr;
        QElapsedTimer t;
        t.start();
        while (!(box = asBox(QApplication::activeModalWidget())) && t.elapsed() < 5000) {
            QTest::qWait(20);
        }
        ASSERT_TRUE(box) << i;
        shown << box->text();
        together << otherBoxes(box);
        box->buttons().value(0)->click();
        QTest::qWait(50);
    }
    EXPECT_EQ(shown, (QStringList{"First printer lost.", "Second printer lost."}));
    EXPECT_TRUE(together.isEmpty()) << together.join('|').toStdString();
    EXPECT_FALSE(ranForGone);
}

TEST_F(MsgBoxTest, BoxWithoutParentIsAWindowOfItsOwn) {
    bool seen = false, window = false;
    answerNextModal(
        [&](QWidget* w) {
            window = w->isWindow() && w->parentWidget() == nullptr;
            asBox(w)->buttons().value(0)->click();
        },
        &seen);
    EXPECT_EQ(MsgBox::critical(nullptr, "Error", "Start-up failed."), QMessageBox::Ok);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(window);
}

TEST_F(MsgBoxTest, YesNoQuestionAnswersNoOnEscapeAndYesOnYes) {
    QWidget parent;
    answerNextModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(MsgBox::question(&parent, "Warning", "Overwrite?"), QMessageBox::No);

    QStringList order;
    answerNextModal([&](QWidget* w) {
        for (QAbstractButton* b : asBox(w)->buttons()) {
            order << QString::number(asBox(w)->standardButton(b), 16);
        }
        asBox(w)->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(MsgBox::question(&parent, "Warning", "Overwrite?"), QMessageBox::Yes);
    EXPECT_TRUE(order.contains("4000") && order.contains("10000")) << order.join(",").toStdString();
}

TEST_F(MsgBoxTest, ThreeButtonQuestionAnswersWithThePositionClicked) {
    QWidget parent;
    for (int clicked = 0; clicked < 3; ++clicked) {
        SCOPED_TRACE(clicked);
        answerNextModal([&](QWidget* w) {
            const QStringList texts = {"Save", "Don't Save", "Cancel"};
            for (QAbstractButton* b : asBox(w)->buttons()) {
                if (QString(b->text()).remove(QLatin1Char('&')) == texts[clicked]) {
                    b->click();
                }
            }
        });
        EXPECT_EQ(MsgBox::question(&parent, "Question", "Save the project?", "Save", "Don't Save",
                                   "Cancel"),
                  clicked);
    }
}

// Escape and the window's close answer the button the caller names, the
// third by default; without one the box stays open until a click.
TEST_F(MsgBoxTest, ThreeButtonQuestionAnswersEscapeAsTheCallerSays) {
    QWidget parent;
    enum class Leave { Escape, Close };
    struct Case {
        int onEscape; // -2: the default
        int answer;
    };
    for (Leave leave : {Leave::Escape, Leave::Close}) {
        for (const Case& c : {Case{-2, 2}, Case{0, 0}, Case{-1, 1}}) {
            SCOPED_TRACE(testing::Message() << (leave == Leave::Escape ? "Escape" : "close")
                                            << " onEscape " << c.onEscape);
            bool stayed = false;
            answerNextModal([&](QWidget* w) {
                if (leave == Leave::Escape) {
                    QTest::keyClick(w, Qt::Key_Escape);
                } else {
                    w->close();
                }
                stayed = w->isVisible();
                if (stayed) {
                    asBox(w)->buttons().at(1)->click();
                }
            });
            const int answer =
                c.onEscape == -2
                    ? MsgBox::question(&parent, "Question", "Repair?", "Repair", "Delete", "Ignore")
                    : MsgBox::question(&parent, "Question", "Repair?", "Repair", "Delete", "Ignore",
                                       c.onEscape);
            EXPECT_EQ(answer, c.answer);
            EXPECT_EQ(stayed, c.onEscape == -1);
        }
    }
}

// Each button of a three-button question gets a key of its own: the first
// letter of its text no other button has, else its position's digit, and
// one its text names stays. The key answers with Alt and alone. The box is
// made the active window first: the Alt form goes through the window's
// shortcuts, which only the active window takes.
TEST_F(MsgBoxTest, ThreeButtonQuestionGivesEachButtonAKeyThatAnswersIt) {
    QWidget parent;
    struct Case {
        QStringList texts;
        QStringList shown;
        Qt::Key key;
        int answer;
    };
    const Case cases[] = {
        {{"Repair", "Delete", "Ignore"}, {"&Repair", "&Delete", "&Ignore"}, Qt::Key_D, 1},
        {{"Save", "Save As", "Cancel"}, {"&Save", "S&ave As", "&Cancel"}, Qt::Key_A, 1},
        {{"&Keep", "Kill", "Drop"}, {"&Keep", "K&ill", "&Drop"}, Qt::Key_I, 1},
        {{QString::fromUtf8("修復"), QString::fromUtf8("削除"), QString::fromUtf8("無視")},
         {QString::fromUtf8("修復 (&1)"), QString::fromUtf8("削除 (&2)"),
          QString::fromUtf8("無視 (&3)")},
         Qt::Key_2,
         1},
    };
    for (const Case& c : cases) {
        for (Qt::KeyboardModifier modifier : {Qt::AltModifier, Qt::NoModifier}) {
            SCOPED_TRACE(testing::Message()
                         << c.texts.join('|').toStdString() << (modifier ? " with Alt" : " alone"));
            QStringList shown;
            bool stayed = false;
            answerNextModal([&](QWidget* w) {
                for (QAbstractButton* b : asBox(w)->buttons()) {
                    shown << b->text();
                }
                activate(w);
                QTest::keyClick(w, c.key, modifier);
                // The press shows before it clicks.
                stayed = !QTest::qWaitFor([w] { return !w->isVisible(); }, 3000);
                if (stayed) {
                    asBox(w)->buttons().first()->click();
                }
            });
            const int answer = MsgBox::question(&parent, "Question", "Repair?", c.texts[0],
                                                c.texts[1], c.texts[2], -1);
            EXPECT_FALSE(stayed);
            EXPECT_EQ(answer, c.answer);
            std::sort(shown.begin(), shown.end());
            QStringList expected = c.shown;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(shown, expected);
        }
    }
}

// The busy refusal is an information box over the given parent while a task
// runs. It says no more than is true: it goes by itself once the task has
// ended, and none shows when no task runs.
TEST_F(MsgBoxTest, TheBusyBoxTellsOfTheTaskOnlyWhileItRuns) {
    qxtest::startTaskThread();
    QWidget parent;
    {
        BlockingTask blocker;
        ASSERT_TRUE(blocker.start());
        BoxScript script({BoxScript::click("OK")});
        MsgBox::tellBusy(&parent);
        ASSERT_EQ(script.seen.size(), 1u);
        EXPECT_EQ(script.seen[0].title, TextMgr::get(TextId::TitleInformation));
        EXPECT_EQ(script.seen[0].text, TextMgr::get(TextId::MsgLastTaskProgressPending));
    }
    {
        BlockingTask blocker;
        ASSERT_TRUE(blocker.start());
        // The user leaves the box open; the task ends meanwhile. A box still
        // open well after that is answered here, so that the case fails
        // instead of hanging.
        LeftOpenQuestion leftOpen([] { return !TaskMgr::instance()->isBusy(); });
        BoxScript script({leftOpen.take([&] { blocker.release(); })});
        MsgBox::tellBusy(&parent);
        ASSERT_EQ(script.seen.size(), 1u);
        EXPECT_FALSE(TaskMgr::instance()->isBusy());
        EXPECT_FALSE(leftOpen.outlived()) << "the box stayed open after the task had ended";
    }
    {
        ASSERT_FALSE(TaskMgr::instance()->isBusy());
        BoxScript script({BoxScript::click("OK")});
        MsgBox::tellBusy(&parent);
        EXPECT_TRUE(script.seen.empty()) << script.seen.front().text.toStdString();
    }
}
