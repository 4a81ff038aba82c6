#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The town's currency and calendar texts, the settings panel with the click-sound
// choice, the artifact buttons, the click sounds and the back-button template; and the
// click-sound manager, built last so that its first scan finds every button above.
class Ziyuanjiemian {
public:
    static void Jianli(engine::Scene& scene, engine::Object* canvas);
};
