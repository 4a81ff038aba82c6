/*
 * Runs the laboratory: it lists the technologies on offer, shows one in detail, takes the payment
 * and applies the effect. Xinjian first brings the slot's entries in line with the catalogue and
 * then draws a button for each one that is open, allowed in this world and has its prerequisites
 * met. A click leads through Dakaixinjianchuangkou to Zhizuo, which checks everything before
 * paying and then calls Yanjiukeji to set flags or counters and raise the level. The level lives
 * in the slot's yanjiulist, while caps and conditions are judged by the catalogue. The panel's
 * widgets belong to Jiayuan and Zhizuogongchang, so their listeners and rows must be cleared
 * before reuse.
 */
#include "homebase/Yanjiusuo.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "daily/Meirirenwu.h"
#include "engine/Button.h"
#include "engine/Format.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "homebase/Jiayuan.h"
#include "homebase/Kongdi.h"
#include "homebase/Yanjiubiao.h"
#include "items/Juwaiziyuan.h"
#include "items/Wupin.h"
#include "items/Zhizuogongchang.h"
#include "runs/ShijieLiebiao.h"

namespace {

using engine::Format;
using Y = Yanjiumeiju;

void Tishi(const std::string& s) {
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xianshitishi(s, nullptr);
}

// Takes the string by value so that it can be moved into the widget; an unset reference is
// ignored.
void Xiewenben(const engine::Ref<engine::Text>& text, std::string s) {
    if (engine::Text* t = text.Get()) t->text = std::move(s);
}

void Xianshi(const engine::Ref<engine::Object>& obj, bool xianshi) {
    if (engine::Object* o = obj.Get()) o->SetActive(xianshi);
}

int32_t Jiayi(int32_t v, int32_t n) {
    return Baohejisuan::Int32(Baohejisuan::Jia(v, n));
}

float Liebiaogaodu(std::size_t n) {
    // Three buttons to a row: 18 entries still fit into 750, and 19 give (18 / 3) * 120 + 150 =
    // 870. The division is done on integers before the conversion to float, so partly filled rows
    // add no fraction.
    return n <= 18 ? 750.0f : static_cast<float>((n - 1) / 3) * 120.0f + 150.0f;
}

// The world each world technology unlocks.
std::optional<Shijieleixing> Xingqiu(Yanjiumeiju leixing) {
    // Must cover each kind that Yanjiukeji sends to Jiesuoshijie, because that call dereferences
    // the result without a check.
    switch (leixing) {
        case Y::Yuanshixing:
            return Shijieleixing::Yuanshishijie;
        case Y::Chihunxing:
            return Shijieleixing::Chihunxing;
        case Y::Shuangqixing:
            return Shijieleixing::Shuangqixing;
        case Y::Duzhangxing:
            return Shijieleixing::Duzhangxing;
        case Y::Leitingxing:
            return Shijieleixing::Leitingxing;
        case Y::Anyingxing:
            return Shijieleixing::Anyingxing;
        case Y::Guanghuixing:
            return Shijieleixing::Guanghuixing;
        default:
            return std::nullopt;
    }
}

// The list label: the name, and once researched the level (and the cap when there is one).
std::string Biaoqian(const Yanjiulei& jilu, const Yanjiulei& hang) {
    // The level is tested first, so an unresearched technology shows its bare name whatever its
    // cap. After that, a cap of 1 gives "[已研究]", an uncapped one at level 4 gives "等级4", and level
    // 3 of 9 gives "等级3/9".
    if (jilu.Level < 1) return hang.Name;
    if (hang.Dengjishangxian == 1) return hang.Name + "\n[已研究]";
    if (hang.Dengjishangxian == Yanjiubiao::Wushangxian)
        return Format::Compose("{0}\n等级{1}", hang.Name, jilu.Level);
    return Format::Compose("{0}\n等级{1}/{2}", hang.Name, jilu.Level, hang.Dengjishangxian);
}

}  // namespace

Yanjiusuo::Yanjiusuo() : yanjiuzidian(Yanjiubiao::Jianli()) {}

