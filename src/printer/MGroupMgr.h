#pragma once

#include "src/back/Singleton.h"

#include <QSettings>
#include <QString>
#include <QStringList>

// The printer groups of the multi-printer window, kept in "machine_group" of
// the user folder: the group names, and for each grouped printer (a key made of
// two texts of its information) the name of its group. Nothing is written until
// syncGroupData. GUI thread only.
//
// Settings keys treat "/" and "\" as group separators, so a name holding them
// is stored with these (and "%") written as %2F, %5C and %25; every other name
// keeps its plain key.
class MGroupMgr : public QSettings, public Singleton<MGroupMgr> {
    friend class Singleton<MGroupMgr>;

public:
    static void addGroup(const QString& name);
    static QStringList allGroups();
    static QString getKey(const QString& first, const QString& second);
    static QString getGroup(const QString& first, const QString& second);
    // An empty group removes the printer's entry.
    static void setGroup(const QString& first, const QString& second, const QString& group);
    static void removeGroup(const QString& name);
    static void renameGroup(const QString& oldName, const QString& newName);
    static void syncGroupData();

    // The settings key of a name, and back.
    static QString encodeKey(const QString& name);
    static QString decodeKey(const QString& key);

private:
    MGroupMgr();
    // Every printer entry naming the group gets the new name (none: removed).
    void regroup(const QString& from, const QString& to);
};
