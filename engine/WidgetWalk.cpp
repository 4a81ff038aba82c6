/*
 * Finds the widgets that show and marks those hidden behind others. A forward pass over the scene
 * stores each showing widget and its rectangle at the same index in two lists, and a backward pass
 * over both sets the covered flags.
 */
#include "engine/WidgetWalk.h"

#include <algorithm>
#include <optional>

#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/Widget.h"

namespace engine {

namespace {

Rect OnScreen(const Rect& rect) {
    const Vec2 screen = Transform::kReferenceScreen;
    const auto cut = [&screen](Vec2 p) {
        return Vec2{std::clamp(p.x, 0.0f, screen.x), std::clamp(p.y, 0.0f, screen.y)};
    };
    return Rect{cut(rect.min), cut(rect.max)};
}

bool Covers(const Widget& widget, const std::optional<Rect>& rect) {
    const auto* image = dynamic_cast<const Image*>(&widget);
    return image != nullptr && image->raycastTarget && rect && rect->Width() > 0.0f && rect->Height() > 0.0f;
}

}  // namespace

std::vector<WalkedWidget> WalkWidgets(Scene& scene) {
    std::vector<WalkedWidget> walked;
    std::vector<std::optional<Rect>> rects;
    scene.Walk([&](Object& object) {
        bool placed = false;
        std::optional<Rect> rect;
        for (int i = 0; i < object.ComponentCount(); ++i) {
            auto* widget = dynamic_cast<Widget*>(object.GetComponentAt(i));
            if (widget == nullptr || !widget->IsShowing()) continue;
            // Looked up once, as an object's widgets share one rectangle; placed tells "not asked
            // yet" from "asked, and there is none".
            if (!placed) {
                rect = Transform::ScreenRect(object);
                placed = true;
            }
            walked.push_back({widget, false});
            rects.push_back(rect);
        }
    });
    // From the last drawn back to the first, with the covers met so far: those drawn later.
    std::vector<Rect> covers;
    for (std::size_t i = walked.size(); i-- > 0;) {
        const std::optional<Rect>& rect = rects[i];
        if (rect) {
            const Rect seen = OnScreen(*rect);
            // One cover must hold the whole rectangle: two images that each hide one half leave
            // the widget uncovered.
            walked[i].covered = std::any_of(covers.begin(), covers.end(),
                                            [&seen](const Rect& c) { return c.Contains(seen); });
        }
        // Comes after the widget's own flag is set, or an image would find its own rectangle among
        // the covers.
        if (Covers(*walked[i].widget, rect)) covers.push_back(*rect);
    }
    return walked;
}

}  // namespace engine
