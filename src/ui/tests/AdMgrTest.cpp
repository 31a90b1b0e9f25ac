// The advertisements: reading the stored index and the choice with a test
// clock, the window, and the hourly download against a local test server,
// with hostile editions, the install lock and stopping.
#include "src/ui/dialogs/AdMgr.h"
#include "src/ui/dialogs/AdDlg.h"
#include "src/ui/frame/ImgPushBtn.h"

#include "support/HttpTestServer.h"
#include "support/TaskRecorder.h"
#include "support/TestLanguage.h"
#include "support/UiTestApp.h"

#include "src/back/ConfigMgr.h"
#include "src/back/PathMgr.h"
#include "src/back/UiStateMgr.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QSettings>
#include <QSystemSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

// Catches the addresses the program asks the desktop to open.
class AdOpenedUrls : public QObject {
    Q_OBJECT
public:
    // Handles four schemes, javascript among them, so any address the program passes to the
    // desktop lands in urls instead of leaving the test; the destructor removes every handler so
    // one test's catcher never sees another test's addresses.
    AdOpenedUrls() {
        for (const char* scheme : {"http", "https", "file", "javascript"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~AdOpenedUrls() override {
        for (const char* scheme : {"http", "https", "file", "javascript"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QStringList urls;
public slots:
    void open(const QUrl& url) { urls << url.toString(); }
};

namespace {

using qxtest::waitFor;

// The fixture's now starts here and the clock installed in SetUp returns now, so item times and
// expected show times are all set relative to this value.
const QDateTime kNow(QDate(2026, 6, 1), QTime(12, 0, 0));

QString iso(const QDateTime& t) {
    return t.toString(Qt::ISODate);
}

// Encodes a solid picture of the given size as PNG bytes in memory, ready to be written to the ad
// folder or served.
QByteArray png(int w, int h, QColor colour = Qt::red) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The CRC-32 that PNG chunks carry, computed a bit at a time: start from all ones, fold in each
// byte, shift eight times, and invert at the end.
quint32 crc32(const QByteArray& data) {
    quint32 c = 0xffffffffu;
    for (char ch : data) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (c >> 1) ^ 0xedb88320u : c >> 1;
    }
    return c ^ 0xffffffffu;
}

// A small PNG whose header claims another size.
QByteArray pngClaiming(int w, int h) {
    // The PNG layout fixes the offsets: 8 signature bytes, the header chunk's length at 8 and type
    // at 12, width at 16 and height at 20, big-endian; after its 13 data bytes the CRC sits at 29,
    // covering the 17 bytes of type and data from 12. Recomputing that CRC keeps the chunk well
    // formed, so only the claimed size differs from the real 4 x 4 pixels.
    QByteArray bytes = png(4, 4);
    // Writes v big-endian: k = 0 puts bits 24 to 31 first.
    auto put = [&](int at, quint32 v) {
        for (int k = 0; k < 4; ++k)
            bytes[at + k] = char((v >> (24 - 8 * k)) & 0xff);
    };
    put(16, quint32(w));
    put(20, quint32(h));
    put(29, crc32(bytes.mid(12, 17)));
    return bytes;
}

// One item of an index, as the service writes it.
struct Item {
    // The defaults make an item live at kNow (a day either side), held back by no interval, able
    // to be disabled, with an English link and picture, so a lone default item is chosen.
    int id = 1;
    QDateTime begin = kNow.addDays(-1);
    QDateTime end = kNow.addDays(1);
    qint64 interval = 0;
    bool canDisable = true;
    std::map<QString, QString> keys = {{"url_en_US", "https://shop.example/a"},
                                       {"img_en_US", "a.png"}};
};

// Builds index text in INI form with a General section and sections item0, item1 and so on in
// vector order; a non-empty itemCount is written instead of the real count, so a case can claim
// items that are absent.
QByteArray indexText(const QString& version, const QDateTime& updateTime,
                     const std::vector<Item>& items, const QString& itemCount = QString()) {
    QByteArray text = "[General]\nversion=" + version.toUtf8() +
                      "\nupdateTime=" + iso(updateTime).toUtf8() + "\nitemCount=" +
                      (itemCount.isEmpty() ? QString::number(items.size()) : itemCount).toUtf8() +
                      "\n";
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        // The two-argument arg fills %3 and %4 in one call, and every other arg fills the lowest
        // number left.
        text += QString("\n[item%1]\nid=%2\nbeginTime=%3\nendTime=%4\nshowInterval=%5\n"
                        "canDisable=%6\n")
                    .arg(i)
                    .arg(it.id)
                    .arg(iso(it.begin), iso(it.end))
                    .arg(it.interval)
                    .arg(it.canDisable ? "true" : "false")
                    .toUtf8();
        for (const auto& [k, v] : it.keys)
            text += (k + "=" + v + "\n").toUtf8();
    }
    return text;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Maps every plain file in the folder to its bytes, so comparing two snapshots shows whether any
// file appeared, vanished or changed.
std::map<QString, QByteArray> snapshot(const QString& dir) {
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(dir).entryList(QDir::Files)) {
        QFile f(dir + "/" + name);
        f.open(QIODevice::ReadOnly);
        files[name] = f.readAll();
    }
    return files;
}

// Base classes are built before members, so inheriting this makes the UI application exist before
// the fixture's temporary folders and test server are created.
struct UiAppFirst {
    UiAppFirst() { ensureUiApp(); }
};

class AdTest : public ::testing::Test, private UiAppFirst {
protected:
    // Each test starts from English, no show times, no disabled ids and font size 0, with the
    // configuration file written to match; the clock makes AdMgr read the fixture's now, so a test
    // moves time just by assigning it.
    void SetUp() override {
        ConfigMgr* config = ConfigMgr::instance();
        config->language = "en_US";
        config->lastShowTimeMap.clear();
        config->disabledList.clear();
        EXPECT_TRUE(ConfigMgr::syncAd());
        UiStateMgr::instance()->setFontSize(FontSize(0), nullptr);
        AdMgr::setClock([this] { return now; });
    }
    // Removing the clock lets later code use the real time.
    void TearDown() override { AdMgr::setClock({}); }

    // Points the manager at the fixture's folders and at the test server's adInfo1; the address is
    // captured by value so the lambda stays valid after this returns.
    AdMgr::Options options(int timeoutMs = 1500) {
        AdMgr::Options o;
        o.adDir = adDir.path();
        o.tempDir = tempDir.path();
        const QString url = server.url("adInfo1");
        o.infoUrl = [url] { return url; };
        o.timeoutMs = timeoutMs;
        return o;
    }

    // Each stored index gets a time of its own: the toolkit keeps a settings
    // file it has read, and reads it again only when its size or its time
    // changed, which two indexes written within a second may not do.
    void store(const QByteArray& index) {
        const QString path = adDir.path() + "/adInfo";
        writeFile(path, index);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(++m_stores),
                                     QFileDevice::FileModificationTime));
    }
    // Counts stores so each file time lies one second beyond the previous one.
    int m_stores = 0;

    // Reads the configuration file on disk rather than the singleton, to check what was actually
    // written.
    QVariant configValue(const QString& key) {
        QSettings file(PathMgr::instance()->userDir + "/config", QSettings::IniFormat);
        return file.value(key);
    }

    QDateTime now = kNow;
    QTemporaryDir adDir;
    QTemporaryDir tempDir;
    HttpTestServer server;
};

// ---- Reading and choice -------------------------------------------------

struct ChoiceCase {
    const char* name;
    QString version;
    std::vector<Item> items;
    QString language;
    std::map<int, QDateTime> shown;
    int expected;
};

// Each case stores an index, sets language and show times, and expects the chosen item's index or
// -1. From the cases: only versions starting with 2. are read; begin and end times are inclusive;
// with a 3600 s interval an item shown 3599 s ago waits and one shown 3600 s ago is due; never
// shown beats shown and the first wins a tie; among shown items the one unseen longest wins;
// French falls back on English keys, yet a French link of NONE hides the item; a missing picture
// or a javascript link excludes it.
TEST_F(AdTest, ReadingAndChoiceFollowVersionTimeIntervalOrderAndLanguage) {
    auto item = [](int id, std::function<void(Item&)> edit = {}) {
        Item it;
        it.id = id;
        if (edit)
            edit(it);
        return it;
    };
    const std::vector<ChoiceCase> cases = {
        {"version 1.9 ignored", "1.9", {item(1)}, "en_US", {}, -1},
        {"version 20 ignored", "20", {item(1)}, "en_US", {}, -1},
        {"version 2.0.1 read", "2.0.1", {item(1)}, "en_US", {}, 0},
        {"begin now", "2.0", {item(1, [](Item& i) { i.begin = kNow; })}, "en_US", {}, 0},
        {"end now", "2.0", {item(1, [](Item& i) { i.end = kNow; })}, "en_US", {}, 0},
        {"not begun",
         "2.0",
         {item(1, [](Item& i) { i.begin = kNow.addSecs(1); })},
         "en_US",
         {},
         -1},
        {"ended", "2.0", {item(1, [](Item& i) { i.end = kNow.addSecs(-1); })}, "en_US", {}, -1},
        {"shown 3599 s ago",
         "2.0",
         {item(1, [](Item& i) { i.interval = 3600; })},
         "en_US",
         {{1, kNow.addSecs(-3599)}},
         -1},
        {"shown 3600 s ago",
         "2.0",
         {item(1, [](Item& i) { i.interval = 3600; })},
         "en_US",
         {{1, kNow.addSecs(-3600)}},
         0},
        {"two never shown: first wins", "2.0", {item(1), item(2)}, "en_US", {}, 0},
        {"shown loses to never shown",
         "2.0",
         {item(1), item(2)},
         "en_US",
         {{1, kNow.addDays(-30)}},
         1},
        {"older showing first",
         "2.0",
         {item(1), item(2)},
         "en_US",
         {{1, kNow.addDays(-2)}, {2, kNow.addDays(-3)}},
         1},
        {"French falls back on English", "2.0", {item(1)}, "fr_FR", {}, 0},
        {"French link NONE hides",
         "2.0",
         {item(1, [](Item& i) { i.keys["url_fr_FR"] = "NONE"; })},
         "fr_FR",
         {},
         -1},
        {"no picture",
         "2.0",
         {item(1, [](Item& i) { i.keys.erase("img_en_US"); })},
         "en_US",
         {},
         -1},
        {"javascript link",
         "2.0",
         {item(1, [](Item& i) { i.keys["url_en_US"] = "javascript:alert(1)"; })},
         "en_US",
         {},
         -1},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        store(indexText(c.version, kNow.addDays(-1), c.items));
        ConfigMgr::instance()->language = c.language;
        ConfigMgr::instance()->lastShowTimeMap = c.shown;
        AdMgr mgr(options());
        mgr.readAdInfo();
        EXPECT_EQ(mgr.getShowItem(), c.expected);
        // The update time is known exactly when the index was read.
        EXPECT_EQ(mgr.knownUpdateTime().isValid(), c.version.startsWith("2."));
    }
}

// store gives the second index a later file time, so the settings reader sees it; two items
// becoming one shows the list is replaced, not appended to.
TEST_F(AdTest, ASecondReadingReplacesTheItems) {
    store(indexText("2.0", kNow, {Item(), Item()}));
    AdMgr mgr(options());
    mgr.readAdInfo();
    store(indexText("2.0", kNow.addSecs(1), {Item()}));
    mgr.readAdInfo();
    EXPECT_EQ(mgr.items().size(), 1);
    EXPECT_EQ(mgr.knownUpdateTime(), kNow.addSecs(1));
}

// Id 7's show time is written first so the stored map has a value to compare with; the dialog must
// return 0 and leave both the file and the in-memory map without id 1.
TEST_F(AdTest, AnItemWithoutLinkIsChosenButNotShownNorRecorded) {
    Item it;
    it.keys.erase("url_en_US");
    store(indexText("2.0", kNow, {it}));
    writeFile(adDir.path() + "/a.png", png(40, 30));
    ConfigMgr::instance()->lastShowTimeMap = {{7, kNow.addDays(-9)}};
    EXPECT_TRUE(ConfigMgr::syncAd());
    const QVariant before = configValue("ad/lastShowTimeMap");
    AdMgr mgr(options());
    mgr.readAdInfo();
    ASSERT_EQ(mgr.getShowItem(), 0);
    QWidget parent;
    AdDlg dlg(&parent, adDir.path());
    EXPECT_EQ(dlg.exec(mgr.items()[0]), 0);
    EXPECT_EQ(configValue("ad/lastShowTimeMap"), before);
    EXPECT_EQ(ConfigMgr::instance()->lastShowTimeMap.count(1), 0u);
}

TEST_F(AdTest, TheDisabledListKeepsFifteenIdsAndIsWrittenOnEveryChange) {
    QWidget parent;
    AdDlg dlg(&parent, adDir.path());
    // Sixteen ids are each ticked and rejected in turn; the list keeps the fifteen most recent, so
    // id 1 is dropped and 2 to 16 remain in order.
    for (int id = 1; id <= 16; ++id) {
        writeFile(adDir.path() + "/a.png", png(40, 30));
        AdItem ad;
        ad.id = id;
        ad.canDisable = true;
        ad.urls["url_en_US"] = "https://shop.example/a";
        ad.imgs["img_en_US"] = "a.png";
        answerNextModal([](QWidget* w) {
            auto* d = qobject_cast<AdDlg*>(w);
            d->disableBox()->setChecked(true);
            d->reject();
        });
        dlg.exec(ad);
    }
    QList<int> expected;
    for (int id = 2; id <= 16; ++id)
        expected << id;
    EXPECT_EQ(ConfigMgr::instance()->disabledList, expected);
    EXPECT_EQ(configValue("ad/disabledList").toList().size(), 15);
    // Unticking an id that is not listed changes nothing, and still writes.
    {
        QSettings file(PathMgr::instance()->userDir + "/config", QSettings::IniFormat);
        // With the key gone from the file, finding fifteen entries again below proves a fresh
        // write.
        file.remove("ad/disabledList");
    }
    AdItem dropped;
    dropped.id = 1;
    dropped.canDisable = true;
    dropped.urls["url_en_US"] = "https://shop.example/a";
    dropped.imgs["img_en_US"] = "a.png";
    answerNextModal([](QWidget* w) {
        // Calls the handler directly with Unchecked for id 1, which the list no longer holds.
        static_cast<AdDlg*>(w)->onDisableChanged(Qt::Unchecked);
        static_cast<AdDlg*>(w)->reject();
    });
    dlg.exec(dropped);
    EXPECT_EQ(ConfigMgr::instance()->disabledList, expected);
    EXPECT_EQ(configValue("ad/disabledList").toList().size(), 15);
}

// ---- The window ---------------------------------------------------------

struct SizeCase {
    QSize picture;
    int font;
    QSize window;
    int button;
};

// The expected sizes need exactly this available area. From the cases: a 2000 x 1000 picture is
// held to the 1440 width, giving 1440 x 720; 1000 x 1200 is held to the 900 height, giving 750 x
// 900; 400 x 300 grows to 500 x 375 at font size 1 and to 700 x 525 at size 2. The close button is
// a square of side 48, 60 or 96.
TEST_F(AdTest, TheWindowSizeFollowsPictureFontSizeAndScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (area.size() != QSize(1440, 900))
        GTEST_SKIP() << "needs a 1440 x 900 screen (xvfb-run -s \"-screen 0 1440x900x24\")";
    const std::vector<SizeCase> cases = {{{2000, 1000}, 0, {1440, 720}, 48},
                                         {{400, 300}, 1, {500, 375}, 60},
                                         {{400, 300}, 2, {700, 525}, 96},
                                         {{1000, 1200}, 0, {750, 900}, 48}};
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.font);
        writeFile(adDir.path() + "/a.png", png(c.picture.width(), c.picture.height()));
        UiStateMgr::instance()->setFontSize(FontSize(c.font), nullptr);
        QWidget parent;
        AdDlg dlg(&parent, adDir.path());
        AdItem ad;
        ad.urls["url_en_US"] = "https://shop.example/a";
        ad.imgs["img_en_US"] = "a.png";
        QSize seen;
        QRect button;
        answerNextModal([&](QWidget* w) {
            seen = w->size();
            button = static_cast<AdDlg*>(w)->closeButton()->geometry();
            static_cast<AdDlg*>(w)->reject();
        });
        dlg.exec(ad);
        EXPECT_EQ(seen, c.window);
        // The close button must sit in the top right corner, a square of side c.button.
        EXPECT_EQ(button, QRect(c.window.width() - c.button, 0, c.button, c.button));
    }
}

// Each round a click inside the picture opens the link while the window stays, the box is ticked
// when allowed, and the close button rejects. The picture must fill the 400 x 300 window (centre
// and corner both its colour), the id is disabled only when canDisable, and the recorded show time
// is the test clock's kNow. The link opens once per round, twice in all.
TEST_F(AdTest, TheWindowShowsThePictureOpensTheLinkAndRecordsTheShowing) {
    writeFile(adDir.path() + "/a.png", png(400, 300, QColor(20, 120, 220)));
    AdOpenedUrls opened;
    for (bool canDisable : {true, false}) {
        SCOPED_TRACE(canDisable);
        ConfigMgr::instance()->disabledList.clear();
        QWidget parent;
        AdDlg dlg(&parent, adDir.path());
        AdItem ad;
        ad.id = 5;
        ad.canDisable = canDisable;
        ad.urls["url_en_US"] = "https://shop.example/a";
        ad.imgs["img_en_US"] = "a.png";
        bool stayed = false;
        bool boxShown = false;
        QImage shot;
        answerNextModal([&](QWidget* w) {
            auto* d = static_cast<AdDlg*>(w);
            (void)QTest::qWaitForWindowExposed(d);
            shot = d->grab().toImage();
            boxShown = d->disableBox()->isVisible();
            QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(100, 100));
            stayed = d->isVisible();
            if (canDisable)
                d->disableBox()->setChecked(true);
            QTest::mouseClick(d->closeButton(), Qt::LeftButton);
        });
        EXPECT_EQ(dlg.exec(ad), int(QDialog::Rejected));
        saveTestImage(shot, QString("ad-window-%1").arg(canDisable));
        EXPECT_TRUE(stayed);
        EXPECT_EQ(boxShown, canDisable);
        ASSERT_EQ(shot.size(), QSize(400, 300));
        EXPECT_EQ(QColor(shot.pixel(200, 150)), QColor(20, 120, 220));
        EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(20, 120, 220));
        EXPECT_EQ(configValue("ad/disabledList").toList().contains(5), canDisable);
        EXPECT_TRUE(configValue("ad/lastShowTimeMap").isValid());
        EXPECT_EQ(ConfigMgr::instance()->lastShowTimeMap[5], kNow);
    }
    EXPECT_EQ(opened.urls, QStringList({"https://shop.example/a", "https://shop.example/a"}));
}

