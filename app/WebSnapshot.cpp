#include "app/WebSnapshot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/Screen.h"
#include "engine/Num.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/WidgetWalk.h"
#include "engine/Widgets.h"

namespace {

using nlohmann::json;

// "#rrggbbaa": the page's colours, each channel clamped into a byte.
std::string Hex(const engine::Color& c) {
    auto byte = [](float v) {
        if (std::isnan(v)) v = 0.0f;
        return engine::TruncToInt32(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    char out[10];
    std::snprintf(out, sizeof out, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return out;
}

// A tenth of a reference pixel is finer than any screen shows; rounding keeps a number that
// did not move from looking changed.
double Tenth(float v) {
    return std::round(static_cast<double>(v) * 10.0) / 10.0;
}

// [left, top, width, height] from the top-left of `origin`'s box (the reference screen when
// it is none), both given with the lower-left corner at (0, 0).
json Place(const engine::Rect& r, const std::optional<engine::Rect>& origin) {
    const float left = origin ? origin->min.x : 0.0f;
    const float top = origin ? origin->max.y : engine::Transform::kReferenceScreen.y;
    return json::array({Tenth(r.min.x - left), Tenth(top - r.max.y), Tenth(r.Width()), Tenth(r.Height())});
}

const char* AlignmentName(engine::TextAlignment a) {
    switch (a) {
        case engine::TextAlignment::TopLeft:
            return "tl";
        case engine::TextAlignment::Top:
            return "t";
        case engine::TextAlignment::TopRight:
            return "tr";
        case engine::TextAlignment::Left:
            return "l";
        case engine::TextAlignment::Center:
            return "c";
        case engine::TextAlignment::Right:
            return "r";
        case engine::TextAlignment::BottomLeft:
            return "bl";
        case engine::TextAlignment::Bottom:
            return "b";
        case engine::TextAlignment::BottomRight:
            return "br";
    }
    return "tl";
}

const char* KindName(engine::WidgetKind k) {
    switch (k) {
        case engine::WidgetKind::Text:
            return "text";
        case engine::WidgetKind::Image:
            return "image";
        case engine::WidgetKind::Button:
            return "button";
        case engine::WidgetKind::Toggle:
            return "toggle";
        case engine::WidgetKind::Dropdown:
            return "dropdown";
        case engine::WidgetKind::InputField:
            return "input";
        case engine::WidgetKind::ScrollRect:
            return "scroll";
        case engine::WidgetKind::PointerEvents:
            return "pointer";
    }
    return "text";
}

bool HasArea(const std::optional<engine::Rect>& rect) {
    return rect && rect->Width() > 0.0f && rect->Height() > 0.0f;
}

// The nearest scroll area whose content holds the object, when the scene gives that area
// and its content a place: the page scrolls its rows in a box of the area's size. Rows of
// an area without one are listed with everything else.
const engine::ScrollRect* PlacedScroll(const engine::Object& object) {
    for (const engine::Object* o = object.GetParent(); o != nullptr; o = o->GetParent()) {
        const auto* scroll = o->GetComponent<engine::ScrollRect>();
        if (scroll == nullptr || !scroll->IsShowing()) continue;
        const engine::Object* content = scroll->content.Get();
        if (content == nullptr || !object.IsSelfOrDescendantOf(content)) continue;
        if (!HasArea(engine::Transform::ScreenRect(*o)) || !engine::Transform::ScreenRect(*content))
            return nullptr;
        return scroll;
    }
    return nullptr;
}

void Describe(engine::Widget& widget, json& node) {
    const engine::WidgetView view = widget.View();
    if (view.interactive) {
        node["on"] = view.interactable;
        node["label"] = view.text;
    }
    switch (widget.Kind()) {
        case engine::WidgetKind::Text: {
            const auto& text = static_cast<engine::Text&>(widget);
            json spans = json::array();
            for (const engine::TextSpan& span : text.Spans())
                spans.push_back(json::array({span.text, span.color ? json(Hex(*span.color)) : json()}));
            node["spans"] = std::move(spans);
            node["colour"] = Hex(text.color);
            node["size"] = Tenth(text.enableAutoSizing ? text.fontSizeMax : text.fontSize);
            node["autosize"] = text.enableAutoSizing;
            node["align"] = AlignmentName(text.alignment);
            node["wrap"] = text.enableWordWrapping;
            break;
        }
        case engine::WidgetKind::Image: {
            const auto& image = static_cast<engine::Image&>(widget);
            node["colour"] = Hex(image.color);
            if (!image.sprite.Name().empty()) node["sprite"] = image.sprite.Name();
            // A bar the game shortens by scale is already as long as it shows where the scene
            // places it; a listed bar has no place, so it shows the part the scale leaves.
            if (image.IsBar()) {
                const float fill = node.contains("r") ? image.FillAmount() : image.ShownFill();
                node["fill"] = Tenth(fill * 1000.0f) / 1000.0;
            }
            break;
        }
        case engine::WidgetKind::Toggle:
            node["value"] = static_cast<engine::Toggle&>(widget).IsOn();
            break;
        case engine::WidgetKind::Dropdown: {
            const auto& dropdown = static_cast<engine::Dropdown&>(widget);
            node["options"] = dropdown.Options();
            node["value"] = dropdown.Value();
            break;
        }
        case engine::WidgetKind::InputField: {
            const auto& field = static_cast<engine::InputField&>(widget);
            node["value"] = field.GetText();
            node["limit"] = field.characterLimit;
            node["digits"] = field.contentType == engine::InputContentType::IntegerNumber;
            break;
        }
        case engine::WidgetKind::ScrollRect: {
            const auto& scroll = static_cast<engine::ScrollRect&>(widget);
            node["position"] = Tenth(scroll.VerticalNormalizedPosition() * 1000.0f) / 1000.0;
            break;
        }
        case engine::WidgetKind::Button:
        case engine::WidgetKind::PointerEvents:
            break;
    }
}

}  // namespace

int64_t WebSnapshot::IdOf(engine::Widget& widget) {
    auto found = ids_.find(&widget);
    // An address can come back for a new widget once the old one is gone.
    if (found != ids_.end() && !found->second.first.expired()) return found->second.second;
    const int64_t id = nextId_++;
    std::weak_ptr<engine::Component> link = widget.weak_from_this();
    ids_[&widget] = {link, id};
    widgets_[id] = std::move(link);
    return id;
}

engine::Widget* WebSnapshot::Find(int64_t id) const {
    const auto found = widgets_.find(id);
    if (found == widgets_.end()) return nullptr;
    const std::shared_ptr<engine::Component> component = found->second.lock();
    auto* widget = dynamic_cast<engine::Widget*>(component.get());
    return widget != nullptr && widget->IsShowing() ? widget : nullptr;
}

std::vector<WebSnapshot::Node> WebSnapshot::Capture(engine::Scene& scene) {
    // The console's drawing decides what is read and how each control is labelled, so both
    // hosts show a player the same things.
    Screen screen(false);
    screen.Capture(scene);
    std::unordered_map<const engine::Widget*, const Screen::Row*> rows;
    for (const Screen::Row& row : screen.Rows()) rows.emplace(row.widget, &row);

    std::vector<Node> nodes;
    for (const engine::WalkedWidget& walked : engine::WalkWidgets(scene)) {
        if (walked.covered) continue;
        engine::Widget& widget = *walked.widget;
        const engine::Object* object = widget.GetObject();
        if (object == nullptr) continue;
        const auto row = rows.find(&widget);
        const std::optional<engine::Rect> rect = engine::Transform::ScreenRect(*object);
        const bool placed = HasArea(rect);
        // A picture the console leaves out shows where the scene gives it a place. A text it
        // leaves out is a control's label, which the control shows, or shows nothing.
        if (row == rows.end() && (!placed || widget.Kind() != engine::WidgetKind::Image)) continue;
        json node;
        node["id"] = IdOf(widget);
        node["k"] = KindName(widget.Kind());
        std::optional<engine::Rect> origin;
        if (const engine::ScrollRect* scroll = PlacedScroll(*object)) {
            origin = engine::Transform::ScreenRect(*scroll->content.Get());
            node["s"] = IdOf(const_cast<engine::ScrollRect&>(*scroll));
        }
        if (placed) {
            node["r"] = Place(*rect, origin);
        } else {
            // Without a size of its own the widget has no place to be drawn at: the page
            // lists it in drawing order, indented as the console indents it.
            node["flow"] = row->second->depth;
        }
        if (widget.Kind() == engine::WidgetKind::ScrollRect && placed) {
            const auto& scroll = static_cast<engine::ScrollRect&>(widget);
            const engine::Object* viewport =
                scroll.viewport.Get() != nullptr ? scroll.viewport.Get() : object;
            const std::optional<engine::Rect> view = engine::Transform::ScreenRect(*viewport);
            if (HasArea(view)) node["r"] = Place(*view, std::nullopt);
            if (const engine::Object* content = scroll.content.Get()) {
                const std::optional<engine::Rect> inner = engine::Transform::ScreenRect(*content);
                if (inner) node["content"] = Tenth(inner->Height());
            }
        }
        Describe(widget, node);
        if (row != rows.end() && node.contains("label")) node["label"] = row->second->label;
        nodes.push_back(Node{node["id"].get<int64_t>(), node.dump()});
    }
    // Ids of widgets gone for good are dropped, so the tables do not grow for ever.
    std::erase_if(ids_, [](const auto& entry) { return entry.second.first.expired(); });
    std::erase_if(widgets_, [](const auto& entry) { return entry.second.expired(); });
    return nodes;
}
