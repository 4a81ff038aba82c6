#include "daily/Meiridenglu.h"

void Meiridenglu::CheckDailyReset(GameData* /*cundang*/) {}
