#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "battle/Zhudongjineng.h"
#include "core/Hudunchixu.h"
#include "core/Playershuxing.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "effects/Chufa.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/OrderedMap.h"
#include "engine/Text.h"
#include "engine/Vector.h"
#include "equipment/Zhuangbeijineng.h"
#include "equipment/Zhuangbeishuxing.h"
#include "skills/Jineng.h"
#include "skills/Jinenganniu.h"
#include "skills/Jinengbiao.h"
#include "skills/Jinengid.h"
#include "skills/SkillClass.h"
#include "tests/battle/Yingxiongjiaju.h"

// Readable failures for the recorded hits.
static void PrintTo(const Yingxiongjiaju::Daji& d, std::ostream* os) {
    *os << "{" << d.mubiao << ", " << static_cast<int>(d.leixing) << ", " << d.yuanshi
        << (d.baoji ? ", crit" : "") << "}";
}

namespace {

using S = Shanghaileixing;
using D = Yingxiongjiaju::Daji;

// The hero of the shared fixture with the space and time skills, and the special panel
// the time skill fills.
class ShikongjinengTest : public Yingxiongjiaju {
protected:
    struct Xuanxiang {
        std::string wenben;
        engine::Vec2 weizhi;
        engine::Vec2 daxiao;
        bool operator==(const Xuanxiang&) const = default;
    };

    static SkillClass& Skill() { return *SkillClass::Instance(); }
    static bool Mianbankai() { return Skill().Teshujinengbeijing->activeSelf(); }

    // The panel's choices in the order they were made: label, place and size.
    static std::vector<Xuanxiang> Mianban() {
        std::vector<Xuanxiang> out;
        for (const auto& obj : Skill().Teshuobjlist) {
            if (!obj) continue;
            const engine::Object* label = obj->Find("按钮Button/名称Text");
            out.push_back({label != nullptr ? label->GetComponent<engine::Text>()->text : std::string(),
                           obj->GetTransform().AnchoredPosition(), obj->GetTransform().SizeDelta()});
        }
        return out;
    }

    // The button of the choice whose label starts with `qianzhui` ("停止"), held so a
    // test can press it again after the panel let it go.
    static engine::Button* Anniu(const std::string& qianzhui) {
        for (const auto& obj : Skill().Teshuobjlist) {
            if (!obj) continue;
            const engine::Object* label = obj->Find("按钮Button/名称Text");
            if (label != nullptr && label->GetComponent<engine::Text>()->text.rfind(qianzhui, 0) == 0)
                return obj->Find("按钮Button")->GetComponent<engine::Button>();
        }
        return nullptr;
    }

    // The time skill at `level`, held by the hero, cast from the hero's turn.
    std::shared_ptr<::Jineng> Shijiancaokong(int32_t level) {
        auto j = Jineng(Jinengid::Shijiancaokong, level);
        yingxiong->Zhudongjinenglist.push_back(j);
        return j;
    }

    // A battle button for `j` whose cooldown mask shows a redraw.
    static std::shared_ptr<Jinenganniu> Anniujilu(engine::Scene& scene, const std::shared_ptr<::Jineng>& j) {
        auto anniu = std::make_shared<Jinenganniu>();
        anniu->Jineng = j;
        anniu->Cdzhezhao = scene.CreateObject("冷却遮罩")->AddComponent<engine::Image>();
        anniu->Cdzhezhao->SetFillAmount(0.0f);
        return anniu;
    }

