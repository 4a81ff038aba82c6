#include "scene/Zhandoujiemian.h"

#include <string>

#include "battle/Zhandou.h"
#include "core/Jisuan.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "runs/Nanduxuanze.h"

namespace {

engine::Object* Duixiang(engine::Scene& scene, engine::Object* parent, std::string name) {
    engine::Object* obj = scene.CreateObject(std::move(name), parent);
    obj->GetTransform().EnsureRect();
    return obj;
}

engine::Text* Wenben(engine::Scene& scene, engine::Object* parent, std::string name, std::string text = "") {
    auto* field = Duixiang(scene, parent, std::move(name))->AddComponent<engine::Text>();
    field->text = std::move(text);
    return field;
}

// A manager on a root object of its own, named by its host name.
template <class T>
T* Guanliqi(engine::Scene& scene) {
    return scene.CreateObject(T::HostName)->template AddComponent<T>();
}

}  // namespace

void Zhandoujiemian::Build(engine::Scene& scene, engine::Object* canvas) {
    auto* zhandou = Guanliqi<Zhandou>(scene);
    auto* jisuan = Guanliqi<Jisuan>(scene);
    auto* nandu = Guanliqi<Nanduxuanze>(scene);

    engine::Object* jiemian = Duixiang(scene, canvas, "战斗界面");
    jisuan->huihe = Wenben(scene, jiemian, "回合Text");
    jisuan->cengshu = Wenben(scene, jiemian, "层数Text");
    nandu->youxizhongnandutext = Wenben(scene, jiemian, "难度Text");
    zhandou->wanjiagoldtext = Wenben(scene, jiemian, "玩家金币Text");
    zhandou->enemygoldtext = Wenben(scene, jiemian, "敌人金币Text");
    // The unit panels are laid out under this parent by the formation.
    Duixiang(scene, jiemian, "角色信息");
    zhandou->zhandoutext = Wenben(scene, jiemian, "战斗信息Text");

    engine::Object* shezhi = Duixiang(scene, jiemian, "设置Button");
    zhandou->shezhibutton = shezhi->AddComponent<engine::Button>();
    Wenben(scene, shezhi, "名称Text", "设置");

    engine::Object* tongzhi = Duixiang(scene, jiemian, "通知");
    zhandou->tongzhiobj = tongzhi;
    zhandou->tongzhitext = Wenben(scene, tongzhi, "通知Text");
    tongzhi->SetActive(false);

    engine::Object* gushi = Duixiang(scene, jiemian, "故事背景");
    zhandou->gushiobj = gushi;
    zhandou->gushi = Wenben(scene, gushi, "故事Text");
    gushi->SetActive(false);

    engine::Object* jieshu = Duixiang(scene, jiemian, "战斗结束背景");
    zhandou->zhandoujieshubeijing = jieshu;
    jieshu->SetActive(false);

    // Shown by the run start; the town comes first.
    jiemian->SetActive(false);
}
