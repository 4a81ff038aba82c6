// The crafting buildings on the built scene: the generated recipe lists, the recipe list
// of each kind, the detail window, crafting, the panel texts and the shared windows a
// plot click leaves behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Baowuid.h"
#include "core/GameData.h"
#include "core/Renwuid.h"
#include "core/Save.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/InputField.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "homebase/Jiayuan.h"
#include "homebase/Kongdiid.h"
#include "homebase/Nongtian.h"
#include "homebase/Zhihuijineng.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "items/Zhizuogongchang.h"
#include "scene/SceneBuilder.h"

namespace {

using W = Shijieleixing;
using Bag = std::vector<std::pair<int32_t, int64_t>>;

// Common ending of the panel descriptions for buildings that store energy; the recycler and the
// laboratory have texts without it.
constexpr const char* kShengji = "\n随时间缓慢地收集制作能量\n升级可以提高能量上限和恢复速度";
// The description several materials share. Recipes without a text of their own show it because it
// belongs to their product.
constexpr const char* kCailiao = "常见的材料,可用于制作";

// Builds the whole scene and drives it as a player would, by clicking plots, recipe rows and
// buttons, then reads the save and the texts. Plots, bag, masteries and heroes all live in the
// current save slot, so loops clear them between cases.
class ZhizuogongchangTest : public ::testing::Test {
protected:
    ZhizuogongchangTest() {
        SceneBuilder::Install(scene);
        scene.RunFrame(1.0f / 60.0f);
        // One default hero record is the base state of the roster. Tests that add the gunner
        // shrink the list back to this single record.
        Slot().Jueselist.emplace_back();
        scene.RunFrame(1.0f / 60.0f);
        // The two components belong to the scene installed above, so they are fetched after it has
        // run its first frames.
        jiayuan = Jiayuan::Instance();
        zhizuo = Zhizuogongchang::Instance();
    }

    static GameData& Slot() { return Save::Dangqiancundang(); }
    // Plots are made before any is opened: a new plot may move the list.
    Kongdi& Plot(int32_t kind, int32_t level, int32_t nengliang = 0) {
        // The reference returned is meant for filling in the plot at once; later accesses go
        // through At, which looks the plot up again by its index.
        Kongdi& k = jiayuan->Xinjiankongdi();
        k.Id = kind;
        k.Level = level;
        k.Nengliang = nengliang;
        return k;
    }
    Kongdi& At(std::size_t i) { return Jiayuan::kongdilist()[i]; }
    // Opens plot `i` of the current world as the player does.
    void Open(std::size_t i) {
        // The homebase button comes first, and objlist is read only after that click, when it
        // holds the plots of the current world.
        ASSERT_TRUE(jiayuan->jiayuanbutton->Click());
        ASSERT_TRUE(jiayuan->objlist[i]->Find("空地Button")->GetComponent<engine::Button>()->Click());
    }
    void Choose() { ASSERT_TRUE(zhizuo->xuanzepeifangbutton->Click()); }
    // The row labels from first to last, so comparing them also checks the order of the list.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& row : jiayuan->objliebiao)
            rows.push_back(row->Find("按钮Button/名称Text")->GetComponent<engine::Text>()->text);
        return rows;
    }
    // Clicks the first row with this label. Labels can repeat, as the furnace's two charcoal rows
    // do, and a later one cannot be reached this way. False means that no row matched or the
    // button took no click.
    bool ClickRow(const std::string& label) {
        for (const auto& row : jiayuan->objliebiao) {
            if (row->Find("按钮Button/名称Text")->GetComponent<engine::Text>()->text == label)
                return row->Find("按钮Button")->GetComponent<engine::Button>()->Click();
        }
        return false;
    }
    // Opens plot `i`, its recipe list and the detail of `recipe`, and types `count`.
    void Detail(std::size_t i, const std::string& recipe, const std::string& count = "1") {
        // The steps depend on each other: the plot decides the recipe list, the row opens the
        // detail window, and the count is typed last into that window.
        Open(i);
        Choose();
        ASSERT_TRUE(ClickRow(recipe)) << recipe;
        jiayuan->jiayuanxinjianshurukuang->SetText(count);
    }
    // Reports whether the button took the click, not whether anything was crafted; that has to be
    // read from the tip, the bag and the energy.
    bool Confirm() { return jiayuan->jiayuanxinjianbutton->Click(); }
    static void Put(const Bag& bag) {
        // Items go in at level 0; a test that needs several levels of one id calls Tianjiawupin
        // itself.
        for (const auto& [id, n] : bag) Wupin::Instance()->Tianjiawupin(id, n, 0);
    }
    // The total over all stacks of the id. It reads 0 both for no stack and for an empty one,
    // which is why Stacks exists as well.
    static int64_t Held(int32_t id) { return Wupin::Instance()->Zongshuliang(id); }
    static std::size_t Stacks(int32_t id) {
        std::size_t n = 0;
        for (const Wupinshuxing& w : Slot().Wupinlist()) n += w.Id == id ? 1 : 0;
        return n;
    }
    // Adds the gunner's record. With yijiesuo false the hero is in the roster but not unlocked,
    // which the recipe list must treat as absent.
    static void Hero8(bool yijiesuo = true) {
        SX sx;
        sx.ID = Renwuid::Xialuo;
        sx.yijiesuo = yijiesuo;
        Slot().Jueselist.push_back(sx);
    }
    // Written straight into the save, so one kind can appear twice and a level can lie far beyond
    // normal play.
    static void Mastery(Zhihuileixing kind, int32_t level, int32_t cap = 10000) {
        Slot().Zhihuilist.emplace_back(kind, "", "", level, cap, 0, true);
    }
    std::string Tip() const { return Zhandou::Instance()->Tishitext->text; }
    // The tip text stays until it is replaced, so a loop must empty it or it could read the
    // previous case's message.
    void ClearTip() { Zhandou::Instance()->Tishitext->text.clear(); }
    std::string Text(const engine::Ref<engine::Text>& t) const { return t->text; }
    // Asks for visibility through all parents: an object that is active itself but sits in a
    // closed window counts as hidden.
    bool Showing(const engine::Ref<engine::Object>& o) const { return o->ActiveInHierarchy(); }

