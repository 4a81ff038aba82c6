#pragma once
#include <cstdint>

#include "daily/Meirirenwuleixing.h"
#include "daily/Renwu.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class Jineng;

// The daily tasks of the current slot: the fixed catalogue, the day's build, progress and
// completion. The panel with its gift boxes belongs to the same component and is not
// built yet.
class Meirirenwu : public engine::Manager<Meirirenwu> {
public:
    static constexpr const char* HostName = "GameManager";

    // The town's daily-task button (set in the scene); shown only once unlocked.
    engine::Ref<engine::Object> meirirenwuobj;
    // The panel's activity line; none until the panel is in the scene.
    engine::Ref<engine::Text> Huoyuedutext;

    // The fixed tasks, by kind, in the order they are copied into each day.
    engine::OrderedMap<Meirirenwuleixing, Renwu> renwuzidian;

    Meirirenwu();

    // Builds today's tasks: the fixed rows, then Renwujinengshuliang + 3 skill tasks drawn
    // from the owned skills, then the completion check, which completes the login task.
    void Shuaxinmeirirenwu();

    // A skill was learned or upgraded (`shengjijineng`) or cast. Every skill task of the
    // slot on that skill's id moves: a reach-level task, for a learning, up to the
    // skill's level when that is higher; any other, and a reach-level task for a cast,
    // by `index`. Only tasks of the skill kind count: the other kinds read back from a
    // file with a blank skill record of id 0, which names no skill. Nothing is completed
    // here; the next completion check does that.
    void Teshujinengjiance(const Jineng& jineng, bool shengjijineng, int32_t index);

    // A progress event: 3 (a run was cleared) adds 1 to the clear tasks of the current
    // mode; 0 to 3 then complete every task that is not done and has reached its target
    // (the login task at once). Any other index does nothing. Progress is not capped.
    virtual void Jisuanrenwuwanchengdu(int32_t index);

    // Pays a task: its activity and item lines, and shows the new activity. No save.
    void Wanchengrenwu(const Renwu& renwu);

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(meirirenwuobj);
        visitor(Huoyuedutext);
    }

private:
    void Jiance();
};
