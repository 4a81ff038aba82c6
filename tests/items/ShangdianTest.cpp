// The run merchant on the whole scene: costs, the pool, redraws under scripted draws,
// rows, purchases, the upgrade, the lock, the panel's opening and the run snapshot.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Jisuan.h"
#include "core/Loadyouxizhong.h"
#include "core/Player.h"
#include "core/Shuxing.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "items/Shangdian.h"
#include "runs/Migongditu.h"
#include "skills/SkillClass.h"
#include "tests/Golden.h"
#include "tests/runs/Maoxianchangjing.h"

namespace {

constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();

// Records how the merchant hides the maze map.
class Jishumigong : public Migongditu {
public:
    // Counts the calls that ask for hiding; calls that show the map are ignored. The override does
    // not call the base method, so the map itself is left alone.
    int32_t yincang = 0;
    void Xianshiditu(bool xianshi) override {
        if (!xianshi) ++yincang;
    }
};

class ShangdianTest : public ::testing::Test, public maoxianchangjing::Changjing {
protected:
    ShangdianTest() {
        // Made before anything asks for it, so that it is the instance.
        migong = ctx.GetScene().CreateObject("GameManager")->AddComponent<Jishumigong>();
        shangdian = Shangdian::Instance();
        player = Player::Instance();
        zhandou = Zhandou::Instance();
        skill = SkillClass::Instance();
        jisuan = Jisuan::Instance();
        // The starting point that many numbers below rest on: shop level 1, where an upgrade costs
        // 100, and four offers for each redraw.
        shangdian->shangdiandengji = 1;
        shangdian->shuaxinshuliang = 4;
    }

    // The hero joins the end of the party, so the order of calls is the party order. The returned
    // pointer shares ownership, which lets a test go on reading the hero after the party list is
    // cleared.
    std::shared_ptr<Shuxing> Yingxiong(const std::string& name) {
        auto u = std::make_shared<Shuxing>();
        u->Name = name;
        u->Wanjia = true;
        player->shuxinglist.push_back(u);
        return u;
    }

    // The battle screen with the merchant's panel, whose buttons take clicks only then.
    void Xianshi() {
        ctx.GetScene().FindByName("战斗界面")->SetActive(true);
        shangdian->shangdianbeijing->SetActive(true);
    }

    // Sets the player's gold outright; the overload without an argument reads it back.
    void Gold(int64_t n) { player->SetGOLD(n); }
    int64_t Gold() const { return player->GOLD(); }

    // The tip popup's text while it shows, else empty; closes it.
    std::string Tishi() {
        // Because reading closes the popup, an empty result later means that nothing new was shown
        // since. A test that skips a popup has to read it once before it can check the next.
        engine::Object* panel = zhandou->Tishibeijingobj.Get();
        if (panel == nullptr || !panel->activeSelf()) return {};
        panel->SetActive(false);
        return zhandou->Tishitext->text;
    }

    // The gameplay draws a redraw takes: per offer the pool index (as the middle of its
    // slot among `n`) and r's position in [mingold, maxgold].
    void Chouqu(int32_t n, const std::vector<std::pair<int32_t, float>>& offers) {
        std::vector<float> script;
        for (const auto& [index, r] : offers) {
            // The half keeps the value in the middle of its slot, away from the edges where
            // rounding could pick a neighbour. Index 8 of 29 becomes 8.5 / 29, and scaled by 29
            // again that is 8.5, which truncates to 8. A wrong n would select other goods.
            script.push_back((static_cast<float>(index) + 0.5f) / static_cast<float>(n));
            script.push_back(r);
        }
        ctx.GetRandom().SetGameplayScript(script);
    }

    static std::vector<std::string> Mingcheng(const std::vector<Shangpin>& list) {
        std::vector<std::string> out;
        for (const Shangpin& s : list) out.push_back(s.Name);
        return out;
    }

    // Looks the rows up at the time of the call. Creating the goods again replaces them, so
    // pointers from an earlier call should not be kept across a rebuild.
    std::vector<engine::Object*> Hangs() const { return Huode(shangdian->objliebiao); }
    static std::string Wenzi(const engine::Object* o, const char* path) {
        const engine::Object* c = o->Find(path);
        // A missing child gives a marker instead of an empty string, because an empty text is a
        // valid result for a good with neither amount nor percentage.
        return c == nullptr ? std::string("<none>") : c->GetComponent<engine::Text>()->text;
    }
    static engine::Button* Anniu(const engine::Object* o, const char* path) {
        const engine::Object* c = o->Find(path);
        // A wrong path gives a null pointer, so callers must pass a path that exists before they
        // use the result.
        return c == nullptr ? nullptr : c->GetComponent<engine::Button>();
    }

