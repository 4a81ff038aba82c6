#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Baowuid.h"
#include "core/GameData.h"
#include "core/Jisuan.h"
#include "core/Player.h"
#include "core/Playershuxing.h"
#include "core/Shuxing.h"
#include "core/Zengyi.h"
#include "effects/Buff.h"
#include "effects/Chufa.h"
#include "effects/Enemy.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/OrderedMap.h"
#include "engine/Text.h"
#include "equipment/Fuwenliebiao.h"
#include "equipment/Zhuangbei.h"
#include "homebase/Jiayuan.h"
#include "homebase/Kongdi.h"
#include "homebase/Kongdiid.h"
#include "homebase/Yanjiulei.h"
#include "homebase/Yanjiumeiju.h"
#include "items/Shangdian.h"
#include "runs/Guaiwubiao.h"
#include "runs/Guaiwuid.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "runs/Kaijushengchengguaiwuscripts.h"
#include "runs/Migongditu.h"
#include "runs/Migongfangjian.h"
#include "runs/Moshi.h"
#include "runs/Nanduxuanze.h"
#include "runs/Shijieleixing.h"
#include "runs/Tiaozhan.h"
#include "runs/Xilie.h"
#include "skills/Jinenganniu.h"
#include "skills/SkillClass.h"
#include "tests/battle/Zhandoujiaju.h"

namespace {

// Stand-ins that note, in one shared journal, what the run start asks of the runes,
// equipment, challenges and the maze.
struct Jilu {
    // Entries stand in call order. Runes, equipment and challenges write to the same list, so a
    // test can compare the order of calls across the three classes.
    std::vector<std::string> hang;
};

// Notes the call and then runs the real rune code, because the treasure test checks the defence
// and damage reduction that slotted runes give.
class Cejiaofuwen : public Fuwenliebiao {
public:
    // Null until the fixture's constructor body sets it, and the overrides use it unchecked, so no
    // run may start before then.
    Jilu* rizhi = nullptr;
    // The hero defaults are in place when the runes apply.
    std::vector<float> bodongmax;
    // The name and Bodongmax are noted before the real code runs, so they show the unit as it
    // arrived and not as the runes left it.
    void Chushihuafuwen(const std::shared_ptr<Shuxing>& jichu) override {
        rizhi->hang.push_back("符文 " + jichu->Name);
        bodongmax.push_back(jichu->Bodongmax);
        Fuwenliebiao::Chushihuafuwen(jichu);
    }
};

// Does not pass calls on to the real equipment, so the stats checked in these tests hold nothing
// from worn items.
class Cejiaozhuangbei : public Zhuangbei {
public:
    Jilu* rizhi = nullptr;
    void Zhuangbeichushihua(const std::shared_ptr<Shuxing>& jichu) override {
        rizhi->hang.push_back("装备 " + jichu->Name);
    }
    // Triggers other than the run start leave no entry and get the same default result. A target
    // adds a suffix to the entry, so a plain "开局 甲" in the expected list also proves that no
    // target was passed.
    Fanhuishuju Chufazhuangbeijineng(Chufa chufa, const std::shared_ptr<Shuxing>& jichu, const Mubiao& mubiao,
                                     bool, Zhuangtai*) override {
        if (chufa == Chufa::Youxikaishi)
            rizhi->hang.push_back("开局 " + jichu->Name + (mubiao.Danwei == nullptr ? "" : " 有目标"));
        return Fanhuishuju();
    }
};

// Another test header declares a class of this name at global scope. The unnamed namespace keeps
// the two types apart when both are linked into one program.
class Cejiaotiaozhan : public Tiaozhan {
public:
    Jilu* rizhi = nullptr;
    // The boss is read at the moment of the call, so the entry shows whether the draw had already
    // happened. The real challenges are not run, so the drawn boss stays as it is.
    void Chufatiaozhan(Tiaozhanchufa chufa, Shuxing* danwei) override {
        if (chufa != Tiaozhanchufa::Youxikaishi) return;
        // The boss is drawn before the challenges act, so a challenge may replace it.
        rizhi->hang.push_back("挑战 boss " + std::to_string(Guaiwuliebiaoscripts::Instance()->boss) +
                              (danwei == nullptr ? "" : " 有单位"));
    }
};

// Builds no map and enters no room. It keeps the arguments of each call, so a start in the demon
// world leaves the floor and the battle untouched.
class Cejiaomigong : public Migongditu {
public:
    std::vector<std::pair<int32_t, int32_t>> chicun;
    // One list per generated maze, copied in the map's own order, so a comparison covers the order
    // of the room kinds as well as their weights.
    std::vector<std::vector<std::pair<Migongfangjian, float>>> gailv;
    // One flag per room entry. An empty list means that the maze was not entered at all.
    std::vector<bool> jinru;
    void Shengchengditu(int32_t w, int32_t h, const engine::OrderedMap<Migongfangjian, float>& g) override {
        chicun.emplace_back(w, h);
        gailv.emplace_back(g.begin(), g.end());
    }
    void Jinrufangjian(bool jiazaiyouxi) override { jinru.push_back(jiazaiyouxi); }
};

class Kaijushengcheng : public Zhandoujiaju {
protected:
    Kaijushengcheng()
        : Zhandoujiaju([](engine::Scene& scene) {
              scene.CreateObject("GameManager")->AddComponent<Cejiaofuwen>();
              scene.CreateObject("GameManager")->AddComponent<Cejiaozhuangbei>();
              scene.CreateObject("GameManager")->AddComponent<Cejiaotiaozhan>();
              scene.CreateObject("GameManager")->AddComponent<Cejiaomigong>();
          }),
          fuwen(dynamic_cast<Cejiaofuwen*>(Fuwenliebiao::Instance())),
          zhuangbei(dynamic_cast<Cejiaozhuangbei*>(Zhuangbei::Instance())),
          tiaozhan(dynamic_cast<Cejiaotiaozhan*>(Tiaozhan::Instance())),
          migong(dynamic_cast<Cejiaomigong*>(Migongditu::Instance())),
          kaiju(Kaijushengchengguaiwuscripts::Instance()),
          nandu(Nanduxuanze::Instance()),
          zengyi(Zengyi::Instance()),
          skill(SkillClass::Instance()) {
        fuwen->rizhi = zhuangbei->rizhi = tiaozhan->rizhi = &jilu;
        // The normal mode's label is built from this number, hence "难度3" in the expectations.
        nandu->nandu = 3;
    }

