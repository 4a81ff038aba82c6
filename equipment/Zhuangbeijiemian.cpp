// The player's side of equipment on Zhuangbei: the description of an item, making a new
// owned item and its popup, drawing forged skills, the equipment panel with its list
// and item view, and smelting.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameData.h"
#include "core/Jisuan.h"
#include "core/ListExtensions.h"
#include "core/Save.h"
#include "core/Shuxingxianshi.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Num.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "equipment/Zhuangbei.h"

namespace {

using engine::Format;
using Z = Zhuangbeishuxing;

// How a stat line writes its value.
enum class Xingshi { Zhengshu, Baifen, Yiweixiaoshu };

// One stat line of the description, in the order it is shown: an amount (effective value
// and template field) or a rate (the same, as floats).
struct Tongjihang {
    std::string_view label;
    Xingshi xingshi;
    int64_t (Z::*zhengshu)() const = nullptr;
    int64_t Z::*jczhengshu = nullptr;
    float (Z::*fudian)() const = nullptr;
    float Z::*jcfudian = nullptr;
};
constexpr Tongjihang Shuliang(std::string_view label, int64_t (Z::*zhi)() const, int64_t Z::*jc) {
    return {label, Xingshi::Zhengshu, zhi, jc, nullptr, nullptr};
}
constexpr Tongjihang Bilv(std::string_view label, float (Z::*zhi)() const, float Z::*jc,
                          Xingshi xingshi = Xingshi::Baifen) {
    return {label, xingshi, nullptr, nullptr, zhi, jc};
}
constexpr Tongjihang kTongji[] = {
    Shuliang("生命值", &Z::Hp, &Z::JCHp),
    Shuliang("法力值", &Z::Mp, &Z::JCMp),
    Shuliang("攻击力", &Z::Atk, &Z::JCAtk),
    Shuliang("法术强度", &Z::Mag, &Z::JCMag),
    Shuliang("防御", &Z::Def, &Z::JCDef),
    Shuliang("法术抗性", &Z::Res, &Z::JCRes),
    Shuliang("生命恢复", &Z::Hph, &Z::JCHph),
    Shuliang("法力恢复", &Z::Mph, &Z::JCMph),
    Bilv("速度", &Z::Speed, &Z::BfbSpeed),
    Bilv("暴击率", &Z::Per, &Z::JCPer),
    Bilv("暴击伤害", &Z::Perq, &Z::JCPerq),
    Shuliang("护甲穿透", &Z::Hjct, &Z::JCHjct),
    Shuliang("法术穿透", &Z::Fsct, &Z::JCFsct),
    Bilv("伤害增幅", &Z::Zengshang, &Z::JCZengshang),
    Bilv("伤害减免", &Z::Jianshang, &Z::JCJianshang),
    Bilv("技能效果", &Z::Jinengxiaoguo, &Z::JCJinengxiaoguo),
    Bilv("冷却减少", &Z::Cdjianshao, &Z::JCCdjianshao),
    Bilv("暴击伤害上限", &Z::Perqshangxian, &Z::JCPerqshangxian),
    Bilv("经验获取率", &Z::Jingyanhuoqulv, &Z::JCJingyanhuoqulv),
    Bilv("物品掉落数量", &Z::Wupinzengjialv, &Z::JCWupinzengjialv),
    Bilv("物品掉落概率", &Z::Wupinhuoqulv, &Z::JCWupinhuoqulv),
    Bilv("幸运", &Z::Lucky, &Z::JCLucky, Xingshi::Yiweixiaoshu),
    Bilv("金币获取率", &Z::Goldhuoqulv, &Z::JCGoldhuoqulv),
    Bilv("属性成长率", &Z::Shuxingchengzhanglv, &Z::JCShuxingchengzhanglv),
};

std::string Jiahao(bool zheng) {
    return zheng ? "+" : "";
}

// "[{label}{+}{value}]" or "[{label}{+}{value}%]", the "%" form from a rate.
std::string Tongjiwenben(const Tongjihang& h, const Z& z, bool jichu) {
    const std::string label(h.label);
    if (h.xingshi == Xingshi::Zhengshu) {
        const int64_t v = jichu ? z.*h.jczhengshu : (z.*h.zhengshu)();
        if (v == 0) return "";
        return Format::Compose("[{0}{1}{2}]\n", label, Jiahao(v > 0), v);
    }
    const float v = jichu ? z.*h.jcfudian : (z.*h.fudian)();
    if (v == 0.0f) return "";
    if (h.xingshi == Xingshi::Yiweixiaoshu)
        return "[" + label + Jiahao(v > 0.0f) + Format::Fixed(static_cast<double>(v), 1) + "]\n";
    return Format::Compose("[{0}{1}{2}%]\n", label, Jiahao(v > 0.0f), Zhuangbei::Baifenshu(v));
}

// The element lines of one record: amounts in the party's number text, rates as
// percentages; element values do not grow with strength.
void Yuansuwenben(const Shuxingyuansu& e, std::string& wenben, int32_t& hangshu) {
    Jisuan* jisuan = Jisuan::Instance();
    const std::string n = jisuan != nullptr ? jisuan->Shanghaileixingmingcheng(e.Shanghaileixing) : "";
    const auto shuliang = [&](std::string_view bufen, int64_t v) {
        if (v == 0) return;
        wenben += "[" + n + std::string(bufen) + Jiahao(v >= 1) + Shuxingxianshi::D(v) + "]\n";
        ++hangshu;
    };
    const auto bilv = [&](std::string_view bufen, float v) {
        if (v == 0.0f) return;
        wenben += Format::Compose("[{0}{1}{2}{3}%]\n", n, bufen, Jiahao(v > 0.0f), Zhuangbei::Baifenshu(v));
        ++hangshu;
    };
    shuliang("抗性", e.Kangxing());
    shuliang("伤害", e.Shanghai());
    bilv("减免", e.Jianshang);
    bilv("增幅", e.Zengshang);
    shuliang("穿透", e.CT);
    bilv("穿透", e.BFBCT);
}

}  // namespace

