#pragma once

#include <QtGlobal>

#include <functional>

class QSettings;
class QString;

// The disk side of the profile files: which files the settings reader may be
// given, and how a file is replaced without ever leaving half of it behind.
// Profile files come from the user's folder, from imports and from other
// people, so every one is treated as hostile until `read` has looked at it.
namespace ProfileFile {

// The largest profile file read; a real one is some 10 KiB.
constexpr qint64 kMaxBytes = 4 * 1024 * 1024;

enum class State {
    Missing, // nothing at the path
    Read,    // a regular file of text within kMaxBytes, read as settings
    Refused, // a folder, too large, unreadable, binary, holding foreign
             // serialised values, or not well-formed INI
};

// Reads the file at `path` as INI settings and hands them to `readKeys`,
// unless it is missing or refused. The file is read once, at most
// kMaxBytes + 1 bytes, looked at, and given to the settings reader as a
// private copy: the reader caches what it parsed by path and reports a
// malformed file only the first time, and the file may change meanwhile.
// Besides its own form of a float, the settings reader would rebuild any
// serialised type a file names, so such values are refused.
State read(const QString& path, const std::function<void(QSettings&)>& readKeys);

// Hands settings without a key to `readKeys`, for readers that treat a
// missing file at `path` as an empty one.
void readEmpty(const QString& path, const std::function<void(QSettings&)>& readKeys);

// Rewrites the settings file at `path` through a copy beside it ("<path>.tmp"):
// the copy is opened as INI settings, `write` hands over the keys, the copy is
// written, flushed to disk and renamed over the file. False, with the old
// file untouched, when `read` refuses the old file, the old file is read-only,
// or the copy cannot be made or written. Keys of the old file that `write`
// does not set stay as they were, and so do its permissions.
bool update(const QString& path, const std::function<void(QSettings&)>& write);

} // namespace ProfileFile
