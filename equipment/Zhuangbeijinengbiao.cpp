/*
 * Builds the equipment-skill catalogue afresh on each call from compact rows that state only what
 * differs from the defaults. The hand-written rows sit in a static list that is filled once; three
 * helpers append families whose ids and texts are computed from a loop index. Jianli works on its
 * own copy of the list, sorts it because the families interleave their ids, and turns each row
 * into a full Zhuangbeijineng keyed by id.
 */
#include "equipment/Zhuangbeijinengbiao.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using C = Chufa;
using Z = Zhuanyongjineng;

// One equipment skill: what sets it apart. Every row starts at level 1 with its
// counters, cooldown left and flags at 0; "(技能等级)" in a text is literal.
struct Zhuangbeijinengcanshu {
    // Rows name their fields with designated initialisers, which C++ requires in declaration
    // order, so moving a field here stops the rows from compiling.
    int32_t id = 0;
    std::string name = "";
    std::string miaoshu = "";
    // A row that leaves this out would get an empty trigger list: Jianli passes the list as a
    // present value, so the constructor's fallback to Moren does not apply. Each row therefore
    // names its triggers.
    std::vector<Chufa> chufa = {};
    Zhuanyongjineng zhuanshu = Z::zhuanyong;
    int32_t shangxian = 1000000;  // levelled; 1 for a skill without levels
    bool weiyi = false;
    int32_t cd = 0;
};

// The skills that are not one of the families below.
const std::vector<Zhuangbeijinengcanshu>& Danhang() {
    // clang-format off
    static const std::vector<Zhuangbeijinengcanshu> biao = {
        {.id = 0, .name = "耐久", .miaoshu = "耐久消耗降低(技能等级)", .chufa = {C::Zhandoukaishi}},
        {.id = 1, .name = "劣质", .miaoshu = "耐久额外消耗(技能等级)", .chufa = {C::Zhandoukaishi}},
        {.id = 2, .name = "一次性", .miaoshu = "使用后耐久变为0", .chufa = {C::Zhandoukaishi}, .shangxian = 1},
        {.id = 3, .name = "无限", .miaoshu = "使用后不损耗耐久", .chufa = {C::Zhandoukaishi}, .shangxian = 1},
        {.id = 4, .name = "月光", .miaoshu = "每回合提高1%伤害增幅,可无限叠加", .chufa = {C::Huihekaishi}, .shangxian = 1},
        {.id = 5, .name = "星光守护", .miaoshu = "战斗开始时提升50%伤害减免,持续4回合", .chufa = {C::Zhandoukaishi}, .shangxian = 1},
        {.id = 6, .name = "极速攻击", .miaoshu = "攻击次数+1", .chufa = {C::Tianjia}, .shangxian = 1},
        {.id = 7, .name = "破甲", .miaoshu = "护甲穿透+(技能等级)%", .chufa = {C::Tianjia}},
        {.id = 8, .name = "破法", .miaoshu = "法术穿透+(技能等级)%", .chufa = {C::Tianjia}},
        {.id = 33, .name = "魔力回复", .miaoshu = "每回合恢复(3%已损失法力值)并回复等量生命值", .chufa = {C::Huihekaishi}, .shangxian = 1},
        {.id = 40, .name = "压缩", .miaoshu = "装备大小降低(技能等级),最多降低至1", .chufa = {C::Zhandoukaishi}},
        {.id = 41, .name = "膨胀", .miaoshu = "装备大小增加(技能等级)", .chufa = {C::Zhandoukaishi}},
        {.id = 42, .name = "幸运", .miaoshu = "所有触发概率+(技能等级)%", .chufa = {C::Tianjia}},
        {.id = 43, .name = "祝福", .miaoshu = "每当自身被添加负面状态时,添加的层数减少50%", .chufa = {C::Tianjiazhuangtai}, .shangxian = 1},
        {.id = 44, .name = "幻光", .miaoshu = "每当自身被添加负面状态时,为自己添加3层[幻光坚盾],冷却1回合,每次触发后本场战斗冷却时间增加", .chufa = {C::Tianjiazhuangtai}, .shangxian = 1, .cd = 1},
        {.id = 45, .name = "传说波动", .miaoshu = "伤害波动下限+10%,伤害波动上限+30%", .chufa = {C::Tianjia}, .shangxian = 1},
        {.id = 46, .name = "天命", .miaoshu = "幸运提供的概率加成翻倍,并且每5幸运额外+1%常规属性", .chufa = {C::Tianjia, C::Zhandoukaishi}, .shangxian = 1},
        {.id = 47, .name = "蓄能神枪", .miaoshu = "每回合提高5%伤害增幅", .chufa = {C::Huihekaishi}, .shangxian = 1},
        {.id = 48, .name = "万化神枪", .miaoshu = "战斗开始时额外提高攻击力和法术强度,提升值为基础攻击力和基础法术强度中较高属性的50%", .chufa = {C::Zhandoukaishi}, .shangxian = 1},
        {.id = 49, .name = "贯穿", .miaoshu = "真实伤害+20%,护甲穿透和法术穿透+40%", .chufa = {C::Tianjia, C::Zhandoukaishi}, .shangxian = 1},
        {.id = 50, .name = "电刃", .miaoshu = "每次普通攻击额外造成<color=#FF6500>(10%攻击力)</color>的雷电伤害", .chufa = {C::Gongji}, .shangxian = 1, .weiyi = true},
        {.id = 51, .name = "雷刃", .miaoshu = "每次普通攻击额外造成200+<color=#5E13D2>(10%适应加成)</color>的可暴击雷电伤害,每3速度伤害+1%", .chufa = {C::Gongji}, .shangxian = 1, .weiyi = true},
    };
    // clang-format on
    return biao;
}

