#include "src/ui/view/GraphicsView.h"

#include "src/back/GraphMgr.h"
#include "src/back/TaskMgr.h"
#include "src/ui/view/GraphicsScene.h"
#include "src/ui/view/ViewLinks.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QGLWidget>
#include <QGraphicsProxyWidget>
#include <QMimeData>
#include <QResizeEvent>
#include <QUrl>

#include <algorithm>

GraphicsView::GraphicsView() : QGraphicsView(static_cast<QWidget*>(nullptr)) {
    auto* gl =
        new QGLWidget(QGLFormat(QGL::DoubleBuffer | QGL::DepthBuffer | QGL::SampleBuffers, 0));
    // The worker threads' contexts are made from this one before it is made
    // current and before the first paint, so display lists built there (the
    // models they load) can be drawn here.
    TaskMgr::instance()->init(gl->context());
    viewlinks::initGalleryThread(gl->context());
    gl->makeCurrent();
    setViewport(gl);

    // The scene's constructor is the graph facade's first use: the graph
    // managers are made while this context is current.
    m_scene = new GraphicsScene;
    setScene(m_scene);

    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAcceptDrops(true);

    // An editor reads the blink period when it takes the focus: set it just
    // before, for each editor that takes it.
    m_systemFlashTime = QApplication::cursorFlashTime();
    qApp->installEventFilter(this);
}

GraphicsView::~GraphicsView() {
    qApp->removeEventFilter(this);
    QApplication::setCursorFlashTime(m_systemFlashTime);
    // The scene detaches itself from the view as it goes.
    delete m_scene;
}

bool GraphicsView::isOverView(const QWidget* widget) {
    const QGraphicsProxyWidget* panel = widget->window()->graphicsProxyWidget();
    if (!panel || !panel->scene()) {
        return false;
    }
    const QList<QGraphicsView*> views = panel->scene()->views();
    return std::any_of(views.begin(), views.end(),
                       [](QGraphicsView* v) { return qobject_cast<GraphicsView*>(v); });
}

bool GraphicsView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
        // A panel's editor may take the focus through the view, which hands
        // it on without the application seeing the editor's focus event.
        const auto* widget = static_cast<QWidget*>(watched);
        const bool steady = qobject_cast<const GraphicsView*>(widget) || isOverView(widget);
        QApplication::setCursorFlashTime(steady ? 0 : m_systemFlashTime);
    }
    return QGraphicsView::eventFilter(watched, event);
}

void GraphicsView::resizeEvent(QResizeEvent* event) {
    // Scene coordinates are the viewport's pixels, origin at the top left.
    const QRectF rect(0, 0, event->size().width(), event->size().height());
    m_scene->setSceneRect(rect);
    GraphMgr::instance()->setViewport(0, 0, static_cast<int>(rect.width()),
                                      static_cast<int>(rect.height()));
    QGraphicsView::resizeEvent(event);
}

// Drags never reach the scene or the panels over the view.
void GraphicsView::dragEnterEvent(QDragEnterEvent* event) {
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls()) {
        files.append(url.toLocalFile()); // empty for a URL that is no local file
    }
    m_dropList = viewlinks::acceptedDropFiles(files);
    if (!m_dropList.isEmpty()) {
        event->acceptProposedAction();
    }
}

void GraphicsView::dragMoveEvent(QDragMoveEvent* event) {
    if (!m_dropList.isEmpty()) {
        event->acceptProposedAction();
    }
}

void GraphicsView::dragLeaveEvent(QDragLeaveEvent*) {
    m_dropList.clear();
}

void GraphicsView::dropEvent(QDropEvent*) {
    if (!m_dropList.isEmpty()) {
        viewlinks::loadDroppedFiles(m_dropList);
    }
}
