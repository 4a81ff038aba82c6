#pragma once
#include <cstdint>
#include <string>

#include "engine/Color.h"

class Shuxing;

// How a combat unit shows itself: the short text and the three bars of its battle
// panel, the attribute page of the hero view and the battle screen's enemy gold text.
// Every amount is written with the party's number text (short numbers when switched on).
class Shuxingxianshi {
public:
    // The party's number text; plain digits while there is no party component.
    static std::string D(int64_t n);
    // A rate as a percentage number: v × 100 in single precision, rounded half to even,
    // written with D (no "%").
    static std::string P(float v);

    // The battle panel's text: hit points (red below a quarter for the player's side),
    // shields, mana and gold.
    static std::string Duanxinxi(const Shuxing& u);
    // A bar's length: zhi / shangxian within [0, 1]; 0 when shangxian is below 1.
    static float Tiaobili(int64_t zhi, int64_t shangxian);
    // At least one real (not illusory) shield still holds something.
    static bool Youshihudun(const Shuxing& u);
    static engine::Color Huduntiaoyanse(const Shuxing& u);

    // Rewrites the unit's panel text and bars; links that are empty or destroyed are
    // skipped one by one.
    static void UIgengxin(const Shuxing& u);

    // The attribute page: its text and its line counter (4 fixed lines plus one per
    // optional line and race tag). Reading element records creates the missing ones.
    struct Shuxingye {
        std::string wenben;
        int32_t hangshu = 4;
    };
    static Shuxingye Shuxingyewenben(Shuxing& u);
    // Height of the page's scrolling content for a line count.
    static float Neirongaodu(int32_t hangshu);
    // Writes the page into the hero view.
    static void Shuxinggengxin(Shuxing& u);

    // The enemy gold text after an enemy unit's gold changed.
    static void Goldwenbengengxin(const Shuxing& u);
};
