#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Expleixing.h"
#include "core/Fanhuishuju.h"
#include "core/Mubiao.h"
#include "core/SX.h"
#include "core/Tianfu.h"
#include "effects/Chufa.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class GameData;
class Shuxing;

// The 21 heroes: their base attributes, growth per training level and innate talent
// texts, and the roster rules of a slot (unlocking, training experience, level-ups,
// researched talent levels, the hero sheet). None of its operations saves.
class Renwujichushuxingscripts : public engine::Manager<Renwujichushuxingscripts> {
public:
    static constexpr const char* HostName = "GameManager";
    // Every attribute trains towards this before its first level.
    static constexpr int64_t kChushijingyanshangxian = 200;

    // One hero's base attributes.
    class Renwuzidian {
    public:
        int32_t ID = 0;
        std::string Name;
        int32_t HP = 0;
        int32_t MP = 0;
        int32_t ATK = 0;
        int32_t MAG = 0;
        int32_t DEF = 0;
        int32_t RES = 0;
        int32_t HPH = 0;
        int32_t MPH = 0;
        int32_t Hjct = 0;
        int32_t Fsct = 0;
        int32_t Speed = 0;
        std::string Miaoshu;

        Renwuzidian() = default;
        Renwuzidian(int32_t id, std::string name, int32_t hp, int32_t mp, int32_t atk, int32_t mag,
                    int32_t def, int32_t res, int32_t hph, int32_t mph, int32_t hjct, int32_t fsct,
                    int32_t speed, std::string miaoshu);
        Renwuzidian Fuzhi() const { return *this; }
    };

    // One hero's growth per training level, in the order of the attributes above.
    class Chengzhang {
    public:
        float chp = 0.0f;
        float cmp = 0.0f;
        float catk = 0.0f;
        float cmag = 0.0f;
        float cdef = 0.0f;
        float cres = 0.0f;
        float chph = 0.0f;
        float cmph = 0.0f;
        float chjct = 0.0f;
        float cfsct = 0.0f;
        float cspeed = 0.0f;

        Chengzhang() = default;
        Chengzhang(float chp_, float cmp_, float catk_, float cmag_, float cdef_, float cres_, float chph_,
                   float cmph_, float chjct_, float cfsct_, float cspeed_);
    };

    // Read-only catalogues built from Renwubiao, keyed by hero id in ascending order.
    engine::OrderedMap<int32_t, Renwuzidian> renwuzidian;
    engine::OrderedMap<int32_t, Chengzhang> chengzhangzidian;
    engine::OrderedMap<int32_t, std::string> tianfumiaoshuzidian;

    // The hero sheet, set in the scene.
    engine::Ref<engine::Text> chakanshuxingtext;
    engine::Ref<engine::Text> miaoshutext;
    engine::Ref<engine::Image> tp;
    // Set in the scene: the hero row template (its button at "按钮Button", the caption at
    // "按钮Button/名称Text") and the container of the start-adventure rows.
    engine::Ref<engine::Object> hangmuban;
    engine::Ref<engine::Object> kaishimaoxiancontent;
    // The start-adventure rows, in creation order.
    std::vector<engine::Ref<engine::Object>> kaishimaoxianobjliebiao;
    // The adventurers' guild, set in the scene: the button that opens the roster, the
    // sheet's back button that closes it, and the container of the roster rows.
    engine::Ref<engine::Button> maoxianzhegonghuibutton;
    engine::Ref<engine::Button> fanhuibutton;
    engine::Ref<engine::Object> xuanzecontent;
    // Held for the scene; no code binds or reads them.
    engine::Ref<engine::Button> kaishimaoxianfanhuibutton;
    engine::Ref<engine::Object> content;
    // The roster rows, in creation order.
    std::vector<engine::Ref<engine::Object>> xuanzeobjliebiao;

    Renwujichushuxingscripts();

    // The value of one attribute of a hero (kinds Hp .. Speed): the trained growth plus
    // the base plus the extra points, each part cut toward zero. 0 for another kind or
    // a hero the catalogue lacks (with a warning).
    int64_t Shuxingzhi(const SX& sx, Expleixing shuxing) const;

    // Adds training experience to every record of the hero in the current slot, then
    // levels the hero up. A kind outside the enum adds nothing.
    void Zengjiajingyan(int32_t id, int64_t shuzhi, Expleixing zengjialeixing);
    // Turns experience into levels, attribute by attribute, for the first record of the
    // hero in the current slot.
    void Jianceshengji(int32_t id);
    // Unlocks a hero in `cundang` (none: the current slot): an existing record is marked
    // unlocked and its exclusive-skill level rises by one; otherwise a new record is
    // appended with the start values.
    void Jiesuojuese(int32_t id, GameData* cundang = nullptr);
    // The starting heroes of a new slot, by its home world.
    void Chushijuese(GameData* cundang);
    // Refreshes every hero's display name in the current slot from the catalogue.
    void Dingyijuese();
    // The current slot's roster becomes copies of `data`.
    void Duqushuju(const std::vector<SX>& data);
    // The four needs and their regeneration at their start values.
    static void Chushihuashuzhi(SX& sx);
    // Records a researched talent level in the current slot: a copy is appended when the
    // hero has no entry for that ability; an existing entry takes the higher of the two
    // levels. Answers the stored entry (valid until the list next changes), so that a
    // caller that raises the level raises the slot's record.
    Tianfu& Tianfujiancha(const Tianfu& tianfu);
    // The value lines of the hero's researched talents.
    std::string Miaoshujiancha(int32_t id) const;
    // Fills the hero sheet for the first record of the hero in the current slot.
    void Shuxingjisuan(int32_t id);
    // Opens the guild's roster. The guild button hides while the roster shows: a second
    // press would add a second set of rows to the first.
    void Chakanmaoxianzhegonghui();
    // Adds one row per unlocked hero of the current slot, in roster order, whose click
    // fills the hero sheet. Rows built earlier stay; Xiaohui removes them.
    void Xuanzexinjian();
    // Closes the roster: its rows go, the last first, and the sheet is blanked; the
    // guild button shows again.
    void Xiaohui();
    // Rebuilds the hero buttons of the run choice: one row per unlocked hero of the
    // current slot, in roster order, whose click adds the hero to the run.
    void Kaishimaoxianxinjian();
    // Destroys the start-adventure rows, the last first.
    void KaishimaoxianXiaohui();

    // The heroes' talents on the effect bus: the answer of this source for one trigger.
    virtual Fanhuishuju Tianfujineng(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                     const Mubiao& mubiao);

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;

private:
    static SX* Chazhaojuese(std::vector<SX>& list, int32_t id);
    // The start values of extra points and needs that unlocking and new slots share.
    static void Chushiewai(SX& sx);
};
