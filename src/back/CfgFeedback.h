#pragma once

#include <QString>

// The mail account feedback goes through. The defaults name reserved
// addresses and no password: a build sends nothing until the group
// "feedback" of the configuration names a real account. Read, never written.
struct CfgFeedback {
    QString host = QStringLiteral("smtp.quovin3d.example");
    int port = 25;
    QString mailbox = QStringLiteral("feedback@quovin3d.example"); // sender and recipient
    QString user;                                                  // the login; empty: the mailbox
    QString password;                                              // empty: no login
    int timeoutMs = 30000;
    QString caFile; // certificates to trust for a server with its own
};
