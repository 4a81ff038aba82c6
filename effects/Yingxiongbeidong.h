#pragma once
#include "effects/Beidongzhixing.h"

// The effects of the passive skills heroes learn (ids below 1000). The passive dispatcher
// hands every firing here after its own trigger filter, cooldown skip and level cap; a
// case keeps its state on the skill copy and on the units, never here.
namespace Yingxiongbeidong {

// Runs the case of `zhixing.jineng.Id` for the trigger fired; an id without a case for
// that trigger does nothing.
void Zhixing(Beidongzhixing& zhixing);

}  // namespace Yingxiongbeidong
