#pragma once
#include "engine/Ref.h"
#include "engine/Widget.h"

namespace engine {

class Object;

// A scrolling area: a content rectangle moving inside a viewport rectangle. Hosts list
// every row of the content (nothing is clipped); the position only tells how far the
// view is scrolled.
class ScrollRect : public ComponentOf<ScrollRect, Widget> {
public:
    Ref<Object> content;
    // The scroll rect's own object when empty.
    Ref<Object> viewport;

    // 0 at the bottom, 1 at the top; always 1 while the content is not taller than the
    // viewport, since there is nothing to scroll.
    float VerticalNormalizedPosition() const;
    // Clamped to [0, 1]; NaN gives the top.
    void SetVerticalNormalizedPosition(float position);
    // Ends any coasting; nothing coasts here, so this only keeps the position.
    void StopMovement() {}

    // Content height minus viewport height; 0 or less when nothing scrolls.
    float ScrollableHeight() const;

    WidgetKind Kind() const override { return WidgetKind::ScrollRect; }
    WidgetView View() const override;
    void VisitReferences(ReferenceVisitor& visitor) override;

private:
    float position_ = 1.0f;
};

}  // namespace engine
