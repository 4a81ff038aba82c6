#pragma once
#include <cstdint>

#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "items/ZY.h"

class GameData;
class SX;

// Out-of-run resources: the current world's gold and crystal display, the game calendar
// and clear count, the account-wide raises of the hero needs, and the hand-over between
// the live game and a slot's resource record (ZY). The save asks GetSaveData for the
// filled record before every write; the load hands the record to LoadResourceData.
class Juwaiziyuan : public engine::Manager<Juwaiziyuan> {
public:
    static constexpr const char* HostName = "GameManager";

    // Account-wide raises of the caps of the four hero needs (saved in the slot's ZY).
    int32_t baoshidutisheng = 0;
    int32_t shuifenzhitisheng = 0;
    int32_t jingshenzhitisheng = 0;
    int32_t tilizhitisheng = 0;
    int32_t youxicishu = 0;
    int32_t youxinian = 0;         // day counter of the game calendar
    int32_t youxitongguanshu = 0;  // cleared runs
    // The last positive counts shown of the world's gold and crystal items.
    int64_t gold = 0;
    int64_t crystal = 0;
    bool ziyuanxianshi = false;  // a positive count has been shown
    // The record last handed to LoadResourceData, as it stood once applied.
    ZY zylist;

    // Set in the scene.
    engine::Ref<engine::Text> goldt;
    engine::Ref<engine::Text> crystalt;
    engine::Ref<engine::Object> goldobj;
    engine::Ref<engine::Object> crystalobj;
    engine::Ref<engine::Text> youxinianfentext;
    engine::Ref<engine::Text> youxitongguanshutext;
    engine::Ref<engine::Text> baoshidutext;
    engine::Ref<engine::Text> shuifenzhitext;
    engine::Ref<engine::Text> jingshenzhitext;
    engine::Ref<engine::Text> tilizhitext;

    // Rewrites the gold and crystal texts from the current bag of `cundang` (none: the
    // live slot), with the current world's currency items and names. An item absent or
    // at 0 shows ":0" while `gold` and `crystal` keep their last positive counts.
    void Ziyuangengxin(GameData* cundang = nullptr);
    // The first display after a slot is loaded. It names the first world's items
    // (gold 0, crystal 61) whatever the world, until the next refresh.
    void Kaijujianchaziyuan(GameData* cundang = nullptr);
    // The calendar text (month name and day) and the clear-count text.
    void Nianfengengxin();

    // Pays `shuzhi` of the current world's gold (crystal) item from the first stack of
    // the live slot's bag that holds all of it; the stack stays, even at 0. A bag without
    // such a stack pays nothing. A negative amount pays nothing and answers false; 0
    // pays nothing and answers true. The display is refreshed in every case.
    bool XiaohaoGold(int64_t shuzhi);
    bool XiaohaoCrystal(int64_t shuzhi);

    // A run cleared: one day more on the calendar and one clear more. Both stop at the
    // 32-bit maximum, which a damaged file may already hold.
    void Tongguanzengjia();

    // Fills the resource record of `cundang` (none: the live slot) from the live state
    // and answers a copy of it. The older layout's lists are not touched here: a load
    // has emptied them in the live record, so saving writes them empty.
    ZY GetSaveData(GameData* cundang = nullptr);
    // Applies `data` to the live state and empties its older layout's lists in place.
    // Hand it the live record's own resource record: the lists emptied are then the ones
    // the next save writes, so they are applied once.
    void LoadResourceData(ZY& data);

    // Empties the four need texts, whatever the arguments.
    void Yincangsiwei(const SX* sx, bool yincang);

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

private:
    void Gengxinziyuan(GameData& cundang);
    void Duqu(ZY& data);
    // Pays from the first stack of `id` that holds `shuzhi`.
    bool Xiaohao(int32_t id, int64_t shuzhi);
};
