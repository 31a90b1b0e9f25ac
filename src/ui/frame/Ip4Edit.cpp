#include "src/ui/frame/Ip4Edit.h"

#include "src/ui/frame/FieldNote.h"
#include "src/ui/frame/StyleRules.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

namespace {

const StyleRule kPartSheet[] = {
    {"QLineEdit", "background-color: transparent; border-width: 0px; height: 32px"},
    {"QLineEdit:hover", "border: 1px solid #0cd89c; border-radius: 4px"},
};

// The container draws the frame; the parts' own sheets take them out of it.
const StyleRule kEditSheet[] = {
    {"QLabel", "qproperty-alignment: AlignCenter"},
    {"QLineEdit", "border: 1px solid #dfe2e6"},
};

int digitCount(int value) {
    return QString::number(value).size();
}

// A part's number written plainly: "01" is 1, as an address reader takes it
// only without the leading zero (or reads it as octal). An empty part stays
// empty.
QString plain(const QString& part) {
    return part.isEmpty() ? part : QString::number(part.toLongLong());
}

} // namespace

IpValidator::IpValidator(int bottom, int top, QObject* parent)
    : IntValidator(bottom, top, parent) {}

QValidator::State IpValidator::validate(QString& input, int& pos) const {
    for (QChar& c : input) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            continue;
        }
        if (c.unicode() < 128 || c.category() != QChar::Number_DecimalDigit) {
            return Invalid;
        }
        c = QChar('0' + c.digitValue());
    }
    const State state = QIntValidator::validate(input, pos);
    // The base lets a number above the top pass as intermediate while it has
    // no more digits than the top; a part must never show one.
    if (state != Invalid && !input.isEmpty() && input.toLongLong() > top()) {
        return Invalid;
    }
    return state;
}

_Ip4PartEdit::_Ip4PartEdit(int bottom, int top)
    : QLineEdit(nullptr), m_validator(new IpValidator(bottom, top, this)) {
    setStyleSheet(joinStyleRules(kPartSheet));
    setAlignment(Qt::AlignCenter);
    setFrame(false);
    setMaximumWidth(12 * digitCount(top) + 4);
    setValidator(m_validator);
    connect(this, &QLineEdit::textEdited, this, &_Ip4PartEdit::onTextEdited);
    // The part shows the number the address is made of once its edit ends.
    connect(this, &QLineEdit::editingFinished, this, [this] {
        const QString shown = QLineEdit::text();
        if (plain(shown) != shown) {
            QLineEdit::setText(plain(shown));
        }
    });
}

void _Ip4PartEdit::setText(const QString& text) {
    QString checked = text;
    int pos = 0;
    if (m_validator->validate(checked, pos) == QValidator::Acceptable) {
        QLineEdit::setText(plain(checked));
    }
}

void _Ip4PartEdit::curInHead() {
    setFocus(Qt::OtherFocusReason);
    setCursorPosition(0);
    m_ready = true;
}

void _Ip4PartEdit::curInLast() {
    setFocus(Qt::OtherFocusReason);
    setCursorPosition(QLineEdit::text().size());
    m_ready = true;
}

void _Ip4PartEdit::select() {
    setFocus(Qt::OtherFocusReason);
    selectAll();
    m_ready = false;
}

void _Ip4PartEdit::onTextEdited(const QString& text) {
    // Typing again takes the last note away.
    FieldNote::dismiss(this);
    // Complete when no further digit could be added.
    const int top = m_validator->top();
    if (text.size() >= digitCount(top) || text.toInt() > top / 10) {
        emit textFinished();
    }
    m_ready = true;
}

