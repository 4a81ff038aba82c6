// The producing buildings of the home base on the built scene: the ticks by kind, the
// farm, the mine, the well and the mana collector, and the one-click harvest.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Baowuid.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/InputField.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "homebase/Caikuangchang.h"
#include "homebase/Jiayuan.h"
#include "homebase/Kongdiid.h"
#include "homebase/Nongtian.h"
#include "homebase/Shuijing.h"
#include "homebase/Zhihuijineng.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/ShijieLiebiao.h"
#include "scene/SceneBuilder.h"
#include "tests/Golden.h"

namespace {

// Progress and stored energy saturate here once a level's cap passes 32 bits. As a harvest of a
// crop that takes 1800 ticks it is 1193046 whole cycles and a remainder of 847, since 1193046 ×
// 1800 = 2147482800.
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
// A day of offline catch-up in ticks, the most one call brings.
constexpr int32_t kYitian = 86400;
constexpr int32_t kXiaomai = 1;  // crop: 小麦
constexpr int32_t kShu = 0;      // crop: 树, gives wood
// Crop id whose harvest brings two items, 25 Guangmingmu and 25 Guanghuifenchen a cycle; one cycle
// takes 3000 ticks.
constexpr int32_t kGuangmingshu = 23;

// gtest builds a new fixture for each test, so plots, bag and masteries start over between tests.
// Within one test they carry on, which is why the table loops clear the lists they depend on
// before the next case.
class ShengchanTest : public ::testing::Test {
protected:
    ShengchanTest() {
        SceneBuilder::Install(scene);
        scene.RunFrame(1.0f / 60.0f);
        // A default hero record goes into the slot between two frames, so the scene has run once
        // without it and once with it before a test body starts.
        Save::Dangqiancundang().Jueselist.emplace_back();
        scene.RunFrame(1.0f / 60.0f);
        jiayuan = Jiayuan::Instance();
        nongtian = Nongtian::Instance();
        caikuang = Caikuangchang::Instance();
        shuijing = Shuijing::Instance();
    }

    // Returns the live slot by reference: what a test writes here is what the buildings read on
    // their next call.
    static GameData& Slot() { return Save::Dangqiancundang(); }
    // Appends a plot to the list of the current world and hands back a reference into that list.
    // Tests that add several plots reach an earlier one by its index, not by a reference taken
    // before the list grew.
    Kongdi& Plot(int32_t kind, int32_t level) {
        Kongdi& k = jiayuan->Xinjiankongdi();
        k.Id = kind;
        k.Level = level;
        return k;
    }
    // A plot with a crop already in the ground. The growth time comes from the catalogue, and the
    // lookup is dereferenced unchecked, so `crop` must have a row; the test for an unknown crop
    // plants wheat first and changes the id afterwards.
    Kongdi& Farm(int32_t level, int32_t crop, int32_t jindu) {
        Kongdi& k = Plot(Kongdiid::Nongtian, level);
        k.Shiyongzhong = true;
        k.Shiyongid = crop;
        // Jindushangxian is the length of one cycle, 200 for wheat, and not the storage limit: a
        // level 3 farm lets Jindu run to 600.
        k.Jindushangxian = nongtian->zhiwuzidian.Find(crop)->Shengzhangshijian;
        k.Jindu = jindu;
        return k;
    }
    // Opens plot `i` of the current world as the player does.
    void Open(std::size_t i) {
        // The home base button comes first and objlist is read after it, because tests replace the
        // plot list between calls. An ASSERT that fails in here ends this helper alone; the
        // calling test goes on.
        ASSERT_TRUE(jiayuan->jiayuanbutton->Click());
        ASSERT_TRUE(jiayuan->objlist[i]->Find("空地Button")->GetComponent<engine::Button>()->Click());
    }
    // A null handle counts as a failed click, so the ASSERT_TRUE around it reports the missing
    // object instead of crashing the run.
    static bool Click(const engine::Ref<engine::Object>& obj) {
        return obj.Get() != nullptr && obj->GetComponent<engine::Button>()->Click();
    }
    // Adds a mastery at `level`, with 10000 as its level cap and no experience. The reference
    // points into Zhihuilist, so a test that keeps it adds no further mastery while it is in use.
    static Zhihuijineng& Mastery(Zhihuileixing kind, int32_t level) {
        return Slot().Zhihuilist.emplace_back(kind, "", "", level, 10000, 0, true);
    }
    // The total for one item id as 64 bits, so that a harvest of many billions compares exactly.
    static int64_t Bag(int32_t id) { return Wupin::Instance()->Zongshuliang(id); }
    std::string Tip() const { return Zhandou::Instance()->Tishitext->text; }

