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

private:
    int m_limit;
};