int64_t Zhuangbei::Baifenshu(float v) {
    return engine::TruncToInt64(Format::RoundHalfEven(v * 100.0f));
}

Zhuangbei::Miaoshu Zhuangbei::Zhuangbeimiaoshu(Zhuangbeishuxing* zhuangbei, bool jichushuxing) {
    Miaoshu m;
    if (zhuangbei == nullptr) return m;
    Zhuangbeishuxing& z = *zhuangbei;
    if (z.Name.empty() || z.Miaoshu.empty())
        if (const Zhuangbeishuxing* moban = Zhuangbeimoban(z.Id)) {
            if (z.Name.empty()) z.Name = moban->Name;
            if (z.Miaoshu.empty()) z.Miaoshu = moban->Miaoshu;
        }
    std::string& w = m.wenben;
    if (z.Chuanshuozhuangbei) {
        w += "<color=#D66321>[传说]</color>\n";
        m.hangshu = 1;
    } else if (z.Weiyi) {
        w += "[唯一]\n";
        m.hangshu = 1;
    }
    if (!jichushuxing) {
        w += Format::Compose("装备强度:{0}%\n", Baifenshu(z.Beilv));
        ++m.hangshu;
    }
    w += "装备大小:" + std::to_string(z.Zhanyongdaxiao) + "\n";
    ++m.hangshu;
    for (const Tongjihang& h : kTongji) {
        const std::string hang = Tongjiwenben(h, z, jichushuxing);
        if (hang.empty()) continue;
        w += hang;
        ++m.hangshu;
    }
    for (const Shuxingyuansu& e : z.Yuansulist) Yuansuwenben(e, w, m.hangshu);

    // Names and texts come from the catalogue; a skill whose id has no row (a damaged
    // file) is left out of the text and the count.
    if (jichushuxing) {
        if (z.Zhuangbeijineng.empty()) {
            w += "技能:无\n";
            ++m.hangshu;
        } else {
            w += "技能:";
        }
        for (const Zhuangbeijineng& j : z.Zhuangbeijineng)
            if (const Zhuangbeijineng* hang = Zhuangbeijinenghang(j.Id)) {
                w += "[" + hang->Name + "]";
                ++m.hangshu;
            }
        return m;
    }
    for (const Zhuangbeijineng& j : z.Zhuangbeijineng) {
        const Zhuangbeijineng* hang = Zhuangbeijinenghang(j.Id);
        if (hang == nullptr) continue;
        ++m.hangshu;
        const std::string qianzhui = j.Weiyi ? "[唯一]" : "";
        const std::string line = j.Shangxian < 2
                                     ? qianzhui + "[" + hang->Name + "]" + hang->Miaoshu
                                     : Format::Compose("{0}[{1}{2}]{3}", qianzhui, hang->Name, j.Level,
                                                       hang->Miaoshu);
        if (!j.Zhuzaojineng)
            w += line + "\n";
        else if (j.Zhuanshu == Zhuanyongjineng::zhengmiantongyong)
            w += "<color=#117630>" + line + "</color>\n";
        else if (j.Zhuanshu == Zhuanyongjineng::fumiantongyong)
            w += "<color=#B01F0E>" + line + "</color>\n";
    }
    return m;
}

