#pragma once
#include <string>
#include <string_view>

#include "engine/ListenerList.h"
#include "engine/Widget.h"

namespace engine {

enum class InputContentType { Standard, IntegerNumber };

// A one-line text entry.
//
// Code sets the text with SetText (value-changed only when it differs) or
// SetTextWithoutNotify. The player types one character at a time at the end of the
// text; the content type and the character limit filter typed characters only, never
// text set by code. Each accepted character runs the value-changed listeners; Submit
// runs the submit listeners with the text.
class InputField : public ComponentOf<InputField, Widget> {
public:
    bool interactable = true;
    InputContentType contentType = InputContentType::Standard;
    // Most 16-bit text units the player may type; 0 for no limit.
    int characterLimit = 0;
    ListenerList<const std::string&> onValueChanged;
    ListenerList<const std::string&> onSubmit;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text) { text_ = std::move(text); }

    // Types one UTF-8 character. False, and nothing changes, when the field takes no
    // input now or the filters refuse it.
    bool TypeCharacter(std::string_view character);
    // Types each character of `text` in turn; answers how many were accepted.
    int Type(std::string_view text);
    // The player confirms the entry. False when the field takes no input now.
    bool Submit();

    WidgetKind Kind() const override { return WidgetKind::InputField; }
    WidgetView View() const override;
    void VisitReferences(ReferenceVisitor& visitor) override {
        visitor(onValueChanged);
        visitor(onSubmit);
    }

private:
    // `character` is one well-formed UTF-8 character, `codePoint` its value.
    bool Accepts(std::string_view character, char32_t codePoint) const;

    std::string text_;
};

}  // namespace engine
