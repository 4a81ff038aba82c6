/*
 * Holds the training ground's abilities as a constant table and turns it into a keyed catalogue on
 * request. Biao owns the rows for the life of the program; Jianli walks them in order, fills in
 * what a row leaves out and hands back a new map. Row order matters as much as row content,
 * because the map is filled in that order. The ids match the constants in Nengliid, which saved
 * levels are stored under, so a row may be moved or reworded, but its id has to stay as it is.
 */
#include "homebase/Nenglibiao.h"

#include <optional>
#include <vector>

namespace {

using W = Shijieleixing;

// One row per ability, naming only what sets it apart: uncapped, every hero, every
// world and no awakening unless the row says otherwise. A row without a value format is
// a fixed-text row, whose value line is its description. Hero lists hold Renwuid values.
struct Hang {
    // Must be unique across the table, since it becomes the map key. It is independent of the
    // row's position: 77 is followed by 46. The rows use designated initialisers, which C++
    // accepts only in declaration order, so moving a field in this struct breaks the rows that
    // name it together with a field it has passed.
    int32_t id = 0;
    const char* name = "";
    // States the per-level step in words, while zengliang carries the same step as a number.
    // Nothing ties the two together, so a balance change has to touch both: row 8 says 2% here and
    // holds 2.0f there. In a fixed-text row this is the whole text the player gets, so it must be
    // complete by itself.
    const char* miaoshu = "";
    // The highest level the ability can reach. Together with the step it bounds the total effect:
    // row 8 gives 2% per level with a cap of 10, so 20% at most. One-off abilities such as the
    // immunities use a cap of 1.
    int32_t shangxian = Nengli::Wushangxian;
    // Each row sets this explicitly. A new row that leaves it out would compile and carry a cost
    // of 0.
    int32_t xiaohao = 0;
    // Set on rows with a low cap whose later levels should cost far more. Row 33 has a cost of
    // 1000 and a cap of 3, so n = 1, 2, 3 gives 1000, 4000 and 9000. Rows 10 and 18 share their
    // text, cap and cost but differ in this flag, so the second level of row 10 costs 2000 × 4 =
    // 8000.
    bool zhuanshu = false;  // the cost is Xiaohao × n²
    // The gain per level, in the unit the text shows rather than as a fraction: 1.0f beside a
    // percent sign means 1%, not 100%, and 0.5f means half a percent. Where the format has no
    // percent sign it is a plain amount, such as the 100 heat of row 43 or the one extra passive
    // slot of row 10.
    float zengliang = 0.0f;
    // Format of the value line, with {0} standing for the amount. The world-bound rows use {0}
    // twice, so one number fills both the flat part and the percent part. Null is meaningful: it
    // is what Jianli tests to mark the row as fixed text, so an empty string here would not have
    // the same effect.
    const char* jutimiaoshu = nullptr;
    // Hero 0 is a real value, so {0} limits the ability to that one hero and is not the same as
    // leaving the list empty. Rows 0 and 10 and the world-bound rows 46 to 57 leave it empty.
    std::vector<int32_t> renwu = {};  // empty: every hero
    // A row names a single world. Jianli wraps it in a one-element list, so an ability meant for
    // two particular worlds would need a change of this field's type as well as of that call.
    W shijie = W::Tongyong;
    // Used by rows 38 and 39, which both belong to hero 3 and ask for 1.
    int32_t juexing = 0;
};

// The table is a function-local static: it is built on the first call and not before, so a global
// object in another source file can ask for the catalogue during start-up without depending on
// initialisation order. Later calls return the same vector, and the reference stays valid until
// the program shuts down. New rows belong at the place where they should appear in the lists, not
// at the place their number suggests.
const std::vector<Hang>& Biao() {
    // clang-format off
    static const std::vector<Hang> biao = {
        {.id = 0, .name = "生命强化", .miaoshu = "每1级提高1%生命值", .xiaohao = 50, .zengliang = 1.0f, .jutimiaoshu = "生命+{0}%"},
        {.id = 1, .name = "法力强化", .miaoshu = "每1级提高1%法力值", .xiaohao = 50, .zengliang = 1.0f, .jutimiaoshu = "法力+{0}%", .renwu = {1, 2, 3, 7, 12, 14, 15, 18}},
        {.id = 2, .name = "攻击强化", .miaoshu = "每1级提高1%攻击力", .xiaohao = 50, .zengliang = 1.0f, .jutimiaoshu = "攻击+{0}%", .renwu = {0, 1, 4, 6, 7, 8, 9, 10, 13, 16, 17, 18, 19}},
        {.id = 3, .name = "法术强化", .miaoshu = "每1级提高1%法术强度", .xiaohao = 50, .zengliang = 1.0f, .jutimiaoshu = "法术强度+{0}%", .renwu = {2, 3, 7, 11, 12, 13, 14, 15, 16, 18}},
        {.id = 4, .name = "防御强化", .miaoshu = "每1级提高1%防御", .xiaohao = 70, .zengliang = 1.0f, .jutimiaoshu = "防御+{0}%", .renwu = {0, 1, 5, 6, 7, 8, 9, 10, 13, 16}},
        {.id = 5, .name = "抗性强化", .miaoshu = "每1级提高1%法术抗性", .xiaohao = 70, .zengliang = 1.0f, .jutimiaoshu = "法术抗性+{0}%", .renwu = {0, 1, 3, 5, 6, 7, 8, 9, 10, 12}},
        {.id = 6, .name = "生命恢复强化", .miaoshu = "每1级提高1%生命恢复", .xiaohao = 60, .zengliang = 1.0f, .jutimiaoshu = "生命恢复+{0}%", .renwu = {0, 1, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 16, 18}},
        {.id = 7, .name = "法力恢复强化", .miaoshu = "每1级提高1%法力恢复", .xiaohao = 60, .zengliang = 1.0f, .jutimiaoshu = "法力恢复+{0}%", .renwu = {1, 2, 3, 4, 7, 9, 11, 14, 15}},
        {.id = 8, .name = "暴击率强化", .miaoshu = "每1级提高2%暴击率", .shangxian = 10, .xiaohao = 200, .zengliang = 2.0f, .jutimiaoshu = "暴击率+{0}%", .renwu = {1, 4, 7, 8, 17, 18, 19}},
        {.id = 9, .name = "暴击伤害强化", .miaoshu = "每1级提高5%暴击伤害", .shangxian = 20, .xiaohao = 80, .zengliang = 5.0f, .jutimiaoshu = "暴击伤害+{0}%", .renwu = {1, 4, 6, 7, 8, 17, 19}},
        {.id = 10, .name = "被动强化", .miaoshu = "每1级提高1被动技能上限", .shangxian = 2, .xiaohao = 2000, .zhuanshu = true, .zengliang = 1.0f, .jutimiaoshu = "被动技能上限+{0}"},
        {.id = 11, .name = "攻击下降免疫", .miaoshu = "[攻击力下降]能力无效", .shangxian = 1, .xiaohao = 2000, .renwu = {0, 4, 6, 7, 8, 10, 19}},
        {.id = 12, .name = "法术强度下降免疫", .miaoshu = "[法术强度下降]能力无效", .shangxian = 1, .xiaohao = 2000, .renwu = {0, 2, 3, 10, 11, 13, 14}},
        {.id = 13, .name = "防御下降免疫", .miaoshu = "[防御下降]能力无效", .shangxian = 1, .xiaohao = 2000, .renwu = {0, 5, 10, 16}},
        {.id = 14, .name = "法术抗性下降免疫", .miaoshu = "[法术抗性下降]能力无效", .shangxian = 1, .xiaohao = 2000, .renwu = {0, 3, 5, 6, 10}},
        {.id = 15, .name = "生命恢复下降免疫", .miaoshu = "[生命恢复下降]能力无效", .shangxian = 1, .xiaohao = 2000, .renwu = {0, 4, 6, 7, 8, 10, 18}},
        {.id = 16, .name = "法力恢复下降免疫", .miaoshu = "[法力恢复下降]能力无效", .shangxian = 1, .xiaohao = 2000, .renwu = {0, 4, 6, 10, 14, 15, 18}},
        {.id = 17, .name = "自动治疗", .miaoshu = "每1级提高每3回合0.5%治疗百分比", .shangxian = 10, .xiaohao = 180, .zengliang = 0.5f, .jutimiaoshu = "每3回合治疗百分比+{0}", .renwu = {0}},
        {.id = 18, .name = "更多选择", .miaoshu = "每1级提高1被动技能上限", .shangxian = 2, .xiaohao = 2000, .zengliang = 1.0f, .jutimiaoshu = "被动技能上限+{0}", .renwu = {0}},
        {.id = 19, .name = "持续减免", .miaoshu = "每1级提高2%持续伤害减免", .shangxian = 5, .xiaohao = 500, .zengliang = 2.0f, .jutimiaoshu = "受到的持续伤害减少{0}%", .renwu = {0, 11}},
        {.id = 20, .name = "锋利", .miaoshu = "每1级提高3%物理技能伤害值", .shangxian = 10, .xiaohao = 400, .zengliang = 3.0f, .jutimiaoshu = "技能造成的物理伤害提高{0}%", .renwu = {1}},
        {.id = 21, .name = "斩杀", .miaoshu = "造成伤害时目标每损失1%生命值伤害+2%", .shangxian = 1, .xiaohao = 8000, .renwu = {1}},
        {.id = 22, .name = "魔力特化", .miaoshu = "战斗结束额外获得技能点概率提升为100%", .shangxian = 1, .xiaohao = 4000, .renwu = {2}},
        {.id = 23, .name = "冷却精通", .miaoshu = "所有技能基础冷却时间额外减1", .shangxian = 1, .xiaohao = 3000, .renwu = {2}},
        {.id = 24, .name = "法术精通", .miaoshu = "每1级法术伤害加成+10%", .shangxian = 5, .xiaohao = 1200, .zengliang = 10.0f, .jutimiaoshu = "法术伤害+{0}%", .renwu = {2}},
        {.id = 25, .name = "双生魔女", .miaoshu = "同时拥有双魔女效果", .shangxian = 1, .xiaohao = 15000, .renwu = {3}},
        {.id = 26, .name = "永生", .miaoshu = "每5次战斗结束后获得10[复活]和1[不死]\n当[复活]层数达到100,[不死]层数达到3时不再增加", .shangxian = 1, .xiaohao = 12000, .renwu = {3}},
        {.id = 27, .name = "射击强化", .miaoshu = "每1级普通攻击伤害提高3%", .shangxian = 10, .xiaohao = 240, .zengliang = 3.0f, .jutimiaoshu = "普通攻击伤害+{0}%", .renwu = {4}},
        {.id = 28, .name = "穿透之箭", .miaoshu = "首次攻击和每第三次攻击增加(45%攻击力)伤害", .shangxian = 1, .xiaohao = 3500, .renwu = {4}},
        {.id = 29, .name = "潜伏射击", .miaoshu = "每场战斗首次攻击增加(100%攻击力)伤害", .shangxian = 1, .xiaohao = 8000, .renwu = {4}},
        {.id = 30, .name = "生命恢复", .miaoshu = "每1级每回合恢复0.2%最大生命值", .shangxian = 5, .xiaohao = 800, .zengliang = 0.2f, .jutimiaoshu = "每回合恢复{0}%最大生命值", .renwu = {5}},
        {.id = 31, .name = "愈合", .miaoshu = "每损失1%生命值治疗效果+1%", .shangxian = 1, .xiaohao = 8000, .renwu = {5}},
        {.id = 32, .name = "坚甲", .miaoshu = "护盾额外获得1.5%", .shangxian = 10, .xiaohao = 300, .zengliang = 1.5f, .jutimiaoshu = "护盾额外获得{0}%", .renwu = {6}},
        {.id = 33, .name = "觉醒之力", .miaoshu = "战斗开始时额外获得1层[龙之力]", .shangxian = 3, .xiaohao = 1000, .zhuanshu = true, .zengliang = 1.0f, .jutimiaoshu = "战斗开始时获得{0}层[龙之力]", .renwu = {6}},
        {.id = 34, .name = "神龙之心", .miaoshu = "每回合获得1层[龙之力]", .shangxian = 1, .xiaohao = 5000, .renwu = {6}},
        {.id = 35, .name = "能力解放(耐久)", .miaoshu = "免疫[战斗疲劳]", .shangxian = 1, .xiaohao = 20000, .renwu = {7}},
        {.id = 36, .name = "能力解放(神圣)", .miaoshu = "免疫[诅咒]", .shangxian = 1, .xiaohao = 15000, .renwu = {7}},
        {.id = 37, .name = "能力解放(元素)", .miaoshu = "每1级提高所有元素穿透+1%", .shangxian = 30, .xiaohao = 100, .zengliang = 1.0f, .jutimiaoshu = "所有元素穿透+{0}%", .renwu = {7}},
        {.id = 38, .name = "高级炼金术", .miaoshu = "技能[魔力制作]可制作更多药水", .shangxian = 1, .xiaohao = 15000, .renwu = {3}, .juexing = 1},
        {.id = 39, .name = "能量调和术", .miaoshu = "魔女效果不会产生负面效果", .shangxian = 1, .xiaohao = 12000, .renwu = {3}, .juexing = 1},
        {.id = 40, .name = "战前准备", .miaoshu = "战斗开始时自动装填子弹至上限", .shangxian = 1, .xiaohao = 15000, .renwu = {8}},
        {.id = 41, .name = "扩容弹夹", .miaoshu = "每个弹夹子弹上限+1", .shangxian = 3, .xiaohao = 1000, .zhuanshu = true, .zengliang = 1.0f, .jutimiaoshu = "弹夹子弹上限+{0}", .renwu = {8}},
        {.id = 42, .name = "热能增幅", .miaoshu = "每100热能额外增加0.1%常规属性", .shangxian = 5, .xiaohao = 900, .zengliang = 0.1f, .jutimiaoshu = "每100热能额外增加{0}%常规属性", .renwu = {9}},
        {.id = 43, .name = "炽热", .miaoshu = "热能上限+100", .shangxian = 10, .xiaohao = 300, .zengliang = 100.0f, .jutimiaoshu = "热能上限+{0}", .renwu = {9}},
        {.id = 44, .name = "高温", .miaoshu = "热能上限+10", .xiaohao = 50, .zengliang = 10.0f, .jutimiaoshu = "热能上限+{0}", .renwu = {9}},
        {.id = 45, .name = "热熔", .miaoshu = "热能获取效率+1%", .xiaohao = 100, .zengliang = 1.0f, .jutimiaoshu = "热能获取效率+{0}%", .renwu = {9}},
        {.id = 58, .name = "圣光护体", .miaoshu = "获得[圣盾]回合数-1", .shangxian = 2, .xiaohao = 4000, .zhuanshu = true, .zengliang = 1.0f, .jutimiaoshu = "获得[圣盾]回合数-{0}", .renwu = {10}},
        {.id = 59, .name = "祝福", .miaoshu = "每层[圣光]额外增加1%治疗效果", .shangxian = 5, .xiaohao = 1000, .zengliang = 1.0f, .jutimiaoshu = "每层[圣光]额外增加{0}%治疗效果", .renwu = {11}},
        {.id = 60, .name = "光明之魂", .miaoshu = "免疫[诅咒],提高20%黑暗减免", .shangxian = 1, .xiaohao = 10000, .renwu = {11}},
        {.id = 61, .name = "灵体玩偶", .miaoshu = "每层状态额外造成1%伤害", .shangxian = 5, .xiaohao = 1400, .zengliang = 1.0f, .jutimiaoshu = "每层状态额外造成{0}%伤害", .renwu = {12}},
        {.id = 62, .name = "替身玩偶", .miaoshu = "自身的状态数量也会增加目标受到的伤害", .shangxian = 1, .xiaohao = 15000, .renwu = {12}},
        {.id = 63, .name = "时间之轮", .miaoshu = "战斗结束后,如果自身当前生命值小于战斗开始时的生命值,恢复量变为75%", .shangxian = 1, .xiaohao = 15000, .renwu = {13}},
        {.id = 64, .name = "空间之轮", .miaoshu = "战斗结束后,如果自身当前生命值大于战斗开始时的生命值,下一次战斗开始时立即对所有目标造成减少值的真实伤害", .shangxian = 1, .xiaohao = 12000, .renwu = {13}},
        {.id = 65, .name = "极寒之霜", .miaoshu = "技能每次造成伤害时,额外造成3%的冰冻伤害", .shangxian = 10, .xiaohao = 800, .zengliang = 3.0f, .jutimiaoshu = "技能每次造成伤害时,额外造成{0}%的冰冻伤害", .renwu = {14}},
        {.id = 66, .name = "冰霜", .miaoshu = "每次附加[冻伤]时,层数翻倍", .shangxian = 1, .xiaohao = 12500, .renwu = {14}},
        {.id = 67, .name = "极寒之雪", .miaoshu = "技能每次造成冰冻伤害时,额外造成3%的真实伤害", .shangxian = 10, .xiaohao = 800, .zengliang = 3.0f, .jutimiaoshu = "技能每次造成冰冻伤害时,额外造成{0}%的真实伤害", .renwu = {15}},
        {.id = 68, .name = "雪花之寒", .miaoshu = "战斗开始时获得(2.5%法术强度)的[冰之印]", .shangxian = 20, .xiaohao = 450, .zengliang = 2.5f, .jutimiaoshu = "战斗开始时获得({0}%法术强度)的[冰之印]", .renwu = {15}},
        {.id = 69, .name = "永冻", .miaoshu = "战斗开始时,赋予目标1[寒霜]", .shangxian = 3, .xiaohao = 2500, .zengliang = 1.0f, .jutimiaoshu = "战斗开始时,赋予目标{0}[寒霜]", .renwu = {14}},
        {.id = 70, .name = "雷皇盾", .miaoshu = "每次造成雷电伤害时,额外获得实际伤害3%的护盾", .shangxian = 5, .xiaohao = 1200, .zengliang = 3.0f, .jutimiaoshu = "每次造成雷电伤害时,额外获得实际伤害{0}%的护盾", .renwu = {16}},
        {.id = 71, .name = "能量吸收", .miaoshu = "战斗结束后,剩余护盾的50%恢复生命值", .shangxian = 1, .xiaohao = 13000, .renwu = {16}},
        {.id = 72, .name = "疾风", .miaoshu = "每次行动后,有概率可再次行动,概率取决于速度,一场战斗中可多次触发,每次触发后速度需求提高", .shangxian = 1, .xiaohao = 30000, .renwu = {17}},
        {.id = 73, .name = "撕裂", .miaoshu = "暴击时附加[伤痕]+2,并且附加25%实际伤害的重伤", .shangxian = 1, .xiaohao = 17500, .renwu = {17}},
        {.id = 74, .name = "利爪", .miaoshu = "暴击时,额外附加实际伤害值1%的[流血]", .shangxian = 25, .xiaohao = 325, .zengliang = 1.0f, .jutimiaoshu = "暴击时,额外附加实际伤害值{0}%的[流血]", .renwu = {17}},
        {.id = 75, .name = "万化牌", .miaoshu = "每次抽取特殊状态时,立即触发一次全部效果", .shangxian = 1, .xiaohao = 65000, .renwu = {18}},
        {.id = 76, .name = "夺命之镰", .miaoshu = "生命吸取+0.5%", .shangxian = 50, .xiaohao = 240, .zengliang = 0.5f, .jutimiaoshu = "生命吸取+{0}%", .renwu = {19}},
        {.id = 77, .name = "时空洪流", .miaoshu = "造成伤害时,所有冷却未完成的技能每1回合冷却使本次伤害+0.5%", .shangxian = 1, .xiaohao = 35000, .zengliang = 0.5f, .renwu = {13}},
        {.id = 46, .name = "抗性强化(火)", .miaoshu = "每1级提高1+1%固定火焰抗性", .xiaohao = 100, .zengliang = 1.0f, .jutimiaoshu = "固定火焰抗性+{0}+{0}%", .shijie = W::Chihunxing},
        {.id = 47, .name = "穿透强化(火)", .miaoshu = "每1级提高1+1%固定火焰穿透", .xiaohao = 100, .zengliang = 1.0f, .jutimiaoshu = "固定火焰穿透+{0}+{0}%", .shijie = W::Chihunxing},
        {.id = 48, .name = "抗性强化(毒)", .miaoshu = "每1级提高1+1%固定中毒抗性", .xiaohao = 100, .zengliang = 1.0f, .jutimiaoshu = "固定中毒抗性+{0}+{0}%", .shijie = W::Duzhangxing},
        {.id = 49, .name = "穿透强化(毒)", .miaoshu = "每1级提高1+1%固定中毒穿透", .xiaohao = 100, .zengliang = 1.0f, .jutimiaoshu = "固定中毒穿透+{0}+{0}%", .shijie = W::Duzhangxing},
        {.id = 50, .name = "抗性强化(冰)", .miaoshu = "每1级提高1+1%固定冰冻抗性", .xiaohao = 100, .zengliang = 1.0f, .jutimiaoshu = "固定冰冻抗性+{0}+{0}%", .shijie = W::Shuangqixing},
        {.id = 51, .name = "穿透强化(冰)", .miaoshu = "每1级提高1+1%固定冰冻穿透", .xiaohao = 100, .zengliang = 1.0f, .jutimiaoshu = "固定冰冻穿透+{0}+{0}%", .shijie = W::Shuangqixing},
        {.id = 52, .name = "抗性强化(光)", .miaoshu = "每1级提高1+1%固定光明抗性", .xiaohao = 100, .zengliang = 1.0f, .jutimiaoshu = "固定光明抗性+{0}+{0}%", .shijie = W::Guanghuixing},
        {.id = 53, .name = "穿透强化(光)", .miaoshu = "每1级提高1+1%固定光明穿透", .xiaohao = 100, .zengliang = 1.0f, .jutimiaoshu = "固定光明穿透+{0}+{0}%", .shijie = W::Guanghuixing},
        {.id = 54, .name = "抗性强化(暗)", .miaoshu = "每1级提高1+1%固定黑暗抗性", .xiaohao = 100, .zengliang = 1.0f, .jutimiaoshu = "固定黑暗抗性+{0}+{0}%", .shijie = W::Anyingxing},
        {.id = 55, .name = "穿透强化(暗)", .miaoshu = "每1级提高1+1%固定黑暗穿透", .xiaohao = 100, .zengliang = 1.0f, .jutimiaoshu = "固定黑暗穿透+{0}+{0}%", .shijie = W::Anyingxing},
        {.id = 56, .name = "抗性强化(雷)", .miaoshu = "每1级提高1+1%固定雷电抗性", .xiaohao = 100, .zengliang = 1.0f, .jutimiaoshu = "固定雷电抗性+{0}+{0}%", .shijie = W::Leitingxing},
        {.id = 57, .name = "穿透强化(雷)", .miaoshu = "每1级提高1+1%固定雷电穿透", .xiaohao = 100, .zengliang = 1.0f, .jutimiaoshu = "固定雷电穿透+{0}+{0}%", .shijie = W::Leitingxing},
    };
    // clang-format on
    return biao;
}

}  // namespace

