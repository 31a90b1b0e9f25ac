#pragma once

#include "src/ui/view/DropShadowWgt.h"

class QActionGroup;

// The choice of the build-frame mode of a machine with two independent
// extruders: normal, duplicate or mirror printing. The checked entry mirrors
// the document's mode, also when something else changes it.
class FrameModeMenu : public DropShadowWgt<QMenu> {
    Q_OBJECT
public:
    explicit FrameModeMenu(QWidget* parent);

    QActionGroup* actionGroup() const { return m_group; }

public slots:
    void onActionToggled(bool checked);
    void onFrameModeChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void initialize();
    void translate();

    QActionGroup* m_group;
};
