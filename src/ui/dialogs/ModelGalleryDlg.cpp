/*
 * Runs the model gallery dialog. A stacked page shows either an empty-library text or a scroll
 * area holding a QTableWidget; row 0 and column 0 of the table are margins, and the other cells
 * hold ModelGalleryItemWgt tiles packed in reading order, with cellOf and indexOf mapping tile
 * indexes to cells. The grid is filled once, queued after the first show, from the model folder.
 * Adding a file first puts a tile on its progress page, then waits in a nested event loop for the
 * gallery thread before drawing and saving the thumbnail. The close button's enabled state doubles
 * as the "not busy" flag, read back by setOperatorsEnabled, closeEvent and the selection slot.
 */
#include "src/ui/dialogs/ModelGalleryDlg.h"

#include "src/back/ConfigMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/ModelGalleryThd.h"
#include "src/back/PathMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/Utils.h"
#include "src/ui/dialogs/LoadDlgMgr.h"
#include "src/ui/dialogs/ModelGalleryItemWgt.h"
#include "src/ui/frame/MsgBox.h"

#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace ModelGalleryRules;

namespace {

// The table is 10 px narrower than the 760 px wide scroll area that holds it.
constexpr int kTableWidth = 750;
constexpr int kAreaWidth = 760;
constexpr int kAreaHeight = 400;
constexpr int kButtonSpace = 40;
constexpr int kSpacing = 20;
// The thumbnail's margin around the models (a fifth of the picture).
constexpr float kThumbMargin = 0.2f;

// The folder scan and the add dialog's filter both use this list, so the add dialog only offers
// files the gallery can list.
QStringList gallerySuffixes() {
    GraphMgr* graph = GraphMgr::instance();
    return graph->getModelExtList() + graph->getSlcExtList();
}

// The thumbnail sits beside its model under the full file name plus ".png": "cup.stl" gives
// "cup.stl.png".
QString thumbPathOf(const QString& modelPath) {
    return modelPath + QStringLiteral(".png");
}

} // namespace

ModelGalleryDlg::ModelGalleryDlg(QWidget* parent)
    : QDialog(parent, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    initialize();
    translate();
    setupLayout();
    connectEvent();
}

void ModelGalleryDlg::initialize() {
    m_titleLbl = new QLabel;
    m_titleLbl->setIndent(kButtonSpace);

    m_emptyLbl = new QLabel;
    m_emptyLbl->setFixedSize(kAreaWidth, kAreaHeight);
    m_emptyLbl->setAlignment(Qt::AlignCenter);
    m_emptyLbl->setWordWrap(true);
    m_emptyLbl->setStyleSheet(QStringLiteral("color:#999999; background-color:white;"));

    // Column 0 is a kMargin-wide margin and columns 1 to kColumns hold tiles; setTableRowCount
    // splits the rows the same way.
    m_table = new QTableWidget(0, 1 + kColumns);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setShowGrid(false);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With focus and editing off, the current cell alone marks the chosen tile, and
    // onCurrentModelChanged gives that tile its selected look.
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The table's own scroll bars stay off. setTableRowCount gives it a fixed height, so the
    // scroll area around it does the scrolling.
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setStyleSheet(QStringLiteral("selection-background-color:white;"));
    m_table->setColumnWidth(0, kMargin);
    for (int column = 1; column <= kColumns; ++column) {
        m_table->setColumnWidth(column, kTileSize);
    }
    m_table->setFixedWidth(kTableWidth);
    // Starts with only the margin row; tile rows are added as tiles arrive.
    setTableRowCount(1);

    m_scroll = new QScrollArea;
    m_scroll->setFixedSize(kAreaWidth, kAreaHeight);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setStyleSheet(QStringLiteral("background-color:white;"));
    m_scroll->setWidget(m_table);
    // Both the area and its viewport are filtered, so a press beside the table clears the
    // selection (see eventFilter).
    m_scroll->installEventFilter(this);
    m_scroll->viewport()->installEventFilter(this);

    m_addBtn = new QPushButton;
    m_delBtn = new QPushButton;
    m_closeBtn = new QPushButton;
    m_importBtn = new QPushButton;
    // Delete and import need a current tile, and none exists yet.
    m_delBtn->setEnabled(false);
    m_importBtn->setEnabled(false);
}

