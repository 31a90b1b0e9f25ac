/*
 * Holds what every camera reader shares: the owed answer, the last picture and its display label,
 * one wait time for all readers, error logging and snapshot saving. Subclasses set m_answer when
 * they start and call answer or answerLater once the outcome is known. showFrame both stores and
 * displays each picture.
 */
#include "src/ui/printer/TransVideo.h"

#include "qxmesh/src/Log.h"
#include "src/back/ConfigMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/Utils.h"
#include "src/ui/frame/FileSaveDlg.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

#include <cstdarg>
#include <cstdio>

namespace {
int g_waitMs = 5000;
} // namespace

TransVideo::TransVideo(QLabel* target) : m_label(target) {}

TransVideo::~TransVideo() = default;

void TransVideo::answer(bool answered) {
    if (!m_answer)
        return;
    // Taken first: the answer may stop or restart this reader.
    const Answer owed = std::move(m_answer);
    m_answer = nullptr;
    owed(answered);
}

void TransVideo::answerLater(bool answered) {
    // Lapses with the reader; a stop meanwhile drops the answer itself.
    QTimer::singleShot(0, this, [this, answered] { answer(answered); });
}

int TransVideo::waitMs() {
    return g_waitMs;
}

void TransVideo::setWaitMs(int ms) {
    g_waitMs = ms;
}

void TransVideo::showFrame(const QPixmap& picture) {
    m_frame = picture;
    if (m_label)
        m_label->setPixmap(picture.scaled(m_label->width(), m_label->height(), Qt::KeepAspectRatio,
                                          Qt::FastTransformation));
}

void TransVideo::reportDataError(const char* format, ...) {
    char text[512] = "";
    va_list args;
    va_start(args, format);
    // Messages longer than the 512-byte buffer are cut to fit.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    qxmesh::logText("%s", text);
}

void TransVideo::snapVideo() {
    // The picture is copied first because the save dialog runs the event loop, and a stop
    // meanwhile would clear m_frame.
    const QPixmap picture = m_frame;
    if (picture.isNull())
        return;
    ConfigMgr* config = ConfigMgr::instance();
    FileSaveDlg dlg(nullptr, TextMgr::get(TextId::TitleSelectPathForSaving), QString(),
                    QStringLiteral("*.jpg"));
    dlg.setDirectory(Utils::existingFolder(config->loadFileDir));
    dlg.selectFile(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")) +
                   QStringLiteral(".jpg"));
    // 1 is the accepted result, so a cancelled dialog saves nothing.
    if (dlg.exec() != 1)
        return;
    const QString path = dlg.getSelectedFile();
    if (path.isEmpty() || !picture.save(path))
        return;
    // The folder is remembered only after a successful save, for the next dialog.
    config->loadFileDir = QFileInfo(path).absolutePath();
    ConfigMgr::syncHistory();
}
