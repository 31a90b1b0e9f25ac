/*
 * Tests that the frame-mode menu and the document's frame mode, held by the GraphMgr facade, stay
 * in step both ways. A mode set on the facade checks the matching entry, even after the menu was
 * built. Triggering an entry sets the mode and emits frameModeChanged only when the mode actually
 * changes. Further tests cover the entry texts being rewritten on a LanguageChange event, and the
 * menu painting a white rounded panel inside a translucent shadow band.
 */
#include "src/ui/view/FrameModeMenu.h"

#include "graph/src/FrameMode.h"
#include "src/back/GraphMgr.h"
#include "support/UiTestApp.h"
#include "support/WorkerModels.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class FrameModeMenuTest : public testing::Test {
protected:
    // The mode is set to normal here and again in TearDown, so each test starts from normal and
    // leaves no other mode behind for the next menu to check.
    void SetUp() override {
        g = qxtest::viewFacade();
        ensureUiApp();
        g->setFrameMode(graph::FM_NORMAL);
    }
    void TearDown() override { g->setFrameMode(graph::FM_NORMAL); }

    // Returns the data of the group's checked action, or -1 when none is checked. No entry carries
    // -1, since entries hold 0 to 2.
    static int checkedMode(FrameModeMenu& menu) {
        QAction* checked = menu.actionGroup()->checkedAction();
        return checked ? checked->data().toInt() : -1;
    }

    GraphMgr* g = nullptr;
};

TEST_F(FrameModeMenuTest, CheckedEntryMirrorsTheDocumentsMode) {
    g->setFrameMode(graph::FM_DUPLICATE);
    FrameModeMenu menu(nullptr);
    const QList<QAction*> entries = menu.actions();
    ASSERT_EQ(entries.size(), 3);
    const char* texts[] = {"Normal Mode", "Duplicate Mode", "Mirror Mode"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(entries[i]->text(), texts[i]);
        // Each entry's data equals its index, so entry 1 stands for FM_DUPLICATE and entry 2 for
        // FM_MIRROR. checkedMode relies on this.
        EXPECT_EQ(entries[i]->data().toInt(), i);
        EXPECT_TRUE(entries[i]->isCheckable());
    }
    EXPECT_EQ(checkedMode(menu), graph::FM_DUPLICATE);
    const Qt::WindowFlags flags = menu.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::NoDropShadowWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));

    // A mode set elsewhere (a project opened in mirror mode) is checked
    // without a click, and only one entry is.
    g->setFrameMode(graph::FM_MIRROR);
    EXPECT_EQ(checkedMode(menu), graph::FM_MIRROR);
    // Entry 1 was checked at construction, so the switch to mirror must also uncheck it.
    EXPECT_FALSE(entries[1]->isChecked());
}

TEST_F(FrameModeMenuTest, ChoosingAnEntrySetsTheModeOnce) {
    FrameModeMenu menu(nullptr);
    QSignalSpy changes(g, &GraphMgr::frameModeChanged);
    menu.actions()[2]->trigger();
    EXPECT_EQ(g->getFrameMode(), graph::FM_MIRROR);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(checkedMode(menu), graph::FM_MIRROR);

    // The entry already checked changes nothing.
    menu.actions()[2]->trigger();
    EXPECT_EQ(changes.size(), 1);
    EXPECT_TRUE(menu.actions()[2]->isChecked());

    menu.actions()[0]->trigger();
    EXPECT_EQ(g->getFrameMode(), graph::FM_NORMAL);
    EXPECT_EQ(changes.size(), 2);
}

TEST_F(FrameModeMenuTest, LanguageChangeWritesTheTextsAgain) {
    FrameModeMenu menu(nullptr);
    for (QAction* a : menu.actions()) {
        // The texts are overwritten with "?" so that only a rewrite by the menu can restore them.
        a->setText("?");
    }
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&menu, &change);
    EXPECT_EQ(menu.actions()[0]->text(), "Normal Mode");
    EXPECT_EQ(menu.actions()[2]->text(), "Mirror Mode");
}

TEST_F(FrameModeMenuTest, PaintsAWhitePanelInsideATransparentShadowBand) {
    FrameModeMenu menu(nullptr);
    // The size is held to at least 160×100 so that every band and panel sample point below falls
    // inside the image.
    menu.resize(menu.sizeHint().expandedTo(QSize(160, 100)));
    QImage image(menu.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    menu.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    image = image.convertToFormat(QImage::Format_ARGB32);
    saveTestImage(image, "frame-mode-menu");

    // m is the band width the test assumes: the panel begins m pixels in from each edge. With w =
    // 160, the point (5, h/2) lies in the band and (10, h/2) on the panel's edge.
    const int w = image.width(), h = image.height(), m = 10;
    // The band holds the shadow only: dark, translucent, fading outwards.
    for (const QPoint& p :
         {QPoint(5, h / 2), QPoint(w - 5, h / 2), QPoint(w / 2, 4), QPoint(w / 2, h - 5)}) {
        const QRgb c = image.pixel(p);
        EXPECT_GT(qAlpha(c), 0) << p.x() << "," << p.y();
        EXPECT_LT(qAlpha(c), 255) << p.x() << "," << p.y();
        EXPECT_LT(qRed(c), 80) << p.x() << "," << p.y();
    }
    // The corner pixel must be fainter than a pixel near the band's inner edge, which shows the
    // shadow fades outwards.
    EXPECT_LT(qAlpha(image.pixel(0, 0)), qAlpha(image.pixel(m - 2, h / 2)));
    // Inside, an opaque white panel with rounded corners.
    for (const QPoint& p :
         {QPoint(m, h / 2), QPoint(w - m - 1, h / 2), QPoint(w / 2, m), QPoint(w / 2, h - m - 1)}) {
        EXPECT_EQ(image.pixel(p), qRgba(255, 255, 255, 255)) << p.x() << "," << p.y();
    }
    // (m, m) is the panel's corner, cut away by the rounding, so it is not opaque white.
    EXPECT_NE(image.pixel(m, m), qRgba(255, 255, 255, 255));
}

} // namespace
