#pragma once

#include "src/back/TextMgr.h"

#include <QString>

// The interface language the number fields read decimal marks for, for the
// life of the scope; the texts stay English.
class LanguageScope {
public:
    explicit LanguageScope(const char* language) : m_saved(TextMgr::env()) {
        current() = QString::fromLatin1(language);
        TextEnv env = m_saved;
        env.language = [] { return current(); };
        TextMgr::setEnv(env);
    }
    ~LanguageScope() { TextMgr::setEnv(m_saved); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    static QString& current() {
        static QString language;
        return language;
    }
    TextEnv m_saved;
};
