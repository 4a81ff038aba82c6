#pragma once
#include <cstdint>
#include <optional>

#include "engine/Button.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "homebase/Zhihuileixing.h"
#include "items/Zhizuobiao.h"
#include "items/Zhizuoliebiao.h"

class GameData;
class Kongdi;

// The crafting buildings: the recipe tables, the energy tick, the crafting panel's texts,
// the recipe list, the recipe detail and the crafting itself, all on the open plot of the
// home screen. The laboratory and the foundry share the panel and rebind its choose
// button. Nothing here saves.
class Zhizuogongchang : public engine::Manager<Zhizuogongchang> {
public:
    static constexpr const char* HostName = "GameManager";
    // Most units one craft makes, whatever is typed.
    static constexpr int32_t Zuiduoshuliang = 10000;
    // The energy limit of a recipe that costs none.
    static constexpr int32_t Wunengliangshangxian = 1000000;

    Zhizuogongchang();

    Peifangbiao ronglulist;
    Peifangbiao zhizuolist;
    Peifangbiao mofalist;
    Peifangbiao chufanglist;
    Peifangbiao fensuijilist;
    Peifangbiao xikuanglist;

    // ---- Set in the scene. ----
    engine::Ref<engine::Text> zhizuogongchangdengjitext;
    engine::Ref<engine::Text> zhizuogongchangmiaoshutext;
    engine::Ref<engine::Text> nengliangtext;
    // The choose button's object and its button; the plot click binds it.
    engine::Ref<engine::Object> xuanzepeifangobj;
    engine::Ref<engine::Button> xuanzepeifangbutton;

    // The mastery kind of the building whose recipe list was opened last.
    Zhihuileixing Nenglileixing = Zhihuileixing::Wu;

    // The energy tick of one crafting plot: `index` ticks of (⌊Level × 0.1⌋ + 1) energy
    // each, held at Nengliangshangxian.
    static void Shijianbiandong(Kongdi& kongdi, int32_t index);
    // Level × 1000 plus the energy treasures the slot's resource record last stored.
    static int64_t Nengliangshangxian(const Kongdi& kongdi, const GameData& cundang);

    // What building kind `leixing` crafts: the mastery kind it trains, none for a kind
    // that is no crafting building. With `liebiao` the recipes it lists are put there, in
    // list order: copies of its table, or the list the refinery, the recycler and the
    // Vulcan works make afresh from the bag and the crafting works' table.
    std::optional<Zhihuileixing> Peifangliebiao(int32_t leixing, Peifangbiao* liebiao = nullptr) const;

    // Refreshes the panel texts for the open plot.
    virtual void Jiayuangengxin();
    // Lists the recipes of the open plot in the shared list window.
    virtual void Xinjian();
    // The shared detail window of one recipe, its confirm button crafting it.
    void Dakaixinjianchuangkou(const Zhizuoliebiao& zhizuoliebiao);
    // Crafts the count typed into the detail window, on the plot whose recipe list was
    // opened last and only while that plot is still the open one.
    void Zhizuo(const Zhizuoliebiao& zhizuoliebiao);

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(zhizuogongchangdengjitext);
        visitor(zhizuogongchangmiaoshutext);
        visitor(nengliangtext);
        visitor(xuanzepeifangobj);
        visitor(xuanzepeifangbutton);
    }

private:
    // The plot a recipe list was opened for: its mark and its building kind then. A
    // recipe crafts only on that plot, while it is open and still of that kind, so a
    // window left open never pays with another plot's energy or trains another mastery.
    struct Laiyuan {
        uint64_t biaoji = 0;
        int32_t leixing = 0;
    };
    void Dakai(const Zhizuoliebiao& peifang, const Laiyuan& laiyuan);
    void Zhizuo(const Zhizuoliebiao& peifang, const Laiyuan& laiyuan);
    // 1 + 0.05 × the level of the slot's last mastery of `leixing`; 1 for Wu or none.
    static float Jiacheng(Zhihuileixing leixing);

    Laiyuan laiyuan_;
};
