/*
 * Holds the interface state that the widgets share. On each change it pushes the consequences into
 * the 3-D scene, the configuration or both, then emits the change with the object that asked. The
 * constructor reads the font size, theme, machine and nozzle from the configuration. The mode
 * setters get the scene settings from the uistate rule functions and pass them to the graph
 * facade. Machine and nozzle changes first ask the choice guards through choiceMayChange, which
 * drops guards whose owner is gone and refuses while a guard is already asking.
 */
#include "src/back/UiStateMgr.h"

#include "src/back/ConfigMgr.h"
#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/MachineChoice.h"

#include <algorithm>

namespace {

// The nozzle the configuration gives a machine it keeps no size for: 0.4 mm
// where the machine has it, else its first nozzle.
float defaultNozzle(const DatMachine& m) {
    const auto& sizes = m.nozzleDiameters;
    // An empty list also gives 0.4, so a machine without nozzle data still gets a size. A list
    // {0.6, 0.8} gives 0.6, and any list holding exactly 0.4f gives 0.4.
    if (sizes.empty() || std::find(sizes.begin(), sizes.end(), 0.4f) != sizes.end()) {
        return 0.4f;
    }
    return sizes.front();
}

// The configuration's nozzle for the machine; a missing entry (a file from
// another version, or edited by hand) takes the default and is written back.
float configuredNozzle(const DatMachine& m, bool& added) {
    std::map<int, float>& sizes = ConfigMgr::instance()->nozzleSizes;
    const auto it = sizes.find(m.id);
    // The map is only read through find, so a lookup never inserts. `added` tells the caller to
    // write the default back itself.
    added = it == sizes.end();
    return added ? defaultNozzle(m) : it->second;
}

} // namespace

UiStateMgr::UiStateMgr() {
    ConfigMgr* cfg = ConfigMgr::instance();
    // The clamp keeps a hand-edited value inside FontSmall..FontLarge, so the kFontPixels lookup
    // stays in bounds: 7 becomes FontLarge and -1 becomes FontSmall.
    m_fontSize = FontSize(std::clamp(cfg->fontSize, 0, 2));
    // Any non-zero stored value means dark.
    m_uiThemeType = cfg->uiThemeType ? ThemeDark : ThemeLight;
    // A machine the built-in data lacks would otherwise stop every start.
    m_machine = &machineOrBuiltIn(cfg->machineId);
    // The id is read back from the machine that was found rather than copied from the
    // configuration, so m_machineId and m_machine always name the same machine.
    m_machineId = m_machine->id;
    bool added = false;
    m_nozzleSize = configuredNozzle(*m_machine, added);
    // A fresh default is stored and synced at once, so the next start reads the same nozzle.
    if (added) {
        cfg->nozzleSizes[m_machineId] = m_nozzleSize;
        ConfigMgr::syncHistory();
    }
}

void UiStateMgr::setFontSize(FontSize size, QObject* source) {
    if (size == m_fontSize) {
        return;
    }
    m_fontSize = size;
    emit fontSizeChanged(size, source);
}

void UiStateMgr::setUiThemeType(UiThemeType type, QObject* source) {
    if (type == m_uiThemeType) {
        return;
    }
    // The scene colours come from the argument, not from m_uiThemeType, so they can be set before
    // the member changes.
    updateGraphColor(type);
    m_uiThemeType = type;
    emit uiThemeTypeChanged(type, source);
}

