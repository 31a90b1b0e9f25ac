#include "src/back/TextMgr.h"
#include "src/back/TextTable.h"

#include "support/QtApp.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTextStream>
#include <QTranslator>
#include <QWidget>
#include <QXmlStreamReader>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// The configuration the table reads, as the tests set it.
QString g_language = "en_US";
QString g_dataDir = QX_TEST_QM_DIR;
QSet<QString> g_knownLanguages{"en_US", "fr_FR", "de_DE", "it_IT"};
QSet<QString> g_noColonLanguages;

const TextEnv kTestEnv{
    [] { return g_language; },
    [] { return g_dataDir; },
    [](const QString& language) {
        if (!g_knownLanguages.contains(language)) {
            throw std::runtime_error("invalid language");
        }
        return g_noColonLanguages.contains(language);
    },
};

// The test translations hold "fr_FR" and one text of "de_DE".
void switchTo(const QString& language) {
    g_language = language;
    TextMgr::retranslate();
}

// "\n" and "\"" as the listed texts write them.
QString unescape(const QString& listed) {
    QString text;
    for (int i = 0; i < listed.size(); ++i) {
        if (listed[i] == '\\' && i + 1 < listed.size()) {
            ++i;
            text += listed[i] == 'n' ? QChar('\n') : listed[i];
        } else {
            text += listed[i];
        }
    }
    return text;
}

class TextMgrTest : public testing::Test {
protected:
    void SetUp() override {
        ensureQtApp();
        g_dataDir = QX_TEST_QM_DIR;
        g_noColonLanguages.clear();
        TextMgr::setEnv(kTestEnv);
        switchTo("en_US");
    }
};

TEST_F(TextMgrTest, EveryTextMatchesTheListedTable) {
    QFile file(QX_TEST_DATA_DIR "/texts.tsv");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    in.setCodec("UTF-8");
    std::vector<int> seen(kTextCount, 0);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        const QStringList fields = line.split('\t');
        ASSERT_GE(fields.size(), 3) << line.toStdString();
        bool ok = false;
        const int id = fields[0].toInt(&ok);
        ASSERT_TRUE(ok && id >= 0 && id < kTextCount) << line.toStdString();
        ++seen[id];

        const TextRecord& row = kTextTable[id];
        const QString context = fields[1] == "fixed" ? QString() : fields[1];
        EXPECT_EQ(QString(row.context), context) << "context of " << id;
        EXPECT_EQ(row.more != nullptr, fields.size() == 4) << "pieces of " << id;

        const QString want = unescape(fields[2]) + (fields.size() == 4 ? unescape(fields[3]) : "");
        const QString text = TextMgr::get(TextId(id));
        EXPECT_FALSE(text.isNull()) << id;
        EXPECT_EQ(text, want) << "text of " << id;
    }
    for (int id = 0; id < kTextCount; ++id) {
        EXPECT_EQ(seen[id], 1) << "id " << id << " listed " << seen[id] << " times";
    }
}

TEST_F(TextMgrTest, RetranslateSwitchesLanguageAndBackToEnglish) {
    const QString symbols[] = {TextMgr::get(TextId::SymCelsius), TextMgr::get(TextId::SymCopyright),
                               TextMgr::get(TextId::SymDegree), TextMgr::get(TextId::SymSquare)};
    switchTo("fr_FR");
    struct Case {
        TextId id;
        QString want;
    } cases[] = {
        // One English text under one context: every entry takes the translation.
        {TextId::TitleCut, "Couper"},
        {TextId::ToolCut, "Couper"},
        {TextId::TitleError, "Erreur"},
        {TextId::PrintError, "Erreur"},
        // Under different contexts one English word is translated apart.
        {TextId::ToolEnableMotor, "Mettre sous tension"},
        {TextId::SetEnable, "Activer"},
        // Found only with its blanks around and after the line break.
        {TextId::DlgCameraAbnormal, "Caméra injoignable"},
        // Only the first of the two pieces is translated.
        {TextId::TipFillPattern,
         "Motif du remplissage.\n3D Infill is a 3D spiral infill shape, generally used when "
         "infilling density is lower,\nand it is recommended to turn off combined infill "
         "function."},
        {TextId::MenuUndo, "Undo"},
        {TextId::SymCelsius, symbols[0]},
        {TextId::SymCopyright, symbols[1]},
        {TextId::SymDegree, symbols[2]},
        {TextId::SymSquare, symbols[3]},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextMgr::get(c.id), c.want) << int(c.id);
    }

    switchTo("en_US");
    EXPECT_EQ(TextMgr::get(TextId::TitleCut), "Cut");
    EXPECT_EQ(TextMgr::get(TextId::ToolEnableMotor), "Enable");
    // No translator is left installed.
    EXPECT_EQ(QCoreApplication::translate("motor", "Enable"), "Enable");
}

