#pragma once

#include <QString>

// Which of two firmware files is newer, from their names: the release date
// decides, the version only between equal dates. Holds the newest name it was
// given, so a list of shipped files can be folded into one record and online
// names compared against it.
//
// A name is a file name with or without its ".bin" suffix. Its date is the
// last eight digits forming a date 20yymmdd that are not followed by a
// further digit ("00000000" when there is none). Its version starts after the
// last "_v", else after the last "_", and ends one character before the date;
// where that "_" stands right before the date, the version starts after the
// "_" before it ("fw_1.2.4_20240101" has the version 1.2.4). A name without
// date or marker has the version "0.0.0".
class FirmwareVerCmp {
public:
    static QString extractDate(const QString& name);
    static QString extractVersion(const QString& name);
    // Dotted versions compared part by part as numbers (a part that is no
    // number counts 0); with equal common parts the longer one is greater.
    static bool versionCompare(const QString& a, const QString& b);

    // Takes the name into the record when it is newer than the record.
    void addStoredFirmware(const QString& name);
    // Newer than the record; every name is newer than an empty record.
    bool isNewVersion(const QString& name) const;
    // Name a is newer than name b.
    static bool isNewVersion(const QString& a, const QString& b);

private:
    static bool newer(const QString& date, const QString& version, const QString& thanDate,
                      const QString& thanVersion);

    QString m_date;
    QString m_version;
};
