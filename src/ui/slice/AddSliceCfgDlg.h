#pragma once

#include "src/back/SliceRangeCfg.h"

#include <QDialog>

#include <vector>

class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;
enum class TextId;

// The small modal dialog that asks for one entry of a per-layer list: layer
// boxes (whole numbers 1 to 10000), for some lists a value box, "OK" and
// "Cancel". "OK" checks the entry against the list handed to exec(); a
// refused entry gets a message box over the dialog, which stays open with
// the boxes as typed. The boxes keep their last entry between openings.
class AddSliceCfgDlg : public QDialog {
    Q_OBJECT

public:
    // The value box (null for a list of bare layers).
    QDoubleSpinBox* valueBox() const { return m_valueBox; }
    QLabel* valueLabel() const { return m_valueLbl; }
    // Range 0 to 10000, the default value, decimals and the unit as suffix.
    void initValueData(double value, int decimals, const QString& unit);
    void setValueText(const QString& text);

    QPushButton* okButton() const { return m_okBtn; }
    QPushButton* cancelButton() const { return m_cancelBtn; }

protected:
    explicit AddSliceCfgDlg(QWidget* parent);

    // A labelled layer box in the next row of the grid.
    QSpinBox* addLayerRow(TextId label);
    // The value box in the next row; its label is the host's value header.
    void addValueRow();
    // Buttons below the fields; call once the fields are in.
    void finishLayout();
    // True when the entry may join the list; otherwise it has told the user.
    virtual bool checkEntry() = 0;
    virtual void translate();
    void changeEvent(QEvent* event) override;

private:
    void onOk();

    struct LayerRow {
        QLabel* label;
        TextId text;
    };
    QGridLayout* m_grid = nullptr;
    int m_rows = 0;
    std::vector<LayerRow> m_layerRows;
    QLabel* m_valueLbl = nullptr;
    QDoubleSpinBox* m_valueBox = nullptr;
    QPushButton* m_okBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
};

// First layer, last layer (both inclusive) and value.
class AddSliceRangeCfgDlg : public AddSliceCfgDlg {
    Q_OBJECT

public:
    explicit AddSliceRangeCfgDlg(QWidget* parent);

    using QDialog::exec;
    int exec(const SliceRangeCfgs& cfgs);
    void getCfg(int& first, int& last, float& value) const;

    QSpinBox* firstBox() const { return m_firstBox; }
    QSpinBox* lastBox() const { return m_lastBox; }

protected:
    bool checkEntry() override;

private:
    SliceRangeCfgs m_cfgs;
    QSpinBox* m_firstBox = nullptr;
    QSpinBox* m_lastBox = nullptr;
};

// A layer and its value.
class AddSlicePointCfgDlg : public AddSliceCfgDlg {
    Q_OBJECT

public:
    explicit AddSlicePointCfgDlg(QWidget* parent);

    using QDialog::exec;
    int exec(const LayerIdxValues& cfgs);
    void getCfg(int& layer, float& value) const;

    QSpinBox* layerBox() const { return m_layerBox; }

protected:
    bool checkEntry() override;

private:
    LayerIdxValues m_cfgs;
    QSpinBox* m_layerBox = nullptr;
};

// A bare layer number.
class AddSliceRawPointCfgDlg : public AddSliceCfgDlg {
    Q_OBJECT

public:
    explicit AddSliceRawPointCfgDlg(QWidget* parent);

    using QDialog::exec;
    int exec(const LayerIdxs& cfgs);
    void getCfg(int& layer) const;

    QSpinBox* layerBox() const { return m_layerBox; }

protected:
    bool checkEntry() override;

private:
    LayerIdxs m_cfgs;
    QSpinBox* m_layerBox = nullptr;
};
