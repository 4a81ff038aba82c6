/*
 * Keeps the starting values of the skill catalogue in one constant table and turns each row into a
 * full skill record stored under its id. Biao builds the table on its first call and hands out a
 * reference to that single copy; Jianli walks it, joins each row to fixed run-time values in one
 * constructor call and returns the finished map. The table is shared and stays unchanged, while
 * the map and its records belong to the caller. Rows are written with designated initializers, so
 * the fields a row names must follow the order in which Hang declares them, or the table does not
 * compile.
 */
#include "skills/Jinengbiao.h"

#include <vector>

namespace {

using C = Chufa;
using K = Jinengzhudongbeidong;
using L = Jinengleixing;
using M = Gongjimubiao;
using Q = Jinengchouqufangshi;
using S = Shanghaileixing;
using W = Shijieleixing;
using X = shuxingleixing;

// One row of the table: the values that differ between skills, each defaulting to what
// most rows hold, so a row names only what sets it apart. The run-time fields of a skill
// are not here: every row starts them at the constructor's defaults.
struct Hang {
    // Serves twice in Jianli, as the key of the map and as the Id inside the record, so the two
    // agree for every skill built from the table. It has to be unique, since the map has one key
    // per skill. Every row writes it out, even the first: the default 0 is itself a real id, that
    // of 火球术, so a row that left it out would claim that skill's key instead of standing out as
    // unset.
    int32_t id = 0;
    // A pointer to a string literal, which lives as long as the program, so the table owns no
    // text; the constructor call turns it into a std::string of the record's own. It must not be
    // null, because building a std::string from a null pointer is undefined, and the empty default
    // keeps an omitted name valid. Names are not keys: 重击 is both 5 and 1002, and 空间撕裂 is both
    // 1013 and 1016. The suffix (被动) is plain text too; 1025 is passive without it, so read
    // beidong instead.
    const char* name = "";
    // Zero is an ordinary value here, not a sign of an incomplete row. Every K::Beidong row keeps
    // it, and so do active rows such as 17 and 23. The rows that set xiaohaozidan keep it as well,
    // so a skill in this table names a bullet type or a nonzero mpxh, but not both. Values run
    // from 1, as in 28, 33 and 92, up to 600 in 152.
    int32_t mpxh = 0;
    // The full cooldown, as opposed to dqcd, the part still left, which Jianli starts at 0 so that
    // every new record is ready at once. The default is 1, so a skill without a cooldown has to
    // say 0 explicitly, as 47, 118, 1013 and 1016 do. Code that divides by it must allow for those
    // rows, as the button's redraw does. Most passive rows simply keep the 1, so a cooldown of 1
    // on a passive row does not show that it counts one; see beidongjisuanlengque.
    int32_t cd = 1;
    // Every row sets this, to K::Zhudong, K::Beidong or the hybrid K::Zhudongbeidong, so K::Moren
    // does not reach the catalogue from this table. Do not confuse the hybrid value with the
    // record's separate bool of nearly the same name: Jianli passes false for that bool in every
    // row. A skill built from row 57 therefore has Beidong equal to Zhudongbeidong while its
    // Zhudongbeidong flag is false. Code that wants to know whether a catalogue skill is a hybrid
    // has to test the enum.
    Jinengzhudongbeidong beidong = K::Moren;
    // Each entry names an attribute, then a whole amount, then a fraction, and in every entry of
    // this table one of the two numbers is zero: {X::Hp, 100, 0.0f} in row 7 against {X::Per, 0,
    // 0.01f} in row 77. One row may raise several attributes, as 45 does with Def and Res. The
    // text of row 7 multiplies the amount by the growth rate at each upgrade, so 100 becomes 150
    // at a rate of 1.5. That 100 stands in both the list and the text, so a change has to be made
    // in both.
    std::vector<Shuxingzengjia> zengjiashuxingzhonglei = {};
    // The default of 1 also stands on rows that do not strike at all, such as the healing skill
    // 1000, so it says nothing about whether a skill attacks. Only a few rows raise it: 1, 14 and
    // 126 hold 2, and 96 holds 3. The count is separate from the targets. Row 136 keeps a count of
    // 1 with M::Suiji as its target, and row 24 lists two targets and still has a count of 1.
    int32_t gongjicishu = 1;
    // Independent of per, although many rows switch both on. Rows 22, 51, 62, 183 and 1082 set
    // this one alone, while 9, 24, 47 and 1069 set per alone, so neither flag can be worked out
    // from the other and a new row has to decide each for itself. It is not tied to active skills
    // either: the passive row 67 sets it too. A row that leaves it out gets false.
    bool gongjixiaoguo = false;
    // Sits next to another flag of the record, kechufabaoji, which has no column here. Jianli
    // passes false for that one in every row, including those where per is true, so a freshly
    // built skill 5 has Per true and Kechufabaoji false. The two must not be treated as one value:
    // setting per in a row leaves the other flag untouched, and a row has no way to switch
    // kechufabaoji on without a new column and a change to the constructor call.
    bool per = false;
    // Marks the skills that are switched on and off. Those rows start at Guanbi, so a new record
    // begins switched off, and the texts of 25 and 186 label them [激活技能]. In this table each such
    // row is also K::Zhudongbeidong with the type L::Teshujineng. The reverse does not hold: 48,
    // 57, 92, 142, 155 and 180 are hybrids that keep Wu, so being a hybrid is not enough to treat
    // a skill as a switch.
    Jihuoxingjineng jihuojineng = Jihuoxingjineng::Wu;
    // The mark for "not exclusive" is -1, because 0 is a real value: rows 44, 45 and 46 belong to
    // it. Test against -1 and not for a nonzero number, or those three would pass as ordinary
    // skills. The values used here run from 0 to 19, and several rows share one, as 176 to 179
    // share 16. Setting it also decides how the skill can be drawn, since the constructor then
    // overrides jinengchouqufangshi, so an exclusive row gains nothing by giving that field a
    // value.
    int32_t zhuanshujineng = -1;
    // The large default works as "no practical limit" without a special value, so code can compare
    // a level with it directly. Levels start at 0, as Jianli passes level 0 for every row. Many
    // rows cap at 1, rows 68 and 163 at 5, and row 186 at 10. By its text, row 186 gives 1 attack
    // and 15 life per level after each battle while switched on, so at level 10 it gives 10 and
    // 150. Raising a cap therefore raises the largest effect of a skill whose formula uses its
    // level.
    int32_t dengjishangxian = 1000000;
    // Goes together with cd. The rows that set it, 69, 70 and 93, are passive and also give a
    // cooldown of 5, whereas the other passive rows leave this false and keep the default cooldown
    // of 1. A passive meant to wait between effects needs both values: a cd alone leaves the flag
    // false, and the flag alone leaves the cooldown at 1.
    bool beidongjisuanlengque = false;
    // A row that names targets replaces this default instead of adding to it. That is why rows 24,
    // 82, 97 and 98 write M::Qianpai again beside M::Zhongpai; with M::Zhongpai alone they would
    // lose the first target. Entries can also be combined, as M::Quanti with M::Duiyou in row 109.
    // Passive rows that say nothing, such as 80 or 1017, still carry M::Qianpai, so its presence
    // does not prove that anyone chose a target for that skill.
    std::vector<Gongjimubiao> gongjimubiao = {M::Qianpai};
    // Holds the damage types as a list because a skill can have more than one: 59 has S::Bing and
    // S::Huo, 64 has S::Huo and S::Guangming. Naming a type drops S::Wuli, so a mixed skill that
    // should stay physical has to list it as well. The default also remains on skills whose text
    // speaks only of recovery, such as 152 and 1000, so S::Wuli in a record does not mean that the
    // skill deals physical damage.
    std::vector<Shanghaileixing> shanghaileixing = {S::Wuli};
    // A list given by a row replaces C::Moren, so row 142, with its three triggers, no longer
    // contains it. Every hybrid row names at least one trigger, and a passive may name several, up
    // to four in 167 and 174. Passives such as 71 to 78, 100 and 135 keep C::Moren, so being
    // passive does not imply a specific trigger. To give a skill no trigger at all, a row must
    // write an empty list; leaving the field out yields C::Moren, which is a different state.
    std::vector<Chufa> chufa = {C::Moren};
    // Exclusive rows leave this at Kechouqu; the constructor makes them Bukechouqu.
    Jinengchouqufangshi jinengchouqufangshi = Q::Kechouqu;
    // Set on rows 151 and 152, which both target M::Ziji and have the type L::Zengyijineng.
    // Neither of those two values brings the flag with it: rows 2 and 91 have the same target and
    // type and keep false. A new skill of this kind therefore needs the flag written in its own
    // row, and copying the target and type of 151 is not enough.
    bool kongzhikeyong = false;
    // The default disappears as soon as a row names worlds. Row 34 repeats W::Yuanshishijie to
    // stay available there as well as in W::Guanghuixing, while 142 to 146 and 155 name a single
    // other world and so leave W::Yuanshishijie out on purpose of the list. W::Tongyong stands
    // alone wherever it is used, without the individual worlds next to it. Enemy rows do not set
    // this field and carry the default, so the value on them is no statement about where an enemy
    // appears.
    std::vector<Shijieleixing> kejianzaoshijie = {W::Yuanshishijie};
    // A list, although every row here ends up with exactly one type. The default covers passives
    // as well, such as 4, so L::Gongjijineng should not be read as "an active attack". It does not
    // follow from the target either: 131 targets M::Ziji and still keeps the default, while 151
    // has the same target and names L::Zengyijineng. L::Jianyijineng is used by 108 and 112. A row
    // whose type differs has to say so, because Jianli derives nothing from the other columns.
    std::vector<Jinengleixing> jinengleixing = {L::Gongjijineng};
    // Names the kind of bullet, not how many are used. The text of row 124 speaks of one sniper
    // bullet, yet the row stores only Zidanmeiju::Juji, and row 126 with gongjicishu 2 stores only
    // Zidanmeiju::Putong, so an amount has to come from elsewhere. All rows that set it share
    // zhuanshujineng 8, but the reverse is not true: 121, 123, 128 and 138 have that same 8 and
    // keep Wu.
    Zidanmeiju xiaohaozidan = Zidanmeiju::Wu;
    // Lets a cooldown outlast the battle, as the text of row 152 states. It matters most for long
    // ones: 152 and 161 have a cd of 200 and 182 has 120, which a reset after each battle would
    // make nearly meaningless. Rows 162 and 163 set it with 10 and 25. The remaining part is held
    // in DQcd, which is saved with the skill, so it survives a save as well. The similar flag
    // baoliushengxiaozhong is a separate matter and starts false for every row.
    bool zhandoujieshubaoliucd = false;
    // Not derived from the id. Every row from 1000 on writes true by hand and every row up to 190
    // keeps false, so a new enemy row that forgot it would be built as a player's skill in spite
    // of its number. The enemy rows have their own entries even where a name matches a player's
    // skill: 重击 has mpxh 25 and cd 1 as 5, but mpxh 5 and cd 2 as 1002, so a change to one leaves
    // the other as it was.
    bool difangjineng = false;
    // True unless a row says otherwise, which is why most enemy rows write false. Some keep true,
    // among them 1021, 1029, 1032 and 1039 to 1046, so an enemy skill can have both flags set. It
    // is also unrelated to W::Tongyong in kejianzaoshijie: row 23 has that world and false here,
    // while row 30 lacks that world and has true. Exclusive rows mostly keep true too, so this
    // flag alone does not sort them out.
    bool tongyongjineng = true;
    // Set on 1019 and 1023, where tongyongjineng is false. In this table the two flags are
    // therefore not true together, and this one is not a stricter form of the other: code that
    // tests tongyongjineng alone passes over both rows. Their neighbours 1018, 1020, 1022 and 1024
    // have both flags false.
    bool teshutongyongjineng = false;
    // Separate from the way a skill is drawn. Row 17 sets this to false and still keeps the draw
    // mode Kechouqu, row 16 combines false with Yicixing, and row 68 with Bukechouqu. Row 94 is
    // exclusive, so it becomes Bukechouqu in the constructor and is false here as well, while the
    // other exclusive rows keep true. Excluding a skill from one mechanism therefore does not
    // exclude it from the other, and a row has to state both where both are meant.
    bool kesuiji = true;
    // Empty where the description is still to be written.
    const char* miaoshu = "";
};

// Rows 0-190 are the player's and the heroes' skills, 1000-1086 the enemies'. Kept in
// ascending id order: the catalogue is walked in the order it was built.
const std::vector<Hang>& Biao() {
    // clang-format off
    static const std::vector<Hang> biao = {
        {.id = 0, .name = "火球术", .mpxh = 30, .cd = 2, .beidong = K::Zhudong, .shanghaileixing = {S::Huo}, .kejianzaoshijie = {W::Tongyong}, .miaoshu = "对目标造成90+(20*技能等级)+<color=#0066FF>(75%法术强度)</color>的火焰伤害\n附加(12*技能等级)+<color=#0066FF>(20%法术强度)</color>的[燃烧]"},
        {.id = 1, .name = "魔法飞弹", .mpxh = 15, .beidong = K::Zhudong, .gongjicishu = 2, .kejianzaoshijie = {W::Tongyong}},
        {.id = 2, .name = "治疗术", .mpxh = 25, .cd = 4, .beidong = K::Zhudong, .gongjimubiao = {M::Ziji}, .kejianzaoshijie = {W::Tongyong}, .jinengleixing = {L::Zengyijineng}},
        {.id = 3, .name = "冰枪术", .mpxh = 20, .cd = 2, .beidong = K::Zhudong, .shanghaileixing = {S::Bing}, .kejianzaoshijie = {W::Tongyong}},
        {.id = 4, .name = "屏障(被动)", .beidong = K::Beidong, .gongjimubiao = {M::Ziji}, .chufa = {C::Xingdongjieshu}, .kejianzaoshijie = {W::Tongyong}},
        {.id = 5, .name = "重击", .mpxh = 25, .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .kejianzaoshijie = {W::Tongyong}},
        {.id = 6, .name = "强效暴击(被动)", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi, C::Gongji}, .kejianzaoshijie = {W::Tongyong}},
        {.id = 7, .name = "强大体魄(被动)", .beidong = K::Beidong, .zengjiashuxingzhonglei = {{X::Hp, 100, 0.0f}}, .chufa = {C::Gongji}, .kejianzaoshijie = {W::Tongyong}, .miaoshu = "每次普通攻击额外造成20+(5*技能等级)+<color=#3FA941>(1%最大生命值)</color>的适应伤害\n每次升级该技能本次游戏提升(100*属性成长率)最大生命值"},
        {.id = 8, .name = "魔力爆发(被动)", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi, C::Gongji}, .kejianzaoshijie = {W::Tongyong}},
        {.id = 9, .name = "魔术攻击", .mpxh = 30, .cd = 2, .beidong = K::Zhudong, .per = true, .gongjimubiao = {M::Suiji}, .kejianzaoshijie = {W::Tongyong}},
        {.id = 10, .name = "法力凝聚(被动)", .beidong = K::Beidong, .zengjiashuxingzhonglei = {{X::Mph, 2, 0.0f}}, .gongjimubiao = {M::Ziji}, .chufa = {C::Zhandoujieshu, C::Xingdongjieshu}, .kejianzaoshijie = {W::Tongyong}},
        {.id = 11, .name = "再生之力(被动)", .beidong = K::Beidong, .zengjiashuxingzhonglei = {{X::Hp, 100, 0.0f}}, .gongjimubiao = {M::Ziji}, .chufa = {C::Zhandoujieshu, C::Xingdongjieshu}, .kejianzaoshijie = {W::Tongyong}},
        {.id = 12, .name = "摧毁武器(被动)", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi, C::Gongji}, .kejianzaoshijie = {W::Tongyong}},
        {.id = 13, .name = "冲锋", .mpxh = 75, .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .kejianzaoshijie = {W::Tongyong}},
        {.id = 14, .name = "连击", .mpxh = 30, .beidong = K::Zhudong, .gongjicishu = 2, .gongjixiaoguo = true, .per = true, .kejianzaoshijie = {W::Tongyong}},
        {.id = 15, .name = "腐蚀(被动)", .beidong = K::Beidong, .shanghaileixing = {S::Heian}, .chufa = {C::Gongji}, .kejianzaoshijie = {W::Tongyong}},
        {.id = 16, .name = "掠夺(被动)", .beidong = K::Beidong, .chufa = {C::Zhandoujieshu, C::Gongji}, .jinengchouqufangshi = Q::Yicixing, .kejianzaoshijie = {W::Tongyong}, .kesuiji = false},
        {.id = 17, .name = "金钱镖", .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .kejianzaoshijie = {W::Tongyong}, .kesuiji = false},
        {.id = 18, .name = "法术精通(被动)", .beidong = K::Beidong, .dengjishangxian = 1, .gongjimubiao = {M::Ziji}, .chufa = {C::Zhandoukaishi, C::Jisha}, .jinengchouqufangshi = Q::Yicixing, .kejianzaoshijie = {W::Tongyong}},
        {.id = 19, .name = "圣光魔法", .mpxh = 15, .beidong = K::Zhudong, .shanghaileixing = {S::Guangming}, .kejianzaoshijie = {W::Tongyong}},
        {.id = 20, .name = "圣光弹", .mpxh = 15, .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .shanghaileixing = {S::Guangming}, .kejianzaoshijie = {W::Tongyong}},
        {.id = 21, .name = "爆燃", .mpxh = 25, .cd = 2, .beidong = K::Zhudong, .shanghaileixing = {S::Huo}, .kejianzaoshijie = {W::Tongyong}},
        {.id = 22, .name = "红温", .mpxh = 30, .beidong = K::Zhudong, .gongjixiaoguo = true, .shanghaileixing = {S::Huo}, .kejianzaoshijie = {W::Tongyong}},
        {.id = 23, .name = "冥想", .beidong = K::Zhudong, .zengjiashuxingzhonglei = {{X::Mp, 100, 0.0f}}, .gongjimubiao = {M::Ziji}, .kejianzaoshijie = {W::Tongyong}, .jinengleixing = {L::Zengyijineng}, .tongyongjineng = false},
        {.id = 24, .name = "法术爆破", .mpxh = 30, .cd = 2, .beidong = K::Zhudong, .per = true, .gongjimubiao = {M::Qianpai, M::Zhongpai}, .kejianzaoshijie = {W::Tongyong}},
        {.id = 25, .name = "血怒", .beidong = K::Zhudongbeidong, .zengjiashuxingzhonglei = {{X::Hph, 4, 0.0f}}, .jihuojineng = Jihuoxingjineng::Guanbi, .gongjimubiao = {M::Ziji}, .chufa = {C::Zaochengshanghai}, .kejianzaoshijie = {W::Tongyong}, .jinengleixing = {L::Teshujineng}, .tongyongjineng = false, .miaoshu = "[激活技能]\n激活后每次普通攻击消耗<color=#3FA941>(3%当前生命值)</color>附加[200%消耗值]的物理伤害\n每次升级该技能本次游戏提升(4*属性成长率)生命恢复"},
        {.id = 26, .name = "魔炮", .mpxh = 80, .cd = 6, .beidong = K::Zhudong, .kejianzaoshijie = {W::Tongyong}},
        {.id = 27, .name = "格挡反击", .mpxh = 10, .beidong = K::Zhudong, .kejianzaoshijie = {W::Tongyong}},
        {.id = 28, .name = "能量球", .mpxh = 1, .beidong = K::Zhudong, .zengjiashuxingzhonglei = {{X::Mph, 4, 0.0f}}, .kejianzaoshijie = {W::Tongyong}},
        {.id = 29, .name = "穿刺(被动)", .beidong = K::Beidong, .chufa = {C::Gongji}, .kejianzaoshijie = {W::Tongyong}},
        {.id = 30, .name = "精准射击(被动)", .beidong = K::Beidong, .zhuanshujineng = 4, .gongjimubiao = {M::Ziji}, .chufa = {C::Zhandoukaishi}},
        {.id = 31, .name = "魔女形态", .beidong = K::Zhudong, .zhuanshujineng = 3, .dengjishangxian = 1, .gongjimubiao = {M::Ziji}, .jinengleixing = {L::Teshujineng}},
        {.id = 32, .name = "生命虹吸", .mpxh = 30, .cd = 3, .beidong = K::Zhudong, .zhuanshujineng = 5, .shanghaileixing = {S::Heian}},
        {.id = 33, .name = "血爆", .mpxh = 1, .cd = 4, .beidong = K::Zhudong, .zhuanshujineng = 5, .dengjishangxian = 1},
        {.id = 34, .name = "闪击", .mpxh = 25, .cd = 2, .beidong = K::Zhudong, .kejianzaoshijie = {W::Yuanshishijie, W::Guanghuixing}},
        {.id = 35, .name = "真龙形态", .mpxh = 200, .beidong = K::Zhudong, .zhuanshujineng = 6, .gongjimubiao = {M::Ziji}, .jinengleixing = {L::Teshujineng}},
        {.id = 36, .name = "龙爪/龙息", .mpxh = 40, .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .zhuanshujineng = 6},
        {.id = 37, .name = "强力射击", .beidong = K::Zhudongbeidong, .jihuojineng = Jihuoxingjineng::Guanbi, .zhuanshujineng = 4, .dengjishangxian = 1, .gongjimubiao = {M::Ziji}, .chufa = {C::Zaochengshanghai}, .jinengleixing = {L::Teshujineng}},
        {.id = 38, .name = "攻击强化(被动)", .beidong = K::Beidong, .dengjishangxian = 1, .gongjimubiao = {M::Ziji}, .chufa = {C::Xuexijineng, C::Shengjijineng}, .jinengchouqufangshi = Q::Yicixing},
        {.id = 39, .name = "法术强化(被动)", .beidong = K::Beidong, .dengjishangxian = 1, .gongjimubiao = {M::Ziji}, .chufa = {C::Xuexijineng, C::Shengjijineng}, .jinengchouqufangshi = Q::Yicixing},
        {.id = 40, .name = "防御强化(被动)", .beidong = K::Beidong, .dengjishangxian = 1, .gongjimubiao = {M::Ziji}, .chufa = {C::Xuexijineng, C::Shengjijineng}, .jinengchouqufangshi = Q::Yicixing},
        {.id = 41, .name = "暴击强化(被动)", .beidong = K::Beidong, .dengjishangxian = 1, .gongjimubiao = {M::Ziji}, .chufa = {C::Xuexijineng, C::Shengjijineng}, .jinengchouqufangshi = Q::Yicixing},
        {.id = 42, .name = "怒火(被动)", .beidong = K::Beidong, .zhuanshujineng = 6, .gongjimubiao = {M::Ziji}, .chufa = {C::Xingdongjieshu}},
        {.id = 43, .name = "战意/咆哮", .mpxh = 35, .cd = 3, .beidong = K::Zhudong, .zhuanshujineng = 6, .gongjimubiao = {M::Quanti}},
        {.id = 44, .name = "攻守兼备", .mpxh = 15, .cd = 2, .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .zhuanshujineng = 0},
        {.id = 45, .name = "坚固(被动)", .beidong = K::Beidong, .zengjiashuxingzhonglei = {{X::Def, 2, 0.0f}, {X::Res, 2, 0.0f}}, .zhuanshujineng = 0, .gongjimubiao = {M::Ziji}, .chufa = {C::Xuexijineng, C::Shengjijineng}},
        {.id = 46, .name = "充能屏障(被动)", .beidong = K::Beidong, .zhuanshujineng = 0, .gongjimubiao = {M::Ziji}, .chufa = {C::Zhandoukaishi}},
        {.id = 47, .name = "偷袭", .mpxh = 20, .cd = 0, .beidong = K::Zhudong, .per = true, .zhuanshujineng = 1, .gongjimubiao = {M::HpMin}},
        {.id = 48, .name = "淬毒匕首", .mpxh = 20, .beidong = K::Zhudongbeidong, .gongjixiaoguo = true, .per = true, .zhuanshujineng = 1, .shanghaileixing = {S::Du}, .chufa = {C::Gongji}},
        {.id = 49, .name = "武器强化(被动)", .beidong = K::Beidong, .zengjiashuxingzhonglei = {{X::Hjct, 3, 0.0f}}, .zhuanshujineng = 1, .gongjimubiao = {M::Ziji}, .chufa = {C::Zhandoukaishi}},
        {.id = 50, .name = "光暗交错", .mpxh = 25, .cd = 4, .beidong = K::Zhudong, .zhuanshujineng = 3, .shanghaileixing = {S::Heian}},
        {.id = 51, .name = "魔力尖刺", .mpxh = 30, .beidong = K::Zhudong, .gongjixiaoguo = true, .zhuanshujineng = 3, .shanghaileixing = {S::Heian}},
        {.id = 52, .name = "治愈屏障", .mpxh = 25, .cd = 4, .beidong = K::Zhudong, .zhuanshujineng = 3, .gongjimubiao = {M::Ziji}, .jinengleixing = {L::Zengyijineng}},
        {.id = 53, .name = "爆裂魔法", .mpxh = 200, .cd = 15, .beidong = K::Zhudong, .zhuanshujineng = 2, .gongjimubiao = {M::Quanti}},
        {.id = 54, .name = "法术护盾", .mpxh = 25, .cd = 5, .beidong = K::Zhudong, .gongjimubiao = {M::Ziji}, .jinengleixing = {L::Zengyijineng}},
        {.id = 55, .name = "法术穿刺(被动)", .beidong = K::Beidong, .zengjiashuxingzhonglei = {{X::Fsct, 3, 0.0f}}, .zhuanshujineng = 2, .chufa = {C::Zhandoukaishi, C::Gongji}},
        {.id = 56, .name = "魔力强化", .mpxh = 25, .cd = 2, .beidong = K::Zhudong, .zhuanshujineng = 2, .gongjimubiao = {M::Ziji}, .jinengleixing = {L::Zengyijineng}},
        {.id = 57, .name = "生命回流", .mpxh = 50, .cd = 5, .beidong = K::Zhudongbeidong, .zengjiashuxingzhonglei = {{X::Hp, 150, 0.0f}}, .zhuanshujineng = 5, .gongjimubiao = {M::Ziji}, .chufa = {C::Shoudaoshanghai}, .jinengleixing = {L::Zengyijineng}},
        {.id = 58, .name = "能量调和(被动)", .beidong = K::Beidong, .zhuanshujineng = 7, .dengjishangxian = 1, .chufa = {C::Zhandoukaishi}},
        {.id = 59, .name = "冰火剑术", .mpxh = 25, .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .zhuanshujineng = 7, .shanghaileixing = {S::Bing, S::Huo}},
        {.id = 60, .name = "魔法剑(被动)", .beidong = K::Beidong, .zhuanshujineng = 7, .chufa = {C::Gongji}},
        {.id = 61, .name = "圣光盾", .mpxh = 35, .beidong = K::Zhudong, .gongjimubiao = {M::Ziji}, .shanghaileixing = {S::Guangming}, .kejianzaoshijie = {W::Yuanshishijie, W::Guanghuixing}, .jinengleixing = {L::Zengyijineng}},
        {.id = 62, .name = "圣光裁决", .mpxh = 30, .beidong = K::Zhudong, .gongjixiaoguo = true, .shanghaileixing = {S::Guangming}, .kejianzaoshijie = {W::Yuanshishijie, W::Guanghuixing}},
        {.id = 63, .name = "刃刺", .mpxh = 25, .cd = 5, .beidong = K::Zhudong},
        {.id = 64, .name = "耀阳", .mpxh = 30, .beidong = K::Zhudong, .gongjimubiao = {M::Houpai}, .shanghaileixing = {S::Huo, S::Guangming}, .kejianzaoshijie = {W::Yuanshishijie, W::Guanghuixing}},
        {.id = 65, .name = "神枪", .mpxh = 100, .beidong = K::Zhudong, .gongjimubiao = {M::HpMax}, .jinengchouqufangshi = Q::Jiesuohouchouqu, .tongyongjineng = false, .miaoshu = "[每场战斗只能使用一次]\n对目标造成200+(100*技能等级)+<color=#FF6500>(240%攻击力)</color>+<color=#0066FF>(120%法术强度)</color>的物理伤害\n(第10回合后该伤害翻倍且附加(目标15%最大生命值)的真实伤害)\n"},
        {.id = 66, .name = "切割(被动)", .beidong = K::Beidong, .chufa = {C::Gongji}},
        {.id = 67, .name = "魔法攻击(被动)", .beidong = K::Beidong, .gongjixiaoguo = true, .per = true, .dengjishangxian = 1, .chufa = {C::Gongji}, .jinengchouqufangshi = Q::Yicixing, .tongyongjineng = false},
        {.id = 68, .name = "随机成长(被动)", .beidong = K::Beidong, .dengjishangxian = 5, .gongjimubiao = {M::Ziji}, .chufa = {C::Zhandoujieshu}, .jinengchouqufangshi = Q::Bukechouqu, .tongyongjineng = false, .kesuiji = false},
        {.id = 69, .name = "物理冲击(被动)", .cd = 5, .beidong = K::Beidong, .beidongjisuanlengque = true, .chufa = {C::Jinengxiaoguo}},
        {.id = 70, .name = "法术冲击(被动)", .cd = 5, .beidong = K::Beidong, .beidongjisuanlengque = true, .chufa = {C::Jinengxiaoguo}},
        {.id = 71, .name = "生命之源(被动)", .beidong = K::Beidong, .zengjiashuxingzhonglei = {{X::Hp, 240, 0.0f}}, .gongjimubiao = {M::Ziji}, .jinengchouqufangshi = Q::Yicixing, .kejianzaoshijie = {W::Tongyong}},
        {.id = 72, .name = "法力之源(被动)", .beidong = K::Beidong, .zengjiashuxingzhonglei = {{X::Mp, 200, 0.0f}}, .gongjimubiao = {M::Ziji}, .jinengchouqufangshi = Q::Yicixing, .kejianzaoshijie = {W::Tongyong}},
        {.id = 73, .name = "攻击之源(被动)", .beidong = K::Beidong, .zengjiashuxingzhonglei = {{X::Atk, 10, 0.0f}}, .gongjimubiao = {M::Ziji}, .jinengchouqufangshi = Q::Yicixing, .kejianzaoshijie = {W::Tongyong}},
        {.id = 74, .name = "法术之源(被动)", .beidong = K::Beidong, .zengjiashuxingzhonglei = {{X::Mag, 16, 0.0f}}, .gongjimubiao = {M::Ziji}, .jinengchouqufangshi = Q::Yicixing, .kejianzaoshijie = {W::Tongyong}},
        {.id = 75, .name = "防御之源(被动)", .beidong = K::Beidong, .zengjiashuxingzhonglei = {{X::Def, 5, 0.0f}}, .gongjimubiao = {M::Ziji}, .jinengchouqufangshi = Q::Yicixing, .kejianzaoshijie = {W::Tongyong}},
        {.id = 76, .name = "抗性之源(被动)", .beidong = K::Beidong, .zengjiashuxingzhonglei = {{X::Res, 5, 0.0f}}, .gongjimubiao = {M::Ziji}, .jinengchouqufangshi = Q::Yicixing, .kejianzaoshijie = {W::Tongyong}},
        {.id = 77, .name = "暴击之源(被动)", .beidong = K::Beidong, .zengjiashuxingzhonglei = {{X::Per, 0, 0.01f}, {X::Perq, 0, 0.02f}}, .gongjimubiao = {M::Ziji}, .jinengchouqufangshi = Q::Yicixing, .kejianzaoshijie = {W::Tongyong}},
        {.id = 78, .name = "技能之源(被动)", .beidong = K::Beidong, .zengjiashuxingzhonglei = {{X::Jinengxiaoguo, 0, 0.2f}}, .gongjimubiao = {M::Ziji}, .jinengchouqufangshi = Q::Yicixing, .kejianzaoshijie = {W::Tongyong}},
        {.id = 79, .name = "烈焰风暴", .mpxh = 60, .cd = 6, .beidong = K::Zhudong, .gongjimubiao = {M::Quanti}, .shanghaileixing = {S::Huo}, .kejianzaoshijie = {W::Yuanshishijie, W::Chihunxing}},
        {.id = 80, .name = "精英杀手(被动)", .beidong = K::Beidong, .dengjishangxian = 1, .chufa = {C::Zhandoukaishi, C::Zhandoujieshu}, .jinengchouqufangshi = Q::Jiesuohouchouqu, .tongyongjineng = false},
        {.id = 81, .name = "锋利(被动)", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}},
        {.id = 82, .name = "爆炸箭头", .mpxh = 40, .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .zhuanshujineng = 4, .gongjimubiao = {M::Qianpai, M::Zhongpai}, .shanghaileixing = {S::Huo}},
        {.id = 83, .name = "绝境之力(被动)", .beidong = K::Beidong, .zhuanshujineng = 7, .dengjishangxian = 1, .chufa = {C::Shoudaoshanghai, C::Zhandoukaishi}},
        {.id = 84, .name = "陨石术", .mpxh = 50, .cd = 6, .beidong = K::Zhudong, .gongjimubiao = {M::Zhongpai}},
        {.id = 85, .name = "隐蔽(被动)", .beidong = K::Beidong, .zhuanshujineng = 1, .dengjishangxian = 1, .chufa = {C::Zhandoukaishi}},
        {.id = 86, .name = "赤焰枪术", .mpxh = 45, .cd = 5, .beidong = K::Zhudong, .shanghaileixing = {S::Huo}, .kejianzaoshijie = {W::Yuanshishijie, W::Chihunxing}},
        {.id = 87, .name = "物理护盾", .mpxh = 30, .cd = 5, .beidong = K::Zhudong, .jinengleixing = {L::Zengyijineng}},
        {.id = 88, .name = "冰蚀", .mpxh = 30, .cd = 2, .beidong = K::Zhudong, .shanghaileixing = {S::Bing}, .kejianzaoshijie = {W::Yuanshishijie, W::Shuangqixing}},
        {.id = 89, .name = "碎冰", .mpxh = 35, .beidong = K::Zhudong, .shanghaileixing = {S::Bing}, .kejianzaoshijie = {W::Yuanshishijie, W::Shuangqixing}},
        {.id = 90, .name = "暴风雪", .mpxh = 60, .cd = 7, .beidong = K::Zhudong, .gongjimubiao = {M::Quanti}, .shanghaileixing = {S::Bing}, .kejianzaoshijie = {W::Yuanshishijie, W::Shuangqixing}},
        {.id = 91, .name = "生命格挡", .mpxh = 25, .cd = 4, .beidong = K::Zhudong, .gongjimubiao = {M::Ziji}, .kejianzaoshijie = {W::Tongyong}, .jinengleixing = {L::Zengyijineng}},
        {.id = 92, .name = "法力格挡", .mpxh = 1, .cd = 3, .beidong = K::Zhudongbeidong, .gongjimubiao = {M::Ziji}, .chufa = {C::Shoudaoshanghai}, .kejianzaoshijie = {W::Tongyong}, .jinengleixing = {L::Zengyijineng}},
        {.id = 93, .name = "撕裂(被动)", .cd = 5, .beidong = K::Beidong, .beidongjisuanlengque = true, .chufa = {C::Gongji}},
        {.id = 94, .name = "魔力制作", .mpxh = 300, .cd = 5, .beidong = K::Zhudong, .zhuanshujineng = 3, .dengjishangxian = 1, .gongjimubiao = {M::Ziji}, .jinengleixing = {L::Teshujineng}, .kesuiji = false},
        {.id = 95, .name = "生命恢复(被动)", .beidong = K::Beidong, .chufa = {C::Gongji}, .kejianzaoshijie = {W::Yuanshishijie, W::Guanghuixing}},
        {.id = 96, .name = "连射", .mpxh = 35, .beidong = K::Zhudong, .gongjicishu = 3, .gongjixiaoguo = true, .per = true, .zhuanshujineng = 4},
        {.id = 97, .name = "赤焰爆破", .mpxh = 80, .cd = 5, .beidong = K::Zhudong, .per = true, .gongjimubiao = {M::Qianpai, M::Zhongpai}, .shanghaileixing = {S::Huo}, .kejianzaoshijie = {W::Yuanshishijie, W::Chihunxing}},
        {.id = 98, .name = "电击", .mpxh = 40, .beidong = K::Zhudong, .per = true, .gongjimubiao = {M::Qianpai, M::Zhongpai}, .shanghaileixing = {S::Leidian}, .kejianzaoshijie = {W::Yuanshishijie, W::Leitingxing}},
        {.id = 99, .name = "黑暗侵蚀", .mpxh = 30, .cd = 4, .beidong = K::Zhudong, .gongjimubiao = {M::Quanti}, .shanghaileixing = {S::Heian}, .kejianzaoshijie = {W::Yuanshishijie, W::Anyingxing}},
        {.id = 100, .name = "成长之源(被动)", .beidong = K::Beidong, .zengjiashuxingzhonglei = {{X::Shuxingchengzhanglv, 0, 0.2f}}, .gongjimubiao = {M::Ziji}, .jinengchouqufangshi = Q::Yicixing, .kejianzaoshijie = {W::Tongyong}, .tongyongjineng = false},
        {.id = 101, .name = "全能强化(被动)", .beidong = K::Beidong, .dengjishangxian = 1, .gongjimubiao = {M::Ziji}, .chufa = {C::Xuexijineng, C::Shengjijineng}, .jinengchouqufangshi = Q::Yicixing, .kejianzaoshijie = {W::Tongyong}},
        {.id = 102, .name = "雷电攻击", .mpxh = 30, .beidong = K::Zhudong, .per = true, .shanghaileixing = {S::Leidian}, .kejianzaoshijie = {W::Yuanshishijie, W::Leitingxing}},
        {.id = 103, .name = "幸运(被动)", .beidong = K::Beidong, .gongjimubiao = {M::Ziji}, .chufa = {C::Xuexijineng, C::Shengjijineng}, .jinengchouqufangshi = Q::Yicixing, .kejianzaoshijie = {W::Tongyong}, .tongyongjineng = false},
        {.id = 104, .name = "毒性身躯(被动)", .beidong = K::Beidong, .shanghaileixing = {S::Du}, .chufa = {C::Zhandoukaishi, C::Shoudaoshanghai}, .kejianzaoshijie = {W::Yuanshishijie, W::Duzhangxing}},
        {.id = 105, .name = "尖刺防御(被动)", .beidong = K::Beidong, .chufa = {C::Shoudaoshanghai}},
        {.id = 106, .name = "毒刺", .mpxh = 30, .cd = 2, .beidong = K::Zhudong, .per = true, .shanghaileixing = {S::Du}, .kejianzaoshijie = {W::Yuanshishijie, W::Duzhangxing}},
        {.id = 107, .name = "毒雾(被动)", .beidong = K::Beidong, .gongjimubiao = {M::Quanti}, .shanghaileixing = {S::Du}, .chufa = {C::Xingdongjieshu}, .kejianzaoshijie = {W::Yuanshishijie, W::Duzhangxing}},
        {.id = 108, .name = "脆弱法术", .mpxh = 30, .beidong = K::Zhudong, .shanghaileixing = {S::Heian}, .kejianzaoshijie = {W::Yuanshishijie, W::Duzhangxing, W::Anyingxing}, .jinengleixing = {L::Jianyijineng}},
        {.id = 109, .name = "治愈之风", .mpxh = 125, .cd = 25, .beidong = K::Zhudong, .gongjimubiao = {M::Quanti, M::Duiyou}, .jinengleixing = {L::Zengyijineng}, .miaoshu = "获得10+(10*技能等级)+<color=#0066FF>(10%法术强度)</color>的[治愈]"},
        {.id = 110, .name = "恢复圣体(被动)", .beidong = K::Beidong, .dengjishangxian = 1, .chufa = {C::Xuexijineng, C::Shengjijineng}, .jinengchouqufangshi = Q::Yicixing, .kejianzaoshijie = {W::Yuanshishijie, W::Guanghuixing}, .tongyongjineng = false},
        {.id = 111, .name = "急速(被动)", .beidong = K::Beidong, .chufa = {C::Xuexijineng, C::Shengjijineng, C::Zhandoukaishi}, .jinengchouqufangshi = Q::Yicixing},
        {.id = 112, .name = "破甲术", .mpxh = 30, .beidong = K::Zhudong, .gongjimubiao = {M::Quanti}, .kejianzaoshijie = {W::Tongyong}, .jinengleixing = {L::Jianyijineng}},
        {.id = 113, .name = "法力潮涌(被动)", .beidong = K::Beidong, .dengjishangxian = 1, .chufa = {C::Xuexijineng, C::Zhandoukaishi}, .jinengchouqufangshi = Q::Yicixing},
        {.id = 114, .name = "毒爆术", .mpxh = 40, .cd = 3, .beidong = K::Zhudong, .dengjishangxian = 1, .shanghaileixing = {S::Du}, .jinengchouqufangshi = Q::Yicixing, .kejianzaoshijie = {W::Yuanshishijie, W::Duzhangxing}},
        {.id = 115, .name = "毒攻击(被动)", .beidong = K::Beidong, .shanghaileixing = {S::Du}, .chufa = {C::Gongji}, .kejianzaoshijie = {W::Yuanshishijie, W::Duzhangxing}},
        {.id = 116, .name = "灼烧(被动)", .beidong = K::Beidong, .shanghaileixing = {S::Huo}, .chufa = {C::Gongji}, .kejianzaoshijie = {W::Yuanshishijie, W::Chihunxing}},
        {.id = 117, .name = "闪电球", .mpxh = 40, .cd = 2, .beidong = K::Zhudong, .shanghaileixing = {S::Leidian}, .kejianzaoshijie = {W::Yuanshishijie, W::Leitingxing}},
        {.id = 118, .name = "闪电突击", .mpxh = 30, .cd = 0, .beidong = K::Zhudong, .shanghaileixing = {S::Leidian}, .kejianzaoshijie = {W::Yuanshishijie, W::Leitingxing}},
        {.id = 119, .name = "雷霆一击", .mpxh = 50, .cd = 3, .beidong = K::Zhudong, .per = true, .shanghaileixing = {S::Leidian}, .kejianzaoshijie = {W::Yuanshishijie, W::Leitingxing}},
        {.id = 120, .name = "极光闪", .mpxh = 125, .cd = 5, .beidong = K::Zhudong, .shanghaileixing = {S::Leidian}, .kejianzaoshijie = {W::Yuanshishijie, W::Leitingxing}},
        {.id = 121, .name = "更换弹夹", .beidong = K::Zhudong, .zhuanshujineng = 8, .dengjishangxian = 1, .gongjimubiao = {M::Ziji}},
        {.id = 122, .name = "扩散射击", .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .zhuanshujineng = 8, .dengjishangxian = 1, .xiaohaozidan = Zidanmeiju::Putong},
        {.id = 123, .name = "简易制作", .beidong = K::Zhudong, .zhuanshujineng = 8, .dengjishangxian = 1, .gongjimubiao = {M::Ziji}},
        {.id = 124, .name = "狙击", .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .zhuanshujineng = 8, .dengjishangxian = 1, .gongjimubiao = {M::Houpai}, .xiaohaozidan = Zidanmeiju::Juji, .miaoshu = "消耗1颗狙击子弹\n对目标造成(100%基础效果)和(100%附加效果)"},
        {.id = 125, .name = "充能射击", .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .zhuanshujineng = 8, .dengjishangxian = 1, .xiaohaozidan = Zidanmeiju::Nengliang},
        {.id = 126, .name = "连续射击", .beidong = K::Zhudong, .gongjicishu = 2, .gongjixiaoguo = true, .per = true, .zhuanshujineng = 8, .dengjishangxian = 1, .xiaohaozidan = Zidanmeiju::Putong},
        {.id = 127, .name = "枪械射击", .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .zhuanshujineng = 8, .dengjishangxian = 1, .xiaohaozidan = Zidanmeiju::Putong},
        {.id = 128, .name = "火力压制(被动)", .beidong = K::Beidong, .zhuanshujineng = 8, .dengjishangxian = 1, .chufa = {C::Gongji}},
        {.id = 129, .name = "火魂觉醒", .beidong = K::Zhudong, .zhuanshujineng = 9, .dengjishangxian = 1, .gongjimubiao = {M::Ziji}},
        {.id = 130, .name = "热能吞噬", .mpxh = 60, .cd = 4, .beidong = K::Zhudong, .zhuanshujineng = 9, .dengjishangxian = 1, .gongjimubiao = {M::Ziji}},
        {.id = 131, .name = "赤炎盾", .mpxh = 50, .cd = 3, .beidong = K::Zhudong, .zhuanshujineng = 9, .dengjishangxian = 1, .gongjimubiao = {M::Ziji}},
        {.id = 132, .name = "热能冲击", .mpxh = 30, .cd = 3, .beidong = K::Zhudong, .zhuanshujineng = 9, .shanghaileixing = {S::Huo}},
        {.id = 133, .name = "聚能(被动)", .beidong = K::Beidong, .zhuanshujineng = 9, .gongjimubiao = {M::Ziji}, .chufa = {C::Huihekaishi}},
        {.id = 134, .name = "火焰操控", .beidong = K::Zhudongbeidong, .jihuojineng = Jihuoxingjineng::Guanbi, .zhuanshujineng = 9, .gongjimubiao = {M::Ziji}, .chufa = {C::Zaochengshanghai, C::Shoudaoshanghai}, .jinengleixing = {L::Teshujineng}},
        {.id = 135, .name = "火魂强化(被动)", .beidong = K::Beidong, .zhuanshujineng = 9, .dengjishangxian = 1, .gongjimubiao = {M::Ziji}},
        {.id = 136, .name = "裂片射击", .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .zhuanshujineng = 8, .dengjishangxian = 1, .gongjimubiao = {M::Suiji}, .xiaohaozidan = Zidanmeiju::Putong},
        {.id = 137, .name = "重弹射击", .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .zhuanshujineng = 8, .dengjishangxian = 1, .xiaohaozidan = Zidanmeiju::Putong},
        {.id = 138, .name = "枪械精通(被动)", .beidong = K::Beidong, .zengjiashuxingzhonglei = {{X::Hjct, 2, 0.0f}}, .zhuanshujineng = 8, .gongjimubiao = {M::Ziji}, .chufa = {C::Xuexijineng, C::Shengjijineng}, .tongyongjineng = false},
        {.id = 139, .name = "过载射击", .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .zhuanshujineng = 8, .dengjishangxian = 1, .xiaohaozidan = Zidanmeiju::Nengliang},
        {.id = 140, .name = "电磁射击", .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .zhuanshujineng = 8, .dengjishangxian = 1, .xiaohaozidan = Zidanmeiju::Nengliang},
        {.id = 141, .name = "脉冲射击", .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .zhuanshujineng = 8, .dengjishangxian = 1, .gongjimubiao = {M::Zhongpai}, .xiaohaozidan = Zidanmeiju::Nengliang},
        {.id = 142, .name = "破空斩", .mpxh = 35, .cd = 3, .beidong = K::Zhudongbeidong, .gongjixiaoguo = true, .per = true, .chufa = {C::Xuexijineng, C::Shengjijineng, C::Jisha}, .kejianzaoshijie = {W::Chihunxing}},
        {.id = 143, .name = "雷霆审判", .mpxh = 40, .cd = 5, .beidong = K::Zhudong, .shanghaileixing = {S::Leidian}, .kejianzaoshijie = {W::Leitingxing}},
        {.id = 144, .name = "陨火", .mpxh = 80, .cd = 6, .beidong = K::Zhudong, .gongjimubiao = {M::Zhongpai}, .shanghaileixing = {S::Huo}, .kejianzaoshijie = {W::Chihunxing}},
        {.id = 145, .name = "战意(被动)", .beidong = K::Beidong, .gongjimubiao = {M::Ziji}, .chufa = {C::Shoudaoshanghai}, .kejianzaoshijie = {W::Chihunxing}},
        {.id = 146, .name = "灵魂虹吸(被动)", .beidong = K::Beidong, .gongjimubiao = {M::Ziji}, .chufa = {C::Jisha}, .kejianzaoshijie = {W::Anyingxing}},
        {.id = 147, .name = "光之力(被动)", .beidong = K::Beidong, .zhuanshujineng = 10, .dengjishangxian = 1, .chufa = {C::Xuexijineng, C::Zhandoukaishi, C::Huihekaishi}},
        {.id = 148, .name = "光之盾(被动)", .beidong = K::Beidong, .zhuanshujineng = 10, .dengjishangxian = 1, .chufa = {C::Xuexijineng, C::Zhandoukaishi, C::Huihekaishi}},
        {.id = 149, .name = "明镜结界", .beidong = K::Zhudongbeidong, .jihuojineng = Jihuoxingjineng::Guanbi, .zhuanshujineng = 10, .gongjimubiao = {M::Ziji}, .chufa = {C::Shoudaoshanghai}, .jinengleixing = {L::Teshujineng}},
        {.id = 150, .name = "注能光剑", .mpxh = 30, .cd = 3, .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .zhuanshujineng = 10},
        {.id = 151, .name = "愈合", .mpxh = 25, .cd = 7, .beidong = K::Zhudong, .zhuanshujineng = 11, .gongjimubiao = {M::Ziji}, .kongzhikeyong = true, .jinengleixing = {L::Zengyijineng}},
        {.id = 152, .name = "圣疗术", .mpxh = 600, .cd = 200, .beidong = K::Zhudong, .zhuanshujineng = 11, .dengjishangxian = 1, .gongjimubiao = {M::Ziji}, .kongzhikeyong = true, .jinengleixing = {L::Zengyijineng}, .zhandoujieshubaoliucd = true, .miaoshu = "移除所有可驱散的负面状态,恢复全部生命值并添加20[复活]\n战斗结束不会重置技能冷却"},
        {.id = 153, .name = "净化", .mpxh = 25, .cd = 5, .beidong = K::Zhudong, .zhuanshujineng = 11, .jinengleixing = {L::Zengyijineng}},
        {.id = 154, .name = "折跃之光(被动)", .beidong = K::Beidong, .zhuanshujineng = 11, .dengjishangxian = 1, .gongjimubiao = {M::Suiji}, .chufa = {C::Zhiliao}},
        {.id = 155, .name = "光之赠礼", .beidong = K::Zhudongbeidong, .gongjimubiao = {M::Ziji}, .chufa = {C::Zhandoujieshu}, .jinengchouqufangshi = Q::Yicixing, .kejianzaoshijie = {W::Guanghuixing}, .jinengleixing = {L::Zengyijineng}},
        {.id = 156, .name = "魔力侵蚀(被动)", .beidong = K::Beidong, .dengjishangxian = 1, .chufa = {C::Jinengxiaoguo}, .jinengchouqufangshi = Q::Yicixing},
        {.id = 157, .name = "封魔咒术", .mpxh = 30, .cd = 2, .beidong = K::Zhudong, .zhuanshujineng = 12},
        {.id = 158, .name = "封魔人偶", .mpxh = 30, .cd = 25, .beidong = K::Zhudong, .zhuanshujineng = 12, .gongjimubiao = {M::Quanti}},
        {.id = 159, .name = "幻想之盾", .mpxh = 25, .cd = 5, .beidong = K::Zhudong, .zhuanshujineng = 12, .gongjimubiao = {M::Ziji}, .jinengleixing = {L::Zengyijineng}},
        {.id = 160, .name = "梦幻世界(被动)", .beidong = K::Beidong, .zhuanshujineng = 12, .dengjishangxian = 1, .chufa = {C::Jinengxiaoguo}},
        {.id = 161, .name = "空间传送", .mpxh = 200, .cd = 200, .beidong = K::Zhudong, .zhuanshujineng = 13, .dengjishangxian = 1, .zhandoujieshubaoliucd = true},
        {.id = 162, .name = "部分传送", .mpxh = 200, .cd = 10, .beidong = K::Zhudong, .zhuanshujineng = 13, .dengjishangxian = 1, .zhandoujieshubaoliucd = true},
        {.id = 163, .name = "时间操控", .mpxh = 25, .cd = 25, .beidong = K::Zhudong, .zhuanshujineng = 13, .dengjishangxian = 5, .gongjimubiao = {M::Ziji}, .jinengleixing = {L::Zengyijineng}, .zhandoujieshubaoliucd = true},
        {.id = 164, .name = "空间转移(被动)", .beidong = K::Beidong, .zhuanshujineng = 13, .dengjishangxian = 1, .chufa = {C::Shoudaoshanghai}},
        {.id = 165, .name = "空间撕裂(被动)", .beidong = K::Beidong, .zhuanshujineng = 13, .chufa = {C::Gongji}},
        {.id = 166, .name = "霜冻法球", .mpxh = 20, .beidong = K::Zhudong, .zhuanshujineng = 14},
        {.id = 167, .name = "霜之心(被动)", .beidong = K::Beidong, .zhuanshujineng = 14, .dengjishangxian = 1, .chufa = {C::Xuexijineng, C::Shengjijineng, C::Zhandoukaishi, C::Jinengxiaoguo}},
        {.id = 168, .name = "冻结术", .mpxh = 30, .cd = 2, .beidong = K::Zhudong, .zhuanshujineng = 14},
        {.id = 169, .name = "霜月落华", .mpxh = 80, .cd = 10, .beidong = K::Zhudong, .zhuanshujineng = 14, .dengjishangxian = 1, .gongjimubiao = {M::Zhongpai}},
        {.id = 170, .name = "极寒领域", .beidong = K::Zhudongbeidong, .jihuojineng = Jihuoxingjineng::Guanbi, .zhuanshujineng = 14, .dengjishangxian = 1, .gongjimubiao = {M::Quanti}, .chufa = {C::Huihekaishi}, .jinengleixing = {L::Teshujineng}},
        {.id = 171, .name = "寒霜之花", .mpxh = 20, .cd = 3, .beidong = K::Zhudong, .zhuanshujineng = 14, .dengjishangxian = 1},
        {.id = 172, .name = "落雪", .mpxh = 25, .cd = 2, .beidong = K::Zhudong, .zhuanshujineng = 15},
        {.id = 173, .name = "雪晶化法术", .mpxh = 50, .beidong = K::Zhudong, .zhuanshujineng = 15},
        {.id = 174, .name = "雪之心(被动)", .beidong = K::Beidong, .zhuanshujineng = 15, .dengjishangxian = 1, .chufa = {C::Xuexijineng, C::Shengjijineng, C::Zhandoukaishi, C::Jinengxiaoguo}},
        {.id = 175, .name = "冰刺蔷薇", .mpxh = 20, .cd = 3, .beidong = K::Zhudong, .zhuanshujineng = 15},
        {.id = 176, .name = "雷霆穿刺", .mpxh = 20, .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .zhuanshujineng = 16},
        {.id = 177, .name = "雷电护体", .mpxh = 25, .beidong = K::Zhudong, .zhuanshujineng = 16, .gongjimubiao = {M::Ziji}, .jinengleixing = {L::Zengyijineng}},
        {.id = 178, .name = "雷暴", .mpxh = 30, .cd = 2, .beidong = K::Zhudong, .zhuanshujineng = 16},
        {.id = 179, .name = "雷电之躯(被动)", .beidong = K::Beidong, .zhuanshujineng = 16, .dengjishangxian = 1, .gongjimubiao = {M::Ziji}, .chufa = {C::Xuexijineng, C::Shengjijineng, C::Zhandoukaishi}},
        {.id = 180, .name = "疾风突袭", .mpxh = 15, .beidong = K::Zhudongbeidong, .per = true, .zhuanshujineng = 17, .chufa = {C::Jinengxiaoguo}},
        {.id = 181, .name = "刺伤(被动)", .beidong = K::Beidong, .zhuanshujineng = 17, .chufa = {C::Gongji}},
        {.id = 182, .name = "抽取卡牌", .mpxh = 50, .cd = 120, .beidong = K::Zhudong, .zhuanshujineng = 18, .dengjishangxian = 1, .gongjimubiao = {M::Ziji}, .jinengleixing = {L::Teshujineng}, .zhandoujieshubaoliucd = true},
        {.id = 183, .name = "爆破牌", .mpxh = 20, .cd = 2, .beidong = K::Zhudong, .gongjixiaoguo = true, .zhuanshujineng = 18},
        {.id = 184, .name = "暗影牌", .mpxh = 20, .cd = 2, .beidong = K::Zhudong, .zhuanshujineng = 18},
        {.id = 185, .name = "魔法牌", .mpxh = 20, .cd = 2, .beidong = K::Zhudong, .zhuanshujineng = 18},
        {.id = 186, .name = "墓园蝴蝶", .beidong = K::Zhudongbeidong, .jihuojineng = Jihuoxingjineng::Guanbi, .zhuanshujineng = 19, .dengjishangxian = 10, .gongjimubiao = {M::Ziji}, .chufa = {C::Zhandoujieshu}, .jinengleixing = {L::Teshujineng}, .miaoshu = "[激活技能]\n激活时,每次战斗结束损失(25%最大生命值)的生命,永久提升(1*技能等级)的攻击力和(15*技能等级)的生命值"},
        {.id = 187, .name = "夺命之镰", .mpxh = 30, .cd = 4, .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .zhuanshujineng = 19},
        {.id = 188, .name = "星蚀", .mpxh = 20, .cd = 2, .beidong = K::Zhudong, .zhuanshujineng = 19},
        {.id = 189, .name = "噬魂之镰", .mpxh = 30, .cd = 5, .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .zhuanshujineng = 19},
        {.id = 190, .name = "黑暗之魂(被动)", .beidong = K::Beidong, .zhuanshujineng = 19, .gongjimubiao = {M::Ziji}, .chufa = {C::Zhandoukaishi, C::Zhandoujieshu}},
        {.id = 1000, .name = "再生", .mpxh = 10, .cd = 4, .beidong = K::Zhudong, .gongjimubiao = {M::Ziji}, .difangjineng = true, .tongyongjineng = false, .miaoshu = "恢复20+(15*技能等级)+<color=#3FA941>(3%最大生命值)</color>的生命值"},
        {.id = 1001, .name = "粘液", .mpxh = 10, .beidong = K::Zhudong, .difangjineng = true, .tongyongjineng = false},
        {.id = 1002, .name = "重击", .mpxh = 5, .cd = 2, .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .difangjineng = true, .tongyongjineng = false},
        {.id = 1003, .name = "添加模块", .cd = 6, .beidong = K::Zhudong, .gongjimubiao = {M::Ziji}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1004, .name = "蜘蛛网", .cd = 10, .beidong = K::Zhudong, .difangjineng = true, .tongyongjineng = false},
        {.id = 1005, .name = "缠绕", .mpxh = 20, .cd = 8, .beidong = K::Zhudong, .difangjineng = true, .tongyongjineng = false},
        {.id = 1006, .name = "冰冻", .mpxh = 30, .cd = 5, .beidong = K::Zhudong, .shanghaileixing = {S::Bing}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1007, .name = "强力撕咬", .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .difangjineng = true, .tongyongjineng = false},
        {.id = 1008, .name = "毒雾", .mpxh = 10, .beidong = K::Zhudong, .gongjimubiao = {M::Quanti}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1009, .name = "黑暗复苏", .mpxh = 30, .cd = 12, .beidong = K::Zhudong, .gongjimubiao = {M::Ziji}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1010, .name = "暗影冲击", .mpxh = 25, .cd = 10, .beidong = K::Zhudong, .shanghaileixing = {S::Heian}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1011, .name = "毁灭魔法", .mpxh = 100, .cd = 15, .beidong = K::Zhudong, .gongjimubiao = {M::Quanti}, .shanghaileixing = {S::Heian}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1012, .name = "切割", .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .difangjineng = true, .tongyongjineng = false},
        {.id = 1013, .name = "空间撕裂", .cd = 0, .beidong = K::Zhudong, .difangjineng = true, .tongyongjineng = false},
        {.id = 1014, .name = "精神冲击", .cd = 10, .beidong = K::Zhudong, .gongjimubiao = {M::Quanti}, .shanghaileixing = {S::Heian}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1015, .name = "黑暗侵蚀", .mpxh = 25, .cd = 15, .beidong = K::Zhudong, .shanghaileixing = {S::Heian}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1016, .name = "空间撕裂", .cd = 0, .beidong = K::Zhudong, .difangjineng = true, .tongyongjineng = false},
        {.id = 1017, .name = "物理抵抗(小)", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}, .difangjineng = true, .tongyongjineng = false, .miaoshu = "提升防御"},
        {.id = 1018, .name = "物理抵抗(中)", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}, .difangjineng = true, .tongyongjineng = false, .miaoshu = "提升防御"},
        {.id = 1019, .name = "物理抵抗(大)", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}, .difangjineng = true, .tongyongjineng = false, .teshutongyongjineng = true, .miaoshu = "提升防御"},
        {.id = 1020, .name = "物理抵抗(极)", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}, .difangjineng = true, .tongyongjineng = false, .miaoshu = "提升防御"},
        {.id = 1021, .name = "法术抵抗(小)", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}, .difangjineng = true},
        {.id = 1022, .name = "法术抵抗(中)", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1023, .name = "法术抵抗(大)", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}, .difangjineng = true, .tongyongjineng = false, .teshutongyongjineng = true},
        {.id = 1024, .name = "法术抵抗(极)", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1025, .name = "亡灵", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1026, .name = "冰冻领域", .beidong = K::Beidong, .chufa = {C::Xingdongjieshu}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1027, .name = "冰冻免疫", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1028, .name = "狂暴", .beidong = K::Beidong, .chufa = {C::Shoudaoshanghai}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1029, .name = "恐惧攻击", .beidong = K::Beidong, .chufa = {C::Gongji}, .difangjineng = true},
        {.id = 1030, .name = "机械化", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1031, .name = "不灭之魂", .beidong = K::Beidong, .chufa = {C::Shoudaoshanghai}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1032, .name = "吸血攻击", .beidong = K::Beidong, .chufa = {C::Gongji}, .difangjineng = true},
        {.id = 1033, .name = "炽热", .beidong = K::Beidong, .chufa = {C::Gongji}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1034, .name = "复活", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}, .difangjineng = true},
        {.id = 1035, .name = "防御屏障", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}, .difangjineng = true},
        {.id = 1036, .name = "规则破坏者", .beidong = K::Beidong, .chufa = {C::Gongji}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1037, .name = "失控", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1038, .name = "首领强化", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1039, .name = "攻击强化", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}, .difangjineng = true},
        {.id = 1040, .name = "法术强度强化", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}, .difangjineng = true},
        {.id = 1041, .name = "防御强化", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}, .difangjineng = true},
        {.id = 1042, .name = "法术抗性强化", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}, .difangjineng = true},
        {.id = 1043, .name = "暴击强化", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}, .difangjineng = true},
        {.id = 1044, .name = "护甲穿透强化", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}, .difangjineng = true},
        {.id = 1045, .name = "法术穿透强化", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}, .difangjineng = true},
        {.id = 1046, .name = "霸体", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi}, .difangjineng = true},
        {.id = 1047, .name = "能量吸收", .beidong = K::Beidong, .chufa = {C::Gongji}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1048, .name = "冰元素", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi, C::Gongji}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1049, .name = "火元素", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi, C::Gongji}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1050, .name = "重伤攻击", .beidong = K::Beidong, .chufa = {C::Gongji}, .difangjineng = true},
        {.id = 1051, .name = "月光能量", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi, C::Gongji}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1052, .name = "晶体护盾", .beidong = K::Beidong, .chufa = {C::Shoudaoshanghai}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1053, .name = "黑暗之触", .beidong = K::Beidong, .chufa = {C::Gongji}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1054, .name = "魔化", .beidong = K::Beidong, .chufa = {C::Gongji, C::Zhandoukaishi}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1055, .name = "火之活力", .beidong = K::Beidong, .gongjimubiao = {M::Ziji}, .chufa = {C::Xingdongjieshu, C::Zhandoukaishi}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1056, .name = "冲击", .beidong = K::Beidong, .chufa = {C::Gongji}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1057, .name = "火焰喷射", .mpxh = 5, .cd = 3, .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .difangjineng = true, .tongyongjineng = false},
        {.id = 1058, .name = "激怒", .beidong = K::Beidong, .chufa = {C::Shoudaoshanghai}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1059, .name = "火焰吐息", .mpxh = 30, .cd = 5, .beidong = K::Zhudong, .shanghaileixing = {S::Huo}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1060, .name = "冰霜新星", .mpxh = 30, .cd = 4, .beidong = K::Zhudong, .gongjimubiao = {M::Quanti}, .shanghaileixing = {S::Bing}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1061, .name = "极寒吐息", .mpxh = 25, .cd = 3, .beidong = K::Zhudong, .shanghaileixing = {S::Bing}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1062, .name = "冰霜护甲", .beidong = K::Beidong, .shanghaileixing = {S::Bing}, .chufa = {C::Zhandoukaishi, C::Shoudaoshanghai}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1063, .name = "冰封万里", .mpxh = 80, .cd = 15, .beidong = K::Zhudong, .gongjimubiao = {M::Quanti}, .shanghaileixing = {S::Bing}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1064, .name = "瘟疫扩散", .mpxh = 35, .cd = 5, .beidong = K::Zhudong, .gongjimubiao = {M::Quanti}, .shanghaileixing = {S::Du}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1065, .name = "腐蚀酸液", .mpxh = 25, .cd = 2, .beidong = K::Zhudong, .shanghaileixing = {S::Du}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1066, .name = "剧毒孢子", .mpxh = 40, .cd = 6, .beidong = K::Zhudong, .gongjimubiao = {M::Quanti}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1067, .name = "瘴气侵蚀", .beidong = K::Beidong, .shanghaileixing = {S::Du}, .chufa = {C::Xingdongjieshu}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1068, .name = "连锁闪电", .mpxh = 35, .cd = 4, .beidong = K::Zhudong, .gongjimubiao = {M::Quanti}, .shanghaileixing = {S::Leidian}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1069, .name = "天雷击", .mpxh = 30, .cd = 3, .beidong = K::Zhudong, .per = true, .shanghaileixing = {S::Leidian}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1070, .name = "电场", .beidong = K::Beidong, .shanghaileixing = {S::Leidian}, .chufa = {C::Zhandoukaishi, C::Shoudaoshanghai}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1071, .name = "雷暴领域", .mpxh = 60, .cd = 6, .beidong = K::Zhudong, .gongjimubiao = {M::Quanti}, .shanghaileixing = {S::Leidian}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1072, .name = "影袭", .mpxh = 25, .beidong = K::Zhudong, .gongjixiaoguo = true, .per = true, .shanghaileixing = {S::Heian}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1073, .name = "虚空吞噬", .mpxh = 40, .cd = 4, .beidong = K::Zhudong, .shanghaileixing = {S::Heian}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1074, .name = "暗影之躯", .beidong = K::Beidong, .shanghaileixing = {S::Heian}, .chufa = {C::Zhandoukaishi, C::Shoudaoshanghai}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1075, .name = "恐惧之触", .mpxh = 30, .cd = 5, .beidong = K::Zhudong, .shanghaileixing = {S::Heian}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1076, .name = "圣光爆裂", .mpxh = 45, .cd = 6, .beidong = K::Zhudong, .gongjimubiao = {M::Quanti}, .shanghaileixing = {S::Guangming}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1077, .name = "净化之光", .mpxh = 35, .cd = 9, .beidong = K::Zhudong, .shanghaileixing = {S::Guangming}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1078, .name = "光耀护盾", .beidong = K::Beidong, .shanghaileixing = {S::Guangming}, .chufa = {C::Zhandoukaishi}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1079, .name = "极昼辉光", .mpxh = 100, .cd = 15, .beidong = K::Zhudong, .gongjimubiao = {M::Quanti}, .shanghaileixing = {S::Guangming}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1080, .name = "湮灭射线", .mpxh = 50, .cd = 4, .beidong = K::Zhudong, .shanghaileixing = {S::Heian}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1081, .name = "虚空护盾", .beidong = K::Beidong, .gongjimubiao = {M::Ziji}, .shanghaileixing = {S::Heian}, .chufa = {C::Zhandoukaishi}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1082, .name = "熔火", .mpxh = 20, .cd = 6, .beidong = K::Zhudong, .gongjixiaoguo = true, .shanghaileixing = {S::Huo}, .difangjineng = true, .tongyongjineng = false},
        {.id = 1083, .name = "霜牙", .mpxh = 30, .cd = 3, .beidong = K::Zhudong, .difangjineng = true, .tongyongjineng = false},
        {.id = 1084, .name = "巨钳", .mpxh = 20, .cd = 2, .beidong = K::Zhudong, .difangjineng = true, .tongyongjineng = false},
        {.id = 1085, .name = "过载雷枢", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi, C::Gongji}, .difangjineng = true, .tongyongjineng = false, .miaoshu = "战斗开始后提升(10+5*技能等级)的雷电抗性\n攻击时有25%概率对目标附加(8+8*技能等级)[电疗]"},
        {.id = 1086, .name = "鬼雾弥漫", .beidong = K::Beidong, .chufa = {C::Zhandoukaishi, C::Shoudaoshanghai}, .difangjineng = true, .tongyongjineng = false},
    };
    // clang-format on
    return biao;
}

}  // namespace

