#include "src/back/TaskLoadAnaglyph.h"

#include "src/back/GraphMgr.h"
#include "src/back/TextMgr.h"

#include <utility>

namespace {

// The graph library's code for "nothing could be made".
constexpr int kFailed = 1;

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
    const int result =
        m_image ? GraphMgr::instance()->loadAnaglyphImage(*m_image, m_name, m_param, m_extruder)
                : kFailed;
    if (result != 0) {
        emit errored(TaskError::fromResult(TaskError::LoadAnaglyph,
                                           TextMgr::get(TextId::MsgConvertImageStlFailed), result));
    }
    m_image.reset();
}
