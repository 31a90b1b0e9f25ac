/*
 * Tests that the plain, custom and old profile readers refuse noise, oversized files, NUL bytes,
 * serialised non-float values, malformed sections and folders while leaving their targets as they
 * were, keep non-finite numbers out of profiles, and read truncated files without harm. readAll
 * primes each target with the same starting profile and marker identity values, runs all three
 * readers on one path and gathers the results. expectRefusedUntouched and allFinite then judge
 * those results, and DamagedProfileFiles writes each case into a fresh file in its own temporary
 * folder.
 */
#include "src/back/ProfileFile.h"

#include "src/back/SliceProfile.h"
#include "src/back/SliceProfileKeys.h"
#include "src/back/SliceProfileLoader.h"
#include "src/back/SliceProfileLoaderOld.h"
#include "support/ProfileCompare.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cmath>
#include <type_traits>

namespace {

// What each of the three readers made of one file.
struct Reads {
    bool plainOk = false, customOk = false, oldOk = false;
    SliceProfile plain;
    CustomSliceProfile custom;
    SliceProfile old;
    // The old reader's identity outputs are never primed, so a refused read must leave them at -1,
    // 0 and an empty name.
    int customMachine = -1, oldMachine = -1;
    float customNozzle = 0, oldNozzle = 0;
    QString customName, oldName;
};

const SliceProfile& start() {
    // Built once by shiftedProfile and copied into every target, so comparing with sameBits
    // afterwards shows whether a reader wrote anything.
    static const SliceProfile p = shiftedProfile();
    return p;
}

Reads readAll(const QString& path) {
    Reads r;
    r.plain = start();
    // Only the SliceProfile base of the custom profile is overwritten; its own fields keep their
    // defaults.
    static_cast<SliceProfile&>(r.custom) = start();
    r.old = start();
    // 34, 0.4 and "before" are markers: a refused read must leave them exactly as set here.
    r.customMachine = 34;
    r.customNozzle = 0.4f;
    r.customName = "before";
    // Each reader has its own target, so what one reader does cannot hide or change the result of
    // another.
    r.plainOk = SliceProfileLoader::loadStdProfile(path, r.plain);
    r.customOk = SliceProfileLoader::loadCustomProfile(path, r.custom, r.customMachine,
                                                       r.customNozzle, r.customName);
    r.oldOk = SliceProfileLoaderOld::loadProfile(path, r.old, r.oldMachine, r.oldNozzle, r.oldName);
    return r;
}

// Nothing non-finite ever enters a profile, whatever the file held.
::testing::AssertionResult allFinite(const SliceProfile& p) {
    for (const SliceProfileKey& k : sliceProfileKeys()) {
        bool finite = true;
        // std::visit picks the branch from the member pointer's type; members of any other type
        // leave finite true.
        std::visit(
            [&](auto member) {
                const auto& v = p.*member;
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, float>) {
                    finite = std::isfinite(v);
                } else if constexpr (std::is_same_v<T, SliceRangeCfgs>) {
                    for (const SliceRangeCfg& r : v) {
                        // Chained with && so that one non-finite element keeps the whole key
                        // marked as failed.
                        finite = finite && std::isfinite(r.value);
                    }
                } else if constexpr (std::is_same_v<T, LayerIdxValues>) {
                    for (const auto& e : v) {
                        finite = finite && std::isfinite(e.second);
                    }
                }
            },
            k.member);
        if (!finite) {
            // Reports only the first offending key.
            return ::testing::AssertionFailure() << k.key << " is not finite";
        }
    }
    return ::testing::AssertionSuccess();
}

void expectRefusedUntouched(const Reads& r) {
    EXPECT_FALSE(r.plainOk);
    EXPECT_FALSE(r.customOk);
    EXPECT_FALSE(r.oldOk);
    EXPECT_TRUE(sameBits(r.plain, start()));
    EXPECT_TRUE(sameBits(r.custom, start()));
    EXPECT_TRUE(sameBits(r.old, start()));
    EXPECT_EQ(r.customMachine, 34);
    EXPECT_EQ(r.customName, "before");
    EXPECT_EQ(r.oldMachine, -1);
    EXPECT_TRUE(r.oldName.isEmpty());
}

