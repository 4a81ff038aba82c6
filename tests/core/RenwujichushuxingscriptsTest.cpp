/*
 * Checks the hero catalogue and the rules that turn a hero's record into attribute values, levels
 * and display text. The fixture builds an engine Context, then works on the live slot's hero list:
 * unlocking puts a record there, experience raises its levels, and the attribute calculation
 * combines those levels with the catalogue's growth and base columns. Case tables share that one
 * slot, so loops that need a fresh record clear the list first. The later tests cover new slots,
 * the needs and their caps, loading a roster, talent records and the hero sheet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Baohejisuan.h"
#include "core/GameData.h"
#include "core/Renwuid.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/SX.h"
#include "core/Save.h"
#include "core/Tianfu.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace {

using Renwu = Renwujichushuxingscripts;

// GoogleTest makes a new object of this class for each test, so each gets its own Context. Tests
// that count records rely on starting with no heroes in the slot.
class RenwujichushuxingscriptsTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared below: ctx comes before renwu and
    // slot, so both Instance() calls run with a Context in place.
    RenwujichushuxingscriptsTest() : renwu(Renwu::Instance()), slot(Save::Instance()->gameData) {}

    // Unlocks the hero in the live slot and finds the record by ID, the first match winning. For a
    // hero already listed the call adds no record but raises its level field by one. The answer
    // refers into slot.Jueselist, so fetch it again once the list has been cleared or has grown.
    SX& Unlocked(int32_t id) {
        renwu->Jiesuojuese(id);
        for (SX& sx : slot.Jueselist) {
            if (sx.ID == id) return sx;
        }
        ADD_FAILURE() << "hero " << id << " not unlocked";
        return slot.Jueselist.front();
    }

    engine::Context ctx;
    Renwu* renwu;
    // A reference to the record inside Save, not a copy, so what renwu changes in the live slot is
    // seen here at once.
    GameData& slot;
};

TEST_F(RenwujichushuxingscriptsTest, CatalogueHoldsTheTwentyOneHeroes) {
    // The sizes are asserted, not just expected, because the loop dereferences what it finds in
    // the other two tables.
    ASSERT_EQ(renwu->renwuzidian.Size(), 21u);
    ASSERT_EQ(renwu->chengzhangzidian.Size(), 21u);
    ASSERT_EQ(renwu->tianfumiaoshuzidian.Size(), 21u);
    int32_t next = 0;
    std::set<int32_t> withoutDescription, talentWithoutBreak;
    for (const auto& [id, row] : renwu->renwuzidian) {
        // Ids must come out as 0 to 20, rising and without a gap.
        EXPECT_EQ(id, next++);
        EXPECT_EQ(row.ID, id);
        EXPECT_EQ(renwu->chengzhangzidian.Find(id)->cspeed, 0.0f);
        if (row.Miaoshu.empty()) withoutDescription.insert(id);
        const std::string& talent = *renwu->tianfumiaoshuzidian.Find(id);
        // With start position 0, rfind can match only at the beginning, so this is a prefix test.
        EXPECT_EQ(talent.rfind("技能:\n", 0), 0u) << id;
        if (talent.back() != '\n') talentWithoutBreak.insert(id);
    }
    // Both sets are exact: giving hero 8 a description, or ending text 16 with a break, fails here
    // until the set changes too.
    EXPECT_EQ(withoutDescription, (std::set<int32_t>{8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(talentWithoutBreak, (std::set<int32_t>{16, 17, 18}));

    const Renwu::Renwuzidian& youming = *renwu->renwuzidian.Find(1);
    EXPECT_EQ(youming.Name, "幽冥");
    EXPECT_EQ(youming.Miaoshu, "神秘的刺客,代号\"幽冥\",常驻冒险者工会");
    EXPECT_EQ(youming.Hjct, 10);
    EXPECT_EQ(youming.Speed, 15);
    const Renwu::Renwuzidian& xialuo = *renwu->renwuzidian.Find(8);
    EXPECT_EQ(xialuo.MP, 0);
    EXPECT_EQ(xialuo.RES, 35);
    EXPECT_EQ(renwu->renwuzidian.Find(17)->Speed, 24);
    EXPECT_EQ(renwu->renwuzidian.Find(20)->Name, "冒险者");
    EXPECT_FLOAT_EQ(renwu->chengzhangzidian.Find(10)->catk, 2.5f);
    EXPECT_FLOAT_EQ(renwu->chengzhangzidian.Find(14)->cmph, 1.8f);
    EXPECT_EQ(*renwu->tianfumiaoshuzidian.Find(19), "技能:\n伤害增幅+30%\n生命吸取+10%\n");
}

// Every column of the hero table, as totals over the 21 heroes: the plain total shows a
// mistyped value, the total weighted by hero id a value standing in another hero's row.
TEST_F(RenwujichushuxingscriptsTest, EveryColumnMatchesTheHeroTable) {
    // The position in this list is the hero id, since the catalogue is walked in id order.
    const std::vector<std::string> names{"莉薇安", "幽冥", "洛兰", "莉莉丝", "千羽", "血樱", "琉璃",
                                         "艾尔莎", "夏洛", "烬",   "光希",   "白灵", "桃苼", "天河",
                                         "泠霜",   "泠雪", "苍穹", "岚",     "幻绮", "星魂", "冒险者"};
    std::vector<std::string> seen;
    for (const auto& [id, row] : renwu->renwuzidian) seen.push_back(row.Name);
    EXPECT_EQ(seen, names);

    struct Jichulie {
        const char* name;
        int32_t Renwu::Renwuzidian::*column;
        int64_t total, weighted;
    };
    // Example of what the second total adds: swapping a 10 in row 2 with a 15 in row 5 keeps the
    // plain total at 25, but the weighted one falls from 95 to 80.
    const Jichulie base[] = {
        {"HP", &Renwu::Renwuzidian::HP, 23775, 231625},   {"MP", &Renwu::Renwuzidian::MP, 6960, 66240},
        {"ATK", &Renwu::Renwuzidian::ATK, 577, 5157},     {"MAG", &Renwu::Renwuzidian::MAG, 329, 3008},
        {"DEF", &Renwu::Renwuzidian::DEF, 128, 1471},     {"RES", &Renwu::Renwuzidian::RES, 143, 1514},
        {"HPH", &Renwu::Renwuzidian::HPH, 59, 683},       {"MPH", &Renwu::Renwuzidian::MPH, 42, 382},
        {"Hjct", &Renwu::Renwuzidian::Hjct, 17, 115},     {"Fsct", &Renwu::Renwuzidian::Fsct, 17, 58},
        {"Speed", &Renwu::Renwuzidian::Speed, 205, 2109},
    };
    for (const Jichulie& c : base) {
        int64_t total = 0, weighted = 0;
        for (const auto& [id, row] : renwu->renwuzidian) {
            total += row.*c.column;
            // The member access binds tighter than the multiplication, so this is the id times the
            // column value. Hero 0 adds nothing here; a wrong value in that row shows in the plain
            // total alone.
            weighted += id * row.*c.column;
        }
        EXPECT_EQ(total, c.total) << c.name;
        EXPECT_EQ(weighted, c.weighted) << c.name;
    }

    struct Chengzhanglie {
        const char* name;
        float Renwu::Chengzhang::*column;
        double total, weighted;
    };
    const Chengzhanglie growth[] = {
        {"chp", &Renwu::Chengzhang::chp, 655, 6140},     {"cmp", &Renwu::Chengzhang::cmp, 340, 3245},
        {"catk", &Renwu::Chengzhang::catk, 83.5, 765.5}, {"cmag", &Renwu::Chengzhang::cmag, 74, 685},
        {"cdef", &Renwu::Chengzhang::cdef, 11.8, 112.4}, {"cres", &Renwu::Chengzhang::cres, 13.4, 125.7},
        {"chph", &Renwu::Chengzhang::chph, 16.9, 174.2}, {"cmph", &Renwu::Chengzhang::cmph, 15.2, 143.5},
        {"chjct", &Renwu::Chengzhang::chjct, 4.2, 39.4}, {"cfsct", &Renwu::Chengzhang::cfsct, 3.3, 31.1},
        {"cspeed", &Renwu::Chengzhang::cspeed, 0, 0},
    };
    for (const Chengzhanglie& c : growth) {
        double total = 0, weighted = 0;
        for (const auto& [id, row] : renwu->chengzhangzidian) {
            total += row.*c.column;
            // Widened to double first, so the product is not rounded to float again. What remains
            // is the error of storing steps such as 0.1 as float, which the tolerances absorb.
            weighted += id * static_cast<double>(row.*c.column);
        }
        // The smallest step in the table is 0.1, far above single-precision noise.
        EXPECT_NEAR(total, c.total, 1e-4) << c.name;
        EXPECT_NEAR(weighted, c.weighted, 1e-3) << c.name;
    }

    // Lines of each talent text (rows 16 to 18 end without a break).
    const std::vector<int32_t> lines{6, 6, 5, 8, 5, 5, 6, 4, 6, 5, 5, 5, 4, 3, 4, 4, 3, 3, 4, 3, 3};
    // Breaks are counted, not visible lines: hero 18's text shows five lines but has no final
    // break, so it counts 4.
    std::vector<int32_t> counted;
    for (const auto& [id, text] : renwu->tianfumiaoshuzidian)
        counted.push_back(static_cast<int32_t>(std::count(text.begin(), text.end(), '\n')));
    EXPECT_EQ(counted, lines);
    const std::pair<int32_t, const char*> descriptions[] = {
        {0, "资深战士冒险者"}, {2, "法师冒险者"},  {3, "毒药与治愈的双生魔女"},
        {4, "精灵族的射手"},   {5, "血魔"},        {6, "龙人"},
        {7, "魔剑士"},         {20, "普通冒险者"},
    };
    // With hero 1's text and the empty ones of heroes 8 to 19 in the test above, this covers the
    // whole column.
    for (const auto& [id, text] : descriptions) EXPECT_EQ(renwu->renwuzidian.Find(id)->Miaoshu, text);
    EXPECT_EQ(*renwu->tianfumiaoshuzidian.Find(4),
              "技能:\n暴击率+15%\n暴击伤害+50%\n普通攻击伤害+20%\n"
              "首次攻击和每第三次攻击增加<color=#FF6500>(60%攻击力)</color>伤害\n");
    EXPECT_EQ(*renwu->tianfumiaoshuzidian.Find(18),
              "技能:\n防御+20%\n法术抗性+20%\n每60回合随机抽取一种特殊状态,战斗结束保留\n"
              "每次抽卡后立即触发对应效果");
}

TEST_F(RenwujichushuxingscriptsTest, AttributeIsTruncatedGrowthPlusBasePlusTruncatedExtra) {
    struct Case {
        int32_t id;
        Expleixing shuxing;
        int64_t level;
        float extra;
        int64_t expected;
    };
    // Growth and extra are truncated separately. The second row shows why that matters: 2.4 + 5 +
    // 5.9 = 13.3 would give 13 if the sum were truncated once, but the parts give 2 + 5 + 5 = 12.
    // In the fourth, rounding -0.5 down instead of toward zero would give 31, not 32.
    const Case cases[] = {
        {Renwuid::Liweian, Expleixing::Hp, 3, 300.9f, 150 + 1400 + 300},
        {Renwuid::Liweian, Expleixing::Res, 3, 5.9f, 2 + 5 + 5},    // 0.8 x 3 = 2.4
        {Renwuid::Youming, Expleixing::Hjct, 7, 0.0f, 4 + 10},      // 0.6 x 7 = 4.2
        {Renwuid::Guangxi, Expleixing::Atk, 3, -0.5f, 7 + 25 + 0},  // toward zero: -0.5 gives 0
        {Renwuid::Lan, Expleixing::Speed, 50, 2.7f, 0 + 24 + 2},    // speed never grows
        {Renwuid::Liweian, Expleixing::Changgui, 3, 1.0f, 0},       // not a single attribute
    };
    for (const Case& c : cases) {
        SX sx;
        sx.ID = c.id;
        // The same level and extra go into the five attributes the table reads, so a case only has
        // to name one of them.
        sx.hpLevel = sx.resLevel = sx.hjctLevel = sx.atkLevel = sx.speedLevel = c.level;
        sx.EWAIHP = sx.EWAIRES = sx.EWAIHJCT = sx.EWAIATK = sx.EWAISpeed = c.extra;
        EXPECT_EQ(renwu->Shuxingzhi(sx, c.shuxing), c.expected) << "hero " << c.id;
    }
    SX unknown;
    // The catalogue ends at 20, so this is the first id past it: the value is 0 and the id appears
    // in the log.
    unknown.ID = 21;
    EXPECT_EQ(renwu->Shuxingzhi(unknown, Expleixing::Hp), 0);
    EXPECT_TRUE(ctx.GetLog().Contains("21"));
}

TEST_F(RenwujichushuxingscriptsTest, ExperienceLevelsUpAtTheCap) {
    struct Case {
        int64_t grant;
        int64_t exp, level, cap;
    };
    // A level costs the current cap, which is 200 x (level + 1). A grant of 1000 pays 200 for
    // level 1 and 400 for level 2, and the 400 left is short of the next cap of 600.
    const Case cases[] = {
        {199, 199, 0, 200}, {200, 0, 1, 400},                       // equal to the cap is enough
        {599, 399, 1, 400}, {600, 0, 2, 600}, {1000, 400, 2, 600},  // one grant, several levels
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grant);
        // Without this the record would carry over the levels and experience of the previous
        // grant.
        slot.Jueselist.clear();
        Unlocked(Renwuid::Qianyu);
        renwu->Zengjiajingyan(Renwuid::Qianyu, c.grant, Expleixing::Atk);
        const SX& sx = slot.Jueselist.front();
        EXPECT_EQ(sx.atkExp, c.exp);
        EXPECT_EQ(sx.atkLevel, c.level);
        EXPECT_EQ(sx.maxatkexp, c.cap);
        EXPECT_EQ(sx.hpLevel, 0);
        EXPECT_EQ(sx.hpExp, 0);
    }
}

TEST_F(RenwujichushuxingscriptsTest, KindsChooseTheAttributesThatGain) {
    struct Case {
        Expleixing kind;
        std::vector<int64_t> levels;  // HP MP ATK MAG DEF RES HPH MPH Hjct Fsct speed
    };
    // Changgui reaches the first eight attributes and leaves out Hjct, Fsct and speed, while
    // Quanbu reaches all eleven. The values 13 and -1 change nothing.
    const Case cases[] = {
        {Expleixing::Changgui, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}},
        {Expleixing::Quanbu, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {Expleixing::Fsct, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {Expleixing::Speed, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {static_cast<Expleixing>(13), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {static_cast<Expleixing>(-1), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.kind));
        slot.Jueselist.clear();
        Unlocked(Renwuid::Luolan);
        renwu->Zengjiajingyan(Renwuid::Luolan, 250, c.kind);
        const SX& sx = slot.Jueselist.front();
        const std::vector<int64_t> levels{sx.hpLevel,   sx.mpLevel,   sx.atkLevel,  sx.magLevel,
                                          sx.defLevel,  sx.resLevel,  sx.hphLevel,  sx.mphLevel,
                                          sx.hjctLevel, sx.fsctLevel, sx.speedLevel};
        EXPECT_EQ(levels, c.levels);
        // Index 8 is Hjct in the order above. Where the kind reaches it, 250 pays the cap of 200
        // and leaves 50.
        EXPECT_EQ(sx.hjctExp, c.levels[8] == 1 ? 50 : 0);
    }
}

TEST_F(RenwujichushuxingscriptsTest, TwoRecordsOfOneHeroBothGainAndOnlyTheFirstLevels) {
    Unlocked(Renwuid::Liweian);
    // Fuzhi gives a separate record with the same ID, so both match when the grant is handed out.
    slot.Jueselist.push_back(slot.Jueselist.front().Fuzhi());
    renwu->Zengjiajingyan(Renwuid::Liweian, 200, Expleixing::Hp);
    EXPECT_EQ(slot.Jueselist[0].hpLevel, 1);
    EXPECT_EQ(slot.Jueselist[0].hpExp, 0);
    // The second record gets the grant too, but the level-up is applied to the first alone, so
    // this one stays at its cap of 200 with the experience unspent.
    EXPECT_EQ(slot.Jueselist[1].hpLevel, 0);
    EXPECT_EQ(slot.Jueselist[1].hpExp, 200);
}

TEST_F(RenwujichushuxingscriptsTest, HugeGrantsStayWithinTheAmountLimitAndEnd) {
    Unlocked(Renwuid::Liweian);
    // A small balance comes first, so that adding the largest int64 to it would overflow in a
    // plain sum.
    renwu->Zengjiajingyan(Renwuid::Liweian, 5, Expleixing::Hp);
    renwu->Zengjiajingyan(Renwuid::Liweian, std::numeric_limits<int64_t>::max(), Expleixing::Hp);
    const SX& sx = slot.Jueselist.front();
    // The sum was capped at 10^15 rather than overflowing, and all of it went into
    // levels 1..L and the remainder.
    const int64_t l = sx.hpLevel;
    EXPECT_GT(l, 3'000'000);
    // Reaching level L costs 200 x (1 + ... + L) = 100 x L x (L + 1). With 10^15 to spend, L ends
    // a little above 3.16 million, and this product stays far inside int64.
    EXPECT_EQ(100 * l * (l + 1) + sx.hpExp, Baohejisuan::kShangxian);
    EXPECT_LT(sx.hpExp, sx.maxhpexp);
    EXPECT_EQ(sx.maxhpexp, 200 * (l + 1));
}

// A damaged or edited file may hold any number: the level-up check and the attribute
// values stay defined, finite and within the amount range.
TEST_F(RenwujichushuxingscriptsTest, DamagedNumbersLevelUpWithinRange) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    struct Case {
        const char* what;
        int64_t exp, level, cap;
        int64_t endExp, endLevel, endCap;
    };
    // A negative cap counts as 0, so even experience 0 pays it and the level rises to 1. At the
    // top level the cap is still spent (1000 - 200 = 800) but the level stays, and a cap that
    // would pass int64 stops at its maximum. At level -9 the formula gives 200 x -8, which is
    // lifted to 200.
    const Case cases[] = {
        {"negative cap", 0, 0, -5, 0, 1, 400},
        {"negative experience", -300, 2, 600, 0, 2, 600},
        {"level at the top", 1000, kMax, 200, 800, kMax, kMax},
        {"level near the top", 0, kMax / 200, 0, 0, kMax / 200 + 1, kMax},
        {"negative level", 300, -10, 200, 100, -9, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slot.Jueselist.clear();
        SX& sx = Unlocked(Renwuid::Lilisi);
        sx.mpExp = c.exp;
        sx.mpLevel = c.level;
        sx.maxmpexp = c.cap;
        renwu->Jianceshengji(Renwuid::Lilisi);
        EXPECT_EQ(sx.mpExp, c.endExp);
        EXPECT_EQ(sx.mpLevel, c.endLevel);
        EXPECT_EQ(sx.maxmpexp, c.endCap);
    }

    // Experience past the amount range is cut to 10^15 before it turns into levels.
    slot.Jueselist.clear();
    SX& sx = Unlocked(Renwuid::Lilisi);
    sx.defExp = kMax;
    renwu->Jianceshengji(Renwuid::Lilisi);
    const int64_t l = sx.defLevel;
    // The same sum as for the huge grant: what the levels cost plus the remainder must come to the
    // limit.
    EXPECT_EQ(100 * l * (l + 1) + sx.defExp, Baohejisuan::kShangxian);

    // This record is put in no slot: Shuxingzhi works from the record it is handed and the
    // catalogue row of its ID.
    SX huge;
    huge.ID = Renwuid::Xueying;
    huge.hpLevel = 1'000'000'000'000'000'000;
    huge.EWAIATK = 1e30f;
    huge.EWAIMAG = -1e30f;
    // A level of 10^18 still fits int64, but the value it leads to is held at 10^15. The extras of
    // 1e30 and -1e30 end at the limit of their own sign.
    EXPECT_EQ(renwu->Shuxingzhi(huge, Expleixing::Hp), Baohejisuan::kShangxian);
    EXPECT_EQ(renwu->Shuxingzhi(huge, Expleixing::Atk), Baohejisuan::kShangxian);
    EXPECT_EQ(renwu->Shuxingzhi(huge, Expleixing::Mag), -Baohejisuan::kShangxian);

    // Unlocking again adds one to level; at the int32 maximum it must stay there instead of
    // wrapping to a negative number.
    slot.Jueselist.front().level = std::numeric_limits<int32_t>::max();
    renwu->Jiesuojuese(Renwuid::Lilisi);
    EXPECT_EQ(slot.Jueselist.front().level, std::numeric_limits<int32_t>::max());
}

TEST_F(RenwujichushuxingscriptsTest, UnlockingCreatesOneRecordWithStartValues) {
    SX& sx = Unlocked(Renwuid::Xueying);
    EXPECT_EQ(sx.NAME, "血樱");
    EXPECT_TRUE(sx.yijiesuo);
    EXPECT_EQ(sx.level, 0);
    // Matches the cap formula at level 0: 200 x (0 + 1).
    EXPECT_EQ(sx.maxhpexp, 200);
    EXPECT_EQ(sx.maxspeedexp, 200);
    EXPECT_EQ(sx.hpLevel, 0);
    const std::vector<float> extra{sx.EWAIHP,  sx.EWAIMP,  sx.EWAIATK,  sx.EWAIMAG,  sx.EWAIDEF,  sx.EWAIRES,
                                   sx.EWAIHPH, sx.EWAIMPH, sx.EWAIHJCT, sx.EWAIFSCT, sx.EWAISpeed};
    EXPECT_EQ(extra, (std::vector<float>{300, 100, 5, 10, 5, 5, 1, 1, 0, 0, 0}));
    EXPECT_EQ(sx.baoshidu(), 1000);
    EXPECT_EQ(sx.tilizhi(), 1000);
    EXPECT_EQ(sx.baoshihuifu, 0);

    // A second unlock keeps the single record and raises its level from 0 to 1.
    renwu->Jiesuojuese(Renwuid::Xueying);
    ASSERT_EQ(slot.Jueselist.size(), 1u);
    EXPECT_EQ(slot.Jueselist.front().level, 1);

    renwu->Jiesuojuese(21);
    EXPECT_EQ(slot.Jueselist.size(), 1u);
    EXPECT_TRUE(ctx.GetLog().Contains("21"));

    // The optional second argument names the slot to unlock in, and the live slot must then stay
    // as it was.
    GameData other;
    renwu->Jiesuojuese(Renwuid::Liuli, &other);
    EXPECT_EQ(other.Jueselist.size(), 1u);
    EXPECT_EQ(slot.Jueselist.size(), 1u);
}

TEST_F(RenwujichushuxingscriptsTest, NewSlotHeroesFollowTheHomeWorld) {
    struct Case {
        Shijieleixing world;
        std::vector<int32_t> heroes;
    };
    // The ids are compared as a sequence, so the order of unlocking counts too. Worlds with an
    // empty list start without heroes.
    const Case cases[] = {
        {Shijieleixing::Yuanshishijie, {Renwuid::Liweian, Renwuid::Youming, Renwuid::Luolan}},
        {Shijieleixing::Chihunxing, {Renwuid::Xialuo}},
        {Shijieleixing::Shuangqixing, {Renwuid::Lingshuang, Renwuid::Lingxue}},
        {Shijieleixing::Duzhangxing, {Renwuid::Taosheng}},
        {Shijieleixing::Leitingxing, {Renwuid::Cangqiong}},
        {Shijieleixing::Anyingxing, {Renwuid::Huanqi}},
        {Shijieleixing::Guanghuixing, {Renwuid::Guangxi}},
        {Shijieleixing::Moren, {}},
        {Shijieleixing::Tongyong, {}},
        {Shijieleixing::Xujingxing, {}},
        {Shijieleixing::Mojie, {}},
    };
    for (const Case& c : cases) {
        GameData fresh;
        fresh.Zhushijie = c.world;
        renwu->Chushijuese(&fresh);
        std::vector<int32_t> ids;
        for (const SX& sx : fresh.Jueselist) ids.push_back(sx.ID);
        EXPECT_EQ(ids, c.heroes) << static_cast<int32_t>(c.world);
    }
    // Chushijuese was handed its own slot each time, so nothing may have reached the live one.
    EXPECT_TRUE(slot.Jueselist.empty());
}

TEST_F(RenwujichushuxingscriptsTest, NewSlotResetsHeroesAlreadyThere) {
    // Zhushijie keeps its default here, which leads to three heroes, with Liweian's existing
    // record among them.
    GameData fresh;
    renwu->Jiesuojuese(Renwuid::Liweian, &fresh);  // already there: the new slot's unlock raises it
    // Use this only before Chushijuese: two more heroes join the list there, which may move its
    // records, so the result is read through a new reference.
    SX& old = fresh.Jueselist.front();
    old.yijiesuo = false;
    old.EWAIHP = 12345;
    old.EWAISpeed = 7;
    old.hpLevel = 4;
    renwu->Chushijuese(&fresh);
    ASSERT_EQ(fresh.Jueselist.size(), 3u);
    const SX& sx = fresh.Jueselist.front();
    EXPECT_TRUE(sx.yijiesuo);
    // The unlock has just raised the level, so the reset to 0 has to come after it. EWAISpeed and
    // hpLevel are not part of the reset and keep 7 and 4.
    EXPECT_EQ(sx.level, 0);
    EXPECT_EQ(sx.EWAIHP, 300);
    EXPECT_EQ(sx.EWAISpeed, 7);
    EXPECT_EQ(sx.hpLevel, 4);
}

TEST_F(RenwujichushuxingscriptsTest, NeedsClampToTheirCaps) {
    SX sx;
    struct Case {
        int32_t value, ownRaise, stored;
    };
    // The cap is 1000 plus the hero's own raise: 5000 is cut to 1000 without a raise and to 1200
    // with 200, while 1100 fits under the raised cap.
    const Case cases[] = {{-5, 0, 0}, {5000, 0, 1000}, {999, 0, 999}, {5000, 200, 1200}, {1100, 200, 1100}};
    for (const Case& c : cases) {
        sx.baoshitisheng = sx.shuifentisheng = sx.jingshentisheng = sx.tilitisheng = c.ownRaise;
        sx.Setbaoshidu(c.value);
        sx.Setshuifenzhi(c.value);
        sx.Setjingshenzhi(c.value);
        sx.Settilizhi(c.value);
        EXPECT_EQ(sx.baoshidu(), c.stored);
        EXPECT_EQ(sx.shuifenzhi(), c.stored);
        EXPECT_EQ(sx.jingshenzhi(), c.stored);
        EXPECT_EQ(sx.tilizhi(), c.stored);
    }
    // A copy is clamped against the caps in force when it is made.
    sx.baoshitisheng = 0;
    // The last row left 1100 stored with raises of 200. Having lost its raise, baoshidu is cut to
    // 1000 in the copy; tilizhi still has its raise and keeps 1100.
    EXPECT_EQ(sx.Fuzhi().baoshidu(), 1000);
    EXPECT_EQ(sx.Fuzhi().tilizhi(), 1100);
}

TEST_F(RenwujichushuxingscriptsTest, MigrationStartValuesOfTheNeeds) {
    SX sx;
    // Set beforehand to show that the raise is cleared: the need ends at 1000, not 1300.
    sx.baoshitisheng = 300;
    Renwu::Chushihuashuzhi(sx);
    EXPECT_EQ(sx.baoshidu(), 1000);
    EXPECT_EQ(sx.baoshitisheng, 0);
    EXPECT_EQ(sx.tilihuifu, 5);
    EXPECT_EQ(sx.shuifenhuifujiacheng, 1.0f);
}

TEST_F(RenwujichushuxingscriptsTest, RosterLoadCopiesAndNamesRefreshFromTheCatalogue) {
    std::vector<SX> stored(2);
    stored[0].ID = Renwuid::Lilisi;
    stored[0].NAME = "旧名";
    stored[1].ID = 40;  // not a hero of the catalogue
    stored[1].NAME = "未知";
    renwu->Duqushuju(stored);
    // Changed after the load, so a slot that shared its records with the caller would show 9
    // below.
    stored[0].hpLevel = 9;
    ASSERT_EQ(slot.Jueselist.size(), 2u);
    EXPECT_EQ(slot.Jueselist[0].hpLevel, 0);
    // Names are replaced by way of the ID. ID 40 has no catalogue row, so that record stays in the
    // list under its stored name.
    renwu->Dingyijuese();
    EXPECT_EQ(slot.Jueselist[0].NAME, "莉莉丝");
    EXPECT_EQ(slot.Jueselist[1].NAME, "未知");
}

TEST_F(RenwujichushuxingscriptsTest, TalentEntriesAreStoredAsCopiesAndKeepTheHigherLevel) {
    Tianfu given(Renwuid::Lilisi, 39, 0, 10);
    Tianfu& stored = renwu->Tianfujiancha(given);
    given.Level = 7;  // the caller's object is not the slot's
    ASSERT_EQ(slot.Tianfulist.size(), 1u);
    EXPECT_EQ(slot.Tianfulist[0].Level, 0);
    ++stored.Level;  // training raises the slot's record through the answer
    EXPECT_EQ(slot.Tianfulist[0].Level, 1);

    // Level 5 lifts the stored 1 to 5; the later call with 2 must not lower it again.
    renwu->Tianfujiancha(Tianfu(Renwuid::Lilisi, 39, 5, 10));
    EXPECT_EQ(slot.Tianfulist[0].Level, 5);
    renwu->Tianfujiancha(Tianfu(Renwuid::Lilisi, 39, 2, 10));
    EXPECT_EQ(slot.Tianfulist[0].Level, 5);
    // The same number with another hero, then the same hero with another number: neither matches
    // the stored record, so the list grows from one to three.
    renwu->Tianfujiancha(Tianfu(Renwuid::Qianyu, 39, 2, 10));
    renwu->Tianfujiancha(Tianfu(Renwuid::Lilisi, 40, 2, 10));
    EXPECT_EQ(slot.Tianfulist.size(), 3u);
}

TEST_F(RenwujichushuxingscriptsTest, HeroSheet) {
    engine::Scene& scene = ctx.GetScene();
    // The sheet writes into these two components, so they must be set before Shuxingjisuan can
    // show anything.
    renwu->chakanshuxingtext = scene.CreateObject("属性")->AddComponent<engine::Text>();
    renwu->miaoshutext = scene.CreateObject("描述")->AddComponent<engine::Text>();

    renwu->Shuxingjisuan(Renwuid::Xialuo);  // no record: nothing changes
    EXPECT_EQ(renwu->chakanshuxingtext->text, "");

    SX& gunner = Unlocked(Renwuid::Xialuo);
    gunner.fsctLevel = 5;  // 0.1 x 5 = 0.5: still nothing to show
    renwu->Shuxingjisuan(Renwuid::Xialuo);
    // Values include the start extras: the catalogue's RES of 35 shows as 40. The Fsct of 0.5
    // truncates to 0 and gets no line, and there is no mana line for this hero, whose catalogue MP
    // is 0.
    EXPECT_EQ(renwu->chakanshuxingtext->text,
              "夏洛\n生命值1200\n攻击力85\n法术强度15\n防御8\n法术抗性40\n生命回复2\n护甲穿透2\n速度10\n");
    EXPECT_EQ(renwu->miaoshutext->text, *renwu->tianfumiaoshuzidian.Find(Renwuid::Xialuo));

    Unlocked(Renwuid::Luolan);
    // This second unlock brings the level to 1, which adds the +1 line under the name.
    renwu->Jiesuojuese(Renwuid::Luolan);
    renwu->Shuxingjisuan(Renwuid::Luolan);
    EXPECT_EQ(
        renwu->chakanshuxingtext->text,
        "洛兰\n专属技能强化+1\n生命值1200\n法力值600\n攻击力20\n法术强度60\n防御5\n法术抗性5\n生命回复2\n"
        "法力回复6\n法术穿透15\n速度6\n");
}

}  // namespace
