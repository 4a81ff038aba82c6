#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Player.h"
#include "core/Shuxing.h"
#include "effects/Beidong.h"
#include "effects/Debuffliebiao.h"
#include "effects/Zhuangtaiid.h"
#include "effects/Zhuangtaizhixing.h"
#include "engine/Context.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace {

using C = Chufa;
using Q = Zhuangtaiqingchufangshi;

// The status engine with stand-in effects for chosen ids. It notes every status run
// (id and trigger), stand-in or not, in the order the walk makes them.
class Cejiaodebuff : public Debuffliebiao {
public:
    std::map<int32_t, std::function<void(Zhuangtaizhixing&)>> anli;
    std::vector<std::pair<int32_t, Chufa>> yunxing;

protected:
    bool Ceshixiaoguo(Zhuangtaizhixing& zhixing) override {
        yunxing.emplace_back(zhixing.z.Id, zhixing.chufa);
        const auto found = anli.find(zhixing.z.Id);
        if (found == anli.end()) return false;
        found->second(zhixing);
        return true;
    }
};

using Yunxing = std::vector<std::pair<int32_t, Chufa>>;

// An answer that adds `yuanshi` to the raw amount of the event.
Fanhuishuju Ewai(int64_t yuanshi) {
    Fanhuishuju f;
    f.Yuanshi = yuanshi;
    return f;
}

const Mubiao kKong;

class Zhuangtaiyinqing : public ::testing::Test {
protected:
    engine::Context ctx;
    Cejiaodebuff* debuff = ctx.GetScene().CreateObject("GameManager")->AddComponent<Cejiaodebuff>();
    std::shared_ptr<Shuxing> u = Danwei();

    static std::shared_ptr<Shuxing> Danwei() {
        auto s = std::make_shared<Shuxing>();
        s->SetGDHP(1000);
        s->SetDQHP(1000);
        s->SetGDATK(100);
        s->Cunhuo = true;
        return s;
    }

    // A status put straight into the list, with the triggers and clear rules given.
    std::shared_ptr<Zhuangtai> Fang(int32_t id, int64_t mag, std::vector<Chufa> chufa,
                                    std::vector<Q> qingchu = {Q::Mag}) {
        auto z = std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = id,
                                                             .mag = mag,
                                                             .zhuangtaichufa = std::move(chufa),
                                                             .zhuangtaiqingchufangshi = std::move(qingchu)});
        u->Zhuangtailist.push_back(z);
        return z;
    }

    bool Youzhuangtai(const std::shared_ptr<Zhuangtai>& z) const {
        return std::find(u->Zhuangtailist.begin(), u->Zhuangtailist.end(), z) != u->Zhuangtailist.end();
    }
};

// With nothing to walk, or nothing listening, the walk answers an empty record and
// touches nothing: a spent status that does not listen is not even clear-tested.
TEST_F(Zhuangtaiyinqing, RunsAndTestsOnlyWhatListens) {
    const Fanhuishuju kong = debuff->Chufazhuangtai(C::Xingdongjieshu, u);
    EXPECT_EQ(kong.Yuanshi, 0);
    EXPECT_EQ(kong.Shiji, 0);

    const auto bieting = Fang(Zhuangtaiid::Zhongdu, 0, {C::Gongji});
    debuff->anli[Zhuangtaiid::Zhongdu] = [](Zhuangtaizhixing& x) { x.Fanhui(Ewai(9)); };
    const Fanhuishuju he = debuff->Chufazhuangtai(C::Xingdongjieshu, u);
    EXPECT_EQ(he.Yuanshi, 0);
    EXPECT_TRUE(debuff->yunxing.empty());
    EXPECT_FALSE(bieting->Qingchu);
    EXPECT_TRUE(Youzhuangtai(bieting));
}

