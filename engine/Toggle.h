#pragma once
#include "engine/ListenerList.h"
#include "engine/Widget.h"

namespace engine {

// An on/off switch. Value-changed listeners run only when the value really changes, and
// never for SetIsOnWithoutNotify (how the scene and loading code show a stored value).
class Toggle : public ComponentOf<Toggle, Widget> {
public:
    bool interactable = true;
    ListenerList<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    // The host's flip: like a tap, blocked while not interactable or not showing.
    // True when the toggle took the input.
    bool Flip();

    WidgetKind Kind() const override { return WidgetKind::Toggle; }
    void VisitReferences(ReferenceVisitor& visitor) override { visitor(onValueChanged); }
    // The label is the first showing text on the toggle's object or below it.
    WidgetView View() const override;

private:
    bool isOn_ = false;
};

}  // namespace engine
