#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The adventurers' guild of the town: its button, the roster panel with its rows and
// back button, and the hero sheet (portrait, attribute text, talent text).
class Gonghuijiemian {
public:
    static void Jianli(engine::Scene& scene, engine::Object* canvas);
};
