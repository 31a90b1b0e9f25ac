/*
 * Tests the text input dialog and the validators it can take. The email validator is checked
 * against a table of inputs, and a line edit applies it key by key. The tests then follow the OK
 * button's enabling as the dialog's text changes. A validator set on the dialog rewrites refused
 * text at once and decides whether OK accepts. Each dialog test queues its answer with
 * answerNextModal before calling exec(), so the callback clicks a button inside the dialog's own
 * event loop.
 */
#include "src/ui/frame/TextInputDlg.h"

#include "src/ui/slice/FileNameValidator.h"

#include "support/UiTestApp.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TextInputDlgTest : public testing::Test {
protected:
    // A QApplication must exist before any widget is built, so each test makes sure of one first.
    void SetUp() override { ensureUiApp(); }
};

// Refuses any text holding a digit; its fixup removes the digits.
class NoDigits : public QValidator {
public:
    // Any single digit makes the whole text Invalid, and the cursor position is ignored.
    State validate(QString& input, int&) const override {
        for (QChar c : input) {
            if (c.isDigit()) {
                return Invalid;
            }
        }
        return Acceptable;
    }
    // Removing the digits turns "job42" into "job" and "7x7" into "x", the values the fix-at-once
    // test expects.
    void fixup(QString& input) const override { input.remove(QRegularExpression("[0-9]")); }
};

// Takes texts of three characters or more; a shorter one may still grow,
// and its fixup cannot lengthen it.
class AtLeastThree : public QValidator {
public:
    // With no fixup override, QValidator's default fixup leaves the text unchanged, so "ab" stays
    // Intermediate: this is the text that must keep the dialog open.
    State validate(QString& input, int&) const override {
        return input.size() >= 3 ? Acceptable : Intermediate;
    }
};

} // namespace

// Each case puts the cursor at the end, as after typing. validate may rewrite the text in place,
// so the test checks both the fixed text and that the cursor never lies beyond the now shorter
// text.
TEST_F(TextInputDlgTest, EmailValidatorJudgesAddressesAfterFixingThem) {
    struct Case {
        const char* input;
        const char* fixed;
        QValidator::State state;
    };
    // Trimmed, lower-cased text can become Acceptable. Text lacking an @ or a dotted domain is
    // only Intermediate, because more typing could complete it; the empty string also counts as
    // Intermediate. An inner blank or a doubled @ is Invalid.
    const Case cases[] = {
        {"  Ann.Lee@Example.COM ", "ann.lee@example.com", QValidator::Acceptable},
        {"ann", "ann", QValidator::Intermediate},
        {"ann@example", "ann@example", QValidator::Intermediate},
        {"ann@example.de", "ann@example.de", QValidator::Acceptable},
        {"ann@example.info", "ann@example.info", QValidator::Acceptable},
        {"ann@example.museum", "ann@example.museum", QValidator::Intermediate},
        {"ann@mail.example.org", "ann@mail.example.org", QValidator::Acceptable},
        {"ann lee@example.com", "ann lee@example.com", QValidator::Invalid},
        {"ann@@example.com", "ann@@example.com", QValidator::Invalid},
        {"", "", QValidator::Intermediate},
    };
    EmailValidator v;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        QString input = QString::fromLatin1(c.input);
        int pos = input.size();
        EXPECT_EQ(v.validate(input, pos), c.state);
        EXPECT_EQ(input.toStdString(), c.fixed);
        EXPECT_LE(pos, input.size());
    }
}

TEST_F(TextInputDlgTest, TypedCapitalsAndBlanksAreFixedAtOnce) {
    QLineEdit edit;
    EmailValidator v;
    edit.setValidator(&v);
    edit.show();
    // Each key passes the validator on its own. The leading blank and the capitals never show in
    // the edit, so each keystroke is fixed rather than refused.
    QTest::keyClicks(&edit, " Ann@X.De");
    EXPECT_EQ(edit.text(), "ann@x.de");
    EXPECT_TRUE(edit.hasAcceptableInput());
}

