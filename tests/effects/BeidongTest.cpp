#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/Shuxing.h"
#include "effects/Beidong.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "skills/Jineng.h"

namespace {

using C = Chufa;

// What one skill run saw.
struct Yunxingjilu {
    int32_t id;
    Chufa chufa;
    int32_t s, L, C;
    float B;
};

// The dispatcher with stand-in effects for chosen skill ids; it notes every run.
class Cejiaobeidong : public Beidong {
public:
    std::map<int32_t, std::function<void(Beidongzhixing&)>> anli;
    std::vector<Yunxingjilu> yunxing;

protected:
    bool Ceshixiaoguo(Beidongzhixing& x) override {
        yunxing.push_back({x.jineng.Id, x.chufa, x.s, x.L, x.C, x.B});
        const auto found = anli.find(x.jineng.Id);
        if (found == anli.end()) return false;
        found->second(x);
        return true;
    }
};

Fanhuishuju Ewai(int64_t yuanshi) {
    Fanhuishuju f;
    f.Yuanshi = yuanshi;
    return f;
}

class BeidongDispatch : public ::testing::Test {
protected:
    engine::Context ctx;
    Cejiaobeidong* beidong = ctx.GetScene().CreateObject("GameManager")->AddComponent<Cejiaobeidong>();
    std::shared_ptr<Shuxing> u = std::make_shared<Shuxing>();

    std::shared_ptr<Jineng> Xue(int32_t id, std::vector<Chufa> chufa, int32_t level = 1) {
        auto j = std::make_shared<Jineng>(
            Jinengcanshu{.id = id, .level = level, .juwaishengji = 0, .chufa = chufa});
        u->Beidongjinenglist.push_back(j);
        return j;
    }

    std::vector<int32_t> Ids() const {
        std::vector<int32_t> out;
        for (const Yunxingjilu& y : beidong->yunxing) out.push_back(y.id);
        return out;
    }
};

// A sealed unit answers none and runs nothing, its learn-time bookkeeping included; the
// same passive answers once the seal is gone.
TEST_F(BeidongDispatch, TheSealStopsEverything) {
    const auto j = Xue(103, {C::Gongji, C::Xuexijineng});
    beidong->anli[103] = [](Beidongzhixing& x) {
        x.Xuexizengyi(int64_t{7}, x.jineng.Shengxiaoshuzhi, [&](int64_t liang, int32_t xiuzheng) {
            x.jichu->Lucky += static_cast<float>(liang * xiuzheng);
        });
        x.Yuandidaan().Yuanshi += 5;
    };
    u->Zhuangtailist.push_back(std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Fengyin}));
    EXPECT_FALSE(beidong->Chufabeidong(C::Gongji, u).has_value());
    EXPECT_FALSE(beidong->Chufabeidong(C::Xuexijineng, u, {}, false, j.get()).has_value());
    EXPECT_TRUE(beidong->yunxing.empty());
    EXPECT_EQ(j->Shengxiaoshuzhi, 0);
    EXPECT_FLOAT_EQ(u->Lucky, 0.0f);

    u->Zhuangtailist.clear();
    const std::optional<Fanhuishuju> daan = beidong->Chufabeidong(C::Gongji, u);
    ASSERT_TRUE(daan.has_value());
    EXPECT_EQ(daan->Yuanshi, 5);
}

// Only skills that listen and are off cooldown run, in list order; a fixed skill runs
// alone, listed or not; a listed record that is no skill is passed over.
TEST_F(BeidongDispatch, WalksWhatListensAndIsReady) {
    Xue(4, {C::Gongji});
    Xue(6, {C::Huihekaishi});
    Xue(7, {C::Gongji})->DQcd = 1;
    u->Beidongjinenglist.push_back(nullptr);
    Xue(8, {C::Moren, C::Gongji});
    Jineng guding(Jinengcanshu{.id = 10, .chufa = {C::Gongji}});

    beidong->Chufabeidong(C::Gongji, u);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{4, 8}));
    beidong->yunxing.clear();
    beidong->Chufabeidong(C::Gongji, u, {}, false, &guding);
    EXPECT_EQ(Ids(), std::vector<int32_t>{10});
    beidong->yunxing.clear();
    guding.DQcd = 2;
    beidong->Chufabeidong(C::Gongji, u, {}, false, &guding);
    EXPECT_TRUE(beidong->yunxing.empty());
}

