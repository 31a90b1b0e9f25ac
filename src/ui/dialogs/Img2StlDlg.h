#pragma once

#include "src/ui/frame/ConfigDlg.h"

#include <QImage>
#include <QString>

class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class ComboBox;
class TaskLoadAnaglyph;

// Turns a picture into a relief model: proposes sizes for the picture and the
// current machine from the user's last choices, and at OK stores the choices
// and queues the relief task, whose model then takes the after-load road of
// every other model. The main window makes one at start. GUI thread only.
class Img2StlDlg : public ConfigDlg {
    Q_OBJECT

public:
    explicit Img2StlDlg(QWidget* parent);

    // The one relief task of the program; lives as long as the program.
    static TaskLoadAnaglyph& loadAnaglyphTask();

    // The row's control and label (rows as in Img2StlRules::Row), for the
    // window's tests.
    QWidget* control(int row) const;
    QLabel* label(int row) const;
    bool holdsImage() const { return !m_image.isNull(); }

public slots:
    // Connected queued to LoadDlgMgr::imageSelected: runs the dialog modally
    // over the picture, or says the picture cannot be read.
    void onImageSelected(const QString& fileName);
    void onOk();
    void onCancel();
    void onShapeChanged();
    void onBaseThicknessChanged();
    void onMaxThicknessChanged();
    void onWidthChanged();
    void onDepthChanged();
    void onConeSizeChanged();
    void onFontSizeChanged(int size);
    // The sizes' ranges follow the room of the machine now chosen and of
    // the print mode.
    void onPlateChanged();

protected:
    void changeEvent(QEvent* e) override;

private:
    void initialize();
    void translate();
    void setupLayout();
    void connectEvents();

    int shape() const;
    void applyConfig();
    void applySizeDefaults();
    void setPlaneDef();
    void setPlaneRanges();
    // The sphere's and the cylinders' diameters end where the plate does
    // with the relief the thicknesses give, and the height fields where the
    // machine's height does (a cylinder's height also where its diameters
    // reach the plate). Nothing without a picture.
    void setSizeRanges();
    void setSphereDef();
    void setConeDef();
    void showShapeRows();

    QImage m_image;
    QString m_fileName;

    QGridLayout* m_grid = nullptr;
    QLabel* m_labels[14] = {};
    QWidget* m_controls[14] = {};
    ComboBox* m_shapeCbx = nullptr;
    ComboBox* m_modeCbx = nullptr;
    ComboBox* m_ellipsoidCbx = nullptr;
    QDoubleSpinBox* m_diameterSpx = nullptr;
    QDoubleSpinBox* m_baseSpx = nullptr;
    QDoubleSpinBox* m_maxSpx = nullptr;
    QDoubleSpinBox* m_patternSpx = nullptr;
    QDoubleSpinBox* m_topSolidSpx = nullptr;
    QDoubleSpinBox* m_bottomSolidSpx = nullptr;
    QDoubleSpinBox* m_widthSpx = nullptr;
    QDoubleSpinBox* m_depthSpx = nullptr;
    QDoubleSpinBox* m_heightSpx = nullptr;
    QDoubleSpinBox* m_topDiameterSpx = nullptr;
    QDoubleSpinBox* m_bottomDiameterSpx = nullptr;

    // Set while the stored shape is applied (its size defaults come later),
    // while the plane's sizes are set (no width-depth coupling) and while the
    // cylinder's sizes are set (no height coupling).
    bool m_applyingConfig = false;
    bool m_settingPlane = false;
    bool m_settingCone = false;
};
