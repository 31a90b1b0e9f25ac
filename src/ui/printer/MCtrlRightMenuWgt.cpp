/*
 * Builds a popup menu of two boxes side by side, one holding two group labels and one holding
 * three MoveToWgt entries; setArgs hides one box, so the menu takes the size of the other. Clicks
 * become signals: connectEvent forwards the entries' own signals, and eventFilter catches releases
 * on the two group labels. Widths follow the texts: translate, setupStyle and setArgs each measure
 * through updateWidths, and a font size change measures again and resizes to the box that is
 * showing.
 */
#include "src/ui/printer/MCtrlRightMenuWgt.h"

#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/printer/MoveToWgt.h"
#include "src/ui/printer/PopupFrame.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const kGroupLabel =
    "QLabel{color:black;background-color:#ffffff;padding-left: 20px;padding-right: 20px;}      "
    "               QLabel::hover{color:#ffffff;background-color:#0cd89c}";
const char* const kTopCorners = "QLabel{border-top-left-radius: 6px;border-top-right-radius: 6px;}";
const char* const kBottomCorners =
    "QLabel{border-bottom-left-radius: 6px;border-bottom-right-radius: 6px;}";

// Room around the texts: the group labels' padding, and the entries' padding
// with the submenu arrow beside "Move To".
constexpr int kGroupTextRoom = 46;
constexpr int kMoveToTextRoom = 72;
constexpr int kEntryTextRoom = 40;

// Measures in the widget's current font, which is why updateWidths polishes each widget before
// calling this.
int textWidth(const QWidget* w, const QString& text) {
    return QFontMetrics(w->font()).horizontalAdvance(text);
}

} // namespace

MCtrlRightMenuWgt::MCtrlRightMenuWgt(QWidget* parent)
    : QWidget(parent), m_groupBox(new QWidget(this)), m_renameGroup(new QLabel(m_groupBox)),
      m_deleteGroup(new QLabel(m_groupBox)), m_macBox(new QWidget(this)),
      m_moveTo(new MoveToWgt(m_macBox)), m_renameMac(new MoveToWgt(m_macBox)),
      m_moveToTop(new MoveToWgt(m_macBox)) {
    m_moveTo->setup(TextMgr::get(TextId::ConnMoveTo), -1);
    m_renameMac->setup(TextMgr::get(TextId::ConnRenameMachine), 0);
    m_moveToTop->setup(TextMgr::get(TextId::ConnMoveToTop), 1);
    // The texts are set before setupStyle, so its updateWidths measures the real texts rather than
    // empty labels.
    translate();
    setupStyle();
    setupLayout();
    connectEvent();
}

void MCtrlRightMenuWgt::translate() {
    m_renameGroup->setText(TextMgr::get(TextId::ConnRenameGroup));
    m_deleteGroup->setText(TextMgr::get(TextId::ConnDeleteGroup));
    m_moveTo->setText(TextMgr::get(TextId::ConnMoveTo));
    m_renameMac->setText(TextMgr::get(TextId::ConnRenameMachine));
    m_moveToTop->setText(TextMgr::get(TextId::ConnMoveToTop));
    updateWidths();
}

void MCtrlRightMenuWgt::setupStyle() {
    m_renameGroup->setStyleSheet(QString(kGroupLabel) + kTopCorners);
    m_deleteGroup->setStyleSheet(QString(kGroupLabel) + kBottomCorners);
    for (QLabel* label : {m_renameGroup, m_deleteGroup}) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->installEventFilter(this);
    }
    // Two and three entries of 35 each give 70 for the group box and 105 for the printer box;
    // setArgs lowers the printer box to 35 when Move To shows alone.
    m_groupBox->setFixedHeight(2 * kEntryHeight);
    m_macBox->setFixedHeight(3 * kEntryHeight);
    updateWidths();
    PopupFrame::setup(this, "RightMenu",
                      "QWidget#RightMenu{background-color:#ffffff;border-radius:6px;}");
}

void MCtrlRightMenuWgt::setupLayout() {
    auto* group = new QVBoxLayout(m_groupBox);
    group->setContentsMargins(0, 0, 0, 0);
    group->setSpacing(0);
    group->addWidget(m_renameGroup);
    group->addWidget(m_deleteGroup);
    auto* mac = new QVBoxLayout(m_macBox);
    mac->setContentsMargins(0, 0, 0, 0);
    mac->setSpacing(0);
    mac->addWidget(m_moveTo);
    mac->addWidget(m_renameMac);
    mac->addWidget(m_moveToTop);
    // Both boxes sit in one row; after setArgs with mode 0 or 1 only one of them shows.
    auto* menu = new QHBoxLayout(this);
    menu->setContentsMargins(0, 0, 0, 0);
    menu->addWidget(m_groupBox);
    menu->addWidget(m_macBox);
}

