#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// What the start-up shows: the version captions of the town and of the battle screen,
// the save button and the multi-slot switch on the shared settings panel, the save toast,
// and the opening of the first start with its continue button.
class Qidongjiemian {
public:
    // After the town, the battle screen and the settings panel are built.
    static void Jianli(engine::Scene& scene, engine::Object* canvas);
};