    int64_t Yuanshi(const std::string& mubiao) const {
        int64_t n = 0;
        for (const D& d : daji)
            if (d.mubiao == mubiao) n += d.yuanshi;
        return n;
    }
};

// The space skills on one neutral front-row enemy (a second one behind it keeps the
// fight going), each as a recast: once per target whatever the hits, life loss that no
// shield takes, a result-free log line, and 空间传送's death outside a boss fight. The
// stand-in passive revives a unit whose death triggers fire, as 复活 would: the skill
// must give it no chance.
TEST_F(ShikongjinengTest, SpaceSkillsActOncePerTarget) {
    struct Hang {
        const char* ming;
        int32_t id;
        bool boss = false;
        int32_t ewaicishu = 0;
        int64_t hp = 100000;
        int64_t hudun = 0;
        std::vector<D> daji = {};
        int64_t houhp = 0;
        bool cunhuo = true;
        std::string rizhi = "";
    };
    // clang-format off
    const std::vector<Hang> biao = {
        {.ming = "空间传送 outside a boss fight", .id = Jinengid::Kongjianchuansong, .houhp = 0, .cunhuo = false, .rizhi = "勇者使用了[空间传送]"},
        {.ming = "空间传送 outside a boss fight with a shield", .id = Jinengid::Kongjianchuansong, .hudun = 50000, .houhp = 0, .cunhuo = false, .rizhi = "勇者使用了[空间传送]"},
        {.ming = "空间传送 in a boss fight", .id = Jinengid::Kongjianchuansong, .boss = true, .hp = 99999, .daji = {{"怪1", S::Shengmingliushi, 49999, false}}, .houhp = 50000, .rizhi = "勇者使用了[空间传送]"},
        {.ming = "空间传送 in a boss fight past a shield", .id = Jinengid::Kongjianchuansong, .boss = true, .hudun = 80000, .daji = {{"怪1", S::Shengmingliushi, 50000, false}}, .houhp = 50000, .rizhi = "勇者使用了[空间传送]"},
        {.ming = "空间传送 in a boss fight with two extra hits", .id = Jinengid::Kongjianchuansong, .boss = true, .ewaicishu = 2, .daji = {{"怪1", S::Shengmingliushi, 50000, false}}, .houhp = 50000, .rizhi = "勇者使用了[空间传送]"},
        {.ming = "部分传送", .id = Jinengid::Bufenchuansong, .daji = {{"怪1", S::Shengmingliushi, 50000, false}}, .houhp = 50000, .rizhi = "勇者使用了[部分传送]"},
        {.ming = "部分传送 past a shield with two extra hits", .id = Jinengid::Bufenchuansong, .ewaicishu = 2, .hudun = 80000, .daji = {{"怪1", S::Shengmingliushi, 50000, false}}, .houhp = 50000, .rizhi = "勇者使用了[部分传送]"},
        {.ming = "部分传送 in a boss fight", .id = Jinengid::Bufenchuansong, .boss = true, .daji = {{"怪1", S::Shengmingliushi, 20000, false}}, .houhp = 80000, .rizhi = "勇者使用了[部分传送]"},
        {.ming = "部分传送 at 1 HP", .id = Jinengid::Bufenchuansong, .hp = 1, .daji = {{"怪1", S::Shengmingliushi, 0, false}}, .houhp = 1, .rizhi = "勇者使用了[部分传送]"},
    };
    // clang-format on
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Chongxin(2);
        const std::shared_ptr<Shuxing> m = diren[0];
        zhandou->bosszhan = h.boss;
        yingxiong->Gongjicishujiacheng = h.ewaicishu;
        m->SetDQHP(h.hp);
        m->Tianjiabuff(std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Fuhuo, .mag = 50}));
        if (h.hudun > 0) m->Tianjiahudun(h.hudun, 5, false, Hudunchixu::Zhandoujieshuqingkong, false);
        const auto jilu = beidong->daan;
        beidong->daan = [&](Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                            const Mubiao& mb) -> std::optional<Fanhuishuju> {
            if (chufa == Chufa::Siwang && jichu == m) {
                m->SetDQHP(1000);
                m->Cunhuo = true;
            }
            return jilu(chufa, jichu, mb);
        };
        beidong->jilu.clear();

        EXPECT_TRUE(Chongfang(Jineng(h.id)));
        beidong->daan = jilu;
        EXPECT_EQ(daji, h.daji);
        EXPECT_EQ(m->DQHP(), h.houhp);
        EXPECT_EQ(m->Cunhuo, h.cunhuo);
        EXPECT_EQ(m->Hudunlist.empty() ? 0 : m->Hudunlist.front().Shuzhi, h.hudun);
        EXPECT_TRUE(Youhang(h.rizhi));
        EXPECT_EQ(Youhang("怪1被击败了"), !h.cunhuo);
        // The killer answers its kill; the victim's death abilities never hear of it.
        const auto jisha = beidong->Zhi(Chufa::Jisha);
        EXPECT_EQ(jisha.size(), h.cunhuo ? 0u : 1u);
        for (const auto& j : jisha) {
            EXPECT_EQ(j.jichu, yingxiong.get());
            EXPECT_EQ(j.mubiao, m.get());
        }
        EXPECT_TRUE(beidong->Zhi(Chufa::Siwang).empty());
        EXPECT_TRUE(diren[1]->Cunhuo);
        EXPECT_EQ(diren[1]->DQHP(), 100000);
    }
}

