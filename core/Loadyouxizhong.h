#pragma once
#include "engine/Button.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"

class GameData;

// The snapshot of a run in progress inside a slot (`loadcundang`), its restore and the
// continue dialog that offers to resume it or drop it.
class Loadyouxizhong : public engine::Manager<Loadyouxizhong> {
public:
    static constexpr const char* HostName = "GameManager";

    // Set in the scene: the continue dialog ("加载背景") and its two buttons.
    engine::Ref<engine::Object> jiazaibeijing;
    engine::Ref<engine::Button> jixubutton;            // "继续游戏按钮"
    engine::Ref<engine::Button> chongxinkaishibutton;  // "重新开始按钮"

    // True only while a saved run is being resumed: its first floor step fights the
    // saved floor again on the saved draw.
    bool jiazaiyouxi = false;

    // Copies the run's manager fields into `cundang->loadcundang` (none: the live
    // record); the fields nothing restores keep what they hold. While the continue
    // dialog waits the managers hold no run yet, so the saved run stays as it is.
    void Youxizhongsave(GameData* cundang = nullptr);
    // Takes back the run flag alone from the record (none: the live record).
    void Youxizhongload(GameData* cundang = nullptr);
    // Gives the managers back the live record's run, in the order each step needs.
    void jiazaishuju();
    // The continue button: the run is restored and its floor fought again.
    void Jixuyouxi();
    // The restart button: the run is dropped. Nothing is saved, so the file keeps the
    // old run until the next save.
    void Chongxinkaishi();

    // The dialog is open: a run waits to be resumed or dropped.
    bool Dengdaixuanze() const;

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(jiazaibeijing);
        visitor(jixubutton);
        visitor(chongxinkaishibutton);
    }

protected:
    void Start() override;
};
