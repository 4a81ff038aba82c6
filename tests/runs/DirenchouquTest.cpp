/*
 * Runs the floor step with a scripted random value and checks the enemy it draws and builds. The
 * same fixture then switches to a world without enemy pools and expects the step to leave no
 * enemy. The second half relies on the enemy built by the first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/Jisuan.h"
#include "effects/Enemy.h"
#include "runs/Guaiwuid.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "runs/Shijian.h"
#include "runs/Shijieleixing.h"
#include "tests/battle/Zhandoujiaju.h"

namespace {

// The floor step with the real draw and the real enemy builder.
class DirenchouquTest : public Zhandoujiaju {
protected:
    // Runs before each test body, as the test framework creates a new fixture for every test.
    DirenchouquTest() { Guaiwuliebiaoscripts::Instance()->Jianchacundang(); }
};

TEST_F(DirenchouquTest, AFloorDrawsItsEnemyAndBuildsItAndAWorldWithoutPoolsBuildsNone) {
    Yingxiong("勇者", 100, 1);
    Cundang().DQshijie = Shijieleixing::Yuanshishijie;
    jisuan->Setfloor(24);
    // Fixes the random draw at 0.0, so the same enemy comes up on every run.
    ctx.GetRandom().SetGameplayScript({0.0f});
    Shijian::Instance()->Shengchengdiren(nullptr);
    ASSERT_EQ(enemy->shuxinglist.size(), 1u);
    EXPECT_EQ(enemy->shuxinglist[0]->Id, Guaiwuid::Shilaimu);
    EXPECT_EQ(enemy->shuxinglist[0]->Name, "史莱姆");
    EXPECT_TRUE(enemy->shuxinglist[0]->Cunhuo);
    EXPECT_EQ(Guaiwuliebiaoscripts::Instance()->gwid, std::vector<int32_t>{Guaiwuid::Shilaimu});

    Cundang().DQshijie = Shijieleixing::Xujingxing;
    // One enemy is still listed from the first step, so the empty lists below show that it was
    // removed and not just that none was added.
    Shijian::Instance()->Shengchengdiren(nullptr);
    EXPECT_TRUE(enemy->shuxinglist.empty());
    EXPECT_TRUE(enemy->direnliebiao.empty());
}

}  // namespace
