/*
 * Keeps monsters and spawn pools as constant tables and turns them into dictionaries. Monsters
 * take two steps: Hangbiao holds compact rows that lean on defaults, and Jianli expands one row
 * into a full Guaiwushuxing. The pools go from Chibiao into a nested map, while race names, the
 * per-world numbers and the boss floors are written straight into theirs. The tables are tied
 * together only by numbers: pools name monsters by row id, drops name items by id, and nothing
 * here checks that an id exists. Each public call builds a new dictionary and leaves the tables
 * unchanged.
 */
#include "runs/Guaiwubiao.h"

#include <optional>

namespace {

using S = Shanghaileixing;
using W = Shijieleixing;
using X = Xilie;

// The ten base attributes of a row, in the order of the table's columns.
struct Jichu {
    // Rows fill these ten by position, not by name: row 1000's {100, 20, 12, 2, 2, 1, 2, 0, 0, 0}
    // means hp 100, mp 20, atk 12, mag 2, def 2, res 1, hph 2 and zeros after that. All ten have
    // the same type, so swapping two fields here would still compile and silently swap their
    // values in every row.
    int32_t hp = 0;
    int32_t mp = 0;
    int32_t atk = 0;
    int32_t mag = 0;
    // The defences stay small beside hp: def goes up to 20 and res up to 15, while hp reaches 3000
    // in row 1106. A new row should keep to this scale.
    int32_t def = 0;
    int32_t res = 0;
    // The last four are small as well. The highest values are 20 for hph, 10 for mph, 12 for hjct
    // and 24 for fsct, the last one in row 10006.
    int32_t hph = 0;
    int32_t mph = 0;
    int32_t hjct = 0;
    int32_t fsct = 0;
};

// An element affinity as the rows give it: resistance, reduction, amplification and
// flat penetration; the other parts of the record stay 0 in every row.
struct Yuansu {
    // Entries are written by position and always name their element, so this default is never
    // relied on. {S::Bing, 3, 0.3f, 0.0f, 5} in row 1009 reads as resistance 3, reduction 0.3, no
    // amplification and penetration 5.
    S leixing = S::Wushuxing;
    // May be negative: the rows run from -3 to 5. Row 1005 has -1 against S::Huo.
    int64_t kangxing = 0;
    // A fraction that may be negative too, from -1.0 in row 1113 up to 0.4. It is independent of
    // kangxing: row 1022 pairs a resistance of -1 with a reduction of 0.2 for the same element.
    float jianshang = 0.0f;
    // Used by two rows only, both for S::Huo: 0.3 in row 1020 and 0.5 in row 1021. It still has to
    // be written in each entry that goes on to give ct, because the values are positional.
    float zengshang = 0.0f;
    int64_t ct = 0;
};

// A drop: item, count, chance and the bound of one drop's count (none by default).
struct Diaoluo {
    int32_t id = 0;
    int32_t shuliang = 0;
    // 0.3 is a base chance of 30 percent. The monsters in the boss pools each have a single drop
    // with 1.0 here and a bound of 5.
    float gailv = 0.0f;
    // An entry of three values stops before this field and keeps the default: {62, 3, 0.3f} is
    // unbounded, while {61, 1, 0.01f, 1} never gives more than one per drop.
    int32_t maxshuliang = 1000000;
};

// One row per monster, naming only what sets it apart from what most rows hold. An
// empty race list leaves the record's default race. Every row spawns at weight 10, caps
// the critical chance at 1 and is drawable.
struct Hang {
    // The key of the finished dictionary and the number the spawn pools use, so it must be unique.
    // Renumbering a row means changing each pool that lists it.
    int32_t id = 0;
    // Not unique: rows 10004 and 10005 share one name, and so do 10002 and 10007. Tell monsters
    // apart by id.
    const char* name = "";
    // A monster may have several races, kept in the order written. Rows 1104 and 10003 give none
    // and so take the record's default.
    std::vector<Xilie> zhonglei = {};
    // Each row gives this in full, even the all-zero row 10003; a row that left it out would
    // become a monster with hp 0.
    Jichu jichu = {};
    // The rows go from 0 to 0.4, which row 1040 has.
    float per = 0.0f;
    // Rows that leave this out get 2.0. In each row it stays at or below perqshangxian, so raising
    // it past 4.0 means raising that field too.
    float perq = 2.0f;
    // The rows only ever raise this default, up to 0.4 in rows 1013 and 1040. A monster meant to
    // have none must write 0.0f, since leaving the field out gives 0.05.
    float shanbilv = 0.05f;
    // Between 15 and 200 for each monster in a spawn pool. The rows with 0 write it out although
    // it is the default, which shows that the value is meant.
    int32_t gold = 0;
    // Rows that name it use 3, 4, 5, 6 or 15. Each monster in a boss pool sets it; most others
    // keep 1.
    int32_t texing = 1;
    // Ordinary values lie between 0 and 18; row 10006 stands far above them with 52.
    int32_t speed = 0;
    // At most one entry per element in a row, up to four entries in row 1044. An empty list is
    // passed on as an empty list, unlike an empty race list, which becomes "not given".
    std::vector<Yuansu> yuansu = {};
    // Up to three drops per row, kept in order. Rows 1104 to 1106, 10003 and 10005 to 10007 have
    // none and yield a record with an empty drop list.
    std::vector<Diaoluo> diaoluo = {};
    // Raised by row 1108 alone, whose perq of 5.0 lies above the usual 4.0. It stands last in the
    // struct, so it also comes last in that row, after the drops.
    float perqshangxian = 4.0f;
};

// Returns a reference to the one shared table, which lives until the program ends; callers can
// read and keep it but not change it.
const std::vector<Hang>& Hangbiao() {
    // Built on the first call and then reused. The rows use designated initializers, which C++
    // accepts only in the order the fields are declared in Hang, so moving a field there means
    // reordering each row that names it. The 71 rows stand in ascending id order: 1000 to 1046,
    // 1101 to 1118 and 10002 to 10007.
    static const std::vector<Hang> hangbiao = {
        // clang-format off
        {.id = 1000, .name = "史莱姆", .zhonglei = {X::Mowu}, .jichu = {100, 20, 12, 2, 2, 1, 2, 0, 0, 0}, .shanbilv = 0.1f, .gold = 20, .speed = 3, .yuansu = {{S::Huo, 1, 0.0f, 0.0f, 0}, {S::Du, 2, 0.0f, 0.0f, 0}}, .diaoluo = {{62, 3, 0.3f}, {61, 1, 0.01f, 1}}},
        {.id = 1001, .name = "哥布林", .zhonglei = {X::Mowu}, .jichu = {110, 10, 10, 1, 1, 1, 1, 0, 0, 0}, .gold = 25, .speed = 4, .diaoluo = {{63, 3, 0.3f}, {61, 1, 0.01f, 1}}},
        {.id = 1002, .name = "迷宫精灵", .zhonglei = {X::jingling}, .jichu = {85, 100, 5, 28, 1, 2, 1, 5, 0, 1}, .shanbilv = 0.1f, .gold = 20, .speed = 5, .yuansu = {{S::Huo, 0, -0.1f, 0.0f, 0}, {S::Fashu, 0, 0.15f, 0.0f, 0}}, .diaoluo = {{64, 2, 0.3f}, {61, 1, 0.01f, 1}}},
        {.id = 1003, .name = "巨型甲虫", .zhonglei = {X::Mowu}, .jichu = {125, 10, 10, 1, 3, 2, 1, 0, 1, 0}, .per = 0.05f, .gold = 20, .speed = 3, .diaoluo = {{65, 2, 0.3f}, {61, 1, 0.01f, 1}}},
        {.id = 1004, .name = "骷髅", .zhonglei = {X::wangling}, .jichu = {70, 10, 22, 1, 1, 1, 0, 0, 3, 0}, .gold = 15, .speed = 3, .yuansu = {{S::Heian, 1, 0.0f, 0.0f, 0}, {S::Guangming, -1, -0.2f, 0.0f, 0}}, .diaoluo = {{66, 2, 0.3f}, {61, 1, 0.01f, 1}}},
        {.id = 1005, .name = "树精", .zhonglei = {X::ziran}, .jichu = {100, 100, 10, 10, 2, 1, 1, 1, 0, 0}, .gold = 25, .speed = 1, .yuansu = {{S::Huo, -1, -0.5f, 0.0f, 0}}, .diaoluo = {{67, 2, 0.3f}, {61, 1, 0.01f, 1}, {32, 3, 0.6f}}},
        {.id = 1006, .name = "蜘蛛", .zhonglei = {X::Mowu}, .jichu = {85, 5, 8, 1, 1, 1, 1, 0, 0, 0}, .per = 0.01f, .shanbilv = 0.1f, .gold = 15, .speed = 4, .diaoluo = {{68, 3, 0.3f}, {61, 1, 0.01f, 1}, {59, 1, 0.1f}}},
        {.id = 1007, .name = "蛇", .zhonglei = {X::Mowu}, .jichu = {85, 5, 10, 1, 1, 1, 1, 0, 0, 0}, .per = 0.15f, .shanbilv = 0.2f, .gold = 15, .speed = 7, .diaoluo = {{69, 2, 0.3f}, {61, 1, 0.01f, 1}, {59, 1, 0.1f}}},
        {.id = 1008, .name = "迷宫守卫", .zhonglei = {X::jixie}, .jichu = {180, 20, 19, 1, 3, 2, 0, 0, 0, 0}, .per = 0.05f, .gold = 35, .speed = 1, .yuansu = {{S::Leidian, -1, -0.25f, 0.0f, 0}}, .diaoluo = {{70, 1, 0.3f}, {61, 1, 0.04f, 1}}},
        {.id = 1009, .name = "冰妖精", .zhonglei = {X::bingyuansu, X::Mowu}, .jichu = {120, 9, 9, 9, 2, 3, 1, 9, 0, 0}, .per = 0.09f, .shanbilv = 0.2f, .gold = 20, .texing = 6, .speed = 9, .yuansu = {{S::Huo, -1, -0.5f, 0.0f, 0}, {S::Bing, 3, 0.3f, 0.0f, 5}}, .diaoluo = {{71, 1, 0.3f}, {61, 1, 0.04f, 1}, {54, 2, 0.2f}}},
        {.id = 1010, .name = "黄金史莱姆", .zhonglei = {X::Mowu}, .jichu = {220, 100, 12, 5, 5, 4, 1, 1, 0, 0}, .gold = 60, .speed = 2, .yuansu = {{S::Leidian, 1, 0.0f, 0.0f, 0}}, .diaoluo = {{72, 1, 0.3f}, {61, 1, 0.04f, 1}}},
        {.id = 1011, .name = "巨狼", .zhonglei = {X::Mowu}, .jichu = {95, 5, 30, 1, 2, 1, 1, 1, 2, 0}, .per = 0.25f, .gold = 30, .speed = 8, .diaoluo = {{73, 1, 0.3f}, {61, 1, 0.04f, 1}}},
        {.id = 1012, .name = "黏土魔像", .zhonglei = {X::Mowu}, .jichu = {215, 10, 16, 1, 5, 3, 1, 1, 0, 0}, .gold = 40, .speed = 2, .yuansu = {{S::Leidian, 1, 0.0f, 0.0f, 0}}, .diaoluo = {{74, 1, 0.3f}, {61, 1, 0.04f, 1}}},
        {.id = 1013, .name = "幽灵", .zhonglei = {X::wangling}, .jichu = {90, 200, 5, 60, 1, 2, 0, 1, 0, 2}, .shanbilv = 0.4f, .gold = 30, .texing = 3, .speed = 5, .yuansu = {{S::Heian, 1, 0.0f, 0.0f, 0}, {S::Guangming, -1, -0.2f, 0.0f, 0}}, .diaoluo = {{75, 1, 0.3f}, {61, 1, 0.04f, 1}}},
        {.id = 1014, .name = "吸血蝙蝠", .zhonglei = {X::Mowu}, .jichu = {100, 5, 25, 1, 1, 1, 1, 1, 1, 0}, .per = 0.1f, .shanbilv = 0.2f, .gold = 20, .speed = 10, .diaoluo = {{76, 1, 0.3f}, {61, 1, 0.04f, 1}, {59, 1, 0.1f}}},
        {.id = 1015, .name = "诡异蘑菇", .zhonglei = {X::Mowu}, .jichu = {150, 100, 10, 25, 3, 3, 3, 1, 0, 2}, .gold = 30, .speed = 5, .yuansu = {{S::Leidian, 1, 0.0f, 0.0f, 0}, {S::Du, 2, 0.0f, 0.0f, 0}, {S::Huo, 0, -0.2f, 0.0f, 0}}, .diaoluo = {{77, 1, 0.3f}, {61, 1, 0.04f, 1}}},
        {.id = 1016, .name = "火山岩石怪", .zhonglei = {X::Mowu}, .jichu = {180, 30, 10, 1, 6, 2, 1, 1, 2, 0}, .gold = 25, .speed = 2, .yuansu = {{S::Huo, 1, 0.2f, 0.0f, 1}, {S::Bing, 0, -0.5f, 0.0f, 0}}, .diaoluo = {{179, 3, 0.3f}, {181, 1, 0.01f, 1}}},
        {.id = 1017, .name = "火精灵", .zhonglei = {X::huoyuansu, X::jingling}, .jichu = {110, 10, 5, 15, 1, 1, 1, 0, 0, 0}, .gold = 15, .speed = 6, .yuansu = {{S::Huo, 1, 0.3f, 0.0f, 1}, {S::Bing, 0, -0.5f, 0.0f, 0}}, .diaoluo = {{64, 3, 0.3f}, {181, 1, 0.01f, 1}}},
        {.id = 1018, .name = "魔像", .zhonglei = {X::Mowu}, .jichu = {200, 30, 15, 3, 3, 4, 1, 1, 1, 0}, .gold = 25, .speed = 3, .yuansu = {{S::Huo, 1, 0.1f, 0.0f, 1}, {S::Bing, 0, -0.5f, 0.0f, 0}}, .diaoluo = {{180, 2, 0.2f}, {181, 1, 0.01f, 1}}},
        {.id = 1019, .name = "火蜥蜴", .zhonglei = {X::Mowu}, .jichu = {130, 50, 20, 5, 2, 1, 1, 1, 3, 0}, .gold = 20, .speed = 5, .yuansu = {{S::Huo, 1, 0.2f, 0.0f, 1}, {S::Bing, 0, -0.5f, 0.0f, 0}}, .diaoluo = {{73, 5, 0.1f}, {181, 1, 0.01f, 1}}},
        {.id = 1020, .name = "幼体火龙", .zhonglei = {X::Mowu}, .jichu = {130, 50, 25, 10, 3, 1, 1, 1, 3, 0}, .gold = 35, .speed = 12, .yuansu = {{S::Huo, 1, 0.2f, 0.3f, 1}, {S::Bing, 0, -0.5f, 0.0f, 0}}, .diaoluo = {{181, 1, 0.05f, 1}}},
        {.id = 1021, .name = "小火龙", .zhonglei = {X::Mowu}, .jichu = {240, 50, 30, 10, 6, 4, 3, 1, 5, 1}, .per = 0.1f, .perq = 2.5f, .gold = 35, .speed = 15, .yuansu = {{S::Huo, 3, 0.3f, 0.5f, 2}, {S::Bing, 0, -0.5f, 0.0f, 0}}, .diaoluo = {{181, 2, 0.3f, 3}}},
        {.id = 1022, .name = "冰霜史莱姆", .zhonglei = {X::bingyuansu, X::Mowu}, .jichu = {150, 30, 8, 15, 4, 6, 2, 1, 1, 1}, .gold = 25, .speed = 3, .yuansu = {{S::Bing, 3, 0.3f, 0.0f, 5}, {S::Huo, -1, 0.2f, 0.0f, 0}}, .diaoluo = {{182, 3, 0.3f}, {201, 1, 0.01f, 1}}},
        {.id = 1023, .name = "雪原狼", .zhonglei = {X::Mowu}, .jichu = {130, 20, 32, 5, 3, 2, 1, 1, 3, 0}, .per = 0.2f, .gold = 30, .speed = 10, .yuansu = {{S::Bing, 2, 0.2f, 0.0f, 0}}, .diaoluo = {{183, 2, 0.3f}, {201, 1, 0.01f, 1}}},
        {.id = 1024, .name = "冰晶魔像", .zhonglei = {X::bingyuansu, X::Mowu}, .jichu = {260, 40, 18, 10, 8, 6, 2, 2, 2, 1}, .gold = 45, .speed = 2, .yuansu = {{S::Bing, 4, 0.4f, 0.0f, 5}, {S::Huo, -2, 0.3f, 0.0f, 0}}, .diaoluo = {{184, 2, 0.3f}, {201, 1, 0.01f, 1}}},
        {.id = 1025, .name = "霜冻幽灵", .zhonglei = {X::wangling, X::bingyuansu}, .jichu = {110, 180, 5, 55, 2, 4, 1, 2, 0, 3}, .shanbilv = 0.3f, .gold = 35, .speed = 6, .yuansu = {{S::Bing, 3, 0.0f, 0.0f, 0}, {S::Guangming, -2, 0.0f, 0.0f, 0}}, .diaoluo = {{185, 1, 0.3f}, {201, 1, 0.01f, 1}}},
        {.id = 1026, .name = "极寒巨人", .zhonglei = {X::bingyuansu, X::Mowu}, .jichu = {320, 50, 35, 15, 6, 5, 3, 1, 4, 1}, .per = 0.15f, .gold = 60, .speed = 4, .yuansu = {{S::Bing, 3, 0.25f, 0.0f, 3}, {S::Huo, -1, 0.1f, 0.0f, 0}}, .diaoluo = {{184, 3, 0.3f}, {182, 2, 0.2f}, {201, 1, 0.01f, 1}}},
        {.id = 1027, .name = "毒沼蛙", .zhonglei = {X::ziran, X::Mowu}, .jichu = {140, 40, 15, 20, 3, 4, 1, 1, 1, 1}, .gold = 25, .speed = 5, .yuansu = {{S::Du, 3, 0.3f, 0.0f, 5}, {S::Huo, -1, -0.25f, 0.0f, 0}}, .diaoluo = {{202, 1, 0.01f, 1}}},
        {.id = 1028, .name = "剧毒蜘蛛", .zhonglei = {X::Mowu}, .jichu = {120, 20, 22, 5, 2, 2, 1, 0, 1, 0}, .per = 0.1f, .shanbilv = 0.15f, .gold = 25, .speed = 8, .yuansu = {{S::Du, 4, 0.3f, 0.0f, 0}}, .diaoluo = {{202, 1, 0.01f, 1}}},
        {.id = 1029, .name = "腐化菇", .zhonglei = {X::ziran}, .jichu = {280, 100, 15, 25, 5, 4, 3, 2, 1, 0}, .gold = 45, .speed = 2, .yuansu = {{S::Du, 3, 0.2f, 0.0f, 0}, {S::Huo, -2, -0.5f, 0.0f, 0}}, .diaoluo = {{202, 1, 0.01f, 1}}},
        {.id = 1030, .name = "瘴气幽灵", .zhonglei = {X::wangling}, .jichu = {130, 150, 25, 40, 2, 5, 1, 2, 1, 2}, .shanbilv = 0.25f, .gold = 35, .speed = 6, .yuansu = {{S::Du, 5, 0.4f, 0.0f, 0}, {S::Guangming, -2, -0.2f, 0.0f, 0}}, .diaoluo = {{202, 1, 0.01f, 1}}},
        {.id = 1031, .name = "毒蜥", .zhonglei = {X::Mowu}, .jichu = {220, 60, 30, 20, 4, 3, 2, 1, 3, 1}, .per = 0.15f, .gold = 50, .speed = 7, .yuansu = {{S::Du, 4, 0.3f, 0.0f, 3}, {S::Bing, -1, -0.2f, 0.0f, 0}}, .diaoluo = {{202, 1, 0.01f, 1}}},
        {.id = 1032, .name = "雷元素", .zhonglei = {X::jingling}, .jichu = {160, 200, 15, 45, 3, 5, 1, 2, 0, 2}, .per = 0.1f, .shanbilv = 0.2f, .gold = 35, .speed = 12, .yuansu = {{S::Leidian, 5, 0.4f, 0.0f, 5}}, .diaoluo = {{203, 1, 0.01f, 1}}},
        {.id = 1033, .name = "电击兽", .zhonglei = {X::Mowu}, .jichu = {180, 30, 28, 15, 4, 3, 2, 1, 2, 0}, .per = 0.2f, .gold = 30, .speed = 15, .yuansu = {{S::Leidian, 3, 0.2f, 0.0f, 0}}, .diaoluo = {{203, 1, 0.01f, 1}}},
        {.id = 1034, .name = "雷霆机械", .zhonglei = {X::jixie}, .jichu = {250, 100, 25, 20, 8, 6, 2, 2, 2, 1}, .per = 0.1f, .gold = 50, .speed = 8, .yuansu = {{S::Leidian, 4, 0.0f, 0.0f, 0}, {S::Wushuxing, 2, 0.0f, 0.0f, 0}}, .diaoluo = {{203, 1, 0.01f, 1}}},
        {.id = 1035, .name = "风暴鹰", .zhonglei = {X::Mowu}, .jichu = {120, 60, 35, 10, 2, 3, 1, 1, 3, 0}, .per = 0.25f, .shanbilv = 0.35f, .gold = 30, .speed = 18, .yuansu = {{S::Leidian, 3, 0.2f, 0.0f, 0}}, .diaoluo = {{203, 1, 0.01f, 1}}},
        {.id = 1036, .name = "雷龙幼崽", .zhonglei = {X::Longzu}, .jichu = {300, 150, 40, 30, 6, 5, 3, 2, 4, 2}, .per = 0.15f, .perq = 2.5f, .gold = 70, .speed = 10, .yuansu = {{S::Leidian, 4, 0.3f, 0.0f, 3}}, .diaoluo = {{203, 1, 0.01f, 1}}},
        {.id = 1037, .name = "暗影猎手", .zhonglei = {X::wangling, X::emo}, .jichu = {150, 40, 35, 15, 3, 4, 1, 1, 3, 0}, .per = 0.3f, .perq = 2.5f, .shanbilv = 0.25f, .gold = 35, .speed = 12, .yuansu = {{S::Heian, 4, 0.3f, 0.0f, 0}, {S::Guangming, -3, -0.3f, 0.0f, 0}}, .diaoluo = {{205, 1, 0.01f, 1}}},
        {.id = 1038, .name = "虚空爬行者", .zhonglei = {X::Mowu, X::Weizhi}, .jichu = {200, 80, 25, 25, 5, 5, 2, 1, 2, 1}, .per = 0.15f, .gold = 40, .speed = 9, .yuansu = {{S::Heian, 3, 0.0f, 0.0f, 0}}, .diaoluo = {{205, 1, 0.01f, 1}}},
        {.id = 1039, .name = "堕落祭司", .zhonglei = {X::emo, X::Mowu}, .jichu = {140, 250, 10, 55, 3, 6, 1, 3, 0, 3}, .per = 0.1f, .gold = 45, .speed = 6, .yuansu = {{S::Heian, 4, 0.3f, 0.0f, 0}, {S::Guangming, -3, -0.25f, 0.0f, 0}}, .diaoluo = {{205, 1, 0.01f, 1}}},
        {.id = 1040, .name = "幽影刺客", .zhonglei = {X::wangling}, .jichu = {130, 60, 45, 10, 2, 3, 1, 1, 4, 0}, .per = 0.4f, .perq = 3.0f, .shanbilv = 0.4f, .gold = 40, .speed = 16, .yuansu = {{S::Heian, 3, 0.0f, 0.0f, 0}, {S::Guangming, -2, -0.2f, 0.0f, 0}}, .diaoluo = {{205, 1, 0.01f, 1}}},
        {.id = 1041, .name = "暗影恶魔", .zhonglei = {X::emo, X::Mowu}, .jichu = {320, 200, 40, 40, 7, 7, 3, 2, 3, 2}, .per = 0.2f, .perq = 2.5f, .gold = 80, .speed = 8, .yuansu = {{S::Heian, 5, 0.3f, 0.0f, 3}, {S::Guangming, -3, -0.3f, 0.0f, 0}}, .diaoluo = {{205, 1, 0.01f, 1}}},
        {.id = 1042, .name = "光明精灵", .zhonglei = {X::jingling}, .jichu = {140, 120, 8, 38, 3, 6, 2, 2, 0, 2}, .per = 0.1f, .gold = 35, .speed = 8, .yuansu = {{S::Guangming, 4, 0.4f, 0.0f, 3}, {S::Heian, -2, -0.3f, 0.0f, 0}}, .diaoluo = {{204, 1, 0.01f, 1}}},
        {.id = 1043, .name = "镜面守卫", .zhonglei = {X::jixie}, .jichu = {240, 60, 22, 15, 7, 7, 2, 1, 2, 1}, .per = 0.05f, .gold = 45, .speed = 4, .yuansu = {{S::Guangming, 3, 0.25f, 0.0f, 0}, {S::Heian, -1, -0.2f, 0.0f, 0}}, .diaoluo = {{204, 1, 0.01f, 1}}},
        {.id = 1044, .name = "烈阳光灵", .zhonglei = {X::huoyuansu, X::jingling}, .jichu = {320, 80, 28, 25, 8, 6, 3, 2, 2, 2}, .per = 0.1f, .gold = 55, .speed = 5, .yuansu = {{S::Guangming, 4, 0.35f, 0.0f, 3}, {S::Huo, 2, 0.0f, 0.0f, 0}, {S::Heian, -2, -0.25f, 0.0f, 0}, {S::Bing, 0, -0.25f, 0.0f, 0}}, .diaoluo = {{204, 1, 0.01f, 1}}},
        {.id = 1045, .name = "光辉天使", .zhonglei = {X::jingling, X::Weizhi}, .jichu = {200, 200, 30, 40, 5, 7, 2, 3, 2, 2}, .per = 0.15f, .perq = 2.5f, .gold = 60, .speed = 9, .yuansu = {{S::Guangming, 5, 0.4f, 0.0f, 3}, {S::Heian, -3, -0.3f, 0.0f, 0}}, .diaoluo = {{204, 1, 0.01f, 1}}},
        {.id = 1046, .name = "光明龙", .zhonglei = {X::Longzu, X::jingling}, .jichu = {380, 180, 42, 35, 7, 6, 3, 2, 4, 2}, .per = 0.2f, .perq = 2.5f, .gold = 80, .speed = 12, .yuansu = {{S::Guangming, 4, 0.35f, 0.0f, 3}, {S::Heian, -2, -0.25f, 0.0f, 0}}, .diaoluo = {{204, 1, 0.01f, 3}}},
        {.id = 1101, .name = "机械天使", .zhonglei = {X::jixie}, .jichu = {700, 100, 40, 10, 8, 6, 0, 0, 1, 1}, .per = 0.2f, .gold = 100, .texing = 6, .speed = 10, .yuansu = {{S::Leidian, -1, -0.15f, 0.0f, 0}}, .diaoluo = {{61, 1, 1.0f, 5}}},
        {.id = 1102, .name = "巫妖", .zhonglei = {X::wangling}, .jichu = {550, 500, 10, 60, 5, 8, 1, 10, 0, 2}, .per = 0.1f, .gold = 100, .texing = 6, .speed = 10, .yuansu = {{S::Heian, 3, 0.0f, 0.0f, 0}, {S::Guangming, -1, -0.2f, 0.0f, 0}}, .diaoluo = {{61, 1, 1.0f, 5}}},
        {.id = 1103, .name = "熔岩精灵", .zhonglei = {X::huoyuansu, X::jingling}, .jichu = {600, 300, 20, 20, 6, 5, 2, 2, 0, 2}, .per = 0.1f, .gold = 100, .texing = 15, .speed = 12, .yuansu = {{S::Huo, 4, 0.3f, 0.0f, 2}, {S::Bing, 0, -0.5f, 0.0f, 0}}, .diaoluo = {{61, 1, 1.0f, 5}}},
        {.id = 1104, .name = "神秘商人", .jichu = {350, 500, 10, 15, 6, 4, 2, 2, 0, 2}, .per = 0.1f, .gold = 0, .speed = 2},
        {.id = 1105, .name = "未知生命体", .zhonglei = {X::Weizhi}, .jichu = {1200, 1500, 20, 25, 9, 9, 3, 5, 2, 5}, .per = 0.2f, .perq = 3.0f, .gold = 0, .speed = 1},
        {.id = 1106, .name = "能量结晶", .zhonglei = {X::yueguang}, .jichu = {3000, 2000, 5, 320, 5, 12, 20, 5, 5, 10}, .per = 0.2f, .gold = 0, .speed = 0},
        {.id = 1107, .name = "炎魔", .zhonglei = {X::huoyuansu}, .jichu = {1800, 300, 5, 2, 1, 2, 20, 2, 1, 1}, .per = 0.1f, .gold = 100, .texing = 3, .speed = 3, .yuansu = {{S::Huo, 5, 0.3f, 0.0f, 1}, {S::Bing, 0, -0.5f, 0.0f, 0}}, .diaoluo = {{181, 1, 1.0f, 5}}},
        {.id = 1108, .name = "熔岩巨兽", .zhonglei = {X::huoyuansu, X::Mowu}, .jichu = {650, 300, 25, 5, 3, 2, 3, 2, 2, 1}, .per = 0.03f, .perq = 5.0f, .gold = 100, .texing = 4, .speed = 9, .yuansu = {{S::Huo, 2, -0.15f, 0.0f, 2}, {S::Bing, 0, -0.2f, 0.0f, 0}}, .diaoluo = {{181, 1, 1.0f, 5}}, .perqshangxian = 5.0f},
        {.id = 1109, .name = "霜泣女王", .zhonglei = {X::bingyuansu, X::jingling}, .jichu = {900, 400, 45, 50, 10, 10, 3, 2, 3, 3}, .per = 0.2f, .gold = 150, .texing = 6, .speed = 8, .yuansu = {{S::Bing, 5, 0.0f, 0.0f, 3}, {S::Huo, -1, -0.2f, 0.0f, 0}}, .diaoluo = {{201, 1, 1.0f, 5}}},
        {.id = 1110, .name = "瘴气之主", .zhonglei = {X::Mowu, X::ziran}, .jichu = {1000, 500, 40, 60, 9, 9, 4, 3, 2, 3}, .per = 0.15f, .gold = 150, .texing = 6, .speed = 6, .yuansu = {{S::Du, 5, 0.0f, 0.0f, 3}, {S::Huo, -2, -0.25f, 0.0f, 0}}, .diaoluo = {{202, 1, 1.0f, 5}}},
        {.id = 1111, .name = "雷神兽", .zhonglei = {X::Longzu, X::Mowu}, .jichu = {1100, 450, 60, 55, 11, 8, 3, 2, 4, 2}, .per = 0.25f, .perq = 2.5f, .gold = 150, .texing = 6, .speed = 14, .yuansu = {{S::Leidian, 5, 0.0f, 0.0f, 3}}, .diaoluo = {{203, 1, 1.0f, 5}}},
        {.id = 1112, .name = "暗影君主", .zhonglei = {X::emo, X::wangling}, .jichu = {1300, 600, 55, 65, 12, 12, 4, 3, 4, 3}, .per = 0.25f, .perq = 3.0f, .gold = 200, .texing = 6, .speed = 10, .yuansu = {{S::Heian, 5, 0.0f, 0.0f, 3}, {S::Guangming, -3, -0.3f, 0.0f, 0}}, .diaoluo = {{205, 1, 1.0f, 5}}},
        {.id = 1113, .name = "光辉领主", .zhonglei = {X::Weizhi}, .jichu = {1100, 400, 40, 25, 13, 10, 5, 4, 4, 2}, .per = 0.15f, .gold = 200, .texing = 6, .speed = 12, .yuansu = {{S::Guangming, 5, 0.0f, 0.0f, 3}, {S::Heian, -1, -1.0f, 0.0f, 0}}, .diaoluo = {{204, 1, 1.0f, 5}}},
        {.id = 1114, .name = "光辉教皇", .zhonglei = {X::Weizhi}, .jichu = {750, 500, 10, 30, 5, 15, 2, 5, 1, 2}, .gold = 200, .texing = 6, .speed = 5, .yuansu = {{S::Guangming, 1, 0.0f, 0.0f, 1}, {S::Heian, -3, -0.2f, 0.0f, 0}}, .diaoluo = {{204, 1, 1.0f, 5}}},
        {.id = 1115, .name = "霜牙巨蜥", .zhonglei = {X::bingyuansu, X::ziran}, .jichu = {1250, 350, 60, 25, 13, 7, 3, 2, 3, 2}, .per = 0.2f, .gold = 150, .texing = 6, .speed = 7, .yuansu = {{S::Bing, 5, 0.0f, 0.0f, 3}, {S::Huo, -2, -0.25f, 0.0f, 0}}, .diaoluo = {{201, 1, 1.0f, 5}}},
        {.id = 1116, .name = "巨蟹", .zhonglei = {X::ziran, X::Mowu}, .jichu = {1600, 400, 70, 20, 18, 8, 4, 2, 4, 1}, .per = 0.15f, .gold = 150, .texing = 6, .speed = 5, .yuansu = {{S::Du, 5, 0.0f, 0.0f, 3}, {S::Guangming, -2, -0.25f, 0.0f, 0}}, .diaoluo = {{202, 1, 1.0f, 5}}},
        {.id = 1117, .name = "雷光傀儡", .zhonglei = {X::jixie, X::Mowu}, .jichu = {1050, 550, 40, 70, 10, 10, 3, 4, 3, 3}, .per = 0.2f, .perq = 2.5f, .gold = 150, .texing = 6, .speed = 13, .yuansu = {{S::Leidian, 5, 0.0f, 0.0f, 3}}, .diaoluo = {{203, 1, 1.0f, 5}}},
        {.id = 1118, .name = "鬼雾", .zhonglei = {X::wangling, X::emo}, .jichu = {1150, 600, 35, 75, 8, 14, 2, 4, 2, 4}, .per = 0.15f, .gold = 200, .texing = 6, .speed = 11, .yuansu = {{S::Heian, 5, 0.0f, 0.0f, 3}, {S::Guangming, -2, -0.25f, 0.0f, 0}}, .diaoluo = {{205, 1, 1.0f, 5}}},
        {.id = 10002, .name = "次元魔物", .zhonglei = {X::Mowu}, .jichu = {150, 0, 0, 0, 0, 2, 0, 0, 0, 0}, .gold = 0, .speed = 0, .diaoluo = {{61, 1, 0.07f, 1}}},
        {.id = 10003, .name = "镜像", .jichu = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, .gold = 0, .speed = 0},
        {.id = 10004, .name = "守护者", .zhonglei = {X::Mowu}, .jichu = {400, 1000, 15, 0, 20, 3, 0, 0, 5, 0}, .per = 0.2f, .perq = 4.0f, .gold = 0, .speed = 0, .diaoluo = {{61, 1, 0.2f, 1}}},
        {.id = 10005, .name = "守护者", .zhonglei = {X::emo}, .jichu = {1000, 200, 20, 5, 20, 15, 5, 2, 5, 3}, .per = 0.1f, .gold = 0, .texing = 3, .speed = 1},
        {.id = 10006, .name = "黑暗之魂", .zhonglei = {X::emo}, .jichu = {360, 500, 30, 45, 8, 6, 0, 5, 6, 24}, .per = 0.3f, .perq = 4.0f, .gold = 0, .texing = 5, .speed = 52, .yuansu = {{S::Heian, 2, 0.0f, 0.0f, 0}}},
        {.id = 10007, .name = "次元魔物", .zhonglei = {X::emo}, .jichu = {650, 600, 20, 25, 10, 10, 1, 5, 12, 12}, .gold = 0, .texing = 5, .speed = 3, .yuansu = {{S::Guangming, 2, 0.0f, 0.0f, 0}, {S::Heian, 2, 0.0f, 0.0f, 0}}},
        // clang-format on
    };
    return hangbiao;
}

// Expands one row into a full record. It only reads the row and copies its lists, so the shared
// table can be expanded any number of times. Values that are the same for every monster are filled
// in here and not in the rows; a monster that needs another one needs a new field in Hang with the
// present value as its default.
Guaiwushuxing Jianli(const Hang& h) {
    std::optional<std::vector<Xilie>> zhonglei;
    // An empty vector would say "no races", whereas a missing value lets the record choose its
    // default race. The optional stays unset for empty lists to keep the two apart.
    if (!h.zhonglei.empty()) zhonglei = h.zhonglei;
    std::vector<Diaoluowu> diaoluowu;
    // The leading true marks each listed drop as Kediaoluo. Row 1000 gives (true, 62, 3, 0.3,
    // 1000000) and then (true, 61, 1, 0.01, 1).
    for (const Diaoluo& d : h.diaoluo) diaoluowu.emplace_back(true, d.id, d.shuliang, d.gailv, d.maxshuliang);
    std::vector<Shuxingyuansu> yuansulist;
    for (const Yuansu& y : h.yuansu) {
        // The closing 0.0f and 0 are the parts of the record that rows cannot set. An element that
        // needs them would need new fields in Yuansu.
        yuansulist.emplace_back(y.leixing, y.kangxing, y.jianshang, y.zengshang, y.ct, 0.0f, 0);
    }
    const Jichu& j = h.jichu;
    // The constructor's order differs from Hang's: gold comes before the races, and shanbilv and
    // speed follow the drops. Many neighbours are plain numbers that convert into each other, so a
    // swapped pair could compile unnoticed. The literals near the end are the weight 10 and the
    // critical cap 1 shared by all rows.
    return Guaiwushuxing(h.id, h.name, j.hp, j.mp, j.atk, j.mag, j.def, j.res, j.hph, j.mph, j.hjct, j.fsct,
                         h.per, h.perq, h.gold, std::move(zhonglei), h.texing, std::move(diaoluowu),
                         h.shanbilv, h.speed, std::move(yuansulist), 10.0f, 1.0f, h.perqshangxian, false);
}

}  // namespace

