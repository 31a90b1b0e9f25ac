#include "support/LeftoverBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

QString describe(const QWidget* window) {
    QString text = QStringLiteral("%1 '%2'").arg(
        QString::fromLatin1(window->metaObject()->className()), window->windowTitle());
    if (const auto* box = qobject_cast<const QMessageBox*>(window)) {
        text += QStringLiteral(": ") + box->text();
    }
    return text;
}

// Hides what a case left showing before the next case of the process starts.
class LeftoverBoxListener : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& info) override {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            return;
        }
        for (const QString& left : hideLeftoverModals()) {
            std::printf("[   NOTE   ] %s.%s left a modal window showing, now hidden: %s\n",
                        info.test_suite_name(), info.name(), qPrintable(left));
        }
        std::fflush(stdout);
    }
};

const bool kListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new LeftoverBoxListener);
    return true;
}();

} // namespace

QStringList hideLeftoverModals() {
    QStringList hidden;
    // Hiding one modal window never shows another, but a box may be the
    // parent of a second one: look again until none is left.
    for (bool found = true; found;) {
        found = false;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->isModal()) {
                hidden << describe(window);
                window->hide();
                found = true;
                break;
            }
        }
    }
    return hidden;
}
