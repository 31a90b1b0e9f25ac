/*
 * Builds task errors, adding the translated out-of-memory advice when the graph library's result
 * says memory ran out.
 */
#include "src/back/TaskError.h"

#include "src/back/TextMgr.h"

namespace {

constexpr int kGraphOutOfMemory = 2;

} // namespace

TaskError TaskError::fromResult(Code code, const QString& message, int graphResult) {
    TaskError error{code, message};
    // Example: fromResult(LoadFile, "Failed", 2) gives "Failed", a newline and the advice; result
    // 1 leaves the text as it is.
    if (graphResult == kGraphOutOfMemory) {
        error.text += QLatin1Char('\n') + outOfMemoryText();
    }
    return error;
}

QString TaskError::outOfMemoryText() {
    return TextMgr::get(TextId::MsgOutOfMemoryAdvice);
}
