#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Fanhuishuju.h"
#include "core/Mubiao.h"
#include "effects/Chufa.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaizhixing.h"
#include "engine/Manager.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

class Shuxing;

// The status catalogue and the status engine: on the effect bus, the statuses of the
// acting unit answer here.
class Debuffliebiao : public engine::Manager<Debuffliebiao> {
public:
    static constexpr const char* HostName = "GameManager";

    // Set in the scene.
    engine::Ref<engine::Text> playerbufftext;  // the short status text of the player's side
    engine::Ref<engine::Text> enemybufftext;
    engine::Ref<engine::Object> Chakanbuffbeijing;  // the status panel
    engine::Ref<engine::Text> Chakanbufftext;
    engine::Ref<engine::Button> Chakanbufffanhuibutton;
    std::vector<Zhuangtai> enemydebuff;
    // Ids 0 to 97, built on creation and never changed afterwards: read rows through
    // Zhuangtaihang, which never hands out a row to change.
    engine::OrderedMap<int32_t, Zhuangtai> debuffzidian;

    // The catalogue row of `id`, read in place; nullptr (with a warning) for an id the
    // catalogue does not hold.
    const Zhuangtai* Zhuangtaihang(int32_t id) const;

    // Runs, for the trigger, only `gudingzhuangtai` when given, else every status of
    // `jichu` that listens to it (over a snapshot of its list: statuses added meanwhile
    // wait for the next trigger). Spent statuses are flagged and not run; afterwards the
    // statuses the handlers queued are added and the flagged ones removed. Returns the
    // handlers' merged answer.
    virtual Fanhuishuju Chufazhuangtai(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                       const Mubiao& mubiao = {},
                                       std::shared_ptr<Zhuangtai> gudingzhuangtai = nullptr);

    // Rewrites the short status text of the side of `jichu`: the first five statuses of
    // its list, each taking one place even when it shows nothing.
    void Buffwenbengengxin(const Shuxing& jichu);

    // Opens the status panel on the statuses of `jichu`.
    void Chakanzhuangtai(const std::shared_ptr<Shuxing>& jichu);
    // Closes the status panel.
    void Chakanbufffanhui();

    // True when one of the status's clear conditions holds.
    static bool Qingchutiaojian(const Zhuangtai& z);

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Awake() override;
    void Start() override;

    // A stand-in for the effect of a status id that has none yet, for tests: answering
    // true takes the place of the switch for this run. The game's own engine answers
    // false, so the switch alone decides.
    virtual bool Ceshixiaoguo(Zhuangtaizhixing& zhixing);

private:
    // The effect of one status, chosen by its id.
    void Zhuangtaixiaoguo(Zhuangtaizhixing& zhixing);
};
