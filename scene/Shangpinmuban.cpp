/*
 * Assembles and returns a new goods-row template on each call.
 */
#include "scene/Shangpinmuban.h"

#include "engine/Scene.h"
#include "scene/Jiemiangongju.h"

engine::Object* Shangpinmuban::Jianli(engine::Scene& scene) {
    engine::Object* muban = scene.CreateTemplate("商品条目");
    muban->GetTransform().EnsureRect();
    jiemian::Wenben(scene, muban, "商品名称text");
    // Renaming the button or its label breaks the path the header gives.
    jiemian::Anniu(scene, muban, "商品购买button", "", "商品按钮名称");
    return muban;
}
