/*
 * Runs how units gain skills: it fills a unit's pool for the run, draws random offers from it, and
 * turns a click on an offer into a new skill, a level or a replacement. Shuaxinjineng draws and
 * has Xinjianxuexijineng build the entries; their listeners lead to Tianjiajineng or, when the
 * list is full, through the replace window to Tihuanjineng, and both draw again afterwards. The
 * refresh count, the one-key flag and the windows are shared by all heroes, while pool, offers and
 * entries belong to the unit. The pool has to be filled before a draw can offer anything.
 */
#include "skills/SkillClass.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <unordered_set>
#include <utility>

#include "battle/Zhandou.h"
#include "battle/Zhudongjineng.h"
#include "core/Baohejisuan.h"
#include "core/Changanrenwuwenben.h"
#include "core/GameData.h"
#include "core/Jisuan.h"
#include "core/ListExtensions.h"
#include "core/Player.h"
#include "core/Playershuxing.h"
#include "core/Renwuid.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "core/Wenjian.h"
#include "daily/Meirirenwu.h"
#include "effects/Beidong.h"
#include "engine/Format.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Num.h"
#include "engine/Scene.h"
#include "runs/Duorenzhandou.h"
#include "runs/Nanduxuanze.h"
#include "skills/Choujiang.h"
#include "skills/Jineng.h"
#include "skills/Jinenganniu.h"

namespace {

using Jinengliebiao = SkillClass::Jinengliebiao;

// Limits of the active list, which also holds the hybrid skills. The learn window uses the first
// one directly, because its offers are the player's.
constexpr int32_t kWanjiazhudongshangxian = 5;
constexpr int32_t kQitazhudongshangxian = 20;

// A hybrid skill answers false here, so throughout the code below it is stored, capped and given a
// button like an active one.
bool Shibeidong(const Jineng& jineng) {
    return jineng.Beidong == Jinengzhudongbeidong::Beidong;
}

// The list a skill of that kind belongs to.
Jinengliebiao& Liebiao(Shuxing& jichu, const Jineng& jineng) {
    return Shibeidong(jineng) ? jichu.Beidongjinenglist : jichu.Zhudongjinenglist;
}

// How many records that list may hold: passives up to the unit's places, other skills
// up to 5 for the player's units and 20 for any other.
std::size_t Shangxian(const Shuxing& jichu, const Jineng& jineng) {
    // A negative number of places is raised to 0 before the cast; converted as it stands, it would
    // become a huge unsigned limit and the list would never count as full.
    if (Shibeidong(jineng)) return static_cast<std::size_t>(std::max(jichu.beidongshangxian, 0));
    return static_cast<std::size_t>(jichu.Wanjia ? kWanjiazhudongshangxian : kQitazhudongshangxian);
}

// Null records are skipped and the first match wins. The result shares ownership, so the record
// outlives its removal from the list while a caller still holds it.
std::shared_ptr<Jineng> Zhaojineng(const Jinengliebiao& list, int32_t id) {
    for (const auto& jineng : list)
        if (jineng != nullptr && jineng->Id == id) return jineng;
    return nullptr;
}

// The run pool keeps the level a skill has reached, so that it is offered again at it.
void Tongbuchi(Shuxing& jichu, int32_t id, int32_t level) {
    // A skill that is not in the pool is passed over silently, as with a unit whose pool is empty.
    // Call this before a draw, since Shuaxinjineng compares the pool's level with the cap.
    if (const auto chi = Zhaojineng(jichu.jinengzidian, id)) chi->Level = level;
}

// A learning (Xuexijineng) or a level (Shengjijineng) told to the passive skills, then
// to the trigger-time side of the hybrid skills, for that skill alone.
void Tongzhi(Chufa chufa, const std::shared_ptr<Shuxing>& jichu, bool yichujineng, Jineng* jineng) {
    // With yichujineng true the same trigger means that the effect of a learning is being taken
    // back; Tihuanjineng uses that for the skill it removes. Either dispatcher may be absent, and
    // the other is still told.
    if (Beidong* beidong = Beidong::Instance())
        beidong->Chufabeidong(chufa, jichu, Mubiao{}, yichujineng, jineng);
    if (Zhudongjineng* zhudong = Zhudongjineng::Instance())
        zhudong->Zhudongbeidong(chufa, jichu, Mubiao{}, yichujineng, jineng);
}

// These small helpers accept a null object and a path that finds nothing, so a window with a
// missing part loses that part instead of stopping the learning behind it.
engine::Text* Wenben(engine::Object* obj, std::string_view path) {
    return obj == nullptr ? nullptr : obj->FindComponent<engine::Text>(path);
}

engine::Button* Anniu(engine::Object* obj, std::string_view path) {
    return obj == nullptr ? nullptr : obj->FindComponent<engine::Button>(path);
}

void Xiewenben(engine::Object* obj, std::string_view path, const std::string& text) {
    if (engine::Text* t = Wenben(obj, path)) t->text = text;
}

void Chicun(engine::Object* obj, float w, float h) {
    if (obj != nullptr) obj->GetTransform().SetSizeDelta({w, h});
}

// The refresh count is shared, but each hero has a button of its own to show it. Only the given
// unit's label is rewritten; another hero's is brought up to date when Dakaichuangkou opens for
// that hero.
void Shuaxinanniuwenben(const Shuxing& jichu, int32_t shuaxin) {
    Xiewenben(jichu.Shuaxincishuobj.Get(), "按钮Button/名称Text",
              engine::Format::Compose("刷新{0}", shuaxin));
}

// Goes from last to first and skips references whose object is already gone. The list is emptied
// even when there is no current scene, so callers can start counting entries from 0 again.
void Xiaohuiliebiao(std::vector<engine::Ref<engine::Object>>& list) {
    engine::Scene* scene = engine::Scene::Current();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (engine::Object* obj = it->Get(); obj != nullptr && scene != nullptr) scene->Destroy(obj);
    list.clear();
}

// One of a hero's two buttons in the learn window, made from the shared button template
// the first time the window opens for that hero: named, placed and first in the window.
engine::Object* Chuangkouanniu(engine::Object* chuangkou, const char* name, engine::Vec2 weizhi,
                               std::function<void()> dianji) {
    Wenjian* wenjian = Wenjian::Instance();
    engine::Object* muban = wenjian != nullptr ? wenjian->anniu.Get() : nullptr;
    engine::Scene* scene = engine::Scene::Current();
    // On null the unit's reference stays empty, and Dakaichuangkou, which creates the button only
    // when that reference is empty, tries again at the next opening.
    if (muban == nullptr || chuangkou == nullptr || scene == nullptr) return nullptr;
    engine::Object* obj = scene->Instantiate(*muban, chuangkou);
    obj->name = name;
    if (engine::Button* button = Anniu(obj, "按钮Button")) button->onClick.AddListener(std::move(dianji));
    obj->GetTransform().SetAnchoredPosition(weizhi);
    obj->SetAsFirstSibling();
    return obj;
}

// Shows or hides a unit's entries and its two buttons in the learn window.
void Xianshichuangkou(Shuxing& jichu, bool xianshi) {
    // Only visibility changes. A hidden hero's entries keep their objects and listeners, so the
    // same offers come back when that hero is opened again.
    for (const auto& obj : jichu.xuexijinengobjliebiao)
        if (engine::Object* o = obj.Get()) o->SetActive(xianshi);
    if (engine::Object* o = jichu.Shuaxincishuobj.Get()) o->SetActive(xianshi);
    if (engine::Object* o = jichu.Tiaoguoxuanzeobj.Get()) o->SetActive(xianshi);
}

// Marks a skill bound to the unit itself. Callers that add a "+n" suffix add it after this call,
// so that it stands behind the closing colour tag.
std::string Lanse(const std::string& name) {
    return "<color=#173DC5>" + name + "</color>";
}

// The first open skill task on this skill, when the slot has daily tasks.
const Renwu* Jinengrenwu(const GameData& cundang, int32_t id) {
    if (!cundang.Jiesuomeirirenwu) return nullptr;
    for (const Renwu& renwu : cundang.renwulist) {
        // The kind test has to stay first: the last condition reads through renwu.Jineng, which is
        // only looked at for skill tasks. The returned pointer refers into the save's own list, so
        // use it at once and do not keep it across changes to that list.
        if (Meirirenwu::Shijinengrenwu(renwu) && !renwu.Yiwancheng && renwu.Jineng->Id == id) return &renwu;
    }
    return nullptr;
}

}  // namespace

