#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Log.h"

// The one lookup by id in a catalogue. A save file can hold any id, so a missing one is
// guarded, never a crash: it logs one warning of one shape, "<owner>: no <row> of id
// <id>", and answers nothing.
class Chabiao {
public:
    // The row of `id` in `biao` (an ordered map keyed by id or by an enum), or nullptr.
    // `zhuren` names the manager that owns the catalogue, `hang` what a row is.
    template <class Biao, class Key>
    static auto Hang(Biao& biao, const Key& id, std::string_view zhuren, std::string_view hang)
        -> decltype(biao.Find(id)) {
        auto* row = biao.Find(id);
        if (row == nullptr) {
            engine::Log::Warning(std::string(zhuren) + ": no " + std::string(hang) + " of id " +
                                 std::to_string(static_cast<int64_t>(id)));
        }
        return row;
    }
};
