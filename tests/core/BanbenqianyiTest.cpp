/*
 * Runs the save-slot migration, Banbenjiance, over a table of prepared saves and checks what it
 * leaves behind. Each case has a function that fills the slot and the save file, and another that
 * judges the result. Between the two, the shared test body copies the record, mirrors two counters
 * through the resource manager, runs the migration and gathers what it left in the singletons. The
 * fixture must have installed its recording research component and its small challenge and event
 * tables before that. Together the cases cover single late steps, the full path from version 1,
 * and a version the migration refuses.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "core/Zengyi.h"
#include "engine/Json.h"
#include "homebase/Yanjiusuo.h"
#include "items/Juwaiziyuan.h"
#include "items/Shangdian.h"
#include "items/Wupinid.h"
#include "runs/Shijian.h"
#include "runs/Tiaozhan.h"
#include "skills/Choujiang.h"
#include "tests/core/SaveFixture.h"

namespace {

using W = Shijieleixing;

// Item id in which the migration pays for what it takes away. The cases expect one per unit taken:
// a refunded skill held 3 times gives 3, and a treasure entry with a count of 4 gives 4.
constexpr int32_t kShuijing = 61;
// A catalogue skill the fixture turns into a special exclusive one (kind -3), which the
// step to version 16 refunds.
constexpr int32_t kTuihuanjineng = 40;

// Records every research call, so the steps that grant research can be seen.
class Jiluyanjiusuo : public Yanjiusuo {
public:
    // Research kinds in the order they were granted, repeats included, so a case can check order
    // and number with one vector comparison.
    std::vector<Yanjiumeiju> jilu;
    // Replaces the real research call and does not forward to it, so a grant leaves an entry here
    // and has no further effect on the slot under test.
    void Yanjiukeji(Yanjiumeiju leixing, GameData* /*cundang*/) override { jilu.push_back(leixing); }
};

// Adds up the stacks of one item in the bag that Wupinlist() returns, which is the bag of the
// slot's current world. The answer therefore depends on DQshijie at the time of the call; an item
// that is not there counts as 0.
int64_t Shuliang(GameData& slot, int32_t id) {
    int64_t he = 0;
    for (const Wupinshuxing& w : slot.Wupinlist()) {
        if (w.Id == id) he += w.Shuliang.Value();
    }
    return he;
}

// Reads the bag of a named world, whichever world is current. Version1PassesEveryStepInOrder needs
// this because the refund is paid before the slot moves to world 0, so the two payments end up in
// different bags.
int64_t Shuliangzai(const GameData& slot, Shijieleixing shijie, int32_t id) {
    int64_t he = 0;
    for (const Shijiewupin& bao : slot.ShijieBeibaoList) {
        if (bao.Leixing != shijie) continue;
        for (const Wupinshuxing& w : bao.Wupinlist) {
            if (w.Id == id) he += w.Shuliang.Value();
        }
    }
    return he;
}

// Returns a pointer into the slot's own skill list, or null when the id is not held. The pointer
// is good only as long as that list is not changed, so the checks use it at once.
const Choujiangjineng* Yongyou(const GameData& slot, int32_t id) {
    for (const Choujiangjineng& j : slot.Jinenglist) {
        if (j.Id == id) return &j;
    }
    return nullptr;
}

// The saved text with every masked amount replaced by its value: a copy of a record
// draws new masks, and only the values say whether it changed.
std::string Mingwen(const GameData& slot) {
    // Matches a masked amount as compact JSON, with the key first, the masked value second and no
    // spaces between. If the serializer changed that layout nothing would match, the masks would
    // stay in the text, and equal records would compare as different.
    static const std::regex yanma(R"(\{"xorKey":(-?\d+),"encryptedValue":(-?\d+)\})");
    const std::string text = engine::Json::ToText(slot);
    std::string out;
    // Marks the end of the text already copied. Each match first appends the stretch from here up
    // to its own start, so everything between two amounts is kept as it was.
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), yanma), end; it != end; ++it) {
        out.append(last, (*it)[0].first);
        // XOR with the key undoes the mask: key 12 with masked value 10 gives 6. The whole object
        // is replaced by that bare number, which no longer depends on the random key.
        out += std::to_string(std::stoll((*it)[1].str()) ^ std::stoll((*it)[2].str()));
        last = (*it)[0].second;
    }
    // Copies the rest after the last match, or the whole text when no masked amount was found.
    out.append(last, text.cend());
    return out;
}

