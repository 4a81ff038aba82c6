#include "core/Qidongjinyongscripts.h"

void Qidongjinyongscripts::Start() {
    // The buttons hold this component weakly: it holds handles to them, and a strong
    // handle back would keep both alive for ever.
    const engine::WeakRef<Qidongjinyongscripts> self = this;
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