void _Ip4PartEdit::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Home:
        emit curToHome();
        break;
    case Qt::Key_End:
        emit curToEnd();
        break;
    case Qt::Key_Left:
        if (cursorPosition() == 0) {
            emit curToPre();
        }
        break;
    case Qt::Key_Right:
        if (cursorPosition() == QLineEdit::text().size()) {
            emit curToNext();
        }
        break;
    case Qt::Key_Comma:
    case Qt::Key_Period:
        if (m_ready && !QLineEdit::text().isEmpty()) {
            emit textFinished();
        }
        break;
    case Qt::Key_Colon:
        // Unlike ".", never the end of a part that completed itself: the
        // digits after it are the port's, whichever part they were typed in.
        emit curToPort();
        break;
    default:
        if (e->matches(QKeySequence::Paste)) {
            const QString clip = QGuiApplication::clipboard()->text();
            if (takeAddress(clip)) {
                e->accept();
                return;
            }
            tellIfRefused(clip, cursorPosition());
        } else if (!e->text().isEmpty() && e->text().at(0).isPrint()) {
            tellIfRefused(e->text(), cursorPosition());
        }
        break;
    }
    m_ready = true;
    QLineEdit::keyPressEvent(e);
}

bool _Ip4PartEdit::tellIfRefused(const QString& inserted, int at) {
    QString candidate = QLineEdit::text();
    if (hasSelectedText()) {
        at = selectionStart();
        candidate.remove(at, selectedText().size());
    }
    candidate.insert(std::clamp(at, 0, int(candidate.size())), inserted);
    int pos = candidate.size();
    if (m_validator->validate(candidate, pos) != QValidator::Invalid) {
        return false;
    }
    // The part keeps what it holds; the user learns why the keystroke did
    // not enter instead of finding another number in the address.
    const QString low = QString::number(m_validator->bottom());
    const QString high = QString::number(m_validator->top());
    const QString kept = QLineEdit::text();
    bool digits = !candidate.isEmpty();
    for (QChar c : candidate) {
        digits = digits && c.isDigit();
    }
    FieldNote::tellNumber(
        this, digits && !kept.isEmpty() ? FieldNote::Number::Limited : FieldNote::Number::Refused,
        low, high, kept);
    return true;
}

bool _Ip4PartEdit::takeAddress(const QString& text) {
    if (Ip4Edit::addressPieces(text).isEmpty()) {
        return false;
    }
    emit addressPasted(text);
    return true;
}

void _Ip4PartEdit::contextMenuEvent(QContextMenuEvent* e) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste takes a whole address too, as Ctrl+V does. Its entry
    // is known by the line edit's own text for it, in any language, with or
    // without the shortcut after a tab.
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == pasteText) {
            action->disconnect();
            connect(action, &QAction::triggered, this, [this] {
                const QString clip = QGuiApplication::clipboard()->text();
                if (!takeAddress(clip) && !tellIfRefused(clip, cursorPosition())) {
                    paste();
                }
            });
        }
    }
    menu->popup(e->globalPos());
}

void _Ip4PartEdit::mouseReleaseEvent(QMouseEvent* e) {
    // The middle button pastes the selection where the platform has one.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (e->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        const QString selection = clipboard->text(QClipboard::Selection);
        if (takeAddress(selection)) {
            e->accept();
            return;
        }
        tellIfRefused(selection, cursorPositionAt(e->pos()));
    }
    QLineEdit::mouseReleaseEvent(e);
}

void _Ip4PartEdit::dropEvent(QDropEvent* e) {
    if (e->mimeData()->hasText()) {
        const QString text = e->mimeData()->text();
        if (takeAddress(text)) {
            e->acceptProposedAction();
            return;
        }
        tellIfRefused(text, cursorPositionAt(e->pos()));
    }
    QLineEdit::dropEvent(e);
}

