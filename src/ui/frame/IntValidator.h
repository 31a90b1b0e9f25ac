#pragma once

#include "src/ui/frame/NumberField.h"

#include <QIntValidator>

// An integer validator whose fixup, applied when editing ends on a text that
// is not acceptable, clamps the number to the range or writes it anew plainly
// (no leading zeros); a text that is no number counts as 0. Numbers are read
// as every number field reads them (NumberField), a fraction rounded to the
// nearest whole number. A field it watches (watch) ends its edits with a note
// when what was typed is beyond the range or no number.
class IntValidator : public QIntValidator, public NumberField {
public:
    IntValidator(int bottom, int top, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

    QString textOf(double value) const override;
    double lowest() const override { return bottom(); }
    double highest() const override { return top(); }
    int decimalsShown() const override { return 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
