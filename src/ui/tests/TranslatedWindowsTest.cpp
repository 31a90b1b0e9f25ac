// The program's windows in the shipped languages. In German, whose words run
// longest, and in Japanese, whose glyphs are widest, at each of the three font
// sizes: the main window with the panels over its view and the side menu's
// tooltip balloons, the simple and expert slicing dialogs, the connect
// dialog, the multi-printer window with a printer's detail dialog (its tip
// for a printer without files, its files and its job tab), the preferences,
// the control panel and the G-code preview of a job that takes hours are each
// saved as a picture in the build folder
// ("translated-windows/<language>-<size>px/") and searched for a label,
// button or tab (in the preferences also a drop-down list) whose text does
// not fit where it shows, for panels over the view that cover one another,
// for windows past the screen's edge and for a slicing dialog over the side
// menu; the other languages the same way on demand
// (--gtest_also_run_disabled_tests). And in every language: choosing it in
// the preferences retranslates the open window and dialogs at once, and
// choosing English again brings every text back.

#include "src/ui/app/MainWindow.h"

#include "com/sim/PrinterSim.h"
#include "com/src/NetDiscovery.h"
#include "qxmesh/src/MeshLoader.h"
#include "qxmesh/src/Simple3DObject.h"
#include "src/back/ConfigMgr.h"
#include "src/back/DataMgr.h"
#include "src/back/DataTables.h"
#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/PathMgr.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/printer/MultiComMgr.h"
#include "src/printer/MultiSendMgr.h"
#include "src/ui/app/Application.h"
#include "src/ui/dialogs/PrefDlg.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/frame/ImgPushBtn.h"
#include "src/ui/frame/Ip4Edit.h"
#include "src/ui/printer/ConnectMachineDlg.h"
#include "src/ui/printer/CtrlPanelDlg.h"
#include "src/ui/printer/FileInfoTabWidget.h"
#include "src/ui/printer/GroupListWgt.h"
#include "src/ui/printer/MCtrlRightMenuWgt.h"
#include "src/ui/printer/MMachineItem.h"
#include "src/ui/printer/MTableProWgt.h"
#include "src/ui/printer/MachineDetailDlg.h"
#include "src/ui/printer/MoveToWgt.h"
#include "src/ui/printer/MultiCtrlProDlg.h"
#include "src/ui/printer/MyListWidget.h"
#include "src/ui/slice/SliceDlgExpert.h"
#include "src/ui/slice/SliceDlgSimple.h"
#include "src/ui/view/GInfoWgt.h"
#include "src/ui/view/MainSideMenu.h"
#include "src/ui/view/ModelBtnWgt.h"
#include "src/ui/view/OverlayMenu.h"
#include "src/ui/view/OverlayToolTipLbl.h"
#include "src/ui/view/SideMenuBtn.h"
#include "src/ui/view/SupportDlg.h"
#include "support/CubeStl.h"
#include "support/SlicerProgramRun.h"
#include "support/TaskRecorder.h"
#include "support/UiTestApp.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QWindow>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// The languages the program ships besides English, the language of its texts.
std::vector<const char*> translatedLanguages() {
    std::vector<const char*> out;
    for (std::size_t i = 0; i < DataTables::kLanguageCount; ++i) {
        if (qstrcmp(DataTables::kLanguages[i].name, "en_US") != 0) {
            out.push_back(DataTables::kLanguages[i].name);
        }
    }
    return out;
}

QString translationSource(const QString& language) {
    return QStringLiteral(QX_TEST_DATA_DIR "/../../../back/translations/language_%1.ts")
        .arg(language);
}

// The finished translations of a language's source file by context and
// English text; empty when the file cannot be read.
std::map<std::pair<QString, QString>, QString> finishedTranslations(const QString& language) {
    std::map<std::pair<QString, QString>, QString> out;
    QFile file(translationSource(language));
    if (!file.open(QIODevice::ReadOnly)) {
        return out;
    }
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The compiled translation leaves unfinished texts out: they show
            // in English.
            const bool unfinished = xml.attributes().hasAttribute(QStringLiteral("type"));
            const QString text = xml.readElementText();
            if (!unfinished) {
                out[{context, source}] = text;
            }
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// Cut text

// A text and the room it gets, in the widget's own coordinates. A single line
// needs the height of its glyphs, not of the font's line: a label lower than
// the line cuts no letter its text has.
struct Shown {
    QString text;
    QRect room; // where the widget draws its text
    QSize need; // what the text takes in the widget's font
    // Rich text's measure counts the leading below its last line, which a
    // label may leave out.
    int slack = 0;
};

QString plain(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    out.remove('&');
    out.replace('\x01', '&');
    return out;
}

bool richText(const QLabel* label) {
    return label->textFormat() == Qt::RichText ||
           (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

bool shownOf(const QLabel* label, Shown& s) {
    if (label->text().trimmed().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull()) {
        return false;
    }
    s.text = label->text();
    if (richText(label)) {
        s.slack = label->fontMetrics().height() / 4;
        // Rich text is laid out by the label's own document: its size hint
        // is what it takes, at the label's width when it wraps.
        s.room = label->rect();
        s.need = label->wordWrap() ? QSize(label->minimumSizeHint().width(),
                                           label->heightForWidth(label->width()))
                                   : label->sizeHint();
        return true;
    }
    const int m = label->margin();
    s.room = label->contentsRect().adjusted(m, m, -m, -m);
    int flags = int(label->alignment());
    if (label->wordWrap()) {
        flags |= Qt::TextWordWrap;
    }
    if (label->buddy()) {
        flags |= Qt::TextShowMnemonic;
    }
    const QFontMetrics metrics = label->fontMetrics();
    s.need = metrics.boundingRect(s.room, flags, label->text()).size();
    if (s.need.height() < 2 * metrics.lineSpacing()) {
        s.need.setHeight(metrics.tightBoundingRect(plain(label->text())).height());
    }
    return true;
}

// Buttons draw their text in the style's contents rectangle, beside the icon.
bool shownOf(const QAbstractButton* button, Shown& s) {
    if (button->text().trimmed().isEmpty()) {
        return false;
    }
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button)) {
        element = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(button)) {
        element = QStyle::SE_RadioButtonContents;
    } else if (!qobject_cast<const QPushButton*>(button)) {
        return false;
    }
    QRect room = button->style()->subElementRect(element, &opt, button);
    if (!button->icon().isNull()) {
        room.setLeft(room.left() + button->iconSize().width() + 4);
    }
    s.text = button->text();
    s.room = room;
    s.need = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (!button->text().contains('\n')) {
        s.need.setHeight(button->fontMetrics().tightBoundingRect(plain(button->text())).height());
    }
    return true;
}

// A drop-down list draws its current item's text in the style's edit field,
// beside the arrow.
bool shownOf(const QComboBox* combo, Shown& s) {
    if (combo->isEditable() || combo->currentText().trimmed().isEmpty()) {
        return false;
    }
    struct Access : QComboBox {
        using QComboBox::initStyleOption;
    };
    QStyleOptionComboBox opt;
    (combo->*(&Access::initStyleOption))(&opt);
    s.text = combo->currentText();
    s.room = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField,
                                            combo);
    if (!opt.currentIcon.isNull()) {
        s.room.setLeft(s.room.left() + opt.iconSize.width() + 4);
    }
    s.need = combo->fontMetrics().size(Qt::TextSingleLine, s.text);
    s.need.setHeight(combo->fontMetrics().tightBoundingRect(s.text).height());
    return true;
}

