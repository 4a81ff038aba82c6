/*
 * Holds the hero data in one constant table and turns it into three catalogues: base attributes,
 * growth per level and talent text. Each builder walks the same rows and copies its own columns
 * under the row's id, so the three share one set of ids. The Renwujichushuxingscripts constructor
 * calls all three and keeps the results; from then on its lookups use those copies and not the
 * table. The table is built on the first call and shared by later ones, so the builders can run in
 * any order.
 */
#include "core/Renwubiao.h"

#include <vector>

namespace {

// One row of the table: the values that differ between heroes, each defaulting to what
// most rows hold (0, or no text), so a row names only what sets it apart. Base
// attributes and description follow the order of Renwuzidian, growth that of Chengzhang.
struct Hang {
    // Each row has to name its own id: the default 0 is a real hero's id, so a row without one
    // would claim the key of the first hero. Rows use designated initialisers, which C++ accepts
    // only in declaration order, so moving a field in this struct means reordering it in every row
    // that sets it.
    int32_t id = 0;
    // More than a caption: Shuxingjisuan also looks up the hero's picture by this name, so a
    // renamed hero needs a picture under the new one. Dingyijuese copies the name over the one in
    // a saved record. The pointer must not be null, because the catalogue builds a std::string
    // from it.
    const char* name = "";
    // The base is one of three parts that Shuxingzhi adds up: growth times trained level, this
    // column and the record's extra points. Row 0 at HP level 3 with the starting extra of 300
    // gives 150 + 1400 + 300 = 1850.
    int32_t hp = 0;
    // Row 8 leaves mana at 0, yet its total is not 0, since Chushiewai grants every new record 100
    // extra MP. That is why the hero sheet skips his mana lines by id and does not rely on the
    // value.
    int32_t mp = 0;
    int32_t atk = 0;
    int32_t mag = 0;
    int32_t def = 0;
    int32_t res = 0;
    int32_t hph = 0;
    int32_t mph = 0;
    // Hjct and Fsct start with no extra points, so at level 0 a row that leaves them out totals 0
    // and the sheet prints no line for them.
    int32_t hjct = 0;
    int32_t fsct = 0;
    int32_t speed = 0;
    const char* miaoshu = "";
    // Growth columns are fractions because the product with the level is truncated, not each step.
    // A growth of 0.6 adds 2 at level 4 (2.4 cut down), where rounding per level would give 0 or
    // 4.
    float chp = 0.0f;
    float cmp = 0.0f;
    float catk = 0.0f;
    float cmag = 0.0f;
    float cdef = 0.0f;
    float cres = 0.0f;
    float chph = 0.0f;
    float cmph = 0.0f;
    // At a growth of 0.1 the first nine levels add nothing visible; the tenth adds the first whole
    // point.
    float chjct = 0.0f;
    float cfsct = 0.0f;
    // No row sets this, so speed levels add nothing and a hero's speed is the base plus extra
    // points. The column stays because Shuxingzhi reads a growth value for all eleven attributes.
    float cspeed = 0.0f;
    // Shuxingjisuan shows this text as it stands, line breaks and colour tags included, ahead of
    // the lines for trained abilities.
    const char* tianfu = "";
};

// In ascending id order: the catalogues are walked in the order they were built.
const std::vector<Hang>& Biao() {
    // clang-format off
    static const std::vector<Hang> biao = {
        {.id = 0, .name = "莉薇安", .hp = 1400, .mp = 300, .atk = 35, .def = 10, .res = 5, .hph = 3, .mph = 2, .speed = 10, .miaoshu = "资深战士冒险者",
         .chp = 50, .cmp = 10, .catk = 4, .cmag = 4, .cdef = 1, .cres = 0.8f, .chph = 1, .cmph = 1, .chjct = 0.1f, .cfsct = 0.1f,
         .tianfu = "技能:\n攻击力+20%\n生命+25%\n受到的持续伤害减少15%\n每3回合恢复10%已损失生命值\n被动技能上限+1\n"},
        {.id = 1, .name = "幽冥", .hp = 1000, .mp = 300, .atk = 40, .mag = 5, .hph = 2, .mph = 2, .hjct = 10, .speed = 15, .miaoshu = "神秘的刺客,代号\"幽冥\",常驻冒险者工会",
         .chp = 25, .cmp = 15, .catk = 6, .cmag = 4, .cdef = 0.6f, .cres = 0.6f, .chph = 0.8f, .cmph = 0.6f, .chjct = 0.6f, .cfsct = 0.1f,
         .tianfu = "技能:\n攻击力+20%\n暴击率+15%\n物理伤害+30%\n[攻击力下降]能力无效\n护甲穿透+10%\n"},
        {.id = 2, .name = "洛兰", .hp = 900, .mp = 500, .atk = 15, .mag = 50, .hph = 1, .mph = 5, .fsct = 15, .speed = 6, .miaoshu = "法师冒险者",
         .chp = 30, .cmp = 20, .catk = 2, .cmag = 8, .cdef = 0.4f, .cres = 0.6f, .chph = 0.2f, .cmph = 1.8f, .chjct = 0.1f, .cfsct = 0.5f,
         .tianfu = "技能:\n技能效果+30%\n法术强度+25%\n所有技能最终冷却时间减1\n战斗结束25%额外获得技能点\n"},
        {.id = 3, .name = "莉莉丝", .hp = 1000, .mp = 500, .atk = 20, .mag = 40, .res = 5, .hph = 2, .mph = 3, .speed = 12, .miaoshu = "毒药与治愈的双生魔女",
         .chp = 30, .cmp = 30, .catk = 3, .cmag = 4, .cdef = 0.6f, .cres = 1, .chph = 0.8f, .cmph = 1.2f, .chjct = 0.2f, .cfsct = 0.2f,
         .tianfu = "技能:\n生命恢复+30%\n法力恢复+30%\n[魔女形态]\n药水类道具效果提升\n恢复法力时额外恢复等量生命值\n免疫[中毒]\n免疫[慢性毒素]\n"},
        {.id = 4, .name = "千羽", .hp = 800, .mp = 300, .atk = 40, .hph = 2, .mph = 2, .speed = 12, .miaoshu = "精灵族的射手",
         .chp = 15, .cmp = 20, .catk = 7, .cmag = 3, .cdef = 0.4f, .cres = 0.4f, .chph = 0.4f, .cmph = 0.6f, .chjct = 0.3f, .cfsct = 0.1f,
         .tianfu = "技能:\n暴击率+15%\n暴击伤害+50%\n普通攻击伤害+20%\n首次攻击和每第三次攻击增加<color=#FF6500>(60%攻击力)</color>伤害\n"},
        {.id = 5, .name = "血樱", .hp = 2250, .mp = 300, .atk = 30, .hph = 2, .mph = 2, .speed = 3, .miaoshu = "血魔",
         .chp = 60, .cmp = 20, .catk = 2, .cmag = 2, .cdef = 0.6f, .cres = 0.6f, .chph = 1.2f, .cmph = 0.4f, .chjct = 0.1f, .cfsct = 0.1f,
         .tianfu = "技能:\n生命恢复+30%\n生命+25%\n当自身生命值低于25%时治疗效果+100%\n[生命恢复下降]能力无效\n"},
        {.id = 6, .name = "琉璃", .hp = 1600, .mp = 300, .atk = 40, .mag = 20, .def = 5, .res = 5, .hph = 3, .mph = 2, .speed = 7, .miaoshu = "龙人",
         .chp = 50, .cmp = 20, .catk = 5, .cmag = 2, .cdef = 1.2f, .cres = 1, .chph = 1, .cmph = 0.4f, .chjct = 0.3f, .cfsct = 0.1f,
         .tianfu = "技能:\n伤害增幅+15%\n伤害减免+10%\n获得护盾时额外增加15%\n战斗开始时获得3层[龙之力]\n[防御下降]能力无效\n"},
        {.id = 7, .name = "艾尔莎", .hp = 1100, .mp = 500, .atk = 30, .mag = 40, .def = 10, .res = 5, .hph = 2, .mph = 2, .speed = 12, .miaoshu = "魔剑士",
         .chp = 30, .cmp = 15, .catk = 5, .cmag = 5, .cdef = 0.6f, .cres = 0.6f, .chph = 0.8f, .cmph = 0.5f, .chjct = 0.2f, .cfsct = 0.2f,
         .tianfu = "技能:\n攻击力+20%\n法术强度+25%\n所有元素伤害+20%\n"},
        {.id = 8, .name = "夏洛", .hp = 900, .atk = 80, .mag = 5, .def = 3, .res = 35, .hph = 1, .hjct = 2, .speed = 10,
         .chp = 25, .catk = 15, .cmag = 1, .cdef = 0.3f, .cres = 0.9f, .chph = 0.8f, .chjct = 0.4f, .cfsct = 0.1f,
         .tianfu = "技能:\n攻击力+40%\n火焰减免+30%\n法术减免+50%\n[伤害增幅下降]能力无效\n使用枪械作战\n"},
        {.id = 9, .name = "烬", .hp = 1250, .mp = 360, .atk = 35, .mag = 12, .def = 15, .res = 15, .hph = 6, .mph = 1, .speed = 8,
         .chp = 35, .cmp = 10, .catk = 4, .cmag = 2, .cdef = 0.4f, .cres = 0.5f, .chph = 1, .cmph = 0.3f, .chjct = 0.1f, .cfsct = 0.1f,
         .tianfu = "技能:\n攻击力+20%\n生命+25%\n火焰减免+25%\n温度越高,战斗力越强\n"},
        {.id = 10, .name = "光希", .hp = 1300, .mp = 300, .atk = 25, .mag = 12, .def = 25, .res = 10, .hph = 5, .mph = 1, .speed = 9,
         .chp = 35, .cmp = 10, .catk = 2.5f, .cmag = 1.5f, .cdef = 0.6f, .cres = 0.5f, .chph = 0.8f, .cmph = 0.3f, .chjct = 0.1f, .cfsct = 0.1f,
         .tianfu = "技能:\n生命+25%\n防御+20%\n[防御下降]能力无效\n每6回合获得一层[圣盾]\n"},
        {.id = 11, .name = "白灵", .hp = 750, .mp = 400, .atk = 12, .mag = 15, .def = 5, .res = 13, .hph = 1, .mph = 3, .speed = 5,
         .chp = 15, .cmp = 20, .catk = 1.5f, .cmag = 4.5f, .cdef = 0.3f, .cres = 0.7f, .chph = 0.6f, .cmph = 1, .chjct = 0.1f, .cfsct = 0.1f,
         .tianfu = "技能:\n法术强度+25%\n法术抗性+20%\n受到的持续伤害减少30%\n每层[圣光]额外增加5%治疗效果\n"},
        {.id = 12, .name = "桃苼", .hp = 800, .mp = 600, .atk = 15, .mag = 20, .def = 5, .res = 10, .hph = 2, .mph = 1, .speed = 6,
         .chp = 25, .cmp = 30, .catk = 1.5f, .cmag = 6, .cdef = 0.5f, .cres = 0.8f, .chph = 0.8f, .cmph = 1.2f, .chjct = 0.1f, .cfsct = 0.2f,
         .tianfu = "技能:\n生命+25%\n法术强度+25%\n造成伤害时,目标每存在一种任意状态,伤害+5%\n"},
        {.id = 13, .name = "天河", .hp = 1000, .mp = 300, .atk = 10, .mag = 20, .def = 12, .res = 15, .hph = 3, .mph = 1, .speed = 14,
         .chp = 35, .cmp = 15, .catk = 1.5f, .cmag = 4, .cdef = 0.8f, .cres = 0.9f, .chph = 1, .cmph = 0.3f, .chjct = 0.1f, .cfsct = 0.1f,
         .tianfu = "技能:\n生命+50%\n战斗结束后,根据战斗开始时当前生命值,变化(50%差值)的生命值\n"},
        {.id = 14, .name = "泠霜", .hp = 900, .mp = 300, .atk = 10, .mag = 25, .hph = 1, .mph = 5, .fsct = 2, .speed = 9,
         .chp = 20, .cmp = 25, .catk = 1.5f, .cmag = 7, .cdef = 0.3f, .cres = 0.5f, .chph = 0.4f, .cmph = 1.8f, .chjct = 0.1f, .cfsct = 0.5f,
         .tianfu = "技能:\n法术强度+25%\n伤害增幅+15%\n技能每次造成伤害时,额外造成30%的冰冻伤害\n"},
        {.id = 15, .name = "泠雪", .hp = 950, .mp = 300, .atk = 10, .mag = 25, .res = 5, .hph = 2, .mph = 4, .speed = 8,
         .chp = 25, .cmp = 20, .catk = 1.5f, .cmag = 6, .cdef = 0.3f, .cres = 0.6f, .chph = 0.8f, .cmph = 1.5f, .chjct = 0.1f, .cfsct = 0.2f,
         .tianfu = "技能:\n法术强度+25%\n冰冻增幅+25%\n技能每次造成冰冻伤害时,额外造成30%的真实伤害\n"},
        {.id = 16, .name = "苍穹", .hp = 1450, .mp = 300, .atk = 30, .mag = 5, .def = 12, .res = 2, .hph = 3, .mph = 1, .speed = 5,
         .chp = 45, .cmp = 10, .catk = 4, .cmag = 1.5f, .cdef = 0.7f, .cres = 0.4f, .chph = 1, .cmph = 0.3f, .chjct = 0.1f, .cfsct = 0.1f,
         .tianfu = "技能:\n攻击力+20%\n生命+25%\n每次造成雷电伤害时,获得实际伤害值15%的护盾"},
        {.id = 17, .name = "岚", .hp = 925, .mp = 300, .atk = 35, .mag = 5, .hph = 1, .mph = 1, .hjct = 3, .speed = 24,
         .chp = 20, .cmp = 15, .catk = 7, .cmag = 1.5f, .cdef = 0.3f, .cres = 0.3f, .chph = 0.4f, .cmph = 0.4f, .chjct = 0.5f, .cfsct = 0.1f,
         .tianfu = "技能:\n攻击力+20%\n暴击率+15%\n暴击时,额外附加实际伤害值20%的[流血]和1层[伤痕]"},
        {.id = 18, .name = "幻绮", .hp = 1500, .mp = 300, .atk = 10, .mag = 15, .def = 10, .res = 3, .hph = 5, .mph = 1, .speed = 8,
         .chp = 40, .cmp = 10, .catk = 1.5f, .cmag = 3, .cdef = 0.6f, .cres = 0.4f, .chph = 1.5f, .cmph = 0.3f, .chjct = 0.1f, .cfsct = 0.1f,
         .tianfu = "技能:\n防御+20%\n法术抗性+20%\n每60回合随机抽取一种特殊状态,战斗结束保留\n每次抽卡后立即触发对应效果"},
        {.id = 19, .name = "星魂", .hp = 1000, .mp = 300, .atk = 25, .mag = 10, .def = 1, .hph = 2, .mph = 1, .hjct = 2, .speed = 12,
         .chp = 25, .cmp = 15, .catk = 5, .cmag = 2, .cdef = 0.3f, .cres = 0.3f, .chph = 0.6f, .cmph = 0.3f, .chjct = 0.4f, .cfsct = 0.1f,
         .tianfu = "技能:\n伤害增幅+30%\n生命吸取+10%\n"},
        {.id = 20, .name = "冒险者", .hp = 1000, .mp = 200, .atk = 30, .mag = 5, .def = 15, .res = 15, .hph = 10, .mph = 2, .speed = 10, .miaoshu = "普通冒险者",
         .chp = 20, .cmp = 10, .catk = 3, .cmag = 2, .cdef = 1, .cres = 1, .chph = 1, .cmph = 1, .chjct = 0.1f, .cfsct = 0.1f,
         .tianfu = "技能:\n一般路过冒险者\n特点是没有特点\n"},
    };
    // clang-format on
    return biao;
}

}  // namespace

