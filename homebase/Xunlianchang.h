#pragma once
#include <cstdint>
#include <vector>

#include "engine/Button.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "homebase/Nengli.h"

class SX;

// The training ground: the catalogue of trainable abilities, and the panel where an
// unlocked hero trains one level at a time for potential gems from the current world's
// bag. Trained levels are Tianfu records of the live slot; nothing here saves.
//
// Every button made here holds the hero's ID and the ability's id, never the records:
// the roster is rebuilt by every unlock, load and slot switch, so the click looks the
// hero and the trained level up as they are then.
class Xunlianchang : public engine::Manager<Xunlianchang> {
public:
    static constexpr const char* HostName = "GameManager";

    Xunlianchang();

    // Ability id to its row, in list order. Read-only.
    engine::OrderedMap<int32_t, Nengli> nenglizidian;

    // ---- Scene elements, set in the scene. ----
    engine::Ref<engine::Text> xunlianchangdengjitext;
    engine::Ref<engine::Button> xunlianbutton;  // opens the hero list
    engine::Ref<engine::Object> xinjianobj;     // the hero list
    engine::Ref<engine::Object> renwucontent;
    engine::Ref<engine::Object> renwumuban;        // hero button: "按钮Button", "按钮Button/名称Text"
    engine::Ref<engine::Object> xinjianjinengobj;  // one hero's ability list
    engine::Ref<engine::Object> jinengcontent;
    // Ability row: "名称Text", "数量Text", "数值Text" and the button "使用Button".
    engine::Ref<engine::Object> jinengmuban;
    engine::Ref<engine::Text> qianlibaoshitext;
    engine::Ref<engine::Object> xuanzejinengobj;  // the detail of one ability
    engine::Ref<engine::Text> shuomingt;
    engine::Ref<engine::Button> quedingxunlianbutton;
    engine::Ref<engine::Object> shuomingobj;
    // Held for the scene; no code binds or reads them.
    engine::Ref<engine::Button> fanhuibutton;
    int32_t renwuid = 0;

    // ---- Buttons and rows made here, destroyed before they are made again. ----
    std::vector<engine::Ref<engine::Object>> objliebiao;     // hero buttons
    std::vector<engine::Ref<engine::Object>> jinengliebiao;  // ability rows

    // The panel's title: "训练场" and the open plot's level.
    virtual void Xunlianchanggengxin();
    // The hero list: one button per unlocked hero of the live slot, in roster order.
    void Xinjian();
    void Xiaohui();
    // Shows the ability list of hero `id` and builds it.
    void Dakaixinjianchuangkou(int32_t id);
    // The gem count and the rows hero `id` may train here, each with its level and the
    // price of the next one; the detail is hidden.
    void Xinjianxuanjineng(int32_t id);
    void Jinengxiaohui();
    // The detail of ability `nengliid`, its confirm bound to train it for hero `id`.
    void Chakanshuoming(int32_t nengliid, int32_t id);
    void Quedingxunlian(int32_t nengliid, int32_t id);
    // Trains one level of `nengliid` for hero `id`, paid from every stack of gems: "数量不足"
    // when the bag holds too few, nothing at all when the hero is gone or the ability at
    // its cap. Then the list is rebuilt.
    void Jianchacailiao(int32_t nengliid, int32_t id);

    // Whether the row is offered to `sx` in the current world at the slot's awakening.
    static bool Kexunlian(const Nengli& nengli, const SX& sx);
    // Hero `id`'s trained level in `nengliid` in the live slot; 0 without a record.
    static int32_t Dengji(int32_t id, int32_t nengliid);

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;

private:
    // The live slot's unlocked record of hero `id`, or nullptr.
    static SX* Juese(int32_t id);
    static void Xiaohuiliebiao(std::vector<engine::Ref<engine::Object>>& liebiao);
};
