#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "runs/Moshi.h"

// The town-side road into a run: the map, the mode and the difficulty, the coefficients
// every enemy of the run is scaled by, the run's description and the start.
class Nanduxuanze : public engine::Manager<Nanduxuanze> {
public:
    static constexpr const char* HostName = "GameManager";
    // Difficulty buttons built per frame.
    static constexpr int32_t kMeizhenanniushu = 15;

    // The chosen difficulty of the current run; each level adds 10 to the constant of
    // the armour and resistance formula.
    int32_t nandu = 0;

    // The difficulty coefficients of the enemy multiplier: base, factor and growth per
    // floor, set with the difficulty.
    float jcnd = 0.0f;
    float ndxs = 0.0f;
    float nd = 0.0f;

    // The mode of the current run; the skill pool and the daily tasks read it.
    Moshi dangqianmoshi = Moshi::Changgui;

    // Base-stats mode (both special spaces): heroes keep their table stats, researched
    // talents and most treasures give nothing for the whole run.
    bool wushuxingmoshi = false;
    // The special settlement of "原始空间", read by the run-clear rewards.
    bool teshujiesuanmoshi = false;
    // Cleared at every difficulty choice; nothing here sets it.
    bool wubaocunmoshi = false;

    // The running difficulty-list builder; not running when idle.
    engine::RoutineHandle nanduxiecheng;
    // The buttons this component made: the map buttons, and one list shared by the
    // special-mode and the difficulty buttons.
    std::vector<engine::Ref<engine::Object>> dituanniulist;
    std::vector<engine::Ref<engine::Object>> nanduanniulist;

    // Set in the scene.
    engine::Ref<engine::Button> Dakaimaoxianbutton;  // the town's adventure button
    engine::Ref<engine::Object> Xuanditujiemian;     // the map panel
    engine::Ref<engine::Text> ditushuomingtext;
    engine::Ref<engine::Object> nanduxuanzebeijingobj;  // the difficulty panel
    engine::Ref<engine::Object> Changguimoshiobj;       // the normal-mode button
    engine::Ref<engine::Object> Changguimoshibeijing;   // the difficulty list's panel
    engine::Ref<engine::Object> Teshumoshiobj;          // the special-mode button
    engine::Ref<engine::Object> Teshumoshibeijing;      // the special modes' panel
    engine::Ref<engine::Object> Zhediecontent;          // the scrolled difficulty buttons
    engine::Ref<engine::Object> nandushuomingbeijing;   // the description panel
    engine::Ref<engine::Text> moshishuomingtext;
    engine::Ref<engine::Button> kaishibuttohn;
    engine::Ref<engine::Button> nanduxuanzefanhuibutton;
    // The battle screen's difficulty label, written at every floor step.
    engine::Ref<engine::Text> youxizhongnandutext;

    // The adventure button: the map panel with the current world's one map.
    void Dakaimaoxian();
    // The map button: a fresh party of one hero (three in the demon world), the map's
    // text and the hero list.
    void Dituxuanze();
    // The party emptied and the hero list rebuilt; also the difficulty panel's back button.
    void Chongzhixuanren();
    // The difficulty panel, with the special modes only in the first world once its
    // difficulty 5 was cleared.
    void Xianshinandu();
    // A mode was chosen: its difficulty list, in groups of ten past difficulty 8.
    void Dianjichangguimoshi(Moshi moshi);
    // The special-mode button.
    void DianjiTeshumoshi();
    // The "混乱空间" and "原始空间" buttons, in the list the difficulties share.
    void Chuangjianteshunandu();
    // Starts the difficulty-list builder, one at a time: a call while one runs does
    // nothing. `zhedie`: the groups of ten; else group `nanduqujian`'s difficulties, up to
    // the first one not yet cleared.
    void Chuangjiannandu(Moshi moshi, bool zhedie, int32_t nanduqujian);
    // A difficulty was chosen: the run's floors, coefficients and description.
    void Diyizhangxuanzenandu(Moshi moshi, int32_t n);
    // The coefficients of difficulty `youxinandu` in mode `moshi`; `jichunandu` is the
    // normal mode's base. A mode other than 0, 7 and 8 keeps the coefficients it found.
    void Nanduxishu(Moshi moshi, int32_t youxinandu, float jichunandu);
    // The start button: the run begins with the picked party; with no hero picked it
    // does nothing.
    void Kaishiyouxi();

    // The difficulty shown to the player: nd × ndxs × 100, rounded half to even.
    int64_t Xianshinanduzhi() const;

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;

private:
    engine::Routine Nandujianli(Moshi moshi, bool zhedie, int32_t nanduqujian);
    void Qingkongnanduanniu();
};
