// The printer detail dialog against simulated printers (protocol 2.1) on
// loopback addresses of its own, with the tests' camera server beside them:
// stored files and thumbnails, refreshes, starting a file, the job tab, the
// light, the camera, the row's details button and the end of a connection.
#include "src/ui/printer/MachineDetailDlg.h"

#include "src/back/ConfigMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/ComConnection.h"
#include "src/printer/CurrentMachine.h"
#include "src/printer/MultiComMgr.h"
#include "src/printer/MultiSendMgr.h"
#include "src/ui/frame/ImgPushBtn.h"
#include "src/ui/printer/FileInfoTabWidget.h"
#include "src/ui/printer/FileListWidget.h"
#include "src/ui/printer/MMachineItem.h"
#include "src/ui/printer/TransVideo.h"
#include "src/ui/printer/TransVideoSnapshot.h"
#include "src/ui/printer/TransVideoStream.h"

#include "engine/src/GXFileHeader.h"
#include "qxmesh/src/MeshLoader.h"
#include "qxmesh/src/Simple3DObject.h"

#include "com/sim/PrinterSim.h"
#include "printer/CameraServer.h"
#include "support/BoxScript.h"
#include "support/GuiWatchdog.h"
#include "support/PrinterIoWatch.h"
#include "support/PrinterTestSupport.h"
#include "support/SlicerProgramRun.h"
#include "support/UiTestApp.h"

#include <QBuffer>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

#include <algorithm>
#include <memory>

namespace {

using comsim::Machine;
using printertest::waitFor;

// The machine id that SetUp has CurrentMachine report for every test. The snapshot camera reader
// and the job tab's limits checked below are the dialog's choices for this id.
constexpr int kVk240 = 34;
// The status poll interval given to every connection. Waits elsewhere are counted in polls: three
// after connecting, two to show that no further request was sent.
constexpr int kPollMs = 150;

// Encodes an image filled with one colour as PNG bytes in memory, 60 by 60 unless told. Because
// the image is uniform, centre() on any scaled copy gives back the same colour.
QByteArray pngOf(const QColor& colour, const QSize& size = QSize(60, 60)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A ".gx" job as the slicing bridge lays it out: the header, a BMP and a PNG
// thumbnail, then the G-code; the printer shows the PNG.
std::string gxJob(const QColor& thumbnail, const std::string& gcode) {
    // The first thumbnail is a 20 by 20 BMP of the same colour; only the PNG after it is checked
    // on screen.
    QImage small(20, 20, QImage::Format_RGB32);
    small.fill(thumbnail);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "BMP");
    const QByteArray png = pngOf(thumbnail);
    engine::GXFileHeader header;
    // Each offset is where the previous part ends. With a header of kSize bytes, a BMP of B bytes
    // and a PNG of P bytes, thumb1 sits at kSize + B and the G-code at kSize + B + P.
    header.thumb0Offset = engine::GXFileHeader::kSize;
    header.thumb1Offset = header.thumb0Offset + uint32_t(bmp.size());
    header.gcodeOffset = header.thumb1Offset + uint32_t(png.size());
    // The parts are joined in the same order the offsets were counted in; any other order would
    // point the offsets into the wrong bytes.
    const QByteArray all = header.toBytes() + bmp + png + QByteArray::fromStdString(gcode);
    return all.toStdString();
}

// Two layers of G-code, used wherever a job's contents do not matter.
const std::string kGcode = ";LAYER:0\nG1 X10 Y10 E1\n;LAYER:1\nG1 X20 Y20 E2\n";

// The G-code of a 20 mm cube as this build's slicer program writes it,
// sliced once for the whole program; empty when the program failed.
const std::string& slicedCube() {
    // The static local runs the lambda once for the whole program, so the cube is sliced a single
    // time however many printers store it.
    static const std::string gcode = [] {
        QTemporaryDir dir;
        const std::string model = dir.filePath("cube.qxm").toStdString();
        qxmesh::MeshList cube{{qxmesh::Simple3DObject::makeCube(20), qxmesh::Matrix4::identity}};
        // A non-zero result from saveMesh means the model was not written; the empty string then
        // makes the first test stop at its ASSERT.
        if (qxmesh::MeshLoader::saveMesh(model, cube, true, nullptr, nullptr) != 0)
            return std::string();
        const graph::test::SlicerProgramRun run =
            graph::test::sliceWithProgram(model, dir.path().toStdString());
        // An exit code of 0 is not enough on its own: a run that wrote no layer also yields an
        // empty string.
        return run.exitCode == 0 && run.layers > 0 ? run.gcode : std::string();
    }();
    return gcode;
}

// A simulated printer of protocol 2.1 on 127.0.78.<host>, still unless told.
struct Printer {
    // The construction order matters. The options fix the rates before the simulator exists, and
    // the version is set before listening, so the first connection already sees "2.1".
    explicit Printer(int host) : sim(options()) {
        address = QString("127.0.78.%1").arg(host);
        sim.update([](comsim::PrinterState& s) { s.version = "2.1"; });
        std::string error;
        // Port 0 asks the system for any free port; a returned 0 is taken as failure and throws,
        // so a test fails at construction rather than waiting on a dead address.
        port = sim.listen_tcp(address.toStdString(), 0, error);
        if (port == 0)
            throw std::runtime_error("simulator cannot listen: " + error);
    }
    // Rates of zero keep temperatures and print progress where set() puts them; without this,
    // polled values would drift between assertions.
    static comsim::SimOptions options() {
        comsim::SimOptions o;
        o.temp_rate = 0;
        o.print_rate = 0;
        return o;
    }
    void set(const std::function<void(comsim::PrinterState&)>& change) { sim.update(change); }
    // The requests received, without line ends.
    QStringList requests() const {
        // trimmed() removes the line ends and any surrounding blanks, so requests compare as bare
        // strings like "~M23 0:/user/cube.gx".
        QStringList out;
        for (const std::string& r : sim.requests())
            out << QString::fromUtf8(r.data(), int(r.size())).trimmed();
        return out;
    }
    QStringList requestsStarting(const QString& prefix) const {
        // The prefix is escaped and anchored, so "~M662" matches only requests that begin with
        // those literal characters.
        return requests().filter(QRegularExpression("^" + QRegularExpression::escape(prefix)));
    }
    // Four jobs: a real slice in the user folder, a plain G-code file, a .gx with an upper-case
    // extension, and a .gx outside the user folder. The second field of each entry is left empty.
    void storeFiles() {
        set([](comsim::PrinterState& s) {
            // A real job of the slicer program; the printer shows its header's picture.
            s.files["0:/user/cube.gx"] = {gxJob(Qt::red, slicedCube()), ""};
            s.files["0:/user/y.gcode"] = {kGcode, ""};
            s.files["0:/user/PART.GX"] = {gxJob(Qt::yellow, kGcode), ""};
            s.files["/a/b/x.gx"] = {gxJob(Qt::blue, kGcode), ""};
        });
    }

