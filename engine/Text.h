#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/RichText.h"
#include "engine/Widget.h"

namespace engine {

enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

// Four-corner colour gradient over a text.
struct ColorGradient {
    Color topLeft = Color::White();
    Color topRight = Color::White();
    Color bottomLeft = Color::White();
    Color bottomRight = Color::White();
    friend bool operator==(const ColorGradient&, const ColorGradient&) = default;
};

// A text field: UTF-8 with `<color=#RRGGBB>` tags and "\n" line breaks.
class Text : public ComponentOf<Text, Widget> {
public:
    std::string text;
    Color color = Color::White();
    float fontSize = 36.0f;
    bool enableAutoSizing = false;
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool enableWordWrapping = true;
    bool enableVertexGradient = false;
    ColorGradient colorGradient;

    // The text without its colour tags.
    std::string PlainText() const { return RichText::Plain(text); }
    // Coloured runs; runs outside any tag carry no colour (the field's `color` applies).
    std::vector<TextSpan> Spans() const { return RichText::Parse(text); }

    WidgetKind Kind() const override { return WidgetKind::Text; }
    WidgetView View() const override;
};

}  // namespace engine