    // Members are initialised in the order written, so the context has to stay above the scene
    // reference that is taken from it.
    engine::Context ctx;
    engine::Scene& scene = ctx.GetScene();
    Jiayuan* jiayuan = nullptr;
    Zhizuogongchang* zhizuo = nullptr;
};

// Each recipe as "id:name:materials->product*count@energy", bonus marked "+".
std::vector<std::string> Summary(const Peifangbiao& list) {
    // The fields that are the same for every generated recipe are asserted here instead of being
    // written into the text: no by-products, unlocked, no ammunition, level 0 and the general
    // world. Materials are joined without a separator, which stays readable because these recipes
    // have one each.
    std::vector<std::string> out;
    for (const auto& [id, p] : list) {
        std::string s = std::to_string(id) + ":" + p.Name + ":";
        for (const Xiaohaowu& c : p.Xiaohaolist) s += std::to_string(c.Id) + "*" + std::to_string(c.Shuliang);
        s += "->" + std::to_string(p.Shouhuoid) + "*" + std::to_string(p.Shouhuoshuliang) + "@" +
             std::to_string(p.Xiaohaonengliang) + (p.Jiacheng ? "+" : "");
        EXPECT_TRUE(p.Fuchanwu.empty() && p.Jiesuo && !p.Zidanlei && p.Xuqiudengji == 0);
        EXPECT_EQ(p.Kejianzaoshijie, std::vector<W>{W::Tongyong});
        out.push_back(s);
    }
    return out;
}

