#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Baowuliebiao.h"
#include "core/GameData.h"
#include "core/Loadyouxizhong.h"
#include "core/SX.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "core/Tongguanjilu.h"
#include "core/Zengyi.h"
#include "daily/Meirirenwu.h"
#include "engine/Context.h"
#include "engine/FileStore.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "homebase/Jiayuan.h"
#include "items/Juwaiziyuan.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "items/Wupinziyuan.h"
#include "runs/Guaji.h"
#include "runs/Kaijuzhuanpanscripts.h"
#include "runs/ShijieLiebiao.h"
#include "runs/Tiaozhan.h"
#include "runs/Zhukongscripts.h"
#include "scene/SceneBuilder.h"
#include "skills/Choujiangjineng.h"
#include "tests/core/SaveFixture.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// The idle clock's catch-up, counted.
class JishuGuaji : public Guaji {
public:
    int32_t jisuan = 0;
    void Jisuanshijian() override { ++jisuan; }
};

// The challenges' synchronisation, the first step of the managers' re-initialisation:
// the version of the live record it found, once per call.
class JishuTiaozhan : public Tiaozhan {
public:
    std::vector<int32_t> banben;
    void Dingyitiaozhan() override { banben.push_back(Save::Dangqiancundang().banben); }
};

class JishuMeirirenwu : public Meirirenwu {
public:
    std::vector<int32_t> wanchengdu;
    void Jisuanrenwuwanchengdu(int32_t index) override { wanchengdu.push_back(index); }
};

Wupinshuxing Wupinhang(int32_t id, int64_t shuliang) {
    Wupinshuxing w;
    w.Id = id;
    w.Shuliang.SetValue(shuliang);
    return w;
}

// A current slot with a hero, marked by `biaoji` (in `leijitianshu`) and holding wood,
// a calendar, a treasure and a clear record that tell it from any other slot.
std::unique_ptr<GameData> Cundang(int32_t biaoji) {
    auto slot = std::make_unique<GameData>();
    slot->banben = Save::dangqianbanben;
    slot->leijitianshu = biaoji;
    SX hero;
    hero.ID = 8;
    slot->Jueselist.push_back(hero);
    slot->Wupinlist().push_back(Wupinhang(Wupinid::Mucai, biaoji));
    slot->resourceData.youxinian = biaoji / 10;
    slot->resourceData.baowulist = {Baowuliebiao{biaoji % 10 + 2, biaoji}};
    slot->resourceData.tongguanlist = {Tongguanjilu{biaoji % 10, biaoji / 10}};
    return slot;
}

// What the managers and the live record hold of the slot that was loaded.
struct Zhuangtai {
    int32_t biaoji;
    int64_t mucai;
    int32_t youxinian;
    std::vector<Baowuliebiao> baowu;
    std::vector<Tongguanjilu> tongguan;
    bool operator==(const Zhuangtai&) const = default;
};

void PrintTo(const Zhuangtai& z, std::ostream* os) {
    *os << "slot " << z.biaoji << ", wood " << z.mucai << ", calendar " << z.youxinian << ", "
        << z.baowu.size() << " treasures, " << z.tongguan.size() << " clear records";
}

// Games started one after another on one data folder with the whole scene, each past
// its first frame, where the start-up runs. The clock's catch-up, the challenges and the
// daily tasks are doubles that record their calls.
class Qidongjiaju : public SaveFixture {
protected:
    // The save file the next start reads; with `kongwei` an empty entry follows its slots
    // (the game never writes one: a missing record is written as a default one).
    void Xieru(const SaveFile& file, bool kongwei = false) {
        std::string text = engine::Json::ToText(file);
        if (kongwei) text.replace(text.find("],\"Lianxujiemian\""), 1, ",null]");
        Xieruwenben(text);
    }
    void Xieruwenben(const std::string& plain) {
        youxi.reset();
        std::filesystem::create_directories(StartFolder());
        std::ofstream(std::filesystem::path(StartFolder()) / Save::Zhucundang, std::ios::binary)
            << Seal(plain);
    }

