#include "scene/Duihuanmajiemian.h"

#include "engine/Object.h"
#include "engine/Scene.h"

void Duihuanmajiemian::Jianli(engine::Scene& /*scene*/, engine::Object* /*canvas*/) {}
