#pragma once

#include <QDialog>

class QLabel;

// The program's logo, name, version with its word size, a notice, the
// maker's site and a link to the change log in the user's language. Fixed
// in size; it refits itself when the language changes.
class AboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit AboutDlg(QWidget* parent);

    QLabel* versionLabel() const { return m_version; }
    QLabel* changeLogLabel() const { return m_changeLogs; }

    // Opens the change log that best fits the user's language; a warning
    // when there is none or nothing on the desktop opens text files.
    void onShowChangeLogs();

protected:
    void changeEvent(QEvent* event) override;

private:
    void initialize();
    void translate();
    void setupLayout();

    QWidget* m_logo;
    QLabel* m_name;
    QLabel* m_version;
    QLabel* m_notice;
    QLabel* m_site;
    QLabel* m_changeLogs;
};
