#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Manager.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class Shuxing;

// The battle controller. For now the formation layout, the combat log's line queue, the
// battle screen's gold texts, the run flag, the action order and the drop entry; the
// turn loop, the log label and the popups join it with the battle's own work.
class Zhandou : public engine::Manager<Zhandou> {
public:
    static constexpr const char* HostName = "GameManager";

    // The combat log, oldest line first; it keeps the last 29 lines.
    std::deque<std::string> messageQueue;

    // A run is in progress.
    bool youxikaishi = false;
    // The action order of the current round (empty before the first fight) and the
    // index of the unit whose turn it is (-1 before the first turn).
    std::vector<std::shared_ptr<Shuxing>> xingdongshuxinglist;
    int32_t DQxingdong = -1;

    // The battle screen's gold texts: the party's, and a lone enemy's.
    engine::Ref<engine::Text> wanjiagoldtext;
    engine::Ref<engine::Text> enemygoldtext;

    // Formation: each unit of each side takes its list index as its row (0 front,
    // 1 middle, 2 back, 3 and more beyond). Run at every round start and after a unit
    // leaves a side, so the rows always match the lists.
    void Paixu();

    // Appends one line to the combat log.
    void Wenbengengxin(std::string_view s);

    // Rolls and grants the drops of a killed enemy. Answers nothing until the drop
    // tables exist; death already calls it at its place in the order.
    void Zhandoudiaoluo(const std::shared_ptr<Shuxing>& jichu, const std::shared_ptr<Shuxing>& Gongjizhe);

    void VisitReferences(engine::ReferenceVisitor& visitor) override;
};
