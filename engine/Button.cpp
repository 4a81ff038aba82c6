/*
 * Runs click listeners only while the button is interactable and showing; the "disabled" view
 * state follows interactable alone.
 */
#include "engine/Button.h"

namespace engine {

bool Button::Click() {
    if (!interactable || !IsShowing()) return false;
    Notify(onClick, "click");
    return true;
}

WidgetView Button::View() const {
    WidgetView view = InputView(interactable);
    ShowLabel(view);
    view.state = interactable ? "" : "disabled";
    return view;
}

}  // namespace engine