    // A picked hero as the hero choice leaves it: its binding, alive, one skill point,
    // full hit points of a trained base.
    std::shared_ptr<Shuxing> Jiaru(int32_t id, const std::string& name) {
        auto binding = Playershuxing::Xinjian();
        Shuxing& u = *binding->shuxing;
        u.Id = id;
        u.Name = name;
        u.Wanjia = true;
        u.Cunhuo = true;
        u.Jinengdian = 1;
        u.Jinengxiaoguo = 1.0f;
        u.SetGDHP(5000);
        u.SetGDMP(400);
        u.SetDQHP(5000);
        u.SetDQMP(400);
        // The binding goes into one player list and its unit into the other. The list shares
        // ownership of the binding, which keeps the unit's weak link back to it alive for the
        // test.
        player->wanjialiebiao.push_back(binding);
        player->shuxinglist.push_back(binding->shuxing);
        return binding->shuxing;
    }

    // Sets the mode and the flag that goes with it together. A table test changes mode from row to
    // row, and setting the mode alone would leave the flag of the row before. The method's name
    // hides the enum inside the class, so the enum is written with a leading ::.
    void Moshi(::Moshi moshi) {
        nandu->dangqianmoshi = moshi;
        nandu->wushuxingmoshi = moshi == ::Moshi::hunluankongjian || moshi == ::Moshi::yuanshikongjian;
    }

    static Kongdi Dikuai(int32_t id, int32_t level) {
        Kongdi k;
        k.Id = id;
        k.Level = level;
        return k;
    }

    static Yanjiulei Yanjiu(Yanjiumeiju leixing, int32_t level) {
        Yanjiulei y;
        y.Leixing = leixing;
        y.Level = level;
        return y;
    }

