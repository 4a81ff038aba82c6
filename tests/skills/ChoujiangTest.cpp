/*
 * Drives the crystal lottery on a real save slot and checks what is paid, drawn, shown and saved,
 * then the list of owned skills and the tag line of a skill. The base fixture fills a first-world
 * slot with 30 skills, and the tests press Kaishichoujiang or call its inner steps. Outcomes are
 * steered by scripted random values, or a fixed seed where shares and repeatability matter. The
 * lottery, bag, treasures and heroes are singletons that follow the newest engine context, so a
 * test that makes its own context fetches them again. World lookup and slot must be in place
 * before Shezhichoujiang reads crystal and price.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/Baowuid.h"
#include "core/GameData.h"
#include "core/Renwuid.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/Save.h"
#include "core/Zengyi.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Duorenzhandou.h"
#include "runs/Shijie.h"
#include "skills/Choujiang.h"
#include "skills/SkillClass.h"
#include "tests/core/SaveFixture.h"

namespace {

// Builds a world row in which just the world, its crystal and its hero list vary. The hero list is
// optional, so a row can exist and yet name no heroes at all.
Shijie Hang(Shijieleixing leixing, int32_t crystal, std::optional<std::vector<int32_t>> juese) {
    return Shijie(leixing, "", "", false, {}, 1.8f, -1, false, 5, {Wupinid::Jinbi, crystal},
                  {Wupinid::Huoxingshuijing, Wupinid::Shenxingjingshi}, -1, -1, std::move(juese), -1);
}

// The rows of the world table the lottery reads: crystal and heroes.
std::optional<Shijie> Shijiebiao(Shijieleixing leixing) {
    // Three shapes of answer matter to the tests: a row with heroes, a row whose hero list is
    // absent (Xujingxing), and no row at all for a world not named here, such as Mojie.
    switch (leixing) {
        case Shijieleixing::Yuanshishijie:
            return Hang(leixing, Wupinid::Shuijing,
                        std::vector<int32_t>{Renwuid::Liweian, Renwuid::Youming, Renwuid::Luolan,
                                             Renwuid::Lilisi, Renwuid::Qianyu, Renwuid::Xueying,
                                             Renwuid::Liuli, Renwuid::Aiersha, Renwuid::Maoxianzhe});
        case Shijieleixing::Chihunxing:
            return Hang(leixing, Wupinid::Hongshuijing, std::vector<int32_t>{Renwuid::Xialuo, Renwuid::Jin});
        case Shijieleixing::Shuangqixing:
            return Hang(leixing, Wupinid::Lanshuijing,
                        std::vector<int32_t>{Renwuid::Lingshuang, Renwuid::Lingxue});
        case Shijieleixing::Xujingxing:
            return Hang(leixing, Wupinid::Shuijing, std::nullopt);
        default:
            return std::nullopt;
    }
}

// A draw's text ends with a line break, so the number of breaks is the number of draws reported.
// An empty text gives 0.
int32_t Lines(const std::string& text) {
    return static_cast<int32_t>(std::count(text.begin(), text.end(), '\n'));
}

// A new slot of the first world: 30 owned skills, all active, and its three heroes.
class ChoujiangTest : public SaveFixture {
protected:
    ChoujiangTest() {
        // Past the start-up's first frame, which enters the file's slot 0: the slot set up
        // below is the one the tests' frames keep.
        ctx.GetScene().RunFrame(0.016f);
        // Seeded after the frame, so the sequence starts here whatever the frame has used.
        // SameSeedSameDraws repeats the steps from this point on in another context and relies on
        // that.
        ctx.GetRandom().Seed(1);
        wupin = Wupin::Instance();
        cj = Choujiang::Instance();
        renwu = Renwujichushuxingscripts::Instance();
        // The lookup has to be set before Shezhichoujiang below, which takes the crystal and the
        // price from the row of the slot's world.
        cj->shijiechaxun = Shijiebiao;
        // A skill added for the first time is stored with 0 duplicates whatever level is passed.
        // Adding ids 0 to 29 in order also makes a skill's place in Jinenglist equal to its id,
        // which later tests use when they index the list or its rows.
        for (int32_t id = 0; id < 30; ++id) cj->Tianjiayongjiujineng(id, 1, true);
        renwu->Chushijuese(&Slot());
        cj->Shezhichoujiang();
    }

    GameData& Slot() { return save->gameData; }
    void AddCrystals(int64_t n, int32_t id = Wupinid::Shuijing) { wupin->Tianjiawupin(id, n); }
    int64_t Crystals(int32_t id = Wupinid::Shuijing) { return wupin->Zongshuliang(id); }
    // The four counters start again with each action, so their sum is the number of rewarded draws
    // of the last press and not a running total.
    int32_t Draws() const {
        return cj->wupinshuliang + cj->jinengshuliang + cj->baowushuliang + cj->yingxiongshuliang;
    }
    // Walks the ids from 0 until the list is long enough. An id already owned does not lengthen
    // the list but gains a duplicate: going from 30 to 40 raises skills 0 to 29 by one each and
    // then adds 30 to 39.
    void OwnSkillsUpTo(int32_t count) {
        for (int32_t id = 0; static_cast<int32_t>(Slot().Jinenglist.size()) < count; ++id) {
            cj->Tianjiayongjiujineng(id, 1, true);
        }
    }
    void UnlockWorldHeroes() {
        for (int32_t id = 0; id <= 7; ++id) {
            // Skips a hero that already has a record, as unlocking is meant here for absent
            // heroes. The check looks at the id alone, so a record that is present but locked
            // stays locked.
            if (std::none_of(Slot().Jueselist.begin(), Slot().Jueselist.end(),
                             [id](const SX& sx) { return sx.ID == id; })) {
                renwu->Jiesuojuese(id);
            }
        }
    }
    // The result text field, so that what the player reads is checked.
    engine::Text* ResultText() {
        // A new, empty text field replaces the last one on each call, so a loop that calls this
        // before a press never reads the result of an earlier round.
        engine::Object* o = ctx.GetScene().CreateObject("抽奖结果");
        engine::Text* t = o->AddComponent<engine::Text>();
        cj->cjt = t;
        return t;
    }

    // The tip popup's text, its panel hidden until a tip shows it.
    engine::Text& Tip() {
        Zhandou* zhandou = Zhandou::Instance();
        // Built on the first call and reused afterwards. The text therefore keeps the last
        // message, and a test clears it before the action whose message it wants to see.
        if (zhandou->Tishitext.Get() == nullptr) {
            engine::Object* panel = ctx.GetScene().CreateObject("提示背景");
            panel->SetActive(false);
            zhandou->Tishibeijingobj = panel;
            zhandou->Tishitext = ctx.GetScene().CreateObject("提示Text", panel)->AddComponent<engine::Text>();
        }
        return *zhandou->Tishitext.Get();
    }

    // Borrowed pointers to the singletons of the fixture's own context, not owned here. Tests that
    // create another engine::Context work with freshly fetched instances instead of these.
    Wupin* wupin = nullptr;
    Choujiang* cj = nullptr;
    Renwujichushuxingscripts* renwu = nullptr;
};

TEST_F(ChoujiangTest, TitleNamesTheWorldCrystal) {
    engine::Object* o = ctx.GetScene().CreateObject("标题");
    cj->choujiangbiaotitext = o->AddComponent<engine::Text>();
    // The constructor's call ran before the title field existed, so the call is repeated to have
    // the title written.
    cj->Shezhichoujiang();
    EXPECT_EQ(cj->choujiangxiaohaoid, Wupinid::Shuijing);
    EXPECT_EQ(cj->choujiangxiaohaoshuliang, 1);
    EXPECT_EQ(cj->choujiangbiaotitext->text, "使用[水晶*1]向神明许愿\n进行一次抽奖");

    // After a change of world the same call picks the new world's crystal and rewrites the title
    // with its name, while the price stays at one.
    Slot().DQshijie = Shijieleixing::Chihunxing;
    cj->Shezhichoujiang();
    EXPECT_EQ(cj->choujiangxiaohaoid, Wupinid::Hongshuijing);
    EXPECT_EQ(cj->choujiangbiaotitext->text, "使用[红水晶*1]向神明许愿\n进行一次抽奖");
}

TEST_F(ChoujiangTest, ButtonsPayInTheWorldCrystal) {
    struct Case {
        int64_t crystals;
        int32_t index;
        bool all;
        int32_t draws;
        int64_t left;
    };
    // A ten-draw takes what is there up to ten: 25 crystals give 10 draws and leave 15, while 3
    // crystals give 3 draws and leave none. The draw-all flag uses up all 7 with index 0, but
    // index 0 or 5 without the flag is no valid button, so it draws nothing and pays nothing.
    const Case cases[] = {
        {1, 1, false, 1, 0},  {4, 1, false, 1, 3},    {25, 10, false, 10, 15},
        {3, 10, false, 3, 0}, {10, 10, false, 10, 0}, {11, 10, false, 10, 1},
        {7, 0, true, 7, 0},   {7, 5, false, 0, 7},    {7, 0, false, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.crystals) + " crystals, index " + std::to_string(c.index));
        // Empties the stock left by the case before, so that the amount added next is the whole
        // stock and the remainder can be compared exactly.
        wupin->Xiaohaowupin(Wupinid::Shuijing, Crystals());
        AddCrystals(c.crystals);
        AddCrystals(50, Wupinid::Hongshuijing);  // another world's crystal never pays
        engine::Text* result = ResultText();
        // Removes the save written by the previous case. The file can then exist after the press
        // only if this press wrote it.
        ctx.GetFiles().Delete(Save::Zhucundang);
        cj->Kaishichoujiang(c.index, c.all);
        EXPECT_TRUE(Exists(Save::Zhucundang));  // every action saves, one that draws nothing too
        EXPECT_EQ(Draws(), c.draws);
        EXPECT_EQ(Crystals(), c.left);
        // The red crystals pile up by 50 per case and are not reset, giving 50, 100, 150 and so
        // on. A remainder of 0 shows that no single crystal was taken from them.
        EXPECT_EQ(Crystals(Wupinid::Hongshuijing) % 50, 0);
        // A draw-all puts a summary of counts into the field instead of one line per draw, so
        // counting its lines would not give the number of draws.
        if (!c.all) {
            // One line per rewarded draw.
            EXPECT_EQ(Lines(result->text), c.draws);
            EXPECT_EQ(result->text, cj->choujiangt);
        }
    }
}

TEST_F(ChoujiangTest, WithoutCrystalsEveryButtonIsRefusedAndTheGameStillSaves) {
    AddCrystals(50, Wupinid::Hongshuijing);
    const std::pair<int32_t, bool> buttons[] = {{1, false}, {10, false}, {0, true}};
    for (const auto& [index, all] : buttons) {
        ctx.GetFiles().Delete(Save::Zhucundang);
        engine::Text* result = ResultText();
        // The popup is shared by the three rounds. Without clearing it, the message of the first
        // refusal would satisfy the check for the other two buttons.
        Tip().text.clear();
        cj->Kaishichoujiang(index, all);
        EXPECT_EQ(Draws(), 0);
        EXPECT_EQ(result->text, "");
        EXPECT_EQ(Tip().text, "数量不足");
        EXPECT_TRUE(Tip().GetObject()->activeSelf());
        EXPECT_EQ(Crystals(Wupinid::Hongshuijing), 50);
        EXPECT_TRUE(Exists(Save::Zhucundang));
    }
}

TEST_F(ChoujiangTest, EveryActionSavesTheSlotAsItStandsAfterTheDraws) {
    AddCrystals(10);
    cj->Kaishichoujiang(10, false);
    // Reads the slot back from disk, through the file's own index of the current slot. A save made
    // before the draws would lack the skills and heroes that they added to the slot in memory.
    const auto file = Parsed(Save::Zhucundang);
    ASSERT_TRUE(file.has_value());
    const GameData& stored = *file->Cundanglist[static_cast<size_t>(file->Dangqiancundang)];
    EXPECT_EQ(stored.Jinenglist.size(), Slot().Jinenglist.size());
    EXPECT_EQ(stored.Jueselist.size(), Slot().Jueselist.size());
}

// Scripted draws: the first value picks the band (a = trunc(1000 v)), the rest pick
// inside the outcome.
TEST_F(ChoujiangTest, BandsFollowTheNumberOfOwnedSkills) {
    struct Case {
        int32_t owned;
        std::vector<float> script;
        // Names the one counter that must stand at 1 after the draw; the other three must be 0.
        const char* kind;
        // The start of the expected text. It ends at the opening bracket where the name depends on
        // the pool, and holds the whole line where the script fixes the name too.
        std::string line;
    };
    // Items take a below 300. With 30 owned skills, skills reach up to 749, treasures up to 989
    // and heroes take the rest. The cases fit a skill band of 750 minus 10 per owned skill, but
    // not under 150: 450 wide at 30 owned, 150 at 60 and still 150 at 80. At 6 owned it is 690 and
    // ends at 990, which leaves no treasures; at 5 it is 700 and ends at 1000, which leaves no
    // heroes. For treasures the second value picks the tier and the third the treasure within it.
    const Case cases[] = {
        {30, {0.2995f, 0.0f, 0.5f}, "item", "获得物品["},
        {30, {0.0f, 0.0f, 0.005f}, "item", "获得物品[魔晶石]\n"},
        {30, {0.7495f, 0.0f}, "skill", "获得技能["},
        {30, {0.7505f, 0.5f, 0.0f}, "treasure", "获得宝物[生命宝物]\n"},
        {30, {0.7505f, 0.9f, 0.0f}, "treasure", "<color=#1A961A>获得宝物[强化宝物]</color>\n"},
        {30, {0.7505f, 0.97f, 0.99f}, "treasure", "<color=#1A1AB8>获得宝物[成长宝物]</color>\n"},
        {60, {0.4495f, 0.0f}, "skill", "获得技能["},
        {60, {0.4505f, 0.7999f, 0.99f}, "treasure", "获得宝物[法术宝物]\n"},
        {80, {0.4505f, 0.95f, 0.0f}, "treasure", "<color=#1A1AB8>获得宝物[刷新宝物]</color>\n"},
        {30, {0.9895f, 0.5f, 0.5f}, "treasure", "获得宝物["},
        {30, {0.9905f, 0.0f}, "hero", "<color=#8700F8>神像指引[莉莉丝]前来</color>\n"},
        // Few owned skills: the skill band swallows the treasure band, then the hero band.
        {6, {0.9895f, 0.0f}, "skill", "获得技能["},
        {6, {0.9905f, 0.0f}, "hero", "<color=#8700F8>神像指引[莉莉丝]前来</color>\n"},
        {5, {0.9995f, 0.0f}, "skill", "获得技能["},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.script.front()));
        // Each case gets a context of its own. The fixture's slot already owns 30 skills, so the
        // cases with 5 or 6 could not be reached from it.
        engine::Context local;
        SaveFixture::Configure(local);
        Choujiang* lottery = Choujiang::Instance();
        lottery->shijiechaxun = Shijiebiao;
        GameData& slot = Save::Instance()->gameData;
        Renwujichushuxingscripts::Instance()->Chushijuese(&slot);
        for (int32_t id = 0; static_cast<int32_t>(slot.Jinenglist.size()) < c.owned; ++id) {
            lottery->Tianjiayongjiujineng(id, 1, true);
        }
        lottery->Shezhichoujiang();
        Wupin::Instance()->Tianjiawupin(Wupinid::Shuijing, 1);
        // Set after the whole setup, right before the press, so that the first scripted value is
        // the one that picks the band.
        local.GetRandom().SetGameplayScript(c.script);
        lottery->Kaishichoujiang(1, false);

        const std::string kind = c.kind;
        EXPECT_EQ(lottery->wupinshuliang, kind == "item" ? 1 : 0);
        EXPECT_EQ(lottery->jinengshuliang, kind == "skill" ? 1 : 0);
        EXPECT_EQ(lottery->baowushuliang, kind == "treasure" ? 1 : 0);
        EXPECT_EQ(lottery->yingxiongshuliang, kind == "hero" ? 1 : 0);
        // rfind with start position 0 can match only at the very beginning, which makes this a
        // test for a prefix.
        EXPECT_EQ(lottery->choujiangt.rfind(c.line, 0), 0u) << lottery->choujiangt;
        EXPECT_EQ(Lines(lottery->choujiangt), 1);
    }
}

TEST_F(ChoujiangTest, TreasureOutcomeRaisesTheOwnedCount) {
    AddCrystals(2);
    // Three values per draw, given twice for the two crystals. With 30 skills owned 0.8 gives a =
    // 800, a treasure; 0.1 picks the common tier; 0.3 of its four treasures falls on the second,
    // Falibaowu.
    ctx.GetRandom().SetGameplayScript({0.8f, 0.1f, 0.3f, 0.8f, 0.1f, 0.3f});
    cj->Kaishichoujiang(10, false);
    EXPECT_EQ(cj->baowushuliang, 2);
    EXPECT_EQ(Zengyi::Instance()->Baowushuliang(Baowuid::Falibaowu), 2);
}

TEST_F(ChoujiangTest, SkillDrawnFirstIsInactiveAndADuplicateRaisesIt) {
    // The draw's candidate list is the batch cache's, in the same order.
    cj->GoujianJinengCache();
    const std::vector<int32_t> candidates = cj->jinenghuancunlist;
    // Looks for a skill that is not owned and can be drawn again once it is. A one-time skill
    // would leave the candidates after the first draw, and the same scripted value would then hit
    // a different skill.
    const auto fresh = std::find_if(candidates.begin(), candidates.end(), [&](int32_t id) {
        return cj->yongyoujinengIdSet.count(id) == 0 &&
               cj->quanjineng.Find(id)->Jinengchouqufangshi == Jinengchouqufangshi::Kechouqu;
    });
    ASSERT_NE(fresh, candidates.end());
    const int32_t id = *fresh;
    // Aims at the middle of the candidate's share, so rounding cannot tip the pick to a neighbour.
    // Place 3 of 10 gives 3.5 / 10 = 0.35, and 0.35 times 10 cut to a whole number is 3 again.
    const float pick =
        (static_cast<float>(fresh - candidates.begin()) + 0.5f) / static_cast<float>(candidates.size());

    AddCrystals(2);
    // The value 0.5 gives a = 500, inside the skill band both with 30 owned skills (300 to 749)
    // and with the 31 of the second draw.
    ctx.GetRandom().SetGameplayScript({0.5f, pick});
    cj->Kaishichoujiang(1, false);
    ASSERT_EQ(Slot().Jinenglist.size(), 31u);
    // A skill drawn for the first time goes to the end of the list with 0 duplicates and switched
    // off, unlike the active skills of the setup.
    EXPECT_EQ(Slot().Jinenglist.back(), Choujiangjineng(id, 0, false));
    EXPECT_EQ(cj->choujiangt, "获得技能[" + cj->quanjineng.Find(id)->Name + "]\n");

    // The candidates do not change for an always-drawable skill once it is owned.
    ctx.GetRandom().SetGameplayScript({0.5f, pick});
    cj->Kaishichoujiang(1, false);
    EXPECT_EQ(Slot().Jinenglist.size(), 31u);
    EXPECT_EQ(Slot().Jinenglist.back(), Choujiangjineng(id, 1, false));
}

TEST_F(ChoujiangTest, DrawModesDecideTheCandidates) {
    cj->GoujianJinengCache();
    const std::set<int32_t> cache(cj->jinenghuancunlist.begin(), cj->jinenghuancunlist.end());
    int32_t checked = 0;
    // Works out the candidate rule again from each catalogue row and compares it with the cache. A
    // row must belong to the current world or to Tongyong and must not be marked Difangjineng;
    // after that the draw mode decides, for two of the modes by whether the skill is owned.
    for (const auto& [id, row] : cj->quanjineng) {
        const bool owned = cj->yongyoujinengIdSet.count(id) > 0;
        const bool world =
            std::any_of(row.Kejianzaoshijie.begin(), row.Kejianzaoshijie.end(), [](Shijieleixing s) {
                return s == Shijieleixing::Yuanshishijie || s == Shijieleixing::Tongyong;
            });
        bool expected = world && !row.Difangjineng;
        switch (row.Jinengchouqufangshi) {
            case Jinengchouqufangshi::Bukechouqu:
                expected = false;
                break;
            case Jinengchouqufangshi::Kechouqu:
                break;
            case Jinengchouqufangshi::Yicixing:
                expected = expected && !owned;
                break;
            case Jinengchouqufangshi::Jiesuohouchouqu:
                expected = expected && owned;
                break;
        }
        EXPECT_EQ(cache.count(id) > 0, expected) << "skill " << id;
        ++checked;
    }
    // The number of rows in the catalogue. It keeps the loop from passing on an empty or
    // half-loaded catalogue, and it has to be changed along with the catalogue.
    EXPECT_EQ(checked, 278);
    EXPECT_FALSE(cache.empty());
}

TEST_F(ChoujiangTest, HeroOutcomeUnlocksFirstThenStrengthens) {
    AddCrystals(100);
    // A hero whose record is there but locked counts as locked: the draw unlocks that
    // record and raises its level instead of adding a second one.
    renwu->Jiesuojuese(Renwuid::Xueying);
    // The unlock before appended the record, so back() is Xueying's. Clearing the flag leaves a
    // locked record at place 3, behind the three starting heroes.
    Slot().Jueselist.back().yijiesuo = false;
    // Every draw of this script lands in the hero band and picks the first candidate.
    std::vector<float> script;
    // Two values per draw: 0.995 gives a = 995, in the hero band at 30 owned skills, and 0.0 takes
    // the first hero that is eligible at that moment.
    for (int i = 0; i < 6; ++i) script.insert(script.end(), {0.995f, 0.0f});
    ctx.GetRandom().SetGameplayScript(script);
    cj->Kaishichoujiang(1, false);
    EXPECT_EQ(cj->choujiangt, "<color=#8700F8>神像指引[莉莉丝]前来</color>\n");
    for (int i = 0; i < 4; ++i) cj->Kaishichoujiang(1, false);
    // Lilisi to Aiersha now unlocked; Maoxianzhe never comes, so the next raises Liweian.
    EXPECT_EQ(Slot().Jueselist.size(), 8u);
    // Five draws unlocked five heroes but added four records, since Xueying already had one: 4 + 4
    // = 8. Her record is still at place 3, now unlocked and one level up.
    const SX& xueying = Slot().Jueselist[3];
    EXPECT_EQ(xueying.ID, Renwuid::Xueying);
    EXPECT_TRUE(xueying.yijiesuo);
    EXPECT_EQ(xueying.level, 1);
    cj->Kaishichoujiang(1, false);
    // With no drawable hero left to unlock, the outcome turns into a level for the first hero,
    // with a text of its own and no colour tag.
    EXPECT_EQ(cj->choujiangt, "神像增强[莉薇安]的能力\n");
    EXPECT_EQ(Slot().Jueselist.front().level, 1);
    EXPECT_EQ(cj->yingxiongshuliang, 1);
    for (const SX& sx : Slot().Jueselist) EXPECT_NE(sx.ID, Renwuid::Maoxianzhe);
}

TEST_F(ChoujiangTest, WorldsWithoutDrawableHeroesGiveAnItem) {
    // Three ways to have no hero to draw: Chihunxing lists two heroes but the lottery draws
    // neither, Xujingxing has a row without a hero list, and Mojie has no row.
    for (Shijieleixing world : {Shijieleixing::Chihunxing, Shijieleixing::Xujingxing, Shijieleixing::Mojie}) {
        SCOPED_TRACE(static_cast<int32_t>(world));
        Slot().DQshijie = world;
        cj->Shezhichoujiang();
        // Pays in whatever crystal the lottery chose for this world, which also covers the world
        // that has no row to name one.
        AddCrystals(1, cj->choujiangxiaohaoid);
        // The first value lands in the hero band. As there is no hero to give, the draw must fall
        // back to an item rather than end with nothing for the crystal paid.
        ctx.GetRandom().SetGameplayScript({0.995f, 0.0f, 0.5f});
        const std::size_t heroes = Slot().Jueselist.size();
        cj->Kaishichoujiang(1, false);
        EXPECT_EQ(cj->wupinshuliang, 1);
        EXPECT_EQ(cj->yingxiongshuliang, 0);
        EXPECT_EQ(Slot().Jueselist.size(), heroes);
        EXPECT_EQ(cj->choujiangt.rfind("获得物品[", 0), 0u);
    }
}

TEST_F(ChoujiangTest, ItemPoolFollowsTheCurrentWorld) {
    AddCrystals(1);
    cj->Kaishichoujiang(1, false);
    const std::vector<int32_t> first = cj->wupinhuancunlist;
    ASSERT_FALSE(first.empty());

    // A slot switch to another world without a scene reload.
    Slot().DQshijie = Shijieleixing::Shuangqixing;
    cj->Shezhichoujiang();
    AddCrystals(1, Wupinid::Lanshuijing);
    cj->Kaishichoujiang(1, false);
    EXPECT_EQ(cj->wupinshuliang + cj->jinengshuliang + cj->baowushuliang + cj->yingxiongshuliang, 1);
    // A pool kept from the first world would still produce a draw, so the pool itself is compared.
    // The loop then checks that each entry is known, not marked Feiqi, and belongs to the new
    // world or to Tongyong.
    EXPECT_NE(cj->wupinhuancunlist, first);
    for (int32_t id : cj->wupinhuancunlist) {
        const Wupinshuxing* row = wupin->Chaxun(id);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->Feiqi);
        const auto& w = row->Kejianzaoshijie;
        EXPECT_TRUE(std::find(w.begin(), w.end(), Shijieleixing::Shuangqixing) != w.end() ||
                    std::find(w.begin(), w.end(), Shijieleixing::Tongyong) != w.end())
            << "item " << id;
    }

    // Even without the slot switch telling it, an action in another world refills.
    Slot().DQshijie = Shijieleixing::Yuanshishijie;
    // No crystal is added for this press, so the refill is checked whether or not a draw follows.
    // The comparison below covers order as well as content, because a scripted or seeded pick
    // depends on an item's place.
    cj->Kaishichoujiang(1, false);
    EXPECT_EQ(cj->wupinhuancunlist, first);
}

TEST_F(ChoujiangTest, AnEmptyItemPoolDrawsNothingAndSaysSo) {
    cj->wupinhuancunlist.clear();
    cj->choujiangt.clear();
    Tip().text.clear();
    const std::size_t bag = wupin->Wupinlist().size();
    // Called directly, since a full press would fill the pool first. With nothing to pick from,
    // the step must leave the counter, the bag and the result text alone and just show the tip.
    cj->Chouzhongwupin(false);
    EXPECT_EQ(cj->wupinshuliang, 0);
    EXPECT_EQ(wupin->Wupinlist().size(), bag);
    EXPECT_EQ(cj->choujiangt, "");
    EXPECT_EQ(Tip().text, "当前星球没有可抽取的物品");
}

TEST_F(ChoujiangTest, SameSeedSameDraws) {
    AddCrystals(10);
    cj->Kaishichoujiang(10, false);
    const std::string first = cj->choujiangt;

    engine::Context other;
    SaveFixture::Configure(other);
    // From here the steps repeat the fixture's constructor in the same order, so both slots reach
    // the ten-draw with the same contents and the same random state.
    other.GetRandom().Seed(1);
    Choujiang* lottery = Choujiang::Instance();
    lottery->shijiechaxun = Shijiebiao;
    GameData& slot = Save::Instance()->gameData;
    for (int32_t id = 0; id < 30; ++id) lottery->Tianjiayongjiujineng(id, 1, true);
    Renwujichushuxingscripts::Instance()->Chushijuese(&slot);
    lottery->Shezhichoujiang();
    Wupin::Instance()->Tianjiawupin(Wupinid::Shuijing, 10);
    lottery->Kaishichoujiang(10, false);
    EXPECT_EQ(lottery->choujiangt, first);
    // Keeps the comparison above from passing on two empty texts.
    EXPECT_EQ(Lines(first), 10);
}

TEST_F(ChoujiangTest, OneTimeSkillsComeOnceEvenInOneBatch) {
    std::set<int32_t> yicixing;
    cj->GoujianJinengCache();
    for (int32_t id : cj->jinenghuancunlist) {
        if (cj->quanjineng.Find(id)->Jinengchouqufangshi == Jinengchouqufangshi::Yicixing)
            yicixing.insert(id);
    }
    ASSERT_FALSE(yicixing.empty());
    // Large enough that, with at least 15 in 100 draws giving a skill, a one-time skill that
    // stayed among the candidates would almost surely come twice. The candidates are built once
    // per batch, so such a skill has to be dropped while the batch is running.
    AddCrystals(20000);
    cj->Kaishichoujiang(0, true);
    std::set<int32_t> seen;
    for (const Choujiangjineng& owned : Slot().Jinenglist) {
        // insert reports false for an id already in the set, which catches a skill that was listed
        // again instead of being raised.
        EXPECT_TRUE(seen.insert(owned.Id).second) << "skill " << owned.Id << " listed twice";
        if (yicixing.count(owned.Id) > 0) {
            EXPECT_EQ(owned.Shuliang, 0) << "skill " << owned.Id;
        }
    }
    // Owned now, so no longer a candidate of a later draw either.
    cj->GoujianJinengCache();
    for (int32_t id : cj->jinenghuancunlist) {
        if (yicixing.count(id) > 0) {
            EXPECT_EQ(seen.count(id), 0u) << "skill " << id;
        }
    }
}

// One press of the draw-all button with more crystals than one press may use.
TEST_F(ChoujiangTest, DrawAllOfAHundredThousandPaysOnlyWhatItDrawsAndKeepsTheOdds) {
    OwnSkillsUpTo(60);  // the band sizes stop moving at 60 owned skills
    // Unlocks the heroes beforehand, so the hero draws of this run raise levels rather than add
    // records.
    UnlockWorldHeroes();
    // Five more than one press may use, so a remainder of exactly 5 shows both that the limit
    // holds and that undrawn crystals are not charged.
    AddCrystals(Choujiang::kZuidachouqushu + 5);
    engine::Text* result = ResultText();
    cj->Kaishichoujiang(0, true);

    EXPECT_EQ(Draws(), Choujiang::kZuidachouqushu);
    EXPECT_EQ(Crystals(), 5);
    std::string summary = "本次抽取\n";
    summary += std::to_string(cj->wupinshuliang) + "物品\n";
    summary += std::to_string(cj->jinengshuliang) + "技能\n";
    summary += std::to_string(cj->baowushuliang) + "宝物\n";
    summary += std::to_string(cj->yingxiongshuliang) + "角色\n";
    EXPECT_EQ(result->text, summary);

    const double n = Choujiang::kZuidachouqushu;
    // At 60 owned skills the bands are 300, 150, 540 and 10 wide out of 1000, hence these shares.
    // Over a hundred thousand draws a share of 0.30 has a standard deviation of about 0.0015, so
    // the tolerance catches a shifted band but not ordinary chance.
    EXPECT_NEAR(cj->wupinshuliang / n, 0.30, 0.01);
    EXPECT_NEAR(cj->jinengshuliang / n, 0.15, 0.01);
    EXPECT_NEAR(cj->baowushuliang / n, 0.54, 0.01);
    EXPECT_NEAR(cj->yingxiongshuliang / n, 0.01, 0.003);

    Zengyi* zengyi = Zengyi::Instance();
    int64_t common = 0, uncommon = 0, rare = 0;
    for (int32_t id :
         {Baowuid::Shengmingbaowu, Baowuid::Falibaowu, Baowuid::Gongjibaowu, Baowuid::Fashubaowu})
        common += zengyi->Baowushuliang(id);
    for (int32_t id : {Baowuid::Qianghuabaowu, Baowuid::Jinbibaowu, Baowuid::Jingyanbaowu,
                       Baowuid::Kangxingbaowu, Baowuid::Fangyubaowu})
        uncommon += zengyi->Baowushuliang(id);
    for (int32_t id : {Baowuid::Shuaxinbaowu, Baowuid::Chengzhangbaowu}) rare += zengyi->Baowushuliang(id);
    const double treasures = static_cast<double>(cj->baowushuliang);
    // The slot began without treasures, so this sum also shows that no draw gave a treasure
    // outside the eleven ids counted here.
    EXPECT_EQ(common + uncommon + rare, cj->baowushuliang);
    EXPECT_NEAR(common / treasures, 0.80, 0.015);
    EXPECT_NEAR(uncommon / treasures, 0.15, 0.015);
    EXPECT_NEAR(rare / treasures, 0.05, 0.01);
    // Mojingshi is never in a pool: it only comes from the replacement.
    EXPECT_EQ(std::count(cj->wupinhuancunlist.begin(), cj->wupinhuancunlist.end(), Wupinid::Mojingshi), 0);
    EXPECT_NEAR(static_cast<double>(wupin->Zongshuliang(Wupinid::Mojingshi)) / cj->wupinshuliang, 0.01,
                0.004);
}

// What the draws left in the slot, in list order, and the action's counters.
struct Choujiangjieguo {
    std::vector<std::tuple<int32_t, int32_t, int64_t>> bag;
    std::vector<Choujiangjineng> owned;
    std::vector<Baowuliebiao> treasures;
    std::vector<std::tuple<int32_t, int32_t, bool>> heroes;
    std::vector<int32_t> counters;
    // Defaulted, so it compares member by member and the lists entry by entry. Two results with
    // the same contents in a different order are not equal, which is what makes a wrongly placed
    // stack or skill show up.
    friend bool operator==(const Choujiangjieguo&, const Choujiangjieguo&) = default;
};

// Two draw-all batches of 5000 on seed 5, each with its draws made in one Lianchou
// (`yiqi`) or one Choujiangneirong at a time, on a slot as a damaged file may leave it: a
// pool item at another level, two stacks of one pool item, a full stack, a stack below 0
// and an owned skill listed twice. Between the batches the first of the two stacks is
// paid away whole (every later stack moves up a place), a ten-draw adds what it adds and
// the first owned skill is dropped, so a second batch that kept the first one's
// positions would add to the wrong entries.
std::vector<Choujiangjieguo> Liangcipici(bool yiqi) {
    engine::Context local;
    SaveFixture::Configure(local);
    local.GetRandom().Seed(5);
    Choujiang* lottery = Choujiang::Instance();
    lottery->shijiechaxun = Shijiebiao;
    Wupin* wupin = Wupin::Instance();
    GameData& slot = Save::Instance()->gameData;
    for (int32_t id = 0; id < 30; ++id) lottery->Tianjiayongjiujineng(id, 1, true);
    Renwujichushuxingscripts::Instance()->Chushijuese(&slot);
    lottery->Shezhichoujiang();
    wupin->Tianjiawupin(Wupinid::Shuijing, 1);
    lottery->Kaishichoujiang(1, false);  // fills the item pool
    const std::vector<int32_t> pool = lottery->wupinhuancunlist;
    // The ASSERT macros need a function returning void, so this uses EXPECT with a return of its
    // own. The empty result then fails the caller's check for two batches.
    EXPECT_GE(pool.size(), 4u);
    if (pool.size() < 4) return {};

    // A reference to the list itself, so it stays valid while draws append to it. Iterators into
    // the list do not, which is why they are looked up again after a batch.
    std::vector<Wupinshuxing>& bag = wupin->Wupinlist();
    wupin->Tianjiawupin(pool[0], 5, 1);
    wupin->Tianjiawupin(pool[1], 3);
    // Makes two neighbouring stacks of one item, 3 and then 7. The copy is pushed directly because
    // Tianjiawupin would add to the stack that is already there.
    bag.push_back(bag.back().Fuzhi());
    bag.back().Shuliang.SetValue(7);
    // A stack at its upper limit: both ways of drawing have to treat further additions to it
    // alike.
    wupin->Tianjiawupin(pool[2], Baohejisuan::kShangxian);
    wupin->Tianjiawupin(pool[3], 1);
    bag.back().Shuliang.SetValue(-4);
    // An owned skill that the batch can draw again, listed a second time.
    lottery->GoujianJinengCache();
    // Takes an owned skill that the batch can draw again, so that the draws really have to choose
    // between its two entries. The second entry starts at 9 duplicates to tell it from the first.
    const auto twice =
        std::find_if(lottery->jinenghuancunlist.begin(), lottery->jinenghuancunlist.end(), [&](int32_t id) {
            return lottery->yongyoujinengIdSet.count(id) > 0 &&
                   lottery->quanjineng.Find(id)->Jinengchouqufangshi == Jinengchouqufangshi::Kechouqu;
        });
    EXPECT_NE(twice, lottery->jinenghuancunlist.end());
    if (twice == lottery->jinenghuancunlist.end()) return {};
    const int32_t twiceId = *twice;
    slot.Jinenglist.emplace_back(twiceId, 9, false);

    std::vector<Choujiangjieguo> out;
    const auto batch = [&] {
        // The draws below are called without Kaishichoujiang, so the candidates are rebuilt by
        // hand. The second batch needs that too, because the owned skills have changed since the
        // first.
        lottery->GoujianJinengCache();
        constexpr int32_t k = 5000;
        if (yiqi) {
            lottery->Lianchou(k, true, true);
        } else {
            for (int32_t i = 0; i < k; ++i) lottery->Choujiangneirong(true, true);
        }
        Choujiangjieguo r;
        for (const Wupinshuxing& w : wupin->Wupinlist())
            r.bag.emplace_back(w.Id, w.Level, w.Shuliang.Value());
        r.owned = slot.Jinenglist;
        r.treasures = Zengyi::Instance()->baowulist;
        for (const SX& sx : slot.Jueselist) r.heroes.emplace_back(sx.ID, sx.level, sx.yijiesuo);
        r.counters = {lottery->wupinshuliang, lottery->jinengshuliang, lottery->baowushuliang,
                      lottery->yingxiongshuliang};
        out.push_back(std::move(r));
    };

    batch();
    // The draws went onto the first of the two stacks and the first entry of the skill.
    const auto first =
        std::find_if(bag.begin(), bag.end(), [&](const Wupinshuxing& w) { return w.Id == pool[1]; });
    EXPECT_GT(first->Shuliang.Value(), 3);
    EXPECT_EQ(std::next(first)->Shuliang.Value(), 7);
    // One stack is the level 1 stack made above, the other comes from the draws, which must not
    // add to a stack of another level.
    EXPECT_EQ(std::count_if(bag.begin(), bag.end(), [&](const Wupinshuxing& w) { return w.Id == pool[0]; }),
              2);
    const auto skill = std::find_if(slot.Jinenglist.begin(), slot.Jinenglist.end(),
                                    [&](const Choujiangjineng& j) { return j.Id == twiceId; });
    EXPECT_GT(skill->Shuliang, 0);
    EXPECT_EQ(std::find_if(std::next(skill), slot.Jinenglist.end(),
                           [&](const Choujiangjineng& j) { return j.Id == twiceId; })
                  ->Shuliang,
              9);

    // Paying exactly what the first stack holds removes it. The stack of 7 is now the first of
    // that item, so it is the one the second batch has to find.
    EXPECT_TRUE(wupin->Xiaohaowupin(pool[1], first->Shuliang.Value(), 0));
    wupin->Tianjiawupin(Wupinid::Shuijing, 10);
    lottery->Kaishichoujiang(10, false);
    // Moves every owned skill up one place, so a position remembered from the first batch would
    // now point at the neighbour.
    slot.Jinenglist.erase(slot.Jinenglist.begin());
    batch();
    return out;
}

TEST_F(ChoujiangTest, DrawAllBatchesDrawAsOneDrawAtATime) {
    const std::vector<Choujiangjieguo> yiqi = Liangcipici(true);
    const std::vector<Choujiangjieguo> zhuyi = Liangcipici(false);
    // Two runs that both gave up during setup would return equal empty lists; this stops the test
    // before they can be taken for a match.
    ASSERT_EQ(yiqi.size(), 2u);
    EXPECT_TRUE(yiqi == zhuyi);
    // The second batch drew too, past the skills and stacks that moved.
    EXPECT_NE(yiqi[1].bag, yiqi[0].bag);
    EXPECT_NE(yiqi[1].owned, yiqi[0].owned);
}

// --- owned skills ------------------------------------------------------------------

TEST_F(ChoujiangTest, AddingOrRaisingAnOwnedSkill) {
    struct Step {
        int32_t id;
        int32_t level;
        bool jihuo;
        bool keep;
        int32_t shuliang;
        bool active;
    };
    // The steps run in order on the same slot. Skill 200 goes from 0 to 3; skill 201 starts at 4,
    // rises to 6, and a change of -10 stops at 0 instead of going to -4.
    const Step steps[] = {
        {200, 3, false, false, 0, false},  // new: no duplicates whatever the level
        {200, 3, true, false, 3, false},   // owned: duplicates added, activation ignored
        {201, 4, true, true, 4, true},     // handed over from an old save: count kept
        {201, 2, false, true, 6, true},   {201, -10, false, false, 0, true},  // never below none
    };
    for (const Step& s : steps) {
        cj->Tianjiayongjiujineng(s.id, s.level, s.jihuo, nullptr, s.keep);
        const auto it = std::find_if(Slot().Jinenglist.begin(), Slot().Jinenglist.end(),
                                     [&](const Choujiangjineng& j) { return j.Id == s.id; });
        ASSERT_NE(it, Slot().Jinenglist.end());
        EXPECT_EQ(it->Shuliang, s.shuliang) << "skill " << s.id;
        EXPECT_EQ(it->Jihuo, s.active) << "skill " << s.id;
        EXPECT_EQ(std::count_if(Slot().Jinenglist.begin(), Slot().Jinenglist.end(),
                                [&](const Choujiangjineng& j) { return j.Id == s.id; }),
                  1);
    }

    // With a slot passed in, the skill goes to that slot. Skill 5 of the current slot, at place 5
    // by the setup's order, must not gain a duplicate from it.
    GameData other;
    cj->Tianjiayongjiujineng(5, 1, true, &other);
    EXPECT_EQ(other.Jinenglist, std::vector<Choujiangjineng>{Choujiangjineng(5, 0, true)});
    EXPECT_EQ(Slot().Jinenglist[5].Shuliang, 0);
}

// The lottery screen's owned list with the scene objects the builder makes.
class OwnedListTest : public ChoujiangTest {
protected:
    OwnedListTest() {
        engine::Scene& scene = ctx.GetScene();
        engine::Object* area = scene.CreateObject("content");
        // The row that the list copies for each skill. RowText and Toggle find its children by
        // these names, so the names must stay the same in both places.
        engine::Object* row = scene.CreateTemplate("行");
        scene.CreateTemplate("宝物技能名称Text", row)->AddComponent<engine::Text>();
        scene.CreateTemplate("宝物数量技能激活Text", row)->AddComponent<engine::Text>();
        scene.CreateTemplate("查看Button", row)->AddComponent<engine::Button>();
        cj->content = area;
        cj->hangmuban = row;
        cj->jihuoshuliangt = scene.CreateObject("计数")->AddComponent<engine::Text>();
        cj->chakanobj = scene.CreateObject("查看");
        cj->chakanobj->SetActive(false);
        cj->jihuoobj = scene.CreateObject("激活");
        cj->jihuoobj->SetActive(false);
        cj->chakant = scene.CreateObject("查看Text")->AddComponent<engine::Text>();
    }

    void BuildList() {
        cj->Xinjianjineng();
        // The first 15 rows are built inside the click and up to 15 more in each frame. Ten frames
        // are enough for 165 skills and keep a list that never finishes from hanging the test.
        for (int i = 0; i < 10 && cj->Liebiaojianlizhong(); ++i) ctx.GetScene().RunFrame(0.016f);
        ASSERT_FALSE(cj->Liebiaojianlizhong());
    }
    engine::Text* RowText(std::size_t row, const char* child) {
        return cj->objlist[row]->Find(child)->GetComponent<engine::Text>();
    }
    float ContentHeight() { return cj->content->GetTransform().SizeDelta().y; }
    // Switching takes two steps, as on the screen: the row's button selects the skill, then
    // Jihuojineng switches the selected one. The row number is also the skill's place in
    // Jinenglist.
    void Toggle(int32_t index) {
        cj->objlist[static_cast<std::size_t>(index)]
            ->Find("查看Button")
            ->GetComponent<engine::Button>()
            ->Click();
        cj->Jihuojineng();
    }
    int32_t Active() {
        return static_cast<int32_t>(std::count_if(Slot().Jinenglist.begin(), Slot().Jinenglist.end(),
                                                  [](const Choujiangjineng& j) { return j.Jihuo; }));
    }
};

TEST_F(OwnedListTest, ListIsBuiltFifteenRowsPerFrame) {
    cj->Tianjiayongjiujineng(3, 2, false);
    cj->Tianjiayongjiujineng(40, 1, false);  // the 31st, first drawn
    cj->Xinjianjineng();
    EXPECT_EQ(cj->objlist.size(), 15u);  // the first batch inside the click
    cj->Xinjianjineng();                 // pressed again while building: ignored
    EXPECT_EQ(cj->objlist.size(), 15u);
    ctx.GetScene().RunFrame(0.016f);
    EXPECT_EQ(cj->objlist.size(), 30u);
    ctx.GetScene().RunFrame(0.016f);
    ASSERT_EQ(cj->objlist.size(), 31u);
    EXPECT_FALSE(cj->Liebiaojianlizhong());
    EXPECT_EQ(cj->tlist.size(), 31u);

    // Rows go down in steps of 75 from -50, so row 30 stands at -50 - 30 * 75 = -2300, and the
    // area ends 50 below it at 2350.
    EXPECT_FLOAT_EQ(ContentHeight(), 2350.0f);
    EXPECT_FLOAT_EQ(cj->objlist[0]->GetTransform().AnchoredPosition().y, -50.0f);
    EXPECT_FLOAT_EQ(cj->objlist[1]->GetTransform().AnchoredPosition().y, -125.0f);
    EXPECT_FLOAT_EQ(cj->objlist[30]->GetTransform().AnchoredPosition().y, -2300.0f);

    const std::string name3 = cj->quanjineng.Find(3)->Name;
    const std::string name40 = cj->quanjineng.Find(40)->Name;
    EXPECT_EQ(cj->objlist[3]->name, name3);
    EXPECT_EQ(RowText(3, "宝物技能名称Text")->text, name3 + "+2");
    EXPECT_EQ(RowText(3, "宝物数量技能激活Text")->text, "激活");
    EXPECT_EQ(RowText(30, "宝物技能名称Text")->text, name40);
    EXPECT_EQ(RowText(30, "宝物数量技能激活Text")->text, "未激活");
    EXPECT_EQ(cj->jihuoshuliangt->text, "当前激活技能数:30/31\n至少激活25个技能");
}

TEST_F(OwnedListTest, ShortListKeepsTheAreaHeightAndTheBackButtonClearsIt) {
    GameData& slot = Slot();
    slot.Jinenglist.resize(9);
    BuildList();
    EXPECT_EQ(cj->objlist.size(), 9u);
    // Nine rows come to 50 + 8 * 75 + 50 = 700.
    EXPECT_FLOAT_EQ(ContentHeight(), 700.0f);
    EXPECT_EQ(cj->jihuoshuliangt->text, "当前激活技能数:9/9\n至少激活25个技能");

    // Copies the references before Xiaohui empties the list. The frame that follows lets the
    // destruction take effect before the rows are asked about it.
    std::vector<engine::Ref<engine::Object>> rows = cj->objlist;
    cj->Xiaohui();
    ctx.GetScene().RunFrame(0.016f);
    EXPECT_TRUE(cj->objlist.empty());
    EXPECT_TRUE(cj->tlist.empty());
    for (const auto& row : rows) EXPECT_TRUE(row.IsDestroyed());
}

TEST_F(OwnedListTest, ViewShowsTheCatalogueTexts) {
    BuildList();
    cj->objlist[4]->Find("查看Button")->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(cj->chakanobj->activeSelf());
    EXPECT_TRUE(cj->jihuoobj->activeSelf());
    EXPECT_EQ(cj->dangqianjineng, 4);
    const Jineng& row = *cj->quanjineng.Find(4);
    EXPECT_EQ(cj->chakant->text,
              SkillClass::Jinengbiaoqianxianshi(row) + "\n" + row.Name + "\n" + row.Miaoshu);
}

TEST_F(OwnedListTest, ActivationKeepsAtLeastTwentyFiveActive) {
    BuildList();
    // Four switches take the 30 active skills to 26, one above the minimum, so the next two
    // presses meet the limit from both sides.
    Toggle(0);
    Toggle(1);
    Toggle(2);
    Toggle(3);
    ASSERT_EQ(Active(), 26);
    EXPECT_EQ(RowText(3, "宝物数量技能激活Text")->text, "未激活");

    Toggle(10);  // 26 active: allowed
    EXPECT_EQ(Active(), 25);
    EXPECT_FALSE(Slot().Jinenglist[10].Jihuo);
    Toggle(11);  // would leave 24: refused silently
    EXPECT_EQ(Active(), 25);
    EXPECT_TRUE(Slot().Jinenglist[11].Jihuo);
    EXPECT_EQ(RowText(11, "宝物数量技能激活Text")->text, "激活");
    // The view closes after a refused press too, although nothing was switched.
    EXPECT_FALSE(cj->chakanobj->activeSelf());

    Toggle(0);  // activating is always allowed
    EXPECT_TRUE(Slot().Jinenglist[0].Jihuo);
    EXPECT_EQ(RowText(0, "宝物数量技能激活Text")->text, "激活");
    EXPECT_EQ(cj->jihuoshuliangt->text, "当前激活技能数:26/30\n至少激活25个技能");
}

TEST_F(OwnedListTest, ActivationAfterTheAreaWasClearedDoesNothing) {
    BuildList();
    cj->objlist[29]->Find("查看Button")->GetComponent<engine::Button>()->Click();
    cj->Xiaohui();
    // The selection was made while row 29 existed, but the rows are gone now. The call must
    // neither reach for the missing row nor switch the skill off.
    cj->Jihuojineng();
    EXPECT_TRUE(Slot().Jinenglist[29].Jihuo);
    EXPECT_EQ(Active(), 30);
}

TEST_F(OwnedListTest, ClearingStopsAListStillBeingBuilt) {
    OwnSkillsUpTo(40);
    cj->Xinjianjineng();
    // Of 40 rows 15 exist and 25 are pending. The two frames after the clearing would have been
    // enough to add them, so an empty list shows that the building was stopped.
    ASSERT_TRUE(cj->Liebiaojianlizhong());
    cj->Xiaohui();
    ctx.GetScene().RunFrame(0.016f);
    ctx.GetScene().RunFrame(0.016f);
    EXPECT_TRUE(cj->objlist.empty());
    EXPECT_FALSE(cj->Liebiaojianlizhong());
}

TEST_F(OwnedListTest, WithoutSceneObjectsTheListLogsAndSkips) {
    cj->hangmuban = nullptr;
    cj->Xinjianjineng();
    EXPECT_TRUE(cj->objlist.empty());
    EXPECT_TRUE(ctx.GetLog().Contains("row template"));
}

// --- the tag line ------------------------------------------------------------------

TEST_F(ChoujiangTest, TagLine) {
    struct Case {
        Jinengzhudongbeidong kind;
        int32_t cd;
        bool per, hit, control, cooldownWhenPassive;
        int32_t cap;
        std::string expected;
    };
    // A passive skill shows its cooldown just when cooldownWhenPassive is set. The cap shows as
    // 不可升级 at 1 and as a number at 10, while 1000000 gives no tag. Targets are set for each case
    // but appear in none, because none of the three conditions tested further down holds here.
    const Case cases[] = {
        {Jinengzhudongbeidong::Zhudong, 2, false, false, false, false, 1000000, "[冷却2回合]"},
        {Jinengzhudongbeidong::Beidong, 3, false, false, false, false, 1000000, "[被动技能]"},
        {Jinengzhudongbeidong::Beidong, 3, false, false, false, true, 1000000, "[被动技能][冷却3回合]"},
        {Jinengzhudongbeidong::Zhudongbeidong, 1, true, true, true, false, 1,
         "[暴击][攻击效果][冷却1回合][受控制可用][不可升级]"},
        {Jinengzhudongbeidong::Zhudong, 0, false, false, false, false, 10, "[冷却0回合][等级上限10]"},
    };
    for (const Case& c : cases) {
        Jineng j;
        j.Beidong = c.kind;
        j.Cd = c.cd;
        j.Per = c.per;
        j.Gongjixiaoguo = c.hit;
        j.Kongzhikeyong = c.control;
        j.Beidongjisuanlengque = c.cooldownWhenPassive;
        j.Dengjishangxian = c.cap;
        j.Gongjimubiao = {Gongjimubiao::Houpai};
        EXPECT_EQ(SkillClass::Jinengbiaoqianxianshi(j), c.expected);
    }

    // While a fight of several units is on or possible in the run, or the slot asks
    // for it, a skill that is not passive names its targets first.
    struct Mubiaocase {
        bool biaoqian, duorenzhan, cunzai;
        std::string expected;
    };
    // One condition is enough to bring the target line, and with none of them the line is absent.
    // The three flags are written anew in each round, so nothing carries over from the round
    // before.
    const Mubiaocase mubiao[] = {
        {false, false, false, "[冷却2回合]"},
        {true, false, false, "目标:[后排][全场]\n[冷却2回合]"},
        {false, true, false, "目标:[后排][全场]\n[冷却2回合]"},
        {false, false, true, "目标:[后排][全场]\n[冷却2回合]"},
    };
    Duorenzhandou* duoren = Duorenzhandou::Instance();
    for (const Mubiaocase& c : mubiao) {
        Slot().Xianshiduorenzhanbiaoqian = c.biaoqian;
        duoren->Duorenzhan = c.duorenzhan;
        duoren->Cunzaiduorenzhan = c.cunzai;
        Jineng j;
        j.Beidong = Jinengzhudongbeidong::Zhudong;
        j.Cd = 2;
        j.Gongjimubiao = {Gongjimubiao::Houpai, Gongjimubiao::Suoyou};
        EXPECT_EQ(SkillClass::Jinengbiaoqianxianshi(j), c.expected);
        // The same skill made passive loses both its target line and its cooldown, whichever of
        // the conditions holds.
        j.Beidong = Jinengzhudongbeidong::Beidong;
        EXPECT_EQ(SkillClass::Jinengbiaoqianxianshi(j), "[被动技能]");
    }
}

}  // namespace
