#include "runs/Tiaozhanbiao.h"

#include <vector>

namespace {

using C = Tiaozhanchufa;
using L = Tiaozhanleixing;

// One reward of a challenge row: the kind, its amount and the lowest difficulty that
// earns it. Every reward is shown in the first world, unclaimed, unearned, at level 0
// and claimed once.
struct Hangjiangli {
    int32_t id = 0;
    int32_t shuliang = 0;
    int32_t nandu = 0;
};

// One challenge. Every row starts inactive, never cleared, at level 0, and is listed in
// the first world only.
struct Hang {
    int32_t id = 0;
    Tiaozhanleixing leixing = L::Wu;
    const char* name = "";
    const char* miaoshu = "";
    std::vector<Tiaozhanchufa> chufa = {C::Youxikaishi};
    std::vector<Hangjiangli> jiangli = {};
};

// One reward kind: its text (a format) and whether it is unique.
struct Jianglihang {
    int32_t id = 0;
    const char* miaoshu = "";
    bool dute = false;
};

}  // namespace

engine::OrderedMap<int32_t, Tiaozhanneirong> Tiaozhanbiao::Jianli() {
    // clang-format off
    static const std::vector<Hang> hangbiao = {
        {.id = 0, .leixing = L::Heianruqin, .name = "黑暗入侵", .miaoshu = "一个特殊的生物入侵了迷宫底层,持续污染整个迷宫\n[全局无法恢复生命值]\n[禁用商店]\n[生成一个特殊首领]\n"},
        {.id = 1, .leixing = L::Yinbi, .name = "隐蔽", .miaoshu = "敌人不会在徘徊,现在会利用地形埋伏\n[所有敌人先手行动]",
         .jiangli = {{9, 100, 5}, {1, 1, 10}, {1, 1, 15}, {1, 1, 25}}},
        {.id = 2, .leixing = L::ZhizhiHujia, .name = "纸质护甲", .miaoshu = "看似坚固的护甲实际一碰就碎\n[玩家的护甲,法术抗性及全元素抗性减少到最低]",
         .jiangli = {{9, 300, 5}}},
        {.id = 3, .leixing = L::Mimishiyan, .name = "秘密实验", .miaoshu = "敌人秘密进行了实验,而我们没有情报\n[游戏开始时随机生成1个主动技能和被动技能,\n所有敌人获得技能并隐藏信息]",
         .chufa = {C::Youxikaishi, C::Direnshengcheng}, .jiangli = {{10, 30, 5}}},
    };
    // clang-format on
    engine::OrderedMap<int32_t, Tiaozhanneirong> biao;
    for (const Hang& h : hangbiao) {
        std::vector<Tiaozhanjiangli> jianglilist;
        for (const Hangjiangli& j : h.jiangli)
            jianglilist.emplace_back(j.id, j.nandu, false, false, j.shuliang, 0, Shijieleixing::Yuanshishijie,
                                     false);
        biao.Set(h.id, Tiaozhanneirong(h.id, h.leixing, h.name, h.miaoshu, false, false, false,
                                       std::move(jianglilist), h.chufa, 0,
                                       std::vector<Shijieleixing>{Shijieleixing::Yuanshishijie}));
    }
    return biao;
}

engine::OrderedMap<int32_t, Tiaozhanneirong::Jianglilei> Tiaozhanbiao::Jiangli() {
    // clang-format off
    static const std::vector<Jianglihang> hangbiao = {
        {.id = 0, .miaoshu = "无尽模式已解锁\n通关后可继续游戏", .dute = true},
        {.id = 1, .miaoshu = "获得{0}[技能宝物]"},
        {.id = 2, .miaoshu = "获得[神秘碎片]", .dute = true},
        {.id = 3, .miaoshu = "[一键升级技能]已解锁", .dute = true},
        {.id = 4, .miaoshu = "获得{0}[普通符文宝箱{1}]"},
        {.id = 5, .miaoshu = "获得{0}[稀有符文宝箱{1}]"},
        {.id = 6, .miaoshu = "获得{0}[史诗符文宝箱{1}]"},
        {.id = 7, .miaoshu = "获得[火箭蓝图]\n可在家园建造", .dute = true},
        {.id = 8, .miaoshu = "解锁更多挑战\n刷新界面后生成", .dute = true},
        {.id = 9, .miaoshu = "获得{0}[水晶]"},
        {.id = 10, .miaoshu = "获得{0}[活性水晶]"},
        {.id = 11, .miaoshu = "解锁特殊商店\n外出界面生成", .dute = true},
    };
    // clang-format on
    engine::OrderedMap<int32_t, Tiaozhanneirong::Jianglilei> biao;
    for (const Jianglihang& h : hangbiao) biao.Set(h.id, Tiaozhanneirong::Jianglilei(h.miaoshu, h.dute, 0));
    return biao;
}
