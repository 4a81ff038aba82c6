#pragma once
#include <vector>

#include "items/Shangpin.h"

// The run merchant's 32 goods in key order (key = position); every good sells once per
// offer.
namespace Shangpinbiao {
std::vector<Shangpin> Jianli();
}
