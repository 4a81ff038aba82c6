/*
 * Runs a shop paid in the player's gold: it draws offers from templates, lists them as rows and
 * applies what is bought to a chosen hero. Awake fills the templates and Start wires the buttons.
 * Shuaxinwupin draws into Shuaxinshangpinlist, Chuangjianshangpin builds the rows from that list,
 * and Goumai sells by position in it, so whoever reorders or replaces the list must rebuild the
 * rows. Dakaishangdian shows the list as it stands, without drawing. The shop level is shared by
 * the pool, the strength of the offers and the upgrade price.
 */
#include "items/Shangdian.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/Jisuan.h"
#include "core/Player.h"
#include "core/Shuxing.h"
#include "core/Wenjian.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Num.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "items/Shangpinbiao.h"
#include "runs/Migongditu.h"
#include "runs/Shijian.h"
#include "skills/SkillClass.h"

namespace {

constexpr engine::Color kXuanding{0.2f, 0.75f, 0.2f, 1.0f};

// Messages go through Zhandou; without an instance they are dropped.
void Tishi(std::string_view s) {
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xianshitishi(s, nullptr);
}

// A missing object, child or Text component leaves everything as it is.
void Xiewenben(engine::Object* obj, const char* path, std::string s) {
    engine::Object* child = obj != nullptr ? obj->Find(path) : nullptr;
    if (auto* text = child != nullptr ? child->GetComponent<engine::Text>() : nullptr)
        text->text = std::move(s);
}

void Xiewenben(const engine::Ref<engine::Text>& text, std::string s) {
    if (engine::Text* t = text.Get()) t->text = std::move(s);
}

// The image of a target button's clickable child, made when the template has none.
engine::Image* Mubiaotupian(engine::Object* anniu) {
    engine::Object* child = anniu != nullptr ? anniu->Find("按钮Button") : nullptr;
    if (child == nullptr) return nullptr;
    if (auto* image = child->GetComponent<engine::Image>()) return image;
    return child->AddComponent<engine::Image>();
}

void Xiaohui(std::vector<engine::Ref<engine::Object>>& list) {
    // Entries whose object is already gone are skipped; clearing the list then drops the
    // references to the destroyed ones.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (engine::Object* obj = it->Get()) obj->Destroy();
    list.clear();
}

// Without a player this is 0, so any price above 0 is refused.
int64_t Dangqiangold() {
    const Player* player = Player::Instance();
    return player != nullptr ? player->GOLD() : 0;
}

// Takes `jiage` from the run gold; a price below 0 (a damaged offer) takes nothing rather
// than paying.
void Zhifu(int64_t jiage) {
    // From 100 gold a price of 30 leaves 70 and a price of -30 leaves 100. Raising the price to 0
    // before negating also avoids the overflow of negating the smallest int64.
    if (Player* player = Player::Instance())
        player->SetGOLD(Baohejisuan::Jia(player->GOLD(), -std::max<int64_t>(jiage, 0)));
}

}  // namespace

void Shangdian::Awake() {
    // Keys run from 0 in table order. A draw picks by position in the pool, so reordering the
    // table changes what a seeded run offers.
    int32_t key = 0;
    for (::Shangpin& shangpin : Shangpinbiao::Jianli()) shangpinzidian.Set(key++, std::move(shangpin));
}

// The listeners look the shop up at each click instead of holding a pointer, so a click after it
// is gone does nothing.
void Shangdian::Start() {
    if (engine::Button* button = shengji.Get())
        button->onClick.AddListener([] {
            if (Shangdian* shangdian = Instance()) shangdian->Shengjishangdian();
        });
    if (engine::Button* button = suodingshangdianbutton.Get())
        button->onClick.AddListener([] {
            if (Shangdian* shangdian = Instance()) shangdian->Suodingshangdian();
        });
    engine::Object* shuaxin = Shuaxinshangdianobj.Get();
    if (auto* button = shuaxin != nullptr ? shuaxin->GetComponent<engine::Button>() : nullptr)
        button->onClick.AddListener([] {
            // True marks the redraw as the player's own, which is the kind that costs gold.
            if (Shangdian* shangdian = Instance()) shangdian->Shuaxinwupin(true);
        });
}

