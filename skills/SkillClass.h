#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/shuxingleixing.h"
#include "engine/Button.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

class Jineng;
class Shuxing;

// In-run skills: the run's skill pool of each hero and the offers drawn from it, the
// learn window, learning, upgrading and replacing skills, the battle skill buttons, the
// tag line and the info popup of a skill.
class SkillClass : public engine::Manager<SkillClass> {
public:
    static constexpr const char* HostName = "GameManager";

    using Jinengliebiao = std::vector<std::shared_ptr<Jineng>>;

    // --- run time ------------------------------------------------------------------
    int32_t shuaxin = 0;           // refreshes left in the run, one count for the whole party
    bool yijianxuexibool = false;  // one-click learning is on
    // The unit whose learn window was opened last; empty until then.
    std::weak_ptr<Shuxing> DQwanjia;
    // The offers drawn last, whichever unit they were drawn for. Each unit also keeps
    // its own last offers, which are what its window shows again.
    Jinengliebiao kexuexijineng;

    // --- set in the scene ----------------------------------------------------------
    // The learn window, its offer template and the entries' container. The template
    // holds "技能文本text", "选择button" with "选择button/Text", "技能说明button" and the
    // hidden task marker "长按任务图标Image" with its long-press component.
    engine::Ref<engine::Object> Xuanzejinengbeijing;
    engine::Ref<engine::Object> xuexijinengmuban;
    engine::Ref<engine::Object> xuexijinengcontent;
    engine::Ref<engine::Toggle> yijianxuexitoggle;
    engine::Ref<engine::Text> yijianxuexitext;
    // The replace window, its entry template ("替换技能button" with
    // "替换技能button/名称Text"), the entries' container and its back button.
    engine::Ref<engine::Object> tihuanbeijing;
    engine::Ref<engine::Object> tihuanjinengmuban;
    engine::Ref<engine::Object> content;
    engine::Ref<engine::Button> tihuanfanhuibutton;
    std::vector<engine::Ref<engine::Object>> objliebiao;  // the replace entries shown
    // The battle's container of skill buttons.
    engine::Ref<engine::Object> shifangjinengncontent;
    // The info popup and its text.
    engine::Ref<engine::Object> jinengshuomingbeijing;
    engine::Ref<engine::Text> jinengshuomingtext;
    // The special choice panel: the active-skill engine fills, shows and hides it.
    engine::Ref<engine::Object> Teshujinengbeijing;
    engine::Ref<engine::Object> Teshujinengcontent;
    std::vector<engine::Ref<engine::Object>> Teshuobjlist;

    // --- learning, upgrading and replacing -------------------------------------------
    // The one way any unit gains a skill or raises one: `xuexicishu` times (once when
    // fewer refreshes are left than `xiaohaoshuaxinshu`, the refreshes each time costs
    // when there is more than one), `level` levels each time. The record given becomes
    // the unit's own: no copy is made. Answers the unit's own record of the skill (the
    // one upgraded, or the given one).
    std::shared_ptr<Jineng> Tianjiajineng(const std::shared_ptr<Shuxing>& jichu,
                                          const std::shared_ptr<Jineng>& jineng, int32_t level,
                                          int32_t xuexicishu, int32_t xiaohaoshuaxinshu,
                                          bool buxiaohaojinengdian, bool bukeshengji);
    // One attribute gain of a skill level: the flat amount scaled by the unit's growth
    // rate, the percentage as it is; a permanent change.
    void Xuexijinengzengjiashuxing(shuxingleixing leixing, Shuxing& jichu, int64_t shuzhi, float baifenbi);
    // Opens the replace window over the full list `list` for the new skill.
    void Xinjiantihuanchuangkou(Jinengliebiao& list, const std::shared_ptr<Jineng>& jineng,
                                const std::shared_ptr<Shuxing>& jichu, int32_t shengjicishu,
                                int32_t xiaohaoshuaxinshu);
    // Replaces `oldSkill` by `newSkill` at its place and raises the new skill by
    // `shengjicishu` - 1 further levels.
    void Tihuanjineng(Jinengliebiao& list, const std::shared_ptr<Jineng>& oldSkill,
                      const std::shared_ptr<Jineng>& newSkill, const std::shared_ptr<Shuxing>& jichu,
                      int32_t shengjicishu, int32_t xiaohaoshuaxinshu);
    // Destroys the replace window's entries.
    void Xiaohui();
    // The replace window's back button (bound on the first frame): clears the entries.
    void Tihuanfanhui();

    // --- the run pool and its offers -------------------------------------------------
    // Builds the unit's pool for the run by the run's mode: in chaos space the whole
    // catalogue with the unlocked heroes' own skills, in primal space the active owned
    // skills, otherwise the active owned skills with their duplicates as extra levels and
    // the hero's own skills at its enhancement level. Enemy skills never enter a pool.
    void Chushihuajinengliebiao(const std::shared_ptr<Shuxing>& jichu);
    // Draws new offers from the pool (nothing for a manual draw without skill points) and
    // rebuilds the unit's entries.
    void Shuaxinjineng(const std::shared_ptr<Shuxing>& jichu, bool shoudongshuaxin);
    // The unit's "刷新" button: one refresh for a manual draw.
    void Shuaxin(const std::shared_ptr<Shuxing>& jichu);
    // Opens the learn window for the unit, drawing offers when it has no entries.
    void Dakaichuangkou(const std::shared_ptr<Shuxing>& jichu);
    // The character view's skill list of the unit: its active skills (`zhudong`) or its
    // passives.
    void Xinjianjinengmiaoshu(const std::shared_ptr<Shuxing>& jichu, bool zhudong);
    // The unit's "返回" button, and the end of every learning: closes the learn window.
    void Guanbichuangkou(const std::shared_ptr<Shuxing>& jichu);
    // The one-click toggle's handler: its label, and the opened unit's entries anew.
    void Shezhiyijianxuexi(bool isOn);
    // The unit's entries for the first `shuliang` offers of `list`, their labels and
    // clicks fixed now.
    void Xinjianxuexijineng(const std::shared_ptr<Shuxing>& jichu, const Jinengliebiao& list,
                            int32_t shuliang);
    // Refreshes one level of one-click learning costs: one more than the unit's pool
    // divided by its offers per draw (1 for a unit that draws none).
    static int32_t dancixiaohao(const Shuxing& jichu);
    // Levels one click of one-click learning raises `jineng` by: bounded by the skill
    // points, by the refreshes at `dancixiaohao` each and by the level cap, counted from
    // the owned record `yongyou` or, for a skill not owned, from the level it carries.
    int32_t shijixuexishu(const Shuxing& jichu, const Jineng& jineng, const Jineng* yongyou) const;

    // --- battle buttons --------------------------------------------------------------
    // Destroys and rebuilds the unit's skill buttons, one per active skill, each linked
    // both ways with its skill; hidden until the battle shows the acting hero's.
    void Chongjianjineng(const std::shared_ptr<Shuxing>& jichu);

    // --- descriptions ----------------------------------------------------------------
    // The bracketed facts that precede a skill's description wherever it is shown:
    // targets (while party fights are shown), critical hits, on-hit effects, passive
    // kind and cooldown, use under control, the level cap.
    static std::string Jinengbiaoqianxianshi(const Jineng& jineng);
    // The info popup of one skill: its tag line and its description.
    void Shuxingshuomingchuangkou(const std::shared_ptr<Shuxing>& jichu, const Jineng& jineng);

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;
};