// Widgets re-read their texts on the toolkit's language-change event, which
// must reach them and find the new table.
TEST_F(TextMgrTest, WindowsGetALanguageChangeAndReadTheNewTexts) {
    struct Window : QWidget {
        QString seen;
        void changeEvent(QEvent* e) override {
            if (e->type() == QEvent::LanguageChange) {
                seen = TextMgr::get(TextId::TitleCut);
            }
            QWidget::changeEvent(e);
        }
    } window;
    switchTo("fr_FR");
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
    }
    EXPECT_EQ(window.seen, "Couper");
}

TEST_F(TextMgrTest, ColonForm) {
    struct Case {
        const char* language;
        QStringList noColon;
        const char* want;
    } cases[] = {
        {"en_US", {}, "Cut:"},          // no translation file
        {"fr_FR", {}, "Couper:"},       // file and record
        {"fr_FR", {"fr_FR"}, "Couper"}, // a record without colons
        {"it_IT", {"it_IT"}, "Cut:"},   // the flag counts only with a file
    };
    for (const Case& c : cases) {
        g_noColonLanguages = QSet<QString>(c.noColon.begin(), c.noColon.end());
        switchTo(c.language);
        EXPECT_EQ(TextMgr::getAppendColon(TextId::TitleCut), c.want) << c.language;
    }
    // A language with a file but no record keeps the colon.
    g_knownLanguages.remove("fr_FR");
    g_noColonLanguages = {"fr_FR"};
    switchTo("fr_FR");
    EXPECT_EQ(TextMgr::getAppendColon(TextId::TitleCut), "Couper:");
    g_knownLanguages.insert("fr_FR");
}

TEST_F(TextMgrTest, RichFormFollowsTheConfiguredLanguage) {
    struct Case {
        const char* language;
        bool rich;
    } cases[] = {{"en_US", false}, {"zh_CN", false}, {"zh_TW", false},
                 {"de_DE", true},  {"ja_JP", true},  {"ru_RU", true}};
    for (const Case& c : cases) {
        g_language = c.language; // the configuration, not the loaded file
        EXPECT_EQ(TextMgr::getRichIf(TextId::TitleCut), c.rich ? "<FONT>Cut</FONT>" : "Cut")
            << c.language;
    }
}

TEST_F(TextMgrTest, RunTimeNames) {
    EXPECT_EQ(dynTs("material", "Wood"), "Wood");
    switchTo("fr_FR");
    EXPECT_EQ(dynTs("material", "Wood"), "Bois");
    EXPECT_EQ(dynTs("quality", "Wood"), "Wood");
    EXPECT_EQ(dynTs("quality", "Fine"), "Fine");
    // A name outside ASCII without translation comes back unchanged.
    EXPECT_EQ(dynTs("material", "Holz Ähre"), "Holz Ähre");
}

// Task and printer threads read texts while the user switches languages: a
// reader gets one whole text of either language, never a torn one.
TEST_F(TextMgrTest, ReadersOnOtherThreadsDuringLanguageSwitches) {
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::thread reader([&] {
        while (!stop) {
            const QString text = TextMgr::get(TextId::TitleCut);
            const QString label = TextMgr::getAppendColon(TextId::PrintError);
            if ((text != "Cut" && text != "Couper") || (label != "Error:" && label != "Erreur:")) {
                ++bad;
            }
        }
    });
    for (int i = 0; i < 200; ++i) {
        switchTo(i % 2 ? "en_US" : "fr_FR");
    }
    stop = true;
    reader.join();
    EXPECT_EQ(bad.load(), 0);
}

using Message = QPair<QString, QString>;

QSet<Message> readTs(const QString& path) {
    QSet<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            messages.insert({context, xml.readElementText()});
        }
    }
    return messages;
}

