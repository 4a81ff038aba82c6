// The rune panel of Fuwenliebiao: the summary of what the slotted runes give, the list
// of owned stacks built a few tiles per frame, the colour buttons, the slots of one
// colour and the detail popup of one stack.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Baohejisuan.h"
#include "core/Chabiao.h"
#include "core/GameData.h"
#include "core/Jisuan.h"
#include "core/Save.h"
#include "core/Tigongshuxing.h"
#include "core/Wenjian.h"
#include "engine/Button.h"
#include "engine/Format.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Num.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "equipment/Fuwenliebiao.h"

namespace {

constexpr std::string_view kCaotupian = "无色符文宝石A";  // the colour buttons and the slots
constexpr std::string_view kKongbai = "空白";             // the registry's fallback sprite
constexpr std::string_view kKongpianming = "空";
constexpr engine::Color kKongpianse{0.25f, 0.25f, 0.25f, 1.0f};

// Gem sprites of levels 1 to 5; any other level shows the last.
constexpr std::array<std::string_view, 5> kDengjitupian = {"无色符文宝石A", "无色符文宝石H", "无色符文宝石B",
                                                           "无色符文宝石I", "无色符文宝石J"};
constexpr std::string_view kQitatupian = "无色符文宝石F";

// The five coloured slots in button order, with their tint and the name of their button.
struct Yansehang {
    Fuwenyanse yanse;
    engine::Color se;
    std::string_view ming;
};
// The table order sets both the left-to-right order of the colour buttons and, through Yansese,
// the tint of the gems. A colour without a row gets neither a button nor a tint.
constexpr std::array<Yansehang, 5> kYansebiao = {{
    {Fuwenyanse::Hong, {1.0f, 0.0f, 0.0f, 1.0f}, "红色"},
    {Fuwenyanse::Lv, {0.0f, 1.0f, 0.0f, 1.0f}, "绿色"},
    {Fuwenyanse::Lan, {0.4f, 0.8f, 1.0f, 1.0f}, "蓝色"},
    {Fuwenyanse::Huang, {1.0f, 0.92156863f, 0.015686275f, 1.0f}, "黄色"},
    {Fuwenyanse::Zi, {0.8f, 0.0f, 1.0f, 1.0f}, "紫色"},
}};

engine::Color Yansese(Fuwenyanse yanse) {
    for (const Yansehang& hang : kYansebiao)
        if (hang.yanse == yanse) return hang.se;
    // Reached by a colour outside the table, such as Wuse, whose gem is then shown untinted.
    return engine::Color::White();
}

// A live reference into the current save, not a copy. Code that lasts over several frames, or
// keeps a stack for a later click, must copy what it needs, because a change to the vector can
// move its elements.
std::vector<Fuwen>& Fuwenlist() {
    return Save::Dangqiancundang().Fuwenlist;
}

// count x factor x amount, saturating at the ceiling of amounts: a damaged file can
// hold any count and level.
int64_t Chengji(int64_t shu, int64_t xishu, int64_t shuzhi) {
    // Both products saturate, and the result is then held within the same limit on either side of
    // zero. Three copies of a level 3 red stack (factor 4) with an amount of 10 give 3 x 4 x 10 =
    // 120.
    return Baohejisuan::Xianzhi(Baohejisuan::Cheng(Baohejisuan::Cheng(shu, xishu), shuzhi),
                                -Baohejisuan::kShangxian, Baohejisuan::kShangxian);
}

// The copies of a slotted stack that give their attribute bonus: all of them, except
// that a unique type gives one copy from its highest slotted level only (0 for the
// others).
class Youxiaoshu {
public:
    explicit Youxiaoshu(const std::vector<Fuwen>& list) {
        for (const Fuwen& f : list) {
            // Stacks without slotted copies are passed over, so an owned but unslotted higher
            // level does not silence a lower one that is slotted.
            if (!f.Weiyi || f.Jihuoshu <= 0) continue;
            auto it = std::find_if(zuigao_.begin(), zuigao_.end(),
                                   [&](const auto& e) { return e.first == f.Leixing; });
            if (it == zuigao_.end())
                zuigao_.emplace_back(f.Leixing, f.Level);
            else
                it->second = std::max(it->second, f.Level);
        }
    }
    // With a unique type slotted at levels 2 and 4, the level 4 stack yields 1 even if it holds
    // three slotted copies, and the level 2 stack yields 0. Other types yield their full slotted
    // count.
    int64_t operator()(const Fuwen& f) const {
        if (f.Jihuoshu <= 0) return 0;
        if (!f.Weiyi) return f.Jihuoshu;
        for (const auto& [leixing, level] : zuigao_)
            if (leixing == f.Leixing) return level == f.Level ? 1 : 0;
        // Only a slotted unique stack that was not in the list given to the constructor gets here.
        return 0;
    }

private:
    // One entry per unique type: the highest level at which it has slotted copies.
    std::vector<std::pair<Fuwenleixing, int32_t>> zuigao_;
};

// Without a Jisuan instance the name is empty, and the callers still print the amount after it.
std::string Shuxingming(shuxingleixing leixing) {
    const Jisuan* jisuan = Jisuan::Instance();
    return jisuan != nullptr ? jisuan->Shuxingleixingmingcheng(leixing) : std::string();
}

engine::Sprite Tupian(std::string_view name) {
    Wenjian* wenjian = Wenjian::Instance();
    return wenjian != nullptr ? wenjian->HuoquTupian(name) : engine::Sprite();
}

template <class T>
T* Zijian(engine::Object* parent, std::string_view path) {
    // A missing parent gives null just like a missing child, so callers need a single test.
    return parent == nullptr ? nullptr : parent->FindComponent<T>(path);
}

// Destroys the objects from last to first, skipping handles whose object is already gone, then
// empties the list. Each rebuild calls this first, so tiles of the previous view do not stay
// beneath the new ones.
void Xiaohui(std::vector<engine::Ref<engine::Object>>& list) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (engine::Object* o = it->Get()) o->Destroy();
    list.clear();
}

