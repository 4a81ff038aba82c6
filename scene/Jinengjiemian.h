#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The skill screens of a run: the battle's skill-button container, the learn window
// with its offers and one-click toggle, the replace window, the skill info popup and
// the special choice panel, all held by SkillClass.
class Jinengjiemian {
public:
    static void Jianli(engine::Scene& scene, engine::Object* canvas);
};
