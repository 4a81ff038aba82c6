#pragma once
#include <cstdint>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"

namespace engine {

// One recorded play of a sound.
struct AudioPlay {
    AudioClip clip;
    // The scene's frame count when it was played (0 before the first frame).
    int64_t frame = 0;
};

// Plays sound clips. Nothing is heard on this host: every play is recorded, for tests
// and for the host's listing of sounds. One-shot plays overlap earlier ones, so each is
// its own record.
class AudioSource : public ComponentOf<AudioSource> {
public:
    AudioClip clip;
    // Off: sources are added at run time and play only when asked.
    bool playOnAwake = false;
    float volume = 1.0f;

    // Plays `sound` once over whatever is playing. No clip plays nothing; a source that
    // is disabled or on an inactive object plays nothing (with a warning).
    void PlayOneShot(const AudioClip& sound);
    // Plays `clip` the same way.
    void Play() { PlayOneShot(clip); }

    const std::vector<AudioPlay>& Plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }

protected:
    void Start() override;

private:
    std::vector<AudioPlay> plays_;
};

}  // namespace engine
