/*
 * Decides, from file-name suffixes alone, what the open and save dialogs offer and which dropped
 * or requested files the current UI mode opens, and picks the extruder for new models.
 * FileKinds::fromGraph takes the suffix lists the graph manager reports. Each rule below reads one
 * FileKinds snapshot and holds no state of its own. The G-code preview is judged as model editing,
 * so what it accepts is what the plate accepts.
 */
#include "src/ui/dialogs/LoadDlgRules.h"

#include "src/back/ConfigMgr.h"
#include "src/back/DatMachine.h"
#include "src/back/GraphMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/UiStateRules.h"
#include "src/back/Utils.h"

#include <QFileInfo>

FileKinds FileKinds::fromGraph() {
    GraphMgr* graph = GraphMgr::instance();
    FileKinds kinds;
    kinds.proj = graph->getProjExtList();
    kinds.model = graph->getModelExtList();
    kinds.slc = graph->getSlcExtList();
    kinds.gcode = graph->getGcodeExtList();
    kinds.xgcode = graph->getXGcodeExtList();
    kinds.x3g = graph->getX3gExtList();
    kinds.img = graph->getImgExtList();
    kinds.saveAsModel = graph->getSaveAsModelExtList();
    return kinds;
}

namespace LoadDlgRules {

namespace {

// What each UI mode opens: a kind that may come with others ("multi") or
// only alone. A kind without a row in a mode is not opened there. The
// G-code preview opens what model editing opens: a job takes the preview's
// place, anything else leaves the preview for the plate.
struct KindRule {
    int uiMode;
    QStringList FileKinds::*list;
    bool multi;
};

// Rows are searched in order and the first whose list holds the suffix wins. A suffix listed both
// as a model and as a project therefore opens as a model, with others. Only model-mode rows exist,
// so no other mode, apart from the preview mapped onto it, accepts anything.
const KindRule kKindRules[] = {
    {UiModeModel, &FileKinds::model, true},  {UiModeModel, &FileKinds::slc, true},
    {UiModeModel, &FileKinds::proj, false},  {UiModeModel, &FileKinds::img, false},
    {UiModeModel, &FileKinds::gcode, false}, {UiModeModel, &FileKinds::xgcode, false},
    {UiModeModel, &FileKinds::x3g, false},
};

const KindRule* ruleFor(int uiMode, const QString& suffix, const FileKinds& kinds) {
    const int mode = uiMode == UiModeGcode ? UiModeModel : uiMode;
    for (const KindRule& rule : kKindRules) {
        if (rule.uiMode == mode && (kinds.*rule.list).contains(suffix)) {
            return &rule;
        }
    }
    return nullptr;
}

} // namespace

// "Part.STL" gives "stl", "a.tar.gz" gives "gz", and a name without a dot gives an empty suffix,
// which no kind list is expected to hold.
QString suffixOf(const QString& fileName) {
    const int dot = fileName.lastIndexOf('.');
    return dot < 0 ? QString() : fileName.mid(dot + 1).toLower();
}

// Files of no known kind are dropped silently. A single-only kind among several names empties the
// whole answer. The count includes the dropped files, so {p.proj, notes.txt} gives nothing, while
// {a.stl, b.stl} gives both.
QStringList acceptedFiles(const QStringList& files, int uiMode, const FileKinds& kinds) {
    QStringList accepted;
    for (const QString& file : files) {
        const KindRule* rule = ruleFor(uiMode, suffixOf(file), kinds);
        if (!rule) {
            continue;
        }
        if (!rule->multi && files.size() != 1) {
            return {};
        }
        accepted << file;
    }
    return accepted;
}

// G-code kinds alone keep the preview, since a job replaces the one shown; any plate content
// leaves it.
bool leavesPreview(const QStringList& files, const FileKinds& kinds) {
    for (const QString& file : files) {
        const QString suffix = suffixOf(file);
        if (kinds.proj.contains(suffix) || kinds.model.contains(suffix) ||
            kinds.slc.contains(suffix) || kinds.img.contains(suffix)) {
            return true;
        }
    }
    return false;
}

// The "all" list comes first so the dialog starts by showing every openable kind; each group
// follows as its own choice.
QString openFilter(int uiMode, const FileKinds& kinds) {
    const QStringList gcodes = kinds.gcodeKinds();
    if (uiMode == UiModeGcode) {
        return Utils::toQtFilter(gcodes);
    }
    const QStringList all = kinds.proj + kinds.model + kinds.slc + gcodes + kinds.img;
    const QStringList meshes = kinds.model + kinds.slc;
    return Utils::toQtFilter(&all, &kinds.proj, &meshes, &gcodes, &kinds.img, nullptr);
}

QString modelOpenFilter(const FileKinds& kinds) {
    const QStringList meshes = kinds.model + kinds.slc;
    const QStringList all = meshes + kinds.img;
    return Utils::toQtFilter(&all, &meshes, &kinds.img, nullptr);
}

QString gcodeOpenFilter(const FileKinds& kinds) {
    return Utils::toQtFilter(kinds.gcode + kinds.xgcode);
}

// Left only on a dual machine whose fixed or default extruder is 1. For example, dual with fixed 0
// and default 1 gives left; a single-extruder machine gives right whatever the settings.
graph::ExtruderType newModelExtruder(bool dualExtruder, int fixedExtruder, int defExtruder) {
    return dualExtruder && (fixedExtruder == 1 || defExtruder == 1) ? graph::ET_LEFT
                                                                    : graph::ET_RIGHT;
}

graph::ExtruderType newModelExtruder() {
    const DatMachine* machine = UiStateMgr::instance()->machine();
    return newModelExtruder(machine && machine->dualExtruder, machine ? machine->fixedExtruder : 0,
                            ConfigMgr::instance()->defExtruder);
}

// An empty filter makes saveFileAs return without a dialog. When projects are included, model
// formats come first, so they are the default choice.
QString saveAsFilter(int modelCount, bool hasSlc, bool projects, const FileKinds& kinds) {
    // A contour model has no mesh to export.
    if (modelCount == 0 || hasSlc) {
        return projects ? Utils::toQtFilter(kinds.proj) : QString();
    }
    if (!projects) {
        return Utils::toQtFilter(kinds.saveAsModel);
    }
    return Utils::toQtFilter(&kinds.saveAsModel, &kinds.proj, nullptr);
}

// The suffix is the first one of the filter's first group. For example, scene "Cube.3mf" with a
// first suffix of "stl" gives "Cube.stl". A filter without suffixes leaves the name ending in a
// bare dot.
QString proposedSaveName(const QString& sceneName, const QString& filter) {
    const QString suffix = Utils::fromQtFilter(filter).value(0).value(0);
    return QStringLiteral("%1.%2").arg(QFileInfo(sceneName).completeBaseName(), suffix);
}

SupportWarning saveAsSupportWarning(int supportType, int supportCount, const QString& suffix,
                                    const QStringList& projSuffixes) {
    // Pillar supports ask nothing; a project keeps supports apart from models.
    if (supportType == 2 || supportCount == 0 || projSuffixes.contains(suffix)) {
        return SupportWarning::None;
    }
    // Support types other than 0 and 1 ask nothing.
    switch (supportType) {
    case 0:
        return SupportWarning::Tree;
    case 1:
        return SupportWarning::Line;
    default:
        return SupportWarning::None;
    }
}

} // namespace LoadDlgRules