    // A good of the catalogue as an offer.
    Shangpin Shangpinof(int32_t key) const { return *shangdian->shangpinzidian.Find(key); }

    // The pointers below stay null until the constructor body fills them, which lets it create the
    // counting map before it asks for the first Instance().
    Jishumigong* migong = nullptr;
    Shangdian* shangdian = nullptr;
    Player* player = nullptr;
    Zhandou* zhandou = nullptr;
    SkillClass* skill = nullptr;
    Jisuan* jisuan = nullptr;
};

TEST_F(ShangdianTest, TheCatalogueHoldsTheThirtyTwoGoodsInKeyOrder) {
    // The keys are collected in the order the catalogue is walked, so the comparison checks the
    // order as well as the set 0 to 31.
    std::vector<int32_t> keys;
    for (const auto& [key, s] : shangdian->shangpinzidian) {
        keys.push_back(key);
        EXPECT_EQ(s.Kegoumaicishu, 1) << key;
    }
    std::vector<int32_t> expected(32);
    for (int32_t i = 0; i < 32; ++i) expected[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(keys, expected);
    std::vector<Shangpin> rows;
    for (const auto& [key, s] : shangdian->shangpinzidian) rows.push_back(s);
    // The golden file holds all the rows, so a change to a name, price or amount in the catalogue
    // also needs a new golden file.
    EXPECT_TRUE(golden::Matches("items/Shangpinzidian.json", engine::Json::ToText(rows)));
}

// What a redraw and an upgrade cost, and what their texts say, up to values no 32-bit
// number holds.
TEST_F(ShangdianTest, RedrawAndUpgradeCostsAsATable) {
    // A redraw costs (20 + floor) * (1 + wujin), and an upgrade costs 100 times the square of the
    // level. Floor 30 with wujin 2 gives 50 * 3 = 150, and level 2 gives 400.
    struct Hang {
        int32_t floor, wujin, dengji;
        int64_t shuaxin, shengji;
    };
    // Levels 4634 and 4635 lie on either side of the 32-bit maximum: 2147395600 still fits and
    // 2148322500 does not. The row with wujin at its maximum needs the added 1 to be computed in
    // 64 bits. In the last row 100 times the squared level exceeds even 64 bits, so the cost stops
    // at the 64-bit maximum.
    const Hang hang[] = {
        {.floor = 0, .wujin = 0, .dengji = 1, .shuaxin = 20, .shengji = 100},
        {.floor = 30, .wujin = 2, .dengji = 2, .shuaxin = 150, .shengji = 400},
        {.floor = 50, .wujin = 0, .dengji = 4634, .shuaxin = 70, .shengji = 2147395600},
        {.floor = 100000000, .wujin = 100, .dengji = 4635, .shuaxin = 10100002020, .shengji = 2148322500},
        {.floor = 100000000,
         .wujin = kMax32,
         .dengji = 100000,
         .shuaxin = 214748407749672960,
         .shengji = 1000000000000},
        {.floor = 0, .wujin = 0, .dengji = kMax32, .shuaxin = 20, .shengji = kMax64},
    };
    for (const Hang& h : hang) {
        SCOPED_TRACE(testing::Message() << h.floor << " " << h.wujin << " " << h.dengji);
        // The redraw cost takes no arguments and reads the floor and wujin from the Jisuan
        // singleton, so both must be set before the call.
        jisuan->Setfloor(h.floor);
        jisuan->wujinjieduan = h.wujin;
        shangdian->shangdiandengji = h.dengji;
        EXPECT_EQ(Shangdian::Shuaxinxiaohao(), h.shuaxin);
        EXPECT_EQ(Shangdian::Shengjixiaohao(h.dengji), h.shengji);
        shangdian->Goldgengxin();
        EXPECT_EQ(shangdian->shuaxinxiaohaotext->text, "刷新消耗" + std::to_string(h.shuaxin));
        EXPECT_EQ(shangdian->shengjit->text, "当前商店等级" + std::to_string(h.dengji) + "\n升级商店需要" +
                                                 std::to_string(h.shengji) + "金币");
    }
}

// A price past 32 bits is paid, never wrapped into one that pays the player.
TEST_F(ShangdianTest, PricesPastThirtyTwoBitsArePaidInFull) {
    Yingxiong("甲");
    shangdian->shangdiandengji = 4635;
    Gold(3000000000);
    shangdian->Shengjishangdian();
    // In 32 bits the price 2148322500 would wrap to -2146644796, and subtracting that would add
    // gold. Paid in full, 851677500 remains.
    EXPECT_EQ(Gold(), 3000000000 - 2148322500);
    EXPECT_EQ(shangdian->shangdiandengji, 4636);
    EXPECT_EQ(shangdian->shengjit->text, "当前商店等级4636\n升级商店需要2149249600金币");

    shangdian->shangdiandengji = 4635;
    Gold(2000000000);
    // Reads and closes the popup of the successful upgrade, so that the next Tishi() can only
    // return the message of the refused one.
    EXPECT_EQ(Tishi(), "升级成功\n下一次刷新后生效\n当前等级4636");
    shangdian->Shengjishangdian();
    EXPECT_EQ(Tishi(), "当前金币不足");
    EXPECT_EQ(Gold(), 2000000000);
    EXPECT_EQ(shangdian->shangdiandengji, 4635);

    jisuan->Setfloor(100000000);
    jisuan->wujinjieduan = 100;
    Gold(20000000000);
    shangdian->Shuaxinwupin(true);
    EXPECT_EQ(Gold(), 20000000000 - 10100002020);
    // The price is 10100002020, so this is 100002020 short. The redraw must be refused and the
    // gold left whole.
    Gold(10000000000);
    shangdian->Shuaxinwupin(true);
    EXPECT_EQ(Tishi(), "当前金币不足");
    EXPECT_EQ(Gold(), 10000000000);
}

TEST_F(ShangdianTest, ThePoolByShopLevelAndSkillRefreshesLeft) {
    // The nine goods of level 1 in pool order. The skill-refresh good is kept apart because it
    // depends on the refreshes left as well as on the level.
    const std::vector<std::string> level1 = {"生命(小)",     "法力(小)",     "攻击力(小)",
                                             "法术强度(小)", "防御(小)",     "法术抗性(小)",
                                             "生命恢复(小)", "法力恢复(小)", "属性成长率(小)"};
    std::vector<std::string> level1shuaxin = level1;
    level1shuaxin.push_back("技能刷新");
    struct Hang {
        int32_t dengji, shuaxin;
        std::vector<std::string> chi;
    };
    std::vector<std::string> level4;
    for (int32_t key = 0; key <= 30; ++key) level4.push_back(Shangpinof(key).Name);
    // The skill-refresh good is in the pool while the refreshes are at most 10: 10 and -5 include
    // it, 11 does not. It comes last, after the goods unlocked by level. Level 0 offers nothing,
    // not even this good with 0 refreshes, and level 100 offers no more than level 4.
    const Hang hang[] = {
        {.dengji = 0, .shuaxin = 0, .chi = {}},
        {.dengji = 1, .shuaxin = 10, .chi = level1shuaxin},
        {.dengji = 1, .shuaxin = 11, .chi = level1},
        {.dengji = 4, .shuaxin = 11, .chi = level4},
        {.dengji = 100,
         .shuaxin = -5,
         .chi =
             [&] {
                 auto v = level4;
                 v.push_back("技能刷新");
                 return v;
             }()},
    };
    for (const Hang& h : hang) {
        SCOPED_TRACE(testing::Message() << h.dengji << " " << h.shuaxin);
        shangdian->shangdiandengji = h.dengji;
        skill->shuaxin = h.shuaxin;
        EXPECT_EQ(Mingcheng(shangdian->Shangpinchi()), h.chi);
    }
    // Level 2 adds the middle goods and the small penetrations, not the large ones.
    shangdian->shangdiandengji = 2;
    // With 11 refreshes the skill-refresh good is out, so the 20 goods counted below are the
    // level's own.
    skill->shuaxin = 11;
    const auto chi = Mingcheng(shangdian->Shangpinchi());
    EXPECT_EQ(chi.size(), 20u);
    EXPECT_THAT(chi, testing::Contains("护甲穿透(小)"));
    EXPECT_THAT(chi, testing::Not(testing::Contains("护甲穿透(大)")));
}

// r at both ends of [0.8, 1.2], in single precision: prices with the floor's factor,
// amounts with the level's, percentages; then the stable sort by kind.
TEST_F(ShangdianTest, ARedrawPricesAndSortsItsScriptedDraws) {
    jisuan->Setfloor(1);
    shangdian->shangdiandengji = 3;
    skill->shuaxin = 11;
    // Level 3: keys 0 to 23, then 26, 27, 28, 29, 30.
    const int32_t n = 29;
    // The first number is a place in the pool, not a key. Up to 23 they agree; after that the pool
    // skips keys 24 and 25, so place 24 is key 26 and place 26 is key 28. The second number runs
    // over the range of r, with 0.0 giving 0.8 and 1.0 giving 1.2.
    Chouqu(n, {{8, 1.0f}, {2, 0.0f}, {26, 0.0f}, {0, 1.0f}, {24, 1.0f}});
    shangdian->shuaxinshuliang = 5;
    shangdian->Shuaxinwupin(false);
    // Five offers with two draws each use up the ten scripted values. A leftover value would mean
    // that the redraw took fewer draws than expected.
    EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
    const auto& list = shangdian->Shuaxinshangpinlist;
    // The draw order was keys 8, 2, 28, 0, 26. The large life good stays ahead of the small one
    // because it was drawn first, although its key is higher; the growth goods 28 and 26 keep
    // their order for the same reason. A sort that is not stable could swap them.
    ASSERT_EQ(Mingcheng(list), (std::vector<std::string>{"生命(大)", "生命(小)", "攻击力(大)",
                                                         "属性成长率(大)", "属性成长率(小)"}));
    struct Qiwang {
        int64_t gold, shuzhi;
        float baifenbi;
    };
    // At level 3 amounts are multiplied by 1.6 and the fraction is cut: 80 * 1.2 * 1.6 = 153.6
    // becomes 153, and 1500 * 0.8 * 1.6 gives 1920. Percentages take r alone, without the level's
    // factor.
    const Qiwang qiwang[] = {
        {.gold = 192, .shuzhi = 1920, .baifenbi = 0.0f},      // 300 and 1500 at r 0.8
        {.gold = 19, .shuzhi = 153, .baifenbi = 0.0f},        // 20 and 80 at r 1.2
        {.gold = 289, .shuzhi = 288, .baifenbi = 0.0f},       // 300 and 150 at r 1.2
        {.gold = 192, .shuzhi = 0, .baifenbi = 0.8f * 1.0f},  // 300 and 100% at r 0.8
        {.gold = 24, .shuzhi = 0, .baifenbi = 1.2f * 0.08f},  // 25 and 8% at r 1.2
    };
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(list[i].Name);
        EXPECT_EQ(list[i].Gold, qiwang[i].gold);
        EXPECT_EQ(list[i].Shuzhi, qiwang[i].shuzhi);
        // An exact comparison of floats works here because the expected values are products of the
        // same single-precision numbers. Writing them as rounded decimals could break it.
        EXPECT_EQ(list[i].Baifenbi, qiwang[i].baifenbi);
        EXPECT_EQ(list[i].Kegoumaicishu, 1);
    }
    // The catalogue keeps its own rows.
    EXPECT_EQ(Shangpinof(2).Gold, 300);
    EXPECT_EQ(Shangpinof(2).Shuzhi, 1500);
}

TEST_F(ShangdianTest, TheLockShortGoldAndAnEmptyPoolKeepTheOffersAndTheGold) {
    // The pool has ten places at level 1: nine goods and the skill refresh. All four draws pick
    // the first place, so this also shows that one good may be offered more than once.
    Chouqu(10, {{0, 0.0f}, {0, 0.0f}, {0, 0.0f}, {0, 0.0f}});
    shangdian->Shuaxinwupin(false);
    const std::string offers = engine::Json::ToText(shangdian->Shuaxinshangpinlist);
    ASSERT_EQ(shangdian->Shuaxinshangpinlist.size(), 4u);

    // Locked: neither the free nor the paid redraw draws or charges.
    shangdian->Suodingshangdian();
    EXPECT_EQ(shangdian->suodingtext->text, "已锁定");
    Gold(1000);
    // A single scripted value serves as a probe: while one value remains, no redraw has taken a
    // gameplay draw.
    ctx.GetRandom().SetGameplayScript({0.5f});
    shangdian->Shuaxinwupin(false);
    shangdian->Shuaxinwupin(true);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 1u);
    EXPECT_EQ(engine::Json::ToText(shangdian->Shuaxinshangpinlist), offers);
    // A locked shop ignores even the paid redraw without a message, unlike the case of too little
    // gold below.
    EXPECT_EQ(Tishi(), "");
    // The same call releases the lock, which empties the text again. Without it the later redraws
    // would be stopped by the lock and not by the reason under test.
    shangdian->Suodingshangdian();
    EXPECT_EQ(shangdian->suodingtext->text, "");

