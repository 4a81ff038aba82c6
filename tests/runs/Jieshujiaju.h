#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Player.h"
#include "core/Playershuxing.h"
#include "core/SX.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "daily/Meirirenwu.h"
#include "effects/Enemy.h"
#include "effects/Enemyshuxing.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "items/Wupinid.h"
#include "peizhi/PlayAds.h"
#include "runs/Chuansongmen.h"
#include "runs/Nanduxuanze.h"
#include "runs/Tiaozhan.h"
#include "runs/Zhukongscripts.h"
#include "scene/SceneBuilder.h"
#include "tests/core/SaveFixture.h"

// Stand-ins that count the settlement's calls into pieces built elsewhere; the challenge
// settlement is the game's own.
class Cejiaotiaozhan : public Tiaozhan {
public:
    int32_t cishu = 0;
    float Tiaozhanjiesuan() override {
        ++cishu;
        return Tiaozhan::Tiaozhanjiesuan();
    }
};

class Cejiaochuansongmen : public Chuansongmen {
public:
    int32_t cishu = 0;
    void Chuansongmenjiesuan() override { ++cishu; }
};

class Cejiaorenwu : public Meirirenwu {
public:
    std::vector<int32_t> jilu;
    void Jisuanrenwuwanchengdu(int32_t index) override { jilu.push_back(index); }
};

// The ad network as a test drives it: an ad is ready or not; a shown ad is then either
// rewarded (onReward) or closed without one (nothing more happens).
class Cejiaoguanggao : public PlayAds {
public:
    bool jiuxu = false;
    int32_t bofang = 0;

protected:
    bool Guanggaojiuxu() const override { return jiuxu; }
    void Bofangguanggao() override { ++bofang; }
};

// Every floor brings one fresh enemy, so the endless mode's next floor is cheap.
class Cejiaoyidiren : public Enemy {
public:
    void Direnshengcheng(const std::vector<int32_t>*, float) override {
        shuxinglist.clear();
        direnliebiao.clear();
        auto jilu = std::make_shared<Enemyshuxing>();
        Shuxing& s = *jilu->shuxing;
        s.Name = "史莱姆";
        s.SetGDHP(30);
        s.SetDQHP(30);
        s.SetGDATK(1);
        s.Bodongmin = s.Bodongmax = 1.0f;
        s.Cunhuo = true;
        s.Biandonggongjifangshi();
        jilu->shuxing->Enemyzhushuxing = jilu;
        direnliebiao.push_back(jilu);
        shuxinglist.push_back(jilu->shuxing);
    }
};

// The built scene after its first frame, with a test key (so saves reach the file), the
// stand-ins above, a fixed seed and a slot that holds one hero.
class Jieshujiaju : public ::testing::Test {
protected:
    Jieshujiaju() {
        SaveFixture::Configure(ctx);
        ctx.GetRandom().Seed(15);
        engine::Scene& scene = ctx.GetScene();
        tiaozhan = scene.CreateObject("GameManager")->AddComponent<Cejiaotiaozhan>();
        chuansongmen = scene.CreateObject("GameManager")->AddComponent<Cejiaochuansongmen>();
        renwu = scene.CreateObject("GameManager")->AddComponent<Cejiaorenwu>();
        guanggao = scene.CreateObject("GameManager")->AddComponent<Cejiaoguanggao>();
        scene.CreateObject("GameManager")->AddComponent<Cejiaoyidiren>();
        SceneBuilder::Install(scene);
        scene.RunFrame(1.0f / 60.0f);
        // The battle screen, as a run's start shows it: the leave button sits on it.
        if (engine::Object* jiemian = scene.FindByName("战斗界面")) jiemian->SetActive(true);
        zhandou = Zhandou::Instance();
        zhukong = Zhukongscripts::Instance();
        player = Player::Instance();
        save = Save::Instance();
        // Caps far out of reach, so granted experience stays visible.
        SX sx;
        sx.ID = 0;
        sx.yijiesuo = true;
        sx.maxhpexp = sx.maxmpexp = sx.maxatkexp = sx.maxmagexp = sx.maxdefexp = sx.maxresexp = sx.maxhphexp =
            sx.maxmphexp = sx.maxhjctexp = 1000000000;
        Cundang().Jueselist.push_back(sx);
    }

    static GameData& Cundang() { return Save::Dangqiancundang(); }

    // The count of item `id` in the bag of `cundang`'s current world.
    static int64_t Shuliang(GameData& cundang, int32_t id) {
        int64_t n = 0;
        for (const auto& w : cundang.Wupinlist())
            if (w.Id == id) n += w.Shuliang.Value();
        return n;
    }
    static int64_t Jinbi() { return Shuliang(Cundang(), Wupinid::Jinbi); }

    // The current slot as the last save left it in the save file; null before any save.
    GameData* Cunpan() const {
        const auto& list = save->saveFile.Cundanglist;
        const auto i = static_cast<std::size_t>(save->saveFile.Dangqiancundang);
        return i < list.size() ? list[i].get() : nullptr;
    }

    // A run in progress with that much gold.
    void Youxizhong(int64_t gold) {
        zhandou->youxikaishi = true;
        player->SetGOLD(gold);
    }

    // A hero of id `id` on the field with its binding and skip button, slow enough that a
    // fight waits for its input.
    std::shared_ptr<Shuxing> Yingxiong(int32_t id) {
        auto binding = Playershuxing::Xinjian();
        std::shared_ptr<Shuxing> s = binding->shuxing;
        s->Id = id;
        s->Name = "勇者";
        s->SetGDHP(1000);
        s->SetDQHP(1000);
        s->SetGDATK(1);
        s->Speed = 100;
        s->Bodongmin = s->Bodongmax = 1.0f;
        s->Cunhuo = true;
        s->Wanjia = true;
        s->Biandonggongjifangshi();
        binding->tiaoguoxingdongbutton = ctx.GetScene().CreateObject("跳过")->AddComponent<engine::Button>();
        player->wanjialiebiao.push_back(binding);
        player->shuxinglist.push_back(s);
        return s;
    }

    static bool Dianji(engine::Button* button) { return button != nullptr && button->Click(); }
    static bool Dianji(engine::Object* obj) {
        return obj != nullptr && Dianji(obj->GetComponent<engine::Button>());
    }

    std::string Tishi() const { return zhandou->Tishitext ? zhandou->Tishitext->text : std::string(); }

    engine::Context ctx;
    Cejiaotiaozhan* tiaozhan = nullptr;
    Cejiaochuansongmen* chuansongmen = nullptr;
    Cejiaorenwu* renwu = nullptr;
    Cejiaoguanggao* guanggao = nullptr;
    Zhandou* zhandou = nullptr;
    Zhukongscripts* zhukong = nullptr;
    Player* player = nullptr;
    Save* save = nullptr;
};
