#pragma once

#include "src/ui/view/ModelListWgt.h"
#include "src/ui/view/OverlayBaseWgt.h"

#include <QPointer>

class OverlayToolTipLbl;
class QPushButton;

// The small square button at the top left of the 3-D view that opens and
// closes the model list beside it. The list floats in the button's parent
// (the overlay), 20 px below the button.
class ModelBtnWgt : public OverlayBaseWgt {
    Q_OBJECT
public:
    explicit ModelBtnWgt(QWidget* parent);
    ~ModelBtnWgt() override;

    // The button only: the panel stays enabled. Hides QWidget::setEnabled.
    void setEnabled(bool enabled);

    QPushButton* button() const { return m_btn; }
    ModelListWgt* listWidget() const { return m_list; }
    OverlayToolTipLbl* toolTip() const { return m_toolTip; }

public slots:
    void onBtnClicked();
    void onUiModeChanged(int mode);
    void onUiThemeTypeChanged(int theme);

protected:
    bool event(QEvent* event) override;

private:
    void translate();
    void connectEvent();

    QPushButton* m_btn;
    OverlayToolTipLbl* m_toolTip;  // a top-level balloon, owned here
    QPointer<ModelListWgt> m_list; // lives in the overlay, owned here
};
