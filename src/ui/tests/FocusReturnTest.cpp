#include "src/ui/frame/FocusReturn.h"

#include "src/ui/frame/MsgBox.h"
#include "support/TaskRecorder.h"
#include "support/UiTestApp.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>

namespace {

class FocusReturnTest : public testing::Test {
protected:
    void SetUp() override {
        ensureUiApp();
        FocusReturn::install();
    }
};

// Waits until `widget` is the program's active window, as a box the user
// answers is.
bool becomesActive(QWidget* widget) {
    QElapsedTimer clock;
    clock.start();
    while (QApplication::activeWindow() != widget && clock.elapsed() < 5000) {
        QTest::qWait(10);
    }
    return QApplication::activeWindow() == widget;
}

// The window the X server sends the keys to, as another client asks it.
WId keyboardWindow() {
    // Kept open for the test's life.
    static xcb_connection_t* const connection = xcb_connect(nullptr, nullptr);
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const WId focus = reply ? reply->focus : 0;
    std::free(reply);
    return focus;
}

// A window with an Undo shortcut, as the main window has.
struct ShortcutWindow {
    QWidget window;
    QAction* undo = new QAction(QStringLiteral("Undo"), &window);
    int undone = 0;

    ShortcutWindow() {
        undo->setShortcut(QKeySequence::Undo);
        window.addAction(undo);
        QObject::connect(undo, &QAction::triggered, [this] { ++undone; });
        window.resize(300, 200);
        window.show();
    }
};

} // namespace

// Once a box or dialog the user answered over a window has closed, that window
// has the keyboard again, in the window system and in the program: its
// shortcuts answer the next key (before, with no window manager the system's
// focus fell to the screen, and Ctrl+Z pressed after a box reached nothing).
TEST_F(FocusReturnTest, AClosedBoxGivesTheKeyboardBackToTheWindowUnderIt) {
    struct Case {
        const char* name;
        std::function<void(QWidget*)> open; // runs the box over the window
    };
    const Case cases[] = {
        {"message box answered with Return",
         [](QWidget* under) {
             answerNextModal([](QWidget* box) {
                 EXPECT_TRUE(becomesActive(box));
                 QTest::keyClick(box, Qt::Key_Return);
             });
             MsgBox::information(under, QStringLiteral("Information"),
                                 QStringLiteral("The model has been repaired."));
         }},
        {"question answered with a click",
         [](QWidget* under) {
             answerNextModal([](QWidget* box) {
                 EXPECT_TRUE(becomesActive(box));
                 qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
             });
             MsgBox::question(under, QStringLiteral("Question"), QStringLiteral("Abort it?"));
         }},
        {"dialog accepted",
         [](QWidget* under) {
             QDialog dialog(under);
             answerNextModal([&dialog](QWidget* box) {
                 EXPECT_EQ(box, &dialog);
                 EXPECT_TRUE(becomesActive(box));
                 dialog.accept();
             });
             dialog.exec();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShortcutWindow main;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main.window));
        ASSERT_TRUE(activate(&main.window));
        c.open(&main.window);
        // The keys go to the window, and the program takes them as its own.
        EXPECT_TRUE(qxtest::waitFor([&] { return keyboardWindow() == main.window.winId(); }, 5000))
            << std::hex << keyboardWindow() << " " << main.window.winId();
        EXPECT_TRUE(
            qxtest::waitFor([&] { return QApplication::activeWindow() == &main.window; }, 5000));
        QTest::keyClick(&main.window, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(main.undone, 1);
    }
}
