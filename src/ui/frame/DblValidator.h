#pragma once

#include "src/ui/frame/NumberField.h"

#include <QDoubleValidator>

// A decimal validator that accepts the range's ends as they are shown (the
// acceptable range is widened by a hundredth of the last decimal step, so
// rounding never refuses an end) and whose fixup clamps a number beyond the
// range to its end, written with the validator's decimals. Numbers are read
// as every number field reads them (NumberField): the point and the
// interface language's decimal mark both count; they are written with a
// point. A field it watches (watch) ends its edits with a note when what was
// typed is beyond the range or no number.
class DblValidator : public QDoubleValidator, public NumberField {
public:
    explicit DblValidator(QObject* parent = nullptr);

    void setRange(double bottom, double top, int decimals = 0) override;
    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

    // The range as given, before the widening.
    double ownBottom() const { return m_bottom; }
    double ownTop() const { return m_top; }

    QString textOf(double value) const override;
    double lowest() const override { return m_bottom; }
    double highest() const override { return m_top; }
    int decimalsShown() const override { return decimals(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double m_bottom = 0.0;
    double m_top = 0.0;
};
