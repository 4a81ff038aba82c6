#include "core/Renwujichushuxingscripts.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>

#include "core/GameData.h"
#include "core/Renwuid.h"
#include "core/Save.h"
#include "core/Wenjian.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Num.h"

namespace {

using Renwuzidian = Renwujichushuxingscripts::Renwuzidian;
using Chengzhang = Renwujichushuxingscripts::Chengzhang;

// One hero: base attributes (HP MP ATK MAG DEF RES HPH MPH Hjct Fsct Speed), description,
// growth per training level in the same order, innate talent text.
struct Renwuhang {
    int32_t id;
    const char* name;
    std::array<int32_t, 11> jichu;
    const char* miaoshu;
    std::array<float, 11> chengzhang;
    const char* tianfu;
};

// clang-format off
constexpr Renwuhang kRenwubiao[] = {
    {0, "莉薇安", {1400, 300, 35, 0, 10, 5, 3, 2, 0, 0, 10}, "资深战士冒险者",
     {50, 10, 4, 4, 1, 0.8f, 1, 1, 0.1f, 0.1f, 0},
     "技能:\n攻击力+20%\n生命+25%\n受到的持续伤害减少15%\n每3回合恢复10%已损失生命值\n被动技能上限+1\n"},
    {1, "幽冥", {1000, 300, 40, 5, 0, 0, 2, 2, 10, 0, 15}, "神秘的刺客,代号\"幽冥\",常驻冒险者工会",
     {25, 15, 6, 4, 0.6f, 0.6f, 0.8f, 0.6f, 0.6f, 0.1f, 0},
     "技能:\n攻击力+20%\n暴击率+15%\n物理伤害+30%\n[攻击力下降]能力无效\n护甲穿透+10%\n"},
    {2, "洛兰", {900, 500, 15, 50, 0, 0, 1, 5, 0, 15, 6}, "法师冒险者",
     {30, 20, 2, 8, 0.4f, 0.6f, 0.2f, 1.8f, 0.1f, 0.5f, 0},
     "技能:\n技能效果+30%\n法术强度+25%\n所有技能最终冷却时间减1\n战斗结束25%额外获得技能点\n"},
    {3, "莉莉丝", {1000, 500, 20, 40, 0, 5, 2, 3, 0, 0, 12}, "毒药与治愈的双生魔女",
     {30, 30, 3, 4, 0.6f, 1, 0.8f, 1.2f, 0.2f, 0.2f, 0},
     "技能:\n生命恢复+30%\n法力恢复+30%\n[魔女形态]\n药水类道具效果提升\n恢复法力时额外恢复等量生命值\n免疫[中毒]\n免疫[慢性毒素]\n"},
    {4, "千羽", {800, 300, 40, 0, 0, 0, 2, 2, 0, 0, 12}, "精灵族的射手",
     {15, 20, 7, 3, 0.4f, 0.4f, 0.4f, 0.6f, 0.3f, 0.1f, 0},
     "技能:\n暴击率+15%\n暴击伤害+50%\n普通攻击伤害+20%\n首次攻击和每第三次攻击增加<color=#FF6500>(60%攻击力)</color>伤害\n"},
    {5, "血樱", {2250, 300, 30, 0, 0, 0, 2, 2, 0, 0, 3}, "血魔",
     {60, 20, 2, 2, 0.6f, 0.6f, 1.2f, 0.4f, 0.1f, 0.1f, 0},
     "技能:\n生命恢复+30%\n生命+25%\n当自身生命值低于25%时治疗效果+100%\n[生命恢复下降]能力无效\n"},
    {6, "琉璃", {1600, 300, 40, 20, 5, 5, 3, 2, 0, 0, 7}, "龙人",
     {50, 20, 5, 2, 1.2f, 1, 1, 0.4f, 0.3f, 0.1f, 0},
     "技能:\n伤害增幅+15%\n伤害减免+10%\n获得护盾时额外增加15%\n战斗开始时获得3层[龙之力]\n[防御下降]能力无效\n"},
    {7, "艾尔莎", {1100, 500, 30, 40, 10, 5, 2, 2, 0, 0, 12}, "魔剑士",
     {30, 15, 5, 5, 0.6f, 0.6f, 0.8f, 0.5f, 0.2f, 0.2f, 0},
     "技能:\n攻击力+20%\n法术强度+25%\n所有元素伤害+20%\n"},
    {8, "夏洛", {900, 0, 80, 5, 3, 35, 1, 0, 2, 0, 10}, "",
     {25, 0, 15, 1, 0.3f, 0.9f, 0.8f, 0, 0.4f, 0.1f, 0},
     "技能:\n攻击力+40%\n火焰减免+30%\n法术减免+50%\n[伤害增幅下降]能力无效\n使用枪械作战\n"},
    {9, "烬", {1250, 360, 35, 12, 15, 15, 6, 1, 0, 0, 8}, "",
     {35, 10, 4, 2, 0.4f, 0.5f, 1, 0.3f, 0.1f, 0.1f, 0},
     "技能:\n攻击力+20%\n生命+25%\n火焰减免+25%\n温度越高,战斗力越强\n"},
    {10, "光希", {1300, 300, 25, 12, 25, 10, 5, 1, 0, 0, 9}, "",
     {35, 10, 2.5f, 1.5f, 0.6f, 0.5f, 0.8f, 0.3f, 0.1f, 0.1f, 0},
     "技能:\n生命+25%\n防御+20%\n[防御下降]能力无效\n每6回合获得一层[圣盾]\n"},
    {11, "白灵", {750, 400, 12, 15, 5, 13, 1, 3, 0, 0, 5}, "",
     {15, 20, 1.5f, 4.5f, 0.3f, 0.7f, 0.6f, 1, 0.1f, 0.1f, 0},
     "技能:\n法术强度+25%\n法术抗性+20%\n受到的持续伤害减少30%\n每层[圣光]额外增加5%治疗效果\n"},
    {12, "桃苼", {800, 600, 15, 20, 5, 10, 2, 1, 0, 0, 6}, "",
     {25, 30, 1.5f, 6, 0.5f, 0.8f, 0.8f, 1.2f, 0.1f, 0.2f, 0},
     "技能:\n生命+25%\n法术强度+25%\n造成伤害时,目标每存在一种任意状态,伤害+5%\n"},
    {13, "天河", {1000, 300, 10, 20, 12, 15, 3, 1, 0, 0, 14}, "",
     {35, 15, 1.5f, 4, 0.8f, 0.9f, 1, 0.3f, 0.1f, 0.1f, 0},
     "技能:\n生命+50%\n战斗结束后,根据战斗开始时当前生命值,变化(50%差值)的生命值\n"},
    {14, "泠霜", {900, 300, 10, 25, 0, 0, 1, 5, 0, 2, 9}, "",
     {20, 25, 1.5f, 7, 0.3f, 0.5f, 0.4f, 1.8f, 0.1f, 0.5f, 0},
     "技能:\n法术强度+25%\n伤害增幅+15%\n技能每次造成伤害时,额外造成30%的冰冻伤害\n"},
    {15, "泠雪", {950, 300, 10, 25, 0, 5, 2, 4, 0, 0, 8}, "",
     {25, 20, 1.5f, 6, 0.3f, 0.6f, 0.8f, 1.5f, 0.1f, 0.2f, 0},
     "技能:\n法术强度+25%\n冰冻增幅+25%\n技能每次造成冰冻伤害时,额外造成30%的真实伤害\n"},
    {16, "苍穹", {1450, 300, 30, 5, 12, 2, 3, 1, 0, 0, 5}, "",
     {45, 10, 4, 1.5f, 0.7f, 0.4f, 1, 0.3f, 0.1f, 0.1f, 0},
     "技能:\n攻击力+20%\n生命+25%\n每次造成雷电伤害时,获得实际伤害值15%的护盾"},
    {17, "岚", {925, 300, 35, 5, 0, 0, 1, 1, 3, 0, 24}, "",
     {20, 15, 7, 1.5f, 0.3f, 0.3f, 0.4f, 0.4f, 0.5f, 0.1f, 0},
     "技能:\n攻击力+20%\n暴击率+15%\n暴击时,额外附加实际伤害值20%的[流血]和1层[伤痕]"},
    {18, "幻绮", {1500, 300, 10, 15, 10, 3, 5, 1, 0, 0, 8}, "",
     {40, 10, 1.5f, 3, 0.6f, 0.4f, 1.5f, 0.3f, 0.1f, 0.1f, 0},
     "技能:\n防御+20%\n法术抗性+20%\n每60回合随机抽取一种特殊状态,战斗结束保留\n每次抽卡后立即触发对应效果"},
    {19, "星魂", {1000, 300, 25, 10, 1, 0, 2, 1, 2, 0, 12}, "",
     {25, 15, 5, 2, 0.3f, 0.3f, 0.6f, 0.3f, 0.4f, 0.1f, 0},
     "技能:\n伤害增幅+30%\n生命吸取+10%\n"},
    {20, "冒险者", {1000, 200, 30, 5, 15, 15, 10, 2, 0, 0, 10}, "普通冒险者",
     {20, 10, 3, 2, 1, 1, 1, 1, 0.1f, 0.1f, 0},
     "技能:\n一般路过冒险者\n特点是没有特点\n"},
};
// clang-format on

// One trainable attribute: where its experience, level, cap and extra points sit in a
// hero record, its base and growth columns, and its line on the hero sheet.
struct Shuxingxiang {
    int64_t SX::*jingyan;
    int64_t SX::*dengji;
    int64_t SX::*shangxian;
    float SX::*ewai;
    int32_t Renwuzidian::*jichu;
    float Chengzhang::*chengzhang;
    const char* hang;
};

// In training order: HP, MP, ATK, MAG, DEF, RES, HPH, MPH, Hjct, Fsct, speed. The first
// eight are the everyday attributes that ordinary experience trains.
constexpr int kChangguishu = 8;
constexpr std::array<Shuxingxiang, 11> kShuxing{{
    {&SX::hpExp, &SX::hpLevel, &SX::maxhpexp, &SX::EWAIHP, &Renwuzidian::HP, &Chengzhang::chp, "生命值{0}\n"},
    {&SX::mpExp, &SX::mpLevel, &SX::maxmpexp, &SX::EWAIMP, &Renwuzidian::MP, &Chengzhang::cmp, "法力值{0}\n"},
    {&SX::atkExp, &SX::atkLevel, &SX::maxatkexp, &SX::EWAIATK, &Renwuzidian::ATK, &Chengzhang::catk,
     "攻击力{0}\n"},
    {&SX::magExp, &SX::magLevel, &SX::maxmagexp, &SX::EWAIMAG, &Renwuzidian::MAG, &Chengzhang::cmag,
     "法术强度{0}\n"},
    {&SX::defExp, &SX::defLevel, &SX::maxdefexp, &SX::EWAIDEF, &Renwuzidian::DEF, &Chengzhang::cdef,
     "防御{0}\n"},
    {&SX::resExp, &SX::resLevel, &SX::maxresexp, &SX::EWAIRES, &Renwuzidian::RES, &Chengzhang::cres,
     "法术抗性{0}\n"},
    {&SX::hphExp, &SX::hphLevel, &SX::maxhphexp, &SX::EWAIHPH, &Renwuzidian::HPH, &Chengzhang::chph,
     "生命回复{0}\n"},
    {&SX::mphExp, &SX::mphLevel, &SX::maxmphexp, &SX::EWAIMPH, &Renwuzidian::MPH, &Chengzhang::cmph,
     "法力回复{0}\n"},
    {&SX::hjctExp, &SX::hjctLevel, &SX::maxhjctexp, &SX::EWAIHJCT, &Renwuzidian::Hjct, &Chengzhang::chjct,
     "护甲穿透{0}\n"},
    {&SX::fsctExp, &SX::fsctLevel, &SX::maxfsctexp, &SX::EWAIFSCT, &Renwuzidian::Fsct, &Chengzhang::cfsct,
     "法术穿透{0}\n"},
    {&SX::speedExp, &SX::speedLevel, &SX::maxspeedexp, &SX::EWAISpeed, &Renwuzidian::Speed,
     &Chengzhang::cspeed, "速度{0}\n"},
}};

// The attribute index of a single-attribute kind (Hp .. Speed), or -1.
int Shuxingsuoyin(Expleixing leixing) {
    const int32_t v = static_cast<int32_t>(leixing);
    return v >= static_cast<int32_t>(Expleixing::Hp) && v <= static_cast<int32_t>(Expleixing::Speed)
               ? v - static_cast<int32_t>(Expleixing::Hp)
               : -1;
}

// Experience and attribute values are amounts: they stay within [0, 10^15], which also
// keeps a level-up walk finite.
constexpr int64_t kShuliangshangxian = 1'000'000'000'000'000;

int64_t Jiajingyan(int64_t jingyan, int64_t shuzhi) {
    int64_t he = 0;
    if (__builtin_add_overflow(jingyan, shuzhi, &he)) he = shuzhi > 0 ? kShuliangshangxian : 0;
    return std::clamp<int64_t>(he, 0, kShuliangshangxian);
}

// 200 x (level + 1). A level below zero can only come from a damaged file: the cap never
// drops below the first one, so the walk always consumes experience; a level so high that
// the product leaves the 64-bit range needs more experience than an amount can hold.
int64_t Xiayijishangxian(int64_t dengji) {
    constexpr int64_t kJichu = Renwujichushuxingscripts::kChushijingyanshangxian;
    constexpr int64_t kZuigaodengji = std::numeric_limits<int64_t>::max() / kJichu - 1;
    if (dengji >= kZuigaodengji) return std::numeric_limits<int64_t>::max();
    return std::max<int64_t>(kJichu * (dengji + 1), kJichu);
}

}  // namespace

