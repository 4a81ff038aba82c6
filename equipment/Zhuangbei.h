#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Fanhuishuju.h"
#include "core/Mubiao.h"
#include "effects/Chufa.h"
#include "engine/Manager.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/Toggle.h"
#include "equipment/Zhuangbeijineng.h"
#include "equipment/Zhuangbeishuxing.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

class Shuxing;
class Zhuangtai;

// Equipment: the template and skill catalogues, putting items on heroes and taking them
// off, applying their values, and on the effect bus the skills of the worn items.
class Zhuangbei : public engine::Manager<Zhuangbei> {
public:
    static constexpr const char* HostName = "GameManager";

    // Set in the scene.
    engine::Ref<engine::Text> zhuangbeishuliangtext;  // the equipment panel's count line
    engine::Ref<engine::Object> chakanzhuangbeiobj;   // the item view
    // "Do not show obtained equipment": the panel's toggle (set in the scene) and its
    // state, kept in the slot's resource record.
    engine::Ref<engine::Toggle> buxianshihuoqutoggle;
    bool buxianshizhuangbeihuoqubool = false;
    // The equipment panel: the list's scroll content and its row template (children
    // "装备名称Text", "装备激活Text", "查看Button"), the rows now shown, the item view's
    // text and the buttons of the latest viewing, the smelt confirmation with its confirm
    // button, and the town button that opens the panel without a hero.
    engine::Ref<engine::Object> Zhuangbeibeijingobj;
    engine::Ref<engine::Object> content;
    engine::Ref<engine::Object> zhuangbeimuban;
    std::vector<engine::Ref<engine::Object>> xinjianzhuangbeiobjlist;
    engine::Ref<engine::Text> chakanzhuangbeitext;
    engine::Ref<engine::Object> ronglianbutton;
    engine::Ref<engine::Object> jihuobutton;
    engine::Ref<engine::Object> ronglianbeijingobj;
    engine::Ref<engine::Object> quedingronglianbutton;
    engine::Ref<engine::Object> chuangjianzhuangbeibuttonobj;
    // The popup announcing a new item, its text and its smelt button.
    engine::Ref<engine::Object> zhuangbeihuodeobj;
    engine::Ref<engine::Text> zhuangbeihuodetext;
    engine::Ref<engine::Button> zhuangbeironghuabutton;

    // Built on creation in ascending id order and never changed afterwards: templates 0 to
    // 40 and skills 0 to 51. Readers copy a row before changing anything.
    engine::OrderedMap<int32_t, Zhuangbeishuxing> zhuangbeizidian;
    engine::OrderedMap<int32_t, Zhuangbeijineng> zhuangbeijinengzidian;

    // Kept in the run snapshot and moved by every application; no equipping rule reads
    // them (the rules use the hero's own capacity and count).
    int32_t zhuangbeishuliang = 0;
    int32_t zhuangbeishangxian = 0;

    // An item's description and its number of lines.
    struct Miaoshu {
        std::string wenben;
        int32_t hangshu = 0;
    };
    // The description of an item: with `jichushuxing` its template's base values, else its
    // own effective values. An item without a name or description takes its template's
    // (the item itself is changed; a catalogue row never is). No item gives ("", 0).
    Miaoshu Zhuangbeimiaoshu(Zhuangbeishuxing* zhuangbei, bool jichushuxing);

    // Makes a new owned item of template `xinzhuangbeiid` at strength `beilv`: its skills
    // are full copies of their catalogue rows at the template's levels. Appends it to the
    // slot's list and shows the new-item popup, which remembers it; nothing is saved.
    // Answers the item, or none for an id without a template.
    std::shared_ptr<Zhuangbeishuxing> Xinzhuangbei(int32_t xinzhuangbeiid, float beilv);

    // Appends `shuliang` forged skills to the item: every draw of the gameplay generator
    // picks the positive pool (chance p), the negative one (q) or the third, the two first
    // pools shuffled; then each key taken draws its level in [minlevel, maxlevel - 1].
    // Answers the same item (none without one).
    Zhuangbeishuxing* Suijijineng(Zhuangbeishuxing* zhuangbei, int32_t shuliang, float zhengmiangailv,
                                  float fumiangailv, int32_t minlevel, int32_t maxlevel);

    // A rate or strength as a whole percentage: v x 100 in single precision, halves to
    // even, then through the saturating conversion, so a damaged value cannot overflow.
    static int64_t Baifenshu(float v);

    // Runs the skills of every item `jichu` wears that listen to the trigger; `yichu`
    // undoes what equipping applied, last skill first. For Chufa::Tianjiazhuangtai
    // `zhuangtai` is the status about to be added, which the skills may change. Always
    // answers an empty record.
    virtual Fanhuishuju Chufazhuangbeijineng(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                             const Mubiao& mubiao = {}, bool yichu = false,
                                             Zhuangtai* zhuangtai = nullptr);

