#include "battle/Sheshoujineng.h"

#include "skills/Jineng.h"
#include "skills/Jinengid.h"

namespace Sheshoujineng {

namespace {

using Shifang = Zhudongjineng::Shifang;

// ---- The magazine and simple rounds. ----

// ---- Shots. ----

}  // namespace

bool Fenpai(Shifang& s) {
    switch (s.jineng->Id) {
            // The magazine and simple rounds.

            // Shots.

        default:
            return false;
    }
}

}  // namespace Sheshoujineng
