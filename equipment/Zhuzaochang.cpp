/*
 * Reforges an owned piece of equipment against enchant and skill stones and draws the windows for
 * it. Control runs from the list of owned pieces to the reforge window, whose steppers change the
 * two stone counts and whose button hands those counts to the reforge, which pays, changes the
 * piece and draws the window again. Between presses the piece is held weakly, and it is looked up
 * again in the live slot before it is drawn or changed. The preview text and the reforge compute
 * the strength range and ceiling separately, so a change to one has to be made in the other.
 */
#include "equipment/Zhuzaochang.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "core/Wenjian.h"
#include "engine/Button.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Num.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "equipment/Zhuangbei.h"
#include "equipment/Zhuangbeishuxing.h"
#include "homebase/Jiayuan.h"
#include "homebase/Kongdi.h"
#include "homebase/Kongdiid.h"
#include "homebase/Zhihuijinengliebiao.h"
#include "items/Juwaiziyuan.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "items/Zhizuogongchang.h"

namespace {

using engine::Format;

// Both paths, like the bare "Scroll View" looked up when the window is drawn, must match the child
// names inside the gundongwenben template; a renamed child leaves its text or height unset without
// a warning.
constexpr const char* kWenbenlujing = "Scroll View/Viewport/Content/文本text";
constexpr const char* kNeironglujing = "Scroll View/Viewport/Content";

// The message is dropped when there is no Zhandou to show it.
void Tishi(const std::string& s) {
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xianshitishi(s, nullptr);
}

void Xiewenben(const engine::Ref<engine::Text>& text, std::string s) {
    if (engine::Text* t = text.Get()) t->text = std::move(s);
}

// A null root, a missing child and a missing component all come out as null, so a result of Muban
// can be passed in unchecked and the caller tests once at the end.
engine::Text* Wenbenzujian(engine::Object* root, const char* path) {
    engine::Object* o = root != nullptr ? root->Find(path) : nullptr;
    return o != nullptr ? o->GetComponent<engine::Text>() : nullptr;
}

engine::Button* Anniuzujian(engine::Object* root, const char* path) {
    engine::Object* o = root != nullptr ? root->Find(path) : nullptr;
    return o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
}

// A copy of a shared template under `parent` at `weizhi`, or none (with a warning) when the
// scene has no such template.
engine::Object* Muban(const engine::Ref<engine::Object> Wenjian::*muban, const char* name,
                      engine::Object* parent, engine::Vec2 weizhi) {
    // The template is picked by a pointer to a member of Wenjian, so one function serves the
    // scrolling texts, the steppers and the button. A null window takes the same warning path as
    // an empty template.
    Wenjian* wenjian = Wenjian::Instance();
    const engine::Object* yuan = wenjian != nullptr ? (wenjian->*muban).Get() : nullptr;
    if (yuan == nullptr || parent == nullptr) {
        engine::Log::Warning(std::string("Zhuzaochang: no template or window for ") + name);
        return nullptr;
    }
    engine::Object* root = parent->GetScene()->Instantiate(*yuan, parent);
    root->name = name;
    // The rect has to exist before the anchored position can be set on it.
    root->GetTransform().EnsureRect();
    root->GetTransform().SetAnchoredPosition(weizhi);
    return root;
}

// Moves the lower edge of the scrolled content to `pianyi` and keeps its left offset. A negative
// value pushes the edge down, which makes the content taller and gives the view more to scroll.
void Dibu(engine::Object* gundong, float pianyi) {
    engine::Object* content = gundong != nullptr ? gundong->Find(kNeironglujing) : nullptr;
    if (content == nullptr) return;
    engine::Transform& t = content->GetTransform();
    t.SetOffsetMin({t.OffsetMin().x, pianyi});
}

}  // namespace

