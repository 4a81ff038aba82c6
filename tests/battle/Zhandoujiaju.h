#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Jisuan.h"
#include "core/Player.h"
#include "core/Playershuxing.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "effects/Enemy.h"
#include "effects/Enemyshuxing.h"
#include "effects/Zhuangtai.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "runs/Shijian.h"
#include "scene/SceneBuilder.h"
#include "skills/Jinenganniu.h"

// A fight between small fixture units on the built game scene, with a fixed seed and a
// manual clock. Units do exactly their attack in damage (no defence, no variance, no
// critical hits) and regenerate nothing unless a test says so.
class Zhandoujiaju : public ::testing::Test {
public:
    static constexpr float kZhen = 1.0f / 60.0f;

    // The battle screen, shown as a run's start shows it.
    static void Xianshijiemian(engine::Scene& scene) {
        if (engine::Object* jiemian = scene.FindByName("战斗界面")) jiemian->SetActive(true);
    }

protected:
    // `anzhuang` adds stand-in managers before anything asks for the real ones.
    explicit Zhandoujiaju(const std::function<void(engine::Scene&)>& anzhuang = {}) {
        ctx.GetRandom().Seed(15);
        ctx.GetClock().SetManual(1767225600);
        if (anzhuang) anzhuang(ctx.GetScene());
        SceneBuilder::Install(ctx.GetScene());
        Xianshijiemian(ctx.GetScene());
        zhandou = Zhandou::Instance();
        jisuan = Jisuan::Instance();
        player = Player::Instance();
        enemy = Enemy::Instance();
    }

    static void Peizhi(Shuxing& s, const std::string& name, int64_t hp, int64_t atk, int64_t speed) {
        s.Name = name;
        s.SetGDHP(hp);
        s.SetDQHP(hp);
        s.SetGDATK(atk);
        s.Speed = speed;
        s.Bodongmin = s.Bodongmax = 1.0f;
        s.Cunhuo = true;
        s.Zhiliaoxiaoguo = 1.0f;
        s.Biandonggongjifangshi();  // the front row, as the run start sets it
    }

    // A hero with its binding, one skill button (so showing and hiding can be seen) and a
    // skip button, appended to the party.
    std::shared_ptr<Shuxing> Yingxiong(const std::string& name, int64_t hp, int64_t atk, int64_t speed = 0) {
        auto binding = Playershuxing::Xinjian();
        std::shared_ptr<Shuxing> s = binding->shuxing;
        Peizhi(*s, name, hp, atk, speed);
        s->Wanjia = true;
        engine::Scene& scene = ctx.GetScene();
        engine::Object* jineng = scene.CreateObject(name + "技能");
        jineng->AddComponent<engine::Button>();
        auto anniu = std::make_shared<Jinenganniu>();
        anniu->Button = jineng;
        binding->anniuobjlist.push_back(anniu);
        binding->tiaoguoxingdongbutton = scene.CreateObject(name + "跳过")->AddComponent<engine::Button>();
        binding->tiaoguoxingdongbutton->interactable = false;
        player->wanjialiebiao.push_back(binding);
        player->shuxinglist.push_back(s);
        return s;
    }

    // An enemy with its record, appended to the enemy side.
    std::shared_ptr<Shuxing> Diren(const std::string& name, int64_t hp, int64_t atk, int64_t speed = 0) {
        auto jilu = std::make_shared<Enemyshuxing>();
        std::shared_ptr<Shuxing> s = jilu->shuxing;
        Peizhi(*s, name, hp, atk, speed);
        s->Enemyzhushuxing = jilu;
        enemy->direnliebiao.push_back(jilu);
        enemy->shuxinglist.push_back(s);
        return s;
    }

    static GameData& Cundang() { return Save::Dangqiancundang(); }

    // Both sides empty again, for the next case of a table.
    void Qingkong() {
        player->shuxinglist.clear();
        player->wanjialiebiao.clear();
        enemy->shuxinglist.clear();
    }

    void Kaishi(bool chuansongmen = false) { Shijian::Instance()->Kaishizhandou(chuansongmen); }

    // The unit whose turn it is, or none.
    std::shared_ptr<Shuxing> Dangqian() const {
        const int32_t i = zhandou->DQxingdong;
        if (i < 0 || static_cast<std::size_t>(i) >= zhandou->xingdongshuxinglist.size()) return nullptr;
        return zhandou->xingdongshuxinglist[static_cast<std::size_t>(i)];
    }

    static bool Anniuxianshi(const std::shared_ptr<Shuxing>& s) {
        const auto binding = s->Wanjiazhushuxing.lock();
        return binding && binding->anniuobjlist.front()->Button->activeSelf();
    }

    std::vector<std::string> Rizhi() const {
        return {zhandou->messageQueue.begin(), zhandou->messageQueue.end()};
    }

    bool Youhang(const std::string& hang) const {
        for (const auto& h : zhandou->messageQueue)
            if (h == hang) return true;
        return false;
    }

    int32_t Jishu(const std::string& hang) const {
        int32_t n = 0;
        for (const auto& h : zhandou->messageQueue)
            if (h == hang) ++n;
        return n;
    }

    static std::shared_ptr<Zhuangtai> Zhaozhuangtai(const Shuxing& s, int32_t id) {
        for (const auto& z : s.Zhuangtailist)
            if (z && z->Id == id) return z;
        return nullptr;
    }

    // The end panel's buttons by name, in panel order.
    std::vector<std::string> Jieshuanniu() const {
        std::vector<std::string> out;
        for (const auto& obj : zhandou->objlist)
            if (obj) out.push_back(obj->name);
        return out;
    }

    engine::Object* Jieshuanniu(const std::string& name) const {
        for (const auto& obj : zhandou->objlist)
            if (obj && obj->name == name) return obj.Get();
        return nullptr;
    }

    static bool Dianji(engine::Object* anniu) {
        if (anniu == nullptr) return false;
        engine::Object* child = anniu->Find("按钮Button");
        auto* button = child != nullptr ? child->GetComponent<engine::Button>() : nullptr;
        return button != nullptr && button->Click();
    }

    engine::Context ctx;
    Zhandou* zhandou = nullptr;
    Jisuan* jisuan = nullptr;
    Player* player = nullptr;
    Enemy* enemy = nullptr;
};
