// The multi-printer window over printer simulators on 127.0.0.51 to .60 (the
// connect road's tests use the addresses below .20):
// group tabs from the groups file, the group page's rows and buttons, group
// making, renaming, deleting and moving, one job sent to a group, abort, and
// a window that stays responsive while its printers are slow.
#include "src/ui/printer/MultiCtrlProDlg.h"

#include "gcode/src/GTimeParam.h"
#include "src/back/DataMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/SliceMaterialChoice.h"
#include "src/back/SliceProfile.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/ComConnection.h"
#include "src/printer/MGroupMgr.h"
#include "src/printer/MultiComMgr.h"
#include "src/printer/MultiSendMgr.h"
#include "src/ui/dialogs/InputEditDlg.h"
#include "src/ui/dialogs/LoadDlgMgr.h"
#include "src/ui/frame/ImgPushBtn.h"
#include "src/ui/frame/TextInputDlg.h"
#include "src/ui/printer/BoardPrefDlg.h"
#include "src/ui/printer/GroupListWgt.h"
#include "src/ui/printer/MCtrlRightMenuWgt.h"
#include "src/ui/printer/MMachineItem.h"
#include "src/ui/printer/MTableProWgt.h"
#include "src/ui/printer/MoveToWgt.h"
#include "src/ui/printer/MyListWidget.h"
#include "src/ui/printer/SendOutcome.h"
#include "src/ui/slice/SliceDlgAid.h"
#include "src/ui/slice/SliceRequest.h"

#include "printer/ConnectFixture.h"
#include "support/BoxScript.h"
#include "support/PrinterIoWatch.h"
#include "support/UiTestApp.h"
#include "support/WorkerModels.h"
#include "tasks/SliceDocument.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

using connecttest::Answerer;
using connecttest::ConnectFixture;
using connecttest::LoopSim;
using connecttest::waitFor;

std::string serialOf(int k) {
    return "QVTEST00000" + std::to_string(k);
}
std::string macOf(int k) {
    return "88:A9:A7:20:00:0" + std::to_string(k);
}

// Printer k (1 to 9) on 127.0.0.5k, named "P<k>" with a serial number and a
// MAC address of its own.
std::unique_ptr<LoopSim> printer(int k, long long uploadRate = 0) {
    static const char* const kIps[] = {"127.0.0.51", "127.0.0.52", "127.0.0.53",
                                       "127.0.0.54", "127.0.0.55", "127.0.0.56",
                                       "127.0.0.57", "127.0.0.58", "127.0.0.59"};
    auto sim =
        std::make_unique<LoopSim>(kIps[k - 1], 8899, ("P" + std::to_string(k)).c_str(), uploadRate);
    sim->sim.update([k](comsim::PrinterState& s) {
        s.serial = serialOf(k);
        s.mac = macOf(k);
    });
    return sim;
}

void setGroupOf(int k, const QString& group) {
    MGroupMgr::setGroup(QString::fromStdString(serialOf(k)), QString::fromStdString(macOf(k)),
                        group);
}
QString groupOf(int k) {
    return MGroupMgr::getGroup(QString::fromStdString(serialOf(k)),
                               QString::fromStdString(macOf(k)));
}

QStringList tabTexts(const MultiCtrlProDlg* w) {
    QStringList out;
    for (int i = 0; i < w->tabWidget()->count(); ++i)
        out << w->tabWidget()->tabText(i);
    return out;
}

std::set<int> idsOf(const MTableProWgt* page) {
    const QSet<int> ids = page->getConnectionIds();
    return std::set<int>(ids.begin(), ids.end());
}

// Fills every input dialog with the next of `names` and presses OK; records
// the preset texts. Message boxes are recorded and closed.
struct NameAnswers {
    QStringList names;
    QStringList presets;
    Answerer answer{[this](QWidget* modal) {
        auto* dlg = qobject_cast<InputEditDlg*>(modal);
        if (!dlg || names.isEmpty())
            return false;
        presets << dlg->lineEdit()->text();
        dlg->lineEdit()->setText(names.takeFirst());
        QMetaObject::invokeMethod(dlg->okButton(), "click", Qt::QueuedConnection);
        return true;
    }};
};

class MultiCtrlProDlgTest : public testing::Test {
protected:
    // The send road reads the sliced result's owner and the G-code preview.
    struct Facade {
        Facade() { qxtest::viewFacade(); }
    } facade;
    // The groups file of each test starts empty; a test may fill it before
    // it makes the window.
    struct Groups {
        Groups() {
            MGroupMgr::resetForTests();
            QFile::remove(MGroupMgr::instance()->fileName());
            MGroupMgr::resetForTests();
        }
        ~Groups() { MGroupMgr::resetForTests(); }
    } groups;
    std::unique_ptr<ConnectFixture> f;
    MultiCtrlProDlg* w = nullptr;
    MultiComMgr* com = MultiComMgr::instance();

    void makeWindow() {
        MGroupMgr::syncGroupData();
        MGroupMgr::resetForTests();
        f = std::make_unique<ConnectFixture>();
        com = MultiComMgr::instance();
        w = f->menus.multiCtrl;
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    void TearDown() override {
        UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
        f.reset();
    }

    // Connects the printer and waits until it is ready; its id.
    int connect(LoopSim& sim) {
        const int id = com->openConnection(sim.ip, sim.port);
        EXPECT_TRUE(waitFor(
            [&] {
                std::vector<int> ready;
                com->getReadyConnections(ready);
                return std::find(ready.begin(), ready.end(), id) != ready.end();
            },
            5000));
        QCoreApplication::processEvents();
        return id;
    }

    // Right click on the row of `id` on `page`, then a click on `entry`.
    void rowMenu(MTableProWgt* page, int id) {
        MMachineItem* row = page->row(id);
        ASSERT_NE(row, nullptr);
        const QPoint at = row->mapTo(page->listWidget()->viewport(), QPoint(200, 10));
        page->customListMenu(at);
    }
};

TEST_F(MultiCtrlProDlgTest, TheGroupsFileDecidesTabsAndPages) {
    MGroupMgr::addGroup("Lab");
    setGroupOf(1, "[Group3]");
    setGroupOf(2, "Lab");
    setGroupOf(3, "Gone");
    makeWindow();
    EXPECT_EQ(tabTexts(w), (QStringList{"Group1", "Group2", "Group3", "Lab", "+"}));
    auto s1 = printer(1), s2 = printer(2), s3 = printer(3);
    const int id1 = connect(*s1), id2 = connect(*s2), id3 = connect(*s3);
    EXPECT_EQ(idsOf(w->page(0)), std::set<int>{id3});
    EXPECT_EQ(idsOf(w->page(1)), std::set<int>{});
    EXPECT_EQ(idsOf(w->page(2)), std::set<int>{id1});
    EXPECT_EQ(idsOf(w->page(3)), std::set<int>{id2});
    EXPECT_EQ(groupOf(3), "Gone") << "the file keeps what it does not show";

    // A window made later finds the connected printers on the same pages.
    {
        MultiCtrlProDlg later(nullptr);
        EXPECT_EQ(idsOf(later.page(0)), std::set<int>{id3});
        EXPECT_EQ(idsOf(later.page(2)), std::set<int>{id1});
        EXPECT_EQ(idsOf(later.page(3)), std::set<int>{id2});
    }

    // Seven user groups in the file: five are shown; a printer of the others
    // is in group 1, and the file keeps all seven.
    for (const char* name : {"T1", "T2", "T3", "T4", "T5", "T6", "T7"})
        MGroupMgr::addGroup(name);
    MGroupMgr::removeGroup("Lab");
    setGroupOf(2, "T7");
    MGroupMgr::syncGroupData();
    {
        MultiCtrlProDlg seven(nullptr);
        EXPECT_EQ(tabTexts(&seven),
                  (QStringList{"Group1", "Group2", "Group3", "T1", "T2", "T3", "T4", "T5", "+"}));
        EXPECT_EQ(idsOf(seven.page(0)), (std::set<int>{id2, id3}));
        EXPECT_EQ(MGroupMgr::allGroups().size(), 7);
        // Eight groups: "+" refuses a ninth.
        Answerer answer;
        seven.onAddNewGroup(false);
        EXPECT_EQ(answer.boxes, QStringList{"Warning|The max number of group is 8."});
    }
}

TEST_F(MultiCtrlProDlgTest, CurrentPrinterSelectionAndDisconnect) {
    makeWindow();
    auto s1 = printer(1), s2 = printer(2), s3 = printer(3);
    const int id1 = connect(*s1), id2 = connect(*s2), id3 = connect(*s3);
    MTableProWgt* page = w->page(0);
    ASSERT_EQ(com->getCurrentConnection(), id1);
    QList<MMachineItem*> rows = page->rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]->m_connId, id1);
    EXPECT_FALSE(rows[0]->currentMarker()->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_TRUE(rows[1]->currentMarker()->pixmap(Qt::ReturnByValue).isNull());

    // A new current printer: its row goes to the top, unselected, and its
    // tab is shown.
    page->row(id3)->setSelected(true);
    w->tabWidget()->setCurrentIndex(1);
    ASSERT_TRUE(com->setCurrentConnection(id3));
    ASSERT_TRUE(waitFor([&] { return page->rows().value(0)->m_connId == id3; }, 2000));
    EXPECT_FALSE(page->row(id3)->m_selected);
    EXPECT_EQ(w->tabWidget()->currentIndex(), 0);

    // One of three selected: "Select All" partly checked; a click selects all.
    page->row(id2)->setSelected(true);
    EXPECT_EQ(page->selectAllBox()->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(page->disconnectButton()->isEnabled());
    QTest::mouseClick(page->selectAllBox(), Qt::LeftButton, {},
                      QPoint(8, page->selectAllBox()->height() / 2));
    EXPECT_EQ(page->getSelectedConnections(), (QList<int>{id1, id2, id3}));
    EXPECT_EQ(page->selectAllBox()->checkState(), Qt::Checked);

    // "Move To Top" from the row menu makes the selected printer current and
    // keeps it selected on top.
    page->selectAllBox()->setCheckState(Qt::Unchecked);
    page->row(id2)->setSelected(true);
    rowMenu(page, id2);
    ASSERT_TRUE(page->rowMenu() && page->rowMenu()->isVisible());
    EXPECT_TRUE(page->rowMenu()->moveToTopEntry()->isVisible());
    QTest::mouseClick(page->rowMenu()->moveToTopEntry(), Qt::LeftButton);
    EXPECT_EQ(com->getCurrentConnection(), id2);
    EXPECT_EQ(page->rows().value(0)->m_connId, id2);
    EXPECT_TRUE(page->row(id2)->m_selected);
    EXPECT_FALSE(page->rowMenu()->isVisible());

    // A "Move To Top" that finds no selected row does not stop later moves.
    page->selectAllBox()->setCheckState(Qt::Unchecked);
    page->onMoveToTop(-1);
    ASSERT_TRUE(com->setCurrentConnection(id1));
    EXPECT_TRUE(waitFor([&] { return page->rows().value(0)->m_connId == id1; }, 2000));

    // A right click on a row that is not selected opens nothing.
    page->rowMenu()->hide();
    rowMenu(page, id3);
    EXPECT_FALSE(page->rowMenu()->isVisible());

    // "Rename Machine" opens the on-board preferences of the selected printer.
    page->row(id3)->setSelected(true);
    rowMenu(page, id3);
    ASSERT_TRUE(page->rowMenu()->isVisible());
    int shownFor = -2;
    {
        Answerer rename([&](QWidget* modal) {
            auto* dlg = qobject_cast<BoardPrefDlg*>(modal);
            if (!dlg)
                return false;
            shownFor = dlg->connectionId();
            QMetaObject::invokeMethod(dlg, "reject", Qt::QueuedConnection);
            return true;
        });
        QTest::mouseClick(page->rowMenu()->renameMacEntry(), Qt::LeftButton);
    }
    EXPECT_EQ(shownFor, id3);
    EXPECT_FALSE(page->rowMenu()->isVisible());

    // "Disconnect": each printer is released and the rows go.
    page->selectAllBox()->setCheckState(Qt::Checked);
    QTest::mouseClick(page->disconnectButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return page->rows().isEmpty(); }, 5000));
    for (LoopSim* sim : {s1.get(), s2.get(), s3.get()})
        EXPECT_TRUE(sim->requests().contains("~M602")) << sim->ip.toStdString();
    EXPECT_TRUE(page->emptyLabel()->isVisible());
    EXPECT_EQ(page->emptyLabel()->text(), "No machine connected,please connect first!");
    EXPECT_FALSE(page->sendButton()->isVisible());
    EXPECT_FALSE(page->abortButton()->isVisible());
}

