// The gunner's magazine through the console host, in a run the game started and saved:
// continued, the magazine panel opened, a kind of ammunition chosen and fired.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Renwuid.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/SaveFile.h"
#include "core/Shuxing.h"
#include "engine/Context.h"
#include "items/Shijiewupin.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Shijieleixing.h"
#include "skills/Choujiang.h"
#include "skills/Jineng.h"
#include "tests/e2e/HostRun.h"

namespace {

constexpr int64_t kNow = 1767225600;

// A slot in the first world whose one hero is the gunner, with two kinds of ammunition
// in the world's bag.
SaveFile Zhunbeicundang() {
    engine::Context ctx;
    std::shared_ptr<GameData> slot = e2e::SlotWithTheFirstHero(ctx, kNow);
    slot->Jueselist.clear();
    Renwujichushuxingscripts::Instance()->Jiesuojuese(Renwuid::Xialuo, slot.get());
    std::vector<Wupinshuxing> beibao;
    for (const auto& [id, n] : {std::pair{Wupinid::Putongzidan, 20}, std::pair{Wupinid::Jianyizidan, 4}}) {
        Wupinshuxing w = Wupin::Instance()->Chaxun(id)->Fuzhi();
        w.Shuliang.SetValue(n);
        beibao.push_back(w);
    }
    slot->ShijieBeibaoList.emplace_back(Shijieleixing::Yuanshishijie, beibao);
    return e2e::FileOf(std::move(slot));
}

// The run the first session left: the gunner given what its talents and the skill
// choices will give (a magazine of 6, "更换弹夹" and "扩散射击" learned).
bool Peibeiqiangshou(const std::filesystem::path& data) {
    std::optional<SaveFile> file = e2e::ReadSaveFile(data);
    if (!file || file->Cundanglist.empty() || file->Cundanglist[0]->loadcundang.shuxinglist.empty())
        return false;
    const std::shared_ptr<Shuxing>& qiangshou = file->Cundanglist[0]->loadcundang.shuxinglist[0];
    if (!qiangshou || qiangshou->Id != Renwuid::Xialuo) return false;
    qiangshou->SetZidanshangxian(6);
    engine::Context ctx;
    SceneBuilder::Install(ctx.GetScene());
    for (const char* ming : {"更换弹夹", "扩散射击"}) {
        const Jineng* hang = nullptr;
        for (const auto& [id, j] : Choujiang::Instance()->quanjineng)
            if (j.Name == ming) hang = &j;
        if (hang == nullptr) return false;
        auto j = std::make_shared<Jineng>(*hang);
        j->Level = 1;
        qiangshou->Zhudongjinenglist.push_back(j);
    }
    return e2e::WriteSaveFile(data, *file);
}

using DanjiaHostTest = e2e::DataFolderTest;

TEST_F(DanjiaHostTest, TheMagazineIsChosenAndFiredInAContinuedRun) {
    const std::filesystem::path data = dir / "data";
    ASSERT_TRUE(e2e::WriteSaveFile(data, Zhunbeicundang()));
    {
        e2e::Session game(dir, {"--data", data.string(), "--seed", "3", "--utc", std::to_string(kNow)});
        std::vector<e2e::Step> steps;
        for (const char* label : {"冒险", "地下迷宫", "夏洛", "常规模式", "难度0", "开始"})
            steps.push_back({std::string("click {") + label + "}", {}, {}});
        steps.push_back({"click {开始战斗}", {"[1] 巨型甲虫\n"}, {}});
        e2e::PlaySteps(game, steps);
    }
    ASSERT_TRUE(Peibeiqiangshou(data));

    e2e::Session game(dir, {"--data", data.string(), "--seed", "3", "--utc", std::to_string(kNow + 100)});
    const std::vector<e2e::Step> steps = {
        {"click {继续游戏}", {"子弹:0/6\n", "] 更换弹夹\n", "] 扩散射击\n"}, {}},
        // Both kinds with their counts and families (the host writes a label on one line).
        {"click {更换弹夹}",
         {"] 简易子弹 4 [制式子弹]\n", "] 普通子弹 20 [制式子弹]\n"},
         {"使用了[更换弹夹]"}},
        // Loaded to the full magazine; the panel goes and the beetle takes its turn.
        {"click {普通子弹 20 [制式子弹]}", {"普通子弹:6/6\n", "巨型甲虫使用了[普通攻击]"}, {"[制式子弹]"}},
        // Four rounds at once, one hit each: the text drops to the two left.
        {"click {扩散射击}", {"使用了[扩散射击]造成", "普通子弹:2/6\n"}, {"普通子弹:6/6"}},
    };
    e2e::PlaySteps(game, steps);
}

}  // namespace
