#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/Tongguanlei.h"
#include "core/shuxingleixing.h"
#include "engine/Button.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"

class Shuxing;

// The battle controller. A fight is one synchronous call chain per input of the player:
// every way of ending an action calls Xiayibuxingdong, which runs that unit's upkeep,
// the enemy turns and the round changes that follow, until a living hero must act (its
// buttons come up and the chain returns) or a side is wiped out (Jiance). Nothing runs
// per frame except the notice routine.
class Zhandou : public engine::Manager<Zhandou> {
public:
    static constexpr const char* HostName = "GameManager";

    // A normal attack stops after this many hits, whatever the unit's extra-hit count
    // says: a damaged save file or an on-hit effect must not hang a fight.
    static constexpr int32_t kZuiduogongjicishu = 1000;
    // A turn plays at most this many extra actions; the rest of the count is dropped.
    static constexpr int32_t kZuiduoewaixingdong = 1000;
    // The combat log keeps this many lines.
    static constexpr std::size_t kZuiduohangshu = 29;

    // Two records that nothing uses; kept with the controller as the game declares them.
    struct Zengjiashuxing {
        shuxingleixing Zhonglei = shuxingleixing::Wushuxing;
        float Index = 0.0f;
        bool Wushimianyi = false;
    };
    struct Tianjia {
        std::string Name;
        int32_t Mag = 0;
        int32_t Time = 0;
        bool Chixu = false;
        int32_t Id = 0;
    };

    // ---- The fight. ----
    bool zhandoukaishi = false;  // a fight is running
    bool youxikaishi = false;    // a run is in progress
    bool youxijieshu = false;    // the run has ended
    // The floor whose won fight ends the run (75 in one world, 50 elsewhere).
    int32_t tongguancengshu = 50;
    // The boss schedule of battle fatigue; once set it lasts for the rest of the run.
    bool bosszhan = false;
    // The action order of the current round and the index of the unit whose turn it is
    // (-1 before the first turn of a round).
    std::vector<std::shared_ptr<Shuxing>> xingdongshuxinglist;
    int32_t DQxingdong = -1;
    // The action now ending is a skip; cleared right after that unit's upkeep.
    bool tiaoguoXingdongzhong = false;
    // The enemies fallen in the fight now running. A fallen enemy leaves its side's list
    // (unless it is the last), yet a won fight still pays the gold it carries. Emptied
    // when a fight starts and when one ends.
    std::vector<std::shared_ptr<Shuxing>> zhenwangdiren;

    // ---- The combat log. ----
    std::deque<std::string> messageQueue;  // oldest line first
    std::string zdtext;                    // the lines joined for the label
    engine::Ref<engine::Text> zhandoutext;

    // ---- The end-of-fight panel, the notice and the story panel (set in the scene). ----
    engine::Ref<engine::Object> zhandoujieshubeijing;
    std::vector<engine::Ref<engine::Object>> objlist;  // the panel's buttons
    engine::Ref<engine::Object> tongzhiobj;
    engine::Ref<engine::Text> tongzhitext;
    engine::RoutineHandle xiecheng;  // the running notice
    engine::Ref<engine::Object> gushiobj;
    engine::Ref<engine::Text> gushi;
    engine::Ref<engine::Button> shezhibutton;  // hides the maze map

    // The battle screen's gold texts: the party's, and a lone enemy's.
    engine::Ref<engine::Text> wanjiagoldtext;
    engine::Ref<engine::Text> enemygoldtext;

    // ---- Rounds and the hand-on. ----
    // Starts a round: round-start triggers, formation, order, the round number, then the
    // chain up to the first hero input or the end of the fight.
    void Huihegengxin();
    // Formation: rows by list position, info panels and row labels.
    void Paixu();
    // The order of action of the round.
    std::vector<std::shared_ptr<Shuxing>> Sudupaixu() const;
    // Hands the turn on after `dangqianjichu` acted (null at a round start and after a
    // dead unit's slot).
    void Xiayibuxingdong(const std::shared_ptr<Shuxing>& dangqianjichu);
    // End-of-action upkeep of one unit.
    void Xingdongjieshu(const std::shared_ptr<Shuxing>& jichu);
    void Cdgengxin(const std::shared_ptr<Shuxing>& jichu);
    void Zhandoubuffgengxin(const std::shared_ptr<Shuxing>& jichu);
    // (no enemy alive, no hero alive); both may hold.
    std::pair<bool, bool> Jianceshengli() const;
    void Huihejieshu();
    void Zhandoupilao(const std::shared_ptr<Shuxing>& jichu);
    // The skip button of a hero.
    void Tiaoguohuihe(const std::shared_ptr<Shuxing>& jichu);
    // The attack button of a hero.
    void Putonggongji(const std::shared_ptr<Shuxing>& jichu);