// The price is (floor + 20) * (wujinjieduan + 1): floor 15 at stage 2 costs 35 * 3 = 105. The
// fallback of 20 equals floor 0 at stage 0.
int64_t Shangdian::Shuaxinxiaohao() {
    const Jisuan* jisuan = Jisuan::Instance();
    if (jisuan == nullptr) return 20;
    return Baohejisuan::Cheng(Baohejisuan::Jia(jisuan->floor(), 20),
                              Baohejisuan::Jia(jisuan->wujinjieduan, 1));
}

// The level squared times 100: 100 at level 1, 400 at level 2, 900 at level 3.
int64_t Shangdian::Shengjixiaohao(int32_t dengji) {
    return Baohejisuan::Cheng(Baohejisuan::Cheng(dengji, dengji), 100);
}

// Call after anything that changes gold, level or floor, since all three texts are computed from
// those.
void Shangdian::Goldgengxin() {
    Xiewenben(shangdiangoldtext, "当前金币\n" + std::to_string(Dangqiangold()));
    Xiewenben(shengjit, engine::Format::Compose("当前商店等级{0}\n升级商店需要{1}金币", shangdiandengji,
                                                Shengjixiaohao(shangdiandengji)));
    Xiewenben(shuaxinxiaohaotext, engine::Format::Compose("刷新消耗{0}", Shuaxinxiaohao()));
}

std::vector<::Shangpin> Shangdian::Shangpinchi() const {
    const SkillClass* skill = SkillClass::Instance();
    const bool shaoshuaxin = skill == nullptr || skill->shuaxin <= 10;
    std::vector<::Shangpin> chi;
    for (const auto& [key, shangpin] : shangpinzidian) {
        if (shangpin.Xuqiudengji > shangdiandengji) continue;
        // -1 passes at once. 31 passes while SkillClass's `shuaxin` is 10 or less, and buying it
        // raises that counter in Goumai, so from 11 on it is no longer drawn. Other values stay
        // out.
        if (shangpin.Teshuwupin == -1 || (shangpin.Teshuwupin == 31 && shaoshuaxin))
            chi.push_back(shangpin.Fuzhi());
    }
    return chi;
}

void Shangdian::Shuaxinwupin(bool shoudong) {
    Goldgengxin();
    // The lock stops free and paid redraws alike, before any gold is taken.
    if (yisuoding) return;

    // The price factor grows with the floor: 0.8 at floor 0, about 1.0 at floor 50.
    const float p =
        static_cast<float>(Jisuan::Instance() != nullptr ? Jisuan::Instance()->floor() : 0) * 0.004f + 0.8f;
    // The pool comes before the payment: with nothing to offer (level 0 as a new scene
    // has it, or a damaged snapshot) a paid redraw takes nothing.
    const std::vector<::Shangpin> chi = Shangpinchi();
    if (chi.empty()) return;

    if (shoudong) {
        const int64_t c = Shuaxinxiaohao();
        // A refused redraw returns before the list is cleared, so the current offers stay on sale.
        if (Dangqiangold() < c) {
            Tishi("当前金币不足");
            return;
        }
        Zhifu(c);
    }

    // Strength factor of the level: 1.2 at level 1, 2.0 at level 5.
    const float beilv = 0.2f * static_cast<float>(shangdiandengji) + 1.0f;
    Shuaxinshangpinlist.clear();
    // Draws with replacement, so one template can appear several times in a list.
    for (int32_t i = 0; i < shuaxinshuliang; ++i) {
        ::Shangpin shangpin =
            chi[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(chi.size())))];
        // One roll scales price, amount and percentage together, so a dearer offer also gives
        // more. With r 1.5 and p 1, a Gold of 50 becomes 75.
        const float r = engine::Random::Range(mingold, maxgold);
        shangpin.Gold = engine::TruncToInt64(p * (r * static_cast<float>(shangpin.Gold)));
        const int64_t shuzhi = engine::TruncToInt64(r * static_cast<float>(shangpin.Shuzhi));
        // The amount is cut to a whole number twice: 5 with r 1.5 gives 7, then 7 * 1.2 gives 8,
        // where a single cut would give 9. The percentage below takes the roll but not the level
        // factor.
        shangpin.Shuzhi = engine::TruncToInt64(static_cast<float>(shuzhi) * beilv);
        shangpin.Baifenbi = r * shangpin.Baifenbi;
        Shuaxinshangpinlist.push_back(std::move(shangpin));
    }
    // Stable, so that a seeded run lists equal kinds the same way every time.
    std::stable_sort(Shuaxinshangpinlist.begin(), Shuaxinshangpinlist.end(),
                     [](const ::Shangpin& a, const ::Shangpin& b) { return a.Leixing < b.Leixing; });
    // The old rows hold positions in the previous list, so they must be replaced before the next
    // click.
    Chuangjianshangpin();
    Goldgengxin();
}

