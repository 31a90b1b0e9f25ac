#include "src/back/MissingFeatures.h"

#include "support/QtApp.h"

#include <QApplication>
#include <QMessageBox>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Every value the table knows, first to last.
std::vector<MissingFeature> allFeatures() {
    std::vector<MissingFeature> out;
    for (int i = 0; i <= int(MissingFeature::Feedback); ++i) {
        out.push_back(MissingFeature(i));
    }
    return out;
}

// Each row tells the user plainly, in a sentence of its own, what this build
// cannot do; a row left without text would show an empty box. Every
// capability is built now: no feature is lacking and none has a sentence.
TEST(MissingFeatures, EachRowHasASentenceOfItsOwn) {
    QSet<QString> seen;
    int lacking = 0;
    for (MissingFeature feature : allFeatures()) {
        if (!MissingFeatures::lacks(feature)) {
            EXPECT_TRUE(MissingFeatures::sentence(feature).isEmpty());
            continue;
        }
        ++lacking;
        const QString text = MissingFeatures::sentence(feature);
        EXPECT_TRUE(text.endsWith(" not available in this build.")) << text.toStdString();
        EXPECT_TRUE(text.at(0).isUpper()) << text.toStdString();
        EXPECT_FALSE(seen.contains(text)) << "said twice: " << text.toStdString();
        seen.insert(text);
    }
    EXPECT_EQ(lacking, 0);
}

// With no row standing, tell() shows no box for any feature.
TEST(MissingFeatures, TellShowsNothingForABuiltFeature) {
    ensureQtApp();
    QStringList shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown << box->text();
            box->accept();
        }
    });
    closer.start(10);
    for (MissingFeature feature : allFeatures()) {
        MissingFeatures::tell(feature, nullptr);
    }
    EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
}

} // namespace