// A status spent before its run is flagged and not run; one spent by its own run (a
// halving from one stack) is flagged after it; both leave at the end of the walk with
// what they applied undone. A status flagged earlier whose own conditions do not hold
// still runs, and is removed with them.
TEST_F(Zhuangtaiyinqing, SpentStatusesAreFlaggedAndRemoved) {
    const auto kong = Fang(Zhuangtaiid::Zhongdu, 0, {C::Xingdongjieshu});
    const auto yiceng = Fang(Zhuangtaiid::Liuxue, 1, {C::Xingdongjieshu});
    const auto yibiaoji = Fang(Zhuangtaiid::Ranshao, 5, {C::Xingdongjieshu});
    yibiaoji->Qingchu = true;
    const auto liuxia = Fang(Zhuangtaiid::Dongshang, 4, {C::Xingdongjieshu});
    const auto jianban = [](Zhuangtaizhixing& x) {
        x.Yingyongyici({.leixing = shuxingleixing::Atk, .shuzhi = 10});
        x.Jianban();
    };
    for (int32_t id :
         {Zhuangtaiid::Zhongdu, Zhuangtaiid::Liuxue, Zhuangtaiid::Ranshao, Zhuangtaiid::Dongshang})
        debuff->anli[id] = jianban;

    debuff->Chufazhuangtai(C::Xingdongjieshu, u);
    EXPECT_EQ(debuff->yunxing, (Yunxing{{Zhuangtaiid::Liuxue, C::Xingdongjieshu},
                                        {Zhuangtaiid::Ranshao, C::Xingdongjieshu},
                                        {Zhuangtaiid::Dongshang, C::Xingdongjieshu}}));
    EXPECT_TRUE(kong->Qingchu);
    EXPECT_TRUE(yiceng->Qingchu);
    EXPECT_EQ(yiceng->Mag, 0);
    EXPECT_EQ(u->Zhuangtailist, std::vector<std::shared_ptr<Zhuangtai>>{liuxia});
    EXPECT_EQ(liuxia->Mag, 2);
    // Only the change of the status that stays is still in effect.
    EXPECT_EQ(u->DQATK(), 110);
}

// A queued status is added after the walk: it does not act on the trigger that queued
// it, but runs its immediate effect at once. A status added straight to the owner during
// the walk is not visited by that walk either, only by the next.
TEST_F(Zhuangtaiyinqing, StatusesAddedDuringTheWalkWaitForTheNextTrigger) {
    Fang(Zhuangtaiid::Nuhuo, 5, {C::Xingdongjieshu}, {Q::Wu});
    debuff->anli[Zhuangtaiid::Nuhuo] = [](Zhuangtaizhixing& x) {
        x.Paidui({.id = Zhuangtaiid::Zhongdu, .mag = 3, .zhuangtaichufa = {C::Xingdongjieshu, C::Liji}});
        x.jichu->Tianjiabuff(std::make_shared<Zhuangtai>(Zhuangtaicanshu{
            .id = Zhuangtaiid::Liuxue, .mag = 2, .zhuangtaichufa = {C::Xingdongjieshu, C::Liji}}));
    };
    debuff->anli[Zhuangtaiid::Zhongdu] = [](Zhuangtaizhixing&) {};
    debuff->anli[Zhuangtaiid::Liuxue] = [](Zhuangtaizhixing&) {};

    debuff->Chufazhuangtai(C::Xingdongjieshu, u);
    EXPECT_EQ(debuff->yunxing, (Yunxing{{Zhuangtaiid::Nuhuo, C::Xingdongjieshu},
                                        {Zhuangtaiid::Liuxue, C::Liji},
                                        {Zhuangtaiid::Zhongdu, C::Liji}}));
    ASSERT_EQ(u->Zhuangtailist.size(), 3u);
    EXPECT_EQ(u->Zhuangtailist[2]->Id, Zhuangtaiid::Zhongdu);
    EXPECT_EQ(u->Zhuangtailist[2]->Mag, 3);

    debuff->yunxing.clear();
    debuff->anli.erase(Zhuangtaiid::Nuhuo);
    debuff->Chufazhuangtai(C::Xingdongjieshu, u);
    EXPECT_EQ(debuff->yunxing, (Yunxing{{Zhuangtaiid::Nuhuo, C::Xingdongjieshu},
                                        {Zhuangtaiid::Liuxue, C::Xingdongjieshu},
                                        {Zhuangtaiid::Zhongdu, C::Xingdongjieshu}}));
}

// The passive dispatcher answers nothing and notes, at every announcement of a status
// being added, whether a status it watches is still listed.
class Kanzhuangtai : public Beidong {
public:
    std::shared_ptr<Zhuangtai> kan;
    std::vector<bool> haizai;
    std::optional<Fanhuishuju> Chufabeidong(Chufa chufa, const std::shared_ptr<Shuxing>& jichu, const Mubiao&,
                                            bool, Jineng*) override {
        if (chufa == C::Tianjiazhuangtai)
            haizai.push_back(std::find(jichu->Zhuangtailist.begin(), jichu->Zhuangtailist.end(), kan) !=
                             jichu->Zhuangtailist.end());
        return std::nullopt;
    }
};

