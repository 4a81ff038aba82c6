#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Fanhuishuju.h"
#include "core/Kongzhileixing.h"
#include "core/Mubiao.h"
#include "core/Shanghaileixing.h"
#include "core/shuxingleixing.h"
#include "effects/Chufa.h"
#include "engine/Manager.h"
#include "engine/Ref.h"

class Jineng;
class Jinenganniu;
class Shuxing;
class Zhuangtai;
struct Zhuangtaicanshu;
namespace engine {
class Button;
class Object;
class Text;
class Transform;
}  // namespace engine

// Active skill casts; on the effect bus, the trigger-time side of the hybrid skills.
//
// The class has a member named Jineng (the cast), so inside it the skill record is
// always written ::Jineng.
class Zhudongjineng : public engine::Manager<Zhudongjineng> {
public:
    static constexpr const char* HostName = "GameManager";

    // A skill of this id is never cast.
    static constexpr int32_t kBukeshifangid = 999;

    // One chosen target of a cast and the results its case produced on it.
    struct Mubiaojieguo {
        std::shared_ptr<Shuxing> mubiao;
        std::vector<Fanhuishuju> jieguo;
    };
    using Mubiaoliebiao = std::vector<Mubiaojieguo>;
    // A per-target step of a case: what it did to the target, or nothing to record.
    using Danci = std::function<std::optional<Fanhuishuju>(const std::shared_ptr<Shuxing>&)>;

    // The state of one cast, made fresh by every call (a cast may run inside another
    // one: a hand-on plays enemy turns, a hybrid skill recasts on a trigger). Cases read
    // it, compute with the operations below and may clear the three flags or set the
    // extra log text.
    struct Shifang {
        std::shared_ptr<Shuxing> jichu;            // the caster
        std::shared_ptr<::Jineng> jineng;          // the skill cast
        std::shared_ptr<Jinenganniu> jinenganniu;  // the button pressed, or none
        bool Zhudongshiyong = true;                // an active use, not a triggered recast
        bool jieshuhuihe = true;                   // the cast ends the caster's action
        bool xiaohaofali = true;                   // pay the mana cost at the end
        bool zengjiacd = true;                     // start the cooldown at the end
        bool tiaoguo = false;                      // the case gave up
        bool xianshiwenben = true;                 // write the log line at the end
        bool gongjixiaoguo = false;                // the skill's attack-effect flag, kept at the head
        int32_t jinengdengji = 0;                  // the level, capped by the catalogue row
        float jinengxiaoguojiacheng = 0.0f;        // the effect bonus Gongshi scales by
        int32_t gongjicishu = 1;                   // hits per target
        int32_t xiaohao = 0;                       // the mana cost
        Mubiaoliebiao mubiaoliebiao;               // the targets, in the order they were chosen
        Fanhuishuju jieguo;                        // the merged result, made by the tail
        std::string ewaiwenben;                    // added to the log line after the name

        // jinengdengji and jinengxiaoguojiacheng from the skill and the caster as they
        // stand; the hybrid skills' trigger-time side computes with the same two.
        void Dengjijiacheng();
        // The standard skill value with the cast's effect bonus.
        int64_t Gongshi(int64_t shuzhi, int64_t xishushuzhi, float ewaijinengxiaoguo = 1.0f,
                        float ewaixishujiacheng = 1.0f) const;
        float Gailv(float baifenbi) const;
        int64_t Teshuzhi(int64_t shuzhi) const;
        int64_t Shiyingjiacheng() const;
        ::Shanghaileixing Shiyingshanghai() const;
        // The case gives up: no log, no mana, no cooldown, no hand-on; the caster keeps
        // its turn and the cast answers false.
        void Weixingdong();
        // The same, telling a hero why (the case's refusal text).
        void Weixingdong(std::string_view tishi);
        // Duocigongji over this cast's targets and hits.
        void Duocigongji(const Danci& danci);