// The object must exist, as there is no null test here. The rect is ensured before the position is
// set on it.
void Fangzhi(engine::Object* o, float x, float y) {
    o->GetTransform().EnsureRect();
    o->GetTransform().SetAnchoredPosition({x, y});
}

void Shezhiwenzi(engine::Object* o, std::string_view path, std::string text) {
    if (engine::Text* t = Zijian<engine::Text>(o, path)) t->text = std::move(text);
}

void Yincang(engine::Object* o, std::string_view path) {
    if (engine::Object* c = o->Find(path)) c->SetActive(false);
}

// False for a destroyed panel as well as for one hidden by itself or through a parent.
bool Xianshizhong(const engine::Ref<engine::Object>& o) {
    const engine::Object* obj = o.Get();
    return obj != nullptr && obj->ActiveInHierarchy();
}

}  // namespace

void Fuwenliebiao::Start() {
    engine::Object* obj = fuwenbuttonobj.Get();
    engine::Button* button = obj != nullptr ? obj->GetComponentInChildren<engine::Button>(true) : nullptr;
    if (button == nullptr) return;
    // The listener keeps a weak reference, so a click that arrives after the panel is gone does
    // nothing. The other listeners of this class follow the same pattern.
    const engine::WeakRef<Fuwenliebiao> self = this;
    button->onClick.AddListener([self] {
        if (Fuwenliebiao* f = self.Get()) f->Dakaifuwenjiemian();
    });
}

void Fuwenliebiao::XianshifuwenButton() {
    // With no stacks owned the button is left in its present state; this method never hides it.
    if (Fuwenlist().empty()) return;
    if (engine::Object* obj = fuwenbuttonobj.Get()) obj->SetActive(true);
}

std::pair<engine::Sprite, engine::Color> Fuwenliebiao::Fuwentupian(const Fuwen& fuwen) {
    const bool youtu = fuwen.Level >= 1 && fuwen.Level <= static_cast<int32_t>(kDengjitupian.size());
    // The range is tested before the level becomes an index: level 3 reads entry 2, while levels 0
    // and 6 take the fallback gem.
    const std::string_view ming =
        youtu ? kDengjitupian[static_cast<std::size_t>(fuwen.Level - 1)] : kQitatupian;
    return {Tupian(ming), Yansese(fuwen.Yanse)};
}