// The box's text is the interface's: it follows the language.
TEST_F(AdTest, TheDoNotShowAgainBoxSpeaksTheInterfacesLanguage) {
    writeFile(adDir.path() + "/a.png", png(400, 300));
    AdItem ad;
    ad.id = 6;
    ad.canDisable = true;
    ad.urls["url_en_US"] = "https://shop.example/a";
    ad.imgs["img_en_US"] = "a.png";
    AdOpenedUrls opened;
    for (const char* language : {"fr_FR", "en_US"}) {
        SCOPED_TRACE(language);
        // The loop ends on English, so later tests see the interface language SetUp expects.
        switchTestLanguage(language);
        QWidget parent;
        AdDlg dlg(&parent, adDir.path());
        QString text;
        answerNextModal([&](QWidget* w) {
            auto* d = static_cast<AdDlg*>(w);
            text = d->disableBox()->text();
            QTest::mouseClick(d->closeButton(), Qt::LeftButton);
        });
        EXPECT_EQ(dlg.exec(ad), int(QDialog::Rejected));
        EXPECT_EQ(text, QString(language) == "fr_FR" ? "Ne plus afficher ce message"
                                                     : "Don't show this message again");
    }
}

// ---- The download cycle ---------------------------------------------------

class AdCycleTest : public AdTest {
protected:
    // Publishes an edition whose items each have one picture "pics/<name>".
    void publish(const QDateTime& updateTime, const std::vector<QString>& pictures,
                 const QByteArray& picture = png(40, 30)) {
        // Each item keeps the defaults but for its id, counted from 1, and an absolute picture
        // address on the test server, which serves the picture; the index goes out as adInfo1 with
        // version 2.0.
        std::vector<Item> items;
        for (size_t i = 0; i < pictures.size(); ++i) {
            Item it;
            it.id = int(i) + 1;
            it.keys["img_en_US"] = server.url("pics/" + pictures[i]);
            server.serve("pics/" + pictures[i], picture);
            items.push_back(it);
        }
        server.serve("adInfo1", indexText("2.0", updateTime, items));
    }
};

