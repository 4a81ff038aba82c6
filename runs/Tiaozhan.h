#pragma once
#include <cstdint>

#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "runs/Tiaozhanchufa.h"
#include "runs/Tiaozhanleixing.h"
#include "runs/Tiaozhanneirong.h"

class GameData;
class Shuxing;

// The active challenges of a run and what they do to it.
class Tiaozhan : public engine::Manager<Tiaozhan> {
public:
    static constexpr const char* HostName = "GameManager";

    // Set in the scene: the town's button that opens the challenge list. The run choice
    // hides it once the difficulty panel opens.
    engine::Ref<engine::Object> tiaozhanbuttonobj;

    // The challenge table: challenge id to its row.
    engine::OrderedMap<int32_t, Tiaozhanneirong> tiaozhanzidian;

    // Gives `cundang` (none: the live slot) a copy of the table's first challenge of kind
    // `leixing`, unless the slot holds a challenge of that kind already. No save.
    void Jiesuotiaozhan(Tiaozhanleixing leixing, GameData* cundang = nullptr);
    // Brings the live slot's saved challenges in line with the challenge table, each time
    // a slot becomes the current one. The challenge list's own work fills it.
    virtual void Dingyitiaozhan() {}
    // Clears the run-wide challenge effects of the live slot: the enemy strikes first and
    // the merchant lock end, and the two random skills are gone.
    void Chongzhitiaozhanxinxi();

    // Lets every active challenge act at the moment `chufa`: on the run's heroes and
    // boss at the run start (no unit), on the new enemy `danwei` when one is created.
    virtual void Chufatiaozhan(Tiaozhanchufa /*chufa*/, Shuxing* /*danwei*/) {}
    void Chufatiaozhan(Tiaozhanchufa chufa, Shuxing& danwei) { Chufatiaozhan(chufa, &danwei); }

    void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(tiaozhanbuttonobj); }

    // The challenge settlement of a won run; answers the reward factor, 1 plus a tenth per
    // active challenge. Without the challenge list there is no active challenge.
    virtual float Tiaozhanjiesuan() { return 1.0f; }
};
