#pragma once

#include <QGraphicsView>
#include <QStringList>

class GraphicsScene;

// The 3-D view of the main window: a graphics view over an OpenGL viewport
// whose scene draws the document. It makes the application's OpenGL context
// and shares it with the task thread before anything is drawn, keeps the
// graph library's viewport equal to its size, and opens files dropped on it.
// GUI thread only.
class GraphicsView : public QGraphicsView {
    Q_OBJECT

public:
    GraphicsView();
    ~GraphicsView() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The local files of the drag over the view that the open logic accepts.
    QStringList m_dropList;
    GraphicsScene* m_scene = nullptr;
};
