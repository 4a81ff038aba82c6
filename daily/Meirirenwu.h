#pragma once
#include <cstdint>

#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"

class Jineng;

// The daily tasks of the current slot. Here the progress of the skill tasks, which
// learning and casting report; building the day's tasks, completing them and the panel
// with its gift boxes belong to the same component.
class Meirirenwu : public engine::Manager<Meirirenwu> {
public:
    static constexpr const char* HostName = "GameManager";

    // The town's daily-task button (set in the scene); shown only once unlocked.
    engine::Ref<engine::Object> meirirenwuobj;

    // A skill was learned or upgraded (`shengjijineng`) or cast. Every skill task of the
    // slot on that skill's id moves: a reach-level task, for a learning, up to the
    // skill's level when that is higher; any other, and a reach-level task for a cast,
    // by `index`. Only tasks of the skill kind count: the other kinds read back from a
    // file with a blank skill record of id 0, which names no skill. Nothing is completed
    // here; the next completion check does that.
    void Teshujinengjiance(const Jineng& jineng, bool shengjijineng, int32_t index);

    // Progress of the tasks of kind `index` (3: a run was cleared, for the clear tasks of
    // the current mode), then the completion of every finished task with its rewards.
    // The task list's own work fills it; until then nothing moves.
    virtual void Jisuanrenwuwanchengdu(int32_t /*index*/) {}

    void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(meirirenwuobj); }
};
