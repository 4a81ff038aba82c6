#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The daily tasks: the town button, the task panel with its activity line, the task
// rows and their template, the gift boxes, and the panel's back button.
class Meirirenwujiemian {
public:
    static void Jianli(engine::Scene& scene, engine::Object* canvas);
};
