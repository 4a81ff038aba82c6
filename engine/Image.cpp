#include "engine/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/Format.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

WidgetView Image::View() const {
    WidgetView view;
    view.kind = WidgetKind::Image;
    view.state = sprite.IsNone() ? std::string("(none)") : sprite.Name();
    if (filled || fillAmount_ < 1.0f) view.state += " fill " + Format::Fixed(fillAmount_, 2);
    return view;
}

}  // namespace engine