    // `fanzhuan`: the first frames in reverse creation order, which nothing may depend on.
    // `zhiqian` runs on the new game before anything of it is made.
    void Qidong(bool fanzhuan = false, const std::function<void(engine::Context&)>& zhiqian = {}) {
        youxi.reset();
        youxi = std::make_unique<engine::Context>(InFolder(StartFolder()));
        Configure(*youxi);
        if (zhiqian) zhiqian(*youxi);
        youxi->GetRandom().Seed(7);
        engine::Scene& scene = youxi->GetScene();
        scene.SetReverseStartOrder(fanzhuan);
        guaji = scene.CreateObject("GuajiManager")->AddComponent<JishuGuaji>();
        tiaozhan = scene.CreateObject("GameManager")->AddComponent<JishuTiaozhan>();
        renwu = scene.CreateObject("GameManager")->AddComponent<JishuMeirirenwu>();
        SceneBuilder::Install(scene);
        game = Save::Instance();
        scene.RunFrame(kStep);
    }

    // Two slots of their own (written with an empty entry after them), with the given root
    // flags.
    static SaveFile Liangcundang(bool jiesuoduo, bool lianxujiemian, int32_t lianxucundangwei,
                                 int64_t zongyouxicishu) {
        SaveFile file;
        file.Jiesuoduocundang = jiesuoduo;
        file.Lianxujiemian = lianxujiemian;
        file.Lianxucundangwei = lianxucundangwei;
        file.Zongyouxicishu = zongyouxicishu;
        file.Cundanglist.push_back(Cundang(100));
        file.Cundanglist.push_back(Cundang(101));
        return file;
    }

    static bool Xianshi(const engine::Ref<engine::Object>& obj) {
        return obj.Get() != nullptr && obj->ActiveInHierarchy();
    }
    // A save was written since the toast last went.
    bool Baocunle() const { return Xianshi(game->baocuntishiobj); }
    std::optional<SaveFile> Wenjian() { return Parsed(youxi->GetFiles(), Save::Zhucundang); }

    static Zhuangtai Dangqian() {
        return {Save::Dangqiancundang().leijitianshu, Wupin::Instance()->Zongshuliang(Wupinid::Mucai),
                Juwaiziyuan::Instance()->youxinian, Zengyi::Instance()->baowulist,
                Zengyi::Instance()->tongguanlist};
    }
    static Zhuangtai Qiwang(int32_t biaoji) {
        return {biaoji,
                biaoji,
                biaoji / 10,
                {Baowuliebiao{biaoji % 10 + 2, biaoji}},
                {Tongguanjilu{biaoji % 10, biaoji / 10}}};
    }

    std::unique_ptr<engine::Context> youxi;
    Save* game = nullptr;
    JishuGuaji* guaji = nullptr;
    JishuTiaozhan* tiaozhan = nullptr;
    JishuMeirirenwu* renwu = nullptr;
};