// The cast only opens the panel: three choices at level 3 labelled, placed and sized
// for the panel, nothing paid, no log line, and the turn still the hero's. A second
// cast offers the same three again, not six.
TEST_F(ShikongjinengTest, TimeControlOffersThreeChoicesAndKeepsTheTurn) {
    const auto j = Shijiancaokong(3);
    EXPECT_FALSE(Mianbankai());
    EXPECT_FALSE(Zhudong(j));
    const std::vector<Xuanxiang> sanxiang = {
        {"倒退3回合", {-200.0f, -50.0f}, {150.0f, 100.0f}},
        {"加速3回合", {0.0f, -50.0f}, {150.0f, 100.0f}},
        {"停止3回合", {200.0f, -50.0f}, {150.0f, 100.0f}},
    };
    EXPECT_TRUE(Mianbankai());
    EXPECT_EQ(Mianban(), sanxiang);
    EXPECT_EQ(Skill().Teshujinengcontent->GetTransform().SizeDelta(), (engine::Vec2{0.0f, 320.0f}));
    EXPECT_EQ(yingxiong->DQMP(), 1000);
    EXPECT_EQ(j->DQcd, 0);
    EXPECT_TRUE(zhandou->messageQueue.empty());
    EXPECT_EQ(Dangqian(), yingxiong);

    EXPECT_FALSE(Zhudong(j));
    EXPECT_EQ(Mianban(), sanxiang);

    // The level is capped by the catalogue's 5.
    Chongxin();
    EXPECT_FALSE(Zhudong(Shijiancaokong(7)));
    EXPECT_EQ(Mianban().front().wenben, "倒退5回合");
}