// Opens or refreshes the whole panel. Dingyifuwen comes before anything that reads the stacks, and
// the panel is activated before the tile build starts, since the build gives up after a batch if
// the panel is not showing.
void Fuwenliebiao::Dakaifuwenjiemian() {
    Dingyifuwen();
    if (engine::Object* obj = fuwenjiemian.Get()) obj->SetActive(true);
    Xiaohui(dianjifuwenobjlist);
    if (engine::Text* t = fuwenshuxingtext.Get()) t->text = Fuwenshuxingwenben();
    // A build still in progress has to end first. Otherwise it would resume after the new one had
    // cleared the list and add its remaining tiles over the same places.
    chuangjianfuwenXiecheng.Stop();
    chuangjianfuwenXiecheng = StartRoutine(Fuwenliebiaojianli());
    Yansecaojianli();
}

// Builds the text in three parts: the descriptions of the stacks that count, the attribute totals,
// then the sets whose requirement is met. The first two use the Youxiaoshu count, the sets the
// plain slotted count.
std::string Fuwenliebiao::Fuwenshuxingwenben() const {
    const std::vector<Fuwen>& list = Fuwenlist();
    const Youxiaoshu youxiaoshu(list);

    // The totals per attribute kind, in the order first met.
    struct Heji {
        shuxingleixing leixing;
        int64_t shuzhi = 0;
        // A fraction, so 0.6 stands for 60%.
        float baifenbi = 0.0f;
    };
    std::vector<Heji> heji;
    std::string out;
    for (const Fuwen& f : list) {
        const int64_t shu = youxiaoshu(f);
        if (shu <= 0) continue;
        const std::string miaoshu = f.Zhanweimiaoshu();
        if (!miaoshu.empty()) out += miaoshu + "\n";
        const int64_t xishu = f.Dengjixishu();
        for (const Tigongshuxing& t : f.Shuxingleixing) {
            auto it =
                std::find_if(heji.begin(), heji.end(), [&](const Heji& h) { return h.leixing == t.Leixing; });
            if (it == heji.end()) it = heji.insert(heji.end(), Heji{.leixing = t.Leixing});
            it->shuzhi = Baohejisuan::Jia(it->shuzhi, Chengji(shu, xishu, t.Shuzhi));
            // Grows like the flat amount: 0.05 on three copies with factor 4 adds 0.05 x 4 x 3 =
            // 0.6, printed below as 60.0%.
            if (t.Baifenbi != 0.0f)
                it->baifenbi += t.Baifenbi * static_cast<float>(xishu) * static_cast<float>(shu);
        }
    }
    for (const Heji& h : heji) {
        const std::string ming = Shuxingming(h.leixing);
        if (h.shuzhi != 0) out += engine::Format::Compose("{0}+{1}\n", ming, h.shuzhi);
        if (h.baifenbi != 0.0f) out += engine::Format::Compose("{0}+{1:0.0}%\n", ming, h.baifenbi * 100.0f);
    }
    // The help text stands in only for missing descriptions and totals. It is set before the sets
    // are added, so set lines can follow it.
    if (out.empty()) out = kBangzhu;

    // The set tally counts every slotted copy, unique ones included.
    struct Taozhuangheji {
        Fuwentaozhuangleixing leixing;
        // Compared with the number of copies the set requires.
        int64_t shu = 0;
        // Copies times level, the multiplier of the set's bonus. Two copies at level 3 and one at
        // level 1 make 3 copies but 2 x 3 + 1 = 7 points.
        int64_t dian = 0;
    };
    std::vector<Taozhuangheji> taozhuang;
    for (const Fuwen& f : list) {
        if (f.Jihuoshu <= 0) continue;
        for (const Fuwentaozhuangleixing t : f.Taozhuang) {
            auto it = std::find_if(taozhuang.begin(), taozhuang.end(),
                                   [&](const Taozhuangheji& h) { return h.leixing == t; });
            if (it == taozhuang.end()) it = taozhuang.insert(taozhuang.end(), Taozhuangheji{.leixing = t});
            it->shu = Baohejisuan::Jia(it->shu, f.Jihuoshu);
            it->dian = Baohejisuan::Jia(it->dian, Baohejisuan::Cheng(f.Jihuoshu, f.Level));
        }
    }
    for (const Taozhuangheji& h : taozhuang) {
        const Fuwentaozhuang* hang = Chabiao::Hang(taozhuangzidian(), h.leixing, "Fuwenliebiao", "rune set");
        // Reaching the requirement exactly is enough; a set type without a catalogue row is
        // skipped.
        if (hang == nullptr || h.shu < hang->Xuqiu) continue;
        const Tigongshuxing& jiacheng = hang->JiaChengShuxing;
        // A set without an attribute bonus shows its description as written, with nothing filled
        // in.
        std::string wenben = hang->Miaoshu;
        if (jiacheng.Leixing != shuxingleixing::Wushuxing) {
            // The percentage wins when a set carries both.
            if (jiacheng.Shuzhi != 0) {
                // The amount is per point: a bonus of 5 with 7 points gives 35.
                const auto zhi = static_cast<double>(Baohejisuan::Cheng(jiacheng.Shuzhi, h.dian));
                wenben = engine::Format::Compose(hang->Miaoshu, engine::Format::Fixed(zhi, 1));
            }
            if (jiacheng.Baifenbi != 0.0f) {
                // The fraction becomes a percentage: 0.02 with 7 points gives 14. Only the number
                // is inserted, so a percent sign has to come from the description.
                const float zhi = jiacheng.Baifenbi * static_cast<float>(h.dian) * 100.0f;
                wenben = engine::Format::Compose(hang->Miaoshu, engine::Format::Fixed(zhi, 1));
            }
        }
        out += "[" + hang->Name + "]" + wenben + "\n";
    }
    return out;
}