// What the first frame ends in, by the flags of the file's root and the run in slot 0.
TEST_F(Qidongjiaju, StartUpByTheFilesFlags) {
    struct Anli {
        const char* name;
        bool jiesuoduo;
        bool lianxujiemian;
        int32_t lianxucundangwei;
        int64_t zongyouxicishu;
        bool yunxing = false;   // slot 0 holds a run in progress
        bool wubaocun = false;  // in no-save mode
        // Expected: the slot entered (-1: none), the panels shown, the clock, a save.
        int32_t jinru = 0;
        bool liebiao = false;
        bool jixu = false;
        bool jishi = true;
        bool baocun = true;
    };
    const std::vector<Anli> anli = {
        {.name = "one slot unlocked: slot 0 whatever the slot to continue",
         .jiesuoduo = false,
         .lianxujiemian = false,
         .lianxucundangwei = 1,
         .zongyouxicishu = 3},
        {.name = "one slot unlocked, list flag set: slot 0 still",
         .jiesuoduo = false,
         .lianxujiemian = true,
         .lianxucundangwei = 1,
         .zongyouxicishu = 3},
        {.name = "several slots after a reload: the slot to continue",
         .jiesuoduo = true,
         .lianxujiemian = false,
         .lianxucundangwei = 1,
         .zongyouxicishu = 3,
         .jinru = 1},
        {.name = "several slots on a fresh start: the list, nothing loaded",
         .jiesuoduo = true,
         .lianxujiemian = true,
         .lianxucundangwei = 1,
         .zongyouxicishu = 3,
         .jinru = -1,
         .liebiao = true,
         .jishi = false,
         .baocun = false},
        {.name = "a slot to continue past the list: slot 0",
         .jiesuoduo = true,
         .lianxujiemian = false,
         .lianxucundangwei = 7,
         .zongyouxicishu = 3},
        {.name = "a slot to continue that is empty: slot 0",
         .jiesuoduo = true,
         .lianxujiemian = false,
         .lianxucundangwei = 2,
         .zongyouxicishu = 3},
        {.name = "no game counted but slot 0 has heroes: no opening",
         .jiesuoduo = false,
         .lianxujiemian = false,
         .lianxucundangwei = 0,
         .zongyouxicishu = 0},
        {.name = "a run in progress: the continue dialog, the clock stopped, no save",
         .jiesuoduo = false,
         .lianxujiemian = false,
         .lianxucundangwei = 0,
         .zongyouxicishu = 3,
         .yunxing = true,
         .jixu = true,
         .jishi = false,
         .baocun = false},
        {.name = "a run in no-save mode: dropped and saved at once",
         .jiesuoduo = false,
         .lianxujiemian = false,
         .lianxucundangwei = 0,
         .zongyouxicishu = 3,
         .yunxing = true,
         .wubaocun = true},
    };
    for (const bool fanzhuan : {false, true})
        for (const Anli& a : anli) {
            SCOPED_TRACE(std::string(a.name) + (fanzhuan ? ", first frames reversed" : ""));
            SaveFile file = Liangcundang(a.jiesuoduo, a.lianxujiemian, a.lianxucundangwei, a.zongyouxicishu);
            file.Cundanglist[0]->loadcundang.youxikaishi = a.yunxing;
            file.Cundanglist[0]->loadcundang.wubaocunmoshi = a.wubaocun;
            file.Cundanglist[0]->loadcundang.floor = 12;
            Xieru(file, true);
            Qidong(fanzhuan);

            const GameData& live = game->gameData;
            if (a.jinru < 0) {
                EXPECT_TRUE(live.Jueselist.empty());
                EXPECT_EQ(guaji->jisuan, 0);
                EXPECT_TRUE(tiaozhan->banben.empty());
            } else {
                EXPECT_EQ(live.leijitianshu, 100 + a.jinru);
                EXPECT_EQ(game->saveFile.Dangqiancundang, a.jinru);
                EXPECT_EQ(guaji->jisuan, 1);
                EXPECT_EQ(tiaozhan->banben, (std::vector<int32_t>{Save::dangqianbanben}));
            }
            // Set by every start that enters a slot; kept by the one that shows the list.
            EXPECT_TRUE(game->saveFile.Lianxujiemian);
            EXPECT_EQ(Xianshi(Zhukongscripts::Instance()->duocundangbeijing), a.liebiao);
            EXPECT_EQ(Xianshi(Loadyouxizhong::Instance()->jiazaibeijing), a.jixu);
            EXPECT_EQ(guaji->kaishijishi, a.jishi);
            EXPECT_EQ(Baocunle(), a.baocun);
            EXPECT_FALSE(Xianshi(Kaijuzhuanpanscripts::Instance()->beijing));
            EXPECT_EQ(game->saveFile.Zongyouxicishu, a.zongyouxicishu);
            EXPECT_EQ(game->banbentext->text, "当前游戏版本:0.0.38");
            EXPECT_EQ(game->youxizhongbanbentext->text, "当前游戏版本:0.0.38");
            if (a.jinru >= 0) {
                EXPECT_EQ(ShijieLiebiao::Instance()->chengzhentext->text, "城镇");
            }

            // A run is offered only outside no-save mode; a dropped one is gone from the file.
            EXPECT_EQ(Zhandou::Instance()->youxikaishi, a.jixu);
            if (a.wubaocun) {
                const std::optional<SaveFile> saved = Wenjian();
                ASSERT_TRUE(saved.has_value());
                EXPECT_FALSE(saved->Cundanglist[0]->loadcundang.youxikaishi);
            }
        }
}

