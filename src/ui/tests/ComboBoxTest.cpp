/*
 * Exercises ComboBox inside a real Qt application. The tests cover where its drop-down list opens
 * (below the box, or above it near the screen's bottom), how the item delegate paints rows, the
 * background colour of the disabled box, where the tooltip appears, and removeExtraSpaceMac.
 * Window builds a shown, frameless window with a seven-item box, so global positions are real.
 * paintItem renders one row through the delegate into an image, and centre samples the middle
 * pixel of a widget's grab. The fixture makes sure an application exists before any widget is
 * created.
 */
#include "src/ui/frame/ComboBox.h"

#include "support/UiTestApp.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QStandardItemModel>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class ComboBoxTest : public testing::Test {
protected:
    // Widgets need a QApplication, so one is ensured before every test.
    void SetUp() override { ensureUiApp(); }
};

// A window holding one box of seven items, its top left at `pos`.
struct Window {
    QWidget w;
    // Created with new and added to the layout, which reparents the box to `w`; the window then
    // deletes it.
    ComboBox* box = new ComboBox;

    explicit Window(QPoint pos) {
        auto* layout = new QVBoxLayout(&w);
        // The box sits 10 px inside the window on every side.
        layout->setContentsMargins(10, 10, 10, 10);
        layout->addWidget(box);
        for (int i = 0; i < 7; ++i) {
            box->addItem(QString("Item %1").arg(i));
        }
        w.setWindowFlags(Qt::FramelessWindowHint);
        w.resize(220, 50);
        w.move(pos);
        w.show();
        // Waits until the window is on screen, so that mapToGlobal and the popup's geometry use
        // the position it was actually shown at.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
};

// One item painted by the delegate, as the open list paints it.
QImage paintItem(ComboBox& box, int row, bool selected) {
    // The image is 120×24, so its corner pixels are (0,0), (119,0), (0,23) and (119,23). The
    // transparent fill leaves alpha 0 wherever the delegate does not paint.
    QImage image(120, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
    // The row index matters: it lets the delegate tell a first, middle or last row apart.
    box.itemDelegate()->paint(&p, option, box.model()->index(row, 0));
    return image;
}

QRgb centre(QWidget& w) {
    const QImage image = w.grab().toImage();
    // The mask drops the alpha byte, so the pixel can be compared with a colour masked the same
    // way.
    return image.pixel(image.width() / 2, image.height() / 2) & 0xffffff;
}

} // namespace

TEST_F(ComboBoxTest, ListOpensUnderTheBoxWithItsWidth) {
    Window win(QPoint(100, 100));
    win.box->setCurrentIndex(3); // the list would otherwise open over the box
    win.box->showPopup();
    QFrame* frame = win.box->popupFrame();
    ASSERT_TRUE(frame && frame->isVisible());
    // The list's top left must be 3 px below the box's bottom edge, in global coordinates. For
    // example, a box at global (110,110) with height 30 puts the list at (110,143).
    EXPECT_EQ(frame->geometry().topLeft(), win.box->mapToGlobal(QPoint(0, win.box->height() + 3)));
    EXPECT_EQ(frame->width(), win.box->width());
    win.box->hidePopup();
}

TEST_F(ComboBoxTest, ListOpensAboveTheBoxAtTheBottomOfTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The window is placed 60 px above the usable bottom of the screen, which leaves too little
    // room below the box for seven items.
    Window win(QPoint(100, screen.bottom() - 60));
    win.box->setCurrentIndex(3);
    win.box->showPopup();
    QFrame* frame = win.box->popupFrame();
    ASSERT_TRUE(frame && frame->isVisible());
    // QRect::bottom() is top + height − 1, so bottom() + 1 is the list's lower edge, which must
    // sit 3 px above the box's top. A box top at 900 means bottom() is 896.
    EXPECT_EQ(frame->geometry().bottom() + 1, win.box->mapToGlobal(QPoint(0, 0)).y() - 3);
    EXPECT_EQ(frame->x(), win.box->mapToGlobal(QPoint(0, 0)).x());
    EXPECT_EQ(frame->width(), win.box->width());
    EXPECT_LE(frame->geometry().bottom(), screen.bottom()) << "nothing cut off";
    win.box->hidePopup();
}

TEST_F(ComboBoxTest, ItemsFormOneBlockRoundedOnlyAtItsEnds) {
    struct Case {
        int rows, row;
        bool topRounded, bottomRounded;
    };
    // A lone row is rounded at both ends. In three rows only the first row's top and the last
    // row's bottom are rounded, so the rows join into one block.
    const Case cases[] = {
        {1, 0, true, true},
        {3, 0, true, false},
        {3, 1, false, false},
        {3, 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, row " << c.row);
        ComboBox box;
        for (int i = 0; i < c.rows; ++i) {
            box.addItem("");
        }
        const QImage image = paintItem(box, c.row, false);
        const QImage selected = paintItem(box, c.row, true);
        saveTestImage(image, QString("combo-item-%1-%2").arg(c.rows).arg(c.row));
        // A rounded corner leaves its outermost pixel empty.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)) == 0, c.topRounded);
        EXPECT_EQ(qAlpha(image.pixel(119, 0)) == 0, c.topRounded);
        EXPECT_EQ(qAlpha(image.pixel(0, 23)) == 0, c.bottomRounded);
        EXPECT_EQ(qAlpha(image.pixel(119, 23)) == 0, c.bottomRounded);
        // Both the plain and the selected row must be painted right up to their middle: white when
        // plain, #eceef4 when selected.
        EXPECT_EQ(image.pixel(60, 12), qRgb(255, 255, 255));
        EXPECT_EQ(selected.pixel(60, 12), QColor("#eceef4").rgb());
    }
}

TEST_F(ComboBoxTest, DisabledBoxShowsItsGreyBackground) {
    ComboBox box;
    box.resize(200, 30);
    // The box is grabbed without being shown. It is white when enabled and #f0f1f2 once disabled.
    EXPECT_EQ(centre(box), qRgb(255, 255, 255) & 0xffffff);
    box.setEnabled(false);
    EXPECT_EQ(centre(box), QColor("#f0f1f2").rgb() & 0xffffff);
}

TEST_F(ComboBoxTest, ToolTipShowsAtTheMouse) {
    Window win(QPoint(100, 100));
    win.box->setToolTip("Choose the extruder");
    const QPoint local(150, 5);
    const QPoint global = win.box->mapToGlobal(local);
    // Sending the tooltip event directly stands in for hovering at x = 150 in the box, well away
    // from its left edge.
    QHelpEvent e(QEvent::ToolTip, local, global);
    EXPECT_TRUE(QApplication::sendEvent(win.box, &e));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Choose the extruder");
    QWidget* tip = nullptr;
    // The visible tooltip is Qt's QTipLabel top-level widget, searched for by class name.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("QTipLabel") && w->isVisible()) {
            tip = w;
        }
    }
    ASSERT_TRUE(tip);
    // Placed from the mouse (with the platform's small offset), not from the
    // box's left edge.
    EXPECT_LE(std::abs(tip->x() - global.x()), 24);
    EXPECT_LE(std::abs(tip->y() - global.y()), 24);
    QToolTip::hideText(); // hides after a short delay
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));

    // With an empty tooltip, the same event must show nothing. The 50 ms wait gives a delayed show
    // time to happen.
    win.box->setToolTip("");
    EXPECT_TRUE(QApplication::sendEvent(win.box, &e));
    QTest::qWait(50);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(ComboBoxTest, ExtraSpaceAroundTheListIsRemoved) {
    QFrame frame;
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(20);
    auto* list = new QWidget;
    list->setFixedHeight(50);
    layout->addWidget(list);
    layout->addStretch(1);
    layout->addSpacing(15);
    // The 20 px spacing, the 50 px widget, the stretch (which adds nothing) and the 15 px spacing
    // give a height hint of 85.
    EXPECT_EQ(layout->sizeHint().height(), 85);

    ComboBox::removeExtraSpaceMac(&frame);
    // Only the widget's 50 px must remain. Every spacer, the stretch included, is left with a 0×0
    // hint and a Minimum vertical policy, so none of them can grow.
    EXPECT_EQ(layout->sizeHint().height(), 50);
    for (int i = 0; i < layout->count(); ++i) {
        if (QSpacerItem* spacer = layout->itemAt(i)->spacerItem()) {
            EXPECT_EQ(spacer->sizeHint(), QSize(0, 0));
            EXPECT_EQ(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
        }
    }
    ComboBox::removeExtraSpaceMac(nullptr); // a frame without layout: nothing
}