// The good weight starts at 0.5 for one enchant stone and gains 0.1 with each further one, against
// a fixed bad weight of 0.5. Once the two sum to more than 1 they are scaled back to a sum of 1: 6
// stones give 1.0 against 0.5, so about 0.667 and 0.333. With 0 stones they stay at 0.4 and 0.5,
// which leaves 0.1 for neither.
Zhuzaochang::Gailv Zhuzaochang::Jisuangailv(int64_t chongzhushi, int32_t jinengshi) {
    const float a = static_cast<float>(Baohejisuan::Jia(chongzhushi, -1)) * 0.1f + 0.5f;
    const float b = a + 0.5f;
    Gailv g{.zhengmian = a, .fumian = 0.5f};
    if (b > 1.0f) {
        g.zhengmian = a / b;
        g.fumian = 0.5f / b;
    }
    // Ten skill stones raise the lowest level by one, while each stone raises the highest by one:
    // 25 stones give levels 3 to 35.
    g.minlevel = jinengshi / 10 + 1;
    g.maxlevel = Baohejisuan::Int32(Baohejisuan::Jia(jinengshi, 10));
    return g;
}

// ---- The crafting panel and the list -------------------------------------------------------

void Zhuzaochang::Jiayuangengxin() {
    // Zhizuogongchang and Jiayuan must both exist by now, as neither instance is checked. Having
    // no open plot is allowed: the title and description then keep their old text.
    Zhizuogongchang* zhizuo = Zhizuogongchang::Instance();
    const Kongdi* kongdi = Jiayuan::Instance()->DQkongdi();
    if (kongdi != nullptr && kongdi->Id == Kongdiid::Zhuzaochang) {
        Xiewenben(zhizuo->zhizuogongchangdengjitext, "铸造厂" + std::to_string(kongdi->Level));
        Xiewenben(zhizuo->zhizuogongchangmiaoshutext, "铸造厂可以对装备进行改造");
    }
    Xiewenben(zhizuo->nengliangtext, "");
}

// Clears what the home screen showed before, then adds one row per owned piece. It also serves as
// the way back when a piece turns out to be gone, from a row's click or from Chongzhu.
void Zhuzaochang::Xinjian() {
    Jiayuan* jiayuan = Jiayuan::Instance();
    jiayuan->ZhizuoXiaohui();
    jiayuan->GaizaoXiaohui();
    if (engine::Object* o = jiayuan->jiayuanxinjianbeijing.Get()) o->SetActive(true);
    Jiayuangengxin();

    // Copied first: the rows hold their pieces weakly, never a place in the list.
    const std::vector<std::shared_ptr<Zhuangbeishuxing>> list = Save::Dangqiancundang().Zhuangbeilist;
    const Zhuangbei* zhuangbei = Zhuangbei::Instance();
    for (const std::shared_ptr<Zhuangbeishuxing>& z : list) {
        if (z == nullptr) continue;
        std::string name = z->Name;
        // A piece saved without a name borrows that of its template, found by Id.
        if (name.empty()) {
            if (const Zhuangbeishuxing* moban = zhuangbei->Zhuangbeimoban(z->Id)) name = moban->Name;
        }
        engine::Button* b = jiayuan->Gongxianghang(name);
        if (b == nullptr) continue;
        // The row may be clicked long after it was made, so ownership is tested at the click. A
        // piece that has left the slot redraws the list instead of opening the window.
        b->onClick.AddListener([this, w = std::weak_ptr<Zhuangbeishuxing>(z)] {
            if (std::shared_ptr<Zhuangbeishuxing> p = Zaice(w)) {
                Dakaixinjianchuangkou(p);
            } else {
                Xinjian();
            }
        });
    }
    if (engine::Object* content = jiayuan->jiayuanxinjiancontent.Get()) {
        const std::size_t n = jiayuan->objliebiao.size();
        content->GetTransform().EnsureRect();
        // Rows hold three pieces and take 120 each. The formula meets the fixed height at its
        // limit: 18 pieces would give 5 x 120 + 150 = 750, and the 19th starts a new row at 870.
        content->GetTransform().SetHeight(n < 19 ? 750.0f
                                                 : static_cast<float>((n - 1) / 3) * 120.0f + 150.0f);
    }
}

