#include "src/back/ProfileFile.h"

#include "qxmesh/src/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <unistd.h>

#include <cstdio>
#include <optional>

namespace {

// Text files hold no control characters but tabs, line ends and form feeds.
bool isBinary(const QByteArray& bytes) {
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7f) {
            return true;
        }
    }
    return false;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The character the settings reader makes of the text at `i`, or none when
// what stands there spells nothing (a quote, an escape it skips); `i` moves
// past it. Hex and octal escapes spell any character, as the reader's do.
std::optional<quint32> nextSpelled(const QByteArray& b, int& i) {
    const int n = b.size();
    const char c = b[i++];
    if (c == '"') {
        return std::nullopt;
    }
    if (c != '\\') {
        return quint32(static_cast<unsigned char>(c));
    }
    if (i >= n) {
        return std::nullopt;
    }
    const char e = b[i++];
    if (e == 'x') {
        quint32 v = 0;
        while (i < n && hexValue(b[i]) >= 0) {
            v = (v << 4) + quint32(hexValue(b[i++]));
        }
        return v & 0xffff;
    }
    if (e >= '0' && e <= '7') {
        quint32 v = quint32(e - '0');
        while (i < n && b[i] >= '0' && b[i] <= '7') {
            v = (v << 3) + quint32(b[i++] - '0');
        }
        return v & 0xffff;
    }
    static const char kSimple[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                      {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                      {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    for (const auto& s : kSimple) {
        if (e == s[0]) {
            return quint32(static_cast<unsigned char>(s[1]));
        }
    }
    return std::nullopt; // skipped, like a line continuation
}

// The settings reader rebuilds an object of any serialised type from a value
// whose text, once unescaped, starts with "@Variant(": images, polygons and
// lists sized by the file, some of which crash on a hostile count. Profiles
// hold only the writer's own form of a float, "@Variant(\0\0\0\x87...", so
// everything else that could spell the mark is refused: an escape spelling
// "@", or a single "@" followed by "Variant(" in any spelling without the
// float's literal header. A doubled "@@" is how the writer stores a text
// that starts with "@", which the reader never rebuilds. Linear: each
// look-ahead stops at the first character that does not fit.
bool mayRebuildForeignType(const QByteArray& b) {
    static const QByteArray kWord("Variant(");
    static const QByteArray kFloat("Variant(\\0\\0\\0\\x87");
    for (int i = 0; i < b.size();) {
        const int at = i;
        if (b[i] == '@' && i + 1 < b.size() && b[i + 1] == '@') {
            i += 2;
            continue;
        }
        const std::optional<quint32> ch = nextSpelled(b, i);
        if (!ch || *ch != '@') {
            continue;
        }
        if (b[at] != '@') {
            return true;
        }
        int j = i;
        int matched = 0;
        while (j < b.size() && matched < kWord.size()) {
            const std::optional<quint32> next = nextSpelled(b, j);
            if (!next) {
                continue;
            }
            if (*next != quint32(kWord[matched])) {
                break;
            }
            ++matched;
        }
        if (matched < kWord.size()) {
            continue;
        }
        const int end = i + kFloat.size();
        if (b.mid(i, kFloat.size()) != kFloat || (end < b.size() && hexValue(b[end]) >= 0)) {
            return true;
        }
    }
    return false;
}

bool fail(const QString& path, const char* why) {
    qxmesh::logAt(qxmesh::LogLevel::Error, "Profile %s not saved: %s\n", qUtf8Printable(path), why);
    return false;
}

// The file's bytes when it may be given to the settings reader at all.
ProfileFile::State look(const QString& path, QByteArray& bytes) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return ProfileFile::State::Missing;
    }
    if (!info.isFile() || info.size() > ProfileFile::kMaxBytes) {
        return ProfileFile::State::Refused;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return ProfileFile::State::Refused;
    }
    // The size may change between the look and the read: read one byte more
    // than allowed to see it.
    bytes = file.read(ProfileFile::kMaxBytes + 1);
    if (bytes.size() > ProfileFile::kMaxBytes || file.error() != QFileDevice::NoError ||
        isBinary(bytes) || mayRebuildForeignType(bytes)) {
        return ProfileFile::State::Refused;
    }
    return ProfileFile::State::Read;
}

// The name of a new temporary file holding `bytes`. Without a usable
// temporary folder the file at `path` itself is read rather than no profile
// at all (QDir::tempPath() is empty when the folder it names is missing).
QString privateCopy(QTemporaryFile& copy, const QByteArray& bytes, const QString& path) {
    const QString folder = QDir::tempPath();
    if (!folder.isEmpty()) {
        copy.setFileTemplate(QDir(folder).filePath(QStringLiteral("profile-XXXXXX.ini")));
        if (copy.open() && copy.write(bytes) == bytes.size() && copy.flush()) {
            return copy.fileName();
        }
    }
    qxmesh::logAt(qxmesh::LogLevel::Warning,
                  "Profile %s read in place: no private copy can be made\n", qUtf8Printable(path));
    return path;
}

// `read`, also handing out the bytes that were read.
ProfileFile::State readBytes(const QString& path, QByteArray& bytes,
                             const std::function<void(QSettings&)>& readKeys) {
    using State = ProfileFile::State;
    const State state = look(path, bytes);
    if (state != State::Read) {
        return state;
    }
    // A fresh name for every read, so the settings reader parses these very
    // bytes and reports their errors.
    QTemporaryFile copy;
    QSettings settings(privateCopy(copy, bytes, path), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        return State::Refused;
    }
    readKeys(settings);
    return State::Read;
}

} // namespace