void ModelGalleryDlg::translate() {
    setWindowTitle(TextMgr::get(TextId::TitleModelGallery));
    m_titleLbl->setText(TextMgr::get(TextId::DlgSelectModelFromGallery));
    m_emptyLbl->setText(TextMgr::get(TextId::DlgModelLibraryEmpty));
    m_addBtn->setText(TextMgr::get(TextId::ToolAdd));
    m_delBtn->setText(TextMgr::get(TextId::SetRemove));
    m_closeBtn->setText(TextMgr::get(TextId::DlgClose));
    m_importBtn->setText(TextMgr::get(TextId::DlgAddToPlatform));
}

void ModelGalleryDlg::setupLayout() {
    auto* pagesHolder = new QWidget;
    m_pages = new QStackedLayout(pagesHolder);
    m_pages->setContentsMargins(0, 0, 0, 0);
    m_pages->addWidget(m_emptyLbl);
    m_pages->addWidget(m_scroll);
    // The grid shows until initModelTable or a removal finds no first tile.
    m_pages->setCurrentWidget(m_scroll);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(kSpacing);
    buttons->addSpacing(kButtonSpace);
    buttons->addWidget(m_addBtn);
    buttons->addWidget(m_delBtn);
    buttons->addStretch();
    buttons->addWidget(m_closeBtn);
    buttons->addWidget(m_importBtn);
    buttons->addSpacing(kButtonSpace);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, kSpacing, 0, kSpacing);
    layout->setSpacing(kSpacing);
    layout->addWidget(m_titleLbl);
    layout->addWidget(pagesHolder);
    layout->addLayout(buttons);
}

void ModelGalleryDlg::connectEvent() {
    connect(m_table, &QTableWidget::currentCellChanged, this,
            &ModelGalleryDlg::onCurrentModelChanged);
    connect(m_addBtn, &QPushButton::clicked, this, &ModelGalleryDlg::onAddModel);
    connect(m_delBtn, &QPushButton::clicked, this, &ModelGalleryDlg::onDelModel);
    connect(m_closeBtn, &QPushButton::clicked, this, &ModelGalleryDlg::onCloseButtonClicked);
    connect(m_importBtn, &QPushButton::clicked, this, &ModelGalleryDlg::onImportModel);
}

// --- The grid ----------------------------------------------------------------

ModelGalleryItemWgt* ModelGalleryDlg::tileAt(int row, int column) const {
    return qobject_cast<ModelGalleryItemWgt*>(m_table->cellWidget(row, column));
}

int ModelGalleryDlg::tileCount() const {
    // The tiles fill the grid in reading order without gaps.
    int count = 0;
    for (;; ++count) {
        const Cell cell = cellOf(count);
        // tileAt also gives null past the last row, so the count is the index of the first cell
        // from cellOf that has no tile.
        if (!tileAt(cell.row, cell.column)) {
            return count;
        }
    }
}

QStringList ModelGalleryDlg::tileNames() const {
    QStringList names;
    const int count = tileCount();
    for (int i = 0; i < count; ++i) {
        const Cell cell = cellOf(i);
        names.append(tileAt(cell.row, cell.column)->name());
    }
    return names;
}

bool ModelGalleryDlg::showsEmptyText() const {
    return m_pages->currentWidget() == m_emptyLbl;
}

bool ModelGalleryDlg::currentHoldsTile() const {
    // Also false for the cleared current cell (-1, -1), since no widget sits there.
    return tileAt(m_table->currentRow(), m_table->currentColumn()) != nullptr;
}

void ModelGalleryDlg::setTableRowCount(int rows) {
    // Only the newly added rows get a height: row 0 is the kMargin margin row, the others are
    // kTileSize. Shrinking leaves the kept rows as they are.
    const int before = m_table->rowCount();
    m_table->setRowCount(rows);
    for (int row = before; row < rows; ++row) {
        m_table->setRowHeight(row, row == 0 ? kMargin : kTileSize);
    }
    // The fixed height follows the row count, so the scroll area's range grows and shrinks with
    // the grid.
    m_table->setFixedHeight(tableHeight(rows));
}

void ModelGalleryDlg::updateModelTipState() {
    // Relies on the first packed tile sitting in (1, 1), just past the margin row and column, so
    // this cell is filled whenever any tile exists.
    m_pages->setCurrentWidget(tileAt(1, 1) ? static_cast<QWidget*>(m_scroll) : m_emptyLbl);
}

