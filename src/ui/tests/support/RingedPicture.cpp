/*
 * Checks the focus ring around a control by grabbing its window twice, once with the ring and once
 * with it hidden for a moment. A pixel of the control that differs between the two grabs counts as
 * covered by the ring. Four points just outside the control, one per side, must be close to the
 * ring's colour. All faults found are joined into one message, which is empty when there are none.
 */
#include "support/RingedPicture.h"

#include "src/ui/frame/FocusRing.h"
#include "support/UiTestApp.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <cstdlib>

namespace {

QWidget* shownRing(QWidget* window) {
    // The first visible widget named qx_focusRing among all of the window's descendants counts as
    // the ring.
    for (QWidget* w : window->findChildren<QWidget*>(QStringLiteral("qx_focusRing"))) {
        if (w->isVisible()) {
            return w;
        }
    }
    return nullptr;
}

bool nearRingColor(const QColor& c) {
    const QColor ring(FocusRing::kColor);
    // Each of red, green and blue may differ by at most 16 from the ring's colour; alpha is not
    // compared.
    return std::abs(c.red() - ring.red()) <= 16 && std::abs(c.green() - ring.green()) <= 16 &&
           std::abs(c.blue() - ring.blue()) <= 16;
}

} // namespace

QString ringedControlFault(QWidget* control, const QString& name) {
    QWidget* window = control->window();
    QWidget* ring = shownRing(window);
    if (!ring) {
        return QStringLiteral("no ring shows");
    }
    // Both pictures are taken without handling events between them: a
    // blinking text cursor stands the same in both.
    const QImage ringed = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ring->hide();
    const QImage plain = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The ring is shown again, so the window is left as it was found.
    ring->show();

    const QPoint at = control->mapTo(window, QPoint(0, 0));
    const int m = FocusRing::kMargin;
    // The saved cut-out reaches 8 pixels beyond the ring's margin on every side of the control.
    saveTestImage(ringed.copy(QRect(at, control->size()).adjusted(-m - 8, -m - 8, m + 8, m + 8)),
                  name);

    QStringList faults;
    int hidden = 0;
    QSet<QRgb> colors;
    for (int y = 0; y < control->height(); ++y) {
        for (int x = 0; x < control->width(); ++x) {
            const QPoint p = at + QPoint(x, y);
            colors.insert(plain.pixel(p));
            hidden += ringed.pixel(p) != plain.pixel(p);
        }
    }
    // A control drawn in one colour only gives the comparison nothing to check, so that is
    // reported as well.
    if (colors.size() < 2) {
        faults << QStringLiteral("the control draws nothing to compare");
    }
    if (hidden > 0) {
        faults << QStringLiteral("%1 of %2 pixels of the control are covered by the ring")
                      .arg(hidden)
                      .arg(control->width() * control->height());
    }
    // The middle of the ring's line on each side, outside the control.
    const int out = m - FocusRing::kWidth / 2;
    const int w = control->width();
    const int h = control->height();
    for (const QPoint& p : {QPoint(w / 2, -out), QPoint(w / 2, h - 1 + out), QPoint(-out, h / 2),
                            QPoint(w - 1 + out, h / 2)}) {
        const QColor shown = ringed.pixelColor(at + p);
        if (!nearRingColor(shown)) {
            faults << QStringLiteral("no ring at (%1, %2): %3")
                          .arg(p.x())
                          .arg(p.y())
                          .arg(shown.name());
        }
    }
    return faults.join(QStringLiteral("; "));
}
