/*
 * Builds the altar's panel of monster rows and trades the plot's holy points for changes of spawn
 * weight. Opening the panel collects the eligible ids, clones one row for each and binds its
 * buttons and input field to that id. Every click or edit then looks up the plot and the saved
 * record, passes through the same pricing check and refreshes the point text. The weight lives in
 * the saved record as a float but is priced and shown as a whole number.
 */
#include "homebase/Guanghuijitan.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/Baohejisuan.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "core/Wenjian.h"
#include "engine/Button.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Num.h"
#include "engine/Scene.h"
#include "homebase/Jiayuan.h"
#include "homebase/Kongbaijiayuan.h"
#include "homebase/Kongdi.h"
#include "homebase/Kongdiid.h"
#include "runs/Guaiwubiao.h"
#include "runs/Guaiwuliebiaoscripts.h"

using engine::Format;

namespace {

constexpr float kHangju = 120.0f;
// Below this many rows the list keeps its full height.
constexpr int kManhang = 7;

// A weight as the whole number every cost is counted in: saved weights can be anything
// a file holds, NaN and values past the 32-bit range included.
int32_t Zhengshu(float quanzhong) {
    return engine::TruncToInt32(quanzhong);
}

// Clones a template under a parent. When the template, the parent or the scene is missing it logs
// `shenme` and returns null, so callers must test the result and leave that part out.
engine::Object* Fuzhi(engine::Object* muban, engine::Object* parent, const char* shenme) {
    engine::Scene* scene = engine::Scene::Current();
    if (muban == nullptr || parent == nullptr || scene == nullptr) {
        engine::Log::Warning(std::string("Guanghuijitan: no ") + shenme + " to build the altar panel with");
        return nullptr;
    }
    return scene->Instantiate(*muban, parent);
}

}  // namespace

std::vector<int32_t> Guanghuijitan::Huoququanzhong() const {
    const Guaiwuliebiaoscripts* guaiwu = Guaiwuliebiaoscripts::Instance();
    GameData& slot = Save::Dangqiancundang();
    const auto* chi = guaiwu->shengchengzidian.Find(slot.DQshijie);
    if (chi == nullptr) {
        engine::Log::Warning(
            Format::Compose("当前世界 {0} 没有生成敌人配置", static_cast<int32_t>(slot.DQshijie)));
        return {};
    }
    std::vector<int32_t> ids;
    // The pool order sets the row order. A pool the world does not have is passed over.
    for (int32_t hao : {Guaiwubiao::Qianqichi, Guaiwubiao::Houqichi}) {
        const std::vector<int32_t>* liebiao = chi->Find(hao);
        if (liebiao == nullptr) continue;
        for (int32_t id : *liebiao) {
            // A monster in both pools keeps the place of its first appearance.
            if (std::find(ids.begin(), ids.end(), id) != ids.end()) continue;
            // A row without its catalogue monster or saved record could neither be named
            // nor changed.
            if (guaiwu->guaiwuzidian.Find(id) == nullptr) {
                engine::Log::Warning("Guanghuijitan: no catalogue monster of id " + std::to_string(id));
                continue;
            }
            if (Guaiwuliebiaoscripts::Cundangjilu(slot, id) == nullptr) {
                engine::Log::Warning("Guanghuijitan: no saved monster of id " + std::to_string(id));
                continue;
            }
            ids.push_back(id);
        }
    }
    return ids;
}

