#include "support/BoxScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

BoxScript* BoxScript::s_current = nullptr;

BoxScript::BoxScript(QStringList answers)
    : m_answers(std::move(answers)), m_timer(new QTimer), m_previous(s_current) {
    s_current = this;
    connect(m_timer, &QTimer::timeout, this, &BoxScript::poll);
    m_timer->start(10);
}

BoxScript::~BoxScript() {
    s_current = m_previous;
    delete m_timer;
}

QStringList BoxScript::texts() const {
    QStringList out;
    for (const Box& b : boxes) {
        out << b.text;
    }
    return out;
}

void BoxScript::poll() {
    if (s_current != this) {
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box->property("scripted").toBool()) {
        return;
    }
    box->setProperty("scripted", true);
    boxes.push_back({box->windowTitle(), box->text()});
    const QList<QAbstractButton*> buttons = box->buttons();
    const std::size_t n = boxes.size() - 1;
    if (n < std::size_t(m_answers.size())) {
        for (QAbstractButton* b : buttons) {
            if (b->text().remove(QLatin1Char('&')) == m_answers[int(n)]) {
                b->click();
                return;
            }
        }
    }
    ++unexpected;
    QAbstractButton* last = nullptr;
    for (QAbstractButton* b : buttons) {
        if (b->text().remove(QLatin1Char('&')) == QLatin1String("No") || !last) {
            last = b;
        }
    }
    if (last) {
        last->click();
    }
}
