#pragma once

#include "engine/OrderedMap.h"
#include "equipment/Fuwen.h"
#include "equipment/Fuwentaozhuang.h"

// The rune table (21 types) and the rune-set table (12 sets), one row per key.
class Fuwenbiao {
public:
    // A fresh rune catalogue keyed by type, in the order the game walks it. Every call
    // builds new records with lists of their own.
    static engine::OrderedMap<Fuwenleixing, Fuwen> Jianli();
    // A fresh set catalogue keyed by set type, in the order the game walks it.
    static engine::OrderedMap<Fuwentaozhuangleixing, Fuwentaozhuang> Jianlitaozhuang();
};
