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

    float FillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; NaN gives 0.
    void SetFillAmount(float amount);

    WidgetKind Kind() const override { return WidgetKind::Image; }
    WidgetView View() const override;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