// The queued statuses are added while the statuses spent in the walk are still listed,
// and a stack queued for a spent status of its own id starts a status of its own rather
// than merging into the one that is about to leave with it.
TEST_F(Zhuangtaiyinqing, QueuedStatusesAreAddedBeforeTheSpentOnesLeave) {
    auto* beidong = ctx.GetScene().CreateObject("GameManager")->AddComponent<Kanzhuangtai>();
    const auto jiu = Fang(Zhuangtaiid::Longzhili, 1, {C::Xingdongjieshu});
    beidong->kan = jiu;
    debuff->anli[Zhuangtaiid::Longzhili] = [](Zhuangtaizhixing& x) {
        if (x.chufa != C::Xingdongjieshu) return;
        x.Jianban();
        x.Paidui({.id = Zhuangtaiid::Longzhili,
                  .mag = 5,
                  .zhuangtaidiejia = Zhuangtaidiejia::Qiangdudiejia,
                  .zhuangtaichufa = {C::Liji}});
    };

    debuff->Chufazhuangtai(C::Xingdongjieshu, u);
    EXPECT_EQ(beidong->haizai, std::vector<bool>{true});
    EXPECT_TRUE(jiu->Qingchu);
    ASSERT_EQ(u->Zhuangtailist.size(), 1u);
    EXPECT_NE(u->Zhuangtailist[0], jiu);
    EXPECT_EQ(u->Zhuangtailist[0]->Mag, 5);
}

// A handler's damage fires the owner's damage-taken trigger, which walks the statuses
// again inside the outer walk: the inner answer raises the hit, the inner walk removes
// what it spent, and the outer walk then goes on with its next status.
TEST_F(Zhuangtaiyinqing, AHandlersDamageReentersTheEngine) {
    Fang(Zhuangtaiid::Zhongdu, 5, {C::Xingdongjieshu}, {Q::Wu});
    const auto fanying = Fang(Zhuangtaiid::Cuiruo, 1, {C::Shoudaoshanghai});
    Fang(Zhuangtaiid::Liuxue, 5, {C::Xingdongjieshu}, {Q::Wu});
    debuff->anli[Zhuangtaiid::Zhongdu] = [](Zhuangtaizhixing& x) {
        x.Fanhui(x.Shanghai(x.jichu, {.shuzhi = 100, .leixing = Shanghaileixing::Shengmingliushi}));
    };
    debuff->anli[Zhuangtaiid::Cuiruo] = [](Zhuangtaizhixing& x) {
        ASSERT_NE(x.mubiao.Jieguo, nullptr);
        ASSERT_EQ(x.mubiao.Jieguo->size(), 1u);
        x.Fanhui(Ewai(x.mubiao.Jieguo->front().Yuanshi / 5));
        x.Jianban();
    };
    debuff->anli[Zhuangtaiid::Liuxue] = [](Zhuangtaizhixing&) {};

    const Fanhuishuju he = debuff->Chufazhuangtai(C::Xingdongjieshu, u);
    EXPECT_EQ(debuff->yunxing, (Yunxing{{Zhuangtaiid::Zhongdu, C::Xingdongjieshu},
                                        {Zhuangtaiid::Cuiruo, C::Shoudaoshanghai},
                                        {Zhuangtaiid::Liuxue, C::Xingdongjieshu}}));
    EXPECT_EQ(he.Shiji, 120);
    EXPECT_EQ(u->DQHP(), 880);
    EXPECT_FALSE(Youzhuangtai(fanying));
    EXPECT_EQ(u->Zhuangtailist.size(), 2u);
}

// The damage-over-time factor is 1 - Chixujianmian capped at 1 and never floored: a
// reduction above 100 % hands the damage step a negative amount, unchanged.
TEST_F(Zhuangtaiyinqing, DamageOverTimeFactorIsCappedButNotFloored) {
    struct Hang {
        float jianmian;
        float k;
        int64_t shanghai;
    };
    for (const Hang& h : {Hang{-0.5f, 1.0f, 100}, Hang{0.3f, 0.7f, 70}, Hang{1.5f, -0.5f, -50}}) {
        u = Danwei();
        u->SetDQHP(900);
        u->Chixujianmian = h.jianmian;
        Fang(Zhuangtaiid::Zhongdu, 100, {C::Xingdongjieshu});
        float k = 0.0f;
        Fanhuishuju jilu;
        debuff->anli[Zhuangtaiid::Zhongdu] = [&](Zhuangtaizhixing& x) {
            k = x.k;
            jilu = x.Shanghai(x.jichu, {.shuzhi = x.Quzheng(x.k * static_cast<float>(x.z.Mag)),
                                        .leixing = Shanghaileixing::Shengmingliushi,
                                        .wushihudun = true,
                                        .chixushanghai = true});
        };
        debuff->Chufazhuangtai(C::Xingdongjieshu, u);
        EXPECT_FLOAT_EQ(k, h.k) << h.jianmian;
        EXPECT_EQ(jilu.Yuanshi, h.shanghai) << h.jianmian;
        EXPECT_TRUE(jilu.Chixushanghai);
        // A negative hit heals, never past the maximum.
        EXPECT_EQ(u->DQHP(), std::min<int64_t>(900 - h.shanghai, 1000)) << h.jianmian;
    }
}