engine::OrderedMap<int32_t, Renwujichushuxingscripts::Renwuzidian> Renwubiao::Jianlirenwuzidian() {
    engine::OrderedMap<int32_t, Renwujichushuxingscripts::Renwuzidian> zidian;
    for (const Hang& h : Biao()) {
        // The arguments are matched by position, and most are int32_t, so two swapped columns
        // would still compile and give heroes the wrong attributes. Check the order against the
        // constructor when adding a column.
        zidian.Set(h.id,
                   Renwujichushuxingscripts::Renwuzidian(h.id, h.name, h.hp, h.mp, h.atk, h.mag, h.def, h.res,
                                                         h.hph, h.mph, h.hjct, h.fsct, h.speed, h.miaoshu));
    }
    return zidian;
}

// Shuxingzhi needs both a base row and a growth row and returns 0 when either is missing. Drawing
// both from the same table keeps a hero from having one without the other.
engine::OrderedMap<int32_t, Renwujichushuxingscripts::Chengzhang> Renwubiao::Jianlichengzhangzidian() {
    engine::OrderedMap<int32_t, Renwujichushuxingscripts::Chengzhang> zidian;
    for (const Hang& h : Biao()) {
        // Eleven floats in a row, again matched by position alone.
        zidian.Set(h.id, Renwujichushuxingscripts::Chengzhang(h.chp, h.cmp, h.catk, h.cmag, h.cdef, h.cres,
                                                              h.chph, h.cmph, h.chjct, h.cfsct, h.cspeed));
    }
    return zidian;
}

// Shuxingjisuan gives up before writing anything if a hero has no entry here, so even a hero
// without a talent needs one.
engine::OrderedMap<int32_t, std::string> Renwubiao::Jianlitianfumiaoshuzidian() {
    engine::OrderedMap<int32_t, std::string> zidian;
    // The map's value type is std::string, so the literal is copied and the catalogue owns its
    // text.
    for (const Hang& h : Biao()) zidian.Set(h.id, h.tianfu);
    return zidian;
}
