#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Fanhuishuju.h"
#include "core/Mubiao.h"
#include "effects/Chufa.h"
#include "engine/Assets.h"
#include "engine/Color.h"
#include "engine/Manager.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "equipment/Fuwen.h"
#include "equipment/Fuwenleixing.h"
#include "equipment/Fuwentaozhuang.h"
#include "equipment/Fuwentaozhuangleixing.h"
#include "equipment/Fuwenyanse.h"

class Shuxing;
namespace engine {
class Object;
class Text;
}  // namespace engine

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
    virtual void Shengjifuwen(Fuwenleixing leixing, int32_t level, Fuwenyanse yanse, bool yijianshengji);

    // Slots one free copy (`yichu` false) or unslots one slotted copy of the first stack of
    // this type, level and colour, looked up when called. A stack that is gone changes
    // nothing.
    virtual void Jihuofuwen(Fuwenleixing leixing, int32_t level, Fuwenyanse yanse, bool yichu);

    // Refreshes the owned stacks from the catalogue, but for custom ones.
    void Dingyifuwen();

    // Applies the hero's slotted runes and rune sets for the run, and rebuilds the run's
    // copies of the runes that act in fights.
    virtual void Chushihuafuwen(const std::shared_ptr<Shuxing>& jichu);

    virtual Fanhuishuju Chufafuwen(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                   const Mubiao& mubiao = {});
    virtual Fanhuishuju ChufafuwenTaozhuang(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                            const Mubiao& mubiao = {});

    // ---- The rune panel ----
    // Set by the scene.
    engine::Ref<engine::Object> fuwenbuttonobj;       // the town's button; hidden until a rune is owned
    engine::Ref<engine::Object> fuwenjiemian;         // the panel; colour buttons, slots and detail go in it
    engine::Ref<engine::Text> fuwenshuxingtext;       // the summary
    engine::Ref<engine::Object> fuwenbeibaocontent;   // the scrolling list of owned stacks
    engine::Ref<engine::Object> fuwenmuban;           // one tile: gem, mark, name and count
    engine::Ref<engine::Object> fuwenxiangqingmuban;  // the detail popup
    engine::Ref<engine::Object> fuwenshuxingcontent;  // nothing uses it
    // Created objects, destroyed before each redraw.
    std::vector<engine::Ref<engine::Object>> objlist;                // the list tiles
    std::vector<engine::Ref<engine::Object>> fuwencaoobjlist;        // the colour buttons
    std::vector<engine::Ref<engine::Object>> zhuangbeifuwenobjlist;  // the slot tiles
    std::vector<engine::Ref<engine::Object>> dianjifuwenobjlist;     // the detail popups
    engine::RoutineHandle chuangjianfuwenXiecheng;                   // the list build now running
    int32_t meizhenchuangjianshuliang = 10;                          // list tiles made per frame

    // Shown in the summary while no slotted rune gives anything.
    static constexpr std::string_view kBangzhu =
        "符文宝石分为红绿蓝黄紫五种,红绿蓝每种可装备十颗,五颗相同等级可升级,每次升级基础属性翻倍,"
        "黄紫每种可装备一颗,两颗相同等级可升级,每次升级基础属性增加100%,红绿蓝等级上限多数为5级,"
        "黄紫等级上限多数为10级,部分宝石等级上限不同,装备后可增加属性,"
        "同种套装装备数量满足符文宝石套装需求时可获得额外加成(受套装符文宝石总等级影响),"
        "[唯一]符文多次装备基础属性只生效最高等级的一颗,套装不受影响";

    // Shows the rune panel button once the live slot owns a rune; it never hides it.
    // Called after every added rune and whenever a slot becomes the current one.
    virtual void XianshifuwenButton();
    // Opens or redraws the panel: refresh from the catalogue, show it, close the detail,
    // write the summary, restart the list and draw the colour buttons. The slot tiles of
    // a colour stay until the next Dianjifuwencao.
    virtual void Dakaifuwenjiemian();
    // Shows the slots of one colour, filled by its slotted copies in list order.
    virtual void Dianjifuwencao(Fuwenyanse yanse);
    // Shows the detail of a stack; `yizhuangbei` when it was opened from a slot.
    void Dianjifuwen(const Fuwen& fuwen, bool yizhuangbei);
    // The gem sprite by level and the tint by colour.
    static std::pair<engine::Sprite, engine::Color> Fuwentupian(const Fuwen& fuwen);

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;

private:
    // Adds `shuliang` copies at once (saturating), as `shuliang` single adds would.
    void Tianjia(Fuwenleixing leixing, int32_t level, int32_t shuliang);

    engine::OrderedMap<Fuwenleixing, Fuwen> fuwenzidian_;
    engine::OrderedMap<Fuwentaozhuangleixing, Fuwentaozhuang> taozhuangzidian_;
    engine::OrderedMap<Fuwenyanse, std::string> Yansezidian_;

    // A tile or popup names its stack by type, level and colour: the stacks move and
    // change between drawing and a click, so each action looks the stack up again.
    struct Fuwenjian {
        Fuwenleixing leixing;
        int32_t level;
        Fuwenyanse yanse;
    };
    static Fuwenjian Jian(const Fuwen& fuwen) { return {fuwen.Leixing, fuwen.Level, fuwen.Yanse}; }
    // The first owned stack of that type, level and colour; nullptr when it is gone.
    static Fuwen* Zhaohuofuwen(const Fuwenjian& jian);

    std::string Fuwenshuxingwenben() const;
    engine::Routine Fuwenliebiaojianli();
    void Yansecaojianli();
    // Gives a tile the stack's gem, its mark (or the letter when no mark sprite exists)
    // and its name.
    static void Tianchongpian(engine::Object* pian, const Fuwen& fuwen);
    // A new tile from the template under `parent`, at (x, y); nullptr without either.
    engine::Object* Xinpian(engine::Object* parent, float x, float y);
    void Dianjiliebiao(const Fuwenjian& jian, bool yizhuangbei);
};
