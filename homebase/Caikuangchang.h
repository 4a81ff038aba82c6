#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Button.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "homebase/Jiayuan.h"
#include "runs/Shijieleixing.h"

// The mine: its ore pools, its module pools and module table, and progress and harvest
// on a mine plot. Each full 1000 of progress is one batch of one item of the pool.
class Caikuangchang : public engine::Manager<Caikuangchang> {
public:
    static constexpr const char* HostName = "GameManager";
    static constexpr int32_t Meipi = 1000;  // progress of one batch

    Caikuangchang();

    // The mine's modules: the liquid and the gas pipes.
    Gaizaobiao gaizaozidian;
    // World to its ore pool; a world without one mines stone.
    engine::OrderedMap<Shijieleixing, std::vector<int32_t>> caikuangchanwuzidian;
    // World to (module id to the items the module adds to the pool).
    engine::OrderedMap<Shijieleixing, engine::OrderedMap<int32_t, std::vector<int32_t>>> gaizaochanwuzidian;

    // ---- Scene elements, set in the scene. ----
    engine::Ref<engine::Text> caikuangdengjit;
    engine::Ref<engine::Text> caijijindu;
    engine::Ref<engine::Text> shouhuot;  // what can be mined, then the last harvest
    engine::Ref<engine::Object> caijiobj;
    engine::Ref<engine::Button> caijibutton;

    // Progress by `index` ticks, up to `Level` batches stored.
    static void Shijianbiandong(Kongdi& kongdi, int32_t index);
    virtual void Jiayuangengxin();
    // Harvests every full batch of `kongdi` (none: the open plot); answers the number
    // of items added.
    virtual int64_t Shouhuo(Kongdi* kongdi = nullptr);
    // The items the open plot can mine in the current world, as "[name]" each (a line
    // break before every fifth), and how many distinct items there are.
    std::pair<std::string, int32_t> Shoujiziyuanleixing();

    // The mastery factor: 1 + 0.05 per level of the slot's last mining mastery, 1 without.
    static float Jingtongxishu();

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;

private:
    // The pool a harvest of `kongdi` draws from: the world's, widened by its modules.
    std::vector<int32_t> Chanwuchi(const Kongdi& kongdi) const;
};
