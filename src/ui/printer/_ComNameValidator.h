#pragma once

#include <QValidator>

// The name a printer stores about itself: at most 32 bytes in UTF-8, no ';'
// (the printer's command separator) and no control character (the name
// travels inside one request line, so a CR or LF would start a second
// command). Never answers Intermediate and never changes the input.
class _ComNameValidator : public QValidator {
public:
    explicit _ComNameValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

    static constexpr int kMaxBytes = 32;
};
