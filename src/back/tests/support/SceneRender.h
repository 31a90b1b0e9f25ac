#pragma once

#include "src/back/GraphMgr.h"

#include <QImage>
#include <QOpenGLFramebufferObject>

// The 3-D scene as the view would show it at w x h pixels, drawn through the
// graph facade into a framebuffer of the current OpenGL context.
inline QImage renderScene(int w, int h) {
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    QOpenGLFramebufferObject fbo(w, h, format);
    fbo.bind();
    GraphMgr::instance()->setViewport(0, 0, w, h);
    GraphMgr::instance()->render();
    fbo.release();
    return fbo.toImage();
}
