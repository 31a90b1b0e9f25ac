// The questions before a slice, answered from a script, on real documents
// loaded through the task thread and on the machines of the test data.

#include "src/ui/slice/SliceStateDlgAid.h"

#include "support/BoxScript.h"
#include "tasks/SliceDocument.h"

#include "src/back/GraphMgr.h"
#include "src/back/SliceProfile.h"
#include "src/back/TextMgr.h"
#include "support/QtPrinters.h"

#include <QDialog>

#include <QTemporaryDir>
#include <ostream>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Message texts come from TextMgr by id, so the expectations follow the message table rather than
// literal strings.
QString text(TextId id) {
    return TextMgr::get(id);
}

// Fixture state: the facade, a dialog handed to every aid call, a temporary directory for the STL
// files, and the models of the current scene in load order.
class SliceStateDlgAidTest : public testing::Test {
protected:
    void SetUp() override {
        m_graph = slicetest::facade();
        m_dialog = std::make_unique<QDialog>();
    }

    // A document of cubes on `machineId`; the second and later cubes stand
    // 40 mm apart on the left extruder when `left` is set.
    void scene(int machineId, int cubes, bool left = false) {
        // scene() runs several times inside one test (the case loops), so each call starts from a
        // new document on the given machine before loading.
        slicetest::freshDocument(machineId);
        QStringList files;
        for (int i = 0; i < cubes; ++i) {
            files << slicetest::cube(m_tmp.path(), QStringLiteral("c%1.stl").arg(i), 10);
        }
        m_models = slicetest::load(files);
        // A fatal assertion here returns only from scene(); the calling test goes on with whatever
        // the load produced.
        ASSERT_EQ(int(m_models.size()), cubes);
        spread();
        // With two or more cubes only the last is moved to the left extruder, so the document uses
        // both; a single cube goes left by itself.
        if (left && cubes > 1) {
            m_graph->setModelSelected({m_models.back()});
            ASSERT_TRUE(m_graph->setPickedModelExtruder(graph::ET_LEFT));
        } else if (left) {
            m_graph->setModelSelected(m_models);
            ASSERT_TRUE(m_graph->setPickedModelExtruder(graph::ET_LEFT));
        }
        // The pick is cleared so that the aid's checks never start from a selection that scene()
        // left behind.
        m_graph->clearPickedModel();
    }

    // Each cube 40 mm right of the first one, which stays where the load put
    // it (the plate's middle).
    void spread() {
        // The first model's position is the reference; each later model is moved by the difference
        // to its target, for example a cube loaded at (3, -2) with i = 1 moves by (37, 2, 0) to
        // (40, 0), with height unchanged.
        float x0 = 0, y0 = 0, z0 = 0;
        m_graph->setModelSelected({m_models[0]});
        m_graph->getPickedModelPos(x0, y0, z0);
        for (std::size_t i = 1; i < m_models.size(); ++i) {
            m_graph->setModelSelected({m_models[i]});
            float x = 0, y = 0, z = 0;
            m_graph->getPickedModelPos(x, y, z);
            m_graph->movePickedModel(x0 + 40.0f * float(i) - x, y0 - y, 0);
        }
        m_graph->clearPickedModel();
    }

    // A profile that raises none of the questions by itself.
    static SliceProfile quietProfile() {
        SliceProfile p;
        p.layerHeight = 0.2f;
        p.firstLayerHeight = 0.2f;
        p.fillTopSolidCnt = 3;
        p.fillBottomSolidCnt = 3;
        p.extruderTemp0 = p.extruderTemp1 = 210;
        return p;
    }

    // The profile is changed in place by the answers and can be changed even when the call returns
    // false, as in the wall-and-temperature test.
    bool adjust(SliceProfile& p) {
        return SliceStateDlgAid::instance()->confirmAndAdjustProfile(m_dialog.get(), p, m_models);
    }

    GraphMgr* m_graph = nullptr;
    QTemporaryDir m_tmp;
    std::unique_ptr<QDialog> m_dialog;
    std::vector<std::shared_ptr<graph::Model>> m_models;
};