    // Short of the 20 gold of floor 0.
    Gold(19);
    shangdian->Shuaxinwupin(true);
    EXPECT_EQ(Tishi(), "当前金币不足");
    EXPECT_EQ(Gold(), 19);
    EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 1u);
    EXPECT_EQ(engine::Json::ToText(shangdian->Shuaxinshangpinlist), offers);

    // Nothing to offer at level 0: a paid redraw takes nothing.
    shangdian->shangdiandengji = 0;
    Gold(1000);
    shangdian->Shuaxinwupin(true);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(Tishi(), "");
    EXPECT_EQ(engine::Json::ToText(shangdian->Shuaxinshangpinlist), offers);

    // Enough gold and a pool: the redraw is paid.
    shangdian->shangdiandengji = 1;
    // Exactly the price is enough, so the gold may fall to 0.
    Gold(20);
    shangdian->Shuaxinwupin(true);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(ShangdianTest, RowTextsAndTheLayoutAroundSixteenRows) {
    Shangpin liang = Shangpinof(0);
    liang.Shuzhi = 80;
    Shangpin bai = Shangpinof(26);
    // 8.37% is shown as 8.3%, so the second decimal is cut and not rounded up to 8.4.
    bai.Baifenbi = 0.0837f;
    Shangpin wu = Shangpinof(26);
    // Without an amount or a percentage the row's text is empty, and a purchase count of 0 turns
    // its button off. These are two separate conditions combined in one row.
    wu.Baifenbi = 0.0f;
    wu.Kegoumaicishu = 0;
    shangdian->Shuaxinshangpinlist = {liang, bai, wu, Shangpinof(31)};
    shangdian->Chuangjianshangpin();
    const auto rows = Hangs();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->name, "生命(小)");
    EXPECT_EQ(Wenzi(rows[0], "商品名称text"), "生命(小)\n+80");
    EXPECT_EQ(Wenzi(rows[1], "商品名称text"), "属性成长率(小)\n+8.3%");
    EXPECT_EQ(Wenzi(rows[2], "商品名称text"), "");
    EXPECT_EQ(Wenzi(rows[3], "商品名称text"), "技能刷新\n+10");
    EXPECT_EQ(Wenzi(rows[0], "商品购买button/商品按钮名称"), "购买\n20");
    EXPECT_EQ(Wenzi(rows[3], "商品购买button/商品按钮名称"), "购买\n100");
    EXPECT_TRUE(Anniu(rows[0], "商品购买button")->interactable);
    EXPECT_FALSE(Anniu(rows[2], "商品购买button")->interactable);
    // Rows fill two columns, at x -250 and 120, from left to right, and a new line starts 100
    // lower after every second row.
    const std::vector<engine::Vec2> weizhi = {{-250, -50}, {120, -50}, {-250, -150}, {120, -150}};
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(Weizhi(rows[i]), weizhi[i]) << i;

    // Two rows share a line of 100. Up to 15 rows the content keeps its height of 830; from 16 on
    // it is 830 + 100 * (n / 2 - 7) with integer division, so 18 rows give 1030 and 21 rows give
    // 1130. An odd last row does not add height of its own.
    const std::pair<std::size_t, float> gaodu[] = {{0, 830},  {15, 830},  {16, 930},
                                                   {17, 930}, {18, 1030}, {21, 1130}};
    for (const auto& [n, gao] : gaodu) {
        shangdian->Shuaxinshangpinlist.assign(n, liang);
        shangdian->Chuangjianshangpin();
        Zhen();
        EXPECT_EQ(Hangs().size(), n);
        EXPECT_EQ(shangdian->shangdiancontent->GetTransform().SizeDelta().y, gao) << n;
    }
    // A rebuild replaces the rows.
    EXPECT_EQ(shangdian->objliebiao.size(), 21u);
}

