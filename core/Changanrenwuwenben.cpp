/*
 * Turns pointer events and frame time into a long press: a press starts the timer, Update advances
 * it, and reaching the threshold shows the target, which a later release hides. isPointerDown lets
 * the timer run; hasTriggered allows one trigger per press and tells the release whether to hide
 * anything.
 */
#include "core/Changanrenwuwenben.h"

#include "engine/Log.h"

void Changanrenwuwenben::Awake() {
    engine::PointerEvents* events = GetObject()->GetComponent<engine::PointerEvents>();
    if (events == nullptr) events = GetObject()->AddComponent<engine::PointerEvents>();
    // Each event looks the component up again through the Ref, so a listener that outlives it does
    // nothing.
    const engine::Ref<Changanrenwuwenben> self = this;
    events->onPointerDown.AddListener([self](const engine::PointerEventData& e) {
        if (Changanrenwuwenben* c = self.Get()) c->OnPointerDown(e);
    });
    events->onPointerUp.AddListener([self](const engine::PointerEventData& e) {
        if (Changanrenwuwenben* c = self.Get()) c->OnPointerUp(e);
    });
    events->onPointerExit.AddListener([self](const engine::PointerEventData& e) {
        if (Changanrenwuwenben* c = self.Get()) c->OnPointerExit(e);
    });
}

void Changanrenwuwenben::OnPointerDown(const engine::PointerEventData& /*eventData*/) {
    holdTimer = 0.0f;
    isPointerDown = true;
    hasTriggered = false;
}

void Changanrenwuwenben::Update(float dt) {
    if (!isPointerDown || hasTriggered) return;
    holdTimer += dt;
    // At 0.5 s, frames of 0.2 s trigger on the third, at 0.6.
    if (holdTimer >= changanshijian) TriggerLongPress();
}

void Changanrenwuwenben::TriggerLongPress() {
    // Set before the target check, so a missing target warns once per press, not every frame.
    hasTriggered = true;
    isPointerDown = false;
    engine::Object* target = obj.Get();
    if (target == nullptr) {
        engine::Log::Warning("LongPressHandler: 未指定目标物体！");
        return;
    }
    target->SetActive(true);
    engine::Log::Info("长按触发，显示：" + target->name);
}

void Changanrenwuwenben::OnPointerUp(const engine::PointerEventData& /*eventData*/) {
    isPointerDown = false;
    if (!hasTriggered) return;
    if (engine::Object* target = obj.Get()) target->SetActive(false);
}

void Changanrenwuwenben::OnPointerExit(const engine::PointerEventData& /*eventData*/) {
    // hasTriggered stays set, so a release that still reaches the icon hides the target.
    isPointerDown = false;
}
