#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/SX.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "homebase/Zhihuijineng.h"
#include "homebase/Zhihuileixing.h"
#include "items/Juwaishangdian.h"
#include "items/Juwaishangpin.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Shijieleixing.h"
#include "scene/SceneBuilder.h"
#include "tests/core/SaveFixture.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int32_t kShuijing = 61;  // the first world's crystal, 水晶

// A scripted draw that picks template `key` of the 26 in the pool.
float Xuan(int32_t key) {
    return (static_cast<float>(key) + 0.5f) / 26.0f;
}

// What one offer of the slot holds.
struct Shangpin {
    int32_t id;
    int64_t gold;
    int64_t crystal;
    int64_t shuliang;
    int32_t shengyu;
    friend bool operator==(const Shangpin&, const Shangpin&) = default;
};

std::ostream& operator<<(std::ostream& os, const Shangpin& s) {
    return os << "{" << s.id << ", " << s.gold << ", " << s.crystal << ", " << s.shuliang << ", " << s.shengyu
              << "}";
}

Juwaishangpin Jianli(int32_t id, int64_t gold, int64_t crystal, int64_t shuliang = 1, int32_t shengyu = 1) {
    return Juwaishangpin(id, "", gold, crystal, shuliang, 1, shengyu, 1.0f, 3.0f);
}

// The built game scene after its first frame on a fresh data folder, in the first world,
// with a hero so that purchases write the file.
class JuwaishangdianTest : public ::testing::Test {
protected:
    JuwaishangdianTest() {
        SaveFixture::Configure(ctx);
        ctx.GetRandom().Seed(7);
        SceneBuilder::Install(scene);
        scene.RunFrame(kStep);
        shangdian = Juwaishangdian::Instance();
        wupin = Wupin::Instance();
        Slot().Jueselist.push_back(SX{});
        Slot().DQshijie = Shijieleixing::Yuanshishijie;
    }

    static GameData& Slot() { return Save::Dangqiancundang(); }

    static std::vector<Shangpin> Liebiao(const std::vector<Juwaishangpin>& liebiao) {
        std::vector<Shangpin> out;
        for (const Juwaishangpin& s : liebiao)
            out.push_back({s.Id, s.Gold, s.Crystal, s.Shuliang, s.Shengyugoumaicishu});
        return out;
    }
    static std::vector<Shangpin> Liebiao(const GameData& cundang) {
        return Liebiao(cundang.Shangdianwupinlist);
    }
    static std::vector<Shangpin> Liebiao() { return Liebiao(Slot()); }

    // Opens the shop on these saved offers, the timer not run out.
    void Dakai(std::vector<Juwaishangpin> liebiao, int32_t shijian = 7200) {
        Slot().Shangdianwupinlist = std::move(liebiao);
        Slot().Shangdianshuaxinshijian = shijian;
        shangdian->Dakaishangdian();
    }

    // Redraws under scripted draws, three per offer: the template, r, then u.
    void Shuaxin(std::vector<float> script) {
        ctx.GetRandom().SetGameplayScript(std::move(script));
        shangdian->Shuaxinwupin();
    }

    std::vector<engine::Object*> Hang() const {
        std::vector<engine::Object*> out;
        for (const auto& o : shangdian->objliebiao)
            if (engine::Object* obj = o.Get()) out.push_back(obj);
        return out;
    }
    static std::string Wenben(engine::Object* root, const char* path) {
        auto* t = root != nullptr ? root->FindComponent<engine::Text>(path) : nullptr;
        return t != nullptr ? t->text : "<none>";
    }
    // The host's click on row i's buy button: false when it did not reach the button.
    bool Goumai(std::size_t i) {
        const std::vector<engine::Object*> hang = Hang();
        if (i >= hang.size()) return false;
        auto* b = hang[i]->FindComponent<engine::Button>("商品购买button");
        return b != nullptr && b->Click();
    }

    static std::string Tishi() {
        Zhandou* zhandou = Zhandou::Instance();
        engine::Object* beijing = zhandou->Tishibeijingobj.Get();
        if (beijing == nullptr || !beijing->activeSelf()) return "";
        return zhandou->Tishitext->text;
    }
    static void Guanbitishi() {
        if (engine::Object* beijing = Zhandou::Instance()->Tishibeijingobj.Get()) beijing->SetActive(false);
    }

