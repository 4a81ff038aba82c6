#pragma once
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Ref.h"
#include "engine/RichText.h"

namespace engine {
class Object;
class Scene;
class Text;
class Widget;
}  // namespace engine

// The console drawing of a scene: what is showing, as text.
//
// The walk is depth-first in sibling order over objects active in hierarchy. Only what
// a player would read is drawn; object names never are, since they are the code's
// names, not the game's texts. Each row is indented one step below the nearest
// ancestor that drew a row of its own, so plain containers add neither a line nor a
// level.
//
// What lies behind a later-drawn background that takes clicks is left out altogether, as
// engine::WalkWidgets decides it: it is neither drawn nor numbered, so no command reaches
// it, and it comes back once that background hides or goes.
//
// - Texts show their plain text (colour tags become terminal colours when asked).
// - Buttons, Toggles, Dropdowns, InputFields and pointer elements are numbered [1], [2],
//   ... in walk order with their state. A widget's label (its first showing text, a
//   dropdown's caption) is drawn with the widget, not again on its own. A button
//   without a label of its own that is the only widget of its row (its parent) taking
//   input is labelled by the row's texts, on the row and on its other children, joined
//   by spaces ("小麦 3" for an item's name and count); other widgets without a label
//   name the sprite they show, if any.
// - A bar (an Image marked filled or filled by scale, or one whose fill amount is below
//   1) is drawn as "[#####-----] 50%": ten cells and the part of it that shows as a
//   whole percentage, the fill amount or, for a bar the game scales, the fill amount
//   times its horizontal scale (the unit panels' hit points). Other images draw nothing.
// - A scroll area draws "滚动: 顶部", "滚动: 底部" or "滚动: 40%" (its normalised
//   vertical position, 100% at the top), or "滚动: 全部可见" when its content fits, and
//   then every row of its content below it, nothing clipped.
//
// Percentages are rounded to the nearest whole number, halves up, except that only a
// full bar shows 100% and only an empty one 0%: 0.996 shows 99%, 0.004 shows 1%. The
// cells follow the percentage shown, one per whole ten.
class Screen {
public:
    explicit Screen(bool colour) : colour_(colour) {}

    void Capture(engine::Scene& scene);

    // The drawing, one line per row, each ending in "\n"; "" when nothing shows.
    const std::string& Drawing() const { return drawing_; }
    // Every widget the drawing shows, in drawing order: its indentation (in steps) and, for
    // a widget that takes input, its label as drawn (plain when colours are off).
    struct Row {
        engine::Widget* widget = nullptr;
        int depth = 0;
        std::string label;
    };
    const std::vector<Row>& Rows() const { return rows_; }
    // The numbered widgets: [1] is the first.
    const std::vector<engine::Ref<engine::Widget>>& Numbered() const { return numbered_; }

private:
    void Visit(const engine::Object& object, int depth, std::vector<std::string>& lines);
    // The widget's row without indentation, or nothing for widgets that draw nothing.
    bool DrawWidget(engine::Widget& widget, std::string& row);
    std::string Paint(const std::vector<engine::TextSpan>& spans) const;
    // The text's runs, those without a tag of their own in the field's colour unless that
    // is the default white.
    static std::vector<engine::TextSpan> Spans(const engine::Text& text);
    // The first showing text on the object or below it, as Button and Toggle label.
    const engine::Text* Label(const engine::Object& object) const;
    // What an unlabelled widget shows instead of a label.
    static std::string Unlabelled(const engine::Object& object);
    std::string LabelOf(const engine::Widget& widget);

    bool colour_ = false;
    std::string drawing_;
    std::vector<Row> rows_;
    // The label the last widget drawn was given.
    std::string lastLabel_;
    std::vector<engine::Ref<engine::Widget>> numbered_;
    std::unordered_set<const engine::Text*> labels_;
    std::unordered_set<const engine::Widget*> covered_;
};
