#pragma once
#include <cstdint>
#include <vector>

#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "items/Juwaishangpin.h"

// The shop outside a run: a few goods drawn from 26 templates, sold for mana crystals or
// the current world's crystal, redrawn once its timer has run out. The offers and the
// timer live in the slot (Shangdianwupinlist, Shangdianshuaxinshijian); the idle clock
// lowers the timer. Only purchases save: a redraw reaches the file with the next one.
class Juwaishangdian : public engine::Manager<Juwaishangdian> {
public:
    static constexpr const char* HostName = "GameManager";
    // Seconds between redraws without research, and the shortest research allows.
    static constexpr int32_t Shuaxinjiange = 43200;
    static constexpr int32_t Zuiduanjiange = 10800;
    // Offers of a redraw without research; research adds at most this many.
    static constexpr int32_t Jichushuliang = 4;
    static constexpr int32_t Ewaishuliangshangxian = 20;

    Juwaishangdian();

    // The templates, keys 0 to 25 in the order the redraw walks them.
    engine::OrderedMap<int32_t, Juwaishangpin> shangpinzidian;

    // Set in the scene: the panel, the row content, the timer text and the row template
    // (a button "商品购买button" with its label "商品购买button/商品按钮名称", and a text
    // "商品名称text").
    engine::Ref<engine::Object> Shangdianjiemian;
    engine::Ref<engine::Object> shangpinliebiaocontent;
    engine::Ref<engine::Text> shuaxintext;
    engine::Ref<engine::Object> shangpinmuban;
    // The rows on show, in offer order.
    std::vector<engine::Ref<engine::Object>> objliebiao;

    // Opens the shop (the outing menu's entry): redraws when the timer has run out, else
    // lists the saved offers, and shows the time to the next redraw.
    virtual void Dakaishangdian();
    // Draws Shangdianshuaxinshuliang + 4 offers and restarts the timer. No save.
    void Shuaxinwupin();
    // One row per offer of the slot, in order.
    void Chuangjianshangpin();
    // Buys one purchase of the offer of the list that `shangpin` is (the same drawn offer,
    // not one with equal values). An offer that has left the list, or has no purchases
    // left, sells nothing. Pays in mana crystals when its Gold is above 0, else in the
    // world's crystal; then reopens the shop and saves.
    void Goumai(const Juwaishangpin& shangpin);

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

private:
    void Xiaohuishangpin();
    // The offer of the live slot named `biaoshi`, or nullptr when it has left the list.
    static Juwaishangpin* Zhaohui(uint64_t biaoshi);
};