// The first start of all: a new file of one empty slot, entered without a save, and the
// opening over it until its continue button.
TEST_F(Qidongjiaju, FirstStartWithoutAFileShowsTheOpeningOverAnEmptySlotZero) {
    Qidong(/*fanzhuan=*/true);
    const std::optional<SaveFile> file = Wenjian();
    ASSERT_TRUE(file.has_value());
    ASSERT_EQ(file->Cundanglist.size(), 1u);
    EXPECT_EQ(file->Cundanglist[0]->banben, Save::dangqianbanben);
    EXPECT_TRUE(file->Cundanglist[0]->Jueselist.empty());
    EXPECT_EQ(file->Zongyouxicishu, 0);
    // The file was written once, when it was made: entering the slot saved nothing.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(StartFolder()) / Save::Beifencundang));

    EXPECT_EQ(game->saveFile.Dangqiancundang, 0);
    EXPECT_EQ(guaji->jisuan, 1);
    EXPECT_EQ(game->saveFile.Zongyouxicishu, 1);
    Kaijuzhuanpanscripts* kaiju = Kaijuzhuanpanscripts::Instance();
    EXPECT_TRUE(Xianshi(kaiju->beijing));
    EXPECT_TRUE(Xianshi(kaiju->jixuobj));
    // The opening stopped the clock the slot's entry had started.
    EXPECT_FALSE(guaji->kaishijishi);
    EXPECT_FALSE(Xianshi(Loadyouxizhong::Instance()->jiazaibeijing));

    // Its continue makes slot 0 in the first world, with heroes, and hides the opening.
    ASSERT_TRUE(kaiju->jixubutton->Click());
    EXPECT_FALSE(Xianshi(kaiju->beijing));
    EXPECT_FALSE(Xianshi(kaiju->jixuobj));
    EXPECT_FALSE(game->gameData.Jueselist.empty());
    EXPECT_EQ(game->gameData.DQshijie, Shijieleixing::Yuanshishijie);
    const std::optional<SaveFile> made = Wenjian();
    ASSERT_TRUE(made.has_value());
    EXPECT_FALSE(made->Cundanglist[0]->Jueselist.empty());
    EXPECT_EQ(made->Zongyouxicishu, 1);
}

// An old single-slot file of version 12, whose heroes are in the legacy roster and whose
// root the migration rebuilds with no game counted: the slot is migrated before any
// manager is re-initialised, the opening does not replace it, and it is written at once.
TEST_F(Qidongjiaju, AnOldFileIsMigratedBeforeTheManagersAndKeepsItsSlotZero) {
    GameData old;
    old.banben = 12;
    SX hero;
    hero.ID = 8;
    old.characterList.sxlist.push_back(hero);
    Xieruwenben(engine::Json::ToText(old));
    Qidong();

    EXPECT_EQ(tiaozhan->banben, (std::vector<int32_t>{Save::dangqianbanben}));
    EXPECT_EQ(guaji->jisuan, 1);
    ASSERT_EQ(game->gameData.Jueselist.size(), 1u);
    EXPECT_EQ(game->gameData.Jueselist[0].ID, 8);
    EXPECT_EQ(game->saveFile.Zongyouxicishu, 0);
    EXPECT_FALSE(Xianshi(Kaijuzhuanpanscripts::Instance()->beijing));
    EXPECT_TRUE(guaji->kaishijishi);
    EXPECT_TRUE(Baocunle());
    const std::optional<SaveFile> file = Wenjian();
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->Cundanglist[0]->banben, Save::dangqianbanben);
    EXPECT_EQ(file->Cundanglist[0]->Jueselist.size(), 1u);

    // The next start finds a current slot with heroes: still no opening, no migration.
    Qidong();
    EXPECT_FALSE(Xianshi(Kaijuzhuanpanscripts::Instance()->beijing));
    EXPECT_EQ(game->gameData.Jueselist.size(), 1u);
    EXPECT_FALSE(youxi->GetLog().Contains("存档版本无效"));
}

// Two slots switched back and forth each bring their own bag, calendar, treasures and
// clear records; a name changed in memory only comes with the slot and reaches the file
// with the switch's own save.
TEST_F(Qidongjiaju, SwitchingBackAndForthKeepsEachSlotsOwnState) {
    Xieru(Liangcundang(true, false, 0, 3), true);
    Qidong();
    ASSERT_EQ(Dangqian(), Qiwang(100));

    game->saveFile.Cundanglist[1]->Cundangmingcheng = "远征";
    game->Qiehuancundang(1);
    EXPECT_EQ(Dangqian(), Qiwang(101));
    EXPECT_EQ(game->gameData.Cundangmingcheng, "远征");
    EXPECT_EQ(game->saveFile.Dangqiancundang, 1);
    std::optional<SaveFile> file = Wenjian();
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->Cundanglist[1]->Cundangmingcheng, "远征");

    game->Qiehuancundang(0);
    EXPECT_EQ(Dangqian(), Qiwang(100));
    game->Qiehuancundang(1);
    EXPECT_EQ(Dangqian(), Qiwang(101));
    EXPECT_EQ(guaji->jisuan, 4);
    EXPECT_EQ(tiaozhan->banben.size(), 4u);
}

