/*
 * Builds the one test window holding a GraphicsView on first call, shows it and waits until it is
 * exposed; every later call returns the same window.
 */
#include "support/ViewWindow.h"

#include "src/back/UiStateMgr.h"
#include "src/ui/view/GraphicsView.h"
#include "support/UiTestApp.h"

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

ViewWindow& viewWindow() {
    // Made once and never deleted, so the view and the threads it starts live for the rest of the
    // process.
    static ViewWindow* w = [] {
        ensureUiApp();
        auto* win = new ViewWindow;
        win->top = new QWidget;
        win->top->setFixedSize(320, 240);
        auto* layout = new QVBoxLayout(win->top);
        layout->setContentsMargins(0, 0, 0, 0);
        win->view = new GraphicsView;
        layout->addWidget(win->view);
        UiStateMgr::instance()->updateGraphColor(UiStateMgr::instance()->uiThemeType());
        win->top->show();
        // A window that never gets exposed is recorded as a failure, but the window is still
        // returned.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(win->top));
        return win;
    }();
    return *w;
}
