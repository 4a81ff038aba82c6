// The challenge screens: the list with its bonus, a challenge's detail window with its
// rewards, and switching challenges on and off. Nothing here saves.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "core/Wenjian.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "runs/Tiaozhan.h"

namespace {

constexpr const char* kJinyong = "禁用挑战";
constexpr const char* kJihuo = "激活挑战";
// Tint of a reward tile that can't be claimed by a tap as it stands: one not yet earned, or one
// granted at the settlement itself.
constexpr engine::Color kBantouming{1.0f, 1.0f, 1.0f, 0.3f};
constexpr float kZuidazihao = 90.0f;

// Looked up on each call, never kept, so a tap made later works on the slot that is current then.
GameData& Cundang() {
    return Save::Dangqiancundang();
}

void Xianshi(const engine::Ref<engine::Object>& obj, bool xianshi) {
    if (engine::Object* o = obj.Get()) o->SetActive(xianshi);
}

// The objects of `list` destroyed, last first, and the list emptied.
void Xiaohui(std::vector<engine::Ref<engine::Object>>& list) {
    engine::Scene* scene = engine::Scene::Current();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (engine::Object* obj = it->Get(); obj != nullptr && scene != nullptr) scene->Destroy(obj);
    // The references go even when there is no scene. Both layouts take the next place from the
    // list's size, so a rebuild must start from zero.
    list.clear();
}

// The reference ends up empty whether or not anything was destroyed, so a creation that fails
// afterwards leaves no stale button behind.
void Xiaohui(engine::Ref<engine::Object>& obj) {
    engine::Scene* scene = engine::Scene::Current();
    if (engine::Object* o = obj.Get(); o != nullptr && scene != nullptr) scene->Destroy(o);
    obj = nullptr;
}

// A copy of the shared template `muban` under `parent`, named `name`, whose button runs
// `dianji`; nothing when the template or the parent is missing.
engine::Object* Chuangjian(const engine::Ref<engine::Object> Wenjian::*muban, engine::Object* parent,
                           const std::string& name, std::function<void()> dianji) {
    Wenjian* wenjian = Wenjian::Instance();
    engine::Scene* scene = engine::Scene::Current();
    // The member pointer picks which template of Wenjian is copied: anniu for buttons, tupian for
    // reward tiles.
    const engine::Object* yuan = wenjian != nullptr ? (wenjian->*muban).Get() : nullptr;
    if (scene == nullptr || yuan == nullptr || parent == nullptr) {
        engine::Log::Warning("Tiaozhan: no template or parent for " + name);
        return nullptr;
    }
    engine::Object* obj = scene->Instantiate(*yuan, parent);
    obj->name = name;
    // A copy without this child or its Button is still returned, but dianji is then dropped and
    // the object doesn't react to taps.
    if (engine::Object* child = obj->Find("按钮Button"))
        if (auto* button = child->GetComponent<engine::Button>())
            button->onClick.AddListener(std::move(dianji));
    return obj;
}

// Accepts null and answers null for a missing child or component, so callers test just the result.
engine::Text* Biaoqian(engine::Object* obj) {
    engine::Object* label = obj != nullptr ? obj->Find("按钮Button/名称Text") : nullptr;
    return label != nullptr ? label->GetComponent<engine::Text>() : nullptr;
}

engine::Image* Tuxiang(engine::Object* obj) {
    engine::Object* image = obj != nullptr ? obj->Find("图片Image") : nullptr;
    return image != nullptr ? image->GetComponent<engine::Image>() : nullptr;
}

// Unlike the two lookups above, this needs a non-null obj; callers check the creation first.
void Fangzhi(engine::Object* obj, float x, float y) {
    obj->GetTransform().SetAnchoredPosition({x, y});
}

// Without a Zhandou instance no run counts as in progress, and switching is allowed.
bool Youxizhong() {
    const Zhandou* zhandou = Zhandou::Instance();
    return zhandou != nullptr && zhandou->youxikaishi;
}

}  // namespace

void Tiaozhan::Start() {
    if (engine::Object* obj = tiaozhanbuttonobj.Get())
        if (auto* button = obj->GetComponent<engine::Button>())
            button->onClick.AddListener([this] { Dakaitiaozhan(); });
}

