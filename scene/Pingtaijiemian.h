#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The platform glue: the start-up and cloud managers (kept across reloads: a reload's
// build finds them and hands them the new widgets), the ad manager, and the town's user
// button with the login panel and its cloud buttons and information text.
class Pingtaijiemian {
public:
    static void Jianli(engine::Scene& scene, engine::Object* canvas);
};
