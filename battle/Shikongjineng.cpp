#include "battle/Shikongjineng.h"

#include "skills/Jineng.h"
#include "skills/Jinengid.h"

namespace Shikongjineng {

namespace {

using Shifang = Zhudongjineng::Shifang;

// ---- Space and time. ----

// ---- Frost, thunder, cards and scythes. ----

}  // namespace

bool Fenpai(Shifang& s) {
    switch (s.jineng->Id) {
        // Space and time.

        // Frost, thunder, cards and scythes.

        default:
            return false;
    }
}

}  // namespace Shikongjineng