// Type, level and colour together identify a stack, and the first match wins. The pointer leads
// into the save's vector, so use it at once and do not keep it across a change to the list.
Fuwen* Fuwenliebiao::Zhaohuofuwen(const Fuwenjian& jian) {
    for (Fuwen& f : Fuwenlist())
        if (f.Leixing == jian.leixing && f.Level == jian.level && f.Yanse == jian.yanse) return &f;
    return nullptr;
}

// The click path of the list tiles and the filled slots: the stored key is turned back into the
// current stack, and a click on a stack that no longer exists opens nothing.
void Fuwenliebiao::Dianjiliebiao(const Fuwenjian& jian, bool yizhuangbei) {
    if (const Fuwen* f = Zhaohuofuwen(jian)) Dianjifuwen(*f, yizhuangbei);
}

// Returns null after a warning if the template or the container is missing; callers then stop
// their loop, which avoids one warning per tile. The caller must put the new tile in one of the
// object lists, or Xiaohui will not remove it later.
engine::Object* Fuwenliebiao::Xinpian(engine::Object* parent, float x, float y) {
    engine::Object* muban = fuwenmuban.Get();
    if (parent == nullptr || muban == nullptr) {
        engine::Log::Warning("Fuwenliebiao: the rune panel has no tile template or container");
        return nullptr;
    }
    engine::Object* pian = GetScene()->Instantiate(*muban, parent);
    Fangzhi(pian, x, y);
    return pian;
}

void Fuwenliebiao::Tianchongpian(engine::Object* pian, const Fuwen& fuwen) {
    if (engine::Image* tu = Zijian<engine::Image>(pian, "图片Image")) {
        std::tie(tu->sprite, tu->color) = Fuwentupian(fuwen);
    }
    pian->name = fuwen.Name;
    const engine::Sprite biaoji = Tupian(fuwen.Biaoji);
    if (engine::Image* tu = Zijian<engine::Image>(pian, "按钮Button/标记图片Image")) tu->sprite = biaoji;
    // Letters without a mark sprite of their own are written out instead.
    if (biaoji == Tupian(kKongbai)) Shezhiwenzi(pian, "按钮Button/名称Text", fuwen.Biaoji);
}