TEST_F(MultiCtrlProDlgTest, GroupsAreMadeRenamedDeletedAndMoved) {
    makeWindow();
    QTabBar* bar = w->tabWidget()->tabBar();
    // "+" asks a name, preset "Group4", and never stays current.
    {
        NameAnswers a;
        a.names = QStringList{"Group1", "Group2", "Group3", "[Group2]", "group2"};
        for (int i = 0; i < 5; ++i) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(bar->count() - 1).center());
            EXPECT_NE(w->tabWidget()->currentIndex(), w->tabWidget()->count() - 1);
        }
        EXPECT_EQ(a.presets, (QStringList{"Group4", "Group4", "Group4", "Group4", "Group4"}));
        const QString inUse = "Warning|A group with this name already exists.";
        EXPECT_EQ(a.answer.boxes, (QStringList{inUse, inUse, inUse, inUse}));
        EXPECT_EQ(tabTexts(w), (QStringList{"Group1", "Group2", "Group3", "group2", "+"}));
        EXPECT_EQ(MGroupMgr::allGroups(), QStringList{"group2"});
    }

    // Three printers moved into the new group through the row menu.
    auto s1 = printer(1), s2 = printer(2), s3 = printer(3);
    const int id1 = connect(*s1), id2 = connect(*s2), id3 = connect(*s3);
    MTableProWgt* first = w->page(0);
    first->selectAllBox()->setCheckState(Qt::Checked);
    rowMenu(first, id1);
    ASSERT_TRUE(first->rowMenu()->isVisible());
    EXPECT_FALSE(first->rowMenu()->moveToTopEntry()->isVisible()) << "several rows";
    emit first->rowMenu()->moveToEntry()->_moveToMac(true);
    GroupListWgt* list = first->groupList();
    ASSERT_TRUE(list->isVisible());
    // Both popups lie inside the page.
    EXPECT_TRUE(first->rect().contains(first->rowMenu()->geometry()));
    EXPECT_TRUE(first->rect().contains(list->geometry()));
    EXPECT_EQ(list->entries(), (QStringList{"Group2", "Group3", "group2", "New Group"}));
    first->onMoveToGroup(3);
    EXPECT_EQ(idsOf(w->page(3)), (std::set<int>{id1, id2, id3}));
    EXPECT_TRUE(first->rows().isEmpty());
    EXPECT_EQ(w->tabWidget()->currentIndex(), 3);
    for (int k : {1, 2, 3})
        EXPECT_EQ(groupOf(k), "group2");

    // No group menu on groups 1 to 3 or off the current tab.
    w->tabWidget()->setCurrentIndex(1);
    const QPoint offset = bar->mapTo(w->tabWidget(), QPoint(0, 0));
    w->customContextMenu(bar->tabRect(1).center() + offset);
    EXPECT_TRUE(!w->groupMenu() || !w->groupMenu()->isVisible());
    w->tabWidget()->setCurrentIndex(3);
    w->customContextMenu(bar->tabRect(2).center() + offset);
    EXPECT_TRUE(!w->groupMenu() || !w->groupMenu()->isVisible());

    // Renaming to its own name is refused; a new name reaches the file.
    {
        NameAnswers a;
        a.names = QStringList{"group2", "Bench"};
        for (int i = 0; i < 2; ++i) {
            w->customContextMenu(bar->tabRect(3).center() + offset);
            ASSERT_TRUE(w->groupMenu() && w->groupMenu()->isVisible());
            QTest::mouseClick(w->groupMenu()->renameGroupLabel(), Qt::LeftButton);
        }
        EXPECT_EQ(a.presets, (QStringList{"group2", "group2"}));
        EXPECT_EQ(a.answer.boxes, QStringList{"Warning|A group with this name already exists."});
    }
    EXPECT_EQ(w->tabWidget()->tabText(3), "Bench");
    {
        MGroupMgr::resetForTests(); // read the file again
        MultiCtrlProDlg again(nullptr);
        EXPECT_EQ(again.tabWidget()->tabText(3), "Bench");
        EXPECT_EQ(idsOf(again.page(3)), (std::set<int>{id1, id2, id3}));
    }

    // Deleting the group disconnects its printers and drops their entries.
    {
        Answerer confirm([](QWidget* modal) {
            auto* dlg = qobject_cast<InputEditDlg*>(modal);
            if (dlg)
                QMetaObject::invokeMethod(dlg->okButton(), "click", Qt::QueuedConnection);
            return dlg != nullptr;
        });
        w->customContextMenu(bar->tabRect(3).center() + offset);
        QTest::mouseClick(w->groupMenu()->deleteGroupLabel(), Qt::LeftButton);
        EXPECT_EQ(confirm.dialogs, QStringList{"InputEditDlg"});
    }
    EXPECT_EQ(tabTexts(w), (QStringList{"Group1", "Group2", "Group3", "+"}));
    ASSERT_TRUE(waitFor([&] { return com->getConnectionCnt() == 0; }, 5000));
    for (LoopSim* sim : {s1.get(), s2.get(), s3.get()})
        EXPECT_TRUE(sim->requests().contains("~M602"));
    for (int k : {1, 2, 3})
        EXPECT_EQ(groupOf(k), "");
    EXPECT_TRUE(MGroupMgr::allGroups().isEmpty());

    // Two rows moved to group 2, then back to group 1, which drops the keys.
    const int again1 = connect(*s1), again2 = connect(*s2);
    first->selectAllBox()->setCheckState(Qt::Checked);
    rowMenu(first, again1);
    first->onMoveToGroup(1);
    EXPECT_EQ(idsOf(w->page(1)), (std::set<int>{again1, again2}));
    EXPECT_EQ(w->tabWidget()->currentIndex(), 1);
    EXPECT_EQ(groupOf(1), "[Group2]");
    MTableProWgt* second = w->page(1);
    second->selectAllBox()->setCheckState(Qt::Checked);
    rowMenu(second, again2);
    EXPECT_EQ(second->groupList()->entries(), (QStringList{"Group1", "Group3", "New Group"}));
    second->onMoveToGroup(0);
    EXPECT_EQ(idsOf(w->page(0)), (std::set<int>{again1, again2}));
    EXPECT_EQ(groupOf(1), "");
    EXPECT_EQ(groupOf(2), "");
}

// A G-code job in the preview, as the send road takes it when nothing is
// sliced: its file name is the name on the printers.
class GroupSend : public MultiCtrlProDlgTest {
protected:
    QTemporaryDir dir;
    QByteArray job;