    comsim::PrinterSim sim;
    QString address;
    unsigned short port = 0;
};

// An image that fails to convert gives an invalid colour, which near() never accepts.
QColor centre(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// Each channel may differ by at most 23. For red, (240, 10, 5) passes, while (230, 0, 0) fails by
// 25 on red.
bool near(const QColor& a, const QColor& b) {
    return a.isValid() && std::abs(a.red() - b.red()) < 24 &&
           std::abs(a.green() - b.green()) < 24 && std::abs(a.blue() - b.blue()) < 24;
}

// Returns null when the row's item widget is not a FileListWidget.
FileListWidget* rowWidget(MachineDetailDlg& dlg, int row) {
    return qobject_cast<FileListWidget*>(dlg.fileList()->itemWidget(dlg.fileList()->item(row)));
}

// "?" stands for a row without a FileListWidget, so list comparisons fail and show where.
QStringList rowNames(MachineDetailDlg& dlg) {
    QStringList names;
    for (int i = 0; i < dlg.fileList()->count(); ++i)
        names << (rowWidget(dlg, i) ? rowWidget(dlg, i)->getFileName() : QString("?"));
    return names;
}

// Returns the first row whose full name matches, or null; several callers dereference the result
// and so assume the row exists.
FileListWidget* rowNamed(MachineDetailDlg& dlg, const QString& name) {
    for (int i = 0; i < dlg.fileList()->count(); ++i) {
        if (rowWidget(dlg, i) && rowWidget(dlg, i)->getFileName() == name)
            return rowWidget(dlg, i);
    }
    return nullptr;
}

// A missing row gives an invalid colour, so near() fails instead of crashing.
QColor rowColour(MachineDetailDlg& dlg, const QString& name) {
    FileListWidget* row = rowNamed(dlg, name);
    return row ? centre(row->pictureLabel()->pixmap(Qt::ReturnByValue)) : QColor();
}

class MachineDetailDlgTest : public testing::Test {
protected:
    void SetUp() override {
        ensureUiApp();
        registerComRetTypes();
        // Starts from the fast timing and then sets the poll interval and a one-second command
        // timeout, which the waits in these tests are sized for.
        ComConnectionTiming t = printertest::fastTiming();
        t.pollMs = kPollMs;
        t.cmdTimeout = 1000;
        ComConnection::setTiming(t);
        // Every dialog built here sees kVk240 as the current machine.
        CurrentMachine::setSource([] { return kVk240; });
        // Both managers are reset so no connection or queued send from an earlier test reaches
        // this one.
        MultiSendMgr::resetForTests();
        MultiComMgr::resetForTests();
        // Some tests change the font size; each test starts from the small one.
        UiStateMgr::instance()->setFontSize(FontSmall, nullptr);
    }
    void TearDown() override {
        // The dialogs are destroyed first, while their connections still exist, and only then are
        // the managers reset.
        m_dialogs.clear();
        MultiSendMgr::resetForTests();
        MultiComMgr::resetForTests();
        // Events posted while closing, deferred deletions among them, are delivered before the
        // source and timing go back to their defaults.
        QCoreApplication::processEvents();
        CurrentMachine::setSource(nullptr);
        ComConnection::setTiming(ComConnectionTiming());
        UiStateMgr::instance()->setFontSize(FontSmall, nullptr);
        // Restores the camera give-up wait that a later test lowers to 2000 ms.
        TransVideo::setWaitMs(5000);
    }

    // Connects the printer and waits for its records.
    int connect(Printer& p) {
        MultiComMgr* mgr = MultiComMgr::instance();
        // Opens the connection and waits up to 8000 ms for it to be ready; the id is still
        // returned on failure, and the expectation reports it.
        const int id = printertest::openReady(p.address, p.port, 8000);
        EXPECT_TRUE(mgr->isConnected(id));
        // Three polls give the cached status and file records time to arrive before a dialog reads
        // them.
        QTest::qWait(3 * kPollMs);
        return id;
    }

    // Waits until the printer's cached state is the one given.
    void waitState(int id, int state) {
        // The tests below use state 1 for a busy printer and 0 for a ready one; the state is
        // printed when the wait times out.
        EXPECT_TRUE(
            waitFor([&] { return MultiComMgr::instance()->dat(id).status.state == state; }, 5000))
            << state;
    }

    // A shown dialog for the connection.
    MachineDetailDlg& dialog(int id) {
        // m_dialogs owns the dialog, so the returned reference stays valid until TearDown clears
        // the vector.
        m_dialogs.push_back(std::make_unique<MachineDetailDlg>(id));
        MachineDetailDlg& d = *m_dialogs.back();
        d.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
        return d;
    }

    // Waits for the file list and every thumbnail.
    void waitList(MachineDetailDlg& d) {
        // The refresh button is enabled again only after the list and its thumbnails are done, so
        // a visible list with an enabled button means the rows are final.
        EXPECT_TRUE(waitFor(
            [&] { return d.fileList()->isVisible() && d.refreshButton()->isEnabled(); }, 8000));
    }

    std::vector<std::unique_ptr<MachineDetailDlg>> m_dialogs;
};

TEST_F(MachineDetailDlgTest, StoredFilesWithThumbnailsOfSlicedJobsOnly) {
    // Without a real slice the red cube row would have nothing to show, so the test stops here.
    ASSERT_FALSE(slicedCube().empty());
    Printer p(1);
    p.storeFiles();
    const int id = connect(p);
    MachineDetailDlg& d = dialog(id);
    EXPECT_EQ(d.windowTitle(), "Machine Detail");
    EXPECT_EQ(d.addressLabel()->text(), p.address);
    EXPECT_EQ(d.headingLabel()->text(), "File Memory List");
    waitList(d);
    // The expected order is the byte order of the full paths: '/' before '0', and capitals before
    // lower case. It is not the order of the shown names.
    EXPECT_EQ(rowNames(d), QStringList({"x.gx", "PART.GX", "cube.gx", "y.gcode"}));
    // Only lower-case ".gx" rows ask for a thumbnail. PART.GX and y.gcode are never asked for;
    // sorting makes the check independent of the order in which requests went out.
    QStringList asked = p.requestsStarting("~M662");
    asked.sort();
    EXPECT_EQ(asked, QStringList({"~M662 /a/b/x.gx", "~M662 0:/user/cube.gx"}));
    EXPECT_TRUE(near(rowColour(d, "cube.gx"), Qt::red))
        << rowColour(d, "cube.gx").name().toStdString();
    EXPECT_TRUE(near(rowColour(d, "x.gx"), Qt::blue));
    // A row without a fetched thumbnail shows the generic ":/file-g" picture.
    EXPECT_TRUE(
        sameImage(rowNamed(d, "PART.GX")->pictureLabel()->pixmap(Qt::ReturnByValue).toImage(),
                  QPixmap(":/file-g").toImage()));
    EXPECT_TRUE(
        sameImage(rowNamed(d, "y.gcode")->pictureLabel()->pixmap(Qt::ReturnByValue).toImage(),
                  QPixmap(":/file-g").toImage()));
    EXPECT_TRUE(d.printButton()->isEnabled());
    EXPECT_FALSE(d.jobTab()->isVisible());
    // The whole window is grabbed so the check covers what was drawn, not only what the labels
    // hold.
    const QImage picture = d.grab().toImage();
    saveTestImage(picture, "MachineDetail-files");
    // The printer's picture and the cube's thumbnail, as drawn.
    const auto drawnAt = [&](QWidget* w) {
        // Samples the grabbed window at the centre of w, mapped into the dialog's coordinates.
        return picture.pixelColor(w->mapTo(&d, w->rect().center()));
    };
    // The centre of the printer resource is what the dialog's picture should show at its centre.
    const QImage printer = QPixmap(":/mac-pellomar7x").toImage();
    EXPECT_TRUE(near(drawnAt(d.pictureLabel()),
                     printer.pixelColor(printer.width() / 2, printer.height() / 2)));
    EXPECT_TRUE(near(drawnAt(rowNamed(d, "cube.gx")->pictureLabel()), Qt::red));
    // Both ids give the same resource.
    EXPECT_EQ(MachineDetailDlg::getMachineIcon(0), ":/mac-pellomar7x");
    EXPECT_EQ(MachineDetailDlg::getMachineIcon(0xBD), ":/mac-pellomar7x");
}

TEST_F(MachineDetailDlgTest, RefreshKeepsTheRowsOfAFailedReplyAndDropsLateThumbnails) {
    Printer p(2);
    p.storeFiles();
    const int id = connect(p);
    MachineDetailDlg& d = dialog(id);
    waitList(d);
    // A list that did not arrive after a list brings the old rows back,
    // thumbnails too.
    comsim::Faults garbled = p.sim.faults();
    // Turns the reply to the list request into noise, so the list does not arrive.
    garbled.garble_code = "M661";
    p.sim.set_faults(garbled);
    // The click disables refreshing and shows the waiting tip at once, before any reply.
    d.refreshButton()->click();
    EXPECT_FALSE(d.refreshButton()->isEnabled());
    EXPECT_EQ(d.tipLabel()->text(), "Please wait for get file list.");
    waitList(d);
    // The rows from before the failed reply come back, and so does the red thumbnail checked next.
    EXPECT_EQ(rowNames(d), QStringList({"x.gx", "PART.GX", "cube.gx", "y.gcode"}));
    EXPECT_TRUE(near(rowColour(d, "cube.gx"), Qt::red));
    EXPECT_TRUE(d.refreshButton()->isEnabled());
    p.sim.set_faults(comsim::Faults());

    // A printer that answers that it holds nothing now: the old rows would
    // name files that are gone.
    p.set([](comsim::PrinterState& s) { s.files.clear(); });
    // An empty list that did arrive replaces the old rows instead of keeping them.
    d.refreshButton()->click();
    ASSERT_TRUE(waitFor([&] { return d.refreshButton()->isEnabled(); }, 8000));
    EXPECT_EQ(d.tipLabel()->text(), "No files are stored on the printer.");
    EXPECT_TRUE(d.tipLabel()->isVisible());
    EXPECT_FALSE(d.fileList()->isVisible());
    EXPECT_EQ(d.fileList()->count(), 0);
    EXPECT_FALSE(d.printButton()->isEnabled());

    // A thumbnail on its way when the list is asked for again (the row
    // re-opens the dialog; the refresh button waits for the thumbnails)
    // lands on no row of the new list.
    p.set([](comsim::PrinterState& s) {
        s.files.clear();
        // The stored file gets a magenta second field, while the job itself carries a cyan
        // thumbnail.
        s.files["0:/user/a.gx"] = {gxJob(Qt::cyan, kGcode), pngOf(Qt::magenta).toStdString()};
    });
    comsim::Faults slow = p.sim.faults();
    // 100 ms per reply keeps the thumbnail request open long enough to overlap the next list
    // request.
    slow.reply_delay_ms = 100;
    p.sim.set_faults(slow);
    // Counts finished thumbnail replies, so the late one can be waited for.
    QSignalSpy infos(MultiComMgr::instance(), &MultiComMgr::getFileInfoDone);
    d.refreshButton()->click();
    ASSERT_TRUE(waitFor([&] { return d.fileList()->isVisible(); }, 8000));
    ASSERT_EQ(rowNames(d), QStringList({"a.gx"})); // its thumbnail is on its way
    // Only replies after this point count as the late one.
    const int before = infos.size();
    p.set([](comsim::PrinterState& s) {
        s.files.clear();
        s.files["0:/user/a.gcode"] = {kGcode, ""};
    });
    // The refresh button is still disabled while the thumbnail is outstanding.
    EXPECT_FALSE(d.refreshButton()->isEnabled());
    // Asks for the list again, as the printer row does when it re-opens the dialog.
    d.checkPrintStatus(id);
    // The late thumbnail reply has now arrived; the new list must not have taken it.
    ASSERT_TRUE(waitFor([&] { return infos.size() > before; }, 8000));
    waitList(d);
    // The new list names only the G-code file, and its row keeps the generic picture.
    ASSERT_EQ(rowNames(d), QStringList({"a.gcode"}));
    EXPECT_TRUE(
        sameImage(rowNamed(d, "a.gcode")->pictureLabel()->pixmap(Qt::ReturnByValue).toImage(),
                  QPixmap(":/file-g").toImage()));
}

TEST_F(MachineDetailDlgTest, NamesWithLineBreaksAreListedButNeverSent) {
    Printer p(12);
    // A stored name with CR LF and a command between them.
    const std::string evil = "0:/user/a\r\n~M26\r\nb.gx";
    p.set([&](comsim::PrinterState& s) {
        s.files[evil] = {gxJob(Qt::red, kGcode), ""};
        s.files["0:/user/c.gx"] = {gxJob(Qt::blue, kGcode), ""};
    });
    const int id = connect(p);
    MachineDetailDlg& d = dialog(id);
    waitList(d);
    // The name is listed unchanged, line breaks included.
    EXPECT_EQ(rowNames(d), QStringList({"a\r\n~M26\r\nb.gx", "c.gx"}));
    // No thumbnail is asked for the name with line breaks; only c.gx is.
    EXPECT_EQ(p.requestsStarting("~M662"), QStringList({"~M662 0:/user/c.gx"}));
    EXPECT_TRUE(near(rowColour(d, "c.gx"), Qt::blue));
    // Row 0 is the name with line breaks, since 'a' sorts before 'c'.
    d.fileList()->setCurrentRow(0);
    d.printButton()->click();
    // Three polls for a request that should not come.
    QTest::qWait(3 * kPollMs);
    // Neither a start request nor the embedded "~M26" line reached the printer, and the printer
    // stays ready.
    EXPECT_TRUE(p.requestsStarting("~M23").isEmpty());
    EXPECT_FALSE(p.requests().contains("~M26"));
    EXPECT_EQ(p.sim.state().machine, Machine::Ready);
}

// A list that arrived empty says that the printer holds no file; only a
// list that did not arrive is "not obtained".
TEST_F(MachineDetailDlgTest, AnEmptyListAndAListNotObtainedAreToldApart) {
    // The cases differ only in the fault given to the simulator.
    struct Case {
        const char* what;
        std::string garble; // the file list's reply turned to noise
        const char* tip;
    };
    // An empty garble code means no fault, so the list arrives empty. "M661" turns it into noise,
    // so it does not arrive.
    const Case cases[] = {
        {"empty", "", "No files are stored on the printer."},
        {"not obtained", "M661", "File not obtained."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case builds a new simulator on the same address; the previous one is destroyed at
        // the end of the loop body.
        Printer p(3);
        comsim::Faults faults;
        faults.garble_code = c.garble;
        p.sim.set_faults(faults);
        const int id = connect(p);
        MachineDetailDlg& d = dialog(id);
        // The enabled refresh button marks the end of the list request, whatever its outcome.
        ASSERT_TRUE(waitFor([&] { return d.refreshButton()->isEnabled(); }, 8000));
        EXPECT_EQ(d.tipLabel()->text(), c.tip);
        EXPECT_FALSE(d.printButton()->isEnabled());
        EXPECT_EQ(d.fileList()->count(), 0);
        const QImage picture = d.grab().toImage();
        saveTestImage(
            picture, QStringLiteral("MachineDetail-%1").arg(c.garble.empty() ? "empty" : "failed"));
        // The tip is drawn where the list would be.
        const QRect tip(d.tipLabel()->mapTo(&d, QPoint(0, 0)), d.tipLabel()->size());
        // Counts dark pixels inside the tip's rectangle of the grab; more than 20 means text was
        // drawn where the list would be.
        int dark = 0;
        for (int y = tip.top(); y <= tip.bottom(); ++y) {
            for (int x = tip.left(); x <= tip.right(); ++x) {
                // qGray gives a weighted grey from 0 to 255; anything under 128 counts as dark.
                dark += qGray(picture.pixel(x, y)) < 128;
            }
        }
        EXPECT_GT(dark, 20);
        // The connection is closed and its end awaited before the next case reuses the address.
        MultiComMgr::instance()->closeConnection(id);
        waitFor([&] { return !MultiComMgr::instance()->isConnected(id); }, 5000);
    }
}

TEST_F(MachineDetailDlgTest, StartingAStoredFile) {
    Printer p(4);
    p.storeFiles();
    const int id = connect(p);
    MachineDetailDlg& d = dialog(id);
    waitList(d);
    // No row selected: nothing.
    d.printButton()->click();
    // Two polls for a start request that should not come after clicking with no row selected.
    QTest::qWait(2 * kPollMs);
    EXPECT_TRUE(p.requestsStarting("~M23").isEmpty());

    // Selects by name, since the row's index follows the list order.
    d.fileList()->setCurrentRow(rowNames(d).indexOf("cube.gx"));
    p.set([](comsim::PrinterState& s) { s.machine = Machine::Busy; });
    // The dialog judges a busy printer from the cached state, so the click waits until state 1 is
    // cached.
    waitState(id, 1);
    QString text;
    bool seen = false;
    // The message box is answered from inside its own modal loop; seen tells whether it appeared
    // at all.
    answerNextModal(
        [&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_TRUE(box);
            text = box->text();
            box->accept();
        },
        &seen);
    // The busy printer gets no start request; only the box is shown.
    d.printButton()->click();
    EXPECT_TRUE(seen);
    EXPECT_EQ(text, "The device is not available, please check.");
    EXPECT_TRUE(p.requestsStarting("~M23").isEmpty());

    p.set([](comsim::PrinterState& s) { s.machine = Machine::Ready; });
    waitState(id, 0);
    d.printButton()->click();
    // The job tab replaces the list once the start has gone out.
    ASSERT_TRUE(waitFor([&] { return d.jobTab()->isVisible(); }, 5000));
    EXPECT_EQ(p.requestsStarting("~M23"), QStringList({"~M23 0:/user/cube.gx"}));
    EXPECT_EQ(p.sim.state().machine, Machine::Printing);
    // After a start from the list, the heading shows the short name. When the dialog opens on a
    // job already running, it shows the printer's full path instead.
    EXPECT_EQ(d.headingLabel()->text(), "cube.gx");
    EXPECT_FALSE(d.fileList()->isVisible());
    EXPECT_FALSE(d.printButton()->isVisible());

    // The job ends: the list comes back as it was, with its thumbnails.
    p.set([](comsim::PrinterState& s) { s.machine = Machine::Ready; });
    // Going back to ready brings the list back without a manual refresh.
    ASSERT_TRUE(waitFor([&] { return d.fileList()->isVisible(); }, 5000));
    EXPECT_FALSE(d.jobTab()->isVisible());
    EXPECT_EQ(d.headingLabel()->text(), "File Memory List");
    EXPECT_EQ(rowNames(d), QStringList({"x.gx", "PART.GX", "cube.gx", "y.gcode"}));
    EXPECT_TRUE(near(rowColour(d, "cube.gx"), Qt::red));
    EXPECT_TRUE(d.refreshButton()->isEnabled());
}

// A stored file starts where the printer listed it, also when a list that did
// not arrive brought the earlier rows back; a bare name lies in the user folder.
TEST_F(MachineDetailDlgTest, StoredFilesStartWhereThePrinterListedThem) {
    Printer p(13);
    p.storeFiles();
    // A stored name with no folder at all.
    p.set([](comsim::PrinterState& s) { s.files["bare.gx"] = {gxJob(Qt::green, kGcode), ""}; });
    const int id = connect(p);
    MachineDetailDlg& d = dialog(id);
    waitList(d);
    // Starts a row by name and returns the first start request sent after the click; value() gives
    // an empty string when none came.
    const auto start = [&](const QString& name) {
        const int before = p.requestsStarting("~M23").size();
        d.fileList()->setCurrentRow(rowNames(d).indexOf(name));
        d.printButton()->click();
        EXPECT_TRUE(waitFor([&] { return p.requestsStarting("~M23").size() > before; }, 5000));
        return p.requestsStarting("~M23").value(before);
    };
    // The folder sent is the one the printer listed, not the user folder.
    EXPECT_EQ(start("x.gx"), "~M23 /a/b/x.gx");
    EXPECT_TRUE(waitFor([&] { return p.sim.state().machine == Machine::Printing; }, 5000));
    EXPECT_EQ(p.sim.state().current_file, "/a/b/x.gx");

    // The job ends; the printer's list does not arrive and the rows shown
    // before stay, each with its own folder.
    comsim::Faults garbled = p.sim.faults();
    // The fault is set before the job ends, so the list asked for after the job does not arrive.
    garbled.garble_code = "M661";
    p.sim.set_faults(garbled);
    p.set([](comsim::PrinterState& s) { s.machine = Machine::Ready; });
    ASSERT_TRUE(waitFor([&] { return d.fileList()->isVisible(); }, 5000));
    waitList(d);
    // A second refresh under the same fault keeps the same rows.
    d.refreshButton()->click();
    waitList(d);
    p.sim.set_faults(comsim::Faults());
    // The rows kept are the earlier ones, bare.gx last in byte order.
    ASSERT_EQ(rowNames(d), QStringList({"x.gx", "PART.GX", "cube.gx", "y.gcode", "bare.gx"}));
    EXPECT_EQ(start("x.gx"), "~M23 /a/b/x.gx");
    // A name without a folder is sent inside the user folder.
    EXPECT_EQ(start("bare.gx"), "~M23 0:/user/bare.gx");
}

// A printer in the middle of a job on its right extruder.
void printing(Printer& p) {
    // Two tools; slot 0 shows as the right extruder and slot 2 as the platform.
    p.storeFiles();
    p.set([](comsim::PrinterState& s) {
        s.tool_count = 2;
        s.machine = Machine::Printing;
        s.current_file = "0:/user/cube.gx";
        s.temp[0] = 200;
        s.target[0] = 210;
        // Slot 1 is cold with no target, so the left value stays hidden.
        s.temp[1] = 0;
        s.target[1] = 0;
        s.temp[2] = 58;
        s.target[2] = 60;
        // 50 of 200 gives the "25 %" shown.
        s.print_done = 50;
        s.print_total = 200;
        // Layer 3 of 40 is set, yet this model shows no layer.
        s.layer = 3;
        s.layer_count = 40;
    });
}

TEST_F(MachineDetailDlgTest, JobTabShowsTheJobAndSendsPauseContinueCancel) {
    Printer p(5);
    printing(p);
    const int id = connect(p);
    MachineDetailDlg& d = dialog(id);
    FileInfoTabWidget* tab = d.jobTab();
    ASSERT_TRUE(tab->isVisible());
    EXPECT_FALSE(d.fileList()->isVisible());
    // On a running job, the heading is the printer's current_file path as given.
    EXPECT_EQ(d.headingLabel()->text(), "0:/user/cube.gx");
    EXPECT_EQ(tab->rightValue()->text(), "200 / 210 ℃");
    EXPECT_EQ(tab->platformValue()->text(), "58 / 60 ℃");
    EXPECT_EQ(tab->progressValue()->text(), "25 %");
    EXPECT_FALSE(tab->leftValue()->isVisible());  // one extruder heats, on the right
    EXPECT_FALSE(tab->layerValue()->isVisible()); // not shown for this model
    EXPECT_FALSE(tab->layerCaption()->isVisible());
    EXPECT_EQ(tab->tabs()->tabText(0), "Base Information");
    EXPECT_EQ(tab->tabs()->tabText(1), "Settings");
    saveTestImage(d.grab().toImage(), "MachineDetail-job");

    // Earlier status traffic is dropped, so only the buttons' requests are checked.
    p.sim.clear_requests();
    // Each click's question, answered with the button named.
    const auto clickAnswering = [](QPushButton* button, const char* answer) {
        // The script answers the next message box by clicking the named button; an empty string
        // means no box appeared.
        BoxScript script({BoxScript::click(answer)});
        button->click();
        return script.seen.empty() ? QString() : script.seen[0].text;
    };
    // The question names what the button does: a pause, which the print comes back from.
    EXPECT_EQ(clickAnswering(tab->pauseButton(), "No"), "Do you want to pause printing?");
    // Answering "No" leaves the button as it was and sends nothing.
    EXPECT_EQ(tab->pauseButton()->text(), "Pause");
    clickAnswering(tab->pauseButton(), "Yes");
    // Answering "Yes" turns the button to "Continue" and sends "~M25".
    EXPECT_EQ(tab->pauseButton()->text(), "Continue");
    ASSERT_TRUE(waitFor([&] { return p.requests().contains("~M25"); }, 3000));
    // Continuing asks nothing and sends "~M24".
    EXPECT_EQ(clickAnswering(tab->pauseButton(), "Yes"), QString()); // continues without asking
    EXPECT_EQ(tab->pauseButton()->text(), "Pause");
    ASSERT_TRUE(waitFor([&] { return p.requests().contains("~M24"); }, 3000));
    EXPECT_EQ(clickAnswering(tab->cancelButton(), "No"), "Do you want to abort printing?");
    // Two polls for the "~M26" that the answer "No" must not send.
    QTest::qWait(2 * kPollMs);
    EXPECT_FALSE(p.requests().contains("~M26"));
    clickAnswering(tab->cancelButton(), "Yes");
    ASSERT_TRUE(waitFor([&] { return p.requests().contains("~M26"); }, 3000));
}

TEST_F(MachineDetailDlgTest, SettingsSendOnlyWhatChangedAndTheSpeed) {
    Printer p(6);
    printing(p);
    const int id = connect(p);
    MachineDetailDlg& d = dialog(id);
    FileInfoTabWidget* tab = d.jobTab();
    EXPECT_EQ(tab->rightSpin()->minimum(), 0);
    EXPECT_EQ(tab->rightSpin()->maximum(), 280);
    EXPECT_EQ(tab->platformSpin()->minimum(), 0);
    EXPECT_EQ(tab->platformSpin()->maximum(), 110);
    EXPECT_EQ(tab->speedSpin()->minimum(), 10);
    EXPECT_EQ(tab->speedSpin()->maximum(), 300);
    // The spin boxes start at the targets, not at the current temperatures.
    EXPECT_EQ(tab->rightSpin()->value(), 210);
    EXPECT_EQ(tab->platformSpin()->value(), 60);
    // Switches to the Settings tab before editing.
    tab->tabs()->setCurrentIndex(1);
    // Only the platform target changes.
    tab->platformSpin()->setValue(65);
    p.sim.clear_requests();
    tab->okButton()->click();
    // The speed request is awaited first; it goes out even though the speed was not changed.
    ASSERT_TRUE(waitFor([&] { return p.requests().contains("~M663 S100"); }, 3000));
    // Two more polls for any late temperature request.
    QTest::qWait(2 * kPollMs);
    QStringList sent = p.requests().filter(QRegularExpression("^~M(104|140|663)"));
    // No "~M104": the unchanged right target is not sent, and the printer keeps 210.
    EXPECT_EQ(sent, QStringList({"~M140 S65", "~M663 S100"}));
    EXPECT_EQ(p.sim.state().target[2], 65);
    EXPECT_EQ(p.sim.state().target[0], 210);
}

TEST_F(MachineDetailDlgTest, LongNamesShortenByFontSize) {
    // Twenty-five characters, longer than the shortened length.
    const QString name(25, QLatin1Char('W'));
    // Font size 0 shows the whole name.
    FileListWidget small(QPixmap(":/file-gx"), name, 0);
    EXPECT_EQ(small.nameLabel()->text(), name);
    FileListWidget medium(QPixmap(":/file-gx"), name, 1);
    // At size 1 the first 20 characters are shown, followed by "...", while the tooltip and
    // getFileName keep all 25.
    EXPECT_EQ(medium.nameLabel()->text(), name.left(20) + "...");
    EXPECT_TRUE(medium.nameLabel()->toolTip().contains(name));
    EXPECT_EQ(medium.getFileName(), name);
    // Going back to size 0 restores the full name on the same widget.
    medium.onFontSizeChagned(0);
    EXPECT_EQ(medium.nameLabel()->text(), name);
    // Markup in a printer's name stays text.
    FileListWidget marked(QPixmap(), "<b>x</b>.gx", 0);
    // A name with markup is set as plain text, so the tags show as written.
    EXPECT_EQ(marked.nameLabel()->textFormat(), Qt::PlainText);
}

// Opened at the large font size and then at the small one again, as the
// printer row opens it (asking for the list each time), the dialog is as
// wide as it was at the small size first: nothing keeps the widths the
// large size gave it.
TEST_F(MachineDetailDlgTest, TheSmallFontSizeBringsBackTheSmallWidth) {
    Printer p(12);
    p.storeFiles();
    const int id = connect(p);
    MachineDetailDlg& d = dialog(id);
    // The width at the small size, taken before any change of font.
    const int small = d.width();
    waitList(d);
    d.hide();
    // Large first, then small, on the same dialog.
    for (FontSize size : {FontLarge, FontSmall}) {
        UiStateMgr::instance()->setFontSize(size, nullptr);
        // Asks for the list again, as the row does on each opening.
        d.checkPrintStatus(id);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        // Only the large size may be wider; back at small, the width must not exceed the first
        // one.
        EXPECT_EQ(d.width() > small, size == FontLarge) << d.width();
        waitList(d);
        d.hide();
    }
}

TEST_F(MachineDetailDlgTest, LightSwitch) {
    {
        Printer dark(13);
        // A report of 7 is not usable: the button is disabled and shows the OFF look.
        dark.set([](comsim::PrinterState& s) { s.led = 7; }); // no usable light report
        MachineDetailDlg& d = dialog(connect(dark));
        EXPECT_FALSE(d.lightButton()->isEnabled());
        EXPECT_TRUE(d.lightButton()->styleSheet().contains("details_lightOFF"));
    }
    Printer p(7);
    p.set([](comsim::PrinterState& s) { s.led = 1; }); // on
    const int id = connect(p);
    MachineDetailDlg& d = dialog(id);
    ASSERT_TRUE(d.lightButton()->isEnabled());
    EXPECT_TRUE(d.isLightOn());
    EXPECT_TRUE(d.lightButton()->styleSheet().contains("details_lightON"));
    p.sim.clear_requests();
    // The look changes at once on the click, before the printer answers.
    d.lightButton()->click();
    EXPECT_FALSE(d.isLightOn());
    // Turning off sends all channels as 0.
    ASSERT_TRUE(waitFor([&] { return p.requests().contains("~M146 r0 g0 b0 F0"); }, 3000));
    ASSERT_TRUE(waitFor([&] { return p.sim.state().led == 0; }, 3000));
    // Turning on sends all channels as 255.
    d.lightButton()->click();
    ASSERT_TRUE(waitFor([&] { return p.requests().contains("~M146 r255 g255 b255 F0"); }, 3000));
    // Quick clicks before the status catches up keep the last click's look.
    d.lightButton()->click();
    // The clicks alternate the state: on, then off, then on, then off, so the look ends off.
    d.lightButton()->click();
    d.lightButton()->click();
    EXPECT_FALSE(d.isLightOn());
    // Six polls, long enough for older status reports to come back; none may bring the ON look
    // back.
    for (int i = 0; i < 6; ++i) {
        QTest::qWait(kPollMs);
        EXPECT_TRUE(d.lightButton()->styleSheet().contains("details_lightOFF")) << i;
    }
    EXPECT_EQ(p.sim.state().led, 0);
}

TEST_F(MachineDetailDlgTest, SnapshotCameraShowsFramesAndSavesAPhoto) {
    Printer p(8);
    // The camera server listens on the printer's own address.
    cameratest::CameraServer camera(p.address);
    const int id = connect(p);
    MachineDetailDlg& d = dialog(id);
    // The built-in machine takes snapshots; a printer not connected at
    // construction gets the stream reader.
    EXPECT_TRUE(dynamic_cast<TransVideoSnapshot*>(d.videoReader()));
    // A temporary dialog for an id that is not connected gets the stream reader.
    EXPECT_TRUE(dynamic_cast<TransVideoStream*>(MachineDetailDlg(id + 100).videoReader()));
    EXPECT_EQ(d.cameraView()->text(), "The current camera is off");
    EXPECT_FALSE(d.photoButton()->isEnabled());
    // Turning the camera on enables the photo button only once frames come.
    d.cameraButton()->click();
    EXPECT_TRUE(d.isCameraOn());
    EXPECT_TRUE(waitFor([&] { return d.photoButton()->isEnabled(); }, 5000));
    EXPECT_GE(camera.snapshotRequests(), 1);
    // Records each change among red, green and blue seen at the view's centre; three entries mean
    // the frames keep changing.
    QList<QColor> seen;
    ASSERT_TRUE(waitFor(
        [&] {
            const QColor c = centre(d.cameraView()->grab());
            if (near(c, Qt::red) || near(c, Qt::green) || near(c, Qt::blue)) {
                // A colour equal to the last one recorded is not counted again.
                if (seen.isEmpty() || !near(seen.last(), c))
                    seen << c;
            }
            return seen.size() >= 3;
        },
        5000));
    const QImage cameraPicture = d.grab().toImage();
    saveTestImage(cameraPicture, "MachineDetail-camera");
    // The frame as drawn into the window's grab, not only as held by the label.
    const QColor drawn =
        cameraPicture.pixelColor(d.cameraView()->mapTo(&d, d.cameraView()->rect().center()));
    EXPECT_TRUE(near(drawn, Qt::red) || near(drawn, Qt::green) || near(drawn, Qt::blue));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file dialog should open in this folder.
    ConfigMgr::instance()->loadFileDir = dir.path();
    QString folder, proposed;
    answerNextModal([&](QWidget* w) {
        auto* files = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(files);
        folder = files->directory().absolutePath();
        // The name the dialog proposes before anything is typed.
        proposed = QFileInfo(files->selectedFiles().value(0)).fileName();
        // Calls QDialog's accept directly, past QFileDialog's own accept step, so the proposed
        // name is taken as it stands.
        static_cast<QDialog*>(files)->QDialog::accept();
    });
    d.photoButton()->click();
    EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
    // Fourteen digits and ".jpg".
    EXPECT_TRUE(QRegularExpression("^\\d{14}\\.jpg$").match(proposed).hasMatch())
        << proposed.toStdString();
    const QImage saved(dir.filePath(proposed));
    // The saved photo has the camera's full size, not the size of the view.
    EXPECT_EQ(saved.size(), camera.size);
    // The folder is written back as an absolute path.
    EXPECT_EQ(ConfigMgr::instance()->loadFileDir, QDir(dir.path()).absolutePath());

    d.cameraButton()->click();
    EXPECT_FALSE(d.isCameraOn());
    EXPECT_EQ(d.cameraView()->text(), "The current camera is off");
    EXPECT_FALSE(d.photoButton()->isEnabled());
}

TEST_F(MachineDetailDlgTest, CameraThatDoesNotAnswer) {
    // Refused at once on loopback; a camera that takes the request and stays
    // silent is given up after five seconds.
    Printer refusing(14);
    // No camera server listens on this address, so the connection is refused at once.
    MachineDetailDlg& r = dialog(connect(refusing));
    r.cameraButton()->click();
    EXPECT_TRUE(waitFor(
        [&] {
            return r.cameraView()->text() == "Abnormal connection of camera \n unable to display ";
        },
        3000));
    // This printer has a camera that accepts the request and never answers.
    Printer p(9);
    cameratest::CameraServer camera(p.address);
    camera.mode = cameratest::CameraServer::Mode::Stall;
    const int id = connect(p);
    MachineDetailDlg& d = dialog(id);
    // The watchdog measures the longest gap in the GUI thread while the camera stalls.
    GuiWatchdog dog;
    dog.start();
    QElapsedTimer clock;
    clock.start();
    dog.mark("camera keeps its first reply back");
    // The click itself returns before the camera gives up.
    d.cameraButton()->click();
    // The click returns at once; the camera is given up later.
    EXPECT_NE(d.cameraView()->text(), "Abnormal connection of camera \n unable to display ")
        << "the click waited for the camera";
    EXPECT_TRUE(waitFor(
        [&] {
            return d.cameraView()->text() == "Abnormal connection of camera \n unable to display ";
        },
        30000));
    // How long the dialog took to give up on the silent camera.
    const qint64 waited = clock.elapsed();
    dog.stop();
    std::printf("longest GUI thread gap: %s\n", qPrintable(dog.report()));
    EXPECT_LT(dog.longestGapMs(), GuiWatchdog::kLimitMs) << dog.report().toStdString();
    // At least 4.5 s against the 5000 ms wait restored in TearDown.
    EXPECT_GE(waited, 4500);
    // After the failure the camera stays on, with the ON look and no photo.
    EXPECT_TRUE(d.isCameraOn());
    EXPECT_TRUE(d.cameraButton()->styleSheet().contains("details_cameraON"));
    EXPECT_FALSE(d.photoButton()->isEnabled());
    const QImage failed = d.grab().toImage();
    saveTestImage(failed, "MachineDetail-camera-failed");
    // The dark view with its text, no picture.
    EXPECT_TRUE(
        near(failed.pixelColor(d.cameraView()->mapTo(&d, QPoint(20, 20))), QColor("#232632")));
    // Turning it off brings back the "off" text.
    d.cameraButton()->click();
    EXPECT_FALSE(d.isCameraOn());
    EXPECT_EQ(d.cameraView()->text(), "The current camera is off");
}

TEST_F(MachineDetailDlgTest, RowOpensTheDialogAndGoesWhenTheConnectionEnds) {
    Printer p(10);
    p.storeFiles();
    const int id = connect(p);
    // QPointer becomes null when the row is deleted, which the end of the test waits for.
    QPointer<MMachineItem> row = new MMachineItem;
    row->setup(id);
    row->show();
    ASSERT_TRUE(row->detailsButton()->isEnabled());
    // What the group page does when a connection ends.
    QObject::connect(MultiComMgr::instance(), &MultiComMgr::connectStateChanged, row,
                     [&](int ended, bool connected) {
                         // Deletes the row once idle when this connection ends, as the group page
                         // does.
                         if (ended == id && !connected && row)
                             row->deleteWhenIdle();
                     });
    // First opening: the list shows; closing the dialog keeps the row.
    bool seen = false;
    // The modal handler runs inside the dialog's own loop; it waits for all four rows and then
    // closes the dialog.
    answerNextModal(
        [&](QWidget* w) {
            auto* dlg = qobject_cast<MachineDetailDlg*>(w);
            ASSERT_TRUE(dlg);
            ASSERT_TRUE(waitFor([&] { return dlg->fileList()->count() == 4; }, 8000));
            dlg->reject();
        },
        &seen, 5000, "MachineDetailDlg");
    // The details button opens the dialog modally; the click returns once it closes.
    row->detailsButton()->click();
    EXPECT_TRUE(seen);
    ASSERT_TRUE(row);
    // The row keeps its dialog after closing; the QPointer shows later whether it was deleted.
    QPointer<MachineDetailDlg> dlg = row->detailDlg();
    ASSERT_TRUE(dlg);

    // Second opening: the printer goes away while the dialog shows.
    seen = false;
    // If the dialog is still open after 20 s, the test fails and closes it so the modal loop can
    // end.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (dlg && dlg->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            dlg->reject();
        }
    });
    answerNextModal(
        [&](QWidget* w) {
            ASSERT_TRUE(qobject_cast<MachineDetailDlg*>(w));
            // Stopping the simulator while the dialog is open ends the connection.
            p.sim.stop();
            guard.start(20000);
        },
        &seen, 5000, "MachineDetailDlg");
    // The modal loop ends once the dialog goes away with the connection.
    row->detailsButton()->click();
    EXPECT_TRUE(seen);
    // The row goes once the click's handler has returned, as from the
    // window's event loop.
    EXPECT_TRUE(waitFor(
        [&] {
            // Deferred deletions are delivered on request, since no event loop runs here.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return row.isNull();
        },
        3000));
    // The dialog went with its row.
    EXPECT_TRUE(dlg.isNull());
}