// Who receives a purchase, what it costs and what it gives.
TEST_F(ShangdianTest, PurchasesAsATable) {
    // How the purchase target is set up: Wu leaves it empty, Di2 points to the second hero of the
    // party, Likai points to a hero that still exists but is not in the party, and Meiyou points
    // to one that has already been destroyed.
    enum class Xuanze { Wu, Di2, Likai, Meiyou };
    struct Hang {
        const char* name;
        int32_t key;
        int32_t dui;  // heroes in the party
        Xuanze xuanze;
        int64_t gold;
        int32_t kegoumai;
        int32_t shuaxin;
        int64_t goldhou;
        std::vector<int64_t> atk;  // each hero's attack after
        int32_t shuaxinhou;
        int32_t kegoumaihou;
        const char* tishi;
    };
    // Key 6 costs 20 and adds 8 attack; key 31 costs 100 and adds 10 refreshes, so 5 becomes 15.
    // In the row that starts 3 below the 32-bit maximum, adding 10 must stop at the maximum
    // instead of overflowing. Refusals leave gold, attack and count unchanged, and of these only
    // short gold opens a popup.
    const Hang hang[] = {
        {"an attribute good", 6, 1, Xuanze::Wu, 100, 1, 0, 80, {8}, 0, 0, ""},
        {"the skill-refresh good", 31, 1, Xuanze::Wu, 100, 1, 5, 0, {0}, 15, 0, ""},
        {"refreshes stop at the 32-bit maximum",
         31,
         1,
         Xuanze::Wu,
         100,
         1,
         kMax32 - 3,
         0,
         {0},
         kMax32,
         0,
         ""},
        {"short gold", 6, 1, Xuanze::Wu, 19, 1, 0, 19, {0}, 0, 1, "当前金币不足"},
        {"a second purchase", 6, 1, Xuanze::Wu, 100, 0, 0, 100, {0}, 0, 0, ""},
        {"the chosen hero", 6, 3, Xuanze::Di2, 100, 1, 0, 80, {0, 8, 0}, 0, 0, ""},
        {"none chosen: the first hero", 6, 3, Xuanze::Wu, 100, 1, 0, 80, {8, 0, 0}, 0, 0, ""},
        {"the chosen hero left: the first", 6, 2, Xuanze::Likai, 100, 1, 0, 80, {8, 0}, 0, 0, ""},
        {"the chosen hero is gone: the first", 6, 2, Xuanze::Meiyou, 100, 1, 0, 80, {8, 0}, 0, 0, ""},
        {"no hero: nothing bought", 6, 0, Xuanze::Wu, 100, 1, 0, 100, {}, 0, 1, ""},
    };
    for (const Hang& h : hang) {
        SCOPED_TRACE(h.name);
        player->shuxinglist.clear();
        std::vector<std::shared_ptr<Shuxing>> dui;
        for (int32_t i = 0; i < h.dui; ++i) dui.push_back(Yingxiong("英雄" + std::to_string(i)));
        // Kept alive for the whole round, so that a purchase wrongly given to a hero outside the
        // party would show in its attack below.
        auto likai = std::make_shared<Shuxing>();
        shangdian->xuanzemubiao.reset();
        if (h.xuanze == Xuanze::Di2) shangdian->xuanzemubiao = dui[1];
        if (h.xuanze == Xuanze::Likai) shangdian->xuanzemubiao = likai;
        // The temporary owner is gone at the end of this statement, so the weak pointer has
        // already expired when the purchase reads it.
        if (h.xuanze == Xuanze::Meiyou) shangdian->xuanzemubiao = std::make_shared<Shuxing>();
        Shangpin s = Shangpinof(h.key);
        // The count is changed on a copy, which leaves the catalogue's row as it was for the next
        // rounds.
        s.Kegoumaicishu = h.kegoumai;
        shangdian->Shuaxinshangpinlist = {s};
        shangdian->Chuangjianshangpin();
        skill->shuaxin = h.shuaxin;
        Gold(h.gold);
        shangdian->Goumai(0, Anniu(Hangs()[0], "商品购买button"));
        EXPECT_EQ(Gold(), h.goldhou);
        std::vector<int64_t> atk;
        for (const auto& u : dui) atk.push_back(u->ATK());
        EXPECT_EQ(atk, h.atk);
        EXPECT_EQ(likai->ATK(), 0);
        EXPECT_EQ(skill->shuaxin, h.shuaxinhou);
        EXPECT_EQ(shangdian->Shuaxinshangpinlist[0].Kegoumaicishu, h.kegoumaihou);
        // The row is looked up again after the purchase. Its button must follow the remaining
        // count, also when the purchase was refused.
        EXPECT_EQ(Anniu(Hangs()[0], "商品购买button")->interactable, h.kegoumaihou >= 1);
        EXPECT_EQ(Tishi(), h.tishi);
        // The gold text is compared just for purchases that went through, seen by the lowered
        // count. A refused one gives no reason to expect it to be rewritten.
        if (h.kegoumaihou < h.kegoumai) {
            EXPECT_EQ(shangdian->shangdiangoldtext->text, "当前金币\n" + std::to_string(h.goldhou));
        }
    }
}

