/*
 * Places six image buttons over a printer picture, then moves and resizes them to match the
 * current printer's model. The constructor makes the buttons at their first sizes and wires them.
 * From then on, each datInfoUpdatedCurrent from MultiComMgr calls setImgLayout with the printer's
 * machine id, which picks a picture and one of seven layouts through lookOf and the tables below.
 * Clicks and presses become clickJog and startPressJog carrying the button's jog type. m_pressed
 * and an event filter on each button make sure a press yields no more than one stopPressJog.
 */
#include "src/ui/printer/CtrlJogImgWgt.h"

#include "src/printer/MultiComMgr.h"
#include "src/ui/frame/ImgPushBtn.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace {

// Indexed by jog type, so the entry's position is the direction it jogs.
struct Button {
    const char* name; // resource stem: ":/ctrl-<name>", "...Press", "...Hover"
    int w0, h0;       // size at construction
    int w, h;         // size after any layout
};
// Each button has a small size used before the first layout and a larger one that setImgLayout
// applies. Both sizes are the same for all seven layouts.
const Button kButtons[6] = {
    {"xInc", 39, 39, 59, 59}, {"xDec", 39, 39, 59, 59}, {"yInc", 24, 56, 36, 84},
    {"yDec", 29, 55, 39, 83}, {"zInc", 35, 49, 53, 74}, {"zDec", 35, 51, 53, 77},
};

struct Picture {
    // Up to two machine ids share one picture. A second id of -1 means the entry has only one id,
    // and that -1 is never matched.
    int ids[2]; // -1 ends
    const char* picture;
    int layout;
};
// lookOf scans in order and takes the first entry naming the id. The layout number is 1-based into
// kLayouts.
const Picture kPictures[] = {
    {{0, 11}, ":/ctrl-sulvane", 1},        {{7, -1}, ":/ctrl-calbrek", 1},
    {{16, 23}, ":/ctrl-drovantMax", 1},    {{17, 20}, ":/ctrl-drovantPro2", 1},
    {{6, 10}, ":/ctrl-tessik2", 2},        {{12, -1}, ":/ctrl-drovant3", 2},
    {{19, -1}, ":/ctrl-drovant4", 2},      {{22, -1}, ":/ctrl-drovant3Pro", 2},
    {{3, -1}, ":/ctrl-tessik", 3},         {{2, -1}, ":/ctrl-mirrot", 4},
    {{9, -1}, ":/ctrl-pelloma3", 4},       {{21, -1}, ":/ctrl-pellomar4", 4},
    {{24, 25}, ":/ctrl-mirrot3", 4},       {{29, -1}, ":/ctrl-pellomar4pro", 4},
    {{30, -1}, ":/ctrl-pellomar3pro2", 4}, {{33, -1}, ":/ctrl-pellomar5m", 4},
    {{34, -1}, ":/ctrl-pellomar5mPro", 4}, {{26, 28}, ":/ctrl-tessik3Plus", 5},
    {{27, -1}, ":/ctrl-tessik3", 6},
};
const char kDefaultPicture[] = ":/ctrl-calbrek2";
// The layout for any id missing from kPictures; it is the last entry of kLayouts.
const int kDefaultLayout = 7;

// Widget size and each button's top-left corner, in jog-type order.
struct Layout {
    int w, h;
    int pos[6][2];
};
// Entry n-1 holds layout n. pos rows follow jog type, as x and y inside the widget.
const Layout kLayouts[7] = {
    {324, 220, {{144, 157}, {75, 157}, {50, 53}, {1, 76}, {263, 102}, {263, 30}}},
    {269, 220, {{132, 157}, {60, 157}, {56, 53}, {7, 76}, {214, 106}, {214, 34}}},
    {269, 220, {{132, 157}, {60, 157}, {56, 53}, {7, 76}, {217, 106}, {217, 34}}},
    {269, 220, {{126, 157}, {57, 157}, {56, 53}, {7, 76}, {205, 106}, {205, 34}}},
    {246, 297, {{126, 210}, {57, 210}, {58, 93}, {9, 116}, {185, 146}, {185, 74}}},
    {270, 297, {{128, 215}, {59, 215}, {60, 98}, {11, 121}, {207, 151}, {207, 79}}},
    {260, 285, {{126, 217}, {57, 217}, {56, 113}, {7, 136}, {205, 166}, {205, 94}}},
};

} // namespace

