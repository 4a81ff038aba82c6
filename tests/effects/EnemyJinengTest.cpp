#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Gongjimubiao.h"
#include "core/Jisuan.h"
#include "core/Shuxing.h"
#include "core/Zengyi.h"
#include "effects/Enemy.h"
#include "engine/Context.h"
#include "engine/Log.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "runs/Moshi.h"
#include "runs/Nanduxuanze.h"
#include "skills/Choujiang.h"
#include "skills/Jineng.h"
#include "skills/Jinengid.h"

namespace {

using Mingzi = std::vector<std::string>;

// Enemies built by the real builder, on managers made on demand, at difficulty 0 unless a
// test says otherwise.
class EnemyJinengTest : public ::testing::Test {
protected:
    EnemyJinengTest() {
        ctx.GetRandom().Seed(21);
        Zengyi::Instance()->goldhuoqulv = 1.0f;
        Nanduxuanze* n = Nanduxuanze::Instance();
        n->jcnd = 0.0f;
        n->ndxs = 1.0f;
        n->nd = 0.6f;
        n->nandu = 0;
        n->dangqianmoshi = Moshi::Changgui;
        Guaiwuliebiaoscripts::Instance()->ewaibeilv = 1.0f;
        Ceng(1, 0);
    }
    static void Ceng(int32_t floor, int32_t jieduan) {
        Jisuan::Instance()->Setfloor(floor);
        Jisuan::Instance()->wujinjieduan = jieduan;
    }
    std::vector<std::shared_ptr<Shuxing>> Jianli(std::vector<int32_t> ids) {
        Enemy::Instance()->Direnshengcheng(&ids, -1.0f);
        return Enemy::Instance()->direnliebiao.empty() ? std::vector<std::shared_ptr<Shuxing>>{}
                                                       : Enemy::Instance()->shuxinglist;
    }
    std::shared_ptr<Shuxing> Yige(int32_t id) {
        std::vector<std::shared_ptr<Shuxing>> list = Jianli({id});
        return list.empty() ? nullptr : list.front();
    }
    // Shuffles that keep every list in its order.
    void Bubianshunxu() { ctx.GetRandom().SetShuffleScript(std::vector<int>(4096, 1 << 20)); }

    static Mingzi Zhudong(const Shuxing& u) { return Mingcheng(u.Zhudongjinenglist); }
    static Mingzi Beidong(const Shuxing& u) { return Mingcheng(u.Beidongjinenglist); }
    static Mingzi Mingcheng(const std::vector<std::shared_ptr<Jineng>>& list) {
        Mingzi out;
        for (const auto& j : list) out.push_back(j->Name);
        return out;
    }
    static std::shared_ptr<Jineng> Zhao(const Shuxing& u, int32_t id) {
        for (const auto* list : {&u.Zhudongjinenglist, &u.Beidongjinenglist})
            for (const auto& j : *list)
                if (j->Id == id) return j;
        return nullptr;
    }
    static int32_t Dengji(const Shuxing& u, int32_t id) {
        const std::shared_ptr<Jineng> j = Zhao(u, id);
        return j == nullptr ? -1 : j->Level;
    }
    // The catalogue's kind of a skill by its name (names shared by two rows share a kind).
    static bool Shibeidong(const std::string& name) {
        for (const auto& [id, row] : Choujiang::Instance()->quanjineng)
            if (row.Name == name) return row.Beidong == Jinengzhudongbeidong::Beidong;
        ADD_FAILURE() << "no skill named " << name;
        return false;
    }