std::shared_ptr<Zhuangbeishuxing> Zhuangbei::Xinzhuangbei(int32_t xinzhuangbeiid, float beilv) {
    const Zhuangbeishuxing* moban = Zhuangbeimoban(xinzhuangbeiid);
    if (moban == nullptr) return nullptr;
    auto z = std::make_shared<Zhuangbeishuxing>(moban->Fuzhi());
    for (Zhuangbeijineng& j : z->Zhuangbeijineng)
        if (const Zhuangbeijineng* hang = zhuangbeijinengzidian.Find(j.Id)) {
            const int32_t level = j.Level;
            j = hang->Fuzhi();
            j.Level = level;
        }
    z->Beilv = beilv;
    Save::Dangqiancundang().Zhuangbeilist.push_back(z);

    // Whatever the toggle says: the preference is kept, nothing reads it.
    huodezhuangbei = z;
    if (engine::Object* obj = zhuangbeihuodeobj.Get()) obj->SetActive(true);
    if (engine::Text* text = zhuangbeihuodetext.Get())
        text->text = z->Name + "\n" + Zhuangbeimiaoshu(z.get(), false).wenben;
    return z;
}

Zhuangbeishuxing* Zhuangbei::Suijijineng(Zhuangbeishuxing* zhuangbei, int32_t shuliang, float zhengmiangailv,
                                         float fumiangailv, int32_t minlevel, int32_t maxlevel) {
    if (zhuangbei == nullptr) return nullptr;
    std::vector<int32_t> zheng, fu, disan;
    const int32_t hangshu = static_cast<int32_t>(zhuangbeijinengzidian.Size());
    for (int32_t id = 0; id < hangshu; ++id) {
        const Zhuangbeijineng* hang = zhuangbeijinengzidian.Find(id);
        if (hang == nullptr || hang->Feiqi) continue;
        if (hang->Zhuanshu == Zhuanyongjineng::zhengmiantongyong) zheng.push_back(id);
        if (hang->Zhuanshu == Zhuanyongjineng::fumiantongyong) fu.push_back(id);
        if (hang->Zhuanshu == Zhuanyongjineng::Zhengfutongyong) disan.push_back(id);
    }
    ListExtensions::Shuffle(zheng);
    ListExtensions::Shuffle(fu);

    float p = zhengmiangailv, q = fumiangailv;
    if (p + q > 1.0f) {
        const float he = p + q;
        p /= he;
        q /= he;
    }
    std::size_t zs = 0, fs = 0, ds = 0;
    for (int32_t i = 0; i < shuliang; ++i) {
        const float r = engine::Random::Value();
        if (r < p)
            ++zs;
        else if (r < p + q)
            ++fs;
        else
            ++ds;
    }
    std::vector<int32_t> qu;
    const auto qian = [&](const std::vector<int32_t>& liebiao, std::size_t n) {
        qu.insert(qu.end(), liebiao.begin(), liebiao.begin() + static_cast<std::ptrdiff_t>(std::min(n, liebiao.size())));
    };
    qian(zheng, zs);
    qian(fu, fs);
    qian(disan, ds);

    // Chouqujineng: a row's level cap lowers the bounds for every key after it too.
    for (const int32_t id : qu) {
        const Zhuangbeijineng* hang = zhuangbeijinengzidian.Find(id);
        if (hang == nullptr) continue;
        if (minlevel > hang->Shangxian) minlevel = hang->Shangxian;
        if (maxlevel > hang->Shangxian) maxlevel = hang->Shangxian;
        Zhuangbeijineng j = hang->Fuzhi();
        j.Level = engine::Random::Range(minlevel, maxlevel);
        j.Zhuzaojineng = true;
        zhuangbei->Zhuangbeijineng.push_back(std::move(j));
    }
    return zhuangbei;
}