// Each choice first pays the cast with the values taken when the panel opened, then does
// its work. The hero holds an extra action, so the hand-on after the choice spends that
// and runs no upkeep: what is seen is the choice's alone.
TEST_F(ShikongjinengTest, EachChoicePaysTheCastThenMovesTime) {
    struct Hang {
        const char* ming;
        const char* anniu;
        int32_t huihe = 1;                                                  // the round the cast is made in
        std::function<void(Shuxing& yingxiong, ::Jineng& j)> zhunbei = {};  // before the cast
        std::function<void(Shuxing& yingxiong, ::Jineng& j)> zhihou = {};   // between cast and choice
        int64_t mp = 975;
        int32_t cd = 25;
        int32_t houhuihe = 1;
        std::string huihewenben = "当前回合数1";
        int32_t ewai = 0;  // extra actions left
    };
    const auto Jianshao = [](int32_t n) { return [n](Shuxing& u, ::Jineng&) { u.Zuizhongcdjianshao = n; }; };
    // clang-format off
    const std::vector<Hang> biao = {
        {.ming = "rewind at round 2", .anniu = "倒退", .huihe = 2, .houhuihe = 0, .huihewenben = "当前回合数0"},
        {.ming = "rewind at round 5", .anniu = "倒退", .huihe = 5, .houhuihe = 2, .huihewenben = "当前回合数2"},
        {.ming = "accelerate", .anniu = "加速", .houhuihe = 4, .huihewenben = "当前回合数4"},
        {.ming = "stop", .anniu = "停止", .houhuihe = 1, .ewai = 3},
        // 25 - 10 rounds off: the cooldown the cast adds.
        {.ming = "a cooldown reduced", .anniu = "停止", .zhunbei = Jianshao(10), .cd = 15, .ewai = 3},
        // 25 - 30: an addition below 0 leaves the cooldown at 0, not owed.
        {.ming = "a cooldown reduced below nothing", .anniu = "停止", .zhunbei = Jianshao(30), .cd = 0, .ewai = 3},
        // Cost, cooldown and rounds as they stood at the opening.
        {.ming = "values changed after the opening", .anniu = "停止",
         .zhihou = [](Shuxing& u, ::Jineng& j) { j.Mpxh = 600; j.Level = 5; u.Zuizhongcdjianshao = 10; }, .ewai = 3},
        // The mana is not tested again: the cost takes what is left.
        {.ming = "mana spent meanwhile", .anniu = "停止", .zhihou = [](Shuxing& u, ::Jineng&) { u.SetDQMP(10); }, .mp = 0, .ewai = 3},
    };
    // clang-format on
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Chongxin();
        const auto j = Shijiancaokong(3);
        while (jisuan->huiheshu() < h.huihe) zhandou->Tiaoguohuihe(yingxiong);
        ASSERT_EQ(Dangqian(), yingxiong);
        if (h.zhunbei) h.zhunbei(*yingxiong, *j);
        ASSERT_FALSE(Zhudong(j));
        if (h.zhihou) h.zhihou(*yingxiong, *j);
        yingxiong->Ewaixingdong = 1;
        zhandou->messageQueue.clear();

        ASSERT_NE(Anniu(h.anniu), nullptr);
        EXPECT_TRUE(Anniu(h.anniu)->Click());
        EXPECT_EQ(yingxiong->DQMP(), h.mp);
        EXPECT_EQ(j->DQcd, h.cd);
        EXPECT_EQ(jisuan->huiheshu(), h.houhuihe);
        EXPECT_EQ(jisuan->huihe->text, h.huihewenben);
        EXPECT_EQ(yingxiong->Ewaixingdong, h.ewai);
        // The panel closes and the hero, still at its turn, may act; no line is logged.
        EXPECT_FALSE(Mianbankai());
        EXPECT_TRUE(Mianban().empty());
        EXPECT_EQ(Dangqian(), yingxiong);
        EXPECT_TRUE(zhandou->messageQueue.empty());
    }
}

// Stop at level 3: three more actions before anyone else's turn. The third of them ends
// the turn as any action does.
TEST_F(ShikongjinengTest, StopGivesTheLevelInExtraActions) {
    const auto j = Shijiancaokong(3);
    ASSERT_FALSE(Zhudong(j));
    ASSERT_TRUE(Anniu("停止")->Click());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(jisuan->huiheshu(), 1);
        EXPECT_EQ(Dangqian(), yingxiong);
        EXPECT_TRUE(Anniuxianshi(yingxiong));
        zhandou->Putonggongji(yingxiong);
    }
    EXPECT_EQ(Jishu("勇者使用了[普通攻击]造成100伤害"), 3);
    EXPECT_TRUE(Youhang("怪1使用了[普通攻击]造成0伤害"));
    EXPECT_EQ(jisuan->huiheshu(), 2);
}

