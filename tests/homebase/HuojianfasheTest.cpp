// A rocket launch end to end on a prepared save file: the star map's buttons, the fuel
// paid, the slot moved to the target world with the rocket, the save and the reload, after
// which the game starts again in the same slot in the target world.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
#include "homebase/Gaizaolei.h"
#include "homebase/Huojian.h"
#include "homebase/Jiayuan.h"
#include "homebase/Kongdi.h"
#include "homebase/Kongdiid.h"
#include "homebase/Shijiekongdi.h"
#include "items/Wupinid.h"
#include "items/Wupinshuxing.h"
#include "runs/Guaji.h"
#include "runs/Shijie.h"
#include "runs/Shijieleixing.h"
#include "runs/Zhukongscripts.h"
#include "scene/SceneBuilder.h"
#include "tests/core/SaveFixture.h"

namespace {

using W = Shijieleixing;

constexpr float kStep = 0.5f;
// From the fifth world to the fourth is 1300; the rocket below weighs 6165 with its cargo,
// so the flight costs 8014 (8014.5, halved to even) and leaves 8015 of its 16029.
constexpr int32_t kRanliao = 16029;
constexpr int64_t kXiaohao = 8014;
constexpr int32_t kShengyu = kRanliao - kXiaohao;

Gaizaolei Mokuai(int32_t id, int32_t level) {
    Gaizaolei g;
    g.Id = id;
    g.Level = level;
    return g;
}

Wupinshuxing Huowu(int32_t id, int64_t shuliang, int32_t level) {
    Wupinshuxing w;
    w.Id = id;
    w.Shuliang.SetValue(shuliang);
    w.Level = level;
    return w;
}

Shijie Jilu(W leixing, bool yijinru, int32_t nandu = -1) {
    Shijie s;
    s.Leixing = leixing;
    s.Jiesuo = true;
    s.Yijinru = yijinru;
    s.Zuigaotongguannandu = nandu;
    s.lastEnterTime = SaveFixture::kNow;
    return s;
}

Kongdi Huojianpingtai() {
    Kongdi k(Kongdiid::Huojian, 1, false, 0, 0, kRanliao, 15, 0, 0, 0, "火箭发射井", "可以前往其他星球", true,
             std::vector<Gaizaolei>{Mokuai(0, 20), Mokuai(1, 1), Mokuai(2, 1), Mokuai(3, 1)}, std::nullopt,
             std::vector<Wupinshuxing>{Huowu(Wupinid::Yingmu, 5, 2)}, 1, true);
    return k;
}

// What the target world holds before the flight.
struct Mubiao {
    bool jilu = true;      // the slot has a record of the fourth world
    bool yijinru = false;  // it was entered before
    int32_t zuigao = 12;   // the first world's best difficulty
    std::vector<Kongdi> kongdi;
};

class HuojianfasheTest : public SaveFixture {
protected:
    // Slot 0 is another game; slot 1, in the fifth world with a rocket as its only plot, is
    // the one played. The file starts the game in slot 0.
    void Xieru(const Mubiao& m) {
        SaveFile file;
        file.Zongyouxicishu = 1;
        file.Jiesuoduocundang = true;
        file.Lianxujiemian = false;
        file.Lianxucundangwei = 0;
        for (int i = 0; i < 2; ++i) {
            auto slot = std::make_shared<GameData>();
            slot->banben = Save::dangqianbanben;
            SX hero;
            hero.ID = 8;
            slot->Jueselist.push_back(hero);
            slot->fabushijian = Guaji::fabushijian;
            slot->zuihoutuichu = kNow;
            slot->Jiesuohuojian = true;
            slot->Shijielist = {Jilu(W::Yuanshishijie, true, i == 1 ? m.zuigao : -1)};
            if (i == 1) {
                slot->DQshijie = W::Duzhangxing;
                slot->Shijielist.push_back(Jilu(W::Duzhangxing, true));
                if (m.jilu) slot->Shijielist.push_back(Jilu(W::Shuangqixing, m.yijinru, 2));
                slot->Shijiekongdilist.emplace_back(W::Duzhangxing, std::vector<Kongdi>{Huojianpingtai()});
                if (!m.kongdi.empty()) slot->Shijiekongdilist.emplace_back(W::Shuangqixing, m.kongdi);
            }
            file.Cundanglist.push_back(std::move(slot));
        }
        youxi.reset();
        std::filesystem::create_directories(StartFolder());
        std::ofstream(std::filesystem::path(StartFolder()) / Save::Zhucundang, std::ios::binary)
            << Seal(engine::Json::ToText(file));
    }

    void Qidong() {
        youxi = std::make_unique<engine::Context>(InFolder(StartFolder()));
        Configure(*youxi);
        SceneBuilder::Install(youxi->GetScene());
        Zhen(1);
    }

