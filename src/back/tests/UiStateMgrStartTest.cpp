#include "src/back/UiStateMgr.h"

#include "src/back/ConfigMgr.h"
#include "src/back/DatMachine.h"
#include "support/QtApp.h"

#include <gtest/gtest.h>

// A configuration from another version, or edited by hand, may name a
// machine the built-in data lacks and keep no nozzle for the machine used.
// The state then starts on the built-in machine with its default nozzle,
// which it writes back, instead of stopping every start of the program.
// (Its own program: the state is made once per process.)
TEST(UiStateMgrStart, UnknownMachineAndMissingNozzleStillStart) {
    ensureQtApp();
    ConfigMgr* cfg = ConfigMgr::instance();
    cfg->machineId = 99;
    cfg->nozzleSizes.erase(34);

    UiStateMgr* s = nullptr;
    ASSERT_NO_THROW(s = UiStateMgr::instance());
    EXPECT_EQ(s->machineId(), 34);
    ASSERT_TRUE(s->machine());
    EXPECT_EQ(s->machine()->id, 34);
    EXPECT_EQ(s->nozzleSize(), 0.4f);
    EXPECT_EQ(cfg->nozzleSizes.at(34), 0.4f);
    ConfigMgr reread(ConfigMgr::Sources::fromSystem());
    EXPECT_EQ(reread.nozzleSizes.at(34), 0.4f);
}
