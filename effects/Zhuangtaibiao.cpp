/*
 * Builds the catalogue of status definitions that the rest of the program looks up by id. The data
 * sits in one constant table, made on the first use of Biao and shared by later calls. Jianli
 * walks that table from top to bottom, turns each row into a Zhuangtaicanshu, constructs a
 * Zhuangtai from it and stores it under the row's id. A field that a row leaves out comes from the
 * default in Hang, so changing a default there changes each row that is silent about it. Row order
 * matters, because it becomes the order of the finished catalogue.
 */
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

// One row per status kind, naming only what sets it apart from a fresh status; everything
// else is the same for all kinds (no stacks or duration yet, dispellable, no source,
// nothing recorded).
struct Hang {
    // Serves twice in Jianli: as the key in the map and as the id inside the record, so the two
    // cannot disagree. The rows run from 0 to 97 without a gap, which makes a row's id equal to
    // its position in the table. A new row belongs at the end with id 98; a row that left the id
    // out would take 0 and claim the same key as the first row.
    int32_t id = 0;
    // Points at a string literal, which lives as long as the program, so the row owns nothing and
    // needs no cleanup. Descriptions refer to other statuses by this text in square brackets: row
    // 13 mentions [流血], the name of row 4, and row 89 mentions [燃烧], the name of row 3. Nothing
    // here links the two, so renaming a status means searching the miaoshu texts for the old name
    // as well.
    const char* name = "";
    // Every row names this one, so the default is only a fallback for a row that forgets it.
    // Pingheng is used by 47, 56 and the four card rows 91 to 94; all other rows are either
    // Fumianbuff or Zhengmianbuff. The choice is made per row and does not follow from the other
    // fields: 10 raises both the damage dealt and the damage taken according to its text, and is
    // still filed as Zhengmianbuff.
    Zhengfubuff zhengfubuff = Zhengfubuff::Moren;
    // Cannot be derived from chixu, which is why it is a field of its own. Each row with Time here
    // also sets chixu to false, but the reverse does not hold: 18, 20 and 79 to 85 set chixu to
    // false and still show Mag. Rows 91 to 94 leave it at Moren, and those same rows set
    // buxianshiwenben to true.
    Wenbenxianshi wenbenxianshi = Wenbenxianshi::Moren;
    // True only for rows 91 to 94, the ones that also give no wenbenxianshi. It is a separate flag
    // and not a further value of wenbenxianshi, so a row can carry either setting without the
    // other. Since the default is false, a new row keeps its text unless it asks otherwise.
    bool buxianshiwenben = false;
    // A row for a timed status has to switch this off itself. Each row that lists Q::Time as a
    // clear condition does so; with the default left in place, its duration would stand still
    // while the status waited for that condition. Compare row 1, which keeps true and clears by
    // Q::Mag, with row 5, which sets false and clears by Q::Time. Rows 79 to 85 show that false
    // does not force Q::Time: they tick down and list Q::Mag.
    bool chixu = true;  // stack-based: the duration does not tick down
    // The default has to be written out, because Moren is 6 in this enum while 0 is Qiangdudiejia:
    // a zero-initialised field would name a real merge rule instead of leaving the choice open.
    // Only 17 rows decide for themselves. Rows 34 to 45 and 86 take Time, 49 to 51 take
    // MagZuidazhi, and 88 takes Timechongzhi.
    Zhuangtaidiejia zhuangtaidiejia = Zhuangtaidiejia::Moren;
    // Also has a say in merging, since the merge rule applies between statuses of the same id and
    // the same fate; a different value here therefore changes which statuses meet, not just what
    // happens after a fight. Row 70 uses Chixu and rows 91 to 94 use Qingkong, while the others
    // stay at Moren. The enumerator Chixu has nothing to do with the bool chixu above: row 70 is
    // stack-based by that flag's default and gets its fate from this field alone.
    Zhuangtaiyongjiu yongjiu = Zhuangtaiyongjiu::Moren;
    // Named where the status itself is tied to one type, for instance Du for 1, 70 and 82, or Huo
    // for 3, 48 and 79. A text that speaks of damage does not imply an entry here: 49 adds
    // physical damage to the next hit, yet keeps Wushuxing. Such a row goes into the catalogue
    // with Wushuxing, so code that reads the catalogue directly must expect that value.
    Shanghaileixing shanghaileixing = Shanghaileixing::Wushuxing;
    // A list, because one status may have to act at several moments. Row 57 lists Zhiliao to cut
    // the healing received and Xingdongjieshu to lose stacks each round; row 70 needs three
    // entries, for the start of a fight, the end of an action and the end of a fight. A list given
    // in a row replaces the default and does not extend it, so row 30 holds exactly Liji and
    // Gongji, with no Moren among them.
    std::vector<Chufa> zhuangtaichufa = {Chufa::Moren};
    // Any single entry is enough to clear the status, so adding one makes it easier to lose and
    // never harder. Most rows pair Mag or Time with Kequsan. Rows 0, 7, 10, 26, 27 and 73 list Mag
    // alone, 95 lists Kequsan alone, and 91 to 94 list Wu alone. As with the triggers, a list in a
    // row replaces the default entirely, so a condition that should stay must be repeated.
    std::vector<Zhuangtaiqingchufangshi> zhuangtaiqingchufangshi = {Zhuangtaiqingchufangshi::Moren};
    // Text only, and the numbers in it drive nothing here. Row 28 promises 5% per stack and row 6
    // a loss of 3 stacks, but a row has no numeric field besides id, so editing the text does not
    // change the effect, and a changed effect needs its text edited by hand. Some texts, such as
    // 24 and 85, carry colour tags that must stay paired. Words in round brackets such as (层数) are
    // passed on exactly as written; no value is filled in at this point.
    const char* miaoshu = "";
};

