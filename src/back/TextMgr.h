#pragma once

#include "src/back/Singleton.h"
#include "src/back/TextId.h"

#include <QString>

#include <array>
#include <atomic>
#include <memory>

class QTranslator;

// What the text table needs from the rest of the application: the interface
// language the user chose, the folder of the "language_%1.qm" files and
// whether a language writes labels without a trailing colon. By default the
// language is the one the user configuration (ConfigMgr) last stored, the
// files are looked for in the "data" folder beside the program and no
// built-in language drops the colon; tools and tests may set their own.
struct TextEnv {
    QString (*language)();
    QString (*dataDir)();
    // Throws std::runtime_error for a language without a built-in record.
    bool (*noColon)(const QString& language);
};

// The table of every text of the user interface, in the chosen language.
// Texts are read from any thread; a language switch (GUI thread only) fills a
// new table and swaps it in whole, so a reader always gets one complete text
// of one language.
class TextMgr : public Singleton<TextMgr> {
public:
    // A copy of the text, safe to call from any thread.
    static QString get(TextId id);
    // The text followed by ":", for labels in front of values (unless the
    // language writes such labels without a colon).
    static QString getAppendColon(TextId id);
    // The text as rich text for every language but English and Chinese, so
    // that long tooltips set as item data get word-wrapped.
    static QString getRichIf(TextId id);
    // Switches to the language the configuration now holds (by default the
    // one ConfigMgr::syncGeneral last stored, so store it first). Widgets
    // re-read their texts when the toolkit's language-change event reaches
    // them.
    static void retranslate();

    // Whether plain tooltips are to be turned into rich text, which the
    // toolkit word-wraps: false for English and Chinese, whose tooltips carry
    // their own line breaks.
    static bool needsRichTips();
    // The text wrapped as rich text (a FONT element), the form both the
    // tooltip filter and getRichIf give.
    static QString richTip(const QString& text);

    static void setEnv(const TextEnv& env);
    static const TextEnv& env();

    void loadQm();
    void setupText();
    void assertCheck();
    // Never called: lists the extra source texts for the translation files.
    void showExtraTs();

private:
    friend class Singleton<TextMgr>;
    using Table = std::array<QString, kTextCount>;

    TextMgr();
    std::shared_ptr<const Table> table() const;

    std::unique_ptr<QTranslator> m_translator;
    std::shared_ptr<const Table> m_textTbl; // read and replaced atomically
    std::atomic<bool> m_noColon{false};
};

// The translation of a name known only at run time (a material or a quality
// of the built-in data) under the given context; the name itself when the
// translation files have none.
QString dynTs(const char* context, const QString& name);
