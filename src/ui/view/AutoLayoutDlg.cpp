#include "src/ui/view/AutoLayoutDlg.h"

#include "src/back/GraphMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/StyleSheetMgr.h"
#include "src/ui/view/PanelLayout.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// A number typed beyond the range becomes the nearest bound as it is typed,
// rather than the keystroke being swallowed: "150" reads 100.
class GapSpinBox : public QDoubleSpinBox {
public:
    QValidator::State validate(QString& input, int& pos) const override {
        const QValidator::State state = QDoubleSpinBox::validate(input, pos);
        if (state != QValidator::Invalid) {
            return state;
        }
        QString number = input;
        number.remove(suffix());
        bool ok = false;
        const double value = locale().toDouble(number.trimmed(), &ok);
        if (!ok || (value >= minimum() && value <= maximum())) {
            return state; // not a number, or too many decimals
        }
        input = textFromValue(qBound(minimum(), value, maximum())) + suffix();
        pos = std::min(pos, static_cast<int>(input.size()));
        return QValidator::Acceptable;
    }
};

} // namespace

AutoLayoutDlg::AutoLayoutDlg(QWidget* parent) : SideMenuDlg(parent, false) {
    m_caption = new QLabel;
    m_space = new GapSpinBox;
    m_ok = new QPushButton;
    initialize();
    translate();
    setupLayout();
    connectEvent();
}

void AutoLayoutDlg::initialize() {
    m_ok->setStyleSheet(StyleSheetMgr::buttonColor1());
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setWordWrap(true);
    m_space->setRange(0, 100);
    m_space->setSingleStep(1);
    m_space->setDecimals(1);
    m_space->setSuffix("mm");
    m_space->setValue(2);
}

void AutoLayoutDlg::translate() {
    setTitle(TextMgr::get(TextId::MenuAutoLayoutAll));
    m_caption->setText(TextMgr::get(TextId::DlgSpaceBetweenModels));
    m_ok->setText(TextMgr::get(TextId::ToolOK));
}

void AutoLayoutDlg::setupLayout() {
    layOutValuePanel(concentWidget(), m_caption, m_space, m_ok);
}

void AutoLayoutDlg::connectEvent() {
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (!editsBlocked()) {
            GraphMgr::instance()->layoutModel(static_cast<float>(m_space->value()));
        }
    });
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this, &OverlayBaseWgt::adjustSize,
            Qt::QueuedConnection);
}

void AutoLayoutDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
        QMetaObject::invokeMethod(this, "adjustSize", Qt::QueuedConnection);
    }
    SideMenuDlg::changeEvent(event);
}