// Ownership means that this very object is in the live slot's list. A living pointer is not
// enough, since another holder can keep a removed piece alive, and an equal piece with the same Id
// does not count.
std::shared_ptr<Zhuangbeishuxing> Zhuzaochang::Zaice(const std::weak_ptr<Zhuangbeishuxing>& zhuangbei) {
    std::shared_ptr<Zhuangbeishuxing> p = zhuangbei.lock();
    if (p == nullptr) return nullptr;
    const auto& list = Save::Dangqiancundang().Zhuangbeilist;
    return std::find(list.begin(), list.end(), p) != list.end() ? p : nullptr;
}

// ---- The reforge window ----------------------------------------------------------------------

void Zhuzaochang::Xiaohuichuangkou() {
    // Resetting the references as well as destroying the objects matters for zhuzaoscroll: once it
    // is empty, Jiluweizhi reports no position.
    for (engine::Ref<engine::Object>* o : {&Zhuzaotext, &Xiaohaotext, &Chongzhuobj}) {
        if (engine::Object* obj = o->Get()) obj->Destroy();
        o->Reset();
    }
    for (engine::Ref<engine::Object>& o : Daojuobjlist) {
        if (engine::Object* obj = o.Get()) obj->Destroy();
    }
    Daojuobjlist.clear();
    zhuzaoscroll.Reset();
}