// Where the widget is inside the window whose picture is taken: the part of
// it its ancestors leave showing, in its own coordinates.
QRect shownPart(QWidget* w) {
    QRect part = w->rect();
    QPoint offset(0, 0); // from `w` to the ancestor's coordinates
    for (QWidget* p = w; p->parentWidget() && !p->isWindow(); p = p->parentWidget()) {
        offset += p->pos();
        part &= p->parentWidget()->rect().translated(-offset);
    }
    return part;
}

QString describe(QWidget* w, const Shown& s) {
    QString where = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) {
        where += "#" + w->objectName();
    }
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (p->isWindow()) {
            where += QStringLiteral(" in ") + QString::fromLatin1(p->metaObject()->className());
            break;
        }
    }
    return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
        .arg(where, plain(s.text).replace('\n', QStringLiteral("\\n")))
        .arg(s.need.width())
        .arg(s.need.height())
        .arg(s.room.width())
        .arg(s.room.height());
}

// What a tab takes to show its text whole, which a tab bar tells only its
// own kind.
QSize tabNeed(const QTabBar* bar, int index) {
    struct Access : QTabBar {
        using QTabBar::tabSizeHint;
    };
    return (bar->*(&Access::tabSizeHint))(index);
}

// The tabs of a tab bar that do not show whole: narrower than their text
// needs, past the bar's end or what its ancestors leave showing, or behind
// the scroll arrows a bar brings up when its tabs do not fit.
QStringList cutTabs(QTabBar* bar) {
    QStringList out;
    bool arrows = false;
    for (const QToolButton* b : bar->findChildren<QToolButton*>()) {
        arrows = arrows || b->isVisible();
    }
    const QRect shown = shownPart(bar).adjusted(-1, -1, 1, 1);
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        const QSize need = tabNeed(bar, i);
        if (!arrows && tab.width() + 1 >= need.width() && shown.contains(tab)) {
            continue;
        }
        Shown s;
        s.text = bar->tabText(i);
        s.room = tab & shown;
        s.need = need;
        out << describe(bar, s) + (arrows ? QStringLiteral(", behind scroll arrows") : QString());
    }
    return out;
}

// The sections of a table's header narrower than their text (with the
// header's margins) needs.
QStringList cutSections(QHeaderView* header) {
    QStringList out;
    const QAbstractItemModel* model = header->model();
    for (int i = 0; model && i < header->count(); ++i) {
        const int size = header->sectionSize(i);
        const QSize need(header->sectionSizeHint(i), header->height());
        if (header->isSectionHidden(i) || size <= 0 || size + 1 >= need.width()) {
            continue;
        }
        Shown s;
        s.text = model->headerData(i, header->orientation()).toString();
        s.room = QRect(0, 0, size, header->height());
        s.need = need;
        out << describe(header, s);
    }
    return out;
}

// The visible labels, buttons, tabs and table headers of `root` (and with
// `dropDowns` its drop-down lists) whose text does not fit the room they give
// it, or shows beyond what their ancestors leave showing. A widget in a
// scroll area is scrolled to first, as a user would.
QStringList cutTexts(QWidget* root, bool dropDowns = false) {
    QStringList out;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (!w->isVisible() || w->window() != root->window() || w->width() <= 0) {
            continue;
        }
        if (auto* bar = qobject_cast<QTabBar*>(w)) {
            out << cutTabs(bar);
            continue;
        }
        if (auto* header = qobject_cast<QHeaderView*>(w)) {
            out << cutSections(header);
            continue;
        }
        Shown s;
        bool found = false;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            found = shownOf(label, s);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            found = shownOf(button, s);
        } else if (auto* combo = qobject_cast<QComboBox*>(w); combo && dropDowns) {
            found = shownOf(combo, s);
        }
        if (!found) {
            continue;
        }
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            if (auto* scroll = qobject_cast<QScrollArea*>(p)) {
                scroll->ensureWidgetVisible(w, 0, 0);
            }
        }
        // A pixel of rounding either way.
        const bool fits = s.need.width() <= s.room.width() + 1 &&
                          s.need.height() <= s.room.height() + 1 + s.slack;
        const QRect text = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                               s.need.boundedTo(s.room.size()), s.room);
        const bool showing = shownPart(w).adjusted(-1, -1, 1, 1).contains(text);
        if (!fits || !showing) {
            out << describe(w, s) + (showing ? QString() : QStringLiteral(", partly hidden"));
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// The program's window and its dialogs

void settle(int ms = 200) {
    TaskMgr::instance()->waitTask(30000);
    QTest::qWait(ms);
}

// The language and font size as the preferences set them.
void useLanguage(const QString& language) {
    ConfigMgr::instance()->language = language;
    EXPECT_TRUE(ConfigMgr::syncGeneral());
    TextMgr::retranslate();
    QCoreApplication::processEvents();
}

void useFontSize(FontSize size) {
    ConfigMgr::instance()->fontSize = size;
    UiStateMgr::instance()->setFontSize(size, nullptr);
    QCoreApplication::processEvents();
}

MainWindow* window() {
    static MainWindow* made = [] {
        // Printers are searched for on no network interface of this machine.
        qputenv(com::discovery_interfaces_env, "qx-none");
        ensureProgramApp()->initialize();
        // The translations the build compiled into the application's folder.
        TextMgr::setEnv(
            {[] { return ConfigMgr::sharedLanguage(); },
             [] { return QStringLiteral(QX_APP_DIR "/data"); },
             [](const QString& language) { return DataMgr::language(language).noColon; }});
        // A returning user: no machine choice at the first show.
        ConfigMgr::instance()->configReset = false;
        auto* w = new MainWindow;
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }();
    return made;
}

QAction* actionNamed(QMenu* menu, TextId id) {
    for (QAction* a : menu->actions()) {
        if (a->text() == TextMgr::get(id)) {
            return a;
        }
    }
    return nullptr;
}

// Runs `body` with the modal dialog of class `className` that `open` brings
// up, then closes it.
bool whileModal(const char* className, const std::function<void()>& open,
                const std::function<void(QDialog*)>& body) {
    bool seen = false;
    answerNextModal(
        [&](QWidget* w) {
            auto* dlg = static_cast<QDialog*>(w);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg));
            settle();
            body(dlg);
            dlg->reject();
        },
        &seen, 20000, className);
    open();
    return seen;
}

