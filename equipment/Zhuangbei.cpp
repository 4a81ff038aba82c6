#include "equipment/Zhuangbei.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "core/Zengyi.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Num.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "equipment/Zhuangbeibiao.h"
#include "equipment/Zhuangbeijinengbiao.h"
#include "equipment/Zhuangbeijinengid.h"
#include "runs/Nanduxuanze.h"

namespace {

using X = shuxingleixing;
using Y = Shuxingyuansu::Leixing;
namespace J = Zhuangbeijinengid;

// Base-stats mode: items give no values and their skills do nothing.
bool Wushuxingmoshi() {
    const Nanduxuanze* nandu = Nanduxuanze::Instance();
    return nandu != nullptr && nandu->wushuxingmoshi;
}

int64_t Trunc(float v) {
    return engine::TruncToInt64(v);
}

// The ten amounts an item gives, each with the hero's base layer it goes to and the
// field where a worn item books what that layer's clamp held back.
struct Shuliangxiang {
    int64_t (Shuxing::*gd)() const;
    void (Shuxing::*shezhi)(int64_t);
    int64_t (Zhuangbeishuxing::*zhi)() const;
    int64_t Kouliu::*kouliu;
};
constexpr Shuliangxiang kShuliang[] = {
    {&Shuxing::GDHP, &Shuxing::SetGDHP, &Zhuangbeishuxing::Hp, &Kouliu::HP},
    {&Shuxing::GDMP, &Shuxing::SetGDMP, &Zhuangbeishuxing::Mp, &Kouliu::MP},
    {&Shuxing::GDATK, &Shuxing::SetGDATK, &Zhuangbeishuxing::Atk, &Kouliu::ATK},
    {&Shuxing::GDMAG, &Shuxing::SetGDMAG, &Zhuangbeishuxing::Mag, &Kouliu::MAG},
    {&Shuxing::GDDEF, &Shuxing::SetGDDEF, &Zhuangbeishuxing::Def, &Kouliu::DEF},
    {&Shuxing::GDRES, &Shuxing::SetGDRES, &Zhuangbeishuxing::Res, &Kouliu::RES},
    {&Shuxing::GDHPH, &Shuxing::SetGDHPH, &Zhuangbeishuxing::Hph, &Kouliu::HPH},
    {&Shuxing::GDMPH, &Shuxing::SetGDMPH, &Zhuangbeishuxing::Mph, &Kouliu::MPH},
    {&Shuxing::GDHJCT, &Shuxing::SetGDHJCT, &Zhuangbeishuxing::Hjct, &Kouliu::HJCT},
    {&Shuxing::GDFSCT, &Shuxing::SetGDFSCT, &Zhuangbeishuxing::Fsct, &Kouliu::FSCT},
};

// The two clamped rates items and their skills change: critical chance, kept within
// [0, 10^4], and critical damage, within [1, 10^4].
struct Bilvxiang {
    float (Shuxing::*gd)() const;
    void (Shuxing::*shezhi)(float);
    double Kouliu::*kouliu;
};
constexpr Bilvxiang kBaojilv{&Shuxing::GDPER, &Shuxing::SetGDPER, &Kouliu::PER};
constexpr Bilvxiang kBaojishanghai{&Shuxing::GDPERQ, &Shuxing::SetGDPERQ, &Kouliu::PERQ};

int64_t He(int64_t a, int64_t b) {
    return Baohejisuan::Jia(a, b);
}
double He(double a, double b) {
    return a + b;
}
int64_t Fan(int64_t a) {
    return Baohejisuan::Cheng(a, -1);
}
double Fan(double a) {
    return -a;
}

// The hero's entry of the item in its worn list: the item itself, or, in a worn list read
// back from a run snapshot, which holds copies, the first of the same id.
std::vector<std::shared_ptr<Zhuangbeishuxing>>::iterator Chuandaiwei(Shuxing& jichu,
                                                                     const Zhuangbeishuxing& zhuangbei) {
    auto& liebiao = jichu.youxizhuangbei;
    auto it =
        std::find_if(liebiao.begin(), liebiao.end(), [&](const auto& z) { return z.get() == &zhuangbei; });
    if (it == liebiao.end())
        it = std::find_if(liebiao.begin(), liebiao.end(),
                          [&](const auto& z) { return z && z->Id == zhuangbei.Id; });
    return it;
}

Zhuangbeishuxing* Chuandaitiao(Shuxing& jichu, const Zhuangbeishuxing& zhuangbei) {
    const auto it = Chuandaiwei(jichu, zhuangbei);
    return it != jichu.youxizhuangbei.end() ? it->get() : nullptr;
}

// A permanent change `bian` that a worn item (its entry `tiao`) makes to one of the
// hero's clamped attributes. The hero's value without its clamps is its value plus what
// they hold back of its worn items' changes; the change moves that, the clamp cuts it
// again, and the entry books the difference in what is held back. So a take-off gives
// back exactly what reached the hero, and any order of put-ons and take-offs that ends
// with the same worn set leaves the hero as it was. Without an entry the change is
// merely clamped.
template <class Xiang, class K>
void Xianzhibiandong(Shuxing& u, Zhuangbeishuxing* tiao, const Xiang& x, K bian) {
    using T = decltype((u.*x.gd)());
    K q{};
    if (tiao != nullptr)
        for (const auto& z : u.youxizhuangbei)
            if (z) q = He(q, z->Kouliu.*x.kouliu);
    const K t = He(He(static_cast<K>((u.*x.gd)()), q), bian);
    T xin{};
    if constexpr (std::is_floating_point_v<T>) {
        // A NaN (an item of a damaged strength) would stay in the books for good.
        if (std::isnan(t)) return;
        xin =
            static_cast<T>(std::clamp<K>(t, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
    } else {
        xin = t;
    }
    (u.*x.shezhi)(xin);
    if (tiao == nullptr) return;
    const T v = (u.*x.gd)();
    // Not cut: the whole change reached the hero, and nothing is held back any more.
    const K kouliu = v == xin ? K{} : He(t, Fan(static_cast<K>(v)));
    tiao->Kouliu.*x.kouliu = He(tiao->Kouliu.*x.kouliu, He(kouliu, Fan(q)));
}

// What the clamps still hold back belongs to the worn set, not to the item leaving it: it
// moves to the first item still worn. With none left there is nothing to give it back to.
void Zhuanyikouliu(Shuxing& jichu, Zhuangbeishuxing& likai) {
    const auto& liebiao = jichu.youxizhuangbei;
    const auto it = std::find_if(liebiao.begin(), liebiao.end(), [](const auto& z) { return z != nullptr; });
    if (it != liebiao.end()) {
        Kouliu& dao = (*it)->Kouliu;
        for (const Shuliangxiang& k : kShuliang) dao.*k.kouliu = He(dao.*k.kouliu, likai.Kouliu.*k.kouliu);
        for (const Bilvxiang* b : {&kBaojilv, &kBaojishanghai})
            dao.*b->kouliu = He(dao.*b->kouliu, likai.Kouliu.*b->kouliu);
    }
    likai.Kouliu = {};
}

// A raise (d = 1) or cut (d = -1) of a critical rate by a worn item's skill.
void Baojibiandong(Shuxing& u, Zhuangbeishuxing& zhuangbei, const Bilvxiang& x, float liang, int32_t d) {
    Xianzhibiandong(u, Chuandaitiao(u, zhuangbei), x, static_cast<double>(static_cast<float>(d) * liang));
    u.UIgengxin();
}

// The item fields an own-stat skill changes, in skill order: attack, spell power, armour,
// spell resistance, the two regenerations and the two penetrations.
struct Zishenxiang {
    int64_t Zhuangbeishuxing::*jc;
    int64_t Zhuangbeishuxing::*ewai;
    float Zhuangbeishuxing::*bfb;
};
constexpr Zishenxiang kZishen[] = {
    {&Zhuangbeishuxing::JCAtk, &Zhuangbeishuxing::EwaiAtk, &Zhuangbeishuxing::BfbAtk},
    {&Zhuangbeishuxing::JCMag, &Zhuangbeishuxing::EwaiMag, &Zhuangbeishuxing::BfbMag},
    {&Zhuangbeishuxing::JCDef, &Zhuangbeishuxing::EwaiDef, &Zhuangbeishuxing::BfbDef},
    {&Zhuangbeishuxing::JCRes, &Zhuangbeishuxing::EwaiRes, &Zhuangbeishuxing::BfbRes},
    {&Zhuangbeishuxing::JCHph, &Zhuangbeishuxing::EwaiHph, &Zhuangbeishuxing::BfbHph},
    {&Zhuangbeishuxing::JCMph, &Zhuangbeishuxing::EwaiMph, &Zhuangbeishuxing::BfbMph},
    {&Zhuangbeishuxing::JCHjct, &Zhuangbeishuxing::EwaiHjct, &Zhuangbeishuxing::BfbHjct},
    {&Zhuangbeishuxing::JCFsct, &Zhuangbeishuxing::EwaiFsct, &Zhuangbeishuxing::BfbFsct},
};

// A raise (d = 1) or cut (d = -1) of the item's own stat: a percentage of what the item
// provides, or a flat amount of a stat it does not provide.
void Zishenshuxing(Zhuangbeishuxing& zhuangbei, const Zishenxiang& x, int32_t level, int32_t d) {
    if (zhuangbei.*x.jc <= 0)
        zhuangbei.*x.ewai = Baohejisuan::Jia(zhuangbei.*x.ewai, static_cast<int64_t>(d) * level);
    else
        zhuangbei.*x.bfb += static_cast<float>(d * level) * 0.01f;
}

bool Youchufa(const Zhuangbeijineng& jineng, Chufa chufa) {
    return std::find(jineng.Chufa.begin(), jineng.Chufa.end(), chufa) != jineng.Chufa.end();
}

// An item is worn while it is flagged and linked to a living wearer; a flag without a
// wearer (an earlier run, a damaged file) counts as not worn.
std::shared_ptr<Shuxing> Zhuangbeizhe(const Zhuangbeishuxing& zhuangbei) {
    return zhuangbei.Jihuo ? zhuangbei.Zhuangbeizhe.lock() : nullptr;
}

bool Chuandaizhe(const Shuxing& jichu, const Zhuangbeishuxing& zhuangbei) {
    return std::any_of(jichu.youxizhuangbei.begin(), jichu.youxizhuangbei.end(),
                       [&](const auto& z) { return z.get() == &zhuangbei; });
}

}  // namespace

void Zhuangbei::Awake() {
    zhuangbeizidian = Zhuangbeibiao::Jianli();
    zhuangbeijinengzidian = Zhuangbeijinengbiao::Jianli();
}

void Zhuangbei::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(zhuangbeishuliangtext);
    visitor(chakanzhuangbeiobj);
    visitor(buxianshihuoqutoggle);
    visitor(Zhuangbeibeijingobj);
    visitor(content);
    visitor(zhuangbeimuban);
    for (auto& r : xinjianzhuangbeiobjlist) visitor(r);
    visitor(chakanzhuangbeitext);
    visitor(ronglianbutton);
    visitor(jihuobutton);
    visitor(ronglianbeijingobj);
    visitor(quedingronglianbutton);
    visitor(chuangjianzhuangbeibuttonobj);
    visitor(zhuangbeihuodeobj);
    visitor(zhuangbeihuodetext);
    visitor(zhuangbeironghuabutton);
}

const Zhuangbeishuxing* Zhuangbei::Zhuangbeimoban(int32_t id) const {
    const Zhuangbeishuxing* hang = zhuangbeizidian.Find(id);
    if (hang == nullptr) engine::Log::Warning("Zhuangbei: no equipment template " + std::to_string(id));
    return hang;
}

const Zhuangbeijineng* Zhuangbei::Zhuangbeijinenghang(int32_t id) const {
    const Zhuangbeijineng* hang = zhuangbeijinengzidian.Find(id);
    if (hang == nullptr) engine::Log::Warning("Zhuangbei: no equipment skill " + std::to_string(id));
    return hang;
}

void Zhuangbei::Tishi(std::string_view wenben) {
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xianshitishi(wenben, nullptr);
}

// ---- Equipment skills on the effect bus. ----

Fanhuishuju Zhuangbei::Chufazhuangbeijineng(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                            const Mubiao& mubiao, bool yichu, Zhuangtai* zhuangtai) {
    Bianlijineng(chufa, jichu, mubiao, yichu, zhuangtai, nullptr);
    return Fanhuishuju();
}

void Zhuangbei::Bianlijineng(Chufa chufa, const std::shared_ptr<Shuxing>& jichu, const Mubiao& mubiao,
                             bool yichu, Zhuangtai* zhuangtai,
                             const std::shared_ptr<Zhuangbeishuxing>& zhiyou) {
    if (!jichu || Wushuxingmoshi()) return;
    const int32_t s = chufa == Chufa::Tianjia && yichu ? -1 : 1;
    // Ids of the once-per-call skills that have acted in this call.
    std::vector<int32_t> yiyong;
    const auto dong = [&](const Zhuangbeijineng& jineng) {
        if (!Youchufa(jineng, chufa)) return false;
        if (std::find(yiyong.begin(), yiyong.end(), jineng.Id) != yiyong.end()) return false;
        if (jineng.Weiyi) yiyong.push_back(jineng.Id);
        return true;
    };
    // Each skill of `zhiyou`, or of every worn item: by index with the count read again,
    // since a skill's damage may end in an item coming off.
    const auto meige = [&](const auto& f) {
        if (zhiyou) {
            for (std::size_t j = 0; j < zhiyou->Zhuangbeijineng.size(); ++j) f(zhiyou, j);
            return;
        }
        for (std::size_t i = 0; i < jichu->youxizhuangbei.size(); ++i) {
            const std::shared_ptr<Zhuangbeishuxing> zhuangbei = jichu->youxizhuangbei[i];
            if (!zhuangbei) continue;
            for (std::size_t j = 0; j < zhuangbei->Zhuangbeijineng.size(); ++j) f(zhuangbei, j);
        }
    };
    if (s > 0) {
        meige([&](const std::shared_ptr<Zhuangbeishuxing>& zhuangbei, std::size_t j) {
            if (dong(zhuangbei->Zhuangbeijineng[j]))
                Jinengxiaoguo(chufa, jichu, mubiao, zhuangtai, *zhuangbei, j, s);
        });
        return;
    }
    // A take-off undoes the skills that would act in the reverse order of their
    // application, so each change is taken back from the state it was made in.
    std::vector<std::pair<std::shared_ptr<Zhuangbeishuxing>, std::size_t>> chexiao;
    meige([&](const std::shared_ptr<Zhuangbeishuxing>& zhuangbei, std::size_t j) {
        if (dong(zhuangbei->Zhuangbeijineng[j])) chexiao.emplace_back(zhuangbei, j);
    });
    for (auto it = chexiao.rbegin(); it != chexiao.rend(); ++it)
        Jinengxiaoguo(chufa, jichu, mubiao, zhuangtai, *it->first, it->second, s);
}

void Zhuangbei::Jinengxiaoguo(Chufa chufa, const std::shared_ptr<Shuxing>& jichu, const Mubiao& mubiao,
                              Zhuangtai* zhuangtai, Zhuangbeishuxing& zhuangbei, std::size_t j, int32_t s) {
    const int32_t id = zhuangbei.Zhuangbeijineng[j].Id;
    const float L = static_cast<float>(zhuangbei.Zhuangbeijineng[j].Level);
    Shuxing& u = *jichu;
    switch (id) {
        case J::Yueguang:
            u.Biandongshuxing(X::Zengshang, 0, L * 0.01f, false, s, false, false);
            break;
        case J::Xingguangshouhu:
            u.Tianjiabuff(
                std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Mianshangshangsheng,
                                                            .mag = 50,
                                                            .time = 4,
                                                            .chixu = false,
                                                            .zhuangtaidiejia = Zhuangtaidiejia::Time,
                                                            .kequsan = true,
                                                            .gongjizhe = jichu}));
            break;
        case J::Jisugongji:
            u.Biandongshuxing(X::Gongjicishujiacheng, 1, 0.0f, true, s, false, false);
            break;
        case J::Pojia:
            u.Biandongshuxing(X::Baifenbihjct, 0, L * 0.01f, true, s, false, false);
            break;
        case J::Pofa:
            u.Biandongshuxing(X::Baifenbifsct, 0, L * 0.01f, true, s, false, false);
            break;
        case J::Molihuifu: {
            // One amount for both heals: 3% of the mana lost, taken before either heal.
            const int64_t shisun = std::max<int64_t>(u.MP() - u.DQMP(), 0);
            const int64_t liang = Trunc(0.03f * static_cast<float>(shisun));
            u.Zhiliao(liang, 0.0f, true, 0.0f, true);
            u.Zhiliao(liang, 0.0f, true, 0.0f, false);
            break;
        }
        case J::Baojilvqianghua:
        case J::Baojilvruohua:
            Baojibiandong(u, zhuangbei, kBaojilv, L * 0.01f, id == J::Baojilvqianghua ? s : -s);
            break;
        case J::Baojishanghaiqianghua:
        case J::Baojishanghairuohua:
            Baojibiandong(u, zhuangbei, kBaojishanghai, L * 0.05f, id == J::Baojishanghaiqianghua ? s : -s);
            break;
        case J::Baojishangxianqianghua:
        case J::Baojishangxianruohua:
            u.Biandongshuxing(X::Perqshangxian, 0, L * 0.05f, true, id == J::Baojishangxianqianghua ? s : -s,
                              false, false);
            break;
        case J::Xingyun:
            u.Gailvjiacheng += static_cast<float>(s) * L * 0.01f;
            break;
        case J::Zhufu:
            // Stacks and rounds of an incoming negative status are halved, rounding in its favour.
            if (zhuangtai != nullptr && zhuangtai->Zhengfubuff == Zhengfubuff::Fumianbuff) {
                zhuangtai->Mag -= zhuangtai->Mag / 2;
                zhuangtai->Time -= zhuangtai->Time / 2;
            }
            break;
        case J::Huanguang: {
            Zhuangbeijineng& jineng = zhuangbei.Zhuangbeijineng[j];
            if (zhuangtai == nullptr || zhuangtai->Zhengfubuff != Zhengfubuff::Fumianbuff || jineng.Dqcd > 0)
                break;
            const Zhuangbeijineng* hang = Zhuangbeijinenghang(id);
            if (hang == nullptr) break;
            const int32_t cd = hang->Cd;
            u.Tianjiabuff(
                std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Huanguangjiandun,
                                                            .mag = 3,
                                                            .time = 0,
                                                            .chixu = true,
                                                            .kequsan = true,
                                                            .zhengfubuff = Zhengfubuff::Zhengmianbuff}));
            // Looked up again: adding the shield runs the bus, which may reach this item.
            Zhuangbeijineng& zhihou = zhuangbei.Zhuangbeijineng[j];
            zhihou.Dqcd = Baohejisuan::Int32(Baohejisuan::Jia(cd, zhihou.Beidongxishu1));
            zhihou.Beidongxishu1 = Baohejisuan::Jia(zhihou.Beidongxishu1, 1);
            break;
        }
        case J::Chuanshuobodong:
            u.Bodongmin += static_cast<float>(s) * 0.1f;
            u.Bodongmax += static_cast<float>(s) * 0.3f;
            break;
        case J::Tianming:
            if (chufa == Chufa::Tianjia) {
                u.Xingyungailvjiacheng += static_cast<float>(s) * 0.001f;
            } else if (chufa == Chufa::Zhandoukaishi) {
                // As the game has it: Lucky x 0.2, a hundred times what the text promises.
                const float p = u.Lucky * 0.2f;
                for (X x : {X::Atk, X::Mag, X::Def, X::Res, X::Hph, X::Mph, X::Hjct, X::Fsct})
                    u.Biandongshuxing(x, 0, p, false, 1, false, false);
            }
            break;
        case J::Xunengshenqiang:
            u.Biandongshuxing(X::Zengshang, 0, 0.05f, false, 1, false, false);
            break;
        case J::Wanhuashenqiang: {
            const int64_t v = u.ATK() > u.MAG() ? u.ATK() : u.MAG();
            const int64_t ban = v / 2;
            u.Biandongshuxing(X::Atk, ban, 0.0f, false, 1, false, false);
            u.Biandongshuxing(X::Mag, ban, 0.0f, false, 1, false, false);
            break;
        }
        case J::Guanchuan:
            if (chufa == Chufa::Tianjia) {
                u.Huoquyuansu(Shanghaileixing::Zhenshi)
                    .Biandongshuxing(Y::Zengshang, 0, 0.2f, true, s, false);
            } else if (chufa == Chufa::Zhandoukaishi) {
                u.Biandongshuxing(X::Baifenbihjct, 0, 0.4f, false, 1, false, false);
                u.Biandongshuxing(X::Baifenbifsct, 0, 0.4f, false, 1, false, false);
            }
            break;
        case J::Dianren:
        case J::Leiren: {
            const std::shared_ptr<Shuxing> mubiaodanwei = mubiao.Danwei;
            if (!mubiaodanwei || mubiao.Jieguo == nullptr) break;
            // The flags first: the extra hits add records of their own to nothing here, but
            // their triggers may reach other lists.
            std::vector<bool> gongji;
            for (const Fanhuishuju& f : *mubiao.Jieguo) gongji.push_back(f.Gongjixiaoguo);
            for (bool g : gongji) {
                // A target the attack killed is not hit again.
                if (!g || !mubiaodanwei->Cunhuo) continue;
                int64_t d = 0;
                if (id == J::Dianren) {
                    d = Trunc(0.1f * static_cast<float>(u.DQATK()));
                } else {
                    // The adaptive bonus, and every point of speed adding 1% to it (the text
                    // says one per 3 points; the game counts each).
                    const int64_t a =
                        u.DQATK() > u.DQMAG() ? Trunc(1.25f * static_cast<float>(u.DQATK())) : u.DQMAG();
                    d = Trunc((static_cast<float>(u.DQspeed()) / 100.0f + 1.0f) *
                                  (0.1f * static_cast<float>(a)) +
                              200.0f);
                }
                if (d >= 1)
                    mubiaodanwei->Zaochengshanghai(d, Shanghaileixing::Leidian, jichu, id == J::Leiren, false,
                                                   0.0f, 0.0f, false, false, false);
            }
            break;
        }
        default:
            if (id >= J::Gongjiqianghua && id <= J::Fashuchuantouqianghua)
                Zishenshuxing(zhuangbei, kZishen[id - J::Gongjiqianghua], zhuangbei.Zhuangbeijineng[j].Level,
                              s);
            else if (id >= J::Gongjiruohua && id <= J::Fashuchuantouruohua)
                Zishenshuxing(zhuangbei, kZishen[id - J::Gongjiruohua], zhuangbei.Zhuangbeijineng[j].Level,
                              -s);
            break;
    }
}

