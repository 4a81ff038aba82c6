#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/GameData.h"
#include "core/Renwuid.h"
#include "core/SX.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "daily/Meiridenglu.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Dropdown.h"
#include "engine/InputField.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "homebase/Yanjiusuo.h"
#include "items/Juwaiziyuan.h"
#include "runs/Guaji.h"
#include "runs/Kaijuzhuanpanscripts.h"
#include "runs/Shijie.h"
#include "runs/Tiaozhan.h"
#include "runs/Zhukongscripts.h"
#include "scene/SceneBuilder.h"
#include "tests/core/SaveFixture.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Stand-ins that record the calls a new slot makes into pieces built elsewhere: which
// technology was researched and on which record, which record the daily check got.
class Cejiaoyanjiusuo : public Yanjiusuo {
public:
    struct Diaoyong {
        Yanjiumeiju leixing;
        GameData* cundang;
    };
    std::vector<Diaoyong> jilu;
    void Yanjiukeji(Yanjiumeiju leixing, GameData* cundang) override { jilu.push_back({leixing, cundang}); }
};

class Cejiaodenglu : public Meiridenglu {
public:
    std::vector<GameData*> jilu;
    void CheckDailyReset(GameData* cundang) override { jilu.push_back(cundang); }
};

// The challenge table with one row of each of the four kinds a new slot unlocks, one of
// a kind it does not, and a second row of a kind already given (the first row wins).
class Cejiaotiaozhan : public Tiaozhan {
public:
    // In place of the game's table, which creation builds.
    void Awake() override {
        tiaozhanzidian = {};
        int32_t id = 100;
        for (Tiaozhanleixing leixing :
             {Tiaozhanleixing::Wu, Tiaozhanleixing::Heianruqin, Tiaozhanleixing::Yinbi,
              Tiaozhanleixing::Heianruqin, Tiaozhanleixing::ZhizhiHujia, Tiaozhanleixing::Mimishiyan}) {
            Tiaozhanneirong hang;
            hang.Id = id++;
            hang.Leixing = leixing;
            tiaozhanzidian.Set(hang.Id, hang);
        }
    }
};

std::shared_ptr<GameData> Cundang(std::string name, int32_t heroes = 1) {
    auto slot = std::make_shared<GameData>();
    slot->banben = Save::dangqianbanben;
    slot->Cundangmingcheng = std::move(name);
    for (int32_t i = 0; i < heroes; ++i) {
        SX sx;
        sx.ID = i;
        slot->Jueselist.push_back(sx);
    }
    return slot;
}

std::string Wenben(const engine::Object* obj, std::string_view path) {
    const engine::Object* child = obj != nullptr ? obj->Find(path) : nullptr;
    const auto* text = child != nullptr ? child->GetComponent<engine::Text>() : nullptr;
    return text != nullptr ? text->text : "<none>";
}

// The whole scene on a fresh data folder with the stand-ins above, after its first frame,
// run with the first frames' Start pass in both orders.
class CundangjiemianTest : public ::testing::TestWithParam<bool> {
protected:
    CundangjiemianTest() {
        SaveFixture::Configure(ctx);
        engine::Scene& scene = ctx.GetScene();
        scene.SetReverseStartOrder(GetParam());
        yanjiusuo = scene.CreateObject("GameManager")->AddComponent<Cejiaoyanjiusuo>();
        denglu = scene.CreateObject("GameManager")->AddComponent<Cejiaodenglu>();
        scene.CreateObject("GameManager")->AddComponent<Cejiaotiaozhan>();
        SceneBuilder::Install(scene);
        Zhen();
        save = Save::Instance();
        zhukong = Zhukongscripts::Instance();
        // Shown as the start-up shows it with several slots: the other panels open in it.
        zhukong->duocundangbeijing->SetActive(true);
    }

    void Zhen() { ctx.GetScene().RunFrame(kStep); }

