/*
 * Tests the configuration manager against files in a temporary folder. Each test fills the
 * fixture's Sources, writes an INI file by hand or through the manager, builds a ConfigMgr with
 * load, and checks both its members and the bytes left on disk, read back with rawIni. The cases
 * cover a missing file, other versions that reset the file, values repaired to their ranges,
 * hand-written plain values, failing writes, damaged and extreme files, per-machine slicing
 * choices and profile files. The last tests use the process-wide instance and its static
 * operations, including the language shared with other threads.
 */
#include "src/back/ConfigMgr.h"

#include "src/back/DataMgr.h"
#include "src/back/PathMgr.h"
#include "src/back/SliceProfileKeys.h"
#include "src/back/SliceProfileLoader.h"
#include "src/back/TextMgr.h"
#include "src/back/Utils.h"
#include "support/ErrorText.h"
#include "support/ProfileCompare.h"

#include "qxmesh/src/Log.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>

namespace {

// Collects the log lines written while it lives.
class LogCapture {
public:
    // The sink gets the address of lines as its user pointer, so each logged text is appended to
    // this object's list.
    LogCapture() {
        qxmesh::setLogSink(
            [](qxmesh::LogLevel, const char* text, void* user) {
                *static_cast<QStringList*>(user) << QString::fromUtf8(text);
            },
            &lines);
    }
    // Clearing the sink keeps later log lines from reaching a destroyed list.
    ~LogCapture() { qxmesh::setLogSink(nullptr, nullptr); }
    // Counts the lines that contain part anywhere, so "not saved" counts the lines of every group.
    int count(const QString& part) const {
        return int(std::count_if(lines.begin(), lines.end(),
                                 [&](const QString& l) { return l.contains(part); }));
    }
    QStringList lines;
};

// The file as written: "group/key" to the text after "=", top-level keys
// without a group.
QMap<QString, QString> rawIni(const QString& path) {
    // A file that cannot be opened gives an empty map, which makes the tests' value checks see
    // empty strings.
    QFile file(path);
    QMap<QString, QString> keys;
    if (!file.open(QIODevice::ReadOnly)) {
        return keys;
    }
    QString group;
    // Splits on newline only; trimming then drops a trailing carriage return and surrounding
    // spaces.
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.startsWith('[') && text.endsWith(']')) {
            group = text.mid(1, text.size() - 2);
            // The General section holds the top-level keys, so its name is cleared and those keys
            // carry no group prefix, as in "version".
            if (group == "General") {
                group.clear();
            }
        } else if (text.contains('=')) {
            // Splits at the first "=", so a value that itself contains "=" stays whole. For
            // example, "windowRect = @Rect(1 2 3 4)" under [history] gives the key
            // "history/windowRect" with the value "@Rect(1 2 3 4)".
            const int eq = text.indexOf('=');
            const QString key = text.left(eq).trimmed();
            // A key repeated in one group keeps its last value, since QMap::insert replaces.
            keys.insert(group.isEmpty() ? key : group + "/" + key, text.mid(eq + 1).trimmed());
        }
    }
    return keys;
}

QStringList groupsOf(const QMap<QString, QString>& keys) {
    QStringList groups;
    for (const QString& k : keys.keys()) {
        const int slash = k.indexOf('/');
        // slash > 0 skips keys without a group, and the contains check keeps each group once; the
        // keys version, history/a and history/b give ["history"].
        if (slash > 0 && !groups.contains(k.left(slash))) {
            groups << k.left(slash);
        }
    }
    groups.sort();
    return groups;
}

// The nozzle diameters the slicing test writes a group for, one per entry, for machine 34.
constexpr float kNozzles34[] = {0.25f, 0.4f, 0.6f, 0.8f};

class ConfigMgrTest : public ::testing::Test {
protected:
    // Every test starts from a new temporary folder with no configuration file; machines and
    // defaults come from the DataMgr instance, so the expected defaults below follow its data.
    void SetUp() override {
        const DataMgr* data = DataMgr::instance();
        src.configFile = dir.filePath("config");
        src.sliceProfileDefDir = dir.filePath("slice_profile_def");
        QDir().mkpath(src.sliceProfileDefDir);
        src.documentDir = dir.filePath("Documents/Quovin3DSlicer");
        // A 1920 by 1080 screen with a 30-pixel title bar; the window rectangles expected below
        // and in expectUsable follow from these numbers.
        src.screen.dpi = 96;
        src.screen.availWidth = 1920;
        src.screen.availHeight = 1080;
        src.screen.titleBarHeight = 30;
        src.screen.frameWidth = 2;
        // With this system locale, the default language the tests expect is de_DE.
        src.systemLocale = "de_AT";
        for (const DatLanguage& l : data->languages()) {
            src.languages << l.name;
        }
        src.machines = &data->machines();
        src.supportDefaults = data->supportCfg();
        src.primeTowerDefaults = data->primeTowerCfg();
    }

