#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Player.h"
#include "core/Playershuxing.h"
#include "core/Renwuid.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/Shuxing.h"
#include "effects/Enemy.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "runs/Chuansongmen.h"
#include "runs/Duorenzhandou.h"
#include "runs/Kaijushengchengguaiwuscripts.h"
#include "runs/Shijieleixing.h"
#include "runs/Xuanren.h"
#include "tests/runs/Maoxianchangjing.h"

namespace {

using maoxianchangjing::Changjing;

class JiluChuansongmen : public Chuansongmen {
public:
    std::vector<int32_t> kaizhan;
    void Kaishizhandou(int32_t id) override { kaizhan.push_back(id); }
};

class XuanrenTest : public ::testing::Test, public Changjing {
protected:
    Xuanren* xuanren = Xuanren::Instance();
    Renwujichushuxingscripts* renwu = Renwujichushuxingscripts::Instance();

    // The live hero rows of the run choice.
    std::vector<engine::Object*> Hang() const { return Huode(renwu->kaishimaoxianobjliebiao); }
    engine::Object* Hang(const std::string& name) const {
        for (engine::Object* o : Hang())
            if (o->name == name) return o;
        return nullptr;
    }
    static engine::Button* Anniu(engine::Object* hang) {
        return hang->Find("按钮Button")->GetComponent<engine::Button>();
    }
    std::vector<int32_t> Duiwu() const {
        std::vector<int32_t> out;
        for (const auto& u : Player::Instance()->shuxinglist) out.push_back(u->Id);
        return out;
    }
};

// Luolan, trained: growth 1.8 over 3 mana-regeneration levels gives 5 (5.4 cut), 0.4
// over 7 armour levels 2 (2.8 cut), and fractional extra points are cut too.
SX Luolan() {
    SX sx;
    sx.ID = Renwuid::Luolan;
    sx.NAME = "洛兰";
    sx.yijiesuo = true;
    sx.hpLevel = 2;
    sx.mphLevel = 3;
    sx.defLevel = 7;
    sx.fsctLevel = 1;
    sx.EWAIATK = 2.7f;
    sx.speedLevel = 4;
    sx.EWAISpeed = 3.9f;
    return sx;
}

TEST_F(XuanrenTest, FinalStatsComeFromTheLastMatchingRecordOntoTheBaseLayerOnly) {
    SX jiu = Luolan();
    jiu.hpLevel = 50;
    jiu.NAME = "旧";
    Cundang().Jueselist.push_back(jiu);
    Cundang().Jueselist.push_back(Luolan());

    Shuxing u;
    u.Id = Renwuid::Luolan;
    u.SetJCHP(100);
    u.SetJCHPH(4);
    xuanren->Huoquzuizhongshuju(u);
    EXPECT_EQ(u.Name, "洛兰");
    ASSERT_NE(u.sx, nullptr);
    EXPECT_EQ(u.sx->hpLevel, 2);
    EXPECT_EQ(u.GDHP(), 900 + 30 * 2);
    EXPECT_EQ(u.GDMP(), 500);
    EXPECT_EQ(u.GDATK(), 15 + 2);
    EXPECT_EQ(u.GDMAG(), 50);
    EXPECT_EQ(u.GDDEF(), 2);
    EXPECT_EQ(u.GDRES(), 0);
    EXPECT_EQ(u.GDHPH(), 1);
    EXPECT_EQ(u.GDMPH(), 5 + 5);
    EXPECT_EQ(u.GDHJCT(), 0);
    EXPECT_EQ(u.GDFSCT(), 15);
    EXPECT_EQ(u.Speed, 6 + 3);
    // The other layers keep what the unit had.
    EXPECT_EQ(u.JCHP(), 100);
    EXPECT_EQ(u.JCHPH(), 4);

    // A hero without a record keeps the unit as it was built.
    Shuxing leng;
    leng.Id = Renwuid::Jin;
    xuanren->Huoquzuizhongshuju(leng);
    EXPECT_EQ(leng.Name, "");
    EXPECT_EQ(leng.GDHP(), 0);
    EXPECT_EQ(leng.sx, nullptr);
}

TEST_F(XuanrenTest, APickJoinsThePartyWithFullBarsAndTheRunsFixedValues) {
    Cundang().Jueselist.push_back(Luolan());
    Duorenzhandou::Instance()->Chuzhanshuliang = 3;
    xuanren->Huoqushuju(Renwuid::Luolan, false, nullptr);
    Player* player = Player::Instance();
    ASSERT_EQ(player->shuxinglist.size(), 1u);
    ASSERT_EQ(player->wanjialiebiao.size(), 1u);
    const std::shared_ptr<Shuxing> u = player->shuxinglist[0];
    EXPECT_EQ(player->wanjialiebiao[0]->shuxing, u);
    EXPECT_EQ(u->Wanjiazhushuxing.lock(), player->wanjialiebiao[0]);
    EXPECT_TRUE(u->Wanjia);
    EXPECT_TRUE(u->Cunhuo);
    EXPECT_EQ(u->Id, Renwuid::Luolan);
    EXPECT_EQ(u->DQHP(), u->HP());
    EXPECT_EQ(u->DQHP(), 960);
    EXPECT_EQ(u->DQMP(), u->MP());
    EXPECT_EQ(u->beidongshangxian, 5);
    EXPECT_FLOAT_EQ(u->Jinengxiaoguo, 1.0f);
    EXPECT_FLOAT_EQ(u->Hudunjiacheng, 1.0f);
    EXPECT_FLOAT_EQ(u->Zhiliaoxiaoguo, 1.0f);
    EXPECT_FLOAT_EQ(u->Pershangxian, 1.0f);
    EXPECT_FLOAT_EQ(u->Perqshangxian, 4.0f);
    EXPECT_EQ(u->Dancishuaxinjinengshu, 3);
    EXPECT_EQ(u->Jinengdian, 1);
    // The hero's own speed, not a fixed one.
    EXPECT_EQ(u->Speed, 9);
    EXPECT_EQ(Duorenzhandou::Instance()->DQchuzhanshuliang, 1);
}

TEST_F(XuanrenTest, PicksInTheFirstWorldAndInTheDemonWorld) {
    Juese(Renwuid::Liweian, "莉薇安");
    Juese(Renwuid::Youming, "幽冥");
    Juese(Renwuid::Lilisi, "莉莉丝", false);
    Juese(Renwuid::Luolan, "洛兰");

    // One hero: the first pick fills the party and opens the difficulty panel; its row
    // keeps its label and stays pressable.
    nandu->Dituxuanze();
    ASSERT_EQ(Hang().size(), 3u);
    EXPECT_EQ(Hang("莉莉丝"), nullptr);
    ASSERT_TRUE(Anniu(Hang("幽冥"))->Click());
    EXPECT_EQ(Duiwu(), std::vector<int32_t>{Renwuid::Youming});
    EXPECT_TRUE(nandu->nanduxuanzebeijingobj->activeSelf());
    EXPECT_EQ(Biaoqian(Hang("幽冥")), "幽冥");
    EXPECT_TRUE(Anniu(Hang("幽冥"))->interactable);

    // The demon world takes three: the first two rows are marked with their row and
    // locked, the third pick opens the difficulty panel instead.
    Zhen();
    nandu->nanduxuanzebeijingobj->SetActive(false);
    Cundang().DQshijie = Shijieleixing::Mojie;
    nandu->Dituxuanze();
    ASSERT_EQ(Hang().size(), 3u);
    EXPECT_TRUE(Player::Instance()->shuxinglist.empty());
    ASSERT_TRUE(Anniu(Hang("洛兰"))->Click());
    EXPECT_FALSE(Anniu(Hang("洛兰"))->Click());
    ASSERT_TRUE(Anniu(Hang("莉薇安"))->Click());
    EXPECT_FALSE(nandu->nanduxuanzebeijingobj->activeSelf());
    ASSERT_TRUE(Anniu(Hang("幽冥"))->Click());
    EXPECT_EQ(Duiwu(), (std::vector<int32_t>{Renwuid::Luolan, Renwuid::Liweian, Renwuid::Youming}));
    EXPECT_EQ(Biaoqian(Hang("洛兰")), "洛兰\n(前排)");
    EXPECT_EQ(Biaoqian(Hang("莉薇安")), "莉薇安\n(中排)");
    EXPECT_EQ(Biaoqian(Hang("幽冥")), "幽冥");
    EXPECT_FALSE(Anniu(Hang("莉薇安"))->interactable);
    EXPECT_TRUE(Anniu(Hang("幽冥"))->interactable);
    EXPECT_TRUE(nandu->nanduxuanzebeijingobj->activeSelf());

    // The back button empties the party and gives fresh rows.
    const engine::Ref<engine::Object> chuzhan = ctx.GetScene().CreateObject("出战Text");
    xuanren->Chuzhantextlist.emplace_back(chuzhan);
    ASSERT_TRUE(nandu->nanduxuanzefanhuibutton->Click());
    EXPECT_TRUE(Player::Instance()->shuxinglist.empty());
    EXPECT_TRUE(Player::Instance()->wanjialiebiao.empty());
    EXPECT_EQ(Duorenzhandou::Instance()->DQchuzhanshuliang, 0);
    EXPECT_TRUE(xuanren->Chuzhantextlist.empty());
    EXPECT_EQ(Biaoqian(Hang("洛兰")), "洛兰");
    EXPECT_TRUE(Anniu(Hang("洛兰"))->interactable);
    Zhen();
    EXPECT_TRUE(chuzhan.IsDestroyed());
}

TEST_F(XuanrenTest, TheStartAdventureRowsRebuiltTwiceStandOncePerUnlockedHero) {
    struct Hang_ {
        int32_t jiesuo, suoding;
        float gaodu;
    };
    for (const Hang_& h :
         std::vector<Hang_>{{5, 2, 500.0f}, {20, 0, 500.0f}, {21, 1, 600.0f}, {25, 0, 700.0f}}) {
        SCOPED_TRACE(h.jiesuo);
        Cundang().Jueselist.clear();
        // Records, not heroes, make rows: a roster may list a hero twice.
        for (int32_t i = 0; i < h.jiesuo + h.suoding; ++i)
            Juese(i % 21, "英雄" + std::to_string(i), i >= h.suoding);
        renwu->Kaishimaoxianxinjian();
        renwu->Kaishimaoxianxinjian();
        Zhen();
        engine::Object* content = renwu->kaishimaoxiancontent.Get();
        ASSERT_EQ(content->ChildCount(), h.jiesuo);
        ASSERT_EQ(renwu->kaishimaoxianobjliebiao.size(), static_cast<std::size_t>(h.jiesuo));
        for (int32_t a = 0; a < h.jiesuo; ++a) {
            engine::Object* row = content->GetChild(a);
            const std::string name = "英雄" + std::to_string(a + h.suoding);
            EXPECT_EQ(row->name, name);
            EXPECT_EQ(Biaoqian(row), name);
            EXPECT_EQ(Weizhi(row), (engine::Vec2{static_cast<float>(a % 4 * 180 - 270),
                                                 static_cast<float>(a / 4 * -100 - 50)}))
                << a;
        }
        EXPECT_EQ(content->GetTransform().SizeDelta(), (engine::Vec2{0.0f, h.gaodu}));
        // The captions of the live rows are the hero choice's caption list.
        std::size_t live = 0;
        for (const auto& t : xuanren->xuanrenlist) live += t.IsDestroyed() ? 0 : 1;
        EXPECT_EQ(live, static_cast<std::size_t>(h.jiesuo));
    }
    renwu->KaishimaoxianXiaohui();
    Zhen();
    EXPECT_EQ(renwu->kaishimaoxiancontent->ChildCount(), 0);
    EXPECT_TRUE(renwu->kaishimaoxianobjliebiao.empty());
}

TEST_F(XuanrenTest, APortalPickFightsTheSavedEnemiesThemselves) {
    auto* chuansongmen = ctx.GetScene().CreateObject("GameManager")->AddComponent<JiluChuansongmen>();
    Juese(Renwuid::Liweian, "莉薇安");
    Juese(Renwuid::Youming, "幽冥");
    auto a = std::make_shared<Shuxing>();
    a->Cunhuo = true;
    a->Name = "甲";
    auto b = std::make_shared<Shuxing>();
    b->Cunhuo = true;
    b->Name = "乙";
    Cundang().Chuansongmen.Enemylist = {a, nullptr, b};
    Duorenzhandou::Instance()->Chuzhanshuliang = 1;
    xuanren->Huoqushuju(Renwuid::Youming, true, nullptr);
    // Empty entries go; the fight's list holds the saved units, not copies.
    EXPECT_EQ(Cundang().Chuansongmen.Enemylist, (std::vector<std::shared_ptr<Shuxing>>{a, b}));
    EXPECT_EQ(Enemy::Instance()->shuxinglist, (std::vector<std::shared_ptr<Shuxing>>{a, b}));
    EXPECT_EQ(Duiwu(), std::vector<int32_t>{Renwuid::Youming});
    // The portal's fight is started by its own button, never through the difficulty panel.
    EXPECT_FALSE(nandu->nanduxuanzebeijingobj->activeSelf());

    // Both sides have their panels on the shown battle background, and the start-battle
    // button starts the portal's fight of this hero.
    Kaijushengchengguaiwuscripts* kaiju = Kaijushengchengguaiwuscripts::Instance();
    EXPECT_TRUE(kaiju->kaishiyouxibeijing->activeSelf());
    EXPECT_TRUE(a->Jibenxinxi);
    EXPECT_TRUE(b->Jibenxinxi);
    EXPECT_TRUE(Player::Instance()->shuxinglist[0]->Jibenxinxi);
    ASSERT_TRUE(kaiju->Kaishizhandouobj->activeSelf());
    ASSERT_TRUE(kaiju->Kaishizhandouobj->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(chuansongmen->kaizhan, std::vector<int32_t>{Renwuid::Youming});

    // A death in the portal fight leaves the saved list with the fight's list; the last
    // unit stays on both, as it stays on the field.
    a->Siwang(nullptr, false);
    EXPECT_EQ(Enemy::Instance()->shuxinglist, (std::vector<std::shared_ptr<Shuxing>>{b}));
    EXPECT_EQ(Cundang().Chuansongmen.Enemylist, (std::vector<std::shared_ptr<Shuxing>>{b}));
    b->Siwang(nullptr, false);
    EXPECT_EQ(Cundang().Chuansongmen.Enemylist, (std::vector<std::shared_ptr<Shuxing>>{b}));

    // The next enemies built are no portal's: their deaths leave the saved list alone.
    Enemy::Instance()->Direnshengcheng(nullptr, 1.0f);
    EXPECT_FALSE(Enemy::Instance()->chuansongmenzhandou);
}

}  // namespace