// ---- The operations the status effects are written in. ----

// Apply D puts only what is not yet in effect into effect, one record per change, and
// the removal undoes all of it; with D at 0 nothing is applied or recorded.
TEST_F(Zhuangtaiyinqing, ApplyDAppliesTheIncreaseOnly) {
    debuff->anli[Zhuangtaiid::Gongjishangsheng] = [](Zhuangtaizhixing& x) {
        x.YingyongD({.leixing = shuxingleixing::Atk});
    };
    debuff->anli[Zhuangtaiid::Longzhili] = [](Zhuangtaizhixing& x) {
        x.YingyongD({.leixing = shuxingleixing::Zengshang, .baifenbi = true, .yinzi = 0.05f});
    };
    debuff->anli[Zhuangtaiid::Huozhiyin] = [](Zhuangtaizhixing& x) {
        x.YingyongDyuansu(Shanghaileixing::Huo, Shuxingyuansu::Leixing::Shanghai);
    };
    const auto tianjia = [&](int32_t id, int64_t mag) {
        u->Tianjiabuff(std::make_shared<Zhuangtai>(Zhuangtaicanshu{
            .id = id, .mag = mag, .time = 3, .zhuangtaidiejia = Zhuangtaidiejia::Qiangdudiejia}));
    };
    tianjia(Zhuangtaiid::Gongjishangsheng, 20);
    tianjia(Zhuangtaiid::Gongjishangsheng, 30);
    tianjia(Zhuangtaiid::Gongjishangsheng, 0);
    tianjia(Zhuangtaiid::Longzhili, 3);
    tianjia(Zhuangtaiid::Huozhiyin, 50);
    ASSERT_EQ(u->Zhuangtailist.size(), 3u);
    const Zhuangtai& gongji = *u->Zhuangtailist[0];
    EXPECT_EQ(u->DQATK(), 150);
    EXPECT_EQ(gongji.Biandongshuju.size(), 2u);
    EXPECT_EQ(gongji.Shengxiaoshuzhi, 50);
    EXPECT_FLOAT_EQ(u->DQzengshang(), 0.15f);
    EXPECT_EQ(u->Huoquyuansu(Shanghaileixing::Huo).DQShanghai(), 50);
    EXPECT_EQ(u->Zhuangtailist[2]->Biandongyuansu.size(), 1u);

    for (const auto& z : u->Zhuangtailist) z->Qingchu = true;
    u->Yichubuff();
    EXPECT_EQ(u->DQATK(), 100);
    EXPECT_FLOAT_EQ(u->DQzengshang(), 0.0f);
    EXPECT_EQ(u->Huoquyuansu(Shanghaileixing::Huo).DQShanghai(), 0);
}

// Apply once makes and records the fixed change on every run and leaves
// Shengxiaoshuzhi alone; a lasting one goes to the saved layers.
TEST_F(Zhuangtaiyinqing, ApplyOnceAppliesOnEveryRun) {
    const auto z = Fang(Zhuangtaiid::Kuangbao, 10, {C::Xingdongjieshu}, {Q::Wu});
    debuff->anli[Zhuangtaiid::Kuangbao] = [](Zhuangtaizhixing& x) {
        x.Yingyongyici({.leixing = shuxingleixing::Atk, .shuzhi = 7});
        x.Yingyongyici({.leixing = shuxingleixing::Zhiliaoxiaoguo, .baifenbi = 0.4f, .yongjiu = true});
    };
    debuff->Chufazhuangtai(C::Xingdongjieshu, u);
    debuff->Chufazhuangtai(C::Xingdongjieshu, u);
    EXPECT_EQ(u->DQATK(), 114);
    EXPECT_FLOAT_EQ(u->Zhiliaoxiaoguo, 0.8f);
    EXPECT_EQ(z->Biandongshuju.size(), 4u);
    EXPECT_EQ(z->Shengxiaoshuzhi, 0);
}

