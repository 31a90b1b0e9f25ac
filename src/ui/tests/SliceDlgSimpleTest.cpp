// The simple slicing dialog on the shipped data and on test records: what it
// shows, the quality tabs, the choice it remembers per machine and nozzle,
// and the slice it starts with the build's slicer program.

#include "src/ui/slice/SliceDlgSimple.h"

#include "support/BoxScript.h"
#include "support/TaskRecorder.h"
#include "support/TestLanguage.h"
#include "support/UiTestApp.h"
#include "tasks/SliceDlgMachines.h"
#include "tasks/SliceDocument.h"

#include "src/back/ConfigMgr.h"
#include "src/back/DataMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/PathMgr.h"
#include "src/back/SliceProfile.h"
#include "src/back/TaskBase.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/Utils.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/printer/PrintDlgAid.h"
#include "src/ui/slice/SliceDlgAid.h"

#include "graph/src/GcodeInfo.h"
#include "qxmesh/src/Simple3DObject.h"
#include "qxmesh/src/StlParser.h"
#include "qxmesh/src/base/Matrix4.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QVector3D>
#include <QtEndian>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

// Collects every item's text in index order, so a comparison with an expected list checks both the
// items and their order; a combo with no items gives an empty list.
QStringList itemTexts(const QComboBox* cmb) {
    QStringList out;
    for (int i = 0; i < cmb->count(); ++i) {
        out << cmb->itemText(i);
    }
    return out;
}

// Collects the visible tab titles in index order. These are the possibly translated titles, not
// the names kept in each tab's data.
QStringList tabTitles(const QTabWidget* tabs) {
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i) {
        out << tabs->tabText(i);
    }
    return out;
}

// The lines of a tab's page as the user reads them.
QStringList pageLines(const QTabWidget* tabs, int index) {
    // Each tab page is cast to a QLabel and its rich text is converted to plain text through a
    // QTextDocument. Markup such as line breaks therefore becomes the newline the result is split
    // on.
    QTextDocument doc;
    doc.setHtml(static_cast<const QLabel*>(tabs->widget(index))->text());
    return doc.toPlainText().split(QLatin1Char('\n'));
}

// The dialog's settings are written to the file "config" in the user directory, and this path is
// what stored() and the round-trip test read.
QString configFile() {
    return Utils::joinPath(PathMgr::instance()->userDir, QStringLiteral("config"));
}

// What the configuration file holds under the key, as text.
QString stored(const QString& key) {
    // Opens the file in INI format on each call, so what is read reflects the file after the
    // dialog's own writes rather than the in-memory ConfigMgr records.
    QSettings s(configFile(), QSettings::IniFormat);
    return s.value(key).toString();
}

class SliceDlgSimpleTest : public testing::Test {
protected:
    void SetUp() override {
        // Kept for the tests that move, scale, select or measure models directly.
        m_graph = slicedlgtest::facade();
        slicetest::freshDocument(34);
        UiStateMgr::instance()->setNozzleSize(0.4f, nullptr);
        for (float nozzle : {0.4f, 0.6f}) {
            // The last field is the quality name. The stored material and second filament size
            // values checked after a slice ("1" and "1.75") come from this record.
            ConfigMgr::cfgSliceSimple(34, nozzle) = {1, 1, 1.75f, 1.75f, 0, "Standard"};
            // Syncing writes the record to the file, so stored() sees "Standard" before the dialog
            // ever saves.
            EXPECT_TRUE(ConfigMgr::syncSliceSimple(34, nozzle));
        }
        // Saved so a test that points the slicer at another folder cannot leak that folder into
        // later tests.
        m_engineDir = PathMgr::instance()->engineDir;
        // Removes any sliced job left by an earlier test, so checks on the preview file and on
        // tmpGcodeValid() see only this test's slice.
        SliceDlgAid::instance()->cleanTmpGcode();
        // Built last, so the dialog reads the document, nozzle and stored choice set up above.
        m_dlg = std::make_unique<SliceDlgSimple>();
    }

    void TearDown() override {
        // The dialog is destroyed first, so the nozzle and document resets below reach no dialog.
        m_dlg.reset();
        PathMgr::instance()->engineDir = m_engineDir;
        SliceDlgAid::instance()->cleanTmpGcode();
        UiStateMgr::instance()->setNozzleSize(0.4f, nullptr);
        slicetest::freshDocument(34);
    }

    void show() {
        m_dlg->show();
        // Waiting for the window to be exposed lets isVisible(), widget sizes and grab() reflect a
        // real shown dialog.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dlg.get()));
    }