// ---- Equipping. ----

void Zhuangbei::Dingyizhuangbei(Zhuangbeishuxing* zhuangbei) {
    if (zhuangbei == nullptr) {
        for (const auto& z : Save::Dangqiancundang().Zhuangbeilist)
            if (z) Dingyizhuangbei(z.get());
        return;
    }
    const Zhuangbeishuxing* m = Zhuangbeimoban(zhuangbei->Id);
    if (m == nullptr) return;
    Zhuangbeishuxing& z = *zhuangbei;
    z.Name = m->Name;
    z.Miaoshu = m->Miaoshu;
    z.JCHp = m->JCHp;
    z.JCMp = m->JCMp;
    z.JCAtk = m->JCAtk;
    z.JCMag = m->JCMag;
    z.JCDef = m->JCDef;
    z.JCRes = m->JCRes;
    z.JCHph = m->JCHph;
    z.JCMph = m->JCMph;
    z.JCPer = m->JCPer;
    z.JCPerq = m->JCPerq;
    z.JCHjct = m->JCHjct;
    z.JCFsct = m->JCFsct;
    z.JCZengshang = m->JCZengshang;
    z.JCJianshang = m->JCJianshang;
    z.JCJinengxiaoguo = m->JCJinengxiaoguo;
    z.JCCdjianshao = m->JCCdjianshao;
    z.JCPerqshangxian = m->JCPerqshangxian;
    z.JCJingyanhuoqulv = m->JCJingyanhuoqulv;
    z.JCWupinzengjialv = m->JCWupinzengjialv;
    z.JCWupinhuoqulv = m->JCWupinhuoqulv;
    z.JCLucky = m->JCLucky;
    z.JCGoldhuoqulv = m->JCGoldhuoqulv;
    z.JCShuxingchengzhanglv = m->JCShuxingchengzhanglv;
    z.Yuansulist.clear();
    for (const Shuxingyuansu& e : m->Yuansulist) z.Yuansulist.push_back(e.Fuzhi());
}

