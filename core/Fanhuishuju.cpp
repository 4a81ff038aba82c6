/*
 * Keeps the stored bonus fraction at or above its floor.
 */
#include "core/Fanhuishuju.h"

#include <cmath>

void Fanhuishuju::SetJiacheng(float v) {
    // NaN < -1 is false, hence the separate test; -1.5 becomes -1.
    _jiacheng = std::isnan(v) || v < -1.0f ? -1.0f : v;
}