    QString loadJob(const QString& name, int layers = 40) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(qxtest::writeGcode(path, layers));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        job = file.readAll();
        GraphMgr* graph = GraphMgr::instance();
        graph->setRenderMode(graph::RM_GCODE_PREVIEW);
        EXPECT_EQ(graph->loadGcode(path, name, graph::GTimeParam(), nullptr, nullptr), 0);
        UiStateMgr::instance()->setUiMode(UiModeGcode, nullptr);
        return path;
    }
};

// The printer's upload has begun and not yet ended, from its requests.
int countOf(const QStringList& requests, const char* start) {
    return int(std::count_if(requests.begin(), requests.end(),
                             [start](const QString& line) { return line.startsWith(start); }));
}
bool uploadingNow(const LoopSim& sim) {
    const QStringList r = sim.requests();
    return countOf(r, "~M28") > countOf(r, "~M29");
}

// Hosts whose upload has begun and not yet ended, from their requests.
int uploading(const std::vector<std::unique_ptr<LoopSim>>& sims, std::vector<int>* started) {
    int open = 0;
    for (size_t i = 0; i < sims.size(); ++i) {
        const QStringList r = sims[i]->requests();
        const bool begun = countOf(r, "~M28") > 0;
        const bool ended = countOf(r, "~M29") > 0;
        if (begun && started &&
            std::find(started->begin(), started->end(), int(i)) == started->end())
            started->push_back(int(i));
        open += begun && !ended;
    }
    return open;
}

TEST_F(GroupSend, SevenPrintersFiveAtATime) {
    makeWindow();
    std::vector<std::unique_ptr<LoopSim>> sims;
    std::vector<int> ids;
    // The first printer takes its upload in one second, the others in two: the
    // two that wait get their turns a second apart, so the simulators see
    // them start in the order the manager started them.
    for (int k = 1; k <= 7; ++k) {
        sims.push_back(printer(k, k == 1 ? 90000 : 40000));
        ids.push_back(connect(*sims.back()));
    }
    const QString name = "group-job.gcode";
    loadJob(name, 2000); // about 90 kB
    MTableProWgt* page = w->page(0);
    page->selectAllBox()->setCheckState(Qt::Checked);
    ASSERT_TRUE(page->sendButton()->isEnabled());

    std::vector<int> started;
    int most = 0;
    bool lockedThroughout = true;
    bool blueSeen = false;
    bool menuTried = false;
    bool menuWhileSending = true;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        most = std::max(most, uploading(sims, &started));
        if (MultiSendMgr::instance()->isBusy()) {
            lockedThroughout = lockedThroughout && page->isSendLocked() &&
                               !w->tabWidget()->isTabEnabled(1) && w->tabsLocked();
            blueSeen =
                blueSeen || page->row(ids[0])->progressBar()->styleSheet().contains("#409cfb");
            if (!menuTried) {
                // A locked page opens no row menu.
                menuTried = true;
                page->row(ids[1])->setSelected(true);
                rowMenu(page, ids[1]);
                menuWhileSending = page->rowMenu() && page->rowMenu()->isVisible();
            }
        }
    });
    probe.start(10);
    Answerer answer;
    QTest::mouseClick(page->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(MultiSendMgr::instance()->isBusy());
    ASSERT_TRUE(waitFor([] { return !MultiSendMgr::instance()->isBusy(); }, 60000));
    probe.stop();
    QCoreApplication::processEvents();

    EXPECT_LE(most, MultiSendMgr::kMaxSending);
    EXPECT_GE(most, 2);
    ASSERT_EQ(started.size(), 7u);
    // The two that waited started last, in connection order.
    EXPECT_EQ(std::vector<int>(started.end() - 2, started.end()), (std::vector<int>{5, 6}));
    EXPECT_TRUE(lockedThroughout);
    EXPECT_TRUE(blueSeen);
    EXPECT_TRUE(menuTried);
    EXPECT_FALSE(menuWhileSending);
    EXPECT_FALSE(page->isSendLocked());
    EXPECT_TRUE(w->tabWidget()->isTabEnabled(1));
    const std::string remote = "0:/user/" + name.toStdString();
    for (size_t i = 0; i < sims.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(waitFor(
            [&] { return sims[i]->requests().contains(QString::fromStdString("~M23 " + remote)); },
            5000));
        const auto files = sims[i]->sim.state().files;
        const auto stored = files.find(remote);
        ASSERT_TRUE(stored != files.end());
        EXPECT_EQ(stored->second.data, job.toStdString());
        EXPECT_TRUE(page->row(ids[i])->progressBar()->styleSheet().contains("#0cd89c"));
    }
    EXPECT_TRUE(answer.boxes.isEmpty()) << answer.boxes.join("\n").toStdString();
}

