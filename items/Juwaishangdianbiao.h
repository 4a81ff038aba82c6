#pragma once
#include "engine/OrderedMap.h"
#include "items/Juwaishangpin.h"

// The out-of-run shop's 26 templates, keys 0 to 25 in the order the redraw walks them.
namespace Juwaishangdianbiao {
engine::OrderedMap<int32_t, Juwaishangpin> Jianli();
}
