#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The continue dialog of a slot with a run in progress, held by Loadyouxizhong: hidden
// until a slot with a saved run is entered.
class Jiazaijiemian {
public:
    static void Jianli(engine::Scene& scene, engine::Object* canvas);
};
