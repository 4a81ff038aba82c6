#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Fanhuishuju.h"
#include "core/Mubiao.h"
#include "effects/Chufa.h"
#include "effects/Zhuangtai.h"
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

    // Rewrites the short status text of the side of `jichu`.
    void Buffwenbengengxin(const Shuxing& jichu);

    // Opens the status panel on the statuses of `jichu`.
    void Chakanzhuangtai(const std::shared_ptr<Shuxing>& jichu);

    // True when one of the status's clear conditions holds.
    static bool Qingchutiaojian(const Zhuangtai& z);

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Awake() override;

private:
    // What one handler run may hand back: answers to merge, and statuses to add to the
    // owner once the walk is over.
    struct Zhixing {
        std::vector<Fanhuishuju> daan;
        std::vector<std::shared_ptr<Zhuangtai>> dengdai;
    };

    // The effect of one status, chosen by its id. `k` is the owner's damage-over-time
    // factor.
    void Zhuangtaixiaoguo(Zhuangtai& z, Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                          const Mubiao& mubiao, float k, Zhixing& zhixing);
};
