#pragma once

// The failure limits of a connection's command loop, fed with the code of each
// executed command. A USB printer ends at its fourth failure in a row; a network
// printer is reconnected at its fourth, fifth and sixth and ends at its seventh
// (a failed reconnection counts as the next failure); any printer ends at its
// eleventh rejected reply (code 13) since the last success or cancelled upload.
class ComLoopCounter {
public:
    enum Verdict { Go, Reconnect, End };

    explicit ComLoopCounter(bool usb) : m_usb(usb) {}
    Verdict next(int code);

private:
    bool m_usb;
    int m_failures = 0;
    int m_rejects = 0;
};
