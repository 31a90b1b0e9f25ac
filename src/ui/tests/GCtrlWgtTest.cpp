#include "src/ui/view/GCtrlWgt.h"

#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/slice/SliceDlgAid.h"
#include "src/ui/view/SliceBtn.h"
#include "support/BoxScript.h"
#include "support/UiTestApp.h"
#include "support/WorkerModels.h"
#include "tasks/BlockingTask.h"

#include "gcode/src/GTimeParam.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

// The bar's stand-ins for the slicing result and the printer road: each call
// is recorded by name, and each answer is the test's to set.
struct Road {
    bool valid = false;
    bool canSend = false;
    bool uploadBusy = false;
    bool current = true;
    bool printable = true;
    bool named = true;
    int connection = 7;
    QStringList calls;
    QString printedPath, printedName;
    int printedConnection = -2;

    GCtrlRoad make() {
        GCtrlRoad r;
        r.tmpGcodeValid = [this] { return valid; };
        r.canSendTmpGcode = [this] { return canSend; };
        r.loadTmpGcode = [this] { calls << "loadTmpGcode"; };
        r.exportTmpGcode = [this] { calls << "exportTmpGcode"; };
        r.watchResult = [](QObject*, std::function<void()>) {};
        r.uploadBusy = [this] { return uploadBusy; };
        r.checkAndSetCurrent = [this] {
            calls << "checkAndSetCurrent";
            return current;
        };
        r.checkGcodePrintable = [this] {
            calls << "checkGcodePrintable";
            return printable;
        };
        r.getGcodeSendName = [this](QString& path, QString& name, QWidget* parent) {
            calls << "getGcodeSendName";
            EXPECT_EQ(parent, MainWndAid::instance()->mainWnd);
            EXPECT_TRUE(path.isEmpty());
            EXPECT_TRUE(name.isEmpty());
            path = "/tmp/preview_1.gx";
            name = "cube";
            return named;
        };
        r.execMultiCtrl = [this] { calls << "execMultiCtrl"; };
        r.currentConnection = [this] { return connection; };
        r.startPrint = [this](const QString& path, const QString& name, int id) {
            calls << "startPrint";
            printedPath = path;
            printedName = name;
            printedConnection = id;
        };
        return r;
    }
};

