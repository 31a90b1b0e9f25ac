#include "src/ui/view/AutoLayoutDlg.h"

#include "src/back/GraphMgr.h"
#include "src/back/TextId.h"

#include <QDoubleSpinBox>
#include <QLabel>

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

AutoLayoutDlg::AutoLayoutDlg(QWidget* parent)
    : ValuePanelDlg(parent, false, TextId::MenuAutoLayoutAll, TextId::DlgSpaceBetweenModels),
      m_space(new GapSpinBox) {
    captionLabel()->setAlignment(Qt::AlignCenter);
    m_space->setRange(0, 100);
    m_space->setSingleStep(1);
    m_space->setDecimals(1);
    m_space->setSuffix("mm");
    m_space->setValue(2);
    setBox(m_space);
}

void AutoLayoutDlg::apply() {
    GraphMgr::instance()->layoutModel(static_cast<float>(m_space->value()));
}
