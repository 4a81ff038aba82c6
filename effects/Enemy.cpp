#include "effects/Enemy.h"

void Enemy::Direnshengcheng(const std::vector<int32_t>* /*list*/, float /*beilv*/) {}