    // Trading masteries of these levels, in this order.
    static void Jiaoyi(const std::vector<int32_t>& levels) {
        Slot().Zhihuilist.clear();
        for (int32_t level : levels)
            Slot().Zhihuilist.emplace_back(Zhihuileixing::Jiaoyijingtong, "交易精通", "", level, 10000, 0,
                                           false);
    }

    // The file's current slot, as the game reads it back; none when it cannot be read.
    std::shared_ptr<GameData> Wenjian() {
        const auto text = ctx.GetFiles().ReadAllText(Save::Zhucundang);
        if (!text) return nullptr;
        const auto plain = Save::Decrypt(*text.value, SaveFixture::kKey, SaveFixture::kIv);
        if (!plain) return nullptr;
        const auto file = engine::Json::FromText<SaveFile>(*plain.value);
        if (!file) return nullptr;
        const auto index = static_cast<std::size_t>(file->Dangqiancundang);
        return index < file->Cundanglist.size() ? file->Cundanglist[index] : nullptr;
    }

    engine::Context ctx;
    engine::Scene& scene = ctx.GetScene();
    Juwaishangdian* shangdian = nullptr;
    Wupin* wupin = nullptr;
};

TEST_F(JuwaishangdianTest, TheTemplatesAreTheTwentySixGoodsInKeyOrder) {
    std::vector<Shangpin> got;
    std::vector<int32_t> keys;
    std::vector<int32_t> chushou;
    for (const auto& [key, s] : shangdian->shangpinzidian) {
        keys.push_back(key);
        chushou.push_back(s.Chushoucishu);
        got.push_back({s.Id, s.Gold, s.Crystal, s.Shuliang, s.Shengyugoumaicishu});
        EXPECT_EQ(s.Name, "");
        EXPECT_EQ(s.Bodongmin, 1.0f);
        EXPECT_EQ(s.Bodongmax, 3.0f);
    }
    std::vector<int32_t> expectedKeys;
    for (int32_t k = 0; k < 26; ++k) expectedKeys.push_back(k);
    EXPECT_EQ(keys, expectedKeys);
    const std::vector<Shangpin> expected = {
        {144, 50, 30, 1, 1}, {145, 50, 30, 1, 1}, {146, 50, 30, 1, 1}, {147, 50, 30, 1, 1},
        {148, 50, 30, 1, 1}, {149, 50, 30, 1, 1}, {150, 50, 30, 1, 1}, {151, 100, 80, 1, 1},
        {152, 50, 30, 1, 1}, {153, 50, 30, 1, 1}, {154, 50, 50, 1, 1}, {155, 50, 30, 1, 1},
        {156, 50, 30, 1, 1}, {157, 50, 30, 1, 1}, {158, 50, 30, 1, 1}, {159, 50, 30, 1, 1},
        {161, 50, 50, 1, 1}, {3, 10, 5, 3, 1},    {54, 1, 3, 10, 1},   {36, 5, 12, 20, 1},
        {37, 5, 10, 25, 1},  {38, 20, 15, 10, 1}, {39, 25, 20, 10, 1}, {40, 30, 25, 10, 1},
        {33, 5, 15, 5, 1},   {32, 10, 25, 50, 1},
    };
    EXPECT_EQ(got, expected);
    EXPECT_EQ(chushou, (std::vector<int32_t>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                             1, 1, 1, 1, 1, 5, 5, 5, 3, 3, 3, 2, 10}));
}

