#pragma once
#include <vector>

#include "engine/Button.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "items/Shenqishuxing.h"

// The artifact catalogue. Nothing else in the game reads it yet: the rows carry their
// texts only, and the two artifact buttons are looked up but do nothing.
class Shenqi : public engine::Manager<Shenqi> {
public:
    static constexpr const char* HostName = "GameManager";

    std::vector<Shenqishuxing> shenqizidian;
    // Set in the scene.
    engine::Ref<engine::Object> shenqiobj1;
    engine::Ref<engine::Object> shenqiobj2;

    // The buttons of the two artifact objects, found on the first frame.
    engine::Button* Anniu1() const { return anniu1_.Get(); }
    engine::Button* Anniu2() const { return anniu2_.Get(); }

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Awake() override;
    void Start() override { Bangding(); }

private:
    void Bangding();

    engine::Ref<engine::Button> anniu1_;
    engine::Ref<engine::Button> anniu2_;
};