    // A file in memory of these slots, slot 0 current and loaded.
    void Cundangs(std::vector<std::shared_ptr<GameData>> slots) {
        save->saveFile = SaveFile();
        save->saveFile.Cundanglist = std::move(slots);
        save->saveFile.Dangqiancundang = 0;
        save->gameData = engine::Json::Copy(*save->saveFile.Cundanglist.front());
    }

    // The showing buttons labelled `label` under `root`.
    static std::vector<engine::Button*> Anniu(engine::Object* root, std::string_view label) {
        std::vector<engine::Button*> out;
        if (root == nullptr) return out;
        for (engine::Button* b : root->GetComponentsInChildren<engine::Button>(false))
            if (b->View().text == label) out.push_back(b);
        return out;
    }

    // Clicks the one showing button of that label under `root`, then lets a frame pass.
    ::testing::AssertionResult Dian(engine::Object* root, std::string_view label) {
        const std::vector<engine::Button*> found = Anniu(root, label);
        if (found.size() != 1)
            return ::testing::AssertionFailure() << found.size() << " buttons \"" << label << "\" show";
        if (!found.front()->Click())
            return ::testing::AssertionFailure() << "\"" << label << "\" took no click";
        Zhen();
        return ::testing::AssertionSuccess();
    }

    // The save file as the game reads it.
    std::optional<SaveFile> File() {
        const auto text = ctx.GetFiles().ReadAllText(Save::Zhucundang);
        if (!text) return std::nullopt;
        const auto plain = Save::Decrypt(*text.value, SaveFixture::kKey, SaveFixture::kIv);
        if (!plain) return std::nullopt;
        return engine::Json::FromText<SaveFile>(*plain.value);
    }

    engine::Context ctx;
    Cejiaoyanjiusuo* yanjiusuo = nullptr;
    Cejiaodenglu* denglu = nullptr;
    Save* save = nullptr;
    Zhukongscripts* zhukong = nullptr;
};

TEST_P(CundangjiemianTest, TheListHasARowPerSlotItsHeightAndANewSlotButtonUpToNineSlots) {
    engine::Object* liebiao = zhukong->duocundangbeijing.Get();
    engine::Object* content = zhukong->xinjiancundangcontent.Get();
    ASSERT_NE(liebiao, nullptr);
    ASSERT_NE(content, nullptr);
    // The rows scroll inside the list panel, so they show with it.
    EXPECT_EQ(content->GetParent()->GetParent(), liebiao);

    struct Case {
        int32_t slots;
        float height;
        bool newSlot;
    };
    for (const Case c : {Case{1, 800.0f, true}, Case{7, 800.0f, true}, Case{8, 900.0f, true},
                         Case{9, 1000.0f, true}, Case{10, 1100.0f, false}}) {
        SCOPED_TRACE(c.slots);
        std::vector<std::shared_ptr<GameData>> slots;
        for (int32_t i = 0; i < c.slots; ++i) slots.push_back(Cundang("第" + std::to_string(i) + "档"));
        slots.front()->Cundangmingcheng.clear();
        if (c.slots > 3) slots[3]->Cundangmingcheng.clear();
        Cundangs(std::move(slots));
        const std::vector<engine::Ref<engine::Object>> before = save->cundangobjlist;

        save->Xinjianduocundang();
        Zhen();
        for (const engine::Ref<engine::Object>& old : before) EXPECT_TRUE(old.IsDestroyed());

        // A text row and its load button per slot, 100 apart from the top, each made
        // first among the content's children.
        ASSERT_EQ(save->cundangobjlist.size(), static_cast<size_t>(2 * c.slots));
        EXPECT_EQ(content->ChildCount(), 2 * c.slots);
        for (int32_t i = 0; i < c.slots; ++i) {
            const engine::Object* hang = save->cundangobjlist[static_cast<size_t>(2 * i)].Get();
            const engine::Object* anniu = save->cundangobjlist[static_cast<size_t>(2 * i + 1)].Get();
            ASSERT_NE(hang, nullptr);
            ASSERT_NE(anniu, nullptr);
            const float y = -100.0f * static_cast<float>(i + 1);
            EXPECT_EQ(hang->GetTransform().AnchoredPosition(), (engine::Vec2{-200.0f, y}));
            EXPECT_EQ(anniu->GetTransform().AnchoredPosition(), (engine::Vec2{0.0f, y}));
            EXPECT_EQ(hang->GetSiblingIndex(), 2 * (c.slots - 1 - i) + 1);
            const std::string expected =
                i == 0 || i == 3 ? "存档" + std::to_string(i) : "第" + std::to_string(i) + "档";
            EXPECT_EQ(Wenben(hang, "文本text"), expected);
            const auto* text = hang->Find("文本text")->GetComponent<engine::Text>();
            EXPECT_TRUE(text->enableAutoSizing);
            EXPECT_EQ(text->fontSizeMin, 20.0f);
            EXPECT_EQ(text->fontSizeMax, 45.0f);
            EXPECT_EQ(text->alignment, engine::TextAlignment::Center);
            EXPECT_EQ(Wenben(anniu, "按钮Button/名称Text"), "加载存档");
        }
        EXPECT_EQ(content->GetTransform().SizeDelta().y, c.height);
        EXPECT_EQ(zhukong->xuancundangbiaotitext->text, "选择加载的存档");

        const std::vector<engine::Button*> xinjian = Anniu(liebiao, "新建存档");
        ASSERT_EQ(xinjian.size(), c.newSlot ? 1u : 0u);
        if (c.newSlot) {
            const engine::Object* obj = save->xinjiancundangwaibubutton.Get();
            ASSERT_NE(obj, nullptr);
            EXPECT_EQ(obj->GetParent(), liebiao);
            EXPECT_EQ(obj->GetSiblingIndex(), 0);
            EXPECT_EQ(obj->GetTransform().AnchoredPosition(), (engine::Vec2{0.0f, -1343.0f}));
        }
    }
}

