/*
 * Builds profile database bytes by hand. The header is the 8-byte tag "qprofile", 8 zero bytes and
 * a little-endian entry count; each entry is two little-endian lengths followed by the name and
 * the data. pack derives the lengths from the bytes, while entry takes them as given so that
 * malformed files can be made. Files numbers each file it writes within its temporary folder.
 */
#include "support/ProfileDatFixture.h"

#include <QFile>
#include <QtEndian>

#include <stdexcept>

namespace ProfileDatFixture {

namespace {

QByteArray int32(qint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
}

} // namespace

QByteArray header(qint32 count) {
    // 8 + 8 + 4 bytes make the 20-byte header.
    return QByteArray("qprofile", 8) + QByteArray(8, '\0') + int32(count);
}

QByteArray entry(qint32 nameLength, qint32 dataLength, const QByteArray& name,
                 const QByteArray& data) {
    return int32(nameLength) + int32(dataLength) + name + data;
}

QByteArray pack(const std::vector<Entry>& entries) {
    QByteArray out = header(qint32(entries.size()));
    for (const Entry& e : entries) {
        out += entry(e.first.size(), e.second.size(), e.first, e.second);
    }
    return out;
}

QString Files::write(const QByteArray& bytes) {
    // m_count keeps the names apart: profile0.dat, profile1.dat and so on.
    const QString path = m_dir.filePath(QStringLiteral("profile%1.dat").arg(m_count++));
    QFile f(path);
    // A failed open or a short write throws instead of returning the path of a partial file.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write a test database");
    }
    return path;
}

} // namespace ProfileDatFixture
