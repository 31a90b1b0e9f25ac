#include "src/ui/printer/MCtrlRightMenuWgt.h"

#include "src/back/UiStateMgr.h"
#include "src/ui/printer/GroupListWgt.h"
#include "src/ui/printer/MoveToWgt.h"

#include "support/UiTestApp.h"

#include <QApplication>
#include <QEnterEvent>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class MCtrlRightMenuWgtTest : public testing::Test {
protected:
    void SetUp() override {
        ensureUiApp();
        m_pageOwner = std::make_unique<QWidget>();
        m_page = m_pageOwner.get();
        m_page->resize(400, 300);
        // A dark page shows where the menu's corners let it through.
        m_page->setStyleSheet("QWidget#page{background-color:#203040;}");
        m_page->setObjectName("page");
        m_page->setAttribute(Qt::WA_StyledBackground);
        m_page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page));
    }

    // The page with the menu over it, as the user sees it.
    QImage shot(MCtrlRightMenuWgt& menu) {
        menu.move(100, 100);
        menu.show();
        QTest::qWait(50);
        return m_page->grab(QRect(menu.pos(), menu.size())).toImage();
    }

    static void hover(QWidget* w) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w, &enter);
    }

    std::unique_ptr<QWidget> m_pageOwner;
    QWidget* m_page = nullptr;
};

bool isWhite(QRgb c) {
    return qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245;
}

