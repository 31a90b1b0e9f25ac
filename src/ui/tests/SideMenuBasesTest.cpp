#include "src/ui/view/OverlayTitleWgt.h"
#include "src/ui/view/OverlayToolTipLbl.h"
#include "src/ui/view/SideMenuBtn.h"
#include "src/ui/view/SideMenuDlg.h"
#include "src/ui/view/SideMenuRadioBtn.h"

#include "src/back/UiStateMgr.h"
#include "support/UiTestApp.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class SideMenuBasesTest : public testing::Test {
protected:
    void SetUp() override { ensureUiApp(); }
};

void flush() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

TEST_F(SideMenuBasesTest, RadioButtonsCheckThenExpandAndCollapseWhenAnotherTakesTheCheck) {
    QWidget column;
    auto* layout = new QVBoxLayout(&column);
    auto* a = new SideMenuRadioBtn(":/view-top", ":/view-topPress", ":/view-topHover");
    auto* b = new SideMenuRadioBtn(":/view-left", ":/view-leftPress", ":/view-leftHover");
    layout->addWidget(a);
    layout->addWidget(b);
    column.show();
    QSignalSpy aExpand(a, &SideMenuRadioBtn::expandChanged);
    QSignalSpy bExpand(b, &SideMenuRadioBtn::expandChanged);

    // The check comes at once, the expansion after the click's toggles.
    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_TRUE(a->isChecked());
    EXPECT_FALSE(a->isExpand());
    flush();
    EXPECT_TRUE(a->isExpand());
    ASSERT_EQ(aExpand.size(), 1);
    EXPECT_EQ(aExpand.takeFirst().at(0).toBool(), true);

    // The checked button closes and opens its panel and stays checked.
    for (bool expanded : {false, true}) {
        QTest::mouseClick(a, Qt::LeftButton);
        flush();
        EXPECT_TRUE(a->isChecked());
        EXPECT_EQ(a->isExpand(), expanded);
        ASSERT_EQ(aExpand.size(), 1);
        EXPECT_EQ(aExpand.takeFirst().at(0).toBool(), expanded);
    }

    // Another button takes the check: the first collapses, the second opens.
    QTest::mouseClick(b, Qt::LeftButton);
    flush();
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(a->isExpand());
    ASSERT_EQ(aExpand.size(), 1);
    EXPECT_EQ(aExpand.takeFirst().at(0).toBool(), false);
    EXPECT_TRUE(b->isChecked());
    EXPECT_TRUE(b->isExpand());
    EXPECT_EQ(bExpand.size(), 1);

    // setExpand reports changes only.
    b->setExpand(true);
    EXPECT_EQ(bExpand.size(), 1);
    b->setExpand(false);
    EXPECT_EQ(bExpand.size(), 2);
}

// The toolkit keeps only the focused button of an exclusive set for Tab:
// here every tool stays a stop, whichever of them took the focus, by the
// keyboard or by a click.
TEST_F(SideMenuBasesTest, TabStopsAtEveryRadioButtonWhicheverHasTheFocus) {
    QWidget column;
    auto* layout = new QVBoxLayout(&column);
    auto* field = new QLineEdit;
    field->setObjectName("field");
    layout->addWidget(field);
    QList<SideMenuRadioBtn*> tools;
    for (const char* name : {"top", "left", "front"}) {
        const QString icon = QStringLiteral(":/view-") + name;
        tools << new SideMenuRadioBtn(icon, icon + "Press", icon + "Hover");
        tools.back()->setObjectName(name);
        layout->addWidget(tools.back());
    }
    auto* plain = new SideMenuBtn(":/view-top", ":/view-topPress", ":/view-topHover");
    plain->setObjectName("plain");
    layout->addWidget(plain);
    tools[0]->setChecked(true);
    column.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&column));
    ASSERT_TRUE(activate(&column));
    // The names of the controls Tab or Shift+Tab reach, press by press.
    const auto walk = [](Qt::KeyboardModifiers modifiers, int presses) {
        QStringList reached;
        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            const QWidget* now = QApplication::focusWidget();
            reached << (now ? now->objectName() : QStringLiteral("nothing"));
        }
        return reached.join(' ').toStdString();
    };

    // Into the column from the field above it, down it and back.
    field->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(walk(Qt::NoModifier, 4), "top left front plain");
    EXPECT_EQ(walk(Qt::ShiftModifier, 3), "front left top");

    // A click focuses and checks the middle tool: the others stay stops.
    QTest::mouseClick(tools[1], Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), tools[1]);
    EXPECT_EQ(walk(Qt::NoModifier, 2), "front plain");
    EXPECT_EQ(walk(Qt::ShiftModifier, 3), "front left top");
}

TEST_F(SideMenuBasesTest, EnabledChangesAreSignalledInOrder) {
    SideMenuBtn button(":/view-top", ":/view-topPress", ":/view-topHover");
    QSignalSpy spy(&button, &SideMenuBtn::enabledChanged);
    button.setEnabled(false);
    button.setEnabled(true);
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy.at(0).at(0).toBool(), false);
    EXPECT_EQ(spy.at(1).at(0).toBool(), true);
}