// Rebuilds the window's contents from nothing for one piece. The stone counts are not touched, so
// the steppers come back with the numbers chosen before.
void Zhuzaochang::Dakaixinjianchuangkou(const std::shared_ptr<Zhuangbeishuxing>& zhuangbei,
                                        bool /*chongjian*/) {
    const std::shared_ptr<Zhuangbeishuxing> zb = Zaice(zhuangbei);
    if (zb == nullptr) {
        engine::Log::Warning("Zhuzaochang: a piece the slot no longer owns was not drawn");
        return;
    }
    // Drawn again for the same piece (after a reforge), the item text keeps the reader's
    // place; another piece starts at the top.
    const std::optional<Gundong> jilu = zb == dangqian_.lock() ? Jiluweizhi() : std::nullopt;
    // The scroll position had to be read before this call, which drops the view it is read from.
    // The comparison with dangqian_ likewise comes before the field is set to the new piece below.
    Xiaohuichuangkou();
    Jiayuan* jiayuan = Jiayuan::Instance();
    if (engine::Object* o = jiayuan->jiayuanxinjianshuomingbeijing.Get()) o->SetActive(false);
    engine::Object* chuangkou = Zhuzaozhuangbeibeijing.Get();
    if (chuangkou != nullptr) chuangkou->SetActive(true);
    dangqian_ = zb;

    Zhuangbei* zhuangbeiguanli = Zhuangbei::Instance();
    const Zhuangbei::Miaoshu miaoshu = zhuangbeiguanli->Zhuangbeimiaoshu(zb.get(), false);
    // Kept as a field because Buju runs again on each stepper press and needs the line count
    // without building the description anew.
    miaoshuhangshu_ = miaoshu.hangshu;
    std::string name = zb->Name;
    if (name.empty()) {
        if (const Zhuangbeishuxing* moban = zhuangbeiguanli->Zhuangbeimoban(zb->Id)) name = moban->Name;
    }

    const auto gundong = [chuangkou](const char* mingzi, engine::Vec2 weizhi, engine::Vec2 daxiao) {
        engine::Object* o = Muban(&Wenjian::gundongwenben, mingzi, chuangkou, weizhi);
        if (o != nullptr) o->GetTransform().SetSizeDelta(daxiao);
        return o;
    };
    engine::Object* zhuzao = gundong("装备文本", {0.0f, -250.0f}, {800.0f, 500.0f});
    Zhuzaotext = zhuzao;
    if (engine::Text* t = Wenbenzujian(zhuzao, kWenbenlujing)) t->text = name + "\n" + miaoshu.wenben;
    if (engine::Object* view = zhuzao != nullptr ? zhuzao->Find("Scroll View") : nullptr)
        zhuzaoscroll = view->GetComponent<engine::ScrollRect>();
    Xiaohaotext = gundong("消耗文本", {0.0f, -600.0f}, {800.0f, 200.0f});

    // Makes one stepper and wires its two buttons. The order of the calls below fixes the order in
    // Daojuobjlist, enchant stones first, and Gengxinshuzhi relies on it to put each number in its
    // place.
    const auto buqi = [this, chuangkou](const char* mingcheng, engine::Vec2 weizhi,
                                        std::function<void()> zeng, std::function<void()> jian) {
        engine::Object* o = Muban(&Wenjian::jiajian, mingcheng, chuangkou, weizhi);
        if (o == nullptr) return;
        if (engine::Text* t = Wenbenzujian(o, "名称text")) t->text = mingcheng;
        if (engine::Button* b = Anniuzujian(o, "增加button")) b->onClick.AddListener(std::move(zeng));
        if (engine::Button* b = Anniuzujian(o, "减少button")) b->onClick.AddListener(std::move(jian));
        Daojuobjlist.emplace_back(o);
    };
    buqi(
        "附魔石", {0.0f, -750.0f}, [this] { Zengjiachongzhushi(); }, [this] { Jianshaochongzhushi(); });
    buqi(
        "技能石", {0.0f, -870.0f}, [this] { Zengjiajinengshi(); }, [this] { Jianshaojinengshi(); });
    Gengxinshuzhi();

    engine::Object* chongzhu = Muban(&Wenjian::anniu, "重铸", chuangkou, {287.0f, -960.0f});
    Chongzhuobj = chongzhu;
    if (engine::Text* t = Wenbenzujian(chongzhu, "按钮Button/名称Text")) t->text = "重铸";
    if (engine::Button* b = Anniuzujian(chongzhu, "按钮Button")) {
        // The piece is fixed when the button is made, but the two counts are read from the fields
        // at the press, so stepping does not need the button to be wired again.
        b->onClick.AddListener([this, w = std::weak_ptr<Zhuangbeishuxing>(zb)] {
            Chongzhu(w.lock(), chongzhushishuliang, jinengshishuliang);
        });
    }
    // Without a remembered place the new view's own position is used, which still sends Buju
    // through its layout and scroll steps.
    Buju(jilu ? jilu : Jiluweizhi());
}

void Zhuzaochang::Gengxinshuzhi() {
    // Same order as Daojuobjlist: enchant stones, then skill stones. The loop's bound covers a
    // window whose steppers could not be made.
    const int64_t shuzhi[] = {chongzhushishuliang, jinengshishuliang};
    for (std::size_t i = 0; i < Daojuobjlist.size() && i < 2; ++i) {
        if (engine::Text* t = Wenbenzujian(Daojuobjlist[i].Get(), "数值text"))
            t->text = std::to_string(shuzhi[i]);
    }
}

// Stores the distance from the top in units of height instead of the normalized position, because
// the same normalized value means another line once the text has changed length. Normalized 1 is
// the top and 0 the bottom: with 400 to scroll, 0.75 is stored as 100 from the top.
std::optional<Zhuzaochang::Gundong> Zhuzaochang::Jiluweizhi() const {
    const engine::ScrollRect* scroll = zhuzaoscroll.Get();
    if (scroll == nullptr || scroll->content.Get() == nullptr || scroll->viewport.Get() == nullptr)
        return std::nullopt;
    Gundong g;
    g.extra = std::max(0.0f, scroll->ScrollableHeight());
    const float weizhi = scroll->VerticalNormalizedPosition();
    // The bottom is remembered separately, so a reader at the end stays at the end when the text
    // grows. Text that fits its view counts as neither scrolled nor at the bottom.
    g.zuidi = g.extra > 0.001f && weizhi <= 0.001f;
    g.juli = g.extra > 0.001f ? g.extra * (1.0f - weizhi) : 0.0f;
    return g;
}

