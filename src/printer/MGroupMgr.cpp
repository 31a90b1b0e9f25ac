/*
 * Keeps printer groups in an INI settings file in the user folder. The "group" section lists the
 * group names as keys, and "key_group" maps a key built from two strings to a group name. Each
 * static function uses the singleton and wraps its access in beginGroup/endGroup, so no section
 * prefix is left for the next call. Keys are escaped because QSettings treats '/' and '\' in key
 * names as separators. syncGroupData forces the write to disk and reports a failure.
 */
#include "src/printer/MGroupMgr.h"

#include "src/back/ConfigMgr.h"
#include "src/back/PathMgr.h"

#include "qxmesh/src/Log.h"

#include <QDir>

namespace {

const QString kGroups = QStringLiteral("group");
const QString kKeyGroups = QStringLiteral("key_group");

// The escapes, "%" first so that decoding is the exact reverse.
const struct {
    const char* plain;
    const char* escaped;
} kEscapes[] = {{"%", "%25"}, {"/", "%2F"}, {"\\", "%5C"}};

bool needsEscapes(const QString& name) {
    if (name.contains('/') || name.contains('\\'))
        return true;
    // A plain name that reads like an escaped one is escaped too, or it would
    // come back changed.
    for (const auto& e : kEscapes)
        if (name.contains(QLatin1String(e.escaped), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

MGroupMgr::MGroupMgr()
    : QSettings(QDir(PathMgr::instance()->userDir).filePath(QStringLiteral("machine_group")),
                QSettings::IniFormat) {}

QString MGroupMgr::encodeKey(const QString& name) {
    // Names needing no escape are stored exactly as typed.
    if (!needsEscapes(name))
        return name;
    QString key = name;
    for (const auto& e : kEscapes)
        key.replace(QLatin1String(e.plain), QLatin1String(e.escaped));
    return key;
}

QString MGroupMgr::decodeKey(const QString& key) {
    bool escaped = false;
    for (const auto& e : kEscapes)
        escaped = escaped || key.contains(QLatin1String(e.escaped), Qt::CaseInsensitive);
    if (!escaped)
        return key;
    QString name;
    name.reserve(key.size());
    // A single left-to-right pass, so a decoded "%" is never joined with what follows. "%252F"
    // gives "%" and then the plain "2F".
    for (int i = 0; i < key.size(); ++i) {
        bool matched = false;
        for (const auto& e : kEscapes) {
            const QLatin1String esc(e.escaped);
            if (key.midRef(i, esc.size()).compare(esc, Qt::CaseInsensitive) == 0) {
                name += QLatin1String(e.plain);
                // Skips the rest of the escape; the loop's ++i skips its last character.
                i += esc.size() - 1;
                matched = true;
                break;
            }
        }
        // A "%" that starts no known escape is kept as it is.
        if (!matched)
            name += key[i];
    }
    return name;
}

void MGroupMgr::addGroup(const QString& name) {
    MGroupMgr* s = instance();
    s->beginGroup(kGroups);
    // Only the key's presence matters, since allGroups reads keys alone. Adding a group twice just
    // rewrites it.
    s->setValue(encodeKey(name), QStringLiteral("0"));
    s->endGroup();
}

QStringList MGroupMgr::allGroups() {
    MGroupMgr* s = instance();
    s->beginGroup(kGroups);
    QStringList names;
    for (const QString& key : s->childKeys())
        names << decodeKey(key);
    s->endGroup();
    return names;
}

QString MGroupMgr::getKey(const QString& first, const QString& second) {
    return first + QLatin1Char('_') + second;
}

// A missing mapping reads as an empty string.
QString MGroupMgr::getGroup(const QString& first, const QString& second) {
    MGroupMgr* s = instance();
    s->beginGroup(kKeyGroups);
    const QString group = s->value(encodeKey(getKey(first, second))).toString();
    s->endGroup();
    return group;
}

void MGroupMgr::setGroup(const QString& first, const QString& second, const QString& group) {
    MGroupMgr* s = instance();
    s->beginGroup(kKeyGroups);
    const QString key = encodeKey(getKey(first, second));
    // An empty group removes the mapping, and getGroup then yields an empty string for it.
    if (group.isEmpty())
        s->remove(key);
    else
        s->setValue(key, group);
    s->endGroup();
}

void MGroupMgr::removeGroup(const QString& name) {
    MGroupMgr* s = instance();
    s->beginGroup(kGroups);
    s->remove(encodeKey(name));
    s->endGroup();
    // Clears every mapping that pointed to the removed group.
    s->regroup(name, QString());
}

void MGroupMgr::renameGroup(const QString& oldName, const QString& newName) {
    MGroupMgr* s = instance();
    s->beginGroup(kGroups);
    s->remove(encodeKey(oldName));
    s->setValue(encodeKey(newName), QStringLiteral("0"));
    s->endGroup();
    // Moves the old group's mappings to the new name.
    s->regroup(oldName, newName);
}

void MGroupMgr::regroup(const QString& from, const QString& to) {
    beginGroup(kKeyGroups);
    for (const QString& key : childKeys()) {
        // Values hold group names unescaped, as setGroup and regroup store them, so they compare
        // directly with the plain name.
        if (value(key).toString() != from)
            continue;
        if (to.isEmpty())
            remove(key);
        else
            setValue(key, to);
    }
    endGroup();
}

void MGroupMgr::syncGroupData() {
    MGroupMgr* groups = instance();
    // Writes the pending changes now, so status() reflects this write.
    groups->sync();
    // The groups live in memory for the run; the user hears that they will
    // not come back, as for the other settings. The settings class keeps its
    // first error, so after one every later write is reported too (the
    // window tells once a run).
    if (groups->status() != QSettings::NoError) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "Printer groups not saved: %s cannot be written\n",
                      qUtf8Printable(groups->fileName()));
        ConfigMgr::instance()->reportWriteFailed(groups->fileName());
    }
}
