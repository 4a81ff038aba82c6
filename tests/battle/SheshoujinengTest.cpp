#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/Renwuid.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "core/Zengyi.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "items/Wupinshuxing.h"
#include "skills/Jineng.h"
#include "skills/Jinengid.h"
#include "tests/battle/Yingxiongjiaju.h"

// Readable failures for the recorded hits.
static void PrintTo(const Yingxiongjiaju::Daji& d, std::ostream* os) {
    *os << "{" << d.mubiao << ", " << static_cast<int>(d.leixing) << ", " << d.yuanshi
        << (d.baoji ? ", crit" : "") << "}";
}

namespace {

using S = Shanghaileixing;
using D = Yingxiongjiaju::Daji;

constexpr int32_t kPutong = Wupinid::Putongzidan;  // 普通子弹: 100 + 100 % ATK, physical
constexpr int32_t kJuji = 189;     // 标准狙击弹: 300 + 300 % ATK, or 450 + 450 % on the lucky roll
constexpr int32_t kPojia = 188;    // 破甲子弹: lowers the target's attack by 4 % of its defence × y
constexpr int32_t kJiguang = 193;  // 激光电池: 45 + 70 % ATK physical and spell, burn of 30 % ATK × y
constexpr int32_t kDianchi = Wupinid::Nengliangdianchi;  // what a spent energy round leaves

// The fixture's hero as the gunner (hero 8) with a magazine of 6, as its talents give it,
// and 10 flat firearm damage, against one neutral enemy; the bag is empty.
class SheshoujinengTest : public Yingxiongjiaju {
protected:
    void Qiangshou(int direnshu = 1) {
        Chongxin(direnshu);
        yingxiong->Id = Renwuid::Xialuo;
        yingxiong->SetZidanshangxian(6);
        yingxiong->Qiangxieshanghai = 10;
        Bag().clear();
    }

    // `dai` of the ammunition `id` in the bag, `fa` rounds of it in the magazine.
    void Zhuangtian(int32_t id, int64_t dai, int32_t fa) {
        if (dai > 0) Wupin::Instance()->Tianjiawupin(id, dai);
        yingxiong->Zidanid = id;
        yingxiong->SetShengyuzidan(fa);
    }