Renwujichushuxingscripts::Renwuzidian::Renwuzidian(int32_t id, std::string name, int32_t hp, int32_t mp,
                                                   int32_t atk, int32_t mag, int32_t def, int32_t res,
                                                   int32_t hph, int32_t mph, int32_t hjct, int32_t fsct,
                                                   int32_t speed, std::string miaoshu)
    : ID(id),
      Name(std::move(name)),
      HP(hp),
      MP(mp),
      ATK(atk),
      MAG(mag),
      DEF(def),
      RES(res),
      HPH(hph),
      MPH(mph),
      Hjct(hjct),
      Fsct(fsct),
      Speed(speed),
      Miaoshu(std::move(miaoshu)) {}

Renwujichushuxingscripts::Chengzhang::Chengzhang(float chp_, float cmp_, float catk_, float cmag_,
                                                 float cdef_, float cres_, float chph_, float cmph_,
                                                 float chjct_, float cfsct_, float cspeed_)
    : chp(chp_),
      cmp(cmp_),
      catk(catk_),
      cmag(cmag_),
      cdef(cdef_),
      cres(cres_),
      chph(chph_),
      cmph(cmph_),
      chjct(chjct_),
      cfsct(cfsct_),
      cspeed(cspeed_) {}

Renwujichushuxingscripts::Renwujichushuxingscripts() {
    for (const Renwuhang& h : kRenwubiao) {
        const auto& j = h.jichu;
        renwuzidian.Set(h.id, Renwuzidian(h.id, h.name, j[0], j[1], j[2], j[3], j[4], j[5], j[6], j[7], j[8],
                                          j[9], j[10], h.miaoshu));
        const auto& c = h.chengzhang;
        chengzhangzidian.Set(h.id,
                             Chengzhang(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10]));
        tianfumiaoshuzidian.Set(h.id, h.tianfu);
    }
}

