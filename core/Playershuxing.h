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
    // Binds a unit that exists already (a restored run's, a panel's unit without one).
    explicit Playershuxing(std::shared_ptr<Shuxing> danwei);

    // A binding whose unit already points back at it (Wanjiazhushuxing), which a binding
    // cannot do from its own constructor: with a fresh unit, or with `danwei` (none makes
    // a fresh one too).
    static std::shared_ptr<Playershuxing> Xinjian();
    static std::shared_ptr<Playershuxing> Xinjian(std::shared_ptr<Shuxing> danwei);

    // Shows (true) or hides (false) the scene object of every skill button.
    void XianshiButton(bool qiyong);
    // Makes the clickable button of every skill button that has one take clicks or not.
    void ShezhiButton(bool qiyong);
    // Destroys the scene object of every skill button that has one, then forgets them all.
    void QingchuAnnius();
};