// Battle-end consumption (9 to 16): four needs lowered, then the same four raised.
void Xiaohaojineng(std::vector<Zhuangbeijinengcanshu>& biao) {
    struct Xuqiu {
        const char* jiangdi;
        const char* ewai;
        const char* x;
    };
    static const Xuqiu xuqiu[] = {
        {"饱腹", "饥饿", "饱食度"},
        {"水分恢复", "吸水", "水分值"},
        {"精神恢复", "精神吞噬", "精神值"},
        {"体力恢复", "沉重", "体力值"},
    };
    for (int32_t i = 0; i < 4; ++i) {
        const Xuqiu& q = xuqiu[i];
        // Position i in the array fixes the ids, so reordering it would attach texts to other ids.
        // With i = 1 this is id 10, 水分恢复, reading 战斗结束消耗的水分值降低(技能等级), and the next push makes id
        // 14, 吸水.
        biao.push_back({.id = 9 + i,
                        .name = q.jiangdi,
                        .miaoshu = std::string("战斗结束消耗的") + q.x + "降低(技能等级)",
                        .chufa = {C::Zhandoujieshu}});
        biao.push_back({.id = 13 + i,
                        .name = q.ewai,
                        .miaoshu = std::string("战斗结束额外消耗(技能等级)的") + q.x,
                        .chufa = {C::Zhandoujieshu}});
    }
}

// Own-stat raises (17 to 24, positive pool) and cuts (25 to 32, negative pool).
void Zishenjineng(std::vector<Zhuangbeijinengcanshu>& biao) {
    struct Shuxingxiang {
        const char* tisheng;
        const char* xuruo;
        // The text words one stat in three ways: a for what the item provides, b for the case
        // where it provides none, c for the base stat changed instead. In the two penetration rows
        // only a carries 固定.
        const char* a;
        const char* b;
        const char* c;
    };
    static const Shuxingxiang shuxing[] = {
        {"攻击强化", "攻击弱化", "攻击力", "攻击力", "攻击"},
        {"法术强化", "法术弱化", "法术强度", "法术强度", "法术强度"},
        {"防御强化", "防御弱化", "防御", "防御", "防御"},
        {"抗性强化", "抗性弱化", "法术抗性", "法术抗性", "法术抗性"},
        {"生命恢复强化", "生命恢复弱化", "生命恢复", "生命恢复", "生命恢复"},
        {"法力恢复强化", "法力恢复弱化", "法力恢复", "法力恢复", "法力恢复"},
        {"物理穿透强化", "物理穿透弱化", "固定护甲穿透", "护甲穿透", "护甲穿透"},
        {"法术穿透强化", "法术穿透弱化", "固定法术穿透", "法术穿透", "法术穿透"},
    };
    for (int32_t i = 0; i < 8; ++i) {
        const Shuxingxiang& s = shuxing[i];
        // Raise and cut share both fragments and differ only in sign and verb. For i = 0 the raise
        // reads 装备提供攻击力+(技能等级)%,若装备不提供攻击力则增加(技能等级)的基础攻击.
        const std::string a = std::string("装备提供") + s.a;
        const std::string b = std::string(",若装备不提供") + s.b;
        biao.push_back({.id = 17 + i,
                        .name = s.tisheng,
                        .miaoshu = a + "+(技能等级)%" + b + "则增加(技能等级)的基础" + s.c,
                        .chufa = {C::Tianjia},
                        .zhuanshu = Z::zhengmiantongyong});
        // A cut sits 8 ids above its raise: i = 7 gives 24 and 32, the ends of the two ranges. The
        // offset has to match the number of array rows, or the ranges would collide.
        biao.push_back({.id = 25 + i,
                        .name = s.xuruo,
                        .miaoshu = a + "-(技能等级)%" + b + "则减少(技能等级)的基础" + s.c,
                        .chufa = {C::Tianjia},
                        .zhuanshu = Z::fumiantongyong});
    }
}

