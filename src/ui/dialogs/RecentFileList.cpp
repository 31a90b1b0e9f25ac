/*
 * Maintains the recent-file list. withSeparators turns "/" into "\" only on a backslash platform.
 * add moves or appends the path to the end and trims the oldest entry from the front.
 */
#include "src/ui/dialogs/RecentFileList.h"

namespace RecentFileList {

QString withSeparators(const QString& path, QChar separator) {
    if (separator != QLatin1Char('\\')) {
        return path;
    }
    QString native = path;
    return native.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

Change add(QStringList& list, const QString& path, int limit) {
    Change change;
    // A path that is already the newest entry changes nothing, and add reports changed as false.
    if (!list.isEmpty() && list.last() == path) {
        return change;
    }
    change.changed = true;
    change.movedFrom = list.indexOf(path);
    if (change.movedFrom >= 0) {
        list.removeAt(change.movedFrom);
    }
    list.append(path);
    // With a limit of 15, a full list plus a new path holds 16 entries, so the entry at index 0 is
    // dropped.
    if (list.size() > limit) {
        list.removeFirst();
        change.droppedOldest = true;
    }
    return change;
}

} // namespace RecentFileList
