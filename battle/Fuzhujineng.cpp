#include "battle/Fuzhujineng.h"

#include "skills/Jineng.h"

namespace Fuzhujineng {

bool Fenpai(Zhudongjineng::Shifang& s) {
    switch (s.jineng->Id) {
        default:
            return false;
    }
}

}  // namespace Fuzhujineng