int64_t Yanjiusuo::Jiage(const Xiaohaowu& hang, const Yanjiulei& yanjiu) {
    // A level read from a damaged file may be negative: it prices as level 0, so the
    // divisor of the affordable count is never 0 or below.
    const int64_t level = std::max<int64_t>(yanjiu.Level, 0);
    // The price grows linearly with the level: a line of 60 costs 60 at level 0, 120 at level 1
    // and 180 at level 2.
    return Baohejisuan::Cheng(hang.Shuliang, level + 1);
}

// Finds the live slot's entry. The pointer leads into a vector that Dingyiyanjiu and Yanjiukeji
// may extend, so it is only good until the next such call.
Yanjiulei* Yanjiusuo::Dangqianjilu(Yanjiumeiju leixing) {
    for (Yanjiulei& y : Save::Dangqiancundang().yanjiulist) {
        if (y.Leixing == leixing) return &y;
    }
    return nullptr;
}

// A technology without prerequisites passes, since all_of is true for an empty list. A
// prerequisite that has no entry in the slot counts as not reached.
bool Yanjiusuo::Qianzhiwancheng(const Yanjiulei& hang) const {
    const std::vector<Yanjiulei>& list = Save::Dangqiancundang().yanjiulist;
    return std::all_of(hang.Qianzhikeji.begin(), hang.Qianzhikeji.end(), [&list](const auto& q) {
        return std::any_of(list.begin(), list.end(),
                           [&q](const Yanjiulei& y) { return y.Leixing == q.first && y.Level >= q.second; });
    });
}

// ---- The panel and the list ------------------------------------------------------------

void Yanjiusuo::Jiayuangengxin() {
    // The laboratory has no title widgets of its own and writes into those of Zhizuogongchang; the
    // points line is blanked.
    Zhizuogongchang* zhizuo = Zhizuogongchang::Instance();
    Xiewenben(zhizuo->zhizuogongchangdengjitext, "实验室");
    Xiewenben(zhizuo->zhizuogongchangmiaoshutext, "实验室可以研究一些独特的科技");
    Xiewenben(zhizuo->nengliangtext, "");
}

void Yanjiusuo::Dingyiyanjiu() {
    // Works in two passes: the first adds a level 0 entry for each kind the slot lacks, the second
    // rewrites the entries from the catalogue. Entries already there keep their place, and new
    // ones follow in catalogue order.
    std::vector<Yanjiulei>& list = Save::Dangqiancundang().yanjiulist;
    for (const auto& [leixing, hang] : yanjiuzidian) {
        const bool you = std::any_of(list.begin(), list.end(), [leixing = leixing](const Yanjiulei& y) {
            return y.Leixing == leixing;
        });
        if (you) continue;
        Yanjiulei xin = hang.Fuzhi();
        xin.Level = 0;
        list.push_back(std::move(xin));
    }
    for (Yanjiulei& y : list) {
        const Yanjiulei* hang = yanjiuzidian.Find(y.Leixing);
        if (hang == nullptr) {
            engine::Log::Warning("Yanjiusuo: no technology of kind " +
                                 std::to_string(static_cast<int32_t>(y.Leixing)) +
                                 "; its entry is kept as it is");
            continue;
        }
        Yanjiulei xin = hang->Fuzhi();
        // Only the level survives from the slot's entry; texts, costs, cap and conditions come
        // from the catalogue, so a changed catalogue row takes effect at the next opening.
        xin.Level = y.Level;
        y = std::move(xin);
    }
}