// On the first machine a No stops the slice and the box holds only the off-plate text; on the
// second a Yes lets it go on and the X range (250) is appended on its own line.
TEST_F(SliceStateDlgAidTest, ModelsOffThePlateAskWithTheXRangeOnlyWhereNozzlesAreSpaced) {
    struct Case {
        int machine;
        QString answer;
        bool goesOn;
        QString expected;
    };
    const QString off = text(TextId::MsgModelsOffPlatformContinue);
    const Case cases[] = {
        {34, "No", false, off},
        {902, "Yes", true, off + "\n" + text(TextId::MsgXAxisPrintRange).arg(250)},
    };
    for (const Case& c : cases) {
        scene(c.machine, 2, true);
        m_graph->setModelSelected(m_models);
        // Moving every model 400 mm along X puts them all off the plate.
        ASSERT_TRUE(m_graph->movePickedModel(400, 0, 0));
        BoxScript boxes(slicetest::answers({c.answer}));
        EXPECT_EQ(
            SliceStateDlgAid::instance()->confirmPrintRangeRaw(m_dialog.get(), quietProfile()),
            c.goesOn);
        // Exactly one box per case; streaming the machine id names the failing case.
        ASSERT_EQ(boxes.seen.size(), 1u) << c.machine;
        EXPECT_EQ(boxes.seen[0].title, text(TextId::TitleInformation));
        EXPECT_EQ(boxes.seen[0].text, c.expected);
    }

    scene(34, 1); // on the plate: no question
    BoxScript none(slicetest::answers({}));
    EXPECT_TRUE(SliceStateDlgAid::instance()->confirmPrintRangeRaw(m_dialog.get(), quietProfile()));
    EXPECT_TRUE(none.seen.empty());
}

// First call: Yes converts the duplicate frame mode to normal, then No to the left-extruder models
// question returns false. Second call: the mode is already normal, so only the models question
// comes, and Yes takes the cube off the left extruder.
TEST_F(SliceStateDlgAidTest, ASingleExtruderMachineConvertsDuplicateModeAndLeftModels) {
    scene(34, 1, true);
    m_graph->setFrameMode(graph::FM_DUPLICATE);
    SliceProfile p = quietProfile();
    {
        BoxScript boxes(slicetest::answers({"Yes", "No"}));
        EXPECT_FALSE(adjust(p));
        EXPECT_EQ(slicetest::texts(boxes), (QStringList{text(TextId::MsgNoIndependentDualConvert),
                                                        text(TextId::MsgDualExtrusionModelsNot)}));
        EXPECT_EQ(m_graph->getFrameMode(), graph::FM_NORMAL);
    }
    BoxScript boxes(slicetest::answers({"Yes"}));
    EXPECT_TRUE(adjust(p));
    EXPECT_EQ(slicetest::texts(boxes), QStringList{text(TextId::MsgDualExtrusionModelsNot)});
    bool right = false, left = false;
    m_graph->getExtruderUsed(right, left);
    EXPECT_FALSE(left);
}

TEST_F(SliceStateDlgAidTest, AThinTopAsksWithItsThickness) {
    scene(34, 1);
    SliceProfile p = quietProfile();
    p.fillTopSolidCnt = 1;
    p.fillBottomSolidCnt = 2;
    p.firstLayerHeight = 0.3f;
    {
        BoxScript boxes(slicetest::answers({"No"}));
        EXPECT_FALSE(adjust(p));
        EXPECT_EQ(slicetest::texts(boxes),
                  QStringList{"The thickness of top/bottom layer is too thin to print well "
                              "(0.2mm/0.5mm), do you want to slice?"});
    }

    // Top becomes 2 × 0.2 = 0.4 mm with the bottom unchanged, and no question is asked.
    p.fillTopSolidCnt = 2; // 0.4 mm passes
    BoxScript none(slicetest::answers({}));
    EXPECT_TRUE(adjust(p));
    EXPECT_TRUE(none.seen.empty());
}

