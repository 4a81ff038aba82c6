/*
 * Turns the host's pointer input into listener calls, with two flags deciding whether a later
 * release or exit still counts.
 */
#include "engine/PointerEvents.h"

namespace engine {

bool PointerEvents::Press() {
    if (!IsShowing()) return false;
    pressed_ = true;
    over_ = true;
    Notify(onPointerDown, "pointer down", PointerEventData{});
    return true;
}

bool PointerEvents::Release() {
    // Read before pressed_ is cleared, since a release ends the press even when nothing is sent;
    // over_ stays set for Leave.
    const bool reaches = pressed_ && over_;
    pressed_ = false;
    if (!reaches || !IsShowing()) return false;
    Notify(onPointerUp, "pointer up", PointerEventData{});
    return true;
}

bool PointerEvents::Leave() {
    if (!over_) return false;
    over_ = false;
    if (!IsShowing()) return false;
    Notify(onPointerExit, "pointer exit", PointerEventData{});
    return true;
}

WidgetView PointerEvents::View() const {
    WidgetView view = InputView(true);
    ShowLabel(view);
    view.state = pressed_ ? "pressed" : "";
    return view;
}

}  // namespace engine