void Zhuangbei::Jihuozhuangbei(const std::shared_ptr<Shuxing>& jichu,
                               const std::shared_ptr<Zhuangbeishuxing>& zhuangbei) {
    if (!jichu || !zhuangbei) return;
    Dingyizhuangbei(zhuangbei.get());
    const std::shared_ptr<Shuxing> zhe = Zhuangbeizhe(*zhuangbei);
    if (zhe == jichu) {
        Xiexia(jichu, zhuangbei);
    } else if (zhe) {
        // Only its wearer takes an item off.
        engine::Log::Warning("Zhuangbei: " + zhuangbei->Name + " is worn by another unit");
    } else {
        const bool tongzhong = (zhuangbei->Chuanshuozhuangbei || zhuangbei->Weiyi) &&
                               std::any_of(jichu->youxizhuangbei.begin(), jichu->youxizhuangbei.end(),
                                           [&](const auto& z) { return z && z->Id == zhuangbei->Id; });
        if (tongzhong) Tishi("唯一/传说类型装备同种类只能装备一件");
        if (static_cast<int64_t>(jichu->zhuangbeishangxian) <
            static_cast<int64_t>(jichu->zhuangbeishuliang) + zhuangbei->Zhanyongdaxiao)
            Tishi("装备容量不足");
        else if (zhuangbei->Chuanshuozhuangbei && jichu->Chuanshuozhuangbeishuliang >= 2)
            Tishi("传说装备最多装备两件");
        else if (!tongzhong)
            Chuandai(jichu, zhuangbei);
    }
    if (engine::Object* chakan = chakanzhuangbeiobj.Get()) chakan->SetActive(false);
    Xinjianzhuangbei(jichu);
}