// A save whose write fails keeps the slot in the file in memory; switching away and back
// takes the slot from there, not from the older file on disk, and the next save that
// succeeds writes it.
TEST_F(Qidongjiaju, AFailedWriteThenASwitchKeepsTheNewestState) {
    Xieru(Liangcundang(true, false, 0, 3), true);
    Qidong();
    Wupin::Instance()->Tianjiawupin(Wupinid::Mucai, 5);
    youxi->GetFiles().FailNext(engine::FileStore::Operation::WriteText, 1, "磁盘已满");
    ASSERT_FALSE(game->SaveGameData());
    ASSERT_EQ(Parsed(youxi->GetFiles(), Save::Zhucundang)->Cundanglist[0]->leijitianshu, 100);

    game->Qiehuancundang(1);
    EXPECT_EQ(Dangqian(), Qiwang(101));
    game->Qiehuancundang(0);
    EXPECT_EQ(Wupin::Instance()->Zongshuliang(Wupinid::Mucai), 105);

    // A later start after a reload enters the slot to continue, 0, as the file holds it.
    game->saveFile.Lianxujiemian = false;
    ASSERT_TRUE(game->SaveGameData());
    Qidong();
    EXPECT_EQ(game->saveFile.Dangqiancundang, 0);
    EXPECT_EQ(Wupin::Instance()->Zongshuliang(Wupinid::Mucai), 105);
}

// A switch to no slot does nothing at all; a direct load of one falls back to slot 0. The
// start shows the slot list, so nothing is loaded or saved before.
TEST_F(Qidongjiaju, InvalidSlotNumbers) {
    Xieru(Liangcundang(true, true, 1, 3), true);
    Qidong();
    ASSERT_TRUE(game->gameData.Jueselist.empty());
    const std::string before = youxi->GetFiles().ReadAllText(Save::Zhucundang).ValueOr("");
    for (const int32_t slot : {-1, 2, 3, Save::Zuidacundangshu, 99}) {
        SCOPED_TRACE("switch to " + std::to_string(slot));
        EXPECT_TRUE(game->Jianceshuju(slot));
        game->Qiehuancundang(slot);
        EXPECT_TRUE(game->gameData.Jueselist.empty());
        EXPECT_EQ(game->saveFile.Dangqiancundang, 0);
        EXPECT_EQ(guaji->jisuan, 0);
        EXPECT_EQ(youxi->GetFiles().ReadAllText(Save::Zhucundang).ValueOr(""), before);
    }
    EXPECT_FALSE(game->Jianceshuju(0));
    EXPECT_FALSE(game->Jianceshuju(1));

    for (const int32_t slot : {2, -1, 3, 12}) {
        SCOPED_TRACE("load of " + std::to_string(slot));
        game->saveFile.Dangqiancundang = 1;
        game->LoadGameData(slot, true);
        EXPECT_EQ(game->saveFile.Dangqiancundang, 0);
        EXPECT_EQ(Dangqian(), Qiwang(100));
    }
    // The first load saved: the empty entry was written as a new slot, not an old one.
    const std::optional<SaveFile> file = Wenjian();
    ASSERT_TRUE(file.has_value());
    ASSERT_EQ(file->Cundanglist.size(), 3u);
    EXPECT_EQ(file->Cundanglist[2]->banben, Save::dangqianbanben);
}

