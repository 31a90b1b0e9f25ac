/*
 * Builds the popup list of groups that a page's printers can move to, from a fixed pool of labels
 * that is filled again on each setArgs. setArgs runs updateGroupList, which fills labels in order
 * through addEntry and records each label's group index, then updateSize, then rebuilds the layout
 * over the labels in use; m_used ties these steps together. A mouse release on a listed label,
 * caught by the event filter, emits that label's group index. A language change lists everything
 * again, because the built-in names and "New Group" come from TextMgr.
 */
#include "src/ui/printer/GroupListWgt.h"

#include "src/back/TextMgr.h"
#include "src/printer/MGroupMgr.h"
#include "src/ui/printer/PopupFrame.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const kBase =
    "QLabel{background-color:#ffffff;color:black;height:35px;padding-left: 20px;padding-right: "
    "20px;}                     QLabel::hover{color:#ffffff;background-color:#0cd89c}";
const char* const kTop = "QLabel{border-top-left-radius: 6px;border-top-right-radius: 6px;}";
const char* const kBottom =
    "QLabel{border-bottom-left-radius: 6px;border-bottom-right-radius: 6px;}";
// Matches the 35px height in kBase; updateSize multiplies it by the entry count.
constexpr int kEntryHeight = 35;

QString builtIn(int number) {
    return TextMgr::get(TextId::ConnGroup) + QString::number(number);
}

} // namespace

GroupListWgt::GroupListWgt(const QString& groupKey, QWidget* parent)
    : QWidget(parent), m_groupKey(groupKey) {
    // The labels are created once and are only hidden or shown afterwards, so every index below
    // kMaxLabels stays valid.
    for (QLabel*& label : m_labels) {
        label = new QLabel(this);
        label->hide();
    }
    setupStyle();
    translate();
}

void GroupListWgt::setupStyle() {
    PopupFrame::setup(this, "GroupList",
                      "QWidget#GroupList{background-color:#ffffff;border-radius:6px;}");
}

void GroupListWgt::translate() {
    setArgs(m_groupKey);
}

void GroupListWgt::setArgs(const QString& groupKey) {
    m_groupKey = groupKey;
    updateGroupList();
    updateSize();
    // A widget holds one layout, so the old one goes first; the labels survive it, because they
    // are children of this widget.
    delete m_layout;
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    for (int i = 0; i < kMaxLabels; ++i) {
        m_labels[i]->setVisible(i < m_used);
        if (i < m_used)
            m_layout->addWidget(m_labels[i]);
    }
}

void GroupListWgt::addEntry(const QString& text, int groupIndex, const QString& style) {
    // The caller keeps the count within the labels; New Group always has one.
    Q_ASSERT(m_used < kMaxLabels);
    QLabel* label = m_labels[m_used];
    label->setText(text);
    label->setStyleSheet(style);
    label->setFixedHeight(kEntryHeight);
    label->installEventFilter(this);
    // The key is the label's position, so eventFilter can map a released label back to its group
    // index.
    m_groupOfLabel.insert(m_used, groupIndex);
    ++m_used;
}

void GroupListWgt::updateGroupList() {
    const QStringList names = MGroupMgr::allGroups();
    m_used = 0;
    m_groupOfLabel.clear();
    const QString base = kBase;
    if (!m_groupKey.isEmpty()) {
        addEntry(builtIn(1), 0, base + kTop);
        if (m_groupKey != QLatin1String("[Group2]"))
            addEntry(builtIn(2), 1, base);
        if (m_groupKey != QLatin1String("[Group3]"))
            addEntry(builtIn(3), 2, base);
    } else {
        addEntry(builtIn(2), 1, base + kTop);
        addEntry(builtIn(3), 2, base);
    }
    // A groups file edited by hand or written by another version may hold more
    // user groups than the window shows as tabs (and than there are labels):
    // list those the window shows, in the file's order, and always keep the
    // last label for "New Group".
    const int shown = std::min<int>(names.size(), kMaxUserGroups);
    // The bound keeps the last label for New Group: a key naming the sixth user group keeps all
    // three built-ins, so only four of the five shown names fit.
    for (int i = 0; i < shown && m_used < kMaxLabels - 1; ++i) {
        if (names[i] != m_groupKey)
            addEntry(names[i], 3 + i, base);
    }
    // The index counts every user group in the file, listed or not: seven names give 10.
    addEntry(TextMgr::get(TextId::ConnNewGroup), 3 + names.size(), base + kBottom);
}

void GroupListWgt::updateSize() {
    int width = 0;
    // In the font the style sheets give, which a label takes when polished.
    for (int i = 0; i < m_used; ++i) {
        m_labels[i]->ensurePolished();
        width = std::max(width, m_labels[i]->sizeHint().width());
    }
    // Every entry has the same fixed height, so a full list is 8 × 35 = 280 high; New Group makes
    // m_used at least 1.
    setFixedSize(width, m_used * m_labels[0]->height());
}

void GroupListWgt::fontSizeChanged() {
    updateSize();
}

QStringList GroupListWgt::entries() const {
    QStringList out;
    for (int i = 0; i < m_used; ++i)
        out << m_labels[i]->text();
    return out;
}

bool GroupListWgt::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < m_used; ++i) {
            if (watched == m_labels[i]) {
                emit _moveToGroup(m_groupOfLabel.value(i));
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GroupListWgt::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(event);
}

void GroupListWgt::paintEvent(QPaintEvent*) {
    PopupFrame::paintBackground(this);
}