void Yanjiusuo::Xinjian() {
    Jiayuan* jiayuan = Jiayuan::Instance();
    // Rows left by either list are removed first, because the height below is computed from the
    // size of the shared objliebiao.
    jiayuan->ZhizuoXiaohui();
    jiayuan->GaizaoXiaohui();
    // Must run before the list is copied, or technologies the slot does not hold yet would be
    // missing from the panel.
    Dingyiyanjiu();
    Xianshi(jiayuan->jiayuanxinjianbeijing, true);
    Nenglileixing = Zhihuileixing::Wu;
    Jiayuangengxin();

    const GameData& slot = Save::Dangqiancundang();
    // Copied first: the rows bind kinds, never the entries, which a later opening or a
    // slot load moves.
    const std::vector<Yanjiulei> list = slot.yanjiulist;
    for (const Yanjiulei& jilu : list) {
        const Yanjiulei* hang = yanjiuzidian.Find(jilu.Leixing);
        if (hang == nullptr || !hang->Kaifang) continue;
        const auto& shijie = hang->Kejianzaoshijie;
        if (std::none_of(shijie.begin(), shijie.end(), [&slot](Shijieleixing w) {
                return w == slot.DQshijie || w == Shijieleixing::Tongyong;
            }))
            continue;
        if (!Qianzhiwancheng(*hang)) continue;

        engine::Button* b = jiayuan->Gongxianghang(hang->Name);
        if (b == nullptr) continue;
        // Relies on Gongxianghang having appended the new row to objliebiao, so that back() is the
        // row whose button was just returned.
        if (engine::Object* label = jiayuan->objliebiao.back()->Find("按钮Button/名称Text")) {
            if (engine::Text* t = label->GetComponent<engine::Text>()) t->text = Biaoqian(jilu, *hang);
        }
        // A technology at its cap stays visible with its level but cannot be pressed.
        b->interactable = jilu.Level < hang->Dengjishangxian;
        // Captures the kind and looks the entry up on click, so the detail shows the price for the
        // level held at that moment.
        b->onClick.AddListener([this, leixing = jilu.Leixing] {
            if (const Yanjiulei* y = Dangqianjilu(leixing)) Dakaixinjianchuangkou(*y);
        });
    }
    if (engine::Object* content = jiayuan->jiayuanxinjiancontent.Get()) {
        content->GetTransform().EnsureRect();
        content->GetTransform().SetHeight(Liebiaogaodu(jiayuan->objliebiao.size()));
    }
}

// ---- The detail and research ---------------------------------------------------------------

void Yanjiusuo::Dakaixinjianchuangkou(const Yanjiulei& yanjiu) {
    Jiayuan* jiayuan = Jiayuan::Instance();
    Xianshi(jiayuan->jiayuanxinjianshuomingbeijing, true);
    // The quantity input has no use here, since Zhizuo researches one level at a time.
    if (engine::InputField* shuru = jiayuan->jiayuanxinjianshurukuang.Get())
        shuru->GetObject()->SetActive(false);

    std::string cailiao;
    // Each cost becomes "[name*price]" with the price for the next level; an item that Chaxun does
    // not find shows an empty name, such as "[*150]".
    for (const Xiaohaowu& hang : yanjiu.Xiaohaolist) {
        const Wupinshuxing* w = Wupin::Instance()->Chaxun(hang.Id);
        cailiao +=
            "[" + (w != nullptr ? w->Name : std::string()) + "*" + std::to_string(Jiage(hang, yanjiu)) + "]";
    }
    const Yanjiulei* hang = yanjiuzidian.Find(yanjiu.Leixing);
    // The entry's own text wins, and the catalogue fills in only where it is empty. Both branches
    // are existing strings, so the reference binds without a copy.
    const std::string& name = !yanjiu.Name.empty() || hang == nullptr ? yanjiu.Name : hang->Name;
    const std::string& miaoshu = !yanjiu.Miaoshu.empty() || hang == nullptr ? yanjiu.Miaoshu : hang->Miaoshu;
    Xiewenben(jiayuan->jiayuanxinjianshuomingtext, name + "\n" + miaoshu + "\n所需材料:" + cailiao);

    if (engine::Button* queding = jiayuan->jiayuanxinjianbutton.Get()) {
        // The confirm button is shared, so earlier listeners must go; otherwise one click would
        // also start the research shown before.
        queding->ClearListeners();
        queding->onClick.AddListener([this, leixing = yanjiu.Leixing] { Zhizuo(leixing); });
    }
    jiayuan->Tongyongshezhi();
}