// A simulated printer on a free loopback port, connected through the connect
// dialog as a user connects one.
struct Printer {
    comsim::PrinterSim sim{options()};
    unsigned short port = 0;
    Printer() {
        // Above protocol 2.0 a printer row offers its detail dialog.
        sim.update([](comsim::PrinterState& s) { s.version = "2.1"; });
        std::string error;
        port = sim.listen_tcp("127.0.0.1", 0, error);
        EXPECT_NE(port, 0) << error;
    }
    ~Printer() { sim.stop(); }
    // A job that holds at the place it is given, and an upload slow enough
    // to be pictured on its way.
    static comsim::SimOptions options() {
        comsim::SimOptions o;
        o.print_rate = 0;
        o.upload_rate = 8000;
        return o;
    }
};

Printer& printer() {
    static Printer made;
    return made;
}

// The picture of a window as the screen shows it.
QImage picture(QWidget* w) {
    QWidget* top = w->window();
    return top->windowHandle()->screen()->grabWindow(top->winId()).toImage();
}

// The search for cut text, on widgets made to fit or not: it finds each text
// that does not fit and only those. The labels' cases run with plain and with
// rich text, which the label's own document lays out.
TEST(TranslatedWindowsCutText, FindsTheTextsTheirWidgetsCannotShow) {
    // The program's application object, as the other cases of this file use:
    // a plain one made first would stand in its way.
    ensureProgramApp();
    const QString text = QStringLiteral("Zusätzliche Neustartlänge rechts");
    const int width = QFontMetrics(QApplication::font()).horizontalAdvance(text);
    Qt::TextFormat format = Qt::AutoText;
    auto label = [&](QWidget* p) {
        auto* l = new QLabel(text, p);
        l->setTextFormat(format);
        return l;
    };
    struct Case {
        const char* name;
        std::function<QWidget*(QWidget*)> make;
        bool cut;
    };
    const Case labelCases[] = {
        {"label with room",
         [&](QWidget* p) {
             auto* l = label(p);
             l->setFixedWidth(width + 2);
             return l;
         },
         false},
        {"label a few pixels short",
         [&](QWidget* p) {
             auto* l = label(p);
             l->setFixedWidth(width - 4);
             return l;
         },
         true},
        {"label too low",
         [&](QWidget* p) {
             auto* l = label(p);
             l->setFixedSize(width + 2, l->fontMetrics().ascent() / 2);
             return l;
         },
         true},
        {"wrapping label with room for two lines",
         [&](QWidget* p) {
             auto* l = label(p);
             l->setWordWrap(true);
             l->setFixedSize(width * 2 / 3, 3 * l->fontMetrics().height());
             return l;
         },
         false},
        {"wrapping label with room for one line",
         [&](QWidget* p) {
             auto* l = label(p);
             l->setWordWrap(true);
             l->setFixedSize(width * 2 / 3, l->fontMetrics().height());
             return l;
         },
         true},
        {"label past its parent's edge",
         [&](QWidget* p) {
             auto* l = label(p);
             l->setFixedWidth(width + 2);
             l->move(p->width() - width / 2, 0);
             return l;
         },
         true},
    };
    const Case buttonCases[] = {
        {"button with room",
         [&](QWidget* p) {
             auto* b = new QPushButton(text, p);
             b->setFixedWidth(width + 40);
             return b;
         },
         false},
        {"button too narrow",
         [&](QWidget* p) {
             auto* b = new QPushButton(text, p);
             b->setFixedWidth(width / 2);
             return b;
         },
         true},
        {"check box too narrow",
         [&](QWidget* p) {
             auto* b = new QCheckBox(text, p);
             b->setFixedWidth(width / 2);
             return b;
         },
         true},
    };
    auto run = [&](const Case& c) {
        QWidget window;
        window.resize(width * 2, 100);
        QWidget* made = c.make(&window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QStringList cuts = cutTexts(&window, true);
        EXPECT_EQ(cuts.size(), c.cut ? 1 : 0) << c.name << ": " << cuts.join('\n').toStdString();
        delete made;
    };
    for (Qt::TextFormat f : {Qt::AutoText, Qt::RichText}) {
        format = f;
        SCOPED_TRACE(f == Qt::RichText ? "rich text" : "plain text");
        for (const Case& c : labelCases) {
            run(c);
        }
    }
    for (const Case& c : buttonCases) {
        run(c);
    }
    // The program's own drop-down list, whose style sheet pads its text and
    // keeps room for its arrow.
    auto combo = [&](int fixedWidth) {
        return [&, fixedWidth](QWidget* p) {
            auto* c = new ComboBox;
            c->setParent(p);
            c->addItem(text);
            c->setFixedWidth(fixedWidth);
            return c;
        };
    };
    const Case comboCases[] = {
        {"drop-down list with room", combo(width + 80), false},
        {"drop-down list too narrow", combo(width), true},
    };
    for (const Case& c : comboCases) {
        run(c);
    }
    const Case tabCases[] = {
        {"tab bar with room",
         [&](QWidget* p) {
             auto* t = new QTabWidget(p);
             t->addTab(new QWidget, text);
             t->setFixedWidth(width + 80);
             return t;
         },
         false},
        {"tab bar too narrow",
         [&](QWidget* p) {
             auto* t = new QTabWidget(p);
             t->addTab(new QWidget, text);
             t->setFixedWidth(width / 2);
             return t;
         },
         true},
    };
    for (const Case& c : tabCases) {
        run(c);
    }
    auto table = [&](int columnWidth) {
        return [&, columnWidth](QWidget* p) {
            auto* t = new QTableWidget(0, 1, p);
            t->setHorizontalHeaderItem(0, new QTableWidgetItem(text));
            t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
            t->setColumnWidth(0, columnWidth);
            t->setFixedSize(width * 2, 60);
            return t;
        };
    };
    const Case headerCases[] = {
        {"table header with room", table(width + 40), false},
        {"table header too narrow", table(width * 2 / 3), true},
    };
    for (const Case& c : headerCases) {
        run(c);
    }
}

// Connects the simulated printer through the connect dialog, once.
void connectPrinter(MainWindow* w) {
    Printer& printer = ::printer();
    if (MultiComMgr::instance()->getConnectionCnt() > 0) {
        return;
    }
    QAction* connect = actionNamed(w->printMenu(), TextId::TitleConnectMachine);
    ASSERT_NE(connect, nullptr);
    bool seen = false;
    answerNextModal(
        [&](QWidget* modal) {
            auto* dlg = static_cast<ConnectMachineDlg*>(modal);
            dlg->tabs()->setCurrentIndex(ConnectMachineDlg::AddressPage);
            dlg->ipEdit()->setIp(QStringLiteral("127.0.0.1"));
            dlg->ipEdit()->setPort(QString::number(printer.port));
            QMetaObject::invokeMethod(dlg->connectButton(), "click", Qt::QueuedConnection);
        },
        &seen, 20000, "ConnectMachineDlg");
    connect->trigger();
    ASSERT_TRUE(seen);
    ASSERT_TRUE(
        qxtest::waitFor([] { return MultiComMgr::instance()->getConnectionCnt() == 1; }, 20000));
}

MultiCtrlProDlg* multiWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* multi = qobject_cast<MultiCtrlProDlg*>(w)) {
            return multi;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Windows and panels in each other's way

QString rectText(const QRect& r) {
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

const char* panelName(overlay::Panel p) {
    static const char* const names[overlay::PanelCount] = {
        "slice button",      "side menu",          "G-code preview panel", "G-code legend",
        "G-code info panel", "G-code text toggle", "G-code text panel",    "wiping tower panel",
        "supports panel",    "clip-height slider", "G-code bar",           "model-list button",
        "print-mode button", "status bar"};
    return names[p];
}

// What a user sees of a panel over the 3-D view: the shadowed panels leave
// their shadow's margin blank.
QRect visiblePart(overlay::Panel p, const QWidget* w) {
    switch (p) {
    case overlay::GPreview:
    case overlay::GLegend:
    case overlay::GInfo:
    case overlay::GText:
    case overlay::PrimeTowerPanel:
    case overlay::SupportsPanel: {
        const int m = overlay::kShadowMargin;
        return w->geometry().adjusted(m, m, -m, -m);
    }
    default:
        return w->geometry();
    }
}

// The visible panels over the view that cover one another or reach past its
// edges. The text panel lies over its own toggle, which shows only while the
// panel is closed.
QStringList overlappingPanels(const OverlayMenu* menu) {
    QStringList out;
    std::vector<std::pair<overlay::Panel, QRect>> shown;
    const bool textShown = menu->panel(overlay::GText)->isVisible();
    for (int i = 0; i < overlay::PanelCount; ++i) {
        const auto p = overlay::Panel(i);
        const QWidget* w = menu->panel(p);
        if (!w || !w->isVisible() || (p == overlay::GTextToggle && textShown)) {
            continue;
        }
        const QRect r = visiblePart(p, w);
        // The toggle lies beneath every other panel: wholly under one it is
        // out of sight, as the info panel's details keep it.
        if (p == overlay::GTextToggle &&
            std::any_of(shown.begin(), shown.end(),
                        [&](const auto& other) { return other.second.contains(r); })) {
            continue;
        }
        if (!menu->rect().contains(r)) {
            out << QStringLiteral("%1 (%2) reaches past the view (%3)")
                       .arg(panelName(p), rectText(r), rectText(menu->rect()));
        }
        for (const auto& [other, o] : shown) {
            if (r.intersects(o)) {
                out << QStringLiteral("%1 (%2) covers %3 (%4)")
                           .arg(panelName(p), rectText(r), panelName(other), rectText(o));
            }
        }
        shown.emplace_back(p, r);
    }
    return out;
}

// A window that reaches past its screen, and a dialog that covers the side
// menu at the edge of the main window it shows over.
QStringList misplacedWindow(QWidget* w, const QWidget* sideMenu = nullptr) {
    QStringList out;
    const QRect frame = w->frameGeometry();
    const QRect screen = w->screen()->availableGeometry();
    if (!screen.contains(frame)) {
        out << QStringLiteral("%1 (%2) reaches past the screen (%3)")
                   .arg(QString::fromLatin1(w->metaObject()->className()), rectText(frame),
                        rectText(screen));
    }
    if (sideMenu && sideMenu->isVisible()) {
        const QRect menu(sideMenu->mapToGlobal(QPoint(0, 0)), sideMenu->size());
        if (frame.intersects(menu)) {
            out << QStringLiteral("%1 (%2) covers the side menu (%3)")
                       .arg(QString::fromLatin1(w->metaObject()->className()), rectText(frame),
                            rectText(menu));
        }
    }
    return out;
}

// The pictures of one language at one font size, and what they show amiss:
// cut texts, and windows or panels in each other's way.
class Looker {
public:
    Looker(const QString& language, int px)
        : m_folder(QDir::current().absoluteFilePath(
              QStringLiteral("translated-windows/%1-%2px").arg(language).arg(px))) {
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
    }

    // Saves the picture of `shown`'s window (by default `root`'s) as
    // "<name>.png" and notes the texts `root` cuts; with `tabs`, each tab of
    // its tab widgets in turn.
    // With `dropDowns`, the drop-down lists' texts are looked at too.
    void look(const QString& name, QWidget* root, bool tabs = true, QWidget* shown = nullptr,
              bool dropDowns = false) {
        m_dropDowns = dropDowns;
        m_shown = shown ? shown : root;
        settle();
        shoot(name, root);
        if (!tabs) {
            return;
        }
        for (QTabWidget* tab : root->findChildren<QTabWidget*>()) {
            if (!tab->isVisible()) {
                continue;
            }
            const int current = tab->currentIndex();
            for (int i = 0; i < tab->count(); ++i) {
                if (i != current && tab->isTabEnabled(i)) {
                    tab->setCurrentIndex(i);
                    settle(100);
                    shoot(QStringLiteral("%1-tab%2").arg(name).arg(i), root);
                }
            }
            tab->setCurrentIndex(current);
        }
    }

    // The main window's picture with the panels over its view: their texts,
    // and panels that cover one another.
    void lookAtPanels(const QString& name, MainWindow* w) {
        look(name, w->overlay(), false, w);
        note(name, overlappingPanels(w->overlayMenu()));
    }

    // A tooltip balloon as the screen shows it beside the button it belongs
    // to, and whether it holds its text with the room its padding keeps.
    void lookAtBalloon(const QString& name, QLabel* balloon, QWidget* button) {
        settle(100);
        const QRect area = balloon->frameGeometry()
                               .united(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()))
                               .adjusted(-10, -10, 10, 10);
        balloon->screen()
            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
            .save(m_folder + "/" + name + ".png");
        note(name, cutTexts(balloon));
    }

    void note(const QString& name, const QStringList& faults) {
        for (const QString& fault : faults) {
            if (!m_faults.contains(name + ": " + fault)) {
                m_faults << name + ": " + fault;
            }
        }
    }

    QStringList faults() const { return m_faults; }

private:
    void shoot(const QString& name, QWidget* root) {
        const QImage shot = picture(m_shown);
        EXPECT_FALSE(shot.isNull()) << name.toStdString();
        shot.save(m_folder + "/" + name + ".png");
        note(name, cutTexts(root, m_dropDowns));
    }

    QString m_folder;
    QStringList m_faults;
    QWidget* m_shown = nullptr;
    bool m_dropDowns = false;
};

struct Layout {
    const char* language;
    FontSize size;
};

void PrintTo(const Layout& c, std::ostream* out) {
    *out << c.language << " at font size " << int(c.size);
}

// A printer row's detail dialog: the tip of a printer that stores no file,
// the files stored on the printer, then the job tab while it prints; the
// printer is ready again afterwards.
void lookAtPrinterDetail(Looker& looker, MMachineItem* row) {
    Printer& p = printer();
    // An earlier case's send left its job on the printer.
    p.sim.update([](comsim::PrinterState& s) { s.files.clear(); });
    // The dialog shows the job instead of the files while the connection
    // still reports the job of an earlier case.
    MultiComMgr* com = MultiComMgr::instance();
    EXPECT_TRUE(qxtest::waitFor(
        [&] { return com->dat(row->m_connId).status.state == ComStateReady; }, 60000));
    EXPECT_TRUE(whileModal(
        "MachineDetailDlg", [&] { row->detailsButton()->click(); },
        [&](QDialog* dlg) {
            QLabel* tip = static_cast<MachineDetailDlg*>(dlg)->tipLabel();
            EXPECT_TRUE(qxtest::waitFor(
                [&] {
                    return tip->isVisible() &&
                           tip->text() == TextMgr::get(TextId::ConnNoFilesOnPrinter);
                },
                60000))
                << tip->text().toStdString();
            looker.look(QStringLiteral("printer-detail-empty"), dlg, false);
        }));
    // Only these two.
    p.sim.update([](comsim::PrinterState& s) {
        s.files["0:/user/calibration-cube.gcode"] = {"G28\nG1 X10 Y10\n", ""};
        s.files["0:/user/bracket-left-v2.gcode"] = {"G28\nG1 X20 Y20\n", ""};
    });
    EXPECT_TRUE(whileModal(
        "MachineDetailDlg", [&] { row->detailsButton()->click(); },
        [&](QDialog* dlg) {
            auto* detail = static_cast<MachineDetailDlg*>(dlg);
            EXPECT_TRUE(qxtest::waitFor(
                [&] { return detail->fileList()->isVisible() && detail->fileList()->count() == 2; },
                60000))
                << "tip " << detail->tipLabel()->isVisible() << " "
                << detail->tipLabel()->text().toStdString() << ", job "
                << detail->jobTab()->isVisible() << ", files " << detail->fileList()->count()
                << ", state " << com->dat(row->m_connId).status.state;
            looker.look(QStringLiteral("printer-detail"), dlg, false);
            looker.note(QStringLiteral("printer-detail"), misplacedWindow(dlg));
            p.sim.update([](comsim::PrinterState& s) {
                s.machine = comsim::Machine::Printing;
                s.current_file = "0:/user/calibration-cube.gcode";
                s.temp[0] = 200;
                s.target[0] = 210;
                s.temp[2] = 58;
                s.target[2] = 60;
                s.print_done = 50;
                s.print_total = 200;
            });
            EXPECT_TRUE(qxtest::waitFor([&] { return detail->jobTab()->isVisible(); }, 20000));
            looker.look(QStringLiteral("printer-detail-job"), dlg);
            // Ready and cold again, as it was: temperatures on their way down
            // would change the texts of the windows the next cases compare.
            p.sim.update([](comsim::PrinterState& s) {
                const comsim::PrinterState idle;
                s.machine = idle.machine;
                std::copy(std::begin(idle.temp), std::end(idle.temp), std::begin(s.temp));
                std::copy(std::begin(idle.target), std::end(idle.target), std::begin(s.target));
            });
            EXPECT_TRUE(qxtest::waitFor([&] { return detail->fileList()->isVisible(); }, 20000));
        }));
}

// The printer row in each state a printer reports, uploading a job and with
// a send's results, then the row's menu with its group list and a user
// group's tab menu: every text in its place. The printer is ready again
// afterwards.
void lookAtPrinterRows(Looker& looker, MultiCtrlProDlg* multi) {
    Printer& p = printer();
    MTableProWgt* page = multi->page(0);
    ASSERT_EQ(page->rows().size(), 1);
    MMachineItem* row = page->rows().front();
    MultiComMgr* com = MultiComMgr::instance();
    const int id = row->m_connId;
    auto reaches = [&](int state) {
        return qxtest::waitFor([&] { return com->dat(id).status.state == state; }, 20000);
    };
    const struct {
        comsim::Machine machine;
        int state;
        const char* name;
    } states[] = {
        {comsim::Machine::Busy, ComStateBusy, "busy"},
        {comsim::Machine::Error, ComStateError, "error"},
        {comsim::Machine::Homing, ComStateHoming, "homing"},
        {comsim::Machine::Paused, ComStatePaused, "paused"},
        {comsim::Machine::Heating, ComStateHeating, "preheat"},
        {comsim::Machine::Printing, ComStatePrinting, "printing"},
        {comsim::Machine::Completed, ComStateCompleted, "completed"},
        {comsim::Machine::Ready, ComStateReady, "idle"},
    };
    for (const auto& s : states) {
        p.sim.update([&](comsim::PrinterState& st) { st.machine = s.machine; });
        EXPECT_TRUE(reaches(s.state)) << s.name;
        looker.look(QStringLiteral("multi-printer-%1").arg(s.name), multi, false);
    }

    // An upload on its way: the state text beside the percentage.
    QTemporaryDir dir;
    QFile job(dir.filePath("rows.gcode"));
    ASSERT_TRUE(job.open(QIODevice::WriteOnly));
    for (int i = 0; i < 4000; ++i) {
        job.write(QStringLiteral("G1 X%1 Y%1 E%1\n").arg(i % 100).toLatin1());
    }
    job.close();
    MultiSendMgr* send = MultiSendMgr::instance();
    ASSERT_TRUE(send->sendMultiGcode({id}, job.fileName(), QStringLiteral("rows.gcode")));
    EXPECT_TRUE(qxtest::waitFor(
        [&] {
            return com->dat(id).status.state == ComStateSending &&
                   row->percentLabel()->isVisible() &&
                   row->percentLabel()->text() != QLatin1String("0%");
        },
        20000));
    looker.look(QStringLiteral("multi-printer-sending"), multi, false);
    send->abortMultiSend(-1);
    EXPECT_TRUE(qxtest::waitFor([&] { return !send->isBusy() && !page->isSendLocked(); }, 20000));
    // The row says the upload stopped at once; the printer itself is ready
    // again once it has answered the file's close, which may take a while.
    EXPECT_TRUE(qxtest::waitFor([&] { return com->dat(id).status.state == ComStateReady; }, 60000));
    // The send's summary names the stopped upload; the rows hold their
    // results while it is open.
    EXPECT_TRUE(qxtest::waitFor(
        [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
        5000));
    if (auto* summary = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        summary->close();
    }

    // A send's results, held on the row of a ready printer.
    const int hold = MMachineItem::resultHoldMs();
    MMachineItem::setResultHoldMs(200);
    for (int result : {0, 2}) {
        row->sendGcodeStatus(result);
        looker.look(QStringLiteral("multi-printer-result%1").arg(result), multi, false);
    }
    MMachineItem::setResultHoldMs(hold);
    EXPECT_TRUE(qxtest::waitFor(
        [&] { return row->statusLabel()->text().startsWith(TextMgr::get(TextId::PrintIdle)); },
        5000));

    // The row's menu, with the group list beside it.
    row->setSelected(true);
    page->customListMenu(row->mapTo(page->listWidget()->viewport(), QPoint(200, 10)));
    EXPECT_TRUE(page->rowMenu() && page->rowMenu()->isVisible());
    if (page->rowMenu()) {
        emit page->rowMenu()->moveToEntry()->_moveToMac(true);
        EXPECT_TRUE(page->groupList() && page->groupList()->isVisible());
    }
    looker.look(QStringLiteral("multi-printer-row-menu"), multi, false);
    page->hideRightMenu();
    row->setSelected(false);

    // A user group's menu, as the window opens it over its tabs.
    MCtrlRightMenuWgt groupMenu(multi->tabWidget());
    groupMenu.setArgs(0, 0);
    groupMenu.move(10, 30);
    groupMenu.show();
    looker.look(QStringLiteral("multi-printer-group-menu"), multi, false);

    // Ready again for what follows (the control panel opens only then).
    p.sim.update([](comsim::PrinterState& st) { st.machine = comsim::Machine::Ready; });
    EXPECT_TRUE(reaches(ComStateReady));
}

// A job of this build's slicer program that takes hours to print: a solid
// 20 mm cube at the slowest base speed. Sliced once.
QString longJob() {
    static const QString path = [] {
        static QTemporaryDir dir;
        const std::string model = dir.filePath("cube.qxm").toStdString();
        const qxmesh::MeshList cube{
            {qxmesh::Simple3DObject::makeCube(20), qxmesh::Matrix4::identity}};
        if (qxmesh::MeshLoader::saveMesh(model, cube, true, nullptr, nullptr) != 0) {
            return QString();
        }
        QFile base(QStringLiteral(QX_APP_DIR "/engine/default-fdm.cfg"));
        QFile slow(dir.filePath("slow.cfg"));
        if (!base.open(QIODevice::ReadOnly) || !slow.open(QIODevice::WriteOnly)) {
            return QString();
        }
        QString settings = QString::fromUtf8(base.readAll());
        settings.replace(QRegularExpression("(?m)^baseSpeed = .*$"), "baseSpeed = 10");
        const QRegularExpressionMatch infill =
            QRegularExpression("(?m)^density = .*$").match(settings, settings.indexOf("[infill]"));
        if (infill.hasMatch()) {
            settings.replace(infill.capturedStart(), infill.capturedLength(), "density = 1");
        }
        slow.write(settings.toUtf8());
        slow.close();
        const graph::test::SlicerProgramRun run = graph::test::sliceWithProgram(
            model, dir.path().toStdString(), slow.fileName().toStdString());
        const QString job = dir.filePath("calibration-cube.gcode");
        if (run.exitCode != 0 || !QFile::rename(dir.filePath("sliced.gcode"), job)) {
            return QString();
        }
        return job;
    }();
    return path;
}

// The G-code preview of a long job, with its text panel, then with the info
// panel's details; back to model editing afterwards.
void lookAtPreview(Looker& looker, MainWindow* w) {
    const QString job = longJob();
    ASSERT_FALSE(job.isEmpty());
    w->loadArgFile({QStringLiteral("Quovin3DSlicer"), job});
    // The job is read on the task thread, which a busy machine makes slow.
    EXPECT_TRUE(qxtest::waitFor(
        [] {
            return UiStateMgr::instance()->uiMode() == UiModeGcode &&
                   !TaskMgr::instance()->isBusy();
        },
        60000));
    settle();
    ASSERT_EQ(UiStateMgr::instance()->uiMode(), UiModeGcode);
    OverlayMenu* menu = w->overlayMenu();
    auto* info = static_cast<GInfoWgt*>(menu->panel(overlay::GInfo));
    EXPECT_TRUE(
        info->valueLabel(GInfoWgt::PrintTime)->text().contains(TextMgr::get(TextId::PrintHours)))
        << info->valueLabel(GInfoWgt::PrintTime)->text().toStdString();
    if (!menu->panel(overlay::GText)->isVisible()) {
        QTest::mouseClick(static_cast<QPushButton*>(menu->panel(overlay::GTextToggle)),
                          Qt::LeftButton);
    }
    looker.lookAtPanels(QStringLiteral("preview"), w);
    QTest::mouseClick(info->moreButton(), Qt::LeftButton);
    looker.lookAtPanels(QStringLiteral("preview-details"), w);
    QTest::mouseClick(info->moreButton(), Qt::LeftButton);
    UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
    settle();
}

class TranslatedWindowsLayout : public testing::TestWithParam<Layout> {};

TEST_P(TranslatedWindowsLayout, NoLabelOrButtonCutsItsText) {
    const Layout c = GetParam();
    MainWindow* w = window();
    useLanguage(c.language);
    useFontSize(c.size);
    const int px = UiStateMgr::instance()->fontPixelSize();
    Looker looker(c.language, px);
    // The window grows with the font, within its screen.
    looker.note(QStringLiteral("main-window"), misplacedWindow(w));
    w->resize(w->minimumSize());
    looker.look(QStringLiteral("main-window"), w);
    looker.lookAtPanels(QStringLiteral("main-window-panels"), w);

    // The side menu's tool panels, over a model.
    if (GraphMgr::instance()->getModelCnt() == 0) {
        const QString cube = PathMgr::instance()->appTempDir + "/cube.stl";
        ASSERT_TRUE(writeCubeStl(cube));
        w->loadArgFile({QStringLiteral("Quovin3DSlicer"), cube});
        settle();
    }
    GraphMgr::instance()->pickAll();
    settle();
    auto* side = static_cast<MainSideMenu*>(w->overlayMenu()->panel(overlay::SideMenu));
    const struct {
        sidemenu::Button button;
        const char* name;
    } tools[] = {{sidemenu::Move, "move"},           {sidemenu::Rotate, "rotate"},
                 {sidemenu::Scale, "scale"},         {sidemenu::Cut, "cut"},
                 {sidemenu::Duplicate, "duplicate"}, {sidemenu::AutoLayout, "arrange"},
                 {sidemenu::Supports, "supports"}};
    for (const auto& tool : tools) {
        SideMenuBtn* button = side->button(tool.button);
        EXPECT_TRUE(button->isEnabled()) << tool.name;
        if (!button->isEnabled()) {
            continue;
        }
        QTest::mouseClick(button, Qt::LeftButton);
        looker.look(QStringLiteral("panel-%1").arg(tool.name), w->overlay(), false, w);
        if (tool.button == sidemenu::Supports) {
            // The supports panel takes the side menu's place until its back
            // button; the next round starts from the side menu.
            auto* supports =
                static_cast<SupportDlg*>(w->overlayMenu()->panel(overlay::SupportsPanel));
            QTest::mouseClick(supports->backButton(), Qt::LeftButton);
            settle();
        }
    }
    QTest::mouseClick(side->button(sidemenu::View), Qt::LeftButton);
    settle();
    // The side menu's tooltip balloons, each beside its button.
    for (int b = 0; b < sidemenu::ButtonCount; ++b) {
        SideMenuBtn* button = side->button(sidemenu::Button(b));
        if (!button->isEnabled()) {
            continue;
        }
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button, &enter);
        looker.lookAtBalloon(QStringLiteral("tooltip-%1").arg(b), button->toolTipLabel(), button);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
    }
    auto* models = static_cast<ModelBtnWgt*>(w->overlayMenu()->panel(overlay::ModelButton));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(models, &enter);
    looker.lookAtBalloon(QStringLiteral("tooltip-models"), models->toolTip(), models);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(models, &leave);

    // The slicing dialogs over the window, which keep its side menu in sight.
    ConfigMgr::instance()->expertSliceMode = false;
    EXPECT_TRUE(whileModal(
        "SliceDlgSimple", [] { emit MainWndAid::instance()->execSlice(); },
        [&](QDialog* dlg) {
            looker.look(QStringLiteral("slice-simple"), dlg);
            looker.note(QStringLiteral("slice-simple"), misplacedWindow(dlg, side));
        }));
    ConfigMgr::instance()->expertSliceMode = true;
    EXPECT_TRUE(whileModal(
        "SliceDlgExpert", [] { emit MainWndAid::instance()->execSlice(); },
        [&](QDialog* dlg) {
            auto* expert = static_cast<SliceDlgExpert*>(dlg);
            for (int p = 0; p < SliceDlgExpert::kPageCount; ++p) {
                expert->pageBtn(p)->click();
                looker.look(QStringLiteral("slice-expert-page%1").arg(p), dlg);
            }
            looker.note(QStringLiteral("slice-expert"), misplacedWindow(dlg, side));
        }));
    ConfigMgr::instance()->expertSliceMode = false;

    QAction* connect = actionNamed(w->printMenu(), TextId::TitleConnectMachine);
    ASSERT_NE(connect, nullptr);
    EXPECT_TRUE(whileModal(
        "ConnectMachineDlg", [&] { connect->trigger(); },
        [&](QDialog* dlg) { looker.look(QStringLiteral("connect"), dlg); }));

    QAction* prefs = actionNamed(w->fileMenu(), TextId::TitlePreferences);
    ASSERT_NE(prefs, nullptr);
    EXPECT_TRUE(whileModal(
        "PrefDlg", [&] { prefs->trigger(); },
        [&](QDialog* dlg) {
            looker.look(QStringLiteral("preferences"), dlg, true, nullptr, true);
        }));

    connectPrinter(w);
    MultiCtrlProDlg* multi = multiWindow();
    ASSERT_NE(multi, nullptr);
    multi->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(multi));
    ASSERT_TRUE(qxtest::waitFor(
        [&] {
            const QList<MMachineItem*> rows = multi->page(0)->rows();
            return rows.size() == 1 && !rows.front()->statusLabel()->text().isEmpty();
        },
        20000));
    // Its group tabs look alike; the last one adds a group.
    looker.look(QStringLiteral("multi-printer"), multi, false);
    lookAtPrinterDetail(looker, multi->page(0)->rows().front());
    lookAtPrinterRows(looker, multi);
    multi->hide();

    // The control panel tells a busy printer so in a box and stays shut.
    ASSERT_TRUE(qxtest::waitFor(
        [] { return MultiComMgr::instance()->datCurrent().status.state == ComStateReady; }, 20000));
    CtrlPanelDlg* panel = w->ctrlPanelDlg();
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
    looker.look(QStringLiteral("control-panel"), panel);
    panel->close();

    lookAtPreview(looker, w);

    EXPECT_TRUE(looker.faults().isEmpty()) << looker.faults().join('\n').toStdString();
}

