/*
 * Ties a hero's unit to its battle buttons: the binding owns the unit, the unit points back
 * weakly, and the button methods pass over entries whose scene object is gone.
 */
#include "core/Playershuxing.h"

#include <utility>

#include "core/Shuxing.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "skills/Jinenganniu.h"

Playershuxing::Playershuxing() : shuxing(std::make_shared<Shuxing>()) {}

// A null unit is replaced by a fresh one, so Xinjian can use shuxing without a check.
Playershuxing::Playershuxing(std::shared_ptr<Shuxing> danwei)
    : shuxing(danwei != nullptr ? std::move(danwei) : std::make_shared<Shuxing>()) {}

std::shared_ptr<Playershuxing> Playershuxing::Xinjian() {
    return Xinjian(nullptr);
}

std::shared_ptr<Playershuxing> Playershuxing::Xinjian(std::shared_ptr<Shuxing> danwei) {
    auto binding = std::make_shared<Playershuxing>(std::move(danwei));
    // Possible only once a shared pointer owns the binding. The link is weak, so the caller must
    // keep the returned pointer or the unit loses its binding.
    binding->shuxing->Wanjiazhushuxing = binding;
    return binding;
}

void Playershuxing::XianshiButton(bool qiyong) {
    for (const auto& anniu : anniuobjlist) {
        if (!anniu) continue;
        if (engine::Object* obj = anniu->Button.Get()) obj->SetActive(qiyong);
    }
}

void Playershuxing::ShezhiButton(bool qiyong) {
    for (const auto& anniu : anniuobjlist) {
        if (!anniu) continue;
        engine::Object* obj = anniu->Button.Get();
        if (obj == nullptr) continue;
        if (engine::Button* button = obj->GetComponent<engine::Button>()) button->interactable = qiyong;
    }
}

void Playershuxing::QingchuAnnius() {
    engine::Scene* scene = engine::Scene::Current();
    for (const auto& anniu : anniuobjlist) {
        if (!anniu || scene == nullptr) continue;
        if (engine::Object* obj = anniu->Button.Get()) scene->Destroy(obj);
    }
    anniuobjlist.clear();
}
