#pragma once

#include <QListWidget>

// The list of a group page's printer rows. A press tells the page to close
// its popups; a release does nothing, so the list never selects entries of
// its own (rows are selected by their check boxes). Each row fills its whole
// entry, so the rows stand under the headings over the list.
class MyListWidget : public QListWidget {
    Q_OBJECT

public:
    explicit MyListWidget(QWidget* parent = nullptr);

signals:
    void _hideRightMenu();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
