// The slicing dialogs' shared top rows, driven through the simple dialog on
// test machines: two extruders and their combinable materials, the exchange
// of per-extruder settings, the upgrade notice and data the tables lack.

#include "src/ui/slice/SliceDlgSimple.h"

#include "support/BoxScript.h"
#include "support/UiTestApp.h"
#include "tasks/SliceDlgMachines.h"
#include "tasks/SliceDocument.h"

#include "src/back/ConfigMgr.h"
#include "src/back/CustomProfileMgr.h"
#include "src/back/DataMgr.h"
#include "src/back/SliceMaterialChoice.h"
#include "src/back/SliceProfile.h"
#include "src/back/SliceProfileKeys.h"
#include "src/back/SliceProfileLoader.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/Utils.h"
#include "src/ui/frame/ComboBox.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <type_traits>
#include <variant>

namespace {

// Material ids as the material combos carry them in their item data; every comparison below is
// against currentData().
const int kPla = 1;
const int kAbs = 0;
const int kPva = 8;

QString text(TextId id) {
    return TextMgr::get(id);
}

// Tab titles in tab order, so a comparison checks both the quality names and their order.
QStringList tabTitles(const QTabWidget* tabs) {
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i) {
        out << tabs->tabText(i);
    }
    return out;
}

// A failed lookup names the missing key in the failure message before the pointer is dereferenced.
const SliceProfileKey& key(const QString& name) {
    const SliceProfileKey* k = findSliceProfileKey(name);
    EXPECT_NE(k, nullptr) << name.toStdString();
    return *k;
}

// A key's value as text, so that whole profiles compare key by key.
QString valueOf(const SliceProfile& p, const SliceProfileKey& k) {
    // Numbers print with 9 significant digits, enough to keep any two different floats apart as
    // text; other member types go through the loader's own QVariant conversion.
    return std::visit(
        [&p](auto member) -> QString {
            const auto& v = p.*member;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_arithmetic_v<T>) {
                return QString::number(double(v), 'g', 9);
            } else {
                return SliceProfileLoader::toVariant(v).toString();
            }
        },
        k.member);
}

// Gives the key a value that tells `seed` apart from every other seed.
void mark(SliceProfile& p, const SliceProfileKey& k, int seed) {
    // Consecutive seeds give distinct values for every member type: seeds 0 and 1 give false and
    // true for a bool, 1 and 2 for a number, and ranges ending in 0 and 1, so an exchanged pair
    // always shows.
    std::visit(
        [&p, seed](auto member) {
            auto& v = p.*member;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                v = seed % 2 == 1;
            } else if constexpr (std::is_arithmetic_v<T>) {
                v = T(seed + 1);
            } else if constexpr (std::is_same_v<T, SliceRangeCfgs>) {
                v = {{1, 2, float(seed)}};
            } else if constexpr (std::is_same_v<T, LayerIdxValues>) {
                v = {{1, float(seed)}};
            } else {
                v = {seed + 1};
            }
        },
        k.member);
}

// The base as a dialog that may offer the custom-material entry, with its
// operations open to the test.
class CustomDlg : public SliceDlgBase {
public:
    // The updateMaterialsFilamentSizes call in the constructor fills the material and
    // filament-size lists before any test reads them.
    CustomDlg() : SliceDlgBase(nullptr, true) { updateMaterialsFilamentSizes(); }
    using SliceDlgBase::setMaterialFilamentSizeValid;
    using SliceDlgBase::updateFilamentSizeCmb;
    using SliceDlgBase::updateMaterialsFilamentSizes;
};

class SliceDlgBaseTest : public testing::Test {
protected:
    // Each test starts from machine 34 with a 0.4 nozzle and the default choice stored for it.
    void SetUp() override {
        slicedlgtest::facade();
        select(34, 0.4f);
    }

    // The dialog goes first, so it is gone before the stored choice is put back.
    void TearDown() override {
        m_dlg.reset();
        select(34, 0.4f);
    }

