#pragma once

#include "graph/src/ExtruderType.h"

#include <QString>
#include <QStringList>

// The file suffixes the document takes, by kind, lower case without the dot.
struct FileKinds {
    QStringList proj;
    QStringList model;
    QStringList slc;
    QStringList gcode;
    QStringList xgcode;
    QStringList x3g;
    QStringList img;
    QStringList saveAsModel;

    // The graph facade's lists (the facade must be usable).
    static FileKinds fromGraph();

    // Plain G-code, the packed container and X3G: what the preview shows.
    QStringList gcodeKinds() const { return gcode + xgcode + x3g; }
};

// The rules of opening and saving files, as plain functions over the suffix
// lists, so that the dialogs only carry their answers.
namespace LoadDlgRules {

// The names that may be opened together in `uiMode` (the UI modes' numbers),
// in input order. Meshes and slice contours may come several at once; a
// project, a picture or a G-code file only alone, and with any other name
// beside it nothing at all is accepted. Unknown suffixes are skipped. The
// G-code preview accepts what model editing does.
QStringList acceptedFiles(const QStringList& files, int uiMode, const FileKinds& kinds);

// Whether opening `files` puts something on the plate (a model, a contour, a
// project or a picture's relief), which the G-code preview does not show:
// the preview is left first.
bool leavesPreview(const QStringList& files, const FileKinds& kinds);

// The lower-case suffix after the last dot ("" when there is none).
QString suffixOf(const QString& fileName);

// Filters of the open dialogs: patterns only, entries joined by ";;".
QString openFilter(int uiMode, const FileKinds& kinds);
QString modelOpenFilter(const FileKinds& kinds);
// G-code and the packed container, without X3G (what a printer can take).
QString gcodeOpenFilter(const FileKinds& kinds);

// The extruder new models are put on: the left one only on a two-extruder
// machine that fixes it or whose user prefers it, else the right one.
graph::ExtruderType newModelExtruder(bool dualExtruder, int fixedExtruder, int defExtruder);
// The same for the machine chosen now and the user's preference: what a load
// or a relief puts its models on.
graph::ExtruderType newModelExtruder();

// The filter of "Save As": meshes and projects, or projects alone for an
// empty scene or one with a slice-contour model. Without project files
// (`projects` false) the project entries are left out; an empty result then
// means nothing can be offered.
QString saveAsFilter(int modelCount, bool hasSlc, bool projects, const FileKinds& kinds);

// The name proposed in the save dialog: the scene's name without its last
// suffix, a dot and the first suffix of the filter's first entry.
QString proposedSaveName(const QString& sceneName, const QString& filter);

// Which warning exporting supported models to `suffix` needs.
enum class SupportWarning { None, Tree, Line };
SupportWarning saveAsSupportWarning(int supportType, int supportCount, const QString& suffix,
                                    const QStringList& projSuffixes);

} // namespace LoadDlgRules
