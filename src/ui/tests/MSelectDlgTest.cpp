// The first run's machine choice in process: the offered machine, OK, and
// the hint's line height.
#include "src/ui/dialogs/MSelectDlg.h"

#include "support/QtApp.h"
#include "support/UiTestApp.h"

#include "src/back/ConfigMgr.h"
#include "src/back/DataMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/ComboBox.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

constexpr int kVK240 = 34;
constexpr int kSecond = 901;

// The built-in machine and a second one after it; the scene the machine
// switch resizes is first used with an OpenGL context current.
void prepare() {
    static const bool done = [] {
        ensureUiApp();
        currentGlContext();
        DatMachine second = DataMgr::machine(kVK240);
        second.id = kSecond;
        second.name = second.machineType = QStringLiteral("Second");
        DataMgr::addTestMachine(second);
        // The configuration keeps a nozzle for every machine it was read with.
        ConfigMgr::instance()->nozzleSizes[kSecond] = 0.4f;
        GraphMgr::instance();
        return true;
    }();
    (void)done;
}

QPushButton* okButton(MSelectDlg& dlg) {
    for (QPushButton* b : dlg.findChildren<QPushButton*>())
        if (b->text() == "OK")
            return b;
    return nullptr;
}

class MSelectDlgTest : public ::testing::Test {
protected:
    void SetUp() override { prepare(); }
};

TEST_F(MSelectDlgTest, OffersTheConfiguredMachineOrTheFirstAndOkChoosesIt) {
    UiStateMgr* ui = UiStateMgr::instance();
    ConfigMgr* cfg = ConfigMgr::instance();
    ui->setMachineId(kSecond, nullptr);
    QSignalSpy changes(ui, &UiStateMgr::machineIdChanged);

    // The current machine: OK changes nothing and says nothing.
    {
        MSelectDlg dlg(nullptr);
        EXPECT_EQ(dlg.windowTitle(), "Select type of Machine");
        EXPECT_EQ(dlg.machineBox()->count(), int(DataMgr::instance()->machines().size()));
        EXPECT_EQ(dlg.machineBox()->currentData().toInt(), kSecond);
        // OK is the only button.
        dlg.show();
        QStringList shown;
        for (QPushButton* b : dlg.findChildren<QPushButton*>())
            if (b->isVisible())
                shown << b->text();
        EXPECT_EQ(shown, QStringList({"OK"}));
        okButton(dlg)->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(changes.count(), 0);
    }

    // Closing it changes nothing.
    {
        MSelectDlg dlg(nullptr);
        dlg.machineBox()->setCurrentIndex(0);
        dlg.reject();
    }
    EXPECT_EQ(ui->machineId(), kSecond);

    // A configured machine the list lacks: the first is offered, and OK
    // chooses it, with the dialog as the change's source.
    cfg->machineId = 987654;
    MSelectDlg dlg(nullptr);
    EXPECT_EQ(dlg.machineBox()->currentIndex(), 0);
    okButton(dlg)->click();
    EXPECT_EQ(ui->machineId(), kVK240);
    EXPECT_EQ(cfg->machineId, kVK240);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.front().at(0).toInt(), kVK240);
    EXPECT_EQ(changes.front().at(2).value<QObject*>(), &dlg);
}

TEST_F(MSelectDlgTest, TheHintsLineHeightFollowsTheFontSize) {
    UiStateMgr* ui = UiStateMgr::instance();
    const int heights[3] = {18, 22, 31};
    for (int size = 0; size < 3; ++size) {
        ui->setFontSize(FontSize(size), nullptr);
        MSelectDlg dlg(nullptr);
        EXPECT_EQ(dlg.hint()->text(),
                  QString("<style>p{line-height:%1px}</style><p>Please select the machine type "
                          "first.</p>")
                      .arg(heights[size]));
    }
    ui->setFontSize(FontSmall, nullptr);
}

} // namespace
