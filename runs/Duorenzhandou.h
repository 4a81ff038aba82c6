#pragma once
#include <cstdint>

#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"

// The party-fight settings: how many heroes the hero choice takes and whether fights of
// several units happen in this run. It has no logic of its own; the hero choice, the
// portal and the fight start write it, the battle screen and the skill texts read it.
class Duorenzhandou : public engine::Manager<Duorenzhandou> {
public:
    static constexpr const char* HostName = "GameManager";

    int32_t DQchuzhanshuliang = 0;  // heroes picked so far in the hero choice
    int32_t Chuzhanshuliang = 1;    // heroes allowed: 1, or 3 in the demon world
    bool Duorenzhan = false;        // the current fight has more than one unit on a side
    bool Cunzaiduorenzhan = false;  // fights of several units are possible in this run

    // Set in the scene: the battle's skill-button template. A button on its root and the
    // children "按钮text", "技能冷却text", "法力消耗text", "充能text" (texts), "冷却遮罩",
    // "充能上限Image" and "充能上限Image/充能图片Image" (images).
    engine::Ref<engine::Object> jinenganniumuban;
    // Set in the scene: a unit's panel in the battle screen. The bars "属性空物体/血条Image",
    // "属性空物体/法力mage" and "属性空物体/护盾Image" (images) and the name button
    // "角色按钮" (button and image) with its text "角色按钮/名称".
    engine::Ref<engine::Object> duorenxinximuban;
    // Set in the scene: the old-style panel of a side's only unit. The name button
    // "单人战角色" with its text "单人战角色/名称", and the text block "文本text".
    engine::Ref<engine::Object> danrenxinximuban;

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(jinenganniumuban);
        visitor(duorenxinximuban);
        visitor(danrenxinximuban);
    }
};
