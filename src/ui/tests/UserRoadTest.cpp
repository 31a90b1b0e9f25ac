// A new user's road through the whole program, driven through its widgets
// alone: start, open a model, lay it flat, move it, slice it, preview the
// G-code, connect a printer simulator and print on it, close. The program
// starts as main starts it, in this process, so that the test can click its
// widgets; the printer simulator listens on loopback in this process too, so
// that the test reads what it received. After each step the window's picture
// is saved as "NN-step.png" and checked.
//
// The road also fails where a user's would: without the slicing engine it
// ends at the slice with the error box, and on a printer without free space
// it ends at the upload with the upload's error.

#include "src/ui/app/MainWindow.h"
#include "support/TaskRecorder.h"

#include "com/sim/PrinterSim.h"
#include "com/src/NetDiscovery.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/StlParser.h"
#include "src/back/ConfigMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/PathMgr.h"
#include "src/back/TaskMgr.h"
#include "src/printer/MultiComMgr.h"
#include "src/printer/MultiSendMgr.h"
#include "src/ui/app/Application.h"
#include "src/ui/app/ProgramEntry.h"
#include "src/ui/dialogs/PrefDlg.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/frame/Ip4Edit.h"
#include "src/ui/frame/TextInputDlg.h"
#include "src/ui/printer/ConnectMachineDlg.h"
#include "src/ui/printer/MMachineItem.h"
#include "src/ui/printer/MTableProWgt.h"
#include "src/ui/printer/MultiCtrlProDlg.h"
#include "src/ui/slice/SliceDlgSimple.h"
#include "src/ui/view/GCtrlWgt.h"
#include "src/ui/view/GInfoWgt.h"
#include "src/ui/view/GPreviewWgt.h"
#include "src/ui/view/GTextWgt.h"
#include "src/ui/view/MainSideMenu.h"
#include "src/ui/view/ModelBtnWgt.h"
#include "src/ui/view/ModelListWgt.h"
#include "src/ui/view/MoveDlg.h"
#include "src/ui/view/OverlayIconBtn.h"
#include "src/ui/view/OverlayMenu.h"
#include "src/ui/view/RotateDlg.h"
#include "src/ui/view/ScaleDlg.h"
#include "src/ui/view/SideMenuBtn.h"
#include "src/ui/view/SideMenuDlg.h"
#include "src/ui/view/SliceBtn.h"
#include "src/ui/view/StatusBar.h"
#include "support/BoxScript.h"
#include "support/QtPrinters.h"
#include "support/UiTestApp.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <unistd.h>

namespace {

enum class Road { Printing, SlicerMissing, PrinterFull };

const char* roadName(Road road) {
    switch (road) {
    case Road::Printing:
        return "Printing";
    case Road::SlicerMissing:
        return "SlicerMissing";
    case Road::PrinterFull:
        return "PrinterFull";
    }
    return "";
}

// What a modal widget showed.
struct Seen {
    QString className;
    QString title;
    QString text;
};

QString describe(const std::vector<Seen>& seen) {
    QStringList out;
    for (const Seen& s : seen) {
        out << s.className + " \"" + s.title + "\": " + s.text;
    }
    return out.join("; ");
}

// Answers the modal widgets of the road in order, one answer each. A modal
// widget no answer waits for is recorded as unexpected and closed (No, or its
// first button; a dialog is rejected), so that a wrong turn ends in a failed
// check rather than a hung test.
class Modals : public QObject {
public:
    using Answer = std::function<void(QWidget*)>;

    Modals() {
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_timer.start(20);
    }

    void expect(Answer answer) { m_answers.push_back(std::move(answer)); }
    bool answered() const { return m_answers.empty() && !m_busy; }
    void dropAnswers() { m_answers.clear(); }

    std::vector<Seen> seen;
    std::vector<Seen> unexpected;

private:
    void tick() {
        if (m_last && !m_last->isVisible()) {
            m_last = nullptr; // a dialog shown again is a new question
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (m_busy || !modal || !modal->isVisible() || modal == m_last.data()) {
            return;
        }
        // A box that only says what the program waits for (the close's) asks
        // nothing and goes by itself.
        if (modal->inherits("WaitBox")) {
            return;
        }
        m_last = modal;
        Seen s{QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle(), {}};
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            s.text = box->text();
        }
        seen.push_back(s);
        if (!m_answers.empty()) {
            Answer answer = std::move(m_answers.front());
            m_answers.pop_front();
            m_busy = true;
            answer(modal);
            m_busy = false;
            return;
        }
        unexpected.push_back(s);
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            QAbstractButton* no = box->button(QMessageBox::No);
            QAbstractButton* button = no ? no : box->buttons().value(0);
            QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        }
    }

    std::deque<Answer> m_answers;
    QPointer<QWidget> m_last;
    bool m_busy = false;
    QTimer m_timer;
};

// Lets the window take in what happened and draw it.
void settle(int ms = 300) {
    qxtest::waitFor([] { return !TaskMgr::instance()->isBusy(); }, 120000);
    QTest::qWait(ms);
}

QAction* entry(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions()) {
        if (a->text() == text) {
            return a;
        }
        if (a->menu()) {
            if (QAction* inner = entry(a->menu(), text)) {
                return inner;
            }
        }
    }
    return nullptr;
}

// Triggers a menu entry as a click on it does.
bool choose(QMenu* menu, const QString& text) {
    QAction* a = entry(menu, text);
    if (!a || !a->isEnabled()) {
        ADD_FAILURE() << "no enabled entry " << text.toStdString();
        return false;
    }
    a->trigger();
    return true;
}

QPushButton* buttonWithText(QWidget* parent, const QString& text) {
    for (QPushButton* b : parent->findChildren<QPushButton*>()) {
        if (b->text().remove('&') == text && b->isVisible()) {
            return b;
        }
    }
    return nullptr;
}

void clickLater(QAbstractButton* button) {
    QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
}