TEST_F(TextInputDlgTest, OkFollowsTheTextAndCancelRejects) {
    TextInputDlg dlg(nullptr);
    EXPECT_TRUE(dlg.okButton()->isEnabled()) << "enabled until the text first changes";
    EXPECT_EQ(dlg.okButton()->text(), "OK");
    EXPECT_EQ(dlg.cancelButton()->text(), "Cancel");
    // Blanks alone disable OK while " job" with blanks around it enables it, so the check looks
    // past surrounding blanks.
    dlg.setTextValue("   ");
    EXPECT_FALSE(dlg.okButton()->isEnabled());
    dlg.setTextValue(" job ");
    EXPECT_TRUE(dlg.okButton()->isEnabled());
    dlg.setTextValue("");
    EXPECT_FALSE(dlg.okButton()->isEnabled());

    dlg.setTextValue("part.gcode");
    answerNextModal([&](QWidget*) { dlg.okButton()->click(); });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_EQ(dlg.textValue(), "part.gcode");
    answerNextModal([&](QWidget*) { dlg.cancelButton()->click(); });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
}

TEST_F(TextInputDlgTest, ValidatorThatRefusesTheTextFixesItAtOnce) {
    TextInputDlg dlg(nullptr);
    NoDigits validator;
    dlg.setTextValue("job42");
    // The validator comes after the text and still fixes it, so setting a validator rewrites a
    // text it refuses.
    dlg.setValidator(&validator);
    EXPECT_EQ(dlg.textValue(), "job");
    // Later texts are fixed as they are set.
    dlg.setTextValue("7x7");
    EXPECT_EQ(dlg.textValue(), "x");
    // An accepted text stays as it is.
    dlg.setTextValue("plain");
    EXPECT_EQ(dlg.textValue(), "plain");
}

// OK takes only what the validator takes: a typed name that begins with
// blanks (which the line edit lets stand, the validator calling it
// intermediate) is fixed before the dialog accepts; a text that even the
// fixup cannot make acceptable keeps the dialog open.
TEST_F(TextInputDlgTest, OkAcceptsOnlyWhatTheValidatorTakes) {
    struct Case {
        const char* typed;
        const char* value;
    };
    const Case names[] = {
        {"  job", "job"},
        {" a b ", "a b "},
        {"part", "part"},
    };
    // Each name gets a fresh dialog and validator. The table shows that only leading blanks are
    // dropped: " a b " becomes "a b ", and its trailing blank stays.
    for (const Case& c : names) {
        SCOPED_TRACE(c.typed);
        TextInputDlg dlg(nullptr);
        FileNameValidator validator(nullptr, 20);
        dlg.setValidator(&validator);
        answerNextModal([&](QWidget*) {
            QTest::keyClicks(dlg.lineEdit(), QString::fromUtf8(c.typed));
            // Until OK is clicked the text stays as typed; the fixing happens on accept.
            EXPECT_EQ(dlg.textValue(), QString::fromUtf8(c.typed)) << "typed as it is";
            dlg.okButton()->click();
        });
        EXPECT_EQ(dlg.exec(), QDialog::Accepted);
        EXPECT_EQ(dlg.textValue(), QString::fromUtf8(c.value));
    }

    TextInputDlg dlg(nullptr);
    AtLeastThree validator;
    dlg.setValidator(&validator);
    dlg.setTextValue("ab");
    bool openAfterOk = false;
    answerNextModal([&](QWidget*) {
        // "ab" is Intermediate and no fixup lengthens it, so OK leaves the dialog visible. The
        // cancel click then ends exec() with Rejected and the text untouched.
        dlg.okButton()->click();
        openAfterOk = dlg.isVisible();
        dlg.cancelButton()->click();
    });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(dlg.textValue(), "ab");
}
