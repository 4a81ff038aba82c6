#pragma once
#include <functional>

namespace sdk {

// How the stand-ins answer: never inside the call, always from the scene's main-thread
// queue (step 4 of a later frame), which outlives a reload. Nothing happens without a
// live scene.

// Runs `fn` at step 4 of the `frames`-th frame after this one (at least the next).
void AfterFrames(int frames, std::function<void()> fn);
// Runs `fn` at the first step 4 at which `seconds` of game time have passed (at least
// the next frame).
void AfterSeconds(double seconds, std::function<void()> fn);

}  // namespace sdk
