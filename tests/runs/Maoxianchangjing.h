#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameData.h"
#include "core/SX.h"
#include "core/Save.h"
#include "effects/Kaijubuff.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Vector.h"
#include "runs/Nanduxuanze.h"
#include "scene/SceneBuilder.h"
#include "tests/core/SaveFixture.h"

// The town-side road into a run as the game builds it: the whole scene of the scene
// builder on a fresh data folder and slot, past its first frame, with a start-buff
// offer that counts its calls.
namespace maoxianchangjing {

class JishuKaijubuff : public Kaijubuff {
public:
    int32_t xuanbuff = 0;
    void Kaijuxuanbuff() override { ++xuanbuff; }
};

constexpr float kStep = 1.0f / 60.0f;

class Changjing {
public:
    Changjing() {
        SaveFixture::Configure(ctx);
        ctx.GetRandom().Seed(11);
        // Made before the builder asks for it, so that it is the instance.
        kaijubuff = ctx.GetScene().CreateObject("GameManager")->AddComponent<JishuKaijubuff>();
        SceneBuilder::Install(ctx.GetScene());
        nandu = Nanduxuanze::Instance();
        Zhen();
    }

    void Zhen() { ctx.GetScene().RunFrame(kStep); }

    GameData& Cundang() { return Save::Dangqiancundang(); }

    // An unlocked (or locked) roster record of a hero with its catalogue name.
    SX& Juese(int32_t id, const std::string& name, bool yijiesuo = true) {
        SX sx;
        sx.ID = id;
        sx.NAME = name;
        sx.yijiesuo = yijiesuo;
        Cundang().Jueselist.push_back(sx);
        return Cundang().Jueselist.back();
    }

    static std::string Biaoqian(const engine::Object* anniu) {
        const engine::Object* o = anniu->Find("按钮Button/名称Text");
        return o == nullptr ? std::string("<none>") : o->GetComponent<engine::Text>()->text;
    }
    static bool Dian(const engine::Object* anniu) {
        const engine::Object* o = anniu->Find("按钮Button");
        return o != nullptr && o->GetComponent<engine::Button>()->Click();
    }
    static engine::Vec2 Weizhi(const engine::Object* o) { return o->GetTransform().AnchoredPosition(); }

    // The live objects of a list of handles, those about to go left out.
    static std::vector<engine::Object*> Huode(const std::vector<engine::Ref<engine::Object>>& list) {
        std::vector<engine::Object*> out;
        for (const auto& r : list)
            if (engine::Object* o = r.Get(); o != nullptr && !o->IsPendingDestroy()) out.push_back(o);
        return out;
    }
    std::vector<std::string> Nandubiaoqian() const {
        std::vector<std::string> out;
        for (engine::Object* o : Huode(nandu->nanduanniulist)) out.push_back(Biaoqian(o));
        return out;
    }
    // The first live button of the shared list labelled `label`; nullptr when none.
    engine::Object* Nanduanniu(std::string_view label) const {
        for (engine::Object* o : Huode(nandu->nanduanniulist))
            if (Biaoqian(o) == label) return o;
        return nullptr;
    }

    // Frames until the difficulty builder is done (at most `zuiduo`); answers how many ran.
    int32_t Dengjianli(int32_t zuiduo = 100) {
        int32_t n = 0;
        while (nandu->nanduxiecheng.IsRunning() && n < zuiduo) {
            Zhen();
            ++n;
        }
        return n;
    }

    static bool Xianshizhong(const engine::Ref<engine::Object>& o) {
        return o.Get() != nullptr && o->ActiveInHierarchy();
    }

    engine::Context ctx;
    JishuKaijubuff* kaijubuff = nullptr;
    Nanduxuanze* nandu = nullptr;
};

}  // namespace maoxianchangjing