engine::Routine Fuwenliebiao::Fuwenliebiaojianli() {
    Xiaohui(objlist);
    // The list may change while the tiles are made over several frames: the tiles show
    // the stacks as they were when the build began, and each click looks its stack up.
    const std::vector<Fuwen> kuaizhao = Fuwenlist();
    // At least 1, because this number is the divisor of the batch test below.
    const auto meizhen = static_cast<std::size_t>(std::max(1, meizhenchuangjianshuliang));
    const engine::WeakRef<Fuwenliebiao> self = this;
    for (std::size_t k = 0; k < kuaizhao.size(); ++k) {
        const Fuwen& fuwen = kuaizhao[k];
        // Two columns, 120 apart in both directions. Tile 5 is in column 1 of row 2, so it lands
        // at x = 50, y = -300.
        const float x = static_cast<float>(k % 2) * 120.0f - 70.0f;
        const float y = -static_cast<float>(k / 2) * 120.0f - 60.0f;
        engine::Object* pian = Xinpian(fuwenbeibaocontent.Get(), x, y);
        // Leaves only the loop, so the container is still sized and the routine handle still
        // cleared.
        if (pian == nullptr) break;
        Tianchongpian(pian, fuwen);
        Shezhiwenzi(pian, "数量Text", std::to_string(fuwen.Shuliang));
        if (engine::Button* b = Zijian<engine::Button>(pian, "按钮Button")) {
            // The listener outlives the snapshot, so it gets its own copy of the key and no
            // reference to the stack.
            const Fuwenjian jian = Jian(fuwen);
            b->onClick.AddListener([self, jian] {
                if (Fuwenliebiao* f = self.Get()) f->Dianjiliebiao(jian, false);
            });
        }
        objlist.emplace_back(pian);
        // Counts finished tiles: with a batch of 4 the routine pauses after tiles 3 and 7.
        if ((k + 1) % meizhen == 0) {
            co_await engine::NextFrame{};
            // The panel may have been hidden or destroyed during the pause. The tiles made so far
            // stay in objlist, where the next build clears them.
            if (!Xianshizhong(fuwenjiemian)) {
                chuangjianfuwenXiecheng = {};
                co_return;
            }
        }
    }
    if (engine::Object* rongqi = fuwenbeibaocontent.Get()) {
        const std::size_t n = kuaizhao.size();
        // Ten stacks fill five rows of 120. Beyond that, 11 give 720, and 12 or 13 give 840. The
        // test for 10 also keeps the unsigned subtraction from wrapping around.
        const float gao = n <= 10 ? 600.0f : static_cast<float>((n - 10) / 2) * 120.0f + 720.0f;
        rongqi->GetTransform().EnsureRect();
        rongqi->GetTransform().SetSizeDelta({0.0f, gao});
    }
    chuangjianfuwenXiecheng = {};
}

void Fuwenliebiao::Yansecaojianli() {
    Xiaohui(fuwencaoobjlist);
    const engine::WeakRef<Fuwenliebiao> self = this;
    for (std::size_t i = 0; i < kYansebiao.size(); ++i) {
        const Yansehang& hang = kYansebiao[i];
        // The five buttons stand in one row, from x = -335 to x = 65 in steps of 100.
        engine::Object* pian =
            Xinpian(fuwenjiemian.Get(), 100.0f * static_cast<float>(i + 1) - 435.0f, -380.0f);
        if (pian == nullptr) return;
        pian->name = std::string(hang.ming);
        if (engine::Image* tu = Zijian<engine::Image>(pian, "图片Image")) {
            tu->sprite = Tupian(kCaotupian);
            tu->color = hang.se;
        }
        // Sums the slotted copies of this colour over all its stacks and levels. The label shows
        // this sum even where it exceeds the slots that Dianjifuwencao draws.
        int64_t shu = 0;
        for (const Fuwen& f : Fuwenlist())
            if (f.Yanse == hang.yanse) shu = Baohejisuan::Jia(shu, f.Jihuoshu);
        Shezhiwenzi(pian, "按钮Button/名称Text", std::to_string(shu));
        if (engine::Button* b = Zijian<engine::Button>(pian, "按钮Button")) {
            const Fuwenyanse yanse = hang.yanse;
            b->onClick.AddListener([self, yanse] {
                if (Fuwenliebiao* f = self.Get()) f->Dianjifuwencao(yanse);
            });
        }
        fuwencaoobjlist.emplace_back(pian);
    }
}