class GCtrlWgtTest : public testing::Test {
protected:
    void SetUp() override {
        g = qxtest::viewFacade();
        ensureUiApp();
        ui = UiStateMgr::instance();
        ui->setUiMode(UiModeModel, nullptr);
        ui->setUiThemeType(ThemeLight, nullptr);
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override {
        ui->setUiMode(UiModeModel, nullptr);
        ui->setUiThemeType(ThemeLight, nullptr);
    }

    // Loads a small job into the preview under `name`: a text G-code, or
    // X3G moves when the name ends in x3g (any case).
    void loadJob(const QString& name) {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (name.endsWith("x3g", Qt::CaseInsensitive)) {
            for (int i = 0; i < 20; ++i) {
                f.write(x3gMove(i * 94, 200, 80, -10 * (i + 1)));
            }
        } else {
            f.write("M118 X100 Y75 Z150\n;layer:0.2\nG1 X0 Y0 Z0.2 F3000\nG1 X20 Y0 E1\n");
        }
        f.close();
        ui->setUiMode(UiModeGcode, nullptr);
        ASSERT_EQ(g->loadGcode(path, name, graph::GTimeParam(), nullptr, nullptr), 0);
        QCoreApplication::processEvents();
        ASSERT_EQ(g->getGcodeFileName(), path);
    }

    static QByteArray x3gMove(int x, int y, int z, int a) {
        QByteArray bytes(1, char(155));
        auto le32 = [&bytes](quint32 v) {
            for (int i = 0; i < 4; ++i) {
                bytes.append(char((v >> (8 * i)) & 0xff));
            }
        };
        for (int steps : {x, y, z, a, 0}) {
            le32(quint32(steps));
        }
        le32(1000);                  // dda
        bytes.append(char(0));       // absolute axes
        le32(0);                     // distance
        bytes.append("\x80\x0c", 2); // feed
        return bytes;
    }

    GraphMgr* g = nullptr;
    UiStateMgr* ui = nullptr;
    QTemporaryDir m_dir;
};

TEST_F(GCtrlWgtTest, EnableRuleFollowsModeResultAndLoadedFile) {
    struct Case {
        const char* name;
        UiMode mode;
        const char* loaded; // in the preview; null for none
        bool valid, canSend;
        bool slice, save, print;
    };
    const Case cases[] = {
        {"edit, no result", UiModeModel, nullptr, false, false, false, false, false},
        {"edit, G-code result", UiModeModel, nullptr, true, true, true, true, true},
        {"edit, x3g result", UiModeModel, nullptr, true, false, true, true, false},
        {"preview of the result", UiModeGcode, "preview_1.gcode", true, true, true, true, true},
        {"preview, x3g in capitals", UiModeGcode, "A.X3G", true, false, true, true, false},
        {"preview, x3g result; the owner is not asked", UiModeGcode, "b.x3g", true, true, true,
         true, false},
        {"opened G-code, no result", UiModeGcode, "part.gcode", false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Road road;
        road.valid = c.valid;
        road.canSend = c.canSend;
        GCtrlWgt bar(nullptr, road.make());
        if (c.loaded) {
            loadJob(c.loaded);
        } else {
            ui->setUiMode(c.mode, nullptr);
        }
        bar.updateEnabled();
        EXPECT_EQ(bar.sliceButton()->isEnabled(), c.slice);
        EXPECT_EQ(bar.saveButton()->isEnabled(), c.save);
        EXPECT_EQ(bar.printButton()->isEnabled(), c.print);
        EXPECT_TRUE(bar.previewButton()->isEnabled());
        ui->setUiMode(UiModeModel, nullptr);
    }
}

TEST_F(GCtrlWgtTest, PreviewButtonOpensOrClosesByMode) {
    Road road;
    GCtrlWgt bar(nullptr, road.make());
    EXPECT_EQ(bar.previewButton()->text(), "Slice Preview");

    // In the edit mode it asks for the result in the preview and stays put;
    // the switch follows when the loading has finished.
    bar.previewButton()->click();
    EXPECT_EQ(road.calls, QStringList({"loadTmpGcode"}));
    EXPECT_EQ(ui->uiMode(), UiModeModel);

    // With a G-code opened directly (no result) the bar still closes it at
    // once, without asking anything.
    loadJob("part.gcode");
    EXPECT_EQ(bar.previewButton()->text(), "Close Preview");
    EXPECT_FALSE(bar.saveButton()->isEnabled());
    EXPECT_FALSE(bar.sliceButton()->isEnabled());
    BoxScript boxes;
    bar.previewButton()->click();
    EXPECT_EQ(ui->uiMode(), UiModeModel);
    EXPECT_EQ(road.calls, QStringList({"loadTmpGcode"}));
    EXPECT_TRUE(boxes.seen.empty());
    EXPECT_EQ(bar.previewButton()->text(), "Slice Preview");

    // The support tool leaves the text as it was.
    ui->setUiMode(UiModeSupport, nullptr);
    EXPECT_EQ(bar.previewButton()->text(), "Slice Preview");
}

TEST_F(GCtrlWgtTest, PrintRoadWalksItsStepsInOrder) {
    Road road;
    GCtrlWgt bar(nullptr, road.make());
    bar.onSendPrinterBtnClicked();
    EXPECT_EQ(road.calls, QStringList({"checkAndSetCurrent", "checkGcodePrintable",
                                       "getGcodeSendName", "execMultiCtrl", "startPrint"}));
    EXPECT_EQ(road.printedPath, "/tmp/preview_1.gx");
    EXPECT_EQ(road.printedName, "cube");
    EXPECT_EQ(road.printedConnection, 7);

    // Each refusal ends the road there, without a box from the bar.
    struct Case {
        const char* name;
        bool Road::*answer;
        QStringList calls;
    };
    const Case refusals[] = {
        {"no current printer", &Road::current, {"checkAndSetCurrent"}},
        {"not printable", &Road::printable, {"checkAndSetCurrent", "checkGcodePrintable"}},
        {"name cancelled",
         &Road::named,
         {"checkAndSetCurrent", "checkGcodePrintable", "getGcodeSendName"}},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.name);
        Road refusing;
        refusing.*c.answer = false;
        GCtrlWgt other(nullptr, refusing.make());
        BoxScript boxes;
        other.onSendPrinterBtnClicked();
        QCoreApplication::processEvents();
        EXPECT_EQ(refusing.calls, c.calls);
        EXPECT_EQ(refusing.printedConnection, -2);
        EXPECT_TRUE(boxes.seen.empty());
    }
}

TEST_F(GCtrlWgtTest, SaveAndPrintWaitWhileATaskOrAnUploadRuns) {
    struct Case {
        const char* name;
        bool task, upload;
    };
    for (const Case& c : {Case{"task", true, false}, Case{"upload", false, true}}) {
        SCOPED_TRACE(c.name);
        Road road;
        road.valid = road.canSend = true;
        road.uploadBusy = c.upload;
        GCtrlWgt bar(nullptr, road.make());
        BlockingTask blocking;
        if (c.task) {
            ASSERT_TRUE(blocking.start());
        }
        for (OverlayIconBtn* button : {bar.saveButton(), bar.printButton()}) {
            BoxScript boxes({BoxScript::click("OK")});
            button->click();
            ASSERT_EQ(boxes.seen.size(), 1u);
            EXPECT_EQ(boxes.seen[0].title, "Information");
            EXPECT_EQ(boxes.seen[0].text, "Last task is in progress, pending...");
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(road.calls.isEmpty());
        // Pending: both are carried out once the task or the upload has ended.
        blocking.release();
        road.uploadBusy = false;
        EXPECT_TRUE(qxtest::waitFor([&] {
            return road.calls.contains("exportTmpGcode") && road.calls.contains("startPrint");
        })) << road.calls.join(", ").toStdString();
    }
    // Idle again: save hands over to the result's owner.
    Road road;
    road.valid = true;
    GCtrlWgt bar(nullptr, road.make());
    ASSERT_TRUE(qxtest::waitFor([] { return !TaskMgr::instance()->isBusy(); }));
    bar.saveButton()->click();
    EXPECT_EQ(road.calls, QStringList({"exportTmpGcode"}));
}

// A save or a send held for a task is for the job the bar offered at the
// press. When what ran meanwhile took that job away (an edit of the plate
// ends the result), it is given up and the window says so; it is not handed
// on, to be dropped without a word.
TEST_F(GCtrlWgtTest, ASaveOrSendHeldForATaskThatEndedTheJobIsGivenUpAloud) {
    struct Case {
        const char* name;
        OverlayIconBtn* (GCtrlWgt::*button)() const;
        const char* firstCall; // what the command does first once it runs
    };
    const Case cases[] = {
        {"Save To Local", &GCtrlWgt::saveButton, "exportTmpGcode"},
        {"Send To Printer", &GCtrlWgt::printButton, "checkAndSetCurrent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Road road;
        road.valid = true;
        road.canSend = true;
        GCtrlWgt bar(nullptr, road.make());
        BoxScript boxes({BoxScript::click("OK"), BoxScript::click("OK")});
        {
            BlockingTask blocking;
            ASSERT_TRUE(blocking.start());
            (bar.*c.button)()->click();
            road.valid = false; // the edit the task made removed the result
        }
        EXPECT_TRUE(qxtest::waitFor([&] { return boxes.done(); }));
        QCoreApplication::processEvents();
        EXPECT_FALSE(road.calls.contains(c.firstCall)) << road.calls.join(", ").toStdString();
        ASSERT_EQ(boxes.seen.size(), 2u);
        EXPECT_EQ(boxes.seen[0].text, "Last task is in progress, pending...");
        EXPECT_EQ(boxes.seen[1].title, "Warning");
        EXPECT_EQ(boxes.seen[1].text,
                  QString("\"%1\" was given up: the platform was changed meanwhile.").arg(c.name));
    }
}

bool showsIcon(const QIcon& icon, const QString& path) {
    return QFile::exists(path) &&
           sameImage(icon.pixmap(24).toImage(), QIcon(path).pixmap(24).toImage());
}

TEST_F(GCtrlWgtTest, ThemeChangeShowsItsDisabledIconsAtOnce) {
    Road road; // no result: save and print disabled
    GCtrlWgt bar(nullptr, road.make());
    ASSERT_FALSE(bar.saveButton()->isEnabled());
    ASSERT_FALSE(bar.printButton()->isEnabled());
    EXPECT_TRUE(showsIcon(bar.saveButton()->icon(), ":/gcode_saveDisableLight"));
    EXPECT_EQ(bar.backgroundColor(), QColor("#595959"));

    ui->setUiThemeType(ThemeDark, nullptr);
    EXPECT_TRUE(showsIcon(bar.saveButton()->icon(), ":/gcode_saveDisableDark"));
    EXPECT_TRUE(showsIcon(bar.printButton()->icon(), ":/gcode_printDisableDark"));
    EXPECT_EQ(bar.backgroundColor(), QColor("white"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bar.separator(i)->styleSheet(), "background-color:#e6e6e6;");
    }
    // The preview button keeps its light disabled icon in both themes.
    bar.previewButton()->setEnabled(false);
    EXPECT_TRUE(showsIcon(bar.previewButton()->icon(), ":/gcode_previewONDisableLight"));

    // Enabled again, the normal icon shows.
    road.valid = true;
    bar.updateEnabled();
    EXPECT_TRUE(showsIcon(bar.saveButton()->icon(), ":/gcode_save"));
}

// The mean colour of what a button draws over the bar's panel: the pixels of
// its part of the bar that stand apart from the panel colour.
QColor inkOf(GCtrlWgt& bar, QWidget* button, const QString& shotName) {
    const QImage shot = bar.grab().toImage();
    shot.save(shotName);
    const QRect area = button->geometry();
    const QColor panel = bar.backgroundColor();
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (std::abs(c.red() - panel.red()) + std::abs(c.green() - panel.green()) +
                    std::abs(c.blue() - panel.blue()) >
                24) {
                r += c.red();
                g += c.green();
                b += c.blue();
                ++n;
            }
        }
    }
    return n == 0 ? panel : QColor(int(r / n), int(g / n), int(b / n));
}

double distance(const QColor& a, const QColor& b) {
    return std::hypot(std::hypot(a.red() - b.red(), a.green() - b.green()), a.blue() - b.blue());
}

TEST_F(GCtrlWgtTest, SaveAndSendLookUsableOnlyWhenTheyAre) {
    // The two buttons carry no text: a user tells from the glyph alone whether a
    // sliced job can be saved or sent, in either theme.
    for (UiThemeType theme : {ThemeLight, ThemeDark}) {
        SCOPED_TRACE(theme == ThemeLight ? "light theme" : "dark theme");
        ui->setUiThemeType(theme, nullptr);
        Road road;
        GCtrlWgt bar(nullptr, road.make());
        bar.resize(bar.sizeHint());
        const QString tag = theme == ThemeLight ? "light" : "dark";
        std::map<bool, std::vector<QColor>> ink;
        for (bool valid : {false, true}) {
            road.valid = valid;
            road.canSend = valid;
            bar.updateEnabled();
            ASSERT_EQ(bar.saveButton()->isEnabled(), valid);
            ASSERT_EQ(bar.printButton()->isEnabled(), valid);
            const QString shot =
                QString("gcode-bar-%1-%2.png").arg(tag, valid ? "usable" : "unusable");
            ink[valid] = {inkOf(bar, bar.saveButton(), shot), inkOf(bar, bar.printButton(), shot)};
        }
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i == 0 ? "save" : "send");
            EXPECT_GT(distance(ink[true][i], bar.backgroundColor()), 100.0)
                << "the usable glyph " << ink[true][i].name().toStdString()
                << " hardly shows on the bar " << bar.backgroundColor().name().toStdString();
            EXPECT_GT(distance(ink[true][i], ink[false][i]), 80.0)
                << "usable " << ink[true][i].name().toStdString() << " and unusable "
                << ink[false][i].name().toStdString() << " look alike";
        }
    }
}