bool near(QRgb pixel, const QColor& colour, int tolerance = 8) {
    return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
           std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// Pixels of `area` in `picture` that differ from `empty`: the part of the
// picture something covers.
struct Cover {
    int count = 0;
    QRect box;
    double centreX = 0;
};

Cover coverOf(const QImage& picture, const QImage& empty, const QRect& area) {
    Cover c;
    double sumX = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb a = picture.pixel(x, y);
            const QRgb b = empty.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                    std::abs(qBlue(a) - qBlue(b)) >
                40) {
                ++c.count;
                sumX += x;
                c.box |= QRect(x, y, 1, 1);
            }
        }
    }
    c.centreX = c.count ? sumX / c.count : 0;
    return c;
}

int countNear(const QImage& picture, const QRect& area, const QColor& colour, int tolerance = 8) {
    int count = 0;
    const QRect r = area.intersected(picture.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            count += near(picture.pixel(x, y), colour, tolerance);
        }
    }
    return count;
}

// The commonest colour of the pixels of `area` that differ from `empty`.
QRgb commonest(const QImage& picture, const QImage& empty, const QRect& area) {
    QHash<QRgb, int> counts;
    const QRect r = area.intersected(picture.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (picture.pixel(x, y) != empty.pixel(x, y)) {
                ++counts[picture.pixel(x, y)];
            }
        }
    }
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return best;
}

// The multi-printer window, a window of its own.
MultiCtrlProDlg* multiWindow() {
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* multi = dynamic_cast<MultiCtrlProDlg*>(w)) {
            return multi;
        }
    }
    return nullptr;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A standing plate 40 x 5 x 20 mm as binary STL.
bool writePlate(const QString& path) {
    auto mesh = std::make_shared<qxmesh::Mesh>("plate");
    // Centred over the origin, the plate's centre, as an exported part is.
    const float x = 20, y = 2.5f, z = 20;
    mesh->vertices = {{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0},
                      {-x, -y, z}, {x, -y, z}, {x, y, z}, {-x, y, z}};
    mesh->indices = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                     1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
    mesh->generateNormal();
    mesh->updateBoundingBox();
    qxmesh::MeshList meshes{{mesh, qxmesh::Matrix4::identity}};
    qxmesh::STLParser parser;
    return parser.saveMesh(path.toStdString(), meshes, true, nullptr) == 0;
}

// The road, step by step, over the program's own window.
class Driver {
public:
    Driver(Road road, comsim::PrinterSim& sim, unsigned short port, const QString& model,
           const QString& pictures)
        : m_road(road), m_sim(sim), m_port(port), m_model(model), m_pictures(pictures) {}

    // Runs from the event loop once the window is up; ends by closing it.
    void run();

    Modals modals;
    QString previewPath; // the slicing result the preview showed
    bool closed = false;

private:
    bool step(const char* name, void (Driver::*body)());
    void start();
    void open();
    void layFlat();
    void move();
    void slice();
    void preview();
    void connectPrinter();
    void print();
    void close();

    QImage shot(const char* name);
    QWidget* viewport() const { return m_w->view()->viewport(); }
    // Where a point of the scene shows in the window's picture.
    QPoint onPicture(const qxmesh::Vector3& p) const;
    QPoint onViewport(const qxmesh::Vector3& p) const;
    QRect viewRect() const;
    QRect sceneArea() const;
    QPoint toPicture(QWidget* w, QPoint p) const;
    QRect pictureRect(QWidget* w) const;
    void aabb(QVector3D& min, QVector3D& max) const;
    MainSideMenu* sideMenu() const;
    void clickSide(sidemenu::Button b);
    void drag(QPoint from, QPoint to, const std::function<void()>& midway);
    bool noUnexpected(const char* where);

    Road m_road;
    comsim::PrinterSim& m_sim;
    unsigned short m_port;
    QString m_model;
    QString m_pictures;
    MainWindow* m_w = nullptr;
    OverlayMenu* m_ov = nullptr;
    int m_shots = 0;
    QString m_step;
    bool m_stopped = false; // the road ended where it should
    QImage m_emptyFront, m_emptyTop, m_sliced;
};

QImage Driver::shot(const char* name) {
    // Everything drawn before the picture: the view repaints on its own timer.
    QTest::qWait(150);
    m_w->view()->viewport()->repaint();
    QCoreApplication::processEvents();
    QImage picture = m_w->windowHandle()->screen()->grabWindow(m_w->winId()).toImage();
    picture = picture.convertToFormat(QImage::Format_RGB32);
    const QString file =
        QStringLiteral("%1/%2-%3.png").arg(m_pictures).arg(++m_shots, 2, 10, QChar('0')).arg(name);
    picture.save(file);
    return picture;
}

QRect Driver::viewRect() const {
    return QRect(viewport()->mapTo(m_w, QPoint(0, 0)), viewport()->size());
}

// Where a point of a widget shows in the window's picture. The panels over
// the view live in the overlay, which the view's scene holds over its
// whole viewport.
QPoint Driver::toPicture(QWidget* w, QPoint p) const {
    if (w == m_ov || m_ov->isAncestorOf(w)) {
        return w->mapTo(m_ov, p) + viewRect().topLeft();
    }
    return w->mapTo(m_w, p);
}

QRect Driver::pictureRect(QWidget* w) const {
    return QRect(toPicture(w, QPoint(0, 0)), w->size());
}

// The part of the view where the plate and the model show, clear of the
// panels over the view's edges (the tool panels open beside the side menu).
QRect Driver::sceneArea() const {
    return viewRect().adjusted(250, 100, -400, -160);
}

QPoint Driver::onViewport(const qxmesh::Vector3& p) const {
    const qxmesh::Vector3 at = graph::Singleton<graph::Scene>::instance()->sceneToViewport(p);
    return QPoint(int(std::lround(at.x)), viewport()->height() - int(std::lround(at.y)));
}

QPoint Driver::onPicture(const qxmesh::Vector3& p) const {
    return viewport()->mapTo(m_w, onViewport(p));
}

void Driver::aabb(QVector3D& min, QVector3D& max) const {
    GraphMgr::instance()->getModelAabb(min, max, false);
}

MainSideMenu* Driver::sideMenu() const {
    return static_cast<MainSideMenu*>(m_ov->panel(overlay::SideMenu));
}

