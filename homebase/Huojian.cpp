/*
 * Runs the rocket plot: filling the tank, loading and unloading cargo, and flying to another
 * world. Fuel and cargo actions change the plot and the bag together, then synchronise the rocket
 * building and refresh the shown figures. The star map prices a flight from the distance and the
 * weight, and that price is handed through a confirmation to the launch. The launch pays the fuel,
 * switches the current world, moves the rocket's contents to a plot there, saves and reloads the
 * scene. Most handlers begin by asking whether the open plot is still the rocket, since their
 * buttons can outlive that state.
 */
#include "homebase/Huojian.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "core/Wenjian.h"
#include "engine/Format.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Num.h"
#include "engine/Scene.h"
#include "homebase/Kongdi.h"
#include "homebase/Kongdiid.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Shijie.h"
#include "runs/ShijieLiebiao.h"

namespace {

using engine::Format;

void Xianshi(const engine::Ref<engine::Object>& obj, bool xianshi) {
    if (engine::Object* o = obj.Get()) o->SetActive(xianshi);
}

// A missing button leaves the handler unbound, so a scene without that element still starts.
void Bang(engine::Button* b, std::function<void()> fn) {
    if (b != nullptr) b->onClick.AddListener(std::move(fn));
}

void Bang(const engine::Ref<engine::Object>& obj, std::function<void()> fn) {
    engine::Object* o = obj.Get();
    Bang(o != nullptr ? o->GetComponent<engine::Button>() : nullptr, std::move(fn));
}

void Tishi(const std::string& s) {
    // Without a Zhandou the message is dropped, so nothing may depend on it having been shown.
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xianshitishi(s, nullptr);
}

// The first stack of `id` in the current world's bag, any level.
Wupinshuxing* Diyidui(int32_t id) {
    for (Wupinshuxing& entry : Wupin::Instance()->Wupinlist()) {
        // Emptied entries are passed over. The pointer leads into the bag's own list, so it is
        // good only until the bag changes.
        if (entry.Id == id && entry.Shuliang.Value() > 0) return &entry;
    }
    return nullptr;
}

// A sum of modules or weights as the 32-bit plot field holds it.
int32_t Ziduan(int64_t v) {
    // Values beyond 32 bits saturate instead of wrapping, so a huge tank or load cannot turn
    // negative in the plot.
    return Baohejisuan::Int32(v);
}

// The star map's module ids: the parts every launch needs and the landing module a first
// visit uses up.
constexpr int32_t kJichupeijian = 2;
// Both ids must match the keys set in the constructor's module table.
constexpr int32_t kJiangluocang = 3;

bool Youmokuai(const Kongdi& kongdi, int32_t id) {
    // A listed module still at level 0 does not count as installed.
    return std::any_of(kongdi.Gaizaolist.begin(), kongdi.Gaizaolist.end(),
                       [id](const Gaizaolei& g) { return g.Id == id && g.Level >= 1; });
}

// Tags and the two realms are no places a rocket flies to.
bool Kefeixing(Shijieleixing leixing) {
    switch (leixing) {
        case Shijieleixing::Moren:
        case Shijieleixing::Tongyong:
        case Shijieleixing::Mojie:
        case Shijieleixing::Shenjie:
        case Shijieleixing::Wu:
        case Shijieleixing::Zhushijie:
            return false;
        // A kind not named above can be flown to, so a new kind that is no destination must be
        // added to the list.
        default:
            return true;
    }
}

// The record lies inside the slot's list and can move when a world is added, so it is looked up
// again after such a step.
Shijie* Jilu(GameData& cundang, Shijieleixing leixing) {
    for (Shijie& shijie : cundang.Shijielist) {
        if (shijie.Leixing == leixing) return &shijie;
    }
    return nullptr;
}

const Shijie* Jilu(const GameData& cundang, Shijieleixing leixing) {
    // The shared search only reads, and the result becomes const again, so the cast lets nobody
    // change the slot.
    return Jilu(const_cast<GameData&>(cundang), leixing);
}

// A copy of template `muban` under `parent`, or an object of that name made here when the
// scene has no such template.
engine::Object* Moban(const engine::Ref<engine::Object>& muban, engine::Object* parent, const char* name) {
    engine::Scene* scene = engine::Scene::Current();
    if (scene == nullptr) return nullptr;
    // Without a template the result is a bare object with none of the children callers look for,
    // so each child they search for can be missing.
    engine::Object* o = muban ? scene->Instantiate(*muban.Get(), parent) : scene->CreateObject(name, parent);
    // Callers set position and size on the result, so both ways of making it must end with a rect.
    o->GetTransform().EnsureRect();
    return o;
}

constexpr const char* kQueren = "确定前往目标星球吗\n仅燃料和货仓内物品可带走\n其余物品将留在当前世界\n";
constexpr const char* kShouci =
    "<color=#C81414>首次前往解锁难度为所有星球最高通关难度-5</color>\n(当前最高难度{0})\n";
constexpr const char* kFanhui = "注意:<color=#C81414>当前燃料不足以返回星球</color>";

}  // namespace