        // ---- The effect steps every case is written with; C is the caster. ----
        // A hit from C with the skill's critical and attack-effect flags; perxiuzheng is
        // added to the critical chance, perqxiuzheng to the critical multiplier.
        Fanhuishuju Daji(Shuxing& mubiao, int64_t shuzhi, ::Shanghaileixing leixing, float perxiuzheng = 0.0f,
                         float perqxiuzheng = 0.0f) const;
        // The same hit that can never be critical.
        Fanhuishuju Pudaji(Shuxing& mubiao, int64_t shuzhi, ::Shanghaileixing leixing) const;
        // A new status on `u` from C; blank fields are filled from the catalogue when it
        // is added. Every status a case adds goes through here.
        void Tianjiabuff(Shuxing& u, Zhuangtaicanshu canshu) const;
        // A status counted in stacks: it lasts until spent.
        void Cengshu(Shuxing& u, int32_t id, int64_t mag, bool kequsan = true) const;
        // A status that runs out after `time` turns and shows them.
        void Huihe(Shuxing& u, int32_t id, int64_t mag, int64_t time) const;
        // Temporary changes for the rest of the fight, bonuses applied: a flat amount
        // and a fraction of the current value (rates take the fraction itself).
        void Tisheng(Shuxing& u, ::shuxingleixing leixing, int64_t shuzhi, float baifenbi = 0.0f) const;
        void Jiangdi(Shuxing& u, ::shuxingleixing leixing, int64_t shuzhi, float baifenbi = 0.0f) const;
        // A stun (or freeze) with chance factor `gailv` against the target's resistance.
        void Kongzhi(Shuxing& mubiao, float gailv, int64_t time,
                     ::Kongzhileixing leixing = ::Kongzhileixing::Xuanyun) const;
        // A shield on C that the fight's end clears, with C's shield bonus.
        void Hudun(int64_t shuzhi, int64_t time) const;
        // A heal of hit points as a healing effect.
        Fanhuishuju Zhiliao(Shuxing& u, int64_t shuzhi) const;

        // What a per-target effect gives back from its damage steps: none without damage,
        // the one result, or several merged.
        static std::optional<Fanhuishuju> Hebing(const std::vector<Fanhuishuju>& jieguo);
        // The commonest per-target effect, at every hit on every target: a hit of `shuzhi`
        // of `leixing`, then `ewai` on the target, which may append the results of further
        // damage steps to the hit's.
        using Ewai = std::function<void(Shuxing& mubiao, std::vector<Fanhuishuju>& jieguo)>;
        void Meiciji(int64_t shuzhi, ::Shanghaileixing leixing, const Ewai& ewai = {});
        // A per-target effect without damage, at every hit on every target.
        void Meici(const std::function<void(Shuxing& mubiao)>& xiaoguo);
        // A per-target effect once for each chosen target, however many hits the cast
        // has, recording nothing. Each target is held while it is reached: an effect may
        // take it off its side's list.
        void Meigemubiao(const std::function<void(Shuxing& mubiao)>& xiaoguo) const;

        // The first status of an id on a unit, held as a shared record: a hit in between
        // may add, remove or reorder the unit's statuses. None when it has none.
        static std::shared_ptr<::Zhuangtai> Shouge(const Shuxing& u, int32_t id);
        // The first status of an id holding at least `zhishao` stacks; none without one.
        static std::shared_ptr<::Zhuangtai> Shouge(const Shuxing& u, int32_t id, int64_t zhishao);
        // Its stacks: 0 without it.
        static int64_t Cengshuliang(const std::shared_ptr<::Zhuangtai>& z);
        // Its stacks become 0; the status engine clears it when its clear rule says so.
        static void Qingling(const std::shared_ptr<::Zhuangtai>& z);
        // A float product as an amount, truncated toward zero as every amount is.
        static int64_t Zhi(float v);
        // k percent as a float fraction: (T + 20) / 100 is Bi(T + 20).
        static float Bi(int64_t k);
        // k percent of m in single precision, truncated: the tables' ⌊(T + k) / 100 × m⌋.
        static int64_t Baifen(int64_t k, int64_t m);
        // k times an amount in single precision, truncated: the tables' ⌊0.55 × MAG⌋.
        static int64_t Bei(float k, int64_t x);
        // The mana a case takes from C on top of the skill's cost: `yao`, but never below 0
        // nor more than C holds less the cost the cast still has to pay, so a hit or
        // shield counts only mana that was there and the cost is paid in full.
        int64_t Kequfali(int64_t yao) const;
        // The amount Gongshi(a·L + b, ⌊k × MAG⌋), or of ATK for a skill that scales with
        // attack; Suan reads the caster's stats when it is called.
        struct Liang {
            int64_t a = 0, b = 0;
            float k = 0.0f;
            bool gongji = false;
        };
        int64_t Suan(const Liang& l) const;
    };

