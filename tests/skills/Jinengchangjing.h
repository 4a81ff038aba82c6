#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Zhudongjineng.h"
#include "core/Fanhuishuju.h"
#include "core/Mubiao.h"
#include "core/Player.h"
#include "core/Playershuxing.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "effects/Beidong.h"
#include "effects/Chufa.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "scene/SceneBuilder.h"
#include "skills/Jineng.h"
#include "skills/Jinenganniu.h"
#include "skills/SkillClass.h"
#include "tests/core/SaveFixture.h"

// A run's skill screens as the game builds them: the whole scene of the scene builder on
// a fresh data folder and slot, with recording stand-ins for the two trigger dispatchers
// and the cast, and heroes set up as the hero choice sets them up.
namespace jinengchangjing {

// One call of a dispatcher: which one, the trigger, the skill record named and the
// removal flag.
struct Tongzhi {
    std::string laiyuan;  // "beidong" or "zhudong"
    Chufa chufa;
    const Jineng* jineng;
    bool yichu;
    friend bool operator==(const Tongzhi&, const Tongzhi&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Tongzhi& t) {
    return os << t.laiyuan << " " << static_cast<int32_t>(t.chufa) << " " << t.jineng << " "
              << (t.yichu ? "yichu" : "");
}

// A press of a battle button as the cast saw it.
struct Anxia {
    std::shared_ptr<Jinenganniu> anniu;
    Shuxing* jichu;
    bool chuanrujineng;
    bool zhudongshiyong;
};

struct Jilu {
    std::vector<Tongzhi> tongzhi;
    std::vector<Anxia> anxia;
};

class JiluBeidong : public Beidong {
public:
    Jilu* jilu = nullptr;
    std::optional<Fanhuishuju> Chufabeidong(Chufa chufa, const std::shared_ptr<Shuxing>&, const Mubiao&,
                                            bool yichujineng, Jineng* gudingjineng) override {
        if (jilu != nullptr) jilu->tongzhi.push_back({"beidong", chufa, gudingjineng, yichujineng});
        return Fanhuishuju();
    }
};

class JiluZhudongjineng : public Zhudongjineng {
public:
    Jilu* jilu = nullptr;
    bool Jineng(const std::shared_ptr<Jinenganniu>& jinenganniu, const std::shared_ptr<Shuxing>& jichu,
                const std::shared_ptr<::Jineng>& chuanrujineng, bool Zhudongshiyong) override {
        if (jilu != nullptr)
            jilu->anxia.push_back({jinenganniu, jichu.get(), chuanrujineng != nullptr, Zhudongshiyong});
        return false;
    }
    Fanhuishuju Zhudongbeidong(Chufa chufa, const std::shared_ptr<Shuxing>&, const Mubiao&, bool yichujineng,
                               ::Jineng* gudingjineng) override {
        if (jilu != nullptr) jilu->tongzhi.push_back({"zhudong", chufa, gudingjineng, yichujineng});
        return Fanhuishuju();
    }
};

constexpr float kStep = 1.0f / 60.0f;

class Changjing {
public:
    Changjing() {
        SaveFixture::Configure(ctx);
        ctx.GetRandom().Seed(7);
        SceneBuilder::Install(ctx.GetScene());
        // Installed before anything asks for the dispatchers, so they are the instances.
        auto* beidong = ctx.GetScene().CreateObject("GameManager")->AddComponent<JiluBeidong>();
        beidong->jilu = &jilu;
        auto* zhudong = ctx.GetScene().CreateObject("GameManager")->AddComponent<JiluZhudongjineng>();
        zhudong->jilu = &jilu;
        skill = SkillClass::Instance();
        Zhen();
    }

    void Zhen() { ctx.GetScene().RunFrame(kStep); }

    // A hero as the hero choice makes one: its binding, 5 passive places, 3 offers per
    // draw, 1 skill point, growth 1; in the party.
    std::shared_ptr<Shuxing> Yingxiong(int32_t id = 0) {
        auto binding = Playershuxing::Xinjian();
        std::shared_ptr<Shuxing> u = binding->shuxing;
        u->Wanjia = true;
        u->Cunhuo = true;
        u->Id = id;
        u->beidongshangxian = 5;
        u->Dancishuaxinjinengshu = 3;
        u->Jinengdian = 1;
        u->shuxingchengzhanglv = 1.0f;
        Player::Instance()->wanjialiebiao.push_back(binding);
        Player::Instance()->shuxinglist.push_back(u);
        return u;
    }

    std::shared_ptr<Shuxing> Diren() {
        auto u = std::make_shared<Shuxing>();
        u->Cunhuo = true;
        u->Id = 10005;
        u->beidongshangxian = 5;
        u->Jinengdian = 5;
        u->shuxingchengzhanglv = 1.0f;
        return u;
    }

    GameData& Cundang() { return Save::Dangqiancundang(); }

    engine::Object* Ming(std::string_view name) { return ctx.GetScene().FindByName(name); }

    // The learn window's entries of a unit, in the order built.
    static std::vector<engine::Object*> Tiaomu(const Shuxing& u) {
        std::vector<engine::Object*> out;
        for (const auto& obj : u.xuexijinengobjliebiao)
            if (engine::Object* o = obj.Get()) out.push_back(o);
        return out;
    }
    // The entry of the skill `id` (entries are named after the skill).
    engine::Object* Tiaomu(const Shuxing& u, const Jineng& jineng) {
        for (engine::Object* o : Tiaomu(u))
            if (o->name == jineng.Name && !o->IsPendingDestroy()) return o;
        return nullptr;
    }
    static std::string Biaoqian(engine::Object* tiaomu) {
        engine::Object* text = tiaomu->Find("选择button/Text");
        return text == nullptr ? std::string("<none>") : text->GetComponent<engine::Text>()->text;
    }
    static bool Dian(engine::Object* obj, std::string_view path) {
        engine::Object* child = path.empty() ? obj : obj->Find(path);
        if (child == nullptr) return false;
        engine::Button* button = child->GetComponent<engine::Button>();
        return button != nullptr && button->Click();
    }

    engine::Context ctx;
    Jilu jilu;
    SkillClass* skill = nullptr;
};

// A skill with one flat and one percentage gain per level above the first.
inline std::shared_ptr<Jineng> Jinengjilu(int32_t id,
                                          Jinengzhudongbeidong beidong = Jinengzhudongbeidong::Zhudong,
                                          int32_t dengjishangxian = 1000000) {
    return std::make_shared<Jineng>(Jinengcanshu{
        .id = id,
        .name = "技能" + std::to_string(id),
        .beidong = beidong,
        .zengjiashuxingzhonglei = {{shuxingleixing::Atk, 100, 0.0f}, {shuxingleixing::Def, 0, 0.01f}},
        .dengjishangxian = dengjishangxian,
    });
}

}  // namespace jinengchangjing
