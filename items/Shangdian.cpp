#include "items/Shangdian.h"

void Shangdian::Shuaxinwupin(bool /*shoudong*/) {}

void Shangdian::Dakaishangdian() {}
