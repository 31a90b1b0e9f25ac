#pragma once

#include <QDialog>

#include <array>

class ComboBox;
class QLabel;
class QPushButton;

// The user's general choices: language, font size, colour theme, automatic
// layout of new models, the preferred extruder of a two-extruder machine and
// the update check. Language, font size and theme take effect at once on OK.
// Built once by the main window; GUI thread only.
class PrefDlg : public QDialog {
    Q_OBJECT
public:
    enum Row { Language, FontSize, ColorTheme, AutoLayout, PreferredExtruder, AutoCheckUpdate };
    static constexpr int kRowCount = 6;

    explicit PrefDlg(QWidget* parent);

    ComboBox* list(Row row) const { return m_lists[row]; }
    QLabel* label(Row row) const { return m_labels[row]; }

    // Selects the stored choices, then runs modally.
    int exec() override;
    void loadConfig();
    void onOk();
    void onCancel();
    void onFontSizeChanged(int size);
    void onMachineIdChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void initialize();
    void translate();
    void setupLayout();

    std::array<QLabel*, kRowCount> m_labels{};
    std::array<ComboBox*, kRowCount> m_lists{};
    QPushButton* m_okBtn;
    QPushButton* m_cancelBtn;
};

// Row 4 (the preferred extruder) matters on a two-extruder machine that
// leaves the choice to the user.
bool prefExtruderRowShown(bool dualExtruder, int fixedExtruder);
