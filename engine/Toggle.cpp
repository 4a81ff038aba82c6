/*
 * Runs an on/off switch, with Flip as the gated way into SetIsOn.
 */
#include "engine/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // Stored first, so a listener setting the same value again stops above.
    isOn_ = on;
    Notify(onValueChanged, "value change", on);
}

bool Toggle::Flip() {
    if (!interactable || !IsShowing()) return false;
    SetIsOn(!isOn_);
    return true;
}

WidgetView Toggle::View() const {
    WidgetView view = InputView(interactable);
    ShowLabel(view);
    view.state = isOn_ ? "on" : "off";
    return view;
}

}  // namespace engine