// A percentage good raises the percentage layer, and a flat Hp raise heals as much.
TEST_F(ShangdianTest, APurchaseChangesTheAttributePermanently) {
    auto u = Yingxiong("甲");
    // Current life starts below the maximum, so healing can be told apart from filling up.
    u->SetGDHP(1000);
    u->SetDQHP(500);
    Shangpin hp = Shangpinof(0);
    Shangpin bai = Shangpinof(0);
    bai.Shuzhi = 0;
    bai.Baifenbi = 0.5f;
    shangdian->Shuaxinshangpinlist = {hp, bai};
    Gold(100);
    shangdian->Goumai(0, nullptr);
    // The flat good adds 80 to both: the maximum goes from 1000 to 1080 and current life from 500
    // to 580. The 50% good then raises 1080 by 540 to 1620, and current life gains the same 540 to
    // reach 1120. Each costs 20, which leaves 60 gold.
    EXPECT_EQ(u->HP(), 1080);
    EXPECT_EQ(u->DQHP(), 580);
    shangdian->Goumai(1, nullptr);
    EXPECT_EQ(u->HP(), 1620);
    EXPECT_EQ(u->DQHP(), 1120);
    EXPECT_EQ(Gold(), 60);
}

// The purchase lowers the listed offer itself: the row's button and the snapshot agree,
// and a resumed run cannot buy the offer again.
TEST_F(ShangdianTest, ThePurchaseCountSurvivesASnapshotRoundTrip) {
    Yingxiong("甲");
    shangdian->Shuaxinshangpinlist = {Shangpinof(6), Shangpinof(9)};
    shangdian->Chuangjianshangpin();
    Xianshi();
    Gold(100);
    // The purchase goes through the row's own button and not a direct Goumai call, so it also
    // tests the index that the button was bound with. The panel has to be shown first, or the
    // click is not taken.
    ASSERT_TRUE(Anniu(Hangs()[0], "商品购买button")->Click());
    EXPECT_EQ(Gold(), 80);
    EXPECT_EQ(shangdian->Shuaxinshangpinlist[0].Kegoumaicishu, 0);
    EXPECT_FALSE(Anniu(Hangs()[0], "商品购买button")->interactable);

    GameData jilu;
    Loadyouxizhong::Instance()->Youxizhongsave(&jilu);
    const std::string text = engine::Json::ToText(jilu);
    // Empties the offers in memory, so that the ones found after loading must come from the
    // snapshot.
    shangdian->Shuaxinshangpinlist.clear();
    // Just the run part of the parsed record is handed over, having gone through text as a stored
    // snapshot would.
    Cundang().loadcundang = engine::Json::FromText<GameData>(text)->loadcundang;
    Loadyouxizhong::Instance()->jiazaishuju();
    ASSERT_EQ(shangdian->Shuaxinshangpinlist.size(), 2u);
    EXPECT_EQ(shangdian->Shuaxinshangpinlist[0].Kegoumaicishu, 0);
    EXPECT_EQ(shangdian->Shuaxinshangpinlist[1].Kegoumaicishu, 1);

    // The hero is read from the party again after the load, so the attack is compared on the hero
    // that a purchase would now reach.
    const auto hero = player->shuxinglist.at(0);
    const int64_t atk = hero->ATK();
    // Enough gold for the good, so the count of 0 is the one thing left to stop the purchase.
    Gold(100);
    shangdian->Goumai(0, nullptr);
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(hero->ATK(), atk);
    shangdian->Chuangjianshangpin();
    EXPECT_FALSE(Anniu(Hangs()[0], "商品购买button")->interactable);
    EXPECT_TRUE(Anniu(Hangs()[1], "商品购买button")->interactable);
}