// --- learning, upgrading and replacing ---------------------------------------------

std::shared_ptr<Jineng> SkillClass::Tianjiajineng(const std::shared_ptr<Shuxing>& jichu,
                                                  const std::shared_ptr<Jineng>& jineng, int32_t level,
                                                  int32_t xuexicishu, int32_t xiaohaoshuaxinshu,
                                                  bool buxiaohaojinengdian, bool bukeshengji) {
    // Without a unit or a skill nothing is charged or changed, and the caller gets back the record
    // it passed.
    if (jineng == nullptr || jichu == nullptr) return jineng;
    Shuxing& u = *jichu;
    // This can only set the mark. Passing false leaves a record that is already marked as it was.
    if (bukeshengji) jineng->Bukeshengji = true;

    // Too few refreshes for even one charge reduces the request to a single free learning. With 3
    // refreshes and a cost of 7, n is 1 and nothing is taken; with 21 and a request for 3, each
    // round takes 7 and the count ends at 0.
    const int32_t n = shuaxin < xiaohaoshuaxinshu ? 1 : xuexicishu;
    const bool koushuaxin = n > 1 && xiaohaoshuaxinshu > 0;
    std::shared_ptr<Jineng> jieguo = jineng;
    int32_t xuexishu = 0;  // learnings and levels actually made
    for (int32_t ci = 0; ci < n; ++ci) {
        if (koushuaxin) shuaxin -= xiaohaoshuaxinshu;
        Shuaxinanniuwenben(u, shuaxin);
        // The list is searched anew in each round, so one call can learn and then upgrade. Three
        // rounds at level 1 on an unowned skill at Level 0, with a free place, add it at Level 1
        // and then raise it to 2 and 3, with one Xuexijineng and two Shengjijineng notices.
        Jinengliebiao& list = Liebiao(u, *jineng);
        const std::size_t shangxian = Shangxian(u, *jineng);

        if (const std::shared_ptr<Jineng> r = Zhaojineng(list, jineng->Id)) {
            // The unit's own record rises, whatever record the caller handed in: a copy
            // of an owned skill, or a pool record that a restored run keeps apart.
            r->Level += level;
            Tongbuchi(u, r->Id, r->Level);
            const std::vector<Shuxingzengjia> zengjia = r->Zengjiashuxingzhonglei;
            // An upgrade applies the gains once for each level added, without the first-level
            // exception of a new skill: level 2 on an owned record means two rounds of gains.
            for (int32_t k = 0; k < level; ++k)
                for (const Shuxingzengjia& z : zengjia)
                    Xuexijinengzengjiashuxing(z.Leixing, u, z.Shuzhi, z.Baifenbi);
            if (u.Wanjia && !buxiaohaojinengdian) u.Jinengdian -= 1;
            // Offers and the learn window are the player's: an enemy's learning leaves
            // the hero's offers and window as they are.
            if (u.Wanjia) {
                // The draw follows the pool update on purpose. A skill that has just reached its
                // cap is then seen as finished and drops out of the new offers.
                Shuaxinjineng(jichu, false);
                Guanbichuangkou(jichu);
            }
            Tongzhi(Chufa::Shengjijineng, jichu, false, r.get());
            jieguo = r;
            ++xuexishu;
        } else {
            // A record that already stands higher keeps its level. The gains below follow the
            // level argument and not the record: learning at level 3 applies them twice, at level
            // 1 not at all, because the first level carries none.
            if (jineng->Level < level) jineng->Level = level;
            if (level >= 1) {
                const std::vector<Shuxingzengjia> zengjia = jineng->Zengjiashuxingzhonglei;
                for (int32_t k = 0; k < level - 1; ++k)
                    for (const Shuxingzengjia& z : zengjia)
                        Xuexijinengzengjiashuxing(z.Leixing, u, z.Shuzhi, z.Baifenbi);
            }
            if (list.size() < shangxian) {
                // The record enters its list, and a hybrid the trigger list too, before the notice
                // goes out. The trigger-time side walks that second list, so a notice sent earlier
                // would miss the new hybrid.
                list.push_back(jineng);
                Tongbuchi(u, jineng->Id, jineng->Level);
                if (jineng->Beidong == Jinengzhudongbeidong::Zhudongbeidong)
                    u.Zhudongbeidongjineng.push_back(jineng);
                Tongzhi(Chufa::Xuexijineng, jichu, false, jineng.get());
                // Passives have no battle button, so only an active or hybrid skill calls for a
                // rebuild. Upgrades skip it, since the record behind the existing button is the
                // one that rose.
                if (u.Wanjia && !Shibeidong(*jineng)) Chongjianjineng(jichu);
                if (!buxiaohaojinengdian) u.Jinengdian -= 1;
                if (u.Wanjia) {
                    Shuaxinjineng(jichu, false);
                    Guanbichuangkou(jichu);
                }
                jieguo = jineng;
                ++xuexishu;
            } else if (u.Wanjia) {
                // With a count of 1 and a cost of 0, the window opened from here makes one plain
                // replacement and takes no refreshes. No learning is counted until the player
                // picks the skill to give up.
                Xinjiantihuanchuangkou(list, jineng, jichu, 1, 0);
            }
        }
        u.Shuxinggengxin();
    }
    // Opening the replace window is no learning; a replacement, once made, reports itself.
    if (u.Wanjia && xuexishu > 0) {
        // One report covers all rounds with their total, so three levels made in one click arrive
        // as a count of 3 and not as three reports.
        if (Meirirenwu* renwu = Meirirenwu::Instance()) renwu->Teshujinengjiance(*jieguo, true, xuexishu);
    }
    return jieguo;
}