// The price is the growth in distance from the catalogue weight. With a catalogue weight of 100,
// going from 100 to 103 costs 3, and going on to 101 costs 1 - 3 = -2, a refund of 2. Moving from
// 98 to 102 costs nothing, as both are 2 away. On refusal neither the plot nor the record is
// changed.
bool Guanghuijitan::TryChangeQuanzhong(Guaiwushuxing& difang, int32_t newQuanzhong, Kongdi& kongdi) const {
    // A weight cannot go below 1, so no monster can be removed from the pool here.
    if (newQuanzhong <= 0) return false;
    const Guaiwushuxing* hang = Guaiwuliebiaoscripts::Instance()->guaiwuzidian.Find(difang.Id);
    if (hang == nullptr) {
        engine::Log::Warning("Guanghuijitan: no catalogue monster of id " + std::to_string(difang.Id));
        return false;
    }
    // Whole 32-bit numbers, so the distances below cannot leave the 64-bit range.
    const int64_t base = Zhengshu(hang->Quanzhong);
    const int64_t old = Zhengshu(difang.Quanzhong);
    const int64_t cost = std::llabs(newQuanzhong - base) - std::llabs(old - base);
    const int64_t nengliang = kongdi.Nengliang;
    // Only a real cost is checked against the points, so a refund or a free change goes through
    // even with none left.
    if (cost > 0 && nengliang < cost) return false;
    // Subtracting a negative cost adds the refund, and the result saturates at the 32-bit limits
    // of the field.
    kongdi.Nengliang = Baohejisuan::Int32(nengliang - cost);
    difang.Quanzhong = static_cast<float>(newQuanzhong);
    return true;
}

void Guanghuijitan::Xianshinengliang(Kongdi& kongdi) {
    engine::Text* text = Nengliangtext.Get();
    if (text == nullptr) return;
    text->text = Format::Compose("剩余神圣点:{0}\n可调整敌方出现的权重", kongdi.Nengliang);
}

Guanghuijitan::Mubiao Guanghuijitan::Zhaomubiao(int32_t id) {
    Kongdi* kongdi = Jiayuan::Instance()->DQkongdi();
    // A row can still be clicked after another plot was opened. Without this test its change would
    // be charged to that plot's Nengliang.
    if (kongdi == nullptr || kongdi->Id != Kongdiid::Guanghuijitan) return {};
    Guaiwushuxing* difang = Guaiwuliebiaoscripts::Cundangjilu(Save::Dangqiancundang(), id);
    if (difang == nullptr) {
        engine::Log::Warning("Guanghuijitan: no saved monster of id " + std::to_string(id));
        return {};
    }
    // Both pointers lead into slot data, so they are for use within the current action only and
    // must not be stored.
    return {.kongdi = kongdi, .difang = difang};
}

// One click on plus or minus. At weight 1 a minus step asks for 0, which is refused, and the field
// shows 1 again.
void Guanghuijitan::Buzhi(int32_t id, engine::InputField* shuru, int32_t fangxiang) {
    const Mubiao m = Zhaomubiao(id);
    if (m.difang == nullptr) return;
    const int32_t w = Zhengshu(m.difang->Quanzhong);
    // At the 32-bit edge a step saturates instead of wrapping to the other end.
    const int32_t xin = Baohejisuan::Int32(static_cast<int64_t>(w) + fangxiang);
    const bool jieshou = TryChangeQuanzhong(*m.difang, xin, *m.kongdi);
    // Set without notifying, so that showing the number does not run Shuru and price the same
    // change a second time.
    if (shuru != nullptr) shuru->SetTextWithoutNotify(std::to_string(jieshou ? xin : w));
    Xianshinengliang(*m.kongdi);
}

void Guanghuijitan::Shuru(int32_t id, engine::InputField* shuru, const std::string& text) {
    // An empty field or a lone minus sign is a number still being typed, so it is left alone and
    // not overwritten with the old weight.
    if (text.empty() || text == "-") return;
    const Mubiao m = Zhaomubiao(id);
    if (m.difang == nullptr) return;
    // Runs on each edit, and each one is priced by itself. The prices add up to that of the final
    // number: with a catalogue weight of 10, typing 12 first sets 1 for 9 points, then 12 for 2 -
    // 9 = -7, in total 2.
    if (const std::optional<int32_t> xin = Format::ParseInt32(text)) {
        const int32_t w = Zhengshu(m.difang->Quanzhong);
        if (!TryChangeQuanzhong(*m.difang, *xin, *m.kongdi) && shuru != nullptr)
            shuru->SetTextWithoutNotify(std::to_string(w));
    }
    Xianshinengliang(*m.kongdi);
}

