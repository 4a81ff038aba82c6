#include "battle/Renengjineng.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/Sheshoujineng.h"
#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/Fanhuishuju.h"
#include "core/Hudunchixu.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "core/Shuxingyuansu.h"
#include "core/Zidanmeiju.h"
#include "core/shuxingleixing.h"
#include "effects/Zhuangtaiid.h"
#include "skills/Jineng.h"
#include "skills/Jinengid.h"

namespace Renengjineng {

namespace {

using Shifang = Zhudongjineng::Shifang;
using S = Shanghaileixing;
using Bh = Baohejisuan;

void Jujue(Shifang& s, const char* tishi) {
    s.Weixingdong();
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xianshitishi(tishi, nullptr);
}

// A tenth of the heat, spent. A unit without heat spends nothing and casts with 0, even
// when a save file left it some heat it cannot use.
int64_t Xiaohaoreneng(Shifang& s) {
    Shuxing& jichu = *s.jichu;
    if (jichu.Wendushangxian() <= 0) return 0;
    const int64_t c = Shifang::Bei(0.1f, jichu.Wendu);
    jichu.Tigaowendu(Bh::Cheng(c, -1));
    return c;
}

// 火魂觉醒: three quarters of the cap spent for a higher cap.
void Huohunjuexing(Shifang& s) {
    Shuxing& jichu = *s.jichu;
    const int64_t c = Shifang::Bei(0.75f, jichu.Wendushangxian());
    if (jichu.Wendu < c) return Jujue(s, "热能不足");
    jichu.Tigaowendu(Bh::Cheng(c, -1));
    jichu.SetWendushangxian(Bh::Jia(jichu.Wendushangxian(), s.Teshuzhi(100)));
}

// 热能吞噬: the more heat spent, the larger the heal, and from 25 and 50 the cast costs no
// cooldown and then no turn; the maximum hit points grow last, with the heat spent.
void Renengtunshi(Shifang& s) {
    Shuxing& jichu = *s.jichu;
    const int64_t c = Xiaohaoreneng(s);
    const int64_t queshi = std::max<int64_t>(0, Bh::Jia(jichu.HP(), Bh::Cheng(jichu.DQHP(), -1)));
    const int64_t h = c >= 100 ? jichu.HP() : Shifang::Baifen(s.Teshuzhi(15), queshi);
    if (c >= 25) s.zengjiacd = false;
    if (c >= 50) s.jieshuhuihe = false;
    s.Meici([&s, h](Shuxing&) { s.Zhiliao(*s.jichu, h); });
    jichu.Biandongshuxing(shuxingleixing::Hp, Shifang::Zhi(jichu.shuxingchengzhanglv * static_cast<float>(c)),
                          0.0f, true, 1, false, false);
}

// What 赤炎盾 lends its holder while the shield lasts, by the heat of the cast: fire
// reduction from 25, burn immunity from 50. Taking it back by the same thresholds leaves
// a weak cast's holder as it was and another source's burn immunity in place.
struct Chiyan {
    bool jianshang;
    bool mianyi;
    void operator()(Shuxing& u, int32_t fuhao) const {
        if (jianshang)
            u.Huoquyuansu(S::Huo).Biandongshuxing(Shuxingyuansu::Leixing::Jianshang, 0, 0.3f, false, fuhao,
                                                  false);
        if (!mianyi) return;
        std::vector<int32_t>& list = u.LinshiMianyizhuangtai;
        if (fuhao > 0) {
            list.push_back(Zhuangtaiid::Ranshao);
        } else if (const auto it = std::find(list.begin(), list.end(), Zhuangtaiid::Ranshao);
                   it != list.end()) {
            list.erase(it);
        }
    }
};

// 赤炎盾: a shield of a fifth of the maximum hit points, more from 100 heat spent.
void Chiyandun(Shifang& s) {
    Shuxing& jichu = *s.jichu;
    const int64_t c = Xiaohaoreneng(s);
    const float f = c >= 100 ? 1.0f + 0.01f * static_cast<float>(c) : 1.0f;
    const int64_t v = s.Gongshi(0, Shifang::Zhi(f * 0.2f * static_cast<float>(jichu.HP())));
    // The callbacks get the shielded unit: holding the caster would tie it to itself.
    const Chiyan chiyan{.jianshang = c >= 25, .mianyi = c >= 50};
    jichu.Tianjiahudun(
        v, Bh::Int32(s.Teshuzhi(5)), false, Hudunchixu::Zhandoujieshuqingkong, true,
        [chiyan](Shuxing& u) { chiyan(u, 1); }, [chiyan](Shuxing& u) { chiyan(u, -1); });
}

// 热能冲击: heat first, then a physical and a fire hit, the fire from the heat it now holds.
void Renengchongji(Shifang& s) {
    Shuxing& jichu = *s.jichu;
    jichu.Tigaowendu(Bh::Jia(s.Teshuzhi(Bh::Cheng(4, s.jinengdengji)), 20));
    const int64_t p = s.Gongshi(0, Shifang::Bei(0.7f, s.Shiyingjiacheng()));
    const int64_t f = s.Gongshi(Shifang::Bei(0.4f, jichu.Wendu), 0);
    s.Duocigongji([&s, p, f](const std::shared_ptr<Shuxing>& m) -> std::optional<Fanhuishuju> {
        return Shifang::Hebing({s.Daji(*m, p, S::Wuli), s.Daji(*m, f, S::Huo)});
    });
}

// A gun skill's rounds needed and spent, and its factors x = (T + x) / 100 and
// y = (T + y) / 100, or 0 where the row has none.
struct Qiangxiehang {
    int32_t id;
    int32_t zidan;
    std::optional<int64_t> x = {}, y = {};
};
// clang-format off
constexpr Qiangxiehang kQiangxie[] = {
    {.id = Jinengid::Liepiansheji, .zidan = 1, .x = 40, .y = 225},
    {.id = Jinengid::Zhongdansheji, .zidan = 3, .x = 285, .y = 80},
    {.id = Jinengid::Diancisheji, .zidan = 1, .x = 220},
    {.id = Jinengid::Maichongsheji, .zidan = 2, .y = 300},
};
// clang-format on

float Yinzi(const Shifang& s, const std::optional<int64_t>& k) {
    return k ? Shifang::Bi(s.Teshuzhi(*k)) : 0.0f;
}

void Zhixing(Shifang& s, const Qiangxiehang& h) {
    if (!Sheshoujineng::Zidanjiancha(s, h.zidan)) return;
    Sheshoujineng::Sheji(s, Yinzi(s, h.x), Yinzi(s, h.y), 1, h.zidan);
}

// 过载射击: every round in the magazine at once, each adding to both factors; then every
// energy skill of the caster waits 10 turns, this one included before its own cooldown.
void Guozaisheji(Shifang& s) {
    if (!Sheshoujineng::Zidanjiancha(s, 1)) return;
    const int32_t n = s.jichu->Shengyuzidan();
    const float e = Shifang::Bi(s.Teshuzhi(90)) * static_cast<float>(n);
    Sheshoujineng::Sheji(s, e, e, 1, n);
    const auto dengdai = [](Jineng& j) {
        if (j.Xiaohaozidan == Zidanmeiju::Nengliang && j.DQcd <= 9) j.DQcd = 10;
    };
    // Over a snapshot: the list holds the skills as shared records.
    const std::vector<std::shared_ptr<Jineng>> list = s.jichu->Zhudongjinenglist;
    for (const std::shared_ptr<Jineng>& j : list)
        if (j) dengdai(*j);
    dengdai(*s.jineng);
}

}  // namespace

bool Fenpai(Shifang& s) {
    for (const Qiangxiehang& h : kQiangxie)
        if (h.id == s.jineng->Id) {
            Zhixing(s, h);
            return true;
        }
    switch (s.jineng->Id) {
        case Jinengid::Huohunjuexing:  // 火魂觉醒
            Huohunjuexing(s);
            return true;
        case Jinengid::Renengtunshi:  // 热能吞噬
            Renengtunshi(s);
            return true;
        case Jinengid::Chiyandun:  // 赤炎盾
            Chiyandun(s);
            return true;
        case Jinengid::Renengchongji:  // 热能冲击
            Renengchongji(s);
            return true;
        case Jinengid::Guozaisheji:  // 过载射击
            Guozaisheji(s);
            return true;
        default:
            return false;
    }
}

}  // namespace Renengjineng
