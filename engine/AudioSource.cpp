/*
 * Turns play requests into records stamped with the scene's frame count, logging each one.
 */
#include "engine/AudioSource.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace engine {

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::PlayOneShot(const AudioClip& sound) {
    if (sound.IsNone()) return;
    // IsActiveAndEnabled must come first: it is false without an object, so GetObject is not null
    // when dereferenced.
    if (!IsActiveAndEnabled() || GetObject()->IsTemplate()) {
        Log::Warning("AudioSource: cannot play " + sound.Name() + " on a disabled or hidden source");
        return;
    }
    const Scene* scene = GetScene();
    plays_.push_back(AudioPlay{sound, scene != nullptr ? scene->FrameCount() : 0});
    Log::Info("Sound: " + sound.Name());
}

}  // namespace engine