void ModelGalleryDlg::initModelTable() {
    QStringList patterns;
    for (const QString& suffix : gallerySuffixes()) {
        patterns.append(QStringLiteral("*.") + suffix);
    }
    const QDir dir(PathMgr::instance()->modelDir);
    // The case-insensitive sort by name fixes the tiles' order. A missing folder lists nothing and
    // leaves the empty text.
    const QStringList names = dir.entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        // A model without a loadable thumbnail stays in the folder, unseen.
        const QImage picture(thumbPathOf(dir.filePath(name)));
        if (!picture.isNull()) {
            addModelToTable(name, picture);
        }
    }
    // Each addModelToTable scrolled to the bottom; the filled grid is shown from its top instead.
    m_scroll->verticalScrollBar()->setValue(0);
    updateModelTipState();
}

Cell ModelGalleryDlg::addModelToTable(const QString& name, const QImage& image) {
    // The next free cell follows the last tile. When that cell starts a new row, the table grows
    // by one row.
    const Cell cell = cellOf(tileCount());
    if (cell.row >= m_table->rowCount()) {
        setTableRowCount(cell.row + 1);
    }
    // A null image makes the tile show its progress page, which addModelFile needs while the file
    // is processed.
    m_table->setCellWidget(cell.row, cell.column,
                           new ModelGalleryItemWgt(image, name, kTileSize, kTileSize));
    QScrollBar* bar = m_scroll->verticalScrollBar();
    // Scrolls to the new tile and leaves the empty page, in case this is the first tile.
    bar->setValue(bar->maximum());
    m_pages->setCurrentWidget(m_scroll);
    return cell;
}

void ModelGalleryDlg::removeModelFromTable(int row, int column) {
    const int from = indexOf({row, column});
    const int count = tileCount();
    // Cells whose index falls outside the existing tiles, such as margins or empty cells, change
    // nothing.
    if (from < 0 || from >= count) {
        return;
    }
    // Contents move back one cell, the widgets stay: the current cell keeps
    // its place and its selection and shows the following model.
    for (int i = from; i + 1 < count; ++i) {
        // With five tiles and index 2 removed, tiles 2 and 3 take the contents of 3 and 4, and the
        // widget in tile 4's cell is removed.
        const Cell to = cellOf(i);
        const Cell next = cellOf(i + 1);
        tileAt(to.row, to.column)->copy(*tileAt(next.row, next.column));
    }
    const Cell last = cellOf(count - 1);
    m_table->removeCellWidget(last.row, last.column);
    // Only the last cell's current state needs clearing; any other current cell still holds a tile
    // after the shift.
    if (m_table->currentRow() == last.row && m_table->currentColumn() == last.column) {
        m_table->setCurrentCell(-1, -1);
    }
    // A last tile in column 1 was alone in its row, so that row goes.
    if (last.column == 1) {
        setTableRowCount(m_table->rowCount() - 1);
    }
    // The gallery has just become empty, so the empty text shows.
    if (count == 1) {
        updateModelTipState();
    }
    // Re-runs the button rule with the busy state unchanged, so delete and import follow whether
    // the current cell still holds a tile.
    setOperatorsEnabled(m_closeBtn->isEnabled());
}

void ModelGalleryDlg::onCurrentModelChanged(int row, int column, int previousRow,
                                            int previousColumn) {
    // The previous cell can be (-1, -1) or a removed tile's cell. tileAt is null there, and
    // nothing is deselected.
    if (ModelGalleryItemWgt* previous = tileAt(previousRow, previousColumn)) {
        previous->setSelected(false);
    }
    ModelGalleryItemWgt* tile = tileAt(row, column);
    if (tile) {
        tile->setSelected(true);
    } else if (row != -1 || column != -1) {
        // A margin or an empty cell selects nothing.
        m_table->setCurrentCell(-1, -1);
    }
    // Clearing the current cell re-enters this slot with (-1, -1), which finds no tile and stops.
    // Either way, the buttons follow the new current cell without changing the busy state.
    setOperatorsEnabled(m_closeBtn->isEnabled());
}

void ModelGalleryDlg::setOperatorsEnabled(bool enabled) {
    m_addBtn->setEnabled(enabled);
    m_closeBtn->setEnabled(enabled);
    // Delete and import need both conditions: no add running and a tile under the current cell.
    const bool onTile = enabled && currentHoldsTile();
    m_delBtn->setEnabled(onTile);
    m_importBtn->setEnabled(onTile);
}

