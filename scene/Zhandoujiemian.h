#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The battle screen: the round, floor and difficulty captions, the combat log, the gold
// texts, the settings button, the parent of the unit panels, the notice, the story
// panel and the end-of-fight panel, wired into the managers that own them.
class Zhandoujiemian {
public:
    static void Build(engine::Scene& scene, engine::Object* canvas);
};
