#pragma once

namespace engine {
class Scene;
}

// The host's own small scene for its end-to-end test: one of each interactive widget,
// each wired to change something the drawing shows, plus a hidden panel that must not
// be drawn or numbered.
class ProbeScene {
public:
    static void Build(engine::Scene& scene);
};