    static std::vector<Wupinshuxing>& Bag() { return Wupin::Instance()->Wupinlist(); }
    static int64_t Dai(int32_t id) { return Wupin::Instance()->Zongshuliang(id); }
};

// Every shooting and gun skill on the gunner (100 ATK, 10 flat firearm damage, effect and
// coefficient bonuses exactly 1) at T = 0 unless a row says, used as a hero uses it: each
// hit is Gongshi(flat + k × 10, scaled) of a line of the loaded ammunition, the rounds
// leave the magazine and the bag once after all hits, and the turn is handed on; a refusal
// shows its tip, spends nothing and keeps the turn.
TEST_F(SheshoujinengTest, EveryShotOnAFixedGunnerAndTarget) {
    struct Hang {
        const char* ming;
        int32_t id;
        int32_t zidan = kPutong;
        int64_t dai = 20;  // in the bag
        int32_t fa = 6;    // in the magazine
        int32_t shangxian = 6;
        int64_t T = 0;
        int32_t ewaicishu = 0;
        float gailv = -1.0f;  // the sniper rounds never roll lucky, and never stun
        std::vector<D> daji = {};
        std::string tishi = "";
        int32_t fahou = 6;  // -1: not looked at
        int64_t daihou = 20;
        int32_t cd = 1;
        int64_t dianchi = 0;  // spent energy rounds left in the bag
    };
    const auto W = [](int64_t v) { return D{"怪1", S::Wuli, v, false}; };
    const auto F = [](int64_t v) { return D{"怪1", S::Fashu, v, false}; };
    // clang-format off
    const std::vector<Hang> biao = {
        // e = 1.2: 120 + 10 + 120.
        {.ming = "枪械射击", .id = Jinengid::Qiangxiesheji, .daji = {W(250)}, .fahou = 5, .daihou = 19},
        {.ming = "枪械射击 with a second hit spends once", .id = Jinengid::Qiangxiesheji, .ewaicishu = 1, .daji = {W(250), W(250)}, .fahou = 5, .daihou = 19},
        {.ming = "枪械射击 with energy rounds", .id = Jinengid::Qiangxiesheji, .zidan = kJiguang, .tishi = "子弹类型不匹配", .cd = 0},
        {.ming = "枪械射击 with nothing loaded", .id = Jinengid::Qiangxiesheji, .dai = 0, .fa = 0, .tishi = "无子弹", .fahou = 0, .daihou = 0, .cd = 0},
        {.ming = "枪械射击 loaded with rounds the bag no longer holds", .id = Jinengid::Qiangxiesheji, .dai = 0, .tishi = "无子弹", .fahou = -1, .daihou = 0, .cd = 0},
        // e = 0.9, two hits of the row, two rounds.
        {.ming = "连续射击", .id = Jinengid::Lianxusheji, .daji = {W(190), W(190)}, .fahou = 4, .daihou = 18},
        {.ming = "连续射击 with 1 round", .id = Jinengid::Lianxusheji, .fa = 1, .tishi = "无子弹", .fahou = 1, .cd = 0},
        // e = 0.7: 70 + 10 + 70, once more for each of up to 4 rounds past the first.
        {.ming = "扩散射击 with 10 rounds", .id = Jinengid::Kuosansheji, .fa = 10, .shangxian = 10, .daji = {W(150), W(150), W(150), W(150)}, .fahou = 6, .daihou = 16},
        {.ming = "扩散射击 with 2 rounds", .id = Jinengid::Kuosansheji, .fa = 2, .daji = {W(150), W(150)}, .fahou = 0, .daihou = 18},
        {.ming = "扩散射击 with an extra hit", .id = Jinengid::Kuosansheji, .fa = 2, .ewaicishu = 1, .daji = {W(150), W(150), W(150)}, .fahou = 0, .daihou = 18},
        // Teshuzhi(4) is -1: still one shot and one round. e = 0.65.
        {.ming = "扩散射击 at T = -5", .id = Jinengid::Kuosansheji, .T = -5, .daji = {W(140)}, .fahou = 5, .daihou = 19},
        // Three times the flat firearm damage: 300 + 30 + 300; the cooldown is 2 before its own 1.
        {.ming = "狙击", .id = Jinengid::Juji, .zidan = kJuji, .daji = {W(630)}, .fahou = 5, .daihou = 19, .cd = 3},
        {.ming = "狙击 on the lucky roll", .id = Jinengid::Juji, .zidan = kJuji, .gailv = 1.0f, .daji = {W(930)}, .fahou = 5, .daihou = 19, .cd = 3},
        {.ming = "狙击 with standard rounds", .id = Jinengid::Juji, .tishi = "子弹类型不匹配", .cd = 0},
        // Two lines: 45 + 10 + 70 physical, then as much as spell damage.
        {.ming = "充能射击", .id = Jinengid::Chongnengsheji, .zidan = kJiguang, .daji = {W(125), F(125)}, .fahou = 5, .daihou = 19, .dianchi = 1},
        {.ming = "充能射击 with standard rounds", .id = Jinengid::Chongnengsheji, .tishi = "子弹类型不匹配", .cd = 0},
        // x = 0.4: 40 + 10 + 40.
        {.ming = "裂片射击", .id = Jinengid::Liepiansheji, .daji = {W(90)}, .fahou = 5, .daihou = 19},
        // x = 2.85: 285 + 10 + 285, three rounds.
        {.ming = "重弹射击", .id = Jinengid::Zhongdansheji, .daji = {W(580)}, .fahou = 3, .daihou = 17},
        {.ming = "重弹射击 with 3 rounds empties the gun", .id = Jinengid::Zhongdansheji, .fa = 3, .daji = {W(580)}, .fahou = 0, .daihou = 17},
        {.ming = "重弹射击 with 2 rounds", .id = Jinengid::Zhongdansheji, .fa = 2, .tishi = "无子弹", .fahou = 2, .cd = 0},
        // Every round at once: x = 1.0 × 7 at T = 10, 315 + 10 + 490 for each line.
        {.ming = "过载射击 with 7 rounds", .id = Jinengid::Guozaisheji, .zidan = kJiguang, .fa = 7, .shangxian = 7, .T = 10, .daji = {W(815), F(815)}, .fahou = 0, .daihou = 13, .cd = 11, .dianchi = 7},
        {.ming = "过载射击 with standard rounds", .id = Jinengid::Guozaisheji, .tishi = "子弹类型不匹配", .cd = 0},
        // x = 2.2: 99 + 10 + 154 for each line.
        {.ming = "电磁射击", .id = Jinengid::Diancisheji, .zidan = kJiguang, .daji = {W(263), F(263)}, .fahou = 5, .daihou = 19, .dianchi = 1},
        {.ming = "电磁射击 with standard rounds", .id = Jinengid::Diancisheji, .tishi = "子弹类型不匹配", .cd = 0},
        // x = 0: only the flat firearm damage, for each line; two rounds.
        {.ming = "脉冲射击", .id = Jinengid::Maichongsheji, .zidan = kJiguang, .daji = {W(10), F(10)}, .fahou = 4, .daihou = 18, .dianchi = 2},
        {.ming = "脉冲射击 with 1 round", .id = Jinengid::Maichongsheji, .zidan = kJiguang, .fa = 1, .tishi = "无子弹", .fahou = 1, .cd = 0},
    };
    // clang-format on
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Qiangshou();
        yingxiong->SetZidanshangxian(h.shangxian);
        yingxiong->Teshuzhijiacheng = h.T;
        yingxiong->Gongjicishujiacheng = h.ewaicishu;
        yingxiong->Gailvjiacheng = h.gailv;
        Zhuangtian(h.zidan, h.dai, h.fa);
        zhandou->Tishibeijingobj->SetActive(false);
        const int32_t huihe = jisuan->huiheshu();
        auto j = Jineng(h.id);

        const bool jujue = !h.tishi.empty();
        EXPECT_EQ(Zhudong(j), !jujue);
        EXPECT_EQ(Tishi(), h.tishi);
        EXPECT_EQ(Direndaji(), h.daji);
        EXPECT_EQ(j->DQcd, h.cd);
        EXPECT_EQ(Dai(h.zidan), h.daihou);
        EXPECT_EQ(Dai(kDianchi), h.dianchi);
        if (h.fahou >= 0) {
            EXPECT_EQ(yingxiong->Shengyuzidan(), h.fahou);
            // A magazine run dry unloads.
            EXPECT_EQ(yingxiong->Zidanid, h.fahou == 0 ? -1 : h.zidan);
        }
        if (jujue) {
            EXPECT_EQ(jisuan->huiheshu(), huihe);  // the gunner may act again
            EXPECT_EQ(Dangqian(), yingxiong);
            EXPECT_TRUE(zhandou->messageQueue.empty());
        } else {
            EXPECT_EQ(jisuan->huiheshu(), huihe + 1);  // the enemy acted and a new round began
            EXPECT_TRUE(Youhang("勇者使用了[" + j->Name + "]造成" + std::to_string([&] {
                                    int64_t he = 0;
                                    for (const D& d : h.daji) he += d.yuanshi;
                                    return he;
                                }()) +
                                "伤害"));
        }
    }
}