void Guanghuijitan::Dakaijiemian(Kongdi& kongdi) {
    // The previous rows are destroyed and their handles dropped first, so reopening the panel does
    // not stack new rows on old ones.
    for (engine::Ref<engine::Object>& o : objlist) {
        if (engine::Object* obj = o.Get()) obj->Destroy();
    }
    objlist.clear();
    Kongbaijiayuan* kongbai = Kongbaijiayuan::Instance();
    // Has to come before the panel is read on the next line, since everything below is built under
    // it.
    kongbai->Chuangjianjiemian(kongdi);
    engine::Object* mianban = kongbai->Kongbaijiemian.Get();

    const std::vector<int32_t> ids = Huoququanzhong();
    Wenjian* wenjian = Wenjian::Instance();

    if (engine::Object* wenben = Fuzhi(wenjian->wenben.Get(), mianban, "text template")) {
        wenben->GetTransform().SetSizeDelta({750.0f, 150.0f});
        wenben->GetTransform().SetAnchoredPosition({0.0f, -75.0f});
        if (engine::Text* t = wenben->FindComponent<engine::Text>("文本text")) {
            t->fontSizeMax = 45.0f;
            t->alignment = engine::TextAlignment::Left;
            Nengliangtext = t;
        }
    }

    // Stays null without a scroll view. The first row then cannot be cloned and the loop stops,
    // leaving the panel without rows.
    engine::Object* content = nullptr;
    if (engine::Object* gundong = Fuzhi(wenjian->gundongshitu.Get(), mianban, "scroll-view template")) {
        content = gundong->Find("Viewport/Content");
        if (content != nullptr) content->GetTransform().SetAnchoredPosition({0.0f, 0.0f});
    }

    const Guaiwuliebiaoscripts* guaiwu = Guaiwuliebiaoscripts::Instance();
    int n = 0;
    for (int32_t id : ids) {
        const Guaiwushuxing* hang = guaiwu->guaiwuzidian.Find(id);
        const Guaiwushuxing* difang = Guaiwuliebiaoscripts::Cundangjilu(Save::Dangqiancundang(), id);
        if (hang == nullptr || difang == nullptr) continue;
        engine::Object* row = Fuzhi(wenjian->jiajianshuru.Get(), content, "plus-minus input template");
        if (row == nullptr) break;
        objlist.emplace_back(row);
        ++n;
        // n was already raised, so the first row sits at 70 - 120 = -50 and the second at -170.
        row->GetTransform().SetAnchoredPosition({0.0f, 70.0f - static_cast<float>(n) * kHangju});
        if (engine::Text* t = row->FindComponent<engine::Text>("名称text")) t->text = hang->Name;
        engine::InputField* shuru = row->FindComponent<engine::InputField>("自定义数量");
        // Weak: the field's own listener holds it, and a strong handle there would keep the row alive.
        const engine::WeakRef<engine::InputField> shururef = shuru;
        if (shuru != nullptr) {
            shuru->contentType = engine::InputContentType::IntegerNumber;
            // Six characters keep a typed weight at 999999 or less, which a float stores exactly.
            shuru->characterLimit = 6;
            shuru->SetTextWithoutNotify(std::to_string(Zhengshu(difang->Quanzhong)));
            shuru->onValueChanged.AddListener(
                [this, id, shururef](const std::string& text) { Shuru(id, shururef.Get(), text); });
        }
        if (auto* b = row->FindComponent<engine::Button>("增加button"))
            b->onClick.AddListener([this, id, shururef] { Buzhi(id, shururef.Get(), 1); });
        if (auto* b = row->FindComponent<engine::Button>("减少button"))
            b->onClick.AddListener([this, id, shururef] { Buzhi(id, shururef.Get(), -1); });
    }
    if (content != nullptr) {
        engine::Transform& t = content->GetTransform();
        // Six rows would need 6 * 120 + 80 = 800, the fixed height, so the list starts to grow
        // with the seventh row, at 920.
        const float gao = n < kManhang ? 800.0f : static_cast<float>(n) * kHangju + 80.0f;
        t.SetSizeDelta({t.SizeDelta().x, gao});
    }
    // Comes after the build, because the text it fills may have been created only above.
    Xianshinengliang(kongdi);
}

void Guanghuijitan::VisitReferences(engine::ReferenceVisitor& visitor) {
    for (engine::Ref<engine::Object>& o : objlist) visitor(o);
    visitor(Nengliangtext);
}