GameData& Renwujichushuxingscripts::Dangqiancundang() {
    return Save::Instance()->gameData;
}

SX* Renwujichushuxingscripts::Chazhaojuese(std::vector<SX>& list, int32_t id) {
    for (SX& sx : list) {
        if (sx.ID == id) return &sx;
    }
    return nullptr;
}

int64_t Renwujichushuxingscripts::Shuxingzhi(const SX& sx, Expleixing shuxing) const {
    const int i = Shuxingsuoyin(shuxing);
    if (i < 0) return 0;
    const Renwuzidian* jichu = renwuzidian.Find(sx.ID);
    const Chengzhang* chengzhang = chengzhangzidian.Find(sx.ID);
    if (jichu == nullptr || chengzhang == nullptr) {
        engine::Log::Warning("no hero of id " + std::to_string(sx.ID));
        return 0;
    }
    const Shuxingxiang& x = kShuxing[static_cast<std::size_t>(i)];
    // Growth times level in single precision, as the game has always computed it.
    const float zengzhang = chengzhang->*x.chengzhang * static_cast<float>(sx.*x.dengji);
    // Levels and extra points come from the file: each part is held to the amount range
    // so that the sum cannot overflow, and the value never passes the amount cap.
    const auto bufen = [](int64_t v) {
        return std::clamp<int64_t>(v, -kShuliangshangxian, kShuliangshangxian);
    };
    const int64_t zhi =
        bufen(engine::TruncToInt64(zengzhang)) + jichu->*x.jichu + bufen(engine::TruncToInt64(sx.*x.ewai));
    return std::min<int64_t>(zhi, kShuliangshangxian);
}