    // Casts one active skill of `jichu`: the skill of the button `jinenganniu`, or
    // `chuanrujineng` when no button is given. `Zhudongshiyong` marks a use from a button
    // or an enemy's turn (refusals, mana, cooldown and the hand-on apply); otherwise the
    // cast is a triggered recast. True when the cast was made and ended the unit's
    // action (a recast that is made also answers true); a refused or abandoned cast
    // answers false.
    virtual bool Jineng(const std::shared_ptr<Jinenganniu>& jinenganniu,
                        const std::shared_ptr<Shuxing>& jichu, const std::shared_ptr<::Jineng>& chuanrujineng,
                        bool Zhudongshiyong);

    // Runs the trigger-time part of the hybrid skills of `jichu` (only `gudingjineng`
    // when given) that listen to the trigger.
    virtual Fanhuishuju Zhudongbeidong(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                       const Mubiao& mubiao = {}, bool yichujineng = false,
                                       ::Jineng* gudingjineng = nullptr);

    // Calls `danci` on each target, in target order, max(gongjicishu, 1) times in a row
    // and keeps every result it gives with that target. The count is bounded like the
    // normal attack's hits, so a count a save file blew up cannot hang a fight.
    static void Duocigongji(Mubiaoliebiao& mubiaoliebiao, int32_t gongjicishu, const Danci& danci);

    // Writes `s` on the button's charge label, if the button has one; `baoliu` keeps the
    // label through the next fight start.
    static void Anniuwenben(const std::shared_ptr<Jinenganniu>& jinenganniu, std::string_view s, bool baoliu);

    // ---- The special choice panel that some skills fill. ----
    // Destroys the panel's choice buttons, last first.
    void Qingchuteshujineng();
    // One new choice button, first in the panel and listed with the others; its label is
    // empty and nothing is bound yet. Empty handles without the template or the panel.
    struct Teshuanniu {
        engine::Ref<engine::Button> anniu;
        engine::Ref<engine::Text> wenben;
        engine::Transform* juxing = nullptr;  // the new object's rectangle; use it at once
        engine::Ref<engine::Object> obj;
    };
    Teshuanniu Chuangjianteshujineng();
    // Sizes the panel's content to its buttons.
    void Shezhicontent();
    // Clears the panel and shows it, for a new set of choices.
    void Dakaiteshujineng();
    // Clears the panel and hides it. A hand-on and a fight's end do it before they act:
    // the choices offered belong to the turn that offered them.
    void Guanbiteshujineng();

    // What a choice button of the panel holds to decide whether its press may act: its
    // caster, weakly (a fight's end may drop the unit), and the opening of the panel it
    // was made in.
    struct Xuanzeshouwei {
        std::weak_ptr<Shuxing> jichu;
        uint64_t dakai = 0;
    };
    using Xuanze = std::function<void(const std::shared_ptr<Shuxing>& jichu)>;
    // The guard of a button made now, in the panel as it stands, for `jichu`.
    Xuanzeshouwei Shouwei(const std::shared_ptr<Shuxing>& jichu) const;
    // The caster when the press may act: the panel has not been cleared since the button
    // was made, no choice of that opening has acted yet, a fight runs and the caster is
    // alive and the unit whose turn it is. The opening then counts as answered, so of
    // all its buttons one acts, once, even when several presses come before the frame
    // removes them. None otherwise.
    std::shared_ptr<Shuxing> Xuanzekeyong(const Xuanzeshouwei& shouwei);
    // Binds `xuanze` to a choice button just made, through the guard above. `xuanze`
    // gets the caster and holds the cast's values by value.
    void Bangdingxuanze(const Teshuanniu& anniu, const std::shared_ptr<Shuxing>& jichu, Xuanze xuanze);

protected:
    // The case of the cast skill's id. False when the id has none; the cast then gives
    // up as for a skill not learned.
    virtual bool Jinengfenpai(Shifang& shifang);

private:
    // Counts the ends of the panel's openings (each clearing, each choice that acted): a
    // button made before the last one belongs to an opening that is over.
    uint64_t teshudakai = 0;

    // After the case: the attack triggers, the log line and, for an active use, the
    // daily task, mana, cooldown, status text and hand-on. Answers the cast's result.
    bool Jieshu(Shifang& shifang);
};
