// The model gallery on a real gallery folder under the test's home folder:
// the grid's arithmetic and names as rules, files added through the real
// gallery thread with thumbnails drawn by the real graph facade, removals,
// the selection, the refusal to close while adding, a restart, and a model
// put on the plate through the open logic.

#include "src/ui/dialogs/ModelGalleryDlg.h"
#include "src/ui/dialogs/ModelGalleryItemWgt.h"
#include "src/ui/dialogs/ModelGalleryRules.h"

#include "support/BoxScript.h"
#include "support/TaskRecorder.h"
#include "support/UiTestApp.h"
#include "support/ViewWindow.h"
#include "support/WorkerModels.h"

#include "src/back/ConfigMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/ModelGalleryThd.h"
#include "src/back/PathMgr.h"
#include "src/back/TaskMgr.h"
#include "src/ui/dialogs/LoadDlgMgr.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace ModelGalleryRules;
using qxtest::waitFor;

namespace {

// cellOf maps a zero-based index to a one-based row and column in four columns: index 9 gives row
// 9/4+1 = 3 and column 9%4+1 = 2. indexOf is its inverse.
TEST(ModelGalleryRulesTest, TilesFillFourColumnsFromRowOneAndTheTableGrowsByRows) {
    struct Case {
        int index;
        Cell cell;
    };
    const Case cases[] = {{0, {1, 1}}, {3, {1, 4}}, {4, {2, 1}}, {9, {3, 2}}};
    for (const Case& c : cases) {
        EXPECT_EQ(cellOf(c.index), c.cell) << c.index;
        EXPECT_EQ(indexOf(c.cell), c.index) << c.index;
    }
    // Margins and cells beside the grid hold no tile.
    for (const Cell& c : {Cell{0, 1}, Cell{1, 0}, Cell{1, 5}, Cell{-1, -1}}) {
        EXPECT_EQ(indexOf(c), -1) << c.row << "," << c.column;
    }
    // Rows are one leading row plus ceil(count/4): 5 tiles give 1 + 2 = 3, and 0 tiles still give
    // 1.
    const int rows[][2] = {{0, 1}, {1, 2}, {4, 2}, {5, 3}, {8, 3}, {9, 4}};
    for (const auto& r : rows) {
        EXPECT_EQ(rowsFor(r[0]), r[1]) << r[0];
    }
    // Each extra row adds 180 to the height: 200 for two rows, 380 for three.
    EXPECT_EQ(tableHeight(2), 200);
    EXPECT_EQ(tableHeight(3), 380);
}

TEST(ModelGalleryRulesTest, ANameOnATileGetsTheFirstFreeNumber) {
    QStringList taken;
    const auto onTile = [&](const QString& name) { return taken.contains(name); };
    EXPECT_EQ(galleryName("cube.stl", onTile), "cube.stl");
    taken = QStringList{"cube.stl", "cube-1.stl", "cube-3.stl"};
    // cube-1 and cube-3 are taken, so the first free number is 2 and not 4.
    EXPECT_EQ(galleryName("cube.stl", onTile), "cube-2.stl");
    // The base is the name up to its last dot; names are compared exactly.
    taken = QStringList{"part.v2.obj"};
    EXPECT_EQ(galleryName("part.v2.obj", onTile), "part.v2-1.obj");
    EXPECT_EQ(galleryName("Part.v2.obj", onTile), "Part.v2.obj");
}

QString galleryDir() {
    return PathMgr::instance()->modelDir;
}

QString inGallery(const QString& name) {
    return QDir(galleryDir()).filePath(name);
}

QStringList galleryFiles() {
    // Only files are listed, sorted by name with case counted, so '-' sorts before '.' and
    // "cube-1.stl" comes before "cube.stl".
    return QDir(galleryDir()).entryList(QDir::Files, QDir::Name);
}

// Pixels of the accent colour (the selected tile's border).
int accentPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A channel counts if it is within 12 of the accent value, so shades near the border
            // colour are counted too.
            if (std::abs(c.red() - 0x0c) <= 12 && std::abs(c.green() - 0xd8) <= 12 &&
                std::abs(c.blue() - 0x9c) <= 12) {
                ++count;
            }
        }
    }
    return count;
}

