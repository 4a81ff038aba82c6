#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/Fanhuishuju.h"
#include "core/Mubiao.h"
#include "core/Shuxing.h"
#include "effects/Beidong.h"
#include "effects/Chufa.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Scene.h"

// A stand-in for the passive skills on the effect bus: it records every announcement
// (trigger, acting unit, other unit) and answers what the test scripts. Added before
// anything asks for the passive component, so the bus finds it.
class Cejiaobeidong : public Beidong {
public:
    struct Jilu {
        Chufa chufa;
        Shuxing* jichu;
        Shuxing* mubiao;
    };
    using Daan =
        std::function<std::optional<Fanhuishuju>(Chufa, const std::shared_ptr<Shuxing>&, const Mubiao&)>;

    Daan daan;
    std::vector<Jilu> jilu;

    static Cejiaobeidong* Anzhuang(engine::Context& ctx) {
        return ctx.GetScene().CreateObject("GameManager")->AddComponent<Cejiaobeidong>();
    }

    std::optional<Fanhuishuju> Chufabeidong(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                            const Mubiao& mubiao, bool /*yichujineng*/,
                                            Jineng* /*gudingjineng*/) override {
        jilu.push_back({chufa, jichu.get(), mubiao.Danwei.get()});
        if (daan) return daan(chufa, jichu, mubiao);
        return Fanhuishuju();
    }

    // The announcements of one trigger, in order.
    std::vector<Jilu> Zhi(Chufa chufa) const {
        std::vector<Jilu> out;
        for (const Jilu& j : jilu)
            if (j.chufa == chufa) out.push_back(j);
        return out;
    }
};