// An old slot's owned skills and items of the older resource layout: granted with their
// counts on the first start, and neither by the migration again nor by any later start.
TEST_F(Qidongjiaju, LegacyListsAreGrantedOnceAcrossStarts) {
    SaveFile file;
    std::unique_ptr<GameData> old = Cundang(100);
    old->banben = 29;
    old->resourceData.choujiangjinengList = {Choujiangjineng{5, 3, true}, Choujiangjineng{9, 0, false}};
    old->resourceData.wupin = {Wupinziyuan{Wupinid::Mucai, 7, 0}};
    file.Cundanglist.push_back(std::move(old));
    Xieru(file);

    const auto owned = [this] {
        std::vector<Choujiangjineng> out;
        for (const Choujiangjineng& j : game->gameData.Jinenglist)
            if (j.Id == 5 || j.Id == 9) out.push_back(j);
        return out;
    };
    for (const char* start : {"first start", "second start", "third start"}) {
        SCOPED_TRACE(start);
        Qidong();
        EXPECT_EQ(game->gameData.banben, Save::dangqianbanben);
        EXPECT_EQ(owned(), (std::vector<Choujiangjineng>{{5, 3, true}, {9, 0, false}}));
        EXPECT_EQ(Wupin::Instance()->Zongshuliang(Wupinid::Mucai), 107);
        EXPECT_TRUE(game->gameData.resourceData.choujiangjinengList.empty());
        EXPECT_TRUE(game->gameData.resourceData.wupin.empty());
        const std::optional<SaveFile> saved = Wenjian();
        ASSERT_TRUE(saved.has_value());
        EXPECT_TRUE(saved->Cundanglist[0]->resourceData.choujiangjinengList.empty());
        EXPECT_TRUE(saved->Cundanglist[0]->resourceData.wupin.empty());
    }
}

// A slot appended only to reach a higher index is written at the current version: read
// back and loaded, it is entered as it is, with no migration over a blank record.
TEST_F(Qidongjiaju, APaddingSlotSavedReadBackAndLoadedIsNotMigrated) {
    SaveFile file;
    file.Cundanglist.push_back(Cundang(100));
    Xieru(file);
    Qidong();
    game->saveFile.Dangqiancundang = 2;
    ASSERT_TRUE(game->SaveGameData());

    Qidong();
    ASSERT_EQ(game->saveFile.Cundanglist.size(), 3u);
    ASSERT_NE(game->saveFile.Cundanglist[1], nullptr);
    EXPECT_EQ(game->saveFile.Cundanglist[1]->banben, Save::dangqianbanben);
    game->Qiehuancundang(1);
    EXPECT_EQ(game->saveFile.Dangqiancundang, 1);
    EXPECT_EQ(tiaozhan->banben.back(), Save::dangqianbanben);
    // The step to worlds would have unlocked the first world in it.
    EXPECT_TRUE(game->gameData.Shijielist.empty());
    EXPECT_TRUE(game->gameData.Jueselist.empty());
    EXPECT_FALSE(youxi->GetLog().Contains("存档版本无效"));
}

// The re-initialisation's panels and the town caption follow the slot's unlocks.
TEST_F(Qidongjiaju, TheDailyTasksAndTheHarvestButtonFollowTheSlotsUnlocks) {
    SaveFile file = Liangcundang(true, false, 0, 3);
    file.Cundanglist[1]->Jiesuomeirirenwu = true;
    file.Cundanglist[1]->Jiesuojiayuanyijianshouhuo = true;
    file.Cundanglist[1]->Jiesuohuojian = true;
    file.Cundanglist[1]->DQshijie = Shijieleixing::Shuangqixing;
    // The rocket unlocked, but the current world is a tag without a row in the table.
    file.Cundanglist[0]->Jiesuohuojian = true;
    file.Cundanglist[0]->DQshijie = Shijieleixing::Moren;
    Xieru(file);
    Qidong();
    engine::Object* renwuobj = youxi->GetScene().CreateObject("每日任务");
    engine::Object* shouhuo = youxi->GetScene().CreateObject("一键收获");
    renwu->meirirenwuobj = renwuobj;
    Jiayuan::Instance()->yijianshouhuobutton = shouhuo;
    const std::string chengzhen = ShijieLiebiao::Instance()->Chaxun(Shijieleixing::Shuangqixing)->Name;
    ASSERT_FALSE(chengzhen.empty());

    game->Qiehuancundang(1);
    EXPECT_TRUE(renwuobj->activeSelf());
    EXPECT_TRUE(shouhuo->activeSelf());
    EXPECT_EQ(renwu->wanchengdu, (std::vector<int32_t>{1}));
    EXPECT_EQ(ShijieLiebiao::Instance()->chengzhentext->text, chengzhen);

    game->Qiehuancundang(0);
    EXPECT_FALSE(renwuobj->activeSelf());
    EXPECT_FALSE(shouhuo->activeSelf());
    EXPECT_EQ(renwu->wanchengdu, (std::vector<int32_t>{1}));
    EXPECT_EQ(ShijieLiebiao::Instance()->chengzhentext->text, "城镇");
}