class ModelGalleryDlgTest : public testing::Test {
protected:
    void SetUp() override {
        viewWindow();
        ASSERT_TRUE(m_tmp.isValid());
        // The gallery folder is deleted and made again, so each test starts with no model files
        // and no thumbnails.
        QDir(galleryDir()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(galleryDir()));
        GraphMgr::instance()->newProj();
        // The source cube is written into the temporary folder, outside the gallery, so adding it
        // always makes a copy.
        m_cube = m_tmp.filePath("cube.stl");
        ASSERT_TRUE(qxtest::writeCubeStl(m_cube, 20));
    }
    void TearDown() override {
        // Hiding the dialog and then waiting for the task manager to go idle keeps a task started
        // in one test from running into the next.
        if (m_dlg) {
            m_dlg->hide();
        }
        EXPECT_TRUE(waitFor([] { return !TaskMgr::instance()->isBusy(); }));
        QCoreApplication::processEvents();
    }

    // A gallery dialog as the program shows it first; its grid is filled
    // from the folder once it is up.
    ModelGalleryDlg* open() {
        // The dialog is parented to the test's main window. The processEvents after exposure lets
        // the grid start filling from the folder.
        m_dlg = std::make_unique<ModelGalleryDlg>(viewWindow().top);
        m_dlg->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dlg.get()));
        QCoreApplication::processEvents();
        return m_dlg.get();
    }

    // Model files with a plain thumbnail, as earlier adds left them.
    void seed(const QStringList& names) {
        // Each seeded model is a copy of the cube with a "<name>.png" beside it, the pair the
        // gallery lists as one tile.
        QImage thumb(kThumbSize, kThumbSize, QImage::Format_ARGB32);
        thumb.fill(Qt::transparent);
        QPainter(&thumb).fillRect(30, 30, 60, 60, Qt::gray);
        for (const QString& name : names) {
            ASSERT_TRUE(QFile::copy(m_cube, inGallery(name)));
            ASSERT_TRUE(thumb.save(inGallery(name) + ".png"));
        }
    }

    void select(int row, int column) {
        // Clicks the centre of the cell's rectangle in the table's viewport, as a user would click
        // a tile.
        const QRect cell = m_dlg->table()->visualRect(m_dlg->table()->model()->index(row, column));
        QTest::mouseClick(m_dlg->table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          cell.center());
        QCoreApplication::processEvents();
    }

    bool selectionTools() const {
        // Both buttons are enabled only while a tile is selected, so this stands for "something is
        // selected".
        return m_dlg->removeButton()->isEnabled() && m_dlg->importButton()->isEnabled();
    }

    std::unique_ptr<ModelGalleryDlg> m_dlg;
    QTemporaryDir m_tmp;
    QString m_cube;
};

