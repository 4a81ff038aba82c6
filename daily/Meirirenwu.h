#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "daily/Meirirenwuleixing.h"
#include "daily/Renwu.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class Jineng;

// The daily tasks of the current slot: the fixed catalogue, the day's build, progress and
// completion, and the panel that shows the day's tasks and its gift boxes.
class Meirirenwu : public engine::Manager<Meirirenwu> {
public:
    static constexpr const char* HostName = "GameManager";

    // The town's daily-task button (set in the scene); shown only once unlocked.
    engine::Ref<engine::Object> meirirenwuobj;
    // The panel (set in the scene; its back button closes it) and its activity line.
    engine::Ref<engine::Object> meirirenwujiemian;
    engine::Ref<engine::Text> Huoyuedutext;
    // One task row: children "任务背景", "任务进度文本", "任务描述文本" and
    // "奖励活跃度图标" with its "数量文本".
    engine::Ref<engine::Object> renwumuban;
    // The containers of the task rows and of the gift boxes, and what they show.
    engine::Ref<engine::Object> meirirenwucontent;
    engine::Ref<engine::Object> libaocontent;
    std::vector<engine::Ref<engine::Object>> renwuobjliebiao;
    std::vector<engine::Ref<engine::Object>> libaoobjlist;

    // The fixed tasks, by kind, in the order they are copied into each day.
    engine::OrderedMap<Meirirenwuleixing, Renwu> renwuzidian;

    Meirirenwu();

    // Builds today's tasks: the fixed rows, then Renwujinengshuliang + 3 skill tasks drawn
    // from the owned skills, then the completion check, which completes the login task.
    void Shuaxinmeirirenwu();

    // A skill was learned or upgraded (`shengjijineng`) or cast. Every skill task of the
    // slot on that skill's id moves: a reach-level task, for a learning, up to the
    // skill's level when that is higher; any other, and a reach-level task for a cast,
    // by `index`. Only tasks of the skill kind count: the other kinds read back from a
    // file with a blank skill record of id 0, which names no skill. Nothing is completed
    // here; the next completion check does that.
    void Teshujinengjiance(const Jineng& jineng, bool shengjijineng, int32_t index);

    // A progress event: 3 (a run was cleared) adds 1 to the clear tasks of the current
    // mode; 0 to 3 then complete every task that is not done and has reached its target
    // (the login task at once). Any other index does nothing. Progress is not capped.
    virtual void Jisuanrenwuwanchengdu(int32_t index);

    // Pays a task: its activity and item lines, and shows the new activity. No save.
    void Wanchengrenwu(const Renwu& renwu);

    // True for a task of the skill kind that carries its skill. The other kinds read back
    // from a file with a blank record of skill 0, which names no skill.
    static bool Shijinengrenwu(const Renwu& renwu);
    // What a task asks, as the player reads it: a skill task's text with the skill's
    // catalogue name (its passive mark removed; the catalogue row stays as it is) and
    // the target; any other task's name.
    static std::string Renwumiaoshu(const Renwu& renwu);

    // Opens the panel: the activity line, the task rows and the gift boxes. Opening runs
    // no completion check.
    void Dakaimeirenrenwu();
    // Destroys the task rows shown.
    void Xiaohuirenwu();
    // One row per task of the day, in order, with its colour, progress, description and
    // activity; the container grows with the rows.
    void Yanchirenwu();
    // Destroys the gift boxes shown.
    void Xiaohui();
    // One box per gift of the day (3, and one more per research level), claimed ones
    // open and disabled, the others labelled with the activity they need.
    void Jianchalibao();
    // Claims box `index`: with 20 (index + 1) activity it pays 2^index of the current
    // world's crystal, and every third box some divine crystal too. No save: the claim
    // reaches the file at the next save point.
    void Lingqulibao(int32_t index);

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(meirirenwuobj);
        visitor(meirirenwujiemian);
        visitor(Huoyuedutext);
        visitor(renwumuban);
        visitor(meirirenwucontent);
        visitor(libaocontent);
        for (engine::Ref<engine::Object>& hang : renwuobjliebiao) visitor(hang);
        for (engine::Ref<engine::Object>& he : libaoobjlist) visitor(he);
    }

protected:
    void Start() override;

private:
    void Jiance();
    void Xianshihuoyuedu();
};
