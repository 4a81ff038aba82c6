/*
 * Drives the equipment panel, its detail view, the smelting confirmation and the new-item popup on
 * the built scene, mostly by clicking their buttons, then checks both what is shown and what the
 * slot's list holds. The fixture installs the scene, runs one frame and empties the list, so row
 * indexes and counts depend on the items a test makes. Redraws leave old objects alive until the
 * frame ends; the lookup helpers filter them out, and some tests run a frame between viewings. The
 * last, parameterised test instead writes a save folder, starts a fresh context on it and compares
 * the toggle and the flag with the stored value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "core/Shuxing.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "equipment/Zhuangbei.h"
#include "scene/SceneBuilder.h"
#include "tests/core/SaveFixture.h"
#include "tests/e2e/HostRun.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// The whole scene on a fresh folder, past its first frame, with heroes built by hand.
class ZhuangbeijiemianTest : public ::testing::Test {
protected:
    // The order matters: the context is configured and seeded before the scene is installed, and
    // the manager is fetched only once the scene holding it exists and has run a frame.
    ZhuangbeijiemianTest() {
        SaveFixture::Configure(ctx);
        ctx.GetRandom().Seed(3);
        SceneBuilder::Install(ctx.GetScene());
        Zhen();
        zhuangbei = Zhuangbei::Instance();
        // Emptied last, so that whatever the start-up left in the slot cannot shift the row
        // indexes and counts below.
        Liebiao().clear();
    }

    void Zhen() { ctx.GetScene().RunFrame(kStep); }
    // Looks up the current slot on each call and returns its list by reference, so clearing or
    // assigning through it changes the slot itself.
    static std::vector<std::shared_ptr<Zhuangbeishuxing>>& Liebiao() {
        return Save::Dangqiancundang().Zhuangbeilist;
    }

    static std::shared_ptr<Shuxing> Yingxiong(int32_t id) {
        auto s = std::make_shared<Shuxing>();
        s->Id = id;
        s->Wanjia = true;
        s->Cunhuo = true;
        // This capacity is the denominator in the panel's count text, as in "1/100".
        s->zhuangbeishangxian = 100;
        s->SetGDHP(1000);
        s->SetDQHP(1000);
        return s;
    }

    // The returned pointer is the one stored in the slot, so a test can change the item afterwards
    // or recognise it by identity.
    std::shared_ptr<Zhuangbeishuxing> Wupin(int32_t id, float beilv = 1.0f) {
        auto z = std::make_shared<Zhuangbeishuxing>(zhuangbei->zhuangbeizidian.Find(id)->Fuzhi());
        z->Beilv = beilv;
        Liebiao().push_back(z);
        return z;
    }

    // The rows now shown (destroyed ones drop out at the end of the frame).
    std::vector<engine::Object*> Hang() const {
        std::vector<engine::Object*> out;
        // The null test comes first because an entry may no longer resolve, and the pending flag
        // is read through the pointer. Without the second test, two redraws in one frame would
        // count the rows twice.
        for (const auto& r : zhuangbei->xinjianzhuangbeiobjlist)
            if (engine::Object* o = r.Get(); o != nullptr && !o->IsPendingDestroy()) out.push_back(o);
        return out;
    }
    static std::string Wenzi(const engine::Object* o, const char* path) {
        const engine::Object* c = o->Find(path);
        return c == nullptr ? std::string("<none>") : c->GetComponent<engine::Text>()->text;
    }
    std::vector<std::string> Mingzi() const {
        std::vector<std::string> out;
        for (const engine::Object* o : Hang()) out.push_back(Wenzi(o, "装备名称Text"));
        return out;
    }
    std::vector<std::string> Zhuangtai() const {
        std::vector<std::string> out;
        for (const engine::Object* o : Hang()) out.push_back(Wenzi(o, "装备激活Text"));
        return out;
    }
    // A null row, a missing child and a click that is not accepted all give false, so one
    // ASSERT_TRUE at the call covers the whole path.
    static bool Dian(const engine::Object* o, const char* path) {
        const engine::Object* c = o == nullptr ? nullptr : o->Find(path);
        return c != nullptr && c->GetComponent<engine::Button>()->Click();
    }
    // The live children of `parent` named `name`.
    static std::vector<engine::Object*> Zi(const engine::Ref<engine::Object>& parent, const char* name) {
        std::vector<engine::Object*> out;
        for (engine::Object* c : parent->GetChildren())
            if (c->name == name && !c->IsPendingDestroy()) out.push_back(c);
        return out;
    }
    // A reference that no longer resolves counts as hidden.
    static bool Xianshi(const engine::Ref<engine::Object>& o) {
        return o.Get() != nullptr && o->activeSelf();
    }
    float Gao() const { return zhuangbei->content->GetTransform().SizeDelta().y; }
    std::string Shuliang() const { return zhuangbei->zhuangbeishuliangtext->text; }
    void Yunxing(bool on) { Zhandou::Instance()->youxikaishi = on; }

    engine::Context ctx;
    Zhuangbei* zhuangbei = nullptr;
};

// Item 0 is worn by a, item 1 by b and item 2 by nobody, so each hero should see their own piece
// and the free one.
TEST_F(ZhuangbeijiemianTest, AHerosListLeavesOutWhatAnotherHeroWears) {
    auto a = Yingxiong(1);
    auto b = Yingxiong(2);
    auto mine = Wupin(0);
    auto theirs = Wupin(1);
    Wupin(2);
    zhuangbei->Jihuozhuangbei(a, mine);
    zhuangbei->Jihuozhuangbei(b, theirs);
    Zhen();

    Yunxing(true);
    zhuangbei->Dakaizhuangbeijiemian(a);
    EXPECT_TRUE(Xianshi(zhuangbei->Zhuangbeibeijingobj));
    EXPECT_EQ(Mingzi(), (std::vector<std::string>{"新手剑", "新手护甲"}));
    EXPECT_EQ(Zhuangtai(), (std::vector<std::string>{"已装备", "未装备"}));
    // One worn piece of size 1 against the capacity of 100 set by Yingxiong; the free armour is
    // listed but takes no capacity.
    EXPECT_EQ(Shuliang(), "当前装备容量:1/100\n");
    EXPECT_EQ(Hang()[0]->name, "新手剑");

    Zhen();
    zhuangbei->Dakaizhuangbeijiemian(b);
    EXPECT_EQ(Mingzi(), (std::vector<std::string>{"新手法杖", "新手护甲"}));

    // Without a hero, every item, with its strength outside a run.
    Zhen();
    Yunxing(false);
    // Both strengths land on half a percent, 123.5 and 122.5. The expected 124% and 122% are what
    // rounding a half to the even number gives; rounding halves up would show 123% for the second.
    Liebiao()[0]->Beilv = 1.235f;
    Liebiao()[1]->Beilv = 1.225f;
    ASSERT_TRUE(zhuangbei->chuangjianzhuangbeibuttonobj->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(Mingzi(), (std::vector<std::string>{"新手剑", "新手法杖", "新手护甲"}));
    EXPECT_EQ(Zhuangtai(), (std::vector<std::string>{"124%", "122%", "100%"}));
    EXPECT_EQ(Shuliang(), "当前装备数:3");
}

TEST_F(ZhuangbeijiemianTest, RowsStepDownAndTheHeightCountsEveryOwnedItem) {
    // Templates 0, 1 and 2 three times over: equal items are separate records and each gets its
    // own row.
    for (int i = 0; i < 9; ++i) Wupin(i % 3);
    zhuangbei->BeizhanChuangjianzhuangbei();
    ASSERT_EQ(Hang().size(), 9u);
    // Row i sits at -50 - 75 * i, so row 8 is at -50 - 600 = -650.
    EXPECT_EQ(Hang()[0]->GetTransform().AnchoredPosition().y, -50.0f);
    EXPECT_EQ(Hang()[1]->GetTransform().AnchoredPosition().y, -125.0f);
    EXPECT_EQ(Hang()[8]->GetTransform().AnchoredPosition().y, -650.0f);
    // The height fits 25 + 75 * n: nine items give exactly 700 and the tenth below gives 775. An
    // empty list still has 700, so the content does not shrink with it.
    EXPECT_EQ(Gao(), 700.0f);

    Wupin(0);
    zhuangbei->BeizhanChuangjianzhuangbei();
    EXPECT_EQ(Hang().size(), 10u);
    EXPECT_EQ(Gao(), 775.0f);

    // With a hero the unlisted items count too.
    auto a = Yingxiong(1);
    auto b = Yingxiong(2);
    zhuangbei->Jihuozhuangbei(b, Liebiao()[0]);
    zhuangbei->Dakaizhuangbeijiemian(a);
    // The piece worn by b loses its row, yet the height stays at the 775 of ten owned items.
    EXPECT_EQ(Hang().size(), 9u);
    EXPECT_EQ(Gao(), 775.0f);

    Liebiao().clear();
    zhuangbei->Xinjianzhuangbei(a);
    EXPECT_TRUE(Hang().empty());
    EXPECT_EQ(Gao(), 700.0f);
    EXPECT_EQ(Shuliang(), "当前装备数:0");
}

TEST_F(ZhuangbeijiemianTest, EachViewingReplacesTheButtonsOfTheLastOne) {
    auto a = Yingxiong(1);
    auto x = Wupin(0);
    auto y = Wupin(2);
    zhuangbei->Jihuozhuangbei(a, x);
    zhuangbei->Dakaizhuangbeijiemian(a);
    // Both views are opened in the same frame, x first and then y, so the single buttons counted
    // below must belong to y.
    ASSERT_TRUE(Dian(Hang()[0], "查看Button"));
    ASSERT_TRUE(Dian(Hang()[1], "查看Button"));
    const auto& view = zhuangbei->chakanzhuangbeiobj;
    EXPECT_TRUE(Xianshi(view));
    EXPECT_EQ(zhuangbei->chakanzhuangbeitext->text,
              "新手护甲\n" + zhuangbei->Zhuangbeimiaoshu(y.get(), false).wenben);
    ASSERT_EQ(Zi(view, "熔炼").size(), 1u);
    ASSERT_EQ(Zi(view, "激活").size(), 1u);
    EXPECT_EQ(Zi(view, "熔炼")[0]->GetTransform().AnchoredPosition(), (engine::Vec2{0.0f, -960.0f}));
    EXPECT_EQ(Zi(view, "激活")[0]->GetTransform().AnchoredPosition(), (engine::Vec2{300.0f, -960.0f}));
    // The label follows the viewed item's state: y is not worn and offers "装备", while x, worn by
    // a, offers "卸下".
    EXPECT_EQ(Wenzi(Zi(view, "激活")[0], "按钮Button/名称Text"), "装备");

    zhuangbei->Chakanzhuangbeishuxing(x, a);
    EXPECT_EQ(Wenzi(Zi(view, "激活")[0], "按钮Button/名称Text"), "卸下");
    // Taking it off from the view.
    ASSERT_TRUE(Dian(Zi(view, "激活")[0], "按钮Button"));
    // Taking off must undo both sides of the link, the item's flag and the hero's list, and close
    // the view.
    EXPECT_FALSE(x->Jihuo);
    EXPECT_TRUE(a->youxizhuangbei.empty());
    EXPECT_FALSE(Xianshi(view));

    // In a run there is nothing to smelt with, and no hero means no equip button.
    Zhen();
    Yunxing(true);
    zhuangbei->Chakanzhuangbeishuxing(y);
    // The frame lets the smelting button of the earlier viewing finish its destruction before the
    // children are counted.
    Zhen();
    EXPECT_TRUE(Zi(view, "熔炼").empty());
    EXPECT_EQ(Zi(view, "激活").size(), 1u);  // the last viewing's stays
}

TEST_F(ZhuangbeijiemianTest, SmeltingTakesTheViewedItemAndWritesTheCountAgain) {
    Wupin(0);
    auto y = Wupin(1);
    Wupin(2);
    zhuangbei->BeizhanChuangjianzhuangbei();
    EXPECT_EQ(Shuliang(), "当前装备数:3");
    ASSERT_TRUE(Dian(Hang()[1], "查看Button"));
    // This first button only opens the confirmation; the item leaves the list when the button
    // there is clicked.
    ASSERT_TRUE(Dian(Zi(zhuangbei->chakanzhuangbeiobj, "熔炼")[0], "按钮Button"));
    EXPECT_TRUE(Xianshi(zhuangbei->ronglianbeijingobj));
    ASSERT_EQ(Zi(zhuangbei->ronglianbeijingobj, "熔炼").size(), 1u);
    // The confirming button has the same name as the one in the view, so the parent searched is
    // what tells them apart.
    engine::Object* queding = Zi(zhuangbei->ronglianbeijingobj, "熔炼")[0];
    EXPECT_EQ(queding->GetTransform().AnchoredPosition(), (engine::Vec2{287.0f, -960.0f}));
    ASSERT_TRUE(Dian(queding, "按钮Button"));

    EXPECT_EQ(Liebiao().size(), 2u);
    // Pointers are compared, so this proves that the very record of the middle row is gone, not
    // merely one like it.
    EXPECT_EQ(std::find(Liebiao().begin(), Liebiao().end(), y), Liebiao().end());
    EXPECT_FALSE(Xianshi(zhuangbei->chakanzhuangbeiobj));
    EXPECT_FALSE(Xianshi(zhuangbei->ronglianbeijingobj));
    EXPECT_EQ(Mingzi(), (std::vector<std::string>{"新手剑", "新手护甲"}));
    EXPECT_EQ(Shuliang(), "当前装备数:2");
}

TEST_F(ZhuangbeijiemianTest, ButtonsOfAnItemNoLongerInTheSlotOnlyRedraw) {
    auto a = Yingxiong(1);
    auto x = Wupin(0);
    Wupin(1);
    zhuangbei->Dakaizhuangbeijiemian(a);
    // The three buttons are kept from before the reload. No frame runs in this test, so the
    // objects behind these raw pointers still exist when they are clicked.
    engine::Object* row = Hang()[0];
    zhuangbei->Chakanzhuangbeishuxing(x, a);
    engine::Object* jihuo = Zi(zhuangbei->chakanzhuangbeiobj, "激活")[0];
    zhuangbei->Ronglian(x);
    engine::Object* queding = Zi(zhuangbei->ronglianbeijingobj, "熔炼")[0];

    // A slot load replaces every record: equal items, other records.
    std::vector<std::shared_ptr<Zhuangbeishuxing>> xin;
    // The copy has equal fields at a new address, so the old buttons hold records that the slot's
    // list no longer contains.
    for (const auto& z : Liebiao()) xin.push_back(std::make_shared<Zhuangbeishuxing>(*z));
    Liebiao() = xin;
    // Hidden here and shown again further down, so that each check tells what its own click did:
    // the row must not open the view, and the equip button must close it.
    zhuangbei->chakanzhuangbeiobj->SetActive(false);

    ASSERT_TRUE(Dian(row, "查看Button"));
    EXPECT_FALSE(Xianshi(zhuangbei->chakanzhuangbeiobj));
    zhuangbei->chakanzhuangbeiobj->SetActive(true);
    ASSERT_TRUE(Dian(jihuo, "按钮Button"));
    EXPECT_FALSE(Xianshi(zhuangbei->chakanzhuangbeiobj));
    EXPECT_TRUE(a->youxizhuangbei.empty());
    EXPECT_FALSE(xin[0]->Jihuo);
    ASSERT_TRUE(Dian(queding, "按钮Button"));
    // Compares addresses in order, so the confirmation removed neither an equal record nor any
    // other.
    EXPECT_EQ(Liebiao(), xin);
    EXPECT_EQ(Mingzi(), (std::vector<std::string>{"新手剑", "新手法杖"}));
    EXPECT_EQ(Shuliang(), "当前装备数:2");
}

TEST_F(ZhuangbeijiemianTest, ThePopupSmeltsTheItemItShowsAndNothingElse) {
    // Resolves the button at each use instead of keeping a raw pointer across the three blocks.
    const auto popup = [&] { return zhuangbei->zhuangbeironghuabutton.Get(); };
    // Made, then a second made: the popup shows and smelts the second.
    {
        auto a = zhuangbei->Xinzhuangbei(0, 1.0f);
        auto b = zhuangbei->Xinzhuangbei(1, 1.0f);
        EXPECT_TRUE(Xianshi(zhuangbei->zhuangbeihuodeobj));
        // Four Chinese characters of three UTF-8 bytes each plus the newline make the 13 bytes
        // compared.
        EXPECT_EQ(zhuangbei->zhuangbeihuodetext->text.substr(0, 13), "新手法杖\n");
        ASSERT_TRUE(popup()->Click());
        EXPECT_EQ(Liebiao(), (std::vector<std::shared_ptr<Zhuangbeishuxing>>{a}));
        EXPECT_FALSE(Xianshi(zhuangbei->zhuangbeihuodeobj));
    }
    // Made, another one appended, then the popup: the shown one goes, not the last.
    {
        Liebiao().clear();
        auto a = zhuangbei->Xinzhuangbei(0, 1.0f);
        // Wupin appends to the slot directly and leaves the popup alone, so the last item and the
        // shown item differ.
        auto c = Wupin(2);
        ASSERT_TRUE(popup()->Click());
        EXPECT_EQ(Liebiao(), (std::vector<std::shared_ptr<Zhuangbeishuxing>>{c}));
    }
    // Made, smelted from the panel meanwhile: the popup only hides.
    {
        Liebiao().clear();
        // c is made first, so once a has been smelted c is the last item left; a popup that took
        // the last one would remove it.
        auto c = Wupin(2);
        auto a = zhuangbei->Xinzhuangbei(0, 1.0f);
        zhuangbei->Quedingronglian(a);
        ASSERT_TRUE(popup()->Click());
        EXPECT_EQ(Liebiao(), (std::vector<std::shared_ptr<Zhuangbeishuxing>>{c}));
        EXPECT_FALSE(Xianshi(zhuangbei->zhuangbeihuodeobj));
        // And on an empty list.
        zhuangbei->Xinzhuangbei(0, 1.0f);
        Liebiao().clear();
        zhuangbei->zhuangbeihuodeobj->SetActive(true);
        ASSERT_TRUE(popup()->Click());
        EXPECT_TRUE(Liebiao().empty());
    }
}

// First frames in either order: the toggle and the flag end with the slot's state.
class ZhuangbeitoggleTest : public SaveFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(ZhuangbeitoggleTest, TheToggleAndTheFlagFollowTheSlotWhateverTheStartOrder) {
    // Both stored values are tried, since a default that ignores the save would agree with one of
    // them.
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved);
        // A folder for each value keeps the second pass from reading the first one's save.
        const std::string folder = StartFolder() + (saved ? "1" : "0");
        {
            // The writing context ends with this block, before the game's context is made, so the
            // value can only travel through the file.
            engine::Context writer(InFolder(folder));
            Configure(writer);
            SaveFile file;
            auto slot = e2e::SlotInPlay(kNow);
            slot->resourceData.buxianshihuoquzhuangbei = saved;
            file.Cundanglist.push_back(slot);
            ASSERT_TRUE(
                writer.GetFiles().WriteAllText(Save::Zhucundang, Seal(engine::Json::ToText(file))).ok);
        }
        engine::Context game(InFolder(folder));
        Configure(game);
        // Set before the scene is installed and its first frame is run, so that it covers the
        // whole start-up.
        game.GetScene().SetReverseStartOrder(GetParam());
        SceneBuilder::Install(game.GetScene());
        game.GetScene().RunFrame(kStep);
        Zhuangbei* z = Zhuangbei::Instance();
        EXPECT_EQ(z->buxianshizhuangbeihuoqubool, saved);
        EXPECT_EQ(z->buxianshihuoqutoggle->IsOn(), saved);
        // The toggle's changes are stored.
        z->buxianshihuoqutoggle->SetIsOn(!saved);
        EXPECT_EQ(z->buxianshizhuangbeihuoqubool, !saved);
    }
}

// Two start orders, each with two stored values, make four start-ups in all.
INSTANTIATE_TEST_SUITE_P(StartOrder, ZhuangbeitoggleTest, ::testing::Bool());

}  // namespace