// Sizes both scrolling texts, rewrites the cost text for the current counts, then restores the
// item text's place. The order matters: the scrollable height is meaningful only after the new
// offsets are set and the layout is rebuilt.
void Zhuzaochang::Buju(std::optional<Gundong> jilu) {
    // From the 11th line on, each line adds 120 below the view: 11 lines give -120 and 12 give
    // -240. Shorter text needs no reset, since a new item view is made whenever the piece is
    // drawn.
    if (miaoshuhangshu_ > 10)
        Dibu(Zhuzaotext.Get(), static_cast<float>(1200 - 120 * static_cast<int64_t>(miaoshuhangshu_)));
    const auto [wenben, hangshu] = Wenbenshezhi(chongzhushishuliang, jinengshishuliang);
    engine::Object* xiaohao = Xiaohaotext.Get();
    if (engine::Text* t = Wenbenzujian(xiaohao, kWenbenlujing)) t->text = wenben;
    // Here the offset must also go back to 0, because this view lives on while the steppers switch
    // it between 5 lines and 7. Seven lines give 150 - 210 = -60.
    Dibu(xiaohao, hangshu > 5 ? static_cast<float>(150 - 30 * hangshu) : 0.0f);

    engine::ScrollRect* scroll = zhuzaoscroll.Get();
    if (!jilu || scroll == nullptr) return;
    if (engine::Object* content = scroll->content.Get()) content->GetTransform().RebuildLayout();
    scroll->StopMovement();
    const float extra = scroll->ScrollableHeight();
    // Nothing to scroll: the top is set directly, which also keeps the division below away from 0.
    if (!(extra > 0.001f)) {
        scroll->SetVerticalNormalizedPosition(1.0f);
    } else if (jilu->zuidi) {
        scroll->SetVerticalNormalizedPosition(0.0f);
    } else {
        // The stored distance is turned back into a normalized position for the new height: 100
        // from the top with 500 to scroll gives 0.8. A distance beyond the new height is capped
        // and lands at the bottom.
        scroll->SetVerticalNormalizedPosition(1.0f - std::min(jilu->juli, extra) / extra);
    }
}

// Describes what Chongzhu would do with these counts. The returned line count is written by hand
// and feeds the height in Buju, so adding or removing a line of text means changing the 5 or the 7
// as well.
std::pair<std::string, int32_t> Zhuzaochang::Wenbenshezhi(int64_t chongzhushi, int32_t jinengshi) const {
    const Kongdi* kongdi = Jiayuan::Instance()->DQkongdi();
    const int64_t level = kongdi != nullptr ? kongdi->Level : 0;
    std::string s = "重铸可以为装备随机添加正面或负面技能\n当前消耗";
    if (chongzhushi > 0) s += Format::Compose("[附魔石*{0}]", chongzhushi);
    if (jinengshi > 0) s += Format::Compose("[技能石*{0}]", jinengshi);
    s += "\n";
    // Ten enchant stones show -1.0% to 4.0%. The ceiling of level x 50 + 100 percent is the
    // reforge's 0.5 x level + 1, so level 3 shows 250% for a strength of 2.5.
    const float shu = static_cast<float>(chongzhushi);
    s += Format::Compose("装备强度变化:({0}%)~({1}%)\n强度不会低于100%,不会高于{2}%\n",
                         Format::Fixed((shu * 0.001f - 0.02f) * 100.0f, 1),
                         Format::Fixed((shu * 0.002f + 0.02f) * 100.0f, 1),
                         Baohejisuan::Jia(Baohejisuan::Cheng(level, 50), 100));
    if (jinengshi <= 0) return {s + "不改变技能效果\n", 5};
    const Gailv g = Jisuangailv(chongzhushi, jinengshi);
    s += "属性技能数量[3]\n";
    s += Format::Compose("技能等级[{0}-{1}]\n", g.minlevel, g.maxlevel);
    s += Format::Compose("当前技能概率:[正面技能{0}%][负面技能{1}%]\n", Zhuangbei::Baifenshu(g.zhengmian),
                         Zhuangbei::Baifenshu(g.fumian));
    return {s, 7};
}

