#pragma once

#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

// A small G-code file written in a folder of its own and shown in the
// preview through the real graph facade (needs the GL context of
// makeGlCurrent).
class GcodeFixture {
public:
    // A job whose layer l holds `items[l]` items, one line each: its ";layer:"
    // line (item 0) and moves ending in a comment naming layer and item
    // ("; L2 I5"); `header` comes first.
    // `heights` (mm, one per layer) default to 0.2.
    static std::string layeredJob(const std::vector<int>& items, const std::string& header = "",
                                  const std::vector<double>& heights = {});

    // Writes `text` as `name` and shows it in the preview; true on success.
    bool load(const std::string& text, const QString& name = "job.gcode");
    QString path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};