    // The context must stay declared before `scene`: members initialise in order of declaration,
    // and the reference is taken from this object.
    engine::Context ctx;
    engine::Scene& scene = ctx.GetScene();
    // The four building pointers are borrowed and stay null until the constructor body has
    // installed and run the scene.
    Jiayuan* jiayuan = nullptr;
    Nongtian* nongtian = nullptr;
    Caikuangchang* caikuang = nullptr;
    Shuijing* shuijing = nullptr;
};

// The crop catalogue and the mine's ore and module pools whole, each item with its name.
TEST(ShengchanGoldenTest, TheCropCatalogueAndTheMinePoolsMatchTheGoldenFile) {
    // A context is enough to read the catalogues; no scene is built here.
    engine::Context ctx;
    // An id without an item row becomes "id ?" instead of a null access, so a bad id shows up as a
    // difference from the golden file.
    const auto wupin = [](int32_t id) {
        const Wupinshuxing* row = Wupin::Instance()->Chaxun(id);
        return std::to_string(id) + " " + (row != nullptr ? row->Name : std::string("?"));
    };
    const auto shijie = [](const std::vector<Shijieleixing>& list) {
        golden::Tree t = golden::Tree::array();
        for (Shijieleixing w : list) t.push_back(static_cast<int32_t>(w));
        return t;
    };
    // The list order is kept on purpose: a mine picks its ore by position in the pool, so a
    // reordered pool would change what a given draw yields.
    const auto chi = [&](const std::vector<int32_t>& ids) {
        golden::Tree t = golden::Tree::array();
        for (int32_t id : ids) t.push_back(wupin(id));
        return t;
    };
    golden::Tree zuowu = golden::Tree::array();
    for (const auto& [id, row] : Nongtian::Instance()->zhiwuzidian) {
        golden::Tree fuchanwu = golden::Tree::array();
        // Fuchanwu is dereferenced for each row, as Kejianzaoshijie is below, so a crop without
        // by-products needs an empty list rather than a missing one.
        for (const Fuchanwuhang& f : *row.Fuchanwu)
            fuchanwu.push_back({{"Id", wupin(f.Id)}, {"Jilv", f.Jilv}, {"Shuliang", f.Shuliang}});
        zuowu.push_back({{"Id", row.Id},
                         {"Name", row.Name},
                         {"Miaoshu", row.Miaoshu},
                         {"Shengzhangshijian", row.Shengzhangshijian},
                         {"Shouhuoshuliang", row.Shouhuoshuliang},
                         {"Shuifenxiaohao", row.Shuifenxiaohao},
                         {"Shouhuoid", wupin(row.Shouhuoid)},
                         {"Xuqiudengji", row.Xuqiudengji},
                         {"Jiesuo", row.Jiesuo},
                         {"Jiacheng", row.Jiacheng},
                         {"Kejianzaoshijie", shijie(*row.Kejianzaoshijie)},
                         {"Fuchanwu", fuchanwu}});
    }
    const Caikuangchang* caikuang = Caikuangchang::Instance();
    golden::Tree kuang = golden::Tree::object();
    // JSON object keys are strings, hence the number of the world turned into text.
    for (const auto& [w, ids] : caikuang->caikuangchanwuzidian)
        kuang[std::to_string(static_cast<int32_t>(w))] = chi(ids);
    golden::Tree gaizao = golden::Tree::object();
    // The module pools are nested one level deeper than the ore pools: world, then module id, then
    // the items that module adds.
    for (const auto& [w, biao] : caikuang->gaizaochanwuzidian) {
        golden::Tree mokuai = golden::Tree::object();
        for (const auto& [id, ids] : biao) mokuai[std::to_string(id)] = chi(ids);
        gaizao[std::to_string(static_cast<int32_t>(w))] = mokuai;
    }
    const golden::Tree catalogue = {
        {"zhiwuzidian", zuowu}, {"caikuangchanwuzidian", kuang}, {"gaizaochanwuzidian", gaizao}};
    EXPECT_TRUE(golden::Matches("homebase/Nongtiancaikuang.json", catalogue.dump()));
}

// ---- Ticks ------------------------------------------------------------------------------

TEST_F(ShengchanTest, EachKindGrowsByItsRuleUpToItsCapWithoutWrappingPastThirtyTwoBits) {
    // One plot before and after a single call of Shijianbiandong. Farm, mine, well and collector
    // gather in Jindu; furnace, kitchen, recycler, washer and portal gather in Nengliang. Both
    // fields are checked in each case, so growth in the wrong one fails.
    struct Case {
        const char* what;
        int32_t kind;
        int32_t level;
        bool planted;
        int32_t shangxian;  // growth time of the planted crop
        int32_t jindu;
        int32_t nengliang;
        int64_t baowu;  // energy treasures in the resource record
        int32_t count;
        int32_t jinduafter;
        int32_t nengliangafter;
    };
    // Gain is 1 a tick at level 1 and 2 at level 10: 5 + 30 × 2 = 65. Caps are level × growth time
    // for a farm, level × 1000 for mine, well and furnace, 100000 for the level 1 collector and
    // level × 1000000 for the portal. The furnace with 50 treasures reaches 990 + 30 = 1020, past
    // its bare cap of 1000. The portal at 2147400000 is 83647 short of the 32-bit limit, less than
    // the 86400 ticks of a day, so a plain 32-bit sum would wrap.
    const std::vector<Case> cases = {
        {"farm, one cycle exactly", Kongdiid::Nongtian, 1, true, 200, 0, 0, 0, 200, 200, 0},
        {"farm, past one cycle on level 1", Kongdiid::Nongtian, 1, true, 200, 150, 0, 0, 300, 200, 0},
        {"farm, level 3 stores three cycles", Kongdiid::Nongtian, 3, true, 200, 0, 0, 0, 1000, 600, 0},
        {"farm, level 10 grows 2 a tick", Kongdiid::Nongtian, 10, true, 200, 5, 0, 0, 30, 65, 0},
        {"farm, nothing planted", Kongdiid::Nongtian, 5, false, 200, 5, 0, 0, 30, 5, 0},
        {"farm, a day on a level whose cap passes 32 bits", Kongdiid::Nongtian, 1000000, true, 3000, 0, 0, 0,
         kYitian, kMax32, 0},
        {"farm, a day held at a cap within 32 bits", Kongdiid::Nongtian, 20000, true, 200, 0, 0, 0, kYitian,
         4000000, 0},
        {"mine, level 1", Kongdiid::Caikuangchang, 1, false, 0, 0, 0, 0, 30, 30, 0},
        {"mine, level 1 at its cap", Kongdiid::Caikuangchang, 1, false, 0, 990, 0, 0, 30, 1000, 0},
        {"mine, level 12 near its cap", Kongdiid::Caikuangchang, 12, false, 0, 11990, 0, 0, 30, 12000, 0},
        {"mine, level 10 grows 2 a tick", Kongdiid::Caikuangchang, 10, false, 0, 0, 0, 0, 30, 60, 0},
        {"mine, a day on a level whose cap passes 32 bits", Kongdiid::Caikuangchang, 3000000, false, 0,
         2000000000, 0, 0, kYitian, kMax32, 0},
        {"mine, a full mine", Kongdiid::Caikuangchang, 2, false, 0, 2000, 0, 0, 30, 2000, 0},
        {"furnace, level 1", 4, 1, false, 0, 0, 0, 0, 30, 0, 30},
        {"furnace, at level × 1000", 4, 1, false, 0, 0, 990, 0, 30, 0, 1000},
        {"furnace, treasures raise the cap", 4, 1, false, 0, 0, 990, 50, 30, 0, 1020},
        {"kitchen, level 10 gains 2 a tick", 10, 10, false, 0, 0, 0, 0, 30, 0, 60},
        {"recycler, held at its cap", 15, 2, false, 0, 0, 1999, 0, 30, 0, 2000},
        {"washer, a day with a 64-bit treasure count", 20, 1000000, false, 0, 0, 2000000000, 5000000000,
         kYitian, 0, kMax32},
        {"well, level 1", Kongdiid::Shuijing, 1, false, 0, 0, 0, 0, 30, 30, 0},
        {"well, level 10 gains 2 a tick", Kongdiid::Shuijing, 10, false, 0, 0, 0, 0, 30, 60, 0},
        {"well, level 3 at its cap", Kongdiid::Shuijing, 3, false, 0, 2990, 0, 0, 30, 3000, 0},
        {"well, a day on a level whose cap passes 32 bits", Kongdiid::Shuijing, 3000000, false, 0, 0, 0, 0,
         kYitian, kMax32, 0},
        {"collector, to its cap", Kongdiid::Molishoujiqi, 1, false, 0, 99990, 0, 0, 30, 100000, 0},
        {"collector, full", Kongdiid::Molishoujiqi, 1, false, 0, 100000, 0, 0, kYitian, 100000, 0},
        {"portal, level 1", Kongdiid::Chuansongmen, 1, false, 0, 0, 0, 0, 30, 0, 30},
        {"portal, at level × 1000000", Kongdiid::Chuansongmen, 1, false, 0, 0, 999990, 0, 30, 0, 1000000},
        {"portal, a level whose cap passes 32 bits", Kongdiid::Chuansongmen, 3000, false, 0, 0, 2147400000, 0,
         kYitian, 0, kMax32},
        {"training ground", Kongdiid::Xunlianchang, 5, false, 0, 7, 7, 0, 30, 7, 7},
        {"rocket", Kongdiid::Huojian, 5, false, 0, 7, 7, 0, 30, 7, 7},
        {"a count of 0", Kongdiid::Caikuangchang, 5, false, 0, 7, 7, 0, 0, 7, 7},
    };
    // A value other than the default, so that the text check at the end of the loop shows the
    // stored acceleration time being printed.
    Slot().Jiasushijian = 45;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Slot().Kongdilist().clear();
        // An unrelated treasure with a count of 999 stands first. Energy treasures must be found
        // by their id; taking the first entry would raise the caps of the furnace cases.
        Slot().resourceData.baowulist = {Baowuliebiao(3, 999), Baowuliebiao(Baowuid::Nengyuanbaowu, c.baowu)};
        Kongdi& k = Plot(c.kind, c.level);
        k.Shiyongzhong = c.planted;
        k.Jindushangxian = c.shangxian;
        k.Jindu = c.jindu;
        k.Nengliang = c.nengliang;
        // Emptied before the call, so the text seen afterwards was written by it. That holds for a
        // count of 0 too: the plot stays as it was, yet the text is redrawn.
        jiayuan->jiasushijiantext->text.clear();
        jiayuan->Shijianbiandong(c.count);
        EXPECT_EQ(k.Jindu, c.jinduafter);
        EXPECT_EQ(k.Nengliang, c.nengliangafter);
        EXPECT_EQ(jiayuan->jiasushijiantext->text, "加速时间:45");
    }
}

