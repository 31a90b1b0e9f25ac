/*
 * Stateless helpers for the interface and the application's managers: file-dialog filter strings,
 * path joining, the nearest existing folder, language-specific files or strings, dotted version
 * comparison, float formatting, and small widget and layout helpers. The variadic overloads read
 * arguments until a null pointer, so every call must end its list with one. The layout helpers
 * return new layouts that the caller must install.
 */
#include "src/back/Utils.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QRegularExpression>

#include <algorithm>
#include <cstdarg>

QString Utils::toQtFilter(const QStringList& suffixes) {
    QStringList patterns;
    patterns.reserve(suffixes.size());
    for (const QString& s : suffixes) {
        // {"stl", "obj"} gives "*.stl *.obj".
        patterns << "*." + s;
    }
    return patterns.join(' ');
}

QString Utils::toQtFilter(const QStringList* first, ...) {
    QString result = toQtFilter(*first);
    va_list args;
    va_start(args, first);
    // Reading stops at the first null pointer.
    while (const QStringList* next = va_arg(args, const QStringList*)) {
        result += ";;" + toQtFilter(*next);
    }
    va_end(args);
    return result;
}

QString Utils::toQtFilter2(const QStringList& suffixes) {
    return "(" + toQtFilter(suffixes) + ")";
}

QVector<QStringList> Utils::fromQtFilter(const QString& filter) {
    QVector<QStringList> result;
    // "(*.stl *.obj);;(*.3mf)" gives {{stl, obj}, {3mf}}. Text outside the parentheses is kept, so
    // "Mesh (*.stl)" gives {Mesh, stl}.
    for (QString entry : filter.split(";;")) {
        entry.remove('(').remove(')');
        QStringList pieces = entry.split(' ');
        for (QString& piece : pieces) {
            piece.remove("*.");
        }
        result << pieces;
    }
    return result;
}

bool Utils::isPathSeparator(char c) {
    return c == '/';
}

QString Utils::joinPath(const QString& a, const QString& b) {
    // A trailing slash avoids a doubled separator: "a/" and "b" give "a/b". Otherwise the native
    // separator is used, so on Windows "a" and "b" give "a\b".
    if (!a.isEmpty() && a.endsWith('/')) {
        return a + b;
    }
    return a + QDir::separator() + b;
}

QString Utils::joinPath(const QString& a, const QString& b, const QString& c) {
    // Only the first join checks for a trailing slash; a separator always follows b.
    return joinPath(a, b) + QDir::separator() + c;
}

QString Utils::existingFolder(const QString& folder) {
    if (folder.isEmpty()) {
        return QDir::homePath();
    }
    // A relative folder is resolved against the current directory and cleaned first.
    QFileInfo at(QDir::cleanPath(QDir(folder).absolutePath()));
    if (at.isDir()) {
        return at.absoluteFilePath();
    }
    // A parent short of the root: the root says nothing of where the user was.
    while (!at.isRoot()) {
        // absolutePath of a file info is its parent folder, so each step climbs one level:
        // /home/u/gone/deeper tries /home/u/gone, then /home/u.
        at.setFile(at.absolutePath());
        if (at.isDir() && !at.isRoot()) {
            return at.absoluteFilePath();
        }
    }
    return QDir::homePath();
}

QString Utils::joinPath(const QString* first, ...) {
    QString result = *first;
    // A trailing slash on the first part saves one separator; every later part gets a native
    // separator before it.
    bool glued = result.endsWith('/');
    va_list args;
    va_start(args, first);
    while (const char* part = va_arg(args, const char*)) {
        if (!glued) {
            result += QDir::separator();
        }
        glued = false;
        result += QString::fromUtf8(part);
    }
    va_end(args);
    return result;
}

namespace {

// The four language templates in the order they are tried. `names` gives, for
// each candidate, its file name and its complete base name.
template <class Names>
int matchLanguage(int count, Names names, const QString& prefix, const QString& language,
                  const QString& suffix) {
    // "de_AT" gives two = "de", mainCountry prefix+"de_DE"+suffix, and anyCountry matches base
    // names starting with prefix+"de_".
    const QString two = language.left(2);
    const QString exact = prefix + language + suffix;
    const QString mainCountry = prefix + two + "_" + two.toUpper() + suffix;
    const QString anyCountry = prefix + two + "_";
    const QString fallback = prefix + "en_US" + suffix;
    auto find = [&](auto test) {
        for (int i = 0; i < count; ++i) {
            if (test(names(i))) {
                return i;
            }
        }
        return -1;
    };
    // The exact and main-country forms compare whole file names; the any-country form checks only
    // the start of the base name, so the first match in list order wins there.
    for (const QString* name : {&exact, &mainCountry}) {
        int i = find([&](const QFileInfo& fi) { return fi.fileName() == *name; });
        if (i >= 0) {
            return i;
        }
    }
    int i = find([&](const QFileInfo& fi) { return fi.completeBaseName().startsWith(anyCountry); });
    if (i >= 0) {
        return i;
    }
    // -1 when even en_US is absent.
    return find([&](const QFileInfo& fi) { return fi.fileName() == fallback; });
}

} // namespace

