#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The outing menu: the town's outing button, the menu panel with its back button, the
// statue and pond panels its entries show, and the start-up hiding of those panels.
class Waichujiemian {
public:
    static void Jianli(engine::Scene& scene, engine::Object* canvas);
};
