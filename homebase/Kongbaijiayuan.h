#pragma once
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"

class Kongdi;

// The blank building panel that buildings without a panel of their own fill (the altar).
class Kongbaijiayuan : public engine::Manager<Kongbaijiayuan> {
public:
    static constexpr const char* HostName = "GameManager";

    // Set in the scene.
    engine::Ref<engine::Object> Kongbaijiemian;

    // Empties the blank panel, gives it a back button and shows it.
    void Chuangjianjiemian(Kongdi& kongdi);
    // Destroys every child of the blank panel, the last one first.
    void Qingkongjiemian();
    // A back button from the shared template in the blank panel at (-287, -426).
    void Chuangjianfanhui();

    void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(Kongbaijiemian); }
};
