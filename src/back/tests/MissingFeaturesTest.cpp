#include "src/back/MissingFeatures.h"

#include "support/QtApp.h"

#include <QApplication>
#include <QMessageBox>
#include <QSet>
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
// cannot do; a row left without text would show an empty box.
TEST(MissingFeatures, EachRowHasASentenceOfItsOwn) {
    QSet<QString> seen;
    for (MissingFeature feature : allFeatures()) {
        if (!MissingFeatures::lacks(feature)) {
            EXPECT_TRUE(MissingFeatures::sentence(feature).isEmpty());
            continue;
        }
        const QString text = MissingFeatures::sentence(feature);
        EXPECT_TRUE(text.endsWith(" not available in this build.")) << text.toStdString();
        EXPECT_TRUE(text.at(0).isUpper()) << text.toStdString();
        EXPECT_FALSE(seen.contains(text)) << "said twice: " << text.toStdString();
        seen.insert(text);
    }
    EXPECT_EQ(MissingFeatures::sentence(MissingFeature::CustomProfiles),
              "Saving a slicing profile under a new name or editing its name and materials is "
              "not available in this build.");
}

// The box the window shows: titled "Information", the row's sentence, one
// button; answered here as a user would.
TEST(MissingFeatures, TellShowsTheSentenceInAnInformationBox) {
    ensureQtApp();
    QString title;
    QString text;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    MissingFeatures::tell(MissingFeature::CustomProfiles, nullptr);
    EXPECT_EQ(title, "Information");
    EXPECT_EQ(text, MissingFeatures::sentence(MissingFeature::CustomProfiles));
}

} // namespace
