#pragma once
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

// The hero choice and hero view. For now only the attribute page's text field and its
// scrolling content, which the unit display writes; the hero choice itself joins it with
// the runs' own work.
class Xuanren : public engine::Manager<Xuanren> {
public:
    static constexpr const char* HostName = "GameManager";

    engine::Ref<engine::Text> wenbentext;
    engine::Ref<engine::Object> wenbencontent;

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(wenbentext);
        visitor(wenbencontent);
    }
};