    void loadCube() {
        // Writes a 20 mm cube into the temporary folder and loads it, so there is exactly one
        // model to slice.
        const auto models = slicetest::load({slicetest::cube(m_tmp.path(), "cube.stl", 20)});
        ASSERT_EQ(models.size(), 1u);
    }

    // Presses "Slice" (the caller's script answers the boxes) and waits for a
    // slice it started to end and its result to be handled.
    void pressSlice() { ASSERT_TRUE(slicetest::pressSlice(m_dlg->sliceBtn())); }

    GraphMgr* m_graph = nullptr;
    QTemporaryDir m_tmp;
    QString m_engineDir;
    std::unique_ptr<SliceDlgSimple> m_dlg;
};

TEST_F(SliceDlgSimpleTest, TheShippedChoiceAsTheUserSeesIt) {
    show();
    SliceDlgSimple& d = *m_dlg;
    EXPECT_EQ(d.windowTitle(), "Slice");
    EXPECT_EQ(d.machineLbl()->text(), "Machine Type");
    // The shipped data offers a single machine, and its combo is disabled.
    EXPECT_EQ(itemTexts(d.machineCmb()), QStringList{"VK240"});
    EXPECT_FALSE(d.machineCmb()->isEnabled());
    EXPECT_EQ(d.nozzleSizeLbl()->text(), "Nozzle Size");
    EXPECT_EQ(itemTexts(d.nozzleSizeCmb()), QStringList({"0.25 mm", "0.4 mm", "0.6 mm", "0.8 mm"}));
    EXPECT_EQ(d.nozzleSizeCmb()->currentText(), "0.4 mm");
    EXPECT_EQ(d.materialLbl(0)->text(), "Material Type");
    EXPECT_EQ(d.materialCmb(0)->currentText(), "PLA");
    // The item data is the material's id, not its name.
    EXPECT_EQ(d.materialCmb(0)->currentData().toInt(), DataMgr::getMaterialId("PLA"));
    EXPECT_EQ(d.filamentSizeCmb(0)->currentText(), "1.75mm");
    // With the shipped data only the first material row is shown.
    for (QWidget* second : std::initializer_list<QWidget*>{d.materialLbl(1), d.materialCmb(1),
                                                           d.filamentSizeCmb(1)}) {
        EXPECT_FALSE(second->isVisible());
    }
    EXPECT_EQ(d.sliceProfileLbl()->text(), "Slice Profile");

    EXPECT_EQ(tabTitles(d.qualityTab()), QStringList({"Standard", "Fine", "Fast"}));
    EXPECT_EQ(d.qualityTab()->currentIndex(), 0);
    // One entry per tab, in tab order: Standard, Fine, Fast.
    const QStringList expected[] = {
        {"Layer Height : 0.2mm", "Fill Density : 15%", "Print Speed : 150mm/s", "Shell Count : 3"},
        {"Layer Height : 0.12mm", "Fill Density : 20%", "Print Speed : 120mm/s", "Shell Count : 3"},
        {"Layer Height : 0.3mm", "Fill Density : 10%", "Print Speed : 150mm/s", "Shell Count : 3"},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pageLines(d.qualityTab(), i), expected[i]) << i;
    }
    EXPECT_EQ(d.modeBtn()->text(), "Expert Mode >");
    EXPECT_EQ(d.cancelBtn()->text(), "Cancel");
    EXPECT_EQ(d.sliceBtn()->text(), "Slice");
    EXPECT_TRUE(d.sliceBtn()->isEnabled());

    // The tabs share the tab widget's width.
    EXPECT_EQ(d.qualityTab()->styleSheet(), QStringLiteral("QTabBar::tab{padding:0px; width:%1px;}")
                                                .arg((d.qualityTab()->width() - 8) / 3));

    // The grabbed picture is saved for inspection and then scanned pixel by pixel inside the Slice
    // button.
    const QImage picture = d.grab().toImage();
    saveTestImage(picture, QStringLiteral("slice-dialog-simple"));
    // mapTo turns the button's top-left corner into dialog coordinates, which are the coordinates
    // of the grabbed picture.
    const QRect button(d.sliceBtn()->mapTo(&d, QPoint(0, 0)), d.sliceBtn()->size());
    int accent = 0;
    for (int y = button.top(); y <= button.bottom(); ++y) {
        for (int x = button.left(); x <= button.right(); ++x) {
            // Counts only pixels exactly equal to the accent colour. Anti-aliased edges and the
            // text do not count, hence the "more than half" test below rather than "all".
            accent += picture.pixelColor(x, y) == QColor("#0cd89c");
        }
    }
    EXPECT_GT(accent, button.width() * button.height() / 2);
    // The user cannot resize the dialog.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
}

