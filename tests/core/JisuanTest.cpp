/*
 * Checks which units an action hits by running rule lists through Xuandingmubiao on a small fixed
 * field and comparing the chosen names in order. The fixture fills the hero and enemy lists, has
 * Paixu assign the rows, and leaves each test to bend that state by killing, confusing or moving
 * units before it asks for targets. The managers are shared singletons reached through the live
 * engine context, so a context has to exist before the first Instance() call. The remaining tests
 * need no field: they cover the floor and round counters, the name tables with their fallbacks,
 * and the damage record's constructor.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Fujiashanghai.h"
#include "core/Jisuan.h"
#include "core/Player.h"
#include "core/Shuxing.h"
#include "effects/Enemy.h"
#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

using G = Gongjimubiao;
using Danweilist = std::vector<std::shared_ptr<Shuxing>>;

// Initialised by position, so the order matters: {"E0", 50, 5, 9, 3} means 50 HP, attack 5, magic
// 9 and speed 3.
struct Danweishuju {
    const char* name;
    int64_t hp;
    int64_t atk;
    int64_t mag;
    int64_t speed;
};

// The fixed HP is 1000 for every unit, so the HP rules can only tell units apart by the current HP
// taken from d.hp.
std::shared_ptr<Shuxing> Danwei(const Danweishuju& d, bool wanjia) {
    auto s = std::make_shared<Shuxing>();
    s->Name = d.name;
    s->Wanjia = wanjia;
    s->Cunhuo = true;
    s->SetGDHP(1000);
    s->SetDQHP(d.hp);
    s->SetGDATK(d.atk);
    s->SetGDMAG(d.mag);
    s->Speed = d.speed;
    return s;
}

// A null entry becomes "<null>", so it shows up as a readable mismatch instead of crashing the
// comparison.
std::vector<std::string> Names(const Danweilist& list) {
    std::vector<std::string> names;
    for (const auto& s : list) names.push_back(s ? s->Name : "<null>");
    return names;
}

// Three heroes and two enemies laid out by the battle's formation step, with distinct
// keys so that every extreme rule has one answer.
class JisuanTest : public ::testing::Test {
protected:
    // Paixu runs last because the row rules read the places it assigns: P0, P1 and P2 get rows 0,
    // 1 and 2, E0 and E1 rows 0 and 1. Magic runs against the other enemy keys (E0 leads with 9 to
    // 2 but trails in HP, attack and speed), so a rule that read the wrong key would pick the
    // wrong enemy.
    void SetUp() override {
        ctx.GetRandom().Seed(1);
        jisuan = Jisuan::Instance();
        player = Player::Instance();
        enemy = Enemy::Instance();
        for (const Danweishuju& d : std::vector<Danweishuju>{
                 {"P0", 300, 30, 30, 30}, {"P1", 200, 20, 20, 20}, {"P2", 100, 10, 10, 10}}) {
            player->shuxinglist.push_back(Danwei(d, true));
        }
        enemy->shuxinglist.push_back(Danwei({"E0", 50, 5, 9, 3}, false));
        enemy->shuxinglist.push_back(Danwei({"E1", 80, 7, 2, 6}, false));
        Zhandou::Instance()->Paixu();
    }

    // Looks only at units still in a side's list, heroes first. A unit erased from its list is no
    // longer found, and callers that dereference the result must name one that is present.
    std::shared_ptr<Shuxing> Find(const std::string& name) {
        for (auto* side : {&player->shuxinglist, &enemy->shuxinglist}) {
            for (const auto& s : *side) {
                if (s->Name == name) return s;
            }
        }
        return nullptr;
    }

    // The actor's name must exist: a null actor also yields an empty list, so a misspelt name
    // would satisfy a case that expects no targets.
    std::vector<std::string> Targets(const std::string& actor, const std::vector<G>& rules) {
        return Names(jisuan->Xuandingmubiao(Find(actor), rules));
    }

    // Being a member, the context is constructed before SetUp asks for the managers and outlives
    // every use in the test body.
    engine::Context ctx;
    Jisuan* jisuan = nullptr;
    Player* player = nullptr;
    Enemy* enemy = nullptr;
};

// One row of a rule table; what becomes the trace text that identifies a failing row.
struct Mubiaoli {
    const char* what;
    const char* actor;
    std::vector<G> rules;
    std::vector<std::string> expected;
};

// Rules pick from the opposing side unless Duiyou switches the pool to the actor's own. They are
// applied in list order and each appends its picks, so the expected names are compared in order,
// not as a set.
TEST_F(JisuanTest, RulesOnTheStandardField) {
    // In the row with a unit chosen twice, HpMax picks E1 (80 against 50), Quanti then adds only
    // E0 because E1 is already listed, and the two Ziji add P0 once, giving E1, E0, P0. With
    // Duiyou and Quanti the actor P1 is left out, and Ziji restores it between P0 and P2 instead
    // of at the end.
    const std::vector<Mubiaoli> cases = {
        {"front row of the other side", "P0", {G::Qianpai}, {"E0"}},
        {"an enemy's front row is the heroes'", "E1", {G::Qianpai}, {"P0"}},
        {"middle row", "P0", {G::Zhongpai}, {"E1"}},
        {"back row falls back to the middle", "P0", {G::Houpai}, {"E1"}},
        {"back row", "E0", {G::Houpai}, {"P2"}},
        {"Duiyou alone is the own front row", "P1", {G::Duiyou}, {"P0"}},
        {"Duiyou with Quanti skips the actor", "P1", {G::Duiyou, G::Quanti}, {"P0", "P2"}},
        {"Ziji puts the actor back at its place", "P1", {G::Duiyou, G::Quanti, G::Ziji}, {"P0", "P1", "P2"}},
        {"Ziji first then the other side", "P0", {G::Ziji, G::Quanti}, {"P0", "E0", "E1"}},
        {"Duiyou with a row rule", "E1", {G::Duiyou, G::Zhongpai}, {"E1"}},
        {"a unit chosen twice is listed once",
         "P0",
         {G::HpMax, G::Quanti, G::Ziji, G::Ziji},
         {"E1", "E0", "P0"}},
        {"HpMin", "P0", {G::HpMin}, {"E0"}},
        {"HpMax", "P0", {G::HpMax}, {"E1"}},
        {"AtkMax", "P0", {G::AtkMax}, {"E1"}},
        {"AtkMin", "P0", {G::AtkMin}, {"E0"}},
        {"MagMax", "P0", {G::MagMax}, {"E0"}},
        {"MagMin", "P0", {G::MagMin}, {"E1"}},
        {"SpeedMax", "P0", {G::SpeedMax}, {"E1"}},
        {"SpeedMin", "P0", {G::SpeedMin}, {"E0"}},
        {"own side extremes", "E0", {G::Duiyou, G::HpMin, G::AtkMax}, {"E0", "E1"}},
        {"Suoyou takes both sides, heroes first", "E0", {G::Suoyou}, {"P0", "P1", "P2", "E0", "E1"}},
        {"an unknown rule selects nothing", "P0", {static_cast<G>(99)}, {}},
        {"no rules select nothing", "P0", {}, {}},
    };
    for (const Mubiaoli& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Targets(c.actor, c.rules), c.expected);
    }
}

// A null list and an empty one differ: null means the default attack on the opposing front row,
// while an empty list selects nothing.
TEST_F(JisuanTest, NullRuleListIsTheOtherFrontRow) {
    EXPECT_EQ(Names(jisuan->Xuandingmubiao(Find("P2"), nullptr)), std::vector<std::string>{"E0"});
    EXPECT_EQ(Names(jisuan->Xuandingmubiao(Find("E1"), nullptr)), std::vector<std::string>{"P0"});
}

// Duiyou alone acts as if a front row rule stood beside it. That completion must not be written
// into the caller's vector, or the same rules would read differently on their next use.
TEST_F(JisuanTest, CallersRuleListIsLeftAlone) {
    const std::vector<G> rules = {G::Duiyou};
    jisuan->Xuandingmubiao(Find("P0"), rules);
    EXPECT_EQ(rules, std::vector<G>{G::Duiyou});
}

// Confusion replaces the pool with both sides, heroes first. Duiyou then no longer narrows it but
// still leaves the actor out, which is why P1 is missing from its row while E0 with plain Quanti
// can hit itself.
TEST_F(JisuanTest, ConfusedActorChoosesFromTheWholeField) {
    const std::vector<Mubiaoli> cases = {
        {"Quanti takes everyone, itself included", "E0", {G::Quanti}, {"P0", "P1", "P2", "E0", "E1"}},
        {"the front row of both sides", "E1", {G::Qianpai}, {"P0", "E0"}},
        {"Duiyou does not narrow the pool", "P1", {G::Duiyou, G::Quanti}, {"P0", "P2", "E0", "E1"}},
        {"extremes over both sides", "P0", {G::HpMin, G::SpeedMax}, {"E0", "P0"}},
        {"Suoyou is unchanged", "E0", {G::Suoyou}, {"P0", "P1", "P2", "E0", "E1"}},
    };
    for (const Mubiaoli& c : cases) {
        SCOPED_TRACE(c.what);
        Find(c.actor)->Hunluan = true;
        EXPECT_EQ(Targets(c.actor, c.rules), c.expected);
        // Cleared again so that the next case runs with only its own actor confused.
        Find(c.actor)->Hunluan = false;
    }
}

TEST_F(JisuanTest, ExtremesSkipTheDeadAndKeepTheEarliestOfATie) {
    Find("P1")->SetDQHP(100);  // ties with P2
    // P1 and P2 both stand at 100, and the earlier one in the list wins; a comparison that
    // accepted equal values would give P2.
    EXPECT_EQ(Targets("E0", {G::HpMin}), std::vector<std::string>{"P1"});

    Find("P1")->Cunhuo = false;
    EXPECT_EQ(Targets("E0", {G::HpMin}), std::vector<std::string>{"P2"});

    // The heroes keep their HP here, so it is the Cunhuo flag, not a zero HP, that removes them
    // from the extremes.
    for (const auto& s : player->shuxinglist) s->Cunhuo = false;
    for (G rule :
         {G::HpMin, G::HpMax, G::AtkMax, G::AtkMin, G::MagMax, G::MagMin, G::SpeedMax, G::SpeedMin}) {
        SCOPED_TRACE(static_cast<int>(rule));
        EXPECT_TRUE(Targets("E0", {rule}).empty());
    }
    EXPECT_EQ(Targets("E0", {G::Suoyou}), (std::vector<std::string>{"E0", "E1"}));
}

// The death step takes a killed unit off its side (unless it is the last one) and lays
// the formation out again, so the next unit stands in the front row at once.
TEST_F(JisuanTest, AKillRefillsTheFrontRowInTheSameRound) {
    // The death step is played by hand. The local pointer keeps E0 alive after the erase, and
    // Paixu has to follow it: left in row 1, E1 would not be found by Qianpai, which has no
    // fall-back.
    auto e0 = Find("E0");
    e0->Cunhuo = false;
    enemy->shuxinglist.erase(enemy->shuxinglist.begin());
    Zhandou::Instance()->Paixu();
    EXPECT_EQ(Targets("P0", {G::Qianpai}), std::vector<std::string>{"E1"});
    // With only row 0 filled, the back row rule steps down from row 2 through row 1 to row 0.
    EXPECT_EQ(Targets("P0", {G::Houpai}), std::vector<std::string>{"E1"});

    // The last unit of a side stays in its list when it dies: row rules and Quanti
    // still reach it, the liveness rules do not.
    Find("E1")->Cunhuo = false;
    EXPECT_EQ(Targets("P0", {G::Qianpai}), std::vector<std::string>{"E1"});
    EXPECT_EQ(Targets("P0", {G::Quanti}), std::vector<std::string>{"E1"});
    EXPECT_TRUE(Targets("P0", {G::HpMin}).empty());
    EXPECT_EQ(Targets("P0", {G::Suoyou}), (std::vector<std::string>{"P0", "P1", "P2"}));
}

// Zhongpai and Houpai step towards the front until they find a filled row. For rows {0, 0}, Houpai
// tries 2, then 1, then takes both enemies in row 0; for {3, 4} it tries 2, 1 and 0 and finds
// nobody. Quanti ignores rows altogether.
TEST_F(JisuanTest, RowFallBacksWhenRowsAreMissing) {
    struct Hangli {
        std::vector<int32_t> rows;  // the enemies' rows, E0 and E1
        G rule;
        std::vector<std::string> expected;
    };
    const std::vector<Hangli> cases = {
        {{1, 2}, G::Qianpai, {}},  // no fall-back for the front row
        {{1, 2}, G::Zhongpai, {"E0"}},     {{1, 2}, G::Houpai, {"E1"}},
        {{0, 0}, G::Houpai, {"E0", "E1"}}, {{0, 0}, G::Zhongpai, {"E0", "E1"}},
        {{3, 4}, G::Houpai, {}},  // rows from 3 on are out of reach
        {{3, 4}, G::Quanti, {"E0", "E1"}},
    };
    for (const Hangli& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows[0]) + "," + std::to_string(c.rows[1]) + " rule " +
                     std::to_string(static_cast<int>(c.rule)));
        // Rows are written directly, with no Paixu afterwards, since a new layout would overwrite
        // them.
        Find("E0")->Zhanwei = c.rows[0];
        Find("E1")->Zhanwei = c.rows[1];
        EXPECT_EQ(Targets("P0", {c.rule}), c.expected);
    }
}

// The scripted value scales to an index into the three heroes: 0.9 × 3 = 2.7 gives index 2, P2,
// and 0.1 × 3 = 0.3 gives index 0, P0. The empty script at the end shows that each selection used
// exactly one number.
TEST_F(JisuanTest, RandomRuleDrawsOneIndexOfThePool) {
    ctx.GetRandom().SetGameplayScript({0.9f, 0.1f});
    EXPECT_EQ(Targets("E0", {G::Suiji}), std::vector<std::string>{"P2"});
    EXPECT_EQ(Targets("E0", {G::Suiji}), std::vector<std::string>{"P0"});
    EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
}

// The scripted 0.5 must still be there after Suiji meets an empty pool, because a wasted draw
// would shift every later gameplay number. Ziji still works, as it takes the actor and not the
// pool.
TEST_F(JisuanTest, EmptySidesGiveNoTargetsAndDrawNothing) {
    enemy->shuxinglist.clear();
    ctx.GetRandom().SetGameplayScript({0.5f});
    for (G rule : {G::Qianpai, G::Zhongpai, G::Houpai, G::Quanti, G::Suiji, G::HpMin, G::SpeedMax}) {
        SCOPED_TRACE(static_cast<int>(rule));
        EXPECT_TRUE(Targets("P0", {rule}).empty());
    }
    EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 1u);
    EXPECT_EQ(Targets("P0", {G::Ziji}), std::vector<std::string>{"P0"});
}

// A missing actor is reported in the log under the method's name and gives an empty list instead
// of a crash.
TEST_F(JisuanTest, NoActorGivesNoTargets) {
    EXPECT_TRUE(jisuan->Xuandingmubiao(nullptr, {G::Quanti}).empty());
    EXPECT_TRUE(ctx.GetLog().Contains("Xuandingmubiao"));
}

// The result tells whether the row holds a unit, not whether one was added: row 0 returns true
// although P0 was already listed. Row 5 is empty, so it returns false and leaves the list as it
// was.
TEST_F(JisuanTest, RowHelperAddsEachUnitOnce) {
    Danweilist attacked = {Find("P0")};
    EXPECT_TRUE(Jisuan::TianjiaZhanweiMuBiao(player->shuxinglist, attacked, 0));
    EXPECT_TRUE(Jisuan::TianjiaZhanweiMuBiao(player->shuxinglist, attacked, 2));
    EXPECT_FALSE(Jisuan::TianjiaZhanweiMuBiao(player->shuxinglist, attacked, 5));
    EXPECT_EQ(Names(attacked), (std::vector<std::string>{"P0", "P2"}));
}

TEST(JisuanCountersTest, FloorAndRoundAreClamped) {
    engine::Context ctx;
    Jisuan* jisuan = Jisuan::Instance();
    // Inputs on both sides of each limit: 100000000 is kept, 100000001 is the first value cut
    // back, and negatives become 0.
    const std::pair<int32_t, int32_t> cases[] = {
        {-5, 0},
        {INT_MIN, 0},
        {0, 0},
        {37, 37},
        {100000000, 100000000},
        {100000001, 100000000},
        {INT_MAX, 100000000},
    };
    for (const auto& [in, out] : cases) {
        SCOPED_TRACE(in);
        jisuan->Setfloor(in);
        jisuan->Sethuiheshu(in);
        EXPECT_EQ(jisuan->floor(), out);
        EXPECT_EQ(jisuan->huiheshu(), out);
    }
}

TEST(JisuanNamesTest, TablesFollowTheEnumOrder) {
    engine::Context ctx;
    Jisuan* jisuan = Jisuan::Instance();

    // Comparing each key with a running counter proves that the keys start at 0 without gaps or
    // swaps. The counter's final value then checks the row count, which the loop alone would miss
    // if the table ended early.
    int32_t next = 0;
    for (const auto& [rule, name] : jisuan->Gongjimubiaozidian) EXPECT_EQ(static_cast<int32_t>(rule), next++);
    EXPECT_EQ(next, 16);
    next = 0;
    for (const auto& [kind, name] : jisuan->Shanghaileixingzidian)
        EXPECT_EQ(static_cast<int32_t>(kind), next++);
    EXPECT_EQ(next, 11);
    next = 0;
    for (const auto& [kind, name] : jisuan->Shuxingleixingzidian)
        EXPECT_EQ(static_cast<int32_t>(kind), next++);
    EXPECT_EQ(next, 28);  // 0 to 27: lifesteal has no row

    // The HP pair is ordered Min then Max, the other pairs Max then Min.
    EXPECT_EQ(jisuan->Gongjimubiaomingcheng(G::HpMin), "生命值最低");
    EXPECT_EQ(jisuan->Gongjimubiaomingcheng(G::AtkMax), "攻击力最高");
    EXPECT_EQ(jisuan->Gongjimubiaomingcheng(G::Suoyou), "全场");
    EXPECT_EQ(jisuan->Shanghaileixingmingcheng(Shanghaileixing::Huo), "火焰");
    EXPECT_EQ(jisuan->Shanghaileixingmingcheng(Shanghaileixing::Wushuxing), "无属性");
    EXPECT_EQ(jisuan->Shuxingleixingmingcheng(shuxingleixing::Shuxingchengzhanglv), "属性成长率");
}

// Lifesteal has no row in the kind table, yet equipment and rune texts print it.
TEST(JisuanNamesTest, LifestealHasAFallbackNameWithoutARow) {
    engine::Context ctx;
    Jisuan* jisuan = Jisuan::Instance();
    EXPECT_EQ(jisuan->Shuxingleixingzidian.Find(shuxingleixing::Xixue), nullptr);
    EXPECT_EQ(jisuan->Shuxingleixingmingcheng(shuxingleixing::Xixue), "吸血");
    // The fallback has to be silent, unlike a truly unknown value, which logs a warning.
    EXPECT_EQ(ctx.GetLog().Count(engine::LogLevel::Warning, "Jisuan"), 0u);
}

// The two records carry opposite flags, so swapping the two bool parameters, which the compiler
// would accept, fails here.
TEST(FujiashanghaiTest, ConstructorTakesTypeAmountCriticalAndShieldsInThatOrder) {
    const Fujiashanghai a(Shanghaileixing::Leidian, 250, true, false);
    const Fujiashanghai b(Shanghaileixing::Du, 7, false, true);
    EXPECT_EQ(a.Shanghaileixing, Shanghaileixing::Leidian);
    EXPECT_EQ(a.Mag, 250);
    EXPECT_TRUE(a.Kebaoji);
    EXPECT_FALSE(a.Wushihudun);
    EXPECT_EQ(b.Shanghaileixing, Shanghaileixing::Du);
    EXPECT_FALSE(b.Kebaoji);
    EXPECT_TRUE(b.Wushihudun);
}

// The rule value 16 is one past the last row and -1 lies below the first. Each lookup returns an
// empty text and logs one warning, hence 3 in total.
TEST(JisuanNamesTest, UnknownValuesReadEmptyWithAWarning) {
    engine::Context ctx;
    Jisuan* jisuan = Jisuan::Instance();
    EXPECT_EQ(jisuan->Gongjimubiaomingcheng(static_cast<G>(16)), "");
    EXPECT_EQ(jisuan->Shanghaileixingmingcheng(static_cast<Shanghaileixing>(-1)), "");
    EXPECT_EQ(jisuan->Shuxingleixingmingcheng(static_cast<shuxingleixing>(29)), "");
    EXPECT_EQ(ctx.GetLog().Count(engine::LogLevel::Warning, "Jisuan"), 3u);
}

}  // namespace