TEST_F(ZhizuogongchangTest, TheRefineryAndTheRecyclerListTheBagOnceAnIdInBagOrder) {
    struct Case {
        const char* name;
        int32_t kind;
        std::vector<std::tuple<int32_t, int64_t, int32_t>> bag;  // id, count, level
        std::vector<std::string> list;
    };
    // The refinery measures fuel against 100. A fuel value of 200 turns one item into 200 / 100 =
    // 2 of item 178, while 20 needs 100 / 20 = 5 items for one. Stone and water have no fuel value
    // and are left out. The recycler makes one scrap per item at no energy, and leaves out coins,
    // scrap itself and the mysterious fragment.
    const std::vector<Case> cases = {
        {"empty bag", Kongdiid::Molijinglianlu, {}, {}},
        {"only items without fuel",
         Kongdiid::Molijinglianlu,
         {{Wupinid::Shitou, 5, 0}, {Wupinid::Shui, 5, 0}},
         {}},
        // 200 and 50 give fuel per item, 20, 5 and scrap's 1 take several items for one,
        // scrap at twice the energy; a second stack of an id adds nothing.
        {"fuel on both sides of 100",
         Kongdiid::Molijinglianlu,
         {{Wupinid::Mojingshi, 3, 0},
          {42, 1, 0},
          {35, 1, 0},
          {Wupinid::Shitou, 1, 0},
          {Wupinid::Feiliao, 1, 0},
          {Wupinid::Mucai, 1, 0},
          {35, 2, 1}},
         {"200:魔晶石:200*1->178*2@200", "42:木板:42*2->178*1@100", "35:木炭:35*5->178*1@100",
          "108:废料:108*100->178*1@200", "32:木材:32*20->178*1@100"}},
        {"recycler",
         Kongdiid::Huishouji,
         {{Wupinid::Jinbi, 9, 0},
          {Wupinid::Feiliao, 9, 0},
          {Wupinid::Shenmisuipian, 1, 0},
          {Wupinid::Mucai, 4, 0},
          {Wupinid::Mucai, 4, 2},
          {Wupinid::Shuijing, 1, 0}},
         {"32:木材:32*1->108*1@0", "61:水晶:61*1->108*1@0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lists are generated from the bag, so items of the previous case would add recipes to
        // this one.
        Slot().Wupinlist().clear();
        for (const auto& [id, n, level] : c.bag) Wupin::Instance()->Tianjiawupin(id, n, level);
        Peifangbiao list;
        // The return value names the mastery and the rows go into the list passed in. Wu means
        // that the building has recipes but trains nothing.
        EXPECT_EQ(zhizuo->Peifangliebiao(c.kind, &list), Zhihuileixing::Wu);
        EXPECT_EQ(Summary(list), c.list);
    }
}

TEST_F(ZhizuogongchangTest, EachKindMapsToItsTableAndMasteryAndTheVulcanWorksDoublesCopies) {
    // Two kinds of "none" are kept apart: Wu is a crafting building without a mastery,
    // std::nullopt a building that has no recipe list at all.
    const std::vector<std::pair<int32_t, std::optional<Zhihuileixing>>> cases = {
        {Kongdiid::Ronglu, Zhihuileixing::Ronglianjingtong},
        {Kongdiid::Zhizuogongchang, Zhihuileixing::Zhizuojingtong},
        {Kongdiid::Mofayanjiusuo, Zhihuileixing::Lianjinjingtong},
        {Kongdiid::Chufang, Zhihuileixing::Chuyijingtong},
        {Kongdiid::Fensuiji, Zhihuileixing::Wu},
        {Kongdiid::Molijinglianlu, Zhihuileixing::Wu},
        {Kongdiid::Huishouji, Zhihuileixing::Wu},
        {Kongdiid::Huoshenzhizuochang, Zhihuileixing::Zhizuojingtong},
        {Kongdiid::Xikuangchang, Zhihuileixing::Wu},
        {Kongdiid::Shiyanshi, std::nullopt},
        {Kongdiid::Zhuzaochang, std::nullopt},
        {Kongdiid::Nongtian, std::nullopt},
    };
    // The list argument is optional; without it the call is just a lookup of the mastery.
    for (const auto& [kind, mastery] : cases) EXPECT_EQ(zhizuo->Peifangliebiao(kind), mastery) << kind;

    Peifangbiao list;
    zhizuo->Peifangliebiao(Kongdiid::Xikuangchang, &list);
    EXPECT_EQ(list.Size(), 6u);

    // The list still holds the six washer rows from the call before, so the size check also shows
    // that filling replaces the old content.
    zhizuo->Peifangliebiao(Kongdiid::Huoshenzhizuochang, &list);
    ASSERT_EQ(list.Size(), zhizuo->zhizuolist.Size());
    // Both tables are walked side by side, which checks order and ids together. Only the product
    // count is doubled; energy, materials and flags stay as they are.
    auto yuan = zhizuo->zhizuolist.begin();
    for (const auto& [id, p] : list) {
        EXPECT_EQ(id, yuan->first);
        EXPECT_EQ(p.Shouhuoshuliang, 2 * yuan->second.Shouhuoshuliang);
        EXPECT_EQ(p.Xiaohaonengliang, yuan->second.Xiaohaonengliang);
        EXPECT_EQ(p.Xiaohaolist, yuan->second.Xiaohaolist);
        EXPECT_EQ(p.Jiacheng, yuan->second.Jiacheng);
        EXPECT_EQ(p.Zidanlei, yuan->second.Zidanlei);
        ++yuan;
    }
    // Worked out: recipe 0 yields 2 and gives 4 here, recipe 18 yields 30 and gives 60.
    EXPECT_EQ(list.Find(0)->Shouhuoshuliang, 4);
    EXPECT_EQ(list.Find(18)->Shouhuoshuliang, 60);
    // The crafting works' own rows are untouched.
    EXPECT_EQ(zhizuo->zhizuolist.Find(0)->Shouhuoshuliang, 2);
    EXPECT_EQ(zhizuo->zhizuolist.Find(18)->Shouhuoshuliang, 30);
}

TEST_F(ZhizuogongchangTest, TheRecipeListFollowsKindLevelWorldTheGunnerAndTheSpecialRecipes) {
    // The rows visible without the gunner. The ten ammunition and battery rows added to the second
    // list below appear only when that hero is unlocked.
    const std::vector<std::string> gongchang = {
        "绷带",       "木板",         "硬木板",   "硬木",     "石砖", "水源净化", "原油精炼",
        "塑料(原油)", "塑料(精炼油)", "强化塑料", "重型机械", "冷凝", "木材"};
    std::vector<std::string> quanbu = gongchang;
    for (const char* s : {"普通子弹", "穿甲子弹", "破甲子弹", "标准狙击弹", "穿甲狙击弹", "能量电池",
                          "火能电池", "激光电池", "腐化电池", "粘性电池"})
        quanbu.push_back(s);
    // Rows for the level and special-recipe rules, in the ore washer's place.
    Peifangbiao ceshi;
    // Builds a recipe that differs from the others just in required level, special-recipe flag,
    // ammunition flag and product, so a hidden row points to one rule.
    const auto row = [&](int32_t id, const char* name, int32_t shouhuo, int32_t level, bool yijie,
                         bool zidan) {
        ceshi.Set(id, Zhizuoliebiao(id, shouhuo, name, "", 1, 1, std::nullopt, level, true, true,
                                    std::nullopt, std::nullopt, zidan, yijie));
    };
    row(0, "二级", Wupinid::Shui, 2, false, false);
    row(1, "异界", Wupinid::Shui, 0, true, false);
    // The ammunition flag is false here, yet the row is hidden without the gunner: the battery
    // product alone is enough for the rule.
    row(2, "电池", Wupinid::Nengliangdianchi, 0, false, false);
    row(3, "普通", Wupinid::Shui, 0, false, false);
    // This recipe has Jiesuo false. It appears in none of the expected lists, not even where
    // level, research and gunner are all given.
    Zhizuoliebiao suoding(4, Wupinid::Shui, "未解锁", "", 1, 1, std::nullopt, 0, false, true, std::nullopt,
                          std::nullopt, false, false);
    ceshi.Set(4, suoding);
    // The lists are plain members of the component, so replacing one changes what the building
    // offers for the rest of the test.
    zhizuo->xikuanglist = ceshi;

    struct Case {
        const char* name;
        int32_t kind;
        int32_t level;
        W world;
        int hero8;  // 0 none, 1 unlocked, 2 in the roster but locked
        bool yijieliaoli;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"crafting works without the gunner", Kongdiid::Zhizuogongchang, 1, W::Yuanshishijie, 0, false,
         gongchang},
        {"a locked gunner counts as none", Kongdiid::Zhizuogongchang, 1, W::Yuanshishijie, 2, false,
         gongchang},
        {"crafting works with the gunner", Kongdiid::Zhizuogongchang, 1, W::Yuanshishijie, 1, false, quanbu},
        {"the Vulcan works hides the same rows", Kongdiid::Huoshenzhizuochang, 1, W::Chihunxing, 0, false,
         gongchang},
        {"kitchen in the fire world",
         Kongdiid::Chufang,
         1,
         W::Chihunxing,
         0,
         false,
         {"火焰果处理", "火焰果烹饪", "火焰果烤制"}},
        {"furnace in the first world",
         Kongdiid::Ronglu,
         1,
         W::Yuanshishijie,
         0,
         false,
         {"木炭", "木炭", "铜锭(矿石)", "铜锭(矿粉)", "铁锭(矿石)", "铁锭(矿粉)", "金锭(矿石)", "金锭(矿粉)",
          "灰烬(木屑)", "灰烬(干草)", "水", "钢锭", "高碳钢化金属", "玻璃", "石头"}},
        {"magic institute in the radiance world",
         Kongdiid::Mofayanjiusuo,
         1,
         W::Guanghuixing,
         0,
         false,
         {"炼金材料", "生命药水(小)", "生命药水(大)", "生命药水(极)", "烫伤药", "提取光芒", "水",
          "光辉水晶"}},
        {"level 1, nothing researched", Kongdiid::Xikuangchang, 1, W::Yuanshishijie, 0, false, {"普通"}},
        {"level 2, researched, gunner",
         Kongdiid::Xikuangchang,
         2,
         W::Yuanshishijie,
         1,
         true,
         {"二级", "异界", "电池", "普通"}},
        {"the laboratory lists no recipe", Kongdiid::Shiyanshi, 1, W::Yuanshishijie, 1, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the gunner of the previous case and keeps the fixture's one record.
        Slot().Jueselist.resize(1);
        if (c.hero8 != 0) Hero8(c.hero8 == 1);
        Slot().JiesuoYijieliaoli = c.yijieliaoli;
        // The world is set before the plot is made and opened, since plots are opened from the
        // list of the current world.
        Slot().DQshijie = c.world;
        Jiayuan::kongdilist().clear();
        Plot(c.kind, c.level);
        Open(0);
        // A module row left in the shared windows goes too.
        jiayuan->gaizaoobjlist.emplace_back(scene.CreateObject("旧改造"));
        // The call clears both row lists of the shared windows before it fills them, so neither
        // the previous case's rows nor the planted module row may remain.
        zhizuo->Xinjian();
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_TRUE(jiayuan->gaizaoobjlist.empty());
        EXPECT_TRUE(Showing(jiayuan->jiayuanxinjianbeijing));
    }
}

TEST_F(ZhizuogongchangTest, RowsGoThreeToALineAndTheContentGrowsFromTheNineteenthRow) {
    // 18 rows fill six lines and still fit into 750. Rows 19 to 21 need a seventh line, 750 + 120
    // = 870, and row 22 starts an eighth, 990.
    for (const auto& [n, gaodu] :
         std::vector<std::pair<int32_t, float>>{{18, 750.0f}, {19, 870.0f}, {22, 990.0f}}) {
        SCOPED_TRACE(n);
        Peifangbiao biao;
        for (int32_t i = 0; i < n; ++i)
            biao.Set(i, Zhizuoliebiao(i, Wupinid::Shui, "行" + std::to_string(i), "", 1, 1, std::nullopt, 0,
                                      true, true, std::nullopt, std::nullopt, false, false));
        zhizuo->xikuanglist = biao;
        Jiayuan::kongdilist().clear();
        Plot(Kongdiid::Xikuangchang, 1);
        Open(0);
        Choose();
        ASSERT_EQ(jiayuan->objliebiao.size(), static_cast<std::size_t>(n));
        const engine::Object* last = jiayuan->objliebiao.back().Get();
        EXPECT_EQ(last->name, "行" + std::to_string(n - 1));
        const engine::Vec2 p = last->GetTransform().AnchoredPosition();
        EXPECT_EQ(p.x, static_cast<float>((n - 1) % 3) * 200.0f - 200.0f);
        EXPECT_EQ(p.y, -static_cast<float>((n - 1) / 3) * 120.0f - 80.0f);
        EXPECT_EQ(jiayuan->jiayuanxinjiancontent->GetTransform().SizeDelta().y, gaodu);
    }
}

TEST_F(ZhizuogongchangTest, TheDetailShowsNameProductByProductsAndMaterials) {
    Plot(Kongdiid::Zhizuogongchang, 1);
    Plot(Kongdiid::Ronglu, 1);
    // Mastery level 5 gives a factor of 1.25, five hundredths per level.
    Mastery(Zhihuileixing::Zhizuojingtong, 5);
    Detail(0, "木板");
    // The factor leaves the board at 1, because 1 x 1.25 is cut to a whole number. By-products and
    // materials are shown without the bonus, and a by-product of chance 1 has no percentage.
    EXPECT_EQ(Text(jiayuan->jiayuanxinjianshuomingtext),
              std::string("木板\n") + kCailiao +
                  "\n能量消耗:1\n收获物品:[木板*1]\n副产物:[木屑*3]\n所需材料:[木材*10]");
    EXPECT_TRUE(Showing(jiayuan->jiayuanxinjianshurukuang->GetObject()));
    EXPECT_TRUE(jiayuan->jiayuanxinjianbutton->GetObject()->ActiveInHierarchy());
    EXPECT_EQ(Text(jiayuan->jiayuanxinjianbuttontext), "制作");
    // Mastery 5 shows 12 of 10 per unit; a by-product below chance 1 shows its percentage.
    ASSERT_TRUE(ClickRow("冷凝"));
    // The factor shows here: 10 x 1.25 = 12.5 is cut to 12.
    EXPECT_EQ(Text(jiayuan->jiayuanxinjianshuomingtext),
              "冷凝\n冷却蒸汽\n能量消耗:100\n收获物品:[水*12]\n所需材料:[蒸汽*10]");
    ASSERT_TRUE(ClickRow("木材"));
    // A yield of 0 stays 0 under any bonus and is still shown as the product line; what the player
    // gets comes from the by-product.
    EXPECT_EQ(Text(jiayuan->jiayuanxinjianshuomingtext),
              std::string("木材\n") + kCailiao +
                  "\n能量消耗:10\n收获物品:[木材*0]\n副产物:[25%木材*1]\n"
                  "所需材料:[木屑*10]");
    // The furnace trains another mastery: its bonus is 1.
    Open(1);
    Choose();
    ASSERT_TRUE(ClickRow("钢锭"));
    EXPECT_EQ(Text(jiayuan->jiayuanxinjianshuomingtext),
              std::string("钢锭\n") + kCailiao + "\n能量消耗:600\n收获物品:[钢*1]\n所需材料:[铁锭*10]");
    // No name or description of its own: the product's.
    zhizuo->Dakaixinjianchuangkou(Zhizuoliebiao(
        9, Wupinid::Shuijing, "", "", 5, 2, std::nullopt, 0, true, false, std::nullopt,
        std::vector<Fuchanwuhang>{{Wupinid::Mucai, 1.5f, 2}, {Wupinid::Shitou, 0.2f, 7}}, false, false));
    // A chance above 1 counts as certain and shows no percentage, while 0.2 shows as 20%. Entries
    // follow each other without a separator, and a recipe without materials keeps its empty
    // heading.
    EXPECT_EQ(Text(jiayuan->jiayuanxinjianshuomingtext),
              "水晶\n冒险中获得的材料\n能量消耗:5\n收获物品:[水晶*2]\n副产物:[木材*2][20%石头*7]\n所需材料:");
}

TEST_F(ZhizuogongchangTest, ThePanelShowsTitleDescriptionAndEnergyByKind) {
    struct Case {
        int32_t kind;
        int32_t level;
        int32_t nengliang;
        std::string title;
        std::string miaoshu;
        std::string energy;
    };
    const std::string a = std::string("熔炉可以消耗材料冶炼金属") + kShengji;
    // The energy limit is 1000 per building level, so level 3 reads 3000 and level 10 reads 10000.
    // The recycler has neither a level number nor an energy line.
    const std::vector<Case> cases = {
        {Kongdiid::Ronglu, 3, 12, "熔炉3", a, "能量值12/3000"},
        {Kongdiid::Zhizuogongchang, 1, 0, "制作工厂1",
         std::string("制作工厂可以消耗材料制作一些高级材料或物品") + kShengji, "能量值0/1000"},
        {Kongdiid::Mofayanjiusuo, 2, 5, "魔法研究所2",
         std::string("魔法研究所可以消耗材料制作一些高级药水或魔法道具") + kShengji, "能量值5/2000"},
        {Kongdiid::Chufang, 1, 1, "厨房1", std::string("厨房可以消耗材料制作一些高级食品") + kShengji,
         "能量值1/1000"},
        {Kongdiid::Fensuiji, 1, 1, "粉碎机1", std::string("粉碎机可以消耗材料制作一些基本物品") + kShengji,
         "能量值1/1000"},
        {Kongdiid::Molijinglianlu, 1, 1, "魔力精炼炉1",
         std::string("魔力精炼炉可以消耗燃料和能量制作特殊燃料") + kShengji, "能量值1/1000"},
        {Kongdiid::Huoshenzhizuochang, 10, 9999, "火神制作厂10",
         std::string("火神制作厂可以消耗材料制作大量高级材料或物品") + kShengji, "能量值9999/10000"},
        {Kongdiid::Xikuangchang, 1, 1, "洗矿厂1", std::string("洗矿厂可以定向洗练并提纯矿石") + kShengji,
         "能量值1/1000"},
        {Kongdiid::Huishouji, 1, 50, "回收机", "回收机可以销毁所有输入的物品\n并转化为废料", ""},
        // The laboratory writes its own texts over the crafting panel's, energy line too.
        {Kongdiid::Shiyanshi, 1, 7, "实验室", "实验室可以研究一些独特的科技", ""},
    };
    // All plots are made before the first is opened, because adding one can move the list the
    // others are kept in.
    for (std::size_t i = 0; i < cases.size(); ++i) Plot(cases[i].kind, cases[i].level, cases[i].nengliang);
    // The laboratory follows the recycler, which writes its own texts: reopen the furnace
    // first so the laboratory row shows that it replaces all three.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].kind);
        if (cases[i].kind == Kongdiid::Shiyanshi) Open(0);
        Open(i);
        EXPECT_EQ(Text(zhizuo->zhizuogongchangdengjitext), cases[i].title);
        EXPECT_EQ(Text(zhizuo->zhizuogongchangmiaoshutext), cases[i].miaoshu);
        // An empty expected text matters: the label is shared, so a building without an energy
        // line must erase what the previous plot wrote.
        EXPECT_EQ(Text(zhizuo->nengliangtext), cases[i].energy);
    }
}

TEST_F(ZhizuogongchangTest, TheEnergyLineCountsEnergyTreasuresPastThirtyTwoBits) {
    // Each energy treasure raises the limit by 1: 2^40 = 1099511627776, plus 2000 for level 2,
    // gives 1099511629776, far beyond what a 32-bit integer holds.
    Slot().resourceData.baowulist.push_back({Baowuid::Nengyuanbaowu, int64_t{1} << 40});
    Plot(Kongdiid::Ronglu, 2, 5);
    Open(0);
    EXPECT_EQ(Text(zhizuo->nengliangtext), "能量值5/1099511629776");
}

// One crafting attempt: the bag and energy before, what is clicked and typed, and the tip, item
// totals and energy expected afterwards.
struct Zhizuoan {
    const char* name;
    int32_t nengliang;
    Bag bag;
    const char* recipe;
    const char* count;
    const char* tip;
    // Totals to compare item by item. An entry of 0 states that nothing was made, and items left
    // out are not checked.
    Bag after;
    int32_t nengliangafter;
};

TEST_F(ZhizuogongchangTest, CraftingIsLimitedByStockEnergyAndCountAndTellsWhyInThatOrder) {
    // The units made are the smallest of the typed count, the stock and the energy. In the first
    // case 35 wood at 10 a board allow 3, below the 10 typed. In the bandage case 9 of item 96 at
    // 4 a unit allow 2 units; these take 4 of item 63 and 200 energy and yield 2 x 2 = 4 bandages.
    const std::vector<Zhizuoan> cases = {
        // 35 wood make 3 boards and 9 sawdust for 3 energy.
        {"stock limit",
         1000,
         {{Wupinid::Mucai, 35}},
         "木板",
         "10",
         "制作成功",
         {{Wupinid::Mucai, 5}, {42, 3}, {47, 9}},
         997},
        {"energy limit",
         2,
         {{Wupinid::Mucai, 35}},
         "木板",
         "10",
         "制作成功",
         {{Wupinid::Mucai, 15}, {42, 2}},
         0},
        {"no stock, no energy: stock first",
         0,
         {{Wupinid::Mucai, 9}},
         "木板",
         "1",
         "数量不足",
         {{Wupinid::Mucai, 9}, {42, 0}},
         0},
        {"no energy", 0, {{Wupinid::Mucai, 10}}, "木板", "1", "能量不足", {{Wupinid::Mucai, 10}, {42, 0}}, 0},
        {"count 0", 10, {{Wupinid::Mucai, 10}}, "木板", "0", "无法制作", {{Wupinid::Mucai, 10}, {42, 0}}, 10},
        {"count below 0",
         10,
         {{Wupinid::Mucai, 10}},
         "木板",
         "-3",
         "无法制作",
         {{Wupinid::Mucai, 10}, {42, 0}},
         10},
        {"unreadable count makes one",
         10,
         {{Wupinid::Mucai, 30}},
         "木板",
         "abc",
         "制作成功",
         {{Wupinid::Mucai, 20}, {42, 1}},
         9},
        {"a count past 32 bits is unreadable",
         10,
         {{Wupinid::Mucai, 30}},
         "木板",
         "3000000000",
         "制作成功",
         {{Wupinid::Mucai, 20}, {42, 1}},
         9},
        // Two materials: the scarcer one limits.
        {"the scarcest material limits",
         10000,
         {{63, 100}, {96, 9}},
         "绷带",
         "50",
         "制作成功",
         {{63, 96}, {96, 1}, {Wupinid::Bengdai, 4}},
         9800},
    };
    for (const Zhizuoan& c : cases) {
        SCOPED_TRACE(c.name);
        Slot().Wupinlist().clear();
        Jiayuan::kongdilist().clear();
        // A new plot per case, so that the energy starts at exactly the case's value and the plot
        // has index 0.
        Plot(Kongdiid::Zhizuogongchang, 1, c.nengliang);
        Put(c.bag);
        ClearTip();
        Detail(0, c.recipe, c.count);
        // The click is accepted even in the cases where crafting is refused; the refusal shows
        // only in the tip and in the unchanged totals.
        ASSERT_TRUE(Confirm());
        EXPECT_EQ(Tip(), c.tip);
        for (const auto& [id, n] : c.after) EXPECT_EQ(Held(id), n) << id;
        EXPECT_EQ(At(0).Nengliang, c.nengliangafter);
    }
}

TEST_F(ZhizuogongchangTest, TheRecyclerIsLimitedOnlyByStockAndTenThousandAndShowsNoEnergy) {
    Plot(Kongdiid::Huishouji, 1, 0);
    // Twice the limit of 10,000 for one craft, so that the typed 99999 is cut by that limit and
    // not by the stock.
    Put({{Wupinid::Mucai, 20000}, {Wupinid::Shitou, 3}});
    Detail(0, "木材", "99999");
    EXPECT_EQ(Text(zhizuo->nengliangtext), "");
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(Tip(), "制作成功");
    EXPECT_EQ(Held(Wupinid::Mucai), 10000);
    EXPECT_EQ(Held(Wupinid::Feiliao), 10000);
    // The recycler's list is generated from the bag, so it is opened again to offer recipes for
    // the stock as it is now.
    Choose();
    ASSERT_TRUE(ClickRow("石头"));
    jiayuan->jiayuanxinjianshurukuang->SetText("5");
    ASSERT_TRUE(Confirm());
    // Here the stock is the limit: 5 are typed, 3 stones exist, and 3 scrap are added to the
    // 10000.
    EXPECT_EQ(Held(Wupinid::Shitou), 0);
    EXPECT_EQ(Held(Wupinid::Feiliao), 10003);
    // Checked again because crafting refreshes the panel, which must not bring an energy line
    // back.
    EXPECT_EQ(Text(zhizuo->nengliangtext), "");
}

TEST_F(ZhizuogongchangTest, TheMasteryBonusIsCutPerUnitBeforeTheCountMultipliesIt) {
    // Two units are crafted per case, so cutting per unit differs from cutting the total. At level
    // 19 one board x 1.95 is cut to 1, making 2; cutting 2 x 1.95 = 3.9 at the end would make 3.
    // At level 5 each unit gives 12 water, 24 in all and not 25.
    struct Case {
        int32_t level;
        const char* recipe;
        int32_t chanwu;
        int64_t per;  // product per unit
    };
    // 1.95 and 2.0 for one board a unit; 1.25 for ten water a unit; 2.0 for the battery
    // without bonus.
    const std::vector<Case> cases = {{0, "木板", 42, 1},
                                     {19, "木板", 42, 1},
                                     {20, "木板", 42, 2},
                                     {5, "冷凝", Wupinid::Shui, 12},
                                     {4, "冷凝", Wupinid::Shui, 12},
                                     {1, "冷凝", Wupinid::Shui, 10},
                                     {20, "火能电池", Wupinid::Huonengdianchi, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.recipe);
        Slot().Wupinlist().clear();
        Slot().Zhihuilist.clear();
        Slot().Jueselist.resize(1);
        // The battery row is listed only with the gunner unlocked, so the last case could not be
        // clicked without this hero.
        Hero8();
        Jiayuan::kongdilist().clear();
        // The first mastery of the kind is overruled by the last.
        Mastery(Zhihuileixing::Zhizuojingtong, 40);
        // A mastery of another kind at a high level stands between the two, so picking by position
        // or by the highest level gives a wrong product count.
        Mastery(Zhihuileixing::Ronglianjingtong, 40);
        Mastery(Zhihuileixing::Zhizuojingtong, c.level);
        Plot(Kongdiid::Zhizuogongchang, 1, 100000);
        // Materials for exactly two units of each recipe, for example 2 x 30 = 60 energy batteries
        // for one craft of the fire battery.
        Put({{Wupinid::Mucai, 20}, {44, 20}, {Wupinid::Nengliangdianchi, 60}});
        Detail(0, c.recipe, "2");
        ASSERT_TRUE(Confirm());
        EXPECT_EQ(Held(c.chanwu), 2 * c.per);
    }
}

TEST_F(ZhizuogongchangTest, ExperienceIsEnergyTimesUnitsTimesTwiceTheLevelPlusFiveInHundredths) {
    Mastery(Zhihuileixing::Zhizuojingtong, 1);
    // The crusher maps to Wu, so a record of that kind is planted to show that even a match trains
    // nothing.
    Mastery(Zhihuileixing::Wu, 1);
    // Level 3 gives the factor 2 x 3 + 5 = 11. The stored 20000 lies above the level's limit of
    // 3000, and crafting spends it all the same.
    Plot(Kongdiid::Zhizuogongchang, 3, 20000);
    Plot(Kongdiid::Fensuiji, 3, 20000);
    Put({{170, 1000}, {Wupinid::Shitou, 100}});
    // 200 × 0.01 × 100 × 11 = 2200: level 1 takes 1000 to reach level 2.
    Detail(0, "原油精炼", "100");
    ASSERT_TRUE(Confirm());
    // Mastery level 1 makes 10 x 1.05 = 10.5, cut to 10 per unit, so 100 units give 1000.
    EXPECT_EQ(Held(171), 1000);
    EXPECT_EQ(Slot().Zhihuilist[0].Level, 2);
    // Of the 2200 gained, 1000 are spent on the level and 1200 remain.
    EXPECT_EQ(Slot().Zhihuilist[0].Exp, 1200);
    EXPECT_EQ(At(0).Nengliang, 0);
    // The crusher trains nothing.
    Detail(1, "碎石", "10");
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(Held(45), 100);
    EXPECT_EQ(Slot().Zhihuilist[0].Exp, 1200);
    EXPECT_EQ(Slot().Zhihuilist[1].Exp, 0);
}

TEST_F(ZhizuogongchangTest, HighLevelsAndMasteriesOfADamagedSaveWorkOutInSixtyFourBits) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // Level 1000000: 50001 per unit of ten; at its cap the mastery keeps the experience.
    Mastery(Zhihuileixing::Zhizuojingtong, 1000000, 1000000);
    // A plot at the largest 32-bit level makes 2 x level + 5 overflow unless it is worked out in a
    // wider type.
    Plot(Kongdiid::Zhizuogongchang, kMax, kMax);
    Put({{170, 100000}});
    Detail(0, "原油精炼", "10000");
    ASSERT_TRUE(Confirm());
    // Worked out: 10 x 50001 = 500010 per unit, times 10000 units. The total does not fit into 32
    // bits, so the product count has to be 64-bit throughout.
    EXPECT_EQ(Held(171), int64_t{5000100000});
    EXPECT_EQ(At(0).Nengliang, kMax - 2000000);
    // 2 × 0.01 × 10000 × (2 × 2147483647 + 5), in single precision.
    const float jingyan = 200.0f * 0.01f * 10000.0f * (2.0f * static_cast<float>(kMax) + 5.0f);
    // The expected value repeats the float calculation before converting, since the exact integer
    // result would differ by the rounding. The level equals the cap, so nothing is spent on a
    // level-up.
    EXPECT_EQ(Slot().Zhihuilist[0].Exp, static_cast<int64_t>(jingyan));
    EXPECT_GT(Slot().Zhihuilist[0].Exp, int64_t{1} << 40);
}