// Critical raises (34 to 36, positive pool) and cuts (37 to 39, negative pool).
void Baojijineng(std::vector<Zhuangbeijinengcanshu>& biao) {
    struct Baoji {
        const char* tisheng;
        const char* xuruo;
        // Goes into the text as written; nothing here multiplies. At level 2, (技能等级*5)% stands for
        // 10%.
        const char* liang;
        const char* x;
    };
    static const Baoji baoji[] = {
        {"暴击率强化", "暴击率弱化", "(技能等级)%", "暴击率"},
        {"暴击伤害强化", "暴击伤害弱化", "(技能等级*5)%", "暴击伤害"},
        {"暴击上限强化", "暴击上限弱化", "(技能等级*5)%", "暴击伤害上限"},
    };
    for (int32_t i = 0; i < 3; ++i) {
        const Baoji& b = baoji[i];
        // Raise and cut are 3 ids apart here, so i = 2 gives 36 and 39. A fourth entry would
        // collide with ids 37 and 40, which are taken.
        biao.push_back({.id = 34 + i,
                        .name = b.tisheng,
                        .miaoshu = std::string("提升") + b.liang + b.x,
                        .chufa = {C::Tianjia},
                        .zhuanshu = Z::zhengmiantongyong});
        biao.push_back({.id = 37 + i,
                        .name = b.xuruo,
                        .miaoshu = std::string("降低") + b.liang + b.x,
                        .chufa = {C::Tianjia},
                        .zhuanshu = Z::fumiantongyong});
    }
}

}  // namespace

engine::OrderedMap<int32_t, Zhuangbeijineng> Zhuangbeijinengbiao::Jianli() {
    // This has to be a copy: Danhang hands out its static list, and family rows added to that list
    // itself would still be there on the next call and be added again.
    std::vector<Zhuangbeijinengcanshu> biao = Danhang();
    Xiaohaojineng(biao);
    Zishenjineng(biao);
    Baojijineng(biao);
    // The catalogue is walked in the order it was built: ascending ids.
    std::stable_sort(
        biao.begin(), biao.end(),
        [](const Zhuangbeijinengcanshu& a, const Zhuangbeijinengcanshu& b) { return a.id < b.id; });
    // Ids have to be unique by now, as each becomes a key. The 22 hand-written rows and the 8 + 16
    // + 6 family rows cover 0 to 51 without gap or repeat.
    engine::OrderedMap<int32_t, Zhuangbeijineng> zidian;
    for (const Zhuangbeijinengcanshu& h : biao) {
        // The literals are positional: level 1, then after h.cd the cooldown left, four counters
        // and three flags. Texts and trigger list are copied, so changing a record leaves the
        // static rows untouched.
        zidian.Set(h.id, Zhuangbeijineng(h.id, h.name, h.miaoshu, 1, h.shangxian, h.zhuanshu, h.chufa,
                                         h.weiyi, h.cd, 0, 0, 0, 0, 0, false, false, false));
    }
    return zidian;
}
