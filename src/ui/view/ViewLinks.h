#pragma once

#include <QStringList>

class QGLContext;

// The 3-D view's calls into the open logic, the cut tool and the model
// gallery, kept in one place.
namespace viewlinks {

// The dropped local files the open logic opens together; empty refuses the drop.
QStringList acceptedDropFiles(const QStringList& files);
void loadDroppedFiles(const QStringList& files);
// A cut line was drawn by hand: the cut tool may cut.
void cutLineDrawn();
// The cut tool's "Start Cut".
void startCut();
// Hands the view's context to the model gallery's thread.
void initGalleryThread(QGLContext* context);

} // namespace viewlinks