// The chosen hero counts only while still in the party list; one that exists but has left it is
// passed over. Then the first non-null member receives, and the result is null when there is none.
std::shared_ptr<Shuxing> Shangdian::Jieshouzhe() const {
    const Player* player = Player::Instance();
    if (player == nullptr) return nullptr;
    const auto& dui = player->shuxinglist;
    if (const auto xuanze = xuanzemubiao.lock();
        xuanze && std::find(dui.begin(), dui.end(), xuanze) != dui.end())
        return xuanze;
    for (const auto& u : dui)
        if (u) return u;
    return nullptr;
}

void Shangdian::Dakaishangdian() {
    if (Migongditu* migong = Migongditu::Instance()) migong->Xianshiditu(false);
    if (engine::Object* panel = shangdianbeijing.Get()) panel->SetActive(true);

    // The buttons of the last opening go first, or each visit would add another set.
    Xiaohui(mubiaoliebiao);
    const Player* player = Player::Instance();
    const std::vector<std::shared_ptr<Shuxing>> dui =
        player != nullptr ? player->shuxinglist : std::vector<std::shared_ptr<Shuxing>>{};
    Wenjian* wenjian = Wenjian::Instance();
    engine::Scene* scene = engine::Scene::Current();
    const engine::Object* muban = wenjian != nullptr ? wenjian->anniu.Get() : nullptr;
    // A party list of one gets no target buttons: Jieshouzhe finds that hero without a choice.
    if (dui.size() >= 2 && muban != nullptr && scene != nullptr && shangdianbeijing.Get() != nullptr) {
        const std::shared_ptr<Shuxing> xianxuan = Jieshouzhe();
        std::pair<std::shared_ptr<Shuxing>, engine::Image*> xuanding{nullptr, nullptr};
        for (std::size_t i = 0; i < dui.size(); ++i) {
            const std::shared_ptr<Shuxing>& u = dui[i];
            if (!u) continue;
            engine::Object* obj = scene->Instantiate(*muban, shangdianbeijing.Get());
            obj->name = u->Name;
            Xiewenben(obj, "按钮Button/名称Text", u->Name);
            // The position follows the party index, so a null member leaves a gap: x is -310,
            // -150, 10 for indices 0, 1, 2.
            obj->GetTransform().SetAnchoredPosition({160.0f * static_cast<float>(i) - 310.0f, -450.0f});
            engine::Image* tupian = Mubiaotupian(obj);
            // Weak: the button beside it holds this listener.
            const engine::WeakRef<engine::Image> tu = tupian;
            // Weak, so a button does not keep a hero alive; a click after the hero is gone does
            // nothing.
            const std::weak_ptr<Shuxing> h = u;
            if (engine::Object* child = obj->Find("按钮Button"))
                if (auto* button = child->GetComponent<engine::Button>())
                    button->onClick.AddListener([h, tu] {
                        Shangdian* shangdian = Instance();
                        if (const auto unit = h.lock(); shangdian != nullptr && unit)
                            shangdian->Shedingmubiao(unit, tu.Get());
                    });
            mubiaoliebiao.emplace_back(obj);
            // Only remembered here. Shedingmubiao turns every button in the list white before
            // colouring one, so it has to wait until the list is complete.
            if (u == xianxuan) xuanding = {u, tupian};
        }
        // None chosen yet (or the chosen one gone): the party's first hero receives.
        if (xuanding.first) Shedingmubiao(xuanding.first, xuanding.second);
    }
    Chuangjianshangpin();
    // The story and the texts on every way in: the battle end's "商店" and a shop room.
    Huifugengxin();
}

