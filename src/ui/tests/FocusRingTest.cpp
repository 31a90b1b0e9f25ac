#include "src/ui/frame/FocusRing.h"

#include "src/ui/dialogs/PrefDlg.h"
#include "src/ui/frame/ComboBox.h"
#include "support/RingedPicture.h"
#include "support/UiTestApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <iterator>
#include <utility>

namespace {

class FocusRingTest : public testing::Test {
protected:
    void SetUp() override {
        ensureUiApp();
        FocusRing::install();
    }
};

// The ring's widget around `target`, when one shows there.
const QWidget* ringAround(const QWidget* target) {
    for (const QWidget* w : target->parentWidget()->findChildren<QWidget*>(
             QStringLiteral("qx_focusRing"), Qt::FindDirectChildrenOnly)) {
        if (w->isVisible()) {
            return w;
        }
    }
    return nullptr;
}

// A press of the mouse leaves the focus unringed; Tab and Shift+Tab ring the
// control they reach, around its whole frame and over its neighbours, in
// plain windows and dialogs alike, also after the window that held the last
// ring has gone.
TEST_F(FocusRingTest, TheKeyboardsFocusIsRingedAndTheMousesIsNot) {
    for (bool dialog : {false, true}) {
        SCOPED_TRACE(dialog ? "dialog" : "window");
        auto window = dialog ? std::make_unique<QDialog>() : std::make_unique<QWidget>();
        auto* row = new QHBoxLayout(window.get());
        auto* edit = new QLineEdit;
        auto* first = new QPushButton(QStringLiteral("First"));
        auto* list = new ComboBox;
        list->addItems({QStringLiteral("One"), QStringLiteral("Two")});
        auto* last = new QPushButton(QStringLiteral("Last"));
        for (QWidget* w : std::initializer_list<QWidget*>{edit, first, list, last}) {
            row->addWidget(w);
        }
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(activate(window.get()));
        QTest::mouseClick(edit, Qt::LeftButton);
        ASSERT_TRUE(edit->hasFocus());
        EXPECT_EQ(FocusRing::ringed(), nullptr);

        struct Step {
            Qt::KeyboardModifiers modifiers;
            QWidget* ringed;
        };
        for (const Step& s : {Step{Qt::NoModifier, first}, Step{Qt::NoModifier, list},
                              Step{Qt::NoModifier, last}, Step{Qt::ShiftModifier, list}}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, s.modifiers);
            ASSERT_EQ(QApplication::focusWidget(), s.ringed);
            EXPECT_EQ(FocusRing::ringed(), s.ringed);
            const QWidget* ring = ringAround(s.ringed);
            ASSERT_NE(ring, nullptr);
            EXPECT_TRUE(ring->geometry().contains(s.ringed->geometry()));
            EXPECT_GT(s.ringed->parentWidget()->children().indexOf(const_cast<QWidget*>(ring)),
                      s.ringed->parentWidget()->children().indexOf(s.ringed))
                << "the ring lies under the control";
        }
        // The mouse takes over: no ring, also on the control it presses.
        QTest::mouseClick(last, Qt::LeftButton);
        EXPECT_EQ(FocusRing::ringed(), nullptr);
        EXPECT_EQ(ringAround(last), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(FocusRing::ringed(), list);
        // The focused control hidden hands the focus on, and the ring with it.
        list->hide();
        EXPECT_NE(FocusRing::ringed(), list);
        EXPECT_EQ(FocusRing::ringed(), QApplication::focusWidget());
    }
}

// A bar whose buttons fill it edge to edge (the slice bar) would clip a ring
// of its own to a line: the ring stands in the bar's parent, whole around
// the button, and follows the bar when it moves.
TEST_F(FocusRingTest, TheRingOfAButtonFillingItsBarShowsWhole) {
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(20, 20, 20, 20);
    auto* before = new QLineEdit;
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* slice = new QPushButton(QStringLiteral("Slice"));
    auto* save = new QPushButton(QStringLiteral("Save"));
    row->addWidget(slice);
    row->addWidget(save);
    column->addWidget(before);
    column->addWidget(bar);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(activate(&window));
    QTest::mouseClick(before, Qt::LeftButton);
    QTest::keyClick(before, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), save);
    ASSERT_EQ(FocusRing::ringed(), save);
    const auto ringOf = [&] {
        for (const QWidget* w : window.findChildren<QWidget*>(QStringLiteral("qx_focusRing"))) {
            if (w->isVisible()) {
                return w;
            }
        }
        return static_cast<const QWidget*>(nullptr);
    };
    const auto whole = [&] {
        const QWidget* ring = ringOf();
        if (!ring) {
            return false;
        }
        const int m = FocusRing::kMargin;
        const QRect around =
            QRect(save->mapTo(&window, QPoint(0, 0)), save->size()).adjusted(-m, -m, m, m);
        const QRect shown(ring->mapTo(&window, QPoint(0, 0)), ring->size());
        return shown == around && ring->parentWidget()->rect().contains(ring->geometry());
    };
    EXPECT_TRUE(whole());
    // The bar moves (its window grows taller): the ring goes with it.
    column->insertSpacing(1, 40);
    ASSERT_TRUE(QTest::qWaitFor([&] { return whole(); }, 2000));
}