TEST_F(Zhuangtaiyinqing, HalveTruncates) {
    for (const auto& [mag, ban] : std::vector<std::pair<int64_t, int64_t>>{{0, 0}, {1, 0}, {9, 4}, {10, 5}}) {
        Zhuangtai z(Zhuangtaicanshu{.id = Zhuangtaiid::Zhongdu, .mag = mag});
        std::vector<Fanhuishuju> daan;
        std::vector<std::shared_ptr<Zhuangtai>> dengdai;
        Zhuangtaizhixing x{.z = z,
                           .chufa = C::Xingdongjieshu,
                           .jichu = u,
                           .mubiao = kKong,
                           .k = 1.0f,
                           .daan = daan,
                           .dengdai = dengdai};
        x.Jianban();
        EXPECT_EQ(z.Mag, ban) << mag;
    }
}

// The damage step sets only the flags named; the heal step heals the owner.
TEST_F(Zhuangtaiyinqing, DamageAndHealStepsTakeTheirDefaults) {
    auto gongji = Danwei();
    gongji->Bodongmin = gongji->Bodongmax = 1.0f;  // no variance
    u->SetDQHP(500);
    u->Tianjiahudun(1000, 3, false, Hudunchixu{}, false);
    Fang(Zhuangtaiid::Zhongdu, 5, {C::Xingdongjieshu}, {Q::Wu});
    std::vector<Fanhuishuju> jilu;
    debuff->anli[Zhuangtaiid::Zhongdu] = [&](Zhuangtaizhixing& x) {
        jilu.push_back(x.Shanghai(x.jichu, {.shuzhi = 100, .leixing = Shanghaileixing::Zhenshi}));
        jilu.push_back(x.Shanghai(x.jichu, {.shuzhi = 100,
                                            .leixing = Shanghaileixing::Zhenshi,
                                            .gongjizhe = gongji,
                                            .wushihudun = true,
                                            .fanshang = true}));
        jilu.push_back(x.Zhiliao({.shuzhi = 50, .baifenbi = 0.1f}));
    };
    debuff->Chufazhuangtai(C::Xingdongjieshu, u);
    ASSERT_EQ(jilu.size(), 3u);
    EXPECT_FALSE(jilu[0].Gongjixiaoguo || jilu[0].Baoji || jilu[0].Chixushanghai || jilu[0].Fanshang);
    EXPECT_EQ(jilu[0].Shiji, 0);  // the shield took it
    EXPECT_TRUE(jilu[1].Fanshang);
    EXPECT_FALSE(jilu[1].Gongjixiaoguo);
    EXPECT_EQ(jilu[1].Shiji, 100);
    EXPECT_EQ(u->DQHP(), 400 + 150);
}

// The owner's skill value has no out-of-run level term; amounts saturate.
TEST_F(Zhuangtaiyinqing, FormulaHelpers) {
    u->Jinengxiaoguo = 1.5f;
    u->Jinengxishujiacheng = 1.0f;
    u->SetGDMAG(300);
    Zhuangtai z(Zhuangtaicanshu{.id = Zhuangtaiid::Zhongdu});
    std::vector<Fanhuishuju> daan;
    std::vector<std::shared_ptr<Zhuangtai>> dengdai;
    const Zhuangtaizhixing x{
        .z = z, .chufa = C::Liji, .jichu = u, .mubiao = kKong, .k = 1.0f, .daan = daan, .dengdai = dengdai};
    EXPECT_EQ(x.Gongshi(100, 10), 170);
    EXPECT_EQ(x.Gongshi(100, 10, 2.0f, 0.5f), 310);
    EXPECT_EQ(x.Shiyingjiacheng(), 300);
    u->SetGDATK(400);
    EXPECT_EQ(x.Shiyingjiacheng(), 500);
    EXPECT_EQ(Zhuangtaizhixing::Quzheng(std::numeric_limits<float>::infinity()),
              std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Zhuangtaizhixing::Quzheng(-std::numeric_limits<float>::infinity()),
              std::numeric_limits<int64_t>::min());
    EXPECT_EQ(Zhuangtaizhixing::Quzheng(std::nanf("")), 0);
    EXPECT_EQ(Zhuangtaizhixing::Quzheng(-2.9f), -2);
}

// ---- The two texts. ----