// The announcement reaches the skills of this item only: the other worn items' skills
// have already done their part, and running them again would add it twice.
void Zhuangbei::Chuandai(const std::shared_ptr<Shuxing>& jichu,
                         const std::shared_ptr<Zhuangbeishuxing>& zhuangbei) {
    zhuangbei->Chongzhi();
    zhuangbei->Kouliu = {};
    zhuangbei->Jihuo = true;
    zhuangbei->Zhuangbeizhe = jichu;
    std::vector<int32_t>& ids = zhuangbei->Zhuangbeizheid;
    if (std::find(ids.begin(), ids.end(), jichu->Id) == ids.end()) ids.push_back(jichu->Id);
    jichu->zhuangbeishuliang =
        Baohejisuan::Int32(static_cast<int64_t>(jichu->zhuangbeishuliang) + zhuangbei->Zhanyongdaxiao);
    jichu->youxizhuangbei.push_back(zhuangbei);
    // The own-stat skills fill the item's Bfb and Ewai fields before its values apply.
    Bianlijineng(Chufa::Tianjia, jichu, {}, false, nullptr, zhuangbei);
    Shuxingbianhua(jichu, *zhuangbei, 1);
    if (zhuangbei->Chuanshuozhuangbei) ++jichu->Chuanshuozhuangbeishuliang;
}

