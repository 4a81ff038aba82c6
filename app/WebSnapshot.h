#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class Component;
class Scene;
class Widget;
}  // namespace engine

// What the web page draws of a scene: every widget a player could see and reach, in
// drawing order, each as one JSON object, so the page can draw the screen as a phone shows
// it and send back which widget was tapped.
//
// The walk is the console's (engine::WalkWidgets): a widget behind a later background that
// takes clicks is left out, as it is from the console drawing. Each widget keeps its id for
// as long as it lives, so the page can tell a widget that changed from a new one and redraw
// only what changed.
//
// Places are on the reference screen (1080 × 1920), measured from its top-left corner, as
// [left, top, width, height]. A widget inside a scroll area's content is placed relative to
// the top-left of that content instead and names the area in "s", so the page can scroll
// the rows in a box of the area's size.
class WebSnapshot {
public:
    struct Node {
        int64_t id = 0;
        // The widget as the page reads it (see WebSnapshot.cpp for the fields).
        std::string json;
        friend bool operator==(const Node&, const Node&) = default;
    };

    // The showing widgets of `scene` in drawing order.
    std::vector<Node> Capture(engine::Scene& scene);

    // The widget a page's id names, or none once it is gone (or was never given).
    engine::Widget* Find(int64_t id) const;

private:
    int64_t IdOf(engine::Widget& widget);

    int64_t nextId_ = 1;
    std::unordered_map<const engine::Widget*, std::pair<std::weak_ptr<engine::Component>, int64_t>> ids_;
    std::unordered_map<int64_t, std::weak_ptr<engine::Component>> widgets_;
};