    engine::Context ctx;
};

// Every monster of the catalogue at floor 1, difficulty 0 (one skill point, so no random
// upgrade): its fixed skills in the order given, then its race skills, by name as the
// monster list gives them. The two draws of the spider and of the dimension fiend are
// scripted below half.
TEST_F(EnemyJinengTest, EveryMonsterGetsItsFixedThenItsRaceSkills) {
    struct Case {
        int32_t id;
        Mingzi jineng;
    };
    const std::vector<Case> cases = {
        {1000, {"再生", "粘液", "物理抵抗(小)"}},
        {1001, {"重击"}},
        {1002, {"法术护盾", "魔法攻击(被动)", "法术抵抗(小)"}},
        {1003, {"重伤攻击"}},
        {1004, {"重击", "亡灵"}},
        {1005, {"再生", "缠绕"}},
        {1006, {"蜘蛛网", "毒攻击(被动)"}},
        {1007, {"毒攻击(被动)"}},
        {1008, {"添加模块", "机械化"}},
        {1009, {"冰枪术", "魔法攻击(被动)", "冰冻", "冰冻领域", "冰冻免疫", "冰元素"}},
        {1010, {"霸体"}},
        {1011, {"强力撕咬", "狂暴"}},
        {1012, {"物理抵抗(小)", "法术抵抗(小)"}},
        {1013, {"恐惧攻击", "不灭之魂", "亡灵"}},
        {1014, {"吸血攻击", "重伤攻击"}},
        {1015, {"毒雾", "再生"}},
        {1016, {"重击", "物理抵抗(小)"}},
        {1017, {"火球术", "法术抵抗(小)", "火元素"}},
        {1018, {"物理抵抗(小)"}},
        {1019, {"火焰喷射"}},
        {1020, {"灼烧(被动)", "火焰喷射"}},
        {1021, {"灼烧(被动)", "火焰喷射", "火焰吐息", "物理抵抗(小)"}},
        {1022, {"再生", "冰冻免疫", "冰霜新星", "冰元素"}},
        {1023, {"强力撕咬", "冰霜护甲"}},
        {1024, {"物理抵抗(小)", "冰冻免疫", "霸体", "极寒吐息", "冰霜护甲", "冰元素"}},
        {1025, {"冰冻", "冰冻领域", "恐惧攻击", "冰霜新星", "极寒吐息", "亡灵", "冰元素"}},
        {1026, {"重击", "冰冻领域", "物理抵抗(中)", "冰封万里", "冰霜护甲", "冰元素"}},
        {1027, {"粘液", "毒攻击(被动)", "瘟疫扩散"}},
        {1028, {"毒攻击(被动)", "剧毒孢子"}},
        {1029, {"缠绕", "毒雾", "再生", "瘴气侵蚀"}},
        {1030, {"毒雾", "恐惧攻击", "瘟疫扩散", "亡灵"}},
        {1031, {"毒攻击(被动)", "重伤攻击", "腐蚀酸液"}},
        {1032, {"闪电球", "闪电突击", "连锁闪电"}},
        {1033, {"雷霆一击", "狂暴", "天雷击"}},
        {1034, {"闪电球", "电场", "添加模块", "机械化"}},
        {1035, {"闪电突击", "强力撕咬", "连锁闪电"}},
        {1036, {"雷霆一击", "灼烧(被动)", "物理抵抗(小)", "雷暴领域"}},
        {1037, {"切割", "精神冲击", "影袭", "亡灵", "魔化"}},
        {1038, {"空间撕裂", "黑暗之触", "虚空吞噬"}},
        {1039, {"魔法攻击(被动)", "暗影冲击", "黑暗侵蚀", "恐惧之触", "魔化"}},
        {1040, {"切割", "吸血攻击", "影袭", "亡灵"}},
        {1041, {"毁灭魔法", "黑暗侵蚀", "霸体", "暗影之躯", "虚空吞噬", "恐惧之触", "魔化"}},
        {1042, {"圣光盾", "圣光魔法"}},
        {1043, {"圣光弹", "法术抵抗(小)", "光耀护盾", "添加模块", "机械化"}},
        {1044, {"圣光魔法", "耀阳", "圣光爆裂", "火元素"}},
        {1045, {"圣光弹", "圣光盾", "圣光裁决", "物理抵抗(小)", "净化之光"}},
        {1046, {"圣光魔法", "圣光弹", "耀阳", "圣光盾", "霸体"}},
        {1101, {"切割", "物理抵抗(小)", "霸体", "重伤攻击", "添加模块", "机械化"}},
        {1102, {"魔法攻击(被动)", "黑暗复苏", "暗影冲击", "黑暗侵蚀", "毁灭魔法", "法术抵抗(小)", "亡灵"}},
        {1103, {"火球术", "爆燃", "炽热", "火元素"}},
        {1104, {}},
        {1105, {"精神冲击", "规则破坏者", "霸体", "能量吸收", "黑暗之触"}},
        {1106, {"月光能量"}},
        {1107, {"火之活力", "熔火", "火元素"}},
        {1108, {"重击", "重伤攻击", "冲击", "火元素"}},
        {1109, {"冰冻", "冰冻领域", "冰冻免疫", "冰霜新星", "冰封万里", "冰霜护甲", "冰元素"}},
        {1110, {"毒雾", "毒攻击(被动)", "重伤攻击", "瘟疫扩散", "腐蚀酸液", "瘴气侵蚀"}},
        {1111, {"雷霆一击", "极光闪", "霸体", "连锁闪电", "雷暴领域", "电场"}},
        {1112, {"黑暗侵蚀", "霸体", "影袭", "虚空吞噬", "暗影之躯", "恐惧之触", "魔化", "亡灵"}},
        {1113, {"圣光盾", "圣光裁决", "霸体", "光耀护盾"}},
        {1114, {"治疗术", "耀阳", "圣光爆裂", "净化之光", "极昼辉光"}},
        // The last four bosses open with the skill named after each of them.
        {1115, {"霜牙", "极寒吐息", "冰霜新星", "冰霜护甲", "重伤攻击", "冰元素"}},
        {1116, {"巨钳", "腐蚀酸液", "剧毒孢子", "瘴气侵蚀", "重伤攻击"}},
        {1117, {"过载雷枢", "连锁闪电", "天雷击", "雷暴领域", "霸体", "添加模块", "机械化"}},
        {1118, {"鬼雾弥漫", "影袭", "虚空吞噬", "湮灭射线", "黑暗之触", "亡灵", "魔化"}},
        {10002, {"空间撕裂", "复活"}},
        {10003, {}},
        {10004, {}},
        {10005, {"魔化"}},
        {10006, {"魔法攻击(被动)", "魔化"}},
        {10007, {"空间撕裂", "魔化"}},
    };
    // Every monster of the catalogue has its row here.
    ASSERT_EQ(cases.size(), Guaiwuliebiaoscripts::Instance()->guaiwuzidian.Size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ctx.GetRandom().SetGameplayScript({0.25f});
        ctx.GetLog().Clear();
        const std::shared_ptr<Shuxing> u = Yige(c.id);
        ASSERT_NE(u, nullptr);
        Mingzi zhudong, beidong;
        for (const std::string& name : c.jineng) (Shibeidong(name) ? beidong : zhudong).push_back(name);
        EXPECT_EQ(Zhudong(*u), zhudong);
        EXPECT_EQ(Beidong(*u), beidong);
        // Every skill named is in the catalogue: nothing was left out with a warning.
        EXPECT_EQ(ctx.GetLog().Count(engine::LogLevel::Warning), 0u);
    }
}

// Names that two rows share, told apart by id; the bosses' first skills; the draws of the
// spider and the dimension fiend at or above half.
TEST_F(EnemyJinengTest, SharedNamesAndDrawnSkillsByTheirIds) {
    struct Case {
        int32_t guaiwu;
        float draw;
        std::vector<int32_t> zhudong;
        std::vector<int32_t> beidong;
    };
    const std::vector<Case> cases = {
        {1001, 0.0f, {1002}, {}},                      // the enemies' 重击
        {1108, 0.0f, {5}, {1050, 1056, 1049}},         // the heroes' 重击
        {1038, 0.0f, {1016, 1073}, {1053}},            // the scaling 空间撕裂
        {10002, 0.25f, {1013}, {1034}},                // the flat 空间撕裂
        {10002, 0.5f, {1013}, {1035}},                 // 复活 below half only
        {1006, 0.5f, {1004}, {}},                      // no 毒攻击(被动) at half
        {1039, 0.0f, {1010, 1015, 1075}, {67, 1054}},  // the enemies' 黑暗侵蚀
        {1115, 0.0f, {1083, 1061, 1060}, {1062, 1050, 1048}},
        {1116, 0.0f, {1084, 1065, 1066}, {1067, 1050}},
        {1117, 0.0f, {1068, 1069, 1071, 1003}, {1085, 1046, 1030}},
        {1118, 0.0f, {1072, 1073, 1080}, {1086, 1053, 1025, 1054}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guaiwu);
        ctx.GetRandom().SetGameplayScript({c.draw});
        const std::shared_ptr<Shuxing> u = Yige(c.guaiwu);
        std::vector<int32_t> zhudong, beidong;
        for (const auto& j : u->Zhudongjinenglist) zhudong.push_back(j->Id);
        for (const auto& j : u->Beidongjinenglist) beidong.push_back(j->Id);
        EXPECT_EQ(zhudong, c.zhudong);
        EXPECT_EQ(beidong, c.beidong);
    }
}

// The slime at floor 1 has one point for three skills; the goblin at floor 30 has six,
// one for its skill and five that all go to it; a cap of 1 and a skill marked not
// upgradeable are never picked.
TEST_F(EnemyJinengTest, RandomUpgradesSpendThePointsLeft) {
    const std::shared_ptr<Shuxing> shilaimu = Yige(1000);
    for (int32_t id : {1000, 1001, 1017}) EXPECT_EQ(Dengji(*shilaimu, id), 1) << id;
    EXPECT_EQ(shilaimu->Jinengdian, -2);  // upgrades need a point left: none ran

    Ceng(30, 0);
    const std::shared_ptr<Shuxing> gebulin = Yige(1001);
    EXPECT_EQ(Dengji(*gebulin, Jinengid::Direnzhongji), 6);
    EXPECT_EQ(gebulin->Jinengdian, 0);

    // 迷宫精灵: [法术护盾] then [魔法攻击(被动) (cap 1), 法术抵抗(小)]; three points left and
    // two candidates: the first pick takes the shield, the next two the resistance.
    ctx.GetRandom().SetGameplayScript({0.0f, 0.9f, 0.9f});
    const std::shared_ptr<Shuxing> jingling = Yige(1002);
    EXPECT_EQ(Dengji(*jingling, 54), 2);
    EXPECT_EQ(Dengji(*jingling, 67), 1);
    EXPECT_EQ(Dengji(*jingling, 1021), 3);
    EXPECT_EQ(jingling->Jinengdian, 0);

    // 黑暗之魂 holds only the capped skill and its race skill comes after the upgrades.
    const std::shared_ptr<Shuxing> hunpo = Yige(10006);
    EXPECT_EQ(Dengji(*hunpo, 67), 1);
    EXPECT_EQ(hunpo->Jinengdian, 0);

    // 熔岩巨兽: four points left over 重击 and 重伤攻击; 冲击 stays where it was given.
    const std::shared_ptr<Shuxing> jushou = Yige(1108);
    EXPECT_EQ(Dengji(*jushou, 5) + Dengji(*jushou, Jinengid::Zhongshanggongji), 6);
    EXPECT_EQ(Dengji(*jushou, Jinengid::Chongji), 20);
    EXPECT_TRUE(Zhao(*jushou, Jinengid::Chongji)->Bukeshengji);
}

TEST_F(EnemyJinengTest, RaceSkillsComeFreeAtTheRowsLevel) {
    // 幽灵: 亡灵 at its Texing 3.
    const std::shared_ptr<Shuxing> youling = Yige(1013);
    EXPECT_EQ(Dengji(*youling, Jinengid::Wangling), 3);
    // 冰妖精: 冰元素 at 6, nothing for its second race.
    const std::shared_ptr<Shuxing> bingyaojing = Yige(1009);
    EXPECT_EQ(Dengji(*bingyaojing, Jinengid::Bingyuansu), 6);
    EXPECT_EQ(bingyaojing->Beidongjinenglist.size(), 4u);  // 67, 1026, 1027, 1048
    // A machine gets both of its race's skills, free: its one point went to 闪电球, and
    // 电场 took the balance to -1.
    const std::shared_ptr<Shuxing> jixie = Yige(1034);
    EXPECT_EQ(Dengji(*jixie, Jinengid::Tianjiamokuai), 1);
    EXPECT_EQ(Dengji(*jixie, Jinengid::Jixiehua), 1);
    EXPECT_EQ(jixie->Jinengdian, -1);
}

// A race skill the unit already holds rises by Texing levels on that record, and its
// healing skill, held before its fixed gift, is the one the bishop turns on its allies.
TEST_F(EnemyJinengTest, SkillsAlreadyHeldRiseOnTheUnitsOwnRecord) {
    auto youling = std::make_shared<Shuxing>();
    youling->Id = 1013;
    youling->beidongshangxian = 10;
    youling->Zhonglei = {Xilie::wangling};
    auto wangling = std::make_shared<Jineng>(*Choujiang::Instance()->Huoqujineng(Jinengid::Wangling));
    wangling->Level = 2;
    youling->Beidongjinenglist.push_back(wangling);
    Enemy::Instance()->Jinengshengcheng(*youling);
    ASSERT_EQ(youling->Beidongjinenglist.size(), 3u);  // 1029, 1031 fixed after the held one
    EXPECT_EQ(youling->Beidongjinenglist[0], wangling);
    EXPECT_EQ(wangling->Level, 5);  // 2 + Texing 3

    // Endless stage 3: the first three of the pool in catalogue order are 火球术, 魔法飞弹
    // and 治疗术, learned before the fixed gift raises the healing.
    Ceng(60, 3);
    Bubianshunxu();
    const std::shared_ptr<Shuxing> jiaohuang = Yige(1114);
    int32_t zhiliao = 0;
    for (const auto& j : jiaohuang->Zhudongjinenglist) zhiliao += j->Id == Jinengid::Zhiliaoshu ? 1 : 0;
    EXPECT_EQ(zhiliao, 1);
    const std::shared_ptr<Jineng> shu = Zhao(*jiaohuang, Jinengid::Zhiliaoshu);
    EXPECT_EQ(shu->Gongjimubiao, (std::vector<Gongjimubiao>{Gongjimubiao::HpMin, Gongjimubiao::Duiyou}));
    EXPECT_GE(shu->Level, 2);
    EXPECT_EQ(Zhudong(*jiaohuang).front(), "火球术");
    // The row itself keeps its own targets.
    EXPECT_EQ(Choujiang::Instance()->Chazhaojineng(Jinengid::Zhiliaoshu)->Gongjimubiao,
              (std::vector<Gongjimubiao>{Gongjimubiao::Ziji}));
}

TEST_F(EnemyJinengTest, TheLavaBeastsStrikeByFloor) {
    struct Case {
        int32_t floor;
        int32_t chongji;
        bool jinu;
    };
    for (const Case& c : {Case{74, 20, false}, Case{75, 35, true}}) {
        SCOPED_TRACE(c.floor);
        Ceng(c.floor, 0);
        const std::shared_ptr<Shuxing> u = Yige(1108);
        EXPECT_EQ(Dengji(*u, Jinengid::Chongji), c.chongji);
        EXPECT_EQ(Zhao(*u, Jinengid::Jinu) != nullptr, c.jinu);
        if (c.jinu) {
            EXPECT_GE(Dengji(*u, Jinengid::Jinu), 1);
        }
        // 重击, 重伤攻击 and 激怒 each took a point; 冲击 none.
        const int32_t shengji = Dengji(*u, 5) + Dengji(*u, Jinengid::Zhongshanggongji) +
                                (c.jinu ? Dengji(*u, Jinengid::Jinu) : 0);
        EXPECT_EQ(shengji, c.floor / 6 + 1);
    }
}

// In endless mode the common skills come before the passive limit is set: a drawn passive
// does not fit, the actives do, and each is a copy of its own.
TEST_F(EnemyJinengTest, EndlessCommonSkillsAreCopiesAndPassivesDoNotFit) {
    Ceng(60, 5);
    Bubianshunxu();
    const std::vector<std::shared_ptr<Shuxing>> liangge = Jianli({1000, 1000});
    ASSERT_EQ(liangge.size(), 2u);
    const Shuxing& a = *liangge[0];
    const Shuxing& b = *liangge[1];
    // 火球术, 魔法飞弹, 治疗术, 冰枪术 and 屏障(被动), the fifth, left out.
    EXPECT_EQ(Zhudong(a), (Mingzi{"火球术", "魔法飞弹", "治疗术", "冰枪术", "再生", "粘液"}));
    EXPECT_EQ(Beidong(a), (Mingzi{"物理抵抗(小)"}));
    EXPECT_EQ(Zhudong(b), Zhudong(a));
    for (std::size_t i = 0; i < a.Zhudongjinenglist.size(); ++i)
        EXPECT_NE(a.Zhudongjinenglist[i], b.Zhudongjinenglist[i]) << i;
    a.Zhudongjinenglist[0]->Level = 40;
    a.Zhudongjinenglist[0]->DQcd = 7;
    EXPECT_NE(b.Zhudongjinenglist[0]->Level, 40);
    EXPECT_EQ(b.Zhudongjinenglist[0]->DQcd, 0);
    const Jineng* hang = Choujiang::Instance()->Chazhaojineng(0);
    EXPECT_EQ(hang->Level, 0);
    EXPECT_EQ(hang->DQcd, 0);
}

TEST_F(EnemyJinengTest, CommonSkillsFromEitherPoolForAPoint) {
    Bubianshunxu();
    auto u = std::make_shared<Shuxing>();
    u->beidongshangxian = 10;
    u->Jinengdian = 5;
    // The special pool holds 物理抵抗(大) and 法术抵抗(大); asking for more gives both.
    Enemy::Instance()->Tongyongjineng(*u, 5, 3, true);
    EXPECT_EQ(Beidong(*u), (Mingzi{"物理抵抗(大)", "法术抵抗(大)"}));
    EXPECT_EQ(u->Beidongjinenglist[0]->Level, 3);
    EXPECT_EQ(u->Jinengdian, 3);
    // The ordinary pool leaves out hero-only and undrawable rows: its first two are the
    // first two general skills.
    Enemy::Instance()->Tongyongjineng(*u, 2, 1, false);
    EXPECT_EQ(Zhudong(*u), (Mingzi{"火球术", "魔法飞弹"}));
    EXPECT_EQ(u->Jinengdian, 1);
    Enemy::Instance()->Tongyongjineng(*u, 0, 1, false);
    EXPECT_EQ(u->Zhudongjinenglist.size(), 2u);

    // The pool itself: every drawable general skill, the enemy rows flagged common too.
    std::vector<int32_t> chi;
    for (const auto& [id, row] : Choujiang::Instance()->quanjineng)
        if (row.Tongyongjineng && row.Zhuanshujineng == -1 && row.Kesuiji) chi.push_back(id);
    auto quan = std::make_shared<Shuxing>();
    quan->beidongshangxian = 1000;
    Bubianshunxu();
    Enemy::Instance()->Tongyongjineng(*quan, 1000, 1, false);
    // Active lists of units that are not the player's hold 20.
    EXPECT_EQ(quan->Zhudongjinenglist.size(), 20u);
    std::vector<int32_t> gei;
    for (const auto* list : {&quan->Zhudongjinenglist, &quan->Beidongjinenglist})
        for (const auto& j : *list) gei.push_back(j->Id);
    for (int32_t id : gei) EXPECT_NE(std::find(chi.begin(), chi.end(), id), chi.end()) << id;
    for (int32_t id : {16, 17, 23, 65, 67, 68, 94})
        EXPECT_EQ(std::find(gei.begin(), gei.end(), id), gei.end()) << id;
    EXPECT_NE(std::find(gei.begin(), gei.end(), 1050), gei.end());  // 重伤攻击 is common
}

TEST_F(EnemyJinengTest, FullListsTakeNoMore) {
    auto u = std::make_shared<Shuxing>();
    u->Id = 1000;
    u->beidongshangxian = 10;
    u->Jinengdian = 1;
    for (int32_t i = 0; i < 20; ++i)
        u->Zhudongjinenglist.push_back(std::make_shared<Jineng>(i + 500, "", ""));
    for (int32_t i = 0; i < 10; ++i)
        u->Beidongjinenglist.push_back(std::make_shared<Jineng>(i + 600, "", ""));
    const std::vector<std::shared_ptr<Jineng>> zhudong = u->Zhudongjinenglist;
    const std::vector<std::shared_ptr<Jineng>> beidong = u->Beidongjinenglist;
    Enemy::Instance()->Jinengshengcheng(*u);
    EXPECT_EQ(u->Zhudongjinenglist, zhudong);
    EXPECT_EQ(u->Beidongjinenglist, beidong);
    EXPECT_EQ(Zhao(*u, Jinengid::Zaisheng), nullptr);
}

}  // namespace
