#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/Zhandou.h"
#include "battle/Zhudongjineng.h"
#include "core/Fanhuishuju.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "effects/Zhuangtai.h"
#include "engine/Scene.h"
#include "skills/Choujiang.h"
#include "skills/Jineng.h"
#include "tests/battle/Zhandoujiaju.h"
#include "tests/core/Cejiaobeidong.h"

// A hero caster against neutral targets, for the heroes' own skills: the hero has 10 000
// HP, 1 000 mana (full), 100 ATK, 200 MAG and 10 DEF, speed 10, an effect bonus of exactly
// 1 and no other bonus and no critical hits; each enemy has 100 000 HP, no armour or
// resistance, speed 5 and no attack. Variance is pinned to 1 everywhere and the generator
// is seeded. Every hit any unit takes is recorded with its target, kind and raw amount.
class Yingxiongjiaju : public Zhandoujiaju {
public:
    struct Daji {
        std::string mubiao;
        Shanghaileixing leixing;
        int64_t yuanshi;
        bool baoji;
        bool operator==(const Daji&) const = default;
    };

protected:
    Yingxiongjiaju()
        : Zhandoujiaju([](engine::Scene& scene) {
              scene.CreateObject("GameManager")->AddComponent<Cejiaobeidong>();
          }) {
        beidong = dynamic_cast<Cejiaobeidong*>(Beidong::Instance());
        beidong->daan = [this](Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                               const Mubiao& m) -> std::optional<Fanhuishuju> {
            if (chufa == Chufa::Shoudaoshanghai && jichu && m.Jieguo != nullptr && !m.Jieguo->empty() &&
                !m.Jieguo->front().Chixushanghai) {
                const Fanhuishuju& r = m.Jieguo->front();
                daji.push_back({jichu->Name, r.Shanghaileixing, r.Yuanshi, r.Baoji});
            }
            return Fanhuishuju();
        };
        Chongxin();
    }

    // Fresh units and a fresh fight with `direnshu` enemies, the hero to act.
    void Chongxin(int direnshu = 1) {
        Qingkong();
        daji.clear();
        yingxiong = Yingxiong("勇者", 10000, 100, 10);
        yingxiong->SetGDMAG(200);
        yingxiong->SetGDDEF(10);
        yingxiong->SetGDMP(1000);
        yingxiong->Jinengxiaoguo = 1.0f;
        yingxiong->Hudunjiacheng = 1.0f;
        diren.clear();
        for (int i = 0; i < direnshu; ++i) {
            auto d = Diren("怪" + std::to_string(i + 1), 100000, 0, 5);
            d->Hudunjiacheng = 1.0f;
            diren.push_back(d);
        }
        Kaishi();
        yingxiong->SetDQMP(1000);
        zhandou->messageQueue.clear();
        daji.clear();
    }

    // The hero's own copy of a catalogue row at a level, with no extra levels.
    static std::shared_ptr<::Jineng> Jineng(int32_t id, int32_t level = 1) {
        auto j = std::make_shared<::Jineng>(*Choujiang::Instance()->Huoqujineng(id));
        j->Level = level;
        j->Juwaishengji = 0;
        return j;
    }

    // A recast by the hero: nothing paid, no hand-on, the same effect.
    bool Chongfang(const std::shared_ptr<::Jineng>& j) {
        return Zhudongjineng::Instance()->Jineng(nullptr, yingxiong, j, false);
    }
    // An active use by the hero (refusals, mana, cooldown and the hand-on apply).
    bool Zhudong(const std::shared_ptr<::Jineng>& j) {
        return Zhudongjineng::Instance()->Jineng(nullptr, yingxiong, j, true);
    }

    // The hits the enemies took, in order (an active use hands on, and the enemies' own
    // attacks on the hero follow).
    std::vector<Daji> Direndaji() const {
        std::vector<Daji> out;
        for (const Daji& d : daji)
            if (d.mubiao != yingxiong->Name) out.push_back(d);
        return out;
    }

    std::string Zuihou() const { return zhandou->messageQueue.empty() ? "" : zhandou->messageQueue.back(); }
    std::string Tishi() const {
        return zhandou->Tishibeijingobj->activeSelf() ? zhandou->Tishitext->text : std::string();
    }

    Cejiaobeidong* beidong = nullptr;
    std::shared_ptr<Shuxing> yingxiong;
    std::vector<std::shared_ptr<Shuxing>> diren;
    std::vector<Daji> daji;
};
