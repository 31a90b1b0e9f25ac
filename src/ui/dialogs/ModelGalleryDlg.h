#pragma once

#include "src/ui/dialogs/ModelGalleryRules.h"

#include <QDialog>
#include <QImage>
#include <QString>

class ModelGalleryItemWgt;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedLayout;
class QTableWidget;

// The user's own library of model files, kept in the user folder's "models"
// with a 120 x 120 thumbnail beside each file, shown as a grid of tiles.
// Adding a file reads it on the gallery thread (ModelGalleryThd), which
// copies it into the folder; the thumbnail is drawn here, on the GUI thread.
// "Add To Platform" opens the gallery's copy through the open logic.
//
// The folder is the only store: at the first show the grid is filled from
// it (files with a model or slice-contour suffix and a loadable thumbnail),
// afterwards the dialog's own adds and removals keep it up to date. The main
// window builds one and runs it modally.
class ModelGalleryDlg : public QDialog {
    Q_OBJECT
public:
    explicit ModelGalleryDlg(QWidget* parent);

    QTableWidget* table() const { return m_table; }
    QScrollArea* scrollArea() const { return m_scroll; }
    QLabel* emptyLabel() const { return m_emptyLbl; }
    // Whether the empty-gallery text shows instead of the grid.
    bool showsEmptyText() const;
    QPushButton* addButton() const { return m_addBtn; }
    QPushButton* removeButton() const { return m_delBtn; }
    QPushButton* closeButton() const { return m_closeBtn; }
    QPushButton* importButton() const { return m_importBtn; }
    // The tile in a cell, or null.
    ModelGalleryItemWgt* tileAt(int row, int column) const;
    // The tiles' names in grid order.
    QStringList tileNames() const;

    Q_INVOKABLE void initModelTable();
    // Adds one file as "Add" does for each chosen file; true when it is in
    // the gallery with its thumbnail.
    bool addModelFile(const QString& srcPath);

public slots:
    void onCurrentModelChanged(int row, int column, int previousRow, int previousColumn);
    void onAddModel();
    void onDelModel();
    void onCloseButtonClicked();
    void onImportModel();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initialize();
    void translate();
    void setupLayout();
    void connectEvent();

    int tileCount() const;
    QString getModelSaveName(const QString& srcPath) const;
    // The model file's and its thumbnail's paths for a gallery name.
    void getModelSavePath(const QString& name, QString& modelPath, QString& thumbPath) const;
    ModelGalleryRules::Cell addModelToTable(const QString& name, const QImage& image = QImage());
    // Reads and copies on the gallery thread, then draws the thumbnail; an
    // error text, empty on success (the picture is then filled).
    QString addModelFileProc(const QString& srcPath, const QString& modelPath,
                             const QString& thumbPath, ModelGalleryItemWgt* tile, QImage& image);
    void removeModelFromTable(int row, int column);
    void removeModelFiles(const QString& name);
    void setOperatorsEnabled(bool enabled);
    void setTableRowCount(int rows);
    void updateModelTipState();
    bool currentHoldsTile() const;

    QLabel* m_titleLbl = nullptr;
    QStackedLayout* m_pages = nullptr;
    QLabel* m_emptyLbl = nullptr;
    QScrollArea* m_scroll = nullptr;
    QTableWidget* m_table = nullptr;
    QPushButton* m_addBtn = nullptr;
    QPushButton* m_delBtn = nullptr;
    QPushButton* m_closeBtn = nullptr;
    QPushButton* m_importBtn = nullptr;
    bool m_tableUnfilled = true;
};
