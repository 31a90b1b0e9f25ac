// The slicer program's reasons for a job that does not fit, written and read
// back: the application says them in the user's language from what it reads.

#include "engine/qxslicer/src/FitReason.h"

#include "engine/qxslicer/src/ConfigParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qxslicer;

namespace {

// Takes the low corner first, then the high corner, each as x, y, z.
FitBox box(float x0, float y0, float z0, float x1, float y1, float z1) {
    return FitBox{{x0, y0, z0}, {x1, y1, z1}};
}

// Builds a 220 mm cube of a plate centred on 0 with a 0.3 mm first layer. It has no scaling, no
// pre-extrusion and one combined 15 mm tower with no foot, because a bottom ratio of 1 keeps the
// base the tower's own width. The raft margin is 5.
slicer_config_t machine() {
    slicer_config_t cfg;
    ConfigParser().set_default(cfg);
    cfg.platform.sizeX = cfg.platform.sizeY = cfg.platform.sizeZ = 220;
    cfg.platform.centerX = cfg.platform.centerY = 0;
    cfg.firstLayerHeight = 0.3f;
    cfg.modelTransform.enable = false;
    cfg.preExtrude.enable = false;
    cfg.primeTower.enable = true;
    cfg.primeTower.combinedTower = true;
    cfg.primeTower.outerSize0 = 15;
    cfg.primeTower.bottomSizeRatio0 = 1;
    cfg.raft.margin = 5;
    return cfg;
}

// Checks that an axis is marked beyond, and the four numbers the sentence gives for it.
void expectSide(const ModelsFit::Side& side, float low, float high, float plateLow,
                float plateHigh) {
    EXPECT_TRUE(side.beyond);
    EXPECT_FLOAT_EQ(side.low, low);
    EXPECT_FLOAT_EQ(side.high, high);
    EXPECT_FLOAT_EQ(side.plateLow, plateLow);
    EXPECT_FLOAT_EQ(side.plateHigh, plateHigh);
}

// The program's own sentences, as it has always written them, are read to
// their numbers.
TEST(FitReason, TheProgramsSentencesAreReadToTheirNumbers) {
    // The same fit receives every sentence below, and each check looks only at the fields its
    // sentence names.
    ModelsFit fit;
    ASSERT_TRUE(readFitReason("the models reach X -150 to 150 mm, beyond the plate's -110 to 110 "
                              "mm; Y -120 to 120 mm, beyond the plate's -110 to 110 mm; 250 mm "
                              "high, above the machine's 220 mm",
                              fit));
    expectSide(fit.side[0], -150, 150, -110, 110);
    expectSide(fit.side[1], -120, 120, -110, 110);
    EXPECT_TRUE(fit.tooHigh);
    EXPECT_FLOAT_EQ(fit.top, 250);
    EXPECT_FLOAT_EQ(fit.height, 220);
    EXPECT_FALSE(fit.towers.any);

    ASSERT_TRUE(readFitReason("the print does not fit the plate (beside it: the raft): it reaches "
                              "X -36.8 to 112.5 mm, the plate -110 to 110 mm",
                              fit));
    // parts is a bit mask with one bit per PrintPart: a raft alone gives 1 << Raft.
    EXPECT_EQ(fit.print.parts, 1u << unsigned(PrintPart::Raft));
    expectSide(fit.print.side[0], -36.8f, 112.5f, -110, 110);
    EXPECT_FALSE(fit.print.side[1].beyond);

    ASSERT_TRUE(readFitReason("the print does not fit the plate (beside it: the models, the skirt "
                              "or brim): it reaches Y 92.6 to 127.4 mm, the plate -95 to 105 mm",
                              fit));
    // Parts listed with ", " or "or" each set their own bit.
    EXPECT_EQ(fit.print.parts,
              (1u << unsigned(PrintPart::Models)) | (1u << unsigned(PrintPart::SkirtOrBrim)));
    expectSide(fit.print.side[1], 92.6f, 127.4f, -95, 105);

    ASSERT_TRUE(readFitReason(
        "the print does not fit the machine: it reaches 220.03 mm high, the machine 220 mm", fit));
    EXPECT_TRUE(fit.print.tooHigh);
    EXPECT_FLOAT_EQ(fit.print.top, 220.03f);
    EXPECT_FLOAT_EQ(fit.print.height, 220);

    ASSERT_TRUE(readFitReason("the models are too thin to print: 0.14 mm high, below the middle "
                              "of the first layer at 0.15 mm",
                              fit));
    EXPECT_TRUE(fit.tooThin);
    EXPECT_FLOAT_EQ(fit.top, 0.14f);
    // 0.15 mm is half of the 0.3 mm first layer.
    EXPECT_FLOAT_EQ(fit.firstMiddle, 0.15f);
}

// Every verdict the rule gives is written and read back to the same words.
TEST(FitReason, AVerdictIsReadBackAsItWasWritten) {
    struct Case {
        const char* what;
        std::vector<FitBox> models;
        float towerX, towerY;
        bool raft;
        const char* reason;
    };
    // A raft adds 4.8 mm beyond the tower's 7.5 mm half width, so a tower at 100 reaches 100 -
    // 12.3 = 87.7 to 112.3. Without a raft, a tower at -105, 105 reaches 7.5 either way on both
    // axes. A model 0.1 mm high is under the 0.15 mm middle of the first layer.
    const Case cases[] = {
        {"a raft pushes the tower over",
         {box(-10, -10, 0, 10, 10, 5)},
         100,
         0,
         true,
         "the raft around the prime tower reaches X 87.7 to 112.3 mm, beyond the plate's -110 to "
         "110 mm"},
        {"the tower itself over, in a corner",
         {box(-10, -10, 0, 10, 10, 5)},
         -105,
         105,
         false,
         "the prime tower reaches X -112.5 to -97.5 mm, beyond the plate's -110 to 110 mm; Y 97.5 "
         "to 112.5 mm, beyond the plate's -110 to 110 mm"},
        {"a model too and too high, and the tower",
         {box(100, -10, 0, 120, 10, 230)},
         0,
         -100,
         true,
         "the models reach X 100 to 120 mm, beyond the plate's -110 to 110 mm; 230 mm high, above "
         "the machine's 220 mm; the raft around the prime tower reaches Y -112.3 to -87.7 mm, "
         "beyond the plate's -110 to 110 mm"},
        {"only too thin",
         {box(-10, -10, 0, 10, 10, 0.1f)},
         0,
         50,
         false,
         "the models are too thin to print: 0.1 mm high, below the middle of the first layer at "
         "0.15 mm"},
        {"fits", {box(-10, -10, 0, 10, 10, 5)}, 0, 50, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slicer_config_t cfg = machine();
        cfg.raft.enable = c.raft;
        cfg.primeTower.posX0 = c.towerX;
        cfg.primeTower.posY0 = c.towerY;
        // false says no list of layer heights is given, so thinness is judged here.
        const ModelsFit fit = judgeModelsFit(c.models, cfg, false);
        const std::string reason = fitReason(fit);
        EXPECT_EQ(reason, c.reason);
        // An empty reason means the job fits, and readFitReason rejects the empty string, so there
        // is nothing to read back.
        if (reason.empty()) {
            continue;
        }
        ModelsFit read;
        ASSERT_TRUE(readFitReason(reason, read));
        // The numbers return through their written digits. The words must come back identical,
        // while only the flags are compared with the original verdict.
        EXPECT_EQ(fitReason(read), reason);
        EXPECT_FALSE(read.fits());
        for (int a = 0; a < 2; ++a) {
            EXPECT_EQ(read.side[a].beyond, fit.side[a].beyond);
            EXPECT_EQ(read.towers.side[a].beyond, fit.towers.side[a].beyond);
        }
        EXPECT_EQ(read.towers.footBeyond, fit.towers.footBeyond);
    }
}

// Any other reason is not read: the application then shows it as it is.
TEST(FitReason, OtherReasonsAreNotRead) {
    // Rejected forms include cut-short sentences, a missing plate clause, trailing words, a Z
    // axis, a number that is not one, unknown surroundings or parts, an empty part list and a
    // height without its number.
    const char* const others[] = {
        "",
        "the slicing engine failed: the engine gave up",
        "the models reach",
        "the models reach X 1 to 2 mm",
        "the models reach X 1 to 2 mm, beyond the plate's -110 to 110 mm and more",
        "the models reach Z 1 to 2 mm, beyond the plate's -110 to 110 mm",
        "the models reach X a to 2 mm, beyond the plate's -110 to 110 mm",
        "X 1 to 2 mm, beyond the plate's -110 to 110 mm",
        "the wall around the prime tower reaches X 1 to 2 mm, beyond the plate's -110 to 110 mm",
        "the print does not fit the plate (beside it: the walls): it reaches X 1 to 2 mm, the "
        "plate -110 to 110 mm",
        "the print does not fit the plate (beside it: ): it reaches X 1 to 2 mm, the plate -110 "
        "to 110 mm",
        "the print does not fit the machine: it reaches high",
    };
    for (const char* other : others) {
        SCOPED_TRACE(other);
        ModelsFit fit;
        // readFitReason must answer false, so the text is shown as it stands.
        EXPECT_FALSE(readFitReason(other, fit));
    }
}

} // namespace