void Shangdian::Shedingmubiao(const std::shared_ptr<Shuxing>& jichu, engine::Image* xuandingtupian) {
    // Holds the hero weakly, so Jieshouzhe has to check it again at each use.
    xuanzemubiao = jichu;
    for (const auto& anniu : mubiaoliebiao)
        if (engine::Image* image = Mubiaotupian(anniu.Get())) image->color = engine::Color::White();
    if (xuandingtupian != nullptr) xuandingtupian->color = kXuanding;
}

void Shangdian::Chuangjianshangpin() {
    // Done before the checks below, so a missing content, template or scene leaves no old rows
    // behind.
    Xiaohui(objliebiao);
    engine::Object* content = shangdiancontent.Get();
    const engine::Object* muban = shangpinmuban.Get();
    engine::Scene* scene = engine::Scene::Current();
    if (content == nullptr || muban == nullptr || scene == nullptr) return;
    for (std::size_t i = 0; i < Shuaxinshangpinlist.size(); ++i) {
        const ::Shangpin& shangpin = Shuaxinshangpinlist[i];
        engine::Object* obj = scene->Instantiate(*muban, content);
        obj->name = shangpin.Name;
        engine::Object* anniu = obj->Find("商品购买button");
        auto* button = anniu != nullptr ? anniu->GetComponent<engine::Button>() : nullptr;
        if (button != nullptr) {
            // Sold-out offers keep their row with a disabled button, so row and list positions
            // stay equal.
            button->interactable = shangpin.Kegoumaicishu >= 1;
            // Weak: the button holds this listener.
            const engine::WeakRef<engine::Button> b = button;
            // Captures the position, not the offer: a reference into the vector would dangle after
            // a redraw.
            button->onClick.AddListener([i, b] {
                if (Shangdian* shangdian = Instance()) shangdian->Goumai(i, b.Get());
            });
        }
        // A whole amount takes precedence over a percentage; with neither, the template's own text
        // stays. The percentage is floored to one decimal: 0.1239 gives 123.9, then 123, shown as
        // 12.3%.
        if (shangpin.Shuzhi >= 1)
            Xiewenben(obj, "商品名称text",
                      engine::Format::Compose("{0}\n+{1}", shangpin.Name, shangpin.Shuzhi));
        else if (shangpin.Baifenbi > 0.0f)
            Xiewenben(obj, "商品名称text",
                      engine::Format::Compose("{0}\n+{1:F1}%", shangpin.Name,
                                              std::floor(shangpin.Baifenbi * 1000.0f) / 10.0f));
        Xiewenben(obj, "商品购买button/商品按钮名称", engine::Format::Compose("购买\n{0}", shangpin.Gold));
        const auto n = static_cast<int32_t>(i);
        // Two columns, filled row by row: offer 0 sits at (-250, -50), offer 3 at (120, -150).
        obj->GetTransform().SetAnchoredPosition(
            {static_cast<float>((n % 2) * 370 - 250), static_cast<float>(-(n / 2) * 100 - 50)});
        objliebiao.emplace_back(obj);
    }
    const auto hang = static_cast<int64_t>(objliebiao.size());
    // Up to 15 rows keep the height of 830. From 16 on each further pair adds 100: 16 and 17 give
    // 930, 18 gives 1030.
    const float gao = hang < 16 ? 830.0f : static_cast<float>(((hang - 16) / 2) * 100 + 930);
    content->GetTransform().SetSizeDelta({content->GetTransform().SizeDelta().x, gao});
}

