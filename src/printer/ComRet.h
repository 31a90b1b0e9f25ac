#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

// What a printer command brought back. Records are plain values that travel by
// copy through queued signals between a connection thread and the GUI thread;
// the connection thread tells their kind by dynamic type. A default record holds
// zeros, false and empty texts.
struct ComRet {
    virtual ~ComRet() = default;
    int code = 0; // the transport's com_errno; 1 also for a refused answer
};

// Distance between the two nozzles, in millimetres.
struct ComExtruderDist : ComRet {
    float x = 0;
    float y = 0;
};

struct ComInfo : ComRet {
    int machineId = 0;
    QString type;
    QString name;
    QString firmware;
    QString serialNumber;
    QString macAddress;
    float sizeX = 0;
    float sizeY = 0;
    float sizeZ = 0;
    int toolCount = 0;
};

// The six positions as the printer reports them: first X, second X, Y, Z, A, B.
struct ComPos : ComRet {
    float x1 = 0;
    float x2 = 0;
    float y = 0;
    float z = 0;
    float a = 0;
    float b = 0;
};

struct ComPrintInfo : ComRet {
    int percent = 0;
    int layer = 0;
    int layerCount = 0;
};

// Machine states of ComStatus::state.
enum ComMachineState {
    ComStateReady = 0,
    ComStateBusy = 1,
    ComStateError = 2,
    ComStateHoming = 3,
    ComStatePaused = 4,
    ComStateHeating = 5,
    ComStatePrinting = 6,
    ComStateCompleted = 7,
    // Never reported by a printer: the manager shows it while it uploads a job.
    ComStateSending = 8,
};

// A print is under way: it may be paused, or still heating up.
inline bool printRuns(int state) {
    return state == ComStatePaused || state == ComStateHeating || state == ComStatePrinting;
}

struct ComStatus : ComRet {
    bool endstopX = false;
    bool endstopY = false;
    bool endstopZ = false;
    bool filamentLoaded = false;
    QString currentFile;
    int state = 0;
    int light = 0; // 0 on, 1 off, 2 not reported
};

// Degrees Celsius, current and target, of both extruders and the platform.
struct ComTemp : ComRet {
    int tool0Temp = 0;
    int tool0Target = 0;
    int tool1Temp = 0;
    int tool1Target = 0;
    int platformTemp = 0;
    int platformTarget = 0;
};

// Copies share one list, so a long listing is not copied per receiver.
struct ComFileList : ComRet {
    QSharedPointer<QStringList> files;
};

// Copies share one picture. The path and the request number come back as
// the command was given them, so the asker can tell a late reply from the
// one it waits for.
struct ComFileInfo : ComRet {
    QSharedPointer<QByteArray> thumbnail;
    QString path;
    int request = 0;
};

// The outcome of an upload and print start, with what the code alone does
// not tell of a failure: the printer took nothing for a while, or closed the
// link (it went away).
struct ComSendRet : ComRet {
    int stalledMs = 0;
    bool linkClosed = false;
};

// Registers every record with Qt's meta-type system under its class name, so
// they can travel through queued signals. Safe to call more than once.
void registerComRetTypes();

Q_DECLARE_METATYPE(ComRet)
Q_DECLARE_METATYPE(ComExtruderDist)
Q_DECLARE_METATYPE(ComInfo)
Q_DECLARE_METATYPE(ComPos)
Q_DECLARE_METATYPE(ComPrintInfo)
Q_DECLARE_METATYPE(ComStatus)
Q_DECLARE_METATYPE(ComTemp)
Q_DECLARE_METATYPE(ComFileList)
Q_DECLARE_METATYPE(ComFileInfo)
Q_DECLARE_METATYPE(ComSendRet)