void Renwujichushuxingscripts::Zengjiajingyan(int32_t id, int64_t shuzhi, Expleixing zengjialeixing) {
    std::vector<SX>& list = Dangqiancundang().Jueselist;
    // Old saves may hold a hero twice: every record gains, and each pass levels the first.
    for (std::size_t r = 0; r < list.size(); ++r) {
        SX& sx = list[r];
        if (sx.ID != id) continue;
        std::size_t from = 0, to = 0;
        if (zengjialeixing == Expleixing::Changgui) {
            to = kChangguishu;
        } else if (zengjialeixing == Expleixing::Quanbu) {
            to = kShuxing.size();
        } else if (const int i = Shuxingsuoyin(zengjialeixing); i >= 0) {
            from = static_cast<std::size_t>(i);
            to = from + 1;
        }
        for (std::size_t k = from; k < to; ++k)
            sx.*kShuxing[k].jingyan = Jiajingyan(sx.*kShuxing[k].jingyan, shuzhi);
        Jianceshengji(id);
    }
}

void Renwujichushuxingscripts::Jianceshengji(int32_t id) {
    SX* sx = Chazhaojuese(Dangqiancundang().Jueselist, id);
    if (sx == nullptr) return;
    for (const Shuxingxiang& x : kShuxing) {
        int64_t& jingyan = sx->*x.jingyan;
        int64_t& dengji = sx->*x.dengji;
        int64_t& shangxian = sx->*x.shangxian;
        // Numbers read from a damaged file: experience is an amount like any other, and a
        // cap below zero would turn the subtraction into a gain.
        jingyan = std::clamp<int64_t>(jingyan, 0, kShuliangshangxian);
        shangxian = std::max<int64_t>(shangxian, 0);
        while (jingyan >= shangxian) {
            jingyan -= shangxian;
            if (dengji < std::numeric_limits<int64_t>::max()) ++dengji;
            shangxian = Xiayijishangxian(dengji);
        }
    }
}