// German runs longest and Japanese has the widest glyphs: these two are
// looked at in every run.
bool lookedAtAlways(const char* language) {
    return qstrcmp(language, "de_DE") == 0 || qstrcmp(language, "ja_JP") == 0;
}

// Each translated language that is (`always`) or is not looked at in every
// run, at the three font sizes.
std::vector<Layout> layouts(bool always) {
    std::vector<Layout> out;
    for (const char* language : translatedLanguages()) {
        if (lookedAtAlways(language) != always) {
            continue;
        }
        for (FontSize size : {FontSmall, FontMiddle, FontLarge}) {
            out.push_back({language, size});
        }
    }
    return out;
}

std::string layoutName(const testing::TestParamInfo<Layout>& info) {
    return std::string(info.param.language) + "_" + std::to_string(int(info.param.size));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowsLayout, testing::ValuesIn(layouts(true)),
                         layoutName);

// The other languages take a quarter of a minute each at each size: they are
// looked at on demand (--gtest_also_run_disabled_tests), after a change of
// their texts or of a window's layout.
INSTANTIATE_TEST_SUITE_P(DISABLED_OtherLanguages, TranslatedWindowsLayout,
                         testing::ValuesIn(layouts(false)), layoutName);

// ---------------------------------------------------------------------------
// Switching languages