// With cycleMs at 200 ms cycles follow quickly. The first cycle downloads both pictures, stores
// them prefixed by the item's index as 0_a.png and 1_b.png, and rewrites the stored index to those
// local names.
TEST_F(AdCycleTest, TheFirstCycleInstallsAndOnlyALaterEditionIsFetchedAgain) {
    publish(kNow, {"a.png", "b.png"});
    AdMgr::Options o = options();
    o.cycleMs = 200;
    AdMgr mgr(o);
    mgr.doProcess(nullptr);
    ASSERT_TRUE(waitFor([&] { return mgr.cycles() >= 1; }, 5000));
    EXPECT_TRUE(QFile::exists(adDir.path() + "/0_a.png"));
    EXPECT_TRUE(QFile::exists(adDir.path() + "/1_b.png"));
    QSettings stored(adDir.path() + "/adInfo", QSettings::IniFormat);
    EXPECT_EQ(stored.value("item0/img_en_US").toString(), "0_a.png");
    EXPECT_EQ(stored.value("item1/img_en_US").toString(), "1_b.png");

    // The same edition: only the index is asked.
    const int pictures = server.count("pics/a.png");
    const int cycles = mgr.cycles();
    // Two more cycles with the same update time add index requests, at least 3 in all, but no
    // picture request.
    ASSERT_TRUE(waitFor([&] { return mgr.cycles() >= cycles + 2; }, 5000));
    EXPECT_EQ(server.count("pics/a.png"), pictures);
    EXPECT_GE(server.count("adInfo1"), 3);

    // A later one is installed.
    publish(kNow.addSecs(60), {"c.png"});
    // A later update time makes a following cycle install the new edition.
    ASSERT_TRUE(waitFor([&] { return QFile::exists(adDir.path() + "/0_c.png"); }, 5000));
    mgr.exit(2000);
    EXPECT_TRUE(mgr.isFinished());
}

