#pragma once

#include <QDoubleValidator>

// A decimal validator that accepts the range's ends as they are shown (the
// acceptable range is widened by a hundredth of the last decimal step, so
// rounding never refuses an end) and whose fixup clamps a number beyond the
// range to its end, written with the validator's decimals. Numbers are
// written and read with a point, whatever the user's language.
class DblValidator : public QDoubleValidator {
public:
    explicit DblValidator(QObject* parent = nullptr);

    void setRange(double bottom, double top, int decimals = 0) override;
    void fixup(QString& input) const override;

    // The range as given, before the widening.
    double ownBottom() const { return m_bottom; }
    double ownTop() const { return m_top; }

private:
    double m_bottom = 0.0;
    double m_top = 0.0;
};