// The texts a set of windows shows: each visible label's and button's, each
// menu's title and entries, by the object that shows it.
class Texts {
public:
    void take(QWidget* root) {
        QList<QWidget*> widgets = root->findChildren<QWidget*>();
        widgets.prepend(root);
        for (QWidget* w : widgets) {
            if (!w->isVisible()) {
                continue;
            }
            if (auto* label = qobject_cast<QLabel*>(w)) {
                add(label, [](QObject* o) { return static_cast<QLabel*>(o)->text(); });
            } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                add(button, [](QObject* o) { return static_cast<QAbstractButton*>(o)->text(); });
            }
        }
    }
    void take(QMenuBar* bar) {
        for (QAction* menu : bar->actions()) {
            add(menu, [](QObject* o) { return static_cast<QAction*>(o)->text(); });
            if (menu->menu()) {
                for (QAction* entry : menu->menu()->actions()) {
                    if (!entry->isSeparator()) {
                        add(entry, [](QObject* o) { return static_cast<QAction*>(o)->text(); });
                    }
                }
            }
        }
    }

    // Each text as it was taken and as it reads now, of the objects that still exist.
    struct Pair {
        QString then;
        QString now;
    };
    std::vector<Pair> pairs() const {
        std::vector<Pair> out;
        for (const Entry& e : m_entries) {
            if (e.object) {
                out.push_back({e.text, e.read(e.object)});
            }
        }
        return out;
    }

