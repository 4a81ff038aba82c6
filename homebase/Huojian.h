#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/Vector.h"
#include "homebase/Jiayuan.h"
#include "runs/Shijieleixing.h"

class GameData;
class Kongdi;

// The rocket's panel and its module table: fuel filled from fuel items and cargo loaded
// from the bag, both through the home screen's shared list and detail windows, and the
// star map whose launch carries the rocket to another world. Every action works on the
// open plot only while it is the live rocket plot.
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
    // The star map and the parent of its planet pictures.
    engine::Ref<engine::Object> Xingtubeijing;
    engine::Ref<engine::Object> Xingtutupian;

    // ---- Made by the star map, destroyed before they are made again. ----
    engine::Ref<engine::Object> Xingqiuxinxibeijing;
    std::vector<engine::Ref<engine::Object>> xingqiuobjlist;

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

    // Shows the star map and builds its planets.
    void Dakaixingtu();
    // One picture button per unlocked world of the slot that is a world one can fly to.
    void Chuangjianxingqiu();
    // The information panel of one world; another world's has the launch button.
    void Xianshixingqiuxinxi(Shijieleixing leixing);
    static float Jisuanjuli(engine::Vec2 a, engine::Vec2 b);
    // The fuel a flight over `juli` costs a rocket of total weight `zhongliang`: in single
    // precision, halves to even, never below 0.
    static int64_t Ranliaoxiaohao(float juli, int64_t zhongliang);
    // Checks the flight and asks for confirmation in `wenben`; `anniu` then launches.
    void Huojianfashezhunbei(int64_t xiaohao, engine::Text* wenben, engine::Button* anniu,
                             Shijieleixing leixing);
    // Pays the fuel, moves the slot to the target world with the rocket's state, saves and
    // reloads the scene.
    void Quedingfashe(int64_t xiaohao, Shijieleixing leixing);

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
    // Why the open rocket may not fly to `leixing` for `xiaohao`: the tip, or empty.
    static std::string Fashejiancha(const Kongdi& kongdi, int64_t xiaohao, const GameData& cundang,
                                    Shijieleixing leixing);
    // The highest cleared difficulty over the slot's worlds, 0 when all are lower.
    static int32_t Zuigaonandu(const GameData& cundang);
    // The target plot takes the rocket: its kind and counters and a copy of its modules;
    // the fuel, cargo weight and cargo move onto what the target already holds.
    static void Jiaojie(Kongdi& yuan, Kongdi& mubiao);
};
