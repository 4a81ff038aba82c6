/*
 * Expands a table of sparse rows into full equipment records. Jianli walks the rows of Biao in
 * order, Moban turns one row into a Zhuangbeishuxing, and Luojineng does the same for each skill
 * pair inside it, while Kang, Zeng and Shang write a row's element bonuses. The rows are built
 * once, on the first call, and are only read afterwards, so each call of Jianli starts from the
 * same data and its caller may change the result freely.
 */
#include "equipment/Zhuangbeibiao.h"

#include <string>
#include <utility>
#include <vector>

#include "core/Shanghaileixing.h"
#include "core/Shuxingyuansu.h"

namespace {

using S = Shanghaileixing;

// An element bonus of a template: resistance, amplification (a fraction) or extra damage.
Shuxingyuansu Kang(S s, int64_t kangxing) {
    // The constructor takes its numbers by position and mixes integers with floats that convert
    // silently, so a value in the wrong slot still compiles. Resistance is the first number after
    // the element: Kang(S::Bing, 30) in row 7 sets 30 there and leaves the rest at zero.
    return Shuxingyuansu(s, kangxing, 0.0f, 0.0f, 0, 0.0f, 0);
}
Shuxingyuansu Zeng(S s, float zengshang) {
    // Amplification is a fraction, so the 0.1f of row 27 means ten percent. That row calls this
    // once per element, because one record carries the bonuses of a single element.
    return Shuxingyuansu(s, 0, 0.0f, zengshang, 0, 0.0f, 0);
}
Shuxingyuansu Shang(S s, int64_t shanghai) {
    // Extra damage is a flat amount in the last position, as in row 32, which adds 30 to fire.
    return Shuxingyuansu(s, 0, 0.0f, 0.0f, 0, 0.0f, shanghai);
}

// One template: what sets it apart. Every other field is the same in all rows (unlocked,
// level 1, durability 60 of 100, rarity 1, strength 1.0).
struct Zhuangbeicanshu {
    // Becomes the catalogue key, so it must be unique. The rows use designated initializers, which
    // have to follow the declaration order of these fields: moving a field here breaks the rows
    // that name it.
    int32_t id = 0;
    std::string name = "";
    // The size written in the item's description, 1 for a row that does not name it.
    int32_t zhanyongdaxiao = 1;
    // The factory leaves such a template out of its recipe list until the slot has legendary
    // equipment unlocked.
    bool chuanshuo = false;
    bool weiyi = false;
    // Flat amounts. Zero means the template lacks the stat, and the description then leaves its
    // line out.
    int64_t hp = 0, mp = 0, atk = 0, mag = 0, def = 0, res = 0, hph = 0, mph = 0;
    // Fractions of one: 0.25f is described as 25%.
    float per = 0.0f, perq = 0.0f;
    int64_t hjct = 0, fsct = 0;
    // Fractions like the two above, except lucky, which is a plain number: row 21 gives 15, not
    // 0.15, and it is written with one decimal instead of a percent sign.
    float zengshang = 0.0f, jianshang = 0.0f, jinengxiaoguo = 0.0f, cdjianshao = 0.0f, perqshangxian = 0.0f,
          jingyanhuoqulv = 0.0f, wupinzengjialv = 0.0f, wupinhuoqulv = 0.0f, lucky = 0.0f, goldhuoqulv = 0.0f,
          shuxingchengzhanglv = 0.0f;
    // Signed, since heavy pieces slow the wearer: row 20 has -0.05f, which is described as -5%.
    float speed = 0.0f;                                    // BfbSpeed
    // {{7, 5}} in row 4 is skill 7 at level 5. The order of the pairs is the order in which the
    // skills are described.
    std::vector<std::pair<int32_t, int32_t>> jineng = {};  // skill id, level
    // One record per element touched. Row 27 has four, the other rows have one or none.
    std::vector<Shuxingyuansu> yuansu = {};
};

// Kept in ascending id order: the catalogue is walked in the order it was built.
const std::vector<Zhuangbeicanshu>& Biao() {
    // clang-format off
    static const std::vector<Zhuangbeicanshu> biao = {
        {.id = 0, .name = "新手剑", .zhanyongdaxiao = 1, .atk = 25, .hjct = 10},
        {.id = 1, .name = "新手法杖", .zhanyongdaxiao = 1, .mag = 30, .fsct = 15},
        {.id = 2, .name = "新手护甲", .zhanyongdaxiao = 1, .hp = 80, .def = 5, .res = 5},
        {.id = 3, .name = "月神剑", .zhanyongdaxiao = 2, .atk = 100, .per = 0.1f, .zengshang = 0.1f, .jineng = {{4, 1}}},
        {.id = 4, .name = "切割刀", .zhanyongdaxiao = 3, .atk = 60, .hjct = 35, .jineng = {{7, 5}}},
        {.id = 5, .name = "奇迹法杖", .zhanyongdaxiao = 6, .mag = 350, .cdjianshao = 0.1f},
        {.id = 6, .name = "星辰盾", .zhanyongdaxiao = 7, .weiyi = true, .def = 150, .res = 150, .jineng = {{5, 1}}},
        {.id = 7, .name = "冰盾", .zhanyongdaxiao = 3, .def = 50, .res = 35, .speed = -0.01f, .yuansu = {Kang(S::Bing, 30)}},
        {.id = 8, .name = "破坏者", .zhanyongdaxiao = 12, .weiyi = true, .per = 0.25f, .jineng = {{6, 1}}},
        {.id = 9, .name = "幸运之戒", .zhanyongdaxiao = 1, .hp = 250, .hph = 3, .lucky = 3},
        {.id = 10, .name = "破法者", .zhanyongdaxiao = 3, .mag = 70, .fsct = 50, .jineng = {{8, 5}}},
        {.id = 11, .name = "火焰护符", .zhanyongdaxiao = 3, .hp = 300, .atk = 35, .mag = 45, .lucky = 5, .yuansu = {Kang(S::Huo, 15)}},
        {.id = 12, .name = "火盾", .zhanyongdaxiao = 3, .def = 30, .res = 25, .yuansu = {Kang(S::Huo, 30)}},
        {.id = 13, .name = "蓝宝石项链", .zhanyongdaxiao = 3, .mp = 2000, .mph = 20, .lucky = 5, .speed = 0.04f},
        {.id = 14, .name = "月神指环", .zhanyongdaxiao = 2, .mag = 160, .fsct = 30, .zengshang = 0.1f, .lucky = 5, .jineng = {{4, 1}}},
        {.id = 15, .name = "精灵配饰", .zhanyongdaxiao = 2, .hp = 150, .hph = 3, .mph = 3, .jingyanhuoqulv = 0.3f, .lucky = 2},
        {.id = 16, .name = "丛林祝福", .zhanyongdaxiao = 2, .hp = 200, .hph = 10, .speed = 0.02f, .yuansu = {Kang(S::Du, 40)}},
        {.id = 17, .name = "海豚配饰", .zhanyongdaxiao = 1, .hph = 3, .mph = 1, .lucky = 2},
        {.id = 18, .name = "魔法之戒", .zhanyongdaxiao = 6, .mp = 3500, .zengshang = 0.1f, .jineng = {{33, 1}}},
        {.id = 19, .name = "月神项链", .zhanyongdaxiao = 2, .zengshang = 0.1f, .perqshangxian = 0.3f, .jineng = {{4, 1}}},
        {.id = 20, .name = "重甲", .zhanyongdaxiao = 5, .def = 120, .res = 30, .speed = -0.05f},
        {.id = 21, .name = "幸运三叶草", .zhanyongdaxiao = 3, .wupinhuoqulv = 0.3f, .lucky = 15, .goldhuoqulv = 0.25f},
        {.id = 22, .name = "极速手套", .zhanyongdaxiao = 2, .hp = 300, .def = 15, .res = 15, .speed = 0.2f},
        {.id = 23, .name = "不朽之甲", .zhanyongdaxiao = 6, .hp = 2000, .hph = 90},
        {.id = 24, .name = "法术之书", .zhanyongdaxiao = 3, .mag = 300},
        {.id = 25, .name = "战斧", .zhanyongdaxiao = 4, .atk = 200, .per = 0.1f},
        {.id = 26, .name = "幸运宝石", .zhanyongdaxiao = 5, .per = 0.1f, .lucky = 25, .jineng = {{42, 10}}},
        {.id = 27, .name = "元素石", .zhanyongdaxiao = 2, .yuansu = {Zeng(S::Huo, 0.1f), Zeng(S::Bing, 0.1f), Zeng(S::Leidian, 0.1f), Zeng(S::Du, 0.1f)}},
        {.id = 28, .name = "贪婪戒指", .zhanyongdaxiao = 2, .wupinzengjialv = 0.05f, .goldhuoqulv = 0.3f},
        {.id = 29, .name = "生命护符", .zhanyongdaxiao = 1, .hp = 500},
        {.id = 30, .name = "疾风指环", .zhanyongdaxiao = 1, .speed = 0.15f},
        {.id = 31, .name = "冰霜护肩", .zhanyongdaxiao = 3, .hp = 200, .def = 60, .res = 50, .yuansu = {Kang(S::Bing, 30)}},
        {.id = 32, .name = "烈焰之戒", .zhanyongdaxiao = 1, .mag = 80, .perq = 0.15f, .zengshang = 0.08f, .yuansu = {Shang(S::Huo, 30)}},
        {.id = 33, .name = "暗影斗篷", .zhanyongdaxiao = 3, .def = 30, .res = 40, .yuansu = {Kang(S::Heian, 40)}},
        {.id = 34, .name = "天国战甲", .zhanyongdaxiao = 20, .chuanshuo = true, .hp = 1500, .def = 200, .res = 200, .jineng = {{43, 1}, {44, 1}}},
        {.id = 35, .name = "命运轮盘", .zhanyongdaxiao = 20, .chuanshuo = true, .hp = 1200, .lucky = 50, .jineng = {{42, 20}, {45, 1}, {46, 1}}},
        {.id = 36, .name = "神枪", .zhanyongdaxiao = 20, .chuanshuo = true, .hp = 1000, .atk = 300, .mag = 300, .jineng = {{47, 1}, {48, 1}, {49, 1}}},
        {.id = 37, .name = "电击之刃", .zhanyongdaxiao = 2, .atk = 50, .speed = 0.1f, .jineng = {{50, 1}}},
        {.id = 38, .name = "雷极之刃", .zhanyongdaxiao = 5, .atk = 100, .per = 0.1f, .speed = 0.2f, .jineng = {{51, 1}}},
        {.id = 39, .name = "辅助瞄准装置", .zhanyongdaxiao = 1, .weiyi = true, .per = 0.1f},
        {.id = 40, .name = "辅助射击装置", .zhanyongdaxiao = 1, .weiyi = true, .zengshang = 0.1f},
    };
    // clang-format on
    return biao;
}

// A template's skill is a bare entry: id and level from the table; the texts shown come
// from the skill catalogue's row of the same id.
Zhuangbeijineng Luojineng(int32_t id, int32_t level) {
    // The level is the one value here that the skill catalogue cannot supply, which is why
    // Zhuangbei::Xinzhuangbei saves it before replacing this entry with the catalogue's row and
    // puts it back afterwards.
    return Zhuangbeijineng(id, "", "", level, 1000000, Zhuanyongjineng::zhuanyong, std::nullopt, false, 0, 0,
                           0, 0, 0, 0, false, false, false);
}

// The constructor is called by position with long runs of neighbours of the same type, so two
// swapped stats compile without complaint. A new field has to be added in the struct and at the
// matching place in this call.
Zhuangbeishuxing Moban(const Zhuangbeicanshu& h) {
    std::vector<Zhuangbeijineng> jineng;
    // Keeps the order of the pairs; a row without skills gives an empty list.
    for (const auto& [id, level] : h.jineng) jineng.push_back(Luojineng(id, level));
    // The skill list is local and can be moved. The element list belongs to the static row and has
    // to be copied, or the next catalogue would be built without it.
    return Zhuangbeishuxing(h.id, true, false, h.name, "", 1, 0, 60, 100, h.hp, h.mp, h.atk, h.mag, h.def,
                            h.res, h.hph, h.mph, h.per, h.perq, h.hjct, h.fsct, h.zengshang, h.jianshang,
                            h.jinengxiaoguo, h.cdjianshao, h.perqshangxian, h.jingyanhuoqulv,
                            h.wupinzengjialv, h.wupinhuoqulv, h.lucky, h.goldhuoqulv, h.shuxingchengzhanglv,
                            std::move(jineng), 0.0f, 0.0f, 0.0f, 1, h.zhanyongdaxiao, h.yuansu, 1.0f, nullptr,
                            std::nullopt, h.chuanshuo, h.weiyi, h.speed);
}

}  // namespace

engine::OrderedMap<int32_t, Zhuangbeishuxing> Zhuangbeibiao::Jianli() {
    engine::OrderedMap<int32_t, Zhuangbeishuxing> zidian;
    // Inserting in table order is what gives the catalogue its ascending ids, so a new row belongs
    // at its id's place in the table, not simply at the end.
    for (const Zhuangbeicanshu& hang : Biao()) zidian.Set(hang.id, Moban(hang));
    return zidian;
}
