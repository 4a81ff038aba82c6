#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/GameData.h"
#include "core/Renwuid.h"
#include "core/SX.h"
#include "core/Shuxing.h"
#include "runs/Moshi.h"
#include "runs/Nanduxuanze.h"
#include "skills/Choujiang.h"
#include "skills/Jineng.h"
#include "skills/SkillClass.h"
#include "tests/skills/Jinengchangjing.h"

namespace {

using jinengchangjing::Changjing;

struct Chihang {
    std::string name;
    int32_t juwaishengji;
    friend bool operator==(const Chihang&, const Chihang&) = default;
};

std::ostream& operator<<(std::ostream& os, const Chihang& h) {
    return os << h.name << " (" << h.juwaishengji << ")";
}

// The pool by id, and its ids in pool order.
std::map<int32_t, Chihang> Chi(const Shuxing& u) {
    std::map<int32_t, Chihang> out;
    for (const auto& j : u.jinengzidian) out[j->Id] = {j->Name, j->Juwaishengji};
    return out;
}

std::string Lan(const std::string& name) {
    return "<color=#173DC5>" + name + "</color>";
}

// A slot that owns three skills (two active, one of them twice more) and an enemy skill a
// damaged file could hold, with heroes 0, 8 and 9 unlocked and hero 1 locked.
class JinengchiTest : public ::testing::Test {
protected:
    JinengchiTest() {
        GameData& cundang = cj.Cundang();
        cundang.Jinenglist = {{0, 2, true}, {1, 0, true}, {2, 0, false}, {1000, 0, true}};
        for (auto [id, jiesuo, level] :
             {std::tuple{Renwuid::Liweian, true, 3}, std::tuple{Renwuid::Youming, false, 0},
              std::tuple{Renwuid::Xialuo, true, 0}, std::tuple{Renwuid::Jin, true, 0}}) {
            SX sx;
            sx.ID = id;
            sx.yijiesuo = jiesuo;
            sx.level = level;
            cundang.Jueselist.push_back(sx);
        }
        quanjineng = &Choujiang::Instance()->quanjineng;
    }

    std::shared_ptr<Shuxing> Chushihua(int32_t id, Moshi moshi) {
        Nanduxuanze::Instance()->dangqianmoshi = moshi;
        std::shared_ptr<Shuxing> u = cj.Yingxiong(id);
        cj.skill->Chushihuajinengliebiao(u);
        return u;
    }

    const std::string& Ming(int32_t id) { return quanjineng->Find(id)->Name; }

    Changjing cj;
    const engine::OrderedMap<int32_t, Jineng>* quanjineng = nullptr;
};

TEST_F(JinengchiTest, ANormalRunOffersTheActiveOwnedSkillsAndTheHerosOwnWithTheirExtraLevels) {
    // Hero 0 has an SX record at level 3; hero 2 has none, so its catalogue's -1 stays.
    std::shared_ptr<Shuxing> u = Chushihua(Renwuid::Liweian, Moshi::nd3);
    const std::map<int32_t, Chihang> yuqi = {
        {0, {"火球术+2", 2}},
        {1, {"魔法飞弹", 0}},
        {44, {Lan("攻守兼备") + "+3", 3}},
        {45, {Lan("坚固(被动)") + "+3", 3}},
        {46, {Lan("充能屏障(被动)") + "+3", 3}},
    };
    EXPECT_EQ(Chi(*u), yuqi);
    std::vector<int32_t> shunxu;
    for (const auto& j : u->jinengzidian) shunxu.push_back(j->Id);
    EXPECT_EQ(shunxu, (std::vector<int32_t>{0, 1, 44, 45, 46}));
    // Copies, never the catalogue's rows.
    EXPECT_EQ(Ming(0), "火球术");
    EXPECT_EQ(quanjineng->Find(44)->Juwaishengji, -1);

    std::shared_ptr<Shuxing> youming = Chushihua(Renwuid::Youming, Moshi::Changgui);
    EXPECT_EQ(Chi(*youming).at(47), (Chihang{Lan("偷袭"), 0}));
    std::shared_ptr<Shuxing> luolan = Chushihua(Renwuid::Luolan, Moshi::Changgui);
    for (const auto& [id, row] : *quanjineng) {
        if (row.Zhuanshujineng != Renwuid::Luolan) continue;
        EXPECT_EQ(Chi(*luolan).at(id), (Chihang{Lan(row.Name), -1}));
    }

    // Building again starts from an empty pool.
    cj.skill->Chushihuajinengliebiao(u);
    EXPECT_EQ(u->jinengzidian.size(), 5u);
}

TEST_F(JinengchiTest, PrimalSpaceOffersOnlyTheActiveOwnedSkills) {
    cj.Cundang().Jinenglist.emplace_back(44, 5, true);
    std::shared_ptr<Shuxing> u = Chushihua(Renwuid::Liweian, Moshi::yuanshikongjian);
    const std::map<int32_t, Chihang> yuqi = {
        {0, {"火球术", 0}},
        {1, {"魔法飞弹", 0}},
        {44, {Lan("攻守兼备"), 0}},
    };
    EXPECT_EQ(Chi(*u), yuqi);
}

// Chaos space: every skill of the catalogue but the enemies', with the exclusive skills
// of unlocked heroes; the gunner's and the fire hero's only for themselves.
TEST_F(JinengchiTest, ChaosSpaceOffersTheCatalogueWithTheUnlockedHeroesSkills) {
    struct Case {
        int32_t id;
        std::set<int32_t> zhuanshu;  // heroes whose exclusive skills the pool holds
    };
    const Case cases[] = {
        {Renwuid::Liweian, {Renwuid::Liweian}},
        {Renwuid::Youming, {Renwuid::Liweian}},
        {Renwuid::Xialuo, {Renwuid::Liweian, Renwuid::Xialuo}},
        {Renwuid::Jin, {Renwuid::Liweian, Renwuid::Jin}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::shared_ptr<Shuxing> u = Chushihua(c.id, Moshi::hunluankongjian);
        std::map<int32_t, Chihang> yuqi;
        for (const auto& [id, row] : *quanjineng) {
            if (row.Difangjineng) continue;
            if (row.Zhuanshujineng != -1 && !c.zhuanshu.contains(row.Zhuanshujineng)) continue;
            yuqi[id] = {row.Zhuanshujineng == c.id ? Lan(row.Name) : row.Name, 0};
        }
        EXPECT_EQ(Chi(*u), yuqi);
        // 98 general skills, hero 0's three, the gunner's fourteen, the fire hero's seven.
        EXPECT_EQ(u->jinengzidian.size(),
                  98u + 3u + (c.id == Renwuid::Xialuo ? 14u : 0u) + (c.id == Renwuid::Jin ? 7u : 0u));
        for (const auto& j : u->jinengzidian) EXPECT_FALSE(j->Difangjineng) << j->Id;
    }
}

}  // namespace