// The module table. Ids 0 and 1 are the modules Jisuan adds up, while 2 and 3 are the ones the
// launch check asks for. The first two can be raised a million levels and the other two have a
// single level.
Huojian::Huojian() {
    const std::vector<Xiaohaowu> cang = {Xiaohaowu(Wupinid::Gang, 50),
                                         Xiaohaowu(Wupinid::Gaotangganghuajinshu, 10)};
    // The 1000 and 150 in these texts repeat the factors in Jisuan, so a change to one needs the
    // other.
    gaizaozidian.Set(0, Gaizaolei(0, "燃料仓", "可添加1000燃料,重量150", 0, 1000000, cang, std::nullopt,
                                  std::nullopt, std::nullopt));
    gaizaozidian.Set(1, Gaizaolei(1, "货仓", "可承载1000重量的物品,重量150", 0, 1000000, cang, std::nullopt,
                                  std::nullopt, std::nullopt));
    gaizaozidian.Set(2, Gaizaolei(2, "基础配件", "火箭的各种基础配件,安装后才能启用", 0, 1,
                                  std::vector<Xiaohaowu>{Xiaohaowu(Wupinid::Zhongxingjixie, 10)},
                                  std::nullopt, std::nullopt, std::nullopt));
    // Limited to one level, which the first visit to a world uses up, so each new world needs it
    // built again.
    gaizaozidian.Set(3, Gaizaolei(3, "降落仓", "允许前往新的星球后降落,安装后才能前往新星球,并且会消耗", 0, 1,
                                  std::vector<Xiaohaowu>{Xiaohaowu(Wupinid::Zhongxingjixie, 2)}, std::nullopt,
                                  std::nullopt, std::nullopt));
}

void Huojian::Start() {
    Bang(xuanzepeifangobj, [this] { Xinjianranliao(); });
    Bang(xiedaiwupinobj, [this] { Xinjianxiedai(); });
    Bang(chakanxingtuobj, [this] { Dakaixingtu(); });
    Bang(quchuwupinbutton.Get(), [this] { Quchuwupin(); });
}

// Adds up what the installed modules give. A fuel module at level 2 and a cargo module at level 1
// give room for 2000 fuel and 1000 cargo and a weight of 3000 + 300 + 150 = 3450. The weight of
// the loaded cargo is not included, so callers add it themselves.
Huojian::Shuzhi Huojian::Jisuan(const Kongdi& kongdi) {
    Shuzhi s{.zhongliang = 3000};
    for (const Gaizaolei& g : kongdi.Gaizaolist) {
        if (g.Id != 0 && g.Id != 1) continue;
        const int64_t rongliang = Baohejisuan::Cheng(1000, g.Level);
        // Picks the total this module feeds, so one saturating addition serves both.
        int64_t& he = g.Id == 0 ? s.ranliaoshangxian : s.huowurongliang;
        he = Baohejisuan::Jia(he, rongliang);
        s.zhongliang = Baohejisuan::Jia(s.zhongliang, Baohejisuan::Cheng(150, g.Level));
    }
    return s;
}

// The gate of the rocket's handlers: the plot is returned only when it is also the open one,
// otherwise null. A button left over from an earlier plot then does nothing.
Kongdi* Huojian::Huojianpingtai() {
    const Jiayuan* jiayuan = Jiayuan::Instance();
    if (jiayuan == nullptr) return nullptr;
    Kongdi* huojian = jiayuan->Huojianjianzhu();
    return huojian != nullptr && huojian == jiayuan->DQkongdi() ? huojian : nullptr;
}

int64_t Huojian::Shuliang() {
    int64_t n = 1;
    // Text that is no number counts as 1, as do 0 and negative entries after the clamp, so an
    // action always asks for at least one item.
    if (const engine::InputField* shuru = Jiayuan::Instance()->jiayuanxinjianshurukuang.Get())
        n = Format::ParseInt32(shuru->GetText()).value_or(1);
    return std::clamp<int64_t>(n, 1, Zuiduoshuliang);
}

