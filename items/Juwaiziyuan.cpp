#include "items/Juwaiziyuan.h"

void Juwaiziyuan::Ziyuangengxin() {}
