#include "battle/Fashujineng.h"

#include "skills/Jineng.h"

namespace Fashujineng {

bool Fenpai(Zhudongjineng::Shifang& s) {
    switch (s.jineng->Id) {
        default:
            return false;
    }
}

}  // namespace Fashujineng
