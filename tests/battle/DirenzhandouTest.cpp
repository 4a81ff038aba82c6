#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Jisuan.h"
#include "core/Shuxing.h"
#include "core/Zengyi.h"
#include "effects/Enemy.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "runs/Moshi.h"
#include "runs/Nanduxuanze.h"
#include "tests/battle/Zhandoujiaju.h"

namespace {

// Enemies built by the real builder at floor 1, difficulty 0, fighting a hero who only
// waits: what the enemies do on their own turns.
class DirenzhandouTest : public Zhandoujiaju {
protected:
    DirenzhandouTest() {
        Nanduxuanze* n = Nanduxuanze::Instance();
        n->jcnd = 0.0f;
        n->ndxs = 1.0f;
        n->nd = 0.6f;
        n->nandu = 0;
        n->dangqianmoshi = Moshi::Changgui;
        Zengyi::Instance()->goldhuoqulv = 1.0f;
        Guaiwuliebiaoscripts::Instance()->ewaibeilv = 1.0f;
        jisuan->Setfloor(1);
        jisuan->wujinjieduan = 0;
    }

    // A fresh fight of the monsters against one hero who acts first.
    std::shared_ptr<Shuxing> Kaizhan(std::vector<int32_t> ids) {
        Qingkong();
        zhandou->messageQueue.clear();
        std::shared_ptr<Shuxing> h = Yingxiong("勇者", 1000000000, 1, 1000);
        enemy->Direnshengcheng(&ids, -1.0f);
        Kaishi();
        return h;
    }

    // The hero waits `huihe` times; answers every log line written meanwhile.
    std::vector<std::string> Dengdai(const std::shared_ptr<Shuxing>& h, int32_t huihe) {
        std::vector<std::string> rizhi = Rizhi();
        for (int32_t i = 0; i < huihe && zhandou->zhandoukaishi && Dangqian() == h; ++i) {
            zhandou->messageQueue.clear();
            zhandou->Tiaoguohuihe(h);
            const std::vector<std::string> xin = Rizhi();
            rizhi.insert(rizhi.end(), xin.begin(), xin.end());
        }
        return rizhi;
    }

    static int32_t Jishu(const std::vector<std::string>& rizhi, const std::string& qianzhui) {
        int32_t n = 0;
        for (const std::string& h : rizhi) n += h.rfind(qianzhui, 0) == 0 ? 1 : 0;
        return n;
    }
};

// A slime and a goblin cast their skills from their turns, paying mana and waiting out
// cooldowns, and attack when no skill can be cast.
TEST_F(DirenzhandouTest, EnemiesCastTheirSkillsOnTheirOwnTurns) {
    const std::shared_ptr<Shuxing> h = Kaizhan({1000, 1001});
    ASSERT_EQ(enemy->shuxinglist.size(), 2u);
    const std::vector<std::string> rizhi = Dengdai(h, 8);
    const int32_t zhongji = Jishu(rizhi, "哥布林使用了[重击]");
    const int32_t nianye = Jishu(rizhi, "史莱姆使用了[粘液]");
    const int32_t zaisheng = Jishu(rizhi, "史莱姆使用了[再生]");
    // 重击 every other round at most (cooldown 2), five mana each out of ten.
    EXPECT_EQ(zhongji, 2);
    // The slime's twenty-one mana pay for two of its ten-mana skills.
    EXPECT_EQ(nianye + zaisheng, 2);
    EXPECT_GE(nianye, 1);
    // The rest of their turns are normal attacks.
    EXPECT_EQ(Jishu(rizhi, "哥布林使用了[普通攻击]"), 8 - zhongji);
    EXPECT_EQ(Jishu(rizhi, "史莱姆使用了[普通攻击]"), 8 - nianye - zaisheng);
    // Every hit the hero took is in the log.
    int64_t zong = 0;
    for (const std::string& hang : rizhi) {
        const std::size_t zao = hang.find("造成");
        if (zao != std::string::npos) zong += std::stoll(hang.substr(zao + std::string("造成").size()));
    }
    EXPECT_GT(zong, 0);
    EXPECT_EQ(1000000000 - h->DQHP(), zong);
}

// Every monster of the catalogue is built and fights a round: it acts on its turn, with a
// skill or a normal attack, and the fight goes on to the hero's next turn.
TEST_F(DirenzhandouTest, EveryMonsterBuildsAndFightsARound) {
    std::vector<int32_t> ids;
    for (const auto& [id, row] : Guaiwuliebiaoscripts::Instance()->guaiwuzidian) ids.push_back(id);
    ASSERT_EQ(ids.size(), 71u);
    for (int32_t id : ids) {
        SCOPED_TRACE(id);
        const std::shared_ptr<Shuxing> h = Kaizhan({id});
        ASSERT_EQ(enemy->shuxinglist.size(), 1u);
        const std::shared_ptr<Shuxing> guai = enemy->shuxinglist.front();
        ASSERT_TRUE(zhandou->zhandoukaishi);
        ASSERT_EQ(Dangqian(), h);
        const std::vector<std::string> rizhi = Dengdai(h, 1);
        EXPECT_EQ(Jishu(rizhi, guai->Name + "使用了["), 1);
        EXPECT_TRUE(zhandou->zhandoukaishi);
        EXPECT_EQ(Dangqian(), h);
        EXPECT_EQ(jisuan->huiheshu(), 2);
        EXPECT_TRUE(guai->Cunhuo);
    }
}

}  // namespace
