/*
 * Measures how long the GUI thread goes without running its event loop. Ticks of a precise timer
 * close each gap, while an application-wide event filter notes which event started last and the
 * longest stretch spent after one. The worst gap is then reported with its step and event. start()
 * resets this state and installs the filter; stop() closes the open gap and removes it. Paints of
 * chosen widgets are delivered from inside the filter, so their time can be taken out of the gap.
 */
#include "support/GuiWatchdog.h"

#include "src/ui/frame/UiResources.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <vector>

GuiWatchdog::GuiWatchdog(int tickMs) {
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(tickMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
}

void GuiWatchdog::warmUp() {
    // Static, so the warm-up runs once per process and is shared by every watchdog.
    static bool warm = false;
    if (warm) {
        return;
    }
    warm = true;
    initUiResources();
    // Not modal: a test's answering script must not take them for its boxes.
    std::vector<std::unique_ptr<QWidget>> shown;
    for (const char* picture :
         {":/msg-critical", ":/msg-info", ":/msg-question", ":/msg-warning"}) {
        auto box = std::make_unique<QMessageBox>();
        box->setWindowModality(Qt::NonModal);
        box->setIcon(QMessageBox::Question);
        box->setIconPixmap(QPixmap(QString::fromLatin1(picture)));
        box->setText(QStringLiteral("warm-up"));
        box->addButton(QMessageBox::Yes);
        box->addButton(QMessageBox::No);
        box->show();
        shown.push_back(std::move(box));
    }
    auto dialog = std::make_unique<QDialog>();
    auto* layout = new QVBoxLayout(dialog.get());
    layout->addWidget(new QLabel(QStringLiteral("warm-up"), dialog.get()));
    auto* bar = new QProgressBar(dialog.get());
    bar->setRange(0, 0);
    layout->addWidget(bar);
    layout->addWidget(new QPushButton(QStringLiteral("warm-up"), dialog.get()));
    dialog->show();
    shown.push_back(std::move(dialog));
    // Twenty rounds of up to 10 ms give the windows time to show and paint. They are destroyed
    // when `shown` goes out of scope.
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

void GuiWatchdog::start() {
    warmUp();
    m_longest = 0;
    m_worstStep.clear();
    m_clock.start();
    m_last = 0;
    m_eventAt = 0;
    m_quietMs = -1;
    m_worstEvent.clear();
    m_leftOutMs = 0;
    qApp->installEventFilter(this);
    m_timer.start();
}

void GuiWatchdog::stop() {
    tick(); // a gap that is still open counts too
    m_timer.stop();
    qApp->removeEventFilter(this);
}

bool GuiWatchdog::eventFilter(QObject* watched, QEvent* event) {
    // The probe's own timer events are not work, nothing is tracked before start(), and the nested
    // send below must pass through untimed.
    if (watched == &m_timer || !m_clock.isValid() || m_paintingLeftOut) {
        return false;
    }
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        m_leftOut.contains(static_cast<QWidget*>(watched))) {
        // Delivered here, to be timed; the outer delivery then stops.
        const qint64 from = m_clock.elapsed();
        m_paintingLeftOut = true;
        QCoreApplication::sendEvent(watched, event);
        m_paintingLeftOut = false;
        const qint64 took = m_clock.elapsed() - from;
        m_leftOutMs += took;
        m_eventAt += took; // nor is it a quiet stretch after the event before
        return true;
    }
    const qint64 now = m_clock.elapsed();
    // The last event has run since m_eventAt. If that stretch beats the longest since the last
    // tick, it becomes the event the report names.
    if (!m_event.isEmpty() && now - m_eventAt > m_quietMs) {
        m_quietMs = now - m_eventAt;
        m_quietAfter = m_event;
    }
    const char* type = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
    // The receiver by its class and name, and the window it lies in.
    QString receiver = QString::fromLatin1(watched->metaObject()->className());
    if (!watched->objectName().isEmpty()) {
        receiver += QLatin1Char(' ') + watched->objectName();
    }
    // Walks up to the root object; only the root's class is appended.
    for (QObject* up = watched->parent(); up; up = up->parent()) {
        if (!up->parent()) {
            receiver += QStringLiteral(" in ") + QString::fromLatin1(up->metaObject()->className());
        }
    }
    m_event = QStringLiteral("%1 to %2")
                  .arg(type ? QString::fromLatin1(type) : QString::number(event->type()), receiver);
    m_eventAt = now;
    return false;
}

void GuiWatchdog::tick() {
    if (!m_clock.isValid()) {
        return;
    }
    const qint64 now = m_clock.elapsed();
    if (!m_event.isEmpty() && now - m_eventAt > m_quietMs) {
        m_quietMs = now - m_eventAt;
        m_quietAfter = m_event;
    }
    // Left-out paint time is subtracted; for example, ticks at 100 and 400 ms with 250 ms of
    // left-out painting give a 50 ms gap.
    const qint64 gap = now - m_last - m_leftOutMs;
    m_leftOutMs = 0;
    if (gap > m_longest) {
        m_longest = gap;
        m_worstStep = m_step;
        m_worstEvent = m_quietAfter;
    }
    m_last = now;
    // Reset to -1 so that after the next tick even a 0 ms quiet stretch is recorded.
    m_quietMs = -1;
}

QString GuiWatchdog::report() const {
    return QStringLiteral("%1 ms, ending during \"%2\", in %3")
        .arg(m_longest)
        .arg(m_worstStep, m_worstEvent.isEmpty() ? QStringLiteral("no event") : m_worstEvent);
}