// ---- Steppers ----------------------------------------------------------------------------------

namespace {

// The shared minus: the count falls by the step and the step by one; a count that would
// fall below 0 ends at 0 with step 0.
template <class T>
void Jianshao(T& shuliang, int32_t& step) {
    // Widened to 64 bits so that one template serves both count types and the test for a negative
    // result comes before the value is stored back.
    const int64_t cha = static_cast<int64_t>(shuliang) - step;
    if (cha < 0) {
        shuliang = 0;
        step = 0;
    } else {
        shuliang = static_cast<T>(cha);
        step -= 1;
    }
}

}  // namespace

// The step grows before it is added, so from the starting 1 the count runs 3, 6, 10 and the step
// 2, 3, 4. The minus takes the current step off first and then shrinks it, which walks back
// through the same numbers.
void Zhuzaochang::Zengjiachongzhushi() {
    chongzhustep = Baohejisuan::Int32(Baohejisuan::Jia(chongzhustep, 1));
    chongzhushishuliang = Baohejisuan::Jia(chongzhushishuliang, chongzhustep);
    Gengxinshuzhi();
    Buju(Jiluweizhi());
}

void Zhuzaochang::Jianshaochongzhushi() {
    // Stopping at step 1 leaves the count at 1, so the steppers cannot bring the enchant stones
    // down to none. The skill stones below stop at step 0 and can reach 0.
    if (chongzhustep > 1) Jianshao(chongzhushishuliang, chongzhustep);
    Gengxinshuzhi();
    Buju(Jiluweizhi());
}

void Zhuzaochang::Zengjiajinengshi() {
    const int64_t step = static_cast<int64_t>(jinengshistep) + 1;
    // A press that would reach the limit changes neither count nor step. Starting from 0 the count
    // climbs to 997578 at step 1412; the next press would add 1413 and land exactly on 998991, so
    // it is refused.
    if (static_cast<int64_t>(jinengshishuliang) + step >= Jinengshishangxian) {
        Tishi("技能石数量已达上限");
    } else {
        jinengshishuliang += static_cast<int32_t>(step);
        jinengshistep = static_cast<int32_t>(step);
    }
    Gengxinshuzhi();
    Buju(Jiluweizhi());
}

void Zhuzaochang::Jianshaojinengshi() {
    if (jinengshistep > 0) Jianshao(jinengshishuliang, jinengshistep);
    Gengxinshuzhi();
    Buju(Jiluweizhi());
}

// ---- Reforging ---------------------------------------------------------------------------------

