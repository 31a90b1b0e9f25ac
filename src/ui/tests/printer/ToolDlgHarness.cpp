/*
 * Helpers for printer dialog tests. They queue button clicks, read message box texts and combo box
 * items, and connect a loopback simulator through the shared connection manager. SerialPorts
 * points the serial port listing at a temporary folder of pseudo-terminal links for as long as it
 * lives.
 */
#include "printer/ToolDlgHarness.h"

#include "src/printer/ComUtils.h"
#include "src/printer/MultiComMgr.h"

#include "com/sim/PrinterSim.h"
#include "support/PrinterTestSupport.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tooldlgtest {

void clickLater(QPushButton* button) {
    QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
}

QStringList boxTexts(const BoxScript& script) {
    QStringList out;
    for (const SeenBox& b : script.seen) {
        if (b.className == QLatin1String("QMessageBox")) {
            out << b.title + QLatin1Char('|') + b.text;
        }
    }
    return out;
}

QStringList items(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) {
        out << box->itemText(i);
    }
    return out;
}

int openNet(printertest::NetSim& sim) {
    MultiComMgr* com = MultiComMgr::instance();
    const int id = com->openConnection(QStringLiteral("127.0.0.1"), sim.port);
    // A non-empty printer name shows the printer's information has arrived as well as the
    // connection. On timeout the failed expectation is recorded, but the id is still returned.
    EXPECT_TRUE(printertest::waitFor(
        [&] { return com->isConnected(id) && !com->dat(id).info.name.isEmpty(); }, 5000));
    return id;
}

SerialPorts::SerialPorts() {
    ComUtils::instance()->setSerialFolder(m_dir.path());
}

SerialPorts::~SerialPorts() {
    ComUtils::instance()->setSerialFolder(QString());
}

QString SerialPorts::add(comsim::PrinterSim& board, const QString& name) {
    std::string error;
    const std::string pty = board.open_pty(error);
    EXPECT_FALSE(pty.empty()) << error;
    const QString link = m_dir.filePath(name);
    EXPECT_TRUE(QFile::link(QString::fromStdString(pty), link));
    return link;
}

} // namespace tooldlgtest