// Lays the slotted copies of one colour out slot by slot in list order. With ten slots and stacks
// of 2 and 3 copies, slots 0 and 1 show the first stack, 2 to 4 the second, and 5 to 9 are empty.
void Fuwenliebiao::Dianjifuwencao(Fuwenyanse yanse) {
    Xiaohui(zhuangbeifuwenobjlist);
    std::vector<Fuwen> yizhuangbei;
    // Only stacks with slotted copies are taken. The loop below relies on that: it moves on by at
    // most one stack per slot, so a stack with none would still take up a slot.
    for (const Fuwen& f : Fuwenlist())
        if (f.Yanse == yanse && f.Jihuoshu > 0) yizhuangbei.push_back(f);

    // However many copies a damaged file claims, the view draws only the colour's slots.
    const int32_t rongliang = Rongliang(yanse);
    std::size_t dangqian = 0;  // the stack filling the next slot
    int32_t yiyong = 0;        // slots that stack has filled so far
    const engine::WeakRef<Fuwenliebiao> self = this;
    for (int32_t k = 0; k < rongliang; ++k) {
        // Five slots to a row: slot 7 is column 2 of row 1, at x = -135, y = -600.
        const float x = static_cast<float>(k % 5) * 100.0f - 335.0f;
        const float y = -static_cast<float>(k / 5) * 100.0f - 500.0f;
        engine::Object* pian = Xinpian(fuwenjiemian.Get(), x, y);
        if (pian == nullptr) return;
        zhuangbeifuwenobjlist.emplace_back(pian);
        engine::Image* tu = Zijian<engine::Image>(pian, "图片Image");
        if (tu != nullptr) tu->sprite = Tupian(kCaotupian);
        // Checked before the slot is filled, so a stack is left only once all its copies have been
        // drawn.
        if (dangqian < yizhuangbei.size() && yiyong >= yizhuangbei[dangqian].Jihuoshu) {
            ++dangqian;
            yiyong = 0;
        }
        // The stacks have run out: the slot turns grey, its label is cleared and it gets no click
        // listener.
        if (dangqian >= yizhuangbei.size()) {
            if (tu != nullptr) tu->color = kKongpianse;
            pian->name = std::string(kKongpianming);
            Shezhiwenzi(pian, "按钮Button/名称Text", "");
            continue;
        }
        const Fuwen& fuwen = yizhuangbei[dangqian];
        ++yiyong;
        Tianchongpian(pian, fuwen);
        if (engine::Button* b = Zijian<engine::Button>(pian, "按钮Button")) {
            const Fuwenjian jian = Jian(fuwen);
            b->onClick.AddListener([self, jian] {
                if (Fuwenliebiao* f = self.Get()) f->Dianjiliebiao(jian, true);
            });
        }
    }
}

