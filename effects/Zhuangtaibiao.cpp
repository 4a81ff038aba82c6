#include "effects/Zhuangtaibiao.h"

#include <string>
#include <vector>

namespace {

using C = Chufa;
using D = Zhuangtaidiejia;
using P = Zhengfubuff;
using Q = Zhuangtaiqingchufangshi;
using S = Shanghaileixing;
using T = Wenbenxianshi;
using Y = Zhuangtaiyongjiu;

// One row: what sets a status kind apart. Everything else a row holds is the same for
// all kinds (no stacks or duration yet, dispellable, no source, nothing recorded).
struct Hang {
    int32_t id;
    const char* name;
    Zhengfubuff zhengfubuff;
    Wenbenxianshi wenbenxianshi;
    bool buxianshiwenben;
    bool chixu;  // stack-based: the duration does not tick down
    Zhuangtaidiejia zhuangtaidiejia;
    Zhuangtaiyongjiu yongjiu;
    Shanghaileixing shanghaileixing;
    std::vector<Chufa> zhuangtaichufa;
    std::vector<Zhuangtaiqingchufangshi> zhuangtaiqingchufangshi;
    const char* miaoshu;
};

// In ascending id order: the catalogue is walked in the order it was built. Merge rule,
// fate and type Moren / Wushuxing are stored as such; adding a status resolves them.
const std::vector<Hang>& Biao() {
    // clang-format off
    static const std::vector<Hang> biao = {
        {0, "战斗疲劳", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Xingdongjieshu}, {Q::Mag},
         "每回合结束时减少生命恢复和伤害减免"},
        {1, "中毒", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Du, {C::Xingdongjieshu}, {Q::Mag, Q::Kequsan},
         "每回合结束时造成中毒伤害,伤害无视护盾,触发后减少层数"},
        {2, "冻伤", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Bing, {C::Xingdongjieshu}, {Q::Mag, Q::Kequsan},
         "每回合结束时造成冰冻伤害,触发后减少层数"},
        {3, "燃烧", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Huo, {C::Xingdongjieshu}, {Q::Mag, Q::Kequsan},
         "每回合结束时造成火焰伤害,触发后减少层数"},
        {4, "流血", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wuli, {C::Xingdongjieshu}, {Q::Mag, Q::Kequsan},
         "每回合结束时造成物理伤害,伤害无视护盾,目标当前生命值越低伤害越高,触发后减少层数"},
        {5, "魔法盾", P::Zhengmianbuff, T::Time, false, false, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "提高法术抗性"},
        {6, "缠绕", P::Fumianbuff, T::Time, false, false, D::Moren, Y::Moren, S::Wushuxing, {C::Gongji}, {Q::Time, Q::Kequsan},
         "攻击时自身受到物理伤害,层数越多伤害越高,行动后减少3层"},
        {7, "不死", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Siwang}, {Q::Mag},
         "受到致命伤害时时保留1生命值,触发后减少层数"},
        {8, "冰冻领域(弃用)", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Mag, Q::Kequsan},
         "每回合为目标添加冻伤"},
        {9, "冰冻(弃用)", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Mag, Q::Kequsan},
         "受到效果的技能无法使用"},
        {10, "狂暴", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Mag},
         "提升伤害、暴击率,提高受到的伤害"},
        {11, "圣光", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Gongji}, {Q::Mag, Q::Kequsan},
         "每层提高1%对[不死]敌人造成的伤害,如果是光明伤害,加成提升为每层提高10%"},
        {12, "模块", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Mag, Q::Kequsan},
         "已经装载的模块数量"},
        {13, "机械化", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Mag, Q::Kequsan},
         "免疫[流血]"},
        {14, "饥饿", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Xingdongjieshu}, {Q::Mag, Q::Kequsan},
         "持续减少精神值和体力值"},
        {15, "脱水", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Xingdongjieshu}, {Q::Mag, Q::Kequsan},
         "持续减少精神值和体力值"},
        {16, "混乱", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Mag, Q::Kequsan},
         "精神恍惚,目标混乱"},
        {17, "疲劳", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Huihekaishi}, {Q::Mag, Q::Kequsan},
         "持续减少精神值并添加[战斗疲劳]"},
        {18, "诅咒", P::Fumianbuff, T::Mag, false, false, D::Moren, Y::Moren, S::Wushuxing, {C::Zhiliao}, {Q::Time, Q::Kequsan},
         "治疗效果减少99%"},
        {19, "封印", P::Fumianbuff, T::Time, false, false, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "战斗中被动技能无法生效"},
        {20, "格挡反击", P::Zhengmianbuff, T::Mag, false, false, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "降低本回合受到的伤害"},
        {21, "血怒", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Gongji}, {Q::Mag, Q::Kequsan},
         "触发攻击效果时消耗生命值额外附加物理伤害"},
        {22, "强化", P::Zhengmianbuff, T::Time, false, false, D::Moren, Y::Moren, S::Wushuxing, {C::Zhandoukaishi}, {Q::Time, Q::Kequsan},
         "提高伤害增幅和伤害减免"},
        {23, "再生", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Xingdongjieshu}, {Q::Mag, Q::Kequsan},
         "每回合结束时恢复生命值,触发后减少层数"},
        {24, "复活", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Siwang}, {Q::Mag, Q::Kequsan},
         "受到致命伤害时每层恢复<color=#3FA941>(1%最大生命值)</color>并消耗等量的[层数]"},
        {25, "失控", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Mag, Q::Kequsan},
         "提升伤害、暴击率,提高受到的伤害"},
        {26, "白魔女", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Mag},
         "治疗效果+40%,伤害增幅-20%"},
        {27, "黑魔女", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Mag},
         "伤害增幅+40%,伤害减免-20%"},
        {28, "龙之力", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Mag, Q::Kequsan},
         "每层增加5%伤害增幅"},
        {29, "龙形态", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Xingdongjieshu}, {Q::Mag, Q::Kequsan},
         "每回合结束时获得1层[龙之力]"},
        {30, "强力射击", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji, C::Gongji}, {Q::Mag, Q::Kequsan},
         "触发攻击效果时消耗法力值额外附加物理伤害"},
        {31, "虚弱", P::Fumianbuff, T::Time, false, false, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "降低伤害增幅"},
        {32, "生命回流", P::Zhengmianbuff, T::Time, false, false, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "增加伤害减免和治疗效果"},
        {33, "首领强化", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Mag, Q::Kequsan},
         "提升全属性"},
        {34, "攻击下降", P::Fumianbuff, T::Time, false, false, D::Time, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "降低攻击力"},
        {35, "攻击上升", P::Zhengmianbuff, T::Time, false, false, D::Time, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "提高攻击力"},
        {36, "法术强度下降", P::Fumianbuff, T::Time, false, false, D::Time, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "降低法术强度"},
        {37, "法术强度上升", P::Zhengmianbuff, T::Time, false, false, D::Time, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "提高法术强度"},
        {38, "防御下降", P::Fumianbuff, T::Time, false, false, D::Time, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "降低防御"},
        {39, "防御上升", P::Zhengmianbuff, T::Time, false, false, D::Time, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "提高防御"},
        {40, "法术抗性下降", P::Fumianbuff, T::Time, false, false, D::Time, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "降低法术抗性"},
        {41, "法术抗性上升", P::Zhengmianbuff, T::Time, false, false, D::Time, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "提高法术抗性"},
        {42, "伤害下降", P::Fumianbuff, T::Time, false, false, D::Time, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "降低伤害增幅"},
        {43, "伤害上升", P::Zhengmianbuff, T::Time, false, false, D::Time, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "提高伤害增幅"},
        {44, "免伤下降", P::Fumianbuff, T::Time, false, false, D::Time, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "降低伤害减免"},
        {45, "免伤上升", P::Zhengmianbuff, T::Time, false, false, D::Time, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "提高伤害减免"},
        {46, "偷袭(弃用)", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Mag, Q::Kequsan},
         "本回合暴击率+100%"},
        {47, "濒死(弃用)", P::Pingheng, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Mag, Q::Kequsan},
         "还有一口气,还能救一下"},
        {48, "熔化", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Huo, {C::Xingdongjieshu}, {Q::Mag, Q::Kequsan},
         "每回合结束时造成燃烧伤害,层数不会随回合减少"},
        {49, "物理攻击", P::Zhengmianbuff, T::Mag, false, true, D::MagZuidazhi, Y::Moren, S::Wushuxing, {C::Gongji}, {Q::Mag, Q::Kequsan},
         "下一次额外造成(层数)的物理伤害"},
        {50, "法术攻击", P::Zhengmianbuff, T::Mag, false, true, D::MagZuidazhi, Y::Moren, S::Wushuxing, {C::Gongji}, {Q::Mag, Q::Kequsan},
         "下一次额外造成(层数)的法术伤害"},
        {51, "真实攻击", P::Zhengmianbuff, T::Mag, false, true, D::MagZuidazhi, Y::Moren, S::Wushuxing, {C::Gongji}, {Q::Mag, Q::Kequsan},
         "下一次额外造成(层数)的真实伤害"},
        {52, "眩晕", P::Fumianbuff, T::Time, false, false, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "无法行动,受到控制后,控制抗性临时提高"},
        {53, "冰冻", P::Fumianbuff, T::Time, false, false, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "无法行动,受到控制后,控制抗性临时提高"},
        {54, "电疗", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Leidian, {C::Xingdongjieshu}, {Q::Mag, Q::Kequsan},
         "每回合结束时造成雷电伤害,伤害无视护盾,触发后减少层数"},
        {55, "充能(弃用)", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Mag, Q::Kequsan},
         "造成雷电伤害时额外造成(层数)的法术伤害,触发后减少层数"},
        {56, "过载(弃用)", P::Pingheng, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Mag, Q::Kequsan},
         "造成伤害时对自己和敌方额外造成(层数)的真实伤害,"},
        {57, "重伤", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Zhiliao, C::Xingdongjieshu}, {Q::Mag, Q::Kequsan},
         "受到的治疗值减少(层数),每回合减少层数"},
        {58, "虚幻伤害", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Shoudaoshanghai}, {Q::Mag, Q::Kequsan},
         "[层数]大于当前生命时造成等量生命流失,触发或战斗结束后清空层数"},
        {59, "充沛(弃用)", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Mag, Q::Kequsan},
         "状态充沛,造成最终伤害+10%,四种基本状态上限越高提升越多"},
        {60, "沉默", P::Fumianbuff, T::Time, false, false, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "存在效果时主动技能无法使用"},
        {61, "缴械", P::Fumianbuff, T::Time, false, false, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "存在效果时普通攻击或带有[攻击效果]的主动技能无法使用"},
        {62, "怒火", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Gongji}, {Q::Mag, Q::Kequsan},
         "造成伤害时增加(层数)的伤害,触发后减少层数"},
        {63, "愤怒", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Gongji}, {Q::Mag, Q::Kequsan},
         "造成伤害时增加(层数)的伤害,触发后增加[怒火]"},
        {64, "脆弱", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Shoudaoshanghai}, {Q::Mag, Q::Kequsan},
         "受到伤害时增加(层数)的伤害,触发后减少层数"},
        {65, "恐惧", P::Fumianbuff, T::Time, false, false, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "造成伤害时伤害波动只会造成最低伤害"},
        {66, "治疗抑制", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Zhiliao}, {Q::Mag, Q::Kequsan},
         "受到的治疗值减少(层数)"},
        {67, "加速", P::Zhengmianbuff, T::Time, false, false, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "提高速度"},
        {68, "迟缓", P::Fumianbuff, T::Time, false, false, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Time, Q::Kequsan},
         "降低速度"},
        {69, "魔气侵蚀", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Xingdongjieshu}, {Q::Mag, Q::Kequsan},
         "每回合损失(2%最大生命值)的生命值,战斗时间越长损失越多,可以被护盾阻挡,战斗结束后重置"},
        {70, "慢性毒素", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Chixu, S::Du, {C::Zhandoukaishi, C::Xingdongjieshu, C::Zhandoujieshu}, {Q::Mag, Q::Kequsan},
         "每回合结束时造成(10%层数)的毒伤害,随回合增加伤害逐渐增加,战斗结束后减少5%"},
        {71, "伤痕", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Mag, Q::Kequsan},
         "每1层[伤痕]提高2%[流血]的持续伤害和2%[脆弱]的额外伤害"},
        {72, "治愈", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Xingdongjieshu}, {Q::Mag, Q::Kequsan},
         "每回合结束时恢复生命值,层数不会随回合减少"},
        {73, "虚幻生命", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Mag},
         "所有[虚幻护盾]被击破时自身扣除等量生命,触发或[虚幻护盾]全部消失后清空层数"},
        {74, "生命恢复", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Xingdongjieshu}, {Q::Mag, Q::Kequsan},
         "每回合结束时减少20%总层数并恢复等量生命值"},
        {75, "法力恢复", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Xingdongjieshu}, {Q::Mag, Q::Kequsan},
         "每回合结束时减少20%总层数并恢复等量法力值"},
        {76, "延迟伤害", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Xingdongjieshu}, {Q::Mag, Q::Kequsan},
         "每回合结束时减少10%总层数并减少等量生命值,击杀单位后移除剩余效果"},
        {77, "脆弱加深", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Mag, Q::Kequsan},
         "目标触发[脆弱]时额外造成[层数]的伤害"},
        {78, "强效脆弱", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Mag, Q::Kequsan},
         "目标触发[脆弱]时不会减少层数,触发后减少1层"},
        {79, "火之印", P::Zhengmianbuff, T::Mag, false, false, D::Moren, Y::Moren, S::Huo, {C::Liji}, {Q::Mag, Q::Kequsan},
         "提高火焰伤害"},
        {80, "冰之印", P::Zhengmianbuff, T::Mag, false, false, D::Moren, Y::Moren, S::Bing, {C::Liji}, {Q::Mag, Q::Kequsan},
         "提高冰冻伤害"},
        {81, "雷之印", P::Zhengmianbuff, T::Mag, false, false, D::Moren, Y::Moren, S::Leidian, {C::Liji}, {Q::Mag, Q::Kequsan},
         "提高雷电伤害"},
        {82, "毒之印", P::Zhengmianbuff, T::Mag, false, false, D::Moren, Y::Moren, S::Du, {C::Liji}, {Q::Mag, Q::Kequsan},
         "提高中毒伤害"},
        {83, "暗之印", P::Zhengmianbuff, T::Mag, false, false, D::Moren, Y::Moren, S::Heian, {C::Liji}, {Q::Mag, Q::Kequsan},
         "提高黑暗伤害"},
        {84, "光之印", P::Zhengmianbuff, T::Mag, false, false, D::Moren, Y::Moren, S::Guangming, {C::Liji}, {Q::Mag, Q::Kequsan},
         "提高光明伤害"},
        {85, "幻光坚盾", P::Zhengmianbuff, T::Mag, false, false, D::Moren, Y::Moren, S::Guangming, {C::Shoudaoshanghai}, {Q::Mag, Q::Kequsan},
         "受到伤害后本次伤害降低<color=#5E13D2>(50%适应加成)</color>+<color=#3FA941>(5%最大生命值)</color>并消耗1层"},
        {86, "光能侵蚀", P::Fumianbuff, T::Time, false, false, D::Time, Y::Moren, S::Guangming, {C::Xingdongjieshu}, {Q::Time, Q::Kequsan},
         "每回合结束时造成<color=#5E13D2>(25%适应加成)</color>的光明伤害,每次触发为攻击者添加一层[圣光],并且后续该伤害+20%"},
        {87, "圣盾", P::Zhengmianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Shoudaoshanghai}, {Q::Mag, Q::Kequsan},
         "受到伤害时消耗1层抵消本次全部伤害"},
        {88, "魔力侵蚀", P::Fumianbuff, T::Time, false, false, D::Timechongzhi, Y::Moren, S::Fashu, {C::Xingdongjieshu}, {Q::Time, Q::Kequsan},
         "每回合结束时造成<color=#0066FF>(5%最大法力值)</color>的法术伤害"},
        {89, "炽焰", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Mag, Q::Kequsan},
         "存在期间触发[燃烧]不会减少层数"},
        {90, "寒霜", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Mag, Q::Kequsan},
         "存在期间触发[冻伤]不会减少层数"},
        {91, "红桃", P::Pingheng, T::Moren, true, true, D::Moren, Y::Qingkong, S::Wushuxing, {C::Liji, C::Zhandoukaishi}, {Q::Wu},
         "持续期间每场战斗开始时,对目标造成自身<color=#3FA941>(20%最大生命值)</color>的真实伤害"},
        {92, "黑桃", P::Pingheng, T::Moren, true, true, D::Moren, Y::Qingkong, S::Wushuxing, {C::Liji, C::Zhandoukaishi}, {Q::Wu},
         "持续期间每场战斗开始时,对目标添加[免伤下降]"},
        {93, "方块", P::Pingheng, T::Moren, true, true, D::Moren, Y::Qingkong, S::Wushuxing, {C::Liji, C::Zhandoukaishi}, {Q::Wu},
         "持续期间每场战斗开始时,获得(100%已损失生命值)的护盾(6回合)"},
        {94, "梅花", P::Pingheng, T::Moren, true, true, D::Moren, Y::Qingkong, S::Wushuxing, {C::Liji, C::Zhandoukaishi}, {Q::Wu},
         "持续期间每场战斗开始时,眩晕目标3回合"},
        {95, "引雷", P::Fumianbuff, T::Mag, false, true, D::Moren, Y::Moren, S::Wushuxing, {C::Liji}, {Q::Kequsan},
         "达到6层时,立即受到(20%最大生命值)的雷电伤害"},
        {96, "雷电护体", P::Zhengmianbuff, T::Time, false, false, D::Moren, Y::Moren, S::Wushuxing, {C::Liji, C::Shoudaoshanghai}, {Q::Time, Q::Kequsan},
         "受到的伤害减少80%,受到攻击时对攻击者造成雷电伤害并附加1层[引雷]"},
        {97, "星蚀", P::Fumianbuff, T::Time, false, false, D::Moren, Y::Moren, S::Heian, {C::Xingdongjieshu}, {Q::Time, Q::Kequsan},
         "每回合造成(100%防御)的黑暗伤害"},
    };
    // clang-format on
    return biao;
}

}  // namespace

engine::OrderedMap<int32_t, Zhuangtai> Zhuangtaibiao::Jianli() {
    engine::OrderedMap<int32_t, Zhuangtai> zidian;
    for (const Hang& h : Biao()) {
        zidian.Set(h.id, Zhuangtai(h.id, 0, 0, h.chixu, h.yongjiu, h.buxianshiwenben, h.name, h.miaoshu,
                                   h.zhuangtaidiejia, 0, 0, 0, true, false, h.zhengfubuff, h.wenbenxianshi,
                                   h.shanghaileixing, false, h.zhuangtaichufa, h.zhuangtaiqingchufangshi));
    }
    return zidian;
}
