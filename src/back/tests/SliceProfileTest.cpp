/*
 * Checks the profile record against its key table: the defaults, the table's order and uniqueness,
 * editor bounds that depend on machine and nozzle, and the two comparisons. isEqualRangeCfgs
 * compares range lists element by element and in order. isEqualSettings decides whether two
 * profiles differ by the keys of the table, so a member outside the table never counts.
 */
#include "src/back/SliceProfile.h"
#include "src/back/SliceProfileKeys.h"

#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>
#include <functional>
#include <limits>

TEST(SliceProfile, StartsAtTheDefaultsOfTheKeyTable) {
    const SliceProfile p;
    // A sample of every kind, including the fallback pairs and odd spellings.
    EXPECT_EQ(p.extruderTemp0, 210.0f);
    EXPECT_EQ(p.layerHeight, 0.18f);
    EXPECT_EQ(p.firstLayerHeight, 0.27f);
    EXPECT_EQ(p.baseSpeed, 60.0f);
    EXPECT_EQ(p.retractLen0, 1.3f);
    EXPECT_EQ(p.retractLenE0, 1.3f);
    EXPECT_EQ(p.shellStartPosClosestX0, -10000.0f);
    EXPECT_EQ(p.shellStartPosClosestY1, -100.0f);
    EXPECT_EQ(p.fillSoildOnSparseSpeedRatio, 0.6f);
    EXPECT_EQ(p.fillSmallAreaThreashold, 25.0f);
    EXPECT_EQ(p.extrusionRatio, 1.09f);
    EXPECT_EQ(p.shellPrintOrder, 2);
    EXPECT_EQ(p.brimMode, 1);
    EXPECT_EQ(p.zHopMode, 2);
    EXPECT_TRUE(p.overhangSpeedEnable);
    EXPECT_TRUE(p.preExtrudeEnable);
    EXPECT_FALSE(p.sequentialPrinting);
    EXPECT_EQ(p.voltageZ, 40.0f);
    EXPECT_EQ(p.supportLineReduceSpeed, 1.0f);
    EXPECT_TRUE(p.layerExtruderTemps0.empty() && p.fillLayerDensitys.empty() &&
                p.auxFanLayerSpeeds.empty() && p.layerLHeights.empty() && p.layerPauses.empty());

    // The custom record adds material names and densities, empty and 0, on top of the same
    // defaults.
    const CustomSliceProfile c;
    EXPECT_TRUE(c.materialName0.isEmpty() && c.materialName1.isEmpty());
    EXPECT_EQ(c.materialDensity0, 0.0f);
    EXPECT_EQ(c.layerHeight, 0.18f);
}

TEST(SliceProfile, KeyTableNamesEachKeyOnceInFileOrder) {
    const auto& keys = sliceProfileKeys();
    ASSERT_FALSE(keys.empty());
    // The table runs from extruderTemp0 to sequentialPrinting, and findSliceProfileKey must return
    // the table's own entry, checked by address.
    EXPECT_STREQ(keys.front().key, "extruderTemp0");
    EXPECT_STREQ(keys.back().key, "sequentialPrinting");
    QSet<QString> names;
    for (const SliceProfileKey& k : keys) {
        EXPECT_FALSE(names.contains(k.key)) << k.key;
        names.insert(k.key);
        EXPECT_EQ(findSliceProfileKey(k.key), &k);
        // Every default lies inside its own editor range.
        if (k.hasRange() && k.bound == ProfileBound::Fixed) {
            EXPECT_LE(k.low, k.high) << k.key;
            // List kinds are left out of the default check; only their low and high are compared.
            if (k.kind != ProfileKind::RangeList && k.kind != ProfileKind::LayerValueList) {
                EXPECT_TRUE(k.def >= k.low && k.def <= k.high) << k.key;
            }
        }
    }
    // Lookup is case-sensitive, and the older brimEnable has no entry.
    EXPECT_EQ(findSliceProfileKey("ExtruderTemp0"), nullptr);
    EXPECT_EQ(findSliceProfileKey("brimEnable"), nullptr);
}