TEST_F(SliceDlgSimpleTest, TheTabsFollowTheRecordsAndNoRecordLeavesNothingToSlice) {
    // Machine 951's test records give the tab lists in the cases below.
    slicetest::freshDocument(951);
    show();
    SliceDlgSimple& d = *m_dlg;
    struct Case {
        const char* material;
        QStringList tabs;
    };
    // The last case returns to PLA, so it checks that tabs come back after a material that has
    // none.
    const Case cases[] = {
        {"PLA", {"Standard", "Fine", "Fast"}}, // the fourth is not shown
        {"ABS", {"Standard"}},
        {"PETG", {}},
        {"PLA", {"Standard", "Fine", "Fast"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.material);
        // Taken before the material changes, to compare against in the no-tabs case.
        const QString styleBefore = d.qualityTab()->styleSheet();
        // Selects by material id through the combo's item data; the assertion then confirms the
        // right item was found.
        Utils::setCmbCurrentData(*d.materialCmb(0), DataMgr::getMaterialId(c.material));
        ASSERT_EQ(d.materialCmb(0)->currentText(), c.material);
        EXPECT_EQ(tabTitles(d.qualityTab()), c.tabs);
        // A material with no quality tabs disables Slice, and getProfile() reports failure for it.
        EXPECT_EQ(d.sliceBtn()->isEnabled(), !c.tabs.isEmpty());
        SliceProfile profile;
        EXPECT_EQ(d.getProfile(profile), !c.tabs.isEmpty());
        if (c.tabs.isEmpty()) {
            // A resize without tabs keeps the width rule's last result.
            d.qualityTab()->resize(d.qualityTab()->width() + 30, d.qualityTab()->height());
            // Delivers the resize event before the style sheet is read.
            QCoreApplication::processEvents();
            EXPECT_EQ(d.qualityTab()->styleSheet(), styleBefore);
            continue;
        }
        // Each tab's page shows its own profile.
        for (int i = 0; i < c.tabs.size(); ++i) {
            // The test records give tab i a layer height of 0.1 × (i + 1). For example, tab 2 is
            // 0.1 × 3, which formats as "0.3", so the page reads "Layer Height : 0.3mm".
            EXPECT_EQ(pageLines(d.qualityTab(), i)[0],
                      QStringLiteral("Layer Height : %1mm").arg(0.1 * (i + 1)));
            // The tab data holds the untranslated quality name, which in English equals the title.
            EXPECT_EQ(d.qualityTab()->tabBar()->tabData(i).toString(), c.tabs[i]);
        }
    }
    // After the loop PLA is selected again; its third tab, "Fast", carries the 0.3 mm layer.
    d.qualityTab()->setCurrentIndex(2);
    SliceProfile profile;
    ASSERT_TRUE(d.getProfile(profile));
    EXPECT_FLOAT_EQ(profile.layerHeight, 0.3f);
}

TEST_F(SliceDlgSimpleTest, TheNozzleComboSetsTheSharedNozzleARefillSendsNothing) {
    // The spy records every nozzle change from any sender, so both the count and the arguments can
    // be checked.
    QSignalSpy changed(UiStateMgr::instance(), &UiStateMgr::nozzleSizeChanged);
    Utils::setCmbCurrentData(*m_dlg->nozzleSizeCmb(), 0.6f);
    ASSERT_EQ(changed.count(), 1);
    // The first argument is the new size and the second is the sender, here the dialog itself.
    EXPECT_EQ(changed[0][0].toFloat(), 0.6f);
    EXPECT_EQ(changed[0][1].value<QObject*>(), m_dlg.get());
    EXPECT_EQ(UiStateMgr::instance()->nozzleSize(), 0.6f);

    m_dlg->onMachineIdChanged(); // refills every combo
    // Refilling the combos keeps the selection without announcing a change, so the count stays at
    // one.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_dlg->nozzleSizeCmb()->currentText(), "0.6 mm");

    // A nozzle chosen elsewhere reaches the combo and the lists.
    UiStateMgr::instance()->setNozzleSize(0.8f, nullptr);
    // A nozzle set with no sender still updates the dialog's combo.
    EXPECT_EQ(m_dlg->nozzleSizeCmb()->currentText(), "0.8 mm");
    SliceProfile profile;
    ASSERT_TRUE(m_dlg->getProfile(profile));
    EXPECT_FLOAT_EQ(profile.layerHeight, 0.4f); // the 0.8 mm nozzle's Standard
}

TEST_F(SliceDlgSimpleTest, EachMachineAndNozzleBringsBackItsOwnChoice) {
    // These edits change only the in-memory records, without syncing. The dialog picks them up
    // when the machine or nozzle changes.
    ConfigMgr::cfgSliceSimple(34, 0.4f).qualityName = "Fine";
    ConfigMgr::cfgSliceSimple(34, 0.6f).qualityName = "Fast";
    ConfigMgr::cfgSliceSimple(951, 0.4f) = {0, 0, 1.75f, 1.75f, 0, "Standard"}; // ABS
    // Reads the untranslated quality name of the selected tab.
    const auto current = [this] {
        return m_dlg->qualityTab()->tabBar()->tabData(m_dlg->qualityTab()->currentIndex());
    };
    // Switching to the 0.6 mm nozzle brings back that nozzle's own choice, "Fast"; returning to
    // 0.4 mm brings back "Fine".
    Utils::setCmbCurrentData(*m_dlg->nozzleSizeCmb(), 0.6f);
    EXPECT_EQ(current(), "Fast");
    Utils::setCmbCurrentData(*m_dlg->nozzleSizeCmb(), 0.4f);
    EXPECT_EQ(current(), "Fine");
    // Machine 951 is chosen elsewhere, with no sender. The dialog follows it, and its ABS record
    // selects ABS.
    UiStateMgr::instance()->setMachineId(951, nullptr);
    EXPECT_EQ(m_dlg->machineCmb()->currentText(), "Test951");
    EXPECT_EQ(m_dlg->materialCmb(0)->currentText(), "ABS");
    // Returning to machine 34 restores both its material and its quality, which 951's choice did
    // not overwrite.
    UiStateMgr::instance()->setMachineId(34, nullptr);
    EXPECT_EQ(m_dlg->machineCmb()->currentText(), "VK240");
    EXPECT_EQ(m_dlg->materialCmb(0)->currentText(), "PLA");
    EXPECT_EQ(current(), "Fine");
    // A quality the data no longer offers leaves the tab as it is.
    ConfigMgr::cfgSliceSimple(34, 0.4f).qualityName = "Gone";
    // Reloads the record whose quality name matches no tab.
    m_dlg->loadConfig();
    EXPECT_EQ(current(), "Fine");
}

TEST_F(SliceDlgSimpleTest, ALanguageChangeRetitlesTheTabsTheStoredNameStaysEnglish) {
    // Selects "Fine" so the test can check that the selection survives the retitling.
    m_dlg->qualityTab()->setCurrentIndex(1);
    switchTestLanguage("fr_FR");
    // Only "Standard" has a French title in the test language; "Fine" and "Fast" keep their
    // English titles.
    EXPECT_EQ(tabTitles(m_dlg->qualityTab()), QStringList({"Normale", "Fine", "Fast"}));
    EXPECT_EQ(m_dlg->qualityTab()->currentIndex(), 1);
    EXPECT_EQ(m_dlg->cancelBtn()->text(), "Annuler");
    m_dlg->qualityTab()->setCurrentIndex(0);
    // Saves while the titles are French. The stored name comes from the tab data, so it stays
    // "Standard".
    m_dlg->saveConfig();
    switchTestLanguage("en_US");
    EXPECT_EQ(stored("sliceSimple_34_0.4/qualityName"), "Standard");
    EXPECT_EQ(tabTitles(m_dlg->qualityTab()), QStringList({"Standard", "Fine", "Fast"}));
    EXPECT_EQ(m_dlg->qualityTab()->currentIndex(), 0);
}

TEST_F(SliceDlgSimpleTest, StoredSizesFindTheirItemsAfterTheFileRoundTrip) {
    // Writes the current record, with a 1.75 mm filament, to the file.
    m_dlg->saveConfig();
    // The file holds text; a configuration read from it gives floats that
    // select the same items.
    EXPECT_EQ(stored("sliceSimple_34_0.4/filamentSize0"), "1.75");
    // Reading a copy leaves the live configuration file and ConfigMgr untouched.
    const QString copy = m_tmp.filePath("config");
    ASSERT_TRUE(QFile::copy(configFile(), copy));
    ConfigMgr::Sources sources = ConfigMgr::Sources::fromSystem();
    sources.configFile = copy;
    const ConfigMgr reread(sources);
    const CfgSliceSimple& c = reread.sliceSimpleCfgs.at(34).at(0.4f);
    ASSERT_GE(m_dlg->filamentSizeCmb(0)->count(), 1);
    // Clears the selection, so the float read back must itself find the 1.75mm item.
    m_dlg->filamentSizeCmb(0)->setCurrentIndex(-1);
    Utils::setCmbCurrentData(*m_dlg->filamentSizeCmb(0), c.filamentSize0);
    EXPECT_EQ(m_dlg->filamentSizeCmb(0)->currentText(), "1.75mm");
    // Moves away from 0.4 first, so selecting the reread nozzle size is a real change that must
    // find its item.
    Utils::setCmbCurrentData(*m_dlg->nozzleSizeCmb(), 0.25f);
    Utils::setCmbCurrentData(*m_dlg->nozzleSizeCmb(), reread.nozzleSizes.at(34));
    EXPECT_EQ(m_dlg->nozzleSizeCmb()->currentText(), "0.4 mm");
}

TEST_F(SliceDlgSimpleTest, AStartedSliceStoresTheChoiceAndCloses) {
    loadCube();
    struct Case {
        int tab;
        const char* quality;
        const char* layerLine; // what the slicer was given
    };
    // "Standard" runs last, so the value stored at the end equals the fixture's.
    const Case cases[] = {{1, "Fine", ";layer_height:0.12\n"},
                          {0, "Standard", ";layer_height:0.2\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        // Shown again on each pass, because a started slice closes the dialog.
        show();
        m_dlg->qualityTab()->setCurrentIndex(c.tab);
        // No answers are scripted, so any message box that appears is recorded and the check below
        // fails.
        BoxScript none(slicetest::answers({}));
        QSignalSpy finished(SliceDlgAid::instance(), &SliceDlgAid::sliceProcFinished);
        pressSlice();
        EXPECT_TRUE(none.seen.empty()) << slicetest::texts(none).join("; ").toStdString();
        EXPECT_EQ(m_dlg->result(), QDialog::Accepted);
        EXPECT_FALSE(m_dlg->isVisible());
        EXPECT_EQ(stored("sliceSimple_34_0.4/qualityName"), c.quality);
        EXPECT_EQ(stored("sliceSimple_34_0.4/material0"), "1");
        // The hidden second pair keeps what was remembered.
        EXPECT_EQ(stored("sliceSimple_34_0.4/material1"), "1");
        EXPECT_EQ(stored("sliceSimple_34_0.4/filamentSize1"), "1.75");

        // The slice runs after the dialog has closed; the wait allows it up to 10 seconds.
        ASSERT_TRUE(qxtest::waitFor([&] { return finished.count() == 1; }, 10000));
        QFile job(SliceDlgAid::instance()->previewPath());
        ASSERT_TRUE(job.open(QIODevice::ReadOnly));
        const QByteArray gx = job.readAll();
        // The header is read below, so the file must be long enough to hold it.
        ASSERT_GE(gx.size(), 58);
        // The little-endian 32-bit value at byte 24 of the preview file is used as the offset
        // where the G-code text starts.
        const QByteArray gcode = gx.mid(int(qFromLittleEndian<quint32>(gx.constData() + 24)));
        EXPECT_TRUE(gcode.contains(c.layerLine));
        EXPECT_TRUE(gcode.contains(";machine_type:VK240\n"));
    }
}

// A double click on "Slice": on a busy machine the second click reaches the
// button of the dialog the first click has closed while its slice runs. It
// is the same press: one slice, nothing asked, the job the first one made.
TEST_F(SliceDlgSimpleTest, ADoubleClickOnSliceSlicesOnceAndAsksNothing) {
    loadCube();
    show();
    m_dlg->qualityTab()->setCurrentIndex(1);
    BoxScript none(slicetest::answers({}));
    // Atomic because the slot runs directly in whatever thread emits taskStarted.
    std::atomic<int> slices{0};
    // Serves as the connection's context. The connection ends when this object goes out of scope,
    // before the captured counter does.
    QObject counter;
    // Counts only slice tasks among all tasks the manager starts.
    QObject::connect(
        TaskMgr::instance(), &TaskMgr::taskStarted, &counter,
        [&slices](TaskBase* task) { slices += task->inherits("TaskSlice") ? 1 : 0; },
        Qt::DirectConnection);
    QSignalSpy finished(SliceDlgAid::instance(), &SliceDlgAid::sliceProcFinished);
    m_dlg->sliceBtn()->click();
    // The first click has already closed the dialog and started the slice task.
    ASSERT_FALSE(m_dlg->isVisible());
    ASSERT_TRUE(TaskMgr::instance()->isBusy());
    // The second click reaches the hidden dialog while the first slice is still running.
    m_dlg->sliceBtn()->click();
    // The first wait allows up to three minutes for the slice; the second waits for the task
    // manager to go idle, so a late second task would still be counted.
    ASSERT_TRUE(qxtest::waitFor([&] { return finished.count() == 1; }, 180000));
    ASSERT_TRUE(qxtest::waitFor([] { return !TaskMgr::instance()->isBusy(); }, 60000));
    EXPECT_TRUE(none.seen.empty()) << slicetest::texts(none).join("; ").toStdString();
    EXPECT_EQ(slices.load(), 1);
    QFile job(SliceDlgAid::instance()->previewPath());
    ASSERT_TRUE(job.open(QIODevice::ReadOnly));
    // The job holds Fine's 0.12 mm layer, which is the first press's choice.
    EXPECT_TRUE(job.readAll().contains(";layer_height:0.12\n"));
}

TEST_F(SliceDlgSimpleTest, CancelOrARefusedQuestionStoresNothing) {
    loadCube();
    show();
    m_dlg->qualityTab()->setCurrentIndex(2); // "Fast"
    // Cancelling rejects the dialog without saving, so the stored quality stays at the fixture's
    // "Standard".
    m_dlg->cancelBtn()->click();
    EXPECT_EQ(m_dlg->result(), QDialog::Rejected);
    EXPECT_FALSE(m_dlg->isVisible());
    EXPECT_EQ(stored("sliceSimple_34_0.4/qualityName"), "Standard");
    EXPECT_EQ(m_dlg->qualityTab()->currentIndex(), 2); // kept for the next opening

    show();
    std::vector<std::shared_ptr<graph::Model>> models;
    // Selects every model so the move below lifts the cube.
    m_graph->getModelList(models);
    m_graph->setModelSelected(models);
    // Standing clear of the plate: the slicer takes it, so the user is asked.
    ASSERT_TRUE(m_graph->movePickedModel(0, 0, 10));
    // Answers "No" to the single question, which must keep the dialog open and start nothing.
    BoxScript no(slicetest::answers({"No"}));
    pressSlice();
    ASSERT_EQ(no.seen.size(), 1u);
    EXPECT_EQ(no.seen[0].text, TextMgr::get(TextId::MsgModelsOffPlatformContinue));
    EXPECT_FALSE(TaskMgr::instance()->isBusy());
    EXPECT_TRUE(m_dlg->isVisible());
    EXPECT_EQ(stored("sliceSimple_34_0.4/qualityName"), "Standard");
}

// A slice the slicer program would refuse is told so at once, with every way
// the models reach beyond the machine, in the numbers the program judges by:
// no question offers a slice that can only fail. Where the program takes the
// job - a model standing clear of the plate, or one sunk into it whose wide
// foot lies beneath the plate - the question stays, and Yes slices.
TEST_F(SliceDlgSimpleTest, ModelsBeyondTheMachineAreRefusedAtOnceWithEveryReason) {
    // The plate spans -110 to 110 mm on X and Y, and the machine is 220 mm tall.
    const QString head = TextMgr::get(TextId::MsgModelsBeyondMachine);
    const QString plateX = "X: %1 to %2 mm, beyond the plate's -110 to 110 mm";
    const QString plateY = "Y: %1 to %2 mm, beyond the plate's -110 to 110 mm";
    struct Refused {
        const char* what;
        float size; // a cube standing in the plate's middle, then moved
        float dx, dy;
        QStringList reasons;
    };
    // Each cube is centred on the plate, so a side of s spans ±s/2. For example, the 300 mm cube
    // gives -150 to 150 on both axes and a 300 mm height. Moving a 20 mm cube by 110 on X gives
    // 100 to 120. Moving it to (-105, 105) gives -115 to -95 on X and 95 to 115 on Y.
    const Refused refused[] = {
        {"larger than the machine",
         300,
         0,
         0,
         {plateX.arg(-150).arg(150), plateY.arg(-150).arg(150),
          "Height: 300 mm, above the machine's 220 mm"}},
        {"half off the plate", 20, 110, 0, {plateX.arg(100).arg(120)}},
        {"off a corner", 20, -105, 105, {plateX.arg(-115).arg(-95), plateY.arg(95).arg(115)}},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh document, so only its own cube is present.
        slicetest::freshDocument(34);
        const auto models = slicetest::load({slicetest::cube(m_tmp.path(), "big.stl", c.size)});
        ASSERT_EQ(models.size(), 1u);
        m_graph->setModelSelected(models);
        // Moves the cube only in the cases that have an offset.
        ASSERT_TRUE((c.dx == 0 && c.dy == 0) || m_graph->movePickedModel(c.dx, c.dy, 0));
        m_graph->clearPickedModel();
        show();
        // "OK" answers the single warning; the joined texts of every box appear in the failure
        // message.
        BoxScript boxes(slicetest::answers({"OK"}));
        pressSlice();
        ASSERT_EQ(boxes.seen.size(), 1u) << slicetest::texts(boxes).join('|').toStdString();
        EXPECT_EQ(boxes.seen[0].title, "Warning");
        EXPECT_EQ(boxes.seen[0].text, (QStringList{head} + c.reasons).join('\n'));
        EXPECT_TRUE(m_dlg->isVisible());
        // A refusal produces no sliced job.
        EXPECT_FALSE(SliceDlgAid::instance()->tmpGcodeValid());
    }

    // A column on a foot wider than the plate, sunk until the foot lies
    // beneath it: only the column is printed.
    const QString footed = m_tmp.filePath("footed.stl");
    qxmesh::MeshList parts;
    const auto unit = qxmesh::Simple3DObject::makeCube(1);
    // The first part scales the unit cube to 300 by 20 by 4. The second scales it to 10 by 10 by
    // 20 and places it 4 higher on z, on top of the foot. Sinking the model by 4 therefore puts
    // the whole foot below the plate.
    parts.emplace_back(unit, qxmesh::Matrix4(300, 0, 0, 0, 0, 20, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1));
    parts.emplace_back(unit, qxmesh::Matrix4(10, 0, 0, 0, 0, 10, 0, 0, 0, 0, 20, 4, 0, 0, 0, 1));
    // A return value of 0 means the file was written.
    ASSERT_EQ(qxmesh::STLParser(nullptr).saveMesh(footed.toStdString(), parts, true, nullptr), 0);
    struct Asked {
        const char* what;
        QString file;
        float dz;
    };
    const Asked asked[] = {
        {"standing clear of the plate", slicetest::cube(m_tmp.path(), "lifted.stl", 20), 5},
        {"sunk, its wide foot beneath the plate", footed, -4},
    };
    for (const Asked& c : asked) {
        SCOPED_TRACE(c.what);
        slicetest::freshDocument(34);
        // Clears the previous case's job, so the wait below sees only this slice.
        SliceDlgAid::instance()->cleanTmpGcode();
        const auto models = slicetest::load({c.file});
        ASSERT_EQ(models.size(), 1u);
        m_graph->setModelSelected(models);
        ASSERT_TRUE(m_graph->movePickedModel(0, 0, c.dz));
        m_graph->clearPickedModel();
        QVector3D lo;
        QVector3D hi;
        m_graph->getModelAabb(lo, hi, false);
        // The model's lowest point is now 5 mm above the plate or 4 mm below it.
        ASSERT_FLOAT_EQ(lo.z(), c.dz);
        show();
        QSignalSpy finished(SliceDlgAid::instance(), &SliceDlgAid::sliceProcFinished);
        BoxScript boxes(slicetest::answers({"Yes"}));
        pressSlice();
        // The first box is checked before the count, so a later unexpected box still fails with
        // all texts listed.
        ASSERT_GE(boxes.seen.size(), 1u);
        EXPECT_EQ(boxes.seen[0].title, "Information");
        EXPECT_EQ(boxes.seen[0].text, TextMgr::get(TextId::MsgModelsOffPlatformContinue));
        EXPECT_EQ(boxes.seen.size(), 1u) << slicetest::texts(boxes).join('|').toStdString();
        // "Yes" lets the slice start, and it must finish within 10 seconds.
        EXPECT_TRUE(qxtest::waitFor([&] { return finished.count() == 1; }, 10000));
    }
}

// "Maximum" grows a column to the machine's height exactly: its job ends at
// that height, and the check before a print takes it. A little more is told
// at once, before anything is sliced, with the height it reaches.
TEST_F(SliceDlgSimpleTest, AModelAsTallAsTheMachinePrintsAndATallerOneIsRefused) {
    const QString column = m_tmp.filePath("column.stl");
    // The column is the unit cube scaled to 8 by 8 by 80.
    const qxmesh::MeshList parts{
        {qxmesh::Simple3DObject::makeCube(1),
         qxmesh::Matrix4(8, 0, 0, 0, 0, 8, 0, 0, 0, 0, 80, 0, 0, 0, 0, 1)}};
    ASSERT_EQ(qxmesh::STLParser(nullptr).saveMesh(column.toStdString(), parts, true, nullptr), 0);
    const auto models = slicetest::load({column});
    ASSERT_EQ(models.size(), 1u);
    m_graph->setModelSelected(models);
    // Grows the column until it reaches the machine's 220 mm height, with its bottom still on the
    // plate.
    m_graph->maximizePickedModel();
    QVector3D lo;
    QVector3D hi;
    m_graph->getModelAabb(lo, hi, false);
    ASSERT_FLOAT_EQ(lo.z(), 0.0f);
    ASSERT_FLOAT_EQ(hi.z(), 220.0f);

    show();
    QSignalSpy finished(SliceDlgAid::instance(), &SliceDlgAid::sliceProcFinished);
    {
        BoxScript boxes(slicetest::answers({}));
        pressSlice();
        EXPECT_TRUE(boxes.seen.empty()) << slicetest::texts(boxes).join('|').toStdString();
    }
    // Allows up to two minutes for the slice of the full-height column.
    ASSERT_TRUE(qxtest::waitFor([&] { return finished.count() == 1; }, 120000));
    graph::GcodeInfo info;
    ASSERT_TRUE(SliceDlgAid::instance()->getTmpGcodeInfo(info));
    // The sliced job's top lies within 0.001 mm of 220.
    EXPECT_NEAR(info.box.max.z, 220.0f, 1e-3f);
    {
        BoxScript boxes(slicetest::answers({"OK"}));
        // The pre-print check accepts the job without showing any box.
        EXPECT_TRUE(PrintDlgAid::instance()->checkGcodePrintable(m_dlg.get()));
        EXPECT_TRUE(boxes.seen.empty()) << slicetest::texts(boxes).join('|').toStdString();
    }

    // 0.022 mm taller.
    m_graph->scalePickedModel(1.0f, 1.0f, 1.0001f);
    show();
    BoxScript boxes(slicetest::answers({"OK"}));
    pressSlice();
    ASSERT_EQ(boxes.seen.size(), 1u) << slicetest::texts(boxes).join('|').toStdString();
    EXPECT_EQ(boxes.seen[0].title, "Warning");
    EXPECT_EQ(boxes.seen[0].text.toStdString(), (TextMgr::get(TextId::MsgModelsBeyondMachine) +
                                                 "\nHeight: 220.022 mm, above the machine's 220 mm")
                                                    .toStdString());
    EXPECT_TRUE(m_dlg->isVisible());
    // The count stays at one: the refused model was never sliced.
    EXPECT_EQ(finished.count(), 1);
}

// Without the slicer's base settings, or with a file its reader refuses, the
// dialog closes with the error, and the line under it says why.
TEST_F(SliceDlgSimpleTest, WithoutTheSlicersBaseSettingsTheDialogClosesWithAnError) {
    loadCube();
    ASSERT_TRUE(QDir().mkpath(m_tmp.filePath("damaged")));
    QFile damaged(m_tmp.filePath("damaged/default-fdm.cfg"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // This settings file's section header lacks its closing bracket, so the slicer's reader
    // refuses it.
    damaged.write("layerHeight = 0.2\n[platform\nsizeX = 220\n");
    damaged.close();
    // The "no-engine" folder is never created, so its base settings file is missing; "damaged"
    // holds the unreadable one.
    for (const char* folder : {"no-engine", "damaged"}) {
        SCOPED_TRACE(folder);
        show();
        // Set after the dialog is shown and restored by TearDown.
        PathMgr::instance()->engineDir = m_tmp.filePath(folder);
        BoxScript boxes(slicetest::answers({"OK"}));
        pressSlice();
        ASSERT_EQ(boxes.seen.size(), 1u);
        EXPECT_EQ(boxes.seen[0].title, "Warning");
        const QStringList lines = boxes.seen[0].text.split('\n');
        ASSERT_EQ(lines.size(), 2) << boxes.seen[0].text.toStdString();
        EXPECT_EQ(lines[0], "Something went wrong during slicing!");
        // The reason names the settings file in the chosen folder and must go on past this prefix
        // to say why it cannot be read.
        const QString reason = "Reason: the slicer's base settings " + m_tmp.filePath(folder) +
                               "/default-fdm.cfg cannot be read: ";
        EXPECT_TRUE(lines[1].startsWith(reason) && lines[1].size() > reason.size())
            << lines[1].toStdString();
        EXPECT_FALSE(m_dlg->isVisible());
        // The error closes the dialog as rejected, with nothing running and the stored quality
        // unchanged.
        EXPECT_EQ(m_dlg->result(), QDialog::Rejected);
        EXPECT_FALSE(TaskMgr::instance()->isBusy());
        EXPECT_EQ(stored("sliceSimple_34_0.4/qualityName"), "Standard");
    }
}

} // namespace