private:
    struct Entry {
        QPointer<QObject> object;
        std::function<QString(QObject*)> read;
        QString text;
    };
    void add(QObject* o, std::function<QString(QObject*)> read) {
        const QString text = read(o);
        if (!text.trimmed().isEmpty()) {
            m_entries.push_back({o, read, text});
        }
    }
    std::vector<Entry> m_entries;
};

// Chooses `language` in the preferences, opened from the File menu, and
// presses OK.
void chooseInPreferences(MainWindow* w, const QString& language) {
    QAction* prefs = actionNamed(w->fileMenu(), TextId::TitlePreferences);
    ASSERT_NE(prefs, nullptr);
    bool seen = false;
    answerNextModal(
        [&](QWidget* modal) {
            auto* dlg = static_cast<PrefDlg*>(modal);
            ComboBox* list = dlg->list(PrefDlg::Language);
            list->setCurrentIndex(list->findData(language));
            for (QPushButton* b : dlg->findChildren<QPushButton*>()) {
                if (b->text() == TextMgr::get(TextId::ToolOK)) {
                    b->click();
                    return;
                }
            }
            dlg->reject();
        },
        &seen, 20000, "PrefDlg");
    prefs->trigger();
    ASSERT_TRUE(seen);
    ASSERT_EQ(ConfigMgr::instance()->language, language);
}

