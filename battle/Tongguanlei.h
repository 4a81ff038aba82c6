#pragma once
#include <cstdint>

// The reward bundle of a cleared run, computed once per settlement and granted once, or
// twice with the doubling.
struct Tongguanlei {
    int64_t Shuijing = 0;                 // the current world's crystal item
    int64_t Exp = 0;                      // experience for every hero of the party
    int64_t Huoxingshuijing = 0;          // item 30 "活性水晶"
    int64_t Qianlibaoshi = 0;             // item 99 "潜力宝石"
    int64_t Shoutongshuijing = 0;         // first-clear extra of the world's crystal
    int64_t Shoutonghuoxingshuijing = 0;  // first-clear extra of the home crystal
    int64_t Baowushu = 0;                 // number of treasures
    int32_t Baowuid = -1;                 // treasure id; -1: none
    bool Shoutong = false;                // this clear raised the world's best difficulty
    int64_t Suipianshu = 0;               // the world's fragment item

    bool operator==(const Tongguanlei&) const = default;
};