TEST_F(GCtrlWgtTest, LanguageChangeResizesAfterTheEventLoop) {
    Road road;
    GCtrlWgt bar(nullptr, road.make());
    QCoreApplication::processEvents(); // the construction's own resize
    const int before = bar.previewButton()->width();

    // A longer text, as another language would bring; the change event
    // writes the texts back and resizes only once the loop has run.
    bar.previewButton()->setText("Slice Preview, in a much longer language");
    bar.saveButton()->setToolTip("x");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&bar, &change);
    EXPECT_EQ(bar.saveButton()->toolTip(), "Save To Local");
    EXPECT_EQ(bar.printButton()->toolTip(), "Send To Printer");
    EXPECT_EQ(bar.previewButton()->text(), "Slice Preview");

    bar.previewButton()->setText("Slice Preview, in a much longer language");
    EXPECT_EQ(bar.previewButton()->width(), before);
    QMetaObject::invokeMethod(&bar, "adjustWgtsSize", Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_GT(bar.previewButton()->width(), before);
}

TEST_F(GCtrlWgtTest, BarAsWiredFollowsTheResultsOwner) {
    GCtrlWgt bar(nullptr);
    ASSERT_FALSE(SliceDlgAid::instance()->tmpGcodeValid());
    // The owner's signals refresh the enable state.
    for (auto signal : {&SliceDlgAid::tmpGcodeRemoved, &SliceDlgAid::sliceProcFinished}) {
        bar.saveButton()->setEnabled(true);
        bar.sliceButton()->setEnabled(true);
        emit(SliceDlgAid::instance()->*signal)();
        EXPECT_FALSE(bar.saveButton()->isEnabled());
        EXPECT_FALSE(bar.sliceButton()->isEnabled());
    }

    // Without a printer and without a connect dialog to find one, the print
    // road stops at the current-printer check, silently.
    BoxScript boxes;
    bar.onSendPrinterBtnClicked();
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.seen.empty());
}

} // namespace
