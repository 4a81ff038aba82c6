#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "engine/Text.h"

// The long-press target of a task icon (the icon "长按任务图标Image" of a skill offer
// row, shown when a daily task names the skill): holding the icon shows `obj`, which
// carries the task's text, until the pointer is released over the icon. The offer list
// writes that text into `renwumubiao`; this component never touches it.
//
// A pointer that slides off leaves a shown target shown (the release then happens
// elsewhere and never reaches the icon), and abandons a press that had not triggered.
class Changanrenwuwenben : public engine::ComponentOf<Changanrenwuwenben> {
public:
    float changanshijian = 0.5f;  // seconds of holding that count as a long press
    engine::Ref<engine::Object> obj;
    engine::Ref<engine::Text> renwumubiao;
    bool isPointerDown = false;
    float holdTimer = 0.0f;
    bool hasTriggered = false;

    void OnPointerDown(const engine::PointerEventData& eventData);
    void OnPointerUp(const engine::PointerEventData& eventData);
    void OnPointerExit(const engine::PointerEventData& eventData);
    void TriggerLongPress();

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(obj);
        visitor(renwumubiao);
    }

protected:
    // Binds the icon's pointer events; each copy of the offer row binds its own.
    void Awake() override;
    void Update(float dt) override;
};
