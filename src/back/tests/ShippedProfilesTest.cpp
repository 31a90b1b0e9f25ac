#include "src/back/DataMgr.h"
#include "src/back/ProfileDatLoader.h"
#include "src/back/SliceProfileKeys.h"
#include "src/back/SliceProfileLoader.h"

#include "support/ErrorText.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

// The shipped database: every nozzle of the VK240 offers PLA 1.75 in three
// qualities, with values inside the expert dialog's ranges and in proportion to
// the nozzle.
TEST(ShippedProfiles, LoadForEveryNozzleOfTheMachine) {
    const DataMgr* d = DataMgr::instance();
    EXPECT_TRUE(d->profileErrors.isEmpty()) << d->profileErrors.join('\n').toStdString();
    const DatMachine& vk = DataMgr::machine(34);
    ASSERT_EQ(vk.solutions.size(), vk.nozzleDiameters.size());
    for (float nozzle : vk.nozzleDiameters) {
        SCOPED_TRACE(nozzle);
        const DatSolution& s = vk.solutions.at(nozzle);
        ASSERT_EQ(s.materials.size(), 1u);
        EXPECT_EQ(s.materials[0].materialId, 1);
        EXPECT_EQ(s.materials[0].filamentSizes, std::vector<float>{1.75f});
        EXPECT_TRUE(s.profile2s.empty()); // one extruder

        const DatProfile& pla = DataMgr::getDatProfile(34, nozzle, 1, 1.75f);
        QStringList names;
        for (const auto& [name, p] : pla.profiles) {
            names << name;
            SCOPED_TRACE(name.toStdString());
            EXPECT_FLOAT_EQ(p.pathWidth, nozzle);
            EXPECT_GE(p.layerHeight, 0.25f * nozzle);
            EXPECT_LE(p.layerHeight, 0.8f * nozzle);
            EXPECT_LE(p.baseSpeed * p.pathWidth * p.layerHeight, p.maxVolumeSpeed);
            EXPECT_GE(p.extruderTemp0, 190.0f);
            EXPECT_LE(p.extruderTemp0, 230.0f);
            EXPECT_FLOAT_EQ(p.raftTopPathWidth, nozzle);
        }
        EXPECT_EQ(names.join(' '), "Standard Fine Fast");
        const auto byName = [&](const char* n) -> const SliceProfile& {
            return pla.profiles[size_t(names.indexOf(n))].second;
        };
        EXPECT_LT(byName("Fine").layerHeight, byName("Standard").layerHeight);
        EXPECT_LT(byName("Standard").layerHeight, byName("Fast").layerHeight);

        EXPECT_EQ(DataMgr::getMixableMaterialFilamentSizes(34, nozzle, 1, 1.75f),
                  (std::vector<std::pair<int, float>>{{1, 1.75f}}));
        EXPECT_TRUE(DataMgr::getMixableMaterialFilamentSizes(34, nozzle, 0, 1.75f).empty());
        const int plaAbs[2] = {1, 0};
        const float sizes[2] = {1.75f, 1.75f};
        EXPECT_EQ(errorOf([&] { DataMgr::getDatProfile2(34, nozzle, plaAbs, sizes); }),
                  "invalid material id");
    }
    EXPECT_EQ(errorOf([] { DataMgr::getDatProfile(34, 0.4f, 0, 1.75f); }), "invalid material id");
    EXPECT_THROW(DataMgr::getDatProfile(34, 0.5f, 1, 1.75f), std::out_of_range);
    EXPECT_EQ(errorOf([] { DataMgr::getDatProfile(35, 0.4f, 1, 1.75f); }), "invalid machine id");
}

// Every line of a shipped profile text sets a known key to a value of its kind
// that the expert dialog would accept for this machine and nozzle.
TEST(ShippedProfiles, TextsSetOnlyKnownKeysWithinTheEditorsRanges) {
    const DatMachine& vk = DataMgr::machine(34);
    const ProfileDatLoader db(QDir(QX_APP_DIR).filePath("profile.dat"));
    for (float nozzle : vk.nozzleDiameters) {
        const QString folder = DataMgr::solutionFolder(vk, nozzle);
        for (const char* quality : {"Standard", "Fine", "Fast"}) {
            SCOPED_TRACE((folder + "/" + quality).toStdString());
            const QMap<QString, QVariant> keys =
                SliceProfileLoader::parseIniText(db.getProfileDat(folder, "PLA-1.75", quality));
            EXPECT_FALSE(keys.isEmpty());
            for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
                const SliceProfileKey* k = findSliceProfileKey(it.key());
                ASSERT_NE(k, nullptr) << it.key().toStdString();
                const QString text = it.value().toString();
                if (k->kind == ProfileKind::Bool) {
                    EXPECT_TRUE(QStringList({"true", "false"}).contains(text))
                        << text.toStdString();
                    continue;
                }
                // No list is shipped yet; a list would need its own check here.
                ASSERT_TRUE(k->kind != ProfileKind::RangeList &&
                            k->kind != ProfileKind::LayerValueList &&
                            k->kind != ProfileKind::LayerList)
                    << it.key().toStdString();
                bool ok = false;
                const double v = k->kind == ProfileKind::Int ? text.toInt(&ok) : text.toDouble(&ok);
                ASSERT_TRUE(ok) << it.key().toStdString() << "=" << text.toStdString();
                if (k->kind == ProfileKind::Count) {
                    EXPECT_EQ(v, std::floor(v)) << it.key().toStdString();
                }
                if (k->hasRange()) {
                    EXPECT_GE(v, k->low) << it.key().toStdString();
                    EXPECT_LE(v, k->upper(vk, nozzle)) << it.key().toStdString();
                }
            }
        }
    }
}