TEST_P(CundangjiemianTest, TheInformationPanelDescribesTheSlotWithoutMakingItCurrent) {
    auto full = Cundang("", 3);
    for (const auto& [leixing, jinru, nandu] :
         {std::tuple{Shijieleixing::Yuanshishijie, true, 2}, std::tuple{Shijieleixing::Chihunxing, false, 7},
          std::tuple{Shijieleixing::Shuangqixing, true, -1}}) {
        Shijie shijie;
        shijie.Leixing = leixing;
        shijie.Yijinru = jinru;
        shijie.Zuigaotongguannandu = nandu;
        full->Shijielist.push_back(shijie);
    }
    full->resourceData.baowulist = {{3, 2}, {9, 5}};
    full->resourceData.youxitongguanshu = 12;
    auto bare = Cundang("空白档", 0);
    bare->resourceData.youxitongguanshu = 4;
    // An entry that holds nothing reads as a blank slot.
    Cundangs({Cundang("当前"), full, bare, nullptr});

    struct Case {
        int32_t slot;
        std::string text;
    };
    for (const Case& c : {Case{1,
                               "存档1\n已解锁角色数量3\n已进入星球数量2\n拥有宝物数量7\n游戏次数12\n"
                               "最高通关难度7\n"},
                          Case{2,
                               "空白档\n已解锁角色数量0\n已进入星球数量0\n拥有宝物数量0\n游戏次数4\n"
                               "最高通关难度0\n"},
                          Case{3,
                               "存档3\n已解锁角色数量0\n已进入星球数量0\n拥有宝物数量0\n游戏次数0\n"
                               "最高通关难度0\n"}}) {
        SCOPED_TRACE(c.slot);
        const engine::Ref<engine::Object> oldInput = save->chongmingmingshurukuang;
        save->Xianshicundangxinxi(c.slot);
        Zhen();
        EXPECT_TRUE(zhukong->cundangxinxibeijing->ActiveInHierarchy());
        EXPECT_EQ(zhukong->cundangxinxitext->text, c.text);
        EXPECT_EQ(save->saveFile.Dangqiancundang, 0);
        if (oldInput.Raw() != nullptr) {
            EXPECT_TRUE(oldInput.IsDestroyed());
        }

        engine::Object* mianban = zhukong->cundangxinxibeijing.Get();
        const struct {
            const engine::Ref<engine::Object>& obj;
            engine::Vec2 weizhi;
        } widgets[] = {{save->chongmingmingshurukuang, {-80.0f, -1343.0f}},
                       {save->chongmingmingbutton, {80.0f, -1343.0f}},
                       {save->jiazaibutton, {280.0f, -1343.0f}}};
        for (const auto& w : widgets) {
            ASSERT_NE(w.obj.Get(), nullptr);
            EXPECT_EQ(w.obj->GetParent(), mianban);
            EXPECT_EQ(w.obj->GetTransform().AnchoredPosition(), w.weizhi);
        }
        EXPECT_NE(save->chongmingmingshurukuang->Find("输入框")->GetComponent<engine::InputField>(), nullptr);
        EXPECT_EQ(Anniu(mianban, "重命名").size(), 1u);
        EXPECT_EQ(Anniu(mianban, "加载存档").size(), 1u);
    }
}