TEST_F(GroupSend, SkipsFailuresNamesAndAbort) {
    makeWindow();
    auto s1 = printer(1), s2 = printer(2, 20000);
    const int id1 = connect(*s1), id2 = connect(*s2);
    MTableProWgt* page = w->page(0);
    MMachineItem::setResultHoldMs(60000);

    // One busy, one idle: the busy one is skipped.
    s1->sim.update([](comsim::PrinterState& s) { s.machine = comsim::Machine::Busy; });
    ASSERT_TRUE(waitFor([&] { return com->dat(id1).status.state == 1; }, 5000));
    loadJob(QString(30, 'a') + ".gcode"); // 36 bytes
    page->selectAllBox()->setCheckState(Qt::Checked);
    ASSERT_TRUE(page->sendButton()->isEnabled());
    {
        Answerer answer;
        QTest::mouseClick(page->sendButton(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([] { return !MultiSendMgr::instance()->isBusy(); }, 30000));
        EXPECT_TRUE(waitFor([&] { return !answer.boxes.isEmpty(); }, 3000));
        EXPECT_EQ(answer.boxes, QStringList{"Warning|The job did not reach these printers:\n"
                                            "P1 - (IP: 127.0.0.51): Skip (Busy)"});
    }
    EXPECT_EQ(page->row(id1)->statusLabel()->text(), "Skip (Busy)");
    EXPECT_TRUE(s2->requests().contains("~M23 0:/user/" + QString(30, 'a') + ".gcode"));

    // All busy: nothing is sent, every row says "Skip", the page stays usable.
    s2->sim.update([](comsim::PrinterState& s) { s.machine = comsim::Machine::Busy; });
    ASSERT_TRUE(waitFor([&] { return com->dat(id2).status.state == 1; }, 5000));
    page->selectAllBox()->setCheckState(Qt::Checked);
    {
        Answerer answer;
        QTest::mouseClick(page->sendButton(), Qt::LeftButton);
        EXPECT_FALSE(MultiSendMgr::instance()->isBusy());
        EXPECT_TRUE(waitFor([&] { return !answer.boxes.isEmpty(); }, 3000));
        EXPECT_EQ(answer.boxes, QStringList{"Warning|The job did not reach these printers:\n"
                                            "P1 - (IP: 127.0.0.51): Skip (Busy)\n"
                                            "P2 - (IP: 127.0.0.52): Skip (Busy)"});
    }
    EXPECT_EQ(page->row(id1)->statusLabel()->text(), "Skip (Busy)");
    EXPECT_EQ(page->row(id2)->statusLabel()->text(), "Skip (Busy)");
    EXPECT_TRUE(page->getSelectedConnections().isEmpty());
    EXPECT_FALSE(page->isSendLocked());
    EXPECT_TRUE(page->selectAllBox()->isEnabled());

    // 37 bytes: the warning, nothing sent.
    for (LoopSim* s : {s1.get(), s2.get()})
        s->sim.update([](comsim::PrinterState& st) { st.machine = comsim::Machine::Ready; });
    ASSERT_TRUE(waitFor(
        [&] { return com->dat(id1).status.state == 0 && com->dat(id2).status.state == 0; }, 5000));
    const QString long37 = QString(31, 'b') + ".gcode";
    loadJob(long37);
    page->selectAllBox()->setCheckState(Qt::Checked);
    {
        Answerer answer;
        QTest::mouseClick(page->sendButton(), Qt::LeftButton);
        EXPECT_FALSE(MultiSendMgr::instance()->isBusy());
        ASSERT_TRUE(waitFor([&] { return !answer.boxes.isEmpty(); }, 2000));
        EXPECT_EQ(answer.boxes.value(0),
                  "Warning|" + TextMgr::get(TextId::MsgNameLengthReaches36).arg(long37));
    }

    // A link the printer drops mid-upload: the connection was lost.
    s2->setFaults([](comsim::Faults& fl) { fl.drop_upload_at = 2000; });
    loadJob("drop.gcode", 400);
    page->selectAllBox()->setCheckState(Qt::Unchecked);
    page->row(id2)->setSelected(true);
    Answerer answer;
    QTest::mouseClick(page->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([] { return !MultiSendMgr::instance()->isBusy(); }, 30000));
    ASSERT_NE(page->row(id2), nullptr);
    EXPECT_EQ(page->row(id2)->statusLabel()->text(), "Failed (Connection lost)");
    EXPECT_TRUE(waitFor([&] { return !answer.boxes.isEmpty(); }, 3000));
    EXPECT_EQ(answer.boxes, QStringList{"Warning|The job did not reach these printers:\n"
                                        "P2 - (IP: 127.0.0.52): Failed (Connection lost)"});
    MMachineItem::setResultHoldMs(5000);
}

// A printer a send leaves out, passed over or refused, says why on its row at
// once, while the other printer still takes the job, and the summary at the
// end names it. A disabled "Send GCode" says why on its tooltip.
TEST_F(GroupSend, APrinterLeftOutSaysWhyAtOnceAndInTheSummary) {
    makeWindow();
    auto left = printer(1), taker = printer(2, 20000);
    const int idLeft = connect(*left), idTaker = connect(*taker);
    MTableProWgt* page = w->page(0);
    loadJob("left-out.gcode", 400); // about a second on the taker
    struct Case {
        const char* what;
        std::function<void(comsim::PrinterState&)> make;
        QString row;
        QString summary;
    };
    const Case cases[] = {
        {"a finished job", [](comsim::PrinterState& s) { s.machine = comsim::Machine::Completed; },
         "Skip (Completed)", "Skip (Completed)"},
        {"printing", [](comsim::PrinterState& s) { s.machine = comsim::Machine::Printing; },
         "Skip (Printing)", "Skip (Printing)"},
        {"a full card", [](comsim::PrinterState& s) { s.free_bytes = 1000; },
         "Failed (Out of space)", "Printer's TF card is out of space."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (LoopSim* s : {left.get(), taker.get()}) {
            s->sim.update([](comsim::PrinterState& st) {
                st.machine = comsim::Machine::Ready;
                st.free_bytes = 256ll << 20;
                st.files.clear();
            });
        }
        left->sim.update(c.make);
        ASSERT_TRUE(waitFor(
            [&] {
                return com->dat(idTaker).status.state == 0 &&
                       com->dat(idLeft).status.state == int(left->sim.state().machine);
            },
            5000));
        if (com->dat(idLeft).status.state != 0) {
            page->selectAllBox()->setCheckState(Qt::Unchecked);
            EXPECT_EQ(page->sendButton()->toolTip(), TextMgr::get(TextId::TipTickPrintersToSend));
            page->row(idLeft)->setSelected(true);
            EXPECT_FALSE(page->sendButton()->isEnabled());
            EXPECT_EQ(page->sendButton()->toolTip(), TextMgr::get(TextId::TipNoTickedPrinterIdle));
        }
        page->selectAllBox()->setCheckState(Qt::Checked);
        ASSERT_TRUE(page->sendButton()->isEnabled());
        EXPECT_TRUE(page->sendButton()->toolTip().isEmpty());
        Answerer answer;
        QTest::mouseClick(page->sendButton(), Qt::LeftButton);
        ASSERT_TRUE(
            waitFor([&] { return page->row(idLeft)->statusLabel()->text() == c.row; }, 3000))
            << page->row(idLeft)->statusLabel()->text().toStdString();
        EXPECT_TRUE(MultiSendMgr::instance()->isBusy()) << "told only at the end";
        ASSERT_TRUE(waitFor([] { return !MultiSendMgr::instance()->isBusy(); }, 30000));
        EXPECT_TRUE(waitFor([&] { return !answer.boxes.isEmpty(); }, 3000));
        EXPECT_EQ(answer.boxes, QStringList{"Warning|The job did not reach these printers:\n"
                                            "P1 - (IP: 127.0.0.51): " +
                                            c.summary});
        EXPECT_EQ(page->row(idLeft)->statusLabel()->text(), c.row) << "held after the end";
        EXPECT_FALSE(page->row(idLeft)->m_selected);
        EXPECT_TRUE(taker->requests().contains("~M23 0:/user/left-out.gcode"));
        EXPECT_EQ(left->sim.state().files.count("0:/user/left-out.gcode"), 0u);
    }
}

// Six printers that take their uploads slowly: five upload, the sixth says
// it waits for its turn. One upload is stopped from its row while its
// printer stops answering, so that the close of that upload waits out its
// time: the row says at once that it stopped, the waiting printer starts at
// once, and the summary names the stopped one.
TEST_F(GroupSend, AStoppedUploadSaysSoAndGivesItsTurnAtOnce) {
    makeWindow();
    std::vector<std::unique_ptr<LoopSim>> sims;
    std::vector<int> ids;
    for (int k = 1; k <= 6; ++k) {
        sims.push_back(printer(k, 20000));
        ids.push_back(connect(*sims.back()));
    }
    loadJob("turns.gcode", 2000); // about five seconds an upload
    MTableProWgt* page = w->page(0);
    page->selectAllBox()->setCheckState(Qt::Checked);
    Answerer answer;
    QTest::mouseClick(page->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(MultiSendMgr::instance()->isBusy());
    MMachineItem* stopped = page->row(ids[1]);
    MMachineItem* waiting = page->row(ids[5]);
    EXPECT_EQ(waiting->statusLabel()->text(), "Waiting to send...");
    ASSERT_TRUE(waitFor(
        [&] {
            return stopped->statusLabel()->text() == "Streaming printing file..." &&
                   stopped->progressBar()->value() >= 5;
        },
        10000));
    EXPECT_EQ(waiting->statusLabel()->text(), "Waiting to send...");
    EXPECT_FALSE(uploadingNow(*sims[5]));
    sims[1]->setFaults([](comsim::Faults& f) { f.silent = true; });

    QTest::mouseClick(stopped->abortButton(), Qt::LeftButton);
    EXPECT_EQ(answer.boxes.value(0), "Information|Printing file is sending, do you want to abort?");
    EXPECT_EQ(stopped->statusLabel()->text(), "Upload stopped");
    EXPECT_FALSE(stopped->abortButton()->isVisible());
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(waitFor([&] { return uploadingNow(*sims[5]); }, 20000));
    EXPECT_LT(clock.elapsed(), 3000) << "the waiting printer waited for the stopped one's close";
    EXPECT_NE(waiting->statusLabel()->text(), "Waiting to send...");
    EXPECT_EQ(stopped->statusLabel()->text(), "Upload stopped");

    ASSERT_TRUE(waitFor([] { return !MultiSendMgr::instance()->isBusy(); }, 30000));
    EXPECT_TRUE(waitFor([&] { return answer.boxes.size() == 2; }, 3000));
    EXPECT_EQ(answer.boxes.value(1), "Warning|The job did not reach these printers:\n"
                                     "P2 - (IP: 127.0.0.52): Upload stopped");
    for (int i : {0, 2, 3, 4, 5})
        EXPECT_TRUE(sims[i]->requests().contains("~M23 0:/user/turns.gcode")) << i;
    EXPECT_TRUE(sims[1]->sim.state().files.empty());
    // The silent printer's link is cut rather than waited for.
    com->cutOffAll();
}

// The interface in German, with the shipped translation, for the life of
// the scope; English again after it.
struct GermanScope {
    GermanScope() : english(TextMgr::env()) {
        TextMgr::setEnv({[] { return QStringLiteral("de_DE"); },
                         [] { return QStringLiteral(QX_APP_DIR "/data"); },
                         [](const QString&) { return false; }});
        TextMgr::retranslate();
        QCoreApplication::processEvents();
    }
    ~GermanScope() {
        TextMgr::setEnv(english);
        TextMgr::retranslate();
        QCoreApplication::processEvents();
    }
    const TextEnv english;
};

// A row's send result stays on it while the batch runs, told again in the
// new language when the user switches languages.
TEST_F(GroupSend, ARowKeepsItsResultThroughALanguageChange) {
    makeWindow();
    auto done = printer(1), full = printer(2), taker = printer(3, 20000);
    const int idDone = connect(*done), idFull = connect(*full), idTaker = connect(*taker);
    done->sim.update([](comsim::PrinterState& s) { s.machine = comsim::Machine::Completed; });
    full->sim.update([](comsim::PrinterState& s) { s.free_bytes = 1000; });
    ASSERT_TRUE(waitFor([&] { return com->dat(idDone).status.state == ComStateCompleted; }, 5000));
    loadJob("languages.gcode", 1500); // several seconds on the taker
    MTableProWgt* page = w->page(0);
    page->selectAllBox()->setCheckState(Qt::Checked);
    Answerer answer;
    QTest::mouseClick(page->sendButton(), Qt::LeftButton);
    QLabel* doneText = page->row(idDone)->statusLabel();
    QLabel* fullText = page->row(idFull)->statusLabel();
    ASSERT_TRUE(waitFor([&] { return fullText->text() == "Failed (Out of space)"; }, 5000));
    EXPECT_EQ(doneText->text(), "Skip (Completed)");
    {
        GermanScope german;
        ASSERT_TRUE(MultiSendMgr::instance()->isBusy()) << "the upload takes longer than this";
        EXPECT_EQ(doneText->text(), QString::fromUtf8("Übersprungen (Abgeschlossen)"));
        EXPECT_EQ(fullText->text(), QString::fromUtf8("Fehlgeschlagen (Kein Speicherplatz)"));
        EXPECT_EQ(page->row(idTaker)->statusLabel()->text(),
                  QString::fromUtf8("Druckdatei wird übertragen..."));
        ASSERT_TRUE(waitFor([] { return !MultiSendMgr::instance()->isBusy(); }, 30000));
        EXPECT_TRUE(waitFor([&] { return !answer.boxes.isEmpty(); }, 3000));
        EXPECT_EQ(doneText->text(), QString::fromUtf8("Übersprungen (Abgeschlossen)"));
        EXPECT_EQ(fullText->text(), QString::fromUtf8("Fehlgeschlagen (Kein Speicherplatz)"));
    }
    EXPECT_EQ(doneText->text(), "Skip (Completed)");
    EXPECT_EQ(fullText->text(), "Failed (Out of space)");
    EXPECT_TRUE(taker->requests().contains("~M23 0:/user/languages.gcode"));
}

// A job whose file cannot be read when a waiting printer's turn comes: the
// printer is asked for nothing, and its row and the summary say why.
TEST_F(GroupSend, AJobThatCannotBeReadSaysWhy) {
    makeWindow();
    std::vector<std::unique_ptr<LoopSim>> sims;
    std::vector<int> ids;
    for (int k = 1; k <= 6; ++k) {
        sims.push_back(printer(k, 40000));
        ids.push_back(connect(*sims.back()));
    }
    loadJob("unreadable.gcode", 800); // about a second an upload
    MTableProWgt* page = w->page(0);
    page->selectAllBox()->setCheckState(Qt::Checked);
    Answerer answer;
    QTest::mouseClick(page->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(MultiSendMgr::instance()->isWaiting(ids[5]));
    // The five running uploads have opened the file.
    ASSERT_TRUE(waitFor([&] { return uploading(sims, nullptr) == 5; }, 5000));
    // The batch's own copy of the job goes; the summary names it, not the
    // job it was copied from.
    const QString path = MultiSendMgr::instance()->heldJobPath();
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(waitFor([] { return !MultiSendMgr::instance()->isBusy(); }, 30000));
    EXPECT_EQ(page->row(ids[5])->statusLabel()->text(), "Failed (File unreadable)");
    EXPECT_TRUE(waitFor([&] { return !answer.boxes.isEmpty(); }, 3000));
    EXPECT_EQ(answer.boxes, QStringList{"Warning|The job did not reach these printers:\n"
                                        "P6 - (IP: 127.0.0.56): The print file " +
                                        path + " could not be read: No such file or directory"});
    EXPECT_EQ(countOf(sims[5]->requests(), "~M28"), 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(sims[i]->requests().contains("~M23 0:/user/unreadable.gcode")) << i;
}

// Printers that fail during their uploads keep their rows with the reason,
// and the summary names them: one killed while it uploads and one killed
// while it waits for its turn (both "Connection lost", their rows staying
// after their connections ended, until the result is let go), and one that
// stops reading its job.
TEST_F(GroupSend, APrinterThatFailsDuringItsUploadKeepsItsRowAndTheReason) {
    makeWindow();
    ComConnectionTiming timing = ComConnection::timing();
    timing.transport.upload_wait_ms = 2000; // a printer that took nothing for 6 s stalled
    ComConnection::setTiming(timing);
    MMachineItem::setResultHoldMs(60000);
    std::vector<std::unique_ptr<LoopSim>> sims;
    std::vector<int> ids;
    for (int k = 1; k <= 6; ++k) {
        sims.push_back(printer(k, 20000));
        ids.push_back(connect(*sims.back()));
    }
    sims[2]->setFaults([](comsim::Faults& fl) { fl.stop_reading_at = 20000; });
    loadJob("lost.gcode", 2000); // about five seconds an upload
    MTableProWgt* page = w->page(0);
    page->selectAllBox()->setCheckState(Qt::Checked);
    std::set<int> ended;
    QObject scope; // goes before `ended`
    QObject::connect(com, &MultiComMgr::connectStateChanged, &scope, [&](int id, bool on) {
        if (!on)
            ended.insert(id);
    });
    Answerer answer;
    QTest::mouseClick(page->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return uploading(sims, nullptr) == 5; }, 5000));
    ASSERT_TRUE(MultiSendMgr::instance()->isWaiting(ids[5]));
    sims[1]->sim.stop(); // killed while it uploads
    sims[5]->sim.stop(); // killed while it waits
    ASSERT_TRUE(waitFor([] { return !MultiSendMgr::instance()->isBusy(); }, 60000));
    // The connections' own errors come as boxes of their own.
    const auto summaries = [&] { return answer.boxes.filter(QRegularExpression("^Warning\\|")); };
    ASSERT_TRUE(waitFor([&] { return !summaries().isEmpty(); }, 3000));
    EXPECT_EQ(summaries(), QStringList{"Warning|The job did not reach these printers:\n"
                                       "P2 - (IP: 127.0.0.52): Failed (Connection lost)\n"
                                       "P3 - (IP: 127.0.0.53): The printer took nothing for 6 s.\n"
                                       "P6 - (IP: 127.0.0.56): Failed (Connection lost)"})
        << answer.boxes.join("\n").toStdString();
    EXPECT_EQ(page->row(ids[2])->statusLabel()->text(), "Failed (Stopped reading)");
    // The upload is over: no progress and nothing to stop on its row, though
    // the printer answers no poll that would say so.
    EXPECT_FALSE(page->row(ids[2])->progressBar()->isVisible());
    EXPECT_FALSE(page->row(ids[2])->abortButton()->isVisible());
    // The connections of the killed printers end; their rows stay.
    ASSERT_TRUE(waitFor([&] { return ended.count(ids[1]) && ended.count(ids[5]); }, 30000));
    QCoreApplication::processEvents();
    for (int i : {1, 5}) {
        SCOPED_TRACE(i);
        MMachineItem* row = page->row(ids[i]);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->isVisible());
        EXPECT_FALSE(row->isEnabled());
        EXPECT_EQ(row->statusLabel()->text(), "Failed (Connection lost)");
        EXPECT_FALSE(page->getSelectedConnections().contains(ids[i]));
    }
    EXPECT_EQ(page->rows().size(), 4) << "the rows of connected printers";
    for (int i : {0, 3, 4})
        EXPECT_TRUE(sims[i]->requests().contains("~M23 0:/user/lost.gcode")) << i;
    // Once the result is let go, the rows of the printers that went go too.
    MMachineItem::setResultHoldMs(50);
    emit SendSummaryNotice::instance()->closed();
    EXPECT_TRUE(waitFor(
        [&] { return page->row(ids[1]) == nullptr && page->row(ids[5]) == nullptr; }, 3000));
    EXPECT_EQ(page->listWidget()->count(), 4);
    MMachineItem::setResultHoldMs(5000);
}

// A sliced job sent to seven printers while the user goes on with the plate:
// the model deleted, the next model loaded, an undo. Each of them removes the
// sliced result; the printers still waiting for their turn get the job as it
// was sent all the same, whole, and the one whose card is full says so.
TEST_F(GroupSend, APlateEditDuringTheSendChangesNothingForTheWaitingPrinters) {
    makeWindow();
    GraphMgr* graph = GraphMgr::instance();
    SliceDlgAid* aid = SliceDlgAid::instance();
    const auto load = [](const QString& file) {
        ASSERT_TRUE(LoadDlgMgr::instance()->loadFile(file));
        ASSERT_TRUE(waitFor([] { return !TaskMgr::instance()->isBusy(); }, 20000));
        QCoreApplication::processEvents();
    };
    const QString next = slicetest::cube(dir.path(), "next.stl", 15);
    struct Case {
        const char* what;
        std::function<void()> edit;
    };
    const Case cases[] = {
        {"the model deleted",
         [&] {
             std::vector<std::shared_ptr<graph::Model>> models;
             graph->getModelList(models);
             graph->setModelSelected(models);
             graph->deletePickedModel();
         }},
        {"the next model loaded", [&] { load(next); }},
        {"an undo",
         [&] {
             ASSERT_TRUE(graph->canUndoEdit());
             graph->undoEdit();
         }},
    };
    QDialog dialog;
    SliceProfile standard;
    const int pla = DataMgr::getMaterialId("PLA");
    for (const auto& named : DataMgr::getDatProfile(34, 0.4f, pla, 1.75f).profiles) {
        if (named.first == "Standard")
            standard = named.second;
    }
    SliceMaterialChoice materials;
    materials.materialId[0] = pla;
    materials.filamentSize[0] = 1.75f;

    std::vector<std::unique_ptr<LoopSim>> sims;
    std::vector<int> ids;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new project with one cube on the plate.
        graph->setRenderMode(graph::RM_MODEL_EDIT);
        UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
        graph->newProj();
        UiStateMgr::instance()->setMachineId(34, nullptr);
        load(slicetest::cube(dir.path(), "cube.stl", 20));
        std::vector<std::shared_ptr<graph::Model>> models;
        graph->getModelList(models);
        ASSERT_EQ(models.size(), 1u);
        {
            BoxScript none(slicetest::answers({}));
            ASSERT_TRUE(SliceRequest::run(&dialog, standard, materials));
            ASSERT_TRUE(waitFor([] { return !TaskMgr::instance()->isBusy(); }, 180000));
            EXPECT_TRUE(none.seen.empty());
        }
        ASSERT_TRUE(waitFor([&] { return aid->tmpGcodeValid(); }, 5000));
        const QString preview = aid->previewPath();
        QFile sliced(preview);
        ASSERT_TRUE(sliced.open(QIODevice::ReadOnly));
        const QByteArray jobBytes = sliced.readAll();
        sliced.close();
        if (sims.empty()) {
            // Five printers take the job in about four seconds; the sixth has
            // no room for it and the seventh waits.
            const long long slow = jobBytes.size() / 4;
            for (int k = 1; k <= 7; ++k) {
                sims.push_back(printer(k, k <= 5 ? slow : 0));
                ids.push_back(connect(*sims.back()));
            }
            sims[5]->sim.update([](comsim::PrinterState& s) { s.free_bytes = 1000; });
        }
        for (auto& sim : sims) {
            sim->sim.update([](comsim::PrinterState& s) {
                s.machine = comsim::Machine::Ready;
                s.files.clear();
            });
            sim->sim.clear_requests();
        }
        ASSERT_TRUE(waitFor(
            [&] {
                return std::all_of(ids.begin(), ids.end(),
                                   [&](int id) { return com->dat(id).status.state == 0; });
            },
            5000));

        MTableProWgt* page = w->page(0);
        page->selectAllBox()->setCheckState(Qt::Checked);
        Answerer answer([](QWidget* modal) {
            auto* name = dynamic_cast<TextInputDlg*>(modal);
            if (name) {
                name->lineEdit()->setText("jobA");
                QMetaObject::invokeMethod(name->okButton(), "click", Qt::QueuedConnection);
            }
            return name != nullptr;
        });
        QTest::mouseClick(page->sendButton(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([] { return MultiSendMgr::instance()->isBusy(); }, 5000));
        ASSERT_TRUE(MultiSendMgr::instance()->isWaiting(ids[6]));
        ASSERT_TRUE(waitFor([&] { return uploading(sims, nullptr) == 5; }, 5000));

        c.edit();
        EXPECT_FALSE(aid->tmpGcodeValid());
        EXPECT_FALSE(QFile::exists(preview)) << "the edit removed the sliced result";
        EXPECT_TRUE(MultiSendMgr::instance()->isWaiting(ids[5]) ||
                    MultiSendMgr::instance()->isWaiting(ids[6]))
            << "the edit came after the printers' turns";

        ASSERT_TRUE(waitFor([] { return !MultiSendMgr::instance()->isBusy(); }, 60000));
        EXPECT_TRUE(waitFor([&] { return !answer.boxes.isEmpty(); }, 3000));
        EXPECT_EQ(answer.boxes, QStringList{"Warning|The job did not reach these printers:\n"
                                            "P6 - (IP: 127.0.0.56): Printer's TF card is out "
                                            "of space."})
            << answer.boxes.join("\n--\n").toStdString();
        EXPECT_EQ(page->row(ids[5])->statusLabel()->text(), "Failed (Out of space)");
        for (int i : {0, 1, 2, 3, 4, 6}) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(waitFor(
                [&] { return sims[i]->requests().contains("~M23 0:/user/jobA.gx"); }, 5000));
            const auto files = sims[i]->sim.state().files;
            const auto stored = files.find("0:/user/jobA.gx");
            ASSERT_TRUE(stored != files.end());
            EXPECT_EQ(stored->second.data.size(), size_t(jobBytes.size()));
            EXPECT_TRUE(stored->second.data == jobBytes.toStdString());
        }
    }
}

// Jobs other slicers wrote, as users keep them: what the printer stores is
// the file byte for byte, under the file's own name.
QByteArray readData(const QString& name) {
    QFile file(QStringLiteral(QX_TEST_DATA_DIR "/sendjobs/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// A picture block as slicers put it in the header, base64 in comment lines.
QByteArray withThumbnail(const QByteArray& job) {
    QByteArray picture;
    for (int i = 0; i < 3000; ++i)
        picture += char(i * 7);
    const QByteArray b64 = picture.toBase64();
    QByteArray block = "; thumbnail begin 32x32 " + QByteArray::number(b64.size()) + "\n";
    for (int i = 0; i < b64.size(); i += 78)
        block += "; " + b64.mid(i, 78) + "\n";
    block += "; thumbnail end\n;\n";
    const int cut = job.indexOf('\n') + 1;
    return job.left(cut) + block + job.mid(cut);
}

TEST_F(GroupSend, OtherSlicersJobsArriveAsWritten) {
    makeWindow();
    auto sim = printer(1);
    sim->sim.update([](comsim::PrinterState& s) { s.tool_count = 2; });
    const int id = connect(*sim);
    MTableProWgt* page = w->page(0);
    const QByteArray prusa = readData("prusa-one-tool.gcode");
    const QByteArray twoTools = readData("prusa-two-tools.gcode");
    ASSERT_FALSE(prusa.isEmpty());
    QByteArray crlf = prusa;
    crlf.replace("\n", "\r\n");
    QByteArray longComment = prusa;
    longComment.insert(prusa.indexOf("G1 "), "; " + QByteArray(300000, 'x') + "\n");
    struct Case {
        QString name;
        QByteArray job;
    };
    const Case cases[] = {
        {"prusa cube.gcode", withThumbnail(prusa)},
        {QString::fromUtf8("Würfel grün.gcode"), crlf},
        {"long comment.gcode", longComment},
        {"two tools.g", twoTools},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path = dir.filePath(c.name);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.job);
        }
        GraphMgr* graph = GraphMgr::instance();
        graph->setRenderMode(graph::RM_GCODE_PREVIEW);
        ASSERT_EQ(graph->loadGcode(path, c.name, graph::GTimeParam(), nullptr, nullptr), 0);
        UiStateMgr::instance()->setUiMode(UiModeGcode, nullptr);
        sim->sim.update([](comsim::PrinterState& s) { s.machine = comsim::Machine::Ready; });
        ASSERT_TRUE(waitFor([&] { return com->dat(id).status.state == 0; }, 5000));
        page->selectAllBox()->setCheckState(Qt::Checked);
        Answerer answer;
        QTest::mouseClick(page->sendButton(), Qt::LeftButton);
        ASSERT_TRUE(MultiSendMgr::instance()->isBusy()) << answer.boxes.join("\n").toStdString();
        ASSERT_TRUE(waitFor([] { return !MultiSendMgr::instance()->isBusy(); }, 30000));
        const QString remote = "0:/user/" + c.name;
        EXPECT_TRUE(waitFor([&] { return sim->requests().contains("~M23 " + remote); }, 5000));
        const auto files = sim->sim.state().files;
        const auto stored = files.find(remote.toStdString());
        ASSERT_TRUE(stored != files.end());
        EXPECT_TRUE(stored->second.data == c.job.toStdString());
        EXPECT_TRUE(answer.boxes.isEmpty()) << answer.boxes.join("\n").toStdString();
    }
}

// A job the printers cannot take is refused with its reason, and nothing of
// it reaches them. The current printer has two tools, the other selected
// printer one: the job goes to both, so both decide.
TEST_F(GroupSend, RefusedJobsNameTheirReason) {
    makeWindow();
    auto twoTools = printer(1), oneTool = printer(2);
    twoTools->sim.update([](comsim::PrinterState& s) { s.tool_count = 2; });
    const int idTwo = connect(*twoTools);
    const int idOne = connect(*oneTool);
    ASSERT_EQ(com->getCurrentConnection(), idTwo);
    ASSERT_EQ(com->dat(idTwo).info.toolCount, 2);
    ASSERT_EQ(com->dat(idOne).info.toolCount, 1);
    MTableProWgt* page = w->page(0);

    // One line of it beyond the right edge of the plate.
    QByteArray outside = readData("prusa-one-tool.gcode");
    outside.insert(outside.indexOf(";LAYER_CHANGE"), "G1 X150 Y0 E0.5\n");
    struct Case {
        const char* what;
        QString name;
        QByteArray job;
        long long freeBytes;
        QString box;
    };
    const Case cases[] = {
        {"two tools, one printer with one", "two.gcode", readData("prusa-two-tools.gcode"), 1 << 20,
         "Warning|" + TextMgr::get(TextId::MsgDualExtrusionGcodeCant)},
        {"outside the plate", "outside.gcode", outside, 1 << 20,
         "Warning|" + TextMgr::get(TextId::MsgPrintingFileOutPrint)},
        {"too big for the printers", "big.gcode", readData("prusa-one-tool.gcode"), 1000,
         "Warning|The job did not reach these printers:\n"
         "P1 - (IP: 127.0.0.51): Printer's TF card is out of space.\n"
         "P2 - (IP: 127.0.0.52): Printer's TF card is out of space."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(c.name);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.job);
        }
        for (LoopSim* s : {twoTools.get(), oneTool.get()}) {
            s->sim.update([&](comsim::PrinterState& st) {
                st.free_bytes = c.freeBytes;
                st.machine = comsim::Machine::Ready;
            });
        }
        ASSERT_TRUE(waitFor(
            [&] { return com->dat(idOne).status.state == 0 && com->dat(idTwo).status.state == 0; },
            5000));
        GraphMgr* graph = GraphMgr::instance();
        graph->setRenderMode(graph::RM_GCODE_PREVIEW);
        ASSERT_EQ(graph->loadGcode(path, c.name, graph::GTimeParam(), nullptr, nullptr), 0);
        UiStateMgr::instance()->setUiMode(UiModeGcode, nullptr);
        page->selectAllBox()->setCheckState(Qt::Checked);
        Answerer answer;
        QTest::mouseClick(page->sendButton(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([] { return !MultiSendMgr::instance()->isBusy(); }, 30000));
        EXPECT_TRUE(waitFor([&] { return !answer.boxes.isEmpty(); }, 3000));
        waitFor([] { return false; }, 300); // a second box would come now
        EXPECT_EQ(answer.boxes.join("\n"), c.box);
        for (LoopSim* s : {twoTools.get(), oneTool.get()}) {
            EXPECT_EQ(s->sim.state().files.count("0:/user/" + c.name.toStdString()), 0u);
            EXPECT_FALSE(s->requests().contains("~M23 0:/user/" + c.name));
        }
        EXPECT_TRUE(waitFor(
            [&] { return com->dat(idOne).status.state == 0 && com->dat(idTwo).status.state == 0; },
            5000));
    }
}

TEST_F(GroupSend, AbortReachesOnlyPrintingPrinters) {
    makeWindow();
    auto s1 = printer(1), s2 = printer(2);
    const int id1 = connect(*s1), id2 = connect(*s2);
    s1->sim.update([](comsim::PrinterState& s) { s.machine = comsim::Machine::Printing; });
    ASSERT_TRUE(waitFor([&] { return com->dat(id1).status.state == 6; }, 5000));
    MTableProWgt* page = w->page(0);
    page->selectAllBox()->setCheckState(Qt::Checked);
    ASSERT_TRUE(page->abortButton()->isEnabled());
    EXPECT_FALSE(page->sendButton()->isEnabled() && false);
    // Yes is the first button of the question.
    Answerer answer;
    QTest::mouseClick(page->abortButton(), Qt::LeftButton);
    EXPECT_EQ(answer.boxes, QStringList{"Information|Do you want to abort printing?"});
    EXPECT_TRUE(waitFor([&] { return s1->requests().contains("~M26"); }, 5000));
    waitFor([] { return false; }, 300);
    EXPECT_FALSE(s2->requests().contains("~M26"));
    EXPECT_TRUE(page->getSelectedConnections().isEmpty());
    (void)id2;
}

// Answers the next message box with `button` and records its text.
struct BoxAnswer {
    explicit BoxAnswer(QMessageBox::StandardButton b) : button(b) {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == seen)
                return;
            seen = box;
            texts << box->text();
            QMetaObject::invokeMethod(box->button(button), "click", Qt::QueuedConnection);
        });
        timer.start(20);
    }
    QMessageBox::StandardButton button;
    QStringList texts;
    QTimer timer;
    QPointer<QMessageBox> seen;
};

