#pragma once

#include "src/back/Singleton.h"
#include "src/back/UiStateRules.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

struct DatMachine;
using DMachineId = int; // as the built-in data numbers its machines

// The state the interface's widgets share: font size and theme, the machine
// and nozzle, the model, support and prime-tower tools and the UI mode.
//
// Every setter takes the object that asks for the change, does nothing when
// the value does not change, brings the 3-D scene into line through the graph
// facade and then emits the change with that object, so a widget can ignore
// the echo of its own change. GUI thread only.
class UiStateMgr : public QObject, public Singleton<UiStateMgr> {
    Q_OBJECT

public:
    FontSize fontSize() const { return m_fontSize; }
    int fontPixelSize() const { return kFontPixels[m_fontSize]; }
    // The font pixel size of a font size index.
    static int fontPixelSizeOf(FontSize size) { return kFontPixels[size]; }
    UiThemeType uiThemeType() const { return m_uiThemeType; }
    DMachineId machineId() const { return m_machineId; }
    const DatMachine* machine() const { return m_machine; }
    float nozzleSize() const { return m_nozzleSize; }
    ModelEditMode modelEditMode() const { return m_modelEditMode; }
    ModelRotateMode modelRotateMode() const { return m_modelRotateMode; }
    ModelCutDir modelCutDir() const { return m_modelCutDir; }
    bool cutKeepPartsPos() const { return m_cutKeepPartsPos; }
    SupportEditMode supportEditMode() const { return m_supportEditMode; }
    PrimeTowerEditMode primeTowerEditMode() const { return m_primeTowerEditMode; }
    UiMode uiMode() const { return m_uiMode; }

    void setFontSize(FontSize size, QObject* source);
    void setUiThemeType(UiThemeType type, QObject* source);
    // Throws std::runtime_error for a machine the built-in data lacks, before
    // anything changes. A choice guard may keep the machine as it is.
    void setMachineId(DMachineId id, QObject* source);
    // Also written to the configuration, as the current machine's nozzle. A
    // choice guard may keep the nozzle as it is.
    void setNozzleSize(float size, QObject* source);
    // Asked, in the order added, before the machine or the nozzle size
    // changes: work made for the current ones that a change would drop (the
    // expert slicing dialog's unsaved edits) asks its user first. The first
    // guard that answers false keeps both as they are; the caller then finds
    // the old value and puts its own widget back. A guard ends with `owner`.
    void addChoiceGuard(QObject* owner, std::function<bool()> mayChange);
    void setModelEditMode(ModelEditMode mode, QObject* source);
    void setModelRotateMode(ModelRotateMode mode, QObject* source);
    void setModelCutDir(ModelCutDir dir, QObject* source);
    void setCutKeepPartsPos(bool keepPos, QObject* source);
    void setSupportEditMode(SupportEditMode mode, QObject* source);
    void setPrimeTowerEditMode(PrimeTowerEditMode mode, QObject* source);
    void setUiMode(UiMode mode, QObject* source);

    // The theme's background and frame colours of the 3-D view.
    void updateGraphColor(int themeType);

signals:
    void fontSizeChanged(int size, QObject* source);
    void uiThemeTypeChanged(int themeType, QObject* source);
    void machineIdChanged(int id, int lastId, QObject* source);
    void nozzleSizeChanged(float size, QObject* source);
    void modelEditModeChanged(int mode, QObject* source);
    void modelRotateModeChanged(int mode, QObject* source);
    void modelCutModeChanged(int mode, QObject* source);
    void cutKeepPartsPosChanged(bool keepPos, QObject* source);
    void supportEditModeChanged(int mode, QObject* source);
    void primeTowerEditModeChanged(int mode, QObject* source);
    void uiModeChanged(int mode, int lastMode, QObject* source);

private:
    friend class Singleton<UiStateMgr>;
    UiStateMgr();

    static constexpr int kFontPixels[3] = {12, 15, 21};

    // False when a guard keeps the machine and nozzle (also while a guard is
    // still asking: its question is modal, and no second change may slip in
    // under it).
    bool choiceMayChange();

    FontSize m_fontSize;
    UiThemeType m_uiThemeType;
    DMachineId m_machineId;
    float m_nozzleSize;
    ModelEditMode m_modelEditMode = EditView;
    ModelRotateMode m_modelRotateMode = RotateFree;
    ModelCutDir m_modelCutDir = CutX;
    bool m_cutKeepPartsPos = false;
    SupportEditMode m_supportEditMode = SupportAdd;
    PrimeTowerEditMode m_primeTowerEditMode = TowerAddRight;
    UiMode m_uiMode = UiModeModel;
    const DatMachine* m_machine = nullptr;
    std::vector<std::pair<QPointer<QObject>, std::function<bool()>>> m_choiceGuards;
    bool m_guardAsking = false;
};
