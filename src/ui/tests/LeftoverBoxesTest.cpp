#include "support/LeftoverBoxes.h"

#include "support/UiTestApp.h"

#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// What a case that fails halfway leaves behind: a window, a message box
// opened over it without waiting and an application-modal dialog, beside a
// plain second window and a modal dialog that is not showing.
TEST(LeftoverBoxes, ModalWindowsLeftShowingAreHiddenUnansweredAndNamed) {
    ensureUiApp();
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"),
                    QStringLiteral("The work has not ended yet."), QMessageBox::Ok, &window);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Waiting"));
    dialog.setModal(true);
    QDialog notShowing;
    notShowing.setModal(true);
    QWidget plain;
    int answers = 0;
    for (QDialog* d : {static_cast<QDialog*>(&box), &dialog, &notShowing}) {
        QObject::connect(d, &QDialog::finished, [&] { ++answers; });
    }
    box.open();
    dialog.show();
    plain.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    // While they show, the next case's answers (answerNextModal, BoxScript)
    // would go to them instead of the boxes that case opens.
    ASSERT_NE(QApplication::activeModalWidget(), nullptr);

    const QStringList hidden = hideLeftoverModals();
    ASSERT_EQ(hidden.size(), 2) << hidden.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(hidden.contains(QStringLiteral("QMessageBox 'Error': The work has not ended yet.")))
        << hidden.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(hidden.contains(QStringLiteral("QDialog 'Waiting'")))
        << hidden.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(answers, 0) << "a hidden box must not answer for the user";
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(plain.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(hideLeftoverModals().isEmpty());
}

} // namespace
