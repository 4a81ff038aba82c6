/*
 * Runs the ability training panel: a hero list leads to one hero's ability rows, a row opens the
 * detail of that ability, and the detail's confirm button pays and raises the level. Control
 * passes between these steps through click handlers that carry only IDs, so each step looks up its
 * records again in the live slot. The catalogue is built once in the constructor and then only
 * read, while trained levels live in the slot's Tianfulist. A purchase ends by rebuilding the
 * ability rows, which keeps the shown levels, prices and gem count in step with the slot.
 */
#include "homebase/Xunlianchang.h"

#include <algorithm>
#include <string>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/Chabiao.h"
#include "core/GameData.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/SX.h"
#include "core/Save.h"
#include "core/Tianfu.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "homebase/Jiayuan.h"
#include "homebase/Nenglibiao.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"

namespace {

constexpr const char* kZhuren = "Xunlianchang";

// A reference that resolves to nothing is skipped, so a scene without this element still runs the
// rest of the panel.
void Xianshi(const engine::Ref<engine::Object>& obj, bool xianshi) {
    if (engine::Object* o = obj.Get()) o->SetActive(xianshi);
}

// EnsureRect comes before SetHeight, just as it precedes SetAnchoredPosition wherever this panel
// places a button or row.
void Shezhigaodu(const engine::Ref<engine::Object>& content, float gaodu) {
    if (engine::Object* o = content.Get()) {
        o->GetTransform().EnsureRect();
        o->GetTransform().SetHeight(gaodu);
    }
}

engine::Text* Wenben(engine::Object* root, const char* path) {
    engine::Object* o = root->Find(path);
    return o != nullptr ? o->GetComponent<engine::Text>() : nullptr;
}

engine::Button* Anniu(engine::Object* root, const char* path) {
    engine::Object* o = root->Find(path);
    return o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
}

// Messages go through the Zhandou instance; while there is none, the message is dropped and the
// caller carries on.
void Tishi(const std::string& s) {
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xianshitishi(s, nullptr);
}

// Returns the first record matching both ids. The pointer leads into the live slot's Tianfulist,
// so it must not be kept across anything that may add to or replace that list.
const Tianfu* Jilu(int32_t id, int32_t nengliid) {
    for (const Tianfu& t : Save::Dangqiancundang().Tianfulist) {
        if (t.Renwuid == id && t.Id == nengliid) return &t;
    }
    return nullptr;
}

}  // namespace

Xunlianchang::Xunlianchang() : nenglizidian(Nenglibiao::Jianli()) {}

void Xunlianchang::Start() {
    // The handler holds a weak reference, so a click that comes after this object is gone does
    // nothing.
    const engine::WeakRef<Xunlianchang> self = this;
    if (engine::Button* b = xunlianbutton.Get()) {
        b->onClick.AddListener([self] {
            if (Xunlianchang* x = self.Get()) x->Xinjian();
        });
    }
}

void Xunlianchang::Xunlianchanggengxin() {
    const Kongdi* kongdi = Jiayuan::Instance()->DQkongdi();
    if (kongdi == nullptr) return;
    if (engine::Text* t = xunlianchangdengjitext.Get()) t->text = "训练场" + std::to_string(kongdi->Level);
}

// A locked hero counts as absent, so callers need one null check for both cases. The pointer leads
// into the live roster and is meant for immediate use, not for storing in a handler.
SX* Xunlianchang::Juese(int32_t id) {
    for (SX& sx : Save::Dangqiancundang().Jueselist) {
        if (sx.ID == id && sx.yijiesuo) return &sx;
    }
    return nullptr;
}

int32_t Xunlianchang::Dengji(int32_t id, int32_t nengliid) {
    const Tianfu* t = Jilu(id, nengliid);
    return t != nullptr ? t->Level : 0;
}

// Three conditions must hold together: the world matches, the hero matches, and the slot's
// awakening level reaches the row's requirement. Tongyong in the world list admits every world,
// and Suoyourenwu in the hero list admits every hero. An empty world or hero list matches nothing,
// so such a row is never offered.
bool Xunlianchang::Kexunlian(const Nengli& nengli, const SX& sx) {
    const GameData& cundang = Save::Dangqiancundang();
    const auto& shijie = nengli.Kejianzaoshijie;
    const bool zaishijie = std::find(shijie.begin(), shijie.end(), cundang.DQshijie) != shijie.end() ||
                           std::find(shijie.begin(), shijie.end(), Shijieleixing::Tongyong) != shijie.end();
    const auto& renwu = nengli.Kexuexilist;
    const bool renwukexue = std::find(renwu.begin(), renwu.end(), sx.ID) != renwu.end() ||
                            std::find(renwu.begin(), renwu.end(), Nengli::Suoyourenwu) != renwu.end();
    return zaishijie && renwukexue && nengli.Juexingxuqiu <= cundang.Juexingdengji;
}

