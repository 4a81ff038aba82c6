#include "core/Qidongjinyongscripts.h"

#include <memory>

void Qidongjinyongscripts::Start() {
    // The buttons hold this component weakly: it holds handles to them, and a strong
    // handle back would keep both alive for ever.
    const std::weak_ptr<Qidongjinyongscripts> self = engine::Ref<Qidongjinyongscripts>(this).Shared();
    for (const engine::Ref<engine::Button>& button : b) {
        engine::Button* anniu = button.Get();
        if (anniu == nullptr) continue;
        anniu->onClick.AddListener([self] {
            if (const std::shared_ptr<Qidongjinyongscripts> q = self.lock();
                q != nullptr && !q->IsDestroyed())
                q->Qiyong();
        });
    }
}

void Qidongjinyongscripts::Qiyong() {
    if (engine::Object* o = obj1.Get()) o->SetActive(true);
    if (engine::Object* o = obj2.Get()) o->SetActive(false);
}