void Yanjiusuo::Zhizuo(Yanjiumeiju leixing) {
    const Yanjiulei* jilu = Dangqianjilu(leixing);
    const Yanjiulei* hang = yanjiuzidian.Find(leixing);
    if (jilu == nullptr || hang == nullptr) {
        engine::Log::Warning("Yanjiusuo: the slot holds no technology of kind " +
                             std::to_string(static_cast<int32_t>(leixing)));
        return;
    }
    // The button's state was drawn when the list opened; the level may have moved since.
    if (jilu->Level >= hang->Dengjishangxian) return;
    // Held by value: paying and recording move nothing of it.
    const Yanjiulei yanjiu = *jilu;
    Jiayuan* jiayuan = Jiayuan::Instance();
    Wupin* wupin = Wupin::Instance();

    // Every stack of an item counts, as the payment takes from every stack.
    int64_t a = std::numeric_limits<int64_t>::max();
    // Finds how many times the whole cost could be paid, as the smallest count over the lines.
    // With prices 10000 and 60 and holdings of 20000 and 100, the counts are 2 and 1, so a is 1.
    // If no line has a positive price, a keeps its maximum and the items set no limit.
    for (const Xiaohaowu& x : yanjiu.Xiaohaolist) {
        const int64_t jiage = Jiage(x, yanjiu);
        if (jiage <= 0) continue;
        a = std::min(a, wupin->Zongshuliang(x.Id) / jiage);
    }
    int64_t b = Wuxianyanjiudian;
    // Points are checked only when the technology asks for them. Without an open plot there is
    // nothing to draw from, so b is 0 and the research is refused.
    if (yanjiu.Xiaohaonengliang != 0) {
        const Kongdi* kongdi = jiayuan->DQkongdi();
        b = kongdi != nullptr ? kongdi->Nengliang / yanjiu.Xiaohaonengliang : 0;
    }
    // Capped at 1, so a click never buys more than one level. A shortage of items is reported
    // ahead of a shortage of points, because a <= 0 is tested first.
    const int64_t c = a <= 0 ? a : std::min<int64_t>({1, a, b});
    if (c < 1) {
        Tishi(a <= 0 ? "数量不足" : "研究点不足");
        Jiayuangengxin();
        return;
    }

    // Lines of one item are held together before anything is taken.
    std::map<int32_t, int64_t> heji;
    for (const Xiaohaowu& x : yanjiu.Xiaohaolist) {
        const int64_t jiage = Jiage(x, yanjiu);
        // Operator[] starts a new item at 0. Two lines of the same item at 60 each add up to 120,
        // so a bag holding 100 is turned down here although each line alone would have passed the
        // count above.
        if (jiage > 0) heji[x.Id] = Baohejisuan::Jia(heji[x.Id], jiage);
    }
    for (const auto& [id, n] : heji) {
        if (!wupin->Chiyou(id, n)) {
            Tishi("数量不足");
            Jiayuangengxin();
            return;
        }
    }
    bool zhifu = true;
    for (const Xiaohaowu& x : yanjiu.Xiaohaolist) {
        const int64_t jiage = Jiage(x, yanjiu);
        // The call stands to the left of && so that it runs for each priced line; the other way
        // round, one refusal would skip the lines after it.
        if (jiage > 0) zhifu = wupin->Xiaohaowupin(x.Id, jiage) && zhifu;
    }
    if (!zhifu) {
        engine::Log::Warning("Yanjiusuo: a payment was refused; nothing was researched");
        Jiayuangengxin();
        return;
    }

    Tishi("研究成功");
    // Applies the effect and raises the level. The points below are still taken by the copied row,
    // whose cost this call cannot change.
    Yanjiukeji(leixing, &Save::Dangqiancundang());
    if (yanjiu.Xiaohaonengliang != 0) {
        if (Kongdi* kongdi = jiayuan->DQkongdi())
            kongdi->Nengliang =
                Baohejisuan::Int32(Baohejisuan::Jia(kongdi->Nengliang, -yanjiu.Xiaohaonengliang));
    }

    Jiayuangengxin();
    if (Juwaiziyuan* ziyuan = Juwaiziyuan::Instance()) ziyuan->Ziyuangengxin();
    // Rebuilding the list updates the label and its button, and brings in technologies whose
    // prerequisite has just been met.
    Xinjian();
    Xianshi(jiayuan->jiayuanxinjianshuomingbeijing, false);
}

// ---- The effects ---------------------------------------------------------------------------

