/*
 * Runs the home screen: it draws the current world's plots as a grid, opens the panel of the
 * clicked one, and builds, upgrades, modifies, demolishes and harvests. A click goes through
 * Dianjikongdi, which records the open plot and hands over to the manager of that building kind.
 * Listeners that act on a plot later hold its position and mark instead of a pointer, and Jiexi
 * turns these back into the plot, or into none, at the click. Prices are taken by Zhifu before a
 * plot changes. Opening, building or modifying the rocket also renews the copy of it that the slot
 * keeps.
 */
#include "homebase/Jiayuan.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "core/Wenjian.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "equipment/Zhuangbeigongchang.h"
#include "equipment/Zhuzaochang.h"
#include "homebase/Caikuangchang.h"
#include "homebase/Guanghuijitan.h"
#include "homebase/Huojian.h"
#include "homebase/Jianzhubiao.h"
#include "homebase/Kongbaijiayuan.h"
#include "homebase/Kongdiid.h"
#include "homebase/Nongtian.h"
#include "homebase/Shuijing.h"
#include "homebase/Xunlianchang.h"
#include "homebase/Yanjiusuo.h"
#include "items/Wupin.h"
#include "items/Zhizuogongchang.h"
#include "runs/Chuansongmen.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "runs/ShijieLiebiao.h"

