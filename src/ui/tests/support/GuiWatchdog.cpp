#include "support/GuiWatchdog.h"

#include "src/ui/frame/UiResources.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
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
    m_timer.start();
}

void GuiWatchdog::stop() {
    tick(); // a gap that is still open counts too
    m_timer.stop();
}

void GuiWatchdog::tick() {
    if (!m_clock.isValid()) {
        return;
    }
    const qint64 now = m_clock.elapsed();
    if (now - m_last > m_longest) {
        m_longest = now - m_last;
        m_worstStep = m_step;
    }
    m_last = now;
}

QString GuiWatchdog::report() const {
    return QStringLiteral("%1 ms, ending during \"%2\"").arg(m_longest).arg(m_worstStep);
}
