/*
 * Clears the board's parameters on m_port through ComUtils and emits a firmware error with its
 * message when that call returns non-zero; setArgs must set the port first.
 */
#include "src/printer/TaskResetPrinter.h"

#include "src/printer/ComUtils.h"

#include "src/back/TextMgr.h"

void TaskResetPrinter::setArgs(const QString& port) {
    m_port = port;
}

QString TaskResetPrinter::description() const {
    return TextMgr::get(TextId::TaskClearingMotherboard);
}

bool TaskResetPrinter::readsDocument() const {
    return false;
}

void TaskResetPrinter::run() {
    if (ComUtils::instance()->clearFirmwareParameters(m_port) != 0) {
        emit errored(TaskError{TaskError::Firmware,
                               TextMgr::get(TextId::MsgErrorOccurredClearingMotherboard)});
    }
}
