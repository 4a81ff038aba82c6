/*
 * Keeps a list of option texts and the index of the chosen one, shown in an optional caption text.
 * Host input comes in through Choose, which may refuse it and otherwise goes the same way as a set
 * from code: clamp, store, refresh the caption, notify. The options can change without the index
 * following, so the code that looks up the chosen text checks the index against the current count.
 */
#include "engine/Dropdown.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Text.h"

namespace engine {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    options_.insert(options_.end(), texts.begin(), texts.end());
}

std::string Dropdown::OptionText(int index) const {
    if (index < 0 || index >= OptionCount()) {
        Log::Warning("Dropdown " + Describe("option") + ": no option " + std::to_string(index));
        return "";
    }
    return options_[static_cast<std::size_t>(index)];
}

int Dropdown::Clamp(int value) const {
    if (options_.empty()) return 0;
    return std::clamp(value, 0, OptionCount() - 1);
}

void Dropdown::SetValue(int value) {
    const int clamped = Clamp(value);
    if (clamped == value_) return;
    // Stored before the listeners run, so one that reads the value gets the new one, and one that
    // sets it again returns at once.
    value_ = clamped;
    RefreshShownValue();
    Notify(onValueChanged, "value change", clamped);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = Clamp(value);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* caption = captionText.Get();
    if (caption == nullptr) return;
    caption->text = (value_ >= 0 && value_ < OptionCount()) ? options_[static_cast<std::size_t>(value_)] : "";
}

bool Dropdown::Choose(int index) {
    if (!interactable || !IsShowing()) return false;
    SetValue(index);
    return true;
}

WidgetView Dropdown::View() const {
    WidgetView view = InputView(interactable);
    if (value_ >= 0 && value_ < OptionCount()) {
        view.spans = RichText::Parse(options_[static_cast<std::size_t>(value_)]);
        for (const TextSpan& span : view.spans) view.text += span.text;
    }
    // Counts from one: index 2 of 5 options shows as 3/5.
    view.state = std::to_string(value_ + (options_.empty() ? 0 : 1)) + "/" + std::to_string(OptionCount());
    return view;
}

void Dropdown::VisitReferences(ReferenceVisitor& visitor) {
    visitor(captionText);
    visitor(onValueChanged);
}

}  // namespace engine
