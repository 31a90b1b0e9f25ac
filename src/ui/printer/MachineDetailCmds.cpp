/*
 * Implements the detail dialog's printer commands. Each exec makes one com::Com call with the
 * shared default timeout, stores the code and any data in its own result member, and returns a
 * pointer to that member. Paths that go into a request line are checked by isSendableName first; a
 * refused path gets code 1 and the printer is never contacted.
 */
#include "src/ui/printer/MachineDetailCmds.h"

#include "com/src/Com.h"

#include <string>
#include <vector>

namespace DetailRules {

// Checks every character, so one CR, LF or NUL anywhere in the name rejects it.
bool isSendableName(const QString& name) {
    for (QChar c : name) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
            return false;
    }
    return true;
}

} // namespace DetailRules

ComRet* ComGetFileList::exec(com::Com* com) {
    std::vector<std::string> names;
    // get_file_list fills the names and its return value becomes the result code, so an empty list
    // can come with a zero or a nonzero code.
    m_ret.code = com->get_file_list(names, ComCmd::defTimeout.load());
    auto files = QSharedPointer<QStringList>::create();
    files->reserve(static_cast<int>(names.size()));
    for (const std::string& n : names)
        files->append(QString::fromUtf8(n.data(), static_cast<int>(n.size())));
    m_ret.files = files;
    return &m_ret;
}

ComGetFileInfo::ComGetFileInfo(const QString& path, int request) {
    m_ret.path = path;
    m_ret.request = request;
}

ComRet* ComGetFileInfo::exec(com::Com* com) {
    if (!DetailRules::isSendableName(m_ret.path)) {
        // The thumbnail is an empty array rather than a null pointer, so a reader only needs to
        // check that it is empty.
        m_ret.code = 1;
        m_ret.thumbnail = QSharedPointer<QByteArray>::create();
        return &m_ret;
    }
    std::vector<unsigned char> image;
    const QByteArray path = m_ret.path.toUtf8();
    m_ret.code = com->get_file_info(path.toStdString(), image, ComCmd::defTimeout.load());
    // The image bytes are copied into a new shared array that goes back with the path and request
    // number.
    m_ret.thumbnail = QSharedPointer<QByteArray>::create(
        reinterpret_cast<const char*>(image.data()), static_cast<int>(image.size()));
    return &m_ret;
}

ComStartRemotePrint::ComStartRemotePrint(const QString& path) : m_path(path) {}

ComRet* ComStartRemotePrint::exec(com::Com* com) {
    if (!DetailRules::isSendableName(m_path)) {
        m_ret.code = 1;
        return &m_ret;
    }
    m_ret.code = com->start_remote_print(m_path.toUtf8().toStdString(), ComCmd::defTimeout.load());
    return &m_ret;
}

ComSetPrintSpeed::ComSetPrintSpeed(int percentage) : m_percentage(percentage) {}

ComRet* ComSetPrintSpeed::exec(com::Com* com) {
    // The percentage goes to the transport as an unsigned value.
    m_ret.code = com->set_print_speed_percentage(static_cast<unsigned int>(m_percentage),
                                                 ComCmd::defTimeout.load());
    return &m_ret;
}
