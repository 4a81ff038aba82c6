#include "engine/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/Num.h"
#include "engine/Object.h"

namespace engine {

namespace {

// Placement maths runs in double so a chain of parents loses nothing visible, and
// turns back into float only at the end.
struct Mat3 {
    std::array<std::array<double, 3>, 3> m{};

    static Mat3 Identity() {
        Mat3 out;
        for (int i = 0; i < 3; ++i) out.m[i][i] = 1.0;
        return out;
    }
    Mat3 operator*(const Mat3& o) const {
        Mat3 out;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k) out.m[i][j] += m[i][k] * o.m[k][j];
        return out;
    }
    std::array<double, 3> operator*(const std::array<double, 3>& v) const {
        std::array<double, 3> out{};
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k) out[i] += m[i][k] * v[k];
        return out;
    }
    double Determinant() const {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
               m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    }
};

// Sine and cosine of an angle in degrees, exact at multiples of 90 so that mirrored
// panels (180° about y) land on exact coordinates.
void SinCosDegrees(float degrees, double& sine, double& cosine) {
    const double d = std::fmod(static_cast<double>(degrees), 360.0);
    const double quarter = d / 90.0;
    if (quarter == std::floor(quarter)) {
        static constexpr double kSin[] = {0, 1, 0, -1};
        static constexpr double kCos[] = {1, 0, -1, 0};
        const int index = (TruncToInt32(quarter) % 4 + 4) % 4;
        sine = kSin[index];
        cosine = kCos[index];
        return;
    }
    const double radians = d * std::numbers::pi / 180.0;
    sine = std::sin(radians);
    cosine = std::cos(radians);
}

// Rotation about z, then x, then y; then scale first of all: R·S.
Mat3 RotationScale(const Transform& t) {
    double sx, cx, sy, cy, sz, cz;
    SinCosDegrees(t.localEulerAngles.x, sx, cx);
    SinCosDegrees(t.localEulerAngles.y, sy, cy);
    SinCosDegrees(t.localEulerAngles.z, sz, cz);
    Mat3 rx = Mat3::Identity();
    rx.m[1][1] = cx, rx.m[1][2] = -sx, rx.m[2][1] = sx, rx.m[2][2] = cx;
    Mat3 ry = Mat3::Identity();
    ry.m[0][0] = cy, ry.m[0][2] = sy, ry.m[2][0] = -sy, ry.m[2][2] = cy;
    Mat3 rz = Mat3::Identity();
    rz.m[0][0] = cz, rz.m[0][1] = -sz, rz.m[1][0] = sz, rz.m[1][1] = cz;
    Mat3 scale;
    scale.m[0][0] = t.localScale.x;
    scale.m[1][1] = t.localScale.y;
    scale.m[2][2] = t.localScale.z;
    return ry * rx * rz * scale;
}

struct Affine {
    Mat3 linear = Mat3::Identity();
    std::array<double, 3> offset{};

    // An object's own placement in its parent's space: scale and rotation, then its
    // local position.
    static Affine Of(const Transform& t) {
        return Affine{RotationScale(t), {t.localPosition.x, t.localPosition.y, t.localPosition.z}};
    }
    std::array<double, 3> Apply(const std::array<double, 3>& p) const {
        auto out = linear * p;
        for (int i = 0; i < 3; ++i) out[i] += offset[i];
        return out;
    }
    // `inner` first, then this.
    Affine After(const Affine& inner) const { return Affine{linear * inner.linear, Apply(inner.offset)}; }
};

// Local space of `object` to world space.
Affine WorldAffine(const Object& object) {
    const Affine local = Affine::Of(object.GetTransform());
    const Object* parent = object.GetParent();
    return parent == nullptr ? local : WorldAffine(*parent).After(local);
}