// The constructor takes its values by position and in another order than Hang: the description
// comes third, and cd follows level. Many neighbouring parameters are bools or integers, so two
// swapped arguments would still compile and quietly give every skill wrong values. The names
// written beside the constants are there to check the position against the declaration. A new
// column needs a field in Hang and its argument at the matching place in this call; without the
// second step the rows would hold a value that no record receives.
engine::OrderedMap<int32_t, Jineng> Jinengbiao::Jianli() {
    // Starts empty on each call and is filled in table order, so walking it meets the player's and
    // heroes' skills before the enemies'. The key is the id and not the position: the ids jump
    // from 190 to 1000, so the row at zero-based position 191 is skill 1000. Look skills up by key
    // and do not count rows. Inserting a row in the middle of the table shifts the walk but
    // changes no key.
    engine::OrderedMap<int32_t, Jineng> quanjineng;
    // Rows are read by const reference, which avoids copying six lists and keeps the shared table
    // unchanged. Row 69 names only its id, name, cd, beidong, cooldown flag and trigger; it comes
    // out with Cd 5, DQcd 0, Level 0, target Qianpai, type Wuli and trigger Jinengxiaoguo.
    // Descriptions pass through as plain text and no formula in them is evaluated. Row 0 at level
    // 3 with a spell strength of 100 reads as 90 + 60 + 75 = 225 damage and 36 + 20 = 56 burning,
    // so the text has to be kept in step with the code that computes the effect.
    for (const Hang& h : Biao()) {
        // Every parameter is passed, run-time state at its defaults, so a row reads
        // exactly as the constructor would build it; the row's lists are copied, so no
        // two records share one.
        quanjineng.Set(
            h.id,
            Jineng(h.id, h.name, h.miaoshu, h.mpxh, h.beidong, h.zengjiashuxingzhonglei, h.gongjicishu,
                   h.gongjixiaoguo, h.per, /*kechufabaoji=*/false,
                   /*jinghua=*/false, /*dqcd=*/0, /*level=*/0, h.cd, /*zhudongxishu1=*/0,
                   /*beidongxishu1=*/0, /*baoliuzhudongxishu=*/0, /*baoliubeidongxishu=*/0, h.jihuojineng,
                   /*jieduan=*/0, /*juwaishengji=*/-1, h.zhuanshujineng, h.dengjishangxian,
                   h.beidongjisuanlengque, /*yichu=*/false, h.gongjimubiao, h.shanghaileixing, h.chufa,
                   /*shengxiaoshuzhi=*/0, /*shengxiaobaifenbi=*/0.0f,
                   /*zhudongbeidong=*/false, /*shengxiaozhong=*/false, /*kexuexi=*/true,
                   h.jinengchouqufangshi, /*buketihuan=*/false, h.kongzhikeyong, h.kejianzaoshijie,
                   h.jinengleixing, /*chongnengbaifenbi=*/0.0f,
                   /*xiaohaohp=*/false, h.xiaohaozidan, /*jinenganniu=*/{}, h.zhandoujieshubaoliucd,
                   /*baoliushengxiaozhong=*/false,
                   /*beidongchufazhong=*/false, h.difangjineng, /*changyongjineng=*/false, h.tongyongjineng,
                   h.teshutongyongjineng, /*tiaozhanyincang=*/false, h.kesuiji, /*bukeshengji=*/false));
    }
    // The map is handed over by value, so the caller owns the records and may change them without
    // touching the table. A second call builds a separate catalogue from the same rows, with
    // levels, remaining cooldowns and coefficients back at 0 and juwaishengji at -1. Changes made
    // to an earlier map do not appear in it, and skills already taken from that map are not
    // updated.
    return quanjineng;
}
