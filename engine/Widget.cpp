/*
 * Supplies what the widgets share: the showing test, the wording of error lines and the common
 * part of a WidgetView. A view that takes input starts in InputView, and ShowLabel can then add
 * the text.
 */
#include "engine/Widget.h"

#include "engine/Object.h"
#include "engine/Text.h"

namespace engine {

std::string_view Widget::KindName(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::Text:
            return "Text";
        case WidgetKind::Image:
            return "Image";
        case WidgetKind::Button:
            return "Button";
        case WidgetKind::Toggle:
            return "Toggle";
        case WidgetKind::Dropdown:
            return "Dropdown";
        case WidgetKind::InputField:
            return "InputField";
        case WidgetKind::ScrollRect:
            return "ScrollRect";
        case WidgetKind::PointerEvents:
            return "PointerEvents";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Widget";
}

bool Widget::IsShowing() const {
    // Template widgets sit outside the live scene: nothing draws them or clicks them.
    return IsActiveAndEnabled() && !GetObject()->IsTemplate();
}

std::string Widget::Describe(std::string_view event) const {
    std::string out(event);
    out += " of ";
    // Without an object there is no path to ask for, so the line reads like "value change of
    // (detached)".
    out += GetObject() != nullptr ? GetObject()->Path() : std::string("(detached)");
    return out;
}

WidgetView Widget::InputView(bool interactable) const {
    WidgetView view;
    view.kind = Kind();
    view.interactive = true;
    view.interactable = interactable;
    return view;
}

void Widget::ShowLabel(WidgetView& view) const {
    // The first showing label wins even if its text is empty; with none, text and spans stay as
    // they were.
    for (const Text* label : GetObject()->GetComponentsInChildren<Text>(false)) {
        if (!label->IsShowing()) continue;
        view.spans = label->Spans();
        view.text = label->PlainText();
        return;
    }
}

}  // namespace engine