// The redraw restarts the timer at 12 hours less the research, at least 3 hours; a file
// may hold any reduction, and a negative one beyond the 32-bit range stops at its top
// rather than wrapping to the 3-hour floor. The offers: 4, and 2 more per research level,
// a damaged count held within what research reaches.
TEST_F(JuwaishangdianTest, TheTimerAndTheNumberOfOffersFollowTheResearch) {
    struct Case {
        int32_t jianshao;
        int32_t shijian;
    };
    const std::vector<Case> timers = {
        {0, 43200},         {3 * 3600, 32400},
        {8 * 3600, 14400},  {9 * 3600, 10800},
        {12 * 3600, 10800}, {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : timers) {
        Slot().ShangdianshuaxinJianshao = c.jianshao;
        shangdian->Shuaxinwupin();
        EXPECT_EQ(Slot().Shangdianshuaxinshijian, c.shijian) << c.jianshao;
    }

    struct Count {
        int32_t shuliang;
        std::size_t offers;
    };
    const std::vector<Count> counts = {
        {0, 4}, {2, 6}, {4, 8}, {20, 24}, {21, 24}, {std::numeric_limits<int32_t>::max(), 24}, {-3, 4}};
    for (const Count& c : counts) {
        Slot().Shangdianshuaxinshuliang = c.shuliang;
        shangdian->Shuaxinwupin();
        EXPECT_EQ(Slot().Shangdianwupinlist.size(), c.offers) << c.shuliang;
        EXPECT_EQ(Hang().size(), c.offers) << c.shuliang;
    }
}

// Four offers under scripted draws at several trading levels: a book at r = 2 paid in
// mana crystals (u above 0.5), water at r = 1 paid in world crystal (u 0.1) and in mana
// crystals (its price floor), and the 151 book at r = 3 with u exactly 0.5 (world
// crystal). a raises the purchases (water: 5 base), b lowers the prices; the last
// trading mastery counts.
TEST_F(JuwaishangdianTest, TradingMasteryScalesPurchasesAndPricesWithAFloorOfOne) {
    const std::vector<float> script = {
        Xuan(0),  0.5f, 0.9f,  // 144, r 2, mana crystals: 50 × 2 × b
        Xuan(18), 0.0f, 0.1f,  // water, r 1, world crystal: 3 × b
        Xuan(18), 0.0f, 0.9f,  // water, r 1, mana crystals: 1 × b, at least 1
        Xuan(7),  1.0f, 0.5f,  // 151, r 3, world crystal: 80 × 3 × b
    };
    struct Case {
        std::vector<int32_t> levels;
        std::vector<Shangpin> offers;
    };
    const std::vector<Case> cases = {
        {{}, {{144, 100, 0, 1, 1}, {54, 0, 3, 10, 5}, {54, 1, 0, 10, 5}, {151, 0, 240, 1, 1}}},
        {{0}, {{144, 100, 0, 1, 1}, {54, 0, 3, 10, 5}, {54, 1, 0, 10, 5}, {151, 0, 240, 1, 1}}},
        // a = 3, b = 1 − 10/110: 90.9, 2.7, 0.9 and 218.2.
        {{10}, {{144, 90, 0, 1, 3}, {54, 0, 2, 10, 15}, {54, 1, 0, 10, 15}, {151, 0, 218, 1, 3}}},
        // a = 21, b = 0.5: 1.5 costs 1, 0.5 costs 1.
        {{100}, {{144, 50, 0, 1, 21}, {54, 0, 1, 10, 105}, {54, 1, 0, 10, 105}, {151, 0, 120, 1, 21}}},
        // The last of two trading masteries counts.
        {{100, 10}, {{144, 90, 0, 1, 3}, {54, 0, 2, 10, 15}, {54, 1, 0, 10, 15}, {151, 0, 218, 1, 3}}},
    };
    for (const Case& c : cases) {
        Jiaoyi(c.levels);
        Shuaxin(script);
        EXPECT_EQ(Liebiao(), c.offers) << ::testing::PrintToString(c.levels);
    }
}

// Each row: the item's name (or the offer's own), the amount and the purchases left; the
// price with mana crystals or the world crystal's name; two per row, 150 apart.
TEST_F(JuwaishangdianTest, RowsShowTheOfferAndItsPriceTwoPerRow) {
    std::vector<Juwaishangpin> liebiao = {Jianli(Wupinid::Shui, 7, 0, 10, 5), Jianli(144, 0, 25, 1, 1),
                                          Jianli(Wupinid::Mucai, 0, 12, 50, 2)};
    liebiao[2].Name = "特价木材";
    Dakai(liebiao);
    const std::vector<engine::Object*> hang = Hang();
    ASSERT_EQ(hang.size(), 3u);
    const std::string shu = wupin->Chaxun(Wupinid::Shui)->Name;
    const std::string shu144 = wupin->Chaxun(144)->Name;
    EXPECT_EQ(Wenben(hang[0], "商品名称text"), shu + "*10\n(可购买5次)");
    EXPECT_EQ(Wenben(hang[0], "商品购买button/商品按钮名称"), "购买\n7魔晶石");
    EXPECT_EQ(Wenben(hang[1], "商品名称text"), shu144 + "*1\n(可购买1次)");
    EXPECT_EQ(Wenben(hang[1], "商品购买button/商品按钮名称"), "购买\n25水晶");
    EXPECT_EQ(Wenben(hang[2], "商品名称text"), "特价木材*50\n(可购买2次)");
    EXPECT_EQ(Wenben(hang[2], "商品购买button/商品按钮名称"), "购买\n12水晶");
    EXPECT_EQ(hang[0]->name, shu);
    EXPECT_EQ(hang[2]->name, "特价木材");

    auto* mingcheng = hang[0]->FindComponent<engine::Text>("商品名称text");
    ASSERT_NE(mingcheng, nullptr);
    EXPECT_TRUE(mingcheng->enableWordWrapping);
    EXPECT_EQ(mingcheng->GetObject()->GetTransform().SizeDelta().y, 140.0f);

    const auto weizhi = [&](std::size_t i) { return hang[i]->GetTransform().AnchoredPosition(); };
    EXPECT_EQ(weizhi(0).x, -250.0f);
    EXPECT_EQ(weizhi(0).y, -70.0f);
    EXPECT_EQ(weizhi(1).x, 120.0f);
    EXPECT_EQ(weizhi(1).y, -70.0f);
    EXPECT_EQ(weizhi(2).x, -250.0f);
    EXPECT_EQ(weizhi(2).y, -220.0f);
}

// The content is 800 high below 12 rows, then grows by 150 for each further pair.
TEST_F(JuwaishangdianTest, TheContentGrowsPastTwelveRows) {
    struct Case {
        std::size_t rows;
        float height;
        float lastX;
        float lastY;
    };
    const std::vector<Case> cases = {
        {0, 800.0f, 0.0f, 0.0f},        {11, 800.0f, -250.0f, -820.0f}, {12, 950.0f, 120.0f, -820.0f},
        {13, 950.0f, -250.0f, -970.0f}, {14, 1100.0f, 120.0f, -970.0f}, {16, 1250.0f, 120.0f, -1120.0f},
    };
    for (const Case& c : cases) {
        Dakai(std::vector<Juwaishangpin>(c.rows, Jianli(144, 50, 0)));
        const std::vector<engine::Object*> hang = Hang();
        ASSERT_EQ(hang.size(), c.rows);
        EXPECT_EQ(shangdian->shangpinliebiaocontent->GetTransform().SizeDelta().y, c.height) << c.rows;
        if (c.rows == 0) continue;
        EXPECT_EQ(hang.back()->GetTransform().AnchoredPosition().x, c.lastX) << c.rows;
        EXPECT_EQ(hang.back()->GetTransform().AnchoredPosition().y, c.lastY) << c.rows;
    }
}

// The opening redraws only when the timer has run out (0 or below, however far), and then
// writes nothing to the file; the text shows hours and minutes from an hour on, else
// minutes alone.
TEST_F(JuwaishangdianTest, OpeningRedrawsOnlyWhenTheTimerHasRunOutAndShowsTheTimeLeft) {
    ASSERT_TRUE(Save::Instance()->SaveGameData());
    struct Case {
        int32_t shijian;
        bool shuaxin;
        const char* text;
    };
    const std::vector<Case> cases = {
        {5400, false, "下一次刷新时间:1小时30分钟后"},  {3600, false, "下一次刷新时间:1小时0分钟后"},
        {3599, false, "下一次刷新时间:59分钟后"},       {59, false, "下一次刷新时间:0分钟后"},
        {1, false, "下一次刷新时间:0分钟后"},           {0, true, "下一次刷新时间:12小时0分钟后"},
        {-90000, true, "下一次刷新时间:12小时0分钟后"},
    };
    const std::vector<Shangpin> saved = {{144, 50, 0, 1, 1}};
    for (const Case& c : cases) {
        shangdian->Shangdianjiemian->SetActive(false);
        Dakai({Jianli(144, 50, 0)}, c.shijian);
        EXPECT_TRUE(shangdian->Shangdianjiemian->activeSelf());
        EXPECT_EQ(shangdian->shuaxintext->text, c.text) << c.shijian;
        if (c.shuaxin) {
            EXPECT_EQ(Slot().Shangdianshuaxinshijian, 43200);
            EXPECT_EQ(Slot().Shangdianwupinlist.size(), 4u);
        } else {
            EXPECT_EQ(Slot().Shangdianshuaxinshijian, c.shijian);
            EXPECT_EQ(Liebiao(), saved) << c.shijian;
        }
        EXPECT_EQ(Hang().size(), Slot().Shangdianwupinlist.size()) << c.shijian;
    }
    const std::shared_ptr<GameData> wenjian = Wenjian();
    ASSERT_NE(wenjian, nullptr);
    EXPECT_TRUE(wenjian->Shangdianwupinlist.empty());
    EXPECT_EQ(wenjian->Shangdianshuaxinshijian, 0);
}

// Purchases through the rows' buttons. Each case starts from the bag, the offers and the
// trading masteries given, clicks one row, and checks the bag, the offers left, the
// first trading mastery's experience, the tip and what the file holds.
TEST_F(JuwaishangdianTest, PurchasesPayGrantCountAndSave) {
    struct Case {
        const char* name;
        int64_t mojingshi;
        int64_t shuijing;
        std::vector<Juwaishangpin> offers;
        std::size_t click;
        int64_t mojingshiAfter;
        int64_t shuijingAfter;
        int32_t item;
        int64_t itemAfter;
        std::vector<Shangpin> left;
        int64_t exp;
        bool duanque;
    };
    const Juwaishangpin a = Jianli(144, 50, 0);
    const Juwaishangpin b = Jianli(Wupinid::Shui, 0, 25, 10, 1);
    const std::vector<Case> cases = {
        {"mana crystals", 60, 0, {a, b}, 0, 10, 0, 144, 1, {{54, 0, 25, 10, 1}}, 500, false},
        {"world crystal", 0, 30, {a, b}, 1, 0, 5, 54, 10, {{144, 50, 0, 1, 1}}, 125, false},
        {"one short", 100, 20, {a, b}, 1, 100, 20, 54, 0, {{144, 50, 0, 1, 1}, {54, 0, 25, 10, 1}}, 0, true},
        {"a purchase left",
         0,
         60,
         {Jianli(Wupinid::Shui, 0, 25, 10, 2)},
         0,
         0,
         35,
         54,
         10,
         {{54, 0, 25, 10, 1}},
         125,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Slot().ShijieBeibaoList.clear();
        Jiaoyi({10, 20});
        wupin->Tianjiawupin(Wupinid::Mojingshi, c.mojingshi);
        wupin->Tianjiawupin(kShuijing, c.shuijing);
        Guanbitishi();
        Dakai(c.offers);
        ASSERT_TRUE(Save::Instance()->SaveGameData());

        ASSERT_TRUE(Goumai(c.click));
        EXPECT_EQ(wupin->Zongshuliang(Wupinid::Mojingshi), c.mojingshiAfter);
        EXPECT_EQ(wupin->Zongshuliang(kShuijing), c.shuijingAfter);
        EXPECT_EQ(wupin->Zongshuliang(c.item), c.itemAfter);
        EXPECT_EQ(Liebiao(), c.left);
        EXPECT_EQ(Hang().size(), c.left.size());
        // The first trading mastery gains; the second stays.
        EXPECT_EQ(Slot().Zhihuilist[0].Exp, c.exp);
        EXPECT_EQ(Slot().Zhihuilist[1].Exp, 0);
        EXPECT_EQ(Tishi(), c.duanque ? "当前物品数量不足" : "");
        // A refused purchase writes nothing: the file still holds the offers and the bag
        // saved before the click.
        std::shared_ptr<GameData> wenjian = Wenjian();
        ASSERT_NE(wenjian, nullptr);
        EXPECT_EQ(Liebiao(*wenjian), c.duanque ? Liebiao(c.offers) : c.left);
        int64_t saved = 0;
        for (const Wupinshuxing& w : wenjian->Wupinlist())
            if (w.Id == c.item) saved += w.Shuliang.Value();
        EXPECT_EQ(saved, c.itemAfter);
    }
}
// The price is checked against every stack of the currency in the bag, as the payment
// takes it: two stacks of 30 pay 50.
TEST_F(JuwaishangdianTest, ThePriceCountsEveryStackOfTheCurrency) {
    wupin->Tianjiawupin(Wupinid::Mojingshi, 30, 0);
    wupin->Tianjiawupin(Wupinid::Mojingshi, 30, 1);
    Dakai({Jianli(144, 50, 0)});
    ASSERT_TRUE(Goumai(0));
    EXPECT_EQ(Tishi(), "");
    EXPECT_EQ(wupin->Zongshuliang(Wupinid::Mojingshi), 10);
    EXPECT_EQ(wupin->Zongshuliang(144), 1);
    EXPECT_TRUE(Liebiao().empty());
}

// Saved offers keep their prices in another world; a crystal price is then paid in that
// world's crystal, and the row names it.
TEST_F(JuwaishangdianTest, SavedOffersKeepTheirPricesInAnotherWorld) {
    constexpr int32_t kChihunshuijing = 181;
    Dakai({Jianli(144, 0, 25)});
    Slot().DQshijie = Shijieleixing::Chihunxing;
    wupin->Tianjiawupin(kChihunshuijing, 30);
    shangdian->Dakaishangdian();
    ASSERT_EQ(Hang().size(), 1u);
    EXPECT_EQ(Wenben(Hang()[0], "商品购买button/商品按钮名称"),
              "购买\n25" + wupin->Chaxun(kChihunshuijing)->Name);
    ASSERT_TRUE(Goumai(0));
    EXPECT_EQ(wupin->Zongshuliang(kChihunshuijing), 5);
    EXPECT_EQ(wupin->Zongshuliang(144), 1);
}

// Two offers may be equal in every value: buying the last purchase of the second one
// removes that one, and the others keep their order.
TEST_F(JuwaishangdianTest, TheLastPurchaseOfOneOfTwoEqualOffersRemovesThatOne) {
    wupin->Tianjiawupin(Wupinid::Mojingshi, 100);
    const Juwaishangpin a = Jianli(144, 50, 0);
    Dakai({a, Jianli(Wupinid::Shui, 0, 25, 10, 1), a});
    ASSERT_TRUE(Goumai(2));
    EXPECT_EQ(Liebiao(), (std::vector<Shangpin>{{144, 50, 0, 1, 1}, {54, 0, 25, 10, 1}}));
    ASSERT_TRUE(Goumai(0));
    EXPECT_EQ(Liebiao(), (std::vector<Shangpin>{{54, 0, 25, 10, 1}}));
    EXPECT_EQ(wupin->Zongshuliang(144), 2);
    EXPECT_EQ(wupin->Zongshuliang(Wupinid::Mojingshi), 0);
}

// A row keeps the offer it was built for. Once a load or a redraw has replaced the list,
// even with an offer of equal values in the same place, the old row buys nothing; the
// rows of the reopened shop buy.
TEST_F(JuwaishangdianTest, ARowWhoseOfferHasLeftTheListBuysNothing) {
    wupin->Tianjiawupin(Wupinid::Mojingshi, 1000);
    Dakai({Jianli(144, 100, 0)});
    ASSERT_EQ(Hang().size(), 1u);
    engine::Object* jiuhang = Hang()[0];
    const Juwaishangpin jiu = Slot().Shangdianwupinlist[0];

    Save* save = Save::Instance();
    ASSERT_TRUE(save->SaveGameData());
    save->LoadGameData(save->saveFile.Dangqiancundang, true);
    ASSERT_EQ(Liebiao(), (std::vector<Shangpin>{{144, 100, 0, 1, 1}}));
    auto* anniu = jiuhang->FindComponent<engine::Button>("商品购买button");
    ASSERT_NE(anniu, nullptr);
    ASSERT_TRUE(anniu->Click());
    EXPECT_EQ(wupin->Zongshuliang(Wupinid::Mojingshi), 1000);
    EXPECT_EQ(wupin->Zongshuliang(144), 0);
    EXPECT_EQ(Liebiao(), (std::vector<Shangpin>{{144, 100, 0, 1, 1}}));

    // A redraw that draws the same offer again: 144 at r = 2 for mana crystals.
    Shuaxin({Xuan(0), 0.5f, 0.9f, Xuan(0), 0.5f, 0.9f, Xuan(0), 0.5f, 0.9f, Xuan(0), 0.5f, 0.9f});
    ASSERT_EQ(Liebiao()[0], (Shangpin{144, 100, 0, 1, 1}));
    shangdian->Goumai(jiu);
    EXPECT_EQ(wupin->Zongshuliang(Wupinid::Mojingshi), 1000);
    EXPECT_EQ(Liebiao().size(), 4u);

    ASSERT_TRUE(Goumai(0));
    EXPECT_EQ(wupin->Zongshuliang(Wupinid::Mojingshi), 900);
    EXPECT_EQ(wupin->Zongshuliang(144), 1);
    EXPECT_EQ(Liebiao().size(), 3u);
}

// An offer with both prices (a damaged file) is paid once, in mana crystals, and grants
// and counts once; its label names what it takes.
TEST_F(JuwaishangdianTest, AnOfferWithBothPricesIsPaidOnceInManaCrystals) {
    Jiaoyi({10});
    wupin->Tianjiawupin(Wupinid::Mojingshi, 100);
    wupin->Tianjiawupin(kShuijing, 100);
    Dakai({Jianli(144, 50, 30, 1, 2)});
    EXPECT_EQ(Wenben(Hang()[0], "商品购买button/商品按钮名称"), "购买\n50魔晶石");
    ASSERT_TRUE(Goumai(0));
    EXPECT_EQ(wupin->Zongshuliang(Wupinid::Mojingshi), 50);
    EXPECT_EQ(wupin->Zongshuliang(kShuijing), 100);
    EXPECT_EQ(wupin->Zongshuliang(144), 1);
    EXPECT_EQ(Liebiao(), (std::vector<Shangpin>{{144, 50, 30, 1, 1}}));
    EXPECT_EQ(Slot().Zhihuilist[0].Exp, 500);
}

// An offer with no purchases left (a damaged file) sells nothing and takes nothing.
TEST_F(JuwaishangdianTest, AnOfferWithNoPurchasesLeftSellsNothing) {
    wupin->Tianjiawupin(Wupinid::Mojingshi, 100);
    Dakai({Jianli(144, 50, 0, 1, 0), Jianli(145, 0, 30, 1, -2)});
    wupin->Tianjiawupin(kShuijing, 100);
    ASSERT_TRUE(Goumai(0));
    ASSERT_TRUE(Goumai(1));
    EXPECT_EQ(wupin->Zongshuliang(Wupinid::Mojingshi), 100);
    EXPECT_EQ(wupin->Zongshuliang(kShuijing), 100);
    EXPECT_EQ(wupin->Zongshuliang(144), 0);
    EXPECT_EQ(wupin->Zongshuliang(145), 0);
    EXPECT_EQ(Liebiao(), (std::vector<Shangpin>{{144, 50, 0, 1, 0}, {145, 0, 30, 1, -2}}));
}

// The panel lies on the town's canvas, hidden until the shop opens; its close button
// hides it again, and its rows are made from its own template.
TEST_F(JuwaishangdianTest, ThePanelOpensWithTheShopAndItsCloseButtonHidesIt) {
    engine::Object* mianban = scene.FindByName("Canvas")->Find("局外商店背景");
    ASSERT_NE(mianban, nullptr);
    EXPECT_EQ(shangdian->Shangdianjiemian.Get(), mianban);
    EXPECT_FALSE(mianban->activeSelf());
    EXPECT_EQ(shangdian->shuaxintext.Get(), mianban->FindComponent<engine::Text>("刷新时间Text"));
    EXPECT_EQ(shangdian->shangpinliebiaocontent.Get(), mianban->Find("局外商品ScrollView/局外商品Content"));

    Dakai({Jianli(144, 50, 0)});
    EXPECT_TRUE(mianban->ActiveInHierarchy());
    ASSERT_EQ(Hang().size(), 1u);
    EXPECT_EQ(Hang()[0]->GetParent(), shangdian->shangpinliebiaocontent.Get());
    auto* guanbi = mianban->FindComponent<engine::Button>("局外商店关闭Button");
    ASSERT_NE(guanbi, nullptr);
    EXPECT_EQ(Wenben(mianban, "局外商店关闭Button/Text"), "关闭");
    ASSERT_TRUE(guanbi->Click());
    EXPECT_FALSE(mianban->activeSelf());
}

}  // namespace
