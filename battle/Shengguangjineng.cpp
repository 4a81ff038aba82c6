#include "battle/Shengguangjineng.h"

#include "skills/Jineng.h"

namespace Shengguangjineng {

bool Fenpai(Zhudongjineng::Shifang& s) {
    switch (s.jineng->Id) {
        default:
            return false;
    }
}

}  // namespace Shengguangjineng
