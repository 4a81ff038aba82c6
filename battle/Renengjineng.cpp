#include "battle/Renengjineng.h"

#include "skills/Jineng.h"
#include "skills/Jinengid.h"

namespace Renengjineng {

namespace {

using Shifang = Zhudongjineng::Shifang;

}  // namespace

bool Fenpai(Shifang& s) {
    switch (s.jineng->Id) {
        default:
            return false;
    }
}

}  // namespace Renengjineng
