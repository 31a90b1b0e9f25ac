// Builds the profile database "profile.dat" from the readable profile sources:
//
//   profiledb <source folder> <output file>
//
// Each folder of the source folder (one per machine and nozzle, such as
// VK240-0.4) and everything below it becomes one entry per file, named by its
// path relative to the source folder with "/" between the parts. Files at the
// top of the source folder (notes for people) are not packed.
//
// The sources are checked before anything is written: every folder has a
// ".info" object, every profile folder it names has a ".info" list of profile
// names, every named profile exists, and no file lies around unused. The
// output is replaced only when the whole database was written.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <QtEndian>

#include <climits>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace {

using Entries = std::map<QString, QByteArray>; // by name, so the output is reproducible

[[noreturn]] void fail(const QString& text) {
    throw std::runtime_error(text.toUtf8().toStdString());
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("%1: %2").arg(path, f.errorString()));
    }
    return f.readAll();
}

Entries collect(const QString& sourceDir) {
    Entries entries;
    const QDir root(QDir(sourceDir).absolutePath());
    if (!root.exists()) {
        fail(QStringLiteral("%1: no such folder").arg(sourceDir));
    }
    const QStringList folders =
        root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QString& folder : folders) {
        QDirIterator it(root.filePath(folder), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            entries.emplace(root.relativeFilePath(path), readFile(path));
        }
    }
    return entries;
}

QJsonDocument parseJson(const Entries& entries, const QString& name) {
    const auto it = entries.find(name);
    if (it == entries.end()) {
        fail(QStringLiteral("%1 is missing").arg(name));
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(it->second, &error);
    if (error.error != QJsonParseError::NoError) {
        fail(
            QStringLiteral("%1: %2 at offset %3").arg(name, error.errorString()).arg(error.offset));
    }
    return doc;
}

// Checks that every entry is reached from its folder's description.
void check(const Entries& entries) {
    QSet<QString> folders, used;
    for (const auto& [name, data] : entries) {
        folders.insert(name.section('/', 0, 0));
    }
    for (const QString& folder : folders) {
        const QString infoName = folder + QStringLiteral("/.info");
        const QJsonDocument info = parseJson(entries, infoName);
        if (!info.isObject()) {
            fail(QStringLiteral("%1 must hold a JSON object").arg(infoName));
        }
        used.insert(infoName);
        QSet<QString> dirs;
        for (const char* list : {"datProfiles", "datProfile2s"}) {
            for (const QJsonValue& v : info.object().value(QLatin1String(list)).toArray()) {
                dirs.insert(v.toObject().value(QStringLiteral("directory")).toString());
            }
        }
        for (const QString& dir : dirs) {
            const QString listName = folder + '/' + dir + QStringLiteral("/.info");
            const QJsonDocument names = parseJson(entries, listName);
            if (!names.isArray()) {
                fail(QStringLiteral("%1 must hold a JSON array of profile names").arg(listName));
            }
            used.insert(listName);
            for (const QJsonValue& v : names.array()) {
                const QString profile = folder + '/' + dir + '/' + v.toString();
                if (!v.isString() || !entries.count(profile)) {
                    fail(QStringLiteral("%1 names a profile that does not exist: %2")
                             .arg(listName, profile));
                }
                used.insert(profile);
            }
        }
    }
    for (const auto& [name, data] : entries) {
        if (!used.contains(name)) {
            fail(QStringLiteral("%1 is not named by any .info").arg(name));
        }
    }
}

void appendInt32(QByteArray& out, qint64 value) {
    if (value > INT_MAX) {
        fail(QStringLiteral("an entry is too large for the database"));
    }
    char bytes[4];
    qToLittleEndian<qint32>(qint32(value), bytes);
    out.append(bytes, 4);
}

QByteArray pack(const Entries& entries) {
    QByteArray out("qprofile", 8);
    out.append(8, '\0'); // the zero byte and seven reserved bytes
    appendInt32(out, qint64(entries.size()));
    for (const auto& [name, data] : entries) {
        const QByteArray utf8 = name.toUtf8();
        appendInt32(out, utf8.size());
        appendInt32(out, data.size());
        out.append(utf8);
        out.append(data);
    }
    return out;
}

void write(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        fail(QStringLiteral("%1: %2").arg(path, f.errorString()));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: profiledb <source folder> <output file>\n");
        return 2;
    }
    try {
        const Entries entries = collect(QString::fromLocal8Bit(argv[1]));
        check(entries);
        write(QString::fromLocal8Bit(argv[2]), pack(entries));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "profiledb: %s\n", e.what());
        return 1;
    }
    return 0;
}
