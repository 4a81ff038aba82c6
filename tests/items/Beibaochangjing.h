#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Shuxing.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "items/Wupin.h"
#include "items/Wupinshuxing.h"
#include "tests/runs/Maoxianchangjing.h"

// The bag as the game builds it: the whole scene on a fresh slot past its first frame,
// with helpers for heroes, bag entries, the tip popup and the window's rows.
namespace beibaochangjing {

class Changjing : public maoxianchangjing::Changjing {
public:
    Wupin* wupin = Wupin::Instance();
    Zhandou* zhandou = Zhandou::Instance();

    // A hero's unit in a fight: 1000 HP, 500 MP, potion efficiency 1.5, at full health.
    static std::shared_ptr<Shuxing> Danwei(int32_t id, const std::string& name) {
        auto u = std::make_shared<Shuxing>();
        u->Id = id;
        u->Name = name;
        u->Wanjia = true;
        u->Yaoxiao = 1.5f;
        u->SetGDHP(1000);
        u->SetGDMP(500);
        u->SetDQHP(1000);
        return u;
    }

    // The first entry of `id` in the current bag after adding `n` of it.
    Wupinshuxing& Fang(int32_t id, int64_t n, int32_t level = 0) {
        wupin->Tianjiawupin(id, n, level);
        Wupinshuxing* w = Tiaomu(id);
        EXPECT_NE(w, nullptr) << id;
        return *w;
    }
    Wupinshuxing* Tiaomu(int32_t id) {
        for (Wupinshuxing& w : wupin->Wupinlist())
            if (w.Id == id) return &w;
        return nullptr;
    }
    int64_t Shuliang(int32_t id) { return wupin->Zongshuliang(id); }

    // The tip popup's text while it shows, else empty; Qingtishi closes it.
    std::string Tishi() const {
        return zhandou->Tishibeijingobj->activeSelf() ? zhandou->Tishitext->text : std::string();
    }
    void Qingtishi() const {
        zhandou->Tishibeijingobj->SetActive(false);
        zhandou->Tishitext->text.clear();
    }

    // A run (and a fight) in progress; the run start shows the battle screen and its bar.
    void Youxi(bool youxikaishi, bool zhandoukaishi = false) const {
        zhandou->youxikaishi = youxikaishi;
        zhandou->zhandoukaishi = zhandoukaishi;
        if (youxikaishi)
            for (engine::Object* o = wupin->kuaijiecontent.Get(); o != nullptr; o = o->GetParent())
                o->SetActive(true);
    }

    static std::string Wenzi(const engine::Object* o, const char* path) {
        const engine::Object* c = o->Find(path);
        return c == nullptr ? std::string("<none>") : c->GetComponent<engine::Text>()->text;
    }
    static bool Dianji(const engine::Object* o, const char* path) {
        const engine::Object* c = o == nullptr ? nullptr : o->Find(path);
        return c != nullptr && c->GetComponent<engine::Button>()->Click();
    }
    // The name labels of the rows that stay, in row order.
    std::vector<std::string> Hangming() const {
        std::vector<std::string> out;
        for (engine::Object* o : Huode(wupin->wupinobjliebiao)) out.push_back(Wenzi(o, "物品名称Text"));
        return out;
    }
};

}  // namespace beibaochangjing
