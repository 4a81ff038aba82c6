#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// Equipment: the town's equipment button, the equipment panel with its count line,
// toggle, item list and close button, the row template, the item view, the smelt
// confirmation and the popup announcing a new item.
class Zhuangbeijiemian {
public:
    static void Jianli(engine::Scene& scene, engine::Object* canvas);
};