TEST_F(MachineDetailDlgTest, NothingFreezesWithASlowPrinterAndAStallingCamera) {
    Printer p(11);
    p.storeFiles();
    cameratest::CameraServer camera(p.address);
    // Both the camera and the printer are slow: the camera never answers and every reply takes 100
    // ms.
    camera.mode = cameratest::CameraServer::Mode::Stall;
    const int id = connect(p);
    comsim::Faults slow = p.sim.faults();
    slow.reply_delay_ms = 100;
    p.sim.set_faults(slow);
    // The watch counts the printer's I/O by where it ran.
    PrinterIoWatch io;
    MachineDetailDlg& d = dialog(id);
    // A shorter camera wait, restored to 5000 ms in TearDown.
    TransVideo::setWaitMs(2000);
    // The click must not wait for the camera; its text is checked right after.
    d.cameraButton()->click(); // a camera that never answers is given up later
    EXPECT_NE(d.cameraView()->text(), "Abnormal connection of camera \n unable to display ")
        << "the click waited for the camera";
    EXPECT_TRUE(waitFor(
        [&] {
            return d.cameraView()->text() == "Abnormal connection of camera \n unable to display ";
        },
        30000));
    waitList(d);
    // A refresh against the slow printer, with the camera already given up.
    d.refreshButton()->click();
    waitList(d);
    // No printer I/O went unanswered in the window, some ran elsewhere, and none ran on the GUI
    // thread.
    EXPECT_EQ(io.unanswered.load(), 0) << "the window waited for the slow printer";
    EXPECT_GT(io.elsewhere.load(), 0) << "the watch saw the printer's I/O";
    EXPECT_EQ(io.onGui.load(), 0);
    EXPECT_GE(camera.snapshotRequests(), 1);
}

} // namespace
