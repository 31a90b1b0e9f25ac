/*
 * Pure helpers that turn screen facts, stored settings and profile identities into window
 * rectangles, repaired values, keys and file names. Only ScreenInfo::fromSystem reads Qt's
 * application state; every other function works on its arguments alone. profileKey and
 * profileFileName both spell numbers through numberText, so keys and file names agree.
 */
#include "src/back/ConfigRules.h"

#include "src/back/Utils.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace ConfigRules {

ScreenInfo ScreenInfo::fromSystem() {
    ScreenInfo s;
    s.availWidth = 1280;
    s.availHeight = 800;
    // qobject_cast yields null when there is no application object or it is a plain
    // QCoreApplication, so such programs keep the 1280 by 800 area and the struct's 96 dpi.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (!screens.isEmpty()) {
            const QRect avail = screens.first()->availableGeometry();
            s.dpi = screens.first()->logicalDotsPerInch();
            s.availWidth = avail.width();
            s.availHeight = avail.height();
        }
    }
    // Style metrics need a QApplication; a QGuiApplication gets screen values but keeps the title
    // bar and frame at 0.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        const QStyle* style = QApplication::style();
        s.titleBarHeight = style->pixelMetric(QStyle::PM_TitleBarHeight);
        s.frameWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    }
    return s;
}

QString languageFor(const QStringList& codes, const QString& localeName) {
    const QString match = Utils::matchLanStr(codes, QString(), localeName, QString());
    // A null result from Utils::matchLanStr becomes an empty but non-null string.
    return match.isNull() ? QString("") : match;
}

int fontSizeForDpi(double dpi) {
    // The negated comparison makes NaN give step 0 as well; 120 dpi gives 1, 200 gives 2.
    if (!(dpi > 96)) {
        return 0;
    }
    return dpi <= 144 ? 1 : 2;
}

QRect defaultWindowRect(const ScreenInfo& screen) {
    static const std::pair<int, int> kPresets[] = {{1152, 800}, {1440, 1000}, {2016, 1400}};
    const std::pair<int, int>& preset = kPresets[fontSizeForDpi(screen.dpi)];
    const int t = screen.titleBarHeight, f = screen.frameWidth;
    const int w = std::min(preset.first, screen.availWidth) - 2 * f;
    const int h = std::min(preset.second, screen.availHeight) - (t + f);
    const int x = (screen.availWidth - w) / 2;
    // Example: 96 dpi, area 1920 by 1040, title bar 30, frame 2: w = 1152 - 4 = 1148, h = 800 - 32
    // = 768, x = 386, y = (1040 + 32 - 768) / 2 = 152.
    const int y = (screen.availHeight + t + f - h) / 2;
    return QRect(x, y, w, h);
}

QRect repairWindowRect(const QRect& stored, const ScreenInfo& screen) {
    // Edges as stored; sizes in 64 bits, since a hand-edited file may hold
    // any four ints.
    const long long left = stored.left(), top = stored.top();
    long long w = static_cast<long long>(stored.right()) - left + 1;
    long long h = static_cast<long long>(stored.bottom()) - top + 1;
    if (w <= 0 || h <= 0) {
        return defaultWindowRect(screen);
    }
    const long long t = screen.titleBarHeight;
    const long long maxW = std::max(1, screen.availWidth);
    const long long maxH = std::max(1LL, screen.availHeight - t);
    w = std::min(w, maxW);
    h = std::min(h, maxH);
    // With w and h capped at maxW and maxH, each clamp's upper bound is at least its lower.
    // Example: 3000 by 900 at 100,50 on 1920 by 1040 with title bar 30 gives w = 1920, x = 0, and
    // y stays 50 within 30 to 140.
    const long long x = std::clamp(left, 0LL, maxW - w);
    const long long y = std::clamp(top, t, t + maxH - h);
    return QRect(int(x), int(y), int(w), int(h));
}

int stepOr(int value, int count, int fallback) {
    // The unsigned casts turn a negative value into a huge one, so one comparison rejects both
    // ends.
    return static_cast<unsigned>(value) < static_cast<unsigned>(count) ? value : fallback;
}

float repairOverhangThresh(float degrees) {
    // NaN fails both comparisons and also becomes 45.
    return degrees >= 20 && degrees <= 75 ? degrees : 45.0f;
}

float repairNozzleSize(float size, const std::vector<float>& offered) {
    if (offered.empty() || std::find(offered.begin(), offered.end(), size) != offered.end()) {
        return size;
    }
    return offered.front();
}

QString numberText(float value) {
    // 0.4f widens to 0.4000000059604645, and the six significant digits of %g print it as 0.4.
    return QString::asprintf("%g", static_cast<double>(value));
}

QString profileKey(int materialId, float filamentSize, const QString& quality) {
    return QString("%1_%2_%3").arg(materialId).arg(numberText(filamentSize), quality);
}

QString profileKey(const int materialIds[2], const float filamentSizes[2], const QString& quality) {
    std::pair<int, float> a{materialIds[0], filamentSizes[0]};
    std::pair<int, float> b{materialIds[1], filamentSizes[1]};
    // Pairs compare by id, then diameter: ids 3 and 1 with diameters 1.75 and 2.85 and quality
    // "Fine" give "1_3_2.85_1.75_Fine".
    if (b < a) {
        std::swap(a, b);
    }
    return QString("%1_%2_%3_%4_%5")
        .arg(a.first)
        .arg(b.first)
        .arg(numberText(a.second), numberText(b.second), quality);
}

QString safeFileName(const QString& name) {
    QString safe = name;
    for (QChar c : {'\\', '/', ':', '*', '?', '"', '<', '>', '|'}) {
        safe.replace(c, QString::number(c.unicode()));
    }
    return safe;
}

QString profileFileName(int machineId, float nozzleSize, const QString& key) {
    return QString("%1_%2_%3").arg(machineId).arg(numberText(nozzleSize), safeFileName(key));
}

} // namespace ConfigRules
