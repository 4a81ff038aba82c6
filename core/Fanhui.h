#pragma once
#include "engine/Component.h"

// A back button: a click hides the panel the button sits in (its parent object). It
// binds itself on creation, so every copy of the back-button template works.
class Fanhui : public engine::ComponentOf<Fanhui> {
public:
    void Fanhuianniu();

protected:
    void Awake() override;
};