// The wall question comes first; its Yes sets wallEnable even though the later No to the
// temperature question makes the call return false. Both extruders are over, yet the temperature
// warning appears once.
TEST_F(SliceStateDlgAidTest, TwoHotExtrudersAskOnceAfterTheWallQuestion) {
    scene(901, 2, true);
    SliceProfile p = quietProfile();
    p.extruderTemp0 = 260;
    p.extruderTemp1 = 270;
    p.brimMode = 0; // a brim: no raft-or-brim question for the wall
    const QString over = text(TextId::MsgHighTempWarning).arg("250" + text(TextId::SymCelsius));
    {
        BoxScript boxes(slicetest::answers({"Yes", "No"}));
        EXPECT_FALSE(adjust(p));
        EXPECT_EQ(slicetest::texts(boxes), (QStringList{text(TextId::MsgAddWallNotSuggest), over}));
        EXPECT_TRUE(p.wallEnable);
    }

    // The per-layer list only counts while per-layer temperatures are on.
    p.extruderTemp0 = p.extruderTemp1 = 210;
    // This list entry alone raises nothing while layerTempsEnable is false; after enabling, the
    // same profile raises the temperature warning.
    p.layerExtruderTemps1 = {{2, 5, 300}};
    {
        BoxScript off(slicetest::answers({}));
        EXPECT_TRUE(adjust(p));
        EXPECT_TRUE(off.seen.empty());
    }
    p.layerTempsEnable = true;
    BoxScript on(slicetest::answers({"No"}));
    EXPECT_FALSE(adjust(p));
    EXPECT_EQ(slicetest::texts(on), QStringList{over});
}

// Accepting the raft sets it on the models' right extruder and no wall question follows; declining
// it brings the raft-or-brim question, where "Add Brim" sets brimMode 0 on the same extruder.
TEST_F(SliceStateDlgAidTest, ARaftForADuplicatePrintSuppressesTheWallQuestion) {
    scene(903, 1);
    m_graph->setFrameMode(graph::FM_DUPLICATE);
    SliceProfile p = quietProfile();
    p.wallEnable = true;
    {
        BoxScript boxes(slicetest::answers({"Yes"}));
        EXPECT_TRUE(adjust(p));
        EXPECT_EQ(slicetest::texts(boxes), QStringList{text(TextId::MsgRaftSuggestedAddPrinting)});
        EXPECT_TRUE(p.raftEnable);
        EXPECT_EQ(p.raftExtruderType, 1); // the models' right extruder
    }
    // The profile is reset because the first call left raftEnable set.
    p = quietProfile();
    p.wallEnable = true;
    BoxScript boxes(slicetest::answers({"No", "Add Brim"}));
    EXPECT_TRUE(adjust(p));
    EXPECT_EQ(slicetest::texts(boxes),
              (QStringList{text(TextId::MsgRaftSuggestedAddPrinting),
                           text(TextId::MsgRaftBrimSuggestedFixingWalls)}));
    EXPECT_FALSE(p.raftEnable);
    EXPECT_EQ(p.brimMode, 0);
    EXPECT_EQ(p.brimExtruderType, 1);
}