// Expands the whole table on each call and hands the result to the caller, who may change the
// records without touching the rows or an earlier dictionary. Keep the result where it is needed
// often, since each call builds all 71 records again.
engine::OrderedMap<int32_t, Guaiwushuxing> Guaiwubiao::Jianliguaiwuzidian() {
    engine::OrderedMap<int32_t, Guaiwushuxing> zidian;
    // The ids are ascending in the table, so the order of insertion and the order of the keys are
    // the same. A new row is best placed by its id to keep this true.
    for (const Hang& h : Hangbiao()) zidian.Set(h.id, Jianli(h));
    return zidian;
}

// Maps each race to its Chinese name. Every race that a monster row uses has an entry, and a row
// with a new race calls for a new entry here. The map also names wushuxing, Renzu and Xuezu, which
// no row lists, so it cannot be derived from the monster table.
engine::OrderedMap<Xilie, std::string> Guaiwubiao::Jianlizhongzuzidian() {
    engine::OrderedMap<Xilie, std::string> zidian;
    zidian.Set(X::wushuxing, "无属性");
    zidian.Set(X::wangling, "亡灵");
    zidian.Set(X::jixie, "机械");
    zidian.Set(X::ziran, "自然");
    zidian.Set(X::bingyuansu, "冰元素");
    zidian.Set(X::huoyuansu, "火元素");
    zidian.Set(X::yueguang, "月光");
    zidian.Set(X::emo, "恶魔");
    zidian.Set(X::jingling, "精灵");
    zidian.Set(X::Renzu, "人族");
    zidian.Set(X::Longzu, "龙族");
    zidian.Set(X::Xuezu, "血族");
    zidian.Set(X::Mowu, "魔物");
    zidian.Set(X::Weizhi, "未知种族");
    return zidian;
}

