#pragma once
#include <unordered_map>

#include "engine/Assets.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/Manager.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

// Click sounds: every button of the interface, those cloned later included, plays the
// sound the player chose in the settings. A scan binds the buttons that appeared since
// the last one, so a new button is silent until the next scan.
//
// A screen that clears a button's listeners drops its click sound as well, and the scan
// never binds a button twice: such a button stays silent.
class Yinliang : public engine::Manager<Yinliang> {
public:
    static constexpr const char* HostName = "GameManager";

    engine::Ref<engine::Dropdown> yinxiaoxialatiao;  // set in the scene
    engine::AudioClip buttonClickSound;
    engine::Ref<engine::AudioSource> audioSource;
    // The buttons carrying the click sound, until each is destroyed.
    std::unordered_map<const engine::Button*, engine::Ref<engine::Button>> boundButtons;
    float scanInterval = 0.5f;  // seconds of game time between two scans

    // Stores choice `index` in the live slot and applies it: 0 no sound, 1 "音效A",
    // 2 "音效B"; any other value is stored but leaves the sound as it was. Saves unless a
    // run is in progress.
    void Gaibianyinxiao(int index);
    void BindButtonSound(engine::Button* btn);
    // Plays the chosen sound once, over any still playing.
    void PlayClickSound();

    engine::Routine ScanForButtonsPeriodically();
    engine::Routine RemoveWhenDestroyed(engine::Ref<engine::Button> btn);

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Awake() override;
    // Fills the dropdown and shows the live slot's choice. It reads only the live slot and
    // the sound registry, which answer whenever asked; the slot load applies the choice
    // again in any case.
    void Start() override;
};
