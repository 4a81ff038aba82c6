/*
 * Keeps the world table as static rows and turns them into the ordered map that ShijieLiebiao
 * holds. Hangbiao creates the rows on its first call and reuses them; Jianli passes them through
 * the Shijie constructor and adds the starting progress. Every call to Jianli returns a separate
 * map, so changing one result leaves the rows and other results as they were.
 */
#include "runs/Shijiebiao.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Vector.h"
#include "items/Wupinid.h"

namespace {

using W = Shijieleixing;

// One world of the table. Every row starts locked but the first, never entered and with
// no cleared difficulty in any mode; those columns are filled in by Jianli.
struct Hang {
    // The rows name their fields in this declaration order, as designated initialisers require, so
    // moving a field here means reordering the rows. A field left out keeps its default: Mojie
    // gets temperature 5, size 1.8, position (0, 0), no currencies, no heroes and no fragment
    // item.
    Shijieleixing leixing = W::Yuanshishijie;
    const char* name = "";
    const char* miaoshu = "";
    bool jiesuo = false;
    int64_t wendu = 5;
    engine::Vec2 weizhi{0.0f, 0.0f};
    float size = 1.8f;
    // The world's gold and crystal items, then its home crystal and home spar.
    std::pair<int32_t, int32_t> shijiehuobi{0, 0};
    std::pair<int32_t, int32_t> jiayuanhuobi{0, 0};
    std::vector<int32_t> jueselist = {};
    int32_t suipianid = -1;
};

// Shared by the eight rows that set a home currency; Mojie and Shenjie keep {0, 0}. The first
// value is read back by Jiayuancrystal and the second by Jiayuanjingshi.
constexpr std::pair<int32_t, int32_t> kJiayuan{Wupinid::Huoxingshuijing, Wupinid::Shenxingjingshi};

// Row order becomes the order in which the map is filled. Across the rows, hero ids 0 to 20 appear
// exactly once, so a hero belongs to one world.
const std::vector<Hang>& Hangbiao() {
    // clang-format off
    static const std::vector<Hang> hangbiao = {
        {.leixing = W::Yuanshishijie, .name = "原始星", .miaoshu = "起始之地,元素平衡,资源丰富", .jiesuo = true,
         .wendu = 5, .weizhi = {100.0f, -550.0f}, .size = 1.8f, .shijiehuobi = {0, 61}, .jiayuanhuobi = kJiayuan,
         .jueselist = {0, 1, 2, 3, 4, 5, 6, 7, 20}, .suipianid = 215},
        {.leixing = W::Chihunxing, .name = "赤魂星", .miaoshu = "炙热的星球,地表遍布岩浆与矿脉", .wendu = 50,
         .weizhi = {-450.0f, -250.0f}, .size = 3.0f, .shijiehuobi = {0, 181}, .jiayuanhuobi = kJiayuan,
         .jueselist = {8, 9}, .suipianid = 216},
        {.leixing = W::Shuangqixing, .name = "霜泣星", .miaoshu = "极寒冰封的星球", .wendu = -50,
         .weizhi = {650.0f, 650.0f}, .size = 2.5f, .shijiehuobi = {0, 201}, .jiayuanhuobi = kJiayuan,
         .jueselist = {14, 15}, .suipianid = 221},
        {.leixing = W::Duzhangxing, .name = "毒瘴星", .miaoshu = "毒雾笼罩的沼泽腐化之地", .wendu = 1,
         .weizhi = {650.0f, -650.0f}, .size = 1.8f, .shijiehuobi = {0, 202}, .jiayuanhuobi = kJiayuan,
         .jueselist = {12, 13}, .suipianid = 217},
        {.leixing = W::Leitingxing, .name = "雷霆星", .miaoshu = "永不停息的雷暴星球", .wendu = 2,
         .weizhi = {-720.0f, 0.0f}, .size = 1.8f, .shijiehuobi = {0, 203}, .jiayuanhuobi = kJiayuan,
         .jueselist = {16, 17}, .suipianid = 219},
        {.leixing = W::Anyingxing, .name = "暗影星", .miaoshu = "无恒星照耀的黑暗世界", .wendu = -5,
         .weizhi = {-820.0f, 950.0f}, .size = 12.0f, .shijiehuobi = {0, 205}, .jiayuanhuobi = kJiayuan,
         .jueselist = {18, 19}, .suipianid = 220},
        {.leixing = W::Guanghuixing, .name = "光辉星", .miaoshu = "极昼镜面世界,光芒刺目", .wendu = 15,
         .weizhi = {430.0f, 50.0f}, .size = 2.2f, .shijiehuobi = {0, 204}, .jiayuanhuobi = kJiayuan,
         .jueselist = {10, 11}, .suipianid = 218},
        {.leixing = W::Xujingxing, .name = "虚境星", .miaoshu = "半透明虚空之地", .wendu = 0, .size = 3.0f,
         .shijiehuobi = {0, 61}, .jiayuanhuobi = kJiayuan},
        {.leixing = W::Mojie, .name = "魔界", .miaoshu = "深渊魔气弥漫的领域,魔法混乱无序"},
        {.leixing = W::Shenjie, .name = "神界", .miaoshu = "光明与秩序汇聚的圣域,法则严密"},
    };
    // clang-format on
    return hangbiao;
}

}  // namespace

engine::OrderedMap<Shijieleixing, Shijie> Shijiebiao::Jianli() {
    engine::OrderedMap<Shijieleixing, Shijie> biao;
    for (const Hang& h : Hangbiao()) {
        // The arguments go by position: the -1 after the size is the best normal difficulty, false
        // means not yet entered, and the later pair of -1 values are the Hunluannandu and
        // Yuanshinandu records. Swapped integers would still compile, so check any change against
        // the constructor.
        biao.Set(h.leixing, Shijie(h.leixing, h.name, h.miaoshu, h.jiesuo, h.weizhi, h.size, -1, false,
                                   h.wendu, h.shijiehuobi, h.jiayuanhuobi, -1, -1, h.jueselist, h.suipianid));
    }
    return biao;
}
