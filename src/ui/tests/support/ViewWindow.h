#pragma once

class GraphicsView;
class QWidget;

// A small window holding the program's 3-D view, shown and exposed: the view
// starts the task thread and the model gallery's thread over its context and
// makes the graph facade. Made once per process, as those threads are.
struct ViewWindow {
    QWidget* top = nullptr;
    GraphicsView* view = nullptr;
};

ViewWindow& viewWindow();
