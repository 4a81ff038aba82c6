#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The run start's start-battle button and battle info frame, the unit-panel templates of
// the party-fight settings, the shared text template of the asset registry, and the
// character view of the hero view.
class Zhandouxinxi {
public:
    // After the battle screen: the panels go into its background.
    static void Jianli(engine::Scene& scene, engine::Object* canvas);
};