// Resting kinds and plots of another world must come through a tick unchanged, and a resting plot
// must not stop the loop before it reaches the producers behind it.
TEST_F(ShengchanTest, TicksVisitEveryPlotOfTheCurrentWorldOnlyAndANullListDoesNothing) {
    const std::vector<int32_t> resting = {
        Kongdiid::Kongdi,  Kongdiid::Xunlianchang, Kongdiid::Zhuangbeigongchang, Kongdiid::Shiyanshi,
        Kongdiid::Huojian, Kongdiid::Zhuzaochang,  Kongdiid::Guanghuijitan};
    for (int32_t kind : resting) {
        // The plot carries a planted flag and a growth time although its kind grows nothing. If
        // growth hung on those fields instead of the kind, Jindu would move away from 11.
        Kongdi& k = Plot(kind, 3);
        k.Jindu = 11;
        k.Nengliang = 12;
        k.Shiyongzhong = true;
        k.Jindushangxian = 100;
    }
    // Another world's mine stands still.
    Slot().Shijiekongdilist.emplace_back(Shijieleixing::Chihunxing);
    // Built by hand, since Plot adds to the current world. It is a valid level 1 mine, so the 30
    // ticks would take it from 0 to 30 if it were visited.
    Slot().Shijiekongdilist.back().Kongdilist.emplace_back();
    Slot().Shijiekongdilist.back().Kongdilist.back().Id = Kongdiid::Caikuangchang;
    Slot().Shijiekongdilist.back().Kongdilist.back().Level = 1;

    jiayuan->Shijianbiandong(30);
    for (const Kongdi& k : Slot().Kongdilist()) {
        SCOPED_TRACE(k.Id);
        EXPECT_EQ(k.Jindu, 11);
        EXPECT_EQ(k.Nengliang, 12);
    }
    EXPECT_EQ(Slot().Shijiekongdilist.back().Kongdilist.back().Jindu, 0);
    EXPECT_EQ(jiayuan->jiasushijiantext->text, "加速时间:0");

    // Two producers after the resting ones both get the whole count.
    Plot(Kongdiid::Caikuangchang, 1);
    Plot(Kongdiid::Shuijing, 1);
    jiayuan->Shijianbiandong(40);
    // The resting plots fill the first seven places, so the mine and the well are at 7 and 8.
    EXPECT_EQ(Slot().Kongdilist()[resting.size()].Jindu, 40);
    EXPECT_EQ(Slot().Kongdilist()[resting.size() + 1].Jindu, 40);

    jiayuan->jiasushijiantext->text = "before";
    // The overload that takes the list explicitly. With null it returns before the text is
    // redrawn, hence the marker put there first.
    jiayuan->Shijianbiandong(nullptr, 30);
    EXPECT_EQ(jiayuan->jiasushijiantext->text, "before");
    EXPECT_EQ(Slot().Kongdilist()[resting.size()].Jindu, 40);
}