// Returns the map by value, so each caller owns its catalogue and can change entries without
// affecting the table or another caller's copy. The whole table is converted again on each call,
// so a caller that needs it often should keep the result.
engine::OrderedMap<int32_t, Nengli> Nenglibiao::Jianli() {
    engine::OrderedMap<int32_t, Nengli> zidian;
    for (const Hang& h : Biao()) {
        // The missing format alone decides this, not the amount. Row 77 has an amount of 0.5 but
        // no format, so it counts as fixed text, and its 0.5 is still passed on below.
        const bool guding = h.jutimiaoshu == nullptr;
        // Translates the table's shorthand into constructor arguments. An empty hero list becomes
        // nullopt, so "every hero" stays distinct from a list without entries; a filled list is
        // copied, leaving the table untouched. A missing format becomes an empty string, which
        // keeps a null pointer from reaching Nengli. The literal 0 has no column in the table and
        // is the same for each row. Arguments are matched by position, and several neighbours are
        // plain integers, so a swapped pair would compile without complaint.
        zidian.Set(h.id,
                   Nengli(h.id, h.name, h.miaoshu, 0, h.shangxian, h.xiaohao,
                          h.renwu.empty() ? std::nullopt : std::optional(h.renwu), h.zhuanshu, h.juexing,
                          guding ? "" : h.jutimiaoshu, h.zengliang, guding, std::vector<W>{h.shijie}));
    }
    return zidian;
}