// Accelerate at level 3: every other cooldown of the hero three rounds on, not below 0,
// each id once over the active then the passive list, the worn equipment's skills too,
// the skill's own cooldown kept at what the choice paid, and the hero's buttons redrawn.
TEST_F(ShikongjinengTest, AccelerateHurriesEveryOtherCooldown) {
    engine::Scene& scene = ctx.GetScene();
    const auto j = Shijiancaokong(3);
    auto Jn = [](int32_t id, int32_t cd) {
        auto x = std::make_shared<::Jineng>();
        x->Id = id;
        x->Cd = 10;
        x->DQcd = cd;
        return x;
    };
    const auto a = Jn(Jinengid::Huoqiushu, 10), a2 = Jn(Jinengid::Huoqiushu, 10);
    const auto b = Jn(Jinengid::Mofafeidan, 2);
    const auto c = Jn(Jinengid::Bingqiangshu, 0);
    const auto p = Jn(Jinengid::Dugongji, 4), p2 = Jn(Jinengid::Huoqiushu, 6),
               p3 = Jn(Jinengid::Bingqiangshu, 3);
    yingxiong->Zhudongjinenglist.insert(yingxiong->Zhudongjinenglist.end(), {a, a2, b, c});
    yingxiong->Beidongjinenglist = {p, p2, p3};
    auto zhuangbei = std::make_shared<Zhuangbeishuxing>();
    zhuangbei->Zhuangbeijineng.resize(2);
    zhuangbei->Zhuangbeijineng[0].Dqcd = 5;
    zhuangbei->Zhuangbeijineng[1].Dqcd = 1;
    yingxiong->youxizhuangbei.push_back(zhuangbei);
    const auto anniu = Anniujilu(scene, a);
    yingxiong->Wanjiazhushuxing.lock()->anniuobjlist.push_back(anniu);

    ASSERT_FALSE(Zhudong(j));
    yingxiong->Ewaixingdong = 1;  // no upkeep after the choice, as above
    ASSERT_TRUE(Anniu("加速")->Click());
    EXPECT_EQ(j->DQcd, 25);
    EXPECT_EQ(a->DQcd, 7);
    EXPECT_EQ(a2->DQcd, 10);  // the same id, already hurried
    EXPECT_EQ(b->DQcd, 0);
    EXPECT_EQ(c->DQcd, 0);
    EXPECT_EQ(p->DQcd, 1);
    EXPECT_EQ(p2->DQcd, 6);  // the id of an active skill hurried before
    EXPECT_EQ(p3->DQcd, 0);  // its active namesake was ready, so this one is the first
    EXPECT_EQ(zhuangbei->Zhuangbeijineng[0].Dqcd, 2);
    EXPECT_EQ(zhuangbei->Zhuangbeijineng[1].Dqcd, 0);
    EXPECT_FLOAT_EQ(anniu->Cdzhezhao->FillAmount(), 0.7f);
}

// The button pressed for the cast is redrawn with the cooldown the choice paid.
TEST_F(ShikongjinengTest, TheCastsOwnButtonShowsTheCooldownPaid) {
    const auto j = Shijiancaokong(1);
    const auto anniu = Anniujilu(ctx.GetScene(), j);
    ASSERT_FALSE(Zhudongjineng::Instance()->Jineng(anniu, yingxiong, nullptr, true));
    EXPECT_FLOAT_EQ(anniu->Cdzhezhao->FillAmount(), 0.0f);
    ASSERT_TRUE(Anniu("停止")->Click());
    EXPECT_EQ(j->DQcd, 25);
    EXPECT_FLOAT_EQ(anniu->Cdzhezhao->FillAmount(), 1.0f);
}

// The panel's choices belong to the turn that offered them. Ending the turn another way
// closes the panel, and a press that comes later, even in the same frame with the hero's
// turn come round again, changes nothing.
TEST_F(ShikongjinengTest, AChoiceLeftOpenDiesWithItsTurn) {
    const auto j = Shijiancaokong(3);
    ASSERT_FALSE(Zhudong(j));
    engine::Button* tingzhi = Anniu("停止");
    zhandou->Tiaoguohuihe(yingxiong);
    EXPECT_FALSE(Mianbankai());
    EXPECT_TRUE(Mianban().empty());
    ASSERT_EQ(jisuan->huiheshu(), 2);
    ASSERT_EQ(Dangqian(), yingxiong);

    const auto rizhi = Rizhi();
    tingzhi->Click();
    EXPECT_EQ(yingxiong->DQMP(), 1000);
    EXPECT_EQ(j->DQcd, 0);
    EXPECT_EQ(yingxiong->Ewaixingdong, 0);
    EXPECT_EQ(Rizhi(), rizhi);
    EXPECT_EQ(Dangqian(), yingxiong);
}