// Also the refresh after a switch: Jihuotiaozhan and Jinyongtiaozhan both end here, so labels and
// bonus are rebuilt from the saved state.
void Tiaozhan::Dakaitiaozhan() {
    Xianshi(tiaozhanmoshibeijing, true);
    Chuangjiantiaozhan();
    Xiaohui(Jinyongtiaozhanbuttonobj);
    engine::Object* obj =
        Chuangjian(&Wenjian::anniu, tiaozhanmoshibeijing.Get(), kJinyong, [this] { Jinyongtiaozhan(); });
    if (obj == nullptr) return;
    if (engine::Text* text = Biaoqian(obj)) text->text = kJinyong;
    Fangzhi(obj, 0.0f, -1327.0f);
    Jinyongtiaozhanbuttonobj = obj;
}

void Tiaozhan::Chuangjiantiaozhan() {
    Xiaohui(objlist);
    const std::vector<Tiaozhanneirong>& list = Cundang().Tiaozhanlist;
    const Shijieleixing shijie = Cundang().DQshijie;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Tiaozhanneirong& t = list[i];
        // The row supplies the name and the worlds; the saved challenge supplies its id and
        // whether it is on.
        const Tiaozhanneirong* hang = tiaozhanzidian.Find(t.Id);
        if (hang == nullptr) {
            engine::Log::Warning("Tiaozhan: no challenge " + std::to_string(t.Id) + " in the table");
            continue;
        }
        if (std::find(hang->Kejianzaoshijie.begin(), hang->Kejianzaoshijie.end(), shijie) ==
            hang->Kejianzaoshijie.end())
            continue;
        // The button keeps the place and the id by value, not the reference t, because the slot's
        // list may change before the tap. Chakantiaozhan checks that the two still match.
        const int32_t id = t.Id;
        engine::Object* obj = Chuangjian(&Wenjian::anniu, tiaozhancontent.Get(), hang->Name,
                                         [this, i, id] { Chakantiaozhan(i, id); });
        // A missing scene, template or parent would fail every later button too, so the loop ends
        // here.
        if (obj == nullptr) break;
        // Counts placed buttons rather than list entries, so skipped challenges leave no gaps.
        const std::size_t n = objlist.size();
        objlist.emplace_back(obj);
        if (engine::Text* text = Biaoqian(obj)) text->text = t.Jihuo ? hang->Name + "\n(激活)" : hang->Name;
        // Four to a row. The sixth button has n = 5, column 1 and row 1, which gives x = 200 - 300
        // = -100 and y = -100 - 50 = -150.
        Fangzhi(obj, static_cast<float>(n % 4) * 200.0f - 300.0f,
                -static_cast<float>(n / 4) * 100.0f - 50.0f);
    }
    // Called for the bonus text it writes; the returned sum isn't needed here.
    Jisuanjiacheng(true);
}

void Tiaozhan::Chakantiaozhan(std::size_t weizhi, int32_t id) {
    const Tiaozhanneirong* tiaozhan = Zhaotiaozhan(weizhi, id);
    if (tiaozhan == nullptr) return;
    Xianshi(tiaozhanshuomingjiemian, true);
    // The old button still carries the place and id of the challenge viewed before, so it goes
    // before anything new is shown.
    Xiaohui(jihuotiaozhanbutton);
    const Tiaozhanneirong* hang = tiaozhanzidian.Find(id);
    if (hang == nullptr) {
        engine::Log::Warning("Tiaozhan: no challenge " + std::to_string(id) + " in the table");
        return;
    }
    // The tap flips the switch, so this same button also turns an active challenge off.
    engine::Object* anniu = Chuangjian(&Wenjian::anniu, tiaozhanshuomingjiemian.Get(), kJihuo,
                                       [this, weizhi, id] { Jihuotiaozhan(weizhi, id); });
    if (anniu != nullptr) {
        if (engine::Text* text = Biaoqian(anniu)) text->text = kJihuo;
        Fangzhi(anniu, 287.0f, -1327.0f);
        jihuotiaozhanbutton = anniu;
    }
    if (engine::Text* text = tiaozhanshuomingtext.Get()) text->text = hang->Name + "\n" + hang->Miaoshu;
    Chuangjianjiangli(*hang, weizhi);
}

