// The home-base ticks: filled next.
#include "homebase/Jiayuan.h"

void Jiayuan::Shijianbiandong(int32_t cishu) {
    Shijianbiandong(nullptr, cishu);
}
void Jiayuan::Shijianbiandong(std::vector<Kongdi>* /*kongdilist*/, int32_t /*cishu*/) {}