// Looking at a slot makes it no target of a save: the live record still belongs to the
// slot that was loaded.
TEST_P(CundangjiemianTest, APreviewFollowedByASaveLeavesThePreviewedSlotUntouched) {
    auto other = Cundang("乙档", 2);
    other->leijitianshu = 7;
    Cundangs({Cundang("甲档", 1), other});
    save->gameData.leijitianshu = 3;

    save->Xinjianduocundang();
    Zhen();
    const std::vector<engine::Button*> rows = Anniu(zhukong->xinjiancundangcontent.Get(), "加载存档");
    ASSERT_EQ(rows.size(), 2u);
    // Made first among their siblings, the rows stand in reverse: slot 1's comes first.
    ASSERT_TRUE(rows.front()->Click());
    Zhen();
    ASSERT_EQ(zhukong->cundangxinxitext->text.substr(0, 7), "乙档\n");
    ASSERT_TRUE(save->SaveGameData());

    const std::optional<SaveFile> file = File();
    ASSERT_TRUE(file.has_value());
    ASSERT_EQ(file->Cundanglist.size(), 2u);
    EXPECT_EQ(file->Dangqiancundang, 0);
    EXPECT_EQ(file->Cundanglist[0]->Cundangmingcheng, "甲档");
    EXPECT_EQ(file->Cundanglist[0]->leijitianshu, 3);
    EXPECT_EQ(file->Cundanglist[1]->Cundangmingcheng, "乙档");
    EXPECT_EQ(file->Cundanglist[1]->leijitianshu, 7);
    EXPECT_EQ(file->Cundanglist[1]->Jueselist.size(), 2u);
}

TEST_P(CundangjiemianTest, RenamingTrimsWhiteSpaceAndSavesNothing) {
    Cundangs({Cundang("甲档"), Cundang("乙档")});
    ASSERT_TRUE(save->SaveGameData());
    const std::string written = ctx.GetFiles().ReadAllText(Save::Zhucundang).ValueOr("");

    struct Case {
        std::string typed;
        std::string stored;
        std::string shown;
    };
    for (const Case& c : {Case{"  新名字  ", "新名字", "新名字"},
                          Case{"\u3000\t星 途\u3000\n", "星 途", "星 途"}, Case{"\u3000 ", "", "存档1"}}) {
        SCOPED_TRACE(c.typed);
        save->Xinjianduocundang();
        save->Xianshicundangxinxi(1);
        Zhen();
        auto* input = save->chongmingmingshurukuang->Find("输入框")->GetComponent<engine::InputField>();
        input->SetText(c.typed);
        ASSERT_TRUE(Dian(zhukong->cundangxinxibeijing.Get(), "重命名"));

        EXPECT_EQ(save->saveFile.Cundanglist[1]->Cundangmingcheng, c.stored);
        EXPECT_EQ(save->saveFile.Cundanglist[0]->Cundangmingcheng, "甲档");
        // The list and the panel were rebuilt with the new name.
        EXPECT_EQ(Wenben(save->cundangobjlist[2].Get(), "文本text"), c.shown);
        EXPECT_EQ(zhukong->cundangxinxitext->text.substr(0, c.shown.size() + 1), c.shown + "\n");
        EXPECT_TRUE(zhukong->cundangxinxibeijing->ActiveInHierarchy());
        EXPECT_EQ(ctx.GetFiles().ReadAllText(Save::Zhucundang).ValueOr(""), written);
    }
}

