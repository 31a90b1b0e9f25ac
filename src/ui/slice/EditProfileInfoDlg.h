#pragma once

#include <QDialog>
#include <QString>

class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
struct CustomSliceProfile;

// The small modal dialog that asks for a custom profile's name and the
// material name and density of each extruder (one pair on a machine with one
// extruder, "Material Right" and "Material Left" on one with two). "OK"
// refuses a blank name and a name that another custom profile of the current
// machine and nozzle holds or whose file belongs to another profile; the
// refusal is a warning box over the dialog, which stays open. Built for each
// use; GUI thread only.
class EditProfileInfoDlg : public QDialog {
    Q_OBJECT

public:
    explicit EditProfileInfoDlg(QWidget* parent);

    // A new profile ("Save As New"): the opening name must be free too.
    // Otherwise the opening name is the edited profile's own and is kept.
    void setNewProfile(bool isNew) { m_newProfile = isNew; }

    // Shows the name and the material information (a density of 0 as 1) and
    // runs modally; once accepted, writes the trimmed name and the material
    // information of the machine's extruders back. Returns the result.
    int exec(QString& name, CustomSliceProfile& profile);

    QLineEdit* nameEdit() const { return m_nameEdit; }
    QLineEdit* materialNameEdit(int i) const { return m_materialEdits[i]; }
    QDoubleSpinBox* densityBox(int i) const { return m_densityBoxes[i]; }
    QLabel* headingLbl(int i) const { return m_headingLbls[i]; }
    QLabel* materialNameLbl(int i) const { return m_materialLbls[i]; }
    QLabel* densityLbl(int i) const { return m_densityLbls[i]; }
    QPushButton* okButton() const { return m_okBtn; }
    QPushButton* cancelButton() const { return m_cancelBtn; }

public slots:
    void onOk();
    void onMachineIdChanged();
    void onFontSizeChanged(int size);

protected:
    void changeEvent(QEvent* event) override;

private:
    void translate();

    QGridLayout* m_grid;
    QLabel* m_nameLbl;
    QLineEdit* m_nameEdit;
    QLabel* m_headingLbls[2];
    QLabel* m_materialLbls[2];
    QLineEdit* m_materialEdits[2];
    QLabel* m_densityLbls[2];
    QDoubleSpinBox* m_densityBoxes[2];
    QPushButton* m_cancelBtn;
    QPushButton* m_okBtn;
    QString m_openingName;
    bool m_newProfile = false;
    bool m_dual = false;
};