TEST_F(ShangdianTest, UpgradesRaiseTheLevelAndTheOffersOfTheNextRedraw) {
    Yingxiong("甲");
    // Enough for two upgrades but not three: level 1 costs 100 and leaves 450, level 2 costs 400
    // and leaves 50, and level 3 would cost 900.
    Gold(550);
    shangdian->Shengjishangdian();
    EXPECT_EQ(Tishi(), "升级成功\n下一次刷新后生效\n当前等级2");
    EXPECT_EQ(Gold(), 450);
    EXPECT_EQ(shangdian->shengjit->text, "当前商店等级2\n升级商店需要400金币");
    EXPECT_EQ(shangdian->shangdiangoldtext->text, "当前金币\n450");
    // An upgrade does not redraw by itself. The larger number of offers takes effect when
    // Shuaxinwupin next runs.
    EXPECT_TRUE(shangdian->Shuaxinshangpinlist.empty());
    shangdian->Shengjishangdian();
    EXPECT_EQ(Tishi(), "升级成功\n下一次刷新后生效\n当前等级3");
    EXPECT_EQ(Gold(), 50);
    // Each upgrade adds two offers to a redraw, so two of them raise the starting 4 to 8.
    EXPECT_EQ(shangdian->shuaxinshuliang, 8);
    shangdian->Shengjishangdian();
    EXPECT_EQ(Tishi(), "当前金币不足");
    EXPECT_EQ(shangdian->shangdiandengji, 3);
    shangdian->Shuaxinwupin(false);
    EXPECT_EQ(shangdian->Shuaxinshangpinlist.size(), 8u);
}