    // The machine and nozzle, with the default choice remembered for them,
    // and a dialog made for them.
    void select(int machine, float nozzle) {
        // No dialog exists while the machine and nozzle change; a test builds one afterwards with
        // make() or a CustomDlg.
        m_dlg.reset();
        UiStateMgr::instance()->setMachineId(machine, nullptr);
        UiStateMgr::instance()->setNozzleSize(nozzle, nullptr);
        // PLA on both sides, 1.75 filament and "Standard", so every dialog made afterwards starts
        // from the same choice.
        ConfigMgr::cfgSliceSimple(machine, nozzle) = {kPla, kPla, 1.75f, 1.75f, 0, "Standard"};
    }

    void make() { m_dlg = std::make_unique<SliceDlgSimple>(); }

    // The ASSERT fails the test when the id is not among the combo's items, because
    // setCmbCurrentData then leaves the old choice.
    void choose(int side, int materialId) {
        Utils::setCmbCurrentData(*m_dlg->materialCmb(side), materialId);
        ASSERT_EQ(m_dlg->materialCmb(side)->currentData().toInt(), materialId);
    }

    // Material id and filament size of one side, in the shape Step's right and left use.
    std::pair<int, float> sideOf(int side) const {
        return {m_dlg->materialCmb(side)->currentData().toInt(),
                m_dlg->filamentSizeCmb(side)->currentData().toFloat()};
    }

    std::unique_ptr<SliceDlgSimple> m_dlg;
};