QString Utils::matchLanFile(const QString& dir, QString prefix, const QString& language,
                            const QString& suffix) {
    // Sorting by name with case ignored makes the any-country step pick the alphabetically first
    // match. Directories count as candidates too.
    const QFileInfoList entries = QDir(dir).entryInfoList(
        QStringList{prefix + "*" + suffix}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
        QDir::Name | QDir::IgnoreCase);
    int i = matchLanguage(
        entries.size(), [&](int k) { return entries[k]; }, prefix, language, suffix);
    return i < 0 ? QString() : entries[i].absoluteFilePath();
}

QString Utils::matchLanStr(const QStringList& list, QString prefix, const QString& language,
                           const QString& suffix) {
    int i = matchLanguage(
        list.size(), [&](int k) { return QFileInfo(list[k]); }, prefix, language, suffix);
    return i < 0 ? QString() : list[i];
}

bool Utils::isNewVersion(const QString& a, const QString& b) {
    const QStringList pa = a.split('.');
    const QStringList pb = b.split('.');
    // Parts compare as numbers: "1.10" is newer than "1.9", "1.2.1" is newer than "1.2", and "1.2"
    // against "1.2.0" gives false. A non-numeric part counts as 0.
    for (int i = 0;; ++i) {
        if (i >= pa.size()) {
            return false;
        }
        if (i >= pb.size()) {
            return true;
        }
        int x = pa[i].toInt();
        int y = pb[i].toInt();
        if (x != y) {
            return x > y;
        }
    }
}

QString Utils::toString(float value, int decimals) {
    QString text = QString::number(static_cast<double>(value), 'f', decimals);
    if (text.contains('.')) {
        // 2.50 becomes "2.5" and 3.00 becomes "3". The point check keeps text like "100" from
        // losing its zeros.
        static const QRegularExpression trailing("(\\.){0,1}0+$");
        text.remove(trailing);
    }
    return text;
}

void Utils::postLeaveEvent(QWidget* w) {
    // Posted rather than sent, so the widget gets the leave on a later event-loop pass; Qt takes
    // ownership of the event.
    QApplication::postEvent(w, new QEvent(QEvent::Leave));
}

void Utils::removeMacFocusRectRecursively(QWidget* w) {
    // All descendants first, then the widget itself.
    for (QWidget* child : w->findChildren<QWidget*>()) {
        child->setAttribute(Qt::WA_MacShowFocusRect, false);
    }
    w->setAttribute(Qt::WA_MacShowFocusRect, false);
}

void Utils::setCmbCurrentData(QComboBox& cmb, const QVariant& data) {
    // The match is exact and case-sensitive on the user-role data; with no match the current index
    // stays.
    int index = cmb.findData(data, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        cmb.setCurrentIndex(index);
    }
}

void Utils::alignWgts(QLabel* first, ...) {
    QVector<QLabel*> labels{first};
    va_list args;
    va_start(args, first);
    while (QLabel* next = va_arg(args, QLabel*)) {
        labels << next;
    }
    va_end(args);
    int width = 0;
    for (QLabel* label : labels) {
        // The widest text's bounding width in each label's own font; every label then gets that
        // width plus 4 pixels.
        width = std::max(width, QFontMetrics(label->font()).boundingRect(label->text()).width());
    }
    for (QLabel* label : labels) {
        label->setFixedWidth(width + 4);
    }
}

QBoxLayout* Utils::makeFrame(QWidget* w, QBoxLayout::Direction dir) {
    // The outer layout is installed on w. The returned inner layout belongs to the styled frame,
    // so widgets added to it appear inside the frame.
    auto* outer = new QBoxLayout(dir, w);
    auto* frame = new QFrame(w);
    frame->setFrameStyle(QFrame::StyledPanel);
    outer->addWidget(frame);
    return new QBoxLayout(dir, frame);
}

QBoxLayout* Utils::newWgtsLayout(QWidget* a, QWidget* b, QBoxLayout::Direction dir) {
    // Made without a parent; the layout or widget that the caller adds it to takes ownership.
    auto* layout = new QBoxLayout(dir);
    layout->addWidget(a);
    layout->addWidget(b);
    return layout;
}

QBoxLayout* Utils::newWgtsLayout(QWidget* a, int spacing, QWidget* b, QBoxLayout::Direction dir) {
    auto* layout = new QBoxLayout(dir);
    layout->setSpacing(spacing);
    layout->addWidget(a);
    layout->addWidget(b);
    return layout;
}

QBoxLayout* Utils::newCenterWgtsLayout(QWidget* w, QBoxLayout::Direction dir) {
    auto* layout = new QBoxLayout(dir);
    layout->addWidget(w);
    layout->setAlignment(Qt::AlignCenter);
    return layout;
}
