/*
 * Makes a shadow from a picture's alpha. drawWithDropShadow makes a premultiplied image of the
 * picture's size, and procBlurImage copies the picture into it. procBlurImage blurs the alpha
 * along the rows and, through a quarter turn, along the columns, then tints what is left with one
 * colour. blurFactor turns the radius into the weight that each new pixel gets in blurRows'
 * fixed-point passes.
 */
#include "src/ui/frame/DropShadowProc.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace {

// One pass along each row, first to last and back, with the accumulator
// carried over the turn. Only the alpha byte changes (the fourth byte of a
// pixel on the little-endian machines the program runs on).
void blurRows(QImage& image, int factor) {
    const int w = image.width();
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        int z = 0;
        auto step = [&](int x) {
            uchar& alpha = row[x * 4 + 3];
            // Fixed point: for a constant alpha, z settles at alpha << 22, where z >> 12 equals
            // alpha << 10 and the step is zero; 255 << 22 still fits an int. Each pixel moves z by
            // factor/4096 of the way toward it.
            z += factor * ((alpha << 10) - (z >> 12));
            alpha = uchar(z >> 22);
        };
        for (int x = 0; x < w; ++x) {
            step(x);
        }
        // The backward pass starts at w - 2 because the last pixel was just stepped.
        for (int x = w - 2; x >= 0; --x) {
            step(x);
        }
    }
}

} // namespace

int DropShadowProc::blurFactor(float radius) {
    if (radius <= 0.00001f) {
        return 4095;
    }
    // Example: radius 1 gives 4096 × (1 − 2/255) ≈ 4063.9, so 4064; larger radii give smaller
    // factors and longer tails.
    return int(std::floor(4096.0 * (1.0 - std::pow(2.0 / 255.0, 1.0 / radius)) + 0.5));
}

void DropShadowProc::procBlurImage(QImage& image, const QPixmap& picture, int radius,
                                   const QColor& color) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    {
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawPixmap(0, 0, picture);
    }
    float r = float(radius);
    const QSize fullSize = image.size();
    const bool halved = radius >= 4 && image.width() >= 2 && image.height() >= 2;
    if (halved) {
        image = image.scaled(image.width() / 2, image.height() / 2, Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
        r /= 2;
    }
    const int factor = blurFactor(r);
    blurRows(image, factor);
    image = image.transformed(QTransform().rotate(270), Qt::FastTransformation);
    blurRows(image, factor);
    image = image.transformed(QTransform().rotate(90), Qt::FastTransformation);
    if (halved) {
        image = image.scaled(fullSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPainter p(&image);
    // SourceIn keeps the blurred alpha and takes the colour.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), color);
}

void DropShadowProc::drawWithDropShadow(QPainter& painter, const QPixmap& picture, int radius,
                                        const QColor& color) {
    if (picture.isNull()) {
        return;
    }
    QImage shadow(picture.size(), QImage::Format_ARGB32_Premultiplied);
    procBlurImage(shadow, picture, radius, color);
    painter.drawImage(0, 0, shadow);
    painter.drawPixmap(0, 0, picture);
}