// Builds one bag row. The amount goes in through SetValue because the field holds a masked number
// and not a plain integer.
Wupinshuxing Wupinhang(int32_t id, int64_t shuliang) {
    Wupinshuxing w;
    w.Id = id;
    w.Shuliang.SetValue(shuliang);
    return w;
}

// Builds a challenge whose name follows from its id, such as 挑战2 for id 2. The worlds given here
// become its Kejianzaoshijie list; the step 31 case passes an empty list so that it can see the
// migration fill it.
Tiaozhanneirong Tiaozhanhang(int32_t id, Tiaozhanleixing leixing, std::vector<Shijieleixing> shijie,
                             std::vector<Tiaozhanjiangli> jiangli = {}) {
    return Tiaozhanneirong(id, leixing, "挑战" + std::to_string(id), "", false, false, true,
                           std::move(jiangli), std::nullopt, 0, std::move(shijie));
}

// What a case sees after the migration besides the record and the file.
struct Jieguo {
    std::shared_ptr<GameData> qian;  // a copy of the record as it was before
    std::vector<Yanjiumeiju> yanjiu;
    // Treasures held by the Zengyi singleton after the migration. They are a second list beside
    // the slot's own baowulist, and the two have to be brought into line.
    std::vector<Baowuliebiao> zengyibaowu;
    // The shop's own copy of the visited flag. The slot saves another one in resourceData, and the
    // checks look at both.
    bool shangdianyifangwen = false;
    std::vector<Shijianliebiao> youxishijian;
    std::string rizhi;  // warnings
};

// One row of the table. zhunbei may change both the slot and the file before the migration;
// jiancha gets the file as const, and the side effects arrive in Jieguo.
struct Anli {
    const char* name;
    std::function<void(GameData&, SaveFile&)> zhunbei;
    std::function<void(GameData&, const SaveFile&, const Jieguo&)> jiancha;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it when it reports a
// parameter. Without it a failing case would be shown as a dump of the struct's bytes.
void PrintTo(const Anli& anli, std::ostream* os) {
    *os << anli.name;
}

class BanbenqianyiTest : public SaveFixture, public ::testing::WithParamInterface<Anli> {
protected:
    BanbenqianyiTest() {
        // Puts the recorder on the GameManager object so that Yanjiusuo::Instance() yields it. The
        // migration then reaches the recorder through the same call as it would the real
        // component.
        ctx.GetScene().CreateObject("GameManager")->AddComponent<Jiluyanjiusuo>();
        yanjiusuo = dynamic_cast<Jiluyanjiusuo*>(Yanjiusuo::Instance());
        // Changes the catalogue row in place. The skill must exist in the catalogue, because the
        // result of Find is dereferenced directly.
        Choujiang::Instance()->quanjineng.Find(kTuihuanjineng)->Zhuanshujineng = -3;
        // A challenge table of the four kinds the migration unlocks; challenge 1 shows on
        // world 3 and pays its reward 7 there.
        auto& biao = Tiaozhan::Instance()->tiaozhanzidian;
        biao.Set(1, Tiaozhanhang(1, Tiaozhanleixing::Heianruqin, {W::Chihunxing},
                                 {Tiaozhanjiangli(7, 0, false, false, 1, 0, W::Chihunxing, false)}));
        biao.Set(2, Tiaozhanhang(2, Tiaozhanleixing::Yinbi, {W::Yuanshishijie}));
        biao.Set(3, Tiaozhanhang(3, Tiaozhanleixing::ZhizhiHujia, {W::Yuanshishijie}));
        biao.Set(4, Tiaozhanhang(4, Tiaozhanleixing::Mimishiyan, {W::Yuanshishijie}));
        // Two blank entries are enough: a run's event list of size 2 shows that the table was
        // copied, while size 0 shows that it was not.
        Shijian::Instance()->shijianzidian = {Shijianliebiao(), Shijianliebiao()};
    }