    // Takes the item off `jichu` when `jichu` wears it, else tries to put it on with the
    // unique, capacity and legendary checks; then hides the item view and lists the items
    // again for the hero.
    void Jihuozhuangbei(const std::shared_ptr<Shuxing>& jichu,
                        const std::shared_ptr<Zhuangbeishuxing>& zhuangbei);

    // Adds (xiuzheng 1) or removes (-1) the item's effective values on the hero. On a
    // worn item, what the hero's clamps cut is booked on it (Kouliu), so a removal takes
    // back exactly what reached the hero.
    void Shuxingbianhua(const std::shared_ptr<Shuxing>& jichu, const Zhuangbeishuxing& zhuangbei,
                        int32_t xiuzheng);

    // Run-start re-equip of one hero: puts on, in list order, every owned item assigned to
    // it, except items another hero of the run already wears.
    virtual void Zhuangbeichushihua(const std::shared_ptr<Shuxing>& jichu);
    // Opens the equipment panel for the hero (the character view's button): lists the
    // items for it.
    virtual void Dakaizhuangbeijiemian(const std::shared_ptr<Shuxing>& jichu);

    // The toggle's handler: stores the preference.
    void Buxianshizhuangbeihuoqu(bool isOn);
    // The town button: the panel with every owned item, and the count line for no hero.
    void BeizhanChuangjianzhuangbei();
    // The item view of an owned item: its text, outside a run the smelt button, and with a
    // hero the put-on/take-off button. The buttons act only while the item is still in the
    // live slot's list; otherwise a click only redraws the list.
    void Chakanzhuangbeishuxing(const std::shared_ptr<Zhuangbeishuxing>& zhuangbei,
                                const std::shared_ptr<Shuxing>& jichu = nullptr);
    // Opens the smelt confirmation for the item.
    void Ronglian(const std::shared_ptr<Zhuangbeishuxing>& zhuangbei);
    // Smelts the item when it is still owned (nothing is given back), then lists every
    // owned item and writes the count line again.
    void Quedingronglian(const std::shared_ptr<Zhuangbeishuxing>& zhuangbei);
    // The popup's smelt: hides the popup and smelts the item it shows, if still owned.
    void Ronghuaxinzhuangbei();

    // Brings one owned item (or, with none, every owned item) back in line with its
    // template: name, description, base stats and element list.
    void Dingyizhuangbei(Zhuangbeishuxing* zhuangbei = nullptr);

    // Writes the count line: capacity in use of a hero in a run, else the number owned.
    void Shuliangjisuan(const std::shared_ptr<Shuxing>& jichu = nullptr);

    // Rebuilds the item list: with a hero, the items nobody or this hero wears (and the
    // count line for it); every owned item is brought in line with its template.
    void Xinjianzhuangbei(const std::shared_ptr<Shuxing>& jichu = nullptr);

    // The catalogue rows, read in place; nullptr (with a warning) for an id not held.
    const Zhuangbeishuxing* Zhuangbeimoban(int32_t id) const;
    const Zhuangbeijineng* Zhuangbeijinenghang(int32_t id) const;

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Awake() override;
    // Binds the popup's smelt button, the toggle (taking its state) and the town button.
    void Start() override;
    // The town button shows while the slot owns an item.
    void Update(float dt) override;

    // The player-facing refusal messages go to the tip popup.
    virtual void Tishi(std::string_view wenben);

private:
    // The item the new-item popup shows; the popup smelts exactly this one.
    std::weak_ptr<Zhuangbeishuxing> huodezhuangbei;

    // The walk of the handler: the skills of every worn item, or of `zhiyou` alone.
    void Bianlijineng(Chufa chufa, const std::shared_ptr<Shuxing>& jichu, const Mubiao& mubiao, bool yichu,
                      Zhuangtai* zhuangtai, const std::shared_ptr<Zhuangbeishuxing>& zhiyou);
    // The effect of skill `j` of item `zhuangbei`, chosen by its id; s is -1 on a take-off.
    void Jinengxiaoguo(Chufa chufa, const std::shared_ptr<Shuxing>& jichu, const Mubiao& mubiao,
                       Zhuangtai* zhuangtai, Zhuangbeishuxing& zhuangbei, std::size_t j, int32_t s);
    void Xiexia(const std::shared_ptr<Shuxing>& jichu, const std::shared_ptr<Zhuangbeishuxing>& zhuangbei);
    void Chuandai(const std::shared_ptr<Shuxing>& jichu, const std::shared_ptr<Zhuangbeishuxing>& zhuangbei);
};