// The translation sources carry every text of the table and the extra texts,
// and every language has its compiled file in the application's data folder.
TEST_F(TextMgrTest, ShippedTranslationsCoverTheTable) {
    QSet<Message> wanted;
    for (const TextRecord& row : kTextTable) {
        if (row.context != nullptr) {
            wanted.insert({row.context, row.source});
            if (row.more != nullptr) {
                wanted.insert({row.context, row.more});
            }
        }
    }
    for (const ExtraText& extra : kExtraTexts) {
        wanted.insert({extra.context, extra.source});
    }
    const char* languages[] = {"de_DE", "en_US", "es_CL", "fr_FR", "it_IT", "ja_JP",
                               "ko_KR", "pl_PL", "pt_BR", "ru_RU", "zh_CN", "zh_TW"};
    for (const char* language : languages) {
        const QString name = QString("language_%1").arg(language);
        const QSet<Message> have = readTs(QX_TEST_DATA_DIR "/../../translations/" + name + ".ts");
        QStringList missing;
        for (const Message& m : wanted) {
            if (!have.contains(m)) {
                missing << m.first + " / " + m.second;
            }
        }
        EXPECT_TRUE(missing.isEmpty()) << language << " lacks " << missing.size() << " texts, e.g. "
                                       << missing.value(0).toStdString();
        EXPECT_TRUE(QFileInfo(QX_APP_DATA_DIR "/" + name + ".qm").isFile()) << language;
    }
}

// Each source of the translation file's entries with the translation beside
// it, in order: an entry that holds two texts pairs each with its own.
QHash<Message, QString> readTranslations(const QString& path) {
    QHash<Message, QString> translations;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return translations;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QStringList sources;
    int translated = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
            sources.clear();
            translated = 0;
        } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            sources << xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            const QString text = xml.readElementText();
            if (translated < sources.size()) {
                translations.insert({context, sources[translated]}, text);
            }
            ++translated;
        }
    }
    return translations;
}

// Every shipped language, loaded as the program loads it (its compiled file
// in the application's data folder), gives each text of the table as its
// translation file translates it.
TEST_F(TextMgrTest, ShippedLanguagesGiveEveryTextAsTranslated) {
    const char* languages[] = {"de_DE", "en_US", "es_CL", "fr_FR", "it_IT", "ja_JP",
                               "ko_KR", "pl_PL", "pt_BR", "ru_RU", "zh_CN", "zh_TW"};
    // The three pairs of texts that once shared an entry: the compiled file
    // kept one text of each, and the other came out in English.
    const TextId onceMerged[] = {
        TextId::MsgNothingOfModelOnSupports, TextId::MsgNumberRounded,
        TextId::MsgConnectNotPrinter,        TextId::ConnFileUnreadable,
        TextId::MsgPrintFileUnreadable,      TextId::MsgPrintBeyondMachine};
    QHash<int, QString> english;
    for (const TextRecord& row : kTextTable) {
        english.insert(int(row.id), TextMgr::get(row.id));
    }
    g_dataDir = QX_APP_DATA_DIR;
    for (const char* language : languages) {
        SCOPED_TRACE(language);
        const QHash<Message, QString> translations = readTranslations(
            QString(QX_TEST_DATA_DIR "/../../translations/language_%1.ts").arg(language));
        ASSERT_FALSE(translations.isEmpty());
        switchTo(language);
        QStringList wrong;
        for (const TextRecord& row : kTextTable) {
            if (row.context == nullptr || row.more != nullptr) {
                continue;
            }
            const auto found = translations.find({row.context, row.source});
            if (found != translations.end() && TextMgr::get(row.id) != *found) {
                wrong << QString::fromUtf8(row.source) + " -> " + TextMgr::get(row.id);
            }
        }
        EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " texts not as translated:\n"
                                     << wrong.join('\n').toStdString();
        for (TextId id : onceMerged) {
            if (QLatin1String(language) != QLatin1String("en_US")) {
                EXPECT_NE(TextMgr::get(id), english.value(int(id))) << "in English";
            } else {
                EXPECT_EQ(TextMgr::get(id), english.value(int(id)));
            }
        }
    }
    switchTo("en_US");
}

} // namespace