// A fresh edition is shown only when its download is handled within a second of start by the test
// clock: with now still at kNow it is shown, with now moved 5 s it is not. The answer timer waits
// up to 3000 ms for a window of class AdDlg.
TEST_F(AdCycleTest, AFreshEditionIsShownOnlyWithinOneSecondOfStart) {
    for (int delaySecs : {0, 5}) {
        SCOPED_TRACE(delaySecs);
        QDir(adDir.path()).removeRecursively();
        ConfigMgr::instance()->lastShowTimeMap.clear();
        publish(kNow, {"a.png"});
        now = kNow;
        AdMgr mgr(options());
        QWidget parent;
        AdDlg dlg(&parent, adDir.path());
        bool shown = false;
        QTimer* answer = answerNextModal(
            [&](QWidget* w) {
                shown = true;
                static_cast<QDialog*>(w)->reject();
            },
            nullptr, 3000, "AdDlg");
        mgr.doProcess(&dlg);
        // The download's answer is handled by this thread after the clock moved.
        now = kNow.addSecs(delaySecs);
        ASSERT_TRUE(waitFor([&] { return mgr.cycles() >= 1; }, 5000));
        EXPECT_TRUE(QFile::exists(adDir.path() + "/0_a.png"));
        // The return is ignored: both outcomes are checked below.
        waitFor([&] { return shown; }, 1000);
        EXPECT_EQ(shown, delaySecs == 0);
        mgr.exit(2000);
        // The timer may never have fired, so it is deleted before the next round.
        delete answer;
    }
}

