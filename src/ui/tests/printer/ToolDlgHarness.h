#pragma once

#include "support/BoxScript.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QComboBox;
class QPushButton;

namespace comsim {
class PrinterSim;
}
namespace printertest {
struct NetSim;
}

// Helpers of the Tools menu's printer dialogs' tests.
namespace tooldlgtest {

// Clicks the button from the event loop, after the current step returned,
// so that a box it opens is answered by the next step.
void clickLater(QPushButton* button);
// "Title|Text" of each message box the script saw.
QStringList boxTexts(const BoxScript& script);
QStringList items(const QComboBox* box);
// Connects the simulator on loopback and waits until its records came.
int openNet(printertest::NetSim& sim);

// Serial ports for the device utilities: pseudo-terminals of simulated
// boards linked as ttyACM* into a folder of the test's own, which the
// utilities list instead of /dev while this lives.
class SerialPorts {
public:
    SerialPorts();
    ~SerialPorts();
    // Links a new pseudo-terminal of the board as `name`; its path.
    QString add(comsim::PrinterSim& board, const QString& name);

private:
    QTemporaryDir m_dir;
};

} // namespace tooldlgtest
