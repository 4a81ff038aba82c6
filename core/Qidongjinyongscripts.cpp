#include "core/Qidongjinyongscripts.h"

void Qidongjinyongscripts::Start() {
    const engine::Ref<Qidongjinyongscripts> self = this;
    for (const engine::Ref<engine::Button>& button : b) {
        engine::Button* anniu = button.Get();
        if (anniu == nullptr) continue;
        anniu->onClick.AddListener([self] {
            if (Qidongjinyongscripts* q = self.Get()) q->Qiyong();
        });
    }
}

void Qidongjinyongscripts::Qiyong() {
    if (engine::Object* o = obj1.Get()) o->SetActive(true);
    if (engine::Object* o = obj2.Get()) o->SetActive(false);
}
