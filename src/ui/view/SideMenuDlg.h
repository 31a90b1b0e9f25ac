#pragma once

#include "src/ui/view/OverlayBaseWgt.h"

#include <functional>
#include <memory>
#include <vector>

enum class TextId : int;

namespace graph {
class Model;
}

class OverlayTitleWgt;
class QAbstractSpinBox;
class QLabel;
class QStackedLayout;

// The popup tool panel of the side menu: a white panel with a title line and
// an arrow on its right edge pointing at the button that opened it. Derived
// panels lay out their controls on concentWidget(); a pick-dependent panel
// shows a hint in their place while no model is picked.
class SideMenuDlg : public OverlayBaseWgt {
    Q_OBJECT
public:
    SideMenuDlg(QWidget* parent, bool pickDependent);

    void initialize();
    QWidget* concentWidget() const { return m_content; }
    QWidget* emptyPage() const { return m_emptyPage; }
    QLabel* hintLabel() const { return m_hint; }
    OverlayTitleWgt* titleWidget() const { return m_titleWgt; }
    QWidget* currentPage() const;
    void setTitle(const QString& title);
    // Places the panel so that its arrow's tip is at (tip.x - 1, tip.y), in
    // the parent's coordinates.
    void moveByArrowPos(const QPoint& tip);

    // 2r + 325 px for the font size indices 0 and 1, 2r + 400 px for 2.
    static int widthFor(int fontSize, int shadowRadius);
    // Edits of the document wait while a task reads it on the task thread:
    // the graph library has no locks.
    static bool editsBlocked();
    // Runs `edit`, an edit of the picked models (of the plate, for a panel
    // that does not follow the pick), now; while a task reads the document it
    // runs once the task has ended, on the models the panel showed, and the
    // user is told it waits. When what ran meanwhile took them all, it is
    // given up and the window says so. `key` names it for the wait, `name`
    // (the text of its button or panel) for the user.
    void editShown(const char* key, TextId name, std::function<void()> edit);
    // The same for the press of a button whose edit is done at once: the
    // second click of a double click on it is the same press, and does
    // nothing more (no second set of copies, no second step to undo).
    void pressShown(const char* key, TextId name, std::function<void()> edit);

public slots:
    void translate();
    void onFontSizeChanged(int size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setupLayout();
    void connectEvent(bool pickDependent);
    void showPageOfPick();
    // Greys the controls while a task reads the document.
    void updateEditable();
    // Ends a value still being typed for the models shown before the pick
    // changed, on those models, then takes the new pick as shown.
    void onPickChanged();
    // A box of the panel with the focus whose text is not yet its value.
    QAbstractSpinBox* unfinishedEdit() const;
    // Fits the height to the contents once the layout has taken in new texts
    // or a new font size, the panel's own and those of derived panels alike.
    void fitHeightLater();
    // The panel lies over the view, not in a window of its own: adjustSize()
    // takes its height from the size hints alone, one line short where a
    // caption wraps at the panel's fixed width. The lines the layout needs at
    // that width count too.
    void fitHeight();

    OverlayTitleWgt* m_titleWgt;
    QStackedLayout* m_stack;
    QWidget* m_emptyPage;
    QLabel* m_hint;
    QWidget* m_content;
    int m_arrowSize = 6;
    bool m_pickDependent;
    // The models whose values the panel shows.
    std::vector<std::shared_ptr<graph::Model>> m_shown;
    bool m_settling = false;
};
