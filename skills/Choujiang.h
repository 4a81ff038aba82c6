#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Button.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "runs/Shijie.h"
#include "runs/Shijieleixing.h"
#include "skills/Choujiangjineng.h"
#include "skills/Jineng.h"

class GameData;

// The lottery manager. It also holds the skill catalogue, built when the component is
// created, which the whole game reads: rows are prototypes, consumers take copies.
//
// A draw action pays crystals of the current world and makes one, up to ten, or every
// affordable draw (at most 100000); each draw yields an item, a permanently owned skill,
// a treasure or a hero. The action writes its result text, refreshes the currency
// display and saves once at its end; the draws themselves never save.
class Choujiang : public engine::Manager<Choujiang> {
public:
    static constexpr int32_t kZuidachouqushu = 100000;
    // The player keeps at least this many owned skills active.
    static constexpr int32_t kZuishaojihuo = 25;
    // Rows of the owned list built per frame.
    static constexpr int32_t kMeizhenhangshu = 15;

    // Every skill by id, in ascending id order; empty until the component is created.
    // Names do not identify skills (two rows may share one), so there is no lookup by
    // name. Read rows, never change them: take a copy to give, offer or store a skill.
    engine::OrderedMap<int32_t, Jineng> quanjineng;

    // A copy of the row, or nothing (with a warning) for an id the catalogue lacks.
    std::optional<Jineng> Huoqujineng(int32_t id) const;
    // The row itself, for reading (a level cap, a draw mode); nullptr with a warning
    // for an id the catalogue lacks.
    const Jineng* Chazhaojineng(int32_t id) const;

    // --- the lottery ---------------------------------------------------------------
    int32_t choujiangxiaohaoid = 0;        // the draw cost's item: the world's crystal
    int32_t choujiangxiaohaoshuliang = 1;  // crystals per draw
    std::string choujiangt;                // result text of the current action
    int32_t wupinshuliang = 0;
    int32_t jinengshuliang = 0;
    int32_t baowushuliang = 0;
    int32_t yingxiongshuliang = 0;
    std::vector<int32_t> intlist;            // skill candidates of one draw
    std::vector<int32_t> wupinhuancunlist;   // the item pool
    std::vector<int32_t> jinenghuancunlist;  // skill candidates of one draw-all batch
    std::unordered_set<int32_t> yongyoujinengIdSet;

    // The world table's row of a world, or nothing for a world without one. The world
    // table's component wires itself here; with nothing wired no world has a row, so the
    // cost is gold (Wupinid::Jinbi) and the hero outcome has no candidates.
    std::function<std::optional<Shijie>(Shijieleixing)> shijiechaxun;

    // Set in the scene.
    engine::Ref<engine::Text> cjt;
    engine::Ref<engine::Text> choujiangbiaotitext;
    engine::Ref<engine::Button> danchoubutton;
    engine::Ref<engine::Button> shilianchoubutton;
    engine::Ref<engine::Button> yijianchouqubutton;
    engine::Ref<engine::Button> jinengbutton;
    engine::Ref<engine::Button> jihuobutton;
    engine::Ref<engine::Button> fanhuibutton;

    // Each time a slot becomes the current one: the cost follows its world, and so does
    // the item pool, which is refilled at the next draw.
    void Shezhichoujiang();
    // One draw action: index 1 one draw, 10 up to ten; otherwise quanbuchouqu draws all.
    // Any other combination pays and draws nothing but still refreshes and saves.
    void Kaishichoujiang(int32_t index, bool quanbuchouqu);
    // One draw. In a draw-all batch (yijianchouqu) no result line is written; useCache
    // lets the skill outcome pick from the batch cache.
    void Choujiangneirong(bool yijianchouqu, bool useCache);
    // k draws of one action, made exactly as k calls of Choujiangneirong make them, but
    // sharing what every draw reads (see Pici): the draws of a draw-all come at the cost
    // of the draws themselves. The item adds refresh the display once, at the end.
    void Lianchou(int64_t k, bool yijianchouqu, bool useCache);
    // The batch cache of skill candidates and the set of owned ids it is tested against.
    void GoujianJinengCache();
    void Chouzhongwupin(bool yijianchouqu);
    void Chouzhongbaowu(bool yijianchouqu);
    // The hero outcome among `kechouqujuese`; answers its result line.
    std::string Chouzhongyingxiong(const std::vector<int32_t>& kechouqujuese);

