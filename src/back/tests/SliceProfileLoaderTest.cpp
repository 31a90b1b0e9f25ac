#include "src/back/SliceProfileLoader.h"

#include "src/back/SliceProfile.h"

#include <gtest/gtest.h>

namespace {

SliceProfile load(const QByteArray& text, SliceProfile p = SliceProfile()) {
    EXPECT_TRUE(SliceProfileLoader::loadStdProfile(text, p));
    return p;
}

} // namespace

TEST(SliceProfileLoader, ParsesIniTextLineByLine) {
    QByteArray text("[General]\r\n"
                    "  extruderTemp0 = 215 \r\n"
                    "x=1\n"
                    "ab\n"
                    "=5\n"
                    "baseSpeed=\n"
                    "a=b=c\n"
                    "; note=kept\n"
                    "[Custom]\n"
                    "layerHeight=0.1\n"
                    "layerHeight=0.2\n"
                    "cut=1");
    text.append('\0');
    text.append("ignored\nnoequals\n");
    const QMap<QString, QVariant> keys = SliceProfileLoader::parseIniText(text);
    const QMap<QString, QVariant> want{
        {"extruderTemp0", "215"}, {"x", "1"},  {"a", "b=c"}, {"; note", "kept"},
        {"layerHeight", "0.2"},   {"cut", "1"}};
    EXPECT_EQ(keys, want);
}

TEST(SliceProfileLoader, ConvertsValuesWithoutComplaint) {
    const SliceProfile p = load("extruderTemp0 = 215\n"
                                "platformTemp=abc\n"
                                "layerHeight=0,2\n"
                                "baseSpeed=1e2\n"
                                "shellPrintOrder=2.0\n"
                                "fillPattern=-3\n"
                                "ExtruderTemp1=199\n"
                                "[Other]\n"
                                "travelSpeed=90\n");
    EXPECT_EQ(p.extruderTemp0, 215.0f);
    EXPECT_EQ(p.platformTemp, 0.0f);
    EXPECT_EQ(p.layerHeight, 0.0f);
    EXPECT_EQ(p.baseSpeed, 100.0f);
    EXPECT_EQ(p.shellPrintOrder, 0);
    EXPECT_EQ(p.fillPattern, -3);
    EXPECT_EQ(p.extruderTemp1, 210.0f); // keys are case-sensitive
    EXPECT_EQ(p.travelSpeed, 90.0f);    // any section counts

    const struct {
        const char* text;
        bool want;
    } bools[] = {{"0", false},   {"false", false}, {"FALSE", false}, {"1", true},
                 {"true", true}, {"yes", true},    {"no", true},     {"off", true}};
    for (const auto& b : bools) {
        SliceProfile start;
        start.vaseMode = !b.want;
        EXPECT_EQ(load(QByteArray("vaseMode=") + b.text, start).vaseMode, b.want) << b.text;
    }
}

TEST(SliceProfileLoader, MissingKeysKeepValuesOrTakeTheirFallbacks) {
    SliceProfile start;
    start.extruderTemp0 = 199;
    start.layerPauses = {4};
    const SliceProfile unchanged = load("[General]\nbaseSpeed=\n=1\n", start);
    EXPECT_EQ(unchanged.extruderTemp0, 199.0f);
    EXPECT_EQ(unchanged.baseSpeed, 60.0f);
    EXPECT_EQ(unchanged.layerPauses, LayerIdxs{4});

    const SliceProfile first =
        load("retractLen0=2.5\nretractOutSpeed1=44\nfillSolidSpeedRatio=0.8");
    EXPECT_EQ(first.retractLenE0, 2.5f);
    EXPECT_EQ(first.retractOutSpeedE1, 44.0f);
    EXPECT_EQ(first.fillSoildOnSparseSpeedRatio, 0.8f);
    const SliceProfile both = load("retractLen0=2.5\nretractLenE0=4");
    EXPECT_EQ(both.retractLen0, 2.5f);
    EXPECT_EQ(both.retractLenE0, 4.0f);
}