// ---- Farm ---------------------------------------------------------------------------------

TEST_F(ShengchanTest, WheatOnALevelThreeFarmWithMasteryFourGivesThirtySixAndFiftyOneExperience) {
    // Wheat gives 10 a cycle and each mastery level adds 5 percent, so level 4 makes 12, and the
    // three cycles in 600 make 36. Experience a cycle is 200 × 0.01 × (2 × 3) + 5 = 17, which
    // comes to 51.
    Zhihuijineng& mastery = Mastery(Zhihuileixing::Zhongzhijingtong, 4);
    Kongdi& k = Farm(3, kXiaomai, 600);
    EXPECT_EQ(nongtian->Shouhuozhiwu(&k), 36);
    EXPECT_EQ(Bag(Wupinid::Xiaomai), 36);
    EXPECT_EQ(k.Jindu, 0);
    // Harvesting leaves the crop in the ground, so growth goes on without planting again.
    EXPECT_TRUE(k.Shiyongzhong);
    EXPECT_EQ(mastery.Level, 4);
    EXPECT_EQ(mastery.Exp, 51);
    EXPECT_EQ(nongtian->shouhuot->text, "收获了[小麦*36]");
}

// The yield is whole cycles × the amount per cycle, and what is left of Jindu stays. 450 on wheat
// is two cycles with 50 over, giving 20. The farm's level limits how much can be stored and does
// not raise the amount.
TEST_F(ShengchanTest, AFarmHarvestTakesWholeCyclesAndKeepsTheRemainderGrowing) {
    struct Case {
        const char* what;
        int32_t level;
        int32_t jindu;
        std::vector<int32_t> masteries;  // farming mastery levels in list order
        int64_t got;
        int32_t left;
        const char* text;
    };
    // With masteries 100 and 2 in the list, the 22 from two cycles is 11 a cycle, which is level
    // 2; level 100 would give 60 a cycle. Below one cycle the message is still written, with an
    // amount of 0.
    const std::vector<Case> cases = {
        {"two cycles and a remainder, no mastery", 3, 450, {}, 20, 50, "收获了[小麦*20]"},
        {"below one cycle", 3, 150, {}, 0, 150, "收获了[小麦*0]"},
        {"the last of two masteries counts", 2, 400, {100, 2}, 22, 0, "收获了[小麦*22]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Slot().Kongdilist().clear();
        Slot().Zhihuilist.clear();
        for (int32_t level : c.masteries) Mastery(Zhihuileixing::Zhongzhijingtong, level);
        // The bag is not emptied between cases, so the harvest is measured as a difference.
        const int64_t before = Bag(Wupinid::Xiaomai);
        Kongdi& k = Farm(c.level, kXiaomai, c.jindu);
        EXPECT_EQ(nongtian->Shouhuozhiwu(&k), c.got);
        EXPECT_EQ(Bag(Wupinid::Xiaomai) - before, c.got);
        EXPECT_EQ(k.Jindu, c.left);
        EXPECT_EQ(nongtian->shouhuot->text, c.text);
    }
}

// Both refusals happen before anything changes: progress, bag message and result stay as they
// were. The bare plot holds 900 against a growth time of 200, so what stops it is the missing
// planted flag and not a lack of progress.
TEST_F(ShengchanTest, AFarmWithNothingPlantedOrAnUnknownCropHarvestsNothing) {
    Kongdi& bare = Plot(Kongdiid::Nongtian, 3);
    bare.Jindu = 900;
    bare.Jindushangxian = 200;
    nongtian->shouhuot->text = "before";
    EXPECT_EQ(nongtian->Shouhuozhiwu(&bare), 0);
    EXPECT_EQ(bare.Jindu, 900);
    EXPECT_EQ(nongtian->shouhuot->text, "before");

    Kongdi& lost = Farm(3, kXiaomai, 600);
    // The id is swapped after Farm has used the real crop for the growth time, which leaves a plot
    // that looks ripe but has no catalogue row.
    lost.Shiyongid = 99;
    EXPECT_EQ(nongtian->Shouhuozhiwu(&lost), 0);
    EXPECT_EQ(lost.Jindu, 600);
    EXPECT_EQ(nongtian->shouhuot->text, "before");
    EXPECT_TRUE(ctx.GetLog().Contains("no crop 99"));
    // Its panel still shows, with no crop name.
    Open(1);
    EXPECT_EQ(nongtian->zuowumingcheng->text, "");
    EXPECT_EQ(nongtian->shengzhangjindu->text, "生长进度:300%");
}

// 6500 is two cycles of 3000 with 500 over. A level 2 farm grows to 6000 at most, so this also
// shows that a harvest divides whatever Jindu holds without cutting it to the cap first.
TEST_F(ShengchanTest, TheRadiantTreeGivesTwentyFiveDustPerCycleBesideItsWood) {
    Slot().DQshijie = Shijieleixing::Guanghuixing;
    Kongdi& k = Farm(2, kGuangmingshu, 6500);
    EXPECT_EQ(nongtian->Shouhuozhiwu(&k), 50);
    EXPECT_EQ(Bag(Wupinid::Guangmingmu), 50);
    EXPECT_EQ(Bag(Wupinid::Guanghuifenchen), 50);
    EXPECT_EQ(k.Jindu, 500);
}

TEST_F(ShengchanTest, AChanceByProductDrawsOncePerCycle) {
    // A made-up crop with a growth time of 100, a yield of 1 and one by-product: 3 pieces at a
    // chance of 0.5. The real crops need not change for this test.
    nongtian->zhiwuzidian.Set(
        30, Zuowuliebiao(30, Wupinid::Xiaomai, "试验麦", "", 100, 1, 0, 0, true, true,
                         std::vector<Shijieleixing>{Shijieleixing::Tongyong},
                         std::vector<Fuchanwuhang>{{.Id = Wupinid::Mucai, .Jilv = 0.5f, .Shuliang = 3}}));
    Kongdi& k = Plot(Kongdiid::Nongtian, 3);
    k.Shiyongzhong = true;
    k.Shiyongid = 30;
    k.Jindushangxian = 100;
    k.Jindu = 300;
    // Three cycles take three draws: 0.2 and 0.4 fall under 0.5 and give 3 each, 0.7 misses, so 6
    // in total. The fourth number must be left over, which proves that one draw is made per cycle
    // and not per piece.
    ctx.GetRandom().SetGameplayScript({0.2f, 0.7f, 0.4f, 0.1f});
    EXPECT_EQ(nongtian->Shouhuozhiwu(&k), 3);
    EXPECT_EQ(Bag(Wupinid::Mucai), 6);
    EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 1u);

    // The same row drives the description window, where the chance of 0.5 is printed as 50%.
    nongtian->Dakaixinjianchuangkou(30);
    EXPECT_EQ(jiayuan->jiayuanxinjianshuomingtext->text,
              "试验麦\n\n生长时间:100\n收获数量:1\n副产物:[50%木材*3]\n");
}

