#pragma once

class QColor;
class QImage;
class QPainter;
class QPixmap;

// A soft shadow around the opaque parts of a picture: an exponential blur of
// its alpha channel in integer steps, tinted with one colour. The shadow is
// not offset, so a picture shows it only where it has transparent margins of
// about the radius.
class DropShadowProc {
public:
    DropShadowProc() = delete;

    // The shadow, then the picture, both at the painter's origin; a null
    // picture paints nothing.
    static void drawWithDropShadow(QPainter& painter, const QPixmap& picture, int radius,
                                   const QColor& color);
    // `image` (the picture's size, premultiplied ARGB) becomes the shadow.
    // A radius of 4 or more is blurred at half size with half the radius.
    static void procBlurImage(QImage& image, const QPixmap& picture, int radius,
                              const QColor& color);

    // The blur factor of a radius (in 1/4096): 4095 for 0, else
    // 4096 (1 - (2/255)^(1/r)) rounded.
    static int blurFactor(float radius);
};