TEST(SliceProfile, EditorBoundsFollowTheMachineAndNozzle) {
    // m starts zeroed and is then filled by initMachineBase; the three maxima set afterwards are
    // what upper() returns for extruder temperature, speed and outer shell speed.
    DatMachine m{};
    DataMgr::initMachineBase(m);
    m.maxExtruderTemp = 280;
    m.maxSpeed = 300;
    m.maxOuterShellSpeed = 200;
    const struct {
        const char* key;
        float nozzle;
        float low, high;
    } cases[] = {
        {"extruderTemp0", 0.4f, 0, 280},           {"baseSpeed", 0.4f, 10, 300},
        {"shellOuterMaxSpeed", 0.4f, 10, 200},     {"layerHeight", 0.25f, 0.01f, 0.4f},
        {"layerHeight", 0.8f, 0.01f, 0.8f},        {"fillDensity", 0.4f, 0, 1},
        {"shrinkageOffsetX", 0.4f, -0.05f, 0.05f}, {"fanMode0", 0.4f, 0, 3},
    };
    for (const auto& c : cases) {
        const SliceProfileKey* k = findSliceProfileKey(c.key);
        ASSERT_NE(k, nullptr) << c.key;
        EXPECT_EQ(k->low, c.low) << c.key;
        EXPECT_EQ(k->upper(m, c.nozzle), c.high) << c.key;
    }
    // voltageX has no editor range at all.
    EXPECT_FALSE(findSliceProfileKey("voltageX")->hasRange());
}

TEST(SliceProfile, RangeListsCompareExactlyAndInOrder) {
    // Values compare with float ==, so a NaN makes a list unequal even to itself, and 200.0001f
    // already differs from 200.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const SliceRangeCfgs a{{1, 5, 200}, {6, 9, 210}}, swapped{{6, 9, 210}, {1, 5, 200}},
        nearly{{1, 5, 200.0001f}, {6, 9, 210}}, withNan{{1, 5, nan}};
    const struct {
        const SliceRangeCfgs& x;
        const SliceRangeCfgs& y;
        bool equal;
    } cases[] = {
        {{}, {}, true},     {a, a, true},   {a, swapped, false},
        {a, nearly, false}, {a, {}, false}, {withNan, withNan, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SliceProfile::isEqualRangeCfgs(c.x, c.y), c.equal);
    }
}

// Whether a profile holds unsaved edits is this comparison: one key of any
// kind changed, the last key of the table included, makes the two differ.
TEST(SliceProfile, SettingsCompareEveryKeyOfTheTable) {
    const SliceProfile base;
    EXPECT_TRUE(SliceProfile::isEqualSettings(base, SliceProfile()));
    const struct {
        const char* name;
        std::function<void(SliceProfile&)> change;
    } cases[] = {
        {"float", [](SliceProfile& p) { p.extruderTemp0 += 5; }},
        {"fraction", [](SliceProfile& p) { p.fillDensity = 0.3f; }},
        {"int", [](SliceProfile& p) { p.zHopMode = 1; }},
        {"bool", [](SliceProfile& p) { p.sequentialPrinting = !p.sequentialPrinting; }},
        {"range list",
         [](SliceProfile& p) {
             p.layerExtruderTemps0 = {{2, 4, 215}};
         }},
        {"point list",
         [](SliceProfile& p) {
             p.layerLHeights = {{3, 0.1f}};
         }},
        {"layer list", [](SliceProfile& p) { p.layerPauses = {5}; }},
        {"not a number",
         [](SliceProfile& p) { p.layerHeight = std::numeric_limits<float>::quiet_NaN(); }},
    };
    for (const auto& c : cases) {
        SliceProfile changed = base;
        c.change(changed);
        // Both argument orders are checked, so a comparison that walks only one side's keys would
        // be caught.
        EXPECT_FALSE(SliceProfile::isEqualSettings(base, changed)) << c.name;
        EXPECT_FALSE(SliceProfile::isEqualSettings(changed, base)) << c.name;
    }
    // A setting no file keeps is no setting of the table.
    SliceProfile unkept = base;
    unkept.supportLineReduceSpeed = 0;
    // supportLineReduceSpeed is not in the table, so changing it leaves the two profiles equal.
    EXPECT_TRUE(SliceProfile::isEqualSettings(base, unkept));
}