    void Zhen(int n) {
        for (int i = 0; i < n; ++i) youxi->GetScene().RunFrame(kStep);
    }

    static bool Click(engine::Object* root, const char* path) {
        engine::Object* o = root != nullptr ? root->Find(path) : nullptr;
        engine::Button* b = o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
        return b != nullptr && b->Click();
    }

    // Starts on the file, switches to slot 1 and opens its rocket.
    void Dakaihuojian(const Mubiao& m) {
        Xieru(m);
        Qidong();
        ASSERT_EQ(Save::Instance()->saveFile.Dangqiancundang, 0);
        Save::Instance()->Qiehuancundang(1);
        Zhen(1);
        ASSERT_EQ(Slot().DQshijie, W::Duzhangxing);
        Jiayuan* jiayuan = Jiayuan::Instance();
        ASSERT_TRUE(jiayuan->jiayuanbutton->Click());
        ASSERT_FALSE(jiayuan->objlist.empty());
        ASSERT_TRUE(Click(jiayuan->objlist[0].Get(), "空地Button"));
    }

    // The star map, the fourth world's planet, the launch button pressed twice, and the
    // frames of the reload.
    void Fashe(const Mubiao& m) {
        Dakaihuojian(m);
        Huojian* huojian = Huojian::Instance();
        ASSERT_TRUE(huojian->chakanxingtuobj->GetComponent<engine::Button>()->Click());
        engine::Object* xingqiu = nullptr;
        for (const auto& o : huojian->xingqiuobjlist)
            if (o && o->name == "霜泣星") xingqiu = o.Get();
        ASSERT_TRUE(Click(xingqiu, "按钮Button"));
        engine::Object* xinxi = huojian->Xingqiuxinxibeijing.Get();
        ASSERT_NE(xinxi, nullptr);
        ASSERT_EQ(xinxi->Find("文本/文本text")->GetComponent<engine::Text>()->text,
                  "霜泣星\n极寒冰封的星球\n距离:1300\n需要燃料" + std::to_string(kXiaohao));
        ASSERT_TRUE(Click(xinxi, "按钮/按钮Button"));
        ASSERT_EQ(
            xinxi->Find("文本/文本text")->GetComponent<engine::Text>()->text.rfind("确定前往目标星球吗", 0),
            0u);
        const int64_t reloads = youxi->GetScene().ReloadCount();
        ASSERT_TRUE(Click(xinxi, "按钮/按钮Button"));
        Zhen(2);
        ASSERT_EQ(youxi->GetScene().ReloadCount(), reloads + 1);
    }

    static GameData& Slot() { return Save::Dangqiancundang(); }
    static std::vector<Kongdi>* Plots(GameData& slot, W leixing) {
        for (Shijiekongdi& s : slot.Shijiekongdilist)
            if (s.Leixing == leixing) return &s.Kongdilist;
        return nullptr;
    }
    static const Shijie* Record(const GameData& slot, W leixing) {
        for (const Shijie& s : slot.Shijielist)
            if (s.Leixing == leixing) return &s;
        return nullptr;
    }
    static std::vector<std::pair<int32_t, int32_t>> Modules(const Kongdi& k) {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const Gaizaolei& g : k.Gaizaolist) out.emplace_back(g.Id, g.Level);
        return out;
    }
    static std::vector<std::tuple<int32_t, int64_t, int32_t>> Cargo(const Kongdi& k) {
        std::vector<std::tuple<int32_t, int64_t, int32_t>> out;
        for (const Wupinshuxing& w : k.Neizhiwupin) out.emplace_back(w.Id, w.Shuliang.Value(), w.Level);
        return out;
    }
    std::optional<SaveFile> Saved() { return Parsed(youxi->GetFiles(), Save::Zhucundang); }

    std::unique_ptr<engine::Context> youxi;
};

