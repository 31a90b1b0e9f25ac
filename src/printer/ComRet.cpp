/*
 * Turns the Q_DECLARE_METATYPE declarations of the ten return records into run-time registrations,
 * so a queued connection can copy each record by the name given here.
 */
#include "src/printer/ComRet.h"

#include <QMetaType>

void registerComRetTypes() {
    qRegisterMetaType<ComExtruderDist>("ComExtruderDist");
    qRegisterMetaType<ComFileInfo>("ComFileInfo");
    qRegisterMetaType<ComFileList>("ComFileList");
    qRegisterMetaType<ComInfo>("ComInfo");
    qRegisterMetaType<ComPos>("ComPos");
    qRegisterMetaType<ComPrintInfo>("ComPrintInfo");
    qRegisterMetaType<ComRet>("ComRet");
    qRegisterMetaType<ComSendRet>("ComSendRet");
    qRegisterMetaType<ComStatus>("ComStatus");
    qRegisterMetaType<ComTemp>("ComTemp");
}