void SkillClass::Xuexijinengzengjiashuxing(shuxingleixing leixing, Shuxing& jichu, int64_t shuzhi,
                                           float baifenbi) {
    // Kinds 0 (no attribute) and 28 (lifesteal) are not raised by skill levels.
    const auto zhonglei = static_cast<int32_t>(leixing);
    // The test relies on the enum's numeric order, with Hp as the lowest kind accepted and
    // Shuxingchengzhanglv as the highest. A kind added outside that span would be ignored here
    // without any message.
    if (zhonglei < static_cast<int32_t>(shuxingleixing::Hp) ||
        zhonglei > static_cast<int32_t>(shuxingleixing::Shuxingchengzhanglv))
        return;
    // Single precision, as every rate product; the saturating conversion keeps an
    // overflowing product at the end of the range it left.
    const int64_t liang =
        shuzhi == 0 ? 0 : engine::TruncToInt64(static_cast<float>(shuzhi) * jichu.shuxingchengzhanglv);
    jichu.Biandongshuxing(leixing, liang, baifenbi, true, 1, false, false);
}

void SkillClass::Xinjiantihuanchuangkou(Jinengliebiao& list, const std::shared_ptr<Jineng>& jineng,
                                        const std::shared_ptr<Shuxing>& jichu, int32_t shengjicishu,
                                        int32_t xiaohaoshuaxinshu) {
    if (jineng == nullptr || jichu == nullptr) return;
    // The entries find the list again through the unit when clicked, so no entry holds
    // a reference into a unit that may be gone by then.
    Jinengliebiao Shuxing::*chengyuan = nullptr;
    // The two lists are told apart by address. A caller therefore has to pass the unit's own list
    // by reference; a copy with the same contents matches neither and ends in the warning below.
    if (&list == &jichu->Zhudongjinenglist) chengyuan = &Shuxing::Zhudongjinenglist;
    if (&list == &jichu->Beidongjinenglist) chengyuan = &Shuxing::Beidongjinenglist;
    if (chengyuan == nullptr) {
        engine::Log::Warning(
            "SkillClass: the replace window opens only over a unit's active or passive list");
        return;
    }
    // Entries of an earlier opening go first. They hold the skill offered at that time, and a
    // click on one of them would put in the wrong skill.
    Xiaohui();
    if (engine::Object* beijing = tihuanbeijing.Get()) beijing->SetActive(true);
    engine::Object* muban = tihuanjinengmuban.Get();
    engine::Object* rongqi = content.Get();
    engine::Scene* scene = engine::Scene::Current();
    if (muban == nullptr || rongqi == nullptr || scene == nullptr) return;

    const Jinengliebiao jiu = list;
    const std::weak_ptr<Shuxing> danwei = jichu;
    for (const std::shared_ptr<Jineng>& a : jiu) {
        // A skill marked Buketihuan gets no entry, so the player cannot give it up. If all of them
        // are marked, the window opens with no entries.
        if (a == nullptr || a->Buketihuan) continue;
        engine::Object* obj = scene->Instantiate(*muban, rongqi);
        obj->name = a->Name;
        Xiewenben(obj, "替换技能button/名称Text", a->Name);
        if (engine::Button* button = Anniu(obj, "替换技能button")) {
            // The listener shares ownership of both skills but holds the unit weakly. An entry
            // therefore does not keep a finished unit alive, and a click after the unit is gone
            // does nothing.
            button->onClick.AddListener([danwei, chengyuan, a, jineng, shengjicishu, xiaohaoshuaxinshu] {
                const std::shared_ptr<Shuxing> u = danwei.lock();
                SkillClass* skill = Instance();
                if (u == nullptr || skill == nullptr) return;
                skill->Tihuanjineng((*u).*chengyuan, a, jineng, u, shengjicishu, xiaohaoshuaxinshu);
            });
        }
        objliebiao.emplace_back(obj);
        const auto m = static_cast<int32_t>(objliebiao.size()) - 1;
        // Three columns at x -200, 0 and 200, with rows 140 apart starting at -120. The fifth
        // entry has m = 4, so it sits in column 1 of row 1, at (0, -260).
        obj->GetTransform().SetAnchoredPosition(
            {static_cast<float>((m % 3) * 200 - 200), static_cast<float>((m / 3) * -140 - 120)});
        const auto shu = static_cast<int32_t>(objliebiao.size());
        // The height follows the number of rows once there are more than five entries: seven need
        // (6 / 3) x 140 + 140 = 420.
        Chicun(rongqi, 0.0f, shu <= 5 ? 300.0f : static_cast<float>(((shu - 1) / 3) * 140 + 140));
    }
}