TEST_F(ModelGalleryDlgTest, AddingAFileThriceNumbersTheCopiesAndAFreedNameIsTakenAgain) {
    ModelGalleryDlg* dlg = open();
    EXPECT_TRUE(dlg->showsEmptyText());
    EXPECT_EQ(dlg->emptyLabel()->text(),
              "The model library is empty, please click \"Add\" button to add a model.");
    EXPECT_EQ(dlg->windowTitle(), "Model Gallery");

    // Through "Add" and the open-files dialog, once.
    BoxScript script({BoxScript::choose({m_cube})});
    // The script answers the open-files box with the cube, so this click makes the first tile. The
    // two explicit adds below make the second and third.
    dlg->addButton()->click();
    EXPECT_TRUE(script.done());
    ASSERT_EQ(script.seen.size(), 1u);
    EXPECT_EQ(script.seen[0].title, "Select a model for adding");
    EXPECT_EQ(ConfigMgr::instance()->loadFileDir, QFileInfo(m_cube).absolutePath());
    EXPECT_TRUE(dlg->addModelFile(m_cube));
    EXPECT_TRUE(dlg->addModelFile(m_cube));
    EXPECT_FALSE(dlg->showsEmptyText());
    EXPECT_EQ(dlg->tileNames(), (QStringList{"cube.stl", "cube-1.stl", "cube-2.stl"}));
    // Six files for three models: each copy has its thumbnail. Name order puts cube-1 and cube-2
    // before cube.
    EXPECT_EQ(galleryFiles(), (QStringList{"cube-1.stl", "cube-1.stl.png", "cube-2.stl",
                                           "cube-2.stl.png", "cube.stl", "cube.stl.png"}));
    // Row 1, column 3 holds the third tile (index 2), cube-2.stl.
    EXPECT_TRUE(dlg->tileAt(1, 3)->showsImage());
    EXPECT_TRUE(dlg->addButton()->isEnabled());
    EXPECT_TRUE(dlg->closeButton()->isEnabled());

    // Each thumbnail: 120 x 120, transparent round the model, the model in
    // the middle.
    for (const QString& name : dlg->tileNames()) {
        const QImage thumb(inGallery(name) + ".png");
        ASSERT_EQ(thumb.size(), QSize(120, 120)) << name.toStdString();
        EXPECT_EQ(qAlpha(thumb.pixel(0, 0)), 0) << name.toStdString();
        EXPECT_GT(qAlpha(thumb.pixel(60, 60)), 200) << name.toStdString();
    }

    // Cell (1, 2) is cube-1.stl. Removing it deletes both the model and its thumbnail from disk.
    select(1, 2);
    ASSERT_TRUE(selectionTools());
    dlg->removeButton()->click();
    EXPECT_EQ(dlg->tileNames(), (QStringList{"cube.stl", "cube-2.stl"}));
    EXPECT_FALSE(QFile::exists(inGallery("cube-1.stl")));
    EXPECT_FALSE(QFile::exists(inGallery("cube-1.stl.png")));
    // The freed cube-1.stl is the first free name again. Its tile goes to the end, so tile order
    // follows the adds and not the names.
    EXPECT_TRUE(dlg->addModelFile(m_cube));
    EXPECT_EQ(dlg->tileNames(), (QStringList{"cube.stl", "cube-2.stl", "cube-1.stl"}));
    EXPECT_EQ(galleryFiles().size(), 6);
}

