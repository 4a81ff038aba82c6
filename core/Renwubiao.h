#pragma once
#include <cstdint>
#include <string>

#include "core/Renwujichushuxingscripts.h"
#include "engine/OrderedMap.h"

// The table of the 21 heroes, one row per id: base attributes, description, growth per
// training level and innate talent text. Each function builds a fresh catalogue keyed by
// id, in ascending id order (0 to 20).
class Renwubiao {
public:
    static engine::OrderedMap<int32_t, Renwujichushuxingscripts::Renwuzidian> Jianlirenwuzidian();
    static engine::OrderedMap<int32_t, Renwujichushuxingscripts::Chengzhang> Jianlichengzhangzidian();
    static engine::OrderedMap<int32_t, std::string> Jianlitianfumiaoshuzidian();
};