void Zhuzaochang::Chongzhu(const std::shared_ptr<Zhuangbeishuxing>& zhuangbei, int64_t chongzhushi,
                           int32_t jinengshi) {
    // The checks come first, then payment, strength, mastery experience and skills, and the redraw
    // last. The local shared pointer keeps the piece alive through all of it.
    const std::shared_ptr<Zhuangbeishuxing> zb = Zaice(zhuangbei);
    if (zb == nullptr) {
        // Smelted (or the slot replaced) while the window was open: nothing is taken, and
        // the window gives way to the list of what is owned now.
        if (engine::Object* o = Zhuzaozhuangbeibeijing.Get()) o->SetActive(false);
        Xiaohuichuangkou();
        Xinjian();
        return;
    }
    const Kongdi* kongdi = Jiayuan::Instance()->DQkongdi();
    if (kongdi == nullptr || kongdi->Id != Kongdiid::Zhuzaochang) {
        engine::Log::Warning("Zhuzaochang: a reforge without an open foundry plot");
        return;
    }
    const int64_t level = kongdi->Level;

    // Each stone counts every stack of it, the same stacks the payment takes from.
    Wupin* wupin = Wupin::Instance();
    const std::pair<int32_t, int64_t> shitou[] = {{Wupinid::Fumoshi, chongzhushi},
                                                  {Wupinid::Jinengshi, jinengshi}};
    // Both kinds are checked before either is taken, so a shortage of the second does not cost the
    // first.
    for (const auto& [id, shuliang] : shitou) {
        if (shuliang > 0 && !wupin->Chiyou(id, shuliang)) {
            Tishi("物品不足");
            return;
        }
    }
    for (const auto& [id, shuliang] : shitou) {
        if (shuliang > 0) wupin->Xiaohaowupin(id, shuliang);
    }

    const float shu = static_cast<float>(chongzhushi);
    // One stone draws between -0.019 and 0.022. From about 20 stones the lower end is no longer
    // negative, so the strength cannot fall.
    const float r = engine::Random::Range(shu * 0.001f - 0.02f, shu * 0.002f + 0.02f);
    if (r < 0.0f) {
        // Losses stop at strength 1: 1.01 with a draw of -0.019 ends at 1. This branch does not
        // look at the ceiling, so a piece above it can still lose strength.
        zb->Beilv = std::max(zb->Beilv + r, 1.0f);
    } else {
        // A piece above the ceiling (made by a higher factory) keeps its strength.
        const double shangxian = 0.5 * static_cast<double>(level) + 1.0;
        // At plot level 3 the ceiling is 2.5, so 2.49 with a draw of 0.02 ends at 2.5.
        if (static_cast<double>(zb->Beilv) <= shangxian)
            zb->Beilv = static_cast<float>(std::min(static_cast<double>(zb->Beilv + r), shangxian));
    }

    // The mastery gains level x 2 + 5, so 11 on a level 3 plot, whichever way the strength went.
    // If several entries share the type, the last one gets it.
    if (Nenglileixing != Zhihuileixing::Wu) {
        Zhihuijineng* jingtong = nullptr;
        for (Zhihuijineng& j : Save::Dangqiancundang().Zhihuilist) {
            if (j.Leixing == Nenglileixing) jingtong = &j;
        }
        if (jingtong != nullptr)
            Zhihuijinengliebiao::Zengjiajingyan(jingtong, Baohejisuan::Jia(Baohejisuan::Cheng(level, 2), 5));
    }

    if (jinengshi > 0) {
        std::vector<Zhuangbeijineng>& jineng = zb->Zhuangbeijineng;
        // Removes the forged skills and leaves the template's own. Going from the back keeps the
        // indices still to be visited valid after an erase. Without skill stones this block is
        // skipped and the old forged skills stay.
        for (std::size_t i = jineng.size(); i-- > 0;) {
            if (jineng[i].Zhuzaojineng) jineng.erase(jineng.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // Uses the same function as the preview text, so the draw gets the odds and levels the
        // window showed for these counts.
        const Gailv g = Jisuangailv(chongzhushi, jinengshi);
        Zhuangbei::Instance()->Suijijineng(zb.get(), 3, g.zhengmian, g.fumian, g.minlevel, g.maxlevel);
    }

    Jiayuangengxin();
    Juwaiziyuan::Instance()->Ziyuangengxin();
    // As dangqian_ still points to this piece, the redraw keeps the reader's place in the item
    // text.
    Dakaixinjianchuangkou(zb);
}

// Hands the visitor each engine reference the class holds; a new Ref field has to be added here
// too. The weak pointer to the piece is not an engine reference and stays out.
void Zhuzaochang::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(Zhuzaozhuangbeibeijing);
    visitor(Zhuzaotext);
    visitor(Xiaohaotext);
    visitor(Chongzhuobj);
    for (engine::Ref<engine::Object>& o : Daojuobjlist) visitor(o);
    visitor(zhuzaoscroll);
}
