#pragma once
#include <string>
#include <vector>

#include "engine/ListenerList.h"
#include "engine/Ref.h"
#include "engine/Widget.h"

namespace engine {

class Text;

// A choice among option texts. The value is an option index: setting it clamps into
// [0, count − 1] (0 with no options) and runs the value-changed listeners only when the
// clamped value differs from the current one. Listeners accumulate: the same handler
// added twice runs twice.
class Dropdown : public ComponentOf<Dropdown, Widget> {
public:
    bool interactable = true;
    ListenerList<int> onValueChanged;
    // Shows the chosen option's text when set (RefreshShownValue).
    Ref<Text> captionText;

    // Options change no value and send no event.
    void ClearOptions() { options_.clear(); }
    void AddOption(std::string text) { options_.push_back(std::move(text)); }
    void AddOptions(const std::vector<std::string>& texts);
    int OptionCount() const { return static_cast<int>(options_.size()); }
    // "" (with a warning) when out of range.
    std::string OptionText(int index) const;
    const std::vector<std::string>& Options() const { return options_; }

    int Value() const { return value_; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    // Writes the chosen option's text into the caption.
    void RefreshShownValue();

    // The host's choice of option `index`, blocked while not interactable or not
    // showing. True when the dropdown took the input.
    bool Choose(int index);

    WidgetKind Kind() const override { return WidgetKind::Dropdown; }
    WidgetView View() const override;
    void VisitReferences(ReferenceVisitor& visitor) override;

private:
    int Clamp(int value) const;

    std::vector<std::string> options_;
    int value_ = 0;
};

}  // namespace engine
