#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The redeem panel: its input field, redeem button, result text and back button, opened
// from a button on the settings panel.
class Duihuanmajiemian {
public:
    static void Jianli(engine::Scene& scene, engine::Object* canvas);
};
