#include "runs/Guaiwuliebiaoscripts.h"

std::vector<int32_t> Guaiwuliebiaoscripts::Shengchengdirenleixing(int32_t /*chouqushuliang*/) {
    return {};
}
