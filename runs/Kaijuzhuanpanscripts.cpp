/*
 * Wires the continue button of the opening and switches its objects on and off. One click runs
 * three listeners in the order they were added: the first slot is made, the currency display is
 * refreshed, and the opening is hidden. Showing the opening also stops the idle clock.
 */
#include "runs/Kaijuzhuanpanscripts.h"

#include "core/Save.h"
#include "engine/Ref.h"
#include "items/Juwaiziyuan.h"
#include "runs/Guaji.h"
#include "runs/Shijieleixing.h"

namespace {

void Xianshi(const engine::Ref<engine::Object>& obj, bool xianshi) {
    if (engine::Object* o = obj.Get()) o->SetActive(xianshi);
}

}  // namespace

void Kaijuzhuanpanscripts::Start() {
    engine::Button* button = jixubutton.Get();
    if (button == nullptr) return;
    // In this order: the slot first, so that the currency shown is the new slot's.
    button->onClick.AddListener([] {
        if (Save* save = Save::Instance()) save->Chuangjianxincundang(0, Shijieleixing::Yuanshishijie);
    });
    button->onClick.AddListener([] {
        if (Juwaiziyuan* ziyuan = Juwaiziyuan::Instance()) ziyuan->Ziyuangengxin(nullptr);
    });
    // The listener holds a weak reference, so a click after this manager is gone does nothing.
    const engine::WeakRef<Kaijuzhuanpanscripts> self = this;
    button->onClick.AddListener([self] {
        if (Kaijuzhuanpanscripts* k = self.Get()) k->OnContinueGame();
    });
}

void Kaijuzhuanpanscripts::Kaijuzhuanpanxianshiwenzi() {
    if (Guaji* guaji = Guaji::Instance()) guaji->kaishijishi = false;
    Xianshi(jixuobj, true);
}

void Kaijuzhuanpanscripts::OnContinueGame() {
    Xianshi(jixuobj, false);
    Xianshi(beijing, false);
}