// Puts newSkill into the slot of oldSkill, so the list keeps its length and order. oldSkill is
// read again after the slot is overwritten, so pass a pointer of your own and not a reference to
// that slot; the replace window passes the copy its listener captured.
void SkillClass::Tihuanjineng(Jinengliebiao& list, const std::shared_ptr<Jineng>& oldSkill,
                              const std::shared_ptr<Jineng>& newSkill, const std::shared_ptr<Shuxing>& jichu,
                              int32_t shengjicishu, int32_t xiaohaoshuaxinshu) {
    if (oldSkill == nullptr || newSkill == nullptr || jichu == nullptr) return;
    Shuxing& u = *jichu;
    // The search goes by id and not by pointer, so a restored or copied record of the same skill
    // is still found. If the skill has left the list, the call ends before anything is charged.
    const auto weizhi = std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<Jineng>& j) {
        return j != nullptr && j->Id == oldSkill->Id;
    });
    if (weizhi == list.end()) {
        engine::Log::Warning("SkillClass: the skill to replace is no longer in the list");
        return;
    }

    // The same rule as in Tianjiajineng: a request that cannot pay its charge becomes one
    // replacement without extra levels.
    const int32_t n = shuaxin < xiaohaoshuaxinshu ? 1 : shengjicishu;
    // One charge for the whole replacement, not one per level.
    if (xiaohaoshuaxinshu > 0 && n > 1) {
        shuaxin -= xiaohaoshuaxinshu;
        Shuaxinanniuwenben(u, shuaxin);
    }
    *weizhi = newSkill;
    Tongbuchi(u, newSkill->Id, newSkill->Level);
    // The hybrid list is what the trigger-time side walks: the skill replaced away
    // stops acting there, and a new hybrid starts.
    std::erase_if(u.Zhudongbeidongjineng,
                  [&](const std::shared_ptr<Jineng>& j) { return j == nullptr || j->Id == oldSkill->Id; });
    // The search guards against a second entry for the same id, which would have the trigger-time
    // side meet the skill twice.
    if (newSkill->Beidong == Jinengzhudongbeidong::Zhudongbeidong &&
        Zhaojineng(u.Zhudongbeidongjineng, newSkill->Id) == nullptr)
        u.Zhudongbeidongjineng.push_back(newSkill);
    if (newSkill->Level < 1) newSkill->Level = 1;

    // What learning the old skill had applied is taken back before the new one applies,
    // passives first, then the hybrid side.
    if (Beidong* beidong = Beidong::Instance()) {
        beidong->Chufabeidong(Chufa::Xuexijineng, jichu, Mubiao{}, true, oldSkill.get());
        beidong->Chufabeidong(Chufa::Xuexijineng, jichu, Mubiao{}, false, newSkill.get());
    }
    if (Zhudongjineng* zhudong = Zhudongjineng::Instance()) {
        zhudong->Zhudongbeidong(Chufa::Xuexijineng, jichu, Mubiao{}, true, oldSkill.get());
        zhudong->Zhudongbeidong(Chufa::Xuexijineng, jichu, Mubiao{}, false, newSkill.get());
    }
    u.Jinengdian -= 1;
    if (u.Wanjia) {
        if (Meirirenwu* renwu = Meirirenwu::Instance()) renwu->Teshujinengjiance(*newSkill, true, 1);
    }
    // The new skill is in the list by now, so each call takes the upgrade branch. A count of 1
    // keeps Tianjiajineng from charging refreshes again, and each call spends its own point: n = 3
    // makes one replacement and two levels for three points in all.
    for (int32_t k = 0; k < n - 1; ++k) Tianjiajineng(jichu, newSkill, 1, 1, xiaohaoshuaxinshu, false, false);

    Shuaxinjineng(jichu, false);
    Guanbichuangkou(jichu);
    if (engine::Object* beijing = tihuanbeijing.Get()) beijing->SetActive(false);
    Xiaohui();
    u.Shuxinggengxin();
    // The buttons are rebuilt last, when the list holds the new skill with its extra levels. The
    // rebuild also discards the button that belonged to the old one.
    Chongjianjineng(jichu);
}

void SkillClass::Xiaohui() {
    Xiaohuiliebiao(objliebiao);
}

// Backing out only drops the entries. The swap, its skill point and its refresh charge belong to
// Tihuanjineng, which runs when an entry is clicked.
void SkillClass::Tihuanfanhui() {
    Xiaohui();
}

// --- the run pool and its offers -------------------------------------------------------

void SkillClass::Chushihuajinengliebiao(const std::shared_ptr<Shuxing>& jichu) {
    if (jichu == nullptr) return;
    Shuxing& u = *jichu;
    // The old pool goes first, so a second call replaces it and does not add to it. Without the
    // skill catalogue the unit is left with an empty pool and later draws offer nothing.
    u.jinengzidian.clear();
    const Choujiang* choujiang = Choujiang::Instance();
    if (choujiang == nullptr) return;
    const GameData& cundang = Save::Dangqiancundang();
    const Nanduxuanze* nandu = Nanduxuanze::Instance();
    const Moshi moshi = nandu != nullptr ? nandu->dangqianmoshi : Moshi::Changgui;

    // Each pool row becomes a separate shared record. Names, bonuses and levels changed during the
    // run stay with this unit and do not reach the catalogue.
    auto jiaru = [&u](Jineng jineng) {
        u.jinengzidian.push_back(std::make_shared<Jineng>(std::move(jineng)));
    };
    auto yijiesuo = [&cundang](int32_t id) {
        return std::any_of(cundang.Jueselist.begin(), cundang.Jueselist.end(),
                           [id](const SX& sx) { return sx.ID == id && sx.yijiesuo; });
    };

    if (moshi == Moshi::hunluankongjian) {
        // This mode draws on the whole catalogue and not on the owned skills. Skills bound to no
        // hero (-1) always enter, bound ones only if their hero is unlocked, and enemy skills are
        // left out.
        for (const auto& [id, row] : choujiang->quanjineng) {
            if (row.Difangjineng) continue;
            Jineng jineng = row.Fuzhi();
            jineng.Juwaishengji = 0;
            const int32_t zhuanshu = jineng.Zhuanshujineng;
            if (zhuanshu == u.Id) jineng.Name = Lanse(jineng.Name);
            if (zhuanshu != -1) {
                if (!yijiesuo(zhuanshu)) continue;
                // Their skills spend what only they hold: hero 8 alone has a bullet
                // capacity, hero 9 alone a heat capacity.
                if ((zhuanshu == Renwuid::Xialuo || zhuanshu == Renwuid::Jin) && zhuanshu != u.Id) continue;
            }
            jiaru(std::move(jineng));
        }
        return;
    }

    if (moshi == Moshi::yuanshikongjian) {
        // This mode takes only owned skills that are switched on and sets their extra upgrades to
        // 0, so the copies collected in the save give no bonus here.
        for (const Choujiangjineng& owned : cundang.Jinenglist) {
            if (!owned.Jihuo) continue;
            std::optional<Jineng> jineng = choujiang->Huoqujineng(owned.Id);
            if (!jineng || jineng->Difangjineng) continue;
            jineng->Juwaishengji = 0;
            if (jineng->Zhuanshujineng == u.Id) jineng->Name = Lanse(jineng->Name);
            jiaru(std::move(*jineng));
        }
        return;
    }

    for (const Choujiangjineng& owned : cundang.Jinenglist) {
        if (!owned.Jihuo) continue;
        std::optional<Jineng> jineng = choujiang->Huoqujineng(owned.Id);
        if (!jineng || jineng->Difangjineng) continue;
        // The owned count becomes the extra upgrade level and shows in the name: a count of 3 adds
        // "+3", a count of 0 adds nothing. Chongjianjineng cuts the name at the plus sign for the
        // battle button.
        jineng->Juwaishengji = owned.Shuliang;
        if (owned.Shuliang >= 1) jineng->Name += "+" + std::to_string(owned.Shuliang);
        jiaru(std::move(*jineng));
    }
    const SX* sx = nullptr;
    for (const SX& juese : cundang.Jueselist) {
        if (juese.ID == u.Id) {
            sx = &juese;
            break;
        }
    }
    for (const auto& [id, row] : choujiang->quanjineng) {
        if (row.Zhuanshujineng != u.Id || row.Difangjineng) continue;
        Jineng jineng = row.Fuzhi();
        // A hero's own skills take their extra upgrades from that hero's level in the save.
        // Without a save entry for the hero, the catalogue row's own value stays.
        if (sx != nullptr) jineng.Juwaishengji = sx->level;
        jineng.Name = Lanse(jineng.Name);
        if (jineng.Juwaishengji > 0) jineng.Name += "+" + std::to_string(jineng.Juwaishengji);
        jiaru(std::move(jineng));
    }
}

