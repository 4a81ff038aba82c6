#pragma once
#include <vector>

#include "engine/Assets.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {

// A polyline (the maze's paths and frames). Nothing is drawn by the console host; every
// setting is kept for a host that draws and for tests.
class LineRenderer : public ComponentOf<LineRenderer> {
public:
    // Joins the last point back to the first.
    bool loop = false;
    // Points in world space when true, else in the object's local space.
    bool useWorldSpace = true;
    Color startColor = Color::White();
    Color endColor = Color::White();
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Material material;
    int sortingOrder = 0;

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin or drops points from the end; negative gives 0.
    void SetPositionCount(int count);
    const std::vector<Vec3>& Positions() const { return positions_; }
    void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
    // Out of range: a warning and no change.
    void SetPosition(int index, Vec3 position);
    // Out of range: a warning and the origin.
    Vec3 GetPosition(int index) const;

private:
    std::vector<Vec3> positions_;
};

}  // namespace engine