TEST_F(HuojianfasheTest, AFirstVisitUsesTheLandingModuleAndLandsOnANewPlotInTheSameSlot) {
    Fashe({});
    // The start after the reload entered slot 1 again, in the fourth world.
    EXPECT_EQ(Save::Instance()->saveFile.Dangqiancundang, 1);
    EXPECT_EQ(Slot().DQshijie, W::Shuangqixing);
    const Shijie* jilu = Record(Slot(), W::Shuangqixing);
    ASSERT_NE(jilu, nullptr);
    EXPECT_TRUE(jilu->Yijinru);
    EXPECT_EQ(jilu->Zuigaotongguannandu, 7);

    const std::vector<std::pair<int32_t, int32_t>> mokuai = {{0, 20}, {1, 1}, {2, 1}};
    std::vector<Kongdi>* mubiao = Plots(Slot(), W::Shuangqixing);
    ASSERT_NE(mubiao, nullptr);
    ASSERT_EQ(mubiao->size(), 1u);
    const Kongdi& xin = mubiao->front();
    EXPECT_EQ(xin.Id, Kongdiid::Huojian);
    EXPECT_EQ(xin.Name, "火箭发射井");
    EXPECT_EQ(xin.Level, 1);
    EXPECT_EQ(Modules(xin), mokuai);
    EXPECT_EQ(xin.Nengliang, kShengyu);
    EXPECT_EQ(xin.Teshuzhi2, 15);
    EXPECT_EQ(Cargo(xin), (std::vector<std::tuple<int32_t, int64_t, int32_t>>{{Wupinid::Yingmu, 5, 2}}));

    // The source keeps the rocket, emptied, without the landing module it used.
    std::vector<Kongdi>* yuan = Plots(Slot(), W::Duzhangxing);
    ASSERT_NE(yuan, nullptr);
    ASSERT_EQ(yuan->size(), 1u);
    EXPECT_EQ(Modules(yuan->front()), mokuai);
    EXPECT_EQ(yuan->front().Nengliang, 0);
    EXPECT_EQ(yuan->front().Teshuzhi2, 0);
    EXPECT_TRUE(yuan->front().Neizhiwupin.empty());
    ASSERT_NE(Slot().Huojianjianzhu, nullptr);
    EXPECT_EQ(Slot().Huojianjianzhu->Nengliang, 0);
    EXPECT_EQ(Modules(*Slot().Huojianjianzhu), mokuai);

    // The home screen is the fourth world's.
    Jiayuan* jiayuan = Jiayuan::Instance();
    ASSERT_TRUE(jiayuan->jiayuanbutton->Click());
    ASSERT_EQ(jiayuan->objlist.size(), 1u);
    EXPECT_EQ(jiayuan->objlist[0]->Find("空地Button/空地Text")->GetComponent<engine::Text>()->text,
              "火箭发射井");

    // The file holds the flight, and the other slot is as it was.
    const std::optional<SaveFile> file = Saved();
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->Lianxucundangwei, 1);
    ASSERT_EQ(file->Cundanglist.size(), 2u);
    EXPECT_EQ(file->Cundanglist[1]->DQshijie, W::Shuangqixing);
    ASSERT_NE(Plots(*file->Cundanglist[1], W::Shuangqixing), nullptr);
    EXPECT_EQ(Plots(*file->Cundanglist[1], W::Shuangqixing)->front().Nengliang, kShengyu);
    EXPECT_EQ(file->Cundanglist[0]->DQshijie, W::Yuanshishijie);
    EXPECT_TRUE(file->Cundanglist[0]->Shijiekongdilist.empty());
}

TEST_F(HuojianfasheTest, AFirstVisitOpensTheTargetAtFiveBelowTheBestDifficulty) {
    struct Case {
        int32_t zuigao;
        int32_t nandu;
    };
    for (const Case c : {Case{12, 7}, Case{5, 0}, Case{3, -1}, Case{-1, -1}}) {
        SCOPED_TRACE(c.zuigao);
        Fashe({.zuigao = c.zuigao, .kongdi = {}});
        const Shijie* jilu = Record(Slot(), W::Shuangqixing);
        ASSERT_NE(jilu, nullptr);
        EXPECT_EQ(jilu->Zuigaotongguannandu, c.nandu);
        youxi.reset();
    }
}

