#pragma once
#include <cstdint>
#include <vector>

#include "engine/Manager.h"
#include "engine/OrderedMap.h"
#include "homebase/Yanjiulei.h"
#include "homebase/Yanjiumeiju.h"
#include "homebase/Zhihuileixing.h"
#include "items/Xiaohaowu.h"

class GameData;

// The laboratory: the research that unlocks worlds, modes and shops. It borrows the
// crafting panel's texts and the home screen's shared list and detail windows; the
// slot's technology levels live in its `yanjiulist`. Nothing here saves.
class Yanjiusuo : public engine::Manager<Yanjiusuo> {
public:
    static constexpr const char* HostName = "GameManager";
    // Research points a technology may take when it takes none.
    static constexpr int64_t Wuxianyanjiudian = 1000000;

    Yanjiusuo();

    // Kind to its catalogue row, in list order.
    engine::OrderedMap<Yanjiumeiju, Yanjiulei> yanjiuzidian;
    // The mastery research trains: none, set again whenever the list opens.
    Zhihuileixing Nenglileixing = Zhihuileixing::Wu;

    // Applies one level of technology `leixing` to `cundang` (none: the live slot) and
    // records it. Every call applies the effect again; no cap is checked. The steps that
    // belong to the screen (the daily tasks' rebuild and button, the harvest button) run
    // only for the live slot.
    virtual void Yanjiukeji(Yanjiumeiju leixing, GameData* cundang = nullptr);
    // The laboratory's texts on the crafting panel.
    virtual void Jiayuangengxin();
    // Brings the live slot's technology list in line with the catalogue: missing kinds
    // appended at level 0, every known entry re-based on its row keeping its level. An
    // entry of a kind without a row is kept as it is.
    void Dingyiyanjiu();
    // Lists the technologies that can be researched in the shared list window.
    virtual void Xinjian();
    // The shared detail window of `yanjiu`, its confirm researching that kind.
    void Dakaixinjianchuangkou(const Yanjiulei& yanjiu);
    // Researches one level of the live slot's technology of kind `leixing`, found now;
    // nothing for a kind the slot lacks or one at its cap.
    void Zhizuo(Yanjiumeiju leixing);
    void Jiesuopeifang() {}

    // The price of the next level of `yanjiu`: each cost line × (Level + 1), in 64 bits,
    // a level below 0 counting as 0.
    static int64_t Jiage(const Xiaohaowu& hang, const Yanjiulei& yanjiu);

private:
    // The live slot's first entry of `leixing`, where it stands now.
    static Yanjiulei* Dangqianjilu(Yanjiumeiju leixing);
    bool Qianzhiwancheng(const Yanjiulei& hang) const;
};
