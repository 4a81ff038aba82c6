/*
 * Turns a live scene into indented console text, one Row record per drawn widget and a numbered
 * list of the widgets that take input. Capture empties the results of the last call, notes which
 * widgets are covered, then lets Visit walk down from each root. On each object Visit first
 * collects the texts that serve as labels, then asks DrawWidget for each widget's row, and only
 * then goes on to the children. The members labels_, covered_ and lastLabel_ carry what one step
 * learns to the next, so the order matters: a text drawn before its label was claimed would show
 * twice.
 */
#include "app/Screen.h"

#include <algorithm>
#include <cmath>

#include "app/ConsoleText.h"
#include "engine/Num.h"
#include "engine/Scene.h"
#include "engine/WidgetWalk.h"
#include "engine/Widgets.h"

namespace {

// Two spaces per level, so depth 3 gives six. A negative depth counts as 0, since casting it to
// size_t would ask for an enormous string.
std::string Indent(int depth) {
    return std::string(static_cast<std::size_t>(std::max(depth, 0)) * 2, ' ');
}

// Builds the terminal sequence for a 24-bit foreground colour. Clamping comes before scaling, so
// each channel stays within 0 to 255 whatever the colour holds; 0.5 becomes 127.5 + 0.5 = 128 and
// 1.0 becomes 255.
std::string Ansi(const engine::Color& color) {
    auto channel = [](float value) {
        return std::to_string(engine::TruncToInt32(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f));
    };
    return "\x1b[38;2;" + channel(color.r) + ";" + channel(color.g) + ";" + channel(color.b) + "m";
}

constexpr const char* kAnsiReset = "\x1b[0m";

// Keeps labels and options on the row of their widget: Visit would otherwise split the row at the
// line break.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

constexpr int kBarCells = 10;

// These are the kinds DrawWidget numbers. The two must agree, because RowButton relies on this
// test to tell whether a button is the only thing in its row that a player can use.
bool TakesInput(engine::WidgetKind kind) {
    return kind == engine::WidgetKind::Button || kind == engine::WidgetKind::Toggle ||
           kind == engine::WidgetKind::Dropdown || kind == engine::WidgetKind::InputField ||
           kind == engine::WidgetKind::PointerEvents;
}

// Counts the showing widgets that take input on `object` and below it, up to two; `first`
// is the first one met.
void CountInput(const engine::Object& object, const engine::Widget*& first, int& count) {
    // A destroyed or inactive object hides its whole subtree, just as in Visit.
    if (object.IsDestroyed() || !object.activeSelf()) return;
    for (int i = 0; i < object.ComponentCount() && count < 2; ++i) {
        const auto* widget = dynamic_cast<const engine::Widget*>(object.GetComponentAt(i));
        if (widget == nullptr || !widget->IsShowing() || !TakesInput(widget->Kind())) continue;
        // Only the first hit is stored; a second one merely raises the count to 2, which is enough
        // to tell the caller that the row is shared and ends the search.
        if (count++ == 0) first = widget;
    }
    for (const engine::Object* child : object.GetChildren()) {
        if (count >= 2) return;
        CountInput(*child, first, count);
    }
}

// A text whose runs are all empty strings counts as having no text, so a button with a blank
// caption can still take its label from the row.
bool HasText(const engine::Text& text) {
    const std::vector<engine::TextSpan> spans = text.Spans();
    return std::any_of(spans.begin(), spans.end(),
                       [](const engine::TextSpan& span) { return !span.text.empty(); });
}

// The first showing text on the object or below it.
const engine::Text* FirstText(const engine::Object& object) {
    for (const engine::Text* text : object.GetComponentsInChildren<engine::Text>(false)) {
        if (text->IsShowing()) return text;
    }
    return nullptr;
}

// A row labels a button when the button has no text of its own, sits on a child of the
// row and is the only widget there that takes input: the row's other texts (on the row
// and on its other children) say what it is for, as an item's name and count beside the
// button that opens it. The button, or nothing when `row` is no such row.
const engine::Button* RowButton(const engine::Object& row) {
    // Stays null when nothing takes input; the count test below comes first and so guards the
    // dereference.
    const engine::Widget* only = nullptr;
    int count = 0;
    CountInput(row, only, count);
    // The parent test accepts direct children only. With a button and a toggle in the row the
    // count is 2 and the row labels neither; a button two levels down is refused as well.
    if (count != 1 || only->Kind() != engine::WidgetKind::Button || only->GetObject()->GetParent() != &row)
        return nullptr;
    const engine::Text* own = FirstText(*only->GetObject());
    if (own != nullptr && HasText(*own)) return nullptr;
    // The cast relies on the Kind test above.
    return static_cast<const engine::Button*>(only);
}

// The showing texts of a row, in walk order, apart from its button's object.
std::vector<const engine::Text*> RowTexts(const engine::Object& row, const engine::Object& button) {
    // Looks at the row and its direct children, no deeper. LabelsARow has the same reach, and the
    // two must stay in step: a text only one of them knows would be drawn twice or not at all.
    std::vector<const engine::Text*> texts;
    const auto add = [&texts](const engine::Object& object) {
        for (int i = 0; i < object.ComponentCount(); ++i) {
            const auto* text = dynamic_cast<const engine::Text*>(object.GetComponentAt(i));
            if (text != nullptr && text->IsShowing() && HasText(*text)) texts.push_back(text);
        }
    };
    add(row);
    for (const engine::Object* child : row.GetChildren()) {
        if (child != &button) add(*child);
    }
    return texts;
}

// A text of a row that labels its button, drawn with the button and not on its own.
bool LabelsARow(const engine::Text& text) {
    const engine::Object* object = text.GetObject();
    const engine::Object* parent = object->GetParent();
    // The text may sit on the row itself or on a child of it, so both its object and the parent
    // are tried as the row. This needs no earlier visit to the button, which matters for a name
    // that comes before its button in the walk.
    for (const engine::Object* row : {object, parent}) {
        if (row == nullptr) continue;
        const engine::Button* button = RowButton(*row);
        // A text on the button's own object is the button's business and not the row's.
        if (button != nullptr && button->GetObject() != object) return true;
    }
    return false;
}

// A fraction in [0, 1] as the whole percentage shown.
int Percent(float fraction) {
    const double value = std::clamp(static_cast<double>(fraction), 0.0, 1.0);
    if (value <= 0.0) return 0;
    if (value >= 1.0) return 100;
    // Rounded, but a bar not quite full or not quite empty never looks it.
    return std::clamp(engine::TruncToInt32(std::floor(value * 100.0 + 0.5)), 1, 99);
}

std::string Bar(float fill) {
    const int percent = Percent(fill);
    // Integer division drops the remainder: 57% fills 57 / 10 = 5 cells, 99% fills 9, and only
    // 100% fills all ten.
    const int cells = percent / (100 / kBarCells);
    std::string row = "[";
    row.append(static_cast<std::size_t>(cells), '#');
    row.append(static_cast<std::size_t>(kBarCells - cells), '-');
    return row + "] " + std::to_string(percent) + "%";
}

std::string ScrollPosition(const engine::ScrollRect& scroll) {
    // Written as a negated comparison so that a height that is not a number also counts as
    // fitting.
    if (!(scroll.ScrollableHeight() > 0.0f)) return "滚动: 全部可见";
    const int percent = Percent(scroll.VerticalNormalizedPosition());
    // Percent gives 100 and 0 only at the very ends, so a position just short of the top still
    // shows as 99% and not as the top.
    if (percent == 100) return "滚动: 顶部";
    if (percent == 0) return "滚动: 底部";
    return "滚动: " + std::to_string(percent) + "%";
}

}  // namespace

