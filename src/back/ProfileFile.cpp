#include "src/back/ProfileFile.h"

#include "qxmesh/src/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <unistd.h>

#include <cstdio>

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

// The settings writer stores a float as "@Variant(" followed by its escaped
// stream form, which starts with the type number 135. Any other type would
// make the reader rebuild an object of the file's choosing (images, fonts,
// nested maps), which no profile needs.
bool holdsForeignVariant(const QByteArray& bytes) {
    static const QByteArray kMark("@Variant(");
    static const QByteArray kFloat("@Variant(\\0\\0\\0\\x87");
    for (int at = bytes.indexOf(kMark); at >= 0; at = bytes.indexOf(kMark, at + 1)) {
        if (bytes.mid(at, kFloat.size()) != kFloat) {
            return true;
        }
    }
    return false;
}

bool fail(const QString& path, const char* why) {
    qxmesh::logText("Profile %s not saved: %s\n", qUtf8Printable(path), why);
    return false;
}

} // namespace

namespace {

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
        isBinary(bytes) || holdsForeignVariant(bytes)) {
        return ProfileFile::State::Refused;
    }
    return ProfileFile::State::Read;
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
    QTemporaryFile copy(QDir::temp().filePath(QStringLiteral("profile-XXXXXX.ini")));
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush()) {
        qxmesh::logText("Profile %s not read: no private copy can be made\n", qUtf8Printable(path));
        return State::Refused;
    }
    QSettings settings(copy.fileName(), QSettings::IniFormat);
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