// In ascending id order: the catalogue is walked in the order it was built. Merge rule,
// fate and type Moren / Wushuxing are stored as such; adding a status resolves them.
const std::vector<Hang>& Biao() {
    // clang-format off
    static const std::vector<Hang> biao = {
        {.id = 0, .name = "战斗疲劳", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Xingdongjieshu}, .zhuangtaiqingchufangshi = {Q::Mag}, .miaoshu = "每回合结束时减少生命恢复和伤害减免"},
        {.id = 1, .name = "中毒", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .shanghaileixing = S::Du, .zhuangtaichufa = {C::Xingdongjieshu}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "每回合结束时造成中毒伤害,伤害无视护盾,触发后减少层数"},
        {.id = 2, .name = "冻伤", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .shanghaileixing = S::Bing, .zhuangtaichufa = {C::Xingdongjieshu}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "每回合结束时造成冰冻伤害,触发后减少层数"},
        {.id = 3, .name = "燃烧", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .shanghaileixing = S::Huo, .zhuangtaichufa = {C::Xingdongjieshu}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "每回合结束时造成火焰伤害,触发后减少层数"},
        {.id = 4, .name = "流血", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .shanghaileixing = S::Wuli, .zhuangtaichufa = {C::Xingdongjieshu}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "每回合结束时造成物理伤害,伤害无视护盾,目标当前生命值越低伤害越高,触发后减少层数"},
        {.id = 5, .name = "魔法盾", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "提高法术抗性"},
        {.id = 6, .name = "缠绕", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaichufa = {C::Gongji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "攻击时自身受到物理伤害,层数越多伤害越高,行动后减少3层"},
        {.id = 7, .name = "不死", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Siwang}, .zhuangtaiqingchufangshi = {Q::Mag}, .miaoshu = "受到致命伤害时时保留1生命值,触发后减少层数"},
        {.id = 8, .name = "冰冻领域(弃用)", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "每回合为目标添加冻伤"},
        {.id = 9, .name = "冰冻(弃用)", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "受到效果的技能无法使用"},
        {.id = 10, .name = "狂暴", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag}, .miaoshu = "提升伤害、暴击率,提高受到的伤害"},
        {.id = 11, .name = "圣光", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Gongji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "每层提高1%对[不死]敌人造成的伤害,如果是光明伤害,加成提升为每层提高10%"},
        {.id = 12, .name = "模块", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "已经装载的模块数量"},
        {.id = 13, .name = "机械化", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "免疫[流血]"},
        {.id = 14, .name = "饥饿", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Xingdongjieshu}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "持续减少精神值和体力值"},
        {.id = 15, .name = "脱水", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Xingdongjieshu}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "持续减少精神值和体力值"},
        {.id = 16, .name = "混乱", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "精神恍惚,目标混乱"},
        {.id = 17, .name = "疲劳", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Huihekaishi}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "持续减少精神值并添加[战斗疲劳]"},
        {.id = 18, .name = "诅咒", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .chixu = false, .zhuangtaichufa = {C::Zhiliao}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "治疗效果减少99%"},
        {.id = 19, .name = "封印", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "战斗中被动技能无法生效"},
        {.id = 20, .name = "格挡反击", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .chixu = false, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "降低本回合受到的伤害"},
        {.id = 21, .name = "血怒", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Gongji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "触发攻击效果时消耗生命值额外附加物理伤害"},
        {.id = 22, .name = "强化", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaichufa = {C::Zhandoukaishi}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "提高伤害增幅和伤害减免"},
        {.id = 23, .name = "再生", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Xingdongjieshu}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "每回合结束时恢复生命值,触发后减少层数"},
        {.id = 24, .name = "复活", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Siwang}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "受到致命伤害时每层恢复<color=#3FA941>(1%最大生命值)</color>并消耗等量的[层数]"},
        {.id = 25, .name = "失控", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "提升伤害、暴击率,提高受到的伤害"},
        {.id = 26, .name = "白魔女", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag}, .miaoshu = "治疗效果+40%,伤害增幅-20%"},
        {.id = 27, .name = "黑魔女", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag}, .miaoshu = "伤害增幅+40%,伤害减免-20%"},
        {.id = 28, .name = "龙之力", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "每层增加5%伤害增幅"},
        {.id = 29, .name = "龙形态", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Xingdongjieshu}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "每回合结束时获得1层[龙之力]"},
        {.id = 30, .name = "强力射击", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji, C::Gongji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "触发攻击效果时消耗法力值额外附加物理伤害"},
        {.id = 31, .name = "虚弱", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "降低伤害增幅"},
        {.id = 32, .name = "生命回流", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "增加伤害减免和治疗效果"},
        {.id = 33, .name = "首领强化", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "提升全属性"},
        {.id = 34, .name = "攻击下降", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaidiejia = D::Time, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "降低攻击力"},
        {.id = 35, .name = "攻击上升", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaidiejia = D::Time, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "提高攻击力"},
        {.id = 36, .name = "法术强度下降", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaidiejia = D::Time, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "降低法术强度"},
        {.id = 37, .name = "法术强度上升", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaidiejia = D::Time, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "提高法术强度"},
        {.id = 38, .name = "防御下降", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaidiejia = D::Time, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "降低防御"},
        {.id = 39, .name = "防御上升", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaidiejia = D::Time, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "提高防御"},
        {.id = 40, .name = "法术抗性下降", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaidiejia = D::Time, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "降低法术抗性"},
        {.id = 41, .name = "法术抗性上升", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaidiejia = D::Time, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "提高法术抗性"},
        {.id = 42, .name = "伤害下降", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaidiejia = D::Time, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "降低伤害增幅"},
        {.id = 43, .name = "伤害上升", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaidiejia = D::Time, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "提高伤害增幅"},
        {.id = 44, .name = "免伤下降", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaidiejia = D::Time, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "降低伤害减免"},
        {.id = 45, .name = "免伤上升", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaidiejia = D::Time, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "提高伤害减免"},
        {.id = 46, .name = "偷袭(弃用)", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "本回合暴击率+100%"},
        {.id = 47, .name = "濒死(弃用)", .zhengfubuff = P::Pingheng, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "还有一口气,还能救一下"},
        {.id = 48, .name = "熔化", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .shanghaileixing = S::Huo, .zhuangtaichufa = {C::Xingdongjieshu}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "每回合结束时造成燃烧伤害,层数不会随回合减少"},
        {.id = 49, .name = "物理攻击", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaidiejia = D::MagZuidazhi, .zhuangtaichufa = {C::Gongji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "下一次额外造成(层数)的物理伤害"},
        {.id = 50, .name = "法术攻击", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaidiejia = D::MagZuidazhi, .zhuangtaichufa = {C::Gongji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "下一次额外造成(层数)的法术伤害"},
        {.id = 51, .name = "真实攻击", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaidiejia = D::MagZuidazhi, .zhuangtaichufa = {C::Gongji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "下一次额外造成(层数)的真实伤害"},
        {.id = 52, .name = "眩晕", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "无法行动,受到控制后,控制抗性临时提高"},
        {.id = 53, .name = "冰冻", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "无法行动,受到控制后,控制抗性临时提高"},
        {.id = 54, .name = "电疗", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .shanghaileixing = S::Leidian, .zhuangtaichufa = {C::Xingdongjieshu}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "每回合结束时造成雷电伤害,伤害无视护盾,触发后减少层数"},
        {.id = 55, .name = "充能(弃用)", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "造成雷电伤害时额外造成(层数)的法术伤害,触发后减少层数"},
        {.id = 56, .name = "过载(弃用)", .zhengfubuff = P::Pingheng, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "造成伤害时对自己和敌方额外造成(层数)的真实伤害,"},
        {.id = 57, .name = "重伤", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Zhiliao, C::Xingdongjieshu}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "受到的治疗值减少(层数),每回合减少层数"},
        {.id = 58, .name = "虚幻伤害", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Shoudaoshanghai}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "[层数]大于当前生命时造成等量生命流失,触发或战斗结束后清空层数"},
        {.id = 59, .name = "充沛(弃用)", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "状态充沛,造成最终伤害+10%,四种基本状态上限越高提升越多"},
        {.id = 60, .name = "沉默", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "存在效果时主动技能无法使用"},
        {.id = 61, .name = "缴械", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "存在效果时普通攻击或带有[攻击效果]的主动技能无法使用"},
        {.id = 62, .name = "怒火", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Gongji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "造成伤害时增加(层数)的伤害,触发后减少层数"},
        {.id = 63, .name = "愤怒", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Gongji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "造成伤害时增加(层数)的伤害,触发后增加[怒火]"},
        {.id = 64, .name = "脆弱", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Shoudaoshanghai}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "受到伤害时增加(层数)的伤害,触发后减少层数"},
        {.id = 65, .name = "恐惧", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "造成伤害时伤害波动只会造成最低伤害"},
        {.id = 66, .name = "治疗抑制", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Zhiliao}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "受到的治疗值减少(层数)"},
        {.id = 67, .name = "加速", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "提高速度"},
        {.id = 68, .name = "迟缓", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "降低速度"},
        {.id = 69, .name = "魔气侵蚀", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Xingdongjieshu}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "每回合损失(2%最大生命值)的生命值,战斗时间越长损失越多,可以被护盾阻挡,战斗结束后重置"},
        {.id = 70, .name = "慢性毒素", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .yongjiu = Y::Chixu, .shanghaileixing = S::Du, .zhuangtaichufa = {C::Zhandoukaishi, C::Xingdongjieshu, C::Zhandoujieshu}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "每回合结束时造成(10%层数)的毒伤害,随回合增加伤害逐渐增加,战斗结束后减少5%"},
        {.id = 71, .name = "伤痕", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "每1层[伤痕]提高2%[流血]的持续伤害和2%[脆弱]的额外伤害"},
        {.id = 72, .name = "治愈", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Xingdongjieshu}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "每回合结束时恢复生命值,层数不会随回合减少"},
        {.id = 73, .name = "虚幻生命", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag}, .miaoshu = "所有[虚幻护盾]被击破时自身扣除等量生命,触发或[虚幻护盾]全部消失后清空层数"},
        {.id = 74, .name = "生命恢复", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Xingdongjieshu}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "每回合结束时减少20%总层数并恢复等量生命值"},
        {.id = 75, .name = "法力恢复", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Xingdongjieshu}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "每回合结束时减少20%总层数并恢复等量法力值"},
        {.id = 76, .name = "延迟伤害", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Xingdongjieshu}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "每回合结束时减少10%总层数并减少等量生命值,击杀单位后移除剩余效果"},
        {.id = 77, .name = "脆弱加深", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "目标触发[脆弱]时额外造成[层数]的伤害"},
        {.id = 78, .name = "强效脆弱", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "目标触发[脆弱]时不会减少层数,触发后减少1层"},
        {.id = 79, .name = "火之印", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .chixu = false, .shanghaileixing = S::Huo, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "提高火焰伤害"},
        {.id = 80, .name = "冰之印", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .chixu = false, .shanghaileixing = S::Bing, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "提高冰冻伤害"},
        {.id = 81, .name = "雷之印", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .chixu = false, .shanghaileixing = S::Leidian, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "提高雷电伤害"},
        {.id = 82, .name = "毒之印", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .chixu = false, .shanghaileixing = S::Du, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "提高中毒伤害"},
        {.id = 83, .name = "暗之印", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .chixu = false, .shanghaileixing = S::Heian, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "提高黑暗伤害"},
        {.id = 84, .name = "光之印", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .chixu = false, .shanghaileixing = S::Guangming, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "提高光明伤害"},
        {.id = 85, .name = "幻光坚盾", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .chixu = false, .shanghaileixing = S::Guangming, .zhuangtaichufa = {C::Shoudaoshanghai}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "受到伤害后本次伤害降低<color=#5E13D2>(50%适应加成)</color>+<color=#3FA941>(5%最大生命值)</color>并消耗1层"},
        {.id = 86, .name = "光能侵蚀", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaidiejia = D::Time, .shanghaileixing = S::Guangming, .zhuangtaichufa = {C::Xingdongjieshu}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "每回合结束时造成<color=#5E13D2>(25%适应加成)</color>的光明伤害,每次触发为攻击者添加一层[圣光],并且后续该伤害+20%"},
        {.id = 87, .name = "圣盾", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Shoudaoshanghai}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "受到伤害时消耗1层抵消本次全部伤害"},
        {.id = 88, .name = "魔力侵蚀", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaidiejia = D::Timechongzhi, .shanghaileixing = S::Fashu, .zhuangtaichufa = {C::Xingdongjieshu}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "每回合结束时造成<color=#0066FF>(5%最大法力值)</color>的法术伤害"},
        {.id = 89, .name = "炽焰", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "存在期间触发[燃烧]不会减少层数"},
        {.id = 90, .name = "寒霜", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Mag, Q::Kequsan}, .miaoshu = "存在期间触发[冻伤]不会减少层数"},
        {.id = 91, .name = "红桃", .zhengfubuff = P::Pingheng, .buxianshiwenben = true, .yongjiu = Y::Qingkong, .zhuangtaichufa = {C::Liji, C::Zhandoukaishi}, .zhuangtaiqingchufangshi = {Q::Wu}, .miaoshu = "持续期间每场战斗开始时,对目标造成自身<color=#3FA941>(20%最大生命值)</color>的真实伤害"},
        {.id = 92, .name = "黑桃", .zhengfubuff = P::Pingheng, .buxianshiwenben = true, .yongjiu = Y::Qingkong, .zhuangtaichufa = {C::Liji, C::Zhandoukaishi}, .zhuangtaiqingchufangshi = {Q::Wu}, .miaoshu = "持续期间每场战斗开始时,对目标添加[免伤下降]"},
        {.id = 93, .name = "方块", .zhengfubuff = P::Pingheng, .buxianshiwenben = true, .yongjiu = Y::Qingkong, .zhuangtaichufa = {C::Liji, C::Zhandoukaishi}, .zhuangtaiqingchufangshi = {Q::Wu}, .miaoshu = "持续期间每场战斗开始时,获得(100%已损失生命值)的护盾(6回合)"},
        {.id = 94, .name = "梅花", .zhengfubuff = P::Pingheng, .buxianshiwenben = true, .yongjiu = Y::Qingkong, .zhuangtaichufa = {C::Liji, C::Zhandoukaishi}, .zhuangtaiqingchufangshi = {Q::Wu}, .miaoshu = "持续期间每场战斗开始时,眩晕目标3回合"},
        {.id = 95, .name = "引雷", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Mag, .zhuangtaichufa = {C::Liji}, .zhuangtaiqingchufangshi = {Q::Kequsan}, .miaoshu = "达到6层时,立即受到(20%最大生命值)的雷电伤害"},
        {.id = 96, .name = "雷电护体", .zhengfubuff = P::Zhengmianbuff, .wenbenxianshi = T::Time, .chixu = false, .zhuangtaichufa = {C::Liji, C::Shoudaoshanghai}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "受到的伤害减少80%,受到攻击时对攻击者造成雷电伤害并附加1层[引雷]"},
        {.id = 97, .name = "星蚀", .zhengfubuff = P::Fumianbuff, .wenbenxianshi = T::Time, .chixu = false, .shanghaileixing = S::Heian, .zhuangtaichufa = {C::Xingdongjieshu}, .zhuangtaiqingchufangshi = {Q::Time, Q::Kequsan}, .miaoshu = "每回合造成(100%防御)的黑暗伤害"},
    };
    // clang-format on
    return biao;
}

}  // namespace

