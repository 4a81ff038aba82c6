/*
 * Fills the artifact catalogue in Awake and, from Start, looks up the Button of each artifact
 * object, leaving null where the object or button is missing.
 */
#include "items/Shenqi.h"

#include "items/Shenqibiao.h"

void Shenqi::Awake() {
    shenqizidian = Shenqibiao::Jianli();
}

void Shenqi::Bangding() {
    const auto button = [](const engine::Ref<engine::Object>& obj) -> engine::Button* {
        engine::Object* o = obj.Get();
        return o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
    };
    anniu1_ = button(shenqiobj1);
    anniu2_ = button(shenqiobj2);
}

void Shenqi::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(shenqiobj1);
    visitor(shenqiobj2);
    visitor(anniu1_);
    visitor(anniu2_);
}