// A second hero opens the panel again in the frame the first one's choices were let go:
// those old buttons, still there until the frame ends, act for nobody.
TEST_F(ShikongjinengTest, AnOldChoiceActsForNobodyWhenTheTurnHasPassed) {
    Qingkong();
    yingxiong = Yingxiong("勇者", 10000, 100, 10);
    const auto tongban = Yingxiong("同伴", 10000, 100, 10);
    diren = {Diren("怪1", 100000, 0, 5)};
    Kaishi();
    for (const auto& u : {yingxiong, tongban}) {
        u->SetGDMP(1000);
        u->SetDQMP(1000);
    }
    const auto j = Shijiancaokong(3);
    ASSERT_FALSE(Zhudong(j));
    engine::Button* tingzhi = Anniu("停止");
    zhandou->Putonggongji(yingxiong);
    ASSERT_EQ(Dangqian(), tongban);

    const auto j2 = Jineng(Jinengid::Shijiancaokong, 3);
    ASSERT_FALSE(Zhudongjineng::Instance()->Jineng(nullptr, tongban, j2, true));
    ASSERT_TRUE(Mianbankai());
    tingzhi->Click();
    EXPECT_EQ(yingxiong->DQMP(), 1000);
    EXPECT_EQ(yingxiong->Ewaixingdong, 0);
    EXPECT_EQ(j->DQcd, 0);
    EXPECT_EQ(tongban->DQMP(), 1000);
    EXPECT_EQ(tongban->Ewaixingdong, 0);
    EXPECT_EQ(Dangqian(), tongban);
    EXPECT_EQ(Mianban().size(), 3u);  // the second hero's own choices are still offered
}

// Two presses before the frame lets the buttons go act once, even when the hero, acting
// again, has opened the panel anew in between.
TEST_F(ShikongjinengTest, TwoPressesInOneFrameActOnce) {
    const auto j = Shijiancaokong(3);
    ASSERT_FALSE(Zhudong(j));
    engine::Button* tingzhi = Anniu("停止");
    ASSERT_TRUE(tingzhi->Click());
    ASSERT_EQ(yingxiong->Ewaixingdong, 2);
    tingzhi->Click();
    j->DQcd = 0;  // cast it again at once
    ASSERT_FALSE(Zhudong(j));
    ASSERT_TRUE(Mianbankai());
    tingzhi->Click();
    EXPECT_EQ(yingxiong->DQMP(), 975);
    EXPECT_EQ(yingxiong->Ewaixingdong, 2);
    EXPECT_EQ(Mianban().size(), 3u);
}

// A won fight closes the panel; a press afterwards neither pays nor settles the fight a
// second time (no second skill point, no end panel built again).
TEST_F(ShikongjinengTest, AChoiceLeftOpenDiesWithTheFight) {
    diren[0]->SetDQHP(50);
    const auto j = Shijiancaokong(3);
    ASSERT_FALSE(Zhudong(j));
    engine::Button* tingzhi = Anniu("停止");
    zhandou->Putonggongji(yingxiong);
    ASSERT_FALSE(zhandou->zhandoukaishi);
    EXPECT_FALSE(Mianbankai());
    EXPECT_TRUE(Mianban().empty());

    const int32_t jinengdian = yingxiong->Jinengdian;
    const auto rizhi = Rizhi();
    const auto jieshu = Jieshuanniu();
    tingzhi->Click();
    EXPECT_EQ(yingxiong->Jinengdian, jinengdian);
    EXPECT_EQ(yingxiong->DQMP(), 1000);
    EXPECT_EQ(yingxiong->Ewaixingdong, 0);
    EXPECT_EQ(Rizhi(), rizhi);
    EXPECT_EQ(Jieshuanniu(), jieshu);

    // Settling a fight closes the panel whichever way the fight ended.
    Chongxin();
    ASSERT_FALSE(Zhudong(Shijiancaokong(3)));
    zhandou->Jiance(false, true);
    EXPECT_FALSE(Mianbankai());
    EXPECT_TRUE(Mianban().empty());
}