    // ---- Normal attack and enemy turn. ----
    // True when the attack was made (the turn has then been handed on).
    bool Gongji(const std::shared_ptr<Shuxing>& jichu);
    void Enemyatk(const std::shared_ptr<Shuxing>& jichu);

    // ---- End of a fight. ----
    void Jiance(bool shengli, bool shibai);
    void Zhandoujieshugengxin(const std::shared_ptr<Shuxing>& jichu);
    void Zhandoujieshuquanjugengxin();
    void Buffqingkong(const std::shared_ptr<Shuxing>& jichu);
    void Cdchongzhi(const std::shared_ptr<Shuxing>& jichu);
    void Shuzhichongzhi(const std::shared_ptr<Shuxing>& jichu);
    // Drops of the killed unit `jichu` for its killer (may be null); a killed enemy's
    // gold waits for the victory among the fallen.
    void Zhandoudiaoluo(const std::shared_ptr<Shuxing>& jichu, const std::shared_ptr<Shuxing>& Gongjizhe);
    // Builds the end panel for hero `jichu` (or none); `jiesuan` keeps only the
    // settlement button.
    void Chuangjianzhandoujieshubutton(bool jiesuan, const std::shared_ptr<Shuxing>& jichu);

    // The tip popup, set in the scene: its panel (closed by its own close button) and
    // its text.
    engine::Ref<engine::Object> Tishibeijingobj;
    engine::Ref<engine::Text> Tishitext;
    // Tells the player `s` in the tip popup, replacing the text it shows. Only for no
    // unit (messages outside a fight) or a hero: an enemy's refusals stay silent.
    void Xianshitishi(std::string_view s, const std::shared_ptr<Shuxing>& jichu);

    // ---- Run-clear rewards. ----
    using Tongguanlei = ::Tongguanlei;
    // The settlement of a won run: the clear counted, the bundle granted and shown with
    // its doubling button, the first-clear unlocks and the clear records.
    void Tongguanjiesuan();
    // The bundle of the current world, mode and difficulty. In normal mode it also raises
    // the world's best difficulty and draws the treasure kind.
    Tongguanlei Tongguanshuju();
    // Grants the bundle: only counts above 0, and a treasure only of a real id.
    void Fafangjiangli(const Tongguanlei& jieshouzhi);
    // The reward text with every count × `beilv`; grants nothing.
    std::string Tongguanwenben(const Tongguanlei& jieshouzhi, int32_t beilv) const;
    // The doubling button `anniu`: grants the bundle again for a rewarded video, or at
    // once once today's videos reached the daily limit.
    void Guanggaofanbei(const Tongguanlei& jieshouzhi, engine::Object* anniu);
    // The first-clear unlocks of the home world by its best difficulty, with their text.
    void Yuanshishijieshoutong();
    std::string Shoutongwenben() const;

    // The "选择技能" button of the last end-of-fight panel built, which opens the learn
    // window; none until a panel is built.
    engine::Ref<engine::Button> Xuanjinengbutton;

    // ---- Log and notices. ----
    void Wenbengengxin(std::string_view s);
    void Wenbenqingkong();
    // Shows the notice for 3 s; a new notice restarts the 3 s.
    void Youxitongzhi();
    // Mana labels of the battle skill buttons.
    void Jinengxiaohao();

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;

private:
    // The turn of a living unit: a hero gets its buttons and the chain returns, an enemy
    // plays its turn, a controlled enemy passes.
    void Kaishixingdong(const std::shared_ptr<Shuxing>& u);
    // Spends one extra action of `jichu` when it holds one and the turn has not played
    // the most it may.
    bool Yongewaixingdong(Shuxing& jichu);
    // The same unit acts again without upkeep: a hero keeps its buttons (false: the chain
    // returns), an enemy plays another turn. True when that turn handed on, which is then
    // the caller's to carry out.
    bool Zaicixingdong(const std::shared_ptr<Shuxing>& jichu);
    // Decides the fight as a defeat when no unit of either side is alive.
    bool Shuangfangquanmie();
    void Qingchujieshuanniu();
    // Runs Jiance when a side is wiped out; true when the fight was decided.
    bool Panding();
    engine::Routine Tongzhi();

    // The extra actions played in the turn now running. The enemy playing one, whose
    // hand-on returns to the loop that started it, and whether that hand-on came.
    int32_t ewaixingdongshu = 0;
    std::shared_ptr<Shuxing> ewaixingdongzhe;
    bool ewaixingdongjieshu = false;
};
