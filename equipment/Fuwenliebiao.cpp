#include "equipment/Fuwenliebiao.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "effects/Zhengfubuff.h"
#include "engine/Log.h"
#include "equipment/Fuwenbiao.h"
#include "runs/Nanduxuanze.h"

// ---- Catalogues, collection, run start and the effect bus ----

namespace {

constexpr int32_t kWusezongshu = 32;  // colourless copies slot while fewer are slotted in all

std::vector<Fuwen>& Fuwenlist() {
    return Save::Dangqiancundang().Fuwenlist;
}

void Tishi(const char* text) {
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xianshitishi(text, nullptr);
}

// Base-stats mode promises the heroes' bare values: runes give no attributes then.
bool Wushuxingmoshi() {
    const Nanduxuanze* nandu = Nanduxuanze::Instance();
    return nandu != nullptr && nandu->wushuxingmoshi;
}

// The live stack a tile or the detail stands for: the first of its type, level and
// colour, or none.
std::ptrdiff_t Zhaofuwen(Fuwenleixing leixing, int32_t level, Fuwenyanse yanse) {
    const std::vector<Fuwen>& list = Fuwenlist();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Leixing == leixing && list[i].Level == level && list[i].Yanse == yanse)
            return static_cast<std::ptrdiff_t>(i);
    return -1;
}

int32_t Jiayi(int32_t v, int32_t d) {
    return Baohejisuan::Int32(static_cast<int64_t>(v) + d);
}

}  // namespace

Fuwenliebiao::Fuwenliebiao()
    : fuwenzidian_(Fuwenbiao::Jianli()), taozhuangzidian_(Fuwenbiao::Jianlitaozhuang()) {
    Yansezidian_.Set(Fuwenyanse::Hong, "红色");
    Yansezidian_.Set(Fuwenyanse::Lv, "绿色");
    Yansezidian_.Set(Fuwenyanse::Lan, "蓝色");
    Yansezidian_.Set(Fuwenyanse::Huang, "黄色");
    Yansezidian_.Set(Fuwenyanse::Zi, "紫色");
}

int32_t Fuwenliebiao::Rongliang(Fuwenyanse yanse) {
    return yanse == Fuwenyanse::Huang || yanse == Fuwenyanse::Zi ? 1 : 10;
}

int32_t Fuwenliebiao::Hechengxiaohao(Fuwenyanse yanse) {
    return yanse == Fuwenyanse::Huang || yanse == Fuwenyanse::Zi ? 2 : 5;
}

void Fuwenliebiao::Tianjiafuwen(Fuwenleixing leixing, int32_t level) {
    Tianjia(leixing, level, 1);
}

void Fuwenliebiao::Tianjia(Fuwenleixing leixing, int32_t level, int32_t shuliang) {
    const Fuwen* hang = fuwenzidian_.Find(leixing);
    if (hang == nullptr) {
        engine::Log::Warning("Fuwenliebiao: no rune row of type " +
                             std::to_string(static_cast<int32_t>(leixing)));
        return;
    }
    std::vector<Fuwen>& list = Fuwenlist();
    // Colour and rarity are not compared: a stack is its type and level.
    for (Fuwen& f : list) {
        if (f.Leixing == leixing && f.Level == level) {
            // A count read from a damaged file may sit at the top of its range.
            f.Shuliang = Jiayi(f.Shuliang, shuliang);
            XianshifuwenButton();
            return;
        }
    }
    Fuwen xin = hang->Fuzhi();
    xin.Level = level;
    xin.Shuliang = shuliang;
    if (xin.Name.empty()) {
        const std::string* ci = Yansezidian_.Find(xin.Yanse);
        xin.Name = (ci != nullptr ? *ci : std::string()) + "符文" + xin.Biaoji;
    }
    list.push_back(std::move(xin));
    XianshifuwenButton();
}

void Fuwenliebiao::Shengjifuwen(Fuwenleixing leixing, int32_t level, Fuwenyanse yanse, bool yijianshengji) {
    const int32_t xiaohao = Hechengxiaohao(yanse);
    std::vector<Fuwen>& list = Fuwenlist();
    std::ptrdiff_t at = -1;
    // A stack whose type has no row (a damaged file) would give its copies for nothing.
    if (fuwenzidian_.Contains(leixing)) {
        for (std::size_t i = 0; i < list.size() && at < 0; ++i) {
            const Fuwen& f = list[i];
            if (f.Leixing == leixing && f.Level == level && f.Yanse == yanse && f.Shuliang >= xiaohao &&
                f.Level < f.Dengjishangxian)
                at = static_cast<std::ptrdiff_t>(i);
        }
    }
    if (at < 0) {
        Tishi("当前不可升级");
        return;
    }
    Tishi("升级成功");
    // Every merge at once: a count near the top of its range would otherwise loop
    // hundreds of millions of times.
    const int32_t cishu = yijianshengji ? list[at].Shuliang / xiaohao : 1;
    list[at].Shuliang -= cishu * xiaohao;
    Tianjia(leixing, level + 1, cishu);
    // The add may have appended and moved the list: take the stack again by its place,
    // which an append keeps.
    const Fuwen& f = Fuwenlist()[static_cast<std::size_t>(at)];
    if (f.Shuliang <= 0 && f.Jihuoshu <= 0) Fuwenlist().erase(Fuwenlist().begin() + at);
    Dakaifuwenjiemian();
}