void UiStateMgr::setMachineId(DMachineId id, QObject* source) {
    if (id == m_machineId) {
        return;
    }
    // Everything is looked up before anything changes, so a failure leaves
    // the machine, the scene and the configuration as they were.
    const DatMachine& m = DataMgr::machine(id);
    bool added = false;
    const float nozzle = configuredNozzle(m, added);
    // Guards are asked only after the lookup succeeded. A refusal returns with nothing changed and
    // no signal.
    if (!choiceMayChange()) {
        return;
    }

    GraphMgr* graph = GraphMgr::instance();
    // The build frame takes the new machine's size and spacing before any signal, so listeners
    // already see the new frame.
    graph->setFrameSize(m.sizeX, m.sizeY, m.sizeZ);
    graph->setFrameExtruderSideSpace(m.extruderSideSpace);
    graph->setFrameDittoMidSpace(m.dittoMidSpace);

    ConfigMgr* cfg = ConfigMgr::instance();
    cfg->machineId = id;
    // Only a missing entry is written, so a nozzle chosen earlier for this machine is kept. The
    // sync runs either way because machineId changed.
    if (added) {
        cfg->nozzleSizes[id] = nozzle;
    }
    ConfigMgr::syncHistory();

    const DMachineId lastId = m_machineId;
    m_machineId = id;
    m_machine = &m;
    // The nozzle signal goes out first, with this object as its source, since no widget asked for
    // it. For example, switching to a machine configured at 0.6 from one at 0.4 emits
    // nozzleSizeChanged(0.6), then machineIdChanged.
    if (nozzle != m_nozzleSize) {
        m_nozzleSize = nozzle;
        emit nozzleSizeChanged(nozzle, this);
    }
    emit machineIdChanged(id, lastId, source);
}

void UiStateMgr::setNozzleSize(float size, QObject* source) {
    // An equal size returns before the guards are asked, so picking the current nozzle again never
    // prompts the user.
    if (size == m_nozzleSize || !choiceMayChange()) {
        return;
    }
    // Stored under the current machine, so each machine keeps its own nozzle.
    ConfigMgr::instance()->nozzleSizes[m_machineId] = size;
    ConfigMgr::syncHistory();
    m_nozzleSize = size;
    emit nozzleSizeChanged(size, source);
}

void UiStateMgr::addChoiceGuard(QObject* owner, std::function<bool()> mayChange) {
    // The QPointer goes null when the owner is destroyed; choiceMayChange then drops the guard.
    m_choiceGuards.emplace_back(owner, std::move(mayChange));
}

bool UiStateMgr::choiceMayChange() {
    // A nested request made during a guard's question is refused, not queued.
    if (m_guardAsking) {
        return false;
    }
    m_choiceGuards.erase(std::remove_if(m_choiceGuards.begin(), m_choiceGuards.end(),
                                        [](const auto& guard) { return guard.first.isNull(); }),
                         m_choiceGuards.end());
    // A copy: a guard's question runs the event loop, which may add or end
    // guards.
    const auto guards = m_choiceGuards;
    m_guardAsking = true;
    bool mayChange = true;
    for (const auto& guard : guards) {
        // The owner is checked again because it may have been destroyed while an earlier guard's
        // question ran. The first false stops the loop, so later guards are not asked.
        if (guard.first && !guard.second()) {
            mayChange = false;
            break;
        }
    }
    m_guardAsking = false;
    return mayChange;
}

void UiStateMgr::setModelEditMode(ModelEditMode mode, QObject* source) {
    if (mode == m_modelEditMode) {
        return;
    }
    GraphMgr* graph = GraphMgr::instance();
    // With EditRotate the dragging mode depends on the rotate mode: RotateSurfaceToPlatform gives
    // 0, because laying a face on the plate is a click.
    graph->setDraggingMode(graph::DraggingMode(uistate::draggingMode(mode, m_modelRotateMode)));
    graph->enableFacetHighlight(uistate::facetHighlight(m_uiMode, mode, m_modelRotateMode));
    // A facet picked under the old tool is hidden.
    graph->showPickedFacet(false);
    m_modelEditMode = mode;
    emit modelEditModeChanged(mode, source);
}

