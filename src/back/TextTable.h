#pragma once

#include "src/back/TextId.h"

// One row of the text table: the English source text of a TextId and the
// context it is translated under. A row without context is a symbol shown as
// it is in every language; a row with a second piece is joined from two texts
// that translators see one by one.
struct TextRecord {
    TextId id;
    const char* context;
    const char* source;
    const char* more = nullptr;
};

// A source text that the translation files carry without a TextId: names of
// the built-in data translated at run time, and the captions of the toolkit's
// own dialogs and context menus.
struct ExtraText {
    const char* context;
    const char* source;
};

extern const TextRecord kTextTable[kTextCount];
extern const ExtraText kExtraTexts[81];
