#include "engine/InputField.h"

#include "engine/Format.h"
#include "engine/Utf8.h"

namespace engine {

void InputField::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // A copy, so every listener sees the same value even if one of them sets another.
    const std::string value = text_;
    Notify(onValueChanged, "value change", value);
}

bool InputField::Accepts(std::string_view character, char32_t codePoint) const {
    if (contentType == InputContentType::IntegerNumber) {
        const bool digit = codePoint >= U'0' && codePoint <= U'9';
        // Characters go at the end, so a sign is only possible as the first character.
        const bool sign = codePoint == U'-' && text_.empty();
        if (!digit && !sign) return false;
    }
    if (characterLimit > 0 && Format::Utf16Units(text_) + Format::Utf16Units(character) > characterLimit)
        return false;
    return true;
}

bool InputField::TypeCharacter(std::string_view character) {
    if (!interactable || !IsShowing() || character.empty()) return false;
    std::size_t pos = 0;
    const char32_t codePoint = Utf8::Next(character, pos);
    // Exactly one well-formed character.
    if (pos != character.size() || !Utf8::IsValid(character) || !Accepts(character, codePoint)) return false;
    std::string next = text_;
    next.append(character);
    SetText(std::move(next));
    return true;
}

int InputField::Type(std::string_view text) {
    int accepted = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        Utf8::Next(text, pos);
        if (TypeCharacter(text.substr(start, pos - start))) ++accepted;
    }
    return accepted;
}

bool InputField::Submit() {
    if (!interactable || !IsShowing()) return false;
    // A copy: a submit listener commonly clears the field.
    const std::string submitted = text_;
    Notify(onSubmit, "submit", submitted);
    return true;
}

WidgetView InputField::View() const {
    WidgetView view = InputView(interactable);
    view.text = text_;
    view.spans = {TextSpan{text_, std::nullopt}};
    if (text_.empty()) view.spans.clear();
    view.state = contentType == InputContentType::IntegerNumber ? "integer" : "";
    return view;
}

}  // namespace engine