TEST_F(SideMenuBasesTest, BalloonShowsBesideAnEnabledButtonUntilThePointerLeaves) {
    QWidget column;
    column.setGeometry(400, 200, 100, 100);
    auto* button = new SideMenuBtn(":/view-top", ":/view-topPress", ":/view-topHover");
    button->setParent(&column);
    button->move(25, 25);
    button->setToolTip("Move");
    column.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&column));
    OverlayToolTipLbl* balloon = button->toolTipLabel();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->text(), "Move");
    EXPECT_TRUE(button->toolTip().isEmpty());

    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &enter);
    ASSERT_TRUE(balloon->isVisible());
    // The arrow's tip 5 px left of the button, the balloon centred on it.
    const QPoint buttonLeft = button->mapToGlobal(QPoint(0, 0));
    const QRect g = balloon->geometry();
    EXPECT_EQ(g.right() + 1 - 10, buttonLeft.x() - 5);
    EXPECT_LE(std::abs((g.top() + g.bottom()) / 2 - (buttonLeft.y() + 25)), 1);
    QApplication::sendEvent(button, &leave);
    EXPECT_FALSE(balloon->isVisible());

    QApplication::sendEvent(button, &enter);
    button->hide();
    EXPECT_FALSE(balloon->isVisible());
    button->show();

    // A longer text gets a wider balloon.
    const int shortWidth = balloon->width();
    button->setToolTip("Place the picked models on the plate");
    EXPECT_GT(balloon->width(), shortWidth + 50);

    button->setEnabled(false);
    QApplication::sendEvent(button, &enter);
    EXPECT_FALSE(balloon->isVisible());
}

// The font-size preference changes the application's sheet after the
// balloon's text was set: the balloon, a window of its own, grows with its
// font and holds the whole text inside its padding.
TEST_F(SideMenuBasesTest, BalloonFollowsTheFontSizeOfTheApplicationSheet) {
    const QString sheet = qApp->styleSheet();
    qApp->setStyleSheet("QWidget{font-size:12px;}");
    SideMenuBtn button(":/view-top", ":/view-topPress", ":/view-topHover");
    button.setToolTip(QString::fromUtf8("复制"));
    OverlayToolTipLbl* balloon = button.toolTipLabel();
    const int small = balloon->width();
    for (int px : {21, 15}) {
        qApp->setStyleSheet(QString("QWidget{font-size:%1px;}").arg(px));
        flush();
        const int text = balloon->fontMetrics().horizontalAdvance(balloon->text());
        EXPECT_GE(balloon->contentsRect().width(), text) << px;
        EXPECT_GE(balloon->contentsRect().height(), balloon->fontMetrics().height()) << px;
        EXPECT_EQ(balloon->width() > small, px > 12) << px;
    }
    qApp->setStyleSheet(sheet);
}

// Whether the pixel carries the white panel (arrow) rather than only shadow.
bool isPanel(const QImage& image, int x, int y) {
    const QRgb c = image.pixel(x, y);
    return qAlpha(c) > 0 && qRed(c) > 60;
}

TEST_F(SideMenuBasesTest, ArrowTipLandsOnThePointWhateverThePanelHeight) {
    for (int height : {220, 360}) {
        QWidget view;
        view.resize(800, 600);
        auto* dlg = new SideMenuDlg(&view, false);
        dlg->setTitle("Move");
        dlg->setFixedHeight(height);
        view.show();
        dlg->show();
        flush();
        const QPoint tip(600, 250);
        dlg->moveByArrowPos(tip);
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        image = image.convertToFormat(QImage::Format_ARGB32);
        saveTestImage(image, QString("side-menu-dlg-%1").arg(height));
        // The vertex at (tip.x - 1, tip.y) half covers the two pixels left of
        // it; nothing of the arrow lies further right, above or below.
        EXPECT_TRUE(isPanel(image, tip.x() - 2, tip.y() - 1)) << height;
        EXPECT_TRUE(isPanel(image, tip.x() - 2, tip.y())) << height;
        EXPECT_TRUE(isPanel(image, tip.x() - 3, tip.y() - 2)) << height;
        EXPECT_FALSE(isPanel(image, tip.x() - 2, tip.y() - 2)) << height;
        EXPECT_FALSE(isPanel(image, tip.x() - 2, tip.y() + 1)) << height;
        for (int y = tip.y() - 8; y <= tip.y() + 8; ++y) {
            EXPECT_FALSE(isPanel(image, tip.x() - 1, y)) << height << " row " << y;
        }
        // The white body under the title line, 10 px inside the panel.
        EXPECT_EQ(image.pixel(dlg->x() + 10 + 40, dlg->y() + height / 2), qRgb(255, 255, 255));
        EXPECT_EQ(
            image.pixel(dlg->x() + 10 + 20, dlg->y() + 10 + dlg->titleWidget()->titleHeight()),
            qRgb(0xe1, 0xe2, 0xe6));
    }
}

TEST_F(SideMenuBasesTest, LargeFontWidensThePanelBy75Pixels) {
    auto* ui = UiStateMgr::instance();
    const FontSize before = ui->fontSize();
    ui->setFontSize(FontSmall, nullptr);
    SideMenuDlg dlg(nullptr, false);
    EXPECT_EQ(dlg.width(), 345);
    ui->setFontSize(FontLarge, nullptr);
    EXPECT_EQ(dlg.width(), 420);
    ui->setFontSize(FontMiddle, nullptr);
    EXPECT_EQ(dlg.width(), 345);
    ui->setFontSize(before, nullptr);
}

} // namespace