struct HostileCase {
    const char* name;
    std::function<void(HttpTestServer&, QByteArray&)> make; // sets the index text
};

// Every case starts from an installed edition whose only item was shown at kNow with a 3600 s
// interval, so it is not due, and a blue 0_a.png already exists so any install under that name
// would change the snapshot. Each edition must be finished with within 4 s under a 1500 ms
// timeout, leave the folder byte for byte as before, and open no address.
TEST_F(AdCycleTest, HostileEditionsChangeNothingAndOpenNothing) {
    auto edition = [](HttpTestServer& s, const QString& img, const QString& url) {
        Item it;
        // Addresses that begin with http or contain a colon are kept as given; bare paths become
        // addresses on this case's server.
        it.keys["img_en_US"] = img.startsWith("http") || img.contains(':') ? img : s.url(img);
        it.keys["url_en_US"] = url;
        return indexText("2.0", kNow.addDays(1), {it});
    };
    const std::vector<HostileCase> cases = {
        {"itemCount 2147483647",
         [&](HttpTestServer& s, QByteArray& index) {
             s.serve("p/a.png", png(40, 30));
             Item it;
             it.keys["img_en_US"] = s.url("p/a.png");
             index = indexText("2.0", kNow.addDays(1), {it}, "2147483647");
         }},
        {"index of 300 KiB",
         [&](HttpTestServer& s, QByteArray& index) {
             s.serve("p/a.png", png(40, 30));
             index = edition(s, "p/a.png", "https://shop.example/a") + "\n[pad]\n";
             while (index.size() < 300 * 1024)
                 index += "k" + QByteArray::number(index.size()) + "=" + QByteArray(64, 'x') + "\n";
         }},
        {"picture of 5 MiB",
         [&](HttpTestServer& s, QByteArray& index) {
             // A valid 40 x 30 PNG followed by 5 MiB of zero bytes.
             s.serve("p/a.png", png(40, 30) + QByteArray(5 * 1024 * 1024, '\0'));
             index = edition(s, "p/a.png", "https://shop.example/a");
         }},
        {"picture claiming 20000 x 20000",
         [&](HttpTestServer& s, QByteArray& index) {
             s.serve("p/a.png", pngClaiming(20000, 20000));
             index = edition(s, "p/a.png", "https://shop.example/a");
         }},
        {"javascript link",
         [&](HttpTestServer& s, QByteArray& index) {
             s.serve("p/a.png", png(40, 30));
             index = edition(s, "p/a.png", "javascript:alert(1)");
         }},
        {"file picture address",
         [&](HttpTestServer& s, QByteArray& index) {
             index = edition(s, "file:///etc/passwd", "https://shop.example/a");
         }},
        {"stalled picture",
         [&](HttpTestServer& s, QByteArray& index) {
             s.stall("p/a.png");
             index = edition(s, "p/a.png", "https://shop.example/a");
         }},
        {"redirect loop",
         [&](HttpTestServer& s, QByteArray& index) {
             s.redirect("p/a.png", s.url("p/b.png"));
             s.redirect("p/b.png", s.url("p/a.png"));
             index = edition(s, "p/a.png", "https://shop.example/a");
         }},
    };
    AdOpenedUrls opened;
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous edition, shown already this hour.
        Item old;
        old.interval = 3600;
        old.keys["img_en_US"] = "0_old.png";
        store(indexText("2.0", kNow, {old}));
        writeFile(adDir.path() + "/0_old.png", png(40, 30, Qt::green));
        writeFile(adDir.path() + "/0_a.png", png(10, 10, Qt::blue));
        ConfigMgr::instance()->lastShowTimeMap = {{1, kNow}};
        const auto before = snapshot(adDir.path());
        // Each case gets its own server so earlier cases' routes do not carry over.
        HttpTestServer s;
        QByteArray index;
        c.make(s, index);
        s.serve("adInfo1", index);
        AdMgr::Options o = options(1500);
        const QString url = s.url("adInfo1");
        o.infoUrl = [url] { return url; };
        AdMgr mgr(o);
        QWidget parent;
        AdDlg dlg(&parent, adDir.path());
        QElapsedTimer clock;
        clock.start();
        mgr.doProcess(&dlg);
        ASSERT_TRUE(waitFor([&] { return mgr.cycles() >= 1; }, 5000));
        EXPECT_LT(clock.elapsed(), 4000);
        EXPECT_EQ(snapshot(adDir.path()), before);
        mgr.exit(2000);
        EXPECT_TRUE(mgr.isFinished());
    }
    EXPECT_TRUE(opened.urls.isEmpty());
}