void Huojian::Jiayuangengxin() {
    const Kongdi* kongdi = Jiayuan::Instance()->DQkongdi();
    if (kongdi == nullptr || kongdi->Id != Kongdiid::Huojian) return;
    // The members set here feed the display. The actions call Jisuan afresh and do not depend on
    // when this last ran.
    const Shuzhi s = Jisuan(*kongdi);
    ranliaoshangxian = s.ranliaoshangxian;
    huowurongliang = s.huowurongliang;
    zhongliang = s.zhongliang;
    if (engine::Text* t = zhizuogongchangdengjitext.Get()) t->text = "火箭基座";
    if (engine::Text* t = nengliangtext.Get()) {
        // The weight shown is the modules plus the cargo, the same sum a flight is priced on. Fuel
        // adds no weight.
        t->text = Format::Compose("燃料储备:{0}/{1}\n物品容量:{2}/{3}\n", kongdi->Nengliang, ranliaoshangxian,
                                  kongdi->Teshuzhi2, huowurongliang) +
                  Format::Compose("重量:{0}", Baohejisuan::Jia(zhongliang, kongdi->Teshuzhi2));
    }
}

// ---- Fuel ---------------------------------------------------------------------------------

void Huojian::Xinjianranliao() {
    if (Huojianpingtai() == nullptr) return;
    Jiayuan* jiayuan = Jiayuan::Instance();
    Wupin* wupin = Wupin::Instance();
    // The old rows go first, as this also runs after each filling to show the new counts.
    jiayuan->ZhizuoXiaohui();
    Xianshi(jiayuan->jiayuanxinjianbeijing, true);
    // Rows are made after the walk: making one never touches the bag, but the ids are kept
    // rather than the entries all the same.
    std::vector<std::pair<int32_t, int64_t>> hang;
    for (const Wupinshuxing& entry : wupin->Wupinlist()) {
        const Wupinshuxing* row = wupin->Chaxun(entry.Id);
        // Fuel is whatever has a positive Molizhi in its catalogue row; an item without a row is
        // left out.
        if (row != nullptr && row->Molizhi > 0) hang.emplace_back(entry.Id, entry.Shuliang.Value());
    }
    for (const auto& [id, shuliang] : hang) {
        const std::string name = wupin->Chaxun(id)->Name;
        if (engine::Button* b = jiayuan->Gongxianghang(name, name + "\n" + std::to_string(shuliang))) {
            const int32_t i = id;
            b->onClick.AddListener([this, i] { Dakaixinjianchuangkou(i); });
        }
    }
    Jiayuangengxin();
}

// Fills the shared item window. `ranliao` chooses between fuel per item against the tank and
// weight per item against the hold.
void Huojian::Chuangkouwenben(int32_t id, bool ranliao) {
    const Kongdi* kongdi = Huojianpingtai();
    const Wupinshuxing* row = Wupin::Instance()->Chaxun(id);
    engine::Text* t = Jiayuan::Instance()->jiayuanxinjianshuomingtext.Get();
    if (kongdi == nullptr || row == nullptr || t == nullptr) return;
    const Shuzhi s = Jisuan(*kongdi);
    std::string wenben = row->Name + "\n" + (row->Buwending ? "[不稳定物质]\n" : "") + row->Miaoshu + "\n";
    wenben += ranliao ? Format::Compose("每个填充燃料{0}\n当前燃料{1}/{2}]", row->Molizhi, kongdi->Nengliang,
                                        s.ranliaoshangxian)
                      : Format::Compose("每个重量{0}\n当前重量{1}/{2}]", row->Zhongliang, kongdi->Teshuzhi2,
                                        s.huowurongliang);
    t->text = wenben;
}

void Huojian::Dakaixinjianchuangkou(int32_t id) {
    if (Huojianpingtai() == nullptr || Wupin::Instance()->Chaxun(id) == nullptr) return;
    Jiayuan* jiayuan = Jiayuan::Instance();
    Xianshi(jiayuan->jiayuanxinjianshuomingbeijing, true);
    if (engine::InputField* shuru = jiayuan->jiayuanxinjianshurukuang.Get())
        shuru->GetObject()->SetActive(true);
    Chuangkouwenben(id, true);
    if (engine::Button* b = jiayuan->jiayuanxinjianbutton.Get()) {
        // One confirm button serves fuel and cargo. If earlier handlers stayed, a single click
        // would also act on the items opened before.
        b->ClearListeners();
        b->onClick.AddListener([this, id] { Tianchong(id); });
    }
    jiayuan->Tongyongshezhi();
}