// The rectangle of an object that has one, in its own space: the pivot at the origin.
Rect LocalRect(const Object& object) {
    const Transform& t = object.GetTransform();
    const Vec2 size = Transform::RectSize(object);
    return Rect{Vec2{-size.x * t.Pivot().x, -size.y * t.Pivot().y},
                Vec2{size.x * (1.0f - t.Pivot().x), size.y * (1.0f - t.Pivot().y)}};
}

// Local space of `object` to screen space, by the rectangle rules where an object has a
// rectangle: its pivot lies where the anchors and offsets put it in the parent's
// rectangle. Screen space has the reference screen's centre at the origin.
Affine ScreenAffine(const Object& object) {
    const Transform& t = object.GetTransform();
    const Object* parent = object.GetParent();
    Affine local = Affine::Of(t);
    if (t.HasRect()) {
        const Vec2 screen = Transform::kReferenceScreen;
        const Rect outer = parent != nullptr && parent->GetTransform().HasRect()
                               ? LocalRect(*parent)
                               : Rect{Vec2{-screen.x / 2, -screen.y / 2}, Vec2{screen.x / 2, screen.y / 2}};
        const auto along = [&outer](Vec2 anchor) {
            return Vec2{outer.min.x + anchor.x * outer.Width(), outer.min.y + anchor.y * outer.Height()};
        };
        const Vec2 low = along(t.AnchorMin());
        const Vec2 high = along(t.AnchorMax());
        const double minX = static_cast<double>(low.x) + t.OffsetMin().x;
        const double minY = static_cast<double>(low.y) + t.OffsetMin().y;
        const double maxX = static_cast<double>(high.x) + t.OffsetMax().x;
        const double maxY = static_cast<double>(high.y) + t.OffsetMax().y;
        local.offset[0] = minX + (maxX - minX) * t.Pivot().x;
        local.offset[1] = minY + (maxY - minY) * t.Pivot().y;
    }
    return parent == nullptr ? local : ScreenAffine(*parent).After(local);
}

std::array<double, 3> ToArray(Vec3 v) {
    return {v.x, v.y, v.z};
}
Vec3 ToVec3(const std::array<double, 3>& v) {
    return Vec3{static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
}

}  // namespace

void Transform::SetAnchorMin(Vec2 value) {
    hasRect_ = true;
    anchorMin_ = value;
}

void Transform::SetAnchorMax(Vec2 value) {
    hasRect_ = true;
    anchorMax_ = value;
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    hasRect_ = true;
    anchorMin_ = min;
    anchorMax_ = max;
}

void Transform::SetPivot(Vec2 value) {
    hasRect_ = true;
    pivot_ = value;
}

void Transform::SetAnchoredPosition(Vec2 value) {
    hasRect_ = true;
    localPosition.x = value.x;
    localPosition.y = value.y;
}

void Transform::SetSizeDelta(Vec2 value) {
    hasRect_ = true;
    sizeDelta_ = value;
}

void Transform::SetWidth(float width) {
    SetSizeDelta(Vec2{width, sizeDelta_.y});
}

void Transform::SetHeight(float height) {
    SetSizeDelta(Vec2{sizeDelta_.x, height});
}

Vec2 Transform::OffsetMin() const {
    return Vec2{localPosition.x - sizeDelta_.x * pivot_.x, localPosition.y - sizeDelta_.y * pivot_.y};
}