// Clicks a side menu button; one whose panel is open already stays so.
void Driver::clickSide(sidemenu::Button b) {
    SideMenuDlg* panel = sideMenu()->panel(b);
    if (panel && panel->isVisible()) {
        return;
    }
    QTest::mouseClick(sideMenu()->button(b), Qt::LeftButton);
    QTest::qWait(100);
}

// A drag on the 3-D view with the left button held: press, moves in small
// steps, release. `midway` runs with the button still down, halfway.
void Driver::drag(QPoint from, QPoint to, const std::function<void()>& midway) {
    QWidget* vp = viewport();
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, from);
    const int steps = 20;
    for (int i = 1; i <= steps; ++i) {
        const QPoint at = from + (to - from) * i / steps;
        QMouseEvent e(QEvent::MouseMove, at, vp->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
        QTest::qWait(15);
        if (i == steps / 2 && midway) {
            midway();
        }
    }
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, to);
}

bool Driver::noUnexpected(const char* where) {
    EXPECT_TRUE(modals.unexpected.empty())
        << where << ": boxes nobody waited for: " << describe(modals.unexpected).toStdString();
    return modals.unexpected.empty();
}

bool Driver::step(const char* name, void (Driver::*body)()) {
    m_step = QString::fromLatin1(name);
    SCOPED_TRACE(std::string("step \"") + name + "\"");
    (this->*body)();
    if (testing::Test::HasFailure()) {
        ADD_FAILURE() << "the road ends at step \"" << name << "\"";
        return false;
    }
    return !m_stopped;
}

void Driver::run() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* w = qobject_cast<MainWindow*>(top)) {
            m_w = w;
        }
    }
    if (!m_w) {
        ADD_FAILURE() << "no main window";
        QCoreApplication::exit(1);
        return;
    }
    m_ov = m_w->overlayMenu();
    const bool whole = step("start", &Driver::start) && step("open", &Driver::open) &&
                       step("lay flat", &Driver::layFlat) && step("move", &Driver::move) &&
                       step("slice", &Driver::slice) && step("preview", &Driver::preview) &&
                       step("connect", &Driver::connectPrinter) && step("print", &Driver::print);
    (void)whole;
    close();
}

// 1. The empty plate as a new user first sees it.
void Driver::start() {
    // The first run asks for the machine once the window is there: the
    // offered one is the simulator's.
    modals.expect([](QWidget* w) { QMetaObject::invokeMethod(w, "accept", Qt::QueuedConnection); });
    ASSERT_TRUE(qxtest::waitFor([&] { return modals.answered(); }, 20000)) << "no machine choice";
    m_w->resize(1280, 800);
    ASSERT_TRUE(qxtest::waitFor([&] { return m_w->size() == QSize(1280, 800); }, 5000))
        << m_w->width() << "x" << m_w->height();
    settle(500);
    const QImage picture = shot("start");

    const QSize o = m_ov->size();
    SliceBtn* slice = m_ov->sliceButton();
    EXPECT_TRUE(slice->isVisible());
    EXPECT_EQ(slice->text(), "Start Slicing");
    EXPECT_FALSE(slice->isEnabled());
    const QRect s = slice->geometry();
    EXPECT_LE(std::abs(s.center().x() - o.width() / 2), 2) << s.x() << " of " << o.width();
    EXPECT_LE(s.top(), overlay::kEdge + overlay::kShadowMargin);

    MainSideMenu* side = sideMenu();
    EXPECT_TRUE(side->isVisible());
    const QRect m = side->geometry();
    EXPECT_GE(m.right(), o.width() - overlay::kEdge - overlay::kShadowMargin - 2);
    EXPECT_LE(std::abs(m.center().y() - o.height() / 2), 2) << m.y() << " of " << o.height();
    EXPECT_TRUE(side->button(sidemenu::View)->isChecked());
    for (int b = sidemenu::Move; b <= sidemenu::PrimeTower; ++b) {
        EXPECT_FALSE(side->button(sidemenu::Button(b))->isEnabled()) << "side button " << b;
    }
    EXPECT_EQ(m_ov->modelButton()->pos(), QPoint(20, 20));
    EXPECT_FALSE(m_ov->panel(overlay::StatusBarPanel)->isVisible());

    // The plate's centre shows the plate, and the same pixel shows the
    // model after the open; pictures of the empty plate from the front and
    // from above tell later which pixels the model covers.
    EXPECT_FALSE(picture.isNull());
    ASSERT_TRUE(choose(m_w->viewMenu(), "Front View"));
    m_emptyFront = shot("start-front");
    ASSERT_TRUE(choose(m_w->viewMenu(), "Top View"));
    m_emptyTop = shot("start-top");
    ASSERT_TRUE(choose(m_w->viewMenu(), "Home View"));
    settle();

    // A newly imported model is not laid out on this road, so that the user
    // finds it standing as the file has it.
    modals.expect([](QWidget* w) {
        auto* dlg = dynamic_cast<PrefDlg*>(w);
        if (!dlg) {
            return;
        }
        ComboBox* layout = dlg->list(PrefDlg::AutoLayout);
        layout->setCurrentIndex(layout->findText("No"));
        clickLater(buttonWithText(dlg, "OK"));
    });
    ASSERT_TRUE(choose(m_w->fileMenu(), "Preferences"));
    ASSERT_TRUE(qxtest::waitFor([&] { return modals.answered(); }, 5000));
    settle();
    EXPECT_FALSE(ConfigMgr::instance()->autoLayout);
    noUnexpected("start");
}

