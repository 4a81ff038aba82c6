#pragma once

namespace engine {
class Scene;
}

// The shared interface templates every screen clones, registered with `Wenjian`.
class Gongyongmuban {
public:
    static void Build(engine::Scene& scene);
};