namespace {

using engine::Format;

// The plot grid: 4 per row; the build, module and shared lists: 3 per row.
engine::Vec2 Wanggeweizhi(std::size_t i) {
    // The row is divided out as an integer first and negated only as a float, because negating an
    // unsigned value would wrap. Plot 5 is column 1 of row 1 and lands at x = 180 - 270 = -90, y =
    // -150 - 80 = -230.
    return {static_cast<float>(i % 4) * 180.0f - 270.0f, -static_cast<float>(i / 4) * 150.0f - 80.0f};
}
float Wanggegaodu(std::size_t n) {
    // Testing for fewer than 20 first keeps the unsigned n - 20 from wrapping. From there each
    // further four plots add 180: 20 to 23 plots give 980, and 24 give 1160.
    return n < 20 ? 800.0f : static_cast<float>((n - 20) / 4) * 180.0f + 980.0f;
}
engine::Vec2 Liebiaoweizhi(std::size_t i) {
    // Entry 4 is column 1 of row 1 and lands at x = 200 - 200 = 0, y = -120 - 80 = -200.
    return {static_cast<float>(i % 3) * 200.0f - 200.0f, -static_cast<float>(i / 3) * 120.0f - 80.0f};
}
float Liebiaogaodu(std::size_t n) {
    // The row of the last entry, (n - 1) / 3, sets the height. With 19 entries that is row 6,
    // placed at y = -800, and the height is 6 * 120 + 150 = 870. The early case also covers n = 0,
    // where n - 1 would wrap.
    return n < 19 ? 750.0f : static_cast<float>((n - 1) / 3) * 120.0f + 150.0f;
}

// The panel buttons and the confirm buttons.
constexpr engine::Vec2 kChaichuweizhi{0.0f, -960.0f};
constexpr engine::Vec2 kQuedingweizhi{287.0f, -960.0f};
constexpr engine::Vec2 kGaizaoweizhi{287.0f, -183.0f};

// A reference with no object behind it is passed over, so callers can switch windows without
// testing each one.
void Xianshi(const engine::Ref<engine::Object>& obj, bool xianshi) {
    if (engine::Object* o = obj.Get()) o->SetActive(xianshi);
}

void Shezhigaodu(const engine::Ref<engine::Object>& content, float gaodu) {
    if (engine::Object* o = content.Get()) {
        o->GetTransform().EnsureRect();
        o->GetTransform().SetHeight(gaodu);
    }
}

// A null root, a missing child and a child without a text component all give null, so callers need
// a single test.
engine::Text* Wenbenzujian(engine::Object* root, const char* path) {
    engine::Object* o = root != nullptr ? root->Find(path) : nullptr;
    return o != nullptr ? o->GetComponent<engine::Text>() : nullptr;
}

// Finds the installed module with this id, or null. The pointer leads into Gaizaolist, so it must
// not be used after an entry is added to or removed from that list.
Gaizaolei* Yigaizao(Kongdi& kongdi, int32_t id) {
    auto it = std::find_if(kongdi.Gaizaolist.begin(), kongdi.Gaizaolist.end(),
                           [id](const Gaizaolei& g) { return g.Id == id; });
    return it != kongdi.Gaizaolist.end() ? &*it : nullptr;
}
const Gaizaolei* Yigaizao(const Kongdi& kongdi, int32_t id) {
    // The cast only lets the const form share the lookup above; nothing is written, and the result
    // is const again.
    return Yigaizao(const_cast<Kongdi&>(kongdi), id);
}

// The kinds whose plots open the shared workshop panel. Dianjikongdi asks this after its tests for
// the kinds with a panel of their own; a kind listed in neither place opens nothing.
bool Jiagongleixing(int32_t id) {
    switch (id) {
        case 4:
        case 6:
        case 7:
        case 8:
        case 10:
        case 13:
        case 14:
        case 15:
        case 16:
        case 18:
        case 20:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The catalogue is a private copy because Jianchajiesuo writes the unlock flags of the current
// slot into it.
Jiayuan::Jiayuan() : jianzhuzidian(Jianzhubiao::Jianli()), xiaohaozidian(Jianzhubiao::Xiaohao()) {}

// Attaches the buttons that belong to the scene, once. Buttons made at run time get their
// listeners where they are made. A reference left unset in the scene is skipped by the helper.
void Jiayuan::Start() {
    const auto bang = [](const engine::Ref<engine::Button>& button, std::function<void()> fn) {
        if (engine::Button* b = button.Get()) b->onClick.AddListener(std::move(fn));
    };
    bang(jiesuoxinquyu, [this] { Jiesuoxinquyu(); });
    bang(jiesuoxinquyubutton, [this] { Quedingjiesuo(); });
    bang(xinjianfanhui, [this] { Xinjianzhufanhui(); });
    bang(jiayuanbutton, [this] { Dianjijiayuan(); });
    bang(gaizaofanhuibutton, [this] { GaizaoXiaohui(); });
    bang(zhizuofanhuibutton, [this] { ZhizuoXiaohui(); });
    // This reference names the object and not its button, so the component is fetched before
    // binding.
    if (engine::Object* o = yijianshouhuobutton.Get()) {
        bang(o->GetComponent<engine::Button>(), [this] { Yijianshouhuo(); });
    }
}

// The home button follows the live slot on every update: it is hidden while Jueselist is empty and
// comes back as soon as that list has an entry.
void Jiayuan::Update(float /*dt*/) {
    if (engine::Button* b = jiayuanbutton.Get())
        b->GetObject()->SetActive(!Save::Dangqiancundang().Jueselist.empty());
}

// ---- Plots ---------------------------------------------------------------------------

std::vector<Kongdi>& Jiayuan::kongdilist() {
    // The list is fetched from the live slot at each call and not cached, so after a change of
    // slot or world the next call already gives the new list.
    return Save::Dangqiancundang().Kongdilist();
}

// Turns a plot reference into a position that can be kept: the world, the index in that world's
// list, and a mark stored in the plot itself. The plot must be an element of one of the live
// slot's lists. A copy, or a plot of another slot, has an address outside them and gives no
// position.
std::optional<Jiayuan::Kongdiweizhi> Jiayuan::Dingwei(Kongdi& kongdi) {
    for (Shijiekongdi& shijie : Save::Dangqiancundang().Shijiekongdilist) {
        std::vector<Kongdi>& list = shijie.Kongdilist;
        // The index comes from the address, so the plot has to lie between the first and the last
        // element of the list. Empty lists are skipped before their data pointer is compared.
        if (list.empty() || &kongdi < list.data() || &kongdi >= list.data() + list.size()) continue;
        // Mark 0 means the plot was never marked. The counter is raised before use, so the first
        // mark given is 1, and a plot that has a mark keeps it.
        if (kongdi.yinyongbiaoji == 0) kongdi.yinyongbiaoji = ++biaojijishu_;
        return Kongdiweizhi{.shijie = shijie.Leixing,
                            .index = static_cast<std::size_t>(&kongdi - list.data()),
                            .biaoji = kongdi.yinyongbiaoji};
    }
    engine::Log::Warning("Jiayuan: a plot outside the live slot's lists was opened");
    return std::nullopt;
}

// The way back from a kept position to a live plot. The index finds the place and the mark
// confirms that the same plot is still there, so after a slot switch a button does not act on
// whatever now has that index. Callers must expect null.
Kongdi* Jiayuan::Jiexi(const std::optional<Kongdiweizhi>& weizhi) {
    if (!weizhi) return nullptr;
    // The first list of the world is the one the game reads, as GameData::Kongdilist does.
    for (Shijiekongdi& shijie : Save::Dangqiancundang().Shijiekongdilist) {
        if (shijie.Leixing != weizhi->shijie) continue;
        if (weizhi->index >= shijie.Kongdilist.size()) return nullptr;
        Kongdi& kongdi = shijie.Kongdilist[weizhi->index];
        return kongdi.yinyongbiaoji == weizhi->biaoji ? &kongdi : nullptr;
    }
    return nullptr;
}

// The pointer is looked up anew on each call. Use it at once and do not hold it across anything
// that may add plots or change the slot.
Kongdi* Jiayuan::DQkongdi() const {
    return Jiexi(dqkongdi_);
}

// The kind is tested as well as the position, because Chongzhi empties a plot without changing its
// mark: the kept position of a demolished rocket would still resolve, to an empty plot.
Kongdi* Jiayuan::Huojianjianzhu() const {
    Kongdi* kongdi = Jiexi(huojian_);
    return kongdi != nullptr && kongdi->Id == Kongdiid::Huojian ? kongdi : nullptr;
}

// The slot's copy is a separate object that does not follow the plot, so this has to run after
// each change to the rocket's module list. Without a live rocket plot the old copy is left as it
// is.
void Jiayuan::Tongbuhuojianjianzhu() const {
    if (const Kongdi* kongdi = Huojianjianzhu())
        Save::Dangqiancundang().Huojianjianzhu = std::make_unique<Kongdi>(kongdi->Fuzhi());
}

// A copy that exists is not enough; it must also still be of the rocket kind.
bool Jiayuan::Huojianyishezhi(const GameData& cundang) {
    return cundang.Huojianjianzhu != nullptr && cundang.Huojianjianzhu->Id == Kongdiid::Huojian;
}

// Tells whether a building may stand in the current world. The general entry fits everywhere, and
// the Zhushijie entry stands for whichever world the slot has as its home, so it is resolved
// before the plain comparison. An empty list fits nowhere.
bool Jiayuan::Shijiepipei(const std::vector<Shijieleixing>& kejianzaoshijie) {
    const GameData& slot = Save::Dangqiancundang();
    return std::any_of(kejianzaoshijie.begin(), kejianzaoshijie.end(), [&slot](Shijieleixing w) {
        if (w == Shijieleixing::Tongyong) return true;
        if (w == Shijieleixing::Zhushijie) return slot.DQshijie == slot.Zhushijie;
        return w == slot.DQshijie;
    });
}

// Used for modules. Unlike Shijiepipei, it does not translate the Zhushijie entry into the slot's
// home world: that entry fits only when the current world has exactly this value.
bool Jiayuan::Shijiepipeiyange(const std::vector<Shijieleixing>& kejianzaoshijie) {
    const Shijieleixing dangqian = Save::Dangqiancundang().DQshijie;
    return std::any_of(kejianzaoshijie.begin(), kejianzaoshijie.end(),
                       [dangqian](Shijieleixing w) { return w == Shijieleixing::Tongyong || w == dangqian; });
}

// Writes the current slot's unlock state into the catalogue. The build list calls it before
// filtering, so its rows go by the slot that is live at that moment.
void Jiayuan::Jianchajiesuo() {
    const GameData& slot = Save::Dangqiancundang();
    // The altar opens once the radiance world was entered. The catalogue outlives a slot
    // switch, so a slot without a record of that world is locked, as on a fresh start,
    // rather than keeping what another slot opened.
    bool jitan = false;
    for (const Shijie& shijie : slot.Shijielist) {
        if (shijie.Leixing == Shijieleixing::Guanghuixing) {
            jitan = shijie.Yijinru;
            break;
        }
    }
    // Every row gets a value, including true for the ordinary kinds, so no flag is carried over
    // from an earlier call.
    for (auto& [id, hang] : jianzhuzidian) {
        switch (id) {
            case Kongdiid::Shiyanshi:
                hang.Jiesuo = slot.Jiesuoshiyanshi;
                break;
            case Kongdiid::Chuansongmen:
                hang.Jiesuo = slot.Jiesuochuansongmen;
                break;
            case Kongdiid::Huojian:
                hang.Jiesuo = slot.Jiesuohuojian;
                break;
            case Kongdiid::Guanghuijitan:
                hang.Jiesuo = jitan;
                break;
            default:
                hang.Jiesuo = true;
                break;
        }
    }
}

// Builds a plot from a KongdiData record. Name and description come from the catalogue and are
// empty for an id it lacks. The world list and the level cap are the same ones Xinjiankongdi gives
// a new plot; the grid and the upgrade button read the cap from the catalogue row instead.
Kongdi Jiayuan::Zhuanhuankongdi(const KongdiData& jiu) const {
    const Kongdi* hang = jianzhuzidian.Find(jiu.Id);
    std::string name = hang != nullptr ? hang->Name : std::string();
    std::string miaoshu = hang != nullptr ? hang->Miaoshu : std::string();
    return Kongdi(jiu.Id, jiu.Level, jiu.Shiyongzhong, jiu.Jindu, jiu.Jindushangxian, jiu.Teshuzhi1, 0, 0, 0,
                  jiu.Shiyongid, std::move(name), std::move(miaoshu), false, std::nullopt,
                  std::vector<Shijieleixing>{Shijieleixing::Tongyong}, std::nullopt, Kongdidengjishangxian,
                  true);
}

// ---- Shared steps ----------------------------------------------------------------------

bool Jiayuan::Zhifu(const std::vector<Xiaohaowu>& jiage) {
    // Takes a whole price or nothing. The first pass checks that every item is held, the second
    // pays, so a shortage in a later line cannot leave earlier lines spent. On failure the tip is
    // already shown here, and the caller only has to stop. An empty price succeeds.
    Wupin* wupin = Wupin::Instance();
    // Lines of one item are held together: two lines of the same item must both be
    // covered before either is paid.
    std::map<int32_t, int64_t> heji;
    // With lines of 17 and 1 for the same item the total is 18; checked one by one, a stock of 17
    // would pass both. Lines of zero or less are ignored here and in the paying pass.
    for (const Xiaohaowu& hang : jiage) {
        if (hang.Shuliang > 0) heji[hang.Id] += hang.Shuliang;
    }
    for (const auto& [id, shuliang] : heji) {
        if (!wupin->Chiyou(id, shuliang)) {
            Tishi("数量不足");
            return false;
        }
    }
    for (const Xiaohaowu& hang : jiage) {
        if (hang.Shuliang > 0) wupin->Xiaohaowupin(hang.Id, hang.Shuliang);
    }
    return true;
}

// Tips are shown by the battle component; in its absence the message is dropped without an error.
void Jiayuan::Tishi(const std::string& s) {
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xianshitishi(s, nullptr);
}

// Destroys the objects and also empties the list. The emptying matters because new rows take their
// position from the list's size: leftover entries would push the next rows down.
void Jiayuan::Xiaohuiliebiao(std::vector<engine::Ref<engine::Object>>& liebiao) {
    for (auto it = liebiao.rbegin(); it != liebiao.rend(); ++it) {
        if (engine::Object* o = it->Get()) o->Destroy();
    }
    liebiao.clear();
}

// Makes a labelled button under the parent and returns its root. Both ways of making it must yield
// the same tree, a child named 按钮Button with a 名称Text below it, because the label here and the
// listeners in the callers are found by those paths.
engine::Object* Jiayuan::Xinanniu(engine::Object* parent, const std::string& name, const std::string& label,
                                  float x, float y) {
    engine::Scene* scene = GetScene();
    engine::Object* root = nullptr;
    Wenjian* wenjian = Wenjian::Instance();
    if (wenjian != nullptr && wenjian->anniu) {
        root = scene->Instantiate(*wenjian->anniu.Get(), parent);
    } else {
        // No shared template in this scene: the same shape, made here.
        root = scene->CreateObject(name, parent);
        engine::Object* anniu = scene->CreateObject("按钮Button", root);
        anniu->AddComponent<engine::Button>();
        scene->CreateObject("名称Text", anniu)->AddComponent<engine::Text>();
    }
    // The name is set again after creation so that a copy of the shared template carries the
    // caller's name too.
    root->name = name;
    root->GetTransform().EnsureRect();
    root->GetTransform().SetAnchoredPosition({x, y});
    if (engine::Text* t = Wenbenzujian(root, "按钮Button/名称Text")) t->text = label;
    return root;
}

// The result is null when the row, the child or the component is missing, in which case callers
// attach no listener.
engine::Button* Jiayuan::Anniuzujian(engine::Object* hang, const char* path) const {
    engine::Object* o = hang != nullptr ? hang->Find(path) : nullptr;
    return o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
}

// An unknown item gives an empty name, so a cost line for 30 of it would read [*30].
std::string Jiayuan::Wupinming(int32_t id) const {
    const Wupinshuxing* wupin = Wupin::Instance()->Chaxun(id);
    return wupin != nullptr ? wupin->Name : std::string();
}

// ---- The grid and the plot click ---------------------------------------------------------

void Jiayuan::Dianjijiayuan() {
    // The grid is rebuilt each time the home screen opens, so it shows the plots as they are at
    // that moment.
    Xianshi(jiayuanbeijing, true);
    Chongjiankongdi();
    if (engine::Text* t = jiasushijiantext.Get())
        t->text = Format::Compose("加速时间:{0}", Save::Dangqiancundang().Jiasushijian);
}

// Replaces the whole grid with one row per plot of the current world. Rows are not updated in
// place, so a change of a plot's kind or of the number of plots shows only after this has run. The
// old rows go even when the template turns out to be missing.
void Jiayuan::Chongjiankongdi() {
    Xiaohuiliebiao(objlist);
    engine::Object* content = kongdicontent.Get();
    engine::Object* muban = kongdimuban.Get();
    if (content == nullptr || muban == nullptr) {
        engine::Log::Warning("Jiayuan: the plot grid has no content area or row template");
        return;
    }
    const std::vector<Kongdi>& list = kongdilist();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Kongdi& kongdi = list[i];
        engine::Object* hang = GetScene()->Instantiate(*muban, content);
        hang->name = "空地" + std::to_string(i);
        hang->GetTransform().EnsureRect();
        hang->GetTransform().SetAnchoredPosition(Wanggeweizhi(i));
        objlist.emplace_back(hang);

        // A kind the catalogue lacks (a damaged file) shows the plot's own name.
        const Kongdi* leixing = jianzhuzidian.Find(kongdi.Id);
        const std::string name = leixing != nullptr ? leixing->Name : kongdi.Name;
        if (engine::Text* t = Wenbenzujian(hang, "空地Button/空地Text")) {
            // The cap is the catalogue's. A kind with a cap above 1 shows its level, such as 农田
            // with Level:3 on a second line, and a kind with a cap of 1 shows its name alone.
            t->text = leixing != nullptr && leixing->Dengjishangxian > 1
                          ? Format::Compose("{0}\nLevel:{1}", name, kongdi.Level)
                          : name;
        }
        if (engine::Button* b = Anniuzujian(hang, "空地Button")) {
            // The index is read at the click: the list is the current world's then.
            b->onClick.AddListener([this, i] {
                std::vector<Kongdi>& dangqian = kongdilist();
                if (i < dangqian.size()) Dianjikongdi(dangqian[i]);
            });
        }
    }
    Shezhigaodu(kongdicontent, Wanggegaodu(list.size()));
}

// Opens the panel that fits the plot's kind. The order matters: leftovers of the previous plot are
// cleared first, then the open plot is recorded, then the building's manager refreshes, and the
// demolish, upgrade and module buttons are added last.
void Jiayuan::Dianjikongdi(Kongdi& kongdi) {
    // One set of three references serves every panel, so the buttons made for the last plot are
    // destroyed here; otherwise they would stay behind on their old panel.
    for (engine::Ref<engine::Object>* anniu : {&chaichuanniu, &shengjianniu, &Gaizaoanniu}) {
        if (engine::Object* o = anniu->Get()) o->Destroy();
        anniu->Reset();
    }
    // The shared list and detail windows serve whichever plot filled them last: one left
    // open would act on the plot opened now, paying with its energy, fuel or points.
    Xianshi(jiayuanxinjianbeijing, false);
    Xianshi(jiayuanxinjianshuomingbeijing, false);
    // So would the star map, launching another plot's fuel.
    Xianshi(Huojian::Instance()->Xingtubeijing, false);
    // This must come before the refreshes below, since the rocket's refresh, for one, computes
    // from the open plot.
    dqkongdi_ = Dingwei(kongdi);

    engine::Object* mianban = nullptr;
    const Gaizaobiao* gaizaobiao = nullptr;
    const int32_t id = kongdi.Id;
    if (id == Kongdiid::Kongdi) {
        mianban = xinjianobj.Get();
        Xinjianjianzhuliebiao(kongdi);
    } else if (id == Kongdiid::Nongtian) {
        mianban = nongtianobj.Get();
        Nongtian::Instance()->Jiayuangengxin();
    } else if (id == Kongdiid::Caikuangchang) {
        mianban = caikuangchangobj.Get();
        Caikuangchang* caikuang = Caikuangchang::Instance();
        caikuang->Jiayuangengxin();
        gaizaobiao = &caikuang->gaizaozidian;
    } else if (id == Kongdiid::Xunlianchang) {
        mianban = xunlianchangobj.Get();
        Xunlianchang::Instance()->Xunlianchanggengxin();
    } else if (id == Kongdiid::Zhuangbeigongchang) {
        mianban = zhuangbeigongchangobj.Get();
        Zhuangbeigongchang::Instance()->Jiayuangengxin();
    } else if (id == Kongdiid::Shuijing || id == Kongdiid::Molishoujiqi) {
        mianban = shuijingobj.Get();
        Shuijing::Instance()->Jiayuangengxin();
    } else if (id == Kongdiid::Chuansongmen) {
        mianban = chuansongmenobj.Get();
        Chuansongmen::Instance()->Chuansongmengengxin();
    } else if (id == Kongdiid::Huojian) {
        mianban = huojianobj.Get();
        // The rocket's position is kept apart from the open plot's, which moves on with the next
        // click, so that Tongbuhuojianjianzhu can still find the rocket.
        huojian_ = dqkongdi_;
        Save::Dangqiancundang().Huojianjianzhu = std::make_unique<Kongdi>(kongdi.Fuzhi());
        Huojian* huojian = Huojian::Instance();
        huojian->Jiayuangengxin();
        gaizaobiao = &huojian->gaizaozidian;
    } else if (id == Kongdiid::Guanghuijitan) {
        mianban = Kongbaijiayuan::Instance()->Kongbaijiemian.Get();
        Guanghuijitan::Instance()->Dakaijiemian(kongdi);
    } else if (Jiagongleixing(id)) {
        mianban = zhizuogongchangobj.Get();
        Zhizuogongchang* zhizuo = Zhizuogongchang::Instance();
        // The recipe button is shared by all workshop kinds, so its listeners are cleared before
        // one is attached. A click then runs a single action, that of the kind opened last.
        const auto bangding = [zhizuo](std::function<void()> fn) {
            if (engine::Button* b = zhizuo->xuanzepeifangbutton.Get()) {
                b->ClearListeners();
                b->onClick.AddListener(std::move(fn));
            }
        };
        // The general workshop action is bound first, and the laboratory and the foundry then
        // replace it with their own after refreshing.
        bangding([] { Zhizuogongchang::Instance()->Xinjian(); });
        zhizuo->Jiayuangengxin();
        if (id == Kongdiid::Shiyanshi) {
            Yanjiusuo::Instance()->Jiayuangengxin();
            bangding([] { Yanjiusuo::Instance()->Xinjian(); });
        } else if (id == Kongdiid::Zhuzaochang) {
            Zhuzaochang::Instance()->Jiayuangengxin();
            bangding([] { Zhuzaochang::Instance()->Xinjian(); });
        }
    } else {
        // A kind past the catalogue opens nothing.
        return;
    }

    if (mianban == nullptr) {
        engine::Log::Warning("Jiayuan: no panel for building kind " + std::to_string(id));
        return;
    }
    mianban->SetActive(true);
    // An empty plot has only the build list: there is nothing to demolish, upgrade or modify.
    if (id == Kongdiid::Kongdi) return;

    // The buttons below capture this copy and not the member, so they stay tied to their plot even
    // after dqkongdi_ has changed.
    const std::optional<Kongdiweizhi> weizhi = dqkongdi_;
    const engine::Ref<engine::Object> mianbanref = mianban;
    // While the portal is active its demolish button is labelled as closing it. Chaichujiemian
    // tests the same condition again when the button is clicked.
    const bool chuansongmenkaiqi =
        id == Kongdiid::Chuansongmen && Save::Dangqiancundang().Chuansongmen.Jihuochuansongmen;
    engine::Object* chaichu =
        Xinanniu(mianban, "拆除", chuansongmenkaiqi ? "关闭" : "拆除", kChaichuweizhi.x, kChaichuweizhi.y);
    chaichu->SetAsFirstSibling();
    chaichuanniu = chaichu;
    if (engine::Button* b = Anniuzujian(chaichu, "按钮Button")) {
        b->onClick.AddListener([this, weizhi, mianbanref] {
            if (Kongdi* k = Jiexi(weizhi)) Chaichujiemian(*k, mianbanref.Get());
        });
    }

    const Kongdi* hang = jianzhuzidian.Find(id);
    // The level cap takes effect here, by offering the button or not: kinds with a cap of 1 get
    // none.
    if (hang != nullptr && hang->Dengjishangxian > 1) {
        engine::Object* shengji = Xinanniu(mianban, "升级", "升级", kQuedingweizhi.x, kQuedingweizhi.y);
        shengji->SetAsFirstSibling();
        shengjianniu = shengji;
        if (engine::Button* b = Anniuzujian(shengji, "按钮Button")) {
            b->onClick.AddListener([this, weizhi] {
                if (Kongdi* k = Jiexi(weizhi)) Dakaishengjijiemian(*k);
            });
        }
    }

    // Only the mine and the rocket set a module table above, so only their panels get this button.
    if (gaizaobiao != nullptr) {
        engine::Object* gaizao = Xinanniu(mianban, "改造", "改造", kGaizaoweizhi.x, kGaizaoweizhi.y);
        gaizao->SetAsFirstSibling();
        Gaizaoanniu = gaizao;
        if (engine::Button* b = Anniuzujian(gaizao, "按钮Button")) {
            // The table is the building's own and lives as long as its component; a copy
            // keeps the button working whatever happens to that component.
            auto biao = std::make_shared<const Gaizaobiao>(*gaizaobiao);
            b->onClick.AddListener([this, biao] { Xinjiangaizao(*biao); });
        }
    }
}

// ---- Building ------------------------------------------------------------------------------

void Jiayuan::Xinjianjianzhuliebiao(Kongdi& kongdi) {
    // Fills the build list for one empty plot. The old rows go first because positions are counted
    // from the list's size, and the unlock flags are renewed before the filter reads them.
    Xiaohuiliebiao(xinjianzhuobjliebiao);
    Jianchajiesuo();
    engine::Object* content = xinjianzhucontent.Get();
    engine::Object* muban = xinjianzhumuban.Get();
    if (content == nullptr || muban == nullptr) {
        engine::Log::Warning("Jiayuan: the build list has no content area or row template");
        return;
    }
    const std::vector<Kongdi>& list = kongdilist();
    const std::optional<Kongdiweizhi> weizhi = Dingwei(kongdi);
    for (const auto& [id, hang] : jianzhuzidian) {
        // A kind is offered when it is not the empty plot, is unlocked and fits the current world.
        if (id == Kongdiid::Kongdi || !hang.Jiesuo || !Shijiepipei(hang.Kejianzaoshijie)) continue;
        // A unique kind is dropped once any plot of the current world has it. Plots in other
        // worlds are not looked at.
        if (hang.Weiyi &&
            std::any_of(list.begin(), list.end(), [id = id](const Kongdi& k) { return k.Id == id; }))
            continue;
        engine::Object* row = GetScene()->Instantiate(*muban, content);
        row->name = hang.Name;
        row->GetTransform().EnsureRect();
        // The position counts the rows made so far and not the catalogue id, so skipped kinds
        // leave no gaps.
        row->GetTransform().SetAnchoredPosition(Liebiaoweizhi(xinjianzhuobjliebiao.size()));
        xinjianzhuobjliebiao.emplace_back(row);
        if (engine::Text* t = Wenbenzujian(row, "查看建筑说明Button/新建建筑说明名称Text"))
            t->text = hang.Name;
        if (engine::Button* b = Anniuzujian(row, "查看建筑说明Button")) {
            const int32_t leixing = id;
            b->onClick.AddListener([this, weizhi, leixing] {
                // Both the plot and the catalogue row are looked up again at the click, and
                // nothing opens if either is gone.
                Kongdi* k = Jiexi(weizhi);
                const Kongdi* h = jianzhuzidian.Find(leixing);
                if (k != nullptr && h != nullptr) Dakaixinjianchuangkou(*k, *h);
            });
        }
    }
    Shezhigaodu(xinjianzhucontent, Liebiaogaodu(xinjianzhuobjliebiao.size()));
}

// Shows the description and price of one kind. The build button is destroyed and made anew each
// time, so a click can build only the kind shown last.
void Jiayuan::Dakaixinjianchuangkou(Kongdi& kongdi, const Kongdi& hang) {
    Xianshi(shuomingobj, true);
    if (engine::Object* o = jianzao.Get()) o->Destroy();
    jianzao.Reset();
    if (engine::Object* chuangkou = shuomingobj.Get()) {
        engine::Object* anniu = Xinanniu(chuangkou, "建造", "建造", kQuedingweizhi.x, kQuedingweizhi.y);
        jianzao = anniu;
        if (engine::Button* b = Anniuzujian(anniu, "按钮Button")) {
            const std::optional<Kongdiweizhi> weizhi = Dingwei(kongdi);
            const int32_t leixing = hang.Id;
            b->onClick.AddListener([this, weizhi, leixing] {
                Kongdi* k = Jiexi(weizhi);
                const Kongdi* h = jianzhuzidian.Find(leixing);
                if (k != nullptr && h != nullptr) Xinjianjianzhu(*k, *h);
            });
        }
    }

    std::string xiaohao;
    if (const std::vector<Xiaohaowu>* jiage = xiaohaozidian.Find(hang.Id)) {
        for (const Xiaohaowu& line : *jiage) {
            if (line.Id == Weikaifangid) {
                // This assigns instead of appending: one line with Weikaifangid replaces the whole
                // price text, including lines already written, and ends the loop.
                xiaohao = "(暂未开放)";
                break;
            }
            xiaohao += Format::Compose("[{0}*{1}]", Wupinming(line.Id), line.Shuliang);
        }
    }
    if (engine::Text* t = shuomingtext.Get()) {
        // An empty text means there were no price lines, and the window then says that no
        // resources are needed.
        t->text = hang.Name + "\n" + hang.Miaoshu +
                  (xiaohao.empty() ? "\n建造不需要资源" : "\n消耗材料:\n" + xiaohao);
    }
}

void Jiayuan::Xinjianjianzhu(Kongdi& kongdi, const Kongdi& hang) {
    // No entry means an unknown kind and ends the build; an entry with an empty list is a free
    // building.
    const std::vector<Xiaohaowu>* jiage = xiaohaozidian.Find(hang.Id);
    if (jiage == nullptr) {
        engine::Log::Info("未知的建筑ID: " + std::to_string(hang.Id));
        return;
    }
    // Payment comes before the plot is touched, so a shortage leaves it empty. The windows are
    // closed in this case as well.
    if (!Zhifu(*jiage)) {
        Xianshi(shuomingobj, false);
        Xinjianzhufanhui();
        Chongjiankongdi();
        return;
    }
    // Only kind, name, description and level are set. The counters and the module list stay as
    // Xinjiankongdi or Chongzhi left them, and uniqueness, worlds and level cap are read from the
    // catalogue when needed.
    kongdi.Id = hang.Id;
    kongdi.Name = hang.Name;
    kongdi.Miaoshu = hang.Miaoshu;
    kongdi.Level = 1;

    Xianshi(shuomingobj, false);
    Xinjianzhufanhui();
    // A new rocket is recorded at once, with its position and a copy for the slot, without waiting
    // for its panel to be opened.
    if (kongdi.Id == Kongdiid::Huojian) {
        huojian_ = Dingwei(kongdi);
        Save::Dangqiancundang().Huojianjianzhu = std::make_unique<Kongdi>(kongdi.Fuzhi());
    }
    Chongjiankongdi();
}

// Besides hiding the panel this destroys its rows, whose listeners refer to the plot the list was
// opened for.
void Jiayuan::Xinjianzhufanhui() {
    Xianshi(xinjianobj, false);
    Xiaohuiliebiao(xinjianzhuobjliebiao);
}

// ---- Demolishing ----------------------------------------------------------------------------

void Jiayuan::Chaichujiemian(Kongdi& kongdi, engine::Object* mianban) {
    // Asks before a building is demolished or an active portal is closed. Module removal uses the
    // same window and button reference, so the old confirm button is destroyed first and only the
    // latest question can be answered.
    Xianshi(chaichubeijing, true);
    if (engine::Object* o = quedingchaichuanniu.Get()) o->Destroy();
    quedingchaichuanniu.Reset();

    // 1 + 2 + ... + (Level - 1): past 32 bits at the higher levels.
    const int64_t level = kongdi.Level;
    // Upgrading from level k costs k, so the sum equals what the upgrades cost. Level 4 gives 4 *
    // 3 / 2 = 6, which is 1 + 2 + 3, and level 1 gives nothing. The figure is for display;
    // Chaichujianzhu adds the same amounts one by one.
    const int64_t fanhuan = level > 1 ? level * (level - 1) / 2 : 0;
    const bool guanbi =
        kongdi.Id == Kongdiid::Chuansongmen && Save::Dangqiancundang().Chuansongmen.Jihuochuansongmen;
    std::string text;
    if (guanbi) {
        text = "关闭传送门会立即重置传送门";
    } else {
        text = fanhuan > 0 ? Format::Compose("拆除后返还{0}[{1}]\n", fanhuan,
                                             ShijieLiebiao::Instance()->Jiayuancrystalwenben())
                           : std::string("拆除");
        text += "不会返还建造资源\n拆除后变回空地\n确定要拆除吗";
    }
    if (engine::Text* t = chaichutext.Get()) t->text = text;

    engine::Object* chuangkou = chaichubeijing.Get();
    if (chuangkou == nullptr) return;
    engine::Object* anniu = Xinanniu(chuangkou, guanbi ? "关闭" : "拆除", guanbi ? "关闭" : "拆除",
                                     kQuedingweizhi.x, kQuedingweizhi.y);
    quedingchaichuanniu = anniu;
    engine::Button* b = Anniuzujian(anniu, "按钮Button");
    if (b == nullptr) return;
    const engine::Ref<engine::Object> mianbanref = mianban;
    // Closing is left entirely to the portal's manager; the plot is not reset from here.
    if (guanbi) {
        b->onClick.AddListener(
            [mianbanref] { Chuansongmen::Instance()->Guanbichuansongmen(mianbanref.Get()); });
    } else {
        const std::optional<Kongdiweizhi> weizhi = Dingwei(kongdi);
        b->onClick.AddListener([this, weizhi, mianbanref] {
            if (Kongdi* k = Jiexi(weizhi)) Chaichujianzhu(*k, mianbanref.Get());
        });
    }
}

// Empties a plot after confirmation. What it stores goes back to the bag first, because Chongzhi
// discards stored items and sets the level to 0, from which no refund could be worked out.
void Jiayuan::Chaichujianzhu(Kongdi& kongdi, engine::Object* mianban) {
    Wupin* wupin = Wupin::Instance();
    GameData& slot = Save::Dangqiancundang();
    for (const Wupinshuxing& w : kongdi.Neizhiwupin) wupin->Tianjiawupin(w.Id, w.Shuliang.Value(), w.Level);
    kongdi.Neizhiwupin.clear();

    if (kongdi.Id == Kongdiid::Huojian) {
        // Every world's rocket goes with it. What another world's rocket carries goes
        // into that world's own bag rather than being lost; its fuel is lost.
        slot.Huojianjianzhu.reset();
        huojian_.reset();
        // The clicked rocket is itself in one of these lists. Its cargo was returned and cleared
        // above, so it is not handed out a second time here.
        for (Shijiekongdi& shijie : slot.Shijiekongdilist) {
            for (auto it = shijie.Kongdilist.rbegin(); it != shijie.Kongdilist.rend(); ++it) {
                if (it->Id != Kongdiid::Huojian) continue;
                // The world argument sends the cargo to the bag of the world this rocket stands
                // in. It must run before Chongzhi clears the list.
                for (const Wupinshuxing& w : it->Neizhiwupin)
                    wupin->Tianjiawupin(w.Id, w.Shuliang.Value(), w.Level, shijie.Leixing);
                Chongzhi(*it);
            }
        }
        Chongzhi(kongdi);
        if (mianban != nullptr) mianban->SetActive(false);
    } else {
        if (kongdi.Id == Kongdiid::Guanghuijitan) {
            // A saved monster whose id left the catalogue keeps the weight it has.
            const Guaiwuliebiaoscripts* guaiwu = Guaiwuliebiaoscripts::Instance();
            for (Guaiwushuxing& difang : slot.Difanglist) {
                const Guaiwushuxing* hang = guaiwu->guaiwuzidian.Find(difang.Id);
                if (hang != nullptr) {
                    // Demolishing the altar sets the weight of the slot's monsters back to their
                    // catalogue values.
                    difang.Quanzhong = hang->Quanzhong;
                } else {
                    engine::Log::Warning("Jiayuan: no catalogue monster " + std::to_string(difang.Id) +
                                         " to restore the weight of");
                }
            }
        }
        const int32_t jiayuancrystal = ShijieLiebiao::Instance()->Jiayuancrystal();
        // Returns 1 up to Level - 1, so a level 4 building gives 1 + 2 + 3 = 6 and a level 1
        // building gives none. This branch is not taken for the rocket.
        for (int32_t k = 1; k < kongdi.Level; ++k) wupin->Tianjiawupin(jiayuancrystal, k);
        if (mianban != nullptr) mianban->SetActive(false);
        Chongzhi(kongdi);
    }
    Xianshi(chaichubeijing, false);
    Chongjiankongdi();
}

// Turns a plot back into an empty one in place. It keeps its index and its mark, so positions
// taken earlier still resolve to it, and code that needs a certain kind must test Id after Jiexi.
// Stored items and modules are dropped here without compensation.
void Jiayuan::Chongzhi(Kongdi& kongdi) const {
    kongdi.Jindushangxian = 0;
    kongdi.Nengliang = 0;
    kongdi.Jindu = 0;
    kongdi.Shiyongid = 0;
    kongdi.Id = Kongdiid::Kongdi;
    kongdi.Level = 0;
    kongdi.Shiyongzhong = false;
    const Kongdi* kongdihang = jianzhuzidian.Find(Kongdiid::Kongdi);
    kongdi.Name = kongdihang != nullptr ? kongdihang->Name : std::string();
    kongdi.Miaoshu = kongdihang != nullptr ? kongdihang->Miaoshu : std::string();
    kongdi.Gaizaolist.clear();
    kongdi.Neizhiwupin.clear();
    kongdi.Teshuzhi2 = 0;
    kongdi.Teshuzhi3 = 0;
    kongdi.Teshuzhi4 = 0;
}

// ---- Upgrading ----------------------------------------------------------------------------

void Jiayuan::Dakaishengjijiemian(Kongdi& kongdi) {
    Xianshi(shengjibeijing, true);
    if (engine::Text* t = shengjitext.Get()) {
        // The price shown is the current level, so going from 3 to 4 costs 3, the same amount
        // Shengji takes.
        t->text = Format::Compose("升级建筑需要{0}[{1}]", kongdi.Level,
                                  ShijieLiebiao::Instance()->Jiayuancrystalwenben());
    }
    if (engine::Object* o = quedingshengjianniu.Get()) o->Destroy();
    quedingshengjianniu.Reset();
    engine::Object* chuangkou = shengjibeijing.Get();
    if (chuangkou == nullptr) return;
    engine::Object* anniu = Xinanniu(chuangkou, "升级", "升级", kQuedingweizhi.x, kQuedingweizhi.y);
    quedingshengjianniu = anniu;
    if (engine::Button* b = Anniuzujian(anniu, "按钮Button")) {
        const std::optional<Kongdiweizhi> weizhi = Dingwei(kongdi);
        b->onClick.AddListener([this, weizhi] {
            if (Kongdi* k = Jiexi(weizhi)) Shengji(*k);
        });
    }
}

// Pays the current level and then raises it. When payment fails nothing changes and the window
// stays open.
void Jiayuan::Shengji(Kongdi& kongdi) {
    // The price is the level reached so far; the cap only decides whether the button is
    // offered.
    if (!Zhifu({Xiaohaowu(ShijieLiebiao::Instance()->Jiayuancrystal(), kongdi.Level)})) return;
    ++kongdi.Level;
    if (kongdi.Id == Kongdiid::Guanghuijitan) {
        // Each altar level also adds one to its Nengliang, so the display is renewed in the same
        // step.
        ++kongdi.Nengliang;
        Guanghuijitan::Instance()->Xianshinengliang(kongdi);
    }
    Tishi(Format::Compose("升级成功\n当前等级{0}", kongdi.Level));
    Jiayuangengxin();
    Xianshi(shengjibeijing, false);
}

// ---- New plots ------------------------------------------------------------------------------

void Jiayuan::Jiesuoxinquyu() {
    // Shows the price of the next plot, worked out from the number n of plots already owned in
    // this world. Quedingjiesuo computes the price again when confirmed, so the formulas in both
    // must be changed together.
    const int64_t n = static_cast<int64_t>(kongdilist().size());
    const ShijieLiebiao* shijie = ShijieLiebiao::Instance();
    const std::string a = shijie->Jiayuancrystalwenben();
    std::string text;
    // Below the threshold only the first home item is asked for, n + 1 of it: with 5 plots the
    // next costs 6.
    if (n < Danyicailiaokongdi) {
        text = Format::Compose("解锁一块新的空地需要\n[{0}]*{1}", a, n + 1);
    } else if (shijie->Jiayuancrystal() == shijie->Jiayuanjingshi()) {
        // If both home items are the same item the two amounts are shown as one: (n + 1) + (n -
        // 15) = 2n - 14. For n = 20 that is 21 + 5 = 26.
        text = Format::Compose("解锁一块新的空地需要\n[{0}]*{1}", a, 2 * n - 14);
    } else {
        text = Format::Compose("解锁一块新的空地需要\n[{0}]*{1}和[{2}]*{3}", a, n + 1,
                               shijie->Jiayuanjingshiwenben(), n - 15);
    }
    Xianshi(jiesuoxinquyuobj, true);
    if (engine::Text* t = jiesuoxinquyutext.Get()) t->text = text;
}

void Jiayuan::Quedingjiesuo() {
    // The count is taken anew here and not carried over from the window, so the price fits the
    // number of plots at the moment of confirming.
    Xianshi(jiesuoxinquyuobj, false);
    const int64_t n = static_cast<int64_t>(kongdilist().size());
    const ShijieLiebiao* shijie = ShijieLiebiao::Instance();
    std::vector<Xiaohaowu> jiage = {Xiaohaowu(shijie->Jiayuancrystal(), Baohejisuan::Int32(n + 1))};
    // When both home items are one item, the two lines are held together: 2n - 14.
    if (n >= Danyicailiaokongdi) jiage.emplace_back(shijie->Jiayuanjingshi(), Baohejisuan::Int32(n - 15));
    // The plot is added only after the price was paid in full; otherwise Zhifu has already shown
    // the tip.
    if (Zhifu(jiage)) Xinjiankongdi();
}

Kongdi& Jiayuan::Xinjiankongdi() {
    // Appending can move every plot of this world in memory, so Kongdi pointers and references
    // taken before the call must be looked up again. The indexes of the older plots do not change.
    const Kongdi* kongdihang = jianzhuzidian.Find(Kongdiid::Kongdi);
    std::vector<Kongdi>& list = kongdilist();
    list.emplace_back(Kongdiid::Kongdi, 0, false, 0, 0, 0, 0, 0, 0, 0,
                      kongdihang != nullptr ? kongdihang->Name : std::string(),
                      kongdihang != nullptr ? kongdihang->Miaoshu : std::string(), false, std::nullopt,
                      std::vector<Shijieleixing>{Shijieleixing::Tongyong}, std::nullopt,
                      Kongdidengjishangxian, true);
    Chongjiankongdi();
    return kongdilist().back();
}

// ---- Modules ---------------------------------------------------------------------------------

bool Jiayuan::Kegaizao(const Kongdi& kongdi, const Gaizaolei& hang, const Gaizaobiao& biao) {
    // Decides whether a module can be installed or raised on this plot: it must be below its cap,
    // have all its prerequisites installed at whatever level, and be free of exclusions in both
    // directions. Empty prerequisite and exclusion lists pass.
    const Gaizaolei* m = Yigaizao(kongdi, hang.Id);
    if (m != nullptr && m->Level >= m->Dengjishangxian) return false;
    for (int32_t qianzhi : hang.Qianzhigaizaolist) {
        if (Yigaizao(kongdi, qianzhi) == nullptr) return false;
    }
    for (int32_t chongtu : hang.Chongtugaizaolist) {
        if (Yigaizao(kongdi, chongtu) != nullptr) return false;
    }
    // The exclusion holds both ways: an installed module's row may name this one.
    for (const Gaizaolei& g : kongdi.Gaizaolist) {
        const Gaizaolei* ghang = biao.Find(g.Id);
        // An installed module that the table does not know has no exclusions to read and blocks
        // nothing.
        if (ghang == nullptr) continue;
        const auto& c = ghang->Chongtugaizaolist;
        if (std::find(c.begin(), c.end(), hang.Id) != c.end()) return false;
    }
    return true;
}

// Fills the module list for the open plot. Rows of the shared list are removed along with the old
// module rows, and the detail window is hidden because it may describe a module chosen earlier.
void Jiayuan::Xinjiangaizao(const Gaizaobiao& biao) {
    GaizaoXiaohui();
    ZhizuoXiaohui();
    Xianshi(jiayuangaizaobeijing, true);
    Xianshi(jiayuangaizaoshuomingbeijing, false);

    // When no plot is open, an empty one takes its place, so the list still appears with nothing
    // installed.
    const Kongdi kongkongdi;
    const Kongdi* dq = DQkongdi();
    const Kongdi& kongdi = dq != nullptr ? *dq : kongkongdi;
    auto gongxiang = std::make_shared<const Gaizaobiao>(biao);
    engine::Object* content = jiayuangaizaocontent.Get();
    // Ids are walked from 0 to Size - 1. A table must therefore number its modules from 0 without
    // gaps for all of them to show; an id of Size or more is never reached.
    for (int32_t id = 0; id < static_cast<int32_t>(biao.Size()); ++id) {
        const Gaizaolei* hang = biao.Find(id);
        if (hang == nullptr || !Shijiepipeiyange(hang->Kejianzaoshijie)) continue;
        const Gaizaolei* m = Yigaizao(kongdi, id);
        const bool kegaizao = Kegaizao(kongdi, *hang, biao);
        std::string label = hang->Name;
        // An installed module with a cap of 1 is marked as done, while others show their level,
        // such as the name followed by *3.
        if (m != nullptr) label += hang->Dengjishangxian == 1 ? "\n[已改造]" : "*" + std::to_string(m->Level);
        if (content == nullptr) continue;
        const engine::Vec2 p = Liebiaoweizhi(gaizaoobjlist.size());
        engine::Object* row = Xinanniu(content, hang->Name, label, p.x, p.y);
        gaizaoobjlist.emplace_back(row);
        if (engine::Button* b = Anniuzujian(row, "按钮Button")) {
            b->onClick.AddListener(
                [this, id, kegaizao, gongxiang] { Dakaigaizaochuangkou(id, kegaizao, *gongxiang); });
        }
    }
    Shezhigaodu(jiayuangaizaocontent, Liebiaogaodu(gaizaoobjlist.size()));
    Jiayuangengxin();
}

// Shows one module with its exclusions and price, and sets up the install and remove buttons.
// Installing depends on the flag from the list, removing only on the module being present, so a
// module at its cap can still be taken off.
void Jiayuan::Dakaigaizaochuangkou(int32_t id, bool kegaizao, const Gaizaobiao& biao) {
    const Gaizaolei* hang = biao.Find(id);
    if (hang == nullptr) {
        engine::Log::Warning("Jiayuan: no module " + std::to_string(id) + " in the table");
        return;
    }
    Xianshi(jiayuangaizaoshuomingbeijing, true);
    // The count field of the shared detail window is hidden because one confirm installs a single
    // module level.
    if (engine::InputField* shuru = jiayuanxinjianshurukuang.Get()) shuru->GetObject()->SetActive(false);

    std::string xiaohao;
    for (const Xiaohaowu& line : hang->Xiaohaolist)
        xiaohao += "[" + Wupinming(line.Id) + "*" + std::to_string(line.Shuliang) + "]";
    std::string chongtu;
    if (!hang->Chongtugaizaolist.empty()) {
        chongtu = "改造冲突:";
        for (int32_t c : hang->Chongtugaizaolist) {
            const Gaizaolei* chang = biao.Find(c);
            chongtu += "[" + (chang != nullptr ? chang->Name : std::string()) + "]";
        }
        chongtu += "\n";
    }
    if (engine::Text* t = jiayuangaizaoshuomingtext.Get())
        t->text = hang->Name + "\n" + chongtu + hang->Miaoshu + "\n所需材料:" + xiaohao;

    engine::Button* gaizao = jiayuangaizaobutton.Get();
    if (kegaizao && gaizao != nullptr) {
        // This button belongs to the scene and is used again for every module. Without the
        // clearing, one click would also install the modules viewed before.
        gaizao->ClearListeners();
        auto gongxiang = std::make_shared<const Gaizaobiao>(biao);
        gaizao->onClick.AddListener([this, gongxiang, id] { Gaizao(*gongxiang, id); });
        gaizao->GetObject()->SetActive(true);
        if (engine::Text* t = jiayuangaizaobuttontext.Get()) t->text = "改造";
        Tongyongshezhi();
    } else {
        Tongyongshezhi();
        if (gaizao != nullptr) gaizao->GetObject()->SetActive(false);
    }

    engine::Button* chaichu = jiayuangaizaochaichubutton.Get();
    if (chaichu == nullptr) return;
    Kongdi* dq = DQkongdi();
    if (dq != nullptr && Yigaizao(*dq, id) != nullptr) {
        chaichu->GetObject()->SetActive(true);
        chaichu->ClearListeners();
        const std::optional<Kongdiweizhi> weizhi = dqkongdi_;
        chaichu->onClick.AddListener([this, weizhi, id] {
            Kongdi* k = Jiexi(weizhi);
            // The module is looked up again at the click, because it may have been removed since
            // the window was opened.
            const Gaizaolei* m = k != nullptr ? Yigaizao(*k, id) : nullptr;
            if (m != nullptr) Chaichugaizaojiemian(*k, chaichubeijing.Get(), *m);
        });
    } else {
        chaichu->GetObject()->SetActive(false);
    }
}

// Installs one level of a module on the open plot: it pays, changes the list, copies the rocket if
// there is one, and then rebuilds the list so that labels and install flags match the new state.
void Jiayuan::Gaizao(const Gaizaobiao& biao, int32_t id) {
    const Gaizaolei* hang = biao.Find(id);
    Kongdi* kongdi = DQkongdi();
    if (hang == nullptr || kongdi == nullptr) {
        engine::Log::Warning("Jiayuan: a module install without its row or an open plot");
        return;
    }
    if (!Zhifu(hang->Xiaohaolist)) {
        Jiayuangengxin();
        return;
    }
    // A module already present is raised and not added twice, so the list holds one entry per id.
    // Each level costs the same table price.
    if (Gaizaolei* m = Yigaizao(*kongdi, id)) {
        ++m->Level;
    } else {
        // The entry is a copy set to level 1; the table row itself stays unchanged.
        Gaizaolei xin = hang->Fuzhi();
        xin.Level = 1;
        kongdi->Gaizaolist.push_back(std::move(xin));
    }
    // This comes after the change to the list, so that the slot's copy includes the new module.
    Tongbuhuojianjianzhu();
    Xinjiangaizao(biao);
    Tishi("改造成功");
    Jiayuangengxin();
}

// Asks before a module level is removed, in the window that building demolition also uses. Its
// confirm button is replaced here for the same reason as there.
void Jiayuan::Chaichugaizaojiemian(Kongdi& kongdi, engine::Object* chuangkou, const Gaizaolei& gaizao) {
    Xianshi(chaichubeijing, true);
    if (engine::Text* t = chaichutext.Get())
        t->text = "拆除改造不会返还建造资源,多个改造会拆除一个\n确定要拆除吗";
    if (engine::Object* o = quedingchaichuanniu.Get()) o->Destroy();
    quedingchaichuanniu.Reset();
    engine::Object* beijing = chaichubeijing.Get();
    if (beijing == nullptr) return;
    engine::Object* anniu = Xinanniu(beijing, "拆除", "拆除", kQuedingweizhi.x, kQuedingweizhi.y);
    quedingchaichuanniu = anniu;
    if (engine::Button* b = Anniuzujian(anniu, "按钮Button")) {
        const std::optional<Kongdiweizhi> weizhi = Dingwei(kongdi);
        const engine::Ref<engine::Object> chuangkouref = chuangkou;
        // Only the id is captured, since the referenced entry lives in the plot's list and may be
        // gone by the time of the click.
        const int32_t id = gaizao.Id;
        b->onClick.AddListener([this, weizhi, chuangkouref, id] {
            Kongdi* k = Jiexi(weizhi);
            const Gaizaolei* m = k != nullptr ? Yigaizao(*k, id) : nullptr;
            if (m != nullptr) Chaichugaizao(*k, chuangkouref.Get(), *m);
        });
    }
}

void Jiayuan::Chaichugaizao(Kongdi& kongdi, engine::Object* chuangkou, const Gaizaolei& gaizao) {
    const int32_t id = gaizao.Id;  // `gaizao` may be the entry removed below
    auto it = std::find_if(kongdi.Gaizaolist.begin(), kongdi.Gaizaolist.end(),
                           [id](const Gaizaolei& g) { return g.Id == id; });
    // Takes off one level and removes the entry when none is left: level 2 becomes 1 and stays,
    // level 1 becomes 0 and is erased.
    if (it != kongdi.Gaizaolist.end() && --it->Level <= 0) kongdi.Gaizaolist.erase(it);
    Tongbuhuojianjianzhu();
    if (chuangkou != nullptr) chuangkou->SetActive(false);
    Xianshi(chaichubeijing, false);
    // The module windows are closed and not refreshed, because their rows still carry the install
    // flags from before the removal.
    Xianshi(jiayuangaizaoshuomingbeijing, false);
    Xianshi(jiayuangaizaobeijing, false);
    Chongjiankongdi();
    Jiayuangengxin();
}

void Jiayuan::GaizaoXiaohui() {
    Xiaohuiliebiao(gaizaoobjlist);
}

// Clears the rows of the shared list. Since Gongxianghang appends after whatever is there, this
// has to run before another list is filled in.
void Jiayuan::ZhizuoXiaohui() {
    Xiaohuiliebiao(objliebiao);
}

// Puts the shared confirm button back to visible and labelled 制作, undoing what another use of the
// detail window left.
void Jiayuan::Tongyongshezhi() {
    if (engine::Button* b = jiayuanxinjianbutton.Get()) b->GetObject()->SetActive(true);
    if (engine::Text* t = jiayuanxinjianbuttontext.Get()) t->text = "制作";
}

engine::Button* Jiayuan::Gongxianghang(const std::string& name) {
    return Gongxianghang(name, name);
}

// Adds one row to the shared list window and returns its button for the caller to attach an
// action. The result is null without a content area, so it has to be tested.
engine::Button* Jiayuan::Gongxianghang(const std::string& name, const std::string& label) {
    engine::Object* content = jiayuanxinjiancontent.Get();
    if (content == nullptr) return nullptr;
    // The size before the append is the index of the new row.
    const engine::Vec2 p = Liebiaoweizhi(objliebiao.size());
    engine::Object* row = Xinanniu(content, name, label, p.x, p.y);
    objliebiao.emplace_back(row);
    // The height is set again after every row, so callers need no closing step when their list is
    // complete.
    Shezhigaodu(jiayuanxinjiancontent, Liebiaogaodu(objliebiao.size()));
    return Anniuzujian(row, "按钮Button");
}

// ---- Panels and harvest ----------------------------------------------------------------------

void Jiayuan::Jiayuangengxin() {
    // Called after payments and module changes, whichever building is open. The training ground,
    // the portal and the altar are not included; they are refreshed when their plot is clicked.
    Nongtian::Instance()->Jiayuangengxin();
    Caikuangchang::Instance()->Jiayuangengxin();
    Shuijing::Instance()->Jiayuangengxin();
    Zhizuogongchang::Instance()->Jiayuangengxin();
    Zhuangbeigongchang::Instance()->Jiayuangengxin();
    Huojian::Instance()->Jiayuangengxin();
}

// Harvests every farm, mine, well and mana collector of the current world and shows the sum of
// what their managers report, also when it is 0. Other kinds and other worlds are passed over.
void Jiayuan::Yijianshouhuo() {
    int64_t zongshu = 0;
    // By index: a harvest adds items, never plots, but the list is read afresh each time.
    for (std::size_t i = 0; i < kongdilist().size(); ++i) {
        Kongdi& kongdi = kongdilist()[i];
        switch (kongdi.Id) {
            case Kongdiid::Nongtian:
                zongshu += Nongtian::Instance()->Shouhuozhiwu(&kongdi);
                break;
            case Kongdiid::Caikuangchang:
                zongshu += Caikuangchang::Instance()->Shouhuo(&kongdi);
                break;
            case Kongdiid::Shuijing:
            case Kongdiid::Molishoujiqi:
                zongshu += Shuijing::Instance()->Shouhuo(&kongdi);
                break;
            default:
                break;
        }
    }
    Tishi(Format::Compose("总共收获{0}物品", zongshu));
}

// Hands the class's scene references to the visitor one by one. A reference added to the class
// needs its own line here, or the visitor will not see it.
void Jiayuan::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(jiayuanbeijing);
    visitor(kongdicontent);
    visitor(jiasushijiantext);
    visitor(kongdimuban);
    visitor(xinjianzhumuban);
    visitor(xinjianobj);
    visitor(xinjianzhucontent);
    visitor(shuomingobj);
    visitor(shuomingtext);
    visitor(chaichubeijing);
    visitor(chaichutext);
    visitor(shengjibeijing);
    visitor(shengjitext);
    visitor(jiesuoxinquyuobj);
    visitor(jiesuoxinquyutext);
    visitor(jiayuangaizaobeijing);
    visitor(jiayuangaizaocontent);
    visitor(jiayuangaizaoshuomingbeijing);
    visitor(jiayuangaizaoshuomingtext);
    visitor(jiayuangaizaobutton);
    visitor(jiayuangaizaobuttontext);
    visitor(jiayuangaizaochaichubutton);
    visitor(jiayuanxinjianbeijing);
    visitor(jiayuanxinjiancontent);
    visitor(jiayuanxinjianshuomingbeijing);
    visitor(jiayuanxinjianshuomingtext);
    visitor(jiayuanxinjianbutton);
    visitor(jiayuanxinjianbuttontext);
    visitor(jiayuanxinjianshurukuang);
    visitor(nongtianobj);
    visitor(caikuangchangobj);
    visitor(xunlianchangobj);
    visitor(zhuangbeigongchangobj);
    visitor(zhizuogongchangobj);
    visitor(shuijingobj);
    visitor(chuansongmenobj);
    visitor(huojianobj);
    visitor(jiesuoxinquyu);
    visitor(jiesuoxinquyubutton);
    visitor(xinjianfanhui);
    visitor(jiayuanbutton);
    visitor(gaizaofanhuibutton);
    visitor(zhizuofanhuibutton);
    visitor(yijianshouhuobutton);
    // From here on come the rows and buttons made at run time, which are replaced while the game
    // runs.
    visitor(objlist);
    visitor(xinjianzhuobjliebiao);
    visitor(gaizaoobjlist);
    visitor(objliebiao);
    visitor(chaichuanniu);
    visitor(shengjianniu);
    visitor(Gaizaoanniu);
    visitor(jianzao);
    visitor(quedingchaichuanniu);
    visitor(quedingshengjianniu);
}
