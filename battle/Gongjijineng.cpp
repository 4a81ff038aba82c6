#include "battle/Gongjijineng.h"

#include "skills/Jineng.h"
#include "skills/Jinengid.h"

namespace Gongjijineng {

namespace {

using Shifang = Zhudongjineng::Shifang;

}  // namespace

bool Fenpai(Shifang& s) {
    switch (s.jineng->Id) {
        default:
            return false;
    }
}

}  // namespace Gongjijineng