// The slot in play is written from the live record: renamed from the list, it keeps
// the new name through the next save, here the idle clock's after a minute of play.
TEST_P(CundangjiemianTest, RenamingTheSlotInPlayReachesTheFileWithTheNextSave) {
    Cundangs({Cundang("甲档"), Cundang("乙档")});
    save->Xianshicundangxinxi(0);
    Zhen();
    save->chongmingmingshurukuang->Find("输入框")->GetComponent<engine::InputField>()->SetText("新名字");
    ASSERT_TRUE(Dian(zhukong->cundangxinxibeijing.Get(), "重命名"));
    Guaji::Instance()->kaishijishi = true;
    for (int i = 0; i < 61 * 60; ++i) Zhen();

    const std::optional<SaveFile> file = File();
    ASSERT_TRUE(file.has_value());
    ASSERT_EQ(file->Cundanglist.size(), 2u);
    EXPECT_EQ(file->Cundanglist[0]->Cundangmingcheng, "新名字");
    EXPECT_EQ(file->Cundanglist[1]->Cundangmingcheng, "乙档");
}

TEST_P(CundangjiemianTest, TheNewSlotPanelOffersTheStartingWorldsInTableOrder) {
    Cundangs({Cundang("甲档")});
    engine::Dropdown* xialatiao = zhukong->kaijuxingqiuxialatiao.Get();
    ASSERT_NE(xialatiao, nullptr);
    save->xinjianXuanzeShijie = Shijieleixing::Guanghuixing;
    // A second opening builds the same panel again (with one listener more).
    for (int opening = 0; opening < 2; ++opening) {
        save->Dianjixinjian(1);
        Zhen();
        EXPECT_TRUE(zhukong->xinjiancundangbeijing->ActiveInHierarchy());
        EXPECT_EQ(xialatiao->Options(), (std::vector<std::string>{"原始星", "赤魂星", "霜泣星", "毒瘴星",
                                                                  "雷霆星", "暗影星", "光辉星"}));
        EXPECT_EQ(xialatiao->Value(), 0);
        EXPECT_EQ(save->xinjianXuanzeShijie, Shijieleixing::Yuanshishijie);
        const engine::Object* anniu = save->xinjiancundangbutton.Get();
        ASSERT_NE(anniu, nullptr);
        EXPECT_EQ(anniu->GetParent(), zhukong->xinjiancundangbeijing.Get());
        EXPECT_EQ(anniu->GetSiblingIndex(), 0);
        EXPECT_EQ(anniu->GetTransform().AnchoredPosition(), (engine::Vec2{300.0f, -1343.0f}));
        EXPECT_EQ(Anniu(zhukong->xinjiancundangbeijing.Get(), "新建存档").size(), 1u);
    }

    struct Case {
        int index;
        Shijieleixing shijie;
    };
    for (const Case c : {Case{2, Shijieleixing::Shuangqixing}, Case{6, Shijieleixing::Guanghuixing},
                         Case{1, Shijieleixing::Chihunxing}}) {
        SCOPED_TRACE(c.index);
        ASSERT_TRUE(xialatiao->Choose(c.index));
        EXPECT_EQ(save->xinjianXuanzeShijie, c.shijie);
    }
    // An option naming no world, and an index past the options, give the first world.
    xialatiao->AddOption("无名星");
    save->Shezhixingqiu(7);
    EXPECT_EQ(save->xinjianXuanzeShijie, Shijieleixing::Yuanshishijie);
    save->xinjianXuanzeShijie = Shijieleixing::Chihunxing;
    save->Shezhixingqiu(20);
    EXPECT_EQ(save->xinjianXuanzeShijie, Shijieleixing::Yuanshishijie);
}

