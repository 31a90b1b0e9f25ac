#include "src/back/TextMgr.h"

#include "src/back/ConfigMgr.h"
#include "src/back/TextTable.h"
#include "src/back/Utils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QTranslator>

#include <stdexcept>

namespace {

// The interface languages the program ships, by locale name. None of them
// writes labels without a colon.
const char* const kLanguageNames[] = {"de_DE", "en_US", "es_CL", "fr_FR", "it_IT", "ja_JP",
                                      "ko_KR", "pl_PL", "pt_BR", "ru_RU", "zh_CN", "zh_TW"};

QStringList languageNames() {
    QStringList names;
    for (const char* name : kLanguageNames) {
        names << QString::fromLatin1(name);
    }
    return names;
}

// The language of the user's configuration, as last stored; readable from
// any thread.
QString configuredLanguage() {
    const QString language = ConfigMgr::sharedLanguage();
    return language.isEmpty() ? QStringLiteral("en_US") : language;
}

QString programDataDir() {
    return Utils::joinPath(QCoreApplication::applicationDirPath(), "data");
}

bool builtInNoColon(const QString& language) {
    if (!languageNames().contains(language)) {
        throw std::runtime_error("invalid language");
    }
    return false;
}

TextEnv g_env{configuredLanguage, programDataDir, builtInNoColon};

} // namespace

void TextMgr::setEnv(const TextEnv& env) {
    g_env = env;
}

const TextEnv& TextMgr::env() {
    return g_env;
}

TextMgr::TextMgr() {
    m_textTbl = std::make_shared<Table>();
    loadQm();
    setupText();
    assertCheck();
}

std::shared_ptr<const TextMgr::Table> TextMgr::table() const {
    return std::atomic_load(&m_textTbl);
}

QString TextMgr::get(TextId id) {
    return (*instance()->table())[static_cast<int>(id)];
}

QString TextMgr::getAppendColon(TextId id) {
    TextMgr* self = instance();
    QString text = (*self->table())[static_cast<int>(id)];
    return self->m_noColon ? text : text + ':';
}

QString TextMgr::getRichIf(TextId id) {
    QString text = get(id);
    return needsRichTips() ? richTip(text) : text;
}

bool TextMgr::needsRichTips() {
    const QString language = g_env.language();
    return !language.contains("en_") && !language.contains("zh_");
}

QString TextMgr::richTip(const QString& text) {
    return "<FONT>" + text + "</FONT>";
}

void TextMgr::retranslate() {
    TextMgr* self = instance();
    if (self->m_translator) {
        QCoreApplication::removeTranslator(self->m_translator.get());
    }
    self->loadQm();
    self->setupText();
}

void TextMgr::loadQm() {
    // Replacing the translator deletes the old one, which also takes it out
    // of the application.
    m_translator = std::make_unique<QTranslator>();
    const QString language = g_env.language();
    const QString path = Utils::joinPath(g_env.dataDir(), QString("language_%1.qm").arg(language));
    // Only that very file: without the check, the toolkit would fall back to
    // shorter names such as "language_de.qm".
    if (QFileInfo(path).isFile() && m_translator->load(path, QString(), QString(), QString())) {
        QCoreApplication::installTranslator(m_translator.get());
        bool noColon = false;
        try {
            noColon = g_env.noColon(language);
        } catch (const std::exception&) {
            noColon = false;
        }
        m_noColon = noColon;
    } else {
        m_translator.reset();
        m_noColon = false;
    }
}

void TextMgr::setupText() {
    // Filled aside and swapped in whole: threads that read texts meanwhile
    // keep the table they hold until they drop it.
    auto table = std::make_shared<Table>();
    for (const TextRecord& row : kTextTable) {
        QString& text = (*table)[static_cast<int>(row.id)];
        if (row.context == nullptr) {
            text = QString::fromUtf8(row.source);
            continue;
        }
        text = QCoreApplication::translate(row.context, row.source);
        if (row.more != nullptr) {
            text += QCoreApplication::translate(row.context, row.more);
        }
    }
    std::atomic_store(&m_textTbl, std::shared_ptr<const Table>(std::move(table)));
}

void TextMgr::assertCheck() {
    const std::shared_ptr<const Table> current = table();
    for (const QString& text : *current) {
        if (text.isNull()) {
            qFatal("ASSERT: \"!m_textTbl[i].isNull()\" in assertCheck");
        }
    }
}

void TextMgr::showExtraTs() {
    for (const ExtraText& extra : kExtraTexts) {
        QCoreApplication::translate(extra.context, extra.source);
    }
}

QString dynTs(const char* context, const QString& name) {
    // The translation files key their texts in UTF-8, so the name goes in as
    // UTF-8 too: a name outside ASCII then comes back unchanged when it has
    // no translation, instead of garbled.
    return QCoreApplication::translate(context, name.toUtf8().constData());
}