TEST_F(SliceDlgBaseTest, TwoExtrudersKeepTheirMaterialsCombinable) {
    select(950, 0.4f);
    make();
    SliceDlgSimple& d = *m_dlg;
    EXPECT_EQ(d.materialLbl(0)->text(), "Material Right");
    EXPECT_EQ(d.materialLbl(1)->text(), "Material Left");
    for (int side = 0; side < 2; ++side) {
        EXPECT_TRUE(d.materialCmb(side)->isVisibleTo(&d));
        EXPECT_TRUE(d.filamentSizeCmb(side)->isEnabled());
        // Three materials: PLA, PVA and ABS on this machine.
        EXPECT_EQ(d.materialCmb(side)->count(), 3);
        EXPECT_EQ(d.materialCmb(side)->findData(-2), -1); // never the custom entry
    }
    EXPECT_EQ(tabTitles(d.qualityTab()), QStringList{"Standard"}); // PLA on both

    struct Step {
        int side;
        int material;
        std::pair<int, float> right;
        std::pair<int, float> left;
        QStringList tabs;
    };
    // The steps run in order, each starting from the sides the previous one left: right PVA, then
    // right ABS with the left following, then left PVA moving the right back to PLA.
    const Step steps[] = {
        // PVA prints only beside PLA, which the left side holds: no move.
        {0, kPva, {kPva, 1.75f}, {kPla, 1.75f}, {"Standard", "Fine"}},
        // ABS combines with nothing but itself: the left side follows.
        {0, kAbs, {kAbs, 1.75f}, {kAbs, 1.75f}, {"Standard"}},
        // PVA on the left moves the right side to PLA.
        {1, kPva, {kPla, 1.75f}, {kPva, 1.75f}, {"Standard", "Fine"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.material);
        choose(s.side, s.material);
        EXPECT_EQ(sideOf(0), s.right);
        EXPECT_EQ(sideOf(1), s.left);
        EXPECT_EQ(tabTitles(d.qualityTab()), s.tabs);
    }
    // The choice reflects the last step: PLA right, PVA left, with the second extruder enabled.
    const SliceMaterialChoice choice = d.materialChoice();
    EXPECT_TRUE(choice.enabled[1]);
    EXPECT_EQ(choice.materialId[0], kPla);
    EXPECT_EQ(choice.materialId[1], kPva);
    EXPECT_EQ(choice.filamentSize[1], 1.75f);
}

TEST_F(SliceDlgBaseTest, MaterialsChosenInTheOtherOrderExchangeOnlyTheMaterialsSettings) {
    select(950, 0.4f);
    make();
    // Paired keys that are marked but must stay where they are when the materials come in the
    // other order.
    const QStringList staying = {"shellStartPosClosestX", "shellStartPosClosestY",
                                 "idleExtruderTempCoolingTemp", "linearAdvanceK"};
    SliceProfile original;
    int seed = 0;
    std::set<QString> paired;
    // Marks stem+"0" and stem+"1" with consecutive seeds, so each side of a pair holds its own
    // value, and records both names.
    auto markPair = [&](const QString& stem) {
        for (const char* end : {"0", "1"}) {
            mark(original, key(stem + end), seed++);
            paired.insert(stem + end);
        }
    };
    for (const char* stem : SliceDlgBase::swappedKeys()) {
        markPair(stem);
    }
    for (const QString& stem : staying) {
        markPair(stem);
    }

    // In the record's order (PLA right, PVA left) nothing moves.
    choose(1, kPva);
    SliceProfile same = original;
    m_dlg->swapMixedRelatedValue(same);
    for (const SliceProfileKey& k : sliceProfileKeys()) {
        EXPECT_EQ(valueOf(same, k), valueOf(original, k)) << k.key;
    }

    // Right first, so the left side is free to take PLA; the ASSERT checks the right side did not
    // move in response.
    choose(0, kPva);
    choose(1, kPla);
    ASSERT_EQ(sideOf(0).first, kPva);
    SliceProfile once = original;
    m_dlg->swapMixedRelatedValue(once);
    for (const char* stem : SliceDlgBase::swappedKeys()) {
        const SliceProfileKey& k0 = key(QString(stem) + "0");
        const SliceProfileKey& k1 = key(QString(stem) + "1");
        EXPECT_EQ(valueOf(once, k0), valueOf(original, k1)) << stem;
        EXPECT_EQ(valueOf(once, k1), valueOf(original, k0)) << stem;
    }
    for (const SliceProfileKey& k : sliceProfileKeys()) {
        // A key counts as exchanged only when it was marked and its stem, with the trailing "0" or
        // "1" chopped, is not in staying: "linearAdvanceK1" chops to "linearAdvanceK", which
        // stays.
        const bool swapped = paired.count(k.key) && !staying.contains(QString(k.key).chopped(1));
        if (!swapped) {
            EXPECT_EQ(valueOf(once, k), valueOf(original, k)) << k.key;
        }
    }
    // Exchanging twice must give the original back, since the exchange swaps the 0 and 1 values of
    // each pair.
    SliceProfile twice = once;
    m_dlg->swapMixedRelatedValue(twice);
    for (const SliceProfileKey& k : sliceProfileKeys()) {
        EXPECT_EQ(valueOf(twice, k), valueOf(original, k)) << k.key;
    }

    // The tab's profile reaches the caller in the dialog's order.
    SliceProfile fromTab;
    ASSERT_TRUE(m_dlg->getProfile(fromTab));
    // The stored two-material record is keyed in PLA, PVA order, while the dialog now shows PVA on
    // the right.
    const int ids[2] = {kPla, kPva};
    const float sizes[2] = {1.75f, 1.75f};
    // The first named profile of the record; exchanging it gives the dialog's right/left order,
    // which getProfile must match key for key.
    SliceProfile stored = DataMgr::getDatProfile2(950, 0.4f, ids, sizes).profiles[0].second;
    m_dlg->swapMixedRelatedValue(stored);
    for (const SliceProfileKey& k : sliceProfileKeys()) {
        EXPECT_EQ(valueOf(fromTab, k), valueOf(stored, k)) << k.key;
    }
}

TEST_F(SliceDlgBaseTest, HighSpeedPlaOnTheSmallNozzleOfMachine21AsksForTheUpgrade) {
    struct Case {
        float nozzle;
        bool notice;
    };
    // Each case builds its dialog and BoxScript anew, so the box count starts at zero for each
    // nozzle.
    for (const Case& c : {Case{0.4f, true}, Case{0.6f, false}}) {
        SCOPED_TRACE(c.nozzle);
        select(21, c.nozzle);
        make();
        BoxScript boxes(slicetest::answers({"OK"}));
        choose(0, 22);
        ASSERT_EQ(boxes.seen.size(), c.notice ? 1u : 0u);
        if (c.notice) {
            EXPECT_EQ(boxes.seen[0].title, "Warning");
            EXPECT_EQ(boxes.seen[0].text,
                      "Please upgrade to the High Speed suite and firmware version 3.0.");
        }
        // Choosing PLA afterwards must not add a second box, so the notice belongs to material 22
        // alone.
        choose(0, kPla); // any other material: nothing
        EXPECT_EQ(boxes.seen.size(), c.notice ? 1u : 0u);
    }
}

TEST_F(SliceDlgBaseTest, AMaterialTheTablesLackIsReportedAndTheDialogStaysUsable) {
    select(951, 0.4f);
    make();
    BoxScript boxes(slicetest::answers({"OK"}));
    // Changing the nozzle in the dialog reloads the material lists; at 0.6 the stored choice
    // reaches an id the tables lack.
    Utils::setCmbCurrentData(*m_dlg->nozzleSizeCmb(), 0.6f);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].title, text(TextId::TitleError));
    EXPECT_EQ(boxes.seen[0].text, "invalid material id");
    EXPECT_EQ(m_dlg->qualityTab()->count(), 0);
    EXPECT_FALSE(m_dlg->sliceBtn()->isEnabled());

    // Going back to 0.4 shows no second box and restores PLA, three quality tabs and the Slice
    // button.
    Utils::setCmbCurrentData(*m_dlg->nozzleSizeCmb(), 0.4f);
    EXPECT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(m_dlg->materialCmb(0)->currentText(), "PLA");
    EXPECT_EQ(m_dlg->qualityTab()->count(), 3);
    EXPECT_TRUE(m_dlg->sliceBtn()->isEnabled());
}

