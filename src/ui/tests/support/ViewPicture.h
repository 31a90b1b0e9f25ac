#pragma once

class QGraphicsView;
class QImage;

// The picture of a 3-D view as it paints itself for the screen, with its
// scene's widgets over it, rendered into a framebuffer of the view's own
// context (a grab of the X screen would also catch the windows of tests
// running beside this one). Opaque, as the screen shows the colour buffer.
QImage renderView(QGraphicsView* view);
