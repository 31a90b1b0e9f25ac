/*
 * Draws a 3-D view into an offscreen framebuffer of its own GL context and returns that picture as
 * an opaque image, so nothing else on the shared display ends up in it.
 */
#include "support/ViewPicture.h"

#include <QGLWidget>
#include <QGraphicsView>
#include <QImage>
#include <QOpenGLFramebufferObject>
#include <QOpenGLPaintDevice>
#include <QPainter>

QImage renderView(QGraphicsView* view) {
    // The view's viewport must be a QGLWidget, since this cast is unchecked; making it current
    // lets the framebuffer below belong to the view's context.
    auto* gl = static_cast<QGLWidget*>(view->viewport());
    gl->makeCurrent();
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    QOpenGLFramebufferObject fbo(gl->size(), format);
    fbo.bind();
    {
        // The inner scope ends the painter, which finishes its drawing before the framebuffer is
        // released and read back.
        QOpenGLPaintDevice device(gl->size());
        QPainter painter(&device);
        view->render(&painter);
    }
    fbo.release();
    // The screen shows the colour buffer as it is, whatever its alpha.
    QImage image = fbo.toImage();
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}
