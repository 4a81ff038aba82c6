/*
 * Checks the skill catalogue held by Choujiang against expectations typed in by hand, so a change
 * to a checked field fails here until the matching list is changed as well. Ids turns compact text
 * into id sets, and ExpectColumn compares one field over the whole catalogue with a common value
 * plus lists of exceptions. Other tests parse a table of names and figures or compare sample rows
 * in full. The fixture supplies a live Context, the Choujiang instance and a const reference to
 * its catalogue. The closing tests turn to lookups: copies must be detached from their rows, and
 * absent ids must yield nothing and log warnings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "engine/Log.h"
#include "skills/Choujiang.h"
#include "skills/Jinengbiao.h"

namespace {

using Catalogue = engine::OrderedMap<int32_t, Jineng>;
using IdSet = std::set<int32_t>;

// "2, 4, 71-78, 1000" -> {2, 4, 71, ..., 78, 1000}. The expectations below are id lists
// written out by hand, never derived from the table they check.
IdSet Ids(std::string_view list) {
    // Walks the text comma by comma. An empty list gives an empty set, while an empty item, as in
    // "1,,2", makes std::stoi throw. Repeated ids within one list collapse silently, because the
    // result is a set.
    IdSet out;
    size_t at = 0;
    while (at < list.size()) {
        size_t end = list.find(',', at);
        if (end == std::string_view::npos) end = list.size();
        std::string item(list.substr(at, end - at));
        // The search starts at index 1, so a minus sign in first place is read as part of the
        // number and not as a range. Items after the first keep the space that follows the comma,
        // which std::stoi skips.
        const size_t dash = item.find('-', 1);
        if (dash == std::string::npos) {
            out.insert(std::stoi(item));
        } else {
            // Both ends are included: "71-78" splits at index 2 into 71 and 78 and adds eight ids.
            // A range written high to low adds nothing and raises no error.
            for (int32_t i = std::stoi(item.substr(0, dash)); i <= std::stoi(item.substr(dash + 1)); ++i)
                out.insert(i);
        }
        // Steps past the comma. After the last item end equals the text length, so at becomes one
        // more than that and the loop condition stops the walk.
        at = end + 1;
    }
    return out;
}

// Overlap between the sets is merged without a report, so use this only where an id may appear in
// several groups or where a later check catches duplicates.
IdSet Union(std::initializer_list<IdSet> sets) {
    IdSet out;
    for (const IdSet& s : sets) out.insert(s.begin(), s.end());
    return out;
}

// The predicate sees only the row, but the set is filled with map keys. The two agree as long as
// each row's Id equals its key, which HoldsEveryIdOnceInAscendingOrder checks.
IdSet Where(const Catalogue& cat, const std::function<bool(const Jineng&)>& pred) {
    IdSet out;
    for (const auto& [id, row] : cat) {
        if (pred(row)) out.insert(id);
    }
    return out;
}

// Every row holds `typical(id)` unless one of `lists` names it.
template <class V>
void ExpectColumn(const Catalogue& cat, const char* column, const std::function<V(const Jineng&)>& get,
                  const std::function<V(int32_t)>& typical, const std::vector<std::pair<V, IdSet>>& lists) {
    // Works in two passes: the first checks the expectation lists themselves, the second checks
    // the rows. All checks are non-fatal, so one run reports every wrong row of the column.
    IdSet seen;
    for (const auto& [value, ids] : lists) {
        for (int32_t id : ids) {
            // An id in two lists would have two expected values, and the later list would quietly
            // win in the pass below, so the clash is reported here. Duplicates inside one list are
            // already gone, since each list is a set.
            EXPECT_TRUE(seen.insert(id).second) << column << ": id " << id << " listed twice";
            // Without this check a mistyped id that names no row would go unnoticed, because the
            // second pass visits only ids the catalogue holds.
            EXPECT_TRUE(cat.Contains(id)) << column << ": id " << id << " missing";
        }
    }
    // Visits the whole catalogue, not just the listed ids, so a row that departs from the common
    // value without being listed fails too. For Gongjicishu, row 0 expects 1, row 14 expects 2 and
    // row 96 expects 3.
    for (const auto& [id, row] : cat) {
        V expected = typical(id);
        for (const auto& [value, ids] : lists) {
            if (ids.count(id) != 0) expected = value;
        }
        // Comparing inside EXPECT_TRUE asks no more of V than operator==. The failure message
        // therefore gives the column and the id but not the two values.
        EXPECT_TRUE(get(row) == expected) << column << " of row " << id;
    }
}

// Builds the `typical` argument for columns whose common value does not depend on the id. The
// value is captured by copy, so the returned function stays valid after the argument is gone.
template <class V>
std::function<V(int32_t)> Always(V value) {
    return [value](int32_t) { return value; };
}

// The hero-exclusive rows, by hero.
const std::vector<std::pair<int32_t, IdSet>> kHeroRows = {
    {0, Ids("44, 45, 46")},       {1, Ids("47, 48, 49, 85")},
    {2, Ids("53, 55, 56")},       {3, Ids("31, 50, 51, 52, 94")},
    {4, Ids("30, 37, 82, 96")},   {5, Ids("32, 33, 57")},
    {6, Ids("35, 36, 42, 43")},   {7, Ids("58, 59, 60, 83")},
    {8, Ids("121-128, 136-141")}, {9, Ids("129-135")},
    {10, Ids("147-150")},         {11, Ids("151-154")},
    {12, Ids("157-160")},         {13, Ids("161-165")},
    {14, Ids("166-171")},         {15, Ids("172-175")},
    {16, Ids("176-179")},         {17, Ids("180, 181")},
    {18, Ids("182-185")},         {19, Ids("186-190")},
};

// An id claimed by two heroes would be stored once, making the set smaller than the lists added
// together. KindsPerGroup pins the size at 93 and so exposes that case.
IdSet AllHeroRows() {
    IdSet out;
    for (const auto& [hero, ids] : kHeroRows) out.insert(ids.begin(), ids.end());
    return out;
}

// Rows whose Beidong is Zhudongbeidong, twelve in all: 25, 92, 142 and 155 are general skills and
// the other eight belong to heroes. Adding an id here also means raising the matching `both` count
// in KindsPerGroup.
const IdSet kHybrids = Ids("25, 37, 48, 57, 92, 134, 142, 149, 155, 170, 180, 186");
// The range holds 40 ids and nine more follow, giving the 49 enemy passives counted in
// KindsPerGroup. Enemy names carry no passive mark, so this list is the only expectation for which
// of them are passive.
const IdSet kEnemyPassives = Ids("1017-1056, 1058, 1062, 1067, 1070, 1074, 1078, 1081, 1085, 1086");

// Compares bytes, which works for multi-byte characters because an equal suffix has equal bytes.
// The size test must come first: for a name shorter than the mark the subtraction would wrap
// around and compare would throw.
bool EndsWithPassiveMark(const std::string& name) {
    const std::string mark = "(被动)";
    return name.size() >= mark.size() && name.compare(name.size() - mark.size(), mark.size(), mark) == 0;
}

// Members are initialised in the order written, and that order matters: the Context exists before
// Instance() is called, and the pointer is set before cat is bound through it. GoogleTest builds a
// new fixture object, and so a new Context, for each test.
class JinengbiaoTest : public ::testing::Test {
protected:
    engine::Context ctx;
    Choujiang* choujiang = Choujiang::Instance();
    // A reference, not a copy, so a change made through choujiang->quanjineng is visible here at
    // once. Being const, it stops the tests from altering rows by accident.
    const Catalogue& cat = choujiang->quanjineng;
};

// Pins the two id blocks and the order in which iteration yields them.
TEST_F(JinengbiaoTest, HoldsEveryIdOnceInAscendingOrder) {
    ASSERT_NE(choujiang, nullptr);
    // Ids 0 to 190 make 191 rows and ids 1000 to 1086 make 87, together 278. A new row changes
    // this number, the bounds of the loops below and the item count in NamesAndFiguresOfEveryRow.
    ASSERT_EQ(cat.Size(), 278u);
    std::vector<int32_t> walked;
    for (const auto& [id, row] : cat) {
        walked.push_back(id);
        EXPECT_EQ(row.Id, id);
    }
    std::vector<int32_t> expected;
    for (int32_t id = 0; id <= 190; ++id) expected.push_back(id);
    for (int32_t id = 1000; id <= 1086; ++id) expected.push_back(id);
    // Comparing vectors checks order as well as membership; sets would hide a catalogue that is
    // walked out of order.
    EXPECT_EQ(walked, expected);
    // Mostly the ids that border the two blocks, where an off-by-one in the bounds would show,
    // plus 500 from the gap and 2000 from far beyond.
    for (int32_t absent : {-1, 191, 500, 999, 1087, 2000}) {
        EXPECT_FALSE(cat.Contains(absent)) << absent;
    }
}

// Sorts every row into one of three groups and counts its kind, while checking that the kind
// agrees with the name or with the fixed id lists.
TEST_F(JinengbiaoTest, KindsPerGroup) {
    const IdSet heroRows = AllHeroRows();
    // Guards the grouping below: if a hero list lost an id, that row would be counted as a general
    // skill and the totals would be misleading.
    ASSERT_EQ(heroRows.size(), 93u);
    struct Count {
        int active = 0, passive = 0, both = 0;
    };
    Count general, hero, enemy;
    for (const auto& [id, row] : cat) {
        const bool isEnemy = id >= 1000;
        EXPECT_EQ(row.Difangjineng, isEnemy) << id;
        // The enemy test comes first and the hero lists second, so what is left is general: row
        // 1002 goes to enemy, row 44 to hero and row 5 to general.
        Count& c = isEnemy ? enemy : heroRows.count(id) != 0 ? hero : general;
        switch (row.Beidong) {
            case Jinengzhudongbeidong::Zhudong:
                ++c.active;
                break;
            case Jinengzhudongbeidong::Beidong:
                ++c.passive;
                break;
            case Jinengzhudongbeidong::Zhudongbeidong:
                ++c.both;
                break;
            // Reaching this case means the row was left without a kind. The failure is non-fatal,
            // so the loop goes on and lists every such row, but the row enters no count and the
            // totals below can fail as well.
            case Jinengzhudongbeidong::Moren:
                ADD_FAILURE() << "row " << id << " has no kind";
                break;
        }
        // A player or hero row is a passive exactly when its name says so; enemy names
        // never do, and their passives are a fixed list.
        const bool passive = row.Beidong == Jinengzhudongbeidong::Beidong;
        if (isEnemy) {
            EXPECT_FALSE(EndsWithPassiveMark(row.Name)) << id;
            EXPECT_EQ(passive, kEnemyPassives.count(id) != 0) << id;
        } else {
            EXPECT_EQ(passive, EndsWithPassiveMark(row.Name)) << id;
        }
        // Checked in both directions: a listed row must be a hybrid and an unlisted one must not
        // be. Hybrids also have to pass the name check above, so their names must not end in the
        // passive mark.
        EXPECT_EQ(row.Beidong == Jinengzhudongbeidong::Zhudongbeidong, kHybrids.count(id) != 0) << id;
    }
    // Each group's counts add up to its size: 48 + 46 + 4 = 98 general rows, which is 191 less the
    // 93 hero rows; 60 + 25 + 8 = 93 hero rows; 38 + 49 + 0 = 87 enemy rows.
    EXPECT_EQ(general.active, 48);
    EXPECT_EQ(general.passive, 46);
    EXPECT_EQ(general.both, 4);
    EXPECT_EQ(hero.active, 60);
    EXPECT_EQ(hero.passive, 25);
    EXPECT_EQ(hero.both, 8);
    EXPECT_EQ(enemy.active, 38);
    EXPECT_EQ(enemy.passive, 49);
    EXPECT_EQ(enemy.both, 0);
}

// Hero 0 is a real hero, so rows that belong to nobody hold -1 rather than 0. Row 186 expects 19
// and row 0 expects -1.
TEST_F(JinengbiaoTest, HeroExclusiveRowsBelongToTheirHero) {
    // The hero number serves as the expected value of its id set, which is the shape ExpectColumn
    // takes. Its duplicate check then also proves that no row is given to two heroes.
    std::vector<std::pair<int32_t, IdSet>> lists(kHeroRows.begin(), kHeroRows.end());
    ExpectColumn<int32_t>(
        cat, "Zhuanshujineng", [](const Jineng& j) { return j.Zhuanshujineng; }, Always(-1), lists);
}

// Every row as "id name" or "id name mpxh/cd", general skills, then by hero, then enemies; a row
// written without figures costs 0 and cools down for 1 turn.
// clang-format off
const char* const kRowFigures =
    // General player skills.
    "0 火球术 30/2, 1 魔法飞弹 15/1, 2 治疗术 25/4, 3 冰枪术 20/2, 4 屏障(被动), 5 重击 25/1, "
    "6 强效暴击(被动), 7 强大体魄(被动), 8 魔力爆发(被动), 9 魔术攻击 30/2, 10 法力凝聚(被动), "
    "11 再生之力(被动), 12 摧毁武器(被动), 13 冲锋 75/1, 14 连击 30/1, 15 腐蚀(被动), 16 掠夺(被动), "
    "17 金钱镖 0/1, 18 法术精通(被动), 19 圣光魔法 15/1, 20 圣光弹 15/1, 21 爆燃 25/2, 22 红温 30/1, "
    "23 冥想 0/1, 24 法术爆破 30/2, 25 血怒 0/1, 26 魔炮 80/6, 27 格挡反击 10/1, 28 能量球 1/1, "
    "29 穿刺(被动), 34 闪击 25/2, 38 攻击强化(被动), 39 法术强化(被动), 40 防御强化(被动), "
    "41 暴击强化(被动), 54 法术护盾 25/5, 61 圣光盾 35/1, 62 圣光裁决 30/1, 63 刃刺 25/5, "
    "64 耀阳 30/1, 65 神枪 100/1, 66 切割(被动), 67 魔法攻击(被动), 68 随机成长(被动), "
    "69 物理冲击(被动) 0/5, 70 法术冲击(被动) 0/5, 71 生命之源(被动), 72 法力之源(被动), "
    "73 攻击之源(被动), 74 法术之源(被动), 75 防御之源(被动), 76 抗性之源(被动), 77 暴击之源(被动), "
    "78 技能之源(被动), 79 烈焰风暴 60/6, 80 精英杀手(被动), 81 锋利(被动), 84 陨石术 50/6, "
    "86 赤焰枪术 45/5, 87 物理护盾 30/5, 88 冰蚀 30/2, 89 碎冰 35/1, 90 暴风雪 60/7, "
    "91 生命格挡 25/4, 92 法力格挡 1/3, 93 撕裂(被动) 0/5, 95 生命恢复(被动), 97 赤焰爆破 80/5, "
    "98 电击 40/1, 99 黑暗侵蚀 30/4, 100 成长之源(被动), 101 全能强化(被动), 102 雷电攻击 30/1, "
    "103 幸运(被动), 104 毒性身躯(被动), 105 尖刺防御(被动), 106 毒刺 30/2, 107 毒雾(被动), "
    "108 脆弱法术 30/1, 109 治愈之风 125/25, 110 恢复圣体(被动), 111 急速(被动), 112 破甲术 30/1, "
    "113 法力潮涌(被动), 114 毒爆术 40/3, 115 毒攻击(被动), 116 灼烧(被动), 117 闪电球 40/2, "
    "118 闪电突击 30/0, 119 雷霆一击 50/3, 120 极光闪 125/5, 142 破空斩 35/3, 143 雷霆审判 40/5, "
    "144 陨火 80/6, 145 战意(被动), 146 灵魂虹吸(被动), 155 光之赠礼 0/1, 156 魔力侵蚀(被动), "
    // Hero-exclusive skills.
    "44 攻守兼备 15/2, 45 坚固(被动), 46 充能屏障(被动), 47 偷袭 20/0, 48 淬毒匕首 20/1, "
    "49 武器强化(被动), 85 隐蔽(被动), 53 爆裂魔法 200/15, 55 法术穿刺(被动), 56 魔力强化 25/2, "
    "31 魔女形态 0/1, 50 光暗交错 25/4, 51 魔力尖刺 30/1, 52 治愈屏障 25/4, 94 魔力制作 300/5, "
    "30 精准射击(被动), 37 强力射击 0/1, 82 爆炸箭头 40/1, 96 连射 35/1, 32 生命虹吸 30/3, "
    "33 血爆 1/4, 57 生命回流 50/5, 35 真龙形态 200/1, 36 龙爪/龙息 40/1, 42 怒火(被动), "
    "43 战意/咆哮 35/3, 58 能量调和(被动), 59 冰火剑术 25/1, 60 魔法剑(被动), 83 绝境之力(被动), "
    "121 更换弹夹 0/1, 122 扩散射击 0/1, 123 简易制作 0/1, 124 狙击 0/1, 125 充能射击 0/1, "
    "126 连续射击 0/1, 127 枪械射击 0/1, 128 火力压制(被动), 136 裂片射击 0/1, 137 重弹射击 0/1, "
    "138 枪械精通(被动), 139 过载射击 0/1, 140 电磁射击 0/1, 141 脉冲射击 0/1, 129 火魂觉醒 0/1, "
    "130 热能吞噬 60/4, 131 赤炎盾 50/3, 132 热能冲击 30/3, 133 聚能(被动), 134 火焰操控 0/1, "
    "135 火魂强化(被动), 147 光之力(被动), 148 光之盾(被动), 149 明镜结界 0/1, 150 注能光剑 30/3, "
    "151 愈合 25/7, 152 圣疗术 600/200, 153 净化 25/5, 154 折跃之光(被动), 157 封魔咒术 30/2, "
    "158 封魔人偶 30/25, 159 幻想之盾 25/5, 160 梦幻世界(被动), 161 空间传送 200/200, "
    "162 部分传送 200/10, 163 时间操控 25/25, 164 空间转移(被动), 165 空间撕裂(被动), "
    "166 霜冻法球 20/1, 167 霜之心(被动), 168 冻结术 30/2, 169 霜月落华 80/10, 170 极寒领域 0/1, "
    "171 寒霜之花 20/3, 172 落雪 25/2, 173 雪晶化法术 50/1, 174 雪之心(被动), 175 冰刺蔷薇 20/3, "
    "176 雷霆穿刺 20/1, 177 雷电护体 25/1, 178 雷暴 30/2, 179 雷电之躯(被动), 180 疾风突袭 15/1, "
    "181 刺伤(被动), 182 抽取卡牌 50/120, 183 爆破牌 20/2, 184 暗影牌 20/2, 185 魔法牌 20/2, "
    "186 墓园蝴蝶 0/1, 187 夺命之镰 30/4, 188 星蚀 20/2, 189 噬魂之镰 30/5, 190 黑暗之魂(被动), "
    // Enemy skills.
    "1000 再生 10/4, 1001 粘液 10/1, 1002 重击 5/2, 1003 添加模块 0/6, 1004 蜘蛛网 0/10, "
    "1005 缠绕 20/8, 1006 冰冻 30/5, 1007 强力撕咬 0/1, 1008 毒雾 10/1, 1009 黑暗复苏 30/12, "
    "1010 暗影冲击 25/10, 1011 毁灭魔法 100/15, 1012 切割 0/1, 1013 空间撕裂 0/0, "
    "1014 精神冲击 0/10, 1015 黑暗侵蚀 25/15, 1016 空间撕裂 0/0, 1017 物理抵抗(小), "
    "1018 物理抵抗(中), 1019 物理抵抗(大), 1020 物理抵抗(极), 1021 法术抵抗(小), 1022 法术抵抗(中), "
    "1023 法术抵抗(大), 1024 法术抵抗(极), 1025 亡灵, 1026 冰冻领域, 1027 冰冻免疫, 1028 狂暴, "
    "1029 恐惧攻击, 1030 机械化, 1031 不灭之魂, 1032 吸血攻击, 1033 炽热, 1034 复活, 1035 防御屏障, "
    "1036 规则破坏者, 1037 失控, 1038 首领强化, 1039 攻击强化, 1040 法术强度强化, 1041 防御强化, "
    "1042 法术抗性强化, 1043 暴击强化, 1044 护甲穿透强化, 1045 法术穿透强化, 1046 霸体, "
    "1047 能量吸收, 1048 冰元素, 1049 火元素, 1050 重伤攻击, 1051 月光能量, 1052 晶体护盾, "
    "1053 黑暗之触, 1054 魔化, 1055 火之活力, 1056 冲击, 1057 火焰喷射 5/3, 1058 激怒, "
    "1059 火焰吐息 30/5, 1060 冰霜新星 30/4, 1061 极寒吐息 25/3, 1062 冰霜护甲, 1063 冰封万里 80/15, "
    "1064 瘟疫扩散 35/5, 1065 腐蚀酸液 25/2, 1066 剧毒孢子 40/6, 1067 瘴气侵蚀, 1068 连锁闪电 35/4, "
    "1069 天雷击 30/3, 1070 电场, 1071 雷暴领域 60/6, 1072 影袭 25/1, 1073 虚空吞噬 40/4, "
    "1074 暗影之躯, 1075 恐惧之触 30/5, 1076 圣光爆裂 45/6, 1077 净化之光 35/9, 1078 光耀护盾, "
    "1079 极昼辉光 100/15, 1080 湮灭射线 50/4, 1081 虚空护盾, 1082 熔火 20/6, 1083 霜牙 30/3, "
    "1084 巨钳 20/2, 1085 过载雷枢, 1086 鬼雾弥漫";
// clang-format on

TEST_F(JinengbiaoTest, NamesAndFiguresOfEveryRow) {
    // Collects the parsed ids, while `items` counts the entries. Both are needed at the end: the
    // count covers the length of the table and the set covers which ids it names.
    std::set<int32_t> written;
    size_t items = 0;
    std::string_view text = kRowFigures;
    while (!text.empty()) {
        // The last item has no separator after it, so find returns npos and std::min turns that
        // into the rest of the text. The table is one string joined from adjacent literals, so
        // each literal except the last must end in ", " or two items would run together.
        const size_t end = std::min(text.find(", "), text.size());
        const std::string item(text.substr(0, end));
        // Skips the item and its two-character separator. The clamp keeps remove_prefix within the
        // text after the last item, leaving the view empty so that the loop ends.
        text.remove_prefix(std::min(end + 2, text.size()));
        ++items;

        // An item splits at its first two spaces, so a name must not contain one. "0 火球术 30/2"
        // gives id 0, the name 火球术, and the figures 30 and 2.
        const size_t nameAt = item.find(' ') + 1;
        const size_t figuresAt = item.find(' ', nameAt);
        const int32_t id = std::stoi(item.substr(0, nameAt - 1));
        const std::string name =
            item.substr(nameAt, figuresAt == std::string::npos ? std::string::npos : figuresAt - nameAt);
        // Values for an item written without figures, such as "4 屏障(被动)". If there is no second
        // space, the name runs to the end of the item and these two stand.
        int32_t mpxh = 0, cd = 1;
        if (figuresAt != std::string::npos) {
            const std::string figures = item.substr(figuresAt + 1);
            // The slash is searched for in the figures alone, so a slash in a name does no harm:
            // "36 龙爪/龙息 40/1" still yields 40 and 1.
            const size_t slash = figures.find('/');
            mpxh = std::stoi(figures.substr(0, slash));
            cd = std::stoi(figures.substr(slash + 1));
        }
        EXPECT_TRUE(written.insert(id).second) << "id " << id << " written twice";

        SCOPED_TRACE(item);
        const Jineng* row = cat.Find(id);
        // Fatal, unlike the checks around it, because the next lines dereference the row. An
        // unknown id therefore ends the test and leaves the remaining items unchecked.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Name, name);
        EXPECT_EQ(row->Mpxh, mpxh);
        EXPECT_EQ(row->Cd, cd);
    }
    // With no id written twice, 278 items mean 278 different ids. The next check then compares
    // them with the whole catalogue, which the always-true predicate selects.
    EXPECT_EQ(items, 278u);
    EXPECT_EQ(written, Where(cat, [](const Jineng&) { return true; }));
}

// Each call names a field, the value most rows are expected to share and the ids that differ. A
// new row needs an entry only where it departs from the common value.
TEST_F(JinengbiaoTest, ScalarColumns) {
    using J = const Jineng&;
    // The value type has to be given explicitly in these calls, because a lambda cannot be used to
    // deduce the parameter of a std::function.
    ExpectColumn<int32_t>(cat, "Gongjicishu", [](J j) { return j.Gongjicishu; }, Always(1),
                          {{2, Ids("1, 14, 126")}, {3, Ids("96")}});
    ExpectColumn<bool>(
        cat, "Gongjixiaoguo", [](J j) { return j.Gongjixiaoguo; }, Always(false),
        {{true, Ids("5, 13, 14, 17, 20, 22, 36, 44, 48, 51, 59, 62, 67, 82, 96, 122, 124, 125, 126, "
                    "127, 136, 137, 139, 140, 141, 142, 150, 176, 183, 187, 189, 1002, 1007, 1012, "
                    "1057, 1072, 1082")}});
    ExpectColumn<bool>(
        cat, "Per", [](J j) { return j.Per; }, Always(false),
        {{true, Ids("5, 9, 13, 14, 17, 20, 24, 36, 44, 47, 48, 59, 67, 82, 96, 97, 98, 102, 106, 119, "
                    "122, 124, 125, 126, 127, 136, 137, 139, 140, 141, 142, 150, 176, 180, 187, 189, "
                    "1002, 1007, 1012, 1057, 1069, 1072")}});
    // All six rows are hybrids. The other six hybrids, 48, 57, 92, 142, 155 and 180, are expected
    // to hold Wu, so being a hybrid does not by itself imply a switch state.
    ExpectColumn<Jihuoxingjineng>(cat, "Jihuojineng", [](J j) { return j.Jihuojineng; },
                                  Always(Jihuoxingjineng::Wu),
                                  {{Jihuoxingjineng::Guanbi, Ids("25, 37, 134, 149, 170, 186")}});
    // The ids of the first list are broken around the exceptions: 161, 162 and 164 hold 1, while
    // 163 between them holds 5. Row 186 expects 10, and an unlisted row such as 0 expects 1000000.
    ExpectColumn<int32_t>(
        cat, "Dengjishangxian", [](J j) { return j.Dengjishangxian; }, Always(1000000),
        {{1, Ids("18, 31, 33, 37, 38, 39, 40, 41, 58, 67, 80, 83, 85, 94, 101, 110, 113, 114, "
                 "121-131, 135, 136, 137, 139, 140, 141, 147, 148, 152, 154, 156, 160, 161, 162, "
                 "164, 167, 169, 170, 171, 174, 179, 182")},
         {5, Ids("68, 163")},
         {10, Ids("186")}});
    // These are the passives that the figures table gives a Cd of 5. The other passives stand at
    // the default of 1 and leave this flag false.
    ExpectColumn<bool>(cat, "Beidongjisuanlengque", [](J j) { return j.Beidongjisuanlengque; }, Always(false),
                       {{true, Ids("69, 70, 93")}});
    ExpectColumn<bool>(cat, "Kongzhikeyong", [](J j) { return j.Kongzhikeyong; }, Always(false),
                       {{true, Ids("151, 152")}});
    ExpectColumn<bool>(cat, "ZhandoujieshubaoliuCd", [](J j) { return j.ZhandoujieshubaoliuCd; },
                       Always(false), {{true, Ids("152, 161, 162, 163, 182")}});
    // The ten listed rows all belong to hero 8. That hero's remaining four rows, 121, 123, 128 and
    // 138, are expected to hold Wu.
    ExpectColumn<Zidanmeiju>(cat, "Xiaohaozidan", [](J j) { return j.Xiaohaozidan; }, Always(Zidanmeiju::Wu),
                             {{Zidanmeiju::Putong, Ids("122, 126, 127, 136, 137")},
                              {Zidanmeiju::Juji, Ids("124")},
                              {Zidanmeiju::Nengliang, Ids("125, 139, 140, 141")}});
    // Common below 1000 and not from 1000, with exceptions on both sides.
    ExpectColumn<bool>(
        cat, "Tongyongjineng", [](J j) { return j.Tongyongjineng; }, [](int32_t id) { return id < 1000; },
        {{false, Ids("23, 25, 65, 67, 68, 80, 100, 103, 110, 138")},
         {true, Ids("1021, 1029, 1032, 1034, 1035, 1039-1046, 1050")}});
    ExpectColumn<bool>(cat, "Teshutongyongjineng", [](J j) { return j.Teshutongyongjineng; }, Always(false),
                       {{true, Ids("1019, 1023")}});
    ExpectColumn<bool>(cat, "Kesuiji", [](J j) { return j.Kesuiji; }, Always(true),
                       {{false, Ids("16, 17, 68, 94")}});
    // Hero rows are added through AllHeroRows, so a new hero row is covered without an edit here.
    // It must then stay out of the other two lists, or ExpectColumn reports it as listed twice.
    // Enemy rows are unlisted and expect Kechouqu.
    ExpectColumn<Jinengchouqufangshi>(
        cat, "Jinengchouqufangshi", [](J j) { return j.Jinengchouqufangshi; },
        Always(Jinengchouqufangshi::Kechouqu),
        {{Jinengchouqufangshi::Yicixing,
          Ids("16, 18, 38, 39, 40, 41, 67, 71-78, 100, 101, 103, 110, 111, 113, 114, 155, 156")},
         {Jinengchouqufangshi::Jiesuohouchouqu, Ids("65, 80")},
         {Jinengchouqufangshi::Bukechouqu, Union({Ids("68"), AllHeroRows()})}});
}

// The values here are vectors, and their equality includes order and length. A row with the right
// elements in another order fails.
TEST_F(JinengbiaoTest, ListColumns) {
    using J = const Jineng&;
    using MB = std::vector<Gongjimubiao>;
    using G = Gongjimubiao;
    ExpectColumn<MB>(
        cat, "Gongjimubiao", [](J j) { return j.Gongjimubiao; }, Always(MB{G::Qianpai}),
        {{MB{G::Ziji}, Ids("2, 4, 10, 11, 18, 23, 25, 30, 31, 35, 37, 38, 39, 40, 41, 42, 45, 46, 49, "
                           "52, 54, 56, 57, 61, 68, 71-78, 91, 92, 94, 100, 101, 103, 121, 123, 129, "
                           "130, 131, 133, 134, 135, 138, 145, 146, 149, 151, 152, 155, 159, 163, 177, "
                           "179, 182, 186, 190, 1000, 1003, 1009, 1055, 1081")},
         {MB{G::Quanti}, Ids("43, 53, 79, 90, 99, 107, 112, 158, 170, 1008, 1011, 1014, 1060, 1063, "
                             "1064, 1066, 1068, 1071, 1076, 1079")},
         {MB{G::Qianpai, G::Zhongpai}, Ids("24, 82, 97, 98")},
         {MB{G::Zhongpai}, Ids("84, 141, 144, 169")},
         {MB{G::Suiji}, Ids("9, 136, 154")},
         {MB{G::Houpai}, Ids("64, 124")},
         {MB{G::HpMin}, Ids("47")},
         {MB{G::HpMax}, Ids("65")},
         {MB{G::Quanti, G::Duiyou}, Ids("109")}});

    using SH = std::vector<Shanghaileixing>;
    using S = Shanghaileixing;
    // Unlisted rows expect Wuli even when they deal no damage: row 109 describes healing and still
    // holds it. The field alone therefore does not tell whether a skill does damage.
    ExpectColumn<SH>(
        cat, "Shanghaileixing", [](J j) { return j.Shanghaileixing; }, Always(SH{S::Wuli}),
        {{SH{S::Heian}, Ids("15, 32, 50, 51, 99, 108, 1010, 1011, 1014, 1015, 1072, 1073, 1074, 1075, "
                            "1080, 1081")},
         {SH{S::Huo}, Ids("0, 21, 22, 79, 82, 86, 97, 116, 132, 144, 1059, 1082")},
         {SH{S::Leidian}, Ids("98, 102, 117, 118, 119, 120, 143, 1068, 1069, 1070, 1071")},
         {SH{S::Bing}, Ids("3, 88, 89, 90, 1006, 1060, 1061, 1062, 1063")},
         {SH{S::Du}, Ids("48, 104, 106, 107, 114, 115, 1064, 1065, 1067")},
         {SH{S::Guangming}, Ids("19, 20, 61, 62, 1076, 1077, 1078, 1079")},
         {SH{S::Bing, S::Huo}, Ids("59")},
         {SH{S::Huo, S::Guangming}, Ids("64")}});

    using LX = std::vector<Jinengleixing>;
    using L = Jinengleixing;
    // The common value also covers passives and enemy rows of other kinds. Row 1000, for instance,
    // restores health and is still expected to hold Gongjijineng.
    ExpectColumn<LX>(
        cat, "Jinengleixing", [](J j) { return j.Jinengleixing; }, Always(LX{L::Gongjijineng}),
        {{LX{L::Zengyijineng}, Ids("2, 23, 52, 54, 56, 57, 61, 87, 91, 92, 109, 151, 152, 153, 155, "
                                   "159, 163, 177")},
         {LX{L::Teshujineng}, Ids("25, 31, 35, 37, 94, 134, 149, 170, 182, 186")},
         {LX{L::Jianyijineng}, Ids("108, 112")}});

    using SJ = std::vector<Shijieleixing>;
    using W = Shijieleixing;
    // No hero or enemy row is listed, so all of them expect Yuanshishijie alone. Only general
    // skills hold Tongyong, a second world, or a world other than Yuanshishijie.
    ExpectColumn<SJ>(cat, "Kejianzaoshijie", [](J j) { return j.Kejianzaoshijie; },
                     Always(SJ{W::Yuanshishijie}),
                     {{SJ{W::Tongyong}, Ids("0-29, 71-78, 91, 92, 100, 101, 103, 112")},
                      {SJ{W::Yuanshishijie, W::Guanghuixing}, Ids("34, 61, 62, 64, 95, 110")},
                      {SJ{W::Yuanshishijie, W::Leitingxing}, Ids("98, 102, 117, 118, 119, 120")},
                      {SJ{W::Yuanshishijie, W::Duzhangxing}, Ids("104, 106, 107, 114, 115")},
                      {SJ{W::Yuanshishijie, W::Chihunxing}, Ids("79, 86, 97, 116")},
                      {SJ{W::Yuanshishijie, W::Shuangqixing}, Ids("88, 89, 90")},
                      {SJ{W::Yuanshishijie, W::Anyingxing}, Ids("99")},
                      {SJ{W::Yuanshishijie, W::Duzhangxing, W::Anyingxing}, Ids("108")},
                      {SJ{W::Chihunxing}, Ids("142, 144, 145")},
                      {SJ{W::Leitingxing}, Ids("143")},
                      {SJ{W::Anyingxing}, Ids("146")},
                      {SJ{W::Guanghuixing}, Ids("155")}});

    using CF = std::vector<Chufa>;
    using C = Chufa;
    // Order separates some of these lists: row 104 holds Zhandoukaishi then Shoudaoshanghai, while
    // row 83 holds the same two the other way round. Rows 6 and 1054 differ in the same way, so
    // the pairs cannot be merged into one list.
    ExpectColumn<CF>(
        cat, "Chufa", [](J j) { return j.Chufa; }, Always(CF{C::Moren}),
        {{CF{C::Zhandoukaishi},
          Ids("30, 46, 49, 58, 81, 85, 1017-1025, 1027, 1030, 1034, 1035, 1037-1046, 1078, 1081")},
         {CF{C::Gongji},
          Ids("7, 15, 29, 48, 60, 66, 67, 93, 95, 115, 116, 128, 165, 181, 1029, 1032, 1033, 1036, "
              "1047, 1050, 1053, 1056")},
         {CF{C::Shoudaoshanghai}, Ids("57, 92, 105, 145, 149, 164, 1028, 1031, 1052, 1058")},
         {CF{C::Xuexijineng, C::Shengjijineng}, Ids("38, 39, 40, 41, 45, 101, 103, 110, 138")},
         {CF{C::Zhandoukaishi, C::Gongji}, Ids("6, 8, 12, 55, 1048, 1049, 1051, 1085")},
         {CF{C::Xingdongjieshu}, Ids("4, 42, 107, 1026, 1067")},
         {CF{C::Jinengxiaoguo}, Ids("69, 70, 156, 160, 180")},
         {CF{C::Zhandoukaishi, C::Shoudaoshanghai}, Ids("104, 1062, 1070, 1074, 1086")},
         {CF{C::Zhandoujieshu}, Ids("68, 155, 186")},
         {CF{C::Zhandoujieshu, C::Xingdongjieshu}, Ids("10, 11")},
         {CF{C::Zaochengshanghai}, Ids("25, 37")},
         {CF{C::Zhandoukaishi, C::Zhandoujieshu}, Ids("80, 190")},
         {CF{C::Xuexijineng, C::Shengjijineng, C::Zhandoukaishi}, Ids("111, 179")},
         {CF{C::Huihekaishi}, Ids("133, 170")},
         {CF{C::Xuexijineng, C::Zhandoukaishi, C::Huihekaishi}, Ids("147, 148")},
         {CF{C::Xuexijineng, C::Shengjijineng, C::Zhandoukaishi, C::Jinengxiaoguo}, Ids("167, 174")},
         {CF{C::Zhandoujieshu, C::Gongji}, Ids("16")},
         {CF{C::Zhandoukaishi, C::Jisha}, Ids("18")},
         {CF{C::Shoudaoshanghai, C::Zhandoukaishi}, Ids("83")},
         {CF{C::Xuexijineng, C::Zhandoukaishi}, Ids("113")},
         {CF{C::Zaochengshanghai, C::Shoudaoshanghai}, Ids("134")},
         {CF{C::Xuexijineng, C::Shengjijineng, C::Jisha}, Ids("142")},
         {CF{C::Jisha}, Ids("146")},
         {CF{C::Zhiliao}, Ids("154")},
         {CF{C::Gongji, C::Zhandoukaishi}, Ids("1054")},
         {CF{C::Xingdongjieshu, C::Zhandoukaishi}, Ids("1055")}});
    // Only actives and the eight stat sources plus 135 hold no trigger.
    EXPECT_EQ(
        Where(cat, [](J j) { return j.Chufa == CF{C::Moren} && j.Beidong != Jinengzhudongbeidong::Zhudong; }),
        Ids("71-78, 100, 135"));

    using ZJ = std::vector<Shuxingzengjia>;
    using X = shuxingleixing;
    // Each entry is an attribute, a whole number and a fraction, and one of the two numbers is
    // zero in every entry listed. Some amounts also appear in the description text: row 7 adds 100
    // Hp and row 25 adds 4 Hph, as SampleRowsFieldByField shows. Changing such an amount means
    // changing both places.
    ExpectColumn<ZJ>(cat, "Zengjiashuxingzhonglei", [](J j) { return j.Zengjiashuxingzhonglei; },
                     Always(ZJ{}),
                     {{ZJ{{X::Hp, 100, 0.0f}}, Ids("7, 11")},
                      {ZJ{{X::Mph, 2, 0.0f}}, Ids("10")},
                      {ZJ{{X::Mp, 100, 0.0f}}, Ids("23")},
                      {ZJ{{X::Hph, 4, 0.0f}}, Ids("25")},
                      {ZJ{{X::Mph, 4, 0.0f}}, Ids("28")},
                      {ZJ{{X::Def, 2, 0.0f}, {X::Res, 2, 0.0f}}, Ids("45")},
                      {ZJ{{X::Hjct, 3, 0.0f}}, Ids("49")},
                      {ZJ{{X::Fsct, 3, 0.0f}}, Ids("55")},
                      {ZJ{{X::Hp, 150, 0.0f}}, Ids("57")},
                      {ZJ{{X::Hp, 240, 0.0f}}, Ids("71")},
                      {ZJ{{X::Mp, 200, 0.0f}}, Ids("72")},
                      {ZJ{{X::Atk, 10, 0.0f}}, Ids("73")},
                      {ZJ{{X::Mag, 16, 0.0f}}, Ids("74")},
                      {ZJ{{X::Def, 5, 0.0f}}, Ids("75")},
                      {ZJ{{X::Res, 5, 0.0f}}, Ids("76")},
                      {ZJ{{X::Hjct, 2, 0.0f}}, Ids("138")},
                      // Ratio attributes: fractions in Baifenbi, never whole numbers in Shuzhi.
                      {ZJ{{X::Per, 0, 0.01f}, {X::Perq, 0, 0.02f}}, Ids("77")},
                      {ZJ{{X::Jinengxiaoguo, 0, 0.2f}}, Ids("78")},
                      {ZJ{{X::Shuxingchengzhanglv, 0, 0.2f}}, Ids("100")}});
}

// The rows serve as templates that lookups copy, so a value left in one of these fields would be
// carried into later copies.
TEST_F(JinengbiaoTest, RunTimeFieldsStartAtTheirDefaults) {
    for (const auto& [id, row] : cat) {
        // Adds the row id to each failure in this pass, since the checks below do not print it
        // themselves.
        SCOPED_TRACE(id);
        EXPECT_EQ(row.DQcd, 0);
        EXPECT_EQ(row.Level, 0);
        EXPECT_EQ(row.Jieduan, 0);
        EXPECT_EQ(row.Zhudongxishu1, 0);
        EXPECT_EQ(row.Beidongxishu1, 0);
        EXPECT_EQ(row.BaoliuZhudongxishu, 0);
        EXPECT_EQ(row.BaoliuBeidongxishu, 0);
        EXPECT_EQ(row.Shengxiaoshuzhi, 0);
        EXPECT_EQ(row.Shengxiaobaifenbi, 0.0f);
        EXPECT_EQ(row.Chongnengbaifenbi, 0.0f);
        // No row has passed through a run pool: every copy of it casts with the -0.1
        // effect bonus of Juwaishengji -1 until the pool sets its real extra levels.
        EXPECT_EQ(row.Juwaishengji, -1);
        EXPECT_TRUE(row.Kexuexi);
        // An expired handle means the row refers to no live button object.
        EXPECT_TRUE(row.Jinenganniu.expired());
        // The loop runs over copies of twelve flags, so a failure names the row through the trace
        // but not which flag was set.
        for (bool flag : {row.Kechufabaoji, row.Jinghua, row.Yichu, row.Shengxiaozhong, row.Zhudongbeidong,
                          row.XiaohaoHp, row.Baoliushengxiaozhong, row.Beidongchufazhong, row.Changyongjineng,
                          row.Tiaozhanyincang, row.Bukeshengji, row.Buketihuan}) {
            EXPECT_FALSE(flag);
        }
    }
}

// Compares a few rows in full, down to the exact description, where the column tests look at one
// field across all rows. The picks include general, hero and enemy rows and each of the three
// kinds.
TEST_F(JinengbiaoTest, SampleRowsFieldByField) {
    using K = Jinengzhudongbeidong;
    using G = Gongjimubiao;
    using S = Shanghaileixing;
    using C = Chufa;
    using W = Shijieleixing;
    using L = Jinengleixing;
    // Filled by position, so the order of these members must match the sample entries below.
    // Inserting a member in the middle shifts every value after it.
    struct Sample {
        int32_t id;
        const char* name;
        // Both have the same type, so swapping them in a sample still compiles and shows up only
        // as a failed comparison.
        int32_t mpxh, cd;
        K kind;
        std::vector<G> targets;
        std::vector<S> damage;
        std::vector<C> triggers;
        std::vector<W> worlds;
        std::vector<L> categories;
        // The complete text, with its colour markup and line breaks. Even a final line break
        // counts, as in row 65.
        const char* miaoshu;
    };
    // clang-format off
    const Sample samples[] = {
        {0, "火球术", 30, 2, K::Zhudong, {G::Qianpai}, {S::Huo}, {C::Moren}, {W::Tongyong}, {L::Gongjijineng},
         "对目标造成90+(20*技能等级)+<color=#0066FF>(75%法术强度)</color>的火焰伤害\n"
         "附加(12*技能等级)+<color=#0066FF>(20%法术强度)</color>的[燃烧]"},
        {5, "重击", 25, 1, K::Zhudong, {G::Qianpai}, {S::Wuli}, {C::Moren}, {W::Tongyong}, {L::Gongjijineng},
         "对目标造成60+(30*技能等级)+<color=#5E13D2>(80%适应加成)</color>的适应伤害\n该伤害的暴击率提升20%"},
        {7, "强大体魄(被动)", 0, 1, K::Beidong, {G::Qianpai}, {S::Wuli}, {C::Gongji}, {W::Tongyong}, {L::Gongjijineng},
         "每次普通攻击额外造成20+(5*技能等级)+<color=#3FA941>(1%最大生命值)</color>的适应伤害\n"
         "每次升级该技能本次游戏提升(100*属性成长率)最大生命值"},
        {25, "血怒", 0, 1, K::Zhudongbeidong, {G::Ziji}, {S::Wuli}, {C::Zaochengshanghai}, {W::Tongyong}, {L::Teshujineng},
         "[激活技能]\n激活后每次普通攻击消耗<color=#3FA941>(3%当前生命值)</color>附加[200%消耗值]的物理伤害\n"
         "每次升级该技能本次游戏提升(4*属性成长率)生命恢复"},
        {65, "神枪", 100, 1, K::Zhudong, {G::HpMax}, {S::Wuli}, {C::Moren}, {W::Yuanshishijie}, {L::Gongjijineng},
         "[每场战斗只能使用一次]\n对目标造成200+(100*技能等级)+<color=#FF6500>(240%攻击力)</color>+"
         "<color=#0066FF>(120%法术强度)</color>的物理伤害\n(第10回合后该伤害翻倍且附加(目标15%最大生命值)的真实伤害)\n"},
        {109, "治愈之风", 125, 25, K::Zhudong, {G::Quanti, G::Duiyou}, {S::Wuli}, {C::Moren}, {W::Yuanshishijie}, {L::Zengyijineng},
         "获得10+(10*技能等级)+<color=#0066FF>(10%法术强度)</color>的[治愈]"},
        {124, "狙击", 0, 1, K::Zhudong, {G::Houpai}, {S::Wuli}, {C::Moren}, {W::Yuanshishijie}, {L::Gongjijineng},
         "消耗1颗狙击子弹\n对目标造成(100%基础效果)和(100%附加效果)"},
        {152, "圣疗术", 600, 200, K::Zhudong, {G::Ziji}, {S::Wuli}, {C::Moren}, {W::Yuanshishijie}, {L::Zengyijineng},
         "移除所有可驱散的负面状态,恢复全部生命值并添加20[复活]\n战斗结束不会重置技能冷却"},
        {186, "墓园蝴蝶", 0, 1, K::Zhudongbeidong, {G::Ziji}, {S::Wuli}, {C::Zhandoujieshu}, {W::Yuanshishijie}, {L::Teshujineng},
         "[激活技能]\n激活时,每次战斗结束损失(25%最大生命值)的生命,永久提升(1*技能等级)的攻击力和(15*技能等级)的生命值"},
        {1000, "再生", 10, 4, K::Zhudong, {G::Ziji}, {S::Wuli}, {C::Moren}, {W::Yuanshishijie}, {L::Gongjijineng},
         "恢复20+(15*技能等级)+<color=#3FA941>(3%最大生命值)</color>的生命值"},
        {1002, "重击", 5, 2, K::Zhudong, {G::Qianpai}, {S::Wuli}, {C::Moren}, {W::Yuanshishijie}, {L::Gongjijineng},
         "对目标造成25+(20*技能等级)+<color=#FF6500>(100%攻击力)</color>的物理伤害"},
        {1019, "物理抵抗(大)", 0, 1, K::Beidong, {G::Qianpai}, {S::Wuli}, {C::Zhandoukaishi}, {W::Yuanshishijie}, {L::Gongjijineng},
         "提升防御"},
        {1085, "过载雷枢", 0, 1, K::Beidong, {G::Qianpai}, {S::Wuli}, {C::Zhandoukaishi, C::Gongji}, {W::Yuanshishijie}, {L::Gongjijineng},
         "战斗开始后提升(10+5*技能等级)的雷电抗性\n攻击时有25%概率对目标附加(8+8*技能等级)[电疗]"},
    };
    // clang-format on
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.id);
        const Jineng* row = cat.Find(s.id);
        // Stops the test on a missing row before it is dereferenced. The checks after the loop
        // rely on this too.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Name, s.name);
        EXPECT_EQ(row->Mpxh, s.mpxh);
        EXPECT_EQ(row->Cd, s.cd);
        EXPECT_EQ(row->Beidong, s.kind);
        EXPECT_EQ(row->Gongjimubiao, s.targets);
        EXPECT_EQ(row->Shanghaileixing, s.damage);
        EXPECT_EQ(row->Chufa, s.triggers);
        EXPECT_EQ(row->Kejianzaoshijie, s.worlds);
        EXPECT_EQ(row->Jinengleixing, s.categories);
        EXPECT_EQ(row->Miaoshu, s.miaoshu);
    }

    // What sets some of them apart.
    EXPECT_TRUE(cat.Find(5)->Gongjixiaoguo && cat.Find(5)->Per && cat.Find(1002)->Gongjixiaoguo &&
                cat.Find(1002)->Per);
    // Rows 5 and 1002 share the name 重击 and the two flags checked just above. This field tells the
    // enemy version from the player's.
    EXPECT_TRUE(cat.Find(1002)->Difangjineng);
    EXPECT_FALSE(cat.Find(1002)->Tongyongjineng);
    EXPECT_FALSE(cat.Find(5)->Difangjineng);
    // Dereferenced without a null check, here and in the lines below, because each id used is
    // among the samples and the loop has already asserted that its row exists. An id outside the
    // samples would need its own check.
    const Jineng& sniper = *cat.Find(124);
    EXPECT_EQ(sniper.Zhuanshujineng, 8);
    EXPECT_EQ(sniper.Xiaohaozidan, Zidanmeiju::Juji);
    EXPECT_EQ(sniper.Dengjishangxian, 1);
    EXPECT_EQ(sniper.Jinengchouqufangshi, Jinengchouqufangshi::Bukechouqu);
    const Jineng& heal = *cat.Find(152);
    EXPECT_EQ(heal.Zhuanshujineng, 11);
    EXPECT_TRUE(heal.Kongzhikeyong && heal.ZhandoujieshubaoliuCd);
    const Jineng& butterfly = *cat.Find(186);
    EXPECT_EQ(butterfly.Zhuanshujineng, 19);
    EXPECT_EQ(butterfly.Jihuojineng, Jihuoxingjineng::Guanbi);
    EXPECT_EQ(butterfly.Dengjishangxian, 10);
    EXPECT_EQ(cat.Find(25)->Jihuojineng, Jihuoxingjineng::Guanbi);
    EXPECT_FALSE(cat.Find(25)->Tongyongjineng);
    EXPECT_EQ(cat.Find(65)->Jinengchouqufangshi, Jinengchouqufangshi::Jiesuohouchouqu);
    EXPECT_TRUE(cat.Find(1019)->Teshutongyongjineng);
}

// Covers shared names, shared descriptions and which rows have text at all. The id groups in the
// last check together span 0 to 190 and 1000 to 1086, so a row with an empty description fails it.
TEST_F(JinengbiaoTest, NamesAndDescriptions) {
    // Names do not identify skills.
    for (auto [a, b] : {std::pair{5, 1002}, std::pair{99, 1015}, std::pair{1013, 1016}}) {
        // Lookups therefore have to go by id; searching by name could return the enemy row 1002
        // where the player's row 5 was meant.
        EXPECT_EQ(cat.Find(a)->Name, cat.Find(b)->Name) << a << " and " << b;
    }
    EXPECT_EQ(cat.Find(99)->Name, "黑暗侵蚀");
    EXPECT_EQ(cat.Find(1013)->Name, "空间撕裂");

    // The four physical resistances share one description; only the written ones carry
    // text, the others are empty rather than a stand-in. Every enemy row has its own.
    for (int32_t id : {1017, 1018, 1020}) EXPECT_EQ(cat.Find(id)->Miaoshu, "提升防御") << id;
    // Compared with row 1021 instead of a literal, so the four texts may be reworded together but
    // must not drift apart.
    for (int32_t id : {1022, 1023, 1024}) EXPECT_EQ(cat.Find(id)->Miaoshu, cat.Find(1021)->Miaoshu) << id;
    // The spells, holy light, support skills, toggles and forms, and the heat passive 135,
    // beside the rows written before them.
    EXPECT_EQ(
        Where(cat, [](const Jineng& j) { return !j.Miaoshu.empty(); }),
        Union({Ids("0, 7, 25, 65, 109, 124, 152, 186, 1000-1086"),
               Ids("1, 2, 3, 19, 20, 21, 23, 24, 26, 28, 31, 32, 33, 34, 35, 36, 37, 43, 50, 51, 52, "
                   "53, 54, 56, 57, 61, 62, 64, 79, 87, 88, 89, 90, 91, 92, 94, 97, 98, 99, 106, 108, "
                   "112, 114, 117, 120, 134, 135, 149, 170"),
               Ids("142, 143, 144, 150, 151, 153, 155, 157, 158, 159"), Ids("161, 162, 163"),
               Ids("4, 10, 11, 30, 38, 39, 40, 41, 42, 45, 46, 49, 58, 68, 80, 81, 83, 85, 101, 103, "
                   "110, 111, 113, 138, 145, 147, 148, 167, 174, 179, 190"),
               Ids("5, 9, 13, 14, 17, 22, 27, 44, 47, 48, 59, 63, 82, 84, 86, 96, 102, 118, 119"),
               Ids("6, 8, 12, 15, 16, 18, 29, 55, 60, 66, 67, 69, 70, 71-78, 93, 95, 100, 104, 105, "
                   "107, 115, 116, 128, 133, 146, 154, 156, 160, 164, 165, 181"),
               Ids("166, 168, 169, 171, 172, 173, 175, 176, 177, 178, 180, 182, 183, 184, 185, 187, "
                   "188, 189"),
               Ids("122, 125, 126, 127, 129, 130, 131, 132, 136, 137, 139, 140, 141"), Ids("121, 123")}));
}

// Tests separation in three directions: from copy to row, from row to copy, and between two
// catalogues built one after the other.
TEST_F(JinengbiaoTest, CopiesAreIndependentOfTheRow) {
    std::optional<Jineng> copy = choujiang->Huoqujineng(109);
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->Juwaishengji, -1);
    // Changes a nested vector as well as a plain number. A copy that shared its vector with the
    // row would pass the Level check and fail the target check.
    copy->Gongjimubiao.push_back(Gongjimubiao::Suiji);
    copy->Level = 4;
    // Unlike Huoqujineng, which returns an optional holding a record of its own, this lookup
    // returns a pointer, so the checks below read the row as it stands after the copy was changed.
    const Jineng* row = choujiang->Chazhaojineng(109);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Gongjimubiao, (std::vector<Gongjimubiao>{Gongjimubiao::Quanti, Gongjimubiao::Duiyou}));
    EXPECT_EQ(row->Level, 0);

    // The reverse: a change to the row (which callers must not make) reaches no copy.
    const std::optional<Jineng> earlier = choujiang->Huoqujineng(109);
    // Goes through choujiang because cat is const. The row's target list stays empty for the rest
    // of this test, so anything that expects row 109 to be whole has to come before this point.
    choujiang->quanjineng.Find(109)->Gongjimubiao.clear();
    EXPECT_EQ(earlier->Gongjimubiao, (std::vector<Gongjimubiao>{Gongjimubiao::Quanti, Gongjimubiao::Duiyou}));

    // Each build makes new records too.
    Catalogue first = Jinengbiao::Jianli();
    const Catalogue second = Jinengbiao::Jianli();
    // Row 0 of the first catalogue now holds Huo and Bing. The second must still hold Huo alone,
    // which would fail if both builds handed out the same underlying lists.
    first.Find(0)->Shanghaileixing.push_back(Shanghaileixing::Bing);
    EXPECT_EQ(second.Find(0)->Shanghaileixing, std::vector<Shanghaileixing>{Shanghaileixing::Huo});
}

// A failed lookup is an ordinary result, an empty optional or a null pointer, so callers have to
// test for it before use.
TEST_F(JinengbiaoTest, MissingIdsAnswerNothingWithAWarning) {
    for (int32_t id : {-1, 191, 999, 1087}) {
        // Clearing for each id keeps the count below exact. Otherwise warnings from earlier ids,
        // or from setting up the fixture, would be added to it.
        ctx.GetLog().Clear();
        EXPECT_FALSE(choujiang->Huoqujineng(id).has_value()) << id;
        EXPECT_EQ(choujiang->Chazhaojineng(id), nullptr) << id;
        // Two lookups were made for this id, so exactly two warnings are expected under the
        // "Choujiang" tag. A further lookup added to the loop body would change the number.
        EXPECT_EQ(ctx.GetLog().Count(engine::LogLevel::Warning, "Choujiang"), 2u) << id;
    }
}

}  // namespace
