/*
 * Gives each maze entry an inert body: callers get no extra buttons from Jiancejiaoxia, and Yidong
 * answers every move with false.
 */
#include "runs/Migongditu.h"

void Migongditu::Xianshiditu(bool /*xianshi*/) {}

void Migongditu::Shengchengditu(int32_t /*mapWidth*/, int32_t /*mapHeight*/,
                                const engine::OrderedMap<Migongfangjian, float>& /*gailv*/) {}

void Migongditu::Jinrufangjian(bool /*jiazaiyouxi*/) {}

std::vector<Migongditu::Jiaoxiaanniu> Migongditu::Jiancejiaoxia() {
    return {};
}

bool Migongditu::Yidong(int32_t /*deltaX*/, int32_t /*deltaY*/) {
    return false;
}
