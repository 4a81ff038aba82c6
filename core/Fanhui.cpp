/*
 * Hooks a click on its own object's button to deactivating the parent; without a button or a
 * parent, nothing happens.
 */
#include "core/Fanhui.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Ref.h"

void Fanhui::Awake() {
    engine::Button* button = GetObject()->GetComponent<engine::Button>();
    if (button == nullptr) return;
    const engine::Ref<Fanhui> self = this;
    button->onClick.AddListener([self] {
        if (Fanhui* f = self.Get()) f->Fanhuianniu();
    });
}

void Fanhui::Fanhuianniu() {
    if (engine::Object* parent = GetObject()->GetParent()) parent->SetActive(false);
}