TEST_F(ShengchanTest, AFarmHarvestPastThirtyTwoBitsAnswersTheWholeSixtyFourBitAmount) {
    // Mastery 10000 and a farm level of 2000000 push the progress to the 32-bit limit and the
    // yield far beyond it.
    Zhihuijineng& mastery = Mastery(Zhihuileixing::Zhongzhijingtong, 10000);
    Kongdi& k = Farm(2000000, kShu, 0);
    jiayuan->Shijianbiandong(kYitian);
    ASSERT_EQ(k.Jindu, kMax32);
    // f = 501, q = 50100 a cycle, 1193046 cycles of 1800.
    const int64_t cycles = kMax32 / 1800;
    // 50100 × 1193046 = 59771604600. The return value, the bag and the message must carry this
    // same number.
    EXPECT_EQ(nongtian->Shouhuozhiwu(&k), 50100 * cycles);
    EXPECT_EQ(Bag(Wupinid::Mucai), 50100 * cycles);
    EXPECT_EQ(k.Jindu, kMax32 % 1800);
    EXPECT_EQ(nongtian->shouhuot->text, "收获了[木材*" + std::to_string(50100 * cycles) + "]");
    // (int64)(1800 × 0.01 × (2 × 2000000) + 5) a cycle in single precision, 72000005
    // rounded to 72000008; at the cap the mastery keeps collecting.
    EXPECT_EQ(mastery.Exp, 72000008 * cycles);
}

TEST_F(ShengchanTest, TheFarmPanelShowsLevelCropProgressAndTheOneButtonTheStateAllows) {
    struct Case {
        const char* what;
        bool planted;
        int32_t shangxian;
        int32_t jindu;
        const char* crop;
        const char* progress;
        bool plant, uproot, harvest;
    };
    // Exactly one of the three buttons shows: plant on bare ground, uproot below one cycle,
    // harvest from one full cycle on. 199 of 200 is 99.5% and must read 99%, as 100% would promise
    // a harvest. A growth time of 0 prints 0% rather than dividing by it.
    const std::vector<Case> cases = {
        {"nothing planted", false, 0, 0, "", "生长进度:", true, false, false},
        {"growing, the real quotient floored", true, 200, 199, "小麦", "生长进度:99%", false, true, false},
        {"one cycle", true, 200, 200, "小麦", "生长进度:100%", false, false, true},
        {"three cycles stored", true, 200, 600, "小麦", "生长进度:300%", false, false, true},
        {"a damaged plot with no growth time", true, 0, 0, "小麦", "生长进度:0%", false, false, true},
    };
    // One plot serves the whole table; no other is added, so the reference stays good while its
    // fields are rewritten.
    Kongdi& k = Plot(Kongdiid::Nongtian, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        k.Shiyongzhong = c.planted;
        // Crop id 0 is a real crop, the tree, so an id of 0 cannot mean bare ground. The empty
        // name in the first case has to come from Shiyongzhong.
        k.Shiyongid = c.planted ? kXiaomai : 0;
        k.Jindushangxian = c.shangxian;
        k.Jindu = c.jindu;
        Open(0);
        EXPECT_EQ(nongtian->nongtiandengjit->text, "农田3");
        EXPECT_EQ(nongtian->zuowumingcheng->text, c.crop);
        EXPECT_EQ(nongtian->shengzhangjindu->text, c.progress);
        EXPECT_EQ(nongtian->zhongzhiobj->activeSelf(), c.plant);
        EXPECT_EQ(nongtian->chanchuobj->activeSelf(), c.uproot);
        EXPECT_EQ(nongtian->shouhuoobj->activeSelf(), c.harvest);
    }
}

