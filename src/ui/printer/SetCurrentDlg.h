#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// Lets the user pick the current printer among the ready ones after the
// current printer went away and several remain. Every way of closing it
// (OK, the close button, Escape) makes the highlighted printer current.
class SetCurrentDlg : public QDialog {
    Q_OBJECT

public:
    explicit SetCurrentDlg(QWidget* parent);

    int exec() override;
    void done(int result) override;
    QListWidget* list() const { return m_list; }

public slots:
    void onConnectStateChange(int id, bool connected);
    void onFontSizeChanged(int size);

protected:
    void changeEvent(QEvent* event) override;

private:
    void translate();

    QLabel* m_label;
    QListWidget* m_list;
    QPushButton* m_okBtn;
};