void Huojian::Tianchong(int32_t id) {
    Kongdi* kongdi = Huojianpingtai();
    const Wupinshuxing* row = Wupin::Instance()->Chaxun(id);
    // The positive Molizhi matters beyond the meaning of fuel: it is the divisor below.
    if (kongdi == nullptr || row == nullptr || row->Molizhi <= 0) return;
    const Shuzhi s = Jisuan(*kongdi);
    const int64_t ranliao = kongdi->Nengliang;
    if (ranliao >= s.ranliaoshangxian) {
        Tishi("燃料已充满");
        return;
    }
    const int64_t que = s.ranliaoshangxian - ranliao;
    // Rounds up, so the last item may fill only part of its worth. With 250 missing and 100 per
    // item, (250 + 99) / 100 gives 3.
    const int64_t yaode = std::min(Shuliang(), (que + row->Molizhi - 1) / row->Molizhi);
    // A window left open after its stack was used up fills nothing.
    const Wupinshuxing* dui = Diyidui(id);
    if (dui == nullptr) return;
    const int64_t n = std::min(dui->Shuliang.Value(), yaode);
    // What the last item brings beyond the limit is lost: 750 + 300 is stored as 1000 in a tank of
    // 1000.
    const int64_t xin =
        std::min(Baohejisuan::Jia(ranliao, Baohejisuan::Cheng(row->Molizhi, n)), s.ranliaoshangxian);
    kongdi->Nengliang = Ziduan(xin);
    // The count was taken from the stack before this call changes the bag, and `dui` is not read
    // afterwards.
    Wupin::Instance()->Xiaohaowupin(id, n);
    Jiayuan* jiayuan = Jiayuan::Instance();
    // Called after each change to the rocket's contents, before the display is refreshed.
    jiayuan->Tongbuhuojianjianzhu();

    Chuangkouwenben(id, true);
    Tishi("已填充燃料");
    Xinjianranliao();
    Jiayuangengxin();
}

// ---- Cargo --------------------------------------------------------------------------------

void Huojian::Xinjianxiedai() {
    if (Huojianpingtai() == nullptr) return;
    Jiayuan* jiayuan = Jiayuan::Instance();
    jiayuan->ZhizuoXiaohui();
    Xianshi(jiayuan->jiayuanxinjianbeijing, true);
    struct Hang {
        int32_t id;
        std::string name;
        int64_t shuliang;
    };
    std::vector<Hang> hang;
    for (const Wupinshuxing& entry : Wupin::Instance()->Wupinlist()) {
        // Listed by whether it may be carried at all. Unstable items can therefore appear here,
        // and Xiedai turns them down when they are picked.
        if (entry.Kedaizou) hang.push_back({entry.Id, entry.Name, entry.Shuliang.Value()});
    }
    for (const Hang& h : hang) {
        if (engine::Button* b = jiayuan->Gongxianghang(h.name, h.name + "\n" + std::to_string(h.shuliang))) {
            const int32_t i = h.id;
            b->onClick.AddListener([this, i] { Dakaixiedaichuangkou(i); });
        }
    }
    Jiayuangengxin();
}

void Huojian::Dakaixiedaichuangkou(int32_t id) {
    if (Huojianpingtai() == nullptr || Wupin::Instance()->Chaxun(id) == nullptr) return;
    Jiayuan* jiayuan = Jiayuan::Instance();
    Xianshi(jiayuan->jiayuanxinjianshuomingbeijing, true);
    if (engine::InputField* shuru = jiayuan->jiayuanxinjianshurukuang.Get())
        shuru->GetObject()->SetActive(true);
    Chuangkouwenben(id, false);
    if (engine::Button* b = jiayuan->jiayuanxinjianbutton.Get()) {
        b->ClearListeners();
        b->onClick.AddListener([this, id] { Xiedai(id); });
    }
    jiayuan->Tongyongshezhi();
}

// Moves items from the first filled stack into the hold. The amount is the smallest of what was
// asked, what fits and what the stack has: asking for 20 with room for 9 and a stack of 12 loads
// 9.
void Huojian::Xiedai(int32_t id) {
    Kongdi* kongdi = Huojianpingtai();
    const Wupinshuxing* row = Wupin::Instance()->Chaxun(id);
    if (kongdi == nullptr || row == nullptr) return;
    if (row->Molizhi > 0) {
        Tishi("不稳定物质无法放入货仓");
        return;
    }
    const Shuzhi s = Jisuan(*kongdi);
    const int64_t zhong = kongdi->Teshuzhi2;
    if (zhong >= s.huowurongliang) {
        Tishi("容量不足");
        return;
    }
    // Every catalogue item weighs at least 1; a damaged row is taken as weighing 1.
    const int64_t danzhong = std::max<int64_t>(row->Zhongliang, 1);
    // Rounds down, so the load cannot pass the limit: 95 free at a weight of 10 each takes 9
    // items.
    const int64_t kongjian = (s.huowurongliang - zhong) / danzhong;
    if (kongjian == 0) {
        Tishi("容量不足");
        return;
    }
    const Wupinshuxing* dui = Diyidui(id);
    if (dui == nullptr) return;
    const int64_t n = std::min({Shuliang(), kongjian, dui->Shuliang.Value()});
    Wupinshuxing huowu;
    huowu.Id = id;
    huowu.Shuliang.SetValue(n);
    // The level travels with the cargo, so that unloading returns items of the same level.
    huowu.Level = dui->Level;
    const int32_t level = dui->Level;
    kongdi->Neizhiwupin.push_back(std::move(huowu));
    // Uses the same unit weight as the room above. With another one the stored total could exceed
    // the capacity that was just checked.
    kongdi->Teshuzhi2 = Ziduan(Baohejisuan::Jia(zhong, Baohejisuan::Cheng(danzhong, n)));
    // The level is passed on so that the items leave the kind of stack whose level was recorded in
    // the cargo.
    Wupin::Instance()->Nachuwupin(id, n, level);
    Jiayuan* jiayuan = Jiayuan::Instance();
    jiayuan->Tongbuhuojianjianzhu();

    Jiayuangengxin();
    // The list is rebuilt for the new counts, then the window is opened again for the new cargo
    // weight.
    Xinjianxiedai();
    Dakaixiedaichuangkou(id);
}