// The guard itself, as the panel's other choices use it: a press may act for its caster
// once, in the caster's turn of a running fight, while the panel that offered it is open.
TEST_F(ShikongjinengTest, TheGuardLetsAChoiceActOnceInItsCastersTurn) {
    struct Hang {
        const char* ming;
        std::function<void()> zhihou;  // between the button's making and its press
        bool keyong;
    };
    const std::vector<Hang> biao = {
        {"as made", [] {}, true},
        {"the panel cleared", [] { Zhudongjineng::Instance()->Qingchuteshujineng(); }, false},
        {"the caster fallen", [this] { yingxiong->Cunhuo = false; }, false},
        {"another unit's turn", [this] { zhandou->DQxingdong = 1; }, false},
        {"the fight over", [this] { zhandou->zhandoukaishi = false; }, false},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Chongxin();
        Zhudongjineng* zhudong = Zhudongjineng::Instance();
        zhudong->Dakaiteshujineng();
        const Zhudongjineng::Xuanzeshouwei shouwei = zhudong->Shouwei(yingxiong);
        h.zhihou();
        EXPECT_EQ(zhudong->Xuanzekeyong(shouwei), h.keyong ? yingxiong : nullptr);
        // Never twice.
        EXPECT_EQ(zhudong->Xuanzekeyong(shouwei), nullptr);
    }
}

// Each description names the figures of its effect, the level as "(k*技能等级)", a share
// of the target as "(目标k%...)", and, last, that the fight's end keeps the cooldown.
TEST(ShikongjinengmiaoshuTest, EachDescriptionNamesTheFiguresOfItsEffect) {
    struct Hang {
        int32_t id;
        std::vector<std::string> yao;
    };
    const std::vector<Hang> biao = {
        {Jinengid::Kongjianchuansong, {"立即死亡", "[复活]", "首领战", "(目标50%当前生命值)的生命流失"}},
        {Jinengid::Bufenchuansong, {"(目标50%当前生命值)的生命流失", "首领战", "(目标20%当前生命值)"}},
        {Jinengid::Shijiancaokong,
         {"消耗法力", "结束回合", "倒退(1*技能等级)回合", "当前回合数减少(1*技能等级)",
          "加速(1*技能等级)回合", "其他技能和装备技能的冷却减少(1*技能等级)回合",
          "当前回合数增加(1*技能等级)", "停止(1*技能等级)回合", "额外行动(1*技能等级)次"}},
    };
    const engine::OrderedMap<int32_t, ::Jineng> cat = Jinengbiao::Jianli();
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.id);
        const ::Jineng* row = cat.Find(h.id);
        ASSERT_NE(row, nullptr);
        const std::string& m = row->Miaoshu;
        ASSERT_FALSE(m.empty());
        for (const std::string& yao : h.yao) EXPECT_NE(m.find(yao), std::string::npos) << yao;
        for (std::size_t at = m.find("技能等级"); at != std::string::npos; at = m.find("技能等级", at + 1)) {
            EXPECT_EQ(m.compare(at - 1, 1, "*"), 0) << m;
            EXPECT_EQ(m.compare(at + std::string("技能等级").size(), 1, ")"), 0) << m;
        }
        EXPECT_EQ(m.find("\n\n"), std::string::npos) << m;
        EXPECT_TRUE(row->ZhandoujieshubaoliuCd);
        const std::string mo = "\n战斗结束不会重置技能冷却";
        EXPECT_EQ(m.rfind(mo), m.size() - mo.size()) << m;
    }
}

}  // namespace
