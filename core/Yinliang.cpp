/*
 * Gives buttons a click sound and lets the player pick it from a dropdown. A repeating scan
 * attaches a listener to each button it has not met yet, and a second routine per button drops its
 * entry once that button is destroyed. The listeners look up the current clip at click time, so a
 * changed choice reaches buttons already bound without binding them again.
 */
#include "core/Yinliang.h"

#include "battle/Zhandou.h"
#include "core/Save.h"
#include "core/Wenjian.h"
#include "engine/Object.h"
#include "engine/Scene.h"

void Yinliang::Awake() {
    audioSource = GetObject()->AddComponent<engine::AudioSource>();
    audioSource->playOnAwake = false;
    StartRoutine(ScanForButtonsPeriodically());
}

void Yinliang::Start() {
    engine::Dropdown* xialatiao = yinxiaoxialatiao.Get();
    if (xialatiao == nullptr) return;
    xialatiao->ClearOptions();
    // Options go in by stored value, because the chosen index feeds the switch in Gaibianyinxiao
    // directly: the third entry, 音效B, arrives there as 2.
    xialatiao->AddOption("无音效");
    xialatiao->AddOption("音效A");
    xialatiao->AddOption("音效B");
    const engine::WeakRef<Yinliang> self = this;
    xialatiao->onValueChanged.AddListener([self](int index) {
        if (Yinliang* y = self.Get()) y->Gaibianyinxiao(index);
    });
    // Runs the handler only when the choice differs from the option shown.
    xialatiao->SetValue(Save::Dangqiancundang().Yinxiao);
}

engine::Routine Yinliang::ScanForButtonsPeriodically() {
    for (;;) {
        for (engine::Button* button : GetScene()->FindAll<engine::Button>(true)) {
            if (boundButtons.contains(button)) continue;
            BindButtonSound(button);
            // This entry makes the next scan skip the button; without it each pass would add
            // another listener and one click would start the sound several times.
            boundButtons.emplace(button, engine::Ref<engine::Button>(button));
        }
        co_await engine::WaitSeconds{scanInterval};
    }
}

void Yinliang::BindButtonSound(engine::Button* btn) {
    if (btn == nullptr) return;
    // Weakly: the manager keeps handles to the buttons, a strong one back would make a
    // ring the scene never frees.
    const engine::WeakRef<Yinliang> self = this;
    btn->onClick.AddListener([self] {
        if (Yinliang* y = self.Get()) y->PlayClickSound();
    });
    StartRoutine(RemoveWhenDestroyed(btn));
}

engine::Routine Yinliang::RemoveWhenDestroyed(engine::Ref<engine::Button> btn) {
    while (!btn.IsDestroyed()) co_await engine::NextFrame{};
    // Erased by the same raw pointer the scan used as key, so the map does not keep entries for
    // destroyed buttons.
    boundButtons.erase(btn.Raw());
}

void Yinliang::PlayClickSound() {
    engine::AudioSource* source = audioSource.Get();
    if (buttonClickSound && source != nullptr) source->PlayOneShot(buttonClickSound);
}

void Yinliang::Gaibianyinxiao(int index) {
    GameData& cundang = Save::Dangqiancundang();
    cundang.Yinxiao = index;
    Wenjian* wenjian = Wenjian::Instance();
    switch (cundang.Yinxiao) {
        case 2:
            // Without a Wenjian the clip becomes empty: clicks are silent although choice 2 is
            // stored.
            buttonClickSound = wenjian != nullptr ? wenjian->Huoquyinxiao("音效B") : engine::AudioClip{};
            break;
        case 1:
            buttonClickSound = wenjian != nullptr ? wenjian->Huoquyinxiao("音效A") : engine::AudioClip{};
            break;
        case 0:
            buttonClickSound = {};
            break;
        default:
            break;
    }
    const Zhandou* zhandou = Zhandou::Instance();
    if (zhandou != nullptr && zhandou->youxikaishi) return;
    if (Save* save = Save::Instance()) save->SaveGameData();
}

void Yinliang::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(yinxiaoxialatiao);
    visitor(audioSource);
}
