#include "battle/Sheshoujineng.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/Fanhuishuju.h"
#include "core/Player.h"
#include "core/Shuxing.h"
#include "core/Zidanmeiju.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "items/Wupinshuxing.h"
#include "runs/Shijieleixing.h"
#include "skills/Jineng.h"
#include "skills/Jinengid.h"
#include "skills/SkillClass.h"

namespace Sheshoujineng {

namespace {

using Shifang = Zhudongjineng::Shifang;

// ---- The magazine and simple rounds. ----

// The families of an ammunition row as its button names them, "[制式子弹]" each.
std::string Zidanleixingwenben(const Wupin& wupin, const Wupinshuxing& hang) {
    std::string out;
    for (const Zidanmeiju leixing : hang.Zidanleixing) {
        if (leixing == Zidanmeiju::Wu) continue;
        const std::string* ming = wupin.zidanzidian().Find(leixing);
        out += "[" + (ming != nullptr ? *ming : std::string()) + "]";
    }
    return out;
}

// One choice of the magazine panel: the n-th button (from 1), three to a row.
void Danjiaanniu(Zhudongjineng& zhudong, const Shifang& s, const Wupin& wupin, const Wupinshuxing& zidan,
                 const Wupinshuxing& hang) {
    const Zhudongjineng::Teshuanniu anniu = zhudong.Chuangjianteshujineng();
    if (engine::Object* obj = anniu.obj.Get()) obj->name = zidan.Name;
    if (engine::Text* text = anniu.wenben.Get()) {
        const Player* player = Player::Instance();
        const int64_t shuliang = zidan.Shuliang.Value();
        text->text = zidan.Name + "\n" +
                     (player != nullptr ? player->Danweizhuanhuan(shuliang) : std::to_string(shuliang)) +
                     "\n" + Zidanleixingwenben(wupin, hang);
    }
    const SkillClass* skill = SkillClass::Instance();
    const auto n = static_cast<int32_t>(skill != nullptr ? skill->Teshuobjlist.size() : 1);
    if (anniu.juxing != nullptr) {
        anniu.juxing->SetSizeDelta({150.0f, 100.0f});
        anniu.juxing->SetAnchoredPosition(
            {static_cast<float>((n - 1) % 3 * 200 - 200), static_cast<float>((n - 1) / 3 * -100 - 50)});
    }
    // The press names the item by id: the bag entry may have moved or gone by then.
    zhudong.Bangdingxuanze(anniu, s.jichu, [id = zidan.Id](const std::shared_ptr<Shuxing>& jichu) {
        jichu->Zhuangtianzidan(id, true, true);
    });
}

// The magazine panel: a button for every entry of the bag that is ammunition, in bag
// order. Opening it costs nothing and keeps the turn until a choice is pressed.
void Genghuandanjia(Shifang& s) {
    Zhudongjineng* zhudong = Zhudongjineng::Instance();
    zhudong->Dakaiteshujineng();
    if (Wupin* wupin = Wupin::Instance()) {
        // Making buttons adds nothing to the bag, so the walk may hold its entries.
        for (const Wupinshuxing& zidan : wupin->Wupinlist()) {
            const Wupinshuxing* hang = wupin->Chaxun(zidan.Id);
            if (hang == nullptr) continue;
            const auto& leixing = hang->Zidanleixing;
            if (std::find(leixing.begin(), leixing.end(), Zidanmeiju::Wu) != leixing.end()) continue;
            Danjiaanniu(*zhudong, s, *wupin, zidan, *hang);
        }
    }
    zhudong->Shezhicontent();
    s.Weixingdong();
}

// 1 to 4 simple rounds, both ends moved by the special value. The ends go to 32 bits
// saturating: a huge bonus from a save file must not wrap into an empty range.
void Jianyizhizuo(const Shifang& s) {
    const int32_t n =
        engine::Random::Range(Baohejisuan::Int32(s.Teshuzhi(1)), Baohejisuan::Int32(s.Teshuzhi(5)));
    if (Wupin* wupin = Wupin::Instance())
        wupin->Tianjiawupin(Wupinid::Jianyizidan, n, 0, Shijieleixing::Moren);
}

// ---- Shots. ----

// A shot whose factor e = (T + e) / 100 is both of the ammunition's factors, with k times
// the flat firearm damage, needing and spending `zidan` rounds; 狙击 then holds its
// cooldown at `zhishaocd` at least before the cast adds its own.
struct Shejihang {
    int32_t id;
    int64_t e;
    int64_t k = 1;
    int32_t zidan = 1;
    int32_t zhishaocd = 0;
};
// clang-format off
constexpr Shejihang kSheji[] = {
    {.id = Jinengid::Juji, .e = 100, .k = 3, .zhishaocd = 2},
    {.id = Jinengid::Chongnengsheji, .e = 100},
    {.id = Jinengid::Lianxusheji, .e = 90, .zidan = 2},
    {.id = Jinengid::Qiangxiesheji, .e = 120},
};
// clang-format on

void Zhixing(Shifang& s, const Shejihang& h) {
    if (!Zidanjiancha(s, h.zidan)) return;
    const float e = Shifang::Bi(Baohejisuan::Jia(s.jichu->DQTeshuzhijiacheng(), h.e));
    Sheji(s, e, e, h.k, h.zidan);
    s.jineng->DQcd = std::max(s.jineng->DQcd, h.zhishaocd);
}

// 扩散射击: up to Teshuzhi(4) rounds, each past the first one more hit on every target.
// The check left at least one round, and a save file's T of -4 or less must not make
// the count nothing or negative.
void Kuosansheji(Shifang& s) {
    if (!Zidanjiancha(s, 1)) return;
    const int64_t n = std::max<int64_t>(1, std::min<int64_t>(s.Teshuzhi(4), s.jichu->Shengyuzidan()));
    const float e = Shifang::Bi(s.Teshuzhi(70));
    s.gongjicishu = Baohejisuan::Int32(Baohejisuan::Jia(s.gongjicishu, n - 1));
    Sheji(s, e, e, 1, Baohejisuan::Int32(n));
}

}  // namespace

bool Fenpai(Shifang& s) {
    for (const Shejihang& h : kSheji)
        if (h.id == s.jineng->Id) {
            Zhixing(s, h);
            return true;
        }
    switch (s.jineng->Id) {
        // The magazine and simple rounds.
        case Jinengid::Genghuandanjia:  // 更换弹夹
            Genghuandanjia(s);
            return true;
        case Jinengid::Jianyizhizuo:  // 简易制作
            Jianyizhizuo(s);
            return true;

            // Shots.
        case Jinengid::Kuosansheji:  // 扩散射击
            Kuosansheji(s);
            return true;

        default:
            return false;
    }
}

// ---- Shots. ----

bool Zidanjiancha(Shifang& s, int32_t zuishao) {
    Shuxing& jichu = *s.jichu;
    const Wupinshuxing* zidan = jichu.Dangqianzidan();
    const char* tishi = nullptr;
    if (zidan == nullptr || jichu.Shengyuzidan() < zuishao) {
        tishi = "无子弹";
    } else {
        // The families are the catalogue row's: a bag entry read from a file may carry
        // an older list.
        const Wupin* wupin = Wupin::Instance();
        const Wupinshuxing* hang = wupin != nullptr ? wupin->Chaxun(zidan->Id) : nullptr;
        const auto& leixing = hang != nullptr ? hang->Zidanleixing : std::vector<Zidanmeiju>{};
        if (std::find(leixing.begin(), leixing.end(), s.jineng->Xiaohaozidan) == leixing.end())
            tishi = "子弹类型不匹配";
    }
    if (tishi == nullptr) return true;
    s.Weixingdong();
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xianshitishi(tishi, nullptr);
    return false;
}

void Sheji(Shifang& s, float x, float y, int64_t k, int32_t xiaohao) {
    s.Duocigongji([&s, x, y, k](const std::shared_ptr<Shuxing>& m) -> std::optional<Fanhuishuju> {
        Shuxing& jichu = *s.jichu;
        // Found again at every hit, and copied: a kill's drop reshapes the bag, and the
        // ammunition's own effects on the target may too.
        const Wupinshuxing* dangqian = jichu.Dangqianzidan();
        if (dangqian == nullptr) return std::nullopt;
        const Wupinshuxing zidan = *dangqian;
        std::vector<Fanhuishuju> ci;
        for (const auto& [a, b, leixing] : zidan.Gongshi(s.jichu, s.jineng.get(), m, x, y)) {
            const int64_t qiang = Baohejisuan::Cheng(k, jichu.Qiangxieshanghai);
            ci.push_back(s.Daji(*m, s.Gongshi(Baohejisuan::Jia(a, qiang), b), leixing));
        }
        return Shifang::Hebing(ci);
    });
    s.jichu->Xiaohaozidan(s.jichu->Dangqianzidan(), xiaohao);
}

}  // namespace Sheshoujineng
