#pragma once

#include <QValidator>

// File names typed for a printer: none of the characters file systems refuse,
// at most `limit` bytes of UTF-8 (0: no limit), no leading blank and not
// empty.
class FileNameValidator : public QValidator {
public:
    FileNameValidator(QObject* parent, int limit);

    State validate(QString& input, int& pos) const override;
    // Drops the refused characters, then characters from the end until the
    // name fits, then the leading blanks.
    void fixup(QString& input) const override;

    // The longest start of `text` whose UTF-8 takes at most `bytes` bytes,
    // never ending inside a character; empty when `bytes` is not positive.
    static QString fitUtf8(const QString& text, int bytes);

private:
    int m_limit;
};