namespace {

// One world's spawn table: its early, late and boss pools.
struct Chihang {
    // The key under which the three pools are stored; each world has exactly one row in Chibiao.
    // The default only fills in for a row that names no world, and none does.
    W shijie = W::Yuanshishijie;
    // Ids from the monster table. An early and a late pool may overlap: W::Chihunxing has 1016 to
    // 1020 in both and adds 1021 to the late one, whereas the two pools of W::Yuanshishijie share
    // nothing.
    std::vector<int32_t> qianqi = {};
    std::vector<int32_t> houqi = {};
    // Two or three ids per world, and none of them stands in an early or late pool.
    std::vector<int32_t> boss = {};
};

// Like the monster table, built once on first use and shared by reference.
const std::vector<Chihang>& Chibiao() {
    // Worlds can share monsters: 1005 and 1007 stand in the early pools of both W::Yuanshishijie
    // and W::Duzhangxing, so a change to those rows is felt in two worlds. Some rows, such as 1104
    // to 1106 and 10002 to 10007, are in no pool, so this table never yields them.
    static const std::vector<Chihang> chibiao = {
        // clang-format off
        {.shijie = W::Yuanshishijie, .qianqi = {1000, 1001, 1002, 1003, 1005, 1007}, .houqi = {1009, 1010, 1011, 1012, 1013, 1014}, .boss = {1101, 1102, 1103}},
        {.shijie = W::Chihunxing, .qianqi = {1016, 1017, 1018, 1019, 1020}, .houqi = {1016, 1017, 1018, 1019, 1020, 1021}, .boss = {1107, 1108}},
        {.shijie = W::Shuangqixing, .qianqi = {1022, 1023, 1024, 1025}, .houqi = {1023, 1024, 1025, 1026}, .boss = {1109, 1115}},
        {.shijie = W::Duzhangxing, .qianqi = {1005, 1006, 1007, 1027, 1028, 1029}, .houqi = {1015, 1028, 1029, 1030, 1031}, .boss = {1110, 1116}},
        {.shijie = W::Leitingxing, .qianqi = {1032, 1033, 1034, 1035}, .houqi = {1033, 1034, 1035, 1036}, .boss = {1111, 1117}},
        {.shijie = W::Anyingxing, .qianqi = {1037, 1038, 1039, 1040}, .houqi = {1038, 1039, 1040, 1041}, .boss = {1112, 1118}},
        {.shijie = W::Guanghuixing, .qianqi = {1042, 1043, 1044, 1045}, .houqi = {1042, 1043, 1044, 1045, 1046}, .boss = {1113, 1114}},
        // clang-format on
    };
    return chibiao;
}

}  // namespace