TEST_F(ZhizuogongchangTest, AYieldZeroRecipeRollsItsByProductsPerUnitAndLeavesNoEmptyStack) {
    // Simple smelting is listed only in this world, so the world must be set before the plot and
    // its list are opened.
    Slot().DQshijie = W::Chihunxing;
    Plot(Kongdiid::Ronglu, 1, 1000);
    Put({{180, 2}});
    // Five are typed but two ores exist, so two units are made and each by-product line is rolled
    // twice.
    Detail(0, "简易熔炼", "5");
    // Two units, two draws per line in line order: copper, iron, gold, rock (chance 1),
    // red crystal.
    ctx.GetRandom().SetGameplayScript({0.05f, 0.5f, 0.5f, 0.5f, 0.09f, 0.2f, 0.99f, 0.0f, 0.5f, 0.5f});
    ASSERT_TRUE(Confirm());
    // Five lines by two units take all ten draws, so the line with chance 1 uses up its draws too.
    // Skipping them would shift the numbers for the lines after it.
    EXPECT_EQ(ctx.GetRandom().ScriptRemaining(), 0u);
    EXPECT_EQ(Tip(), "制作成功");
    // A draw below the chance wins: copper gets 0.05 and 0.5 against 0.1 and so comes once, gold
    // wins on 0.09, and rock wins both times, even on 0.99.
    EXPECT_EQ(Held(49), 1);
    EXPECT_EQ(Held(Wupinid::Tieding), 0);
    EXPECT_EQ(Held(53), 1);
    EXPECT_EQ(Held(Wupinid::Huoshanyan), 2);
    EXPECT_EQ(Held(Wupinid::Hongshuijing), 0);
    // The last ore was taken and none added back: no stack of it holds 0.
    EXPECT_EQ(Stacks(180), 0u);
    // Iron won no draw, and a result of 0 must not create an entry for it in the bag.
    EXPECT_EQ(Stacks(Wupinid::Tieding), 0u);
    // Two units at 200 energy each, taken in full although the recipe's own yield is 0.
    EXPECT_EQ(At(0).Nengliang, 600);
}

