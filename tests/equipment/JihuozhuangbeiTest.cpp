#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Zengyi.h"
#include "engine/Json.h"
#include "engine/Text.h"
#include "equipment/Zhuangbeijinengid.h"
#include "tests/equipment/Zhuangbeijiaju.h"

namespace {

using Jihuozhuangbei = Zhuangbeijiaju;
using Danwei = std::shared_ptr<Shuxing>;
namespace J = Zhuangbeijinengid;

const char* const kTongzhong = "唯一/传说类型装备同种类只能装备一件";
const char* const kRongliang = "装备容量不足";
const char* const kChuanshuo = "传说装备最多装备两件";

TEST_F(Jihuozhuangbei, PutOnChecksInOrderWithTheirMessages) {
    struct Hang {
        const char* what;
        int32_t shangxian;
        std::vector<int32_t> yichuan;  // templates already worn
        int32_t xin;                   // template tried
        std::vector<std::string> tishi;
        bool chuanshang;
    };
    const std::vector<Hang> biao = {
        {"sizes 4 and 5 of 10 leave room for 1", 10, {25, 20}, 0, {}, true},
        {"but not for 2", 10, {25, 20}, 3, {kRongliang}, false},
        {"a capacity that is just enough", 2, {}, 3, {}, true},
        {"a third legendary, capacity to spare", 100, {34, 35}, 36, {kChuanshuo}, false},
        {"a second unique of one kind", 100, {6}, 6, {kTongzhong}, false},
        {"a second unique without room: both messages", 10, {6}, 6, {kTongzhong, kRongliang}, false},
        {"a second legendary of one kind", 100, {34}, 34, {kTongzhong}, false},
        {"two plain items of one kind", 100, {0}, 0, {}, true},
        {"another unique kind", 100, {6}, 39, {}, true},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Cundang().Zhuangbeilist.clear();
        Danwei hero = Yingxiong(1, h.shangxian);
        for (int32_t id : h.yichuan) zhuangbei->Jihuozhuangbei(hero, Wupin(id));
        ASSERT_EQ(hero->youxizhuangbei.size(), h.yichuan.size());
        zhuangbei->tishi.clear();
        const Danwei before = std::make_shared<Shuxing>(*hero);
        auto z = Wupin(h.xin);
        zhuangbei->Jihuozhuangbei(hero, z);
        EXPECT_EQ(zhuangbei->tishi, h.tishi);
        EXPECT_EQ(z->Jihuo, h.chuanshang);
        EXPECT_EQ(hero->youxizhuangbei.size(), h.yichuan.size() + (h.chuanshang ? 1 : 0));
        if (!h.chuanshang) {
            EXPECT_EQ(hero->zhuangbeishuliang, before->zhuangbeishuliang);
            EXPECT_EQ(hero->GDHP(), before->GDHP());
            EXPECT_TRUE(z->Zhuangbeizheid.empty());
        }
    }
}

TEST_F(Jihuozhuangbei, ValuesReachTheHeroAndLeaveWithTheItem) {
    Danwei hero = Yingxiong(3);
    hero->SetBFBHP(0.2f);
    hero->SetBFBMP(0.5f);
    hero->SetDQHP(900);
    auto shengming = Wupin(29);  // 生命护符: Hp 500
    zhuangbei->Jihuozhuangbei(hero, shengming);
    EXPECT_EQ(hero->GDHP(), 1500);
    EXPECT_EQ(hero->DQHP(), 1500);
    EXPECT_EQ(hero->zhuangbeishuliang, 1);
    EXPECT_EQ(zhuangbei->zhuangbeishuliang, 1);
    EXPECT_EQ(shengming->Zhuangbeizheid, std::vector<int32_t>{3});
    EXPECT_EQ(shengming->Zhuangbeizhe.lock(), hero);

    auto xianglian = Wupin(13);  // 蓝宝石项链: Mp 2000, speed 0.04
    zhuangbei->Jihuozhuangbei(hero, xianglian);
    EXPECT_EQ(hero->GDMP(), 3000);
    EXPECT_EQ(hero->DQMP(), 4000);

    zhuangbei->Jihuozhuangbei(hero, shengming);
    EXPECT_EQ(hero->GDHP(), 1000);
    EXPECT_EQ(hero->DQHP(), 900);
    EXPECT_FALSE(shengming->Jihuo);
    EXPECT_TRUE(shengming->Zhuangbeizhe.expired());
    EXPECT_TRUE(shengming->Zhuangbeizheid.empty());
    EXPECT_EQ(hero->youxizhuangbei.size(), 1u);
    EXPECT_EQ(hero->zhuangbeishuliang, 3);

    auto shoutao = Wupin(22);  // 极速手套: speed 0.2
    const float sudu = hero->BfbSpeed;
    zhuangbei->Jihuozhuangbei(hero, shoutao);
    EXPECT_FLOAT_EQ(hero->BfbSpeed - sudu, 0.22f);

    auto yueshen = Wupin(19);  // 月神项链: Perqshangxian 0.3
    zhuangbei->Jihuozhuangbei(hero, yueshen);
    EXPECT_FLOAT_EQ(hero->Perqshangxian, 0.33f);
    EXPECT_EQ(hero->Pershangxian, 0.0f);

    auto bingdun = Wupin(7, 2.0f);  // 冰盾: Bing resistance 30, Def 50 at strength 2
    zhuangbei->Jihuozhuangbei(hero, bingdun);
    EXPECT_EQ(hero->Huoquyuansu(Shanghaileixing::Bing).Kangxing(), 30);
    EXPECT_EQ(hero->GDDEF(), 15 + 100);

    auto caoye = Wupin(21);  // 幸运三叶草: rates of the run and luck
    Zengyi* zengyi = Zengyi::Instance();
    const float wupin = zengyi->wupinhuoqulv;
    const float lucky = hero->Lucky;
    zhuangbei->Jihuozhuangbei(hero, caoye);
    EXPECT_FLOAT_EQ(zengyi->wupinhuoqulv - wupin, 0.33f);
    EXPECT_FLOAT_EQ(hero->Lucky - lucky, 16.5f);
    zhuangbei->Jihuozhuangbei(hero, caoye);
    EXPECT_NEAR(zengyi->wupinhuoqulv, wupin, 1e-6f);
    EXPECT_NEAR(hero->Lucky, lucky, 1e-5f);
}

TEST_F(Jihuozhuangbei, BaseStatsModeKeepsTheListsButAppliesNothing) {
    Wushuxing(true);
    Danwei hero = Yingxiong(0, 10);
    auto z = Wupin(8);  // 破坏者: size 12, one more attack
    zhuangbei->Jihuozhuangbei(hero, z);
    EXPECT_EQ(zhuangbei->tishi, std::vector<std::string>{kRongliang});
    hero->zhuangbeishangxian = 20;
    auto shengming = Wupin(29);
    zhuangbei->Jihuozhuangbei(hero, shengming);
    zhuangbei->Jihuozhuangbei(hero, z);
    EXPECT_EQ(hero->youxizhuangbei.size(), 2u);
    EXPECT_EQ(hero->zhuangbeishuliang, 13);
    EXPECT_EQ(hero->GDHP(), 1000);
    EXPECT_FLOAT_EQ(hero->GDPER(), 0.0f);
    EXPECT_EQ(hero->Gongjicishujiacheng, 0);
}

// What the toggles may change on a hero, integers exact and rates within rounding.
struct Kuaizhao {
    explicit Kuaizhao(const Shuxing& s)
        : gd{s.GDHP(),  s.GDMP(),  s.GDATK(), s.GDMAG(),  s.GDDEF(),
             s.GDRES(), s.GDHPH(), s.GDMPH(), s.GDHJCT(), s.GDFSCT()},
          dq{s.DQHP(), s.DQMP()},
          gongjicishu(s.Gongjicishujiacheng),
          zhuangbeishuliang(s.zhuangbeishuliang),
          jianshang(s.Jianshang.size()),
          bilv{s.GDPER(),
               s.GDPERQ(),
               s.Zengshang,
               s.Perqshangxian,
               s.Baifenbihujiachuantou,
               s.Baifenbifashuchuantou,
               s.Gailvjiacheng,
               s.Bodongmin,
               s.Bodongmax,
               s.Xingyungailvjiacheng,
               s.Lucky,
               s.BfbSpeed} {}
    std::vector<int64_t> gd, dq;
    int32_t gongjicishu;
    int32_t zhuangbeishuliang;
    std::size_t jianshang;
    std::vector<float> bilv;

