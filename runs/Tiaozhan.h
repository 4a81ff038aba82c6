#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "runs/Tiaozhanchufa.h"
#include "runs/Tiaozhanjiangli.h"
#include "runs/Tiaozhanleixing.h"
#include "runs/Tiaozhanneirong.h"

class GameData;
class Shuxing;

// The challenges: the table and its rewards, what the active ones do to a run, and the
// screens that switch them and claim their rewards.
class Tiaozhan : public engine::Manager<Tiaozhan> {
public:
    static constexpr const char* HostName = "GameManager";

    // Set in the scene: the town's button that opens the challenge list (the run choice
    // hides it once the difficulty panel opens), the list window with its content area
    // and bonus text, and the detail window with its text.
    engine::Ref<engine::Object> tiaozhanbuttonobj;
    engine::Ref<engine::Object> tiaozhanmoshibeijing;
    engine::Ref<engine::Object> tiaozhancontent;
    engine::Ref<engine::Text> tiaozhanjiachengtext;
    engine::Ref<engine::Object> tiaozhanshuomingjiemian;
    engine::Ref<engine::Text> tiaozhanshuomingtext;

    // Made by the screens: the list's challenge buttons, "禁用挑战", the detail window's
    // "激活挑战" and its reward tiles.
    std::vector<engine::Ref<engine::Object>> objlist;
    engine::Ref<engine::Object> Jinyongtiaozhanbuttonobj;
    engine::Ref<engine::Object> jihuotiaozhanbutton;
    std::vector<engine::Ref<engine::Object>> jiangliobjlist;

    // The challenge table (challenge id to its row) and the reward kinds. Callers get
    // copies of their rows, never the rows.
    engine::OrderedMap<int32_t, Tiaozhanneirong> tiaozhanzidian;
    engine::OrderedMap<int32_t, Tiaozhanneirong::Jianglilei> jianglizidian;

    void Awake() override;
    void Start() override;

    // --- the table and the rewards -----------------------------------------------------
    // The key a saved reward is matched by across table changes: kind and difficulty.
    static std::string GetFixedKey(const Tiaozhanjiangli& jiangli);
    // Gives `cundang` (none: the live slot) a copy of the table's first challenge of kind
    // `leixing`, unless the slot holds a challenge of that kind already. No save.
    void Jiesuotiaozhan(Tiaozhanleixing leixing, GameData* cundang = nullptr);
    // Brings the live slot's saved challenges in line with the challenge table, each time
    // a slot becomes the current one: unknown ids go, texts, triggers and worlds are the
    // table's, rewards are the table's with the saved states of the same key, and a table
    // challenge the slot lacks is appended.
    virtual void Dingyitiaozhan();
    // Grants one reward by its kind. No save.
    void Fafangjiangli(const Tiaozhanjiangli& jiangli);
    // The text that describes one reward.
    std::string Xianshijianglimiaoshu(const Tiaozhanjiangli& jiangli) const;
    // The player taps `jiangli`, a reward of the saved challenge `tiaozhan` (both in the
    // live slot's list): a tip tells the outcome; an earned reward is granted once.
    void Lingqujiangli(const Tiaozhanjiangli& jiangli, const Tiaozhanneirong& tiaozhan);
    // The number of challenges a settlement now counts: the active ones, none in a portal
    // fight. The settlement's factor and the run-clear bundle's increase both come from it.
    int32_t Jiesuantiaozhanshu() const;
    // The challenge settlement of a won run: marks the active challenges cleared and their
    // rewards up to the run's difficulty earned, grants the permanent ones, and answers the
    // reward factor, 1 plus a tenth per active challenge. No save.
    virtual float Tiaozhanjiesuan();

    // --- effects in a run --------------------------------------------------------------
    // Clears the run-wide challenge effects of the live slot: the enemy strikes first and
    // the merchant lock end, and the two random skills are gone.
    void Chongzhitiaozhanxinxi();
    // Lets every active challenge act at the moment `chufa`: on the run's heroes and
    // boss at the run start (no unit), on the new enemy `danwei` when one is created.
    virtual void Chufatiaozhan(Tiaozhanchufa chufa, Shuxing* danwei);
    void Chufatiaozhan(Tiaozhanchufa chufa, Shuxing& danwei) { Chufatiaozhan(chufa, &danwei); }
    // A tenth per active challenge; with `zhujiemian` the list window's bonus text too.
    float Jisuanjiacheng(bool zhujiemian);

    // --- the screens -------------------------------------------------------------------
    void Dakaitiaozhan();
    void Chuangjiantiaozhan();
    // The detail window of the saved challenge at `weizhi` in the live slot's list, when
    // it still holds the challenge `id` there.
    void Chakantiaozhan(std::size_t weizhi, int32_t id);
    // Switches the saved challenge at `weizhi` (when it still is `id`) on or off; refused
    // while a run is in progress.
    void Jihuotiaozhan(std::size_t weizhi, int32_t id);
    void Jinyongtiaozhan();

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

private:
    // The saved challenge at `weizhi` of the live slot's list, when it is still `id`.
    static Tiaozhanneirong* Zhaotiaozhan(std::size_t weizhi, int32_t id);
    // The place of `tiaozhan` in the live slot's list, or the list's size when it is not
    // one of its elements.
    static std::size_t Weizhi(const Tiaozhanneirong& tiaozhan);
    void Tiaozhanxiaoguo(int32_t id, Tiaozhanchufa chufa, Shuxing* danwei);
    void Heianruqin();
    void Zhizhihujia();
    void Mimishiyankaishi();
    void Mimishiyandiren(Shuxing& danwei);
    void Chuangjianjiangli(const Tiaozhanneirong& tiaozhan, std::size_t weizhi);
};