// A new slot through the screens: the list's button, the world chosen, the panel's
// button; and the same creation for the other slot numbers and worlds.
TEST_P(CundangjiemianTest, ANewSlotStartsInItsWorldWithItsHeroesSkillsMasteriesAndChallenges) {
    struct Case {
        int32_t slot;
        Shijieleixing shijie;
        int choice;  // the dropdown's option, -1 to call the creation directly
        std::vector<int32_t> heroes;
        std::vector<Yanjiumeiju> research;
    };
    const Case cases[] = {
        {1,
         Shijieleixing::Shuangqixing,
         2,
         {Renwuid::Lingshuang, Renwuid::Lingxue},
         {Yanjiumeiju::Shuangqixing, Yanjiumeiju::Huojian}},
        {0,
         Shijieleixing::Yuanshishijie,
         -1,
         {Renwuid::Liweian, Renwuid::Youming, Renwuid::Luolan},
         {Yanjiumeiju::Yuanshixing}},
        // A world without a technology of its own still gets the rocket past slot 0.
        {2, Shijieleixing::Xujingxing, -1, {}, {Yanjiumeiju::Huojian}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        auto before = Cundang("旧档", 2);
        before->leijitianshu = 5;
        Cundangs({before});
        ASSERT_TRUE(save->SaveGameData());
        yanjiusuo->jilu.clear();
        denglu->jilu.clear();
        Guaji::Instance()->kaishijishi = false;
        save->saveFile.Cundanglist.front()->Yinxiao = 2;

        if (c.choice >= 0) {
            save->Xinjianduocundang();
            Zhen();
            ASSERT_TRUE(Dian(zhukong->duocundangbeijing.Get(), "新建存档"));
            ASSERT_TRUE(zhukong->kaijuxingqiuxialatiao->Choose(c.choice));
            ASSERT_TRUE(Dian(zhukong->xinjiancundangbeijing.Get(), "新建存档"));
        } else {
            save->Chuangjianxincundang(c.slot, c.shijie);
            Zhen();
        }

        const std::optional<SaveFile> file = File();
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(file->Dangqiancundang, c.slot);
        ASSERT_EQ(file->Cundanglist.size(), static_cast<size_t>(std::max(c.slot, 0) + 1));
        for (const auto& slot : file->Cundanglist) EXPECT_EQ(slot->banben, Save::dangqianbanben);
        if (c.slot > 0) {
            EXPECT_EQ(file->Cundanglist[0]->leijitianshu, 5);
        }
        const GameData& xin = *file->Cundanglist[static_cast<size_t>(c.slot)];
        EXPECT_EQ(xin.Zhushijie, c.shijie);
        EXPECT_EQ(xin.DQshijie, c.shijie);
        std::vector<int32_t> heroes;
        for (const SX& sx : xin.Jueselist) heroes.push_back(sx.ID);
        EXPECT_EQ(heroes, c.heroes);
        const auto world = std::find_if(xin.Shijielist.begin(), xin.Shijielist.end(),
                                        [&](const Shijie& s) { return s.Leixing == c.shijie; });
        ASSERT_NE(world, xin.Shijielist.end());
        EXPECT_TRUE(world->Jiesuo);
        EXPECT_TRUE(world->Yijinru);
        ASSERT_EQ(xin.Jinenglist.size(), 30u);
        for (int32_t id = 0; id < 30; ++id) {
            EXPECT_EQ(xin.Jinenglist[static_cast<size_t>(id)].Id, id);
            EXPECT_TRUE(xin.Jinenglist[static_cast<size_t>(id)].Jihuo);
        }
        ASSERT_EQ(xin.Zhihuilist.size(), 2u);
        EXPECT_EQ(xin.Zhihuilist[0].Leixing, Zhihuileixing::Diaoyujingtong);
        EXPECT_EQ(xin.Zhihuilist[1].Leixing, Zhihuileixing::Dashuijingtong);
        std::vector<int32_t> challenges;
        for (const Tiaozhanneirong& t : xin.Tiaozhanlist) challenges.push_back(t.Id);
        EXPECT_EQ(challenges, (std::vector<int32_t>{101, 102, 104, 105}));
        EXPECT_EQ(xin.Yinxiao, 0);
        EXPECT_FALSE(xin.resourceData.Yuanbanxinxi);
        EXPECT_EQ(xin.resourceData.youxinian, 0);
        EXPECT_EQ(xin.resourceData.youxitongguanshu, 0);

        // The research and the daily check went to the new record, which was live then.
        std::vector<Yanjiumeiju> research;
        for (const auto& call : yanjiusuo->jilu) {
            research.push_back(call.leixing);
            EXPECT_EQ(call.cundang, &save->gameData);
        }
        EXPECT_EQ(research, c.research);
        EXPECT_EQ(denglu->jilu, (std::vector<GameData*>{&save->gameData}));

        // The clock the opening stopped runs, and the list shows the new slot.
        EXPECT_TRUE(Guaji::Instance()->kaishijishi);
        EXPECT_EQ(save->cundangobjlist.size(), 2 * file->Cundanglist.size());
        // The new slot was loaded into the live record and its resources handed over.
        EXPECT_EQ(save->saveFile.Dangqiancundang, c.slot);
        const GameData& live = save->gameData;
        EXPECT_EQ(live.Zhushijie, c.shijie);
        EXPECT_EQ(live.DQshijie, c.shijie);
        EXPECT_EQ(live.Jueselist.size(), c.heroes.size());
        EXPECT_EQ(live.Jinenglist, xin.Jinenglist);
        EXPECT_EQ(engine::Json::ToText(live.Tiaozhanlist), engine::Json::ToText(xin.Tiaozhanlist));
        EXPECT_EQ(engine::Json::ToText(live.Shijielist), engine::Json::ToText(xin.Shijielist));
        EXPECT_EQ(live.Zhihuilist.size(), 2u);
        EXPECT_EQ(Juwaiziyuan::Instance()->youxinian, 0);
        EXPECT_EQ(Juwaiziyuan::Instance()->youxitongguanshu, 0);
    }
}

// The first start: the opening stops the idle clock, and its continue makes slot 0 in the
// first world, written at once, with the clock running again.
TEST_P(CundangjiemianTest, TheOpeningsContinueMakesSlotZeroAndStartsTheClock) {
    Kaijuzhuanpanscripts* kaiju = Kaijuzhuanpanscripts::Instance();
    ASSERT_TRUE(kaiju->beijing->ActiveInHierarchy());
    ASSERT_FALSE(Guaji::Instance()->kaishijishi);
    ASSERT_TRUE(kaiju->jixubutton->Click());
    Zhen();

    EXPECT_TRUE(Guaji::Instance()->kaishijishi);
    EXPECT_FALSE(kaiju->beijing->ActiveInHierarchy());
    const std::optional<SaveFile> file = File();
    ASSERT_TRUE(file.has_value());
    ASSERT_EQ(file->Cundanglist.size(), 1u);
    const GameData& slot = *file->Cundanglist[0];
    EXPECT_EQ(slot.banben, Save::dangqianbanben);
    EXPECT_EQ(slot.Zhushijie, Shijieleixing::Yuanshishijie);
    EXPECT_EQ(slot.Jueselist.size(), 3u);
    EXPECT_EQ(slot.Jinenglist.size(), 30u);
    EXPECT_EQ(save->gameData.Jueselist.size(), 3u);
    std::vector<Yanjiumeiju> research;
    for (const auto& call : yanjiusuo->jilu) research.push_back(call.leixing);
    EXPECT_EQ(research, (std::vector<Yanjiumeiju>{Yanjiumeiju::Yuanshixing}));
}

// A load from the list hides the list and every panel opened in it: the new-slot button
// left showing would build a slot out of the loaded slot's resources.
TEST_P(CundangjiemianTest, LoadingASlotFromItsPanelClosesTheNewSlotPanelWithTheList) {
    Cundangs({Cundang("甲档"), Cundang("乙档", 2)});
    ASSERT_TRUE(save->SaveGameData());
    save->Xinjianduocundang();
    Zhen();
    ASSERT_TRUE(Dian(zhukong->duocundangbeijing.Get(), "新建存档"));
    ASSERT_TRUE(zhukong->xinjiancundangbeijing->ActiveInHierarchy());
    save->Xianshicundangxinxi(1);
    Zhen();
    ASSERT_TRUE(Dian(zhukong->cundangxinxibeijing.Get(), "加载存档"));

    EXPECT_EQ(save->saveFile.Dangqiancundang, 1);
    EXPECT_EQ(save->gameData.Cundangmingcheng, "乙档");
    EXPECT_FALSE(zhukong->duocundangbeijing->ActiveInHierarchy());
    EXPECT_FALSE(zhukong->xinjiancundangbeijing->ActiveInHierarchy());
    EXPECT_FALSE(zhukong->cundangxinxibeijing->ActiveInHierarchy());
    EXPECT_TRUE(Anniu(ctx.GetScene().FindByName("Canvas"), "新建存档").empty());
}

// The disk refuses the new slot's first save: the slot stays in play and in the file in
// memory, and the next save that succeeds writes it.
TEST_P(CundangjiemianTest, ANewSlotWhoseSaveFailedIsStillTheOneInPlay) {
    Cundangs({Cundang("甲档")});
    ASSERT_TRUE(save->SaveGameData());
    ctx.GetFiles().FailNext(engine::FileStore::Operation::WriteText, 100, "磁盘已满");
    save->Chuangjianxincundang(1, Shijieleixing::Shuangqixing);
    Zhen();
    ctx.GetFiles().ClearFaults();
    ASSERT_EQ(File()->Cundanglist.size(), 1u);

    EXPECT_EQ(save->saveFile.Dangqiancundang, 1);
    ASSERT_EQ(save->saveFile.Cundanglist.size(), 2u);
    EXPECT_EQ(save->gameData.DQshijie, Shijieleixing::Shuangqixing);
    EXPECT_FALSE(save->gameData.Jueselist.empty());
    ASSERT_TRUE(save->SaveGameData());
    const std::optional<SaveFile> file = File();
    ASSERT_EQ(file->Cundanglist.size(), 2u);
    EXPECT_EQ(file->Dangqiancundang, 1);
    EXPECT_EQ(file->Cundanglist[1]->DQshijie, Shijieleixing::Shuangqixing);
    EXPECT_EQ(file->Cundanglist[0]->Cundangmingcheng, "甲档");
}

// The counters of the slot played before stay with it: the new slot starts on the first
// day, with no clear and its first game counted.
TEST_P(CundangjiemianTest, ANewSlotTakesNoCountersFromTheSlotPlayedBefore) {
    auto jiu = Cundang("甲档");
    jiu->resourceData.youxinian = 50;
    jiu->resourceData.youxitongguanshu = 7;
    jiu->resourceData.youxicishu = 9;
    Cundangs({jiu});
    Juwaiziyuan::Instance()->LoadResourceData(save->gameData.resourceData);
    ASSERT_TRUE(save->SaveGameData());

    save->Chuangjianxincundang(1, Shijieleixing::Yuanshishijie);
    Zhen();
    const std::optional<SaveFile> file = File();
    ASSERT_TRUE(file.has_value());
    ASSERT_EQ(file->Cundanglist.size(), 2u);
    const ZY& xin = file->Cundanglist[1]->resourceData;
    EXPECT_EQ(xin.youxinian, 0);
    EXPECT_EQ(xin.youxitongguanshu, 0);
    EXPECT_EQ(xin.youxicishu, 1);
    const ZY& yuan = file->Cundanglist[0]->resourceData;
    EXPECT_EQ(yuan.youxinian, 50);
    EXPECT_EQ(yuan.youxitongguanshu, 7);
}

INSTANTIATE_TEST_SUITE_P(Qidongshunxu, CundangjiemianTest, ::testing::Bool());

}  // namespace