// Gives the caller a map of its own: the table behind it is constant, so nothing done to the
// returned records can leak into a later call. The price is that each call constructs all 98
// records again, including their trigger and clear lists, so a caller with many lookups should
// keep the result instead of calling once per lookup. The first call also builds the table itself;
// the language guarantees that this happens once, even when several threads arrive together.
engine::OrderedMap<int32_t, Zhuangtai> Zhuangtaibiao::Jianli() {
    // Starts empty and is filled only by the loop below, so the order of the Set calls alone
    // decides the order in which the catalogue is later walked. With the table as it stands, the
    // first entry is 0 and the last is 97.
    engine::OrderedMap<int32_t, Zhuangtai> zidian;
    // Rows are taken by const reference because a copy of a Hang would also copy its two vectors,
    // only to throw them away after the record is built. Biao is evaluated once, before the first
    // pass, and the vector it refers to is static, so the reference outlives the loop.
    for (const Hang& h : Biao()) {
        // Fields not named here, such as stacks and duration, keep the defaults of
        // Zhuangtaicanshu; that is what makes each record a fresh status. The same rule hides
        // omissions: a field added to Hang but not passed on here still compiles, and its values
        // never reach the catalogue. Designators must follow the declaration order of
        // Zhuangtaicanshu, which differs from that of Hang, so yongjiu comes before name. Row 34
        // arrives with id 34, chixu false and merge rule Time from the row, and with yongjiu Moren
        // and type Wushuxing from the defaults of Hang.
        zidian.Set(h.id, Zhuangtai(Zhuangtaicanshu{.id = h.id,
                                                   .chixu = h.chixu,
                                                   .yongjiu = h.yongjiu,
                                                   .buxianshiwenben = h.buxianshiwenben,
                                                   .name = h.name,
                                                   .miaoshu = h.miaoshu,
                                                   .zhuangtaidiejia = h.zhuangtaidiejia,
                                                   .zhengfubuff = h.zhengfubuff,
                                                   .wenbenxianshi = h.wenbenxianshi,
                                                   .shanghaileixing = h.shanghaileixing,
                                                   .zhuangtaichufa = h.zhuangtaichufa,
                                                   .zhuangtaiqingchufangshi = h.zhuangtaiqingchufangshi}));
    }
    // Handed over by value, so the caller becomes the sole owner and no reference to the map stays
    // behind. Only the static table survives the call, ready for the next one.
    return zidian;
}
