/*
 * Tests InputEditDlg through its accessors: that the caller's title, label and tip appear while
 * the OK and Cancel texts follow the test language, and what exec() and getNewText() give in the
 * input and confirmation forms. Each dialog test answers the modal dialog through answerNextModal,
 * whose callback types and clicks while exec() is running.
 */
#include "src/ui/dialogs/InputEditDlg.h"

#include "support/TestLanguage.h"
#include "support/UiTestApp.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class InputEditDlgTest : public testing::Test {
protected:
    void SetUp() override { ensureUiApp(); }
};

TEST_F(InputEditDlgTest, ShowsTheCallersTextsAndItsButtons) {
    InputEditDlg dlg(nullptr, "Rename", "File Name:", "a tip");
    EXPECT_EQ(dlg.windowTitle(), "Rename");
    EXPECT_EQ(dlg.findChild<QLabel*>("tipsLbl")->text(), "a tip");
    bool labelShown = false;
    for (QLabel* label : dlg.findChildren<QLabel*>()) {
        labelShown = labelShown || label->text() == "File Name:";
    }
    EXPECT_TRUE(labelShown);
    EXPECT_EQ(dlg.okButton()->text(), "OK");
    EXPECT_EQ(dlg.cancelButton()->text(), "Cancel");
    // The caller's texts are already in the user's language and stay.
    switchTestLanguage("fr_FR");
    EXPECT_EQ(dlg.okButton()->text(), "Valider");
    EXPECT_EQ(dlg.cancelButton()->text(), "Annuler");
    EXPECT_EQ(dlg.windowTitle(), "Rename");
    switchTestLanguage("en_US");
    EXPECT_EQ(dlg.okButton()->text(), "OK");
}

// The user types into the shown dialog and presses a button; what exec()
// returns and what the caller reads afterwards.
TEST_F(InputEditDlgTest, OkAndCancelInBothForms) {
    struct Case {
        const char* name;
        // input picks the form given to setDlgType: true shows the line edit, false hides it and
        // shows the tip label instead.
        bool input;
        const char* typed;
        bool ok;
        int result;
        const char* newText;
    };
    const Case cases[] = {
        {"a name with blanks around it", true, "  Gear 2  ", true, QDialog::Accepted, "Gear 2"},
        {"a new name, cancelled", true, "Gear 2", false, QDialog::Rejected, "Bracket"},
        {"confirmation with the field empty", false, "", true, QDialog::Accepted, ""},
        {"confirmation, cancelled", false, "", false, QDialog::Rejected, "Bracket"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputEditDlg dlg(nullptr, "Rename", "File Name:", "tip");
        // The old text is what getNewText() returns after a cancel, so every Rejected case expects
        // Bracket.
        dlg.setOldText("Bracket");
        dlg.setDlgType(c.input);
        if (!c.input) {
            dlg.lineEdit()->clear();
        }
        bool seen = false;
        answerNextModal(
            [&](QWidget*) {
                EXPECT_EQ(dlg.lineEdit()->isVisible(), c.input);
                EXPECT_EQ(dlg.tipLabel()->isVisible(), !c.input);
                if (c.input) {
                    // Selecting first makes the typed text replace Bracket rather than join it.
                    dlg.lineEdit()->selectAll();
                    QTest::keyClicks(dlg.lineEdit(), c.typed);
                }
                QTest::mouseClick(c.ok ? dlg.okButton() : dlg.cancelButton(), Qt::LeftButton);
            },
            &seen);
        EXPECT_EQ(dlg.exec(), c.result);
        EXPECT_TRUE(seen);
        // Accepting trims blanks, e.g. '  Gear 2  ' gives 'Gear 2', and the confirmation form
        // accepted with an empty field gives an empty string.
        EXPECT_EQ(dlg.getNewText().toStdString(), c.newText);
    }
}

// Blanks are no name: the field is emptied and the dialog waits for one.
TEST_F(InputEditDlgTest, BlanksOnlyClearTheFieldAndKeepTheDialogOpen) {
    InputEditDlg dlg(nullptr, "Rename", "File Name:", "tip");
    dlg.setOldText("Bracket");
    bool stayedOpen = false;
    QString fieldAfter = "unset";
    answerNextModal([&](QWidget*) {
        dlg.lineEdit()->selectAll();
        QTest::keyClicks(dlg.lineEdit(), "   ");
        QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
        // Read while exec() still runs: the OK click on blanks leaves the dialog visible with the
        // field emptied, so the test rejects it itself to end exec().
        stayedOpen = dlg.isVisible();
        fieldAfter = dlg.lineEdit()->text();
        dlg.reject();
    });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(fieldAfter, "");
    EXPECT_EQ(dlg.getNewText(), "Bracket");
}

} // namespace