void Yanjiusuo::Yanjiukeji(Yanjiumeiju leixing, GameData* cundang) {
    // Neither price nor cap is checked here, so a caller must have done that. A null slot stands
    // for the live one.
    GameData& slot = cundang != nullptr ? *cundang : Save::Dangqiancundang();
    // The live slot owns the screen: another slot gets its flags and counters only.
    const bool live = &slot == &Save::Dangqiancundang();
    switch (leixing) {
        case Y::Huojian:  // 航空研究
            slot.Jiesuohuojian = true;
            Tishi("已解锁新的家园建筑");
            break;
        case Y::Wujin:  // 深入探索
            slot.Jiesuowujin = true;
            break;
        case Y::Chuanshuozhuangbei:  // 传说装备
            slot.Jiesuochuanshuozhuangbei = true;
            break;
        case Y::Meirirenwu:  // 每日任务
            slot.Jiesuomeirirenwu = true;
            if (live) {
                if (Meirirenwu* renwu = Meirirenwu::Instance()) {
                    // The flag above is already set when the tasks are refreshed and their panel
                    // is shown.
                    renwu->Shuaxinmeirirenwu();
                    Xianshi(renwu->meirirenwuobj, true);
                    renwu->Jisuanrenwuwanchengdu(1);
                }
            }
            break;
        case Y::Meirirenwulibao:  // 活跃度礼包
            // Counters grow by one step per level, unlike the flags, which further calls merely
            // set to true again.
            slot.Libaoshuliang = Jiayi(slot.Libaoshuliang, 1);
            break;
        case Y::Meirirenwujineng:  // 活跃度任务
            slot.Renwujinengshuliang = Jiayi(slot.Renwujinengshuliang, 1);
            break;
        case Y::Teshushangdian:  // 商店
            slot.Jiesuojuwaishangdian = true;
            break;
        case Y::Teshushangdianwupinshuliang:  // 补货升级
            // Two more items per level, so the cap of 10 levels adds 20.
            slot.Shangdianshuaxinshuliang = Jiayi(slot.Shangdianshuaxinshuliang, 2);
            break;
        case Y::Teshushangdianshuaxinshijian:  // 快速补货
            // 3600 seconds are the 60 minutes promised by the description; all 9 levels together
            // give 32400.
            slot.ShangdianshuaxinJianshao = Jiayi(slot.ShangdianshuaxinJianshao, 3600);
            break;
        case Y::Yijianshengji:  // 一键升级
            slot.Jiesuoyijianxuexi = true;
            break;
        case Y::Jiayuanyijianshouhuo:  // 一键收获
            slot.Jiesuojiayuanyijianshouhuo = true;
            if (live) {
                if (Jiayuan* jiayuan = Jiayuan::Instance()) Xianshi(jiayuan->yijianshouhuobutton, true);
            }
            break;
        case Y::Yijieliaoli:  // 异界料理
            slot.JiesuoYijieliaoli = true;
            break;
        // These seven share one path: Xingqiu turns the kind into its world, and Jiesuoshijie
        // receives the same slot that the level is recorded in.
        case Y::Yuanshixing:   // 原始星
        case Y::Chihunxing:    // 赤魂星
        case Y::Shuangqixing:  // 霜泣星
        case Y::Duzhangxing:   // 毒瘴星
        case Y::Leitingxing:   // 雷霆星
        case Y::Anyingxing:    // 暗影星
        case Y::Guanghuixing:  // 光辉星
            if (ShijieLiebiao* liebiao = ShijieLiebiao::Instance())
                liebiao->Jiesuoshijie(*Xingqiu(leixing), &slot);
            break;
        default:
            // 装备扩容 and 宇宙中心 are read by their level alone.
            break;
    }

    // The level is raised after the effect, so code called from the switch still finds the old
    // level in the slot. Only the first entry of the kind is raised.
    for (Yanjiulei& y : slot.yanjiulist) {
        if (y.Leixing == leixing) {
            y.Level = Jiayi(y.Level, 1);
            return;
        }
    }
    const Yanjiulei* hang = yanjiuzidian.Find(leixing);
    if (hang == nullptr) {
        engine::Log::Warning("Yanjiusuo: no technology of kind " +
                             std::to_string(static_cast<int32_t>(leixing)));
        return;
    }
    // A slot that has no entry yet, for instance one whose laboratory was never opened, gets a
    // copy of the catalogue row that starts at level 1, since this research is its first.
    Yanjiulei xin = hang->Fuzhi();
    xin.Level = 1;
    slot.yanjiulist.push_back(std::move(xin));
}
