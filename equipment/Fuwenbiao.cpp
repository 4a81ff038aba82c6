/*
 * Turns two constant tables into the rune catalogue and the set catalogue. A row names just what
 * differs from the defaults of its parameter struct, and the two building methods expand the rows
 * into full records keyed by type. The tables meet in the set types: a rune row lists the sets its
 * copies count toward, and the set row of that type holds the need and the bonus. Each table is
 * built on first use and only read afterwards.
 */
#include "equipment/Fuwenbiao.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/shuxingleixing.h"

namespace {

using L = Fuwenleixing;
using T = Fuwentaozhuangleixing;
using Y = Fuwenyanse;
using X = Fuwenxiyoudu;
using S = shuxingleixing;

// A flat bonus, with the percentage left at 0. Chushihuafuwen multiplies it by slotted copies and
// level factor: three copies of AtkfuwenA at level 2 give 3 × 2 × 20 = 120.
Tigongshuxing Gu(S s, int64_t shuzhi) {
    return Tigongshuxing(s, shuzhi, 0.0f);
}
// A percentage bonus held as a fraction, so 0.01f is 1%, with the flat amount left at 0. Two
// slotted copies of AtkfuwenC at level 3 give 0.01 × 4 × 2 = 0.08, which is 8%.
Tigongshuxing Bai(S s, float baifenbi) {
    return Tigongshuxing(s, 0, baifenbi);
}

// One rune: what sets it apart. Every row has no name, level 1, no copies, a counter of 0
// and is not unique; a cap of -1 is the colour's cap.
struct Fuwencanshu {
    // The catalogue key, so each row needs a type of its own. The rows use designated
    // initializers, which must follow the order of these fields: moving a field here means
    // reordering the rows too.
    L leixing = L::Jichu;
    Y yanse = Y::Wuse;
    std::string biaoji = "";
    // Each entry is applied on its own, so a rune may raise several attributes. HuangsefuwenC has
    // no entry: slotting it changes no attribute, and its whole effect comes from Chufafuwen.
    std::vector<Tigongshuxing> shuxing = {};  // bonus of one copy at level 1
    // The A and B runes of an attribute name the same set, so their copies add up toward one need;
    // the C rune counts toward a separate percentage set. The yellow runes belong to no set.
    std::vector<T> taozhuang = {};
    X xiyoudu = X::Putong;
    Chufa chufa = Chufa::Youxikaishi;  // only the type that acts in fights listens to another
    // Filled in for HuangsefuwenC alone, where Fuwen::Zhanweimiaoshu puts the period in place of
    // "{0}".
    std::string miaoshu = "";
    // The Fuwen constructor resolves -1. HuangsefuwenC sets 3 instead of the yellow 10, so
    // upgrading takes its period from 5 to 4 to 3 and no lower.
    int32_t dengjishangxian = -1;
};

// In the order the game walks the catalogue: the blue mana runes come before the green ones.
const std::vector<Fuwencanshu>& Biao() {
    // clang-format off
    static const std::vector<Fuwencanshu> biao = {
        {.leixing = L::AtkfuwenA, .yanse = Y::Hong, .biaoji = "A", .shuxing = {Gu(S::Atk, 20)}, .taozhuang = {T::AtkQianghua}},
        {.leixing = L::AtkfuwenB, .yanse = Y::Hong, .biaoji = "B", .shuxing = {Gu(S::Atk, 100)}, .taozhuang = {T::AtkQianghua}},
        {.leixing = L::AtkfuwenC, .yanse = Y::Hong, .biaoji = "C", .shuxing = {Bai(S::Atk, 0.01f)}, .taozhuang = {T::AtkZengyi}, .xiyoudu = X::Xiyou},
        {.leixing = L::MagfuwenA, .yanse = Y::Lan, .biaoji = "A", .shuxing = {Gu(S::Mag, 25)}, .taozhuang = {T::MagQianghua}},
        {.leixing = L::MagfuwenB, .yanse = Y::Lan, .biaoji = "B", .shuxing = {Gu(S::Mag, 100)}, .taozhuang = {T::MagQianghua}},
        {.leixing = L::MagfuwenC, .yanse = Y::Lan, .biaoji = "C", .shuxing = {Bai(S::Mag, 0.02f)}, .taozhuang = {T::MagZengyi}, .xiyoudu = X::Xiyou},
        {.leixing = L::MpfuwenA, .yanse = Y::Lan, .biaoji = "D", .shuxing = {Gu(S::Mp, 100)}, .taozhuang = {T::MpQianghua}},
        {.leixing = L::MpfuwenB, .yanse = Y::Lan, .biaoji = "E", .shuxing = {Gu(S::Mp, 500)}, .taozhuang = {T::MpQianghua}},
        {.leixing = L::MpfuwenC, .yanse = Y::Lan, .biaoji = "F", .shuxing = {Bai(S::Mp, 0.02f)}, .taozhuang = {T::MpZengyi}, .xiyoudu = X::Xiyou},
        {.leixing = L::HpfuwenA, .yanse = Y::Lv, .biaoji = "A", .shuxing = {Gu(S::Hp, 100)}, .taozhuang = {T::HpQianghua}},
        {.leixing = L::HpfuwenB, .yanse = Y::Lv, .biaoji = "B", .shuxing = {Gu(S::Hp, 500)}, .taozhuang = {T::HpQianghua}},
        {.leixing = L::HpfuwenC, .yanse = Y::Lv, .biaoji = "C", .shuxing = {Bai(S::Hp, 0.02f)}, .taozhuang = {T::HpZengyi}, .xiyoudu = X::Xiyou},
        {.leixing = L::DeffuwenA, .yanse = Y::Lv, .biaoji = "D", .shuxing = {Gu(S::Def, 2)}, .taozhuang = {T::DefQianghua}},
        {.leixing = L::DeffuwenB, .yanse = Y::Lv, .biaoji = "E", .shuxing = {Gu(S::Def, 5)}, .taozhuang = {T::DefQianghua}},
        {.leixing = L::DeffuwenC, .yanse = Y::Lv, .biaoji = "F", .shuxing = {Bai(S::Def, 0.02f)}, .taozhuang = {T::DefZengyi}, .xiyoudu = X::Xiyou},
        {.leixing = L::ResfuwenA, .yanse = Y::Lv, .biaoji = "G", .shuxing = {Gu(S::Res, 2)}, .taozhuang = {T::ResQianghua}},
        {.leixing = L::ResfuwenB, .yanse = Y::Lv, .biaoji = "H", .shuxing = {Gu(S::Res, 5)}, .taozhuang = {T::ResQianghua}},
        {.leixing = L::ResfuwenC, .yanse = Y::Lv, .biaoji = "I", .shuxing = {Bai(S::Res, 0.02f)}, .taozhuang = {T::ResZengyi}, .xiyoudu = X::Xiyou},
        {.leixing = L::HuangsefuwenA, .yanse = Y::Huang, .biaoji = "A", .shuxing = {Bai(S::Zengshang, 0.1f), Bai(S::Jianshang, 0.05f)}, .xiyoudu = X::Xiyou},
        {.leixing = L::HuangsefuwenB, .yanse = Y::Huang, .biaoji = "B", .shuxing = {Bai(S::Baifenbihjct, 0.03f), Bai(S::Baifenbifsct, 0.03f)}, .xiyoudu = X::Shishi},
        {.leixing = L::HuangsefuwenC, .yanse = Y::Huang, .biaoji = "C", .xiyoudu = X::Shishi, .chufa = Chufa::Xingdongjieshu,
         .miaoshu = "每{0}回合随机清除1个可驱散负面效果", .dengjishangxian = 3},
    };
    // clang-format on
    return biao;
}

// One set: its need, name, text, bonus per point and colour; no set carries triggers.
struct Taozhuangcanshu {
    // The catalogue key, matched against the set types listed in the rune rows. Field order
    // matters here as well, for the same designated initializers.
    T leixing = T::Wu;
    // Counted in slotted copies whatever their level. A need of 10 takes all the slots Rongliang
    // gives the colour.
    int32_t xuqiu = 0;
    std::string name = "";
    std::string miaoshu = "";  // "{0}" takes the amount
    // Multiplied by points, the sum of copies × level, once the need is met. Three AtkfuwenA at
    // level 2 and two AtkfuwenB at level 1 make 5 copies and 8 points, so AtkQianghua adds 20 × 8
    // = 160.
    Tigongshuxing jiacheng = {};
    Y yanse = Y::Wuse;
};

// In the order the game walks the sets: the blue ones before the green life sets.
const std::vector<Taozhuangcanshu>& Taozhuangbiao() {
    // clang-format off
    static const std::vector<Taozhuangcanshu> biao = {
        {.leixing = T::AtkQianghua, .xuqiu = 5, .name = "攻击强化", .miaoshu = "攻击提升{0}", .jiacheng = Gu(S::Atk, 20), .yanse = Y::Hong},
        {.leixing = T::AtkZengyi, .xuqiu = 5, .name = "攻击增益", .miaoshu = "攻击提升{0}%", .jiacheng = Bai(S::Atk, 0.02f), .yanse = Y::Hong},
        {.leixing = T::MagQianghua, .xuqiu = 6, .name = "法术强度强化", .miaoshu = "法术强度提升{0}", .jiacheng = Gu(S::Mag, 20), .yanse = Y::Lan},
        {.leixing = T::MagZengyi, .xuqiu = 10, .name = "法术强度增益", .miaoshu = "法术强度提升{0}%", .jiacheng = Bai(S::Mag, 0.02f), .yanse = Y::Lan},
        {.leixing = T::MpQianghua, .xuqiu = 6, .name = "法力值强化", .miaoshu = "法力值提升{0}", .jiacheng = Gu(S::Mp, 100), .yanse = Y::Lan},
        {.leixing = T::MpZengyi, .xuqiu = 10, .name = "法力值增益", .miaoshu = "法力值提升{0}%", .jiacheng = Bai(S::Mp, 0.02f), .yanse = Y::Lan},
        {.leixing = T::HpQianghua, .xuqiu = 6, .name = "生命值强化", .miaoshu = "生命值提升{0}", .jiacheng = Gu(S::Hp, 100), .yanse = Y::Lv},
        {.leixing = T::HpZengyi, .xuqiu = 10, .name = "生命值增益", .miaoshu = "生命值提升{0}%", .jiacheng = Bai(S::Hp, 0.02f), .yanse = Y::Lv},
        {.leixing = T::DefQianghua, .xuqiu = 5, .name = "防御强化", .miaoshu = "防御提升{0}", .jiacheng = Gu(S::Def, 5), .yanse = Y::Lv},
        // The summary writes percentage × points × 100 here, so the text ends in "%" like
        // every other percentage set.
        {.leixing = T::DefZengyi, .xuqiu = 5, .name = "防御增益", .miaoshu = "防御提升{0}%", .jiacheng = Bai(S::Def, 0.02f), .yanse = Y::Lv},
        {.leixing = T::ResQianghua, .xuqiu = 5, .name = "法术抗性强化", .miaoshu = "法术抗性提升{0}", .jiacheng = Gu(S::Res, 5), .yanse = Y::Lv},
        {.leixing = T::ResZengyi, .xuqiu = 5, .name = "法术抗性增益", .miaoshu = "法术抗性提升{0}%", .jiacheng = Bai(S::Res, 0.02f), .yanse = Y::Lv},
    };
    // clang-format on
    return biao;
}

}  // namespace