TEST_F(AdCycleTest, TheInstallWaitsForAnotherHolderOfTheLock) {
    publish(kNow, {"a.png"});
    // The test holds the named system semaphore itself, so the manager can fetch the picture but
    // must wait to install it until release.
    QSystemSemaphore lock("ZQ2copyADFiles", 1, QSystemSemaphore::Open);
    ASSERT_TRUE(lock.acquire());
    AdMgr mgr(options());
    mgr.doProcess(nullptr);
    ASSERT_TRUE(waitFor([&] { return server.count("pics/a.png") >= 1; }, 5000));
    // Half a second with no finished cycle and no installed file shows the install is waiting.
    EXPECT_FALSE(waitFor([&] { return mgr.cycles() >= 1; }, 500));
    EXPECT_FALSE(QFile::exists(adDir.path() + "/0_a.png"));
    lock.release();
    ASSERT_TRUE(waitFor([&] { return mgr.cycles() >= 1; }, 5000));
    EXPECT_TRUE(QFile::exists(adDir.path() + "/0_a.png"));
}

TEST_F(AdCycleTest, AProcessKilledWhileHoldingTheLockDoesNotStopTheNextInstall) {
    // The child takes the same semaphore and kills itself with SIGKILL without releasing it; _exit
    // runs only if raise returns. The parent confirms death by a signal before the manager tries
    // to install.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QSystemSemaphore lock("ZQ2copyADFiles", 1, QSystemSemaphore::Open);
        lock.acquire();
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    publish(kNow, {"a.png"});
    AdMgr mgr(options());
    mgr.doProcess(nullptr);
    ASSERT_TRUE(waitFor([&] { return mgr.cycles() >= 1; }, 5000));
    EXPECT_TRUE(QFile::exists(adDir.path() + "/0_a.png"));
}

TEST_F(AdCycleTest, ExitDuringAStalledDownloadReturnsAtOnce) {
    Item it;
    it.keys["img_en_US"] = server.url("pics/stall.png");
    server.stall("pics/stall.png");
    server.serve("adInfo1", indexText("2.0", kNow, {it}));
    // A 60 s timeout means only exit can end the stalled picture download.
    AdMgr mgr(options(60000));
    mgr.doProcess(nullptr);
    ASSERT_TRUE(waitFor([&] { return server.count("pics/stall.png") >= 1; }, 5000));
    QElapsedTimer clock;
    clock.start();
    mgr.exit(50);
    // Its 50 ms, not the minute of the stalled download.
    EXPECT_LT(clock.elapsed(), 20000);
    // The download is aborted at once; the thread then ends (the network
    // access manager's teardown may take a moment under the sanitizers).
    EXPECT_TRUE(mgr.wait(20000));
    // No index is stored because the edition was never installed.
    EXPECT_FALSE(QFile::exists(adDir.path() + "/adInfo"));
}

} // namespace

#include "AdMgrTest.moc"
