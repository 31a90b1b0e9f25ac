/*
 * Reads a camera's multipart stream over a TCP socket. On connect it sends the stream request and
 * settles the answer true, and a timer settles it false if connecting takes longer than waitMs().
 * Incoming bytes pile up in m_buffer. readHeader takes a part's length from its header line into
 * m_length, and tryReadVideo then cuts one picture between its start and end markers once enough
 * bytes are there. Each inconsistency counts an error, logs it and resynchronises on the next
 * length header, while capBuffer bounds the buffer.
 */
#include "src/ui/printer/TransVideoStream.h"

#include <QImage>

#include <algorithm>

namespace {

const QByteArray kLengthKey = QByteArrayLiteral("Content-Length: ");
const QByteArray kTimeKey = QByteArrayLiteral("X-Timestamp: ");
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
const QByteArray kStart = QByteArrayLiteral("\xFF\xD8");
const QByteArray kEnd = QByteArrayLiteral("\xFF\xD9");
const QByteArray kStreamRequest = QByteArrayLiteral("GET /?action=stream\r\n\r\n");

} // namespace

TransVideoStream::TransVideoStream(QLabel* target) : TransVideo(target) {
    m_socket.setReadBufferSize(kSocketBuffer);
    connect(&m_socket, &QTcpSocket::readyRead, this, [this] { updateVideoFrame(); });
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, [this] {
        m_socket.abort();
        answer(false);
    });
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        m_limit.stop();
        // The reply is not examined here; its header lines are passed over
        // by the part parsing.
        m_socket.write(kStreamRequest);
        answer(true);
    });
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this] {
        // Only a connection still being made is given up here; a stream that
        // breaks later simply shows no more pictures.
        if (!isAnswerPending())
            return;
        m_limit.stop();
        m_socket.abort();
        answer(false);
    });
}

TransVideoStream::~TransVideoStream() {
    m_answer = nullptr;
    m_socket.abort();
}

void TransVideoStream::connectVideoServer(const QString& ip, const QString& port, Answer answer) {
    m_answer = nullptr;
    m_limit.stop();
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.abort();
    m_buffer.clear();
    m_length = 0;
    m_answer = std::move(answer);
    // A port that is not a decimal number, or is 0, gives 0 and is answered false later, never
    // from within this call.
    const quint16 number = static_cast<quint16>(port.toUInt(nullptr, 10));
    if (number == 0) {
        answerLater(false);
        return;
    }
    m_limit.start(waitMs());
    m_socket.connectToHost(ip, number, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void TransVideoStream::disconnectVideoServer() {
    m_answer = nullptr;
    m_limit.stop();
    m_frame = QPixmap();
    m_length = 0;
    m_buffer.clear();
    m_socket.disconnectFromHost();
}

void TransVideoStream::updateVideoFrame() {
    appendVideoData(m_socket.readAll());
}

void TransVideoStream::appendVideoData(const QByteArray& bytes) {
    m_buffer.append(bytes);
    capBuffer();
    for (;;) {
        // A refused header is consumed too: look for the next one.
        if (m_length == 0 && readHeader() && m_length == 0)
            continue;
        if (!tryReadVideo())
            break;
    }
}

void TransVideoStream::capBuffer() {
    if (m_buffer.size() <= kMaxBuffer)
        return;
    ++m_errors;
    reportDataError("video data error: %d bytes without a picture\n", m_buffer.size());
    m_length = 0;
    // Searching from 1 looks for a header after any one at the front, which is kept only if what
    // follows fits the cap.
    const int next = m_buffer.indexOf(kLengthKey, 1);
    // The fallback keeps 15 bytes, one fewer than the key, so a key split across reads can still
    // be found.
    if (next > 0 && m_buffer.size() - next <= kMaxBuffer) {
        m_buffer.remove(0, next);
    } else {
        // A header may have begun in the last bytes.
        m_buffer = m_buffer.right(kLengthKey.size() - 1);
    }
}

bool TransVideoStream::readHeader() {
    const int h = m_buffer.indexOf(kLengthKey);
    if (h < 0)
        return false;
    const int e = m_buffer.indexOf(kLineEnd, h);
    if (e < 0)
        return false;
    // A timestamp line counts only in this part's header, before its picture.
    int cut = e;
    const int t = m_buffer.indexOf(kTimeKey);
    if (t >= 0) {
        const int start = m_buffer.indexOf(kStart, e);
        const int te = m_buffer.indexOf(kLineEnd, t);
        // With a length line and then a timestamp line both before the start marker, the cut moves
        // to the end of the timestamp line. A timestamp found only after the start marker belongs
        // to later data, so the cut stays at the length line.
        if (te >= 0 && (start < 0 || te < start))
            cut = std::max(e, te);
    }
    bool ok = false;
    const qlonglong length =
        m_buffer.mid(h + kLengthKey.size(), e - h - kLengthKey.size()).trimmed().toLongLong(&ok);
    m_buffer.remove(0, cut + 2);
    // A length of 0, a negative or unparsable one, or one above kMaxPartLength is refused, but the
    // header is consumed all the same.
    if (ok && length > 0 && length <= kMaxPartLength) {
        m_length = static_cast<int>(length);
    } else {
        m_length = 0;
        ++m_errors;
        reportDataError("video data error: part length %lld\n", ok ? length : -1LL);
    }
    return true;
}

bool TransVideoStream::tryReadVideo() {
    const int length = m_length;
    if (length == 0 || m_buffer.size() < length)
        return false;
    const int s = m_buffer.indexOf(kStart);
    const int f = m_buffer.indexOf(kEnd);
    const int h = m_buffer.indexOf(kLengthKey);
    // A header before the end marker means the part was cut short, so everything before that
    // header is dropped.
    if (h >= 0 && f >= 0 && h < f) {
        ++m_errors;
        reportDataError("video data error %d %d %d\n", s, f, h);
        m_buffer.remove(0, h);
        m_length = 0;
        return true;
    }
    if (s < 0 || f < 0 || f <= s) {
        // Without a complete marker pair, waiting ends once the buffer passes the length by 128.
        // With a length of 5000, at 5129 bytes the length is dropped and the next header is looked
        // for.
        if (static_cast<qint64>(m_buffer.size()) > static_cast<qint64>(length) + 128) {
            ++m_errors;
            reportDataError("video data error %d %d\n", s, f);
            m_length = 0;
            return true;
        }
        return false;
    }
    QImage picture;
    if (picture.loadFromData(m_buffer.mid(s, f + 2 - s))) {
        showFrame(QPixmap::fromImage(picture));
        ++m_frames;
    } else {
        ++m_errors;
        reportDataError("video data error %d %d\n", s, f);
    }
    m_buffer.remove(0, f + 2);
    m_length = 0;
    return true;
}