void Renwujichushuxingscripts::Chushiewai(SX& sx) {
    sx.EWAIHP = 300;
    sx.EWAIMP = 100;
    sx.EWAIATK = 5;
    sx.EWAIMAG = 10;
    sx.EWAIDEF = 5;
    sx.EWAIRES = 5;
    sx.EWAIHPH = 1;
    sx.EWAIMPH = 1;
    sx.EWAIHJCT = 0;
    sx.EWAIFSCT = 0;
    sx.Setbaoshidu(1000);
    sx.Setshuifenzhi(1000);
    sx.Setjingshenzhi(1000);
    sx.Settilizhi(1000);
}

void Renwujichushuxingscripts::Jiesuojuese(int32_t id, GameData* cundang) {
    GameData& slot = cundang != nullptr ? *cundang : Dangqiancundang();
    if (SX* sx = Chazhaojuese(slot.Jueselist, id)) {
        sx->yijiesuo = true;
        // A level read from a damaged file may already stand at the top.
        if (sx->level < std::numeric_limits<int32_t>::max()) ++sx->level;
        return;
    }
    const Renwuzidian* row = renwuzidian.Find(id);
    if (row == nullptr) {
        engine::Log::Warning("cannot unlock hero " + std::to_string(id) + ": not in the hero catalogue");
        return;
    }
    SX sx;
    sx.ID = id;
    sx.NAME = row->Name;
    for (const Shuxingxiang& x : kShuxing) sx.*x.shangxian = kChushijingyanshangxian;
    Chushiewai(sx);
    sx.EWAISpeed = 0;
    sx.yijiesuo = true;
    sx.level = 0;
    slot.Jueselist.push_back(std::move(sx));
}

void Renwujichushuxingscripts::Chushijuese(GameData* cundang) {
    GameData& slot = cundang != nullptr ? *cundang : Dangqiancundang();
    std::vector<int32_t> chushi;
    switch (slot.Zhushijie) {
        case Shijieleixing::Yuanshishijie:
            chushi = {Renwuid::Liweian, Renwuid::Youming, Renwuid::Luolan};
            break;
        case Shijieleixing::Chihunxing:
            chushi = {Renwuid::Xialuo};
            break;
        case Shijieleixing::Shuangqixing:
            chushi = {Renwuid::Lingshuang, Renwuid::Lingxue};
            break;
        case Shijieleixing::Duzhangxing:
            chushi = {Renwuid::Taosheng};
            break;
        case Shijieleixing::Leitingxing:
            chushi = {Renwuid::Cangqiong};
            break;
        case Shijieleixing::Anyingxing:
            chushi = {Renwuid::Huanqi};
            break;
        case Shijieleixing::Guanghuixing:
            chushi = {Renwuid::Guangxi};
            break;
        default:
            break;
    }
    for (int32_t id : chushi) Jiesuojuese(id, &slot);
    for (SX& sx : slot.Jueselist) {
        sx.yijiesuo = true;
        sx.level = 0;
        Chushiewai(sx);
    }
}

