#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Zidanmeiju.h"
#include "engine/OrderedMap.h"
#include "items/Wupinshuxing.h"

class Shuxing;
class Jineng;

// The ammunition formulas that the item catalogue binds to its bullet rows. All share
// one signature (Zidangongshihanshu): user, casting skill or none, the ammunition item,
// target or none, effect factor x and extra factor f. None reads the skill or the item.
// Products are single-precision and every [..] truncates toward zero. What a formula does
// to its target (statuses, a stun attempt, lowered attributes) happens before the hits are
// returned, and only when a target is given.
class Zidan {
public:
    // Each formula is declared through the shared signature; the definitions spell it out.
    static Zidangongshihanshu Putongzidan;
    static Zidangongshihanshu Jianyizidan;
    static Zidangongshihanshu Chuanjiazidan;
    static Zidangongshihanshu Pojiazidan;
    static Zidangongshihanshu Jujizidan;
    static Zidangongshihanshu Chuanjiajuji;
    static Zidangongshihanshu Huonengdianchi;
    static Zidangongshihanshu Jiguangdianchi;
    static Zidangongshihanshu Fuhuadianchi;
    static Zidangongshihanshu Nianxingdianchi;

    // The adaptive bonus: spell power when it is at least the attack, else 1.25 x attack.
    static int64_t Shiyingjiacheng(const Shuxing& jichu);

    // Family display names, in enum order.
    static const engine::OrderedMap<Zidanmeiju, std::string>& Zidanzidian();
};
