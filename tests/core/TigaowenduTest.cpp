#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Renwuid.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "skills/Jineng.h"
#include "skills/Jinengid.h"

namespace {

// The heat hero with 100 010 of each of the eight attributes heat moves (a value no
// share of which lands on a whole number, so truncation shows) and a heat text.
class Tigaowendu : public ::testing::Test {
protected:
    Tigaowendu() { Xinjian(); }

    void Xinjian() {
        u = std::make_shared<Shuxing>();
        u->Id = Renwuid::Jin;
        for (auto set : {&Shuxing::SetGDATK, &Shuxing::SetGDMAG, &Shuxing::SetGDDEF, &Shuxing::SetGDRES,
                         &Shuxing::SetGDHPH, &Shuxing::SetGDMPH, &Shuxing::SetGDHJCT, &Shuxing::SetGDFSCT})
            ((*u).*set)(100010);
        u->Teshutext = ctx.GetScene().CreateObject("热能")->AddComponent<engine::Text>();
    }

    // The temporary layer of the eight attributes, in the order heat changes them.
    std::vector<int64_t> Linshi() const {
        return {u->LinshiATK(), u->LinshiMAG(), u->LinshiDEF(),  u->LinshiRES(),
                u->LinshiHPH(), u->LinshiMPH(), u->LinshiHJCT(), u->LinshiFSCT()};
    }

    engine::Context ctx;
    std::shared_ptr<Shuxing> u = std::make_shared<Shuxing>();
};

TEST_F(Tigaowendu, HeatMovesWithinTheCapAndSharesOutToTheAttributes) {
    struct Hang {
        const char* what;
        int64_t shangxian;
        int64_t wendu;
        float xiaolv;
        int32_t tianfu;  // level of talent 42
        bool huohun;     // holds 火魂强化
        int64_t shuzhi;
        int64_t houwendu;
        int64_t bian;        // each attribute's temporary change
        float zengshang;     // the temporary damage amplification
        std::string wenben;  // the heat text
    };
    const std::vector<Hang> biao = {
        // 0.00005 per point: 20 points are 0.1 % of 100 010.
        {"480 of 500, +50", 500, 480, 1.0f, 0, false, 50, 500, 100, 0.0f, "热能:500/500"},
        {"-600 from 480", 500, 480, 1.0f, 0, false, -600, 0, -2400, 0.0f, "热能:0/500"},
        // 0.00001 x 5 + 0.00005 = 0.0001 per point: 100 points are 1 %.
        {"talent 42 at level 5", 500, 0, 1.0f, 5, false, 100, 100, 1000, 0.0f, "热能:100/500"},
        {"no cap", 0, 0, 1.0f, 0, false, 100, 0, 0, 0.0f, ""},
        {"a rise is scaled", 500, 100, 2.0f, 0, false, 50, 200, 500, 0.0f, "热能:200/500"},
        {"a fall is not", 500, 300, 2.0f, 0, false, -50, 250, -250, 0.0f, "热能:250/500"},
        {"a scaled rise truncates", 500, 0, 0.5f, 0, false, 5, 2, 10, 0.0f, "热能:2/500"},
        {"火魂强化 adds the share to damage", 500, 0, 1.0f, 0, true, 200, 200, 1000, 0.01f, "热能:200/500"},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Xinjian();
        u->SetWendushangxian(h.shangxian);
        u->Wendu = h.wendu;
        u->Wenduxiaolv = h.xiaolv;
        auto& tianfu = Save::Dangqiancundang().Tianfulist;
        tianfu.clear();
        if (h.tianfu > 0) tianfu.emplace_back(Renwuid::Jin, 42, h.tianfu, 10);
        if (h.huohun)
            u->Beidongjinenglist.push_back(
                std::make_shared<Jineng>(Jinengcanshu{.id = Jinengid::Huohunqianghua}));

        u->Tigaowendu(h.shuzhi);
        EXPECT_EQ(u->Wendu, h.houwendu);
        EXPECT_EQ(Linshi(), std::vector<int64_t>(8, h.bian));
        EXPECT_NEAR(u->LinshiZengshang(), h.zengshang, 1e-6f);
        EXPECT_EQ(u->Teshutext->text, h.wenben);
    }
}

// Only the heat hero has a heat cap: a write on another unit is ignored; on the heat
// hero it is kept and the heat text redrawn.
TEST_F(Tigaowendu, OnlyTheHeatHeroTakesACap) {
    u->Wendu = 120;
    u->SetWendushangxian(500);
    EXPECT_EQ(u->Wendushangxian(), 500);
    EXPECT_EQ(u->Teshutext->text, "热能:120/500");

    const auto qita = std::make_shared<Shuxing>();
    qita->Id = Renwuid::Xialuo;
    qita->Teshutext = ctx.GetScene().CreateObject("子弹")->AddComponent<engine::Text>();
    qita->SetWendushangxian(500);
    EXPECT_EQ(qita->Wendushangxian(), 0);
    EXPECT_EQ(qita->Teshutext->text, "");
    // So no other unit ever holds heat.
    qita->Tigaowendu(100);
    EXPECT_EQ(qita->Wendu, 0);
}

}  // namespace
