#pragma once
#include "engine/ListenerList.h"
#include "engine/Widget.h"

namespace engine {

// A clickable widget.
//
//     button->onClick.AddListener([this] { Dakaimianban(); });
//
// A click does nothing while `interactable` is false, the component is disabled, its
// object is inactive in hierarchy or it is destroyed; those are separate states and any
// one of them blocks. Otherwise the listeners run (scene bindings first, then code
// bindings, in bind order, over a snapshot). A copy keeps the scene bindings only.
class Button : public ComponentOf<Button, Widget> {
public:
    bool interactable = true;
    ListenerList<> onClick;

    // Drops code-bound click listeners; scene bindings stay.
    void ClearListeners() { onClick.RemoveAllListeners(); }

    // The host's and the tests' click. True when the click reached the listeners.
    bool Click();

    WidgetKind Kind() const override { return WidgetKind::Button; }
    void VisitReferences(ReferenceVisitor& visitor) override { visitor(onClick); }
    // The label is the first showing text on the button's object or below it.
    WidgetView View() const override;
};

}  // namespace engine
