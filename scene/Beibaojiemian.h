#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The bag: the town's bag button, the bag window with its rows, count field, highlight
// toggle and set-target button, the target list, the item detail, and the quick-use bar
// of the battle screen.
class Beibaojiemian {
public:
    static void Jianli(engine::Scene& scene, engine::Object* canvas);
};