void Huojian::Quchuwupin() {
    Kongdi* kongdi = Huojianpingtai();
    if (kongdi == nullptr) return;
    // Chosen before the list is moved out, since afterwards it would look empty every time.
    Tishi(kongdi->Neizhiwupin.empty() ? "暂无物品可取出" : "已取出所有货仓物品");
    std::vector<Wupinshuxing> huowu = std::move(kongdi->Neizhiwupin);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before the plot
    // is used again.
    kongdi->Neizhiwupin.clear();
    // Cargo list and cargo weight have to change together; a weight left behind would take up room
    // and make flights dearer.
    kongdi->Teshuzhi2 = 0;
    Wupin* wupin = Wupin::Instance();
    for (const Wupinshuxing& w : huowu) wupin->Tianjiawupin(w.Id, w.Shuliang.Value(), w.Level);
    Jiayuan::Instance()->Tongbuhuojianjianzhu();
    Jiayuangengxin();
}

// ---- The star map ------------------------------------------------------------------------

void Huojian::Dakaixingtu() {
    if (Huojianpingtai() == nullptr) return;
    Xianshi(Xingtubeijing, true);
    // An information panel from an earlier opening priced the flight at the weight of then;
    // the cargo may have changed since.
    if (engine::Object* o = Xingqiuxinxibeijing.Get()) o->Destroy();
    Xingqiuxinxibeijing.Reset();
    Chuangjianxingqiu();
}

void Huojian::Chuangjianxingqiu() {
    // The planets of the last opening are removed before new ones are made, so the map shows each
    // unlocked world once per record.
    for (engine::Ref<engine::Object>& o : xingqiuobjlist) {
        if (engine::Object* obj = o.Get()) obj->Destroy();
    }
    xingqiuobjlist.clear();
    engine::Object* parent = Xingtutupian.Get();
    if (parent == nullptr) {
        engine::Log::Warning("Huojian: the star map has no place for its planets");
        return;
    }
    const ShijieLiebiao* biao = ShijieLiebiao::Instance();
    Wenjian* wenjian = Wenjian::Instance();
    // The kinds are taken first: making a button never touches the slot, but the list is
    // not held across it all the same.
    std::vector<Shijieleixing> leixinglist;
    for (const Shijie& shijie : Save::Dangqiancundang().Shijielist) {
        // Only worlds already unlocked in the slot get a planet; the name, place and size come
        // from the world table.
        if (shijie.Jiesuo && Kefeixing(shijie.Leixing)) leixinglist.push_back(shijie.Leixing);
    }
    for (const Shijieleixing leixing : leixinglist) {
        const Shijie* hang = biao->Chaxun(leixing);
        if (hang == nullptr) {
            engine::Log::Warning("Huojian: no world of kind " +
                                 std::to_string(static_cast<int32_t>(leixing)));
            continue;
        }
        engine::Object* obj = Moban(wenjian->tupian, parent, "图片");
        if (obj == nullptr) return;
        obj->name = hang->Name;
        xingqiuobjlist.emplace_back(obj);
        if (auto* image = obj->FindComponent<engine::Image>("图片Image"))
            image->sprite = wenjian->HuoquTupian(hang->Name);
        // No art tells the planets apart in a text host: the button reads the world's name.
        if (auto* t = obj->FindComponent<engine::Text>("按钮Button/名称Text")) t->text = hang->Name;
        engine::Transform& t = obj->GetTransform();
        t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        t.SetPivot({0.5f, 0.5f});
        // Anchors and pivot are centred, so Weizhi is an offset from the middle of the map. The
        // same value sets the flight distance, so moving a planet also changes its fuel price.
        t.SetAnchoredPosition(hang->Weizhi);
        t.localScale = {hang->Size, hang->Size, t.localScale.z};
        Bang(obj->FindComponent<engine::Button>("按钮Button"),
             [this, leixing] { Xianshixingqiuxinxi(leixing); });
    }
}

