#pragma once

#include "src/ui/frame/PendingEdit.h"

#include <QPointer>
#include <QString>
#include <QValidator>

#include <optional>

class QEvent;
class QLineEdit;
class QObject;

// The reading of a plain line edit that holds a number, shared by the
// validators DblValidator and IntValidator: what the user types is read the
// way every number field of the window reads it (NumberText: the point and
// the decimal mark of the interface language both count, nothing else joins
// digits), and no keystroke is dropped while typing. A field the validator
// watches (watch) ends its edits as the number boxes do (NumberBox): on Enter
// or when the focus leaves, a number beyond the range is set to the nearest
// end of it, one with more decimals than the field keeps is rounded, and
// anything that is no number brings back the text in force before the edit;
// each time a note under the field (FieldNote) says which value is used. A number taken as typed is
// written anew in the field's own writing, so that its readers see the value in force.
// Whatever else acts on the window ends the edit first (PendingEdit); Escape,
// and hiding the field, bring back the text in force.
class NumberField : public EditEnding {
public:
    explicit NumberField(QValidator* self);
    ~NumberField() override;
    NumberField(const NumberField&) = delete;
    NumberField& operator=(const NumberField&) = delete;

    // The number `text` holds, rounded to the field's decimals; nothing when
    // it holds no number.
    std::optional<double> numberIn(const QString& text) const;
    // `value` as the field writes it.
    virtual QString textOf(double value) const = 0;
    // The range, as given.
    virtual double lowest() const = 0;
    virtual double highest() const = 0;
    virtual int decimalsShown() const = 0;

    // An empty field then stands for `value` instead of being no number.
    void setEmptyMeans(double value) { m_emptyMeans = value; }

    // Installs the validator on `edit` and ends the edits of `edit` as above.
    void watch(QLineEdit* edit);
    QLineEdit* watched() const;

    // The note the last ended edit brought; empty when it was taken as typed.
    const QString& notice() const { return m_notice; }
    bool endEdit() override;
    void dropEdit() override;

    // The watching field of `edit`, when its validator is one.
    static NumberField* of(const QLineEdit* edit);

protected:
    // Acceptable for a number within the range, else Intermediate: a
    // character the field would refuse is never dropped from what the user
    // typed; ending the edit settles the text.
    QValidator::State judge(const QString& text) const;
    // For the validator's eventFilter.
    bool filterEvent(QObject* watched, QEvent* event);

private:
    enum class Outcome { Nothing, Taken, Rounded, Limited, Refused };
    static bool corrects(Outcome outcome);

    double rounded(double value) const;
    Outcome pending() const;
    // Puts the text the outcome leaves into the field and takes it as the
    // text in force.
    void settle(Outcome outcome);
    void tell(Outcome outcome);

    QValidator* m_self;
    QPointer<QLineEdit> m_edit;
    QString m_inForce;
    QString m_notice;
    std::optional<double> m_emptyMeans;
};
