/*
 * Checks copies of a Renwu made by Fuzhi, by assignment and by the copy constructor, with and
 * without a skill.
 */
#include <gtest/gtest.h>

#include <memory>

#include "daily/Renwu.h"
#include "engine/Context.h"
#include "engine/Json.h"

namespace {

TEST(RenwuTest, CopiesOwnTheirSkillAndRewardLines) {
    engine::Context ctx;
    Renwu task(Meirirenwuleixing::Teshuzhan, "使用{0}{1}次", true, false, false, 10,
               std::vector<Wupinziyuan>{{31, 1, 0}}, 0, 5, std::make_unique<Jineng>(7, "火球", ""), false);
    Renwu copy = task.Fuzhi();
    ASSERT_NE(copy.Jineng, nullptr);
    EXPECT_NE(copy.Jineng.get(), task.Jineng.get());
    // Both writes go to the copy; sharing would turn the original's level 0 and amount 1 into 4
    // and 9.
    copy.Jineng->Level = 4;
    copy.Jianglilist[0].shuliang = 9;
    EXPECT_EQ(task.Jineng->Level, 0);
    EXPECT_EQ(task.Jianglilist[0].shuliang, 1);

    Renwu assigned;
    assigned = task;
    // Equal text shows the contents came across, while the differing pointers show the skill was
    // duplicated.
    EXPECT_EQ(engine::Json::ToText(assigned), engine::Json::ToText(task));
    EXPECT_NE(assigned.Jineng.get(), task.Jineng.get());

    // A task without a skill stays without one when copied.
    const Renwu plain(Meirirenwuleixing::Denglu, "每日登录", true, false, false, 5, std::nullopt, 0, 100,
                      nullptr, false);
    EXPECT_EQ(Renwu(plain).Jineng, nullptr);
    EXPECT_TRUE(plain.Jianglilist.empty());
}

}  // namespace
