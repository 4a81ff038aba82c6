/*
 * Holds a polyline's points in one vector whose size is the point count. SetPositionCount must
 * make room before SetPosition can write, because a write never grows the line.
 */
#include "engine/LineRenderer.h"

#include <string>

#include "engine/Log.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // Clamped before the cast: -1 as size_t would be a huge size, and resize would throw.
    positions_.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("LineRenderer: no point " + std::to_string(index) + " of " +
                     std::to_string(PositionCount()));
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("LineRenderer: no point " + std::to_string(index) + " of " +
                     std::to_string(PositionCount()));
        return Vec3{};
    }
    return positions_[static_cast<std::size_t>(index)];
}

}  // namespace engine