TEST_F(ModelGalleryDlgTest, AGalleryFileWithoutThumbnailAddedItselfIsCopiedNotLost) {
    ASSERT_TRUE(QFile::copy(m_cube, inGallery("orphan.stl")));
    const QByteArray before = [] {
        QFile f(inGallery("orphan.stl"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ModelGalleryDlg* dlg = open();
    EXPECT_TRUE(dlg->showsEmptyText());
    // orphan.stl shows no tile, yet the copy is named orphan-1.stl, so a name held by a file
    // already in the folder counts as taken. The source bytes stay unchanged.
    EXPECT_TRUE(dlg->addModelFile(inGallery("orphan.stl")));
    EXPECT_EQ(dlg->tileNames(), QStringList{"orphan-1.stl"});
    QFile source(inGallery("orphan.stl"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    EXPECT_EQ(source.readAll(), before);
    EXPECT_TRUE(QFile::exists(inGallery("orphan-1.stl.png")));
}

TEST_F(ModelGalleryDlgTest, AFileThatFailsToLoadLeavesNoTileAndNoFile) {
    const QString broken = m_tmp.filePath("broken.stl");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray data(80, 'x');
        data.append("\x10\x00\x00\x00", 4); // 16 facets announced, not one whole there
        data.append(QByteArray(30, '\0'));
        file.write(data);
    }
    ModelGalleryDlg* dlg = open();
    BoxScript script({BoxScript::click("OK")});
    // A failed load leaves neither a model file nor a thumbnail in the gallery. Both buttons are
    // enabled again afterwards.
    EXPECT_FALSE(dlg->addModelFile(broken));
    ASSERT_EQ(script.seen.size(), 1u);
    EXPECT_EQ(script.seen[0].title, "Error");
    EXPECT_EQ(script.seen[0].text, "Load file failed " + broken);
    EXPECT_TRUE(dlg->tileNames().isEmpty());
    EXPECT_TRUE(galleryFiles().isEmpty());
    EXPECT_TRUE(dlg->showsEmptyText());
    EXPECT_TRUE(dlg->addButton()->isEnabled());
    EXPECT_TRUE(dlg->closeButton()->isEnabled());
}

TEST_F(ModelGalleryDlgTest, EscapeAndTheCloseButtonDoNothingDuringAnAdd) {
    ModelGalleryDlg* dlg = open();
    bool tried = false;
    bool closeEnabled = true;
    bool addEnabled = true;
    // Queued from the gallery thread as the file starts, before its answer.
    QObject probe;
    // Passing probe as the context ends the connection when probe goes out of scope. The "tried"
    // flag makes the handler act on the first -1 only.
    QObject::connect(ModelGalleryThd::instance(), &ModelGalleryThd::progressUpdated, &probe,
                     [&](int percent) {
                         if (percent != -1 || tried) {
                             return;
                         }
                         tried = true;
                         closeEnabled = dlg->closeButton()->isEnabled();
                         addEnabled = dlg->addButton()->isEnabled();
                         QTest::keyClick(dlg, Qt::Key_Escape);
                         dlg->close();
                     });
    EXPECT_TRUE(dlg->addModelFile(m_cube));
    EXPECT_TRUE(tried);
    EXPECT_FALSE(closeEnabled);
    EXPECT_FALSE(addEnabled);
    // The add has finished and the dialog is still shown, so neither Escape nor close() took
    // effect while it ran.
    EXPECT_TRUE(dlg->isVisible());
    // Idle again: Escape closes.
    QTest::keyClick(dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(ModelGalleryDlgTest, TheGridGrowsAndShrinksByRowsAndKeepsTheCurrentCell) {
    seed({"a.stl", "b.stl", "c.stl", "d.stl"});
    ModelGalleryDlg* dlg = open();
    ASSERT_TRUE(waitFor([&] { return dlg->tileNames().size() == 4; }));
    QTableWidget* table = dlg->table();
    // Four tiles fill row 1, and with the leading row that makes two rows, 200 high.
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->height(), 200);

    // A fifth model opens row 2; removing it takes the row away again.
    EXPECT_TRUE(dlg->addModelFile(m_cube));
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->height(), 380);
    EXPECT_NE(dlg->tileAt(2, 1), nullptr);
    // Cell (2, 1) is the fifth tile, the one just added.
    select(2, 1);
    dlg->removeButton()->click();
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->height(), 200);
    // The removed cell was the current one: nothing is selected now.
    EXPECT_FALSE(selectionTools());

    // Removing the first of five: the others move one cell back, the
    // current cell stays and shows the former second model, selected.
    EXPECT_TRUE(dlg->addModelFile(m_cube));
    // Cell (1, 1) is a.stl. After it is removed, b.stl moves into the same cell and stays
    // selected.
    select(1, 1);
    dlg->removeButton()->click();
    EXPECT_EQ(table->currentRow(), 1);
    EXPECT_EQ(table->currentColumn(), 1);
    EXPECT_EQ(dlg->tileAt(1, 1)->name(), "b.stl");
    EXPECT_TRUE(dlg->tileAt(1, 1)->isSelected());
    EXPECT_TRUE(selectionTools());
    EXPECT_EQ(dlg->tileNames(), (QStringList{"b.stl", "c.stl", "d.stl", "cube.stl"}));
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_FALSE(QFile::exists(inGallery("a.stl")));

    // A click on an empty cell, then on the empty part of the scroll area,
    // clears the selection.
    select(1, 2);
    ASSERT_TRUE(selectionTools());
    // Cell (0, 0) is in the leading row, which holds no tile, so a click there clears the
    // selection.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualRect(table->model()->index(0, 0)).center());
    QCoreApplication::processEvents();
    EXPECT_FALSE(selectionTools());
    EXPECT_FALSE(dlg->tileAt(1, 2)->isSelected());
    select(1, 2);
    ASSERT_TRUE(selectionTools());
    QTest::mouseClick(dlg->scrollArea()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(300, 380));
    QCoreApplication::processEvents();
    EXPECT_FALSE(selectionTools());
}

TEST_F(ModelGalleryDlgTest, RemovingTheOnlyModelShowsTheEmptyText) {
    seed({"only.stl"});
    ModelGalleryDlg* dlg = open();
    ASSERT_TRUE(waitFor([&] { return dlg->tileNames().size() == 1; }));
    EXPECT_FALSE(dlg->showsEmptyText());
    select(1, 1);
    dlg->removeButton()->click();
    EXPECT_TRUE(dlg->showsEmptyText());
    EXPECT_TRUE(galleryFiles().isEmpty());
    EXPECT_FALSE(selectionTools());
}

TEST_F(ModelGalleryDlgTest, AMissingFileOnRemovalIsReportedAndTheTileGoesAllTheSame) {
    seed({"gone.stl"});
    ModelGalleryDlg* dlg = open();
    ASSERT_TRUE(waitFor([&] { return dlg->tileNames().size() == 1; }));
    ASSERT_TRUE(QFile::remove(inGallery("gone.stl")));
    select(1, 1);
    BoxScript script({BoxScript::click("OK")});
    dlg->removeButton()->click();
    ASSERT_EQ(script.seen.size(), 1u);
    EXPECT_EQ(script.seen[0].title, "Error");
    // The message starts with the missing path and a space. The thumbnail is still removed and the
    // tile goes.
    EXPECT_TRUE(script.seen[0].text.startsWith(inGallery("gone.stl") + " "));
    EXPECT_TRUE(dlg->tileNames().isEmpty());
    EXPECT_FALSE(QFile::exists(inGallery("gone.stl.png")));
}

TEST_F(ModelGalleryDlgTest, ARestartShowsTheSameTilesInNameOrder) {
    seed({"cube.stl", "Apple.stl", "cube-1.stl"});
    // Neither a model without thumbnail nor another kind of file shows.
    ASSERT_TRUE(QFile::copy(m_cube, inGallery("orphan.stl")));
    ASSERT_TRUE(QFile::copy(m_cube, inGallery("notes.txt")));
    ASSERT_TRUE(QImage(8, 8, QImage::Format_ARGB32).save(inGallery("notes.txt.png")));
    ModelGalleryDlg* dlg = open();
    ASSERT_TRUE(waitFor([&] { return !dlg->tileNames().isEmpty(); }));
    // Uppercase 'A' sorts before lowercase 'c', and '-' before '.', which gives this order.
    EXPECT_EQ(dlg->tileNames(), (QStringList{"Apple.stl", "cube-1.stl", "cube.stl"}));
    EXPECT_TRUE(QFile::exists(inGallery("orphan.stl")));
}

TEST_F(ModelGalleryDlgTest, TheSelectedTileHasTheAccentBorderAndGoesOnThePlate) {
    ModelGalleryDlg* dlg = open();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(dlg->addModelFile(m_cube));
    }
    QCoreApplication::processEvents();
    // Before any selection almost no pixel has the accent colour.
    EXPECT_LT(accentPixels(dlg->grab().toImage()), 50);
    // Cell (1, 2) is cube-1.stl, the second of the three adds.
    select(1, 2);
    ASSERT_TRUE(dlg->tileAt(1, 2)->isSelected());
    const QImage shot = dlg->grab().toImage();
    saveTestImage(shot, "ModelGalleryDlgTest_tiles");
    // The 2-pixel border round a 120-pixel thumbnail.
    EXPECT_GT(accentPixels(shot), 600);
    const QImage tile = dlg->tileAt(1, 2)->grab().toImage();
    // The tile's own grab passes too, so the border is drawn by the tile widget itself.
    EXPECT_GT(accentPixels(tile), 600);

    // "Add To Platform" opens the gallery's copy; the gallery stays open and
    // the model is numbered as it enters the document.
    QStringList opened;
    QObject probe;
    QObject::connect(LoadDlgMgr::instance(), &LoadDlgMgr::fileLoaded, &probe,
                     [&](const QString& file) { opened << file; });
    dlg->importButton()->click();
    ASSERT_TRUE(waitFor([] { return GraphMgr::instance()->getModelCnt() == 1; }));
    EXPECT_TRUE(waitFor([] { return !TaskMgr::instance()->isBusy(); }));
    QCoreApplication::processEvents();
    // The file loaded is the gallery's copy, not the cube in the temporary folder.
    EXPECT_EQ(opened, QStringList{inGallery("cube-1.stl")});
    EXPECT_TRUE(dlg->isVisible());
    GraphMgr::Models models;
    GraphMgr::instance()->getModelList(models);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(GraphMgr::instance()->getModelName(models[0]), "cube-1.stl");
}

} // namespace