void Renwujichushuxingscripts::Dingyijuese() {
    for (SX& sx : Dangqiancundang().Jueselist) {
        // A record of a hero the catalogue lacks keeps the name it was saved with.
        if (const Renwuzidian* row = renwuzidian.Find(sx.ID)) sx.NAME = row->Name;
    }
}

void Renwujichushuxingscripts::Duqushuju(const std::vector<SX>& data) {
    std::vector<SX> list;
    list.reserve(data.size());
    for (const SX& sx : data) list.push_back(sx.Fuzhi());
    Dangqiancundang().Jueselist = std::move(list);
}

void Renwujichushuxingscripts::Chushihuashuzhi(SX& sx) {
    sx.Setbaoshidu(1000);
    sx.Setshuifenzhi(1000);
    sx.Setjingshenzhi(1000);
    sx.Settilizhi(1000);
    sx.baoshihuifu = 5;
    sx.shuifenhuifu = 5;
    sx.jingshenhuifu = 5;
    sx.tilihuifu = 5;
    sx.baoshihuifujiacheng = 1.0f;
    sx.shuifenhuifujiacheng = 1.0f;
    sx.jingshenhuifujiacheng = 1.0f;
    sx.tilihuifujiacheng = 1.0f;
    sx.baoshitisheng = 0;
    sx.shuifentisheng = 0;
    sx.jingshentisheng = 0;
    sx.tilitisheng = 0;
}

Tianfu& Renwujichushuxingscripts::Tianfujiancha(const Tianfu& tianfu) {
    std::vector<Tianfu>& list = Dangqiancundang().Tianfulist;
    for (Tianfu& entry : list) {
        if (entry.Renwuid == tianfu.Renwuid && entry.Id == tianfu.Id) {
            // Levels only grow: a legacy record handed over later must not lower one
            // trained since, nor be lost when it is the higher.
            entry.Level = std::max(entry.Level, tianfu.Level);
            return entry;
        }
    }
    list.push_back(tianfu.Fuzhi());
    return list.back();
}

std::string Renwujichushuxingscripts::Miaoshujiancha(int32_t id) const {
    // The value lines come from the training ground's ability catalogue, which does not
    // exist yet: until it does no ability is known, so every entry is skipped.
    (void)id;
    return {};
}

void Renwujichushuxingscripts::Shuxingjisuan(int32_t id) {
    SX* sx = Chazhaojuese(Dangqiancundang().Jueselist, id);
    if (sx == nullptr) return;
    const std::string* tianfu = tianfumiaoshuzidian.Find(id);
    const Renwuzidian* row = renwuzidian.Find(id);
    if (tianfu == nullptr || row == nullptr) {
        engine::Log::Warning("no hero sheet for hero " + std::to_string(id) + ": not in the hero catalogue");
        return;
    }

    std::string wenben = sx->NAME + "\n";
    if (sx->level > 0) wenben += engine::Format::Compose("专属技能强化+{0}\n", sx->level);
    for (std::size_t k = 0; k < kShuxing.size(); ++k) {
        const bool fali = k == 1 || k == 7;
        // Xialuo fights with guns, not spells: the sheet never shows his mana lines.
        if (fali && id == Renwuid::Xialuo) continue;
        const int64_t zhi =
            Shuxingzhi(*sx, static_cast<Expleixing>(static_cast<int32_t>(Expleixing::Hp) + k));
        if (zhi > 0) wenben += engine::Format::Compose(kShuxing[k].hang, zhi);
    }
    if (chakanshuxingtext) chakanshuxingtext->text = wenben;
    if (miaoshutext) miaoshutext->text = *tianfu + Miaoshujiancha(id);
    if (tp) tp->sprite = Wenjian::Instance()->HuoquTupian(row->Name);
}

void Renwujichushuxingscripts::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(chakanshuxingtext);
    visitor(miaoshutext);
    visitor(tp);
}

Fanhuishuju Renwujichushuxingscripts::Tianfujineng(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                                   const Mubiao& mubiao) {
    (void)chufa;
    (void)jichu;
    (void)mubiao;
    // The talent cases join this handler with the heroes' own work.
    return Fanhuishuju();
}