TEST_F(SliceDlgBaseTest, TheCustomEntryStandsForTheUsersProfilesOnBothSides) {
    select(950, 0.4f);
    const QString customText = "[" + text(TextId::DlgCustomMaterial) + "]";
    {
        // Scoped so that this dialog is built and destroyed before any custom profile is saved.
        CustomDlg none;
        EXPECT_EQ(none.materialCmb(0)->findData(-2), -1); // no custom profile yet
    }
    CustomSliceProfile mine;
    mine.layerHeight = 0.17f;
    // Saved for machine 950 and nozzle 0.4, the pair select() set; it is removed at the end of the
    // test.
    ASSERT_EQ(CustomProfileMgr::saveNewProfile(950, 0.4f, "Mine", mine),
              CustomProfileMgr::Result::Done);

    make(); // the simple dialog never offers it
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(m_dlg->materialCmb(side)->findData(-2), -1);
    }

    CustomDlg d;
    for (int side = 0; side < 2; ++side) {
        QComboBox* cmb = d.materialCmb(side);
        // Three materials plus the custom entry appended last with data -2 and the bracketed text.
        ASSERT_EQ(cmb->count(), 4);
        EXPECT_EQ(cmb->itemData(3).toInt(), -2);
        EXPECT_EQ(cmb->itemText(3), customText);
    }
    Utils::setCmbCurrentData(*d.materialCmb(0), -2);
    // Called through the class, so it is static; the custom entry gets the 1.75 size.
    CustomDlg::updateFilamentSizeCmb(d.filamentSizeCmb(0), -2);
    EXPECT_EQ(d.filamentSizeCmb(0)->currentData().toFloat(), 1.75f);
    // Checking side 0 moves side 1 to the custom entry as well, since custom profiles cover both
    // sides.
    d.setMaterialFilamentSizeValid(0);
    EXPECT_EQ(d.materialCmb(1)->currentData().toInt(), -2); // the other side follows

    SliceDlgBase::NameProfiles profiles;
    // In custom mode the named profiles are the saved custom ones, here only "Mine" with its 0.17
    // layer height.
    d.getCurrentDatNameProfiles(profiles);
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(*profiles[0].first, "Mine");
    EXPECT_FLOAT_EQ(profiles[0].second->layerHeight, 0.17f);
    CustomProfileMgr::removeProfile(950, 0.4f, "Mine");
}

} // namespace
