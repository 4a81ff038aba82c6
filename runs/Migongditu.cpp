#include "runs/Migongditu.h"

void Migongditu::Xianshiditu(bool /*xianshi*/) {}

std::vector<Migongditu::Jiaoxiaanniu> Migongditu::Jiancejiaoxia() {
    return {};
}

bool Migongditu::Yidong(int32_t /*deltaX*/, int32_t /*deltaY*/) {
    return false;
}
