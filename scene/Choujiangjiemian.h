#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The lottery panel's list area and its detail window, which the mastery list and the
// treasure view fill.
class Choujiangjiemian {
public:
    static void Jianli(engine::Scene& scene, engine::Object* canvas);
};