// Makes a new random draw for the unit. A manual refresh needs a skill point to spend; the
// automatic draws after a learning or at the first opening pass false and go ahead without one.
void SkillClass::Shuaxinjineng(const std::shared_ptr<Shuxing>& jichu, bool shoudongshuaxin) {
    if (jichu == nullptr) return;
    Shuxing& u = *jichu;
    if (shoudongshuaxin && u.Jinengdian <= 0) return;

    std::unordered_set<int32_t> yongyou;
    for (const Jinengliebiao* list : {&u.Zhudongjinenglist, &u.Beidongjinenglist})
        for (const auto& jineng : *list)
            if (jineng != nullptr) yongyou.insert(jineng->Id);

    Jinengliebiao houxuan;
    for (const auto& chi : u.jinengzidian) {
        if (chi == nullptr) continue;
        // Owned skills below their cap stay offerable (as upgrades).
        chi->Kexuexi = !(chi->Level >= chi->Dengjishangxian && yongyou.contains(chi->Id));
        if (chi->Kexuexi) houxuan.push_back(chi);
    }
    // Shuffling the candidates and keeping the first k gives a random draw in which no pool record
    // comes up twice.
    ListExtensions::Shuffle(houxuan);
    // The comparison is made in 64 bits and held at 0 or more: 30 candidates at 3 per draw give 3,
    // 2 candidates give 2, and a negative draw size gives 0 instead of a huge resize.
    const auto k = static_cast<int32_t>(
        std::clamp<int64_t>(std::min<int64_t>(static_cast<int64_t>(houxuan.size()), u.Dancishuaxinjinengshu),
                            0, std::numeric_limits<int32_t>::max()));
    houxuan.resize(static_cast<std::size_t>(k));
    // The shared field holds the latest draw of any hero, the unit's field its own.
    // Shezhiyijianxuexi rebuilds from the unit's field.
    kexuexijineng = houxuan;
    u.kexuexijineng = houxuan;
    Xinjianxuexijineng(jichu, houxuan, k);
}

void SkillClass::Shuaxin(const std::shared_ptr<Shuxing>& jichu) {
    if (shuaxin <= 0) {
        if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xianshitishi("刷新次数不足", nullptr);
        return;
    }
    Shuaxinjineng(jichu, true);
    // Spent even when the unit had no skill point and nothing was drawn.
    shuaxin -= 1;
    if (jichu != nullptr) Shuaxinanniuwenben(*jichu, shuaxin);
}

void SkillClass::Dakaichuangkou(const std::shared_ptr<Shuxing>& jichu) {
    if (jichu == nullptr) return;
    Shuxing& u = *jichu;
    // Remembers which hero the window is open for. It is locked before use and does not keep the
    // unit alive; the one-key toggle reads it to find the offers to rebuild.
    DQwanjia = jichu;
    Zhandou* zhandou = Zhandou::Instance();
    if (u.Jinengdian <= 1 && zhandou != nullptr) {
        if (engine::Button* button = zhandou->Xuanjinengbutton.Get()) button->interactable = false;
    }
    if (engine::Toggle* toggle = yijianxuexitoggle.Get())
        toggle->GetObject()->SetActive(Save::Dangqiancundang().Jiesuoyijianxuexi);
    // The hero's own button stops responding while the window is open. Guanbichuangkou enables it
    // again, so every way out of the window has to pass through there.
    if (engine::Button* button = u.Xuanjinengbutton.Get()) button->enabled = false;

    engine::Object* chuangkou = Xuanzejinengbeijing.Get();
    const std::weak_ptr<Shuxing> danwei = jichu;
    // Created once for each hero and then reused. The listener looks up SkillClass and the unit at
    // the time of the press, so it does nothing if either has gone.
    if (u.Shuaxincishuobj.Get() == nullptr) {
        u.Shuaxincishuobj = Chuangkouanniu(chuangkou, "刷新", {260.0f, -710.0f}, [danwei] {
            const std::shared_ptr<Shuxing> dang = danwei.lock();
            if (SkillClass* skill = Instance(); skill != nullptr && dang != nullptr) skill->Shuaxin(dang);
        });
    }
    Shuaxinanniuwenben(u, shuaxin);
    if (u.Tiaoguoxuanzeobj.Get() == nullptr) {
        u.Tiaoguoxuanzeobj = Chuangkouanniu(chuangkou, "返回", {-260.0f, -710.0f}, [danwei] {
            const std::shared_ptr<Shuxing> dang = danwei.lock();
            if (SkillClass* skill = Instance(); skill != nullptr && dang != nullptr)
                skill->Guanbichuangkou(dang);
        });
        Xiewenben(u.Tiaoguoxuanzeobj.Get(), "按钮Button/名称Text", "返回");
    }

    if (chuangkou != nullptr) chuangkou->SetActive(true);
    // Entries left from the last visit are shown again. Closing and reopening the window therefore
    // cannot be used as a free refresh; a draw happens only when there are no entries.
    if (u.xuexijinengobjliebiao.empty()) Shuaxinjineng(jichu, false);

    // Every hero keeps its own entries and its own refresh and back buttons in the one
    // window, at the same places: only the opened hero's show, so only they take presses.
    if (Player* player = Player::Instance()) {
        for (const auto& qita : player->shuxinglist)
            if (qita != nullptr && qita != jichu) Xianshichuangkou(*qita, false);
    }
    Xianshichuangkou(u, true);
}

