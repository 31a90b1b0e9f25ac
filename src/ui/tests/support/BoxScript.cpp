#include "support/BoxScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

namespace {

// A button's text as it reads: without its accelerator's mark, "&&" as "&".
QString plain(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The step of click(): kept as its own type so the script can tell that it
// waits for a message box.
struct ClickButton {
    QString button;

    void operator()(QWidget* w) const {
        auto* message = qobject_cast<QMessageBox*>(w);
        if (!message) {
            return;
        }
        for (QAbstractButton* b : message->buttons()) {
            if (plain(b->text()) == button) {
                b->click();
                return;
            }
        }
    }
};

// The step of on(): kept as its own type so the script can tell which
// widget it waits for.
struct OnWidget {
    const QWidget* widget; // only compared, never used
    BoxScript::Step step;

    void operator()(QWidget* w) const { step(w); }
};

// Whether the step at the front takes `modal` or waits for another widget.
bool takes(const BoxScript::Step& step, const QWidget* modal) {
    if (step.target<ClickButton>()) {
        return qobject_cast<const QMessageBox*>(modal);
    }
    if (const auto* on = step.target<OnWidget>()) {
        return modal == on->widget;
    }
    return true;
}

} // namespace

BoxScript::BoxScript(std::vector<Step> steps) : m_steps(steps.begin(), steps.end()) {
    connect(&m_timer, &QTimer::timeout, this, &BoxScript::tick);
    m_timer.start(20);
}

BoxScript::~BoxScript() {
    m_timer.stop();
}

void BoxScript::tick() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == m_last.data()) {
        return;
    }
    m_last = modal;
    SeenBox box;
    box.className = QString::fromLatin1(modal->metaObject()->className());
    box.title = modal->windowTitle();
    if (auto* message = qobject_cast<QMessageBox*>(modal)) {
        box.text = message->text();
        for (QAbstractButton* button : message->buttons()) {
            box.buttons << plain(button->text());
        }
    }
    seen.push_back(box);
    if (m_steps.empty()) {
        return;
    }
    // A dialog comes to the front again for a moment when its message box
    // closes, before it closes itself or shows the next box: an answer meant
    // for a message box waits for one, and one meant for a widget for it.
    if (!takes(m_steps.front(), modal)) {
        return;
    }
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    step(modal);
}

BoxScript::Step BoxScript::click(const QString& button) {
    return ClickButton{button};
}

BoxScript::Step BoxScript::choose(const QStringList& files, QString* proposed) {
    return [files, proposed](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog) {
            return;
        }
        if (proposed) {
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            *proposed = edit ? edit->text() : QString();
        }
        dialog->setDirectory(QFileInfo(files.value(0)).absolutePath());
        QString names = QFileInfo(files.value(0)).fileName();
        if (files.size() > 1) {
            QStringList quoted;
            for (const QString& f : files) {
                quoted << QLatin1Char('"') + QFileInfo(f).fileName() + QLatin1Char('"');
            }
            names = quoted.join(QLatin1Char(' '));
        }
        // Typed into the name field: selectFile leaves the field alone once it
        // has the focus, which it may or may not have by now.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (edit) {
            edit->setText(names);
        } else {
            dialog->selectFile(names);
        }
        // Protected, but a slot.
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

BoxScript::Step BoxScript::type(const QString& name, const QString& folder) {
    return [name, folder](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        auto* edit =
            dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!edit) {
            return;
        }
        if (!folder.isEmpty()) {
            dialog->setDirectory(folder);
        }
        edit->setFocus();
        edit->setText(name);
        // From the event loop: a box the key brings up is answered by the
        // script's next step, which waits for this one to return.
        QTimer::singleShot(0, edit, [edit] { QTest::keyClick(edit, Qt::Key_Return); });
    };
}

BoxScript::Step BoxScript::reject() {
    return [](QWidget* w) {
        if (auto* dialog = qobject_cast<QDialog*>(w)) {
            dialog->reject();
        }
    };
}

BoxScript::Step BoxScript::on(const QWidget* widget, Step step) {
    return OnWidget{widget, std::move(step)};
}

LeftOpenQuestion::LeftOpenQuestion(std::function<bool()> ended, int graceMs)
    : m_ended(std::move(ended)), m_graceMs(graceMs) {
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (!m_ended()) {
            return;
        }
        if (!m_sinceEnd.isValid()) {
            m_sinceEnd.start();
        } else if (m_sinceEnd.elapsed() > m_graceMs && open()) {
            m_outlived = true;
            // A box that only informs has no "No": its "OK" closes it.
            bool hasNo = false;
            if (auto* box = qobject_cast<QMessageBox*>(m_box.data())) {
                for (QAbstractButton* b : box->buttons()) {
                    hasNo = hasNo || plain(b->text()) == QLatin1String("No");
                }
            }
            BoxScript::click(hasNo ? QStringLiteral("No") : QStringLiteral("OK"))(m_box);
        }
    });
    m_timer.start(20);
}

bool LeftOpenQuestion::open() const {
    return m_box && m_box->isVisible();
}

BoxScript::Step LeftOpenQuestion::take(std::function<void()> also) {
    return [this, also](QWidget* box) {
        m_box = box;
        if (also) {
            also();
        }
    };
}
