#pragma once

#include <QGraphicsView>
#include <QStringList>

class GraphicsScene;

// The 3-D view of the main window: a graphics view over an OpenGL viewport
// whose scene draws the document. It makes the application's OpenGL context
// and shares it with the task thread before anything is drawn, keeps the
// graph library's viewport equal to its size, and opens files dropped on it.
//
// The viewport updates whole: any repaint of a panel over the view draws the
// 3-D picture again. So nothing over the view repaints on its own while the
// user rests: editors in the panels show a steady text cursor (a blinking one
// would draw a large model or G-code job twice a second); editors elsewhere
// blink as the system has it. GUI thread only.
class GraphicsView : public QGraphicsView {
    Q_OBJECT

public:
    GraphicsView();
    ~GraphicsView() override;

    // Whether `widget` lies in a panel over a 3-D view.
    static bool isOverView(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The local files of the drag over the view that the open logic accepts.
    QStringList m_dropList;
    GraphicsScene* m_scene = nullptr;
    // The text cursor's blink period the system set, for editors elsewhere.
    int m_systemFlashTime = 0;
};
