#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine
class Zhandou;

// The battle controller with the game-wide tip popup, the party-fight settings with the
// battle's skill-button template, and the battle screen.
class Zhandoujiemian {
public:
    static void Jianli(engine::Scene& scene, engine::Object* canvas);

private:
    // The round, floor and difficulty captions, the combat log, the gold texts, the
    // settings button, the parent of the unit panels, the notice, the story panel and
    // the end-of-fight panel, the status texts and the status panel, wired into the
    // managers that own them.
    static void Zhandoupingmu(engine::Scene& scene, engine::Object* canvas, Zhandou& zhandou);
    // The run merchant's panel on the battle screen: the gold text, the offers with their
    // row template, the upgrade, lock and redraw buttons with their texts, and a close
    // button, wired into Shangdian.
    static void Shangdianmianban(engine::Scene& scene, engine::Object* jiemian);
};
