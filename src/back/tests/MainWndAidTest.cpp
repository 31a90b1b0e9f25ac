/*
 * Checks that the shared MainWndAid instance starts with no main window, returns whatever window
 * is stored in it, and delivers its three request signals to handlers in the order they are
 * emitted.
 */
#include "src/back/MainWndAid.h"

#include "support/QtApp.h"

#include <gtest/gtest.h>

#include <QWidget>

TEST(MainWndAid, CarriesTheMainWindowAndItsRequests) {
    ensureQtApp();
    MainWndAid* aid = Singleton<MainWndAid>::instance();
    EXPECT_EQ(aid->mainWnd, nullptr);

    QWidget window;
    aid->mainWnd = &window;
    EXPECT_EQ(Singleton<MainWndAid>::instance()->mainWnd, &window);

    QStringList served;
    QObject::connect(aid, &MainWndAid::execSlice, [&] { served << "slice"; });
    QObject::connect(aid, &MainWndAid::execMultiCtrl, [&] { served << "multi"; });
    QObject::connect(aid, &MainWndAid::editPrimeTower, [&] { served << "tower"; });
    emit aid->execMultiCtrl();
    emit aid->editPrimeTower();
    emit aid->execSlice();
    EXPECT_EQ(served, (QStringList{"multi", "tower", "slice"}));
    // The singleton outlives this stack window, so the pointer is cleared before the window is
    // destroyed.
    aid->mainWnd = nullptr;
}
