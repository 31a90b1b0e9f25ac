#include "src/ui/frame/ConfigDlg.h"

#include "src/back/TextMgr.h"
#include "support/UiTestApp.h"

#include <QFrame>
#include <QLayout>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

QString g_language = "en_US";

const TextEnv kTestEnv{
    [] { return g_language; },
    [] { return QString(QX_TEST_QM_DIR); },
    [](const QString&) { return false; },
};

// A dialog as the derived ones use the frame: its own content, the save
// button hidden.
class TestDlg : public ConfigDlg {
public:
    TestDlg() : ConfigDlg(nullptr) {
        auto* layout = new QVBoxLayout(m_contentFrame);
        layout->addWidget(new QPushButton("content"));
    }
    QPushButton* ok() const { return m_okBtn; }
    QPushButton* cancel() const { return m_cancelBtn; }
    QPushButton* save() const { return m_saveBtn; }
    QFrame* content() const { return m_contentFrame; }
};

class ConfigDlgTest : public testing::Test {
protected:
    void SetUp() override {
        ensureUiApp();
        TextMgr::setEnv(kTestEnv);
        switchTo("en_US");
    }
    void TearDown() override { switchTo("en_US"); }

    static void switchTo(const QString& language) {
        g_language = language;
        TextMgr::retranslate();
        QCoreApplication::processEvents(); // the language-change events
    }
};

} // namespace

TEST_F(ConfigDlgTest, LanguageChangeRenamesTheButtonsAtOnce) {
    TestDlg dlg;
    dlg.show();
    EXPECT_EQ(dlg.ok()->text(), "OK");
    EXPECT_EQ(dlg.cancel()->text(), "Cancel");
    EXPECT_EQ(dlg.save()->text(), "Save Configuration");
    switchTo("fr_FR");
    EXPECT_EQ(dlg.ok()->text(), "Valider");
    EXPECT_EQ(dlg.cancel()->text(), "Annuler");
    EXPECT_EQ(dlg.save()->text(), "Enregistrer la configuration");
}

TEST_F(ConfigDlgTest, ButtonsSitRightInOrderAlsoWithoutSave) {
    for (bool hideSave : {false, true}) {
        SCOPED_TRACE(hideSave);
        TestDlg dlg;
        dlg.save()->setVisible(!hideSave);
        // Laid out at a size wider than the buttons need, without the window
        // system, which may resize a shown window on its own.
        dlg.resize(600, 200);
        dlg.layout()->activate();
        QPushButton* last = hideSave ? dlg.cancel() : dlg.save();
        const int right = dlg.layout()->contentsRect().right();
        EXPECT_EQ(last->geometry().right(), right);
        EXPECT_LT(dlg.ok()->geometry().right(), dlg.cancel()->geometry().left());
        EXPECT_GT(dlg.ok()->geometry().left(), dlg.layout()->contentsRect().left())
            << "a stretch fills the left";
        // The content frame is above the row.
        EXPECT_LT(dlg.content()->geometry().bottom(), dlg.ok()->geometry().top());
    }
}