CtrlJogImgWgt::CtrlJogImgWgt() {
    for (int t = 0; t < 6; ++t) {
        const Button& b = kButtons[t];
        // Example: type 2 gives ":/ctrl-yInc", with ":/ctrl-yIncPress" and ":/ctrl-yIncHover" for
        // its other states.
        const QString stem = QStringLiteral(":/ctrl-") + QLatin1String(b.name);
        m_btns[t] = new ImgPushBtn(b.w0, b.h0, stem, stem + "Press", stem + "Hover", QString());
        // Buttons are children placed by move in setImgLayout, not members of a layout.
        m_btns[t]->setParent(this);
    }
    connectEvent();
}

CtrlJogImgWgt::Look CtrlJogImgWgt::lookOf(int id) {
    for (const Picture& p : kPictures) {
        // The -1 check keeps a call with id -1 from matching the one-id entries.
        if (p.ids[0] == id || (p.ids[1] != -1 && p.ids[1] == id))
            return {QLatin1String(p.picture), p.layout};
    }
    // Unknown ids, including -1, get the default picture and layout 7.
    return {QLatin1String(kDefaultPicture), kDefaultLayout};
}

void CtrlJogImgWgt::setImgLayout(int id) {
    for (int t = 0; t < 6; ++t)
        m_btns[t]->setFixedSize(kButtons[t].w, kButtons[t].h);
    const Look look = lookOf(id);
    setStyleSheet(QStringLiteral("border-image:url('%1')").arg(look.picture));
    // look.layout is always 1 to 7 here, because every kPictures entry and the default use that
    // range.
    const Layout& l = kLayouts[look.layout - 1];
    // The fixed size fits the widget to the picture drawn by the border-image style.
    setFixedSize(l.w, l.h);
    for (int t = 0; t < 6; ++t)
        m_btns[t]->move(l.pos[t][0], l.pos[t][1]);
}

void CtrlJogImgWgt::paintEvent(QPaintEvent* e) {
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Draws the style sheet's border-image; without this a plain QWidget subclass would not paint
    // its own style sheet background.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(e);
}

void CtrlJogImgWgt::endPress() {
    // Guards against a second stop: when the event filter has already ended the press, the
    // button's released signal arrives here with m_pressed at -1 and emits nothing.
    if (m_pressed == -1)
        return;
    m_pressed = -1;
    emit stopPressJog();
}

bool CtrlJogImgWgt::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        auto* btn = static_cast<QWidget*>(watched);
        // The filter sees the release before the button does. A release outside the button's rect
        // ends the press at once; the event still goes on to the button.
        if (!btn->rect().contains(static_cast<QMouseEvent*>(e)->pos()))
            endPress();
    }
    return QWidget::eventFilter(watched, e);
}

void CtrlJogImgWgt::connectEvent() {
    for (int t = 0; t < 6; ++t) {
        m_btns[t]->installEventFilter(this);
        // The lambda captures t, so each button reports its own jog type on one shared signal.
        connect(m_btns[t], &QAbstractButton::clicked, this, [this, t] { emit clickJog(t); });
        connect(m_btns[t], &QAbstractButton::pressed, this, [this, t] {
            // Stored before emitting, so a release that follows finds a press to end.
            m_pressed = t;
            emit startPressJog(t);
        });
        connect(m_btns[t], &QAbstractButton::released, this, &CtrlJogImgWgt::endPress);
    }
    MultiComMgr* mgr = MultiComMgr::instance();
    // The layout follows the printer's reported machine id each time its info is updated, not the
    // interface's chosen machine.
    connect(mgr, &MultiComMgr::datInfoUpdatedCurrent, this,
            [this, mgr] { setImgLayout(mgr->datCurrent().info.machineId); });
}
