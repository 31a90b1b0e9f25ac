#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>

class QLabel;

// A reader of a network printer's camera: shows each picture it gets in its
// target label (scaled to the label, the fast way) and holds the last one at
// the camera's own size for snapVideo. The readers run on the GUI thread from
// network events; their waits are nested event loops that take no user input.
class TransVideo : public QObject {
public:
    explicit TransVideo(QLabel* target);
    ~TransVideo() override;

    // Starts reading the camera at the IPv4 address and decimal port; true
    // when it answers.
    virtual bool connectVideoServer(const QString& ip, const QString& port) = 0;
    // Stops reading and forgets the held picture.
    virtual void disconnectVideoServer() = 0;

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

    QPixmap m_frame;
    QPointer<QLabel> m_label;
};
