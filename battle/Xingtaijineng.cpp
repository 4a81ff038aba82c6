#include "battle/Xingtaijineng.h"

#include "skills/Jineng.h"

namespace Xingtaijineng {

bool Fenpai(Zhudongjineng::Shifang& s) {
    switch (s.jineng->Id) {
        default:
            return false;
    }
}

}  // namespace Xingtaijineng