// The settings panel's switch unlocks several slots once, with a save; the next fresh
// start shows the slot list.
TEST_F(Qidongjiaju, TheMultiSlotSwitchUnlocksSlotsAndTheNextStartShowsTheList) {
    SaveFile file;
    file.Cundanglist.push_back(Cundang(100));
    file.Zongyouxicishu = 3;
    Xieru(file);
    Qidong();
    engine::Object* kaiguan = Zhukongscripts::Instance()->shezhibeijing->Find("多存档Button");
    ASSERT_NE(kaiguan, nullptr);
    Zhukongscripts::Instance()->shezhibeijing->SetActive(true);
    ASSERT_TRUE(kaiguan->GetComponent<engine::Button>()->Click());
    EXPECT_TRUE(game->saveFile.Jiesuoduocundang);
    std::optional<SaveFile> saved = Wenjian();
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->Jiesuoduocundang);
    EXPECT_TRUE(saved->Lianxujiemian);

    Qidong();
    EXPECT_TRUE(Xianshi(Zhukongscripts::Instance()->duocundangbeijing));
    EXPECT_TRUE(game->gameData.Jueselist.empty());
}

// The save button writes the live slot, and nothing while it has no hero.
TEST_F(Qidongjiaju, TheSaveButtonSavesOnlyASlotWithHeroes) {
    Qidong();
    engine::Object* anniu = Zhukongscripts::Instance()->shezhibeijing->Find("保存Button");
    ASSERT_NE(anniu, nullptr);
    Zhukongscripts::Instance()->shezhibeijing->SetActive(true);
    const std::string empty = youxi->GetFiles().ReadAllText(Save::Zhucundang).ValueOr("");
    ASSERT_TRUE(anniu->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(youxi->GetFiles().ReadAllText(Save::Zhucundang).ValueOr(""), empty);

    game->gameData.Jueselist.push_back(SX{});
    game->gameData.leijitianshu = 42;
    ASSERT_TRUE(anniu->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(Counter(youxi->GetFiles(), Save::Zhucundang), 42);
    EXPECT_EQ(game->baocuntishitext->text, "游戏已保存");
}

// A start that can save nothing tells the player once, in the tip popup: the saves of
// the run would all fail. A start that can save tells nothing.
TEST_F(Qidongjiaju, AStartThatCanSaveNothingSaysSoOnce) {
    using Op = engine::FileStore::Operation;
    const struct {
        const char* name;
        std::function<void(engine::Context&)> zhiqian;
        const char* tishi;  // empty: no tip
    } cases[] = {
        {"a folder that takes no files",
         [](engine::Context& c) { c.GetFiles().FailNext(Op::RootWritable, 1, "read-only"); },
         "存档文件夹不可写入,本次游戏的进度不会保存"},
        {"a main file that may not be opened",
         [](engine::Context& c) {
             c.GetFiles().FailNext(Op::ReadText, 1, "locked", engine::FileError::NoPermission);
         },
         "存档文件 a.dat 无法打开(没有权限),本次游戏的进度不会保存"},
        // Each save says it; the build's missing key is the build's to report.
        {"no key", [](engine::Context& c) { c.GetConfig().Set("save.key", ""); }, ""},
        {"nothing in the way", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Xieru(Liangcundang(false, false, 0, 3));
        Qidong(false, c.zhiqian);
        const Zhandou* zhandou = Zhandou::Instance();
        ASSERT_NE(zhandou, nullptr);
        const std::string tishi = c.tishi;
        EXPECT_EQ(Xianshi(zhandou->Tishibeijingobj), !tishi.empty());
        if (!tishi.empty()) {
            EXPECT_EQ(zhandou->Tishitext->text, tishi);
        }
        // Told once: closed, it stays closed through the next save, which says its own.
        zhandou->Tishibeijingobj->SetActive(false);
        game->gameData.Jueselist.push_back(SX{});
        const bool saved = game->SaveGameData();
        EXPECT_FALSE(Xianshi(zhandou->Tishibeijingobj));
        EXPECT_EQ(game->baocuntishitext->text.starts_with("保存失败："), !saved);
    }
}

}  // namespace
