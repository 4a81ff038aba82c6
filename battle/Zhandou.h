#pragma once
#include <deque>
#include <string>
#include <string_view>

#include "engine/Manager.h"

// The battle controller. For now the formation layout and the combat log's line queue;
// the turn loop, the log label and the popups join it with the battle's own work.
class Zhandou : public engine::Manager<Zhandou> {
public:
    static constexpr const char* HostName = "GameManager";

    // The combat log, oldest line first; it keeps the last 29 lines.
    std::deque<std::string> messageQueue;

    // Formation: each unit of each side takes its list index as its row (0 front,
    // 1 middle, 2 back, 3 and more beyond). Run at every round start and after a unit
    // leaves a side, so the rows always match the lists.
    void Paixu();

    // Appends one line to the combat log.
    void Wenbengengxin(std::string_view s);
};
