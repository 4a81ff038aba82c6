/*
 * Grants and trains a slot's masteries and shows them in panels borrowed from Choujiang. A grant
 * either copies a catalogue row into the slot or goes through Zengjiajingyan, where levels rise.
 * The views read the live slot's list: the button wired in Start builds the rows, and a click on a
 * row opens its details. The catalogue is only read here, so the changing state is the slot's own.
 */
#include "homebase/Zhihuijinengliebiao.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Baohejisuan.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "core/Wenjian.h"
#include "engine/Button.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Num.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "homebase/Zhihuibiao.h"
#include "skills/Choujiang.h"

Zhihuijinengliebiao::Zhihuijinengliebiao() : zhihuizidian(Zhihuibiao::Jianli()) {}

// The need is taken again after each step because it grows with the level. From level 1 with no
// experience, 3500 points pay 1000 for level 2 and 2000 for level 3, and the remaining 500 stay,
// being short of 3000. A record at level 0 needs nothing and rises to 1 even when 0 is added.
void Zhihuijinengliebiao::Zengjiajingyan(Zhihuijineng* jineng, int64_t shuzhi) {
    if (jineng == nullptr || jineng->Leixing == Zhihuileixing::Wu) return;
    jineng->Exp = Baohejisuan::Jia(jineng->Exp, shuzhi);
    // Below the cap of 10000 the need stays within 32 bits; a damaged cap above it still
    // computes the need in 64 bits rather than wrapping.
    while (jineng->Level < jineng->Dengjishangxian) {
        const int64_t xuyao = static_cast<int64_t>(jineng->Level) * Meijijingyan;
        if (jineng->Exp < xuyao) break;
        jineng->Exp -= xuyao;
        ++jineng->Level;
    }
}

// Trains the first record of the kind and leaves a later duplicate alone. At level 3 with 1000
// experience, 2000 are missing, so the gain is 500 + 200 = 700. The answer points into the slot's
// vector, so a later grant that appends a record can leave it dangling; use it at once.
Zhihuijineng* Zhihuijinengliebiao::Tianjiajineng(Zhihuileixing leixing, GameData* cundang) {
    GameData& slot = cundang != nullptr ? *cundang : Save::Dangqiancundang();
    for (Zhihuijineng& jineng : slot.Zhihuilist) {
        if (jineng.Leixing != leixing) continue;
        const int64_t xuyao = static_cast<int64_t>(jineng.Level) * Meijijingyan;
        // Stays at 500 when the experience already covers the need, as it can at the level cap.
        int64_t shuzhi = 500;
        if (jineng.Exp < xuyao) {
            // A tenth of the missing experience, in single precision and cut toward zero.
            const float bufen = static_cast<float>(xuyao - jineng.Exp) * 0.1f;
            shuzhi =
                Baohejisuan::Xianzhi<int64_t>(Baohejisuan::Jia(500, engine::TruncToInt64(bufen)), 500, 10000);
        }
        Zengjiajingyan(&jineng, shuzhi);
        return &jineng;
    }
    const Zhihuijineng* hang = zhihuizidian.Find(leixing);
    if (hang == nullptr) return nullptr;
    // Works on a copy, so that later training of the slot's record does not alter the catalogue.
    Zhihuijineng xin = hang->Fuzhi();
    xin.Level = 1;
    slot.Zhihuilist.push_back(std::move(xin));
    return &slot.Zhihuilist.back();
}

void Zhihuijinengliebiao::Start() {
    engine::Object* obj = zhihuibuttonobj.Get();
    engine::Button* button = obj != nullptr ? obj->GetComponent<engine::Button>() : nullptr;
    if (button != nullptr) button->onClick.AddListener([this] { Chuangjianzhihuijineng(); });
}

// The object switched here carries the button but not this component's own update, so it can be
// shown again once a hero exists.
void Zhihuijinengliebiao::Update(float /*dt*/) {
    if (engine::Object* obj = zhihuibuttonobj.Get())
        obj->SetActive(!Save::Dangqiancundang().Jueselist.empty());
}

void Zhihuijinengliebiao::Chuangjianzhihuijineng() {
    Choujiang* choujiang = Choujiang::Instance();
    choujiang->Xiaohui();
    engine::Object* content = choujiang->content.Get();
    Wenjian* wenjian = Wenjian::Instance();
    engine::Object* muban = wenjian != nullptr ? wenjian->anniu.Get() : nullptr;
    if (content == nullptr || muban == nullptr) {
        engine::Log::Warning("Zhihuijinengliebiao: the list area or the button template is missing");
        return;
    }
    const std::vector<Zhihuijineng>& list = Save::Dangqiancundang().Zhihuilist;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A kind without a catalogue row (a damaged file) shows the record's own name.
        const Zhihuijineng* hang = zhihuizidian.Find(list[i].Leixing);
        const std::string name = hang != nullptr ? hang->Name : list[i].Name;
        engine::Object* row = GetScene()->Instantiate(*muban, content);
        row->name = name;
        // The place follows from the panel's count after this append, not from `i`. Counts 1 to 4
        // fill the first line from x = -280 in steps of 180; count 5 starts the next at (-280,
        // -150).
        choujiang->objlist.emplace_back(row);
        const std::size_t n = choujiang->objlist.size();
        row->GetTransform().EnsureRect();
        row->GetTransform().SetAnchoredPosition({static_cast<float>((n - 1) % 4) * 180.0f - 280.0f,
                                                 -static_cast<float>((n - 1) / 4) * 100.0f - 50.0f});
        if (engine::Object* o = row->Find("按钮Button/名称Text")) {
            if (auto* t = o->GetComponent<engine::Text>())
                t->text = name + "\n" + std::to_string(list[i].Level);
        }
        if (engine::Object* o = row->Find("按钮Button")) {
            if (auto* b = o->GetComponent<engine::Button>()) {
                // Read at the click: the record is the slot's, which may have changed.
                b->onClick.AddListener([this, i] {
                    // An index is kept instead of a reference, which a growing list would
                    // invalidate. If the list is now too short, the click does nothing.
                    const std::vector<Zhihuijineng>& dangqian = Save::Dangqiancundang().Zhihuilist;
                    if (i < dangqian.size()) Chakanzhihuijineng(dangqian[i]);
                });
            }
        }
    }
    const std::size_t n = choujiang->objlist.size();
    content->GetTransform().EnsureRect();
    // Whole-number division adds height a line at a time: 30 to 33 entries start at 800, and the
    // step to 900 comes at 33.
    content->GetTransform().SetHeight(n <= 29 ? 700.0f : static_cast<float>((n - 29) / 4) * 100.0f + 800.0f);
}

// Name and description come from the record itself, whereas the list prefers the catalogue's name.
// The cap is printed only below 10000; otherwise the last line stays empty.
void Zhihuijinengliebiao::Chakanzhihuijineng(const Zhihuijineng& jineng) {
    Choujiang* choujiang = Choujiang::Instance();
    if (engine::Object* o = choujiang->chakanbaowuobj.Get()) o->SetActive(true);
    engine::Text* t = choujiang->chakanbaowut.Get();
    if (t == nullptr) return;
    const std::string shangxian = jineng.Dengjishangxian < 10000
                                      ? engine::Format::Compose("等级上限{0}", jineng.Dengjishangxian)
                                      : std::string();
    t->text = engine::Format::Compose("{0}\n等级{1}\n{2}\n当前经验{3}/{4}\n{5}", jineng.Name, jineng.Level,
                                      jineng.Miaoshu, jineng.Exp,
                                      static_cast<int64_t>(jineng.Level) * Meijijingyan, shangxian);
}
