#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <optional>

class QAbstractButton;
class QEvent;
class QWidget;

// A field whose typed text takes effect only when its edit ends (the number
// boxes and the line edits a NumberField watches), as the window ends or
// drops that edit from outside the field.
class EditEnding {
public:
    virtual ~EditEnding() = default;
    // Ends the edit as Enter does, with the field's note; true when what was
    // typed was rounded, limited or refused, so that the value now in force
    // is one the user has not seen yet. Nothing to end gives false.
    virtual bool endEdit() = 0;
    // Drops what was typed: the value in force stays, nothing is told.
    virtual void dropEdit() = 0;
};

// The one edit the user has begun in a field and not ended, and the rule the
// whole window follows with it: whatever acts on what the window shows first
// ends that edit, so it acts on the value the field then shows; and where
// ending the edit rounded, limited or refused what was typed, it does not act
// at all: the field's note shows the value now in force, and the next press
// acts on it. The rule covers a mouse press on any widget outside the field
// (a dialog's OK, Slice or Apply, a toolbar button, a click or a drag on the
// plate, a tab, a combo box) and any keyboard shortcut, in every window, with
// no code in the dialogs: one application event filter holds such a press
// (and its release) or shortcut. Presses on the field itself (its text, its
// arrows, its context menu) belong to the edit. A dialog's Cancel drops the
// edit instead, as Escape in the field does (setDropsEdit), and so does
// closing the field's window.
//
// A press that moves the focus ends the field's edit before any filter sees
// it (the field's focus-out); the field then says so (heldPressAfter), and
// the press is held all the same. GUI thread only.
class PendingEdit : public QObject {
public:
    // `field` is being typed in; `ending` ends or drops its edit, and lives
    // as long as `owner` does (the field itself, or the validator of a line
    // edit). Installs the application's filter the first time.
    static void begin(QWidget* field, QObject* owner, EditEnding* ending);
    // The edit of `field` ended with a correction as the focus left it for
    // a mouse press: the press that moved the focus is held.
    static void heldPressAfter(QWidget* field);
    // Ends the pending edit, if any is left; true when ending it corrected
    // what was typed.
    static bool end();
    // Puts the rule in force for the whole application; begin does it too.
    static void install();
    // A press on `button` drops the pending edit instead of ending it: the
    // button leaves the dialog without taking what is typed, as Escape does.
    static void setDropsEdit(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PendingEdit() = default;
    static PendingEdit& instance();

    // The widget a press on `receiver` at `pos` lands on: in a view of a
    // scene of panels, the panel's own child under the press.
    static QWidget* pressedWidget(QWidget* receiver, const QPoint& pos);
    bool inField(const QWidget* widget) const;
    bool holdsPress(QWidget* receiver, const QPoint& pos);

    QPointer<QWidget> m_field;
    QPointer<QObject> m_owner;
    EditEnding* m_ending = nullptr;
    // The window of the field whose focus-out held the coming press.
    QPointer<QWidget> m_heldWindow;
    bool m_holdNextPress = false;
    // Buttons of held presses, whose releases and drags are held too.
    int m_heldButtons = 0;
    // The button of the last press, when it was held.
    Qt::MouseButton m_heldLast = Qt::NoButton;
    // The press being delivered: a press no widget took goes on to the
    // parents of its widget as copies, which it has decided for already.
    struct Press {
        int type = 0;
        unsigned long time = 0;
        QPoint at;
        Qt::MouseButton button = Qt::NoButton;
        bool operator==(const Press& o) const {
            return type == o.type && time == o.time && at == o.at && button == o.button;
        }
    };
    std::optional<Press> m_press;
    bool m_installed = false;
};
