/*
 * Drives the difficulty, map and start panels of a run through a real scene and checks what the
 * player would see and what state is left behind. The tests are mostly tables: each row sets the
 * world and the cleared record, makes a call or clicks a button, then reads labels, texts, flags
 * and positions back. Rows within a test share one scene, so values are dirtied or cleared before
 * the call and a frame is run where old buttons must go. Records decide which difficulties are
 * listed, the choice sets mode and coefficients, and the start reads that choice together with the
 * party.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Jisuan.h"
#include "core/Player.h"
#include "core/Shuxing.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "runs/Duorenzhandou.h"
#include "runs/Moshi.h"
#include "runs/Nanduxuanze.h"
#include "runs/Shijieleixing.h"
#include "runs/Tiaozhan.h"
#include "runs/Xuanren.h"
#include "tests/runs/Maoxianchangjing.h"

namespace {

using maoxianchangjing::Changjing;
using W = Shijieleixing;

// GoogleTest constructs a new fixture for each TEST_F, so a scene and slot built by the Changjing
// base are not carried from one test to the next. Rows inside one test do share them.
class NanduxuanzeTest : public ::testing::Test, public Changjing {};

// Expected labels of consecutive difficulties, both ends included: Nandu(0, 4) gives five labels,
// 难度0 to 难度4. It gives an empty list when `from` is above `to`.
std::vector<std::string> Nandu(int32_t from, int32_t to) {
    std::vector<std::string> out;
    for (int32_t i = from; i <= to; ++i) out.push_back(engine::Format::Compose("难度{0}", i));
    return out;
}

// Each row chooses one difficulty and checks the numbers it leads to. In the table `ndxs` is 1 +
// 0.1 × n in all modes, while `nd` follows n in the normal mode and stays 1.5 in the two special
// spaces.
TEST_F(NanduxuanzeTest, CoefficientsAndTheShownDifficultyByModeAndWorld) {
    struct Hang {
        Moshi moshi;
        int32_t n;
        W shijie;
        float ndxs, jcnd, nd;
        int64_t baifenbi;
        bool wushuxing, teshujiesuan;
    };
    // The shown percentage is ndxs × nd × 100: normal difficulty 3 gives 1.3 × 2.1 × 100 = 273,
    // and difficulty 57 gives 6.7 × 39.9 × 100 = 26733. The two rows with n = 3 differ in world
    // and in `jcnd` (1.75 against 3.0), yet show the same percentage, so `jcnd` has no part in it.
    // The last row must stay last, because the check after the loop builds on the values it
    // leaves.
    const std::vector<Hang> biao = {
        // The home world's base difficulties up to 5; another world takes the difficulty.
        {Moshi::Changgui, 0, W::Yuanshishijie, 1.0f, 0.0f, 0.6f, 60, false, false},
        {Moshi::Changgui, 1, W::Yuanshishijie, 1.1f, 0.5f, 1.0f, 110, false, false},
        {Moshi::Changgui, 2, W::Yuanshishijie, 1.2f, 1.0f, 1.4f, 168, false, false},
        {Moshi::Changgui, 3, W::Yuanshishijie, 1.3f, 1.75f, 2.1f, 273, false, false},
        {Moshi::Changgui, 4, W::Yuanshishijie, 1.4f, 2.5f, 2.8f, 392, false, false},
        {Moshi::Changgui, 5, W::Yuanshishijie, 1.5f, 3.5f, 3.5f, 525, false, false},
        {Moshi::Changgui, 3, W::Chihunxing, 1.3f, 3.0f, 2.1f, 273, false, false},
        {Moshi::Changgui, 10, W::Yuanshishijie, 2.0f, 10.0f, 7.0f, 1400, false, false},
        {Moshi::Changgui, 57, W::Chihunxing, 6.7f, 57.0f, 39.9f, 26733, false, false},
        {Moshi::hunluankongjian, 0, W::Yuanshishijie, 1.0f, 1.0f, 1.5f, 150, true, false},
        {Moshi::hunluankongjian, 4, W::Yuanshishijie, 1.4f, 1.0f, 1.5f, 210, true, false},
        {Moshi::hunluankongjian, 5, W::Chihunxing, 1.5f, 1.0f, 1.5f, 225, true, false},
        {Moshi::yuanshikongjian, 0, W::Yuanshishijie, 1.0f, 1.0f, 1.5f, 150, true, true},
        {Moshi::yuanshikongjian, 5, W::Yuanshishijie, 1.5f, 1.0f, 1.5f, 225, true, true},
        {Moshi::yuanshikongjian, 10, W::Chihunxing, 2.0f, 1.0f, 1.5f, 300, true, true},
    };
    Jisuan* jisuan = Jisuan::Instance();
    for (const Hang& h : biao) {
        SCOPED_TRACE(std::to_string(static_cast<int32_t>(h.moshi)) + " " + std::to_string(h.n) + " " +
                     std::to_string(static_cast<int32_t>(h.shijie)));
        Cundang().DQshijie = h.shijie;
        // Floor, stage and the flag below get values a finished run could leave, so the zeros and
        // the false expected further down can come from nothing but the choice itself.
        jisuan->Setfloor(7);
        jisuan->wujinjieduan = 2;
        nandu->wubaocunmoshi = true;
        nandu->Diyizhangxuanzenandu(h.moshi, h.n);
        EXPECT_EQ(nandu->dangqianmoshi, h.moshi);
        EXPECT_EQ(nandu->nandu, h.n);
        EXPECT_FLOAT_EQ(nandu->ndxs, h.ndxs);
        EXPECT_FLOAT_EQ(nandu->jcnd, h.jcnd);
        EXPECT_FLOAT_EQ(nandu->nd, h.nd);
        EXPECT_EQ(nandu->Xianshinanduzhi(), h.baifenbi);
        // The newlines on both sides make the search match a whole line of the description, with
        // another line before it, and not a fragment of one.
        EXPECT_NE(nandu->moshishuomingtext->text.find("\n难度:" + std::to_string(h.baifenbi) + "%\n"),
                  std::string::npos)
            << nandu->moshishuomingtext->text;
        EXPECT_EQ(nandu->wushuxingmoshi, h.wushuxing);
        EXPECT_EQ(nandu->teshujiesuanmoshi, h.teshujiesuan);
        EXPECT_FALSE(nandu->wubaocunmoshi);
        EXPECT_EQ(jisuan->floor(), 0);
        EXPECT_EQ(jisuan->wujinjieduan, 0);
        EXPECT_EQ(Zhandou::Instance()->tongguancengshu, h.shijie == W::Chihunxing ? 75 : 50);
    }

    // A mode without coefficients of its own keeps those it finds, and clears the flags.
    nandu->Nanduxishu(Moshi::wujin, 9, 4.0f);
    // The last table row left 2.0, 1.0 and 1.5 with both flags set. The call changes the
    // difficulty to 9, but neither the 9 nor the 4.0 passed to it reaches the three coefficients,
    // and both flags drop to false.
    EXPECT_EQ(nandu->nandu, 9);
    EXPECT_FLOAT_EQ(nandu->ndxs, 2.0f);
    EXPECT_FLOAT_EQ(nandu->jcnd, 1.0f);
    EXPECT_FLOAT_EQ(nandu->nd, 1.5f);
    EXPECT_FALSE(nandu->wushuxingmoshi);
    EXPECT_FALSE(nandu->teshujiesuanmoshi);
}

// Compares the complete text, so wording, line order and the presence or absence of the closing
// newline all count. The first-clear line appears in the home world when the chosen difficulty
// lies above the normal record: 2 against -1 shows it, 2 against 3 does not. A record of -1 stands
// for nothing cleared, which keeps difficulty 0 above it.
TEST_F(NanduxuanzeTest, TheDescriptionOfTheChosenDifficulty) {
    struct Hang {
        const char* ming;
        W shijie;
        int32_t zuigao;  // the normal mode's record in that world
        Moshi moshi;
        int32_t n;
        std::string wenben;
    };
    const std::vector<Hang> biao = {
        {"first clear at home", W::Yuanshishijie, -1, Moshi::Changgui, 2,
         "通关层数:50\n难度:168%\n通关奖励:水晶,经验\n首通奖励:水晶,活性水晶,宝物,技能\n"},
        {"repeat clear at home", W::Yuanshishijie, 3, Moshi::Changgui, 2,
         "通关层数:50\n难度:168%\n通关奖励:水晶,经验\n"},
        {"another world has no first-clear rewards", W::Chihunxing, -1, Moshi::Changgui, 3,
         "通关层数:75\n难度:273%\n通关奖励:红水晶,经验\n"},
        {"mode 7 past the normal record", W::Yuanshishijie, 5, Moshi::hunluankongjian, 4,
         "通关层数:50\n难度:210%\n通关奖励:潜力宝石,活性水晶\n[基础属性模式]\n关卡特性:\n"
         "学习技能列表为所有技能\n每次通关后混乱空间和原始空间奖励永久增加"},
        // The first-clear line reads the normal mode's record in every mode.
        {"mode 8 above the normal record", W::Yuanshishijie, 4, Moshi::yuanshikongjian, 5,
         "通关层数:50\n难度:225%\n通关奖励:水晶,活性水晶\n首通奖励:水晶,活性水晶,宝物\n[基础属性模式]"
         "\n关卡特性:\n"
         "初始属性,无任何加成,无开局增益\n每次通关后混乱空间和原始空间奖励永久增加"},
    };
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.ming);
        Cundang().DQshijie = h.shijie;
        // The setter takes no world, so the current world has to be set before it.
        Cundang().SetDangqianShijieZuigaoNandu(h.zuigao);
        // Hidden again for each row, since the previous choice left it shown and the check below
        // would pass without the call doing anything.
        nandu->nandushuomingbeijing->SetActive(false);
        nandu->Diyizhangxuanzenandu(h.moshi, h.n);
        EXPECT_EQ(nandu->moshishuomingtext->text, h.wenben);
        EXPECT_TRUE(nandu->nandushuomingbeijing->activeSelf());
    }
}

// A record r opens the difficulties 0 to r + 1. Up to r = 8 they are listed singly, ten buttons at
// most; from r = 9 they fold into groups of ten, (r + 1) / 10 + 1 of them in whole numbers. A
// record of 38 therefore gives 39 / 10 + 1 = 4 groups.
TEST_F(NanduxuanzeTest, TheDifficultyListGrowsWithTheRecordAndFoldsPastEight) {
    struct Hang {
        Moshi moshi;
        int32_t zuigao;
        std::vector<std::string> biaoqian;
    };
    const std::vector<Hang> biao = {
        {Moshi::Changgui, -1, {"难度0"}},
        {Moshi::Changgui, 3, Nandu(0, 4)},
        {Moshi::Changgui, 8, Nandu(0, 9)},
        {Moshi::Changgui, 9, {"难度0-9", "难度10-19"}},
        {Moshi::Changgui, 38, {"难度0-9", "难度10-19", "难度20-29", "难度30-39"}},
        // Each special space reads its own record.
        {Moshi::hunluankongjian, 2, Nandu(0, 3)},
        {Moshi::yuanshikongjian, -1, {"难度0"}},
    };
    nandu->Xianshinandu();
    for (const Hang& h : biao) {
        SCOPED_TRACE(std::to_string(static_cast<int32_t>(h.moshi)) + " " + std::to_string(h.zuigao));
        // Removes what earlier rows recorded, so that a list built from the wrong mode's record
        // cannot match by luck. The setters below have to cope with the empty list.
        Cundang().Shijielist.clear();
        if (h.moshi == Moshi::hunluankongjian) Cundang().SetDangqianShijieZuigaohunluanNandu(h.zuigao);
        if (h.moshi == Moshi::yuanshikongjian) Cundang().SetDangqianShijieZuigaoyuanshiNandu(h.zuigao);
        if (h.moshi == Moshi::Changgui) Cundang().SetDangqianShijieZuigaoNandu(h.zuigao);
        nandu->Dianjichangguimoshi(h.moshi);
        // Zero frames means the builder had already finished when the call returned, so short
        // lists need no waiting.
        EXPECT_EQ(Dengjianli(), 0);
        EXPECT_EQ(Nandubiaoqian(), h.biaoqian);
        EXPECT_TRUE(nandu->Changguimoshibeijing->activeSelf());
        // The height is the same for one button as for ten in four rows. The long list in the next
        // test is the case where it grows.
        EXPECT_EQ(nandu->Zhediecontent->GetTransform().SizeDelta().y, 800.0f);
        // The next row replaces these buttons; a frame lets objects already marked for destruction
        // really go.
        Zhen();
    }

    // The buttons sit on a grid of three, named after their labels.
    Cundang().SetDangqianShijieZuigaoNandu(8);
    nandu->Dianjichangguimoshi(Moshi::Changgui);
    const std::vector<engine::Object*> anniu = Huode(nandu->nanduanniulist);
    ASSERT_EQ(anniu.size(), 10u);
    EXPECT_EQ(anniu[4]->name, "难度4");
    EXPECT_EQ(anniu[0]->GetParent(), nandu->Zhediecontent.Get());
    // Column is k % 3 and row is k / 3, with x = -180 + 180 × column and y = -90 - 100 × row.
    // Button 9 is column 0 of row 3, which gives (-180, -390).
    const std::vector<std::pair<int, engine::Vec2>> weizhi = {{0, {-180.0f, -90.0f}},
                                                              {1, {0.0f, -90.0f}},
                                                              {2, {180.0f, -90.0f}},
                                                              {4, {0.0f, -190.0f}},
                                                              {9, {-180.0f, -390.0f}}};
    for (const auto& [k, w] : weizhi) EXPECT_EQ(Weizhi(anniu[static_cast<std::size_t>(k)]), w) << k;

    // A group lists its ten difficulties, up to the first one not yet cleared.
    Cundang().SetDangqianShijieZuigaoNandu(38);
    nandu->Dianjichangguimoshi(Moshi::Changgui);
    // With 38 cleared the first open difficulty is 39, the end of this group, so the group is
    // full. The record of 9 used next opens 10, and its second group holds that single entry.
    ASSERT_TRUE(Dian(Nanduanniu("难度30-39")));
    EXPECT_EQ(Nandubiaoqian(), Nandu(30, 39));
    Zhen();
    Cundang().SetDangqianShijieZuigaoNandu(9);
    nandu->Dianjichangguimoshi(Moshi::Changgui);
    ASSERT_TRUE(Dian(Nanduanniu("难度10-19")));
    EXPECT_EQ(Nandubiaoqian(), std::vector<std::string>{"难度10"});
    // A difficulty button chooses its difficulty in its mode.
    ASSERT_TRUE(Dian(Nanduanniu("难度10")));
    EXPECT_EQ(nandu->nandu, 10);
    EXPECT_EQ(nandu->dangqianmoshi, Moshi::Changgui);
}

// Covers the state between click and finished list, when `nanduxiecheng` is still running and the
// shared list is only partly filled.
TEST_F(NanduxuanzeTest, ALongListIsBuiltOverFramesAndIgnoresClicksMeanwhile) {
    // 25 groups: 15 buttons inside the click, the other 10 on the next frame.
    Cundang().SetDangqianShijieZuigaoNandu(240);
    nandu->Xianshinandu();
    ASSERT_TRUE(nandu->Changguimoshiobj->GetComponent<engine::Button>()->Click());
    EXPECT_TRUE(nandu->nanduxiecheng.IsRunning());
    EXPECT_EQ(Nandubiaoqian().size(), 15u);

    // A group, or the mode again, while the builder runs: nothing happens.
    ASSERT_TRUE(Dian(Nanduanniu("难度0-9")));
    // Click answers true although the list stays as it was: the click is delivered and its handler
    // declines to rebuild. The direct call below is declined in the same way, otherwise the list
    // would shrink to the two space buttons.
    ASSERT_TRUE(nandu->Changguimoshiobj->GetComponent<engine::Button>()->Click());
    nandu->Chuangjianteshunandu();
    EXPECT_EQ(Nandubiaoqian().size(), 15u);
    EXPECT_EQ(Nandubiaoqian().front(), "难度0-9");

    // Exactly one frame is expected. The helper's own limit of 100 frames keeps a builder that
    // never ends from hanging the test.
    EXPECT_EQ(Dengjianli(), 1);
    const std::vector<std::string> biaoqian = Nandubiaoqian();
    ASSERT_EQ(biaoqian.size(), 25u);
    // Index 15 is the first button made after the click returned, so its label shows that building
    // resumes where it paused, with none skipped or repeated.
    EXPECT_EQ(biaoqian[15], "难度150-159");
    EXPECT_EQ(biaoqian[24], "难度240-249");
    // Index 24 is column 0 of row 8, so y = -90 - 800 = -890. The content height has to exceed
    // that for the last row to fit, hence 1000 instead of 800.
    EXPECT_EQ(Weizhi(Huode(nandu->nanduanniulist)[24]), (engine::Vec2{-180.0f, -890.0f}));
    EXPECT_EQ(nandu->Zhediecontent->GetTransform().SizeDelta().y, 1000.0f);

    // Idle again, a group click builds its list.
    ASSERT_TRUE(Dian(Nanduanniu("难度240-249")));
    // With 240 cleared the first open difficulty is 241, so this group stops after two entries.
    EXPECT_EQ(Nandubiaoqian(), Nandu(240, 241));
}

// Opening the panel resets what an earlier visit left open, and offers the special spaces in the
// home world once its record reaches 5. A record of 4 is too low, and 30 in another world does not
// count.
TEST_F(NanduxuanzeTest, TheDifficultyPanelAndTheSpecialSpaces) {
    engine::Object* tiaozhan = ctx.GetScene().CreateObject("挑战Button");
    Tiaozhan::Instance()->tiaozhanbuttonobj = tiaozhan;
    struct Hang {
        W shijie;
        int32_t zuigao;
        bool teshu;
    };
    // The qualifying row comes last on purpose: the part after the loop clicks the special button
    // which that row leaves shown.
    for (const Hang& h : std::vector<Hang>{{W::Yuanshishijie, -1, false},
                                           {W::Yuanshishijie, 4, false},
                                           {W::Chihunxing, 30, false},
                                           {W::Yuanshishijie, 5, true}}) {
        SCOPED_TRACE(std::to_string(static_cast<int32_t>(h.shijie)) + " " + std::to_string(h.zuigao));
        Cundang().DQshijie = h.shijie;
        Cundang().SetDangqianShijieZuigaoNandu(h.zuigao);
        // These three start active so that each row proves the panel switches them off.
        tiaozhan->SetActive(true);
        nandu->Changguimoshibeijing->SetActive(true);
        nandu->Teshumoshibeijing->SetActive(true);
        nandu->Xianshinandu();
        EXPECT_TRUE(nandu->nanduxuanzebeijingobj->activeSelf());
        EXPECT_TRUE(nandu->Changguimoshiobj->activeSelf());
        EXPECT_EQ(nandu->Teshumoshiobj->activeSelf(), h.teshu);
        EXPECT_FALSE(nandu->Changguimoshibeijing->activeSelf());
        EXPECT_FALSE(nandu->Teshumoshibeijing->activeSelf());
        EXPECT_FALSE(tiaozhan->activeSelf());
    }

    // The special button lists the two spaces on their grid.
    ASSERT_TRUE(nandu->Teshumoshiobj->GetComponent<engine::Button>()->Click());
    EXPECT_TRUE(nandu->Teshumoshibeijing->activeSelf());
    const std::vector<engine::Object*> teshu = Huode(nandu->nanduanniulist);
    ASSERT_EQ(teshu.size(), 2u);
    EXPECT_EQ(teshu[0]->name, "混乱空间");
    EXPECT_EQ(Biaoqian(teshu[1]), "原始空间");
    // The space buttons hang under their own panel, while difficulty buttons hang under
    // `Zhediecontent`. Both kinds are nevertheless tracked in the same `nanduanniulist`, so
    // filling one replaces the other.
    EXPECT_EQ(teshu[0]->GetParent(), nandu->Teshumoshibeijing.Get());
    EXPECT_EQ(Weizhi(teshu[0]), (engine::Vec2{-180.0f, -500.0f}));
    EXPECT_EQ(Weizhi(teshu[1]), (engine::Vec2{0.0f, -500.0f}));

    // Choosing a space lists its difficulties in the shared list, so the two space
    // buttons go: the mode panel must be opened again to see them.
    Cundang().SetDangqianShijieZuigaohunluanNandu(1);
    // A handle is taken before the click because the object goes with the next frame. The raw
    // pointer in `teshu` must not be used after that, whereas the handle can still be asked
    // whether its object was destroyed.
    const engine::Ref<engine::Object> hunluan = teshu[0];
    ASSERT_TRUE(Dian(teshu[0]));
    EXPECT_FALSE(nandu->Teshumoshibeijing->activeSelf());
    EXPECT_TRUE(nandu->Changguimoshibeijing->activeSelf());
    // The space's own record of 1 opens 0 to 2. The normal record is still 5 here and would have
    // listed 0 to 6.
    EXPECT_EQ(Nandubiaoqian(), Nandu(0, 2));
    Zhen();
    EXPECT_TRUE(hunluan.IsDestroyed());
    ASSERT_TRUE(Dian(Nanduanniu("难度2")));
    EXPECT_EQ(nandu->dangqianmoshi, Moshi::hunluankongjian);
    EXPECT_TRUE(nandu->wushuxingmoshi);
}

// Walks the path from the adventure button through the map panel to the hero selection, once per
// world. Seven worlds have a named map whose description is that name and a newline; the other two
// fall back to 地图 with an empty description. The party size is 3 in Mojie and 1 elsewhere.
TEST_F(NanduxuanzeTest, TheAdventureButtonOpensTheWorldsMapAndTheMapPicksTheParty) {
    struct Hang {
        W shijie;
        std::string biaoqian, wenben;
        int32_t chuzhan;
    };
    const std::vector<Hang> biao = {
        {W::Yuanshishijie, "地下迷宫", "地下迷宫\n", 1},
        {W::Chihunxing, "火山", "火山\n", 1},
        {W::Shuangqixing, "永冻冰原", "永冻冰原\n", 1},
        {W::Duzhangxing, "腐毒沼泽", "腐毒沼泽\n", 1},
        {W::Leitingxing, "雷暴峡谷", "雷暴峡谷\n", 1},
        {W::Anyingxing, "暗影地城", "暗影地城\n", 1},
        {W::Guanghuixing, "光明遗迹", "光明遗迹\n", 1},
        {W::Xujingxing, "地图", "", 1},
        {W::Mojie, "地图", "", 3},
    };
    Juese(0, "莉薇安");
    Duorenzhandou* duoren = Duorenzhandou::Instance();
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.biaoqian);
        Cundang().DQshijie = h.shijie;
        ASSERT_TRUE(nandu->Dakaimaoxianbutton->Click());
        EXPECT_TRUE(nandu->Xuanditujiemian->activeSelf());
        const std::vector<engine::Object*> ditu = Huode(nandu->dituanniulist);
        // One button per opening, so the map button of the previous world must have been dropped
        // and not added to.
        ASSERT_EQ(ditu.size(), 1u);
        EXPECT_EQ(ditu[0]->name, "地图名称");
        EXPECT_EQ(Biaoqian(ditu[0]), h.biaoqian);
        EXPECT_EQ(ditu[0]->GetParent(), nandu->Xuanditujiemian.Get());
        EXPECT_EQ(Weizhi(ditu[0]), (engine::Vec2{0.0f, -540.0f}));

        // Both flags, the old text and the count of 2 are leftovers the map click has to
        // overwrite. The text matters most in the worlds without a named map, where it must become
        // empty and not simply stay.
        Cundang().Chuansongmen.Tiaozhan = true;
        Cundang().Hulvetiaozhan = true;
        nandu->ditushuomingtext->text = "旧";
        duoren->DQchuzhanshuliang = 2;
        ASSERT_TRUE(Dian(ditu[0]));
        EXPECT_EQ(nandu->ditushuomingtext->text, h.wenben);
        EXPECT_FALSE(Cundang().Chuansongmen.Tiaozhan);
        EXPECT_FALSE(Cundang().Hulvetiaozhan);
        EXPECT_EQ(duoren->Chuzhanshuliang, h.chuzhan);
        EXPECT_EQ(duoren->Cunzaiduorenzhan, h.chuzhan == 3);
        EXPECT_EQ(duoren->DQchuzhanshuliang, 0);
        EXPECT_TRUE(Xuanren::Instance()->tiaozhuanxuanrenobj->activeSelf());
        Zhen();
    }
}

// The refilled monster list serves as the sign that a start went through, which is why it is
// emptied before each attempt.
TEST_F(NanduxuanzeTest, TheStartNeedsAPartyAndOffersTheStartBuffsInTheFirstWorld) {
    // No hero picked: nothing starts (the start fills the slot's monster list).
    Cundang().Difanglist.clear();
    nandu->Diyizhangxuanzenandu(Moshi::Changgui, 0);
    nandu->Kaishiyouxi();
    EXPECT_EQ(kaijubuff->xuanbuff, 0);
    EXPECT_TRUE(Cundang().Difanglist.empty());

    struct Hang {
        W shijie;
        Moshi moshi;
        bool buff;
    };
    engine::Object* mianban = ctx.GetScene().CreateObject("开局增益背景");
    kaijubuff->kaijubuffbeijing = mianban;
    // The offer depends on world and mode together: the home world makes it in the normal mode and
    // in hunluankongjian, but not in yuanshikongjian, whose description promises no start buffs.
    for (const Hang& h : std::vector<Hang>{{W::Yuanshishijie, Moshi::Changgui, true},
                                           {W::Yuanshishijie, Moshi::hunluankongjian, true},
                                           {W::Yuanshishijie, Moshi::yuanshikongjian, false},
                                           {W::Chihunxing, Moshi::Changgui, false}}) {
        SCOPED_TRACE(static_cast<int32_t>(h.moshi));
        Cundang().DQshijie = h.shijie;
        Cundang().Difanglist.clear();
        mianban->SetActive(false);
        kaijubuff->xuanbuff = 0;
        nandu->Diyizhangxuanzenandu(h.moshi, 0);
        // A single default entry is enough to count as a party. It has to be there before the
        // start, which otherwise returns without effect as checked above.
        Player::Instance()->shuxinglist.push_back(std::make_shared<Shuxing>());
        nandu->Kaishiyouxi();
        EXPECT_EQ(kaijubuff->xuanbuff, h.buff ? 1 : 0);
        EXPECT_EQ(mianban->activeSelf(), h.buff);
        // The slot's monster list is brought in step with the catalogue.
        EXPECT_FALSE(Cundang().Difanglist.empty());
    }
}

}  // namespace
