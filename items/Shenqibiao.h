#pragma once
#include <vector>

#include "items/Shenqishuxing.h"

// The artifact rows in catalogue order.
namespace Shenqibiao {
std::vector<Shenqishuxing> Jianli();
}
