#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The home-base screen: the plot grid with its templates, the build, demolish, upgrade,
// new-plot and module windows, the shared list and detail windows, the building panels
// and the blank panel; its entry button in the town and the mastery button beside it.
class Jiayuanjiemian {
public:
    static void Jianli(engine::Scene& scene, engine::Object* canvas);
};
