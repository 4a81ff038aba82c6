#include "engine/Toggle.h"

#include "engine/Object.h"
#include "engine/Text.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    const auto keepAlive = weak_from_this().lock();
    onValueChanged.Invoke(Describe("value change"), on);
}

bool Toggle::Flip() {
    if (!interactable || !IsShowing()) return false;
    SetIsOn(!isOn_);
    return true;
}

WidgetView Toggle::View() const {
    WidgetView view;
    view.kind = WidgetKind::Toggle;
    view.interactive = true;
    view.interactable = interactable;
    for (const Text* label : GetObject()->GetComponentsInChildren<Text>(false)) {
        if (!label->IsShowing()) continue;
        view.spans = label->Spans();
        view.text = label->PlainText();
        break;
    }
    view.state = isOn_ ? "on" : "off";
    return view;
}

}  // namespace engine