float Huojian::Jisuanjuli(engine::Vec2 a, engine::Vec2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Fuel is distance times weight over 1000: 500 at a weight of 3450 needs 1725. Exact halves round
// to the even number, so 2.5 becomes 2 and 3.5 becomes 4.
int64_t Huojian::Ranliaoxiaohao(float juli, int64_t zhongliang) {
    const float xiaohao = juli * static_cast<float>(zhongliang) / 1000.0f;
    // A damaged negative weight would make the flight pay the tank back.
    return std::max<int64_t>(engine::TruncToInt64(Format::RoundHalfEven(xiaohao)), 0);
}

// Shows a planet's panel, replacing the one before. The current world gets its description only;
// another world also gets the distance, the price and a launch button.
void Huojian::Xianshixingqiuxinxi(Shijieleixing leixing) {
    const Kongdi* kongdi = Huojianpingtai();
    engine::Object* xingtu = Xingtubeijing.Get();
    if (kongdi == nullptr || xingtu == nullptr) return;
    const ShijieLiebiao* biao = ShijieLiebiao::Instance();
    const Shijieleixing dangqian = Save::Dangqiancundang().DQshijie;
    const Shijie* mubiao = biao->Chaxun(leixing);
    const Shijie* ziji = biao->Chaxun(dangqian);
    if (mubiao == nullptr || ziji == nullptr) {
        engine::Log::Warning("Huojian: a world of the star map has no row in the world table");
        return;
    }

    if (engine::Object* o = Xingqiuxinxibeijing.Get()) o->Destroy();
    Wenjian* wenjian = Wenjian::Instance();
    engine::Object* mianban = Moban(wenjian->beijing, xingtu, "星球信息");
    if (mianban == nullptr) return;
    mianban->name = "星球信息";
    mianban->GetTransform().SetAnchoredPosition({0.0f, 0.0f});
    // Kept so that the next planet clicked, or the next opening of the map, can remove this panel.
    Xingqiuxinxibeijing = mianban;

    engine::Object* wenbenobj = Moban(wenjian->wenben, mianban, "文本");
    if (wenbenobj == nullptr) return;
    wenbenobj->GetTransform().SetSizeDelta({400.0f, 300.0f});
    wenbenobj->GetTransform().SetAnchoredPosition({-50.0f, -150.0f});
    engine::Text* wenben = wenbenobj->FindComponent<engine::Text>("文本text");
    // Without the template's text child one is created, so the code below can write to `wenben`
    // without a test.
    if (wenben == nullptr)
        wenben = engine::Scene::Current()->CreateObject("文本text", wenbenobj)->AddComponent<engine::Text>();
    wenben->enableWordWrapping = true;

    if (leixing == dangqian) {
        wenben->text = ziji->Name + "\n" + ziji->Miaoshu;
        return;
    }
    engine::Object* anniuobj = Moban(wenjian->anniu, mianban, "按钮");
    if (anniuobj == nullptr) return;
    engine::Object* anniuzi = anniuobj->Find("按钮Button");
    engine::Button* anniu = anniuzi != nullptr ? anniuzi->GetComponent<engine::Button>() : nullptr;
    // When the template has no button child, the object itself becomes the button.
    if (anniu == nullptr) anniu = anniuobj->AddComponent<engine::Button>();
    anniu->GetObject()->GetTransform().EnsureRect();
    anniu->GetObject()->GetTransform().SetSizeDelta({100.0f, 60.0f});
    anniu->GetObject()->GetTransform().SetAnchoredPosition({200.0f, -270.0f});
    if (auto* t = anniuobj->FindComponent<engine::Text>("按钮Button/名称Text")) t->text = "火箭发射";

    const float juli = Jisuanjuli(ziji->Weizhi, mubiao->Weizhi);
    // The price is fixed here and carried through the confirmation to the launch, which does not
    // work it out again. It covers modules and cargo.
    const int64_t xiaohao =
        Ranliaoxiaohao(juli, Baohejisuan::Jia(Jisuan(*kongdi).zhongliang, int64_t{kongdi->Teshuzhi2}));
    wenben->text = Format::Compose("{0}\n{1}\n距离:{2:F0}\n{3}", mubiao->Name, mubiao->Miaoshu, juli,
                                   Format::Compose("需要燃料{0}", xiaohao));
    // Weak: the button's own listener holds them, and a strong handle there would keep the
    // panel alive.
    const engine::WeakRef<engine::Text> wenbenref = wenben;
    const engine::WeakRef<engine::Button> anniuref = anniu;
    anniu->onClick.AddListener([this, xiaohao, wenbenref, anniuref, leixing] {
        Huojianfashezhunbei(xiaohao, wenbenref.Get(), anniuref.Get(), leixing);
    });
}

int32_t Huojian::Zuigaonandu(const GameData& cundang) {
    // Starting at 0, the result is never negative, even when every record is -1 or the list is
    // empty.
    int32_t m = 0;
    for (const Shijie& shijie : cundang.Shijielist) m = std::max(m, shijie.Zuigaotongguannandu);
    return m;
}

// Returns the reason a launch is refused, or an empty text when it may go. Fuel is needed every
// time; the two modules are needed only for a world not yet entered, and a world without a record
// counts as such.
std::string Huojian::Fashejiancha(const Kongdi& kongdi, int64_t xiaohao, const GameData& cundang,
                                  Shijieleixing leixing) {
    if (kongdi.Nengliang < xiaohao) return "燃料不足";
    const Shijie* jilu = Jilu(cundang, leixing);
    if (jilu != nullptr && jilu->Yijinru) return {};
    if (!Youmokuai(kongdi, kJichupeijian)) return "需要基础设施";
    if (!Youmokuai(kongdi, kJiangluocang)) return "需要降落仓";
    return {};
}

// First click on the launch button: it checks, shows the question and turns the same button into
// the confirmation. Nothing is paid yet.
void Huojian::Huojianfashezhunbei(int64_t xiaohao, engine::Text* wenben, engine::Button* anniu,
                                  Shijieleixing leixing) {
    const Kongdi* kongdi = Huojianpingtai();
    if (kongdi == nullptr) return;
    if (kongdi->Nengliang < xiaohao) {
        Tishi("燃料不足");
        return;
    }
    if (wenben != nullptr) wenben->enableWordWrapping = true;
    const GameData& slot = Save::Dangqiancundang();
    if (const std::string tishi = Fashejiancha(*kongdi, xiaohao, slot, leixing); !tishi.empty()) {
        Tishi(tishi);
        return;
    }
    const Shijie* jilu = Jilu(slot, leixing);
    std::string queren = kQueren;
    if (jilu == nullptr || !jilu->Yijinru) {
        queren += Format::Compose(kShouci, Zuigaonandu(slot));
        // Estimates the way back at the same price. With 3000 in the tank, a flight of 1600 needs
        // 3200 for both ways and adds the warning, while one of 1400 does not.
        if (Baohejisuan::Cheng(2, xiaohao) >= kongdi->Nengliang) queren += kFanhui;
    }
    if (wenben != nullptr) wenben->text = queren;
    if (anniu != nullptr) {
        // The first handler must go, or the confirming click would also ask the question again.
        anniu->ClearListeners();
        anniu->onClick.AddListener([this, xiaohao, leixing] { Quedingfashe(xiaohao, leixing); });
    }
}

// Hands the rocket over to another plot. Building data and modules are copied, while fuel and
// cargo are moved. The two plots must be different: given the same one twice, the module list
// would be cleared before it is copied.
void Huojian::Jiaojie(Kongdi& yuan, Kongdi& mubiao) {
    mubiao.Id = yuan.Id;
    mubiao.Name = yuan.Name;
    mubiao.Miaoshu = yuan.Miaoshu;
    mubiao.Level = yuan.Level;
    mubiao.Shiyongzhong = yuan.Shiyongzhong;
    mubiao.Jindu = yuan.Jindu;
    mubiao.Jindushangxian = yuan.Jindushangxian;
    mubiao.Teshuzhi3 = yuan.Teshuzhi3;
    mubiao.Teshuzhi4 = yuan.Teshuzhi4;
    mubiao.Shiyongid = yuan.Shiyongid;
    mubiao.Gaizaolist.clear();
    for (const Gaizaolei& g : yuan.Gaizaolist) mubiao.Gaizaolist.push_back(g.Fuzhi());
    // What a rocket left on the target plot (a flight that found no rocket to hand over to
    // leaves it on its own) stays there, joined by what this one brings.
    mubiao.Nengliang = Ziduan(Baohejisuan::Jia(int64_t{mubiao.Nengliang}, int64_t{yuan.Nengliang}));
    mubiao.Teshuzhi2 = Ziduan(Baohejisuan::Jia(int64_t{mubiao.Teshuzhi2}, int64_t{yuan.Teshuzhi2}));
    for (Wupinshuxing& w : yuan.Neizhiwupin) mubiao.Neizhiwupin.push_back(std::move(w));
    // Emptied after the transfer, otherwise fuel and cargo would exist on both worlds.
    yuan.Nengliang = 0;
    yuan.Teshuzhi2 = 0;
    yuan.Neizhiwupin.clear();
}

void Huojian::Quedingfashe(int64_t xiaohao, Shijieleixing leixing) {
    Kongdi* kongdi = Huojianpingtai();
    if (kongdi == nullptr) return;
    Jiayuan* jiayuan = Jiayuan::Instance();
    ShijieLiebiao* biao = ShijieLiebiao::Instance();
    // A launch to the current world would hand the rocket to its own plot, and one without a table
    // row would have no world to open.
    if (leixing == Save::Dangqiancundang().DQshijie || biao->Chaxun(leixing) == nullptr) {
        engine::Log::Warning("Huojian: a launch to the current world or to no world");
        return;
    }
    // The checks again: the modules may have changed since the confirmation was asked.
    if (const std::string tishi = Fashejiancha(*kongdi, xiaohao, Save::Dangqiancundang(), leixing);
        !tishi.empty()) {
        Tishi(tishi);
        return;
    }

    // Paid before the handover, so that only the remaining fuel reaches the target plot.
    kongdi->Nengliang = Ziduan(int64_t{kongdi->Nengliang} - xiaohao);
    // From here on the slot's plot list is that of the target world, while `kongdi` still refers
    // to the plot being left.
    Save::Dangqiancundang().DQshijie = leixing;
    // A missing record is made from the table row, unlocked and stamped for the idle clock
    // as every unlocked world is.
    if (Jilu(Save::Dangqiancundang(), leixing) == nullptr) biao->Jiesuoshijie(leixing);
    // Looked up after the possible unlock, which may have added to the list of worlds.
    const Shijie* mubiao = Jilu(Save::Dangqiancundang(), leixing);
    const bool yijinru = mubiao != nullptr && mubiao->Yijinru;

    // A world entered before already has its own plots, so its rocket plot takes the load. On a
    // first visit a plot is created for it.
    if (yijinru) {
        std::vector<Kongdi>& list = Save::Dangqiancundang().Kongdilist();
        auto it =
            std::find_if(list.begin(), list.end(), [](const Kongdi& k) { return k.Id == Kongdiid::Huojian; });
        // The source plot is found again: reaching the target's list may have added it.
        if (it != list.end() && (kongdi = jiayuan->Huojianjianzhu()) != nullptr) Jiaojie(*kongdi, *it);
    } else {
        auto& mokuai = kongdi->Gaizaolist;
        auto it = std::find_if(mokuai.begin(), mokuai.end(),
                               [](const Gaizaolei& g) { return g.Id == kJiangluocang && g.Level > 0; });
        // Used up before the handover copies the modules, so the new plot does not receive it. At
        // level 1 it drops to 0 and is removed.
        if (it != mokuai.end() && --it->Level <= 0) mokuai.erase(it);
        Kongdi& xin = jiayuan->Xinjiankongdi();
        // The source plot is fetched again, since creating the new one may have moved it in
        // memory.
        if ((kongdi = jiayuan->Huojianjianzhu()) != nullptr) Jiaojie(*kongdi, xin);
        GameData& slot = Save::Dangqiancundang();
        const int32_t m = Zuigaonandu(slot);
        if (Shijie* jilu = Jilu(slot, leixing)) {
            jilu->Yijinru = true;
            // The new world starts five below the best difficulty passed anywhere: 12 gives 7, and
            // 3 gives -2, raised to -1.
            jilu->Zuigaotongguannandu = std::max(m - 5, -1);
        }
    }

    jiayuan->Tongbuhuojianjianzhu();
    Save* save = Save::Instance();
    save->saveFile.Lianxujiemian = false;
    save->saveFile.Lianxucundangwei = save->saveFile.Dangqiancundang;
    // Saved once the world, the plots and the record agree, and before the scene is reloaded.
    save->SaveGameData();
    if (engine::Scene* scene = engine::Scene::Current()) scene->Reload();
}

void Huojian::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(zhizuogongchangdengjitext);
    visitor(nengliangtext);
    visitor(xuanzepeifangobj);
    visitor(xiedaiwupinobj);
    visitor(chakanxingtuobj);
    visitor(quchuwupinbutton);
    visitor(Xingtubeijing);
    visitor(Xingtutupian);
    visitor(Xingqiuxinxibeijing);
    // The planets are visited one by one because their number changes with each building of the
    // map.
    for (engine::Ref<engine::Object>& o : xingqiuobjlist) visitor(o);
}