TEST(SliceProfileLoader, OlderBrimSwitchGivesWayToBrimMode) {
    const struct {
        const char* text;
        int brimMode;
    } cases[] = {{"brimEnable=false", 1},
                 {"brimEnable=true", 0},
                 {"brimEnable=true\nbrimMode=2", 2},
                 {"brimMode=2\nbrimEnable=false", 2}};
    for (const auto& c : cases) {
        SliceProfile start;
        start.brimMode = 7;
        EXPECT_EQ(load(c.text, start).brimMode, c.brimMode) << c.text;
    }
}

TEST(SliceProfileLoader, ListTextsDecodeWholeOrNotAtAll) {
    SliceProfile start;
    start.layerPauses = {1};
    start.fanLayerSpeeds0 = {{1, 2, 3}};
    const struct {
        const char* text;
        LayerIdxs pauses;
    } cases[] = {
        {"layerPauses=[12,48]", {12, 48}},
        {"layerPauses=\"[12,48]\"", {1}},
        {"layerPauses=[]", {}},
        {"layerPauses={}", {}},
        {"layerPauses=[ 2.6 , \"12\" , true ]", {3, 12, 1}},
        {"layerPauses=[12,null]", {1}},
        {"layerPauses=[12,\"1.5\"]", {1}},
        {"layerPauses=[1e12]", {1}},
        {"layerPauses=[12]x", {1}},
        {"layerPauses=12", {1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(load(c.text, start).layerPauses, c.pauses) << c.text;
    }

    const SliceProfile lists = load("fanLayerSpeeds0=[[1,10,215],[30,11,\"205.5\"]]\n"
                                    "layerExtruderTemps0=[[1,10],[1,2,3]]\n"
                                    "layerLHeights=[[5,0.25],[40,50]]\n"
                                    "fillLayerDensitys=[[1,2,3,4]]",
                                    start);
    ASSERT_EQ(lists.fanLayerSpeeds0.size(), 2u);
    EXPECT_EQ(lists.fanLayerSpeeds0[1].first, 30);
    EXPECT_EQ(lists.fanLayerSpeeds0[1].last, 11);
    EXPECT_EQ(lists.fanLayerSpeeds0[1].value, 205.5f);
    EXPECT_TRUE(lists.layerExtruderTemps0.empty()); // one bad element rejects the text
    EXPECT_TRUE(lists.fillLayerDensitys.empty());
    EXPECT_EQ(lists.layerLHeights, (LayerIdxValues{{5, 0.25f}, {40, 50.0f}}));
}

TEST(SliceProfileLoader, ListsEncodeCompactlyAndComeBackBitForBit) {
    const SliceRangeCfgs ranges{{1, 10, 215}, {-3, 2, 0.3f}, {9, 1, -1e-7f}};
    const LayerIdxValues values{{5, 0.25f}, {40, 0.1f}};
    const LayerIdxs layers{12, -48, 12};
    EXPECT_EQ(SliceProfileLoader::toVariant(ranges).toString(),
              "[[1,10,215],[-3,2,0.30000001192092896],[9,1,-1.0000000116860974e-07]]");
    EXPECT_EQ(SliceProfileLoader::toVariant(layers).toString(), "[12,-48,12]");
    EXPECT_EQ(SliceProfileLoader::toVariant(LayerIdxs{}).toString(), "[]");
    EXPECT_EQ(SliceProfileLoader::toVariant(ranges).type(), QVariant::String);

    SliceRangeCfgs r;
    LayerIdxValues v;
    LayerIdxs l;
    SliceProfileLoader::toSliceRangeCfgs(SliceProfileLoader::toVariant(ranges), r);
    SliceProfileLoader::toLayerIdxValues(SliceProfileLoader::toVariant(values), v);
    SliceProfileLoader::toLayerIdxs(SliceProfileLoader::toVariant(layers), l);
    EXPECT_TRUE(SliceProfile::isEqualRangeCfgs(r, ranges));
    EXPECT_EQ(v, values);
    EXPECT_EQ(l, layers);

    // An absent key leaves a list alone.
    SliceProfileLoader::toLayerIdxs(QVariant(), l);
    EXPECT_EQ(l, layers);
}
