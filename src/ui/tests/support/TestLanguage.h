#pragma once

#include "src/back/TextMgr.h"

#include <QCoreApplication>
#include <QString>

// Switches the interface texts to a language of the tests' own small
// translation (QX_TEST_QM_DIR, "fr_FR" or "en_US") and delivers the
// language-change events, as the preferences do for the user's choice.
inline void switchTestLanguage(const QString& language) {
    static QString current;
    current = language;
    static const TextEnv env{
        [] { return current; },
        [] { return QString::fromUtf8(QX_TEST_QM_DIR); },
        [](const QString&) { return false; },
    };
    TextMgr::setEnv(env);
    TextMgr::retranslate();
    QCoreApplication::processEvents();
}
