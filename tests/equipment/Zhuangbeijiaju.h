#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameData.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "equipment/Zhuangbei.h"
#include "runs/Nanduxuanze.h"

// The equipment manager with its tip popup recorded, so the messages of a toggle can be
// read in order.
class Jiluzhuangbei : public Zhuangbei {
public:
    std::vector<std::string> tishi;

protected:
    void Tishi(std::string_view wenben) override { tishi.emplace_back(wenben); }
};

// A fresh context with the recording manager, heroes built by hand and owned items made
// from the catalogue as the game makes them: a template copy whose skills are full copies
// of the skill rows at the template's levels.
class Zhuangbeijiaju : public ::testing::Test {
protected:
    Zhuangbeijiaju() {
        ctx.GetRandom().Seed(7);
        zhuangbei = ctx.GetScene().CreateObject("GameManager")->AddComponent<Jiluzhuangbei>();
    }

    static GameData& Cundang() { return Save::Dangqiancundang(); }

    // A hero of capacity `shangxian` with every layer at rest and no variance.
    static std::shared_ptr<Shuxing> Yingxiong(int32_t id, int32_t shangxian = 1000) {
        auto s = std::make_shared<Shuxing>();
        s->Id = id;
        s->Wanjia = true;
        s->Cunhuo = true;
        s->zhuangbeishangxian = shangxian;
        s->SetGDHP(1000);
        s->SetDQHP(1000);
        s->SetGDMP(1000);
        s->SetDQMP(1000);
        s->SetGDATK(100);
        s->SetGDPERQ(1.5f);
        s->Bodongmin = s->Bodongmax = 1.0f;
        s->Zhiliaoxiaoguo = 1.0f;
        return s;
    }

    // An owned item of template `id`, appended to the slot's list.
    std::shared_ptr<Zhuangbeishuxing> Wupin(int32_t id, float beilv = 1.0f) {
        auto z = std::make_shared<Zhuangbeishuxing>(zhuangbei->zhuangbeizidian.Find(id)->Fuzhi());
        z->Beilv = beilv;
        for (Zhuangbeijineng& j : z->Zhuangbeijineng) j = Hang(j.Id, j.Level);
        Cundang().Zhuangbeilist.push_back(z);
        return z;
    }

    // A full copy of skill row `id` at `level`.
    Zhuangbeijineng Hang(int32_t id, int32_t level) const {
        Zhuangbeijineng j = zhuangbei->zhuangbeijinengzidian.Find(id)->Fuzhi();
        j.Level = level;
        return j;
    }

    void Wushuxing(bool on) { Nanduxuanze::Instance()->wushuxingmoshi = on; }

    engine::Context ctx;
    Jiluzhuangbei* zhuangbei = nullptr;
};