TEST_F(ZhizuogongchangTest, AClickOnAnotherPlotClosesTheSharedWindowsLeftOpen) {
    Plot(Kongdiid::Zhizuogongchang, 1, 1000);
    Plot(Kongdiid::Zhizuogongchang, 1, 500);
    Plot(Kongdiid::Nongtian, 1);
    Put({{Wupinid::Mucai, 100}});
    // Stops before confirming, which leaves the recipe list and the detail window open with a
    // count of 5 typed.
    Detail(0, "木板", "5");
    ASSERT_TRUE(Showing(jiayuan->jiayuanxinjianbeijing));
    ASSERT_TRUE(Showing(jiayuan->jiayuanxinjianshuomingbeijing));
    Open(1);
    EXPECT_FALSE(Showing(jiayuan->jiayuanxinjianbeijing));
    EXPECT_FALSE(Showing(jiayuan->jiayuanxinjianshuomingbeijing));
    // The confirm button lies in the closed window and takes no click, so neither plot loses
    // energy and no board is made.
    EXPECT_FALSE(Confirm());
    EXPECT_EQ(Held(42), 0);
    EXPECT_EQ(At(0).Nengliang, 1000);
    EXPECT_EQ(At(1).Nengliang, 500);
    // The farm's list in the same windows closes the same way.
    Open(2);
    // The farm fills the same shared window with its own list, so closing it cannot be left to the
    // crafting building's recipe state.
    Nongtian::Instance()->Xinjian();
    ASSERT_TRUE(Showing(jiayuan->jiayuanxinjianbeijing));
    Open(0);
    EXPECT_FALSE(Showing(jiayuan->jiayuanxinjianbeijing));
}

