#pragma once

#include <QByteArray>
#include <QString>

#include <map>

// The built-in profile database "profile.dat": named byte blocks whose names
// look like paths. The whole file is read on construction; lookups are by
// exact name.
//
// Layout, little-endian: "qprofile", a zero byte, 7 reserved bytes, a 32-bit
// entry count, then per entry a 32-bit name length and data length (-1: empty)
// followed by the name (UTF-8) and the data.
class ProfileDatLoader {
public:
    // Throws std::runtime_error when the file cannot be read or is not a
    // database; nothing of a faulty file is kept.
    explicit ProfileDatLoader(const QString& path);

    // The data of an entry; std::out_of_range when there is no such entry.
    const QByteArray& getProfileDat(const QString& a) const;
    // The entry a + "/" + b.
    const QByteArray& getProfileDat(const QString& a, const QString& b) const;
    // The entry a + "/" + b + "/" + c.
    const QByteArray& getProfileDat(const QString& a, const QString& b, const QString& c) const;

private:
    std::map<QString, QByteArray> m_entries;
};