// Expands each rune row into a full record. The name stays empty because Fuwenliebiao::Tianjia
// makes it from the colour word and the letter when a new stack is added, as in "红色符文A".
engine::OrderedMap<Fuwenleixing, Fuwen> Fuwenbiao::Jianli() {
    engine::OrderedMap<Fuwenleixing, Fuwen> out;
    for (const Fuwencanshu& h : Biao()) {
        std::vector<Tigongshuxing> shuxing;
        // The row is constant and serves every call, so its bonuses are copied into a new list,
        // which can then be moved into the record.
        for (const Tigongshuxing& t : h.shuxing) shuxing.push_back(t.Fuzhi());
        // The arguments are positional and several are plain integers, so a swap would still
        // compile: 1 is the level, the 0 before the cap is the free copies, the 0 after it the
        // slotted ones. The single trigger becomes a list because Chufafuwen searches a list.
        out.Set(h.leixing,
                Fuwen(h.yanse, h.leixing, "", h.miaoshu, h.biaoji, 1, std::move(shuxing), 0,
                      h.dengjishangxian, 0, h.taozhuang, h.xiyoudu, std::vector<Chufa>{h.chufa}, 0, false));
    }
    return out;
}

// Expands each set row in the same way, passing no trigger list. Wu has no row, and Chushihuafuwen
// skips a set type it does not find here.
engine::OrderedMap<Fuwentaozhuangleixing, Fuwentaozhuang> Fuwenbiao::Jianlitaozhuang() {
    engine::OrderedMap<Fuwentaozhuangleixing, Fuwentaozhuang> out;
    for (const Taozhuangcanshu& h : Taozhuangbiao())
        out.Set(h.leixing, Fuwentaozhuang(h.leixing, h.xuqiu, h.name, h.miaoshu, h.jiacheng.Fuzhi(), h.yanse,
                                          std::nullopt));
    return out;
}
