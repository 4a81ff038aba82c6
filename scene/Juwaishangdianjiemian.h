#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The out-of-run shop's panel: its offer rows with their template, the time to the next
// redraw and a close button. The outing menu opens it through the shop component.
class Juwaishangdianjiemian {
public:
    static void Jianli(engine::Scene& scene, engine::Object* canvas);
};