class Zhuangtaiwenben : public ::testing::Test {
protected:
    engine::Context ctx;
    Debuffliebiao* debuff = Debuffliebiao::Instance();
    engine::Text* wanjia = Wenben("玩家");
    engine::Text* diren = Wenben("敌人");
    engine::Text* mianban = Wenben("面板");
    engine::Object* beijing = ctx.GetScene().CreateObject("背景");
    std::shared_ptr<Shuxing> u = std::make_shared<Shuxing>();

    void SetUp() override {
        debuff->playerbufftext = wanjia;
        debuff->enemybufftext = diren;
        debuff->Chakanbufftext = mianban;
        debuff->Chakanbuffbeijing = beijing;
        beijing->SetActive(false);
        Player::Instance()->danweixianshibool = true;
        Fang("封印", "不能被动", 0, 0, Wenbenxianshi::Time, true);
        Fang("中毒", "每回合", 7, 3, Wenbenxianshi::Time);
        Fang("护盾", "吸收", 1500, 2, Wenbenxianshi::Mag);
        Fang("标记", "无字", 4, 4, Wenbenxianshi::Moren);
        Fang("愤怒", "增伤", 123456, 1, Wenbenxianshi::Mag);
        Fang("迟缓", "减速", 2, 6, Wenbenxianshi::Time);
    }

    engine::Text* Wenben(std::string name) {
        return ctx.GetScene().CreateObject(std::move(name))->AddComponent<engine::Text>();
    }

    void Fang(std::string name, std::string miaoshu, int64_t mag, int32_t time, Wenbenxianshi xianshi,
              bool buxianshi = false) {
        auto z = std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Zhongdu,
                                                             .mag = mag,
                                                             .time = time,
                                                             .buxianshiwenben = buxianshi,
                                                             .name = std::move(name),
                                                             .miaoshu = std::move(miaoshu),
                                                             .wenbenxianshi = xianshi});
        u->Zhuangtailist.push_back(z);
    }
};

// Five places, in list order: the status without a number takes its place showing
// nothing, so the sixth is not shown. The short form applies from 100000 on.
TEST_F(Zhuangtaiwenben, ShortTextShowsTheFirstFivePlaces) {
    diren->text = "旧";
    u->Wanjia = true;
    debuff->Buffwenbengengxin(*u);
    EXPECT_EQ(wanjia->text, "封印\n中毒3\n护盾1500\n愤怒123K\n");
    EXPECT_EQ(diren->text, "旧");

    u->Wanjia = false;
    u->Zhuangtailist.erase(u->Zhuangtailist.begin());
    debuff->Buffwenbengengxin(*u);
    EXPECT_EQ(diren->text, "中毒3\n护盾1500\n愤怒123K\n迟缓6\n");

    u->Zhuangtailist.clear();
    debuff->Buffwenbengengxin(*u);
    EXPECT_EQ(diren->text, "");
}

// A list read from a file can hold an empty entry: it is no status and takes no place, so
// six statuses around one still show five.
TEST_F(Zhuangtaiwenben, AnEmptyEntryOfAListReadFromAFileTakesNoPlace) {
    auto v = std::make_shared<Shuxing>();
    ASSERT_TRUE(engine::Json::Overwrite(
        R"({"Zhuangtailist":[{"Name":"甲","Time":1,"Wenbenxianshi":2},null,)"
        R"({"Name":"乙","Time":2,"Wenbenxianshi":2},{"Name":"丙","Time":3,"Wenbenxianshi":2},)"
        R"({"Name":"丁","Time":4,"Wenbenxianshi":2},{"Name":"戊","Time":5,"Wenbenxianshi":2},)"
        R"({"Name":"己","Time":6,"Wenbenxianshi":2}]})",
        *v));
    ASSERT_EQ(v->Zhuangtailist.size(), 7u);
    ASSERT_EQ(v->Zhuangtailist[1], nullptr);
    debuff->Buffwenbengengxin(*v);
    EXPECT_EQ(diren->text, "甲1\n乙2\n丙3\n丁4\n戊5\n");
}

// The panel lists every status with its description and whole numbers.
TEST_F(Zhuangtaiwenben, PanelListsEveryStatusWithPlainNumbers) {
    debuff->Chakanzhuangtai(u);
    EXPECT_TRUE(beijing->activeSelf());
    EXPECT_EQ(mianban->text,
              "[封印]不能被动\n[中毒3]每回合\n[护盾1500]吸收\n[愤怒123456]增伤\n[迟缓6]减速\n");
    debuff->Chakanbufffanhui();
    EXPECT_FALSE(beijing->activeSelf());
}

}  // namespace