// The exact inverse of the put-on: the values leave with the fields they were applied
// with, then the item's skills revert, last first.
void Zhuangbei::Xiexia(const std::shared_ptr<Shuxing>& jichu,
                       const std::shared_ptr<Zhuangbeishuxing>& zhuangbei) {
    zhuangbei->Jihuo = false;
    zhuangbei->Zhuangbeizhe.reset();
    std::vector<int32_t>& ids = zhuangbei->Zhuangbeizheid;
    ids.erase(std::remove(ids.begin(), ids.end(), jichu->Id), ids.end());
    jichu->zhuangbeishuliang =
        Baohejisuan::Int32(static_cast<int64_t>(jichu->zhuangbeishuliang) - zhuangbei->Zhanyongdaxiao);
    Shuxingbianhua(jichu, *zhuangbei, -1);
    Bianlijineng(Chufa::Tianjia, jichu, {}, true, nullptr, zhuangbei);
    auto& liebiao = jichu->youxizhuangbei;
    if (const auto it = Chuandaiwei(*jichu, *zhuangbei); it != liebiao.end()) {
        const std::shared_ptr<Zhuangbeishuxing> tiao = *it;
        liebiao.erase(it);
        if (tiao) Zhuanyikouliu(*jichu, *tiao);
    }
    if (zhuangbei->Chuanshuozhuangbei) --jichu->Chuanshuozhuangbeishuliang;
}