void UiStateMgr::setModelRotateMode(ModelRotateMode mode, QObject* source) {
    if (mode == m_modelRotateMode) {
        return;
    }
    GraphMgr* graph = GraphMgr::instance();
    // The rotate mode changes the dragging mode only under the rotate tool; the other tools keep
    // theirs.
    if (m_modelEditMode == EditRotate) {
        graph->setDraggingMode(graph::DraggingMode(uistate::draggingMode(EditRotate, mode)));
    }
    graph->enableFacetHighlight(uistate::facetHighlight(m_uiMode, m_modelEditMode, mode));
    graph->showPickedFacet(false);
    m_modelRotateMode = mode;
    emit modelRotateModeChanged(mode, source);
}

void UiStateMgr::setModelCutDir(ModelCutDir dir, QObject* source) {
    if (dir == m_modelCutDir) {
        return;
    }
    m_modelCutDir = dir;
    emit modelCutModeChanged(dir, source);
}

void UiStateMgr::setCutKeepPartsPos(bool keepPos, QObject* source) {
    if (keepPos == m_cutKeepPartsPos) {
        return;
    }
    m_cutKeepPartsPos = keepPos;
    emit cutKeepPartsPosChanged(keepPos, source);
}

void UiStateMgr::setSupportEditMode(SupportEditMode mode, QObject* source) {
    if (mode == m_supportEditMode) {
        return;
    }
    GraphMgr* graph = GraphMgr::instance();
    // Leave the old tool.
    if (m_supportEditMode == SupportDelete || m_supportEditMode == SupportPick) {
        graph->clearSupportPickState();
    } else if (m_supportEditMode == SupportAdd) {
        graph->resetPreviewedSupport();
        graph->clearVisualSlice();
    }
    // In support mode, SupportPick gives type 3 and keeps the picks, while SupportAdd gives type 0
    // and clears them.
    const uistate::HighlightRule rule = uistate::supportToolHighlight(m_uiMode, mode);
    graph->setHighlightType(graph::HighlightType(rule.type));
    if (rule.clearPicks) {
        graph->clearPickedSupports();
    }
    m_supportEditMode = mode;
    emit supportEditModeChanged(mode, source);
}

void UiStateMgr::setPrimeTowerEditMode(PrimeTowerEditMode mode, QObject* source) {
    if (mode == m_primeTowerEditMode) {
        return;
    }
    // Only entering delete drops the previewed tower; switching between the add tools keeps it.
    if (mode == TowerDelete) {
        GraphMgr::instance()->resetPreviewedPrimeTower();
    }
    m_primeTowerEditMode = mode;
    emit primeTowerEditModeChanged(mode, source);
}

void UiStateMgr::setUiMode(UiMode mode, QObject* source) {
    if (mode == m_uiMode) {
        return;
    }
    GraphMgr* graph = GraphMgr::instance();
    // The cast relies on UiMode sharing the render mode's numbers.
    graph->setRenderMode(graph::RenderMode(mode));
    graph->enableFacetHighlight(uistate::facetHighlight(mode, m_modelEditMode, m_modelRotateMode));
    // This rule differs from the tool rule: entering support mode with SupportPick gives {0,
    // true}, not {3, false}.
    const uistate::HighlightRule rule = uistate::uiModeHighlight(mode, m_supportEditMode);
    graph->setHighlightType(graph::HighlightType(rule.type));
    if (rule.clearPicks) {
        graph->clearPickedSupports();
    }
    const UiMode lastMode = m_uiMode;
    m_uiMode = mode;
    emit uiModeChanged(mode, lastMode, source);
}

// Any themeType other than ThemeLight selects the dark colours. The frame colours are passed as
// local copies, so the scene never gets pointers into the shared static tables.
void UiStateMgr::updateGraphColor(int themeType) {
    const uistate::ThemeColors& c = uistate::themeColors(themeType);
    GraphMgr* graph = GraphMgr::instance();
    graph->setBackgroundColor(c.background1[0], c.background1[1], c.background1[2],
                              c.background2[0], c.background2[1], c.background2[2]);
    float frame1[4], frame2[4];
    std::copy(c.frame1, c.frame1 + 4, frame1);
    std::copy(c.frame2, c.frame2 + 4, frame2);
    graph->setFrameColor(frame1, frame2);
}