ProfileFile::State ProfileFile::read(const QString& path,
                                     const std::function<void(QSettings&)>& readKeys) {
    QByteArray bytes;
    return readBytes(path, bytes, readKeys);
}

void ProfileFile::readEmpty(const QString& path, const std::function<void(QSettings&)>& readKeys) {
    QTemporaryFile copy;
    QSettings settings(privateCopy(copy, QByteArray(), path), QSettings::IniFormat);
    readKeys(settings);
}

bool ProfileFile::update(const QString& path, const std::function<void(QSettings&)>& write) {
    QByteArray bytes;
    const State state = readBytes(path, bytes, [](QSettings&) {});
    if (state == State::Refused) {
        return fail(path, "the file there is not a profile file");
    }
    // The rename would replace a file the user made read-only.
    if (state == State::Read && !QFileInfo(path).isWritable()) {
        return fail(path, "the file is read-only");
    }
    // The copy starts as the very bytes just checked (none for a new file);
    // one left by a crash is overwritten, and a folder in its place fails.
    const QString temp = path + ".tmp";
    QDir().mkpath(QFileInfo(path).absolutePath()); // as the settings writer would
    {
        QFile copy(temp);
        if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            copy.write(bytes) != bytes.size() || !copy.flush()) {
            copy.close();
            if (QFileInfo(temp).isFile()) {
                QFile::remove(temp);
            }
            return fail(path, "no copy can be made beside it");
        }
    }
    bool written = false;
    {
        QSettings settings(temp, QSettings::IniFormat);
        if (settings.status() == QSettings::NoError) {
            write(settings);
            settings.sync();
            written = settings.status() == QSettings::NoError;
        }
    }
    if (written && state == State::Read) {
        QFile::setPermissions(temp, QFile::permissions(path));
    }
    if (written) {
        // The settings writer closes the file without asking the disk to
        // keep it; after a crash the renamed file must not be empty.
        QFile file(temp);
        written = file.open(QIODevice::ReadOnly) && ::fsync(file.handle()) == 0;
    }
    // POSIX rename replaces the old file in one step, unlike QFile::rename.
    if (written && std::rename(QFile::encodeName(temp).constData(),
                               QFile::encodeName(path).constData()) == 0) {
        return true;
    }
    if (QFileInfo(temp).isFile()) {
        QFile::remove(temp);
    }
    return fail(path, "the file cannot be written");
}