// The whole path by button clicks: open the farm, choose a crop, confirm, let it grow, harvest,
// grow again, uproot. The tests above call the harvest directly and set the plot's fields by hand.
TEST_F(ShengchanTest, PlantingThroughThePanelGrowsHarvestsAndUproots) {
    Plot(Kongdiid::Nongtian, 1);
    Open(0);
    ASSERT_TRUE(Click(nongtian->zhongzhiobj));
    EXPECT_TRUE(jiayuan->jiayuanxinjianbeijing->activeSelf());
    // The first world lists the 21 crops that grow there, in id order.
    ASSERT_EQ(jiayuan->objliebiao.size(), 21u);
    // Index 1 is wheat because the list follows the ids and starts at 0. The pointer is used
    // before the confirm closes the window.
    engine::Object* wheat = jiayuan->objliebiao[1].Get();
    EXPECT_EQ(wheat->Find("按钮Button/名称Text")->GetComponent<engine::Text>()->text, "小麦");
    ASSERT_TRUE(wheat->Find("按钮Button")->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(jiayuan->jiayuanxinjianshuomingtext->text,
              "小麦\n基本的农作物,可以增加生命值\n生长时间:200\n收获数量:10\n");
    // A plot takes one crop, so the amount field of the shared build window is switched off here.
    EXPECT_FALSE(jiayuan->jiayuanxinjianshurukuang->GetObject()->activeSelf());
    EXPECT_EQ(jiayuan->jiayuanxinjianbuttontext->text, "制作");
    ASSERT_TRUE(jiayuan->jiayuanxinjianbutton->Click());

    Kongdi& k = Slot().Kongdilist()[0];
    EXPECT_TRUE(k.Shiyongzhong);
    EXPECT_EQ(k.Shiyongid, kXiaomai);
    EXPECT_EQ(k.Jindushangxian, 200);
    EXPECT_FALSE(jiayuan->jiayuanxinjianbeijing->activeSelf());
    EXPECT_FALSE(jiayuan->jiayuanxinjianshuomingbeijing->activeSelf());
    // Confirming redraws the farm panel by itself; Open is not called again before this check.
    EXPECT_EQ(nongtian->shengzhangjindu->text, "生长进度:0%");

    // A level 1 farm stores one cycle, so 250 ticks stop at 200. The harvest therefore gives 10
    // and leaves 0, not 50.
    jiayuan->Shijianbiandong(250);
    Open(0);
    ASSERT_TRUE(Click(nongtian->shouhuoobj));
    EXPECT_EQ(nongtian->shouhuot->text, "收获了[小麦*10]");
    EXPECT_EQ(Bag(Wupinid::Xiaomai), 10);
    EXPECT_EQ(k.Jindu, 0);

    // The wheat is still planted after the harvest. 150 ticks stay below the 200 of a cycle, the
    // state in which the panel offers uprooting.
    jiayuan->Shijianbiandong(150);
    Open(0);
    ASSERT_TRUE(Click(nongtian->chanchuobj));
    // Uprooting drops the 150 ticks of progress without a harvest and resets the id along with the
    // planted flag.
    EXPECT_FALSE(k.Shiyongzhong);
    EXPECT_EQ(k.Jindu, 0);
    EXPECT_EQ(k.Shiyongid, 0);
    EXPECT_TRUE(nongtian->zhongzhiobj->activeSelf());
}

// ---- Mine ---------------------------------------------------------------------------------

TEST_F(ShengchanTest, AMineHarvestDrawsAmountThenItemPerBatchAndShowsTheResultAfterTheRefresh) {
    // A batch costs 1000 progress and takes two draws, first the amount and then the item. Every
    // case lists its draws in that order.
    struct Case {
        const char* what;
        Shijieleixing world;
        int32_t level;
        int32_t jindu;
        bool module;      // the liquid pipe installed
        int32_t mastery;  // mining mastery level, -1 for none
        std::vector<float> draws;
        int32_t item;  // what every batch gives
        int64_t got;
        int32_t left;
        int64_t experience;
    };
    // The original world has seven ores, so 0.99 × 7 points at the last, 172, and 0.2 × 7 at the
    // second, stone. With the pipe there are nine, and 0.95 × 9 points at the ninth, 170. Amounts
    // start at 5 and reach 10 on level 1. Mining experience on level 4 is 20 a batch whatever the
    // mastery level, 0 included.
    const std::vector<Case> cases = {
        {"level 1, lowest amount, first ore",
         Shijieleixing::Yuanshishijie,
         1,
         1000,
         false,
         -1,
         {0.0f, 0.0f},
         36,
         5,
         0,
         0},
        {"level 1, highest amount, last ore",
         Shijieleixing::Yuanshishijie,
         1,
         1000,
         false,
         -1,
         {0.99f, 0.99f},
         172,
         10,
         0,
         0},
        {"two batches, a remainder",
         Shijieleixing::Yuanshishijie,
         3,
         2500,
         false,
         -1,
         {0.0f, 0.2f, 0.0f, 0.2f},
         Wupinid::Shitou,
         10,
         500,
         0},
        {"the pipe widens the pool to nine",
         Shijieleixing::Yuanshishijie,
         1,
         1000,
         true,
         -1,
         {0.0f, 0.95f},
         170,
         5,
         0,
         0},
        {"mastery 10 on level 4: up to 15",
         Shijieleixing::Yuanshishijie,
         4,
         1000,
         false,
         10,
         {0.999f, 0.0f},
         36,
         15,
         0,
         20},
        {"mastery 0 still trains",
         Shijieleixing::Yuanshishijie,
         4,
         2000,
         false,
         0,
         {0.0f, 0.0f, 0.0f, 0.0f},
         36,
         10,
         0,
         40},
        {"a world without a pool mines stone",
         Shijieleixing::Leitingxing,
         1,
         1000,
         true,
         -1,
         {0.0f, 0.9f},
         Wupinid::Shitou,
         5,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Slot().DQshijie = c.world;
        Slot().Kongdilist().clear();
        Slot().Zhihuilist.clear();
        Kongdi& k = Plot(Kongdiid::Caikuangchang, c.level);
        if (c.module) k.Gaizaolist.push_back(Gaizaolei(0, "液体开采", "", 1, 1, {}, {}, {}, {}));
        Zhihuijineng* mastery =
            c.mastery >= 0 ? &Mastery(Zhihuileixing::Caikuangjingtong, c.mastery) : nullptr;
        // The panel is opened while Jindu is still 0, so the texts checked at the end come from
        // the refresh inside Shouhuo and not from this opening.
        Open(0);
        k.Jindu = c.jindu;
        const int64_t before = Bag(c.item);
        ctx.GetRandom().SetGameplayScript(c.draws);
        EXPECT_EQ(caikuang->Shouhuo(&k), c.got);
        // An empty script means that exactly two numbers went into each batch.
        EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
        EXPECT_EQ(Bag(c.item) - before, c.got);
        EXPECT_EQ(k.Jindu, c.left);
        if (mastery != nullptr) {
            EXPECT_EQ(mastery->Exp, c.experience);
        }
        // The refresh puts the panel's description into this same text, so the result has to be
        // written after it; the other way round the player would see the description again.
        EXPECT_EQ(caikuang->shouhuot->text, "采集成功,共获得" + std::to_string(c.got) + "物品");
        EXPECT_EQ(caikuang->caijijindu->text, "开采进度:" + std::to_string(c.left / 10) + "%");
    }
}

TEST_F(ShengchanTest, ALevelTenMineAtItsCapGivesTenSeededBatches) {
    // The generator runs from a seed here instead of a script, so the amount is checked against
    // its bounds: ten batches of 5 to 19.
    ctx.GetRandom().Seed(25);
    Kongdi& k = Plot(Kongdiid::Caikuangchang, 10);
    // At 2 a tick, 5000 ticks bring exactly the 10000 a level 10 mine can hold.
    jiayuan->Shijianbiandong(5000);
    ASSERT_EQ(k.Jindu, 10000);
    const int64_t got = caikuang->Shouhuo(&k);
    EXPECT_GE(got, 10 * 5);
    EXPECT_LE(got, 10 * 19);
    int64_t bag = 0;
    // Adding up the world's own pool and finding the full amount shows that no batch gave an item
    // from outside it.
    for (int32_t id : *caikuang->caikuangchanwuzidian.Find(Shijieleixing::Yuanshishijie)) bag += Bag(id);
    EXPECT_EQ(bag, got);
    EXPECT_EQ(k.Jindu, 0);
}

TEST_F(ShengchanTest, AnUnfinishedMineSaysSoAndKeepsItsProgress) {
    Kongdi& k = Plot(Kongdiid::Caikuangchang, 1);
    Open(0);
    // One short of a batch, and set after opening so that Shouhuo without an argument finds it on
    // the opened plot.
    k.Jindu = 999;
    const std::size_t stacks = Slot().Wupinlist().size();
    EXPECT_EQ(caikuang->Shouhuo(), 0);
    EXPECT_EQ(k.Jindu, 999);
    EXPECT_EQ(caikuang->shouhuot->text, "采集未完成");
    // The number of stacks is compared too, as a stack with a count of 0 would not show in a
    // total.
    EXPECT_EQ(Slot().Wupinlist().size(), stacks);
}

TEST_F(ShengchanTest, TheMinePanelShowsLevelRoundedProgressAndWhatCanBeMined) {
    struct Case {
        Shijieleixing world;
        bool module;
        int32_t jindu;
        const char* progress;
        const char* items;
    };
    // The percentage is Jindu / 10 with halves going to the even number: 2505 gives 250, 2515
    // gives 252 and 5 gives 0. The item list breaks after the fifth name. A world without a pool
    // lists nothing, although a harvest there still brings stone.
    const std::vector<Case> cases = {
        {Shijieleixing::Yuanshishijie, false, 2500, "开采进度:250%",
         "[煤炭][石头][铜矿石][铁矿石][金矿石]\n[钻石矿石][沙子]"},
        {Shijieleixing::Yuanshishijie, true, 2505, "开采进度:250%",
         "[煤炭][石头][铜矿石][铁矿石][金矿石]\n[钻石矿石][沙子][水][原油]"},
        {Shijieleixing::Chihunxing, true, 2515, "开采进度:252%", "[火山岩][熔岩矿][岩浆]"},
        {Shijieleixing::Leitingxing, true, 5, "开采进度:0%", ""},
        {Shijieleixing::Guanghuixing, false, 5000, "开采进度:500%", "[石头][铜矿石][铁矿石][光辉粉尘]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        Slot().DQshijie = c.world;
        Slot().Kongdilist().clear();
        Kongdi& k = Plot(Kongdiid::Caikuangchang, 5);
        if (c.module) k.Gaizaolist.push_back(Gaizaolei(0, "液体开采", "", 1, 1, {}, {}, {}, {}));
        k.Jindu = c.jindu;
        Open(0);
        EXPECT_EQ(caikuang->caikuangdengjit->text, "采矿场5");
        EXPECT_EQ(caikuang->caijijindu->text, c.progress);
        EXPECT_EQ(caikuang->shouhuot->text,
                  std::string("升级采矿场可以增加开采上限,收获数量,少量采集速度\n可收集资源:\n") + c.items);
    }
}

// ---- Well and collector -------------------------------------------------------------------

TEST_F(ShengchanTest, TheCollectorYieldsThreeAtTheCentreAndAQuarterAtTheEdge) {
    // A tag has no place in the table: it stands at the centre.
    Slot().DQshijie = Shijieleixing::Tongyong;
    // Efficiency falls in a straight line with distance from the centre, from 3 down to 0.25 at
    // the farthest world of the table.
    EXPECT_FLOAT_EQ(Shuijing::Jisuanxiaolv(), 3.0f);
    Slot().DQshijie = Shijieleixing::Anyingxing;  // the farthest world of the table
    EXPECT_FLOAT_EQ(Shuijing::Jisuanxiaolv(), 0.25f);

    struct Case {
        Shijieleixing world;
        int64_t batch;
        const char* efficiency;
    };
    // A batch is 5 × efficiency, rounded before it is multiplied by the number of batches: 5 ×
    // 0.25 = 1.25 becomes 1, so two batches give 2.
    for (const Case& c :
         std::vector<Case>{{Shijieleixing::Tongyong, 15, "300"}, {Shijieleixing::Anyingxing, 1, "25"}}) {
        Slot().DQshijie = c.world;
        Slot().Kongdilist().clear();
        Kongdi& k = Plot(Kongdiid::Molishoujiqi, 1);
        Open(0);
        k.Jindu = 2300;
        EXPECT_EQ(shuijing->Shouhuo(), 2 * c.batch);
        EXPECT_EQ(k.Jindu, 300);
        EXPECT_EQ(shuijing->caijishuomingtext->text,
                  std::string("每隔一段时间可以收获[魔晶石]\n收集效率") + c.efficiency + "%");
    }
}

TEST_F(ShengchanTest, ACollectorBatchHalfwayBetweenTwoCountsGoesToTheEvenOne) {
    // Worlds at the centre but one at distance 11; the current world moves along the axis.
    ShijieLiebiao* liebiao = ShijieLiebiao::Instance();
    // Moving every world to the centre leaves the one set below as the farthest, which fixes the
    // scale at 11: efficiency is 3 - 0.25 × distance.
    for (auto& [leixing, shijie] : liebiao->shijiezidian) shijie.Weizhi = {0.0f, 0.0f};
    liebiao->shijiezidian.Find(Shijieleixing::Anyingxing)->Weizhi = {11.0f, 0.0f};
    Slot().DQshijie = Shijieleixing::Yuanshishijie;
    Kongdi& k = Plot(Kongdiid::Molishoujiqi, 1);
    struct Case {
        float d;
        int64_t batch;  // 5 × efficiency: 2.5, 7.5 and 12.5
    };
    // The distances 10, 6 and 2 give efficiencies 0.5, 1.5 and 2.5. Rounding halves upwards would
    // turn 2.5 into 3 and 12.5 into 13. All three stay below 11, so the scale does not shift.
    for (const Case& c : std::vector<Case>{{10.0f, 2}, {6.0f, 8}, {2.0f, 12}}) {
        SCOPED_TRACE(c.d);
        liebiao->shijiezidian.Find(Shijieleixing::Yuanshishijie)->Weizhi = {c.d, 0.0f};
        k.Jindu = 1000;
        EXPECT_EQ(shuijing->Shouhuo(&k), c.batch);
    }
}

TEST_F(ShengchanTest, AFullCollectorGivesAHundredBatchesAtOnce) {
    Slot().DQshijie = Shijieleixing::Tongyong;
    Kongdi& k = Plot(Kongdiid::Molishoujiqi, 1);
    // One day is 86400 ticks, short of the cap at one a tick, so a second day is needed to fill
    // the collector.
    jiayuan->Shijianbiandong(kYitian);
    jiayuan->Shijianbiandong(kYitian);
    ASSERT_EQ(k.Jindu, 100000);
    Open(0);
    EXPECT_EQ(shuijing->caijijindu->text, "收集进度:10000%");
    // 100 batches of 15, the amount at the centre.
    EXPECT_EQ(shuijing->Shouhuo(), 1500);
    EXPECT_EQ(Bag(Wupinid::Mojingshi), 1500);
    EXPECT_EQ(k.Jindu, 0);
    EXPECT_EQ(shuijing->shouhuot->text, "采集成功");
    EXPECT_EQ(shuijing->caijijindu->text, "收集进度:0%");
}

TEST_F(ShengchanTest, AWellDrawsEachBatchFromFiveToLevelPlusNine) {
    Kongdi& k = Plot(Kongdiid::Shuijing, 3);
    Open(0);
    k.Jindu = 2500;
    // Jindu was changed behind the panel's back, so the panel is redrawn by hand before its texts
    // are read.
    shuijing->Jiayuangengxin();
    EXPECT_EQ(shuijing->shuijingdengjit->text, "水井3");
    EXPECT_EQ(shuijing->caijijindu->text, "收集进度:250%");
    EXPECT_EQ(shuijing->caijishuomingtext->text, "每隔一段时间可以收获[水]");
    // On level 3 the range is 5 to 12. The lowest draw gives 5 and the highest 12; a well has one
    // item, so a batch takes one draw and not two as in the mine.
    ctx.GetRandom().SetGameplayScript({0.0f, 0.999f});
    EXPECT_EQ(shuijing->Shouhuo(), 5 + 12);
    EXPECT_EQ(Bag(Wupinid::Shui), 17);
    EXPECT_EQ(k.Jindu, 500);
    EXPECT_EQ(shuijing->shouhuot->text, "采集成功");

    k.Jindu = 999;
    EXPECT_EQ(shuijing->Shouhuo(), 0);
    EXPECT_EQ(k.Jindu, 999);
    EXPECT_EQ(shuijing->shouhuot->text, "采集未完成");
    // 250.5 rounds to the even 250, as in the mine.
    k.Jindu = 2505;
    shuijing->Jiayuangengxin();
    EXPECT_EQ(shuijing->caijijindu->text, "收集进度:250%");
}

// ---- One-click harvest --------------------------------------------------------------------

TEST_F(ShengchanTest, TheOneClickHarvestSumsEveryProducerOfTheWorldInSixtyFourBits) {
    engine::Object* shouhuo = jiayuan->yijianshouhuobutton.Get();
    // The test switches the button's object on itself, so that the clicks below do not depend on
    // how the player comes to have it.
    shouhuo->SetActive(true);
    Plot(Kongdiid::Xunlianchang, 1);
    ASSERT_TRUE(jiayuan->jiayuanbutton->Click());
    ASSERT_TRUE(shouhuo->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(Tip(), "总共收获0物品");

    // The new current world has its own plot list, so the training ground stays behind. Here the
    // collector works at 300% and the mine, having no pool, brings stone.
    Slot().DQshijie = Shijieleixing::Tongyong;
    Mastery(Zhihuileixing::Zhongzhijingtong, 10000);
    Farm(2000000, kShu, kMax32);                    // 50100 × 1193046 wood
    Plot(Kongdiid::Caikuangchang, 1).Jindu = 1000;  // 5 stone
    Plot(Kongdiid::Molishoujiqi, 1).Jindu = 2000;   // 30 mana stones
    Plot(Kongdiid::Shuijing, 1).Jindu = 1000;       // 5 water
    Farm(1, kXiaomai, 100);                         // nothing yet
    // Two numbers for the mine's batch and one for the well's; the farms and the collector draw
    // none.
    ctx.GetRandom().SetGameplayScript({0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(shouhuo->GetComponent<engine::Button>()->Click());
    // Widened before multiplying: the product is about 59.8 billion, far past 32 bits.
    const int64_t wood = int64_t{50100} * (kMax32 / 1800);
    EXPECT_EQ(Tip(), "总共收获" + std::to_string(wood + 5 + 30 + 5) + "物品");
    EXPECT_EQ(caikuang->shouhuot->text, "采集成功,共获得5物品");
    // Both farms write to this text and the wheat farm comes later in the list, so its amount of 0
    // is what remains.
    EXPECT_EQ(nongtian->shouhuot->text, "收获了[小麦*0]");
    EXPECT_EQ(Slot().Kongdilist()[4].Jindu, 100);
}

}  // namespace