// The extra factor reaches the ammunition's own effect on the target: the energy rounds
// burn 30 % ATK × y, the armour-piercing rounds lower the attack by 4 % of the defence × y.
TEST_F(SheshoujinengTest, TheExtraFactorScalesTheAmmunitionsEffect) {
    struct Hang {
        const char* ming;
        int32_t id;
        int32_t zidan = kJiguang;
        int32_t fa = 6;
        int64_t T = 0;
        int64_t ranshao = 0;
        int64_t gongji = 1000;
    };
    // clang-format off
    const std::vector<Hang> biao = {
        {.ming = "充能射击, y = 1", .id = Jinengid::Chongnengsheji, .ranshao = 30},
        {.ming = "充能射击 at T = 50, y = 1.5", .id = Jinengid::Chongnengsheji, .T = 50, .ranshao = 45},
        {.ming = "过载射击 with 7 rounds, y = 0.9 × 7", .id = Jinengid::Guozaisheji, .fa = 7, .ranshao = 189},
        {.ming = "过载射击 with 1 round, y = 0.9", .id = Jinengid::Guozaisheji, .fa = 1, .ranshao = 27},
        {.ming = "电磁射击, y = 0", .id = Jinengid::Diancisheji, .ranshao = 0},
        {.ming = "脉冲射击, y = 3", .id = Jinengid::Maichongsheji, .ranshao = 90},
        {.ming = "裂片射击, y = 2.25", .id = Jinengid::Liepiansheji, .zidan = kPojia, .gongji = 1000 - 90},
        {.ming = "重弹射击, y = 0.8", .id = Jinengid::Zhongdansheji, .zidan = kPojia, .gongji = 1000 - 32},
    };
    // clang-format on
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Qiangshou();
        yingxiong->SetZidanshangxian(7);
        yingxiong->Teshuzhijiacheng = h.T;
        diren[0]->SetGDDEF(1000);
        diren[0]->SetGDATK(1000);
        Zhuangtian(h.zidan, 20, h.fa);
        EXPECT_TRUE(Chongfang(Jineng(h.id)));
        const std::shared_ptr<Zhuangtai> z = Zhaozhuangtai(*diren[0], Zhuangtaiid::Ranshao);
        EXPECT_EQ(z ? z->Mag : 0, h.ranshao);
        EXPECT_EQ(diren[0]->DQATK(), h.gongji);
    }
}