// --- Files -------------------------------------------------------------------

QString ModelGalleryDlg::getModelSaveName(const QString& srcPath) const {
    // A name counts as taken when a tile shows it. galleryName receives the source's file name and
    // this test, and picks the name to copy to.
    const QStringList onTiles = tileNames();
    const QDir dir(PathMgr::instance()->modelDir);
    // A gallery file without a thumbnail is on no tile, so its name counts as
    // free; it must not be chosen for itself, or the copy would replace the
    // file it copies.
    return galleryName(QFileInfo(srcPath).fileName(), [&](const QString& name) {
        if (onTiles.contains(name)) {
            return true;
        }
        const QFileInfo target(dir.filePath(name));
        // Both paths are resolved through links and relative parts, so the same file reached by
        // another path still counts as taken.
        return target.exists() &&
               target.canonicalFilePath() == QFileInfo(srcPath).canonicalFilePath();
    });
}

void ModelGalleryDlg::getModelSavePath(const QString& name, QString& modelPath,
                                       QString& thumbPath) const {
    modelPath = Utils::joinPath(PathMgr::instance()->modelDir, name);
    thumbPath = thumbPathOf(modelPath);
}

bool ModelGalleryDlg::addModelFile(const QString& srcPath) {
    // Creates the model folder on the first add, since both the scan and the copy use it.
    QDir().mkpath(PathMgr::instance()->modelDir);
    const QString name = getModelSaveName(srcPath);
    QString modelPath;
    QString thumbPath;
    getModelSavePath(name, modelPath, thumbPath);
    // The tile is added before the work so progress can show on it. While the nested loop runs,
    // the buttons and closing are blocked, so the tile is still at this cell for the removal
    // below.
    const Cell cell = addModelToTable(name);
    ModelGalleryItemWgt* tile = tileAt(cell.row, cell.column);

    QImage picture;
    const QString error = addModelFileProc(srcPath, modelPath, thumbPath, tile, picture);
    if (!error.isEmpty()) {
        // Drops whatever copy reached the folder; the thumbnail is only committed on success.
        QFile::remove(modelPath);
        MsgBox::warning(this, TextMgr::get(TextId::TitleError), error);
        removeModelFromTable(cell.row, cell.column);
        return false;
    }
    // This is the picture just saved as the thumbnail, so the tile matches what a later scan would
    // load.
    tile->setImage(picture);
    return true;
}

QString ModelGalleryDlg::addModelFileProc(const QString& srcPath, const QString& modelPath,
                                          const QString& thumbPath, ModelGalleryItemWgt* tile,
                                          QImage& image) {
    // The generic failure text: the load-failed message, a space and the source path.
    const QString loadFailed = TextMgr::get(TextId::MsgLoadFileFailed) + QLatin1Char(' ') + srcPath;
    ModelGalleryThd* thread = ModelGalleryThd::instance();
    graph::ModelPtrs models;
    QString error;
    {
        // The answers come queued from the gallery thread; the connections
        // end with this block, so a late answer reaches nothing.
        QEventLoop loop;
        QObject receiver;
        // The lambda stores the thread's models and error text through references and quits the
        // loop, so both are read only after exec returns.
        connect(thread, &ModelGalleryThd::procFinished, &receiver,
                [&](graph::ModelPtrs read, QString text) {
                    models = std::move(read);
                    error = std::move(text);
                    loop.quit();
                });
        // Progress goes straight to the tile. This connection belongs to the tile, which outlives
        // this block, so it is cut by hand on both exits below.
        connect(thread, &ModelGalleryThd::progressUpdated, tile, &ModelGalleryItemWgt::setPercent);
        // If the start fails, the loop is never entered and the buttons were never disabled, so
        // only the progress connection is undone.
        if (!thread->preProcModel(srcPath, modelPath)) {
            disconnect(thread, &ModelGalleryThd::progressUpdated, tile,
                       &ModelGalleryItemWgt::setPercent);
            return loadFailed;
        }
        // The nested loop keeps handling user events, so add, remove, import and close stay
        // disabled until it returns.
        setOperatorsEnabled(false);
        loop.exec();
        disconnect(thread, &ModelGalleryThd::progressUpdated, tile,
                   &ModelGalleryItemWgt::setPercent);
        setOperatorsEnabled(true);
    }
    if (!error.isEmpty()) {
        return error;
    }
    // An empty read also counts as failure; otherwise a kThumbSize square picture is drawn from
    // the read models with kThumbMargin around them.
    if (models.empty() || !GraphMgr::instance()->getModelListThumb(
                              models, image, kThumbSize, kThumbSize, false, true, kThumbMargin)) {
        return loadFailed;
    }
    // QSaveFile writes to a temporary file and replaces the thumbnail only on commit, so a failed
    // write leaves no half-written picture.
    QSaveFile file(thumbPath);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        // The error names the thumbnail path and the file's error text.
        return thumbPath + QLatin1Char(' ') + file.errorString();
    }
    return QString();
}