Vec2 Transform::OffsetMax() const {
    return Vec2{localPosition.x + sizeDelta_.x * (1.0f - pivot_.x),
                localPosition.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

void Transform::SetOffsetMin(Vec2 value) {
    hasRect_ = true;
    const Vec2 current = OffsetMin();
    const Vec2 shift{value.x - current.x, value.y - current.y};
    // Growing the size by what the edge moved and shifting the position by the
    // pivot's share of it keeps the top-right edge where it was.
    sizeDelta_ = Vec2{sizeDelta_.x - shift.x, sizeDelta_.y - shift.y};
    localPosition.x += shift.x * (1.0f - pivot_.x);
    localPosition.y += shift.y * (1.0f - pivot_.y);
}

void Transform::SetOffsetMax(Vec2 value) {
    hasRect_ = true;
    const Vec2 current = OffsetMax();
    const Vec2 shift{value.x - current.x, value.y - current.y};
    sizeDelta_ = Vec2{sizeDelta_.x + shift.x, sizeDelta_.y + shift.y};
    localPosition.x += shift.x * pivot_.x;
    localPosition.y += shift.y * pivot_.y;
}

Vec2 Transform::RectSize(const Object& object) {
    const Transform& t = object.GetTransform();
    if (!t.hasRect_) return t.sizeDelta_;
    const Object* parent = object.GetParent();
    const Vec2 outer =
        (parent != nullptr && parent->GetTransform().HasRect()) ? RectSize(*parent) : kReferenceScreen;
    return Vec2{t.sizeDelta_.x + (t.anchorMax_.x - t.anchorMin_.x) * outer.x,
                t.sizeDelta_.y + (t.anchorMax_.y - t.anchorMin_.y) * outer.y};
}

std::optional<Rect> Transform::ScreenRect(const Object& object) {
    if (!object.GetTransform().HasRect()) return std::nullopt;
    const Rect local = LocalRect(object);
    const Affine toScreen = ScreenAffine(object);
    double low[2] = {INFINITY, INFINITY};
    double high[2] = {-INFINITY, -INFINITY};
    for (const float x : {local.min.x, local.max.x}) {
        for (const float y : {local.min.y, local.max.y}) {
            const auto corner = toScreen.Apply({x, y, 0.0});
            for (int i = 0; i < 2; ++i) {
                low[i] = std::min(low[i], corner[i]);
                high[i] = std::max(high[i], corner[i]);
            }
        }
    }
    // From the centred screen space to the reference screen's own corners; a corner out
    // of float's range (a NaN or a huge scale) has no place on any screen.
    const double half[2] = {kReferenceScreen.x / 2.0, kReferenceScreen.y / 2.0};
    constexpr double kLargest = std::numeric_limits<float>::max();
    for (int i = 0; i < 2; ++i) {
        low[i] += half[i];
        high[i] += half[i];
        if (!(std::abs(low[i]) <= kLargest && std::abs(high[i]) <= kLargest)) return std::nullopt;
    }
    return Rect{Vec2{static_cast<float>(low[0]), static_cast<float>(low[1])},
                Vec2{static_cast<float>(high[0]), static_cast<float>(high[1])}};
}

Vec3 Transform::LocalToWorld(const Object& object, Vec3 local) {
    return ToVec3(WorldAffine(object).Apply(ToArray(local)));
}

Vec3 Transform::WorldPosition(const Object& object) {
    const Object* parent = object.GetParent();
    if (parent == nullptr) return object.GetTransform().localPosition;
    return LocalToWorld(*parent, object.GetTransform().localPosition);
}

bool Transform::SetWorldPosition(Object& object, Vec3 world) {
    const Object* parent = object.GetParent();
    if (parent == nullptr) {
        object.GetTransform().localPosition = world;
        return true;
    }
    const Affine up = WorldAffine(*parent);
    const double det = up.linear.Determinant();
    if (!std::isfinite(det) || std::abs(det) < 1e-12) return false;

    // Cramer's rule on linear · local = world − offset.
    const auto target = ToArray(world);
    std::array<double, 3> rhs{};
    for (int i = 0; i < 3; ++i) rhs[i] = target[i] - up.offset[i];
    std::array<double, 3> local{};
    for (int col = 0; col < 3; ++col) {
        Mat3 replaced = up.linear;
        for (int row = 0; row < 3; ++row) replaced.m[row][col] = rhs[row];
        local[col] = replaced.Determinant() / det;
    }
    object.GetTransform().localPosition = ToVec3(local);
    return true;
}

}  // namespace engine
