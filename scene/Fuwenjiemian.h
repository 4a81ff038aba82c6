#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The runes: the town's rune button, the rune panel with its summary, the scrolling list
// of owned stacks and its close button, the rune tile and detail templates, and the gem
// sprites.
class Fuwenjiemian {
public:
    static void Jianli(engine::Scene& scene, engine::Object* canvas);
};
