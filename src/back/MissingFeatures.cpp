#include "src/back/MissingFeatures.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <vector>

namespace {

struct Row {
    MissingFeature feature;
    // The project's own English text, translated in the context "missing".
    const char* sentence;
};

// One row per thing this build lacks; the comment names the work that
// builds it and deletes the row. Every capability is built: no row stands.
const std::vector<Row> kRows = {};

const Row* find(MissingFeature feature) {
    for (const Row& row : kRows) {
        if (row.feature == feature) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

namespace MissingFeatures {

bool lacks(MissingFeature feature) {
    return find(feature) != nullptr;
}

QString sentence(MissingFeature feature) {
    const Row* row = find(feature);
    return row ? QCoreApplication::translate("missing", row->sentence) : QString();
}

void tell(MissingFeature feature, QWidget* parent) {
    if (lacks(feature)) {
        QMessageBox::information(parent, QCoreApplication::translate("missing", "Information"),
                                 sentence(feature));
    }
}

} // namespace MissingFeatures
