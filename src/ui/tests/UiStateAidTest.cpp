// A loaded project's supports and the user's support settings.

#include "src/ui/dialogs/UiStateAid.h"

#include "support/scene/SceneFixture.h"

#include "graph/src/DataCache.h"
#include "graph/src/Singleton.h"
#include "src/back/ConfigMgr.h"
#include "src/back/GraphMgr.h"
#include "support/src/SupportParam.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

const char* const kVarrow = "Quovin 3D Slicer 3.24.0 stop support Quovin 3D Varrow, please "
                            "download the latest DLP Slicing Software at www.quovin3d.example.";

// The support type as the configuration file holds it.
int storedSupportType() {
    QSettings file(ConfigMgr::Sources::fromSystem().configFile, QSettings::IniFormat);
    return file.value(QStringLiteral("support/type"), -1).toInt();
}

class UiStateAidTest : public testing::Test {
protected:
    void SetUp() override { scenetest::freshDocument(); }

    // The user's own choice before the project comes.
    void userChoosesSupportType(int type) {
        ConfigMgr::instance()->supportCfg.type = type;
        ASSERT_TRUE(ConfigMgr::syncSupport());
    }

    scenetest::Box projectLoaded() {
        return scenetest::boxOf([&] { emit graph->projLoaded(); });
    }

    // The application and the facade come before the widgets under test.
    GraphMgr* graph = scenetest::facade();
    UiStateAid aid;
};

TEST_F(UiStateAidTest, AProjectWithoutSupportsChangesNothing) {
    userChoosesSupportType(1);
    scenetest::addCube();
    EXPECT_FALSE(projectLoaded().shown);
    EXPECT_EQ(ConfigMgr::instance()->supportCfg.type, 1);
    EXPECT_EQ(storedSupportType(), 1);
}

TEST_F(UiStateAidTest, TheProjectsSupportTypeBecomesTheUsersOrPillarsAreTold) {
    struct Case {
        int projectType;
        int userType;
        const char* notice; // null: none
        int typeAfter;
    };
    const Case cases[] = {
        {1, 0, nullptr, 1},
        {0, 1, nullptr, 0},
        {2, 1, kVarrow, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.projectType);
        scenetest::freshDocument();
        userChoosesSupportType(c.userType);
        scenetest::attachSupport(scenetest::addCube(), c.projectType);
        // A project brings the parameters its supports were made with.
        support::SupportParam made;
        made.type = c.projectType;
        graph::Singleton<graph::DataCache>::instance()->setSupportParam(made);
        const scenetest::Box box = projectLoaded();
        EXPECT_EQ(box.shown, c.notice != nullptr);
        if (c.notice) {
            EXPECT_EQ(box.title, "Information");
            EXPECT_EQ(box.text.toStdString(), c.notice);
        }
        EXPECT_EQ(ConfigMgr::instance()->supportCfg.type, c.typeAfter);
        EXPECT_EQ(storedSupportType(), c.typeAfter);
    }
}

} // namespace
