#pragma once

#include "src/ui/view/SceneInput.h"

#include <QStringList>

class QGLContext;
class QPoint;

// The 3-D view's calls into the open logic, the scene menus, the cut tool and
// the model gallery, kept in one place.
namespace viewlinks {

// The dropped local files the open logic opens together; empty refuses the drop.
QStringList acceptedDropFiles(const QStringList& files);
void loadDroppedFiles(const QStringList& files);
// Pops up the menu of `menu` at `globalPos`.
void popupMenu(sceneinput::Menu menu, const QPoint& globalPos);
// A cut line was drawn by hand: the cut tool may cut.
void cutLineDrawn();
// The cut tool's "Start Cut".
void startCut();
// Hands the view's context to the model gallery's thread.
void initGalleryThread(QGLContext* context);

} // namespace viewlinks