    // ASSERT_TRUE in a void helper returns only from the helper, so a test that calls it goes on
    // after a failed open.
    void writeFile(const QByteArray& bytes) {
        QFile file(src.configFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // A file of the current version with the given INI text after it.
    void writeCurrent(const QByteArray& rest) { writeFile("version=5.4.0\n" + rest); }
    // Each call reads src as it is at that moment, so changes made to src before the call take
    // effect.
    std::unique_ptr<ConfigMgr> load() { return std::make_unique<ConfigMgr>(src); }
    // The settings class caches what it parsed by path, size and time: a
    // file rewritten at once with the same size needs a path of its own.
    void useNewFile() { src.configFile = dir.filePath(QString("config-%1").arg(++m_files)); }

    // What every configuration must be, whatever its file held.
    void expectUsable(const ConfigMgr& c, const char* what) {
        // SCOPED_TRACE adds what to every failure message in this check.
        SCOPED_TRACE(what);
        EXPECT_TRUE(src.languages.contains(c.language));
        EXPECT_TRUE(c.fontSize >= 0 && c.fontSize <= 2);
        EXPECT_TRUE(c.uiThemeType == 0 || c.uiThemeType == 1);
        EXPECT_TRUE(c.defExtruder == 0 || c.defExtruder == 1);
        EXPECT_TRUE(c.overhangThresh >= 20 && c.overhangThresh <= 75);
        const QRect& r = c.windowRect;
        // The rectangle must lie on the SetUp screen: at or below the 30-pixel title bar and
        // within 1920 by 1080.
        EXPECT_TRUE(r.width() > 0 && r.height() > 0 && r.left() >= 0 && r.top() >= 30 &&
                    r.right() < 1920 && r.bottom() < 1080);
        // EXPECT_NO_THROW expects machine to accept the stored id.
        EXPECT_NO_THROW(DataMgr::machine(c.machineId));
        for (const DatMachine& m : DataMgr::instance()->machines()) {
            const std::vector<float>& offered = m.nozzleDiameters;
            // at throws when a machine has no nozzle entry, so every machine needs one, and its
            // size must be one the machine offers.
            EXPECT_NE(std::find(offered.begin(), offered.end(), c.nozzleSizes.at(m.id)),
                      offered.end());
            for (float nozzle : offered) {
                const CfgSliceSimple& s = c.sliceSimpleCfgs.at(m.id).at(nozzle);
                EXPECT_TRUE(std::isfinite(s.filamentSize0) && std::isfinite(s.filamentSize1));
            }
        }
        // Bounds on the list sizes, which DamagedFilesGiveAUsableConfiguration tests by loading
        // 5000 files and 5000 printers.
        EXPECT_LE(c.recentFile.size(), 100);
        EXPECT_LE(int(c.machineInfos.size()), 1000);
        EXPECT_LE(c.disabledList.size(), 1000);
        EXPECT_TRUE(std::isfinite(c.supportCfg.overhagThresh));
        EXPECT_TRUE(std::isfinite(c.img2stlCfg.maxThickness));
    }

    QTemporaryDir dir;
    ConfigMgr::Sources src;

private:
    // The counter behind useNewFile's names, giving config-1, config-2 and so on.
    int m_files = 0;
};

} // namespace

// With no file, the defaults are loaded, configReset is set, and the reset writes the general_,
// history and ad groups with the current version.
TEST_F(ConfigMgrTest, NoFileGivesDefaultsAndAFreshFile) {
    auto c = load();
    EXPECT_TRUE(c->configReset);
    EXPECT_EQ(c->imaginaryVer, "5.8.3");
    EXPECT_EQ(c->language, "de_DE");
    EXPECT_EQ(c->fontSize, 0);
    EXPECT_EQ(c->windowRect, QRect(386, 172, 1148, 768));
    EXPECT_EQ(c->loadFileDir, src.documentDir);
    EXPECT_EQ(c->machineId, 34);
    EXPECT_EQ(c->nozzleSizes.at(34), 0.4f);
    EXPECT_TRUE(c->autoLayout && c->autoCheckUpdate && c->showOpenGLExcept);
    EXPECT_EQ(c->overhangThresh, 45.0f);
    EXPECT_EQ(c->supportCfg.type, 1);
    EXPECT_EQ(c->supportCfg.lineSpacing, 0.2);
    EXPECT_EQ(c->primeTowerCfg.number, 2);
    EXPECT_EQ(c->img2stlCfg.baseThickness, 0.6);
    EXPECT_TRUE(c->img2stlCfg.darkBulge);

    const auto keys = rawIni(src.configFile);
    EXPECT_EQ(keys.value("version"), "5.4.0");
    EXPECT_EQ(groupsOf(keys), QStringList({"ad", "general_", "history"}));
    EXPECT_EQ(keys.value("general_/language"), "de_DE");
    // QSettings stores a QRect as @Rect text and a float nozzle size as a binary @Variant, which
    // is checked by its prefix only.
    EXPECT_EQ(keys.value("history/windowRect"), "@Rect(386 172 1148 768)");
    EXPECT_EQ(keys.value("history/nozzleSize34").left(9), "@Variant(");
}

// Version 5.3.0 differs from the current one: fontSize, hideScanTip and recentFile survive, while
// showOpenGLExcept, windowRect and the support and slice groups return to their defaults and
// unknown keys leave the rewritten file.
TEST_F(ConfigMgrTest, OlderVersionKeepsGeneralAndHistoryOnly) {
    writeFile("version=5.3.0\nobsolete=1\n"
              "[general_]\nfontSize=2\nshowOpenGLExcept=false\nhideScanTip=true\nold=x\n"
              "[history]\nrecentFile=a.stl, b.stl\nwindowRect=@Rect(100 100 800 600)\n"
              "[support]\ntype=0\noverhagThresh=70\n"
              "[sliceSimple_34_0.4]\nmaterial0=5\n");
    auto c = load();
    EXPECT_TRUE(c->configReset);
    EXPECT_EQ(c->fontSize, 2);
    EXPECT_TRUE(c->hideScanTip);
    EXPECT_TRUE(c->showOpenGLExcept);
    EXPECT_EQ(c->recentFile, QStringList({"a.stl", "b.stl"}));
    EXPECT_EQ(c->windowRect, QRect(386, 172, 1148, 768)); // the default again
    EXPECT_EQ(c->supportCfg.type, 1);
    EXPECT_EQ(c->supportCfg.overhagThresh, 55.0);
    EXPECT_EQ(c->sliceSimpleCfgs.at(34).at(0.4f).material0, 1);

    const auto keys = rawIni(src.configFile);
    EXPECT_EQ(keys.value("version"), "5.4.0");
    EXPECT_EQ(groupsOf(keys), QStringList({"ad", "general_", "history"}));
    EXPECT_EQ(keys.value("general_/fontSize"), "2");
    EXPECT_EQ(keys.value("general_/showOpenGLExcept"), "true");
    EXPECT_EQ(keys.value("general_/hideScanTip"), "true");
    EXPECT_FALSE(keys.contains("obsolete"));
    EXPECT_FALSE(keys.contains("general_/old"));
}

// A current-version file is only read: its modification time is set three days back and must stay,
// and its bytes must not change, though fontSize=3 and an off-screen rectangle are repaired in
// memory.
TEST_F(ConfigMgrTest, CurrentFileIsNotWrittenAtStart) {
    writeCurrent("[general_]\nfontSize=3\n[history]\nwindowRect=@Rect(5000 0 100 100)\n");
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    {
        QFile file(src.configFile);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    QFile before(src.configFile);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();

    auto c = load();
    EXPECT_FALSE(c->configReset);
    EXPECT_EQ(c->fontSize, 1); // repaired in memory only
    QFile after(src.configFile);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
    EXPECT_EQ(QFileInfo(src.configFile).lastModified(), old);
}

// An out-of-range fontSize falls to 1, not 0; a nozzle of 0.3 becomes 0.25 while inf gives the
// default 0.4. A window at x=5000 with width 1152 moves to x=1920-1152=768, and its top 0 rises to
// 30.
TEST_F(ConfigMgrTest, StoredValuesAreRepaired) {
    const struct {
        const char* ini;
        std::function<bool(const ConfigMgr&)> check;
    } cases[] = {
        {"[general_]\nfontSize=-1", [](auto& c) { return c.fontSize == 1; }},
        {"[general_]\nfontSize=3", [](auto& c) { return c.fontSize == 1; }},
        {"[general_]\nfontSize=2", [](auto& c) { return c.fontSize == 2; }},
        {"[general_]\nuiThemeType=5", [](auto& c) { return c.uiThemeType == 0; }},
        {"[general_]\nuiThemeType=1", [](auto& c) { return c.uiThemeType == 1; }},
        {"[general_]\ndefExtruder=2", [](auto& c) { return c.defExtruder == 0; }},
        {"[general_]\noverhangThresh=19.9", [](auto& c) { return c.overhangThresh == 45.0f; }},
        {"[general_]\noverhangThresh=75", [](auto& c) { return c.overhangThresh == 75.0f; }},
        {"[general_]\noverhangThresh=nan", [](auto& c) { return c.overhangThresh == 45.0f; }},
        {"[general_]\noverhangThresh=abc", [](auto& c) { return c.overhangThresh == 45.0f; }},
        {"[general_]\nlanguage=xx_XX", [](auto& c) { return c.language == "de_DE"; }},
        {"[general_]\nlanguage=ja_JP", [](auto& c) { return c.language == "ja_JP"; }},
        {"[history]\nmachineId=99", [](auto& c) { return c.machineId == 34; }},
        {"[history]\nnozzleSize34=0.3", [](auto& c) { return c.nozzleSizes.at(34) == 0.25f; }},
        {"[history]\nnozzleSize34=0.8", [](auto& c) { return c.nozzleSizes.at(34) == 0.8f; }},
        {"[history]\nnozzleSize34=inf", [](auto& c) { return c.nozzleSizes.at(34) == 0.4f; }},
        {"[history]\nwindowRect=@Rect(5000 0 1152 800)",
         [](auto& c) { return c.windowRect == QRect(768, 30, 1152, 800); }},
        {"[history]\nwindowRect=@Rect(-20 -20 99999 -5)",
         [](auto& c) { return c.windowRect == QRect(386, 172, 1148, 768); }},
        {"[support]\noverhagThresh=inf", [](auto& c) { return c.supportCfg.overhagThresh == 55; }},
        {"[support]\ntype=0\ntreePostSize=4.5",
         [](auto& c) { return c.supportCfg.type == 0 && c.supportCfg.treePostSize == 4.5; }},
        {"[general_]\nhideScanTip=true", [](auto& c) { return c.hideScanTip; }},
    };
    for (const auto& c : cases) {
        // Each case gets a path of its own, because files of equal size written at once could hit
        // the settings cache.
        useNewFile();
        writeCurrent(c.ini);
        auto config = load();
        EXPECT_TRUE(c.check(*config)) << c.ini;
    }
}

// Values written by the manager and the same values typed as plain text must load alike: a comma
// list for the rectangle, a bare number for the nozzle, a quoted list in another order for the
// printers, and an ISO time for the map entry.
TEST_F(ConfigMgrTest, HandWrittenPlainValuesReadLikeWrittenOnes) {
    {
        auto c = load();
        c->overhangThresh = 50.5f;
        c->windowRect = QRect(10, 40, 1000, 700);
        c->nozzleSizes[34] = 0.6f;
        c->machineInfos = {"189,aa", "189,bb"};
        c->lastShowTimeMap = {{3, QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC)}};
        c->disabledList = {4, 7};
        c->sliceSimpleCfgs.at(34).at(0.4f).filamentSize0 = 2.85f;
        ASSERT_TRUE(c->writeGeneral() && c->writeHistory() && c->writeAd());
        ASSERT_TRUE(c->writeSliceSimple(34, 0.4f));
    }
    // Loads the file the block wrote, before useNewFile moves the path.
    auto written = load();
    useNewFile();
    writeCurrent("[general_]\noverhangThresh=50.5\n"
                 "[history]\nwindowRect=10, 40, 1000, 700\nnozzleSize34=0.6\n"
                 "machineInfos=\"189,bb\", \"189,aa\"\n"
                 "[ad]\nlastShowTimeMap\\3=2024-05-01T12:00:00Z\ndisabledList=4, 7\n"
                 "[sliceSimple_34_0.4]\nfilamentSize0=2.85\n");
    auto hand = load();
    EXPECT_EQ(hand->overhangThresh, written->overhangThresh);
    EXPECT_EQ(hand->windowRect, written->windowRect);
    EXPECT_EQ(hand->nozzleSizes, written->nozzleSizes);
    EXPECT_EQ(hand->machineInfos, written->machineInfos);
    EXPECT_EQ(hand->lastShowTimeMap, written->lastShowTimeMap);
    EXPECT_EQ(hand->disabledList, written->disabledList);
    EXPECT_EQ(hand->sliceSimpleCfgs.at(34).at(0.4f).filamentSize0, 2.85f);
    EXPECT_EQ(written->sliceSimpleCfgs.at(34).at(0.4f).filamentSize0, 2.85f);
    EXPECT_EQ(written->windowRect, QRect(10, 40, 1000, 700));
    EXPECT_EQ(written->lastShowTimeMap.size(), 1u);
}

// Written through QSettings directly. The ids "07" and "7" both become 7, and the one first in key
// order, "07", is kept; a non-number becomes 0; the repeated printer collapses into a sorted set.
TEST_F(ConfigMgrTest, AdvertisementIdsAndPrinterListsCollapse) {
    {
        QSettings s(src.configFile, QSettings::IniFormat);
        s.setValue("version", "5.4.0");
        s.setValue("ad/lastShowTimeMap",
                   QVariantMap{{"7", QDateTime(QDate(2020, 1, 1), QTime(0, 0))},
                               {"07", QDateTime(QDate(2021, 1, 1), QTime(0, 0))},
                               {"x", QDateTime(QDate(2022, 1, 1), QTime(0, 0))}});
        s.setValue("history/machineInfos", QStringList{"189,b", "189,a", "189,b"});
    }
    auto c = load();
    ASSERT_EQ(c->lastShowTimeMap.size(), 2u);
    EXPECT_EQ(c->lastShowTimeMap.at(7).date().year(), 2021); // "07" comes first
    EXPECT_EQ(c->lastShowTimeMap.at(0).date().year(), 2022); // not a number
    EXPECT_EQ(c->machineInfos, (std::set<QString>{"189,a", "189,b"}));
    ASSERT_TRUE(c->writeHistory());
    // The set is written back sorted, each entry quoted because it holds a comma.
    EXPECT_EQ(rawIni(src.configFile).value("history/machineInfos"), "\"189,a\", \"189,b\"");
}

// The file's folder is a regular file, so every write fails. Each failure logs one "not saved"
// line naming its group and calls the handler with the path, while the members keep the values
// that were set.
TEST_F(ConfigMgrTest, WritesThatFailAreReportedAndMembersStay) {
    // The configuration's folder is a regular file: nothing can be written.
    QFile blocker(dir.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    src.configFile = dir.filePath("blocked/config");

    LogCapture log;
    auto c = load();
    EXPECT_TRUE(c->configReset);
    EXPECT_EQ(log.count("not saved"), 3); // the reset's three groups

    // Each failed flush reaches the handler, with the file that could not
    // be written.
    QStringList told;
    c->setWriteFailedHandler([&](const QString& file) { told << file; });

    c->fontSize = 2;
    c->recentFile = QStringList{"x.stl"};
    c->supportCfg.treePostSize = 9;
    const std::pair<const char*, std::function<bool()>> writes[] = {
        {"general_", [&] { return c->writeGeneral(); }},
        {"history", [&] { return c->writeHistory(); }},
        {"ad", [&] { return c->writeAd(); }},
        {"support", [&] { return c->writeSupport(); }},
        {"primeTower", [&] { return c->writePrimeTower(); }},
        {"img2stl", [&] { return c->writeImg2Stl(); }},
        {"sliceSimple_34_0.4", [&] { return c->writeSliceSimple(34, 0.4f); }},
        {"sliceExpert_34_0.8", [&] { return c->writeSliceExpert(34, 0.8f); }},
    };
    for (const auto& [group, write] : writes) {
        const QString line = QString("(%1) not saved").arg(group);
        // Counting before and after each write shows exactly one new line per failure.
        const int before = log.count("not saved"), beforeGroup = log.count(line);
        EXPECT_FALSE(write()) << group;
        EXPECT_EQ(log.count("not saved"), before + 1) << group;
        EXPECT_EQ(log.count(line), beforeGroup + 1) << group;
        EXPECT_EQ(told, QStringList{src.configFile}) << group;
        told.clear();
    }
    EXPECT_EQ(c->fontSize, 2);
    EXPECT_EQ(c->recentFile, QStringList{"x.stl"});
    EXPECT_EQ(c->supportCfg.treePostSize, 9.0);

    // Once the folder can be made, the next write succeeds and carries what
    // was set meanwhile.
    ASSERT_TRUE(QFile::remove(dir.filePath("blocked")));
    EXPECT_TRUE(c->writeImg2Stl());
    EXPECT_TRUE(told.isEmpty());
    const auto keys = rawIni(src.configFile);
    // Only img2stl was written, yet the version, general_ and support keys appear as well.
    EXPECT_EQ(keys.value("version"), "5.4.0");
    EXPECT_EQ(keys.value("general_/fontSize"), "2");
    EXPECT_EQ(keys.value("support/treePostSize"), "9");
}

// Cuts a complete file every 37 bytes, writes random bytes from a fixed seed, and loads a file
// with 5000 entries and values at the limits of their types; every result must pass expectUsable.
TEST_F(ConfigMgrTest, DamagedFilesGiveAUsableConfiguration) {
    // A file the program wrote, with every group.
    {
        auto c = load();
        c->recentFile = QStringList{"/a/b.stl", "/c/d.3mf"};
        c->machineInfos = {"189,aa:bb"};
        c->lastShowTimeMap = {{1, QDateTime::currentDateTimeUtc()}};
        c->writeSupport();
        c->writePrimeTower();
        c->writeImg2Stl();
        c->writeSliceSimple(34, 0.4f);
        c->writeSliceExpert(34, 0.4f);
    }
    QFile good(src.configFile);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray whole = good.readAll();
    good.close();

    // cut starts at 0, so an empty file is tried too.
    for (int cut = 0; cut < whole.size(); cut += 37) {
        useNewFile();
        writeFile(whole.left(cut));
        expectUsable(*load(), "truncated");
    }
    // The fixed seed 1234 makes the garbage the same in every run.
    QRandomGenerator random(1234);
    for (int round = 0; round < 20; ++round) {
        QByteArray garbage(int(random.bounded(1, 4000)), '\0');
        for (char& b : garbage) {
            b = char(random.bounded(256));
        }
        // Half of them behind a valid head, so the groups are entered.
        useNewFile();
        writeFile(round % 2 ? "version=5.4.0\n[history]\n" + garbage : garbage);
        expectUsable(*load(), "garbage");
    }

    QByteArrayList files, printers;
    for (int i = 0; i < 5000; ++i) {
        files << QByteArray::number(i) + ".stl";
        printers << "m" + QByteArray::number(i);
    }
    const QByteArray many = "version=5.4.0\n[history]\nrecentFile=" + files.join(", ");
    const QByteArray infos = "machineInfos=" + printers.join(", ");
    // The values overflow their types or are not finite: 64-bit extremes for an int rectangle,
    // -inf, a font size beyond int, a huge double, nan and binary variants.
    const QByteArray extreme =
        "\nwindowRect=9223372036854775807 1 9223372036854775807 -9223372036854775808\n" + infos +
        "\nnozzleSize34=@Variant(\\0\\0\\0\\x87\\x7f\\xc0\\0\\0)\nmachineId=-2147483648\n"
        "[general_]\noverhangThresh=-inf\nfontSize=99999999999\nlanguage=@Variant(\\x1\\x2)\n"
        "[support]\ntreeBaseSize=1e400\n[img2stl]\nmaxThickness=nan\n"
        "[sliceSimple_34_0.4]\nfilamentSize0=inf\nfilamentSize1=@Variant(\\0\\0\\0\\x87\\x7f\\x80"
        "\\0\\0)\n";
    useNewFile();
    writeFile(many + extreme);
    auto c = load();
    expectUsable(*c, "extreme values");
    EXPECT_EQ(c->recentFile.last(), "4999.stl");
    // Non-finite numbers fall back to their defaults, 1.75 and 4.0 here, while the long recent
    // list keeps 4999.stl as its last entry.
    EXPECT_EQ(c->sliceSimpleCfgs.at(34).at(0.4f).filamentSize0, 1.75f);
    EXPECT_EQ(c->img2stlCfg.maxThickness, 4.0);
}

// --- Per-machine slicing choices ------------------------------------------------

TEST_F(ConfigMgrTest, SlicingChoicesPerMachineAndNozzle) {
    // Machine 34 has four nozzle groups. The 0.4 defaults are checked, then every nozzle gets Fine
    // and material1=3, and both its groups are written.
    auto c = load();
    ASSERT_EQ(c->sliceSimpleCfgs.at(34).size(), 4u);
    const CfgSliceSimple& simple = c->sliceSimpleCfgs.at(34).at(0.4f);
    EXPECT_EQ(simple.material0, 1);
    EXPECT_EQ(simple.material1, 1);
    EXPECT_EQ(simple.filamentSize0, 1.75f);
    EXPECT_EQ(simple.filamentSize1, 1.75f);
    EXPECT_EQ(simple.supportExtruder, 0);
    EXPECT_EQ(simple.qualityName, "Standard");

    for (float nozzle : kNozzles34) {
        c->sliceSimpleCfgs.at(34).at(nozzle).qualityName = "Fine";
        c->sliceExpertCfgs.at(34).at(nozzle).material1 = 3;
        ASSERT_TRUE(c->writeSliceSimple(34, nozzle));
        ASSERT_TRUE(c->writeSliceExpert(34, nozzle));
    }
    const auto keys = rawIni(src.configFile);
    EXPECT_EQ(groupsOf(keys),
              QStringList({"ad", "general_", "history", "sliceExpert_34_0.25", "sliceExpert_34_0.4",
                           "sliceExpert_34_0.6", "sliceExpert_34_0.8", "sliceSimple_34_0.25",
                           "sliceSimple_34_0.4", "sliceSimple_34_0.6", "sliceSimple_34_0.8"}));
    EXPECT_EQ(keys.value("sliceSimple_34_0.4/supportExtruder"), "0");
    // supportExtruder is written in the simple group only.
    EXPECT_FALSE(keys.contains("sliceExpert_34_0.4/supportExtruder"));

    auto again = load();
    EXPECT_EQ(again->sliceSimpleCfgs.at(34).at(0.6f).qualityName, "Fine");
    EXPECT_EQ(again->sliceExpertCfgs.at(34).at(0.25f).material1, 3);
    EXPECT_EQ(again->sliceExpertCfgs.at(34).at(0.25f).filamentSize0, 1.75f);

    // A nozzle or machine without a group makes the write throw std::out_of_range instead of
    // creating one.
    EXPECT_THROW(again->writeSliceSimple(34, 0.5f), std::out_of_range);
    EXPECT_THROW(again->writeSliceExpert(35, 0.4f), std::out_of_range);
}

// Each built-in named profile of machine 34 at 0.4 must appear under its key with its layer height
// and temperature; profile2 entries add to the count, and since keys may coincide the map can be
// smaller.
TEST_F(ConfigMgrTest, ExpertProfilesStartFromTheBuiltInOnes) {
    auto c = load();
    const auto& profiles = c->sliceExpertProfiles.at(34).at(0.4f);
    std::size_t expected = 0;
    const DatSolution& solution = DataMgr::machine(34).solutions.at(0.4f);
    for (const DatProfile& p : solution.profiles) {
        for (const DatNamedProfile& named : p.profiles) {
            ++expected;
            const QString key =
                ConfigMgr::sliceProfileKey(p.materialId, p.filamentSize, named.first);
            ASSERT_TRUE(profiles.count(key)) << key.toStdString();
            EXPECT_EQ(profiles.at(key).layerHeight, named.second.layerHeight);
            EXPECT_EQ(profiles.at(key).extruderTemp0, named.second.extruderTemp0);
        }
    }
    for (const DatProfile2& p : solution.profile2s) {
        expected += p.profiles.size();
    }
    EXPECT_GE(expected, profiles.size()); // equal keys share one entry
    EXPECT_TRUE(profiles.count("1_1.75_Standard"));
    // The file name joins machine, nozzle and key with underscores inside the profile folder.
    EXPECT_EQ(c->profileFilePath(34, 0.4f, "1_1.75_Standard"),
              src.sliceProfileDefDir + "/34_0.4_1_1.75_Standard");
}

// A partial profile file changes only the keys it holds over the built-in values, and an empty
// file leaves the built-in profile; both are read although the old version resets the
// configuration.
TEST_F(ConfigMgrTest, EditedProfileFilesOverlayTheBuiltInOnesAndSurviveAReset) {
    const DatProfile& builtIns = DataMgr::getDatProfile(34, 0.4f, 1, 1.75f);
    ASSERT_GE(builtIns.profiles.size(), 2u);
    const DatNamedProfile& standard = builtIns.profiles.front();
    const DatNamedProfile& second = builtIns.profiles[1];
    ASSERT_EQ(standard.first, "Standard");
    const QString secondKey = ConfigMgr::sliceProfileKey(1, 1.75f, second.first);
    const QString path = dir.filePath("slice_profile_def/34_0.4_1_1.75_Standard");
    auto writeProfile = [](const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    writeProfile(path, "[General]\nlayerHeight=0.3\nbaseSpeed=44\n");
    writeProfile(
        dir.filePath("slice_profile_def/" + ConfigRules::profileFileName(34, 0.4f, secondKey)), "");
    writeFile("version=5.0.0\n"); // another version: the configuration is reset
    auto c = load();
    EXPECT_TRUE(c->configReset);
    auto& profiles = c->sliceExpertProfiles.at(34).at(0.4f);
    SliceProfile want = standard.second;
    want.layerHeight = 0.3f;
    want.baseSpeed = 44;
    EXPECT_TRUE(sameBits(profiles.at("1_1.75_Standard"), want));
    EXPECT_TRUE(sameBits(profiles.at(secondKey), second.second));

    // A save writes the whole key set, so from then on the file alone holds
    // the profile.
    profiles.at("1_1.75_Standard").fillDensity = 0.42f;
    EXPECT_TRUE(c->writeSliceExpertProfile(34, 0.4f, "1_1.75_Standard"));
    // After a save the file holds every profile key.
    EXPECT_EQ(std::size_t(QSettings(path, QSettings::IniFormat).allKeys().size()),
              sliceProfileKeys().size());
    want.fillDensity = 0.42f;
    auto again = load();
    EXPECT_TRUE(sameBits(again->sliceExpertProfiles.at(34).at(0.4f).at("1_1.75_Standard"), want));
    // An unknown key throws instead of creating a profile.
    EXPECT_THROW(c->writeSliceExpertProfile(34, 0.4f, "1_1.75_Nothing"), std::out_of_range);

    // A profile file that cannot be read leaves the built-in profile.
    writeProfile(path, QByteArray(64, '\x01'));
    auto damaged = load();
    EXPECT_TRUE(sameBits(damaged->sliceExpertProfiles.at(34).at(0.4f).at("1_1.75_Standard"),
                         standard.second));
}

// A nozzle the machine offers without a solution gets an empty profile map, but still a simple
// configuration with Standard quality.
TEST_F(ConfigMgrTest, NozzleWithoutBuiltInProfilesGetsNone) {
    std::vector<DatMachine> machines{DataMgr::machine(34)};
    machines[0].solutions.erase(0.6f);
    // src.machines points at this local copy, which must outlive the load below.
    src.machines = &machines;
    auto c = load();
    EXPECT_TRUE(c->sliceExpertProfiles.at(34).at(0.6f).empty());
    EXPECT_FALSE(c->sliceExpertProfiles.at(34).at(0.4f).empty());
    EXPECT_EQ(c->sliceSimpleCfgs.at(34).at(0.6f).qualityName, "Standard");
}

// --- The one instance -------------------------------------------------------------

TEST(ConfigMgrInstance, StaticOperationsReachTheOneInstance) {
    // Uses the process instance, reached both directly and through the static functions, which
    // must give the same objects.
    ConfigMgr* c = ConfigMgr::instance();
    EXPECT_EQ(ConfigMgr::cfgSliceSimple(34, 0.4f).qualityName, "Standard");
    EXPECT_EQ(&ConfigMgr::cfgSliceExpert(34, 0.8f), &c->sliceExpertCfgs.at(34).at(0.8f));
    // The message is std::map::at's, so an unknown nozzle reaches the map lookup unchanged.
    EXPECT_EQ(errorOf([] { ConfigMgr::cfgSliceSimple(34, 0.5f); }), "map::at:  key not found");
    EXPECT_THROW(ConfigMgr::cfgSliceExpert(1, 0.4f), std::out_of_range);
    EXPECT_THROW(static_cast<void>(ConfigMgr::syncSliceSimple(34, 0.3f)), std::out_of_range);

    const int ids[2] = {1, 1};
    const float sizes[2] = {1.75f, 1.75f};
    EXPECT_THROW(ConfigMgr::cfgSliceExpertProfile2(34, 0.4f, ids, sizes, "None"),
                 std::out_of_range);
    SliceProfile& p = ConfigMgr::cfgSliceExpertProfile(34, 0.4f, 1, 1.75f, "Standard");
    EXPECT_EQ(&p, &c->sliceExpertProfiles.at(34).at(0.4f).at("1_1.75_Standard"));
    p.layerHeight = 0.16f;
    // The sync writes the profile file, read back with the standard loader.
    EXPECT_TRUE(ConfigMgr::syncSliceExpertProfile(34, 0.4f, 1, 1.75f, "Standard"));
    SliceProfile stored;
    EXPECT_TRUE(SliceProfileLoader::loadStdProfile(
        ConfigMgr::sliceProfileFileName(34, 0.4f, "1_1.75_Standard"), stored));
    EXPECT_EQ(stored.layerHeight, 0.16f);

    // A "/" in a key becomes 47, its character code, so the name stays one path component.
    EXPECT_EQ(ConfigMgr::sliceProfileFileName(34, 0.4f, "1_1.75_Fine/Fast"),
              Utils::joinPath(PathMgr::instance()->sliceProfileDefDir, "34_0.4_1_1.75_Fine47Fast"));

    ConfigMgr::cfgSliceSimple(34, 0.25f).material0 = 7;
    EXPECT_TRUE(ConfigMgr::syncSliceSimple(34, 0.25f));
    const QString file = Utils::joinPath(PathMgr::instance()->userDir, "config");
    EXPECT_EQ(rawIni(file).value("sliceSimple_34_0.25/material0"), "7");
}

// A reader thread polls sharedLanguage while this thread syncs alternating languages; the reader
// must only ever see a written value, and a language that is set but not synced stays hidden.
TEST(ConfigMgrInstance, OtherThreadsReadTheLanguageOnceWritten) {
    ConfigMgr* c = ConfigMgr::instance();
    const QString first = c->language;
    EXPECT_EQ(ConfigMgr::sharedLanguage(), first);
    EXPECT_EQ(ConfigMgr::sharedImaginaryVer(), c->imaginaryVer);

    std::atomic<bool> stop{false};
    std::atomic<int> odd{0};
    std::thread reader([&] {
        while (!stop) {
            const QString l = ConfigMgr::sharedLanguage();
            if (l != first && l != "ja_JP" && l != "pl_PL") {
                ++odd;
            }
        }
    });
    for (int i = 0; i < 20; ++i) {
        c->language = i % 2 ? "ja_JP" : "pl_PL";
        EXPECT_TRUE(ConfigMgr::syncGeneral());
    }
    c->language = "ko_KR"; // not yet written: other threads keep the last written
    EXPECT_EQ(ConfigMgr::sharedLanguage(), "ja_JP");
    stop = true;
    reader.join();
    EXPECT_EQ(odd, 0);
    // One sync publishes both the language and imaginaryVer.
    c->imaginaryVer = "9.9.9";
    EXPECT_TRUE(ConfigMgr::syncGeneral());
    EXPECT_EQ(ConfigMgr::sharedLanguage(), "ko_KR");
    EXPECT_EQ(ConfigMgr::sharedImaginaryVer(), "9.9.9");
}

// Each sync also sets the interface texts' language.
TEST(ConfigMgrInstance, TheInterfaceTextsTakeTheStoredLanguage) {
    ConfigMgr* c = ConfigMgr::instance();
    c->language = "fr_FR";
    ASSERT_TRUE(ConfigMgr::syncGeneral());
    EXPECT_EQ(TextMgr::env().language(), "fr_FR");
    c->language = "ru_RU";
    ASSERT_TRUE(ConfigMgr::syncGeneral());
    EXPECT_EQ(TextMgr::env().language(), "ru_RU");
}
