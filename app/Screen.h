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
// The walk is depth-first in sibling order over objects active in hierarchy. Texts show
// their plain text (colour tags become terminal colours when asked); Buttons, Toggles,
// Dropdowns, InputFields and pointer elements are numbered [1], [2], ... in walk order
// with their state; an object that shows nothing itself but has showing descendants is
// a heading with its name. A widget's label (its first showing text, a dropdown's
// caption) is drawn with the widget, not again on its own. Images and scroll areas
// draw nothing: their rows are the content.
class Screen {
public:
    explicit Screen(bool colour) : colour_(colour) {}

    void Capture(engine::Scene& scene);

    // The drawing, one line per row, each ending in "\n"; "" when nothing shows.
    const std::string& Drawing() const { return drawing_; }
    // The numbered widgets: [1] is the first.
    const std::vector<engine::Ref<engine::Widget>>& Numbered() const { return numbered_; }

private:
    void Visit(const engine::Object& object, int depth, std::vector<std::string>& lines);
    // The widget's row without indentation, or nothing for widgets that draw nothing.
    bool DrawWidget(engine::Widget& widget, std::string& row);
    std::string Paint(const std::vector<engine::TextSpan>& spans) const;
    // The first showing text on the object or below it, as Button and Toggle label.
    const engine::Text* Label(const engine::Object& object) const;
    std::string LabelOf(const engine::Widget& widget);

    bool colour_ = false;
    std::string drawing_;
    std::vector<engine::Ref<engine::Widget>> numbered_;
    std::unordered_set<const engine::Text*> labels_;
};