void SkillClass::Xinjianjinengmiaoshu(const std::shared_ptr<Shuxing>& /*jichu*/, bool /*zhudong*/) {}

void SkillClass::Guanbichuangkou(const std::shared_ptr<Shuxing>& jichu) {
    // A null unit is allowed: the shared window is still hidden, and no button is touched.
    if (jichu != nullptr) {
        if (engine::Button* button = jichu->Xuanjinengbutton.Get()) {
            // The two switches are independent. The button is always enabled again after the
            // window, but with no points left it is also made non-interactable.
            button->enabled = true;
            if (jichu->Jinengdian <= 0) button->interactable = false;
        }
        // Opening with the last point locked the end panel's button; closing without
        // learning leaves the point, so the button takes clicks again.
        if (Zhandou* zhandou = Zhandou::Instance(); zhandou != nullptr && jichu->Jinengdian > 0) {
            if (engine::Button* button = zhandou->Xuanjinengbutton.Get()) button->interactable = true;
        }
    }
    if (engine::Object* chuangkou = Xuanzejinengbeijing.Get()) chuangkou->SetActive(false);
}

void SkillClass::Shezhiyijianxuexi(bool isOn) {
    yijianxuexibool = isOn;
    // Start calls this before any hero has been opened. Then only the flag and, when the toggle is
    // off, the label change; the cost text has to wait for a unit, because the cost depends on its
    // pool.
    const std::shared_ptr<Shuxing> dang = DQwanjia.lock();
    if (isOn) {
        if (dang != nullptr && yijianxuexitext.Get() != nullptr)
            yijianxuexitext->text =
                engine::Format::Compose("1技能点消耗{0}刷新\n一键学习技能\n", dancixiaohao(*dang));
    } else if (yijianxuexitext.Get() != nullptr) {
        yijianxuexitext->text = "消耗刷新次数\n一键学习技能";
    }
    // The opened hero's own offers: the offers drawn last may be another hero's.
    if (dang != nullptr) {
        // The same offers are built again without a draw. The rebuild is needed because each entry
        // fixes its label, count and cost when it is made, so the old ones would still act on the
        // previous setting.
        const Jinengliebiao offers = dang->kexuexijineng;
        Xinjianxuexijineng(dang, offers, static_cast<int32_t>(offers.size()));
    }
}

// The refresh price of one skill point in one-key learning: the pool size divided by the skills
// per draw, rounded down, plus 1. A pool of 20 at 3 per draw costs 6 + 1 = 7. The result is at
// least 1, which shijixuexishu relies on when it divides by it.
int32_t SkillClass::dancixiaohao(const Shuxing& jichu) {
    if (jichu.Dancishuaxinjinengshu <= 0) return 1;
    const auto chi = static_cast<int64_t>(jichu.jinengzidian.size());
    return static_cast<int32_t>(chi / jichu.Dancishuaxinjinengshu + 1);
}

// Takes the smallest of the points held, the levels left and the refreshes affordable. With 5
// points, an owned skill at 8 of 10 and 40 refreshes at 7 each, that is min(5, 2, 5) = 2. With
// fewer refreshes than one charge it returns 0, which Tianjiajineng and Tihuanjineng turn into a
// single free step.
int32_t SkillClass::shijixuexishu(const Shuxing& jichu, const Jineng& jineng, const Jineng* yongyou) const {
    const int64_t d = dancixiaohao(jichu);
    // A skill not owned may still carry a level from an earlier learning (one replaced
    // away keeps it): the count stops where that level reaches the cap.
    const int64_t dengji = yongyou != nullptr
                               ? int64_t{jineng.Dengjishangxian} - yongyou->Level
                               : int64_t{jineng.Dengjishangxian} - std::max(jineng.Level, 1) + 1;
    return Baohejisuan::Int32(std::min({int64_t{jichu.Jinengdian}, dengji, shuaxin / d}));
}

