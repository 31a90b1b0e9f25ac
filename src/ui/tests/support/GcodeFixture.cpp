/*
 * Generates layered G-code text, writes it into the fixture's temporary folder, and loads it
 * through the graph manager singleton after switching that to G-code preview mode.
 */
#include "support/GcodeFixture.h"

#include "gcode/src/GTimeParam.h"
#include "graph/src/RenderMode.h"
#include "src/back/GraphMgr.h"

#include <QFile>

std::string GcodeFixture::layeredJob(const std::vector<int>& items, const std::string& header,
                                     const std::vector<double>& heights) {
    std::string text = header;
    char line[128];
    double z = 0;
    for (size_t l = 0; l < items.size(); ++l) {
        // Z accumulates the layer heights; for example, heights {0.3} with two layers give Z 0.30,
        // then 0.30 + 0.2 = 0.50.
        const double height = l < heights.size() ? heights[l] : 0.2;
        z += height;
        std::snprintf(line, sizeof line, ";layer:%g\n", height);
        text += line;
        // Starts at 1 because the ";layer:" line is item 0. X and Y step through a 20 by 20 grid,
        // and E starts at l*100+2 on layer l.
        for (int i = 1; i < items[l]; ++i) {
            std::snprintf(line, sizeof line, "G1 X%d Y%d Z%.2f E%d F1200 ; L%zu I%d\n", i % 20,
                          (i / 20) % 20, z, int(l) * 100 + i + 1, l, i);
            text += line;
        }
    }
    return text;
}

bool GcodeFixture::load(const std::string& text, const QString& name) {
    m_path = m_dir.filePath(name);
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()))
        return false;
    file.close();
    GraphMgr* graph = GraphMgr::instance();
    graph->setRenderMode(graph::RM_GCODE_PREVIEW);
    return graph->loadGcode(m_path, name, graph::GTimeParam(), nullptr, nullptr) == 0;
}