class DamagedProfileFiles : public ::testing::Test {
protected:
    QString write(const QByteArray& bytes) {
        // The counter gives each write its own name (f1.cfg, f2.cfg, ...), so a case array built
        // before its loop keeps every file distinct.
        const QString path = dir.filePath(QString("f%1.cfg").arg(++m_files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }
    QByteArray noise(int size) {
        QByteArray b(size, 0);
        // Seeding with the size means the 1000-byte and 10 MiB cases get different bytes, yet each
        // is the same on every run.
        QRandomGenerator gen(size); // the same noise every run
        for (char& c : b) {
            c = char(gen.generate());
        }
        return b;
    }
    QTemporaryDir dir;
    int m_files = 0;
};

} // namespace

TEST_F(DamagedProfileFiles, NoiseFoldersAndHugeFilesAreRefusedWithNothingChanged) {
    QByteArray manyKeys;
    // Appending valid lines until the size passes kMaxBytes means only the size can be the reason
    // for refusal.
    while (manyKeys.size() <= ProfileFile::kMaxBytes) {
        manyKeys += "rightTemp=215\nextruderTemp0=215\n";
    }
    QByteArray textWithNul("[General]\nlayerHeight=0.3\n");
    // Appended on its own because building a QByteArray from a C string stops at the first zero
    // byte.
    textWithNul.append('\0');
    const struct {
        const char* what;
        QString path;
    } cases[] = {
        {"binary noise", write(noise(1000))},
        {"10 MiB of noise", write(noise(10 * 1024 * 1024))},
        {"text beyond the size limit", write(manyKeys)},
        {"a NUL byte", write(textWithNul)},
        // Serialised values of other types than the writer's float: the
        // reader would rebuild them, and a polygon with a huge count crashes it.
        {"a serialised polygon", write("x=@Variant(\\0\\0\\0G\\x7f\\xff\\xff\\xf0)\n")},
        {"an escape spelling @", write("x=\\x40Variant(\\0\\0\\0\\n\\0\\0\\0\\x2\\0x)\n")},
        {"an octal @", write("x=\\100Variant(\\0\\0\\0\\n\\0\\0\\0\\x2\\0x)\n")},
        {"the mark spelled with escapes", write("x=@Var\\151ant(\\0\\0\\0G\\0)\n")},
        {"the mark split by quotes", write("x=\"@\"Variant(\\0\\0\\0G\\0)\n")},
        {"the mark after a skipped escape", write("x=@\\zVariant(\\0\\0\\0G\\0)\n")},
        {"a float header running on", write("x=@Variant(\\0\\0\\0\\x87a)\n")},
        {"a list element", write("x=a, @Variant(\\0\\0\\0G\\0)\n")},
        {"a malformed section", write("[General\nlayerHeight=0.3\n")},
        {"a folder", dir.path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectRefusedUntouched(readAll(c.path));
    }
}

TEST_F(DamagedProfileFiles, NonFiniteNumbersKeepTheTargetsValue) {
    const Reads r = readAll(write("[General]\n"
                                  "extruderTemp0=nan\n"
                                  "layerHeight=inf\n"
                                  "baseSpeed=1e40\n"
                                  "travelSpeed=-1e39\n"
                                  "retractLen0=nan\n"
                                  "fanLayerSpeeds0=\"[[1,2,1e300]]\"\n"
                                  "layerLHeights=\"[[1,\\\"nan\\\"]]\"\n"
                                  "platformTemp=abc\n"
                                  "rightTemp=nan\n"
                                  "infillDensity=inf\n"
                                  "wallEnable=nan\n"
                                  "[Custom]\n"
                                  "machineId=34\n"
                                  "nozzleSize=nan\n"
                                  "materialDensity0=1e39\n"));
    // ASSERT stops the test here, so the field checks below never run on a refused read.
    ASSERT_TRUE(r.plainOk && r.customOk && r.oldOk);
    for (const SliceProfile* p : {&r.plain, static_cast<const SliceProfile*>(&r.custom)}) {
        EXPECT_TRUE(allFinite(*p));
        EXPECT_EQ(p->extruderTemp0, start().extruderTemp0);
        EXPECT_EQ(p->layerHeight, start().layerHeight);
        EXPECT_EQ(p->baseSpeed, start().baseSpeed);
        EXPECT_EQ(p->travelSpeed, start().travelSpeed);
        // A non-finite value counts as absent, so the second set follows the first.
        EXPECT_EQ(p->retractLenE0, start().retractLen0);
        EXPECT_TRUE(SliceProfile::isEqualRangeCfgs(p->fanLayerSpeeds0, start().fanLayerSpeeds0));
        EXPECT_EQ(p->layerLHeights, start().layerLHeights);
        // Text that is not a number counts as absent too: never a 0 that
        // would reach the slicer as a setting.
        EXPECT_EQ(p->platformTemp, start().platformTemp);
    }
    // nozzleSize=nan leaves the primed 0.4 in place, just as the profile fields keep their
    // starting values.
    EXPECT_EQ(r.customNozzle, 0.4f);
    // 1e39 lies beyond float range; the test expects the custom field to read 0 afterwards.
    EXPECT_EQ(r.custom.materialDensity0, 0.0f);
    EXPECT_TRUE(allFinite(r.old));
    EXPECT_EQ(r.old.extruderTemp0, start().extruderTemp0);
    // The old reader is checked against the starting profile too, for the temperature, fill
    // density and wall flag fields.
    EXPECT_EQ(r.old.fillDensity, start().fillDensity);
    EXPECT_EQ(r.old.wallEnable, start().wallEnable);
}

TEST_F(DamagedProfileFiles, TruncatedFilesReadAsFarAsTheyGo) {
    CustomSliceProfile c;
    static_cast<SliceProfile&>(c) = shiftedProfile();
    c.materialName0 = "PLA";
    const QString whole = dir.filePath("whole.cfg");
    ASSERT_TRUE(SliceProfileLoader::saveCustomProfile(whole, c, 34, 0.4f, "Whole"));
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Cuts at 0, 41, 82 and so on, so an empty file is among the cases; a partial read may
    // succeed, but every value it yields must be finite.
    for (int cut = 0; cut < bytes.size(); cut += 41) {
        SCOPED_TRACE(cut);
        const Reads r = readAll(write(bytes.left(cut)));
        EXPECT_TRUE(allFinite(r.plain));
        EXPECT_TRUE(allFinite(r.custom));
        EXPECT_TRUE(allFinite(r.old));
        // Only a refused read is bound to leave its target unchanged.
        if (!r.plainOk) {
            EXPECT_TRUE(sameBits(r.plain, start()));
        }
        if (!r.customOk) {
            EXPECT_TRUE(sameBits(r.custom, start()));
            EXPECT_EQ(r.customName, "before");
        }
    }
}

TEST_F(DamagedProfileFiles, AMissingCustomGroupLeavesTheIdentityAlone) {
    // The identity sits in a group other than [Custom], so the custom read succeeds while the
    // machine, nozzle and name markers stay as primed.
    const Reads r = readAll(write("[General]\nlayerHeight=0.3\n[Other]\nprofileName=x\n"));
    ASSERT_TRUE(r.customOk);
    EXPECT_EQ(r.customMachine, 34);
    EXPECT_EQ(r.customNozzle, 0.4f);
    EXPECT_EQ(r.customName, "before");
    EXPECT_EQ(r.custom.layerHeight, 0.3f);
    EXPECT_TRUE(r.custom.materialName0.isEmpty());
}

TEST_F(DamagedProfileFiles, WithoutATemporaryFolderFilesAreReadInPlace) {
    const QString path = write("[General]\nlayerHeight=0.3\nrightTemp=199\n");
    const QByteArray tmp = qgetenv("TMPDIR");
    // TMPDIR points at a folder that does not exist, so the readers must work on the file in
    // place.
    qputenv("TMPDIR", QFile::encodeName(dir.filePath("gone")));
    const Reads r = readAll(path);
    SliceProfile old;
    int id = 0;
    float nozzle = 0;
    QString name;
    // The old reader on a missing file is expected to succeed, and to take the name "none" from
    // the file's base name.
    const bool oldMissingOk =
        SliceProfileLoaderOld::loadProfile(dir.filePath("none.qprofile"), old, id, nozzle, name);
    // Restored before the checks, so that a failed expectation here never leaves the changed
    // TMPDIR for later tests.
    qputenv("TMPDIR", tmp);
    EXPECT_TRUE(r.plainOk && r.customOk && r.oldOk);
    EXPECT_EQ(r.plain.layerHeight, 0.3f);
    EXPECT_EQ(r.old.extruderTemp0, 199.0f);
    EXPECT_TRUE(oldMissingOk);
    EXPECT_EQ(name, "none");
}
