/*
 * Builds a panel of buttons from a fixed table in which each entry pairs a caption with a test on
 * the current save and an action. A click on the outing button shows the panel and rebuilds its
 * list, and a click on an entry runs that entry's action on this component. The list of made
 * buttons serves twice: the next build destroys what it holds, and its size places each new
 * button.
 */
#include "runs/Waichu.h"

#include <functional>
#include <string>

#include "core/GameData.h"
#include "core/Save.h"
#include "core/Wenjian.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "items/Juwaishangdian.h"
#include "runs/Migongditu.h"
#include "runs/Shijieleixing.h"

namespace {

void Xianshi(const engine::Ref<engine::Object>& mianban) {
    if (engine::Object* o = mianban.Get()) o->SetActive(true);
}

// The first world and the six planets from Chihunxing to Guanghuixing.
bool Youshenxiang(const GameData& cundang) {
    using S = Shijieleixing;
    // The range test relies on the order of the enum: a world inserted between the two end planets
    // would get this entry as well.
    const S shijie = cundang.DQshijie;
    return shijie == S::Yuanshishijie || (shijie >= S::Chihunxing && shijie <= S::Guanghuixing);
}

bool Youchitang(const GameData& cundang) {
    return cundang.DQshijie == Shijieleixing::Yuanshishijie;
}

bool Youshangdian(const GameData& cundang) {
    return cundang.Jiesuojuwaishangdian;
}

// Both members are plain function pointers, so the table's lambdas can't capture; the component
// reaches an action as its argument at click time.
struct Rukou {
    const char* name;
    bool (*xianshi)(const GameData&);
    void (*dongzuo)(Waichu&);
};

// The menu's entries in the order they are listed.
constexpr Rukou kRukou[] = {
    {"神像", Youshenxiang, [](Waichu& w) { Xianshi(w.shenxiangbeijing); }},
    {"池塘", Youchitang, [](Waichu& w) { Xianshi(w.chitangbeijing); }},
    {"商店", Youshangdian, [](Waichu& w) { w.Dakaijuwaishangdian(); }},
};

// Empty handles are skipped, and the list is emptied so that a second call doesn't destroy the
// same objects again.
void Xiaohuiliebiao(std::vector<engine::Ref<engine::Object>>& liebiao) {
    for (engine::Ref<engine::Object>& o : liebiao)
        if (engine::Object* obj = o.Get()) obj->Destroy();
    liebiao.clear();
}

}  // namespace

void Waichu::Start() {
    // The buttons hold this component weakly: a strong handle back would keep both alive.
    const engine::WeakRef<Waichu> self = this;
    if (engine::Button* b = waichubutton.Get()) {
        b->onClick.AddListener([self] {
            if (Waichu* w = self.Get()) w->Dianjiwaichu();
        });
    }
}

void Waichu::Dianjiwaichu() {
    Xianshi(waichubeijing);
    Xinjian();
}

void Waichu::Xinjian() {
    Xiaohuiliebiao(anniuobjlist);
    // Both lists are emptied before the check below, so a missing panel or template leaves no old
    // buttons behind.
    if (Migongditu* migong = Migongditu::Instance()) Xiaohuiliebiao(migong->yidongobjlist);
    Xianshi(waichubeijing);

    engine::Object* mianban = waichubeijing.Get();
    Wenjian* wenjian = Wenjian::Instance();
    const engine::Object* muban = wenjian != nullptr ? wenjian->anniu.Get() : nullptr;
    engine::Scene* scene = GetScene();
    if (mianban == nullptr || muban == nullptr || scene == nullptr) {
        engine::Log::Warning("Waichu: the outing menu has no panel or button template");
        return;
    }
    const GameData& cundang = Save::Dangqiancundang();
    const engine::WeakRef<Waichu> self = this;
    for (const Rukou& rukou : kRukou) {
        // A skipped entry takes no slot, so the entries after it move up.
        if (!rukou.xianshi(cundang)) continue;
        engine::Object* obj = scene->Instantiate(*muban, mianban);
        obj->name = rukou.name;
        if (auto* text = obj->FindComponent<engine::Text>("按钮Button/名称Text")) text->text = rukou.name;
        if (auto* button = obj->FindComponent<engine::Button>("按钮Button")) {
            const auto dongzuo = rukou.dongzuo;
            button->onClick.AddListener([self, dongzuo] {
                if (Waichu* w = self.Get()) dongzuo(*w);
            });
        }
        anniuobjlist.emplace_back(obj);
        // Counted after the insertion, so n starts at 1. On a planet with the shop unlocked, the
        // pond is skipped: the statue lands at y = -500 and the shop at y = -600.
        const auto n = static_cast<float>(anniuobjlist.size());
        obj->GetTransform().EnsureRect();
        obj->GetTransform().SetAnchoredPosition({0.0f, -100.0f * n - 400.0f});
        // Each new button goes in front of the earlier ones, so the sibling order ends up the
        // reverse of anniuobjlist.
        obj->SetAsFirstSibling();
    }
}

void Waichu::Dakaijuwaishangdian() {
    if (Juwaishangdian* shangdian = Juwaishangdian::Instance()) shangdian->Dakaishangdian();
}

void Waichu::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(waichubutton);
    visitor(waichubeijing);
    visitor(shenxiangbeijing);
    visitor(chitangbeijing);
    for (engine::Ref<engine::Object>& o : anniuobjlist) visitor(o);
}
