#pragma once

namespace engine {
class Scene;
}

// The asset registry with the interface templates that every screen clones.
class Wenjianmuban {
public:
    static void Jianli(engine::Scene& scene);
};