// Every case starts from a profile for one-at-a-time printing with brimMode 2 and pre-extrusion at
// margin 0, then changes one thing, so each expects exactly one warning, answered OK, and a false
// return.
TEST_F(SliceStateDlgAidTest, OneAtATimeWarnings) {
    struct Case {
        const char* what;
        std::function<void(SliceProfile&)> set;
        bool left;
        TextId expected;
    };
    const Case cases[] = {
        {"both extruders", [](SliceProfile&) {}, true, TextId::MsgPrintingOneTimeNotSupportUse},
        {"wall", [](SliceProfile& p) { p.wallEnable = true; }, false,
         TextId::MsgPrintingOneTimeNotSupportWall},
        {"pauses", [](SliceProfile& p) { p.layerPauses = {4}; }, false,
         TextId::MsgPrintingOneTimeNotSupportPause},
        {"head clearance",
         [](SliceProfile& p) {
             p.brimMode = 0;
             p.brimMargin = 40;
         },
         false, TextId::MsgExtruderCollideModelsPrinting},
        {"pre-extrusions", [](SliceProfile& p) { p.preExtrudeMargin = 500; }, false,
         TextId::MsgPreExtrusionsModelsOverlap},
    };
    for (const Case& c : cases) {
        scene(901, 2, c.left);
        SliceProfile p = quietProfile();
        p.sequentialPrinting = true;
        p.brimMode = 2;
        p.preExtrudeEnable = true;
        p.preExtrudeMargin = 0;
        c.set(p);
        BoxScript boxes(slicetest::answers({"OK"}));
        EXPECT_FALSE(
            SliceStateDlgAid::instance()->confirmAndAdjustProfileSeq(m_dialog.get(), p, m_models))
            << c.what;
        ASSERT_EQ(boxes.seen.size(), 1u) << c.what;
        EXPECT_EQ(boxes.seen[0].title, text(TextId::TitleWarning));
        EXPECT_EQ(boxes.seen[0].text, text(c.expected)) << c.what;
    }

    // Room enough: the models come back in printing order, no warning.
    scene(901, 2);
    SliceProfile p = quietProfile();
    p.sequentialPrinting = true;
    p.preExtrudeEnable = false;
    p.brimMode = 2;
    {
        BoxScript none(slicetest::answers({}));
        EXPECT_TRUE(
            SliceStateDlgAid::instance()->confirmAndAdjustProfileSeq(m_dialog.get(), p, m_models));
        EXPECT_TRUE(none.seen.empty());
        EXPECT_EQ(m_models.size(), 2u);
    }

    // The gantry: a raft lifts both cubes above it.
    scene(901, 2);
    p.raftEnable = true;
    p.raftBottomHeight = 95;
    {
        BoxScript gantry(slicetest::answers({"OK"}));
        EXPECT_FALSE(
            SliceStateDlgAid::instance()->confirmAndAdjustProfileSeq(m_dialog.get(), p, m_models));
        EXPECT_EQ(slicetest::texts(gantry),
                  QStringList{text(TextId::MsgGantryCollideModelsPrinting)});
    }

    // The raft is turned off so that the last loop tests only the model count and the machine.
    p.raftEnable = false;

    // One model, or a machine that cannot print one at a time: nothing.
    for (int machine : {901, 34}) {
        // Both cases set left models: a single cube on the first machine, two cubes on the other.
        scene(machine, machine == 901 ? 1 : 2, true);
        BoxScript nothing(slicetest::answers({}));
        EXPECT_TRUE(
            SliceStateDlgAid::instance()->confirmAndAdjustProfileSeq(m_dialog.get(), p, m_models));
        EXPECT_TRUE(nothing.seen.empty()) << machine;
    }
}

TEST_F(SliceStateDlgAidTest, ATowerStandingOnAModelAsksBeforeTheSlice) {
    scene(34, 1);
    m_graph->setModelSelected(m_models);
    float tx = 0, ty = 0;
    // The tower is placed beside the cube first, and the check passes silently.
    ASSERT_TRUE(slicetest::placeTower(10.0f, 10.0f, 1.0f, tx, ty));
    {
        BoxScript none(slicetest::answers({}));
        EXPECT_TRUE(SliceStateDlgAid::instance()->confirmAndAdjustPrimeTower(m_dialog.get()));
        EXPECT_TRUE(none.seen.empty());
    }

    // The cube moved onto the tower: the printer would print the tower through it.
    float x = 0, y = 0, z = 0;
    m_graph->getPickedModelPos(x, y, z);
    // The cube is moved by the difference between its position and the tower's, so it stands on
    // the tower's spot.
    ASSERT_TRUE(m_graph->movePickedModel(tx - x, ty - y, 0));
    for (const char* answer : {"No", "Yes"}) {
        BoxScript boxes(slicetest::answers({answer}));
        EXPECT_EQ(SliceStateDlgAid::instance()->confirmAndAdjustPrimeTower(m_dialog.get()),
                  QString(answer) == "Yes");
        EXPECT_EQ(slicetest::texts(boxes), QStringList{text(TextId::MsgWipingTowerOnModel)});
    }
    // Neither answer removes the tower; it is cleared explicitly before the test ends.
    EXPECT_EQ(m_graph->getPrimeTowerCnt(), 1) << "the tower stays for the user to move";
    m_graph->clearPrimeTower(false);
}

} // namespace
