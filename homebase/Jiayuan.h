#pragma once
#include <cstdint>

#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "homebase/Kongdi.h"
#include "homebase/KongdiData.h"

// The home base of the current world: the building catalogue and the training-ground
// count a run reads.
class Jiayuan : public engine::Manager<Jiayuan> {
public:
    static constexpr const char* HostName = "GameManager";
    // The level cap of a plot made in play or converted from the old layout; the
    // catalogue row of its kind decides the real cap.
    static constexpr int32_t Kongdidengjishangxian = 1000000;

    Jiayuan();

    // Building kind id to its catalogue row, in build-list order.
    engine::OrderedMap<int32_t, Kongdi> jianzhuzidian;

    // The training grounds' weight in the run that starts: each one counts its level
    // plus 5. Written at every run start.
    int32_t xunlianchangshuliang = 0;

    // The one-click harvest button (set in the scene); shown only once unlocked.
    engine::Ref<engine::Object> yijianshouhuobutton;

    // A plot of the old layout as a plot of today: its counters carried over, its stored
    // energy from Teshuzhi1, the other special values 0, name and description from the
    // catalogue row of its kind (empty for a kind without a row).
    Kongdi Zhuanhuankongdi(const KongdiData& jiu) const;

    void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(yijianshouhuobutton); }
};
