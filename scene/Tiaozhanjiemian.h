#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The challenge screens: the town's challenge button, the list window with its bonus
// text and the detail window of one challenge.
class Tiaozhanjiemian {
public:
    static void Jianli(engine::Scene& scene, engine::Object* canvas);
};
