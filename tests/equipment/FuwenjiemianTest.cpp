/*
 * Drives the rune panel through a scene made by SceneBuilder and reads back the texts, sprites,
 * colours, positions and visibility it produces. A test fills the save's Fuwenlist, opens the
 * panel or clicks a button, and collects the live objects from the panel's own lists. The panel is
 * a subclass that records upgrade and slot calls instead of running them, so a click never changes
 * the stacks and the exact arguments can be compared. It has to be created before
 * SceneBuilder::Install. The tile list is built over several frames, so tests with more than a few
 * stacks step the scene with Zhen.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Save.h"
#include "core/Tigongshuxing.h"
#include "core/Wenjian.h"
#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Context.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Vector.h"
#include "equipment/Fuwen.h"
#include "equipment/Fuwenliebiao.h"
#include "equipment/Fuwentaozhuang.h"
#include "equipment/Fuwenxiyoudu.h"
#include "scene/SceneBuilder.h"
#include "tests/core/SaveFixture.h"

namespace {

using L = Fuwenleixing;
using S = shuxingleixing;
using T = Fuwentaozhuangleixing;
using Y = Fuwenyanse;

constexpr float kStep = 1.0f / 60.0f;
constexpr engine::Color kHong{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kHuang{1.0f, 0.92156863f, 0.015686275f, 1.0f};
// The dark grey expected on a slot that holds no rune.
constexpr engine::Color kKong{0.25f, 0.25f, 0.25f, 1.0f};

// The panel with the collection's merge and slot operations recorded instead of run:
// what the panel must get right is which stack it hands them, and when.
class JiluFuwenliebiao : public Fuwenliebiao {
public:
    // One recorded call. The meaning of canshu depends on caozuo: for "升级" it is yijianshengji,
    // for "激活" it is yichu.
    struct Diaoyong {
        std::string caozuo;
        L leixing;
        int32_t level;
        Y yanse;
        bool canshu;
        friend bool operator==(const Diaoyong&, const Diaoyong&) = default;
    };
    // In call order. Tests clear it when they need to show that a later click recorded nothing.
    std::vector<Diaoyong> diaoyong;

    void Shengjifuwen(L leixing, int32_t level, Y yanse, bool yijianshengji) override {
        diaoyong.push_back({"升级", leixing, level, yanse, yijianshengji});
    }
    void Jihuofuwen(L leixing, int32_t level, Y yanse, bool yichu) override {
        diaoyong.push_back({"激活", leixing, level, yanse, yichu});
    }
};

// The arguments of a test stack by name. The members with defaults come last so that a helper can
// stop early in its braces.
struct Duan {
    Y yanse;
    L leixing;
    const char* biaoji;
    int32_t level;
    std::vector<Tigongshuxing> shuxing;
    // shuliang counts the spare copies and jihuoshu the slotted ones; the two are separate, so a
    // stack may have 0 spare and still be slotted.
    int32_t shuliang = 0;
    int32_t jihuoshu = 0;
    std::vector<T> taozhuang = {};
    bool weiyi = false;
    // -1 asks the Fuwen constructor for the colour's cap, which is 5 for red and green and 10 for
    // yellow.
    int32_t shangxian = -1;
};

// An owned stack, made as a save file holds it (name from colour and letter).
Fuwen Duo(const Duan& d) {
    // Any colour but red and green is named yellow, so a stack of another colour would need its
    // own word here.
    const char* yanse = d.yanse == Y::Hong ? "红色" : d.yanse == Y::Lv ? "绿色" : "黄色";
    return Fuwen(d.yanse, d.leixing, std::string(yanse) + "符文" + d.biaoji, "", d.biaoji, d.level, d.shuxing,
                 d.shuliang, d.shangxian, d.jihuoshu, d.taozhuang, Fuwenxiyoudu::Putong, std::nullopt, 0,
                 d.weiyi);
}
// Arguments are level, spare copies and slotted copies. One copy gives a flat 20 attack at level
// 1.
Fuwen AtkA(int32_t level, int32_t shuliang, int32_t jihuoshu) {
    return Duo(
        {Y::Hong, L::AtkfuwenA, "A", level, {{S::Atk, 20, 0.0f}}, shuliang, jihuoshu, {T::AtkQianghua}});
}
// Counts toward the same set as AtkA but gives 100, so mixed lists show which stack a number came
// from.
Fuwen AtkB(int32_t level, int32_t shuliang, int32_t jihuoshu) {
    return Duo(
        {Y::Hong, L::AtkfuwenB, "B", level, {{S::Atk, 100, 0.0f}}, shuliang, jihuoshu, {T::AtkQianghua}});
}
// The percentage case: 2% defence for each copy at level 1, and a different set.
Fuwen DefC(int32_t level, int32_t shuliang, int32_t jihuoshu) {
    return Duo({Y::Lv, L::DeffuwenC, "F", level, {{S::Def, 0, 0.02f}}, shuliang, jihuoshu, {T::DefZengyi}});
}
// Has no attributes and no set, so the panel must fall back on the description. It takes no spare
// count, and its cap of 3 overrides the yellow colour's 10.
Fuwen HuangC(int32_t level, int32_t jihuoshu) {
    Fuwen f = Duo({Y::Huang, L::HuangsefuwenC, "C", level, {}, 0, jihuoshu, {}, false, 3});
    f.Miaoshu = "每{0}回合随机清除1个可驱散负面效果";
    return f;
}

class FuwenjiemianTest : public ::testing::Test {
protected:
    FuwenjiemianTest() {
        SaveFixture::Configure(ctx);
        // A fixed seed keeps the random numbers the same from run to run.
        ctx.GetRandom().Seed(11);
        // Made before the builder asks for it, so that it is the instance.
        fuwen = ctx.GetScene().CreateObject("GameManager")->AddComponent<JiluFuwenliebiao>();
        SceneBuilder::Install(ctx.GetScene());
        // One frame runs before the test body starts.
        Zhen();
    }

    void Zhen() { ctx.GetScene().RunFrame(kStep); }
    // The live list of the current slot, by reference. Inserting, erasing or assigning can
    // invalidate references into it, so the tests call front() afresh after such changes.
    std::vector<Fuwen>& Fuwenlist() { return Save::Dangqiancundang().Fuwenlist; }

    // Skips references whose object is gone and objects waiting to be destroyed. Without this,
    // tiles replaced within the same frame would be counted along with the new ones.
    static std::vector<engine::Object*> Huode(const std::vector<engine::Ref<engine::Object>>& list) {
        std::vector<engine::Object*> out;
        for (const auto& r : list)
            if (engine::Object* o = r.Get(); o != nullptr && !o->IsPendingDestroy()) out.push_back(o);
        return out;
    }
    static std::string Wenzi(const engine::Object* o, const char* path) {
        const engine::Object* c = o->Find(path);
        return c == nullptr ? std::string("<none>") : c->GetComponent<engine::Text>()->text;
    }
    // Asks for the state in the hierarchy, so a child under a hidden parent counts as hidden too.
    static bool Xianshi(const engine::Object* o, const char* path) {
        const engine::Object* c = o->Find(path);
        return c != nullptr && c->ActiveInHierarchy();
    }
    // The result says that the button took the click, not that anything followed from it: an empty
    // slot returns true and opens nothing.
    static bool Dian(const engine::Object* o, const char* path) {
        const engine::Object* c = o == nullptr ? nullptr : o->Find(path);
        return c != nullptr && c->GetComponent<engine::Button>()->Click();
    }
    // Unlike Wenzi it does not check the child, so the path must exist.
    static const engine::Image* Tu(const engine::Object* o, const char* path = "图片Image") {
        return o->Find(path)->GetComponent<engine::Image>();
    }
    static engine::Vec2 Weizhi(const engine::Object* o) { return o->GetTransform().AnchoredPosition(); }
    float Gao() const { return fuwen->fuwenbeibaocontent->GetTransform().SizeDelta().y; }
    std::string Zongjie() const { return fuwen->fuwenshuxingtext->text; }
    // Null when no detail is open and also when there are several, so a non-null result proves
    // that a new detail replaced the previous one.
    engine::Object* Xiangqing() const {
        const std::vector<engine::Object*> list = Huode(fuwen->dianjifuwenobjlist);
        return list.size() == 1 ? list.front() : nullptr;
    }

    engine::Context ctx;
    // Not owned here: the component belongs to the GameManager object in the scene.
    JiluFuwenliebiao* fuwen = nullptr;
};

TEST_F(FuwenjiemianTest, TheButtonShowsOnceARuneIsOwnedAndOpensThePanel) {
    engine::Object* button = fuwen->fuwenbuttonobj.Get();
    ASSERT_NE(button, nullptr);
    fuwen->XianshifuwenButton();
    // With no runes owned, the call must leave the button hidden.
    EXPECT_FALSE(button->activeSelf());

    Fuwenlist().push_back(AtkA(1, 1, 0));
    fuwen->XianshifuwenButton();
    EXPECT_TRUE(button->ActiveInHierarchy());
    // A slot without runes never hides it again.
    Fuwenlist().clear();
    fuwen->XianshifuwenButton();
    EXPECT_TRUE(button->activeSelf());

    // The list was emptied just above, so one stack is put back to give the opened panel a single
    // tile.
    Fuwenlist().push_back(AtkA(1, 1, 0));
    ASSERT_TRUE(button->GetComponent<engine::Button>()->Click());
    EXPECT_TRUE(fuwen->fuwenjiemian->ActiveInHierarchy());
    // With nothing slotted the summary shows the help text instead of attributes.
    EXPECT_EQ(Zongjie(), Fuwenliebiao::kBangzhu);
    EXPECT_EQ(Huode(fuwen->objlist).size(), 1u);
}

TEST_F(FuwenjiemianTest, TheSummaryAddsWhatTheSlottedRunesGive) {
    // Only custom stacks are unique: the catalogue refresh leaves them as they are.
    Fuwen weiyi2 = AtkA(2, 0, 2);
    weiyi2.Weiyi = true;
    weiyi2.Xiyoudu = Fuwenxiyoudu::Zidingyi;
    Fuwen weiyi3 = AtkA(3, 0, 1);
    weiyi3.Weiyi = true;
    weiyi3.Xiyoudu = Fuwenxiyoudu::Zidingyi;
    struct Case {
        const char* name;
        std::vector<Fuwen> list;
        std::string text;
    };
    // An attribute is base × level factor × slotted copies; a set's points are level × slotted
    // copies. For "the set counts levels", 20 × 2 × 3 + 100 × 1 × 2 = 320 attack, and 2 × 3 + 1 ×
    // 2 = 8 points at 20 each give 160. For "unique", one level 3 copy gives 20 × 4 = 80, plus 200
    // from AtkfuwenB, while the set has 4 + 3 + 2 = 9 points, so 180. In the damaged case, 70 ×
    // 2147483647 × 20 = 3006477105800.
    const std::vector<Case> cases = {
        {"nothing slotted", {AtkA(1, 3, 0), AtkB(2, 1, 0)}, std::string(Fuwenliebiao::kBangzhu)},
        {"one AtkfuwenA", {AtkA(1, 0, 1)}, "攻击力+20\n"},
        {"ten AtkfuwenB and their set", {AtkB(1, 2, 10)}, "攻击力+1000\n[攻击强化]攻击提升200.0\n"},
        {"the set counts levels", {AtkA(2, 0, 3), AtkB(1, 0, 2)}, "攻击力+320\n[攻击强化]攻击提升160.0\n"},
        {"a percentage set", {DefC(1, 0, 5)}, "防御+10.0%\n[防御增益]防御提升10.0%\n"},
        {"kinds in the order first met", {DefC(2, 0, 1), AtkA(1, 0, 1)}, "防御+4.0%\n攻击力+20\n"},
        // A unique type gives one copy from its highest level; the set still counts all.
        {"unique", {weiyi2, weiyi3, AtkB(1, 0, 2)}, "攻击力+280\n[攻击强化]攻击提升180.0\n"},
        {"a description instead of attributes", {HuangC(1, 1)}, "每5回合随机清除1个可驱散负面效果\n"},
        // The attribute saturates at the ceiling of amounts; the set's points are 64-bit.
        {"a damaged count and level",
         {AtkB(70, 0, std::numeric_limits<int32_t>::max())},
         "攻击力+1000000000000000\n[攻击强化]攻击提升3006477105800.0\n"},
    };
    for (const Case& c : cases) {
        Fuwenlist() = c.list;
        // The panel stays open between cases, so opening it again has to rebuild the summary from
        // the new list.
        fuwen->Dakaifuwenjiemian();
        EXPECT_EQ(Zongjie(), c.text) << c.name;
    }
}

// Building in batches is visible to the test as a growing objlist, a running coroutine and a
// content height that is set at the end.
TEST_F(FuwenjiemianTest, TheListIsBuiltTenTilesAFrame) {
    struct Case {
        int32_t stacks;
        std::vector<std::size_t> tilesPerFrame;
        float height;
    };
    // The first count is reached inside the opening call, before a frame is run. Ten stacks fill
    // one batch exactly, so one more frame passes before the build ends. Heights are 120 for each
    // row of two tiles and at least 600: 21 stacks make 11 rows, or 1320, while 3 stacks make 2
    // rows and still get 600.
    for (const Case& c :
         {Case{21, {10, 20, 21}, 1320.0f}, Case{10, {10, 10}, 600.0f}, Case{3, {3}, 600.0f}}) {
        Fuwenlist().clear();
        // The levels differ, so no two stacks are the same. The spare count equals the index,
        // which the check on "数量Text" uses to prove list order; a count of 0 still gets a tile.
        for (int32_t i = 0; i < c.stacks; ++i) Fuwenlist().push_back(AtkA(i + 1, i, 0));
        // Clears the height left by the previous case, or a height set too early could not be told
        // from an old one.
        fuwen->fuwenbeibaocontent->GetTransform().SetSizeDelta({0.0f, 0.0f});
        fuwen->Dakaifuwenjiemian();
        for (std::size_t f = 0; f < c.tilesPerFrame.size(); ++f) {
            EXPECT_EQ(Huode(fuwen->objlist).size(), c.tilesPerFrame[f]) << c.stacks << " frame " << f;
            const bool last = f + 1 == c.tilesPerFrame.size();
            EXPECT_EQ(fuwen->chuangjianfuwenXiecheng.IsRunning(), !last) << c.stacks << " frame " << f;
            EXPECT_EQ(Gao(), last ? c.height : 0.0f) << c.stacks << " frame " << f;
            // Not run after the last count, where the build is already expected to be over.
            if (!last) Zhen();
        }
        const std::vector<engine::Object*> tiles = Huode(fuwen->objlist);
        for (std::size_t k = 0; k < tiles.size(); ++k) {
            // Two columns at -70 and 50, rows going down by 120. Tile 20 is alone in row 10, at
            // (-70, -1260).
            const float x = static_cast<float>(k % 2) * 120.0f - 70.0f;
            const float y = -static_cast<float>(k / 2) * 120.0f - 60.0f;
            EXPECT_EQ(Weizhi(tiles[k]), (engine::Vec2{x, y})) << k;
            EXPECT_EQ(Wenzi(tiles[k], "数量Text"), std::to_string(k)) << k;
        }
    }
}

// A build that went on behind a hidden panel would add tiles and set the height; it must stop with
// the first batch instead.
TEST_F(FuwenjiemianTest, HidingThePanelEndsTheBuildAtItsNextFrame) {
    for (int32_t i = 0; i < 21; ++i) Fuwenlist().push_back(AtkA(i + 1, 1, 0));
    fuwen->Dakaifuwenjiemian();
    fuwen->fuwenjiemian->SetActive(false);
    Zhen();
    EXPECT_FALSE(fuwen->chuangjianfuwenXiecheng.IsRunning());
    // A second frame shows that the stopped build does not pick up again.
    Zhen();
    EXPECT_EQ(Huode(fuwen->objlist).size(), 10u);
    EXPECT_EQ(Gao(), 0.0f);

    // Opening again starts afresh.
    fuwen->Dakaifuwenjiemian();
    // Two frames are enough: 10 tiles on opening, then 20, then 21.
    Zhen();
    Zhen();
    EXPECT_EQ(Huode(fuwen->objlist).size(), 21u);
    // Counts the real children, so the 10 tiles of the stopped build must be gone from the content
    // and not just from objlist.
    EXPECT_EQ(fuwen->fuwenbeibaocontent->ChildCount(), 21);
    EXPECT_EQ(Gao(), 1320.0f);
}

TEST_F(FuwenjiemianTest, TilesShowGemMarkNameAndCount) {
    // A mark sprite of its own for "A"; "B" has none, so its letter is written out.
    Wenjian* wenjian = Wenjian::Instance();
    const engine::Sprite kongbai = engine::Sprite::Create("空白");
    const engine::Sprite a = engine::Sprite::Create("A");
    wenjian->zaxiangTupianList.push_back({.type = "空白", .tupian = kongbai});
    wenjian->zaxiangTupianList.push_back({.type = "A", .tupian = a});
    // Called after both sprites are in the list, so that the panel can find them by their type.
    wenjian->Chushihuazidian();

    // The levels cover 0 to 6 in mixed order, and one stack has neither the colour nor the letter
    // of the others.
    Fuwenlist() = {AtkA(1, 7, 0), AtkB(0, 2, 0), HuangC(3, 0), AtkA(6, 1, 0),
                   AtkA(2, 1, 0), AtkA(4, 1, 0), AtkA(5, 1, 0)};
    fuwen->Dakaifuwenjiemian();
    const std::vector<engine::Object*> tiles = Huode(fuwen->objlist);
    ASSERT_EQ(tiles.size(), 7u);
    // The gem follows the level and not the colour or letter: levels 1 to 5 give A, H, B, I, J,
    // and levels outside that range, here 0 and 6, give F.
    const char* gems[] = {"无色符文宝石A", "无色符文宝石F", "无色符文宝石B", "无色符文宝石F",
                          "无色符文宝石H", "无色符文宝石I", "无色符文宝石J"};
    for (std::size_t k = 0; k < tiles.size(); ++k) EXPECT_EQ(Tu(tiles[k])->sprite.Name(), gems[k]) << k;
    EXPECT_EQ(tiles[0]->name, "红色符文A");
    EXPECT_EQ(Tu(tiles[0])->color, kHong);
    EXPECT_EQ(Tu(tiles[0], "按钮Button/标记图片Image")->sprite, a);
    // With a mark sprite of its own the letter is left blank; otherwise mark and letter would both
    // be drawn.
    EXPECT_EQ(Wenzi(tiles[0], "按钮Button/名称Text"), "");
    EXPECT_EQ(Wenzi(tiles[0], "数量Text"), "7");
    // Without one, the blank sprite is used and the name text carries the letter.
    EXPECT_EQ(Tu(tiles[1], "按钮Button/标记图片Image")->sprite, kongbai);
    EXPECT_EQ(Wenzi(tiles[1], "按钮Button/名称Text"), "B");
    EXPECT_EQ(Tu(tiles[2])->color, kHuang);
    EXPECT_EQ(tiles[2]->name, "黄色符文C");
}

// The five buttons stand for red, green, blue, yellow and purple, in that order.
TEST_F(FuwenjiemianTest, ColourButtonsCountTheSlottedCopies) {
    Fuwenlist() = {AtkA(1, 4, 2), DefC(1, 0, 0), HuangC(1, 1), AtkB(2, 0, 1)};
    fuwen->Dakaifuwenjiemian();
    const std::vector<engine::Object*> buttons = Huode(fuwen->fuwencaoobjlist);
    ASSERT_EQ(buttons.size(), 5u);
    // Slotted copies are added per colour, without spare copies or levels. Red is 2 + 1 = 3,
    // although one of these runes has level 2 and 4 more copies are spare.
    const char* counts[] = {"3", "0", "0", "1", "0"};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(Wenzi(buttons[i], "按钮Button/名称Text"), counts[i]) << i;
        // From x = -335 to 65 in steps of 100, the same columns that the slots below them use.
        EXPECT_EQ(Weizhi(buttons[i]), (engine::Vec2{100.0f * static_cast<float>(i + 1) - 435.0f, -380.0f}))
            << i;
        EXPECT_EQ(Tu(buttons[i])->sprite.Name(), "无色符文宝石A") << i;
        EXPECT_EQ(Wenzi(buttons[i], "数量Text"), "") << i;
    }
    EXPECT_EQ(Tu(buttons[0])->color, kHong);
    EXPECT_EQ(Tu(buttons[2])->color, (engine::Color{0.4f, 0.8f, 1.0f, 1.0f}));
    EXPECT_EQ(Tu(buttons[3])->color, kHuang);
    EXPECT_TRUE(Huode(fuwen->zhuangbeifuwenobjlist).empty());

    ASSERT_TRUE(Dian(buttons[0], "按钮Button"));
    EXPECT_EQ(Huode(fuwen->zhuangbeifuwenobjlist).size(), 10u);
    ASSERT_TRUE(Dian(buttons[3], "按钮Button"));
    // Yellow has one slot. The count of 1 also shows that the ten red slots were replaced and not
    // added to.
    EXPECT_EQ(Huode(fuwen->zhuangbeifuwenobjlist).size(), 1u);
}

TEST_F(FuwenjiemianTest, SlotsFillInListOrderAndLeaveTheRestEmpty) {
    // The slots are built directly here, without Dakaifuwenjiemian, so the panel is shown by hand.
    fuwen->fuwenjiemian->SetActive(true);
    // The green stack is slotted but has the wrong colour, and the last red stack has no slotted
    // copy, so neither may fill a slot.
    Fuwenlist() = {AtkA(1, 4, 2), DefC(1, 0, 3), AtkB(2, 0, 1), AtkA(3, 5, 0)};
    fuwen->Dianjifuwencao(Y::Hong);
    const std::vector<engine::Object*> slots = Huode(fuwen->zhuangbeifuwenobjlist);
    ASSERT_EQ(slots.size(), 10u);
    // A stack takes one slot per slotted copy: two for the first, one for AtkfuwenB, and seven of
    // the ten stay empty.
    const char* names[] = {"红色符文A", "红色符文A", "红色符文B", "空", "空", "空", "空", "空", "空", "空"};
    for (std::size_t k = 0; k < slots.size(); ++k) {
        EXPECT_EQ(slots[k]->name, names[k]) << k;
        // Rows of five: slot 7 is column 2 of row 1, at (-135, -600).
        const float x = static_cast<float>(k % 5) * 100.0f - 335.0f;
        const float y = -static_cast<float>(k / 5) * 100.0f - 500.0f;
        EXPECT_EQ(Weizhi(slots[k]), (engine::Vec2{x, y})) << k;
        // A slot stands for a single copy, so it shows no count.
        EXPECT_EQ(Wenzi(slots[k], "数量Text"), "") << k;
    }
    EXPECT_EQ(Tu(slots[2])->sprite.Name(), "无色符文宝石H");
    EXPECT_EQ(Tu(slots[2])->color, kHong);
    EXPECT_EQ(Wenzi(slots[2], "按钮Button/名称Text"), "B");
    EXPECT_EQ(Tu(slots[3])->sprite.Name(), "无色符文宝石A");
    EXPECT_EQ(Tu(slots[3])->color, kKong);
    EXPECT_EQ(Wenzi(slots[3], "按钮Button/名称Text"), "");

    // A slot opens its stack's detail as slotted; an empty one opens nothing.
    ASSERT_TRUE(Dian(slots[3], "按钮Button"));
    EXPECT_EQ(Xiangqing(), nullptr);
    ASSERT_TRUE(Dian(slots[2], "按钮Button"));
    ASSERT_NE(Xiangqing(), nullptr);
    EXPECT_EQ(Wenzi(Xiangqing(), "激活按钮Button/名称Text"), "卸下");

    // However many copies a damaged file claims, only the colour's slots are drawn.
    struct Case {
        Y yanse;
        std::size_t slots;
    };
    // Drawing one object per claimed copy would mean over two billion of them.
    Fuwenlist() = {AtkA(1, 0, std::numeric_limits<int32_t>::max()),
                   HuangC(1, std::numeric_limits<int32_t>::max())};
    // Green has no stack in this list and still gets its ten empty slots.
    for (const Case& c : {Case{Y::Hong, 10}, Case{Y::Huang, 1}, Case{Y::Lv, 10}}) {
        fuwen->Dianjifuwencao(c.yanse);
        EXPECT_EQ(Huode(fuwen->zhuangbeifuwenobjlist).size(), c.slots) << static_cast<int>(c.yanse);
    }
}

// The detail shows the attributes of a single copy at the stack's level, however many are owned.
TEST_F(FuwenjiemianTest, TheDetailShowsOneCopyAndTheButtonsItAllows) {
    Fuwen zidingyi = Duo({Y::Hong,
                          L::AtkfuwenC,
                          "C",
                          2,
                          {{S::Atk, 100, 0.0f}, {S::Hp, 0, 0.125f}},
                          1,
                          0,
                          {T::AtkQianghua, T::DefZengyi},
                          true});
    struct Case {
        const char* name;
        Fuwen fuwen;
        bool yizhuangbei;
        bool shengji;
        std::string jihuo;
        std::string shuxing;
    };
    // The upgrade buttons show when the level is below the cap and the detail was not opened from
    // a slot. Attack is 20 × 2 to the power (level - 1): 160 at level 4, 320 at level 5 and 1280
    // at level 7. Level 0 counts as factor 1. The [5] after a set's name is the amount the set
    // needs, not what the player has. HuangC at level 2 is below its own cap of 3.
    const std::vector<Case> cases = {
        {"below the cap", AtkA(4, 5, 0), false, true, "装备", "攻击力+160\n攻击强化[5]\n"},
        {"at the cap", AtkA(5, 5, 0), false, false, "装备", "攻击力+320\n攻击强化[5]\n"},
        {"above the cap", AtkA(7, 5, 0), false, false, "装备", "攻击力+1280\n攻击强化[5]\n"},
        {"from a slot", AtkA(1, 5, 1), true, false, "卸下", "攻击力+20\n攻击强化[5]\n"},
        {"level 0", AtkA(0, 1, 0), false, true, "装备", "攻击力+20\n攻击强化[5]\n"},
        // 0.125 x 100 x 2 = 25 exactly; at level 1 it would be 12.5, which rounds to 12.
        {"unique, flat, percentage, two sets", zidingyi, false, true, "装备",
         "[唯一]\n攻击力+200\n生命值+25%\n攻击强化[5]\n防御增益[5]\n"},
        {"no bonus", HuangC(2, 0), false, true, "装备", "每4回合随机清除1个可驱散负面效果\n"},
    };
    fuwen->fuwenjiemian->SetActive(true);
    for (const Case& c : cases) {
        Fuwenlist() = {c.fuwen};
        // Passes the stack inside the live list. The flag decides between the wording for putting
        // on and for taking off.
        fuwen->Dianjifuwen(Fuwenlist().front(), c.yizhuangbei);
        const engine::Object* x = Xiangqing();
        ASSERT_NE(x, nullptr) << c.name;
        EXPECT_EQ(Weizhi(x), (engine::Vec2{-150.0f, -950.0f})) << c.name;
        // The detail hangs on the panel itself, so hiding the panel hides it as well.
        EXPECT_EQ(x->GetParent(), fuwen->fuwenjiemian.Get()) << c.name;
        EXPECT_EQ(Xianshi(x, "升级按钮Button"), c.shengji) << c.name;
        EXPECT_EQ(Xianshi(x, "一键升级按钮Button"), c.shengji) << c.name;
        EXPECT_TRUE(Xianshi(x, "激活按钮Button")) << c.name;
        EXPECT_EQ(Wenzi(x, "激活按钮Button/名称Text"), c.jihuo) << c.name;
        EXPECT_EQ(Wenzi(x, "属性Text"), c.shuxing) << c.name;
    }

    // The same stack at level 1, where the percentage is no longer a whole number.
    Fuwen ban = zidingyi;
    ban.Level = 1;
    Fuwenlist() = {ban};
    fuwen->Dianjifuwen(Fuwenlist().front(), false);
    EXPECT_EQ(Wenzi(Xiangqing(), "属性Text"), "[唯一]\n攻击力+100\n生命值+12%\n攻击强化[5]\n防御增益[5]\n");
}

// A button must look its stack up by type, level and colour when it is clicked. An index or
// reference kept from drawing time would point at the wrong stack after the list changes.
TEST_F(FuwenjiemianTest, EveryActionFindsTheLiveStackAtClickTime) {
    Fuwenlist() = {AtkA(1, 3, 0), AtkB(1, 2, 1)};
    fuwen->Dakaifuwenjiemian();
    std::vector<engine::Object*> tiles = Huode(fuwen->objlist);
    ASSERT_EQ(tiles.size(), 2u);

    // The list has moved since the tiles were drawn, and the stack has changed; a stack
    // of the same type and level in another colour is another stack.
    Fuwenlist().insert(Fuwenlist().begin(), Duo({Y::Lv, L::AtkfuwenB, "B", 1, {{S::Atk, 100, 0.0f}}, 1, 0}));
    // Index 2 is the red AtkfuwenB after the insertion. The detail must show this later change,
    // which proves that it reads the list and not a copy made with the tile.
    Fuwenlist()[2].Weiyi = true;
    ASSERT_TRUE(Dian(tiles[1], "按钮Button"));
    engine::Object* x = Xiangqing();
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(Wenzi(x, "属性Text"), "[唯一]\n攻击力+100\n攻击强化[5]\n");

    // Moves the stack once more, now between opening the detail and using its buttons.
    Fuwenlist().insert(Fuwenlist().begin(), AtkA(3, 1, 0));
    ASSERT_TRUE(Dian(x, "激活按钮Button"));
    ASSERT_TRUE(Dian(x, "升级按钮Button"));
    ASSERT_TRUE(Dian(x, "一键升级按钮Button"));
    using D = JiluFuwenliebiao::Diaoyong;
    // The last value is false for slotting and for a single upgrade, and true for the upgrade in
    // one go. All three calls name the red stack, not the green one.
    EXPECT_EQ(fuwen->diaoyong, (std::vector<D>{{"激活", L::AtkfuwenB, 1, Y::Hong, false},
                                               {"升级", L::AtkfuwenB, 1, Y::Hong, false},
                                               {"升级", L::AtkfuwenB, 1, Y::Hong, true}}));

    // Once the stack is gone, its tile and its detail do nothing, even with its
    // namesake of another colour still there.
    fuwen->diaoyong.clear();
    // Removes the red AtkfuwenB, which the two insertions have moved to index 3.
    Fuwenlist().erase(Fuwenlist().begin() + 3);
    for (const char* b : {"激活按钮Button", "升级按钮Button", "一键升级按钮Button"}) ASSERT_TRUE(Dian(x, b));
    ASSERT_TRUE(Dian(tiles[1], "按钮Button"));
    EXPECT_TRUE(fuwen->diaoyong.empty());
    // The click on the dead tile must neither close the open detail nor replace it.
    EXPECT_EQ(Xiangqing(), x);

    // Unslotting a stack whose copies were all unslotted meanwhile changes nothing.
    Fuwenlist() = {AtkB(1, 0, 1)};
    // Opening through a slot makes the detail's button take the rune off, so the count that
    // matters is Jihuoshu.
    fuwen->Dianjifuwencao(Y::Hong);
    ASSERT_TRUE(Dian(Huode(fuwen->zhuangbeifuwenobjlist).front(), "按钮Button"));
    x = Xiangqing();
    ASSERT_NE(x, nullptr);
    // The stack itself still exists and has a spare copy, so finding it is not enough: the click
    // must also check that a copy is still slotted.
    Fuwenlist().front().Jihuoshu = 0;
    Fuwenlist().front().Shuliang = 1;
    ASSERT_TRUE(Dian(x, "激活按钮Button"));
    EXPECT_TRUE(fuwen->diaoyong.empty());
    // With a copy slotted again the same button works, which shows that the check is made per
    // click.
    Fuwenlist().front().Jihuoshu = 1;
    ASSERT_TRUE(Dian(x, "激活按钮Button"));
    EXPECT_EQ(fuwen->diaoyong, (std::vector<D>{{"激活", L::AtkfuwenB, 1, Y::Hong, true}}));
}

// Opening resets the detail but leaves the row of slots from an earlier click in place.
TEST_F(FuwenjiemianTest, OpeningClosesTheDetailAndKeepsTheSlots) {
    Fuwenlist() = {AtkA(1, 3, 1)};
    fuwen->Dianjifuwencao(Y::Hong);
    fuwen->Dianjifuwen(Fuwenlist().front(), false);
    // Called while both the slots and a detail exist; the next two checks tell their fates apart.
    fuwen->Dakaifuwenjiemian();
    EXPECT_EQ(Xiangqing(), nullptr);
    EXPECT_EQ(Huode(fuwen->zhuangbeifuwenobjlist).size(), 10u);
    // One slotted copy counts; the three spare ones add nothing.
    EXPECT_EQ(Zongjie(), "攻击力+20\n");

    // The detail's own close button hides it.
    fuwen->Dianjifuwen(Fuwenlist().front(), false);
    engine::Object* x = Xiangqing();
    ASSERT_TRUE(Dian(x, "关闭Button"));
    // The button hides the object rather than making it unreadable, so its own active flag can be
    // checked right after the click.
    EXPECT_FALSE(x->activeSelf());
}

}  // namespace
