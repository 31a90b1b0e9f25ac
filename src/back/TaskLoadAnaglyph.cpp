#include "src/back/TaskLoadAnaglyph.h"

#include "src/back/GraphMgr.h"
#include "src/back/TextMgr.h"

#include "graph/src/ReliefRefusal.h"

#include <utility>

namespace {

// The graph library's code for "nothing could be made".
constexpr int kFailed = 1;

using graph::ReliefRefusal;

// What the user is told after "Convert image to stl failed!", per reason.
struct RefusalText {
    ReliefRefusal refusal;
    TextId text;
};
constexpr RefusalText kRefusalTexts[] = {
    {ReliefRefusal::NoPicture, TextId::MsgReliefPictureUnreadable},
    {ReliefRefusal::BadSize, TextId::MsgReliefSizeNotPositive},
    {ReliefRefusal::TooFewAcross, TextId::MsgReliefTooSmall},
    {ReliefRefusal::TooFewRows, TextId::MsgReliefTooLow},
    {ReliefRefusal::TooFewAround, TextId::MsgReliefTooNarrow},
    {ReliefRefusal::TooManySamples, TextId::MsgReliefTooManyFaces},
    {ReliefRefusal::SolidEndTooThick, TextId::MsgReliefSolidEndTooThick},
    {ReliefRefusal::WallTooThick, TextId::MsgReliefWallTooThick},
};

// A picture of too few pixels is named with its size: the sizes of the
// shape are not what the user has to change.
QString failureText(ReliefRefusal refusal, const QSize& picture) {
    QString text = TextMgr::get(TextId::MsgConvertImageStlFailed);
    if (refusal == ReliefRefusal::PictureTooSmall) {
        return text + QLatin1Char('\n') +
               TextMgr::get(TextId::MsgReliefPictureTooSmall)
                   .arg(picture.width())
                   .arg(picture.height());
    }
    for (const RefusalText& row : kRefusalTexts) {
        if (row.refusal == refusal) {
            text += QLatin1Char('\n') + TextMgr::get(row.text);
        }
    }
    return text;
}

} // namespace

TaskLoadAnaglyph::TaskLoadAnaglyph() = default;

TaskLoadAnaglyph::~TaskLoadAnaglyph() = default;

void TaskLoadAnaglyph::setArgs(QImage& image, const QString& name,
                               const graph::AnaglyphParam& param, graph::ExtruderType extruder) {
    m_image = std::make_unique<QImage>();
    std::swap(*m_image, image);
    m_name = name;
    m_param = param;
    m_extruder = extruder;
}

bool TaskLoadAnaglyph::blocksNewProj() const {
    return true;
}

bool TaskLoadAnaglyph::readsDocument() const {
    return false;
}

QString TaskLoadAnaglyph::description() const {
    return TextMgr::get(TextId::TaskConvertingImageToStl);
}

void TaskLoadAnaglyph::run() {
    // A run without a picture (started twice for one setArgs) makes nothing.
    ReliefRefusal refusal = ReliefRefusal::NoPicture;
    const int result = m_image ? GraphMgr::instance()->loadAnaglyphImage(*m_image, m_name, m_param,
                                                                         m_extruder, refusal)
                               : kFailed;
    if (result != 0) {
        // The graph library's refusal only counts where it refused (result 1).
        const ReliefRefusal why = result == kFailed ? refusal : ReliefRefusal::None;
        const QSize picture = m_image ? m_image->size() : QSize();
        emit errored(
            TaskError::fromResult(TaskError::LoadAnaglyph, failureText(why, picture), result));
    }
    m_image.reset();
}
