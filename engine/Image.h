#pragma once
#include "engine/Assets.h"
#include "engine/Color.h"
#include "engine/Widget.h"

namespace engine {

// A picture: a sprite (or none), a tint and a fill amount (bars, cooldown rings).
class Image : public ComponentOf<Image, Widget> {
public:
    Sprite sprite;
    Color color = Color::White();
    // Shown only as far as the fill amount reaches: a bar or a ring whose fill is what
    // the player reads. Hosts draw a filled image as a bar, full ones included.
    bool filled = false;
    // A bar that the game shortens by scaling its object horizontally rather than by the
    // fill amount: the horizontal scale is then part of how much of it shows.
    bool fillByScale = false;
    // Takes clicks, as a panel's background does: showing, it hides and blocks every
    // widget drawn before it whose screen rectangle it covers (see WidgetWalk). Off unless
    // the scene marks it, so pictures, icons and bars never hide anything.
    bool raycastTarget = false;

    float FillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; NaN gives 0.
    void SetFillAmount(float amount);

    // Whether hosts show the image as a bar: marked so, or cut short by its fill amount.
    bool IsBar() const { return filled || fillByScale || fillAmount_ < 1.0f; }
    // How much of the image shows, in [0, 1]: the fill amount, and for a bar filled by
    // scale that times its object's horizontal scale, at most 1 (a bar mirrored by a
    // negative scale is as long as the unmirrored one).
    float ShownFill() const;

    WidgetKind Kind() const override { return WidgetKind::Image; }
    WidgetView View() const override;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
