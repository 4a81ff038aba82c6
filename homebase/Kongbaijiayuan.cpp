/*
 * Rebuilds the blank panel on each opening: the old children are destroyed, a new back button is
 * instantiated, and the panel is activated last.
 */
#include "homebase/Kongbaijiayuan.h"

#include "core/Wenjian.h"
#include "engine/Log.h"
#include "engine/Scene.h"

void Kongbaijiayuan::Chuangjianjiemian(Kongdi& /*kongdi*/) {
    Qingkongjiemian();
    Chuangjianfanhui();
    if (engine::Object* mianban = Kongbaijiemian.Get()) mianban->SetActive(true);
}

void Kongbaijiayuan::Qingkongjiemian() {
    engine::Object* mianban = Kongbaijiemian.Get();
    if (mianban == nullptr) return;
    // Counting down keeps the remaining indices valid even if Destroy detaches a child at once.
    for (int i = mianban->ChildCount() - 1; i >= 0; --i) {
        if (engine::Object* child = mianban->GetChild(i)) child->Destroy();
    }
}

void Kongbaijiayuan::Chuangjianfanhui() {
    engine::Object* mianban = Kongbaijiemian.Get();
    engine::Object* muban = Wenjian::Instance()->fanhuianniu.Get();
    engine::Scene* scene = engine::Scene::Current();
    // When only the template or the scene is absent, Chuangjianjiemian still shows the panel,
    // without a button.
    if (mianban == nullptr || muban == nullptr || scene == nullptr) {
        engine::Log::Warning("Kongbaijiayuan: no back-button template or blank panel");
        return;
    }
    engine::Object* anniu = scene->Instantiate(*muban, mianban);
    anniu->GetTransform().SetAnchoredPosition({-287.0f, -426.0f});
}
