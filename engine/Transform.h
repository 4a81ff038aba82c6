#pragma once
#include <optional>

#include "engine/Vector.h"

namespace engine {

class Object;

// Placement of one object, held by value in every Object.
//
// Local position, rotation (Euler degrees about x, y, z) and scale (zero components
// allowed) place the object in its parent's space. A screen object also has a
// rectangle: anchors, pivot, anchored position and size, from which the bottom-left
// and top-right offsets follow. There is no automatic layout: nothing moves unless code
// moves it, so the anchored position is the x and y of the local position (the anchor
// reference point is taken at the parent's pivot) and a rectangle never resizes itself.
class Transform {
public:
    // Objects built with a screen rectangle in the scene reach one of these; plain
    // world objects (maze tiles, lines) stay without.
    static constexpr Vec2 kReferenceScreen{1080.0f, 1920.0f};

    Vec3 localPosition;
    // Euler angles in degrees, applied about z, then x, then y.
    Vec3 localEulerAngles;
    Vec3 localScale{1.0f, 1.0f, 1.0f};

    void ResetRotation() { localEulerAngles = Vec3{}; }

    // --- the screen rectangle -------------------------------------------------------
    bool HasRect() const { return hasRect_; }
    // Gives the object a rectangle (centred anchors and pivot, zero size) if it has none.
    void EnsureRect() { hasRect_ = true; }

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);

    Vec2 AnchoredPosition() const { return Vec2{localPosition.x, localPosition.y}; }
    void SetAnchoredPosition(Vec2 value);

    // The size beyond the anchors' span: with equal anchors this is the width and height.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 value);
    void SetWidth(float width);
    void SetHeight(float height);

    // Bottom-left corner relative to the lower-left anchor, and top-right corner relative
    // to the upper-right anchor. Setting one edge pair keeps the other in place.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);

    // Makes pending sizes current. Sizes are always current here; kept so layout code
    // reads the same as it would with automatic layout.
    void RebuildLayout() {}

    // --- placement through the parents ----------------------------------------------
    // The rectangle's width and height: its size delta plus the anchors' span of the
    // parent's rectangle (the reference screen for a root or a parent without one).
    static Vec2 RectSize(const Object& object);
    // Where the rectangle lies on the reference screen (lower-left corner at 0, 0; the
    // upper-right at kReferenceScreen), composed through every parent by the rectangle
    // rules: the anchors take their share of the parent's rectangle (the reference screen,
    // centred on the parent's origin, for a root or a parent without one), the offsets
    // place the corners from them, and each object's scale and rotation act about its
    // pivot. A turned rectangle gives the box around its corners. None for an object
    // without a rectangle of its own (it is not laid out on the screen), and for one whose
    // placement is not finite.
    static std::optional<Rect> ScreenRect(const Object& object);
    // Position in world space, composed through every parent's position, rotation and
    // scale.
    static Vec3 WorldPosition(const Object& object);
    // Moves the object so its world position becomes `world`. When a parent's scale is
    // zero on some axis the placement cannot be inverted: the position is left alone
    // and false is answered.
    static bool SetWorldPosition(Object& object, Vec3 world);
    // Maps a point from the object's local space into world space.
    static Vec3 LocalToWorld(const Object& object, Vec3 local);

    friend bool operator==(const Transform&, const Transform&) = default;

private:
    bool hasRect_ = false;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{};
};

}  // namespace engine
