#include "src/ui/frame/Ip4Edit.h"

#include "src/ui/frame/FieldNote.h"

#include "support/UiTestApp.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Ip4EditTest : public testing::Test {
protected:
    void SetUp() override { ensureUiApp(); }

    // Keys go to the part that has the focus within the editor's window.
    void type(Ip4Edit& edit, const QString& keys) {
        for (QChar c : keys) {
            QWidget* target = edit.window()->focusWidget();
            ASSERT_TRUE(target);
            QTest::keyClick(target, c.toLatin1());
        }
    }
    void press(Ip4Edit& edit, Qt::Key key) {
        QWidget* target = edit.window()->focusWidget();
        ASSERT_TRUE(target);
        QTest::keyClick(target, key);
    }
    // `text` dragged in and dropped on `target` at `at`.
    static void drop(QWidget* target, const QPoint& at, const QString& text) {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
    }
};

} // namespace

TEST_F(Ip4EditTest, SettersTakeOnlyWholeAcceptableAddresses) {
    struct Case {
        const char* call; // "ip", "port" or "text"
        const char* value;
        const char* expected; // text() afterwards
    };
    const Case cases[] = {
        {"ip", "10.0.0.7", "10.0.0.7:8899"},
        {"ip", "10.0.0", "192.168.1.2:8899"},
        {"ip", "10.0.0.7.1", "192.168.1.2:8899"},
        // Pieces are set one by one; 300 is not acceptable for part 4.
        {"ip", "10.0.0.300", "10.0.0.2:8899"},
        // An empty piece is not acceptable either: part 2 keeps its value.
        {"ip", "1..3.4", "1.168.3.4:8899"},
        {"port", "65535", "192.168.1.2:65535"},
        {"port", "65536", "192.168.1.2:8899"},
        {"port", "8a", "192.168.1.2:8899"},
        {"text", "10.1.2.3", "192.168.1.2:8899"},
        {"text", "10.1.2.3:80", "10.1.2.3:80"},
        {"text", "10.1.2.3:80:1", "192.168.1.2:8899"},
        // A leading zero is no part of the number: "01" is 1.
        {"ip", "127.0.0.01", "127.0.0.1:8899"},
        {"text", "010.001.02.3:0080", "10.1.2.3:80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.call << " " << c.value);
        Ip4Edit edit("192.168.1.2", "8899");
        const QString v = QString::fromLatin1(c.value);
        if (QByteArray(c.call) == "ip") {
            edit.setIp(v);
        } else if (QByteArray(c.call) == "port") {
            edit.setPort(v);
        } else {
            edit.setText(v);
        }
        EXPECT_EQ(edit.text().toStdString(), c.expected);
    }
}

TEST_F(Ip4EditTest, TypingMovesAcrossPartsLikeOneField) {
    Ip4Edit edit("0.0.0.0", "0");
    edit.show();
    edit.part(0)->clear();
    edit.part(0)->curInHead();

    type(edit, "123");
    EXPECT_EQ(edit.part(0)->text(), "123");
    // Complete: part 2 has the focus with its whole text selected.
    EXPECT_EQ(edit.window()->focusWidget(), edit.part(1));
    EXPECT_EQ(edit.part(1)->selectedText(), "0");

    // The first "." right after completion neither skips nor enters the text.
    type(edit, ".");
    EXPECT_EQ(edit.window()->focusWidget(), edit.part(1));
    EXPECT_EQ(edit.part(1)->text(), "0");
    // A second one moves on, as part 2 is not empty.
    type(edit, ".");
    EXPECT_EQ(edit.window()->focusWidget(), edit.part(2));

    // 26 completes at once: no third digit could stay below 256.
    type(edit, "26");
    EXPECT_EQ(edit.part(2)->text(), "26");
    EXPECT_EQ(edit.window()->focusWidget(), edit.part(3));

    // Letters never enter.
    type(edit, "9a9");
    EXPECT_EQ(edit.part(3)->text(), "99");
    EXPECT_EQ(edit.window()->focusWidget(), edit.part(4)) << "99 > 25 completes part 4";
    type(edit, "80x");
    EXPECT_EQ(edit.text(), "123.0.26.99:80");

    // Right at the end of the port does nothing.
    edit.part(4)->curInLast();
    press(edit, Qt::Key_Right);
    EXPECT_EQ(edit.window()->focusWidget(), edit.part(4));
    // Home goes to the start of part 1; Left there does nothing.
    press(edit, Qt::Key_Home);
    EXPECT_EQ(edit.window()->focusWidget(), edit.part(0));
    EXPECT_EQ(edit.part(0)->cursorPosition(), 0);
    press(edit, Qt::Key_Left);
    EXPECT_EQ(edit.window()->focusWidget(), edit.part(0));
    // Right at a part's end goes to the next part's start, Left back.
    edit.part(0)->curInLast();
    press(edit, Qt::Key_Right);
    EXPECT_EQ(edit.window()->focusWidget(), edit.part(1));
    EXPECT_EQ(edit.part(1)->cursorPosition(), 0);
    press(edit, Qt::Key_Left);
    EXPECT_EQ(edit.window()->focusWidget(), edit.part(0));
    EXPECT_EQ(edit.part(0)->cursorPosition(), 3);
    // End goes to the end of the port.
    press(edit, Qt::Key_End);
    EXPECT_EQ(edit.window()->focusWidget(), edit.part(4));
    EXPECT_EQ(edit.part(4)->cursorPosition(), 2);
}

// A whole address typed over the one shown, as a user types it: "." moves on
// to the next part, ":" to the port, and no digit runs over into a part its
// separator has not reached.
TEST_F(Ip4EditTest, TypedSeparatorsLeadToTheirParts) {
    struct Case {
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {"127.0.0.1:15001", "127.0.0.1:15001"},
        {"10.0.0.7:80", "10.0.0.7:80"},
        // Part 4 completes itself: the ":" typed after it is not a second
        // move, and the port takes the digits.
        {"192.168.1.255:8899", "192.168.1.255:8899"},
        {"10.1.2.26:1", "10.1.2.26:1"},
        // ":" from any part goes to the port; the parts between keep theirs.
        {"10.0:8899", "10.0.100.200:8899"},
        {"127.0.0.1", "127.0.0.1:8899"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Ip4Edit edit("192.168.100.200", "8899");
        edit.show();
        // Tabbing into the field selects the first part's text.
        edit.part(0)->select();
        type(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit.text().toStdString(), c.expected);
    }
}

// The editor is reached as one field: Tab puts the cursor into the first
// part, Shift+Tab into the port, a click beside the parts into the first
// part; what is then typed goes into the parts as in a part clicked, and the
// editor's own text, which would show through the parts, stays empty.
TEST_F(Ip4EditTest, TheKeyboardReachesThePartsAsOneField) {
    struct Case {
        const char* how; // "tab", "backtab" or "click"
        int part;        // the part that gets the focus
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {"tab", 0, "127.0.0.1:8905", "127.0.0.1:8905"},
        {"tab", 0, "10.1.2.3", "10.1.2.3:8906"},
        {"backtab", 4, "15001", "127.0.0.1:15001"},
        {"click", 0, "192.168.1.20:80", "192.168.1.20:80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        auto* before = new QLineEdit;
        auto* edit = new Ip4Edit("127.0.0.1", "8906");
        auto* after = new QLineEdit;
        row->addWidget(before);
        row->addWidget(edit);
        row->addWidget(after);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(activate(&window));
        const QByteArray how(c.how);
        if (how == "click") {
            // A click puts the cursor and selects nothing: the user empties
            // the first part first.
            edit->part(0)->clear();
            // The separator between parts 2 and 3: the editor's own area.
            auto* dot = edit->findChildren<QLabel*>().value(1);
            ASSERT_TRUE(dot);
            QTest::mouseClick(dot, Qt::LeftButton);
        } else {
            QWidget* from = how == "tab" ? before : after;
            ASSERT_TRUE(giveFocus(from, Qt::MouseFocusReason));
            QTest::keyClick(from, Qt::Key_Tab, how == "tab" ? Qt::NoModifier : Qt::ShiftModifier);
        }
        QWidget* focused = QApplication::focusWidget();
        ASSERT_EQ(focused, edit->part(c.part))
            << (focused ? focused->metaObject()->className() : "nothing") << " has the focus";
        // Keys go where the keyboard sends them: to the widget with the focus.
        for (QChar ch : QString::fromLatin1(c.typed)) {
            QTest::keyClicks(QApplication::focusWidget(), QString(ch));
        }
        EXPECT_EQ(edit->text().toStdString(), c.expected);
        EXPECT_EQ(edit->QLineEdit::text().toStdString(), "");
    }
}

// Nothing a paste or a drop beside the parts brings enters the editor's own
// text: the middle button's paste on a separator, a drop there, the context
// menu there.
TEST_F(Ip4EditTest, NothingBesideThePartsTakesText) {
    Ip4Edit edit("127.0.0.1", "8906");
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    auto* colon = edit.findChildren<QLabel*>().value(3);
    ASSERT_TRUE(colon);
    const QString garble = QStringLiteral("127.0.0.1:8905");

    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection()) {
        clipboard->setText(garble, QClipboard::Selection);
        QTest::mouseClick(colon, Qt::MiddleButton);
    }
    // A label takes no drop: the editor under it is where a drop lands.
    drop(&edit, colon->mapTo(&edit, colon->rect().center()), garble);
    EXPECT_EQ(edit.QLineEdit::text().toStdString(), "");

    clipboard->setText(garble);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, colon->rect().center(),
                                colon->mapToGlobal(colon->rect().center()));
    QApplication::sendEvent(colon, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    for (QAction* a : menu->actions()) {
        if (a->text().startsWith("&Paste") && a->isEnabled()) {
            a->trigger();
        }
    }
    menu->close();
    EXPECT_EQ(edit.QLineEdit::text().toStdString(), "");
    EXPECT_EQ(edit.text().toStdString(), "127.0.0.1:8906");
}

// Ctrl+V, the context menu's Paste and a drop put a whole address into its
// parts from whichever part takes it; any other text is pasted into the part
// as usual, which takes only a number.
TEST_F(Ip4EditTest, APastedAddressFillsEveryPart) {
    struct Case {
        const char* clip;
        int part;
        const char* how; // "keys", "menu" or "drop"
        const char* expected;
    };
    const Case cases[] = {
        {"127.0.0.1:15001", 0, "keys", "127.0.0.1:15001"},
        {" 10.0.0.7:80\n", 2, "menu", "10.0.0.7:80"},
        {"10.0.0.8:81", 4, "drop", "10.0.0.8:81"},
        {"10.0.0.9", 3, "keys", "10.0.0.9:8899"},
        // Not an address: nothing changes, or a number goes into the part.
        {"127.0.0.300:1", 0, "keys", "192.168.100.200:8899"},
        {"1.2.3.4:5:6", 0, "menu", "192.168.100.200:8899"},
        {"15001", 4, "keys", "192.168.100.200:15001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clip << " into part " << c.part << " by " << c.how);
        Ip4Edit edit("192.168.100.200", "8899");
        edit.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
        _Ip4PartEdit* part = edit.part(c.part);
        part->select();
        const QString clip = QString::fromLatin1(c.clip);
        QGuiApplication::clipboard()->setText(clip);
        const QByteArray how(c.how);
        if (how == "keys") {
            QTest::keySequence(part, QKeySequence(QKeySequence::Paste));
        } else if (how == "menu") {
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2),
                                        part->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(part, &menuEvent);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            QAction* paste = nullptr;
            for (QAction* a : menu->actions()) {
                if (a->text().startsWith("&Paste")) {
                    paste = a;
                }
            }
            ASSERT_TRUE(paste);
            paste->trigger();
            menu->close();
        } else {
            drop(part, part->rect().center(), clip);
        }
        EXPECT_EQ(edit.text().toStdString(), c.expected);
    }
}

// A keystroke or a paste that a part refuses leaves the part as it was and
// says why under it: no part silently becomes another number.
TEST_F(Ip4EditTest, ARefusedKeystrokeSaysWhyUnderThePart) {
    const QString address = "Only values from 0 to 255 are possible; %1 is used.";
    const QString addressNaN = "Not a number: enter a value from 0 to 255.";
    const QString port = "Only values from 0 to 65535 are possible; %1 is used.";
    const QString portNaN = "Not a number: enter a value from 0 to 65535.";
    struct Case {
        int part;
        const char* typed; // into the emptied part; "^V" pastes "abc"
        const char* kept;
        QString note;
    };
    const Case cases[] = {
        {2, "256", "25", address.arg(25)},
        {0, "9a", "9", addressNaN},
        {1, "-", "", addressNaN},
        {4, "65536", "6553", port.arg(6553)},
        {4, "80 ", "80", portNaN},
        {3, "^V", "", addressNaN},
        {4, "12", "12", ""},
        {2, "25", "25", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.part << " '" << c.typed << "'");
        Ip4Edit edit("192.168.1.2", "8899");
        edit.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
        _Ip4PartEdit* part = edit.part(c.part);
        part->clear();
        part->curInHead();
        if (QByteArray(c.typed) == "^V") {
            QGuiApplication::clipboard()->setText("abc");
            QTest::keySequence(part, QKeySequence(QKeySequence::Paste));
        } else {
            type(edit, QString::fromLatin1(c.typed));
        }
        EXPECT_EQ(part->text().toStdString(), c.kept);
        const FieldNote* note = FieldNote::shownIn(&edit);
        EXPECT_EQ((note && note->field() == part ? note->text() : QString()).toStdString(),
                  c.note.toStdString());
    }
}

TEST_F(Ip4EditTest, PartsNeverHoldMoreThanTheirTopOrANonDigit) {
    struct Case {
        int top;
        const char* input;
        QValidator::State state;
    };
    const Case cases[] = {
        {255, "", QValidator::Intermediate},   {255, "255", QValidator::Acceptable},
        {255, "256", QValidator::Invalid},     {255, "300", QValidator::Invalid},
        {255, "1a", QValidator::Invalid},      {255, "-1", QValidator::Invalid},
        {255, " 1", QValidator::Invalid},      {65535, "65535", QValidator::Acceptable},
        {65535, "65536", QValidator::Invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        IpValidator v(0, c.top);
        QString input = QString::fromLatin1(c.input);
        int pos = input.size();
        EXPECT_EQ(v.validate(input, pos), c.state);
    }
}

TEST_F(Ip4EditTest, DigitsOfOtherScriptsAreStoredAsAscii) {
    // Arabic-Indic 1, 9, 2 and 8, 0.
    const QString arabic192 = QString::fromUtf8("\u0661\u0669\u0662");
    const QString arabic80 = QString::fromUtf8("\u0668\u0660");
    Ip4Edit edit("0.0.0.0", "0");
    edit.setText(arabic192 + ".168.1.5:" + arabic80);
    EXPECT_EQ(edit.text(), "192.168.1.5:80");

    edit.show();
    edit.part(3)->clear();
    edit.part(3)->curInHead();
    // Keys of another script, as a keyboard layout would send them.
    for (QChar c : QString::fromUtf8("\u0662\u0665")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit.part(3), &press);
    }
    EXPECT_EQ(edit.ip(), "192.168.1.25");
    EXPECT_EQ(edit.port(), "80");
}

TEST_F(Ip4EditTest, IntValidatorFixupClampsAndRewrites) {
    struct Case {
        const char* input;
        const char* fixed;
    };
    const Case cases[] = {{"", "10"},    {"abc", "10"},  {"5", "10"},   {"007", "10"},
                          {"042", "42"}, {"300", "300"}, {"301", "300"}};
    IntValidator v(10, 300);
    for (const Case& c : cases) {
        QString input = QString::fromLatin1(c.input);
        v.fixup(input);
        EXPECT_EQ(input.toStdString(), c.fixed) << c.input;
    }
}