// Shows one stack in a fresh popup. yizhuangbei tells whether the click came from a slot, which
// turns the activate button into an unslot button and hides both upgrade buttons. The stack is
// read to the end of the method and may lie in the save's list, so nothing here may change that
// list.
void Fuwenliebiao::Dianjifuwen(const Fuwen& fuwen, bool yizhuangbei) {
    Xiaohui(dianjifuwenobjlist);
    engine::Object* jiemian = fuwenjiemian.Get();
    engine::Object* muban = fuwenxiangqingmuban.Get();
    if (jiemian == nullptr || muban == nullptr) {
        engine::Log::Warning("Fuwenliebiao: the rune panel has no detail template");
        return;
    }
    engine::Object* xiangqing = GetScene()->Instantiate(*muban, jiemian);
    Fangzhi(xiangqing, -150.0f, -950.0f);
    dianjifuwenobjlist.emplace_back(xiangqing);

    // The buttons act on the stack as it is at the click; one that is gone meanwhile, or
    // has no slotted copy left to unslot, is left alone.
    const engine::WeakRef<Fuwenliebiao> self = this;
    const Fuwenjian jian = Jian(fuwen);
    // Shared by both upgrade buttons; yijian is the only difference between them.
    const auto shengji = [self, jian](bool yijian) {
        Fuwenliebiao* liebiao = self.Get();
        if (liebiao != nullptr && Zhaohuofuwen(jian) != nullptr)
            liebiao->Shengjifuwen(jian.leixing, jian.level, jian.yanse, yijian);
    };
    if (auto* b = Zijian<engine::Button>(xiangqing, "升级按钮Button"))
        b->onClick.AddListener([shengji] { shengji(false); });
    if (auto* b = Zijian<engine::Button>(xiangqing, "一键升级按钮Button"))
        b->onClick.AddListener([shengji] { shengji(true); });
    if (auto* b = Zijian<engine::Button>(xiangqing, "激活按钮Button")) {
        b->onClick.AddListener([self, jian, yizhuangbei] {
            Fuwenliebiao* liebiao = self.Get();
            const Fuwen* f = liebiao != nullptr ? Zhaohuofuwen(jian) : nullptr;
            if (f == nullptr || (yizhuangbei && f->Jihuoshu <= 0)) return;
            liebiao->Jihuofuwen(jian.leixing, jian.level, jian.yanse, yizhuangbei);
        });
    }
    if (fuwen.Level >= fuwen.Dengjishangxian || yizhuangbei) {
        Yincang(xiangqing, "升级按钮Button");
        Yincang(xiangqing, "一键升级按钮Button");
    }
    if (yizhuangbei) Shezhiwenzi(xiangqing, "激活按钮Button/名称Text", "卸下");

    // One copy's values.
    std::string shuxing = fuwen.Weiyi ? "[唯一]\n" : "";
    const int64_t xishu = fuwen.Dengjixishu();
    for (const Tigongshuxing& t : fuwen.Shuxingleixing) {
        const std::string ming = Shuxingming(t.Leixing);
        // The same scaling as in the summary, but for a single copy: an amount of 10 at factor 4
        // shows +40.
        if (t.Shuzhi > 0) shuxing += engine::Format::Compose("{0}+{1}\n", ming, Chengji(1, xishu, t.Shuzhi));
        if (t.Baifenbi > 0.0f) {
            // Rounded before the cut to a whole number, since a float product may fall just short
            // of one and would then show one percent less. A fraction of 0.05 at factor 4 shows
            // +20%.
            const float zhi = engine::Format::RoundHalfEven(t.Baifenbi * 100.0f * static_cast<float>(xishu));
            shuxing += engine::Format::Compose("{0}+{1}%\n", ming, engine::TruncToInt64(zhi));
        }
    }
    // The description appears here only for a stack without attributes, unlike in the summary,
    // which prints it beside the totals.
    if (fuwen.Shuxingleixing.empty()) shuxing += fuwen.Zhanweimiaoshu() + "\n";
    // Lists each known set of the stack with the number of copies it needs, whether or not that
    // number is reached.
    for (const Fuwentaozhuangleixing t : fuwen.Taozhuang) {
        if (const Fuwentaozhuang* hang = Chabiao::Hang(taozhuangzidian(), t, "Fuwenliebiao", "rune set"))
            shuxing += engine::Format::Compose("{0}[{1}]\n", hang->Name, hang->Xuqiu);
    }
    Shezhiwenzi(xiangqing, "属性Text", std::move(shuxing));
}

// Hands over the scene references and the four lists of created objects. A new field holding such
// a handle must be added here to be visited.
void Fuwenliebiao::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(fuwenbuttonobj);
    visitor(fuwenjiemian);
    visitor(fuwenshuxingtext);
    visitor(fuwenbeibaocontent);
    visitor(fuwenmuban);
    visitor(fuwenxiangqingmuban);
    visitor(fuwenshuxingcontent);
    visitor(objlist);
    visitor(fuwencaoobjlist);
    visitor(zhuangbeifuwenobjlist);
    visitor(dianjifuwenobjlist);
}