TEST_F(ZhizuogongchangTest, AStaleRecipeWindowCraftsNothingOnThePlotOpenedSince) {
    Plot(Kongdiid::Zhizuogongchang, 1, 1000);
    Plot(Kongdiid::Zhizuogongchang, 5, 500);
    // The rocket offers no recipes, so while it is open there is no current recipe list to craft
    // for.
    Plot(Kongdiid::Huojian, 1, 300);
    Mastery(Zhihuileixing::Zhizuojingtong, 1);
    Put({{Wupinid::Mucai, 100}});
    // Two ways for a window to go stale: another crafting plot opened since, or a plot of a kind
    // that crafts nothing.
    for (std::size_t other : {std::size_t{1}, std::size_t{2}}) {
        SCOPED_TRACE(other);
        Detail(0, "木板", "5");
        Open(other);
        if (other == 1) Choose();  // the other plot's own list, opened and left
        // The window shown again as a plot click that closed nothing would leave it.
        jiayuan->jiayuanxinjianshuomingbeijing->SetActive(true);
        // The click goes through because the window was forced open; the craft itself must notice
        // that the recipe belongs to another plot.
        ASSERT_TRUE(Confirm());
        // Called directly, it crafts for the list opened last: none while the rocket is open.
        if (other == 2) zhizuo->Zhizuo(*zhizuo->zhizuolist.Find(1));
        // Stock, product, energy of all three plots and experience are checked, since a craft
        // charged to the wrong plot could leave some of them right.
        EXPECT_EQ(Held(42), 0);
        EXPECT_EQ(Held(Wupinid::Mucai), 100);
        EXPECT_EQ(At(0).Nengliang, 1000);
        EXPECT_EQ(At(1).Nengliang, 500);
        EXPECT_EQ(At(2).Nengliang, 300);
        EXPECT_EQ(Slot().Zhihuilist[0].Exp, 0);
    }
    // Back on the plot the window came from, it crafts there.
    Detail(0, "木板", "5");
    ASSERT_TRUE(Confirm());
    // Mastery level 1 gives 1 x 1.05, cut to 1 board per unit, and five units cost 5 energy.
    EXPECT_EQ(Held(42), 5);
    EXPECT_EQ(At(0).Nengliang, 995);
    // A plot demolished and built again as another kind is no longer the recipe's.
    Detail(0, "木板", "5");
    // The plot keeps its index and changes only its kind, so matching by position alone would
    // still let the old recipe through.
    At(0).Id = Kongdiid::Ronglu;
    ASSERT_TRUE(Confirm());
    // Still the 5 boards from the craft before: the click was taken but nothing was made.
    EXPECT_EQ(Held(42), 5);
}

}  // namespace
