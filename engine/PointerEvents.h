#pragma once
#include "engine/ListenerList.h"
#include "engine/Vector.h"
#include "engine/Widget.h"

namespace engine {

// What a pointer event carries. Handlers receive it but the game reads nothing from it.
struct PointerEventData {
    Vec2 position;
};

// Press, release and exit hooks on a screen element (long presses, hold-to-repeat).
//
// A press puts the pointer over the element. A release reaches the element only while
// the pointer is still over it; leaving sends exit and takes the pointer away, so a
// release after sliding off never arrives. Nothing is sent while the element is
// disabled, inactive in hierarchy or destroyed.
class PointerEvents : public ComponentOf<PointerEvents, Widget> {
public:
    PointerEvents() = default;
    // A copy starts untouched: no press carries over to it (its lists keep their scene
    // bindings, as every widget's do).
    PointerEvents(const PointerEvents& other)
        : ComponentOf(other),
          onPointerDown(other.onPointerDown),
          onPointerUp(other.onPointerUp),
          onPointerExit(other.onPointerExit) {}

    ListenerList<const PointerEventData&> onPointerDown;
    ListenerList<const PointerEventData&> onPointerUp;
    ListenerList<const PointerEventData&> onPointerExit;

    // The host's input; each answers whether an event was sent.
    bool Press();
    bool Release();
    bool Leave();

    bool IsPressed() const { return pressed_; }
    bool IsPointerOver() const { return over_; }

    WidgetKind Kind() const override { return WidgetKind::PointerEvents; }
    WidgetView View() const override;
    void VisitReferences(ReferenceVisitor& visitor) override {
        visitor(onPointerDown);
        visitor(onPointerUp);
        visitor(onPointerExit);
    }

private:
    bool pressed_ = false;
    bool over_ = false;
};

}  // namespace engine