void Shangdian::Goumai(std::size_t weizhi, engine::Button* button) {
    // No hero to receive it: nothing is bought and nothing taken.
    const std::shared_ptr<Shuxing> jieshouzhe = Jieshouzhe();
    // The bounds test covers a row whose position no longer exists in the current list.
    if (!jieshouzhe || weizhi >= Shuaxinshangpinlist.size()) return;
    // Checked here as well as in the row, since the button's state is only display.
    if (Shuaxinshangpinlist[weizhi].Kegoumaicishu < 1) {
        if (button != nullptr) button->interactable = false;
        return;
    }
    if (Dangqiangold() < Shuaxinshangpinlist[weizhi].Gold) {
        Tishi("当前金币不足");
        return;
    }
    // The count lives on the listed offer, which the run snapshot saves; the values are
    // copied before anything else runs.
    ::Shangpin& shangpin = Shuaxinshangpinlist[weizhi];
    // Every refusal lies above this line; from here on the purchase goes through.
    shangpin.Kegoumaicishu -= 1;
    const ::Shangpin goumai = shangpin.Fuzhi();
    if (goumai.Kegoumaicishu <= 0 && button != nullptr) button->interactable = false;
    Zhifu(goumai.Gold);
    // Offers of kind Wushuxing change no attribute; what they do comes from the Teshuwupin test
    // below.
    if (goumai.Leixing != shuxingleixing::Wushuxing)
        jieshouzhe->Biandongshuxing(goumai.Leixing, goumai.Shuzhi, goumai.Baifenbi, true, 1, false, false);
    if (goumai.Teshuwupin == 31)
        if (SkillClass* skill = SkillClass::Instance())
            skill->shuaxin = Baohejisuan::Int32(Baohejisuan::Jia(skill->shuaxin, goumai.Shuzhi));
    // Only the texts are refreshed; the rows stay, since no position has changed.
    Goldgengxin();
}

void Shangdian::Shengjishangdian() {
    // Priced at the old level: going from 2 to 3 costs 400, and the new text then quotes 900.
    const int64_t xiaohao = Shengjixiaohao(shangdiandengji);
    if (Dangqiangold() < xiaohao) {
        Tishi("当前金币不足");
        return;
    }
    Zhifu(xiaohao);
    Goldgengxin();
    shangdiandengji = Baohejisuan::Int32(Baohejisuan::Jia(shangdiandengji, 1));
    // Two more offers per level, from the next redraw on; the current list is left alone.
    shuaxinshuliang = Baohejisuan::Int32(Baohejisuan::Jia(shuaxinshuliang, 2));
    Tishi(engine::Format::Compose("升级成功\n下一次刷新后生效\n当前等级{0}", shangdiandengji));
    // Goldgengxin ran above with the old level, so this text is written again with the new one.
    Xiewenben(shengjit, engine::Format::Compose("当前商店等级{0}\n升级商店需要{1}金币", shangdiandengji,
                                                Shengjixiaohao(shangdiandengji)));
}

void Shangdian::Suodingshangdian() {
    // Flips the state at each press; the offers on show are not touched in either direction.
    yisuoding = !yisuoding;
    Xiewenben(suodingtext, yisuoding ? "已锁定" : "");
}

void Shangdian::Huifugengxin() {
    // The story shows on the first visit. Juwaiziyuan saves and restores this flag with the slot's
    // record, so it does not return after a load.
    if (!yifangwenshangdian) {
        if (Shijian* shijian = Shijian::Instance()) shijian->Gushixianshi(kGushi);
        yifangwenshangdian = true;
    }
    Goldgengxin();
}

void Shangdian::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(shangdianbeijing);
    visitor(shangdiancontent);
    visitor(shangpinmuban);
    visitor(shengji);
    visitor(shengjit);
    visitor(suodingshangdianbutton);
    visitor(suodingtext);
    visitor(Shuaxinshangdianobj);
    visitor(shuaxinxiaohaotext);
    visitor(shangdiangoldtext);
    // The rows and target buttons made at run time are visited along with the scene's own
    // references.
    visitor(objliebiao);
    visitor(mubiaoliebiao);
}
