#include "src/back/ProfileDatLoader.h"

#include <QFile>
#include <QtEndian>

#include <cstring>
#include <stdexcept>

namespace {

constexpr char kMagic[8] = {'q', 'p', 'r', 'o', 'f', 'i', 'l', 'e'};
constexpr qint64 kHeaderSize = 20;
constexpr qint64 kEntryHeadSize = 8;

[[noreturn]] void fail(const QString& text) {
    throw std::runtime_error(text.toUtf8().toStdString());
}

// A read that stops short: the device's own error when it has one, otherwise
// the plain fact, since a device at its end reports no error of its own.
[[noreturn]] void failShort(const QFile& file) {
    if (file.error() != QFileDevice::NoError) {
        fail(file.errorString());
    }
    fail(QStringLiteral("profile data cut short."));
}

// Reads exactly n bytes, checked against what is left of the file before
// anything is allocated, so a length read from the file never sizes a buffer
// larger than the file.
QByteArray readExactly(QFile& file, qint64 n) {
    if (n > file.size() - file.pos()) {
        failShort(file);
    }
    QByteArray bytes(int(n), Qt::Uninitialized);
    if (n > 0 && file.read(bytes.data(), n) != n) {
        failShort(file);
    }
    return bytes;
}

qint32 int32At(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

// A stored length: -1 means empty, anything below is not a length.
qint64 length(qint32 stored) {
    if (stored < -1) {
        fail(QStringLiteral("invalid profile data."));
    }
    return stored == -1 ? 0 : stored;
}

} // namespace

ProfileDatLoader::ProfileDatLoader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("%1 %2").arg(file.errorString(), path));
    }
    const QByteArray header = readExactly(file, kHeaderSize);
    if (std::memcmp(header.constData(), kMagic, sizeof kMagic) != 0 || header[8] != '\0') {
        fail(QStringLiteral("invalid profile data."));
    }
    const qint32 count = int32At(header, 16);
    // Every entry takes at least its two lengths, so a count the rest of the
    // file cannot hold is refused before the loop starts.
    if (count > 0 && qint64(count) * kEntryHeadSize > file.size() - file.pos()) {
        failShort(file);
    }
    for (qint32 i = 0; i < count; ++i) {
        const QByteArray lengths = readExactly(file, kEntryHeadSize);
        const qint64 nameLength = length(int32At(lengths, 0));
        const qint64 dataLength = length(int32At(lengths, 4));
        if (nameLength + dataLength > file.size() - file.pos()) {
            failShort(file);
        }
        const QByteArray name = readExactly(file, nameLength);
        QByteArray data = readExactly(file, dataLength);
        // A zero byte inside the name ends it.
        const QString key =
            QString::fromUtf8(name.constData(), int(qstrnlen(name.constData(), uint(name.size()))));
        m_entries.emplace(key, std::move(data)); // the first entry of a name stays
    }
}

const QByteArray& ProfileDatLoader::getProfileDat(const QString& a) const {
    return m_entries.at(a);
}

const QByteArray& ProfileDatLoader::getProfileDat(const QString& a, const QString& b) const {
    return m_entries.at(a + '/' + b);
}

const QByteArray& ProfileDatLoader::getProfileDat(const QString& a, const QString& b,
                                                  const QString& c) const {
    return m_entries.at(a + '/' + b + '/' + c);
}
