#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "items/Shangpin.h"

class Shuxing;

// The run's mysterious merchant: attribute raises (and, while the party has few skill
// refreshes left, more refreshes) for run gold, a level the player raises, and offers
// redrawn for free after every fight not lost and for gold on demand, which a lock
// keeps. A new scene starts a new merchant; the run snapshot carries it across a reload.
class Shangdian : public engine::Manager<Shangdian> {
public:
    static constexpr const char* HostName = "GameManager";

    // The merchant's opening story, shown once per slot.
    static constexpr std::string_view kGushi =
        "在迷宫的一个昏暗角落处,坐着一个神秘商人,戴着一副诡异的面具,身披一件宽大的黑色斗篷,"
        "全身包裹的严严实实,让人看不清他的真实样貌,地面上零零散散的摆着各种各样的药水,"
        "看到这个神秘商人,你总有一种熟悉的感觉,但是又想不起来";

    // The 32 goods, keys 0 to 31 in insertion order.
    engine::OrderedMap<int32_t, ::Shangpin> shangpinzidian;

    // Reset at every run start.
    int32_t shangdiandengji = 0;    // merchant level
    int32_t shuaxinshuliang = 0;    // offers per refresh
    bool shangdianxianshi = false;  // the merchant shows in this run
    // The merchant's story was shown once; kept in the slot's resource record.
    bool yifangwenshangdian = false;

    // The price and amount jitter of every offer, both ends reachable.
    float mingold = 0.8f;
    float maxgold = 1.2f;
    // Redraws leave the offers alone, paid ones included; not saved.
    bool yisuoding = false;
    // The hero chosen to receive purchases; not saved. Weak: a hero who leaves the party
    // must not be kept alive, nor receive anything.
    std::weak_ptr<Shuxing> xuanzemubiao;

    // The offers on show, the price factor and whether the merchant's coming was
    // foretold; kept in the run snapshot.
    std::vector<::Shangpin> Shuaxinshangpinlist;
    float jiage = 1.0f;
    bool yiyuceshangdian = false;

    // Set in the scene: the panel, the offer content and the offer row template (its buy
    // button "商品购买button" labelled at "商品购买button/商品按钮名称", its name text
    // "商品名称text"), the upgrade button with the level text, the lock button with its
    // text, the redraw button object with its cost text, and the gold text.
    engine::Ref<engine::Object> shangdianbeijing;
    engine::Ref<engine::Object> shangdiancontent;
    engine::Ref<engine::Object> shangpinmuban;
    engine::Ref<engine::Button> shengji;
    engine::Ref<engine::Text> shengjit;
    engine::Ref<engine::Button> suodingshangdianbutton;
    engine::Ref<engine::Text> suodingtext;
    engine::Ref<engine::Object> Shuaxinshangdianobj;
    engine::Ref<engine::Text> shuaxinxiaohaotext;
    engine::Ref<engine::Text> shangdiangoldtext;
    // The offer rows and the target buttons on show.
    std::vector<engine::Ref<engine::Object>> objliebiao;
    std::vector<engine::Ref<engine::Object>> mubiaoliebiao;

    // The paid redraw's cost, (floor + 20) × (endless stage + 1), in 64 bits: a damaged
    // snapshot's floor and stage must not wrap into a price that pays the player.
    static int64_t Shuaxinxiaohao();
    // The upgrade's cost from `dengji`, level² × 100, saturating in 64 bits.
    static int64_t Shengjixiaohao(int32_t dengji);

    // What a redraw draws from, in key order: every attribute good the level reaches, and
    // the skill-refresh good while the run has 10 or fewer refreshes left.
    std::vector<::Shangpin> Shangpinchi() const;
    // Redraws the offers; `shoudong` false is the free restock after every won fight,
    // true the paid redraw of the redraw button.
    virtual void Shuaxinwupin(bool shoudong);
    // Opens the merchant's panel (the end panel's "商店", a maze shop room).
    virtual void Dakaishangdian();
    // Lists the offers as rows of the offer content.
    void Chuangjianshangpin();
    // Chooses the hero who receives purchases; `xuandingtupian` is its button's image.
    void Shedingmubiao(const std::shared_ptr<Shuxing>& jichu, engine::Image* xuandingtupian);
    // Buys one of offer `weizhi` of Shuaxinshangpinlist, the list itself, so that the
    // snapshot keeps the purchase; `button` is its row's buy button (or none).
    void Goumai(std::size_t weizhi, engine::Button* button);
    // Raises the merchant's level; the offers change at the next redraw.
    void Shengjishangdian();
    // Toggles the lock.
    void Suodingshangdian();
    // Writes the gold, level and redraw-cost texts.
    void Goldgengxin();
    // Shows the story the first time in the slot, then refreshes the texts.
    void Huifugengxin();

    // Who receives a purchase now: the chosen hero while in the party, else the party's
    // first hero; none with no hero.
    std::shared_ptr<Shuxing> Jieshouzhe() const;

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Awake() override;
    void Start() override;
};