void SkillClass::Xinjianxuexijineng(const std::shared_ptr<Shuxing>& jichu, const Jinengliebiao& list,
                                    int32_t shuliang) {
    if (jichu == nullptr) return;
    Shuxing& u = *jichu;
    // The unit's old entries go before the object checks, so a missing template leaves no outdated
    // offers that could still be clicked.
    Xiaohuiliebiao(u.xuexijinengobjliebiao);
    engine::Object* muban = xuexijinengmuban.Get();
    engine::Object* rongqi = xuexijinengcontent.Get();
    engine::Scene* scene = engine::Scene::Current();
    if (muban == nullptr || rongqi == nullptr || scene == nullptr) return;

    const GameData& cundang = Save::Dangqiancundang();
    const float h = shuliang < 5 ? 100.0f : 60.0f;
    const std::weak_ptr<Shuxing> danwei = jichu;
    // Bounds the loop by both the list and the requested number, and a negative number builds
    // nothing.
    const std::size_t shu = std::min(list.size(), static_cast<std::size_t>(std::max(shuliang, 0)));
    for (std::size_t i = 0; i < shu; ++i) {
        const std::shared_ptr<Jineng>& s = list[i];
        if (s == nullptr) continue;
        engine::Object* obj = scene->Instantiate(*muban, rongqi);
        obj->name = s->Name;
        Xiewenben(obj, "技能文本text", s->Name);

        const bool beidong = Shibeidong(*s);
        const Jinengliebiao& L = beidong ? u.Beidongjinenglist : u.Zhudongjinenglist;
        const std::shared_ptr<Jineng> o = Zhaojineng(L, s->Id);
        const std::size_t c = beidong ? static_cast<std::size_t>(std::max(u.beidongshangxian, 0))
                                      : static_cast<std::size_t>(kWanjiazhudongshangxian);

        // The task icon is only ever switched on here, when an open task names this skill.
        // Otherwise the entry keeps whatever state the template gives it.
        if (engine::Object* tubiao = obj->Find("长按任务图标Image")) {
            const Changanrenwuwenben* changan = tubiao->GetComponent<Changanrenwuwenben>();
            const Renwu* renwu = Jinengrenwu(cundang, s->Id);
            if (changan != nullptr && changan->renwumubiao.Get() != nullptr && renwu != nullptr) {
                tubiao->SetActive(true);
                changan->renwumubiao->text =
                    engine::Format::Compose("{0}\n已完成{1}/{2}", Meirirenwu::Renwumiaoshu(*renwu),
                                            renwu->Dangqianjindu, renwu->Jindushangxian);
            }
        }

        Chicun(obj->Find("技能文本text"), 375.0f, h);
        Chicun(obj->Find("选择button"), 120.0f, h);
        Chicun(obj->Find("技能说明button"), 120.0f, h);

        std::string biaoqian;
        std::function<void()> dianji;
        const bool man = L.size() >= c;
        // One-key mode needs at least two points, since with one it could do no more than a plain
        // learning. In plain mode the count is 1 and the cost 0, so neither learning nor replacing
        // takes refreshes.
        const bool yijian = yijianxuexibool && u.Jinengdian >= 2;
        const int32_t cishu = yijian ? shijixuexishu(u, *s, o.get()) : 1;
        const int32_t xiaohao = yijian ? dancixiaohao(u) : 0;
        // A full list only blocks skills the unit does not own. An owned one needs no new place,
        // so it still gets the upgrade button.
        if (man && o == nullptr) {
            biaoqian = yijian ? "一键替换" : "替换技能";
            Jinengliebiao Shuxing::*chengyuan =
                beidong ? &Shuxing::Beidongjinenglist : &Shuxing::Zhudongjinenglist;
            // The listener keeps a pointer to the list member and not the list itself, and applies
            // it to the unit found at the click. That yields the unit's real list, which the
            // replace window needs to recognise it by address.
            dianji = [danwei, s, chengyuan, cishu, xiaohao] {
                const std::shared_ptr<Shuxing> dang = danwei.lock();
                SkillClass* skill = Instance();
                if (dang != nullptr && skill != nullptr)
                    skill->Xinjiantihuanchuangkou((*dang).*chengyuan, s, dang, cishu, xiaohao);
            };
        } else {
            if (o != nullptr)
                biaoqian = yijian ? "<color=#AE22B0>一键升级</color>" : "<color=#AE22B0>升级技能</color>";
            else
                biaoqian = yijian ? "一键学习" : "学习技能";
            dianji = [danwei, s, cishu, xiaohao] {
                const std::shared_ptr<Shuxing> dang = danwei.lock();
                SkillClass* skill = Instance();
                if (dang != nullptr && skill != nullptr)
                    skill->Tianjiajineng(dang, s, 1, cishu, xiaohao, false, false);
            };
        }
        Xiewenben(obj, "选择button/Text", biaoqian);
        if (engine::Button* button = Anniu(obj, "选择button")) button->onClick.AddListener(dianji);
        if (engine::Button* button = Anniu(obj, "技能说明button")) {
            button->onClick.AddListener([danwei, s] {
                SkillClass* skill = Instance();
                // The unit may be null by now, which does no harm: the description is made from
                // the skill alone, and the listener keeps that skill alive.
                if (skill != nullptr) skill->Shuxingshuomingchuangkou(danwei.lock(), *s);
            });
        }

        const auto n = static_cast<int32_t>(u.xuexijinengobjliebiao.size());
        // The spacing depends on the size of the whole draw, so all rows agree. The third of four
        // entries lies at 2 x -140 - 80 = -360, the third of eight at 2 x -80 - 80 = -240.
        obj->GetTransform().SetAnchoredPosition(
            {0.0f, static_cast<float>(shuliang < 5 ? n * -140 - 80 : n * -80 - 80)});
        u.xuexijinengobjliebiao.emplace_back(obj);
        const auto n2 = static_cast<int32_t>(u.xuexijinengobjliebiao.size());
        float gao = 0.0f;
        // The content is at least 560 high and grows only when the rows need it: seven compact
        // rows take 80 x 7 + 80 = 640. Six compact rows or four tall ones come to exactly 560, so
        // there is no jump at the change.
        if (shuliang >= 5)
            gao = n2 < 6 ? 560.0f : static_cast<float>(80 * n2 + 80);
        else
            gao = n2 < 4 ? 560.0f : static_cast<float>(140 * n2);
        Chicun(rongqi, 0.0f, gao);
    }
}

// --- battle buttons ----------------------------------------------------------------------