void Zhuangbei::Shuxingbianhua(const std::shared_ptr<Shuxing>& jichu, const Zhuangbeishuxing& zhuangbei,
                               int32_t xiuzheng) {
    if (!jichu || Wushuxingmoshi()) return;
    Shuxing& u = *jichu;
    const int32_t x = xiuzheng;
    const float fx = static_cast<float>(x);
    zhuangbeishuliang = Baohejisuan::Int32(static_cast<int64_t>(zhuangbeishuliang) +
                                           static_cast<int64_t>(x) * zhuangbei.Zhanyongdaxiao);

    Zhuangbeishuxing* const tiao = Chuandaitiao(u, zhuangbei);
    for (const Shuliangxiang& k : kShuliang)
        Xianzhibiandong(u, tiao, k, Baohejisuan::Cheng(x, (zhuangbei.*k.zhi)()));

    // Current hit points and mana follow the maximum through the hero's percentages.
    const int64_t hp = Trunc((1.0f + u.BFBHP()) * static_cast<float>(zhuangbei.Hp()));
    const int64_t dqhp = u.DQHP();
    int64_t xinhp = Baohejisuan::Jia(dqhp, Baohejisuan::Cheng(x, hp));
    // Taking an item off never kills: a living hero keeps at least 1.
    if (x < 0) xinhp = std::max(xinhp, std::min<int64_t>(dqhp, 1));
    u.SetDQHP(xinhp);
    const int64_t mp = Trunc((1.0f + u.BFBMP()) * static_cast<float>(zhuangbei.Mp()));
    u.SetDQMP(Baohejisuan::Jia(u.DQMP(), Baohejisuan::Cheng(x, mp)));

    Xianzhibiandong(u, tiao, kBaojilv, static_cast<double>(fx * zhuangbei.Per()));
    Xianzhibiandong(u, tiao, kBaojishanghai, static_cast<double>(fx * zhuangbei.Perq()));

    u.Zengshang += fx * zhuangbei.Zengshang();
    // The entry removed on take-off is the one added on put-on: the same expression.
    u.Biandongshuxing(X::Jianshang, 0, zhuangbei.Jianshang(), true, x, false, false);
    u.Jinengxiaoguo += fx * zhuangbei.Jinengxiaoguo();
    u.Cdjianshao += fx * zhuangbei.Cdjianshao();

    u.Biandongshuxing(X::Speed, 0, zhuangbei.Speed(), true, x, false, false);

    // Element bonuses do not grow with strength.
    for (const Shuxingyuansu& e : zhuangbei.Yuansulist) {
        Shuxingyuansu& r = u.Huoquyuansu(e.Shanghaileixing);
        r.Biandongshuxing(Y::Kangxing, e.Kangxing(), 0.0f, true, x, false);
        r.Biandongshuxing(Y::Shanghai, e.Shanghai(), 0.0f, true, x, false);
        r.Biandongshuxing(Y::Zengshang, 0, e.Zengshang, true, x, false);
        r.Biandongshuxing(Y::Jianshang, 0, e.Jianshang, true, x, false);
        r.Biandongshuxing(Y::Chuantou, e.CT, 0.0f, true, x, false);
        r.Biandongshuxing(Y::BFBchuantou, 0, e.BFBCT, true, x, false);
    }

    u.Perqshangxian += fx * zhuangbei.Perqshangxian();

    if (Zengyi* zengyi = Zengyi::Instance()) {
        zengyi->jingyanhuoqulv += fx * zhuangbei.Jingyanhuoqulv();
        zengyi->wupinhuoqulv += fx * zhuangbei.Wupinhuoqulv();
        zengyi->wupinzengjialv += fx * zhuangbei.Wupinzengjialv();
        zengyi->goldhuoqulv += fx * zhuangbei.Goldhuoqulv();
    }
    u.Lucky += fx * zhuangbei.Lucky();

    u.shuxingchengzhanglv += fx * zhuangbei.Shuxingchengzhanglv();

    u.Shuxinggengxin();
}