void ModelGalleryDlg::removeModelFiles(const QString& name) {
    QString modelPath;
    QString thumbPath;
    getModelSavePath(name, modelPath, thumbPath);
    // Both files are tried even if the first one fails. Each failure gets its own warning, and the
    // caller removes the tile either way.
    for (const QString& path : {modelPath, thumbPath}) {
        QFile file(path);
        if (!file.remove()) {
            MsgBox::warning(this, TextMgr::get(TextId::TitleError),
                            path + QLatin1Char(' ') + file.errorString());
        }
    }
}

// --- Buttons -----------------------------------------------------------------

void ModelGalleryDlg::onAddModel() {
    ConfigMgr* config = ConfigMgr::instance();
    QFileDialog dialog(this, TextMgr::get(TextId::DlgSelectAModelForAdding),
                       Utils::existingFolder(config->loadFileDir),
                       Utils::toQtFilter(gallerySuffixes()));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const QStringList files = dialog.selectedFiles();
    // Files are added one at a time, each waiting in its own nested loop. A failure shows its
    // warning, and the remaining files are still added.
    for (const QString& file : files) {
        addModelFile(file);
    }
    if (!files.isEmpty()) {
        // Written with the next save of the history group.
        config->loadFileDir = QFileInfo(files.first()).absolutePath();
    }
}

void ModelGalleryDlg::onDelModel() {
    const int row = m_table->currentRow();
    const int column = m_table->currentColumn();
    ModelGalleryItemWgt* tile = tileAt(row, column);
    if (!tile) {
        return;
    }
    // The files are removed first, then the tile; a failed file removal only warns.
    removeModelFiles(tile->name());
    removeModelFromTable(row, column);
}

void ModelGalleryDlg::onImportModel() {
    ModelGalleryItemWgt* tile = tileAt(m_table->currentRow(), m_table->currentColumn());
    if (!tile) {
        return;
    }
    QString modelPath;
    QString thumbPath;
    // Loads the gallery's own copy from the model folder, not the file it was added from.
    getModelSavePath(tile->name(), modelPath, thumbPath);
    LoadDlgMgr::instance()->loadFile(modelPath);
}

void ModelGalleryDlg::onCloseButtonClicked() {
    close();
    Utils::postLeaveEvent(m_closeBtn);
}

// --- Events ------------------------------------------------------------------

void ModelGalleryDlg::showEvent(QShowEvent* event) {
    // Fills the grid only at the first show. The flag is cleared before queuing, so a second show
    // before the call runs cannot queue it again.
    if (m_tableUnfilled) {
        // Queued: the dialog shows before the folder is read.
        m_tableUnfilled = false;
        QMetaObject::invokeMethod(this, "initModelTable", Qt::QueuedConnection);
    }
    QDialog::showEvent(event);
}

void ModelGalleryDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    QDialog::changeEvent(event);
}

void ModelGalleryDlg::closeEvent(QCloseEvent* event) {
    // A file is being added.
    if (!m_closeBtn->isEnabled()) {
        // An ignored event leaves the dialog shown while the nested loop of addModelFileProc is
        // still running.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ModelGalleryDlg::keyPressEvent(QKeyEvent* event) {
    // Escape is taken away from QDialog, whose handling would call reject() and hide the dialog
    // without passing closeEvent.
    if (event->key() == Qt::Key_Escape) {
        // Through closeEvent, which refuses while a file is being added.
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool ModelGalleryDlg::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == m_scroll || watched == m_scroll->viewport()) &&
        event->type() == QEvent::MouseButtonPress) {
        // A press on the area beside or below the table clears the current cell;
        // onCurrentModelChanged then deselects the tile and disables delete and import.
        m_table->setCurrentCell(-1, -1);
    }
    // The event is not consumed, so the area still handles the press.
    return QDialog::eventFilter(watched, event);
}