// The walk is over a snapshot: a case that empties the unit's list does not stop the
// skills after it.
TEST_F(BeidongDispatch, WalksASnapshotOfTheList) {
    Xue(4, {C::Gongji});
    Xue(6, {C::Gongji});
    beidong->anli[4] = [](Beidongzhixing& x) { x.jichu->Beidongjinenglist.clear(); };
    beidong->Chufabeidong(C::Gongji, u);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{4, 6}));
}

// What each run starts from: s is -1 only when a learnt skill is taken back; L is capped
// by the catalogue (skill 38 stops at level 1); B adds 0.1 per out-of-run level; C is
// the cooldown after the unit's reductions.
TEST_F(BeidongDispatch, EachRunStartsFromSLBAndC) {
    u->Jinengxiaoguo = 1.2f;
    u->Cdjianshao = 0.5f;
    u->GDCdjianshao = 1;
    u->Zuizhongcdjianshao = 1;
    auto j = std::make_shared<Jineng>(Jinengcanshu{
        .id = 38, .cd = 7, .level = 5, .juwaishengji = 3, .chufa = {C::Xuexijineng, C::Shengjijineng}});
    beidong->Chufabeidong(C::Xuexijineng, u, {}, true, j.get());
    beidong->Chufabeidong(C::Xuexijineng, u, {}, false, j.get());
    beidong->Chufabeidong(C::Shengjijineng, u, {}, true, j.get());
    ASSERT_EQ(beidong->yunxing.size(), 3u);
    EXPECT_EQ(beidong->yunxing[0].s, -1);
    EXPECT_EQ(beidong->yunxing[1].s, 1);
    EXPECT_EQ(beidong->yunxing[2].s, 1);
    EXPECT_EQ(beidong->yunxing[0].L, 1);
    EXPECT_FLOAT_EQ(beidong->yunxing[0].B, 1.5f);
    EXPECT_EQ(beidong->yunxing[0].C, 2);  // 0.5 x (7 - 1) - 1

    j->Id = 103;  // no cap below its level
    beidong->Chufabeidong(C::Xuexijineng, u, {}, false, j.get());
    EXPECT_EQ(beidong->yunxing.back().L, 5);
}

// The answer is none until a case answers. A case that replaces it with its damage
// records (merged, or the last one) wins over earlier skills, and a case that made no
// record leaves it; the in-place change lowers the answer there is, or an empty one.
TEST_F(BeidongDispatch, TheAnswerFollowsTheCasesInOrder) {
    Xue(4, {C::Gongji});
    EXPECT_FALSE(beidong->Chufabeidong(C::Gongji, u).has_value());
    EXPECT_FALSE(beidong->Chufabeidong(C::Gongji, std::make_shared<Shuxing>()).has_value());

    beidong->anli[164] = [](Beidongzhixing& x) { x.Yuandidaan().Yuanshi -= 30; };
    Xue(164, {C::Shoudaoshanghai});
    std::optional<Fanhuishuju> daan = beidong->Chufabeidong(C::Shoudaoshanghai, u);
    ASSERT_TRUE(daan.has_value());
    EXPECT_EQ(daan->Yuanshi, -30);

    beidong->anli[4] = [](Beidongzhixing& x) { x.Hebingdaan({Ewai(100), Ewai(20)}); };
    beidong->anli[6] = [](Beidongzhixing& x) { x.Zuihoudaan({Ewai(7), Ewai(9)}); };
    beidong->anli[7] = [](Beidongzhixing& x) {
        x.Hebingdaan({});
        x.Zuihoudaan({});
    };
    u->Beidongjinenglist.clear();
    Xue(4, {C::Gongji, C::Shoudaoshanghai});
    daan = beidong->Chufabeidong(C::Gongji, u);
    ASSERT_TRUE(daan.has_value());
    EXPECT_EQ(daan->Yuanshi, 120);

    Xue(6, {C::Gongji});
    Xue(7, {C::Gongji});
    Xue(164, {C::Shoudaoshanghai});
    daan = beidong->Chufabeidong(C::Gongji, u);
    ASSERT_TRUE(daan.has_value());
    EXPECT_EQ(daan->Yuanshi, 9);
    daan = beidong->Chufabeidong(C::Shoudaoshanghai, u);
    ASSERT_TRUE(daan.has_value());
    EXPECT_EQ(daan->Yuanshi, 90);
}