// 过载射击 sends every energy skill of the gunner with 9 turns or less to wait into 10,
// itself included; its own cooldown comes on top, and the end of the gunner's action then
// counts every skill of the list down by one.
TEST_F(SheshoujinengTest, OverloadHoldsEveryEnergySkillBack) {
    Qiangshou();
    Zhuangtian(kJiguang, 20, 3);
    const auto Xue = [this](int32_t id, int32_t dqcd) {
        auto j = Jineng(id);
        j->DQcd = dqcd;
        yingxiong->Zhudongjinenglist.push_back(j);
        return j;
    };
    const auto guozai = Xue(Jinengid::Guozaisheji, 0);
    const auto chongneng = Xue(Jinengid::Chongnengsheji, 0);
    const auto maichong = Xue(Jinengid::Maichongsheji, 9);
    const auto dianci = Xue(Jinengid::Diancisheji, 12);
    const auto qiangxie = Xue(Jinengid::Qiangxiesheji, 4);
    EXPECT_TRUE(Zhudong(guozai));
    EXPECT_EQ(guozai->DQcd, 10);
    EXPECT_EQ(chongneng->DQcd, 9);
    EXPECT_EQ(maichong->DQcd, 9);
    EXPECT_EQ(dianci->DQcd, 11);
    EXPECT_EQ(qiangxie->DQcd, 3);
    EXPECT_EQ(yingxiong->Shengyuzidan(), 0);
    EXPECT_EQ(Dai(kJiguang), 17);
}

// A shot over two targets whose first hit kills the first and drops forty items: the bag
// grows past its storage while the shot goes on, and the next target and hits read the
// ammunition found again, and the rounds are spent from the stack that is loaded.
TEST_F(SheshoujinengTest, AKillThatDropsItemsMidShotLeavesTheAmmunitionFound) {
    Qiangshou(2);
    Zengyi::Instance()->wupinhuoqulv = 1.0f;
    Zengyi::Instance()->wupinzengjialv = 1.0f;
    diren[0]->SetGDHP(10);
    diren[0]->SetDQHP(10);
    for (const auto& d : diren) d->Zhanwei = 0;  // both in the front row
    for (int32_t id = 1; id <= 40; ++id)
        diren[0]->Enemyzhushuxing.lock()->Diaoluolist.emplace_back(true, id, 1, 1.0f, 5);
    Zhuangtian(kPutong, 20, 6);
    Bag().shrink_to_fit();
    EXPECT_TRUE(Chongfang(Jineng(Jinengid::Kuosansheji)));
    EXPECT_FALSE(diren[0]->Cunhuo);
    EXPECT_GT(Bag().size(), 20u);
    EXPECT_EQ(diren[1]->DQHP(), 100000 - 4 * 150);
    EXPECT_EQ(yingxiong->Shengyuzidan(), 2);
    EXPECT_EQ(Dai(kPutong), 16);
    EXPECT_EQ(yingxiong->Zidanid, kPutong);
}

}  // namespace
