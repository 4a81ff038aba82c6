#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The battle controller with the game-wide tip popup, and the party-fight settings with
// the battle's skill-button template.
class Zhandoujiemian {
public:
    static void Jianli(engine::Scene& scene, engine::Object* canvas);
};