Ip4Edit::Ip4Edit(const QString& ip, const QString& port) : QLineEdit(nullptr) {
    for (int i = 0; i < 4; ++i) {
        m_parts[i] = new _Ip4PartEdit(0, 255);
    }
    m_parts[4] = new _Ip4PartEdit(0, 65535);
    QLineEdit::setStyleSheet(joinStyleRules(kEditSheet));
    setIp(ip);
    m_parts[4]->setText(port);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const char* separators[] = {".", ".", ".", ":"};
    for (int i = 0; i < 5; ++i) {
        layout->addWidget(m_parts[i]);
        if (i < 4) {
            layout->addWidget(new QLabel(QString::fromLatin1(separators[i])));
        }
    }
    // The editor only frames its parts, which are transparent: a text of its
    // own would show through them, and no part would have it. The focus it
    // is given (Tab, a click beside the parts) goes to the first part, and
    // nothing a paste or drop beside the parts brings enters its text.
    setFocusProxy(m_parts[0]);
    setReadOnly(true);

    for (int i = 1; i < 5; ++i) {
        connect(m_parts[i], &_Ip4PartEdit::curToHome, m_parts[0], &_Ip4PartEdit::curInHead);
        connect(m_parts[i], &_Ip4PartEdit::curToPre, m_parts[i - 1], &_Ip4PartEdit::curInLast);
    }
    for (int i = 0; i < 4; ++i) {
        connect(m_parts[i], &_Ip4PartEdit::curToEnd, m_parts[4], &_Ip4PartEdit::curInLast);
        connect(m_parts[i], &_Ip4PartEdit::curToNext, m_parts[i + 1], &_Ip4PartEdit::curInHead);
        connect(m_parts[i], &_Ip4PartEdit::textFinished, m_parts[i + 1], &_Ip4PartEdit::select);
        connect(m_parts[i], &_Ip4PartEdit::curToPort, m_parts[4], &_Ip4PartEdit::select);
    }
    for (_Ip4PartEdit* part : m_parts) {
        connect(part, &_Ip4PartEdit::addressPasted, this, [this](const QString& text) {
            if (setAddress(text)) {
                // The cursor after what was pasted, as in any field.
                m_parts[addressPieces(text).size() - 1]->curInLast();
            }
        });
    }
}

QStringList Ip4Edit::addressPieces(const QString& text) {
    const QString trimmed = text.trimmed();
    const int colon = trimmed.indexOf(QLatin1Char(':'));
    QStringList pieces = trimmed.left(colon).split(QLatin1Char('.'));
    if (pieces.size() != 4) {
        return {};
    }
    if (colon >= 0) {
        pieces << trimmed.mid(colon + 1);
    }
    for (int i = 0; i < pieces.size(); ++i) {
        IpValidator check(0, i < 4 ? 255 : 65535);
        int pos = 0;
        if (check.validate(pieces[i], pos) != QValidator::Acceptable) {
            return {};
        }
    }
    return pieces;
}

bool Ip4Edit::setAddress(const QString& text) {
    const QStringList pieces = addressPieces(text);
    for (int i = 0; i < pieces.size(); ++i) {
        m_parts[i]->setText(pieces[i]);
    }
    return !pieces.isEmpty();
}

void Ip4Edit::setIp(const QString& ip) {
    const QStringList pieces = ip.split(QLatin1Char('.'));
    if (pieces.size() != 4) {
        return;
    }
    for (int i = 0; i < 4; ++i) {
        m_parts[i]->setText(pieces[i]);
    }
}

void Ip4Edit::setPort(const QString& port) {
    m_parts[4]->setText(port);
}

void Ip4Edit::setText(const QString& text) {
    const QStringList pieces = text.split(QLatin1Char('.'));
    if (pieces.size() != 4) {
        return;
    }
    const QStringList last = pieces[3].split(QLatin1Char(':'));
    if (last.size() != 2) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        m_parts[i]->setText(pieces[i]);
    }
    m_parts[3]->setText(last[0]);
    m_parts[4]->setText(last[1]);
}

QString Ip4Edit::ip() const {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(plain(m_parts[0]->QLineEdit::text()), plain(m_parts[1]->QLineEdit::text()),
             plain(m_parts[2]->QLineEdit::text()), plain(m_parts[3]->QLineEdit::text()));
}

QString Ip4Edit::port() const {
    return plain(m_parts[4]->QLineEdit::text());
}

QString Ip4Edit::text() const {
    return QStringLiteral("%1:%2").arg(ip(), port());
}
