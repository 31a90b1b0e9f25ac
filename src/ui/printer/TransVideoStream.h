#pragma once

#include "src/ui/printer/TransVideo.h"

#include <QByteArray>
#include <QTcpSocket>
#include <QTimer>

class QEventLoop;

// Reads a camera's continuous multipart stream of JPEG pictures over one TCP
// connection (the raw request "GET /?action=stream" and an empty line). Each
// part's header names its length ("Content-Length: "); the picture is taken
// from its start marker to its end marker. Lengths outside 1..kMaxPartLength
// are refused, and the buffer never holds more than kMaxBuffer bytes: past
// that, it drops to the next part header.
class TransVideoStream : public TransVideo {
public:
    static constexpr int kMaxPartLength = 4 << 20;
    static constexpr int kMaxBuffer = kMaxPartLength + (64 << 10);
    static constexpr int kSocketBuffer = 262144;

    explicit TransVideoStream(QLabel* target);
    ~TransVideoStream() override;

    // Starts connecting; once connected it sends the stream request and
    // answers true. No connection within waitMs(), a refused one or a port
    // text that is no port number answers false.
    void connectVideoServer(const QString& ip, const QString& port, Answer answer) override;
    void disconnectVideoServer() override;

    // Takes what the socket has and reads every complete part.
    void updateVideoFrame();
    // The same for bytes from elsewhere.
    void appendVideoData(const QByteArray& bytes);
    // One part consumed or discarded: the caller should try again.
    bool tryReadVideo();

    int bufferedBytes() const { return m_buffer.size(); }
    int expectedLength() const { return m_length; }
    // "video data error" lines printed since construction.
    int dataErrors() const { return m_errors; }
    // Pictures shown since construction.
    int framesShown() const { return m_frames; }

private:
    // Reads the next part header, if a whole one is buffered; true when one was
    // consumed (a refused length leaves the expected length 0).
    bool readHeader();
    void capBuffer();

    QTcpSocket m_socket;
    QByteArray m_buffer;
    int m_length = 0; // of the part whose header was read; 0 none
    int m_errors = 0;
    int m_frames = 0;
    QTimer m_limit; // the time a connection may take
};
