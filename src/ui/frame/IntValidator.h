#pragma once

#include <QIntValidator>

// An integer validator whose fixup, applied when editing ends on a text that
// is not acceptable, clamps the number to the range or writes it anew plainly
// (no leading zeros); a text that is no number counts as 0.
class IntValidator : public QIntValidator {
public:
    IntValidator(int bottom, int top, QObject* parent = nullptr);

    void fixup(QString& input) const override;
};