// The buttons bound on the first frame: upgrade, lock and the paid redraw.
TEST_F(ShangdianTest, TheFirstFrameBindsUpgradeLockAndRedraw) {
    Yingxiong("甲");
    Xianshi();
    Gold(200);
    ASSERT_TRUE(shangdian->shengji->Click());
    EXPECT_EQ(shangdian->shangdiandengji, 2);
    ASSERT_TRUE(shangdian->suodingshangdianbutton->Click());
    EXPECT_TRUE(shangdian->yisuoding);
    // The lock has to be released before the redraw button is tried, because a locked shop neither
    // draws nor charges.
    ASSERT_TRUE(shangdian->suodingshangdianbutton->Click());
    EXPECT_FALSE(shangdian->yisuoding);
    ASSERT_TRUE(shangdian->Shuaxinshangdianobj->GetComponent<engine::Button>()->Click());
    // The upgrade took 100 of the 200 gold and the redraw took 20, the price at floor 0. One
    // upgrade also raised the four offers to six.
    EXPECT_EQ(Gold(), 80);
    EXPECT_EQ(shangdian->Shuaxinshangpinlist.size(), 6u);
}

// Opening hides the map, shows the panel with the offers, the story once, and target
// buttons for a party of two or more, the first chosen until another is clicked.
TEST_F(ShangdianTest, OpeningShowsThePanelTheStoryOnceAndTheTargets) {
    auto a = Yingxiong("甲");
    ctx.GetScene().FindByName("战斗界面")->SetActive(true);
    Gold(123);
    shangdian->Shuaxinshangpinlist = {Shangpinof(0)};
    shangdian->Dakaishangdian();
    EXPECT_EQ(migong->yincang, 1);
    EXPECT_TRUE(shangdian->shangdianbeijing->activeSelf());
    EXPECT_EQ(Hangs().size(), 1u);
    // A party of one needs no choice: no target buttons are made and the target stays empty, in
    // which case a purchase goes to the first hero.
    EXPECT_TRUE(shangdian->mubiaoliebiao.empty());
    EXPECT_EQ(shangdian->shangdiangoldtext->text, "当前金币\n123");
    EXPECT_TRUE(zhandou->gushiobj->activeSelf());
    EXPECT_EQ(zhandou->gushi->text, std::string(Shangdian::kGushi));
    EXPECT_TRUE(shangdian->yifangwenshangdian);
    EXPECT_EQ(shangdian->xuanzemubiao.lock(), nullptr);

    // Hidden by hand, so that the second opening can be seen not to bring the story back.
    zhandou->gushiobj->SetActive(false);
    auto b = Yingxiong("乙");
    auto c = Yingxiong("丙");
    shangdian->Dakaishangdian();
    EXPECT_FALSE(zhandou->gushiobj->activeSelf());
    const auto anniu = Huode(shangdian->mubiaoliebiao);
    ASSERT_EQ(anniu.size(), 3u);
    // The target buttons stand in one line, 160 apart, in party order.
    const std::vector<engine::Vec2> weizhi = {{-310, -450}, {-150, -450}, {10, -450}};
    const std::vector<std::string> mingzi = {"甲", "乙", "丙"};
    auto yanse = [&](std::size_t i) {
        return anniu[i]->Find("按钮Button")->GetComponent<engine::Image>()->color;
    };
    // Marks the chosen hero's button; the others are white. Opening the shop colours the first,
    // and a click must move the colour as well as the target.
    const engine::Color lv{0.2f, 0.75f, 0.2f, 1.0f};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(anniu[i]->name, mingzi[i]);
        EXPECT_EQ(Biaoqian(anniu[i]), mingzi[i]);
        EXPECT_EQ(Weizhi(anniu[i]), weizhi[i]);
        EXPECT_EQ(yanse(i), i == 0 ? lv : engine::Color::White());
    }
    EXPECT_EQ(shangdian->xuanzemubiao.lock(), a);
    ASSERT_TRUE(Dian(anniu[2]));
    EXPECT_EQ(shangdian->xuanzemubiao.lock(), c);
    EXPECT_EQ(yanse(0), engine::Color::White());
    EXPECT_EQ(yanse(2), lv);

    // Reopened, the old buttons go and the chosen hero stays chosen.
    const engine::Ref<engine::Object> jiu = anniu[0];
    shangdian->Dakaishangdian();
    Zhen();
    EXPECT_EQ(Huode(shangdian->mubiaoliebiao).size(), 3u);
    EXPECT_TRUE(jiu.IsDestroyed());
    // Reopening falls back to the first hero only when no valid choice exists, so the third hero
    // picked above must survive the rebuilt buttons.
    EXPECT_EQ(shangdian->xuanzemubiao.lock(), c);
}

}  // namespace