    void Bijiao(const Kuaizhao& o) const {
        EXPECT_EQ(gd, o.gd);
        EXPECT_EQ(dq, o.dq);
        EXPECT_EQ(gongjicishu, o.gongjicishu);
        EXPECT_EQ(zhuangbeishuliang, o.zhuangbeishuliang);
        EXPECT_EQ(jianshang, o.jianshang);
        for (std::size_t i = 0; i < bilv.size(); ++i) EXPECT_NEAR(bilv[i], o.bilv[i], 1e-5f) << i;
    }
};

TEST_F(Jihuozhuangbei, AnySequenceBackToTheSameSetRestoresTheHero) {
    // Own-stat and hero-wide skills on several items: extra attack (6), armour
    // penetration (7), a raise and a cut of the items' own attack, luck and variance.
    const auto zuzhuang = [&] {
        Cundang().Zhuangbeilist.clear();
        std::vector<std::shared_ptr<Zhuangbeishuxing>> z = {Wupin(8), Wupin(4), Wupin(29), Wupin(35)};
        z[1]->Zhuangbeijineng.push_back(Hang(17, 5));  // JCAtk 60: +5%
        z[2]->Zhuangbeijineng.push_back(Hang(25, 3));  // JCAtk 0: -3 flat
        z[2]->Zhuangbeijineng.push_back(Hang(34, 2));
        z[0]->Zhuangbeijineng.push_back(Hang(18, 4));  // JCMag 0: +4 flat
        return z;
    };
    struct Hang {
        const char* what;
        std::vector<int32_t> buzhou;  // toggles by item number
    };
    const std::vector<Hang> biao = {
        {"all on, off in reverse", {0, 1, 2, 3, 3, 2, 1, 0}},
        {"all on, off in another order", {1, 0, 3, 2, 0, 2, 1, 3}},
        {"on and off one by one", {0, 0, 1, 1, 2, 2, 3, 3}},
        {"interleaved", {0, 1, 0, 2, 1, 3, 0, 2, 3, 0}},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        auto z = zuzhuang();
        Danwei hero = Yingxiong(0);
        const Kuaizhao qian(*hero);
        for (int32_t i : h.buzhou) zhuangbei->Jihuozhuangbei(hero, z[static_cast<std::size_t>(i)]);
        // The interleaved sequence ends with item 0 worn: take it off for the comparison.
        for (auto& item : z)
            if (item->Jihuo) zhuangbei->Jihuozhuangbei(hero, item);
        EXPECT_TRUE(hero->youxizhuangbei.empty());
        Kuaizhao(*hero).Bijiao(qian);
    }

    // Putting an item on after the one with skill 6 leaves one extra attack, and the
    // raise of an item's own attack is applied once: 60 x 1.05 in single precision is
    // 62.99..., which cuts to 62.
    auto z = zuzhuang();
    Danwei hero = Yingxiong(0);
    zhuangbei->Jihuozhuangbei(hero, z[0]);
    zhuangbei->Jihuozhuangbei(hero, z[1]);
    zhuangbei->Jihuozhuangbei(hero, z[2]);
    EXPECT_EQ(hero->Gongjicishujiacheng, 1);
    EXPECT_FLOAT_EQ(z[1]->BfbAtk, 0.05f);
    EXPECT_EQ(z[0]->EwaiMag, 4);
    EXPECT_EQ(z[2]->EwaiAtk, -3);
    EXPECT_EQ(hero->GDATK(), 100 + 62 - 3);
    EXPECT_EQ(hero->GDMAG(), 4);
    EXPECT_FLOAT_EQ(hero->Baifenbihujiachuantou, 0.05f);
    // Taking the raised item off removes exactly what it added.
    zhuangbei->Jihuozhuangbei(hero, z[1]);
    EXPECT_EQ(hero->GDATK(), 100 - 3);
    EXPECT_EQ(z[1]->BfbAtk, 0.0f);
}

// The forged raise of 0.02 and cut of 0.01 on a hero without critical chance: the cut
// is made from 0.02, and a take-off that undid the raise first would be cut at 0.
TEST_F(Jihuozhuangbei, TakingOffUndoesTheSkillsLastFirst) {
    Danwei hero = Yingxiong(0);
    hero->SetGDPER(0.0f);
    auto z = Wupin(29);  // 生命护符: no critical values of its own
    z->Zhuangbeijineng = {Hang(J::Baojilvqianghua, 2), Hang(J::Baojilvruohua, 1)};
    zhuangbei->Jihuozhuangbei(hero, z);
    EXPECT_FLOAT_EQ(hero->GDPER(), 0.01f);
    zhuangbei->Jihuozhuangbei(hero, z);
    EXPECT_EQ(hero->GDPER(), 0.0f);
}

// Items whose values and skills raise and cut one clamped attribute, each put on and
// taken off once, in every order the toggles can come in: whenever the same items are
// worn, the attribute is the same, and with none worn it is back where it started.
TEST_F(Jihuozhuangbei, TheWornSetAloneDecidesAClampedAttribute) {
    struct Wupinhang {
        int32_t moban;
        std::vector<std::pair<int32_t, int32_t>> jineng;  // forged: id, level
    };
    struct Anli {
        const char* what;
        std::function<void(Shuxing&)> qidian;
        std::function<double(const Shuxing&)> zhi;
        std::vector<Wupinhang> wupin;
        double quanbu;  // with every item worn
    };
    const auto baojilv = [](const Shuxing& s) { return static_cast<double>(s.GDPER()); };
    const std::vector<Anli> biao = {
        {"critical chance at its floor of 0",
         [](Shuxing& s) { s.SetGDPER(0.0f); },
         baojilv,
         {{29, {{J::Baojilvqianghua, 2}}},
          {29, {{J::Baojilvruohua, 3}}},
          {29, {{J::Baojilvqianghua, 1}, {J::Baojilvruohua, 2}}}},
         0.0},
        {"critical chance with an item's own 0.11 after its cut of 0.2",
         [](Shuxing& s) { s.SetGDPER(0.0f); },
         baojilv,
         {{39, {{J::Baojilvruohua, 20}}}, {29, {{J::Baojilvqianghua, 10}}}, {29, {{J::Baojilvqianghua, 1}}}},
         0.02},
        {"critical damage at its floor of 1",
         [](Shuxing& s) { s.SetGDPERQ(1.0f); },
         [](const Shuxing& s) { return static_cast<double>(s.GDPERQ()); },
         {{29, {{J::Baojishanghairuohua, 2}}}, {29, {{J::Baojishanghaiqianghua, 1}}}, {32, {}}},
         1.115},
        {"attack of 2 and an item whose own cut makes its attack -5",
         [](Shuxing& s) { s.SetGDATK(2); },
         [](const Shuxing& s) { return static_cast<double>(s.GDATK()); },
         {{29, {{J::Gongjiruohua, 5}}}, {0, {}}, {29, {{J::Gongjiqianghua, 3}}}},
         25.0},
    };
    for (const Anli& h : biao) {
        SCOPED_TRACE(h.what);
        std::map<unsigned, double> jilu;  // the attribute by worn set, as first seen
        std::string cuowu;                // the first order that disagrees
        std::vector<int32_t> shunxu;      // each item twice: on, then off
        for (std::size_t i = 0; i < h.wupin.size(); ++i)
            shunxu.insert(shunxu.end(), 2, static_cast<int32_t>(i));
        do {
            Cundang().Zhuangbeilist.clear();
            std::vector<std::shared_ptr<Zhuangbeishuxing>> z;
            for (const Wupinhang& w : h.wupin) {
                z.push_back(Wupin(w.moban));
                for (const auto& [id, level] : w.jineng) z.back()->Zhuangbeijineng.push_back(Hang(id, level));
            }
            Danwei hero = Yingxiong(0);
            h.qidian(*hero);
            jilu.emplace(0u, h.zhi(*hero));
            unsigned chuandai = 0;
            std::string buzhou;
            for (int32_t i : shunxu) {
                zhuangbei->Jihuozhuangbei(hero, z[static_cast<std::size_t>(i)]);
                chuandai ^= 1u << i;
                buzhou += std::to_string(i);
                const double v = h.zhi(*hero);
                const auto [it, xin] = jilu.emplace(chuandai, v);
                if (!xin && std::abs(it->second - v) > 1e-6 && cuowu.empty())
                    cuowu = "toggles " + buzhou + ": " + std::to_string(v) + " instead of " +
                            std::to_string(it->second);
            }
            EXPECT_TRUE(hero->youxizhuangbei.empty());
        } while (std::next_permutation(shunxu.begin(), shunxu.end()));
        EXPECT_TRUE(cuowu.empty()) << cuowu;
        EXPECT_NEAR(jilu.at((1u << h.wupin.size()) - 1), h.quanbu, 1e-6);
    }
}

// What a clamp held back travels with the run snapshot: the hero comes back with copies
// in its worn list and the owned items are linked to it again, and a take-off still
// gives back exactly what reached the hero.
TEST_F(Jihuozhuangbei, WhatAClampHeldBackOutlivesTheRunSnapshot) {
    Danwei hero = Yingxiong(0);
    hero->SetGDPER(0.0f);
    auto a = Wupin(29);
    a->Zhuangbeijineng = {Hang(J::Baojilvqianghua, 2)};
    auto b = Wupin(29);
    b->Zhuangbeijineng = {Hang(J::Baojilvruohua, 3)};
    zhuangbei->Jihuozhuangbei(hero, a);
    zhuangbei->Jihuozhuangbei(hero, b);
    ASSERT_EQ(hero->GDPER(), 0.0f);

    const auto duhui = [](const auto& jilu) {
        using T = std::decay_t<decltype(jilu)>;
        return std::make_shared<T>(*engine::Json::FromText<T>(engine::Json::ToText(jilu)));
    };
    const Danwei xin = duhui(*hero);
    Cundang().Zhuangbeilist.clear();
    for (const auto& z : {a, b}) {
        Cundang().Zhuangbeilist.push_back(duhui(*z));
        Cundang().Zhuangbeilist.back()->Zhuangbeizhe = xin;
    }
    const auto& wode = Cundang().Zhuangbeilist;
    ASSERT_EQ(xin->youxizhuangbei.size(), 2u);
    ASSERT_NE(xin->youxizhuangbei[0], wode[0]);

    zhuangbei->Jihuozhuangbei(xin, wode[0]);  // the raise leaves first: -0.01 is cut
    EXPECT_EQ(xin->GDPER(), 0.0f);
    zhuangbei->Jihuozhuangbei(xin, wode[1]);
    EXPECT_EQ(xin->GDPER(), 0.0f);
    EXPECT_TRUE(xin->youxizhuangbei.empty());
    // Worn again the other way round, the cut first.
    zhuangbei->Jihuozhuangbei(xin, wode[1]);
    zhuangbei->Jihuozhuangbei(xin, wode[0]);
    zhuangbei->Jihuozhuangbei(xin, wode[1]);
    EXPECT_FLOAT_EQ(xin->GDPER(), 0.02f);
}

TEST_F(Jihuozhuangbei, TakingOffLeavesAWoundedHeroAlive) {
    Danwei hero = Yingxiong(0);
    auto shengming = Wupin(29);
    zhuangbei->Jihuozhuangbei(hero, shengming);
    EXPECT_EQ(hero->DQHP(), 1500);
    hero->SetDQHP(30);
    zhuangbei->Jihuozhuangbei(hero, shengming);
    EXPECT_EQ(hero->GDHP(), 1000);
    EXPECT_EQ(hero->DQHP(), 1);
    EXPECT_TRUE(hero->Cunhuo);
}

TEST_F(Jihuozhuangbei, AWornFlagWithoutAWearerCountsAsNotWorn) {
    Danwei hero = Yingxiong(0);
    auto z = Wupin(29);
    z->Jihuo = true;  // as a damaged file or an earlier run leaves it
    zhuangbei->Jihuozhuangbei(hero, z);
    EXPECT_TRUE(z->Jihuo);
    EXPECT_EQ(hero->GDHP(), 1500);
    ASSERT_EQ(hero->youxizhuangbei.size(), 1u);
    // Another hero cannot take it off the one who wears it.
    Danwei other = Yingxiong(1);
    zhuangbei->Jihuozhuangbei(other, z);
    EXPECT_EQ(other->GDHP(), 1000);
    EXPECT_EQ(hero->youxizhuangbei.size(), 1u);
    EXPECT_EQ(z->Zhuangbeizhe.lock(), hero);
}

TEST_F(Jihuozhuangbei, RunStartReequipsEachHeroAndSharesNothing) {
    Danwei a = Yingxiong(0);
    Danwei b = Yingxiong(1);
    auto gongyong = Wupin(29);  // assigned to both heroes
    gongyong->Zhuangbeizheid = {0, 1};
    auto bde = Wupin(22);
    bde->Zhuangbeizheid = {1};
    bde->Jihuo = true;  // a flag left from an earlier run
    auto jiu = Wupin(3);
    jiu->Zhuangbeizheid = {1};
    jiu->Zhuangbeijineng[0].Chufa = {Chufa::Moren};  // an old item's triggers
    auto weifenpei = Wupin(0);

    zhuangbei->Zhuangbeichushihua(a);
    zhuangbei->Zhuangbeichushihua(b);

    ASSERT_EQ(a->youxizhuangbei.size(), 1u);
    EXPECT_EQ(a->youxizhuangbei[0], gongyong);
    EXPECT_EQ(a->GDHP(), 1500);
    ASSERT_EQ(b->youxizhuangbei.size(), 2u);
    EXPECT_EQ(b->youxizhuangbei[0], bde);
    EXPECT_EQ(b->youxizhuangbei[1], jiu);
    EXPECT_EQ(b->GDHP(), 1300);
    EXPECT_TRUE(gongyong->Jihuo);
    EXPECT_EQ(gongyong->Zhuangbeizhe.lock(), a);
    EXPECT_EQ(gongyong->Zhuangbeizheid, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(jiu->Zhuangbeijineng[0].Chufa, std::vector<Chufa>{Chufa::Huihekaishi});
    EXPECT_FALSE(weifenpei->Jihuo);
    EXPECT_TRUE(zhuangbei->tishi.empty());

    // The next toggle of the shared item takes it off its wearer; it is not worn twice.
    zhuangbei->Jihuozhuangbei(a, gongyong);
    EXPECT_EQ(a->GDHP(), 1000);
    EXPECT_FALSE(gongyong->Jihuo);
}

TEST_F(Jihuozhuangbei, CountLine) {
    engine::Text* text = ctx.GetScene().CreateObject("数量")->AddComponent<engine::Text>();
    zhuangbei->zhuangbeishuliangtext = text;
    zhuangbei->Xinjianzhuangbei(nullptr);
    EXPECT_EQ(text->text, "当前装备数:0");
    Wupin(0);
    Wupin(1);
    zhuangbei->Shuliangjisuan(nullptr);
    EXPECT_EQ(text->text, "当前装备数:2");
    Danwei hero = Yingxiong(0, 15);
    Zhandou::Instance()->youxikaishi = true;
    engine::Object* chakan = ctx.GetScene().CreateObject("查看");
    zhuangbei->chakanzhuangbeiobj = chakan;
    zhuangbei->Jihuozhuangbei(hero, Cundang().Zhuangbeilist[1]);
    EXPECT_EQ(text->text, "当前装备容量:1/15\n");
    // The toggle closes the item view it was pressed in.
    EXPECT_FALSE(chakan->activeSelf());
    // The character view's equipment entry writes the count line for its own hero.
    Danwei other = Yingxiong(1, 20);
    zhuangbei->Dakaizhuangbeijiemian(other);
    EXPECT_EQ(text->text, "当前装备容量:0/20\n");
}

}  // namespace