// Turns each world's row into an inner map from pool number to monster ids. Looking up
// W::Shuangqixing and then Bosschi, for example, gives {1109, 1115}.
engine::OrderedMap<Shijieleixing, engine::OrderedMap<int32_t, std::vector<int32_t>>>
Guaiwubiao::Jianlishengchengzidian() {
    engine::OrderedMap<Shijieleixing, engine::OrderedMap<int32_t, std::vector<int32_t>>> zidian;
    for (const Chihang& c : Chibiao()) {
        engine::OrderedMap<int32_t, std::vector<int32_t>> chi;
        // The three keys are set for every world, so a reader that knows the world can count on
        // finding each pool. The lists are copied, which leaves the shared table intact.
        chi.Set(Qianqichi, c.qianqi);
        chi.Set(Houqichi, c.houqi);
        chi.Set(Bosschi, c.boss);
        // The inner map is made anew for each world, so it can be moved out here without a copy.
        zidian.Set(c.shijie, std::move(chi));
    }
    return zidian;
}

// Gives one number for each of the seven worlds that have spawn pools. A world added to Chibiao
// should get its value here as well, or the two dictionaries no longer cover the same worlds.
engine::OrderedMap<Shijieleixing, int32_t> Guaiwubiao::Jianliloucengzidian() {
    engine::OrderedMap<Shijieleixing, int32_t> zidian;
    zidian.Set(W::Yuanshishijie, 24);
    zidian.Set(W::Chihunxing, 30);
    zidian.Set(W::Shuangqixing, 24);
    zidian.Set(W::Duzhangxing, 24);
    zidian.Set(W::Leitingxing, 39);
    zidian.Set(W::Anyingxing, 29);
    zidian.Set(W::Guanghuixing, 19);
    return zidian;
}

// Worlds missing here fight their boss on the run's last floor. The shadow world is one
// of them: its runs end at floor 50, so a boss floor past it would never come and the
// run's boss would never be met.
engine::OrderedMap<Shijieleixing, std::vector<int32_t>> Guaiwubiao::Jianlibossloucengzidian() {
    engine::OrderedMap<Shijieleixing, std::vector<int32_t>> zidian;
    // The braces make a list with the single floor 50, not a list of fifty zeros, because a vector
    // prefers its list constructor for braced values.
    zidian.Set(W::Yuanshishijie, {50});
    // The one world with two boss floors: the braces hold floors 30 and 75, in rising order, and
    // not thirty copies of 75.
    zidian.Set(W::Chihunxing, {30, 75});
    zidian.Set(W::Shuangqixing, {50});
    zidian.Set(W::Duzhangxing, {50});
    zidian.Set(W::Leitingxing, {50});
    // W::Anyingxing, left out just before this entry, is absent on purpose. An empty list for it
    // would not be the same as no entry, since the last-floor rule is tied to the world being
    // missing from the map.
    zidian.Set(W::Guanghuixing, {40});
    return zidian;
}