// Skips references that no longer resolve, then empties the vector. The clearing matters for
// layout too: both builders derive positions from the vector's size, so leftover entries would
// push the new buttons down.
void Xunlianchang::Xiaohuiliebiao(std::vector<engine::Ref<engine::Object>>& liebiao) {
    for (auto it = liebiao.rbegin(); it != liebiao.rend(); ++it) {
        if (engine::Object* o = it->Get()) o->Destroy();
    }
    liebiao.clear();
}

void Xunlianchang::Xiaohui() {
    Xiaohuiliebiao(objliebiao);
}

void Xunlianchang::Jinengxiaohui() {
    Xiaohuiliebiao(jinengliebiao);
}

void Xunlianchang::Xinjian() {
    // The old buttons go first, before the container and template are checked, so a failed rebuild
    // leaves an empty list rather than a stale one.
    Xiaohui();
    Xianshi(xinjianobj, true);
    engine::Object* rongqi = renwucontent.Get();
    engine::Object* muban = renwumuban.Get();
    if (rongqi == nullptr || muban == nullptr) {
        engine::Log::Warning("Xunlianchang: the hero list has no container or template");
        return;
    }
    const engine::WeakRef<Xunlianchang> self = this;
    for (const SX& sx : Save::Dangqiancundang().Jueselist) {
        if (!sx.yijiesuo) continue;
        engine::Object* anniu = GetScene()->Instantiate(*muban, rongqi);
        anniu->name = sx.NAME;
        if (engine::Text* t = Wenben(anniu, "按钮Button/名称Text")) t->text = sx.NAME;
        if (engine::Button* b = Anniu(anniu, "按钮Button")) {
            // The ID is copied out because sx refers into the roster, which may have been rebuilt
            // by the time of the click.
            const int32_t id = sx.ID;
            b->onClick.AddListener([self, id] {
                if (Xunlianchang* x = self.Get()) x->Dakaixinjianchuangkou(id);
            });
        }
        // Taken before the button is appended, so k is its zero-based index in a grid of three
        // columns. For k = 4 the position is x = 200 * 1 - 200 = 0 and y = -120 * 1 - 80 = -200,
        // the middle of the second row.
        const auto k = static_cast<int64_t>(objliebiao.size());
        anniu->GetTransform().EnsureRect();
        anniu->GetTransform().SetAnchoredPosition(
            {static_cast<float>(200 * (k % 3) - 200), static_cast<float>(-120 * (k / 3) - 80)});
        objliebiao.emplace_back(anniu);
    }
    const auto n = static_cast<int64_t>(objliebiao.size());
    // Up to 18 heroes, six rows, keep the height of 750. With 19 the seventh row begins and the
    // height becomes 120 * (18 / 3) + 150 = 870, using integer division.
    Shezhigaodu(renwucontent, n < 19 ? 750.0f : static_cast<float>(120 * ((n - 1) / 3) + 150));
}

void Xunlianchang::Dakaixinjianchuangkou(int32_t id) {
    Xianshi(xinjianjinengobj, true);
    Xinjianxuanjineng(id);
}

// Serves both the first opening and the refresh after a purchase. The old rows and the detail are
// cleared before the hero is looked up, so a hero that is gone leaves an empty list.
void Xunlianchang::Xinjianxuanjineng(int32_t id) {
    Jinengxiaohui();
    Xianshi(xuanzejinengobj, false);
    // Every stack counts, as the payment takes from every stack.
    if (engine::Text* t = qianlibaoshitext.Get())
        t->text =
            "当前潜力宝石数量:\n" + std::to_string(Wupin::Instance()->Zongshuliang(Wupinid::Qianlibaoshi));

    const SX* sx = Juese(id);
    if (sx == nullptr) {
        engine::Log::Warning("Xunlianchang: no unlocked hero " + std::to_string(id));
        return;
    }
    engine::Object* rongqi = jinengcontent.Get();
    engine::Object* muban = jinengmuban.Get();
    if (rongqi == nullptr || muban == nullptr) {
        engine::Log::Warning("Xunlianchang: the ability list has no container or template");
        return;
    }
    const engine::WeakRef<Xunlianchang> self = this;
    for (const auto& [nengliid, nengli] : nenglizidian) {
        if (!Kexunlian(nengli, *sx)) continue;
        const int32_t level = Dengji(id, nengliid);
        engine::Object* hang = GetScene()->Instantiate(*muban, rongqi);
        hang->name = nengli.Name;
        if (engine::Text* t = Wenben(hang, "名称Text")) t->text = nengli.Name;
        if (engine::Text* t = Wenben(hang, "数量Text")) {
            t->text = std::to_string(level);
            // The cap is appended only when the ability has a real one: level 3 of 5 reads "3/5",
            // while an uncapped ability reads "3".
            if (nengli.Levelshangxian < Nengli::Wushangxian)
                t->text += "/" + std::to_string(nengli.Levelshangxian);
        }
        // One flag drives the price text, the button's visibility and its listener, so a row at
        // its cap shows "已满级" and cannot be clicked.
        const bool keshengji = level < nengli.Levelshangxian;
        if (engine::Text* t = Wenben(hang, "数值Text"))
            t->text = keshengji ? std::to_string(nengli.Xiayijixiaohao(level)) : "已满级";
        if (engine::Object* o = hang->Find("使用Button")) {
            o->SetActive(keshengji);
            if (auto* b = o->GetComponent<engine::Button>(); b != nullptr && keshengji) {
                // A plain copy of the structured binding, so that the handler captures an ordinary
                // integer and not a part of the catalogue entry.
                const int32_t nid = nengliid;
                b->onClick.AddListener([self, nid, id] {
                    if (Xunlianchang* x = self.Get()) x->Chakanshuoming(nid, id);
                });
            }
        }
        jinengliebiao.emplace_back(hang);
        // Counted after the row is appended, so n starts at 1: the first row sits at y = -50, the
        // second at -125.
        const auto n = static_cast<int64_t>(jinengliebiao.size());
        hang->GetTransform().EnsureRect();
        hang->GetTransform().SetAnchoredPosition({0.0f, static_cast<float>(25 - 75 * n)});
    }
    const auto n = static_cast<int64_t>(jinengliebiao.size());
    // Ten rows fit into 750; the eleventh raises the height to 75 * 11 + 25 = 850.
    Shezhigaodu(jinengcontent, n <= 10 ? 750.0f : static_cast<float>(75 * n + 25));
}

