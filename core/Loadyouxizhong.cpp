#include "core/Loadyouxizhong.h"

void Loadyouxizhong::Youxizhongsave(GameData* /*cundang*/) {}
