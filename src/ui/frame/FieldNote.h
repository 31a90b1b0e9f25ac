#pragma once

#include <QLabel>

class QTimer;

// A short note shown just below a field (above it where the window ends),
// over whatever lies there, until the field is edited again or a few seconds
// have passed. It is a child of the field's window, so it is drawn wherever
// the window is, also in a panel over the 3-D view. A window holds at most
// one note; a new one takes its place.
class FieldNote : public QLabel {
    Q_OBJECT
public:
    static constexpr int kShowMs = 6000;

    // Shows `text` under `field`.
    static void showFor(QWidget* field, const QString& text);
    // Hides the note of the field's window when it belongs to `field`.
    static void dismiss(QWidget* field);
    // The note of `window` while one is shown, else null.
    static FieldNote* shownIn(const QWidget* window);

    // What ending the edit of a number field did with what was typed: taken
    // as it is, rounded to the decimals the field keeps, set to the nearest
    // end of the range, or refused as no number.
    enum class Number { Taken, Rounded, Limited, Refused };
    // Shows the note of a number field between `low` and `high` whose
    // edit ended with `outcome` (`used` the value it keeps), or takes the
    // field's note away when the text was taken; returns the note.
    static QString tellNumber(QWidget* field, Number outcome, const QString& low,
                              const QString& high, const QString& used);

    const QWidget* field() const { return m_field; }

private:
    explicit FieldNote(QWidget* window);
    void place();

    QWidget* m_field = nullptr;
    QTimer* m_timer;
};
