#include "src/printer/ComReconnect.h"

#include "com/src/Com.h"

ComRet* ComReconnect::exec(com::Com* com) {
    com->disconnect();
    // With the handshake, so the printer is held again before anything else is
    // asked; the check makes sure the same printer answered.
    m_ret.code = com->connect(timeout, true, true);
    // A handshake without its replies comes back as a rejected reply; here it is
    // a failed connection, so a printer that stays silent still reaches the
    // connection's failure limit instead of being tried for ever.
    if (m_ret.code == com::COM_COMMAND_FAILURE)
        m_ret.code = com::COM_CONNECT_FAILURE;
    return &m_ret;
}