// Can be called again and again: each call rebuilds everything, so the numbers handed out by the
// previous drawing no longer hold. The rows keep plain pointers to the scene's widgets and do not
// keep those widgets alive.
void Screen::Capture(engine::Scene& scene) {
    drawing_.clear();
    rows_.clear();
    numbered_.clear();
    labels_.clear();
    covered_.clear();
    // This must be complete before the walk starts, because Visit consults covered_ for each
    // widget it meets.
    for (const engine::WalkedWidget& walked : engine::WalkWidgets(scene)) {
        if (walked.covered) covered_.insert(walked.widget);
    }
    std::vector<std::string> lines;
    for (int i = 0; i < scene.RootCount(); ++i) {
        const engine::Object* root = scene.GetRoot(i);
        if (root != nullptr) Visit(*root, 0, lines);
    }
    for (const std::string& line : lines) drawing_ += line + "\n";
}

void Screen::Visit(const engine::Object& object, int depth, std::vector<std::string>& lines) {
    // Returning here leaves out the children too, so an inactive panel takes up no rows and no
    // numbers.
    if (object.IsDestroyed() || !object.activeSelf()) return;
    // Labels first: a text on the widget's own object may come before the widget.
    for (int i = 0; i < object.ComponentCount(); ++i) {
        auto* widget = dynamic_cast<engine::Widget*>(object.GetComponentAt(i));
        if (widget == nullptr || !widget->IsShowing() || covered_.count(widget) != 0) continue;
        const engine::WidgetKind kind = widget->Kind();
        if (kind == engine::WidgetKind::Button || kind == engine::WidgetKind::Toggle ||
            kind == engine::WidgetKind::PointerEvents) {
            // The label may lie on a descendant, which is visited later; claiming it now keeps it
            // from getting a row of its own there.
            if (const engine::Text* label = Label(object)) labels_.insert(label);
        } else if (kind == engine::WidgetKind::Dropdown) {
            // A dropdown's caption is claimed but not printed, since its row already lists the
            // options and marks the chosen one.
            if (const engine::Text* caption = static_cast<engine::Dropdown*>(widget)->captionText.Get()) {
                labels_.insert(caption);
            }
        }
    }
    std::vector<std::string> own;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        auto* widget = dynamic_cast<engine::Widget*>(object.GetComponentAt(i));
        if (widget == nullptr || !widget->IsShowing() || covered_.count(widget) != 0) continue;
        std::string row;
        // Only the labelled kinds set lastLabel_. Without this reset a text or bar would inherit
        // the label of the widget drawn before it.
        lastLabel_.clear();
        if (!DrawWidget(*widget, row)) continue;
        // One entry per widget even if its text fills several lines, so indexes into rows_ are not
        // line numbers of the drawing.
        rows_.push_back(Row{widget, depth, lastLabel_});
        // A text may span lines; each keeps the object's indentation.
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = row.find('\n', start);
            // On the last line end is npos, and the oversized length makes substr run to the end
            // of the row. "a\nb" gives two lines with the same indentation.
            own.push_back(Indent(depth) + row.substr(start, end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    std::vector<std::string> inner;
    // A container that draws nothing itself adds no level: its rows are its children's.
    const int childDepth = own.empty() ? depth : depth + 1;
    // Children come after the object's own widgets have been drawn, so the numbers rise from top
    // to bottom in the finished drawing.
    for (const engine::Object* child : object.GetChildren()) Visit(*child, childDepth, inner);
    lines.insert(lines.end(), own.begin(), own.end());
    lines.insert(lines.end(), inner.begin(), inner.end());
}

// Returns false when the widget gets no row. Images, scroll areas and texts return before the
// numbering below, so they never use up a number; the remaining kinds do so even when they are not
// interactable, and are marked instead.
bool Screen::DrawWidget(engine::Widget& widget, std::string& row) {
    const engine::WidgetKind kind = widget.Kind();
    if (kind == engine::WidgetKind::Image) {
        const auto& image = static_cast<engine::Image&>(widget);
        if (!image.IsBar()) return false;
        row = Bar(image.ShownFill());
        return true;
    }
    if (kind == engine::WidgetKind::ScrollRect) {
        row = ScrollPosition(static_cast<engine::ScrollRect&>(widget));
        return true;
    }
    if (kind == engine::WidgetKind::Text) {
        const auto& text = static_cast<engine::Text&>(widget);
        // Two tests are needed: labels_ holds what was claimed so far in the walk, while
        // LabelsARow recognises a row's text whose button has not been reached yet.
        if (labels_.count(&text) != 0 || LabelsARow(text)) return false;
        const std::vector<engine::TextSpan> spans = Spans(text);
        if (spans.empty()) return false;
        row = Paint(spans);
        return true;
    }

    // Added before the size is read, which makes the numbers start at 1: number n is numbered_[n -
    // 1].
    numbered_.emplace_back(&widget);
    row = "[" + std::to_string(numbered_.size()) + "] ";
    // Pointer elements leave this true, so they are never marked as unavailable.
    bool interactable = true;
    switch (kind) {
        case engine::WidgetKind::Button: {
            interactable = static_cast<engine::Button&>(widget).interactable;
            lastLabel_ = LabelOf(widget);
            row += lastLabel_;
            break;
        }
        case engine::WidgetKind::Toggle: {
            const auto& toggle = static_cast<engine::Toggle&>(widget);
            interactable = toggle.interactable;
            lastLabel_ = LabelOf(widget);
            row += (toggle.IsOn() ? "[x] " : "[ ] ") + lastLabel_;
            break;
        }
        case engine::WidgetKind::Dropdown: {
            auto& dropdown = static_cast<engine::Dropdown&>(widget);
            interactable = dropdown.interactable;
            if (dropdown.OptionCount() == 0)
                row += "下拉: (无选项)";
            else
                row += "下拉:";
            // Options are shown counting from 1 while Value counts from 0. With options A, B, C
            // and Value 1 the row ends in " 1.A | *2.B | 3.C".
            for (int option = 0; option < dropdown.OptionCount(); ++option) {
                row += option == 0 ? " " : " | ";
                if (option == dropdown.Value()) row += "*";
                row += std::to_string(option + 1) + "." +
                       OneLine(Paint(
                           engine::RichText::Parse(dropdown.Options()[static_cast<std::size_t>(option)])));
            }
            break;
        }
        case engine::WidgetKind::InputField: {
            const auto& field = static_cast<engine::InputField&>(widget);
            interactable = field.interactable;
            row += field.contentType == engine::InputContentType::IntegerNumber ? "输入框(整数): \""
                                                                                : "输入框: \"";
            // The content goes through Escape without tag parsing, so markup typed by the player
            // shows as typed.
            row += ConsoleText::Escape(field.GetText()) + "\"";
            break;
        }
        case engine::WidgetKind::PointerEvents: {
            const auto& element = static_cast<engine::PointerEvents&>(widget);
            lastLabel_ = LabelOf(widget);
            row += "按住: " + lastLabel_;
            if (element.IsPressed()) row += " (按下)";
            break;
        }
        // These kinds have returned before the switch, so no numbered row ends up here.
        case engine::WidgetKind::Text:
        case engine::WidgetKind::Image:
        case engine::WidgetKind::ScrollRect:
            break;
    }
    if (!interactable) row += " (不可用)";
    return true;
}

const engine::Text* Screen::Label(const engine::Object& object) const {
    return FirstText(object);
}

// Tries the widget's own text, then the texts of its row, then the name of a sprite. It never
// returns an empty string, and the texts it uses are added to labels_ so that they are not drawn
// again.
std::string Screen::LabelOf(const engine::Widget& widget) {
    const engine::Object& object = *widget.GetObject();
    const engine::Text* label = Label(object);
    if (label != nullptr) {
        labels_.insert(label);
        const std::string painted = OneLine(Paint(Spans(*label)));
        // Paint emits no colour codes around empty pieces, so this test for an empty label also
        // works with colours on.
        if (!painted.empty()) return painted;
    }
    // A button alone in a row reads as the row does.
    if (const engine::Object* row = object.GetParent(); row != nullptr && RowButton(*row) == &widget) {
        std::string texts;
        for (const engine::Text* text : RowTexts(*row, object)) {
            labels_.insert(text);
            // The separator goes in front of each text but the first, so a name and a count read
            // as "name 3" without stray spaces at the ends.
            texts += (texts.empty() ? "" : " ") + OneLine(Paint(Spans(*text)));
        }
        if (!texts.empty()) return texts;
    }
    return Unlabelled(object);
}

std::string Screen::Unlabelled(const engine::Object& object) {
    // An icon button: the picture is what the player sees on it.
    for (const engine::Image* image : object.GetComponentsInChildren<engine::Image>(false)) {
        // The first showing image that has a sprite wins; a plain coloured background without one
        // is passed over.
        if (image->IsShowing() && !image->sprite.IsNone())
            return "(图: " + ConsoleText::Escape(image->sprite.Name()) + ")";
    }
    return "(无文字)";
}

std::vector<engine::TextSpan> Screen::Spans(const engine::Text& text) {
    std::vector<engine::TextSpan> spans = text.Spans();
    // White text keeps its runs without a colour, so Paint leaves them in the terminal's own
    // foreground colour. A run with a colour tag keeps that colour in either case.
    if (text.color != engine::Color::White()) {
        for (engine::TextSpan& span : spans)
            if (!span.color) span.color = text.color;
    }
    return spans;
}

// Colour is switched on and reset around each piece of a line, never across a line break. A red
// "a\nb" becomes red a, reset, line break, red b, reset, so a caller can cut the result at its
// line breaks without leaving a colour open.
std::string Screen::Paint(const std::vector<engine::TextSpan>& spans) const {
    std::string out;
    for (const engine::TextSpan& span : spans) {
        // Line by line, so that indentation stays uncoloured.
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = span.text.find('\n', start);
            // Splitting comes before escaping, so Escape never sees a line break and the breaks
            // added below stay real ones.
            const std::string piece =
                ConsoleText::Escape(std::string_view(span.text).substr(start, end - start));
            if (colour_ && span.color && !piece.empty()) {
                out += Ansi(*span.color) + piece + kAnsiReset;
            } else {
                out += piece;
            }
            if (end == std::string::npos) break;
            out += "\n";
            start = end + 1;
        }
    }
    return out;
}
