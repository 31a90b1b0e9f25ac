#pragma once

#include <QBoxLayout>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QComboBox;
class QLabel;
class QWidget;

// Stateless helpers shared by the user interface and the application's
// managers: file-dialog filters, paths, language-specific choices, versions,
// numbers and a few layout helpers.
class Utils {
public:
    Utils() = delete;

    // File-dialog filters: suffixes without dot or star, entries joined by ";;".
    static QString toQtFilter(const QStringList& suffixes);
    // Several entries; the pointer list ends with a null pointer.
    static QString toQtFilter(const QStringList* first, ...);
    static QString toQtFilter2(const QStringList& suffixes);
    static QVector<QStringList> fromQtFilter(const QString& filter);

    static bool isPathSeparator(char c);
    static QString joinPath(const QString& a, const QString& b);
    static QString joinPath(const QString& a, const QString& b, const QString& c);
    // *first followed by UTF-8 parts up to a null pointer.
    static QString joinPath(const QString* first, ...);
    // The folder a file dialog starts in: `folder` when it exists, else its
    // nearest existing parent, else the home folder. A dialog given a folder
    // that is gone would open elsewhere with the folder's name typed in as
    // the file's.
    static QString existingFolder(const QString& folder);

    // The best match for a language among the folder's entries named
    // prefix + something + suffix, tried as exact name, main country form,
    // any country and "en_US"; the absolute path, or a null string.
    static QString matchLanFile(const QString& dir, QString prefix, const QString& language,
                                const QString& suffix);
    // The same choice among names, paths or addresses; the item itself or null.
    static QString matchLanStr(const QStringList& list, QString prefix, const QString& language,
                               const QString& suffix);

    // True when the dotted version a is newer than b.
    static bool isNewVersion(const QString& a, const QString& b);
    // The value with the given decimals, without trailing zeros or point.
    static QString toString(float value, int decimals);

    static void postLeaveEvent(QWidget* w);
    static void removeMacFocusRectRecursively(QWidget* w);
    static void setCmbCurrentData(QComboBox& cmb, const QVariant& data);
    // One fixed width for a column of labels; the list ends with a null pointer.
    static void alignWgts(QLabel* first, ...);
    static QBoxLayout* makeFrame(QWidget* w, QBoxLayout::Direction dir);
    static QBoxLayout* newWgtsLayout(QWidget* a, QWidget* b, QBoxLayout::Direction dir);
    static QBoxLayout* newWgtsLayout(QWidget* a, int spacing, QWidget* b,
                                     QBoxLayout::Direction dir);
    static QBoxLayout* newCenterWgtsLayout(QWidget* w, QBoxLayout::Direction dir);
};
