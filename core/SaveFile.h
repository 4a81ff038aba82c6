#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/GameData.h"
#include "engine/Json.h"

// The root of the save file: the slots and a few file-wide flags and counters.
class SaveFile {
public:
    int32_t Dangqiancundang = 0;    // index of the current slot
    bool Jiesuoduocundang = false;  // several slots unlocked: the slot list may appear
    // The slots, indexed by slot number. An empty entry (a slot appended only to reach a
    // higher index) is written as a default record.
    std::vector<std::shared_ptr<GameData>> Cundanglist;
    bool Lianxujiemian = false;    // next start-up shows the slot list
    int32_t Lianxucundangwei = 0;  // slot entered directly at start-up
    int64_t Zongyouxicishu = 0;    // 0: the opening wheel has not been shown yet

    SaveFile() = default;
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    SaveFile(SaveFile&&) noexcept = default;
    SaveFile& operator=(SaveFile&&) noexcept = default;
    ~SaveFile() = default;

    ENGINE_JSON(Dangqiancundang, Jiesuoduocundang, Cundanglist, Lianxujiemian, Lianxucundangwei,
                Zongyouxicishu)
};