void MCtrlRightMenuWgt::connectEvent() {
    for (MoveToWgt* entry : {m_moveTo, m_renameMac, m_moveToTop})
        connect(entry, &MoveToWgt::_moveToMac, this, &MCtrlRightMenuWgt::_moveToMac);
    connect(m_renameMac, &MoveToWgt::_mouseClicked, this, &MCtrlRightMenuWgt::_renameMac);
    // Emits -1 as the id; the menu holds no printer id of its own.
    connect(m_moveToTop, &MoveToWgt::_mouseClicked, this, [this] { emit _movetoTopMac(-1); });
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this,
            [this](int size) { onFontSizeChagned(size); });
}

void MCtrlRightMenuWgt::setArgs(int count, int mode) {
    m_count = count;
    m_mode = mode;
    // The menu opens here: measured now, in the fonts its texts show in.
    updateWidths();
    // Any mode other than 0 or 1 only stores the arguments and measures the texts again.
    if (mode == 1) {
        m_groupBox->hide();
        m_macBox->show();
        // A count of 0 or 1 counts as single: a count of 1 shows all three entries at 105 high,
        // and a count of 3 shows Move To alone at 35.
        const bool single = count < 2;
        m_renameMac->setVisible(single);
        m_moveToTop->setVisible(single);
        m_moveTo->justMoveTo(!single);
        m_macBox->setFixedHeight(single ? 3 * kEntryHeight : kEntryHeight);
        // The menu's fixed size follows the box that was just sized.
        setFixedSize(m_macBox->width(), m_macBox->height());
    } else if (mode == 0) {
        m_groupBox->show();
        m_macBox->hide();
        setFixedSize(m_groupBox->width(), m_groupBox->height());
    }
}

// Each widget's text is measured in its own font, so a style sheet's font on
// one of them cannot clip it. A label takes the style sheets' font (the
// application's size, the page's weight) only when it is polished, which
// showing it would do too late: the widths would follow the plain font.
void MCtrlRightMenuWgt::updateWidths() {
    for (QWidget* w :
         {static_cast<QWidget*>(m_renameGroup), static_cast<QWidget*>(m_deleteGroup),
          static_cast<QWidget*>(m_moveTo->caption()), static_cast<QWidget*>(m_renameMac->caption()),
          static_cast<QWidget*>(m_moveToTop->caption())})
        w->ensurePolished();
    // For example, label texts of 100 and 80 pixels give a width of 146, which both labels and
    // their box take.
    const int groupWidth = std::max(textWidth(m_renameGroup, m_renameGroup->text()),
                                    textWidth(m_deleteGroup, m_deleteGroup->text())) +
                           kGroupTextRoom;
    for (QWidget* w :
         {static_cast<QWidget*>(m_renameGroup), static_cast<QWidget*>(m_deleteGroup), m_groupBox})
        w->setFixedWidth(groupWidth);
    // Move To gets more room than the other two entries for its submenu arrow; all three entries
    // and their box take the widest result, so the entries line up.
    const int macWidth =
        std::max({textWidth(m_moveTo->caption(), m_moveTo->text()) + kMoveToTextRoom,
                  textWidth(m_renameMac->caption(), m_renameMac->text()) + kEntryTextRoom,
                  textWidth(m_moveToTop->caption(), m_moveToTop->text()) + kEntryTextRoom});
    for (QWidget* w : {static_cast<QWidget*>(m_moveTo), static_cast<QWidget*>(m_renameMac),
                       static_cast<QWidget*>(m_moveToTop), m_macBox})
        w->setFixedWidth(macWidth);
}

void MCtrlRightMenuWgt::onFontSizeChagned(int) {
    translate();
    // isVisibleTo looks only at hide calls below this menu, so the box that setArgs left showing
    // is found even while the menu itself is hidden; before any setArgs both boxes count as
    // visible, and the group box wins.
    if (m_groupBox->isVisibleTo(this)) {
        setFixedSize(m_groupBox->width(), m_groupBox->height());
    } else if (m_macBox->isVisibleTo(this)) {
        setFixedSize(m_macBox->width(), m_macBox->height());
        // Only the printer-row menu asks its owner to place it again after the resize.
        emit _updatePosFontSizeChanged();
    }
}

bool MCtrlRightMenuWgt::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        // Releases on the two labels are consumed after the signal is emitted; anything else goes
        // on to QWidget.
        if (watched == m_deleteGroup) {
            emit _deleteGroup();
            return true;
        }
        if (watched == m_renameGroup) {
            emit _renameGroup();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MCtrlRightMenuWgt::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(event);
}

void MCtrlRightMenuWgt::paintEvent(QPaintEvent*) {
    PopupFrame::paintBackground(this);
}