class TranslatedWindowsSwitch : public testing::TestWithParam<const char*> {};

// With the main window, the multi-printer window and the control panel open,
// choosing a language in the preferences shows every text of theirs that the
// language translates in that language before the preferences have closed;
// so do the slicing dialogs when they open next. English brings every text
// back as it was.
TEST_P(TranslatedWindowsSwitch, ThePreferencesRetranslateTheOpenWindowsAtOnce) {
    const QString language = QString::fromLatin1(GetParam());
    const auto translations = finishedTranslations(language);
    ASSERT_FALSE(translations.empty())
        << "no translation read from " << translationSource(language).toStdString();
    // What each English text may become, with the colon a label appends.
    std::map<QString, QStringList> expected;
    for (const auto& [key, translation] : translations) {
        expected[key.second] << translation;
        expected[key.second + ":"] << translation + ":";
    }

    MainWindow* w = window();
    useLanguage(QStringLiteral("en_US"));
    useFontSize(FontSmall);
    connectPrinter(w);
    MultiCtrlProDlg* multi = multiWindow();
    ASSERT_NE(multi, nullptr);
    multi->show();
    w->ctrlPanelDlg()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->ctrlPanelDlg()));
    settle();

    Texts open, dialogs;
    for (QWidget* root : {static_cast<QWidget*>(w), w->overlay(), static_cast<QWidget*>(multi),
                          static_cast<QWidget*>(w->ctrlPanelDlg())}) {
        open.take(root);
    }
    open.take(w->menuBar());
    auto takeSliceDialogs = [&](Texts& into) {
        for (bool expert : {false, true}) {
            ConfigMgr::instance()->expertSliceMode = expert;
            EXPECT_TRUE(whileModal(
                expert ? "SliceDlgExpert" : "SliceDlgSimple",
                [] { emit MainWndAid::instance()->execSlice(); },
                [&](QDialog* dlg) { into.take(dlg); }));
        }
        ConfigMgr::instance()->expertSliceMode = false;
    };
    takeSliceDialogs(dialogs);

    chooseInPreferences(w, language);
    // Read before anything else runs: the windows have their new texts already.
    std::vector<Texts::Pair> switched = open.pairs();
    takeSliceDialogs(dialogs);
    for (const Texts::Pair& p : dialogs.pairs()) {
        switched.push_back(p);
    }
    // The preferences opened again hold the new language's texts whole,
    // without a restart.
    QAction* prefs = actionNamed(w->fileMenu(), TextId::TitlePreferences);
    ASSERT_NE(prefs, nullptr);
    EXPECT_TRUE(whileModal(
        "PrefDlg", [&] { prefs->trigger(); },
        [&](QDialog* dlg) {
            const QStringList cuts = cutTexts(dlg, true);
            EXPECT_TRUE(cuts.isEmpty()) << cuts.join('\n').toStdString();
        }));
    int translated = 0;
    QStringList wrong;
    for (const Texts::Pair& p : switched) {
        const auto it = expected.find(p.then);
        if (it == expected.end() || it->second.contains(p.then)) {
            continue; // a name, a number or a word the language shares
        }
        ++translated;
        if (!it->second.contains(p.now)) {
            wrong << QStringLiteral("\"%1\" reads \"%2\"").arg(p.then, p.now);
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join('\n').toStdString();
    EXPECT_GT(translated, 100);

    chooseInPreferences(w, QStringLiteral("en_US"));
    QStringList kept;
    for (const Texts::Pair& p : open.pairs()) {
        if (p.now != p.then) {
            kept << QStringLiteral("\"%1\" reads \"%2\"").arg(p.then, p.now);
        }
    }
    EXPECT_TRUE(kept.isEmpty()) << kept.join('\n').toStdString();
    w->ctrlPanelDlg()->close();
    multi->hide();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowsSwitch,
                         testing::ValuesIn(translatedLanguages()),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