// The target rocket keeps the cargo and fuel an earlier flight left on it, as the source
// does on a flight that finds no rocket.
TEST_F(HuojianfasheTest, AFlightToARocketThereHandsItOverAndKeepsWhatThatRocketHeld) {
    struct Case {
        const char* name;
        int32_t fuel;
        int32_t fuel_after;
    };
    for (const Case& c : {Case{"fuel added", 300, 300 + kShengyu},
                          Case{"fuel clamped into the field", 2147480000, 2147483647}}) {
        SCOPED_TRACE(c.name);
        Kongdi jiu(Kongdiid::Huojian, 3, true, 4, 5, c.fuel, 10, 6, 7, 8, "旧火箭", "", false,
                   std::vector<Gaizaolei>{Mokuai(0, 1)}, std::vector<W>{W::Shuangqixing},
                   std::vector<Wupinshuxing>{Huowu(Wupinid::Mucai, 2, 0)}, 9, false);
        Fashe({.yijinru = true, .zuigao = 12, .kongdi = {Kongdi(), jiu}});
        EXPECT_EQ(Slot().DQshijie, W::Shuangqixing);
        std::vector<Kongdi>* mubiao = Plots(Slot(), W::Shuangqixing);
        ASSERT_NE(mubiao, nullptr);
        ASSERT_EQ(mubiao->size(), 2u) << "no plot is added";
        const Kongdi& k = (*mubiao)[1];
        EXPECT_EQ(k.Name, "火箭发射井");
        EXPECT_EQ(k.Miaoshu, "可以前往其他星球");
        EXPECT_EQ(k.Level, 1);
        EXPECT_FALSE(k.Shiyongzhong);
        EXPECT_EQ(k.Jindu, 0);
        EXPECT_EQ(k.Teshuzhi3, 0);
        EXPECT_EQ(k.Shiyongid, 0);
        // A world entered before needs no landing: the module list is the source's.
        EXPECT_EQ(Modules(k), (std::vector<std::pair<int32_t, int32_t>>{{0, 20}, {1, 1}, {2, 1}, {3, 1}}));
        EXPECT_EQ(k.Nengliang, c.fuel_after);
        EXPECT_EQ(k.Teshuzhi2, 25);
        EXPECT_EQ(Cargo(k), (std::vector<std::tuple<int32_t, int64_t, int32_t>>{{Wupinid::Mucai, 2, 0},
                                                                                {Wupinid::Yingmu, 5, 2}}));
        // The plot's own place in the world stays.
        EXPECT_FALSE(k.Weiyi);
        EXPECT_EQ(k.Kejianzaoshijie, std::vector<W>{W::Shuangqixing});
        EXPECT_EQ(k.Dengjishangxian, 9);
        EXPECT_FALSE(k.Jiesuo);
        EXPECT_EQ(Record(Slot(), W::Shuangqixing)->Zuigaotongguannandu, 2);
        const Kongdi& yuan = Plots(Slot(), W::Duzhangxing)->front();
        EXPECT_EQ(yuan.Nengliang, 0);
        EXPECT_EQ(yuan.Teshuzhi2, 0);
        EXPECT_TRUE(yuan.Neizhiwupin.empty());
        EXPECT_EQ(Modules(yuan).size(), 4u);
        youxi.reset();
    }
}

TEST_F(HuojianfasheTest, AFlightToAVisitedWorldWithoutARocketLeavesTheRocketsStateOnTheSource) {
    Kongdi nongtian(Kongdiid::Nongtian, 2, false, 0, 0, 0, 0, 0, 0, 0, "农田", "", false, std::nullopt,
                    std::nullopt, std::nullopt, 10, true);
    Fashe({.yijinru = true, .zuigao = 12, .kongdi = {nongtian}});
    EXPECT_EQ(Slot().DQshijie, W::Shuangqixing);
    std::vector<Kongdi>* mubiao = Plots(Slot(), W::Shuangqixing);
    ASSERT_NE(mubiao, nullptr);
    ASSERT_EQ(mubiao->size(), 1u);
    EXPECT_EQ(mubiao->front().Id, Kongdiid::Nongtian);
    EXPECT_EQ(mubiao->front().Nengliang, 0);
    const Kongdi& yuan = Plots(Slot(), W::Duzhangxing)->front();
    EXPECT_EQ(yuan.Nengliang, kShengyu);
    EXPECT_EQ(yuan.Teshuzhi2, 15);
    EXPECT_EQ(Cargo(yuan), (std::vector<std::tuple<int32_t, int64_t, int32_t>>{{Wupinid::Yingmu, 5, 2}}));
    EXPECT_EQ(Modules(yuan).size(), 4u);
    ASSERT_NE(Slot().Huojianjianzhu, nullptr);
    EXPECT_EQ(Slot().Huojianjianzhu->Nengliang, kShengyu);
}

// The star map offers only worlds the slot holds; a launch asked for another one makes its
// record from the table.
TEST_F(HuojianfasheTest, AWorldWithoutARecordGetsOneFromTheTable) {
    Dakaihuojian({.jilu = false, .kongdi = {}});
    const int64_t reloads = youxi->GetScene().ReloadCount();
    Huojian::Instance()->Quedingfashe(kXiaohao, W::Shuangqixing);
    Zhen(2);
    ASSERT_EQ(youxi->GetScene().ReloadCount(), reloads + 1);
    EXPECT_EQ(Slot().DQshijie, W::Shuangqixing);
    const Shijie* jilu = Record(Slot(), W::Shuangqixing);
    ASSERT_NE(jilu, nullptr);
    EXPECT_EQ(jilu->Name, "霜泣星");
    EXPECT_EQ(jilu->Miaoshu, "极寒冰封的星球");
    EXPECT_TRUE(jilu->Jiesuo);
    EXPECT_TRUE(jilu->Yijinru);
    EXPECT_EQ(jilu->Zuigaotongguannandu, 7);
    ASSERT_NE(Plots(Slot(), W::Shuangqixing), nullptr);
    EXPECT_EQ(Plots(Slot(), W::Shuangqixing)->front().Nengliang, kShengyu);
}

}  // namespace
