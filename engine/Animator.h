#pragma once
#include "engine/Assets.h"
#include "engine/Component.h"

namespace engine {

// Plays an animation controller. Animations are not evaluated here: an enabled
// animator on an object active in hierarchy counts as playing, which is all the game
// switches (portals start and stop their animation).
class Animator : public ComponentOf<Animator> {
public:
    Animator() = default;
    explicit Animator(AnimatorController controller) : runtimeAnimatorController(std::move(controller)) {}

    AnimatorController runtimeAnimatorController;

    bool IsPlaying() const { return IsActiveAndEnabled() && !runtimeAnimatorController.IsNone(); }
};

}  // namespace engine
