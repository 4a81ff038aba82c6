#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ListenerList.h"
#include "engine/RichText.h"

namespace engine {

enum class WidgetKind { Text, Image, Button, Toggle, Dropdown, InputField, ScrollRect, PointerEvents };

// What a host draws for one widget.
struct WidgetView {
    WidgetKind kind = WidgetKind::Text;
    // The text shown, colour tags removed ("" when the widget shows none).
    std::string text;
    // The same text in coloured runs.
    std::vector<TextSpan> spans;
    // A short description of the widget's state ("on", "2/5", "fill 0.5").
    std::string state;
    // Takes input from the host (numbered by it).
    bool interactive = false;
    // Input would have an effect now (interactable flag set).
    bool interactable = false;
};

// Base of the screen widgets: each tells the host what it shows. A widget shows, and
// takes input, only while it is enabled, its object is active in hierarchy and it is
// not destroyed.
class Widget : public Component {
public:
    using Component::Component;

    virtual WidgetKind Kind() const = 0;
    virtual WidgetView View() const = 0;

    bool IsShowing() const;

    static std::string_view KindName(WidgetKind kind);

protected:
    // "click of Root/Panel/OK" for error lines.
    std::string Describe(std::string_view event) const;

    // Runs the listeners of one of this widget's events. A destroyed widget is inert: code
    // writing through a stale handle changes nothing anyone sees, so nobody is notified.
    // The widget stays alive until its listeners are done, even if one of them quits.
    template <class... Args, class... Values>
    void Notify(const ListenerList<Args...>& listeners, std::string_view event, Values&&... values) {
        if (IsDestroyed()) return;
        const auto keepAlive = weak_from_this().lock();
        listeners.Invoke(Describe(event), std::forward<Values>(values)...);
    }

    // The view of a widget that takes input, of this widget's kind.
    WidgetView InputView(bool interactable) const;
    // Shows the first showing text on this widget's object or below it as the label.
    void ShowLabel(WidgetView& view) const;
};

}  // namespace engine
