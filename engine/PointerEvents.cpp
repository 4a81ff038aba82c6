#include "engine/PointerEvents.h"

#include "engine/Object.h"
#include "engine/Text.h"

namespace engine {

bool PointerEvents::Press() {
    if (!IsShowing()) return false;
    pressed_ = true;
    over_ = true;
    const auto keepAlive = weak_from_this().lock();
    onPointerDown.Invoke(Describe("pointer down"), PointerEventData{});
    return true;
}

bool PointerEvents::Release() {
    const bool reaches = pressed_ && over_;
    pressed_ = false;
    if (!reaches || !IsShowing()) return false;
    const auto keepAlive = weak_from_this().lock();
    onPointerUp.Invoke(Describe("pointer up"), PointerEventData{});
    return true;
}

bool PointerEvents::Leave() {
    if (!over_) return false;
    over_ = false;
    if (!IsShowing()) return false;
    const auto keepAlive = weak_from_this().lock();
    onPointerExit.Invoke(Describe("pointer exit"), PointerEventData{});
    return true;
}

WidgetView PointerEvents::View() const {
    WidgetView view;
    view.kind = WidgetKind::PointerEvents;
    view.interactive = true;
    view.interactable = true;
    for (const Text* label : GetObject()->GetComponentsInChildren<Text>(false)) {
        if (!label->IsShowing()) continue;
        view.spans = label->Spans();
        view.text = label->PlainText();
        break;
    }
    view.state = pressed_ ? "pressed" : "";
    return view;
}

}  // namespace engine