// The ring is a line around the control and nothing more, whatever the
// style sheet above it gives plain widgets (the expert slicing dialog's
// pages have a background so): the control's value, arrows and picture
// show inside it.
TEST_F(FocusRingTest, TheRingCoversNothingOfItsControl) {
    const char* const sheets[] = {
        "",
        ".QWidget { background-color: #fafafa; }",
        "QWidget { background-color: #fafafa; border: 1px solid #e6e6e6; }",
    };
    for (int s = 0; s < int(std::size(sheets)); ++s) {
        SCOPED_TRACE(sheets[s]);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* page = new QWidget;
        page->setStyleSheet(QString::fromLatin1(sheets[s]));
        column->addWidget(page);
        auto* row = new QHBoxLayout(page);
        auto* edit = new QLineEdit(QStringLiteral("42"));
        auto* number = new QDoubleSpinBox;
        number->setValue(3);
        auto* list = new ComboBox;
        list->addItems({QStringLiteral("Grid"), QStringLiteral("Line")});
        auto* check = new QCheckBox;
        check->setChecked(true);
        auto* button = new QPushButton(QStringLiteral("Go"));
        // In Tab's order, from the button round to the button.
        const std::pair<QWidget*, const char*> controls[] = {{edit, "line-edit"},
                                                             {number, "spin-box"},
                                                             {list, "combo-box"},
                                                             {check, "check-box"},
                                                             {button, "button"}};
        for (const auto& c : controls) {
            row->addWidget(c.first);
        }
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(giveFocus(button, Qt::MouseFocusReason));
        for (const auto& c : controls) {
            SCOPED_TRACE(c.second);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(FocusRing::ringed(), c.first);
            const QString fault = ringedControlFault(
                c.first, QStringLiteral("focus-ring-sheet%1-%2").arg(s).arg(c.second));
            EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
        }
    }
}

// Enter presses the button the ring is around, as Space does, once; a
// button the mouse focused, without a ring, is not pressed by Enter outside
// a dialog, whose own rules for Enter stay its own.
TEST_F(FocusRingTest, EnterPressesTheRingedButtonOutsideADialog) {
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* edit = new QLineEdit;
    auto* button = new QPushButton(QStringLiteral("Go"));
    row->addWidget(edit);
    row->addWidget(button);
    int pressed = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++pressed; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(giveFocus(edit, Qt::MouseFocusReason));
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_EQ(FocusRing::ringed(), button);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        pressed = 0;
        QTest::keyClick(button, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pressed == 1; }, 2000));
        QTest::qWait(50);
        EXPECT_EQ(pressed, 1);
    }
    // A held Enter is one press: its repeats do not press the button again.
    pressed = 0;
    QTest::keyPress(button, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pressed == 1 && !button->isDown(); }, 2000));
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(button, &repeat);
        EXPECT_FALSE(button->isDown()) << "repeat " << i << " starts a press";
    }
    QTest::keyRelease(button, Qt::Key_Return);
    EXPECT_EQ(pressed, 1);
}

// Space or Enter on a button the mouse focused, which shows no ring, first
// shows the ring and presses nothing; the next press acts on the button now
// shown focused. A held key's repeats do not press it either.
TEST_F(FocusRingTest, AKeyOnAnUnringedButtonShowsTheRingBeforeItActs) {
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* button = new QPushButton(QStringLiteral("Delete"));
    row->addWidget(new QLineEdit);
    row->addWidget(button);
    int pressed = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++pressed; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(activate(&window));
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        pressed = 0;
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(button->hasFocus());
        ASSERT_EQ(pressed, 1);
        ASSERT_EQ(FocusRing::ringed(), nullptr);
        pressed = 0;
        QTest::keyPress(button, key);
        for (int i = 0; i < 3; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(button, &repeat);
        }
        QTest::keyRelease(button, key);
        EXPECT_EQ(FocusRing::ringed(), button);
        EXPECT_TRUE(ringAround(button));
        EXPECT_FALSE(button->isDown()) << "a press started";
        EXPECT_EQ(pressed, 0) << "acted on a button not shown focused";
        QTest::keyClick(button, key);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pressed == 1; }, 2000));
    }
}

// Every drop-down list and button of the preferences is reached by Tab in
// the order they show, top to bottom, and shows the ring.
TEST_F(FocusRingTest, ThePreferencesAreWalkedInOrderWithTheRing) {
    PrefDlg dlg(nullptr);
    dlg.loadConfig();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    ASSERT_TRUE(giveFocus(dlg.list(PrefDlg::Language), Qt::OtherFocusReason));
    QList<QWidget*> expected;
    for (int r = PrefDlg::FontSize; r < PrefDlg::kRowCount; ++r) {
        if (dlg.list(PrefDlg::Row(r))->isVisible()) {
            expected << dlg.list(PrefDlg::Row(r));
        }
    }
    QList<QWidget*> rings;
    QList<QWidget*> visited;
    QWidget* start = QApplication::focusWidget();
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == start) {
            break;
        }
        visited << now;
        rings << FocusRing::ringed();
    }
    EXPECT_EQ(rings, visited);
    ASSERT_GE(visited.size(), expected.size() + 2);
    EXPECT_EQ(visited.mid(0, expected.size()), expected);
    // OK, then Cancel.
    for (QWidget* w : visited.mid(expected.size())) {
        EXPECT_TRUE(qobject_cast<QPushButton*>(w)) << w->metaObject()->className();
    }
}

} // namespace