// Name and id come from the table row, reward states from the saved challenge. Old tiles are
// removed before the lookup, so a place that no longer matches shows none.
void Tiaozhan::Chuangjianjiangli(const Tiaozhanneirong& hang, std::size_t weizhi) {
    Xiaohui(jiangliobjlist);
    const Tiaozhanneirong* tiaozhan = Zhaotiaozhan(weizhi, hang.Id);
    if (tiaozhan == nullptr) return;
    Wenjian* wenjian = Wenjian::Instance();
    const int32_t id = hang.Id;
    const Shijieleixing shijie = Cundang().DQshijie;
    for (std::size_t j = 0; j < tiaozhan->Jianglilist.size(); ++j) {
        const Tiaozhanjiangli& jiangli = tiaozhan->Jianglilist[j];
        // A reward belongs to exactly one world, while a challenge lists several.
        if (jiangli.Kejianzaoshijie != shijie) continue;
        const std::string key = GetFixedKey(jiangli);
        // The tap finds its challenge and reward again: the list may have changed since.
        engine::Object* obj = Chuangjian(
            &Wenjian::tupian, tiaozhanshuomingjiemian.Get(), hang.Name + "奖励", [this, weizhi, id, j, key] {
                Tiaozhanneirong* t = Zhaotiaozhan(weizhi, id);
                // The bounds test must come before the key comparison, which indexes the list at
                // j.
                if (t == nullptr || j >= t->Jianglilist.size() || GetFixedKey(t->Jianglilist[j]) != key)
                    return;
                Lingqujiangli(t->Jianglilist[j], *t);
            });
        if (obj == nullptr) break;
        engine::Text* text = Biaoqian(obj);
        engine::Image* image = Tuxiang(obj);
        const std::string nandu = std::to_string(jiangli.Nandu);
        if (image != nullptr && wenjian != nullptr)
            image->sprite = wenjian->HuoquTupian(jiangli.Yilingqu ? "开启礼包盒" : "礼包盒");
        if (text != nullptr) text->text = jiangli.Yilingqu ? std::string() : nandu;
        // Tested first, so a permanent reward keeps its green difficulty number whether or not it
        // has been earned.
        if (jiangli.Changzhu) {
            if (text != nullptr) {
                text->color = {0.2f, 0.6f, 0.2f, 1.0f};
                text->text = nandu;
                text->fontSizeMax = kZuidazihao;
            }
            if (image != nullptr) image->color = kBantouming;
        } else if (jiangli.Chenggong) {
            // Yellow marks an earned reward waiting to be claimed, white a claimed one; neither
            // shows a number.
            if (image != nullptr)
                image->color = jiangli.Yilingqu ? engine::Color::White() : engine::Color{1, 1, 0, 1};
            if (text != nullptr) text->text.clear();
        } else {
            if (image != nullptr) image->color = kBantouming;
            if (text != nullptr) {
                text->fontSizeMax = kZuidazihao;
                // Unearned rewards show their difficulty, coloured by kind. Kind 9 at difficulty 5
                // isn't unique and gives a red 5; a unique kind gets the gradient, and a kind
                // missing from the table counts as not unique.
                const Tiaozhanneirong::Jianglilei* lei = jianglizidian.Find(jiangli.Id);
                if (lei != nullptr && lei->Dute) {
                    text->color = engine::Color::White();
                    text->enableVertexGradient = true;
                    text->colorGradient = {.topLeft = {0, 0, 1, 1},
                                           .topRight = {0, 1, 0, 1},
                                           .bottomLeft = {1, 0, 0, 1},
                                           .bottomRight = {0, 0, 1, 1}};
                } else {
                    text->color = {1, 0, 0, 1};
                }
            }
        }
        const std::size_t n = jiangliobjlist.size();
        jiangliobjlist.emplace_back(obj);
        // Six to a row, below the description. The eighth tile has n = 7, so x = 120 - 320 = -200
        // and y = -100 - 1100 = -1200.
        Fangzhi(obj, static_cast<float>(n % 6) * 120.0f - 320.0f,
                -static_cast<float>(n / 6) * 100.0f - 1100.0f);
    }
}

void Tiaozhan::Jihuotiaozhan(std::size_t weizhi, int32_t id) {
    Xianshi(tiaozhanshuomingjiemian, false);
    // Effects were set at the run start and the settlement reads the switches at the
    // victory: a switch in a run would earn without the handicap or lose what it earned.
    if (!Youxizhong())
        if (Tiaozhanneirong* t = Zhaotiaozhan(weizhi, id)) t->Jihuo = !t->Jihuo;
    // Runs after a refusal too: the detail window closes and the list shows the unchanged state.
    Dakaitiaozhan();
}

// Switches off every challenge of the slot, including those the current world's list hides, under
// the same refusal during a run.
void Tiaozhan::Jinyongtiaozhan() {
    Xianshi(tiaozhanshuomingjiemian, false);
    if (!Youxizhong())
        for (Tiaozhanneirong& t : Cundang().Tiaozhanlist) t.Jihuo = false;
    Dakaitiaozhan();
}
