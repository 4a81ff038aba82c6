#pragma once
#include <cstdint>

#include "engine/Button.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "homebase/Jiayuan.h"

class Kongdi;

// The rocket's panel and its module table: fuel filled from fuel items and cargo loaded
// from the bag, both through the home screen's shared list and detail windows. Every
// action works on the open plot only while it is the live rocket plot.
class Huojian : public engine::Manager<Huojian> {
public:
    static constexpr const char* HostName = "GameManager";
    // The most units one confirm takes.
    static constexpr int64_t Zuiduoshuliang = 10000;

    Huojian();

    // Fuel tank, cargo hold, base parts and landing module.
    Gaizaobiao gaizaozidian;

    // Derived from the open rocket plot's modules by the refresh.
    int64_t ranliaoshangxian = 0;  // fuel capacity
    int64_t huowurongliang = 0;    // cargo capacity
    int64_t zhongliang = 0;        // the rocket's own weight

    // The three derived values of a module list.
    struct Shuzhi {
        int64_t ranliaoshangxian = 0;
        int64_t huowurongliang = 0;
        int64_t zhongliang = 0;
    };
    static Shuzhi Jisuan(const Kongdi& kongdi);

    // ---- Scene elements, set in the scene. ----
    engine::Ref<engine::Text> zhizuogongchangdengjitext;
    engine::Ref<engine::Text> nengliangtext;
    engine::Ref<engine::Object> xuanzepeifangobj;
    engine::Ref<engine::Object> xiedaiwupinobj;
    engine::Ref<engine::Object> chakanxingtuobj;
    engine::Ref<engine::Button> quchuwupinbutton;

    // Recomputes the derived values from the open plot and shows them; nothing while the
    // open plot is not a rocket.
    virtual void Jiayuangengxin();

    // The bag's fuel items in the shared list window.
    void Xinjianranliao();
    // The fuel window of item `id`; its confirm fills fuel.
    void Dakaixinjianchuangkou(int32_t id);
    void Tianchong(int32_t id);
    // The bag's items that may be carried in the shared list window.
    void Xinjianxiedai();
    // The cargo window of item `id`; its confirm loads it.
    void Dakaixiedaichuangkou(int32_t id);
    void Xiedai(int32_t id);
    // Unloads the whole cargo into the bag, each record at its level.
    void Quchuwupin();

    // The live rocket plot while it is the open plot; else none.
    static Kongdi* Huojianpingtai();
    // The count typed into the shared count field: 1 when it does not read or is below
    // 1, at most Zuiduoshuliang.
    static int64_t Shuliang();

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;

private:
    void Chuangkouwenben(int32_t id, bool ranliao);
};
