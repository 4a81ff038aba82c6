#pragma once
#include <cstdint>
#include <vector>

#include "runs/Xilie.h"

// What follows a monster's fixed skills where its row differs from the others.
enum class Direnjinengewai : int32_t {
    Wu = 0,
    Zhizhu,         // 蜘蛛: 毒攻击(被动) on half the draws
    Rongyanjushou,  // 熔岩巨兽: 冲击 at a floor-bound level, and 激怒 from floor 75
    Jiaohuang,      // 光辉教皇: its 治疗术 aims at the weakest ally
    Ciyuanmowu,     // 次元魔物: 复活 or 防御屏障, one draw
};

// The skills each monster is given, by id: fixed skills per monster id, in the order
// given, and the skills each race brings.
class Direnjinengbiao {
public:
    struct Guding {
        int32_t guaiwu = 0;
        std::vector<int32_t> jineng;
        Direnjinengewai ewai = Direnjinengewai::Wu;
    };
    struct Zhongzu {
        Xilie xilie = Xilie::wushuxing;
        std::vector<int32_t> jineng;
    };

    // The fixed row of a monster, or nullptr for a monster that has none.
    static const Guding* Gudingjineng(int32_t guaiwu);
    // Every fixed row, in monster id order.
    static const std::vector<Guding>& Gudingbiao();
    // The skills of a race, empty for a race that brings none.
    static const std::vector<int32_t>& Zhongzujineng(Xilie xilie);
};