void Fuwenliebiao::Jihuofuwen(Fuwenleixing leixing, int32_t level, Fuwenyanse yanse, bool yichu) {
    const std::ptrdiff_t at = Zhaofuwen(leixing, level, yanse);
    if (at < 0) return;
    GameData& cundang = Save::Dangqiancundang();
    Fuwen& f = cundang.Fuwenlist[static_cast<std::size_t>(at)];
    if (yichu) {
        // Only a slotted copy comes out, so no counter goes below 0.
        if (f.Jihuoshu <= 0) return;
        f.Shuliang = Jiayi(f.Shuliang, 1);
        --f.Jihuoshu;
        cundang.JihuoFuwenzongshu = std::max(0, cundang.JihuoFuwenzongshu - 1);
    } else {
        if (f.Shuliang <= 0) {
            Tishi("无可装备符文");
            return;
        }
        bool man = false;
        if (yanse == Fuwenyanse::Wuse) {
            man = cundang.JihuoFuwenzongshu >= kWusezongshu;
        } else {
            int64_t zhuangbei = 0;
            for (const Fuwen& g : cundang.Fuwenlist)
                if (g.Yanse == yanse) zhuangbei = Baohejisuan::Jia(zhuangbei, g.Jihuoshu);
            man = zhuangbei >= Rongliang(yanse);
        }
        if (man) {
            Tishi("当前符文已满");
            Dakaifuwenjiemian();
            Dianjifuwencao(yanse);
            return;
        }
        --f.Shuliang;
        f.Jihuoshu = Jiayi(f.Jihuoshu, 1);
        cundang.JihuoFuwenzongshu = Jiayi(cundang.JihuoFuwenzongshu, 1);
    }
    Dakaifuwenjiemian();
    Dianjifuwencao(yanse);
}

void Fuwenliebiao::Dingyifuwen() {
    for (Fuwen& f : Fuwenlist()) {
        if (f.Xiyoudu == Fuwenxiyoudu::Zidingyi) continue;
        const Fuwen* hang = fuwenzidian_.Find(f.Leixing);
        if (hang == nullptr) {
            engine::Log::Warning("Fuwenliebiao: an owned rune of type " +
                                 std::to_string(static_cast<int32_t>(f.Leixing)) +
                                 " has no row; kept as it is");
            continue;
        }
        const Fuwen kaobei = hang->Fuzhi();
        f.Biaoji = kaobei.Biaoji;
        f.Miaoshu = kaobei.Miaoshu;
        f.Shuxingleixing = kaobei.Shuxingleixing;
        f.Dengjishangxian = kaobei.Dengjishangxian;
        f.Taozhuang = kaobei.Taozhuang;
        f.Weiyi = kaobei.Weiyi;
    }
}