void SkillClass::Chongjianjineng(const std::shared_ptr<Shuxing>& jichu) {
    if (jichu == nullptr) return;
    Shuxing& u = *jichu;
    const std::shared_ptr<Playershuxing> binding = u.Wanjiazhushuxing.lock();
    engine::Scene* scene = engine::Scene::Current();
    // The hero's button records are matched by their scene object, so they have to be removed
    // while the old object list is still filled. Destroying the buttons first would empty that
    // list and leave dead records in the binding.
    for (auto it = u.Zhudonganniulist.rbegin(); it != u.Zhudonganniulist.rend(); ++it) {
        if (binding == nullptr) break;
        const engine::Ref<engine::Object>& obj = *it;
        std::erase_if(binding->anniuobjlist, [&obj](const std::shared_ptr<Jinenganniu>& anniu) {
            return anniu != nullptr && anniu->Button == obj;
        });
    }
    Xiaohuiliebiao(u.Zhudonganniulist);

    Duorenzhandou* duoren = Duorenzhandou::Instance();
    engine::Object* muban = duoren != nullptr ? duoren->jinenganniumuban.Get() : nullptr;
    engine::Object* rongqi = shifangjinengncontent.Get();
    if (muban != nullptr && rongqi != nullptr && scene != nullptr) {
        const Jinengliebiao jineng = u.Zhudongjinenglist;
        const std::weak_ptr<Shuxing> danwei = jichu;
        for (std::size_t i = 0; i < jineng.size(); ++i) {
            const std::shared_ptr<Jineng>& s = jineng[i];
            if (s == nullptr) continue;
            engine::Object* obj = scene->Instantiate(*muban, rongqi);
            engine::Text* mingcheng = Wenben(obj, "按钮text");
            // The battle button shows the bare name: "火球术+3" becomes "火球术", and a name without a
            // plus sign is kept whole. A coloured name stays well formed, because its suffix comes
            // after the closing tag.
            if (mingcheng != nullptr) mingcheng->text = s->Name.substr(0, s->Name.find('+'));
            auto image = [obj](std::string_view path) { return obj->FindComponent<engine::Image>(path); };
            auto anniu = std::make_shared<Jinenganniu>(s, obj, mingcheng, Wenben(obj, "技能冷却text"),
                                                       Wenben(obj, "法力消耗text"), Wenben(obj, "充能text"),
                                                       image("冷却遮罩"), image("充能上限Image"),
                                                       image("充能上限Image/充能图片Image"), true);
            // The skill is pointed at its newest button here, and each rebuild replaces the link
            // to the one just destroyed.
            s->Jinenganniu = anniu;
            // The button's own listener holds the record: it lives as long as the button.
            if (engine::Button* button = obj->GetComponent<engine::Button>()) {
                button->onClick.AddListener([anniu, danwei] {
                    const std::shared_ptr<Shuxing> dang = danwei.lock();
                    Zhudongjineng* zhudong = Zhudongjineng::Instance();
                    if (dang != nullptr && zhudong != nullptr) zhudong->Jineng(anniu, dang, nullptr, true);
                });
            }
            obj->SetAsFirstSibling();
            // Counting from 1 leaves the top left cell of the three columns empty. The first
            // button has p = 1 and sits at (0, 65), the second at (260, 65), and the third starts
            // the next row at (-260, -40).
            const auto p = static_cast<int32_t>(i) + 1;
            obj->GetTransform().SetAnchoredPosition(
                {static_cast<float>((p % 3 - 1) * 260), static_cast<float>(65 - 105 * (p / 3))});
            if (binding != nullptr) binding->anniuobjlist.push_back(anniu);
            // A new button starts hidden, and nothing in this method shows it again, so after a
            // rebuild the buttons have to be made visible by other code.
            obj->SetActive(false);
            if (s->Jihuojineng == Jihuoxingjineng::Jihuo) {
                if (engine::Text* chongneng = anniu->Chongnengtext.Get()) chongneng->text = "激活";
            }
            anniu->UIgengxin();
            u.Zhudonganniulist.emplace_back(obj);
        }
    }
    const auto n = static_cast<int32_t>(u.Zhudonganniulist.size());
    // The empty first cell explains the 6: the sixth button already opens the third row. Up to
    // five fit in 230, six to eight need 335, and nine begin a fourth row at 440.
    Chicun(rongqi, 0.0f, n < 6 ? 230.0f : static_cast<float>(((n - 6) / 3 + 1) * 105 + 230));
}

// --- descriptions --------------------------------------------------------------------------

std::string SkillClass::Jinengbiaoqianxianshi(const Jineng& jineng) {
    std::string line;
    const bool beidong = Shibeidong(jineng);
    // Targets only matter when several units may stand on a side: a fight of several
    // units on now or possible in this run, or the slot asks for them always.
    const Duorenzhandou* duoren = Duorenzhandou::Instance();
    // Either a group fight in the run or the slot's setting is enough to show targets. Passives
    // never list them, whatever these say.
    const bool duorenzhan = (duoren != nullptr && (duoren->Duorenzhan || duoren->Cunzaiduorenzhan)) ||
                            Save::Dangqiancundang().Xianshiduorenzhanbiaoqian;
    if (duorenzhan && !beidong) {
        line += "目标:";
        const Jisuan* jisuan = Jisuan::Instance();
        for (Gongjimubiao mubiao : jineng.Gongjimubiao) {
            line += "[" + (jisuan != nullptr ? jisuan->Gongjimubiaomingcheng(mubiao) : std::string()) + "]";
        }
        line += "\n";
    }
    if (jineng.Per) line += "[暴击]";
    if (jineng.Gongjixiaoguo) line += "[攻击效果]";
    const std::string lengque = "[冷却" + std::to_string(jineng.Cd) + "回合]";
    if (beidong) {
        line += "[被动技能]";
        // A passive shows its cooldown only if it is marked as using one, while active and hybrid
        // skills always show theirs.
        if (jineng.Beidongjisuanlengque) line += lengque;
    } else {
        line += lengque;
    }
    if (jineng.Kongzhikeyong) line += "[受控制可用]";
    // A cap of 1 is worded as not upgradable, and a cap of 1000000 gets no tag at all. Any other
    // cap is printed as a number.
    if (jineng.Dengjishangxian == 1) {
        line += "[不可升级]";
    } else if (jineng.Dengjishangxian != 1000000) {
        line += "[等级上限" + std::to_string(jineng.Dengjishangxian) + "]";
    }
    return line;
}

void SkillClass::Shuxingshuomingchuangkou(const std::shared_ptr<Shuxing>& /*jichu*/, const Jineng& jineng) {
    // The panel and its text are handled separately, so either may be missing. The tags come
    // first, then the skill's own description on a new line.
    if (engine::Object* beijing = jinengshuomingbeijing.Get()) beijing->SetActive(true);
    if (engine::Text* text = jinengshuomingtext.Get())
        text->text = Jinengbiaoqianxianshi(jineng) + "\n" + jineng.Miaoshu;
}

// --- first frame -----------------------------------------------------------------------------

void SkillClass::Start() {
    if (engine::Button* button = tihuanfanhuibutton.Get()) {
        button->onClick.AddListener([] {
            if (SkillClass* skill = Instance()) skill->Tihuanfanhui();
        });
    }
    if (engine::Toggle* toggle = yijianxuexitoggle.Get()) {
        // The toggle's starting state is applied by hand before the listener is added, because the
        // listener hears only later changes. Without this call the flag and label could disagree
        // with the toggle until its first click.
        Shezhiyijianxuexi(toggle->IsOn());
        toggle->onValueChanged.AddListener([](bool on) {
            if (SkillClass* skill = Instance()) skill->Shezhiyijianxuexi(on);
        });
    }
}

void SkillClass::VisitReferences(engine::ReferenceVisitor& visitor) {
    // Passes the scene references held here to the visitor, single ones and lists alike. A
    // reference left out of this method would not be seen by it.
    visitor(Xuanzejinengbeijing);
    visitor(xuexijinengmuban);
    visitor(xuexijinengcontent);
    visitor(yijianxuexitoggle);
    visitor(yijianxuexitext);
    visitor(tihuanbeijing);
    visitor(tihuanjinengmuban);
    visitor(content);
    visitor(tihuanfanhuibutton);
    visitor(objliebiao);
    visitor(shifangjinengncontent);
    visitor(jinengshuomingbeijing);
    visitor(jinengshuomingtext);
    visitor(Teshujinengbeijing);
    visitor(Teshujinengcontent);
    visitor(Teshuobjlist);
}
