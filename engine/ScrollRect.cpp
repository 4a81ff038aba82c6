/*
 * Keeps a scroll position and reports it in the widget's view. The position is sanitised when set,
 * and reads as the top while the content fits, without being overwritten.
 */
#include "engine/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

float ScrollRect::ScrollableHeight() const {
    const Object* inner = content.Get();
    if (inner == nullptr) return 0.0f;
    const Object* outer = viewport.Get() != nullptr ? viewport.Get() : GetObject();
    const float viewHeight = outer != nullptr ? Transform::RectSize(*outer).y : 0.0f;
    return Transform::RectSize(*inner).y - viewHeight;
}

float ScrollRect::VerticalNormalizedPosition() const {
    // Written as a negated test so that a NaN height also counts as nothing to scroll.
    if (!(ScrollableHeight() > 0.0f)) return 1.0f;
    return position_;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    // NaN is tested first because std::clamp would pass it through.
    position_ = std::isnan(position) ? 1.0f : std::clamp(position, 0.0f, 1.0f);
}

WidgetView ScrollRect::View() const {
    WidgetView view;
    view.kind = WidgetKind::ScrollRect;
    view.state = "scroll " + Format::Fixed(VerticalNormalizedPosition(), 2);
    return view;
}

void ScrollRect::VisitReferences(ReferenceVisitor& visitor) {
    visitor(content);
    visitor(viewport);
}

}  // namespace engine
