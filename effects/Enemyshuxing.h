#pragma once
#include <memory>
#include <vector>

#include "core/Shuxing.h"
#include "runs/Diaoluowu.h"
#include "runs/Guaiwushuxing.h"

// One enemy of the current fight: its combat unit, its own copy of the monster row and
// the drops rolled when it dies. Not saved; the enemy builder makes one per monster id.
class Enemyshuxing {
public:
    std::shared_ptr<Shuxing> shuxing = std::make_shared<Shuxing>();
    Guaiwushuxing r;
    std::vector<Diaoluowu> Diaoluolist;
};
