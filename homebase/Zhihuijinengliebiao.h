#pragma once
#include <cstdint>

#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "homebase/Zhihuijineng.h"
#include "homebase/Zhihuileixing.h"

class GameData;

// The life-skill masteries: the catalogue and the two ways every other part of the game
// changes a slot's masteries. Nothing here saves; the callers do at their save points.
class Zhihuijinengliebiao : public engine::Manager<Zhihuijinengliebiao> {
public:
    static constexpr const char* HostName = "GameManager";
    // Experience a level needs per level number.
    static constexpr int32_t Meijijingyan = 1000;

    Zhihuijinengliebiao();

    engine::OrderedMap<Zhihuileixing, Zhihuijineng> zhihuizidian;

    // Adds `shuzhi` experience to `jineng` in place, levelling up while the experience
    // covers the level's need and the cap allows; the surplus carries over, and at the
    // cap it keeps collecting. A missing record or one of kind Wu is left alone.
    static void Zengjiajingyan(Zhihuijineng* jineng, int64_t shuzhi);

    // Grants kind `leixing` to `cundang` (none: the live slot) at level 1, or, when the
    // slot owns it, trains it instead: 500 experience plus a tenth of what the level still
    // needs, at most 10000. Returns the slot's record of the kind; a kind without a
    // catalogue row is granted nothing and answers null.
    Zhihuijineng* Tianjiajineng(Zhihuileixing leixing, GameData* cundang = nullptr);

    // The mastery button's object, set in the scene; its button opens the list view.
    engine::Ref<engine::Object> zhihuibuttonobj;

    // The list view, in the lottery panel's list area: one row per owned mastery, in the
    // order they were granted, 4 per row.
    void Chuangjianzhihuijineng();
    // The details of one mastery, in the lottery panel's detail window.
    void Chakanzhihuijineng(const Zhihuijineng& jineng);

    void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(zhihuibuttonobj); }

protected:
    void Start() override;
    // The mastery button shows only while the live slot holds a game (a hero).
    void Update(float dt) override;
};
