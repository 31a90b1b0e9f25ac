#pragma once

#include <QMenu>

class QAction;

// The 3-D view's right-click menu for picked supports in support editing:
// which extruder prints them. Enabled while supports are picked and no task
// reads the document; read each time the menu opens. GUI thread only.
class SupportContextMenu : public QMenu {
    Q_OBJECT
public:
    explicit SupportContextMenu(QWidget* parent);

    QAction* rightAction() const { return m_right; }
    QAction* leftAction() const { return m_left; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void translate();
    void choose(int extruder);

    QAction* m_right = nullptr;
    QAction* m_left = nullptr;
};