    // --- owned skills ----------------------------------------------------------------
    int32_t dangqianjineng = 0;  // owned-list index of the skill in the skill view
    int32_t jihuojinengshuliang = 0;
    // Set in the scene: the count text, the skill view with its text, the activation
    // button's object, the list's content area and its row template (children
    // "宝物技能名称Text", "宝物数量技能激活Text" and "查看Button").
    engine::Ref<engine::Text> jihuoshuliangt;
    engine::Ref<engine::Object> chakanobj;
    engine::Ref<engine::Object> jihuoobj;
    engine::Ref<engine::Text> chakant;
    engine::Ref<engine::Object> content;
    engine::Ref<engine::Object> hangmuban;
    // The rows in the list area and the state texts of the owned-skill rows.
    std::vector<engine::Ref<engine::Object>> objlist;
    std::vector<engine::Ref<engine::Text>> tlist;
    // Set in the scene: the detail window of the list area (treasures, masteries) and its
    // text.
    engine::Ref<engine::Object> chakanbaowuobj;
    engine::Ref<engine::Text> chakanbaowut;

    // The one way to add or raise an owned skill of `cundang` (none: the current slot):
    // an owned one gains `level` duplicates; a new one is appended with `jihuo` and no
    // duplicates, unless `baoliushuliang` carries `level` over as its count (records
    // handed over from old saves keep the duplicates they had). Does not save.
    void Tianjiayongjiujineng(int32_t id, int32_t level, bool jihuo, GameData* cundang = nullptr,
                              bool baoliushuliang = false);
    // The owned-skills button: lists the owned skills, 15 rows per frame.
    void Xinjianjineng();
    engine::Routine Jinengyanchi();
    // The view button of row `index`.
    void Chakanjinengshuxing(int32_t index);
    // Recounts the active owned skills and rewrites the count text.
    void Shuliangjisuan();
    // The activation button: toggles the skill in the view, keeping at least 25 active.
    void Jihuojineng();
    // Clears the list area.
    void Xiaohui();
    bool Liebiaojianlizhong() const { return jinengxiecheng.IsRunning(); }

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Awake() override;
    void Start() override;

private:
    struct Pici;

    // Whether the skill row may come out of a draw now, ownership tested by `yongyou`.
    bool Kechouqu(const Jineng& row, Shijieleixing shijie, const std::function<bool(int32_t)>& yongyou) const;
    void Tianchongwupinchi(Shijieleixing shijie);
    // Empties the list area without stopping the owned-list routine (which calls it).
    void Qingkongliebiao();
    void Choujiangneirong(Pici& pici, bool yijianchouqu, bool useCache);
    void Chouzhongwupin(Pici& pici, bool yijianchouqu);
    void Chouzhongjineng(Pici& pici, bool yijianchouqu, bool useCache);
    void Chouzhongbaowu(Pici& pici, bool yijianchouqu);
    void Chouqujuese(Pici& pici, bool yijianchouqu);
    // The skill grant of a draw: Tianjiayongjiujineng with level 1, inactive, for the
    // action's slot, through the action's index of the owned skills.
    void Huodejineng(Pici& pici, int32_t id);
    std::optional<Shijie> Shijiehang(Shijieleixing shijie) const;
    // Tells the player something outside a fight, in the tip popup.
    void Xianshitishi(const std::string& s);

    engine::RoutineHandle jinengxiecheng;
    // The world the item pool was filled for: a pool follows its world.
    std::optional<Shijieleixing> wupinchishijie;
    // An item outcome found the pool empty during this action.
    bool wupinchikong = false;
};
