#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Playershuxing.h"
#include "core/Shuxing.h"
#include "engine/Color.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "skills/Jineng.h"
#include "skills/Jinenganniu.h"
#include "skills/SkillClass.h"
#include "tests/skills/Jinengchangjing.h"

namespace {

using jinengchangjing::Changjing;
using jinengchangjing::Jinengjilu;

engine::Vec2 Weizhi(const engine::Ref<engine::Object>& obj) {
    return obj->GetTransform().AnchoredPosition();
}

// Place p = i + 1 of each active skill: three to a row, 260 apart, rows 105 apart from
// y = 65; place 0 is the normal attack's. The container is 230 high up to five buttons
// and grows by a row of 105 at the sixth and at every third after it.
TEST(ChongjianjinengTest, ButtonsStandAfterTheNormalAttackAndTheContainerGrows) {
    struct Case {
        int32_t shu;
        std::vector<engine::Vec2> weizhi;
        float gao;
    };
    const Case cases[] = {
        {0, {}, 230.0f},
        {5, {{0, 65}, {260, 65}, {-260, -40}, {0, -40}, {260, -40}}, 230.0f},
        {6, {{0, 65}, {260, 65}, {-260, -40}, {0, -40}, {260, -40}, {-260, -145}}, 335.0f},
        {7, {{0, 65}, {260, 65}, {-260, -40}, {0, -40}, {260, -40}, {-260, -145}, {0, -145}}, 335.0f},
        {9,
         {{0, 65},
          {260, 65},
          {-260, -40},
          {0, -40},
          {260, -40},
          {-260, -145},
          {0, -145},
          {260, -145},
          {-260, -250}},
         440.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shu);
        Changjing cj;
        std::shared_ptr<Shuxing> u = cj.Yingxiong();
        for (int32_t i = 0; i < c.shu; ++i) u->Zhudongjinenglist.push_back(Jinengjilu(i));
        cj.skill->Chongjianjineng(u);
        ASSERT_EQ(u->Zhudonganniulist.size(), c.weizhi.size());
        for (std::size_t i = 0; i < c.weizhi.size(); ++i) {
            EXPECT_EQ(Weizhi(u->Zhudonganniulist[i]).x, c.weizhi[i].x) << i;
            EXPECT_EQ(Weizhi(u->Zhudonganniulist[i]).y, c.weizhi[i].y) << i;
            EXPECT_FALSE(u->Zhudonganniulist[i]->activeSelf());  // the battle shows the acting hero's
        }
        // Each new button goes first, so the last skill's button leads the container.
        engine::Object* rongqi = cj.skill->shifangjinengncontent.Get();
        if (c.shu > 0) {
            EXPECT_EQ(rongqi->GetChild(0), u->Zhudonganniulist.back().Get());
        }
        EXPECT_EQ(rongqi->GetTransform().SizeDelta().y, c.gao);
        EXPECT_EQ(rongqi->GetTransform().SizeDelta().x, 0.0f);
    }
}

TEST(ChongjianjinengTest, RecordsLinkTheirSkillBothWaysAndAPressCastsIt) {
    Changjing cj;
    std::shared_ptr<Shuxing> u = cj.Yingxiong();
    auto binding = u->Wanjiazhushuxing.lock();
    // The normal attack's record, built by the run start, has no skill and stays.
    auto pugong = std::make_shared<Jinenganniu>();
    binding->anniuobjlist.push_back(pugong);
    auto chi = Jinengjilu(3);
    chi->Name = "火球术+2";  // a pool copy with extra levels shows its plain name
    auto kaiguan = Jinengjilu(4);
    kaiguan->Jihuojineng = Jihuoxingjineng::Jihuo;
    kaiguan->Mpxh = 30;
    u->Zhudongjinenglist = {chi, kaiguan};
    cj.skill->Chongjianjineng(u);

    ASSERT_EQ(binding->anniuobjlist.size(), 3u);
    EXPECT_EQ(binding->anniuobjlist[0], pugong);
    const std::shared_ptr<Jinenganniu> a = binding->anniuobjlist[1];
    const std::shared_ptr<Jinenganniu> b = binding->anniuobjlist[2];
    EXPECT_EQ(a->Jineng, chi);
    EXPECT_EQ(chi->Jinenganniu.lock(), a);
    EXPECT_EQ(kaiguan->Jinenganniu.lock(), b);
    EXPECT_EQ(a->Button, u->Zhudonganniulist[0]);
    EXPECT_EQ(a->Buttontext->text, "火球术");
    EXPECT_EQ(b->Buttontext->text, "技能4");
    EXPECT_EQ(b->Chongnengtext->text, "激活");
    EXPECT_EQ(a->Chongnengtext->text, "");
    EXPECT_TRUE(a->BaoliuChongnengwenben);
    EXPECT_EQ(a->Cdtext->text, "1");
    ASSERT_NE(a->Xiaohaotext.Get(), nullptr);
    ASSERT_NE(a->Chongnengtupian.Get(), nullptr);

    // Shown and pressed as in a fight: the cast gets the button's own record, the unit,
    // no separate skill and an active use.
    binding->XianshiButton(true);
    ASSERT_TRUE(Changjing::Dian(b->Button.Get(), ""));
    ASSERT_EQ(cj.jilu.anxia.size(), 1u);
    EXPECT_EQ(cj.jilu.anxia[0].anniu, b);
    EXPECT_EQ(cj.jilu.anxia[0].jichu, u.get());
    EXPECT_FALSE(cj.jilu.anxia[0].chuanrujineng);
    EXPECT_TRUE(cj.jilu.anxia[0].zhudongshiyong);
}

// A rebuild drops the unit's old records and objects; after a replacement no record is
// left pointing at the skill that went, and its button is gone once the frame ends.
TEST(ChongjianjinengTest, ARebuildAfterAReplacementLeavesNoRecordOfTheOldSkill) {
    Changjing cj;
    std::shared_ptr<Shuxing> u = cj.Yingxiong();
    u->Jinengdian = 3;
    for (int32_t i = 0; i < 5; ++i) u->Zhudongjinenglist.push_back(Jinengjilu(i));
    cj.skill->Chongjianjineng(u);
    const std::shared_ptr<Jineng> jiu = u->Zhudongjinenglist[2];
    const std::weak_ptr<Jinenganniu> jiuanniu = jiu->Jinenganniu;
    const engine::Ref<engine::Object> jiuduixiang = u->Zhudonganniulist[2];
    ASSERT_FALSE(jiuanniu.expired());

    auto xin = Jinengjilu(50);
    cj.skill->Tianjiajineng(u, xin, 1, 1, 0, false, false);  // the list is full: the window opens
    ASSERT_EQ(cj.skill->objliebiao.size(), 5u);
    ASSERT_TRUE(Changjing::Dian(cj.skill->objliebiao[2].Get(), "替换技能button"));
    cj.Zhen();

    EXPECT_EQ(u->Zhudongjinenglist[2], xin);
    const auto binding = u->Wanjiazhushuxing.lock();
    ASSERT_EQ(binding->anniuobjlist.size(), 5u);
    for (const auto& anniu : binding->anniuobjlist) {
        EXPECT_NE(anniu->Jineng, jiu);
        EXPECT_NE(std::find(u->Zhudongjinenglist.begin(), u->Zhudongjinenglist.end(), anniu->Jineng),
                  u->Zhudongjinenglist.end());
    }
    EXPECT_TRUE(jiuduixiang.IsDestroyed());
    EXPECT_TRUE(jiuanniu.expired());
    EXPECT_EQ(u->Zhudonganniulist.size(), 5u);
    EXPECT_EQ(cj.skill->shifangjinengncontent->ChildCount(), 5);
}

// The redraw: the cooldown text shows the full cooldown, the mask the share left, and the
// charge images change only while the skill charges.
TEST(ChongjianjinengTest, RedrawShowsTheCooldownAndTheCharge) {
    struct Case {
        int32_t cd, dqcd;
        float chongneng;
        int32_t dqcdhou;
        float zhezhao;
        bool hong;
        float tiao;
    };
    const Case cases[] = {
        {4, 3, 0.0f, 3, 0.75f, false, 0.5f}, {4, -1, 0.0f, 0, 0.0f, false, 0.5f},
        {0, 3, 0.0f, 3, 0.0f, false, 0.5f},  {3, 1, 0.4f, 1, 1.0f / 3.0f, true, 0.4f},
        {2, 2, 1.0f, 2, 1.0f, true, 1.0f},   {5, 0, -0.5f, 0, 0.0f, false, 0.5f},
    };
    for (const Case& c : cases) {
        engine::Context ctx;
        auto obj = [&ctx](const char* name) { return ctx.GetScene().CreateObject(name); };
        auto jineng = Jinengjilu(1);
        jineng->Cd = c.cd;
        jineng->DQcd = c.dqcd;
        jineng->Chongnengbaifenbi = c.chongneng;
        engine::Image* zhezhao = obj("冷却遮罩")->AddComponent<engine::Image>();
        engine::Image* kuang = obj("充能上限Image")->AddComponent<engine::Image>();
        engine::Image* tiao = obj("充能图片Image")->AddComponent<engine::Image>();
        tiao->SetFillAmount(0.5f);
        engine::Text* cdtext = obj("技能冷却text")->AddComponent<engine::Text>();
        Jinenganniu anniu(jineng, nullptr, nullptr, cdtext, nullptr, nullptr, zhezhao, kuang, tiao, true);
        anniu.UIgengxin();
        EXPECT_EQ(jineng->DQcd, c.dqcdhou);
        EXPECT_EQ(cdtext->text, std::to_string(c.cd));
        EXPECT_FLOAT_EQ(zhezhao->FillAmount(), c.zhezhao);
        EXPECT_EQ(kuang->color, c.hong ? (engine::Color{1, 0, 0, 1}) : engine::Color::White());
        EXPECT_EQ(tiao->color, c.hong ? (engine::Color{0, 1, 0, 1}) : engine::Color::White());
        EXPECT_FLOAT_EQ(tiao->FillAmount(), c.tiao);
    }

    // Without a mask (an enemy's turn) or without a skill (normal attack, skip) nothing
    // is touched.
    engine::Context ctx;
    auto jineng = Jinengjilu(1);
    jineng->DQcd = -4;
    engine::Text* cdtext = ctx.GetScene().CreateObject("t")->AddComponent<engine::Text>();
    Jinenganniu dirende(jineng, nullptr, nullptr, cdtext, nullptr, nullptr, nullptr, nullptr, nullptr, true);
    dirende.UIgengxin();
    EXPECT_EQ(jineng->DQcd, -4);
    EXPECT_EQ(cdtext->text, "");
    engine::Image* zhezhao = ctx.GetScene().CreateObject("m")->AddComponent<engine::Image>();
    Jinenganniu pugong(nullptr, nullptr, nullptr, cdtext, nullptr, nullptr, zhezhao, nullptr, nullptr, false);
    pugong.UIgengxin();
    EXPECT_EQ(zhezhao->FillAmount(), 1.0f);
    EXPECT_EQ(cdtext->text, "");
}

}  // namespace
