#pragma once

namespace engine {
class Scene;
}

// Builds the game's scene in code. Every screen adds its objects from here, one file per
// screen in scene/, under the objects the game looks up by name.
class SceneBuilder {
public:
    // The whole game scene, as the scene's builder runs it on start and on every reload.
    static void BuildGameScene(engine::Scene& scene);
    // Makes BuildGameScene the scene's builder and builds it, so Reload() rebuilds it.
    static void Install(engine::Scene& scene);
};