    Jiluyanjiusuo* yanjiusuo = nullptr;
};

// The order matters here. The case fills the slot, the log is cleared, the copy is taken, and only
// then does the migration run; the singletons are read last. GoogleTest builds a new fixture for
// each case, so the tables and the recorder start afresh.
TEST_P(BanbenqianyiTest, BringsTheSlotToTheCurrentVersion) {
    const Anli& anli = GetParam();
    GameData& d = save->gameData;
    anli.zhunbei(d, save->saveFile);
    // Drops anything logged during setup, so that the warnings collected below come from the
    // migration alone.
    ctx.GetLog().Clear();
    // A separate object, taken after the case has filled the slot. A case may edit it to build the
    // record it expects, as the version 37 case does, without touching the live slot.
    auto qian = std::make_shared<GameData>(engine::Json::Copy(d));
    // As a slot load runs it, for the two counters the migration raises: the resource
    // manager holds them from the slot's record before the migration, and the save after
    // it writes them back.
    Juwaiziyuan* juwai = Juwaiziyuan::Instance();
    juwai->youxinian = d.resourceData.youxinian;
    juwai->youxitongguanshu = d.resourceData.youxitongguanshu;
    save->Banbenjiance();
    // Without this write-back the checks would read the counters as they stood before the
    // migration, since the raised values are held by the resource manager.
    d.resourceData.youxinian = juwai->youxinian;
    d.resourceData.youxitongguanshu = juwai->youxitongguanshu;
    Jieguo jieguo{.qian = qian,
                  .yanjiu = yanjiusuo->jilu,
                  .zengyibaowu = Zengyi::Instance()->baowulist,
                  .shangdianyifangwen = Shangdian::Instance()->yifangwenshangdian,
                  .youxishijian = Shijian::Instance()->youxishijianzidian,
                  .rizhi = {}};
    for (const engine::LogLine& line : ctx.GetLog().Lines()) {
        if (line.level == engine::LogLevel::Warning) jieguo.rizhi += line.text;
    }
    anli.jiancha(d, save->saveFile, jieguo);
}

// Makes a small slot for the file's list. The hero flag adds one default hero, which is what sets
// a used slot apart from an empty one in the step 32 cases.
std::shared_ptr<GameData> Slot(int32_t banben, bool youyingxiong) {
    auto slot = std::make_shared<GameData>();
    slot->banben = banben;
    if (youyingxiong) slot->Jueselist.emplace_back();
    return slot;
}

// The table is built on the first call and shared afterwards. A step is named by the version it
// starts from, so Step15 is the one that leads to 16, and the later steps run after it as well. A
// case that starts at 29 must therefore allow for what the steps from 31, 33 and 35 add.
const std::vector<Anli>& Anlibiao() {
    static const std::vector<Anli> biao = {
        {"Version37OnlyLeavesTheOldWorld",
         [](GameData& d, SaveFile&) {
             d.banben = 37;
             d.Lishijie = true;
             d.DQshijie = W::Chihunxing;
             // A run in progress and a refundable skill are both things that earlier steps would
             // alter. Finding them unchanged shows that a slot at version 37 does not go through
             // those steps again.
             d.loadcundang.youxikaishi = true;
             d.Jinenglist.emplace_back(kTuihuanjineng, 3, true);
         },
         [](GameData& d, const SaveFile&, const Jieguo& j) {
             // Builds the expected record by editing the copy in the two fields that may differ,
             // then compares the complete text. A change to some other saved field would fail the
             // case without having to be listed.
             j.qian->banben = 38;
             j.qian->Lishijie = false;
             EXPECT_EQ(Mingwen(d), Mingwen(*j.qian));
             EXPECT_TRUE(j.yanjiu.empty());
         }},
        {"Version1PassesEveryStepInOrder",
         [](GameData& d, SaveFile& f) {
             d.banben = 1;
             d.DQshijie = W::Chihunxing;
             d.Zhushijie = W::Duzhangxing;
             d.loadcundang.yiyuceshangdian = true;
             d.loadcundang.youxikaishi = true;
             d.Jinenglist.emplace_back(kTuihuanjineng, 3, true);
             ZY& r = d.resourceData;
             r.choujiangjinengList = {Choujiangjineng(3, 4, true), Choujiangjineng(5, 2, false)};
             SX lao;
             lao.NAME = "老英雄";
             d.characterList.sxlist.push_back(lao);
             r.kongdisave = {KongdiData(2, 3, false, 40, 0, 500, 7, 8, 9, 0)};
             // Only some records count towards the two counters: 3 gives 2 and the two entries for
             // 12 give 1 each, which makes 4. The entries for 10 and 7 add nothing; with them the
             // sum would be 10.
             r.tongguanlist = {Tongguanjilu(3, 2), Tongguanjilu(12, 1), Tongguanjilu(12, 1),
                               Tongguanjilu(10, 1), Tongguanjilu(7, 5)};
             r.baowulist = {Baowuliebiao(9, 4), Baowuliebiao(2, 1)};
             // Treasure 11 is held by the singleton alone. It is gone afterwards but pays nothing:
             // the bag of world 0 receives just the 4 for treasure 9, which also shows that 9 is
             // paid once although both lists hold it.
             Zengyi::Instance()->baowulist = {Baowuliebiao(9, 4), Baowuliebiao(2, 1), Baowuliebiao(11, 2)};
             Zhuangbeishuxing z;
             z.JCSpeed = 100;
             z.EwaiSpeed = 50;
             d.Zhuangbeilist.push_back(std::make_shared<Zhuangbeishuxing>(z));
             d.Tiaozhanlist.push_back(Tiaozhanhang(2, Tiaozhanleixing::Yinbi, {}));
             d.Tiaozhanlist.back().Jihuo = true;
             f.Cundanglist = {Slot(1, false)};
         },
         [](GameData& d, const SaveFile& f, const Jieguo& j) {
             EXPECT_EQ(d.banben, 38);
             EXPECT_FALSE(d.loadcundang.yiyuceshangdian);
             EXPECT_FALSE(d.loadcundang.youxikaishi) << "the run in progress is dropped";
             EXPECT_EQ(d.DQshijie, W::Yuanshishijie);
             EXPECT_EQ(d.Zhushijie, W::Yuanshishijie);
             // 24: the run was still in progress, so its event list became the table.
             EXPECT_EQ(j.youxishijian.size(), 2u);
             EXPECT_TRUE(j.shangdianyifangwen);
             EXPECT_TRUE(d.resourceData.yifangwenshangdian);
             // 15: the refund; 29: the old skills keep their counts and are granted once.
             ASSERT_NE(Yongyou(d, kTuihuanjineng), nullptr);
             EXPECT_EQ(Yongyou(d, kTuihuanjineng)->Shuliang, 0);
             ASSERT_NE(Yongyou(d, 3), nullptr);
             EXPECT_EQ(Yongyou(d, 3)->Shuliang, 4);
             EXPECT_TRUE(Yongyou(d, 3)->Jihuo);
             ASSERT_NE(Yongyou(d, 5), nullptr);
             EXPECT_EQ(Yongyou(d, 5)->Shuliang, 2);
             EXPECT_TRUE(d.resourceData.choujiangjinengList.empty());
             // The refund went to the world current at that step, treasure 9 to world 0.
             EXPECT_EQ(Shuliangzai(d, W::Chihunxing, kShuijing), 3);
             EXPECT_EQ(Shuliang(d, kShuijing), 4);
             ASSERT_EQ(d.Jueselist.size(), 1u);
             EXPECT_EQ(d.Jueselist[0].NAME, "老英雄");
             ASSERT_EQ(d.Kongdilist().size(), 1u);
             const Kongdi& k = d.Kongdilist()[0];
             EXPECT_EQ(k.Id, 2);
             EXPECT_EQ(k.Level, 3);
             EXPECT_EQ(k.Jindu, 40);
             EXPECT_EQ(k.Nengliang, 500);
             // Carried over, the old values 7, 8 and 9 would add up to 24, so a sum of 0 shows
             // that they were dropped.
             EXPECT_EQ(k.Teshuzhi2 + k.Teshuzhi3 + k.Teshuzhi4, 0);
             // The old plot record was built from numbers and a flag alone, so the name, the
             // description and the level cap have to be supplied during the migration, chosen by
             // the plot's id.
             EXPECT_EQ(k.Name, "采矿场");
             EXPECT_EQ(k.Miaoshu, "可以挖掘各种矿物");
             EXPECT_EQ(k.Dengjishangxian, 1000000);
             EXPECT_TRUE(k.Jiesuo);
             EXPECT_TRUE(d.resourceData.kongdisave.empty());
             ASSERT_EQ(d.resourceData.baowulist.size(), 1u);
             EXPECT_EQ(d.resourceData.baowulist[0].Id, 2);
             ASSERT_EQ(j.zengyibaowu.size(), 1u);
             EXPECT_EQ(j.zengyibaowu[0].Id, 2);
             // 23: the calendar counts the difficulty and chaos records only.
             EXPECT_EQ(d.resourceData.youxinian, 4);
             EXPECT_EQ(d.resourceData.youxitongguanshu, 4);
             EXPECT_EQ(d.DangqianShijieZuigaoNandu(), 3);
             EXPECT_EQ(d.Hunluankongjiantongguancishu, 2);
             EXPECT_TRUE(d.Jiesuowujin);
             EXPECT_FALSE(d.Jiesuoshiyanshi);
             ASSERT_EQ(d.Zhihuilist.size(), 2u);
             EXPECT_EQ(d.Zhihuilist[0].Leixing, Zhihuileixing::Diaoyujingtong);
             EXPECT_EQ(d.Zhihuilist[1].Leixing, Zhihuileixing::Dashuijingtong);
             EXPECT_EQ(d.Zhihuilist[0].Level, 1);
             // 29: the clock's stamps moved to world 0, which is then unlocked and entered.
             ASSERT_EQ(d.Shijielist.size(), 1u);
             EXPECT_TRUE(d.Shijielist[0].Jiesuo);
             EXPECT_TRUE(d.Shijielist[0].Yijinru);
             EXPECT_EQ(d.Shijielist[0].lastEnterTime, SaveFixture::kNow);
             EXPECT_EQ(d.zuihoutuichu, 0);
             EXPECT_EQ(d.fabushijian, 1761234660);
             EXPECT_EQ(d.DangqianShijieZuigaohunluanNandu(), -1);
             // 33: research for the endless mode it had unlocked, and the first world.
             EXPECT_EQ(j.yanjiu, (std::vector<Yanjiumeiju>{Yanjiumeiju::Wujin, Yanjiumeiju::Yuanshixing}));
             // The saved challenge stays, the other three kinds join it; none active.
             ASSERT_EQ(d.Tiaozhanlist.size(), 4u);
             EXPECT_EQ(d.Tiaozhanlist[0].Id, 2);
             for (const Tiaozhanneirong& t : d.Tiaozhanlist) EXPECT_FALSE(t.Jihuo) << t.Id;
             EXPECT_FLOAT_EQ(d.Zhuangbeilist[0]->BfbSpeed, 1.5f);
             EXPECT_FALSE(d.Difanglist.empty());
             EXPECT_FALSE(f.Jiesuoduocundang);
             // Equals the slot's clear count, which the step from 23 had raised to 4 earlier in
             // the same pass. The step from 32 thus has to work with the raised counter and not
             // the saved one.
             EXPECT_EQ(f.Zongyouxicishu, 4);
         }},
        {"Step29TurnsTreasuresIntoCrystalsAndCountsClears",
         [](GameData& d, SaveFile&) {
             d.banben = 29;
             d.resourceData.baowulist = {Baowuliebiao(9, 4)};
             Zengyi::Instance()->baowulist = {Baowuliebiao(9, 4)};
             d.resourceData.tongguanlist = {Tongguanjilu(3, 1), Tongguanjilu(12, 1), Tongguanjilu(12, 1)};
         },
         [](GameData& d, const SaveFile&, const Jieguo& j) {
             EXPECT_EQ(Shuliang(d, kShuijing), 4);
             EXPECT_TRUE(d.resourceData.baowulist.empty());
             EXPECT_TRUE(j.zengyibaowu.empty());
             EXPECT_GE(d.DangqianShijieZuigaoNandu(), 3);
             EXPECT_EQ(d.Hunluankongjiantongguancishu, 2);
         }},
        {"Step29KeepsWorld0sPlotsAndBag",
         [](GameData& d, SaveFile&) {
             d.banben = 29;
             d.DQshijie = W::Chihunxing;
             // World 0 stands second on purpose. The old plot must join the entry found by its
             // world, not the first entry or that of the world that was current.
             d.Shijiekongdilist = {Shijiekongdi(W::Chihunxing), Shijiekongdi(W::Yuanshishijie, {{Kongdi()}})};
             d.ShijieBeibaoList = {
                 Shijiewupin(W::Yuanshishijie, {{Wupinhang(5, 2), Wupinhang(37, 6), Wupinhang(109, 1)}})};
             d.resourceData.kongdisave = {KongdiData(3, 1, false, 0, 0, 0, 0, 0, 0, 0)};
         },
         [](GameData& d, const SaveFile&, const Jieguo&) {
             ASSERT_EQ(d.Shijiekongdilist.size(), 2u);
             ASSERT_EQ(d.Shijiekongdilist[1].Kongdilist.size(), 2u) << "the old plot joins world 0's list";
             EXPECT_EQ(d.Shijiekongdilist[1].Kongdilist[1].Name, "训练场");
             ASSERT_EQ(d.ShijieBeibaoList.size(), 1u);
             ASSERT_EQ(d.Wupinlist().size(), 1u) << "the obsolete items leave the bag";
             EXPECT_EQ(d.Wupinlist()[0].Id, 37);
             EXPECT_EQ(d.Wupinlist()[0].Shuliang.Value(), 6);
         }},
        {"Step31TakesChallengeWorldsFromTheTable",
         [](GameData& d, SaveFile&) {
             d.banben = 31;
             d.Tiaozhanlist = {
                 Tiaozhanhang(1, Tiaozhanleixing::Heianruqin, {},
                              {Tiaozhanjiangli(7, 2, true, true, 5, 0, W::Yuanshishijie, false),
                               Tiaozhanjiangli(8, 0, false, false, 1, 0, W::Leitingxing, false)}),
                 Tiaozhanhang(99, Tiaozhanleixing::Yinbi, {},
                              {Tiaozhanjiangli(7, 0, false, false, 1, 0, W::Anyingxing, false)}),
             };
         },
         [](GameData& d, const SaveFile&, const Jieguo&) {
             // At least 2 and not exactly 2, because the later step from 33 adds the challenge
             // kinds that are still absent.
             ASSERT_GE(d.Tiaozhanlist.size(), 2u);
             const Tiaozhanneirong& you = d.Tiaozhanlist[0];
             EXPECT_EQ(you.Kejianzaoshijie, std::vector<Shijieleixing>{W::Chihunxing});
             EXPECT_EQ(you.Jianglilist[0].Kejianzaoshijie, W::Chihunxing);
             EXPECT_EQ(you.Jianglilist[0].Shuliang, 5) << "only the world comes from the table";
             EXPECT_EQ(you.Jianglilist[1].Kejianzaoshijie, W::Leitingxing) << "a reward without a match";
             const Tiaozhanneirong& wu = d.Tiaozhanlist[1];
             EXPECT_EQ(wu.Id, 99);
             EXPECT_TRUE(wu.Kejianzaoshijie.empty());
             EXPECT_EQ(wu.Jianglilist[0].Kejianzaoshijie, W::Anyingxing);
         }},
        {"Step35SpeedsMonstersAndChallenges",
         [](GameData& d, SaveFile&) {
             d.banben = 35;
             Zhuangbeishuxing z;
             z.JCSpeed = 100;
             z.EwaiSpeed = 50;
             d.Zhuangbeilist = {std::make_shared<Zhuangbeishuxing>(z)};
             d.Tiaozhanlist = {Tiaozhanhang(1, Tiaozhanleixing::Heianruqin, {W::Chihunxing})};
             d.Tiaozhanlist[0].Jihuo = true;
             d.Direnxianshou = true;
             d.Jinyongshangdian = true;
             // Held by a unique_ptr, so the null expected below means that the pending skill was
             // destroyed along with the flags being cleared.
             d.Zhudongsuijijineng = std::make_unique<Jineng>();
         },
         [](GameData& d, const SaveFile&, const Jieguo&) {
             EXPECT_FLOAT_EQ(d.Zhuangbeilist[0]->BfbSpeed, 1.5f);
             EXPECT_FALSE(d.Tiaozhanlist[0].Jihuo);
             EXPECT_FALSE(d.Direnxianshou);
             EXPECT_FALSE(d.Jinyongshangdian);
             EXPECT_EQ(d.Zhudongsuijijineng, nullptr);
             EXPECT_FALSE(d.Difanglist.empty()) << "the monster records are filled";
         }},
        {"Step35KeepsSavedMonsterRecords",
         [](GameData& d, SaveFile&) {
             d.banben = 35;
             d.Difanglist.emplace_back();
         },
         [](GameData& d, const SaveFile&, const Jieguo&) { EXPECT_EQ(d.Difanglist.size(), 1u); }},
        {"Step15RefundsOnceAndLeavesTheFileAlone",
         [](GameData& d, SaveFile& f) {
             d.banben = 15;
             // Three kinds of row: one to refund, an ordinary one, and one the catalogue does not
             // know. Only the first pays, so the bag gets 3 and not 3 + 2 + 5 = 10.
             d.Jinenglist = {Choujiangjineng(kTuihuanjineng, 3, true), Choujiangjineng(3, 2, true),
                             Choujiangjineng(987654, 5, true)};
             f.Cundanglist = {Slot(15, true), Slot(15, true)};
             f.Dangqiancundang = 1;
             f.Lianxucundangwei = 0;
         },
         [](GameData& d, const SaveFile& f, const Jieguo&) {
             EXPECT_EQ(d.banben, 38);
             EXPECT_EQ(Shuliang(d, kShuijing), 3);
             EXPECT_EQ(Yongyou(d, kTuihuanjineng)->Shuliang, 0);
             EXPECT_EQ(Yongyou(d, 3)->Shuliang, 2);
             EXPECT_EQ(Yongyou(d, 987654)->Shuliang, 5) << "a skill without a catalogue row is skipped";
             // No slot was switched to or read again.
             EXPECT_EQ(f.Dangqiancundang, 1);
             ASSERT_EQ(f.Cundanglist.size(), 2u);
             EXPECT_EQ(f.Cundanglist[0]->banben, 15);
             EXPECT_EQ(f.Cundanglist[1]->banben, 15);
         }},
        {"Step32KeepsTheSlotListOfAFileWithOtherHeroes",
         [](GameData& d, SaveFile& f) {
             d.banben = 32;
             d.resourceData.youxitongguanshu = 0;
             f.Jiesuoduocundang = true;
             f.Zongyouxicishu = 7;
             // Mixes a used slot, an empty one and a null entry. The null must be stepped over,
             // and the used slot at index 0 is enough to keep the multi-slot unlock.
             f.Cundanglist = {Slot(38, true), Slot(32, false), nullptr};
             f.Dangqiancundang = 1;
         },
         [](GameData&, const SaveFile& f, const Jieguo&) {
             EXPECT_TRUE(f.Jiesuoduocundang);
             EXPECT_EQ(f.Zongyouxicishu, 7) << "the count of games never goes down";
         }},
        {"Step32RaisesTheCountFromTheSlot",
         [](GameData& d, SaveFile& f) {
             d.banben = 32;
             // 9 clears in the slot against 7 in the file: the larger number wins. The case before
             // this one has 0 against 7 and keeps the 7.
             d.resourceData.youxitongguanshu = 9;
             f.Jiesuoduocundang = true;
             f.Zongyouxicishu = 7;
             f.Cundanglist = {Slot(32, true), Slot(38, true)};
         },
         [](GameData&, const SaveFile& f, const Jieguo&) {
             EXPECT_TRUE(f.Jiesuoduocundang);
             EXPECT_EQ(f.Zongyouxicishu, 9);
         }},
        {"Step32OnASingleOldSlot",
         [](GameData& d, SaveFile& f) {
             d.banben = 32;
             d.Jueselist.emplace_back();
             d.resourceData.youxitongguanshu = 5;
             f.Jiesuoduocundang = true;
             f.Cundanglist = {Slot(32, true)};
         },
         [](GameData&, const SaveFile& f, const Jieguo&) {
             EXPECT_FALSE(f.Jiesuoduocundang);
             EXPECT_EQ(f.Zongyouxicishu, 5);
         }},
        {"Step23CountersSaturate",
         [](GameData& d, SaveFile&) {
             d.banben = 23;
             // Both sums go past the 32-bit limit: 2147483000 + 2147483647 for the years and 10 +
             // 2147483647 for the clears. They have to stop at 2147483647 instead of wrapping to a
             // negative count.
             d.resourceData.youxinian = 2147483000;
             d.resourceData.youxitongguanshu = 10;
             d.resourceData.tongguanlist = {Tongguanjilu(0, 2147483647), Tongguanjilu(11, 1)};
         },
         [](GameData& d, const SaveFile&, const Jieguo&) {
             EXPECT_EQ(d.resourceData.youxinian, 2147483647);
             EXPECT_EQ(d.resourceData.youxitongguanshu, 2147483647);
         }},
        {"Step24WithoutARunKeepsTheEventList", [](GameData& d, SaveFile&) { d.banben = 24; },
         [](GameData& d, const SaveFile&, const Jieguo& j) {
             // With no run in progress the event table is not copied, while the visited flag is
             // still set in both places. The version 1 case shows the other branch, with 2 events.
             EXPECT_TRUE(j.youxishijian.empty());
             EXPECT_TRUE(j.shangdianyifangwen);
             EXPECT_TRUE(d.resourceData.yifangwenshangdian);
             EXPECT_TRUE(j.rizhi.empty()) << j.rizhi;
         }},
        {"Step33UnlocksTheLaboratoryAndItsResearch",
         [](GameData& d, SaveFile&) {
             d.banben = 33;
             d.SetDangqianShijieZuigaoNandu(5);
             d.Jiesuojuwaishangdian = true;
             d.Jiesuoyijianxuexi = true;
         },
         [](GameData& d, const SaveFile&, const Jieguo& j) {
             EXPECT_TRUE(d.Jiesuoshiyanshi);
             // The two unlock flags set above are matched by two grants, and the grant for the
             // first world comes last. Comparing vectors also catches a repeated grant.
             EXPECT_EQ(j.yanjiu,
                       (std::vector<Yanjiumeiju>{Yanjiumeiju::Teshushangdian, Yanjiumeiju::Yijianshengji,
                                                 Yanjiumeiju::Yuanshixing}));
             ASSERT_EQ(d.Tiaozhanlist.size(), 4u);
         }},
        {"Version0IsLeftAloneWithAWarning",
         [](GameData& d, SaveFile& f) {
             // A version below 1 has no step to start from. The slot and the file must both stay
             // as they were, down to the bag contents, and the refusal shows up as a warning.
             d.banben = 0;
             d.Zhushijie = W::Duzhangxing;
             d.DQshijie = W::Duzhangxing;
             d.Lishijie = true;
             d.ShijieBeibaoList = {Shijiewupin(W::Duzhangxing, {{Wupinhang(5, 2)}})};
             f.Jiesuoduocundang = true;
             f.Zongyouxicishu = 3;
             f.Cundanglist = {Slot(0, true)};
         },
         [](GameData& d, const SaveFile& f, const Jieguo& j) {
             EXPECT_EQ(d.banben, 0);
             EXPECT_EQ(d.Zhushijie, W::Duzhangxing);
             EXPECT_TRUE(d.Lishijie);
             EXPECT_EQ(Shuliang(d, 5), 2);
             EXPECT_TRUE(f.Jiesuoduocundang);
             EXPECT_EQ(f.Zongyouxicishu, 3);
             EXPECT_NE(j.rizhi.find("存档版本无效"), std::string::npos) << j.rizhi;
         }},
    };
    return biao;
}

// The case name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores; GoogleTest rejects other names.
INSTANTIATE_TEST_SUITE_P(Banben, BanbenqianyiTest, ::testing::ValuesIn(Anlibiao()),
                         [](const ::testing::TestParamInfo<Anli>& p) { return std::string(p.param.name); });

}  // namespace
