#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <utility>
#include <vector>

// Small profile databases made in code, byte by byte.
namespace ProfileDatFixture {

using Entry = std::pair<QByteArray, QByteArray>; // name, data

// The 20-byte header with the given entry count.
QByteArray header(qint32 count);
// One entry with explicit lengths, which need not match the bytes given.
QByteArray entry(qint32 nameLength, qint32 dataLength, const QByteArray& name,
                 const QByteArray& data);
// A well-formed database of the entries, in the order given.
QByteArray pack(const std::vector<Entry>& entries);

// A folder for database files that lives as long as the object.
class Files {
public:
    // Writes the bytes to a new file in the folder and returns its path.
    QString write(const QByteArray& bytes);

private:
    QTemporaryDir m_dir;
    int m_count = 0;
};

} // namespace ProfileDatFixture
