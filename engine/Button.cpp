#include "engine/Button.h"

#include "engine/Object.h"
#include "engine/Text.h"

namespace engine {

bool Button::Click() {
    if (!interactable || !IsShowing()) return false;
    // A listener may quit the scene; keep this component alive until the click ends.
    const auto keepAlive = weak_from_this().lock();
    onClick.Invoke(Describe("click"));
    return true;
}

WidgetView Button::View() const {
    WidgetView view;
    view.kind = WidgetKind::Button;
    view.interactive = true;
    view.interactable = interactable;
    for (const Text* label : GetObject()->GetComponentsInChildren<Text>(false)) {
        if (!label->IsShowing()) continue;
        view.spans = label->Spans();
        view.text = label->PlainText();
        break;
    }
    view.state = interactable ? "" : "disabled";
    return view;
}

}  // namespace engine