void Xunlianchang::Chakanshuoming(int32_t nengliid, int32_t id) {
    const Nengli* nengli = Chabiao::Hang(nenglizidian, nengliid, kZhuren, "ability");
    if (nengli == nullptr) return;
    Xianshi(xuanzejinengobj, true);
    if (engine::Text* t = shuomingt.Get()) t->text = nengli->Name + "\n" + nengli->Miaoshu;
    if (engine::Button* b = quedingxunlianbutton.Get()) {
        // The confirm button is shared by all abilities. Without clearing it, one click would also
        // train each ability whose detail had been opened before.
        b->ClearListeners();
        const engine::WeakRef<Xunlianchang> self = this;
        b->onClick.AddListener([self, nengliid, id] {
            if (Xunlianchang* x = self.Get()) x->Quedingxunlian(nengliid, id);
        });
    }
    Xianshi(shuomingobj, true);
}

void Xunlianchang::Quedingxunlian(int32_t nengliid, int32_t id) {
    Jianchacailiao(nengliid, id);
}

void Xunlianchang::Jianchacailiao(int32_t nengliid, int32_t id) {
    const Nengli* nengli = Chabiao::Hang(nenglizidian, nengliid, kZhuren, "ability");
    if (nengli == nullptr) return;
    // The hero picked may have left the live slot since (a slot switch): then nobody trains.
    if (Juese(id) == nullptr) {
        engine::Log::Warning("Xunlianchang: no unlocked hero " + std::to_string(id) + " to train");
        return;
    }
    const int32_t level = Dengji(id, nengliid);
    // The button was drawn earlier than this click: a level reached since is not passed.
    if (level >= nengli->Levelshangxian) return;
    // The price is worked out from the level read just now, not from the figure drawn in the row,
    // which may be older.
    const int64_t xiaohao = nengli->Xiayijixiaohao(level);
    Wupin* wupin = Wupin::Instance();
    if (!wupin->Chiyou(Wupinid::Qianlibaoshi, xiaohao)) {
        Tishi("数量不足");
        return;
    }
    // Payment comes before the record is touched: if it is refused, the level stays as it was and
    // no success message appears.
    if (!wupin->Xiaohaowupin(Wupinid::Qianlibaoshi, xiaohao)) return;
    Tishi("升级成功");
    // Passes in a record at level 0 with the catalogue's cap and gets a record back by reference.
    // The level is raised through that reference, so it must stay a reference; a copy would lose
    // the increase.
    Tianfu& jilu =
        Renwujichushuxingscripts::Instance()->Tianfujiancha(Tianfu(id, nengliid, 0, nengli->Levelshangxian));
    jilu.Level = Baohejisuan::Int32(Baohejisuan::Jia(jilu.Level, 1));
    Xinjianxuanjineng(id);
}

void Xunlianchang::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(xunlianchangdengjitext);
    visitor(xunlianbutton);
    visitor(xinjianobj);
    visitor(renwucontent);
    visitor(renwumuban);
    visitor(xinjianjinengobj);
    visitor(jinengcontent);
    visitor(jinengmuban);
    visitor(qianlibaoshitext);
    visitor(xuanzejinengobj);
    visitor(shuomingt);
    visitor(quedingxunlianbutton);
    visitor(shuomingobj);
    visitor(fanhuibutton);
    visitor(objliebiao);
    visitor(jinengliebiao);
}
