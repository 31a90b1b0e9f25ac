#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>

#include <functional>

class QLabel;

// A reader of a network printer's camera: shows each picture it gets in its
// target label (scaled to the label, the fast way) and holds the last one at
// the camera's own size for snapVideo. The readers run on the GUI thread from
// network events and never wait: whether the camera answered comes back later,
// from the event loop, through the answer handed to connectVideoServer.
class TransVideo : public QObject {
public:
    explicit TransVideo(QLabel* target);
    ~TransVideo() override;

    // Told once whether the camera answered.
    using Answer = std::function<void(bool answered)>;

    // Starts reading the camera at the IPv4 address and decimal port and
    // returns at once; `answer` runs later, from the event loop, once. A
    // reader stopped or destroyed before that never runs it.
    virtual void connectVideoServer(const QString& ip, const QString& port, Answer answer) = 0;
    // Stops reading, forgets the held picture and any answer still owed.
    virtual void disconnectVideoServer() = 0;

    // Whether an answer is still owed.
    bool isAnswerPending() const { return bool(m_answer); }

    // Offers to save the held picture as JPEG (nothing when none is held):
    // a save dialog in the remembered file folder, named after the current
    // local time.
    void snapVideo();

    const QPixmap& frame() const { return m_frame; }

    // How long a camera may take to connect or to answer one request.
    static int waitMs();
    static void setWaitMs(int ms); // tests shorten it

protected:
    // Holds the picture and shows it in the target label.
    void showFrame(const QPixmap& picture);
    // Prints one "video data error" line on standard output.
    static void reportDataError(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // Runs the owed answer, if any, and forgets it.
    void answer(bool answered);
    // The same from the event loop, for an answer known before the caller
    // has its call back.
    void answerLater(bool answered);

    Answer m_answer;

    QPixmap m_frame;
    QPointer<QLabel> m_label;
};
