#include "scene/Meirirenwujiemian.h"

#include "engine/Object.h"
#include "engine/Scene.h"

void Meirirenwujiemian::Jianli(engine::Scene& /*scene*/, engine::Object* /*canvas*/) {}