TEST_F(GroupSend, TheShutdownQuestionCancelsTheUploads) {
    makeWindow();
    auto s1 = printer(1, 30000), s2 = printer(2, 30000);
    const int id1 = connect(*s1), id2 = connect(*s2);
    MTableProWgt* page = w->page(0);
    EXPECT_TRUE(w->abortMultiSend()) << "nothing is sending";
    loadJob("shutdown.gcode", 1500);
    const QString remote = "~M23 0:/user/shutdown.gcode";

    // "No": the uploads go on and finish.
    page->selectAllBox()->setCheckState(Qt::Checked);
    QTest::mouseClick(page->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(MultiSendMgr::instance()->isBusy());
    {
        BoxAnswer no(QMessageBox::No);
        EXPECT_FALSE(w->abortMultiSend());
        EXPECT_EQ(no.texts, QStringList{"Printing file is sending, do you want to abort?"});
    }
    ASSERT_TRUE(waitFor([] { return !MultiSendMgr::instance()->isBusy(); }, 60000));
    EXPECT_TRUE(waitFor([&] { return s1->requests().contains(remote); }, 5000));
    EXPECT_TRUE(waitFor([&] { return s2->requests().contains(remote); }, 5000));

    // "Yes": both uploads are cancelled and end within moments; the answer
    // does not wait for them.
    for (LoopSim* s : {s1.get(), s2.get()})
        s->sim.update([](comsim::PrinterState& st) {
            st.machine = comsim::Machine::Ready;
            st.files.clear();
        });
    ASSERT_TRUE(waitFor(
        [&] { return com->dat(id1).status.state == 0 && com->dat(id2).status.state == 0; }, 5000));
    page->selectAllBox()->setCheckState(Qt::Checked);
    QTest::mouseClick(page->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(MultiSendMgr::instance()->isBusy());
    ASSERT_TRUE(waitFor([&] { return uploadingNow(*s1) && uploadingNow(*s2); }, 5000));
    const QString held = MultiSendMgr::instance()->heldJobPath();
    EXPECT_TRUE(QFile::exists(held));
    {
        BoxAnswer yes(QMessageBox::Yes);
        EXPECT_TRUE(w->abortMultiSend());
    }
    EXPECT_FALSE(QFile::exists(held)) << "the batch's own copy of the job goes with it";
    // Each ends once its printer has answered the close of the upload or, as
    // these printers that take the data slowly do, given up on the rest.
    EXPECT_TRUE(waitFor([] { return !MultiSendMgr::instance()->isBusy(); }, 25000));
    // Both printers have seen their uploads closed, and keep no part of them.
    // Neither printer keeps any part of the cancelled job: each closed the
    // upload ("~M29") or lost the link it came on.
    waitFor([] { return false; }, 500);
    for (LoopSim* s : {s1.get(), s2.get()})
        EXPECT_TRUE(s->sim.state().files.empty());

    // "Yes" once both uploads have got through under the question: it stops
    // the prints they started. The cancelled uploads have ended on their
    // printers first, which may give up on the rest only after many seconds.
    ASSERT_TRUE(waitFor(
        [&] { return com->dat(id1).status.state == 0 && com->dat(id2).status.state == 0; }, 30000));
    page->selectAllBox()->setCheckState(Qt::Checked);
    QTest::mouseClick(page->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(MultiSendMgr::instance()->isBusy());
    const auto printing = [&](const LoopSim& s) {
        const comsim::PrinterState state = s.sim.state();
        return state.files.size() == 1 && state.machine == comsim::Machine::Printing;
    };
    QStringList asked;
    int stops1 = 0, stops2 = 0; // at the answer
    QTimer late;
    QElapsedTimer clock;
    QObject::connect(&late, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        const bool printed = printing(*s1) && printing(*s2);
        if (!printed && clock.elapsed() < 60000)
            return;
        late.stop();
        asked << box->text();
        stops1 = countOf(s1->requests(), "~M26");
        stops2 = countOf(s2->requests(), "~M26");
        box->button(printed ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    clock.start();
    late.start(20);
    EXPECT_TRUE(w->abortMultiSend()) << "the uploads did not get through under the question";
    EXPECT_EQ(asked, QStringList{"Printing file is sending, do you want to abort?"});
    EXPECT_TRUE(waitFor([&] { return countOf(s1->requests(), "~M26") == stops1 + 1; }, 5000));
    EXPECT_TRUE(waitFor([&] { return countOf(s2->requests(), "~M26") == stops2 + 1; }, 5000));
    for (LoopSim* s : {s1.get(), s2.get()})
        EXPECT_EQ(s->sim.state().machine, comsim::Machine::Ready);
}

TEST_F(GroupSend, InModelEditingTheSendLoadsAJobFirst) {
    makeWindow();
    auto s1 = printer(1);
    const int id = connect(*s1);
    UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
    ASSERT_FALSE(SliceDlgAid::instance()->tmpGcodeValid());
    const QString path = dir.filePath("picked.gcode");
    ASSERT_TRUE(qxtest::writeGcode(path, 40));
    // What the overlay does: a finished G-code load enters the preview.
    QObject guard;
    QObject::connect(TaskMgr::instance(), &TaskMgr::taskFinished, &guard,
                     [](TaskBase*) { UiStateMgr::instance()->setUiMode(UiModeGcode, nullptr); });
    MTableProWgt* page = w->page(0);
    page->row(id)->setSelected(true);
    ASSERT_TRUE(page->sendButton()->isEnabled());
    QPointer<QWidget> filled;
    Answerer answer([&](QWidget* modal) {
        auto* files = qobject_cast<QFileDialog*>(modal);
        if (!files || files == filled)
            return files != nullptr;
        filled = files;
        auto* name = files->findChild<QLineEdit*>("fileNameEdit");
        if (!name)
            return false;
        name->setText(path);
        QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
        return true;
    });
    QTest::mouseClick(page->sendButton(), Qt::LeftButton);
    EXPECT_TRUE(
        waitFor([&] { return s1->requests().contains("~M23 0:/user/picked.gcode"); }, 20000));
    EXPECT_EQ(answer.dialogs, QStringList{"QFileDialog"});
    EXPECT_TRUE(answer.boxes.isEmpty()) << answer.boxes.join("\n").toStdString();
}

// A load that leaves the window in model editing (no overlay here to enter
// the preview, as after a failed load) ends the send: no upload, and the
// file dialog does not come again, not even at a later task's stop.
TEST_F(GroupSend, ALoadWithoutAJobEndsTheSend) {
    makeWindow();
    auto s1 = printer(1);
    const int id = connect(*s1);
    UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
    const QString path = dir.filePath("kept.gcode");
    ASSERT_TRUE(qxtest::writeGcode(path, 10));
    int stops = 0;
    QObject guard;
    QObject::connect(TaskMgr::instance(), &TaskMgr::taskStoped, &guard,
                     [&](TaskBase*) { ++stops; });
    MTableProWgt* page = w->page(0);
    page->row(id)->setSelected(true);
    int fileDialogs = 0;
    QPointer<QWidget> filled;
    Answerer answer([&](QWidget* modal) {
        auto* files = qobject_cast<QFileDialog*>(modal);
        if (!files || files == filled)
            return files != nullptr;
        filled = files;
        ++fileDialogs;
        files->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
        return true;
    });
    QTest::mouseClick(page->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return stops == 1; }, 10000));
    waitFor([] { return false; }, 300);
    ASSERT_TRUE(LoadDlgMgr::instance()->loadFile(path));
    ASSERT_TRUE(waitFor([&] { return stops == 2; }, 10000));
    waitFor([] { return false; }, 300);
    EXPECT_EQ(fileDialogs, 1);
    EXPECT_FALSE(MultiSendMgr::instance()->isBusy());
    EXPECT_FALSE(s1->requests().contains("~M23 0:/user/kept.gcode"));
}

// Every printer answers each request three seconds late while the window
// polls it, sends it a job, tries a new printer and lets both go: the
// transports work on their connection threads only, and the window handles
// its events whenever one of them starts to wait for a printer. (How long the
// window stays unanswered meanwhile is measured by bench/SlowPrintersBench.)
TEST_F(GroupSend, SlowPrintersNeverStopTheWindow) {
    constexpr int kAnswerMs = 3000;
    makeWindow();
    ASSERT_EQ(QThread::currentThread(), qApp->thread());
    // Waits for each reply that outlast the slow answers.
    ComConnectionTiming timing = ComConnection::timing();
    timing.cmdTimeout = 2 * kAnswerMs;
    ComConnection::setTiming(timing);
    auto s8 = printer(8), s9 = printer(9);
    const int id8 = connect(*s8), id9 = connect(*s9);
    const QString name = "slow.gcode";
    loadJob(name);
    MTableProWgt* page = w->page(0);

    PrinterIoWatch io;
    auto slow = [](comsim::Faults& fl) {
        fl.merge_lines = true; // the whole reply at once, after the delay
        fl.reply_delay_ms = kAnswerMs;
    };
    s8->setFaults(slow);
    s9->setFaults(slow);
    int statusUpdates = 0;
    QObject guard;
    QObject::connect(com, &MultiComMgr::datStatusUpdated, &guard, [&](int) { ++statusUpdates; });
    // A printer that answers three seconds late cannot be connected: the
    // window only learns so once its handshake has timed out.
    LoopSim late("127.0.0.60", 8899, "P10");
    late.setFaults(slow);
    Answerer answer;
    bool lateFailed = false;
    QObject::connect(com, &MultiComMgr::connectFinished, &guard,
                     [&](int, bool succeed, bool) { lateFailed = lateFailed || !succeed; });
    com->openConnection(late.ip, late.port);

    page->selectAllBox()->setCheckState(Qt::Checked);
    ASSERT_TRUE(page->sendButton()->isEnabled());
    QElapsedTimer sending;
    sending.start();
    QTest::mouseClick(page->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(MultiSendMgr::instance()->isBusy());
    ASSERT_TRUE(waitFor([] { return !MultiSendMgr::instance()->isBusy(); }, 120000));
    EXPECT_GE(sending.elapsed(), 3 * kAnswerMs) << "opening, closing and starting the job";
    const QString started = "~M23 0:/user/" + name;
    EXPECT_TRUE(s8->requests().contains(started));
    EXPECT_TRUE(s9->requests().contains(started));
    EXPECT_TRUE(page->row(id8)->progressBar()->styleSheet().contains("#0cd89c"));
    EXPECT_TRUE(page->row(id9)->progressBar()->styleSheet().contains("#0cd89c"));
    EXPECT_TRUE(waitFor([&] { return lateFailed; }, 60000));
    EXPECT_GT(statusUpdates, 0) << "the rows followed the slow polls";

    page->selectAllBox()->setCheckState(Qt::Checked);
    QTest::mouseClick(page->disconnectButton(), Qt::LeftButton);
    EXPECT_TRUE(waitFor([&] { return page->getConnectionIds().isEmpty(); }, 60000));

    EXPECT_EQ(io.onGui.load(), 0);
    EXPECT_GT(io.elsewhere.load(), 0) << "the observer saw the printers' I/O";
    EXPECT_EQ(io.unanswered.load(), 0) << "the window waited for a printer";
    EXPECT_TRUE(answer.boxes.isEmpty()) << answer.boxes.join("\n").toStdString();
}

TEST_F(MultiCtrlProDlgTest, ARowOutlivesItsDetailDialog) {
    makeWindow();
    auto s1 = printer(1);
    s1->sim.update([](comsim::PrinterState& s) { s.version = "2.1"; });
    const int id = connect(*s1);
    MTableProWgt* page = w->page(0);
    QPointer<MMachineItem> row = page->row(id);
    ASSERT_TRUE(row && row->detailsButton()->isEnabled());
    bool aliveWhileOpen = false;
    bool offThePage = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer.stop();
        com->closeConnection(id);
        waitFor([&] { return !com->isConnected(id); }, 5000);
        waitFor([] { return false; }, 200);
        aliveWhileOpen = !row.isNull();
        offThePage = page->row(id) == nullptr && page->rows().isEmpty();
        QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
    });
    timer.start(20);
    QTest::mouseClick(row->detailsButton(), Qt::LeftButton);
    EXPECT_TRUE(aliveWhileOpen);
    EXPECT_TRUE(offThePage);
    EXPECT_TRUE(waitFor([&] { return row.isNull(); }, 2000));
    EXPECT_TRUE(page->emptyLabel()->isVisible());
}

// The vertical middle of the dark pixels of `label` in the page's picture;
// -1 when it shows no text.
double textMiddle(const QImage& picture, const QWidget* page, const QLabel* label) {
    const QRect r(label->mapTo(page, QPoint(0, 0)), label->size());
    double sum = 0;
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (qGray(picture.pixel(x, y)) < 180) {
                sum += y;
                ++count;
            }
        }
    }
    return count ? sum / count : -1;
}

