#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/Fanhuishuju.h"
#include "core/Mubiao.h"
#include "effects/Chufa.h"
#include "engine/Manager.h"
#include "engine/OrderedMap.h"
#include "equipment/Fuwen.h"
#include "equipment/Fuwenleixing.h"
#include "equipment/Fuwentaozhuang.h"
#include "equipment/Fuwentaozhuangleixing.h"
#include "equipment/Fuwenyanse.h"

class Shuxing;

// Runes and rune sets: the catalogues, the slot's collection, the run-start bonuses and,
// on the effect bus, their triggered effects.
class Fuwenliebiao : public engine::Manager<Fuwenliebiao> {
public:
    static constexpr const char* HostName = "GameManager";

    Fuwenliebiao();

    // ---- Catalogues and collection ----

    // The catalogues, built with the component and never changed: readers copy a row
    // (Fuzhi) before changing anything.
    const engine::OrderedMap<Fuwenleixing, Fuwen>& fuwenzidian() const { return fuwenzidian_; }
    const engine::OrderedMap<Fuwentaozhuangleixing, Fuwentaozhuang>& taozhuangzidian() const {
        return taozhuangzidian_;
    }
    // The colour words; the colourless has none.
    const engine::OrderedMap<Fuwenyanse, std::string>& Yansezidian() const { return Yansezidian_; }

    // Copies slotted per colour: 10 for red, green and blue, 1 for yellow and purple.
    static int32_t Rongliang(Fuwenyanse yanse);
    // Copies of one level that make one of the next: 2 for yellow and purple, else 5.
    static int32_t Hechengxiaohao(Fuwenyanse yanse);

    // Adds one copy of type `leixing` at `level` to the live slot: onto the first owned
    // stack of that type and level, else as a new stack copied from the catalogue row.
    // Then the rune panel button shows. A type without a row adds nothing (with a warning).
    void Tianjiafuwen(Fuwenleixing leixing, int32_t level);

    // Merges free copies of the first stack of this type, level and colour that has
    // enough of them and is below its cap: once, or as often as they suffice. The stack is
    // looked up when called, so a caller holding an old picture of it acts on the live one.
    void Shengjifuwen(Fuwenleixing leixing, int32_t level, Fuwenyanse yanse, bool yijianshengji);

    // Slots one free copy (`yichu` false) or unslots one slotted copy of the first stack of
    // this type, level and colour, looked up when called. A stack that is gone changes
    // nothing.
    void Jihuofuwen(Fuwenleixing leixing, int32_t level, Fuwenyanse yanse, bool yichu);

    // Refreshes the owned stacks from the catalogue, but for custom ones.
    void Dingyifuwen();

    // Applies the hero's slotted runes and rune sets for the run, and rebuilds the run's
    // copies of the runes that act in fights.
    virtual void Chushihuafuwen(const std::shared_ptr<Shuxing>& jichu);

    virtual Fanhuishuju Chufafuwen(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                   const Mubiao& mubiao = {});
    virtual Fanhuishuju ChufafuwenTaozhuang(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                            const Mubiao& mubiao = {});

    // ---- Panel entries the collection calls ----

    // Shows the rune buttons of the live slot, each time a slot becomes the current one.
    // The rune screens' own work fills it.
    virtual void XianshifuwenButton() {}
    // Opens or redraws the rune panel after a merge or a slot change. The panel fills it.
    virtual void Dakaifuwenjiemian() {}
    // Shows the slots of one colour after a slot change. The panel fills it.
    virtual void Dianjifuwencao(Fuwenyanse /*yanse*/) {}

private:
    // Adds `shuliang` copies at once (saturating), as `shuliang` single adds would.
    void Tianjia(Fuwenleixing leixing, int32_t level, int32_t shuliang);

    engine::OrderedMap<Fuwenleixing, Fuwen> fuwenzidian_;
    engine::OrderedMap<Fuwentaozhuangleixing, Fuwentaozhuang> taozhuangzidian_;
    engine::OrderedMap<Fuwenyanse, std::string> Yansezidian_;
};
