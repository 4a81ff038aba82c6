#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/GameData.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "daily/Meirirenwu.h"
#include "daily/Renwu.h"
#include "skills/Jineng.h"
#include "skills/SkillClass.h"
#include "tests/skills/Jinengchangjing.h"

namespace {

using jinengchangjing::Changjing;
using jinengchangjing::Jinengjilu;

Renwu Jinengrenwu(int32_t id, bool zuidadengji, int64_t jindu = 0) {
    return Renwu(Meirirenwuleixing::Teshuzhan,
                 zuidadengji ? "升级[{0}]技能最大等级到{1}级" : "使用[{0}]技能{1}次", true, false, false, 10,
                 std::nullopt, jindu, zuidadengji ? 10 : 300,
                 std::make_unique<Jineng>(Jinengcanshu{.id = id}), zuidadengji);
}

std::vector<int64_t> Jindu(const GameData& cundang) {
    std::vector<int64_t> out;
    for (const Renwu& r : cundang.renwulist) out.push_back(r.Dangqianjindu);
    return out;
}

// A count task and a reach-level task on one skill, and a count task on another: a
// learning adds its count to the count task and raises the reach-level task to the
// skill's level; a cast adds 1 to both.
TEST(MeirirenwuTest, SkillTasksCountLearningsAndCastsAndReachLevels) {
    Changjing cj;
    GameData& cundang = cj.Cundang();
    cundang.renwulist.push_back(Jinengrenwu(7, false));
    cundang.renwulist.push_back(Jinengrenwu(7, true, 1));
    cundang.renwulist.push_back(Jinengrenwu(8, false));
    std::shared_ptr<Shuxing> u = cj.Yingxiong();
    u->Jinengdian = 10;
    cj.skill->shuaxin = 10;

    auto jineng = Jinengjilu(7);
    cj.skill->Tianjiajineng(u, jineng, 1, 3, 2, false, false);  // a one-click learn of 3
    EXPECT_EQ(Jindu(cundang), (std::vector<int64_t>{3, 3, 0}));
    Meirirenwu::Instance()->Teshujinengjiance(*jineng, false, 1);  // a cast
    EXPECT_EQ(Jindu(cundang), (std::vector<int64_t>{4, 4, 0}));
    // Level 4: the reach-level task already stands there and keeps it; level 5 raises it.
    cj.skill->Tianjiajineng(u, jineng, 1, 1, 0, false, false);
    EXPECT_EQ(Jindu(cundang), (std::vector<int64_t>{5, 4, 0}));
    cj.skill->Tianjiajineng(u, jineng, 1, 1, 0, false, false);
    EXPECT_EQ(Jindu(cundang), (std::vector<int64_t>{6, 5, 0}));

    // An enemy's learning, and a hero's that only opens the replace window, report
    // nothing; the replacement reports itself when it is made.
    cj.skill->Tianjiajineng(cj.Diren(), Jinengjilu(7), 1, 1, 0, false, false);
    std::shared_ptr<Shuxing> man = cj.Yingxiong(1);
    for (int32_t i = 0; i < 5; ++i) man->Zhudongjinenglist.push_back(Jinengjilu(20 + i));
    cj.skill->Tianjiajineng(man, Jinengjilu(8), 1, 1, 0, false, false);
    EXPECT_TRUE(cj.skill->tihuanbeijing->activeSelf());
    EXPECT_EQ(Jindu(cundang), (std::vector<int64_t>{6, 5, 0}));
}

// Only skill tasks have a skill. A task of another kind reads back from the file with a
// blank skill record of id 0 (the file never holds none), and stays where it was when
// skill 0 is learned or cast.
TEST(MeirirenwuTest, ALoginTaskReadBackFromTheFileIsNotMovedBySkillZero) {
    Changjing cj;
    Save* save = Save::Instance();
    GameData& cundang = cj.Cundang();
    cundang.Jueselist.emplace_back();  // a slot with a hero is saved
    cundang.renwulist.emplace_back(Meirirenwuleixing::Denglu, "每日登录", true, false, false, 5, std::nullopt,
                                   0, 100, nullptr, false);
    cundang.renwulist.push_back(Jinengrenwu(0, false));
    ASSERT_TRUE(save->SaveGameData());
    save->LoadGameData(0, true);
    ASSERT_FALSE(save->saveFile.Cundanglist.empty());
    cundang.CopyFrom(save->saveFile.Cundanglist[0].get());
    GameData& du = cj.Cundang();
    ASSERT_EQ(du.renwulist.size(), 2u);
    ASSERT_NE(du.renwulist[0].Jineng, nullptr);
    EXPECT_EQ(du.renwulist[0].Jineng->Id, 0);

    const auto huoqiu = Jinengjilu(0);
    huoqiu->Level = 6;
    Meirirenwu::Instance()->Teshujinengjiance(*huoqiu, true, 2);
    Meirirenwu::Instance()->Teshujinengjiance(*huoqiu, false, 1);
    EXPECT_EQ(Jindu(du), (std::vector<int64_t>{0, 3}));
}

}  // namespace