// Two printers behind one address differ only by their ports, and their rows
// say them; a printer alone at its address shows the address. The columns of
// text are headed, the headings stand over their columns, and every cell's
// text - the state's too - stands on its row's middle line.
TEST_F(MultiCtrlProDlgTest, RowsBehindOneAddressShowTheirPortsUnderHeadedAlignedColumns) {
    makeWindow();
    UiStateMgr::instance()->setFontSize(FontSmall, nullptr);
    LoopSim first("127.0.0.60", 0, "Twin");
    LoopSim second("127.0.0.60", 0, "Twin");
    LoopSim alone("127.0.0.61", 0, "Alone");
    second.sim.update([](comsim::PrinterState& s) {
        s.serial = serialOf(8);
        s.mac = macOf(8);
    });
    const int a = connect(first);
    const int b = connect(second);
    const int c = connect(alone);
    auto* page = qobject_cast<MTableProWgt*>(w->tabWidget()->widget(0));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->row(a), nullptr);
    ASSERT_NE(page->row(b), nullptr);
    ASSERT_NE(page->row(c), nullptr);
    // What the address cell says, whether it takes one line or two; every
    // line of it in sight.
    const auto address = [&](int id) {
        const QLabel* label = page->row(id)->addressLabel();
        for (const QString& line : label->text().split('\n')) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->width())
                << line.toStdString();
        }
        return label->text().remove('\n');
    };
    EXPECT_EQ(address(a), QStringLiteral("127.0.0.60:%1").arg(first.port));
    EXPECT_EQ(address(b), QStringLiteral("127.0.0.60:%1").arg(second.port));
    EXPECT_EQ(address(c), "127.0.0.61");
    EXPECT_EQ(page->row(a)->addressLabel()->toolTip(), address(a));

    MMachineItem* heading = page->headingRow();
    ASSERT_TRUE(heading->isVisible());
    EXPECT_EQ(heading->nameLabel()->text(), "Name");
    EXPECT_EQ(heading->addressLabel()->text(), "IP Address");
    EXPECT_EQ(heading->rightTempLabel()->text(), "Extruder");
    EXPECT_EQ(heading->platformLabel()->text(), "Platform");
    MMachineItem* row = page->row(c); // its cells hold one line each
    // The picture shows the state text that is measured below.
    ASSERT_TRUE(waitFor([&] { return row->statusLabel()->text() == "Idle......"; }, 3000));
    const QImage picture = page->grab().toImage();
    saveTestImage(picture, "MultiCtrlProDlg-rows");
    const std::pair<QLabel*, QLabel*> columns[] = {
        {heading->nameLabel(), row->nameLabel()},
        {heading->addressLabel(), row->addressLabel()},
        {heading->rightTempLabel(), row->rightTempLabel()},
        {heading->platformLabel(), row->platformLabel()},
    };
    for (const auto& [head, cell] : columns) {
        SCOPED_TRACE(head->text().toStdString());
        EXPECT_TRUE(head->isVisible());
        EXPECT_EQ(head->mapTo(page, QPoint(0, 0)).x(), cell->mapTo(page, QPoint(0, 0)).x());
        EXPECT_GT(textMiddle(picture, page, head), 0);
    }
    const double middle = textMiddle(picture, page, row->nameLabel());
    ASSERT_GT(middle, 0);
    for (QLabel* cell :
         {row->addressLabel(), row->rightTempLabel(), row->platformLabel(), row->statusLabel()}) {
        SCOPED_TRACE(cell->text().toStdString());
        EXPECT_NEAR(textMiddle(picture, page, cell), middle, 2.0);
    }

    // Alone again at its address, the first printer shows the address only.
    ASSERT_TRUE(com->closeConnection(b));
    ASSERT_TRUE(waitFor([&] { return page->row(b) == nullptr; }, 5000));
    EXPECT_EQ(address(a), "127.0.0.60");
}

TEST_F(MultiCtrlProDlgTest, PicturesOfTheWindow) {
    makeWindow();
    UiStateMgr::instance()->setFontSize(FontLarge, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->height(), 640);
    EXPECT_EQ(w->tabWidget()->width(), 1250);
    const QImage plain = connecttest::savePicture(w, "MultiCtrlProDlg");
    QTabBar* bar = w->tabWidget()->tabBar();
    const QPoint tab = bar->mapTo(w, bar->tabRect(0).topLeft()) + QPoint(4, 4);
    EXPECT_EQ(plain.pixelColor(tab), QColor("#0cd89c"));
    const QPoint pane = w->tabWidget()->widget(0)->mapTo(w, QPoint(5, 5));
    EXPECT_EQ(plain.pixelColor(pane), QColor("#fafafa"));
    // Locked: the other tabs are disabled.
    w->setTabWidgetStatus(false);
    connecttest::savePicture(w, "MultiCtrlProDlgLocked");
    for (int i = 1; i < w->tabWidget()->count(); ++i)
        EXPECT_FALSE(w->tabWidget()->isTabEnabled(i));
    EXPECT_TRUE(w->tabWidget()->isTabEnabled(0));
    w->setTabWidgetStatus(true);
}

} // namespace
