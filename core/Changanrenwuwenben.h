#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

// The long-press target of a task icon (the icon "长按任务图标Image" of a skill offer
// row, shown when a daily task names the skill): holding the icon shows `obj`, which
// carries the task's text. The offer list writes that text into `renwumubiao`; this
// component never touches it.
class Changanrenwuwenben : public engine::ComponentOf<Changanrenwuwenben> {
public:
    float changanshijian = 0.5f;  // seconds of holding that count as a long press
    engine::Ref<engine::Object> obj;
    engine::Ref<engine::Text> renwumubiao;
    bool isPointerDown = false;
    float holdTimer = 0.0f;
    bool hasTriggered = false;

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(obj);
        visitor(renwumubiao);
    }
};
