#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// The list of files opened lately, oldest first, as the configuration keeps
// it: each path once, at most a given number of them.
namespace RecentFileList {

// The path with the separators of a platform whose separator is `separator`.
// Only a "\" platform changes anything: elsewhere a "\" is an ordinary
// character of a file name.
QString withSeparators(const QString& path, QChar separator);

// What adding a path changed.
struct Change {
    bool changed = false; // false: the path already was the newest entry
    int movedFrom = -1;   // the older index the path was taken from, or -1
    bool droppedOldest = false;
};

// Makes `path` the newest entry; beyond `limit` entries the oldest goes.
Change add(QStringList& list, const QString& path, int limit);

} // namespace RecentFileList