void Fuwenliebiao::Chushihuafuwen(const std::shared_ptr<Shuxing>& jichu) {
    GameData& cundang = Save::Dangqiancundang();
    cundang.Gongnengfuwen.clear();
    cundang.Gongnengfuwentaozhuang.clear();
    if (!jichu) return;
    const bool jiacheng = !Wushuxingmoshi();

    // A unique type gives its bonus once, from its highest slotted level.
    engine::OrderedMap<Fuwenleixing, int32_t> zuigao;
    for (const Fuwen& f : cundang.Fuwenlist) {
        if (!f.Weiyi || f.Jihuoshu <= 0) continue;
        int32_t* level = zuigao.Find(f.Leixing);
        if (level == nullptr)
            zuigao.Set(f.Leixing, f.Level);
        else
            *level = std::max(*level, f.Level);
    }

    // By index over copies: the hero's changes touch no rune list, but nothing here
    // relies on that.
    for (std::size_t i = 0; i < cundang.Fuwenlist.size(); ++i) {
        const Fuwen f = cundang.Fuwenlist[i];
        if (f.Jihuoshu <= 0) continue;
        if (f.Weiyi && f.Level != *zuigao.Find(f.Leixing)) continue;
        const int64_t shu = f.Weiyi ? 1 : f.Jihuoshu;
        if (f.Leixing == Fuwenleixing::HuangsefuwenC) cundang.Gongnengfuwen.push_back(f.Fuzhi());
        if (!jiacheng) continue;
        const int64_t xishu = f.Dengjixishu();
        for (const Tigongshuxing& t : f.Shuxingleixing) {
            const int64_t shuzhi = Baohejisuan::Cheng(Baohejisuan::Cheng(shu, xishu), t.Shuzhi);
            const float baifenbi = t.Baifenbi * static_cast<float>(xishu) * static_cast<float>(shu);
            jichu->Biandongshuxing(t.Leixing, shuzhi, baifenbi, true, 1, false, false);
        }
    }
    for (Fuwen& f : cundang.Gongnengfuwen) f.Fuwenjishu = 0;

    // The set tally: copies and points (copies × level) per set, in the order first met.
    struct Jishu {
        int64_t shuliang = 0, dianshu = 0;
    };
    engine::OrderedMap<Fuwentaozhuangleixing, Jishu> tongji;
    for (const Fuwen& f : cundang.Fuwenlist) {
        if (f.Jihuoshu <= 0) continue;
        for (std::size_t k = 0; k < f.Taozhuang.size(); ++k) {
            const Fuwentaozhuangleixing t = f.Taozhuang[k];
            // A stack counts once toward a set it lists twice.
            if (std::find(f.Taozhuang.begin(), f.Taozhuang.begin() + static_cast<std::ptrdiff_t>(k), t) !=
                f.Taozhuang.begin() + static_cast<std::ptrdiff_t>(k))
                continue;
            Jishu* j = tongji.Find(t);
            if (j == nullptr) j = &tongji.Set(t, Jishu{});
            j->shuliang = Baohejisuan::Jia(j->shuliang, f.Jihuoshu);
            j->dianshu = Baohejisuan::Jia(j->dianshu, Baohejisuan::Cheng(f.Jihuoshu, f.Level));
        }
    }
    for (const auto& [leixing, j] : tongji) {
        const Fuwentaozhuang* hang = taozhuangzidian_.Find(leixing);
        if (hang == nullptr || j.shuliang < hang->Xuqiu) continue;
        const Tigongshuxing& t = hang->JiaChengShuxing;
        if (jiacheng && t.Shuzhi != 0)
            jichu->Biandongshuxing(t.Leixing, Baohejisuan::Cheng(t.Shuzhi, j.dianshu), 0.0f, true, 1, false,
                                   false);
        if (jiacheng && t.Baifenbi != 0.0f)
            jichu->Biandongshuxing(t.Leixing, 0, t.Baifenbi * static_cast<float>(j.dianshu), true, 1, false,
                                   false);
        if (!hang->Chufa.empty()) cundang.Gongnengfuwentaozhuang.push_back(hang->Fuzhi());
    }
}

Fanhuishuju Fuwenliebiao::Chufafuwen(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                     const Mubiao& /*mubiao*/) {
    // A unit whose death has completed takes no part: the dispel goes to a living one.
    if (!jichu || !jichu->Wanjia || !jichu->Cunhuo) return Fanhuishuju();
    std::vector<Fuwen>& list = Save::Dangqiancundang().Gongnengfuwen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Fuwen& f = list[i];
        if (f.Leixing != Fuwenleixing::HuangsefuwenC) continue;
        if (std::find(f.Chufa.begin(), f.Chufa.end(), chufa) == f.Chufa.end()) continue;
        f.Fuwenjishu = Jiayi(f.Fuwenjishu, 1);
        // At or above: a saved counter past the period fires now instead of counting on.
        if (f.Fuwenjishu < f.Zhouqi()) continue;
        f.Fuwenjishu = 0;
        // Only the mark: the end-of-action upkeep removes the status right after this
        // trigger and undoes what it changed.
        for (const std::shared_ptr<Zhuangtai>& z : jichu->Zhuangtailist) {
            if (z && z->Zhengfubuff == Zhengfubuff::Fumianbuff && z->Kequsan) {
                z->Qingchu = true;
                break;
            }
        }
    }
    return Fanhuishuju();
}

Fanhuishuju Fuwenliebiao::ChufafuwenTaozhuang(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                              const Mubiao& /*mubiao*/) {
    if (!jichu || !jichu->Wanjia) return Fanhuishuju();
    for (const Fuwentaozhuang& t : Save::Dangqiancundang().Gongnengfuwentaozhuang) {
        if (std::find(t.Chufa.begin(), t.Chufa.end(), chufa) == t.Chufa.end()) continue;
        switch (t.Leixing) {
            default:  // no set acts in fights
                break;
        }
    }
    return Fanhuishuju();
}
