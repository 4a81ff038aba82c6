#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The run's endings: the settlement panel with its endless and back-to-town buttons, the
// battle screen's leave button, the settings and help panels with their back buttons,
// and the slot screen's widgets, wired into Zhukongscripts.
class Jiesuanjiemian {
public:
    static void Jianli(engine::Scene& scene, engine::Object* canvas);
};