// One selected row: three entries, 105 pixels; several: "Move To" alone,
// 35 pixels, its four corners rounded; the group form 70 pixels.
TEST_F(MCtrlRightMenuWgtTest, ModesAndCountsShapeTheMenu) {
    MCtrlRightMenuWgt menu(m_page);
    menu.setArgs(1, 1);
    EXPECT_EQ(menu.height(), 105);
    EXPECT_TRUE(menu.renameMacEntry()->isVisibleTo(&menu));
    EXPECT_TRUE(menu.moveToTopEntry()->isVisibleTo(&menu));
    EXPECT_FALSE(menu.renameGroupLabel()->isVisibleTo(&menu));
    // Every caption fits its entry, measured in the caption's font.
    for (MoveToWgt* e : {menu.moveToEntry(), menu.renameMacEntry(), menu.moveToTopEntry()}) {
        const int text = QFontMetrics(e->caption()->font()).horizontalAdvance(e->text());
        EXPECT_GE(menu.width(), text + 40) << e->text().toStdString();
    }

    menu.setArgs(2, 1);
    EXPECT_EQ(menu.height(), 35);
    EXPECT_FALSE(menu.renameMacEntry()->isVisibleTo(&menu));
    EXPECT_FALSE(menu.moveToTopEntry()->isVisibleTo(&menu));
    const QImage alone = shot(menu);
    saveTestImage(alone, "MCtrlRightMenuWgt-moveToAlone");
    const int w = alone.width() - 1, h = alone.height() - 1;
    EXPECT_TRUE(isWhite(alone.pixel(10, h / 2)));
    for (QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
        EXPECT_FALSE(isWhite(alone.pixel(corner))) << corner.x() << "," << corner.y();
    // Beside the corners the entry is white to the edge.
    EXPECT_TRUE(isWhite(alone.pixel(w / 2, 0)));
    EXPECT_TRUE(isWhite(alone.pixel(w / 2, h)));

    menu.hide();
    menu.setArgs(0, 0);
    EXPECT_EQ(menu.height(), 70);
    EXPECT_TRUE(menu.renameGroupLabel()->isVisibleTo(&menu));
    EXPECT_FALSE(menu.moveToEntry()->isVisibleTo(&menu));
    // Another mode changes nothing shown.
    menu.setArgs(1, 5);
    EXPECT_EQ(menu.height(), 70);
}

// The program sets its font in the application's style sheet, which a label
// takes only once polished: the menu in both forms, and the group list, fit
// their texts in that font, with the padding of their style sheets.
TEST_F(MCtrlRightMenuWgtTest, TextsFitInTheFontTheStyleSheetsGive) {
    m_page->setStyleSheet(m_page->styleSheet() + "QWidget{font-size:21px;font-weight:bold;}");
    MCtrlRightMenuWgt menu(m_page);
    GroupListWgt list("", m_page);
    auto room = [](QLabel* label, int padding) {
        const int text = QFontMetrics(label->font()).horizontalAdvance(label->text());
        EXPECT_EQ(label->font().pixelSize(), 21) << label->text().toStdString();
        EXPECT_GE(label->width(), text + padding)
            << label->text().toStdString() << ": " << text << " pixels of text";
    };
    menu.setArgs(1, 1);
    menu.move(10, 10);
    menu.show();
    QTest::qWait(20);
    // 20 pixels before each caption and as many after it; the arrow has its
    // own label.
    for (MoveToWgt* e : {menu.moveToEntry(), menu.renameMacEntry(), menu.moveToTopEntry()})
        room(e->caption(), 40);
    menu.hide();
    menu.setArgs(0, 0);
    menu.show();
    QTest::qWait(20);
    for (QLabel* label : {menu.renameGroupLabel(), menu.deleteGroupLabel()})
        room(label, 40);

    list.setArgs("");
    list.move(10, 10);
    list.show();
    QTest::qWait(20);
    int shown = 0;
    for (QLabel* label : list.findChildren<QLabel*>()) {
        if (label->isVisible()) {
            ++shown;
            room(label, 40);
        }
    }
    EXPECT_EQ(shown, list.entries().size());
}

// The page opens the group list on "Move To" and closes it on the others;
// releases ask for the action.
TEST_F(MCtrlRightMenuWgtTest, EntriesEmitTheirSignals) {
    MCtrlRightMenuWgt menu(m_page);
    menu.setArgs(1, 1);
    menu.show();
    QSignalSpy moveTo(&menu, &MCtrlRightMenuWgt::_moveToMac);
    QSignalSpy top(&menu, &MCtrlRightMenuWgt::_movetoTopMac);
    QSignalSpy rename(&menu, &MCtrlRightMenuWgt::_renameMac);
    hover(menu.moveToEntry());
    hover(menu.renameMacEntry());
    hover(menu.moveToTopEntry());
    ASSERT_EQ(moveTo.size(), 3);
    EXPECT_TRUE(moveTo[0][0].toBool());
    EXPECT_FALSE(moveTo[1][0].toBool());
    EXPECT_FALSE(moveTo[2][0].toBool());

    QTest::mouseClick(menu.moveToEntry(), Qt::LeftButton);
    EXPECT_TRUE(top.isEmpty());
    EXPECT_TRUE(rename.isEmpty());
    QTest::mouseClick(menu.moveToTopEntry(), Qt::LeftButton);
    ASSERT_EQ(top.size(), 1);
    EXPECT_EQ(top[0][0].toInt(), -1);
    QTest::mouseClick(menu.renameMacEntry(), Qt::LeftButton);
    EXPECT_EQ(rename.size(), 1);

    MCtrlRightMenuWgt groups(m_page);
    groups.setArgs(0, 0);
    groups.show();
    QSignalSpy deleted(&groups, &MCtrlRightMenuWgt::_deleteGroup);
    QSignalSpy renamed(&groups, &MCtrlRightMenuWgt::_renameGroup);
    QTest::mouseClick(groups.deleteGroupLabel(), Qt::LeftButton);
    EXPECT_EQ(deleted.size(), 1);
    EXPECT_TRUE(renamed.isEmpty());
    QTest::mouseClick(groups.renameGroupLabel(), Qt::LeftButton);
    EXPECT_EQ(renamed.size(), 1);
}

// Hover turns the entry green with a white caption; leaving restores it.
TEST_F(MCtrlRightMenuWgtTest, HoveredEntryTurnsGreen) {
    MCtrlRightMenuWgt menu(m_page);
    menu.setArgs(1, 1);
    const QImage before = shot(menu);
    hover(menu.renameMacEntry());
    QTest::qWait(20);
    const QImage hovered = m_page->grab(QRect(menu.pos(), menu.size())).toImage();
    saveTestImage(hovered, "MCtrlRightMenuWgt-hovered");
    const QPoint middleEntry(menu.width() - 5, 35 + 17);
    EXPECT_TRUE(isWhite(before.pixel(middleEntry)));
    EXPECT_EQ(QColor(hovered.pixel(middleEntry)), QColor("#0cd89c"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(menu.renameMacEntry(), &leave);
    QTest::qWait(20);
    EXPECT_TRUE(isWhite(m_page->grab(QRect(menu.pos(), menu.size())).toImage().pixel(middleEntry)));
}

// A larger font widens the entries, and the page hears it to place the list
// again.
TEST_F(MCtrlRightMenuWgtTest, FontSizeWidensAndTellsThePage) {
    MCtrlRightMenuWgt menu(m_page);
    menu.setArgs(1, 1);
    menu.show();
    const int narrow = menu.width();
    QSignalSpy placed(&menu, &MCtrlRightMenuWgt::_updatePosFontSizeChanged);
    QFont big = menu.moveToEntry()->caption()->font();
    big.setPixelSize(30);
    for (MoveToWgt* e : {menu.moveToEntry(), menu.renameMacEntry(), menu.moveToTopEntry()})
        e->caption()->setFont(big);
    UiStateMgr* ui = UiStateMgr::instance();
    const FontSize old = ui->fontSize();
    ui->setFontSize(old == FontLarge ? FontSmall : FontLarge, nullptr);
    EXPECT_EQ(placed.size(), 1);
    EXPECT_GT(menu.width(), narrow);
    ui->setFontSize(old, nullptr);
}

// Both popups float over their page without a frame, with the same soft
// shadow, and stay its children.
TEST_F(MCtrlRightMenuWgtTest, PopupsAreShadowedFramelessChildren) {
    MCtrlRightMenuWgt menu(m_page);
    GroupListWgt list("", m_page);
    for (QWidget* popup : {static_cast<QWidget*>(&menu), static_cast<QWidget*>(&list)}) {
        SCOPED_TRACE(popup->objectName().toStdString());
        EXPECT_EQ(popup->parentWidget(), m_page);
        EXPECT_TRUE(popup->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(popup->windowFlags() & Qt::WindowStaysOnTopHint);
        auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(popup->graphicsEffect());
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(shadow->offset(), QPointF(0, 0));
        EXPECT_EQ(shadow->color(), QColor(0, 0, 0, 90));
        EXPECT_EQ(shadow->blurRadius(), 15);
    }
}

} // namespace