// The learn-time bookkeeping of one grant, step by step, with the amount X = T + L x
// (T + 2) + 5 written into a field of the unit: a raise over two levels applies the
// difference once, and a removal after T changed takes back the kept amount, whatever X
// would be now, so nothing of the grant is left.
TEST_F(BeidongDispatch, LearnRaiseAndRemovalKeepOneAccount) {
    beidong->anli[103] = [](Beidongzhixing& x) {
        const int64_t X = x.T() + x.L * (x.T() + 2) + 5;
        x.Xuexizengyi(X, x.jineng.Shengxiaoshuzhi, [&](int64_t liang, int32_t xiuzheng) {
            x.jichu->Lucky += static_cast<float>(liang * xiuzheng);
        });
    };
    beidong->anli[38] = [](Beidongzhixing& x) {
        const float X = static_cast<float>(x.T() + 20) / 100.0f;
        x.Xuexizengyi(X, x.jineng.Shengxiaobaifenbi, [&](float liang, int32_t xiuzheng) {
            x.jichu->Biandongshuxing(shuxingleixing::Atk, 0, liang, true, xiuzheng, false, false);
        });
    };
    auto xingyun = std::make_shared<Jineng>(
        Jinengcanshu{.id = 103, .level = 1, .chufa = {C::Xuexijineng, C::Shengjijineng, C::Zhandoukaishi}});
    auto gongji = std::make_shared<Jineng>(
        Jinengcanshu{.id = 38, .level = 1, .chufa = {C::Xuexijineng, C::Shengjijineng, C::Zhandoukaishi}});

    struct Bu {
        Chufa chufa;
        bool yichu;
        int32_t level;
        int64_t T;
        float lucky;
        int64_t baoliu;
        float atk;
        float baoliubaifenbi;
    };
    const std::vector<Bu> bu = {
        {C::Xuexijineng, false, 1, 0, 7, 7, 0.2f, 0.2f},
        {C::Shengjijineng, false, 3, 0, 11, 11, 0.2f, 0.2f},  // +4 once; 38 does not grow with L
        {C::Shengjijineng, false, 3, 0, 11, 11, 0.2f, 0.2f},
        {C::Zhandoukaishi, false, 3, 0, 11, 11, 0.2f, 0.2f},  // not a bookkeeping trigger
        {C::Xuexijineng, true, 3, 5, 0, 0, 0.0f, 0.0f},       // X would be 31 and 0.25 at T 5
    };
    for (std::size_t i = 0; i < bu.size(); ++i) {
        const Bu& b = bu[i];
        u->Teshuzhijiacheng = b.T;
        xingyun->Level = gongji->Level = b.level;
        beidong->Chufabeidong(b.chufa, u, {}, b.yichu, xingyun.get());
        beidong->Chufabeidong(b.chufa, u, {}, b.yichu, gongji.get());
        EXPECT_FLOAT_EQ(u->Lucky, b.lucky) << i;
        EXPECT_EQ(xingyun->Shengxiaoshuzhi, b.baoliu) << i;
        EXPECT_NEAR(u->BFBATK(), b.atk, 1e-6f) << i;
        EXPECT_NEAR(gongji->Shengxiaobaifenbi, b.baoliubaifenbi, 1e-6f) << i;
    }
}

}  // namespace
