/*
 * Bounds an image's fill and describes the image as text for hosts, adding the shown fraction only
 * for bars.
 */
#include "engine/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/Format.h"
#include "engine/Object.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    // NaN is tested first because clamp would pass it through.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

float Image::ShownFill() const {
    const Object* object = GetObject();
    if (!fillByScale || object == nullptr) return fillAmount_;
    const float width = std::fabs(object->GetTransform().localScale.x);
    // Fill 0.5 at scale -0.4 shows 0.2; at scale 3 it stays 0.5.
    return std::isnan(width) ? 0.0f : fillAmount_ * std::min(width, 1.0f);
}

WidgetView Image::View() const {
    WidgetView view;
    view.kind = WidgetKind::Image;
    view.state = sprite.IsNone() ? std::string("(none)") : sprite.Name();
    if (IsBar()) view.state += " fill " + Format::Fixed(ShownFill(), 2);
    return view;
}

}  // namespace engine