void Zhuangbei::Zhuangbeichushihua(const std::shared_ptr<Shuxing>& jichu) {
    if (!jichu) return;
    // Handles, not the list: putting an item on may refresh the list's display.
    const std::vector<std::shared_ptr<Zhuangbeishuxing>> liebiao = Save::Dangqiancundang().Zhuangbeilist;
    // What another hero of this run start already wears stays on that hero and is not
    // put on a second time here; its assignments stay as they are.
    const auto qitarenchuandai = [&](const Zhuangbeishuxing& z) {
        const std::shared_ptr<Shuxing> zhe = Zhuangbeizhe(z);
        return zhe && zhe != jichu && Chuandaizhe(*zhe, z);
    };
    for (const auto& z : liebiao) {
        if (!z) continue;
        if (!qitarenchuandai(*z)) {
            z->Jihuo = false;
            z->Zhuangbeizhe.reset();
        }
        // Old items follow the current catalogue's triggers.
        for (Zhuangbeijineng& jineng : z->Zhuangbeijineng)
            if (const Zhuangbeijineng* hang = Zhuangbeijinenghang(jineng.Id)) jineng.Chufa = hang->Chufa;
    }
    for (const auto& z : liebiao) {
        if (!z || qitarenchuandai(*z)) continue;
        if (std::find(z->Zhuangbeizheid.begin(), z->Zhuangbeizheid.end(), jichu->Id) !=
            z->Zhuangbeizheid.end())
            Jihuozhuangbei(jichu, z);
    }
}

void Zhuangbei::Shuliangjisuan(const std::shared_ptr<Shuxing>& jichu) {
    engine::Text* text = zhuangbeishuliangtext.Get();
    if (text == nullptr) return;
    const Zhandou* zhandou = Zhandou::Instance();
    if (jichu && zhandou != nullptr && zhandou->youxikaishi)
        text->text = "当前装备容量:" + std::to_string(jichu->zhuangbeishuliang) + "/" +
                     std::to_string(jichu->zhuangbeishangxian) + "\n";
    else
        text->text = "当前装备数:" + std::to_string(Save::Dangqiancundang().Zhuangbeilist.size());
}
