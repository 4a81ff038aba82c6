#pragma once
#include "battle/Zhudongjineng.h"

// 时间操控: the cast offers three choices in the special panel (rewind the round count,
// hurry every other cooldown on, or act again) and keeps the turn open; the choice made
// pays the cast and ends the turn.
namespace Shijiancaokong {

// Opens the panel for the cast `s`, which then counts as not made yet.
void Dakai(Zhudongjineng::Shifang& s);

}  // namespace Shijiancaokong