    std::string Biaoqian() const { return nandu->youxizhongnandutext->text; }

    Jilu jilu;
    Cejiaofuwen* fuwen;
    Cejiaozhuangbei* zhuangbei;
    Cejiaotiaozhan* tiaozhan;
    Cejiaomigong* migong;
    Kaijushengchengguaiwuscripts* kaiju;
    Nanduxuanze* nandu;
    Zengyi* zengyi;
    SkillClass* skill;
};

// Puts a wrong value into each field that the start must reset, runs the full opening, checks the
// result, and then presses the start button twice. Heroes 0 and 4 differ in race and attack mode,
// so a default applied to both alike would show.
TEST_F(Kaijushengcheng, NormalRunStartResetsTheRunAndGivesEveryHeroItsDefaults) {
    GameData& cundang = Cundang();
    // The last plot and the last research are of other kinds than the ones before them. They show
    // that entries are picked by kind and not just added up.
    cundang.Kongdilist() = {Dikuai(Kongdiid::Xunlianchang, 1), Dikuai(Kongdiid::Xunlianchang, 4),
                            Dikuai(5, 9)};
    cundang.Bufflist.emplace_back();
    cundang.yanjiulist = {Yanjiu(Yanjiumeiju::Zhuangbeishangxian, 2),
                          Yanjiu(Yanjiumeiju::Zhuangbeishangxian, 3),
                          Yanjiu(Yanjiumeiju::Jiayuanyijianshouhuo, 7)};
    Guaiwuliebiaoscripts::Instance()->Jianchacundang();
    // Without this the later loop over the enemy records could pass on an empty list and prove
    // nothing.
    ASSERT_FALSE(cundang.Difanglist.empty());
    for (Guaiwushuxing& g : cundang.Difanglist) g.Yichu = true;
    // The junk values here and below differ from the expected ones, so a field that the reset
    // skips fails its check.
    skill->shuaxin = 99;
    zengyi->goldhuoqulv = zengyi->wupinhuoqulv = zengyi->wupinzengjialv = zengyi->shuxingchengzhanglv = 7.0f;
    Shangdian::Instance()->shangdianxianshi = false;

    const auto a = Jiaru(0, "莉薇安");
    const auto b = Jiaru(4, "千羽");
    // What an earlier run left on the units.
    for (const auto& u : {a, b}) {
        u->jieduanBuqingchu = 7;
        u->jieduanBuqingchulong1 = u->jieduanBuqingchulong2 = u->jieduanBuqingchulong3 = 7;
        u->SetJCPERQ(5.0f);
        u->Yaoxiao = u->Hudunjiacheng = u->shuxingchengzhanglv = 3.0f;
        u->Bodongmax = 2.0f;
        u->Bodongmin = 0.1f;
        u->Chixujianmian = 0.5f;
        Shuxingyuansu& huo = u->Huoquyuansu(Shanghaileixing::Huo);
        huo.SetKangxing(50);
        huo.Jianshang = huo.Zengshang = huo.BFBCT = 0.3f;
        huo.CT = 9;
        // A race from before is kept, not cleared. The hero's own race is added behind it, which
        // is why two entries are expected further down.
        u->Zhonglei = {Xilie::Mowu};
        u->SetDQHP(10);
        u->SetDQMP(0);
    }
    engine::Object* jineng = ctx.GetScene().CreateObject("技能");
    auto* jinengbutton = jineng->AddComponent<engine::Button>();
    auto anniu = std::make_shared<Jinenganniu>();
    anniu->Button = jineng;
    // The lock succeeds because the player's list still holds the binding. The button hangs on the
    // binding, not on the unit, and the start must make it unclickable.
    a->Wanjiazhushuxing.lock()->anniuobjlist.push_back(anniu);

    kaiju->Xianshi();

    EXPECT_TRUE(zhandou->youxikaishi);
    EXPECT_FALSE(jinengbutton->interactable);
    EXPECT_EQ(zhandou->wanjiagoldtext->text, "金币:0");
    // The run's cap and the hero's cap share a name but are separate fields. This one stays at 10
    // without a clear record. The hero's is 10 + 2 + 3 = 15 from the two cap researches; counting
    // the level 7 research too would give 22.
    EXPECT_EQ(Zhuangbei::Instance()->zhuangbeishangxian, 10);
    EXPECT_EQ(Biaoqian(), "难度3");
    EXPECT_EQ(Jiayuan::Instance()->xunlianchangshuliang, 15);
    EXPECT_TRUE(cundang.Bufflist.empty());
    Shangdian* shangdian = Shangdian::Instance();
    EXPECT_EQ(shangdian->shangdiandengji, 1);
    EXPECT_EQ(shangdian->shuaxinshuliang, 4);
    EXPECT_TRUE(shangdian->shangdianxianshi);
    EXPECT_EQ(skill->shuaxin, 5);
    // Experience is the one rate expected above 1 here. The four below were set to 7 and must
    // return to exactly 1.
    EXPECT_FLOAT_EQ(zengyi->jingyanhuoqulv, 1.45f);
    for (float lv :
         {zengyi->goldhuoqulv, zengyi->wupinhuoqulv, zengyi->wupinzengjialv, zengyi->shuxingchengzhanglv})
        EXPECT_EQ(lv, 1.0f);
    for (const Guaiwushuxing& g : cundang.Difanglist) EXPECT_FALSE(g.Yichu) << g.Id;
    const auto* chi = Guaiwuliebiaoscripts::Instance()->shengchengzidian.Find(Shijieleixing::Yuanshishijie);
    ASSERT_NE(chi, nullptr);
    const std::vector<int32_t>& bosschi = *chi->Find(Guaiwubiao::Bosschi);
    // The boss is a random draw here, so the check is that it belongs to the world's pool, not
    // which one it is.
    EXPECT_NE(std::find(bosschi.begin(), bosschi.end(), Guaiwuliebiaoscripts::Instance()->boss),
              bosschi.end());

    for (const auto& u : {a, b}) {
        SCOPED_TRACE(u->Name);
        EXPECT_EQ(u->jieduanBuqingchu, 0);
        EXPECT_EQ(u->jieduanBuqingchulong1 + u->jieduanBuqingchulong2 + u->jieduanBuqingchulong3, 0);
        EXPECT_EQ(u->JCPERQ(), 2.0f);
        EXPECT_EQ(u->Yaoxiao, 1.0f);
        EXPECT_EQ(u->Hudunjiacheng, 1.0f);
        EXPECT_EQ(u->shuxingchengzhanglv, 1.0f);
        EXPECT_EQ(u->Bodongmax, 1.2f);
        EXPECT_EQ(u->Bodongmin, 0.8f);
        EXPECT_EQ(u->zhuangbeishangxian, 15);
        EXPECT_EQ(u->Chixujianmian, 0.0f);
        // Every damage type but the typeless one has a zeroed record.
        ASSERT_EQ(u->yuansulist.size(), 10u);
        for (const Shuxingyuansu& y : u->yuansulist) {
            EXPECT_NE(y.Shanghaileixing, Shanghaileixing::Wushuxing);
            EXPECT_EQ(y.Kangxing(), 0);
            EXPECT_EQ(y.Jianshang + y.Zengshang + y.BFBCT, 0.0f);
            EXPECT_EQ(y.CT, 0);
        }
        EXPECT_EQ(u->DQHP(), u->HP());
        EXPECT_EQ(u->DQMP(), u->MP());
    }
    EXPECT_EQ(a->Zhonglei, (std::vector<Xilie>{Xilie::Mowu, Xilie::Renzu}));
    EXPECT_EQ(b->Zhonglei, (std::vector<Xilie>{Xilie::Mowu, Xilie::jingling}));
    EXPECT_EQ(b->DQputonggongji, Putonggongjifangshi::Sheji);
    // Shared pointers compare by identity, so the action list must hold these very units, in the
    // order in which they joined.
    EXPECT_EQ(zhandou->xingdongshuxinglist, (std::vector<std::shared_ptr<Shuxing>>{a, b}));
    EXPECT_TRUE(migong->chicun.empty());

    // The start-battle button opens the battle screen and the first floor with a fresh
    // draw, once.
    engine::Object* kaishi = kaiju->Kaishizhandouobj.Get();
    ASSERT_NE(kaishi, nullptr);
    EXPECT_TRUE(kaishi->activeSelf());
    // Hidden first, so that finding it active afterwards proves the click opened it.
    kaiju->kaishiyouxibeijing->SetActive(false);
    ASSERT_TRUE(kaishi->GetComponent<engine::Button>()->Click());
    EXPECT_FALSE(kaishi->activeSelf());
    EXPECT_TRUE(kaiju->kaishiyouxibeijing->activeSelf());
    EXPECT_EQ(jisuan->floor(), 1);
    EXPECT_FALSE(enemy->direnliebiao.empty());
    EXPECT_TRUE(migong->jinru.empty());
    // The first click hid the button's object, so a second one is refused and the floor does not
    // move on to 2.
    EXPECT_FALSE(kaishi->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(jisuan->floor(), 1);
}

// A record lifts the cap from 10 to 15 when its first value is 12 and its second is above zero.
// {12, 0} and {11, 3} each fall short on one of the two, and the last row shows that another
// record beside it does no harm.
TEST_F(Kaijushengcheng, TheRunsEquipmentCapGrowsWithTheClearRecordTwelve) {
    struct Hang {
        std::vector<Tongguanjilu> jilu;
        int32_t shangxian;
    };
    const std::vector<Hang> biao = {
        {{}, 10},
        {{{12, 0}}, 10},
        {{{11, 3}}, 10},
        {{{11, 3}, {12, 2}}, 15},
    };
    for (const Hang& h : biao) {
        zengyi->tongguanlist = h.jilu;
        kaiju->Youxichushihua();
        EXPECT_EQ(Zhuangbei::Instance()->zhuangbeishangxian, h.shangxian) << h.jilu.size();
    }
}

TEST_F(Kaijushengcheng, TheOldStyleLayoutLeavesTheGoldTextEmpty) {
    player->yuanbanxinxibool = true;
    // Differs from both the empty text and the usual "金币:0", so the check proves that the start
    // writes the field in this layout.
    zhandou->wanjiagoldtext->text = "旧";
    kaiju->Youxichushihua();
    EXPECT_EQ(zhandou->wanjiagoldtext->text, "");
}

TEST_F(Kaijushengcheng, RunStartOfEachHeroGoesRunesEquipmentTriggerThenTheChallengesLast) {
    Jiaru(0, "甲");
    Jiaru(1, "乙");
    kaiju->Youxichushihua();
    // Read after the start and compared with the number noted when the challenges fired, so the
    // boss must be drawn before them and not drawn again later.
    const std::string boss = std::to_string(Guaiwuliebiaoscripts::Instance()->boss);
    // Each hero is finished before the next begins, and the challenges fire once for the whole
    // run, without a unit, rather than once per hero.
    EXPECT_EQ(jilu.hang, (std::vector<std::string>{"符文 甲", "装备 甲", "开局 甲", "符文 乙", "装备 乙",
                                                   "开局 乙", "挑战 boss " + boss}));
    EXPECT_EQ(fuwen->bodongmax, (std::vector<float>{1.2f, 1.2f}));
}

// The Part's treasure cases over the three modes: a trained hero with flat and
// percentage bonuses left from before, and one owned count of every kind.
TEST_F(Kaijushengcheng, TreasuresAndBaseStatsByMode) {
    struct Hang {
        ::Moshi moshi;
        std::string biaoqian;
        bool shangdian;
        // Refreshes start at 5 and the 3 treasures make 8 in each mode; chaos space adds 30 more,
        // giving 38.
        int32_t shuaxin;
        // The hero brings 1 point. Normal mode adds the 2 treasures for 3, chaos space ignores
        // them but adds 4 for 5, and the last mode leaves the 1.
        int32_t jinengdian;
        // The percentage applies to the base and not to the flat layer. Normal: 5000 × 1.5 + 800 =
        // 8300, where 800 is 300 + 50 × 10. The other modes: 1400 × 1.5 + 0 = 2100.
        int64_t gdhp, jchp, hp;
        int64_t jcatk;
        float jingyan, gold, chengzhang, jinengxiaoguo;
        int64_t speed;
        float bfbdef;
        std::size_t jianshang;
    };
    // Normal: every rule; base 5000 + 50 life treasures × 10 on a flat 300, 150 %; the
    // slotted runes give 2 % defence and a damage reduction.
    // Modes 7 and 8: only the refreshes; flat layers gone, the table's base (1400, speed
    // 10) back. The percentage layer is kept, as the reset has always done; runes give
    // nothing in these modes, so none of their percentage gains survives the reset.
    const std::vector<Hang> biao = {
        {::Moshi::Changgui, "难度3", true, 8, 3, 5000, 800, 8300, 7, 1.55f, 1.55f, 1.55f, 1.1f, 99, 0.02f, 1},
        {::Moshi::hunluankongjian, "混乱空间", true, 38, 5, 1400, 0, 2100, 0, 1.0f, 1.0f, 1.0f, 1.0f, 10,
         0.0f, 0},
        {::Moshi::yuanshikongjian, "原始空间", false, 8, 1, 1400, 0, 2100, 0, 1.0f, 1.0f, 1.0f, 1.0f, 10,
         0.0f, 0},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.biaoqian);
        Qingkong();
        Moshi(h.moshi);
        // The weak-point treasure and id 99 have no expected column of their own. They are there
        // to show that the start gets through them with the checked numbers unchanged.
        zengyi->baowulist = {{Baowuid::Shengmingbaowu, 50}, {Baowuid::Gongjibaowu, 7},
                             {Baowuid::Jingyanbaowu, 100},  {Baowuid::Shuaxinbaowu, 3},
                             {Baowuid::Jinengbaowu, 2},     {Baowuid::Chengzhangbaowu, 100},
                             {Baowuid::Jinbibaowu, 100},    {Baowuid::Qianghuabaowu, 10},
                             {Baowuid::Ruodianbaowu, 1000}, {99, 5}};
        Cundang().yanjiulist = {Yanjiu(Yanjiumeiju::Zhuangbeishangxian, 4)};
        const auto u = Jiaru(0, "莉薇安");
        u->SetJCHP(300);
        u->SetJCATK(0);
        u->SetBFBHP(0.5f);
        u->Speed = 99;
        // Emptied for each row, so that exactly the two runes pushed below are in the save.
        Cundang().Fuwenlist.clear();
        for (const Fuwenleixing leixing : {Fuwenleixing::DeffuwenC, Fuwenleixing::HuangsefuwenA}) {
            // Works on a copy, so marking the rune as slotted does not change the shared rune
            // table.
            Fuwen f = fuwen->fuwenzidian().Find(leixing)->Fuzhi();
            f.Jihuoshu = 1;
            Cundang().Fuwenlist.push_back(f);
        }

        kaiju->Youxichushihua();

        EXPECT_EQ(Biaoqian(), h.biaoqian);
        EXPECT_EQ(Shangdian::Instance()->shangdianxianshi, h.shangdian);
        EXPECT_EQ(skill->shuaxin, h.shuaxin);
        EXPECT_EQ(u->Jinengdian, h.jinengdian);
        EXPECT_EQ(u->GDHP(), h.gdhp);
        EXPECT_EQ(u->JCHP(), h.jchp);
        EXPECT_EQ(u->BFBHP(), 0.5f);
        EXPECT_EQ(u->HP(), h.hp);
        // The hero came in with 5000 current hit points, so the refill has to follow the bonuses
        // to reach the new maximum.
        EXPECT_EQ(u->DQHP(), h.hp);
        EXPECT_EQ(u->JCATK(), h.jcatk);
        EXPECT_NEAR(zengyi->jingyanhuoqulv, h.jingyan, 1e-6f);
        EXPECT_NEAR(zengyi->goldhuoqulv, h.gold, 1e-6f);
        // 100^0.74036 × 0.01818 is about 0.55.
        EXPECT_NEAR(u->shuxingchengzhanglv, h.chengzhang, 2e-3f);
        EXPECT_NEAR(u->Jinengxiaoguo, h.jinengxiaoguo, 1e-6f);
        EXPECT_EQ(u->Speed, h.speed);
        // The level 4 research gives 10 + 4 = 14 in normal mode; the other two modes ignore it and
        // keep 10.
        EXPECT_EQ(u->zhuangbeishangxian, h.moshi == ::Moshi::Changgui ? 14 : 10);
        EXPECT_FLOAT_EQ(u->BFBDEF(), h.bfbdef);
        EXPECT_EQ(u->Jianshang.size(), h.jianshang);
    }
}

TEST_F(Kaijushengcheng, TreasureCountsPastTheThirtyTwoBitRangeStopAtItsEnd) {
    // Beyond 2147483647. Cutting it down to 32 bits would give 705032704, a believable but wrong
    // count, so the sum has to be limited while it is still 64 bits wide.
    constexpr int64_t kDuo = 5000000000;
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    for (const ::Moshi moshi : {::Moshi::Changgui, ::Moshi::hunluankongjian}) {
        Qingkong();
        Moshi(moshi);
        zengyi->baowulist = {{Baowuid::Jinengbaowu, kDuo}, {Baowuid::Shuaxinbaowu, kDuo}};
        const auto u = Jiaru(0, "莉薇安");
        kaiju->Youxichushihua();
        // The starting 5, and chaos space's extra 30, count towards the limited sum. Adding them
        // after the limit would overflow.
        EXPECT_EQ(skill->shuaxin, kMax);
        // Chaos space gives no skill points from treasures but 4 on top of the 1.
        EXPECT_EQ(u->Jinengdian, moshi == ::Moshi::Changgui ? kMax : 5);
    }
}

// Covers the default attack mode, race and target row by hero id. Ids 21 and -1 lie outside the
// known heroes: they get a physical attack on the front row and no race, while 20 still counts as
// human.
TEST_F(Kaijushengcheng, AttackModeAndRaceByHeroId) {
    struct Hang {
        int32_t id;
        Putonggongjifangshi gongji;
        std::vector<Xilie> zhonglei;
        Gongjimubiao mubiao;
    };
    const std::vector<Hang> biao = {
        {0, Putonggongjifangshi::Wuligongji, {Xilie::Renzu}, Gongjimubiao::Qianpai},
        {2, Putonggongjifangshi::Fashugongji, {Xilie::Renzu}, Gongjimubiao::Qianpai},
        {3, Putonggongjifangshi::Fashugongji, {Xilie::wangling}, Gongjimubiao::Qianpai},
        {4, Putonggongjifangshi::Sheji, {Xilie::jingling}, Gongjimubiao::Houpai},
        {5, Putonggongjifangshi::Wuligongji, {Xilie::Xuezu}, Gongjimubiao::Qianpai},
        {6, Putonggongjifangshi::Wuligongji, {Xilie::Longzu}, Gongjimubiao::Qianpai},
        {8, Putonggongjifangshi::Qiangxiesheji, {Xilie::Renzu}, Gongjimubiao::Qianpai},
        {15, Putonggongjifangshi::Fashugongji, {Xilie::Renzu}, Gongjimubiao::Qianpai},
        {20, Putonggongjifangshi::Wuligongji, {Xilie::Renzu}, Gongjimubiao::Qianpai},
        {21, Putonggongjifangshi::Wuligongji, {}, Gongjimubiao::Qianpai},
        {-1, Putonggongjifangshi::Wuligongji, {}, Gongjimubiao::Qianpai},
    };
    for (const Hang& h : biao) {
        // A bare unit without a binding or a place in the player's lists, so this step must work
        // from the unit alone.
        auto u = std::make_shared<Shuxing>();
        u->Id = h.id;
        // The two attack fields start with different values, so no row can pass with both left as
        // they were. The random target set below is expected in no row either.
        u->Putonggongjifangshi = Putonggongjifangshi::Sheji;
        u->DQputonggongji = Putonggongjifangshi::Fashugongji;
        u->Putonggongjimubiao = {Gongjimubiao::Suiji};
        kaiju->Yingxiongchushihua(u);
        EXPECT_EQ(u->Putonggongjifangshi, h.gongji) << h.id;
        EXPECT_EQ(u->DQputonggongji, h.gongji) << h.id;
        EXPECT_EQ(u->Zhonglei, h.zhonglei) << h.id;
        EXPECT_EQ(u->Putonggongjimubiao, std::vector<Gongjimubiao>{h.mubiao}) << h.id;
    }
}

TEST_F(Kaijushengcheng, TheBossComesFromTheWorldsBossPoolElse1101) {
    Guaiwuliebiaoscripts* guaiwu = Guaiwuliebiaoscripts::Instance();
    auto& chi = guaiwu->shengchengzidian;
    // No hero: the boss is the first gameplay draw of the run start.
    engine::OrderedMap<int32_t, std::vector<int32_t>> you;
    you.Set(Guaiwubiao::Qianqichi, {Guaiwuid::Shilaimu});
    you.Set(Guaiwubiao::Bosschi, {Guaiwuid::Yanmo, Guaiwuid::Rongyanjushou, Guaiwuid::Jixietianshi});
    chi.Set(Shijieleixing::Yuanshishijie, you);
    // One scripted number decides the draw among three bosses: 0 gives the first, 0.5 × 3 = 1.5
    // the second and 0.99 × 3 = 2.97 the third.
    for (const auto& [r, boss] : std::vector<std::pair<float, int32_t>>{
             {0.0f, Guaiwuid::Yanmo}, {0.5f, Guaiwuid::Rongyanjushou}, {0.99f, Guaiwuid::Jixietianshi}}) {
        ctx.GetRandom().SetGameplayScript({r});
        kaiju->Youxichushihua();
        EXPECT_EQ(guaiwu->boss, boss) << r;
    }

    ctx.GetRandom().SetGameplayScript({});
    // First fallback case: the world has a boss pool, but it is empty, so there is nothing to draw
    // from.
    you.Set(Guaiwubiao::Bosschi, {});
    chi.Set(Shijieleixing::Yuanshishijie, you);
    // The last scripted draw gave the same boss as the fallback. Without this reset the check
    // would pass even if the start left the field alone.
    guaiwu->boss = 0;
    kaiju->Youxichushihua();
    EXPECT_EQ(guaiwu->boss, Guaiwuid::Jixietianshi);

    // Second fallback case: the world has no entry at all, so the lookup of its pools finds
    // nothing. The boss is cleared again for the same reason as before.
    chi.Erase(Shijieleixing::Yuanshishijie);
    guaiwu->boss = 0;
    kaiju->Youxichushihua();
    EXPECT_EQ(guaiwu->boss, Guaiwuid::Jixietianshi);
}

// Kept as the game has it: the maze is generated once per hero, and the third stands.
TEST_F(Kaijushengcheng, TheDemonWorldGeneratesAMazePerHeroAndStartsInItsRoom) {
    // Set before the start, which chooses between the maze and plain floors by the save's current
    // world.
    Cundang().DQshijie = Shijieleixing::Mojie;
    Jiaru(0, "甲");
    Jiaru(1, "乙");
    Jiaru(2, "丙");
    kaiju->Xianshi();
    // The weights add up to 1 and are compared exactly, in this order of room kinds.
    const std::vector<std::pair<Migongfangjian, float>> gailv = {{Migongfangjian::Wu, 0.4f},
                                                                 {Migongfangjian::putongzhandou, 0.4f},
                                                                 {Migongfangjian::Jingyingzhandou, 0.1f},
                                                                 {Migongfangjian::Shangdian, 0.1f}};
    // Three heroes, so three calls with the same 6 by 6 size and the same weights.
    EXPECT_EQ(migong->chicun, (std::vector<std::pair<int32_t, int32_t>>(3, {6, 6})));
    EXPECT_EQ(migong->gailv, (std::vector<std::vector<std::pair<Migongfangjian, float>>>(3, gailv)));

    ASSERT_TRUE(kaiju->Kaishizhandouobj->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(migong->jinru, std::vector<bool>{true});
    EXPECT_EQ(jisuan->floor(), 0);
    EXPECT_FALSE(zhandou->zhandoukaishi);
}

}  // namespace
