#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The town-side road into a run: the town with its caption and adventure button, the map
// panel, the hero-select panel with its row template, and the difficulty panel with its
// mode lists and the run's description, wired into the run choice, the hero choice, the
// hero roster and the world table.
class Maoxianjiemian {
public:
    static void Jianli(engine::Scene& scene, engine::Object* canvas);
};
