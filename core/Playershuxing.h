#pragma once
#include <memory>
#include <vector>

#include "engine/Button.h"
#include "engine/Ref.h"

class Shuxing;
class Jinenganniu;

// The interface binding of one hero in the run: its unit, its battle skill buttons and
// its skip-turn button. Not part of the save file; the run snapshot rebuilds it.
class Playershuxing {
public:
    std::shared_ptr<Shuxing> shuxing;
    std::vector<std::shared_ptr<Jinenganniu>> anniuobjlist;
    engine::Ref<engine::Button> tiaoguoxingdongbutton;  // may be absent

    // Creates the hero's fresh unit.
    Playershuxing();

    // A binding whose unit already points back at it (Wanjiazhushuxing), which a binding
    // cannot do from its own constructor.
    static std::shared_ptr<Playershuxing> Xinjian();

    // Shows (true) or hides (false) the scene object of every skill button.
    void XianshiButton(bool qiyong);
    // Makes the clickable button of every skill button that has one take clicks or not.
    void ShezhiButton(bool qiyong);
    // Destroys the scene object of every skill button that has one, then forgets them all.
    void QingchuAnnius();
};