// 2. File > Open, plate.stl.
void Driver::open() {
    const QImage before = shot("before-open");
    modals.expect(BoxScript::choose({m_model}));
    ASSERT_TRUE(choose(m_w->fileMenu(), "Load File..."));
    ASSERT_TRUE(qxtest::waitFor([] { return GraphMgr::instance()->getModelCnt() == 1; }, 60000));
    settle(500);
    const QImage picture = shot("open");

    QVector3D min, max;
    aabb(min, max);
    EXPECT_NEAR(max.x() - min.x(), 40, 0.01);
    EXPECT_NEAR(max.y() - min.y(), 5, 0.01);
    EXPECT_NEAR(max.z() - min.z(), 20, 0.01);
    EXPECT_NEAR(min.z(), 0, 0.01);
    EXPECT_NEAR(min.x() + max.x(), 0, 0.01);
    EXPECT_NEAR(min.y() + max.y(), 0, 0.01);
    // At the plate's centre: model colour there, none before.
    const QPoint c = onPicture(qxmesh::Vector3((min.x() + max.x()) / 2, min.y(), max.z() / 2));
    ASSERT_TRUE(viewRect().contains(c));
    const QRgb now = picture.pixel(c), was = before.pixel(c);
    EXPECT_GT(std::abs(qGreen(now) - qGreen(was)) + std::abs(qRed(now) - qRed(was)), 60)
        << std::hex << now << " was " << was;
    // The model's colour (the picked model's, as a new model is picked) is
    // no grey of the plate.
    const int saturation = std::max({qRed(now), qGreen(now), qBlue(now)}) -
                           std::min({qRed(now), qGreen(now), qBlue(now)});
    EXPECT_GT(saturation, 60) << std::hex << now;

    EXPECT_TRUE(m_ov->sliceButton()->isEnabled());
    // The model list, opened by its button.
    ModelListWgt* list = m_ov->modelButton()->listWidget();
    QTest::mouseClick(m_ov->modelButton()->button(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(list->isVisible());
    shot("model-list");
    EXPECT_EQ(list->titleLabel()->text(), "Model ( 1 )");
    ASSERT_EQ(list->list()->count(), 1);
    EXPECT_EQ(list->list()->item(0)->text(), "plate.stl");
    QTest::mouseClick(m_ov->modelButton()->button(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(list->isVisible());
    noUnexpected("open");
}

// 3. Lays the plate on its large front face.
void Driver::layFlat() {
    QVector3D min, max;
    aabb(min, max);
    const qxmesh::Vector3 centre((min.x() + max.x()) / 2, (min.y() + max.y()) / 2, max.z() / 2);
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, onViewport(centre));
    settle();
    ASSERT_TRUE(sideMenu()->button(sidemenu::Rotate)->isEnabled());
    clickSide(sidemenu::Rotate);
    auto* rotate = static_cast<RotateDlg*>(sideMenu()->panel(sidemenu::Rotate));
    shot("rotate-tool");
    ASSERT_TRUE(rotate->isVisible());
    QTest::mouseClick(rotate->snapBox(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, rotate->snapBox()->height() / 2));
    ASSERT_TRUE(rotate->snapBox()->isChecked());

    ASSERT_TRUE(choose(m_w->viewMenu(), "Front View"));
    settle();
    const QImage standing = shot("front-standing");
    const Cover tall = coverOf(standing, m_emptyFront, sceneArea());
    ASSERT_GT(tall.count, 100);

    // The front face, seen from the front.
    const QPoint face = onViewport(qxmesh::Vector3((min.x() + max.x()) / 2, min.y(), max.z() / 2));
    QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier, face);
    settle(500);
    const QImage lying = shot("laid-flat");
    const Cover flat = coverOf(lying, m_emptyFront, sceneArea());

    clickSide(sidemenu::Scale);
    auto* scale = static_cast<ScaleDlg*>(sideMenu()->panel(sidemenu::Scale));
    ASSERT_TRUE(scale->isVisible());
    EXPECT_EQ(scale->sizeBox(0)->cleanText(), "40.00");
    EXPECT_EQ(scale->sizeBox(1)->cleanText(), "20.00");
    EXPECT_EQ(scale->sizeBox(2)->cleanText(), "5.00");
    clickSide(sidemenu::Move);
    auto* moveDlg = static_cast<MoveDlg*>(sideMenu()->panel(sidemenu::Move));
    ASSERT_TRUE(moveDlg->isVisible());
    EXPECT_EQ(moveDlg->box(2)->cleanText(), "0.00");
    shot("laid-flat-panels");
    // The camera looks down a little: a quarter of the height, give or take.
    const double ratio = double(flat.box.height()) / tall.box.height();
    EXPECT_NEAR(ratio, 0.3, 0.12) << flat.box.height() << " of " << tall.box.height();

    clickSide(sidemenu::Scale);
    ASSERT_TRUE(choose(m_w->editMenu(), "Undo"));
    settle();
    EXPECT_EQ(scale->sizeBox(1)->cleanText(), "5.00");
    EXPECT_EQ(scale->sizeBox(2)->cleanText(), "20.00");
    shot("undo-standing");
    ASSERT_TRUE(choose(m_w->editMenu(), "Redo"));
    settle();
    EXPECT_EQ(scale->sizeBox(1)->cleanText(), "20.00");
    EXPECT_EQ(scale->sizeBox(2)->cleanText(), "5.00");
    noUnexpected("lay flat");
}

// 4. Drags the model to the right in the top view.
void Driver::move() {
    ASSERT_TRUE(choose(m_w->viewMenu(), "Top View"));
    clickSide(sidemenu::Move);
    auto* moveDlg = static_cast<MoveDlg*>(sideMenu()->panel(sidemenu::Move));
    ASSERT_TRUE(moveDlg->isVisible());
    settle();
    const QImage before = shot("top-before-move");
    const Cover was = coverOf(before, m_emptyTop, sceneArea());
    ASSERT_GT(was.count, 100);
    const double x0 = moveDlg->box(0)->value(), y0 = moveDlg->box(1)->value();

    QVector3D min, max;
    aabb(min, max);
    const QPoint from =
        onViewport(qxmesh::Vector3((min.x() + max.x()) / 2, (min.y() + max.y()) / 2, max.z()));
    const QPoint to = from + QPoint(120, 0);
    const QColor red(Qt::red);
    const int redBefore = countNear(before, sceneArea(), red, 40);
    int redMidway = 0;
    drag(from, to, [&] {
        const QImage mid = shot("moving");
        redMidway = countNear(mid, sceneArea(), red, 40);
    });
    settle();
    // The read-out "X = ...mm" in red beside the arrows while dragging only.
    EXPECT_GT(redMidway, redBefore + 30) << redMidway << " red pixels, " << redBefore << " before";

    // The plate distance between the two points, by the scene's own
    // conversion of viewport to plate.
    auto* scene = graph::Singleton<graph::Scene>::instance();
    const int h = viewport()->height();
    const qxmesh::Vector3 a =
        scene->getPointOnXYPlane(qxmesh::Vector2(float(from.x()), float(h - from.y())), 0, false);
    const qxmesh::Vector3 b =
        scene->getPointOnXYPlane(qxmesh::Vector2(float(to.x()), float(h - to.y())), 0, false);
    const QImage after = shot("moved");
    const double x1 = moveDlg->box(0)->value(), y1 = moveDlg->box(1)->value();
    EXPECT_NEAR(x1 - x0, b.x - a.x, 0.5);
    EXPECT_GT(x1 - x0, 5);
    EXPECT_NEAR(y1, y0, 0.5);
    const Cover now = coverOf(after, m_emptyTop, sceneArea());
    EXPECT_GT(now.centreX, was.centreX + 60) << now.centreX << " was " << was.centreX;
    EXPECT_EQ(countNear(after, sceneArea(), red, 40), redBefore);

    ASSERT_TRUE(choose(m_w->editMenu(), "Undo"));
    settle();
    EXPECT_EQ(moveDlg->box(0)->value(), x0);
    EXPECT_EQ(moveDlg->box(1)->value(), y0);
    ASSERT_TRUE(choose(m_w->editMenu(), "Redo"));
    settle();
    EXPECT_EQ(moveDlg->box(0)->value(), x1);
    EXPECT_EQ(moveDlg->box(1)->value(), y1);
    noUnexpected("move");
}

// 5. Slices on "Standard".
void Driver::slice() {
    ASSERT_TRUE(choose(m_w->viewMenu(), "Front View"));
    settle();
    QString dialogFacts;
    bool dialogOk = false;
    modals.expect([&](QWidget* w) {
        auto* dlg = dynamic_cast<SliceDlgSimple*>(w);
        if (!dlg) {
            return;
        }
        QStringList labels;
        for (QLabel* l : dlg->findChildren<QLabel*>()) {
            if (l->isVisible()) {
                labels << l->text();
            }
        }
        dialogFacts = QStringList{dlg->machineCmb()->currentText(),
                                  dlg->machineCmb()->isEnabled() ? "enabled" : "disabled",
                                  dlg->nozzleSizeCmb()->currentText(),
                                  dlg->materialCmb(0)->currentText(),
                                  dlg->filamentSizeCmb(0)->currentText(),
                                  dlg->qualityTab()->tabText(dlg->qualityTab()->currentIndex())}
                          .join(" | ") +
                      " || " + labels.join(" | ");
        QImage picture = dlg->grab().toImage();
        picture.save(QStringLiteral("%1/%2-slice-dialog.png")
                         .arg(m_pictures)
                         .arg(++m_shots, 2, 10, QChar('0')));
        dialogOk = true;
        clickLater(dlg->sliceBtn());
    });
    // While it slices: the task's text with the green bar at the bottom
    // centre, and the button offers to stop. A small plate slices within a
    // second, so what shows is taken as it changes, not looked for later.
    auto* status = static_cast<StatusBar*>(m_ov->panel(overlay::StatusBarPanel));
    QString during, button;
    QImage picture;
    bool started = false, stopped = false, barSeen = false;
    auto grab = [&] {
        // The panels reach the screen with the view's next frame.
        viewport()->repaint();
        return m_w->windowHandle()
            ->screen()
            ->grabWindow(m_w->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    QObject watch;
    QObject::connect(TaskMgr::instance(), &TaskMgr::taskStarted, &watch, [&] { started = true; });
    QObject::connect(TaskMgr::instance(), &TaskMgr::taskStoped, &watch, [&] { stopped = true; });
    // Connected after the status bar, this sees each update once the bar
    // has taken it.
    QObject::connect(TaskMgr::instance(), &TaskMgr::taskUpdated, &watch, [&] {
        if (barSeen || !status->isVisible() || !status->progressBar()->isVisible() ||
            status->progressBar()->value() <= 0) {
            return;
        }
        barSeen = true;
        during = status->label()->text();
        button = m_ov->sliceButton()->text();
        picture = grab();
    });
    const QString temp = PathMgr::instance()->appTempDir;
    const QString pid = QString::number(QCoreApplication::applicationPid());
    QTest::mouseClick(m_ov->sliceButton(), Qt::LeftButton);
    ASSERT_TRUE(qxtest::waitFor([&] { return modals.answered(); }, 10000));
    ASSERT_TRUE(dialogOk);
    EXPECT_TRUE(dialogFacts.startsWith("VK240 | disabled | 0.4 mm | PLA | 1.75mm | Standard || "))
        << dialogFacts.toStdString();
    EXPECT_TRUE(dialogFacts.contains("Layer Height : 0.2mm<")) << dialogFacts.toStdString();

    if (m_road == Road::SlicerMissing) {
        // The engine cannot start: the slice ends in the error box, which
        // says why under its message, as the log does.
        ASSERT_TRUE(qxtest::waitFor([&] { return !modals.unexpected.empty(); }, 120000));
        const Seen box = modals.unexpected.front();
        const QString reason = "the slicing engine cannot be run (cannot run "
                               "/nonexistent/CuraEngine: No such file or directory)";
        EXPECT_EQ(box.title, "Error");
        EXPECT_EQ(box.text, "Something went wrong during slicing!\nReason: " + reason);
        EXPECT_TRUE(readAll(PathMgr::instance()->appTempDir + "/ui.log")
                        .contains(("qxslicer: " + reason).toUtf8()));
        modals.unexpected.clear();
        settle();
        shot("slice-failed");
        EXPECT_TRUE(m_ov->sliceButton()->isVisible());
        EXPECT_FALSE(QFile::exists(temp + "/preview_" + pid + ".gx"));
        m_stopped = true;
        return;
    }

    ASSERT_TRUE(qxtest::waitFor([&] { return started; }, 10000))
        << "no slicing; seen: " << describe(modals.seen).toStdString() << "; dialog shown "
        << m_w->sliceDlgSimple()->isVisible();
    // The task's own state runs ahead of the window: its end is taken from
    // the window's queue, after every update it sent.
    qxtest::waitFor([&] { return barSeen || stopped; }, 180000);
    EXPECT_EQ(during, "Slicing model...");
    EXPECT_EQ(button, "Stop Slicing");
    ASSERT_TRUE(barSeen) << "the slice ended before its progress showed";
    picture.save(
        QStringLiteral("%1/%2-slicing.png").arg(m_pictures).arg(++m_shots, 2, 10, QChar('0')));
    const QRect bar = pictureRect(status->progressBar());
    EXPECT_LE(std::abs(bar.center().x() - viewRect().center().x()), 2);
    EXPECT_GT(bar.top(), viewRect().bottom() - 120);
    EXPECT_GT(countNear(picture, bar, QColor("#0cd89c"), 10), 0) << "no green bar";

    ASSERT_TRUE(qxtest::waitFor([] { return !TaskMgr::instance()->isBusy(); }, 180000));
    settle(500);
    m_sliced = shot("sliced");
    EXPECT_FALSE(m_ov->sliceButton()->isVisible());
    GCtrlWgt* bar2 = m_ov->gcodeBar();
    EXPECT_TRUE(bar2->isVisible());
    EXPECT_LE(std::abs(bar2->geometry().center().x() - m_ov->width() / 2), 2);
    EXPECT_LE(bar2->y(), overlay::kEdge + overlay::kShadowMargin);
    previewPath = temp + "/preview_" + pid + ".gx";
    EXPECT_TRUE(QFile::exists(previewPath)) << previewPath.toStdString();
    EXPECT_FALSE(QFile::exists(temp + "/slice_" + pid + ".gx"));
    noUnexpected("slice");
}

// 6. The G-code preview.
void Driver::preview() {
    QTest::mouseClick(m_ov->gcodeBar()->previewButton(), Qt::LeftButton);
    settle(800);
    const QImage picture = shot("preview");

    auto* panel = static_cast<GPreviewWgt*>(m_ov->panel(overlay::GPreview));
    ASSERT_TRUE(panel->isVisible());
    EXPECT_LE(std::abs(panel->geometry().center().x() - m_ov->width() / 2), 12);
    EXPECT_GT(panel->geometry().bottom(), m_ov->height() - overlay::kEdge - 20);
    auto* name = panel->findChild<QLabel*>("fileName");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "plate.gx");
    auto* spin = panel->findChild<QSpinBox*>("layerSpin");
    auto* slider = panel->findChild<QSlider*>("layerSlider");
    ASSERT_TRUE(spin && slider);

    // The file's layers, each marked with its thickness: 0.3 mm first, then
    // 0.2 mm.
    QList<double> thickness;
    for (const QByteArray& line : readAll(previewPath).split('\n')) {
        if (line.startsWith(";layer:")) {
            thickness << line.mid(7).trimmed().toDouble();
        }
    }
    const int layers = thickness.size();
    EXPECT_NEAR(layers, 24, 2);
    ASSERT_GE(layers, 2);
    EXPECT_NEAR(thickness[0], 0.3, 1e-6);
    EXPECT_NEAR(thickness[1], 0.2, 1e-6);
    EXPECT_EQ(spin->maximum(), layers);
    EXPECT_EQ(spin->value(), layers);
    const QString suffix = spin->suffix();
    ASSERT_TRUE(suffix.startsWith(" / ") && suffix.endsWith("mm")) << suffix.toStdString();
    const double top = suffix.mid(3, suffix.size() - 5).toDouble();
    EXPECT_NEAR(top, 5.0, 0.2 + 1e-6) << suffix.toStdString();

    // The legend's thirteen swatches, in their colours.
    QWidget* legend = m_ov->panel(overlay::GLegend);
    ASSERT_TRUE(legend->isVisible());
    EXPECT_LE(legend->x(), overlay::kEdge);
    const QStringList colours{"#ffd510", "#f47300", "#f40000", "#0f9f00", "#fbb992",
                              "#188690", "#457cfa", "#540b67", "#958d4a", "#a9a9a9",
                              "#1f148d", "#e43600", "#8b2222"};
    QList<QLabel*> swatches;
    for (QLabel* l : legend->findChildren<QLabel*>("swatch")) {
        if (l->isVisible()) {
            swatches << l;
        }
    }
    ASSERT_EQ(swatches.size(), colours.size());
    std::sort(swatches.begin(), swatches.end(), [](QLabel* a, QLabel* b) {
        return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y();
    });
    for (int i = 0; i < swatches.size(); ++i) {
        const QPoint at = toPicture(swatches[i], swatches[i]->rect().center());
        EXPECT_TRUE(near(picture.pixel(at), QColor(colours[i]), 2))
            << "swatch " << i << ": " << std::hex << picture.pixel(at);
    }

    // The info panel, top right: a print time and the material.
    GInfoWgt* info = m_ov->gcodeInfo();
    ASSERT_TRUE(info->isVisible());
    EXPECT_GT(info->geometry().right(),
              m_ov->width() - overlay::kEdge - overlay::kShadowMargin - 2);
    QStringList values;
    for (QLabel* l : info->findChildren<QLabel*>()) {
        if (l->isVisible()) {
            values << l->text();
        }
    }
    const QString all = values.join(" | ");
    EXPECT_TRUE(all.contains(QRegularExpression("\\d+\\.\\d+ ?g\\b"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QRegularExpression("\\d+\\.\\d+ ?m\\b"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QRegularExpression("\\d+ (Minutes?|Hours?|Seconds?)")))
        << all.toStdString();

    // Structure colours where the model lay, none of the model's: the
    // model's colour is the commonest of its pixels before the preview.
    const Cover full = coverOf(picture, m_emptyFront, sceneArea());
    ASSERT_GT(full.count, 100);
    const Cover modelCover = coverOf(m_sliced, m_emptyFront, sceneArea());
    const QRgb modelColour = commonest(m_sliced, m_emptyFront, modelCover.box);
    const QRgb structure = commonest(picture, m_emptyFront, full.box);
    EXPECT_EQ(countNear(picture, full.box, QColor(modelColour), 12), 0)
        << "model colour " << std::hex << modelColour;
    EXPECT_FALSE(near(structure, QColor(modelColour), 30)) << std::hex << structure;

    // Layer 10: 0.3 + 9 x 0.2 mm, and less of the model drawn.
    slider->setFocus();
    slider->setValue(10);
    settle(300);
    const QImage tenth = shot("layer-10");
    EXPECT_EQ(spin->value(), 10);
    EXPECT_EQ(spin->suffix(), " / 2.1mm");
    const Cover part = coverOf(tenth, m_emptyFront, sceneArea());
    EXPECT_LT(part.count, full.count * 3 / 4) << part.count << " of " << full.count;

    // The G-code text: as many of its eighteen lines as the view has room
    // for above the preview panel, the current one on the green band.
    QTest::mouseClick(m_ov->gcodeTextToggle(), Qt::LeftButton);
    settle(300);
    const QImage text = shot("gcode-text");
    auto* lines = static_cast<GTextWgt*>(m_ov->panel(overlay::GText));
    ASSERT_TRUE(lines->isVisible());
    EXPECT_GE(lines->rowsShown(), GTextWgt::kMinRows);
    for (int i = 0; i < lines->rowsShown(); ++i) {
        EXPECT_FALSE(lines->numberLabel(i)->text().isEmpty()) << "line " << i;
    }
    const int row = lines->currentRow();
    ASSERT_GE(row, 0);
    QLabel* current = lines->numberLabel(row);
    const QRect band = pictureRect(current);
    EXPECT_GT(countNear(text, band, QColor("#0cd89c"), 6), band.width() * band.height() / 4)
        << "no green band behind line " << row;
    QTest::mouseClick(m_ov->gcodeTextToggle(), Qt::LeftButton);
    noUnexpected("preview");
}

// 7. Connects the simulator by its address.
void Driver::connectPrinter() {
    // The side menu belongs to model editing: back from the preview first.
    QTest::mouseClick(m_ov->gcodeBar()->previewButton(), Qt::LeftButton);
    settle();
    ASSERT_TRUE(sideMenu()->isVisible());
    m_sim.clear_requests();
    bool filled = false;
    modals.expect([&](QWidget* w) {
        auto* dlg = dynamic_cast<ConnectMachineDlg*>(w);
        if (!dlg) {
            return;
        }
        dlg->tabs()->setCurrentIndex(ConnectMachineDlg::AddressPage);
        QTest::qWait(100);
        Ip4Edit* edit = dlg->ipEdit();
        edit->setIp("127.0.0.1");
        edit->setPort(QString::number(m_port));
        QImage picture = dlg->grab().toImage();
        picture.save(QStringLiteral("%1/%2-connect-dialog.png")
                         .arg(m_pictures)
                         .arg(++m_shots, 2, 10, QChar('0')));
        filled = edit->ip() == "127.0.0.1" && edit->port() == QString::number(m_port);
        clickLater(dlg->connectButton());
    });
    clickSide(sidemenu::Connect);
    ASSERT_TRUE(qxtest::waitFor([&] { return modals.answered(); }, 20000));
    EXPECT_TRUE(filled);
    MultiComMgr* com = MultiComMgr::instance();
    ASSERT_TRUE(qxtest::waitFor([&] { return com->getConnectionCnt() == 1; }, 20000));
    auto* multi = multiWindow();
    ASSERT_TRUE(multi);
    MMachineItem* row = nullptr;
    ASSERT_TRUE(qxtest::waitFor(
        [&] {
            const QList<MMachineItem*> rows = multi->page(0)->rows();
            row = rows.size() == 1 ? rows.front() : nullptr;
            return multi->isVisible() && row && row->nameLabel()->text() == "VK240" &&
                   !row->statusLabel()->text().isEmpty();
        },
        20000));
    settle();
    const QImage picture = m_w->windowHandle()->screen()->grabWindow(0).toImage();
    picture.save(
        QStringLiteral("%1/%2-connected.png").arg(m_pictures).arg(++m_shots, 2, 10, QChar('0')));
    EXPECT_EQ(row->statusLabel()->text(), "Idle......");
    const std::vector<std::string> asked = m_sim.requests();
    auto has = [&](const std::string& line) {
        return std::find(asked.begin(), asked.end(), line) != asked.end();
    };
    EXPECT_TRUE(has("~M601 S1\r\n"));
    EXPECT_TRUE(has("~M115\r\n"));
    EXPECT_NE(com->getCurrentConnection(), -1);
    // Back to the main window for the print.
    multi->hide();
    noUnexpected("connect");
}

// 8. Prints the slicing result on the simulator.
void Driver::print() {
    QTest::mouseClick(m_ov->gcodeBar()->previewButton(), Qt::LeftButton);
    settle(500);
    QString label, proposed;
    bool asked = false;
    modals.expect([&](QWidget* w) {
        auto* dlg = dynamic_cast<TextInputDlg*>(w);
        if (!dlg) {
            return;
        }
        asked = dlg->windowTitle() == "Send GCode";
        for (QLabel* l : dlg->findChildren<QLabel*>()) {
            if (l->isVisible() && !l->text().isEmpty()) {
                label = l->text();
            }
        }
        proposed = dlg->lineEdit()->text();
        dlg->lineEdit()->selectAll();
        QTest::keyClicks(dlg->lineEdit(), "plate");
        clickLater(dlg->okButton());
    });
    const QByteArray job = readAll(previewPath);
    ASSERT_FALSE(job.isEmpty());
    // The upload's percents as the printer list is told them.
    std::vector<int> sent;
    struct Disconnect {
        QMetaObject::Connection c;
        ~Disconnect() { QObject::disconnect(c); }
    } upload{QObject::connect(MultiSendMgr::instance(), &MultiSendMgr::sendPrecentChanged, m_w,
                              [&](int, int percent, float) { sent.push_back(percent); })};
    QTest::mouseClick(m_ov->gcodeBar()->printButton(), Qt::LeftButton);
    ASSERT_TRUE(qxtest::waitFor([&] { return modals.answered(); }, 10000));
    EXPECT_TRUE(asked);
    EXPECT_EQ(label, "Gcode Filename:");
    EXPECT_EQ(proposed, "plate");

    auto* multi = multiWindow();
    ASSERT_TRUE(multi);
    if (m_road == Road::PrinterFull) {
        // The printer refuses the upload: its row in the printer list tells.
        MMachineItem* row = multi->page(0)->rows().value(0);
        ASSERT_TRUE(row);
        ASSERT_TRUE(qxtest::waitFor(
            [&] { return row->statusLabel()->text() == "Failed (Out of space)"; }, 60000))
            << row->statusLabel()->text().toStdString();
        shot("upload-failed");
        multi->show();
        settle();
        QImage list = multi->grab().toImage();
        list.save(QStringLiteral("%1/%2-upload-failed-list.png")
                      .arg(m_pictures)
                      .arg(++m_shots, 2, 10, QChar('0')));
        EXPECT_TRUE(m_sim.state().files.empty());
        const std::vector<std::string> r = m_sim.requests();
        EXPECT_EQ(std::find_if(r.begin(), r.end(),
                               [](const std::string& line) { return line.rfind("~M23", 0) == 0; }),
                  r.end());
        multi->hide();
        m_stopped = true;
        return;
    }

    // The upload's percent rises to the outcome in the printer list.
    MMachineItem* row = multi->page(0)->rows().value(0);
    ASSERT_TRUE(row);
    const std::string stored = "0:/user/plate.gx";
    ASSERT_TRUE(
        qxtest::waitFor([&] { return m_sim.state().machine == comsim::Machine::Printing; }, 60000));
    const comsim::PrinterState state = m_sim.state();
    ASSERT_EQ(state.files.count(stored), 1u);
    EXPECT_TRUE(state.files.at(stored).data == job.toStdString()) << "stored file differs";
    EXPECT_EQ(state.current_file, stored);
    ASSERT_TRUE(qxtest::waitFor([&] { return !sent.empty() && sent.back() == 100; }, 10000));
    EXPECT_TRUE(std::is_sorted(sent.begin(), sent.end()));
    // Then the print's own progress, rising.
    auto printed = [&] { return row->percentLabel()->text().remove('%').toInt(); };
    ASSERT_TRUE(qxtest::waitFor(
        [&] { return row->statusLabel()->text() == "Printing..." && printed() > 0; }, 30000))
        << row->statusLabel()->text().toStdString() << " "
        << row->percentLabel()->text().toStdString();
    const int first = printed();
    EXPECT_TRUE(qxtest::waitFor([&] { return printed() > first; }, 30000)) << first;
    // The program follows the print: state and progress asked for.
    ASSERT_TRUE(qxtest::waitFor(
        [&] {
            const std::vector<std::string> r = m_sim.requests();
            const bool m119 = std::find(r.begin(), r.end(), "~M119\r\n") != r.end();
            const bool m27 = std::find(r.begin(), r.end(), "~M27\r\n") != r.end();
            return m119 && m27;
        },
        20000));
    const std::vector<std::string> r = m_sim.requests();
    EXPECT_NE(std::find(r.begin(), r.end(), "~M23 " + stored + "\r\n"), r.end());
    QTest::qWait(1500);
    const QImage picture = shot("printing");
    EXPECT_FALSE(picture.isNull());
    noUnexpected("print");
}

// 9. Closes the window, leaving the document unsaved.
void Driver::close() {
    SCOPED_TRACE("step \"close\"");
    modals.dropAnswers();
    modals.unexpected.clear();
    modals.expect(BoxScript::click("No"));
    m_w->close();
    closed = true;
}

class UserRoad : public testing::TestWithParam<Road> {};

TEST_P(UserRoad, FromOpenToPrint) {
    // The program starts once in a process, as main starts it; CTest runs each
    // road in a process of its own.
    static bool started = false;
    if (started) {
        GTEST_SKIP() << "one road per process";
    }
    started = true;
    const Road road = GetParam();
    const QString pictures = QDir::current().absoluteFilePath(
        QStringLiteral("user-road-%1").arg(QString::fromLatin1(roadName(road))));
    QDir(pictures).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(pictures));

    // Printers are searched for on no network interface of this machine.
    qputenv(com::discovery_interfaces_env, "qx-none");
    if (road == Road::SlicerMissing) {
        qputenv("QXSLICER_ENGINE", "/nonexistent/CuraEngine");
    } else {
        qunsetenv("QXSLICER_ENGINE");
    }
    comsim::PrinterSim sim;
    if (road == Road::PrinterFull) {
        sim.update([](comsim::PrinterState& s) { s.free_bytes = 0; });
    }
    std::string error;
    const unsigned short port = sim.listen_tcp("127.0.0.1", 0, error);
    ASSERT_NE(port, 0) << error;

    Application* app = ensureProgramApp();
    const QString model = QDir::temp().absoluteFilePath("plate.stl");
    ASSERT_TRUE(writePlate(model));

    Driver driver(road, sim, port, model, pictures);
    // The program writes its log over standard output: the test's own output
    // comes back after it.
    std::fflush(stdout);
    const int out = dup(1);
    const int code = ProgramEntry::run(*app, [&] { QTimer::singleShot(0, [&] { driver.run(); }); });
    std::fflush(stdout);
    dup2(out, 1);
    ::close(out);

    EXPECT_TRUE(driver.closed);
    EXPECT_EQ(code, 0);
    // 9. Closed: the temporary results are gone and the printer released.
    if (!driver.previewPath.isEmpty()) {
        EXPECT_FALSE(QFile::exists(driver.previewPath));
    }
    const std::vector<std::string> asked = sim.requests();
    if (road != Road::SlicerMissing) {
        EXPECT_NE(std::find(asked.begin(), asked.end(), "~M602\r\n"), asked.end());
    }
    EXPECT_TRUE(driver.modals.unexpected.empty())
        << describe(driver.modals.unexpected).toStdString();
    if (HasFailure()) {
        const QByteArray log = readAll(PathMgr::instance()->appTempDir + "/ui.log");
        std::printf("--- ui.log ---\n%s\n---\n", log.right(6000).constData());
    }
    sim.stop();
}

INSTANTIATE_TEST_SUITE_P(Roads, UserRoad,
                         testing::Values(Road::Printing, Road::SlicerMissing, Road::PrinterFull),
                         [](const testing::TestParamInfo<Road>& info) {
                             return std::string(roadName(info.param));
                         });

} // namespace
