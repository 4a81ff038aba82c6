/*
 * Builds a day's task list, moves and pays its tasks, and draws the panel with the gift boxes.
 * Tasks, activity and claim flags live in the current slot; the component itself holds the fixed
 * catalogue and the handles of what is on screen. Shuaxinmeirirenwu empties the day and fills it
 * again, and progress then arrives through Jisuanrenwuwanchengdu or Teshujinengjiance. The first
 * ends in Jiance, which pays through Wanchengrenwu; the second just moves numbers, so its tasks
 * finish at the next check. Activity gained this way opens the boxes that Lingqulibao pays out,
 * after which the boxes are drawn anew.
 */
#include "daily/Meirirenwu.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "core/Wenjian.h"
#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Format.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Moshi.h"
#include "runs/Nanduxuanze.h"
#include "runs/ShijieLiebiao.h"
#include "skills/Choujiang.h"
#include "skills/Jineng.h"

namespace {

// Research raises these two counters by at most 3 and 7; a file may hold anything.
constexpr int32_t kLibaoshangxian = 3;
constexpr int32_t kRenwujinengshangxian = 7;

// The gift boxes of the day: 3, and one more per research level. The counter is read
// within its research range and never written back, so a damaged file keeps its value.
int32_t Libaoshu(const GameData& cundang) {
    // The result lies between 3 and 6: a stored 2 gives 5 boxes, a stored 9 gives 6 and a stored
    // -4 gives 3.
    return Baohejisuan::Xianzhi<int32_t>(cundang.Libaoshuliang, 0, kLibaoshangxian) + 3;
}

// The activity box i needs: 20 (i + 1), in 64 bits so no index can overflow it.
int64_t Libaomenkan(int32_t index) {
    return 20 * static_cast<int64_t>(index) + 20;
}

// The world crystal box i pays: 2^i, held at the top of the range past 62 doublings.
int64_t Libaojiangli(int32_t index) {
    // Box 0 pays 1, box 3 pays 8. A negative index has to be turned away by the caller, since
    // shifting by it is undefined; Lingqulibao does so before it gets here.
    return index < 63 ? int64_t{1} << index : std::numeric_limits<int64_t>::max();
}

// A skill's name as task texts show it: without its passive mark. The catalogue row
// stays as it is; a skill the catalogue lacks shows the task's own copy.
std::string Renwujinengming(const Jineng& jineng) {
    const Choujiang* choujiang = Choujiang::Instance();
    const Jineng* hang = choujiang != nullptr ? choujiang->quanjineng.Find(jineng.Id) : nullptr;
    std::string name = engine::Format::ReplaceAll(hang != nullptr ? hang->Name : jineng.Name, "(被动)", "");
    // The mark may be typed with ASCII or with full-width brackets, so both spellings are taken
    // out before the ends are trimmed.
    name = engine::Format::ReplaceAll(name, "（被动）", "");
    return engine::Format::Trim(name);
}

// Handles whose object is already gone are passed over. The list is emptied as well, because the
// builders append to it and would otherwise pile new handles on dead ones.
void Xiaohuiliebiao(std::vector<engine::Ref<engine::Object>>& liebiao) {
    for (engine::Ref<engine::Object>& o : liebiao)
        if (engine::Object* obj = o.Get()) obj->Destroy();
    liebiao.clear();
}

void Tishi(std::string_view s) {
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xianshitishi(s, nullptr);
}

// A fixed task starts unlocked at progress 0 with no items and no skill, so activity is all it
// pays.
Renwu Gudingrenwu(Meirirenwuleixing leixing, std::string name, int32_t huoyuedu, int64_t jindushangxian) {
    return Renwu(leixing, std::move(name), true, false, false, huoyuedu, std::nullopt, 0, jindushangxian,
                 nullptr, false);
}

// A hero-exclusive, enemy or toggle skill is never a daily task.
bool Kezuorenwu(const Jineng& jineng) {
    return jineng.Zhuanshujineng == -1 && !jineng.Difangjineng && jineng.Jihuojineng == Jihuoxingjineng::Wu;
}

}  // namespace

// Together the eight rows pay 80 activity (5+5+10+20+5+15+5+15), enough for the boxes up to 80;
// the skill tasks, at 10 apiece, supply the rest.
Meirirenwu::Meirirenwu() {
    using enum Meirirenwuleixing;
    // The target of 100 is never measured: Jiance completes the login kind whatever its progress.
    renwuzidian.Set(Denglu, Gudingrenwu(Denglu, "每日登录", 5, 100));
    renwuzidian.Set(Tongguan1, Gudingrenwu(Tongguan1, "通关主线关卡1次", 5, 1));
    renwuzidian.Set(Tongguan3, Gudingrenwu(Tongguan3, "通关主线关卡3次", 10, 3));
    renwuzidian.Set(Tongguan5, Gudingrenwu(Tongguan5, "通关主线关卡5次", 20, 5));
    renwuzidian.Set(Hunluan1, Gudingrenwu(Hunluan1, "通关混乱空间1次", 5, 1));
    renwuzidian.Set(Hunluan3, Gudingrenwu(Hunluan3, "通关混乱空间3次", 15, 3));
    renwuzidian.Set(Yuanshi1, Gudingrenwu(Yuanshi1, "通关原始空间1次", 5, 1));
    renwuzidian.Set(Yuanshi3, Gudingrenwu(Yuanshi3, "通关原始空间3次", 15, 3));
}

void Meirirenwu::Start() {
    // Bound here rather than in the scene: the button's object is the scene's, the
    // handler this component's.
    const engine::WeakRef<Meirirenwu> self = this;
    if (engine::Object* o = meirirenwuobj.Get()) {
        if (engine::Button* b = o->GetComponent<engine::Button>()) {
            // The listener keeps a weak reference, so a click that comes after this component is
            // gone does nothing.
            b->onClick.AddListener([self] {
                if (Meirirenwu* m = self.Get()) m->Dakaimeirenrenwu();
            });
        }
    }
}

// Progress and unclaimed boxes of the old day are dropped here. Activity must be zeroed before the
// closing check, which pays the login task: a fresh day therefore starts at 5 activity, not 0.
void Meirirenwu::Shuaxinmeirirenwu() {
    GameData& cundang = Save::Dangqiancundang();
    cundang.renwulist.clear();
    cundang.libaolingqu.clear();
    cundang.renwujindu.huoyuedu = 0;
    cundang.renwujindu.Guanggaocishu = 0;

    // Copies go into the slot, so a day's progress never marks the catalogue rows that the next
    // build starts from.
    for (const auto& [leixing, renwu] : renwuzidian)
        if (renwu.Yijiesuo) cundang.renwulist.push_back(renwu.Fuzhi());

    Choujiang* choujiang = Choujiang::Instance();
    std::vector<int32_t> houxuan;
    for (const Choujiangjineng& yongyou : cundang.Jinenglist) {
        const Jineng* jineng = choujiang != nullptr ? choujiang->quanjineng.Find(yongyou.Id) : nullptr;
        if (jineng == nullptr) {
            engine::Log::Warning("Meirirenwu: owned skill " + std::to_string(yongyou.Id) +
                                 " is not in the catalogue");
            continue;
        }
        if (Kezuorenwu(*jineng)) houxuan.push_back(jineng->Id);
    }

    // Every id is drawn before any kind is, so the draws of the two steps never mix.
    const int32_t shuliang =
        Baohejisuan::Xianzhi<int32_t>(cundang.Renwujinengshuliang, 0, kRenwujinengshangxian) + 3;
    // Between 3 and 10 skills are wanted, drawn without putting back. The loop also ends when the
    // candidates run out: two eligible skills give two tasks, none gives none. One entry is erased
    // per draw, so an id the slot lists twice could come up twice.
    std::vector<int32_t> chouqu;
    while (static_cast<int32_t>(chouqu.size()) < shuliang && !houxuan.empty()) {
        const int32_t id = houxuan[engine::Random::Range(0, static_cast<int>(houxuan.size()))];
        chouqu.push_back(id);
        houxuan.erase(std::find(houxuan.begin(), houxuan.end(), id));
    }

    for (const int32_t id : chouqu) {
        // An id gets this far only if the catalogue was there and held it, which is why neither
        // pointer is tested again. The task takes its own copy of the row.
        auto jineng = std::make_unique<Jineng>(choujiang->quanjineng.Find(id)->Fuzhi());
        // One roll settles the kind. For an active skill, below 0.4 is a use task, 0.4 to 0.7 a
        // learn task, and the rest a reach-level task. A passive skill cannot be cast on demand,
        // so its learn share runs from 0 to 0.7. A skill with a level cap of 1 never gets the
        // reach-level kind.
        const float r = engine::Random::Value();
        const int64_t shangxian = jineng->Dengjishangxian;
        std::string name;
        int64_t mubiao = 0;
        bool zuidadengji = false;
        if (r < 0.4f && jineng->Beidong == Jinengzhudongbeidong::Zhudong) {
            name = "使用[{0}]技能{1}次";
            mubiao = 300;
        } else if (r < 0.7f || shangxian == 1) {
            name = "学习或升级[{0}]技能{1}次";
            // Three times the level cap, at most 50: a cap of 5 asks for 15, a cap of 20 for 50
            // instead of 60.
            mubiao = std::min<int64_t>(Baohejisuan::Cheng(3, shangxian), 50);
        } else {
            name = "升级[{0}]技能最大等级到{1}级";
            // The target never exceeds what the skill can reach: a cap of 5 asks for level 5, a
            // cap of 20 for level 10.
            mubiao = std::min<int64_t>(shangxian, 10);
            zuidadengji = true;
        }
        cundang.renwulist.emplace_back(Meirirenwuleixing::Teshuzhan, std::move(name), true, false, false, 10,
                                       std::nullopt, 0, mubiao, std::move(jineng), zuidadengji);
    }

    // Index 1 passes the range check without counting a clear, so this merely runs the completion
    // check.
    Jisuanrenwuwanchengdu(1);
}

void Meirirenwu::Jisuanrenwuwanchengdu(int32_t index) {
    if (index < 0 || index > 3) return;
    if (index == 3) {
        using enum Meirirenwuleixing;
        std::vector<Meirirenwuleixing> zhonglei;
        const Nanduxuanze* nandu = Nanduxuanze::Instance();
        // Without a difficulty selector the run counts as a regular one; a mode not listed here
        // leaves the kinds empty and moves no task.
        switch (nandu != nullptr ? nandu->dangqianmoshi : Moshi::Changgui) {
            case Moshi::Changgui:
                zhonglei = {Tongguan1, Tongguan3, Tongguan5};
                break;
            case Moshi::hunluankongjian:
                zhonglei = {Hunluan1, Hunluan3};
                break;
            case Moshi::yuanshikongjian:
                zhonglei = {Yuanshi1, Yuanshi3};
                break;
            default:
                break;
        }
        // The tiers of a mode count side by side: after three regular clears the 1 and 3 tasks are
        // finished and the 5 task stands at 3.
        for (Renwu& renwu : Save::Dangqiancundang().renwulist)
            if (std::find(zhonglei.begin(), zhonglei.end(), renwu.Leixing) != zhonglei.end())
                renwu.Dangqianjindu = Baohejisuan::Jia(renwu.Dangqianjindu, 1);
    }
    Jiance();
}

// Yiwancheng is what stops a second payment. Wanchengrenwu neither tests nor sets it, so the flag
// has to be set here right after paying. The payment runs inside the loop over the slot's list, so
// nothing it calls may add or remove tasks.
void Meirirenwu::Jiance() {
    for (Renwu& renwu : Save::Dangqiancundang().renwulist) {
        if (renwu.Yiwancheng) continue;
        if (renwu.Leixing != Meirirenwuleixing::Denglu && renwu.Dangqianjindu < renwu.Jindushangxian)
            continue;
        Wanchengrenwu(renwu);
        renwu.Yiwancheng = true;
    }
}

void Meirirenwu::Wanchengrenwu(const Renwu& renwu) {
    Renwujindu& jindu = Save::Dangqiancundang().renwujindu;
    jindu.huoyuedu = Baohejisuan::Int32(Baohejisuan::Jia(jindu.huoyuedu, renwu.Huoyuedu));
    // With no item manager the item lines are skipped, yet the activity is still added and the
    // task still becomes done.
    if (Wupin* wupin = Wupin::Instance())
        for (const Wupinziyuan& wupinziyuan : renwu.Jianglilist)
            wupin->Tianjiawupin(wupinziyuan.id, wupinziyuan.shuliang, wupinziyuan.level);
    Xianshihuoyuedu();
}

void Meirirenwu::Xianshihuoyuedu() {
    if (engine::Text* t = Huoyuedutext.Get())
        t->text = "活跃度\n" + std::to_string(Save::Dangqiancundang().renwujindu.huoyuedu);
}

// Callers read through renwu.Jineng straight after a true result, so the null test belongs here.
bool Meirirenwu::Shijinengrenwu(const Renwu& renwu) {
    return renwu.Leixing == Meirirenwuleixing::Teshuzhan && renwu.Jineng != nullptr;
}

std::string Meirirenwu::Renwumiaoshu(const Renwu& renwu) {
    if (!Shijinengrenwu(renwu)) return renwu.Name;
    return engine::Format::Compose(renwu.Name, Renwujinengming(*renwu.Jineng), renwu.Jindushangxian);
}

void Meirirenwu::Teshujinengjiance(const Jineng& jineng, bool shengjijineng, int32_t index) {
    for (Renwu& renwu : Save::Dangqiancundang().renwulist) {
        if (!Shijinengrenwu(renwu) || renwu.Jineng->Id != jineng.Id) continue;
        if (shengjijineng && renwu.Zuidadengji) {
            // Progress follows the level but never falls: at 4, learning at level 6 gives 6, while
            // level 3 leaves it at 4.
            renwu.Dangqianjindu = std::max<int64_t>(renwu.Dangqianjindu, jineng.Level);
        } else {
            renwu.Dangqianjindu = Baohejisuan::Jia(renwu.Dangqianjindu, index);
        }
    }
}

// ---- The panel ----------------------------------------------------------------------

void Meirirenwu::Dakaimeirenrenwu() {
    Xianshihuoyuedu();
    if (engine::Object* o = meirirenwujiemian.Get()) o->SetActive(true);
    // Yanchirenwu appends rows without removing old ones, so they must go first or reopening would
    // show them twice. Jianchalibao clears its own boxes.
    Xiaohuirenwu();
    Yanchirenwu();
    Jianchalibao();
}

void Meirirenwu::Xiaohuirenwu() {
    Xiaohuiliebiao(renwuobjliebiao);
}

void Meirirenwu::Yanchirenwu() {
    engine::Object* content = meirirenwucontent.Get();
    engine::Object* muban = renwumuban.Get();
    if (content == nullptr || muban == nullptr) {
        engine::Log::Warning("Meirirenwu: the task list has no container or row template");
        return;
    }
    const engine::Color yiwancheng{0.0f, 0.8f, 0.0f, 0.5f};
    const engine::Color weiwancheng{0.7f, 0.7f, 0.7f, 0.5f};
    Wenjian* wenjian = Wenjian::Instance();
    int32_t n = 0;
    for (const Renwu& renwu : Save::Dangqiancundang().renwulist) {
        ++n;
        engine::Object* hang = GetScene()->Instantiate(*muban, content);
        hang->name = renwu.Name;
        hang->GetTransform().EnsureRect();
        renwuobjliebiao.emplace_back(hang);

        if (auto* beijing = hang->FindComponent<engine::Image>("任务背景"))
            beijing->color = renwu.Yiwancheng ? yiwancheng : weiwancheng;
        // A task with no progress yet matches neither branch and keeps the text the row template
        // came with.
        if (auto* jindu = hang->FindComponent<engine::Text>("任务进度文本")) {
            if (renwu.Yiwancheng) {
                jindu->text = "已完成";
            } else if (renwu.Dangqianjindu > 0) {
                jindu->text =
                    engine::Format::Compose("完成进度\n{0}/{1}", renwu.Dangqianjindu, renwu.Jindushangxian);
            }
        }
        if (auto* miaoshu = hang->FindComponent<engine::Text>("任务描述文本")) {
            miaoshu->enableWordWrapping = true;
            miaoshu->text = Renwumiaoshu(renwu);
        }
        if (engine::Object* tubiao = hang->Find("奖励活跃度图标")) {
            if (auto* image = tubiao->GetComponent<engine::Image>(); image != nullptr && wenjian != nullptr)
                image->sprite = wenjian->HuoquTupian("活跃度");
            // Hidden first and shown again for zero or more, so a negative activity value leaves
            // the icon out.
            tubiao->SetActive(false);
            if (renwu.Huoyuedu >= 0) {
                if (auto* shuliang = tubiao->FindComponent<engine::Text>("数量文本"))
                    shuliang->text = std::to_string(renwu.Huoyuedu);
                tubiao->SetActive(true);
            }
        }
        // Rows step down by 165: the first sits at -75, the second at -240.
        hang->GetTransform().SetAnchoredPosition({0.0f, 90.0f - 165.0f * static_cast<float>(n)});
    }
    engine::Transform& t = content->GetTransform();
    t.EnsureRect();
    // Up to two rows keep the fixed 420; three rows need 750 and four 915.
    t.SetHeight(n <= 2 ? 420.0f : 165.0f * static_cast<float>(n) + 255.0f);
}

void Meirirenwu::Xiaohui() {
    Xiaohuiliebiao(libaoobjlist);
}

// The claim flags are padded before the container and template are looked up, so they exist even
// when nothing can be drawn. Lingqulibao depends on it: a rebuild empties the list, and until this
// has run it refuses all boxes.
void Meirirenwu::Jianchalibao() {
    Xiaohui();
    GameData& cundang = Save::Dangqiancundang();
    const int32_t shuliang = Libaoshu(cundang);
    // A longer list from a file is left as it is: only the shown boxes are padded.
    while (cundang.libaolingqu.size() < static_cast<std::size_t>(shuliang))
        cundang.libaolingqu.push_back(false);

    engine::Object* content = libaocontent.Get();
    Wenjian* wenjian = Wenjian::Instance();
    engine::Object* muban = wenjian != nullptr ? wenjian->tupian.Get() : nullptr;
    if (content == nullptr || muban == nullptr) {
        engine::Log::Warning("Meirirenwu: the gift boxes have no container or picture template");
        return;
    }
    const engine::WeakRef<Meirirenwu> self = this;
    for (int32_t i = 0; i < shuliang; ++i) {
        const float n = static_cast<float>(i + 1);
        engine::Object* he = GetScene()->Instantiate(*muban, content);
        he->name = engine::Format::Compose("奖励{0}", i);
        libaoobjlist.emplace_back(he);
        engine::Button* anniu = he->FindComponent<engine::Button>("按钮Button");
        if (anniu != nullptr) {
            // The index is captured by value, giving each button its own box. A claim ends by
            // destroying the boxes shown, this button's included, so the handler does nothing
            // after the call.
            anniu->onClick.AddListener([self, i] {
                if (Meirirenwu* m = self.Get()) m->Lingqulibao(i);
            });
        }
        auto* tupian = he->FindComponent<engine::Image>("图片Image");
        auto* biaoqian = he->FindComponent<engine::Text>("按钮Button/名称Text");
        if (cundang.libaolingqu[static_cast<std::size_t>(i)]) {
            if (tupian != nullptr) {
                // The template came from wenjian, so it cannot be null in this loop.
                tupian->sprite = wenjian->HuoquTupian("开启礼包盒");
                tupian->color = engine::Color{1.0f, 1.0f, 1.0f, 0.3f};
            }
            if (biaoqian != nullptr) biaoqian->text.clear();
            if (anniu != nullptr) anniu->interactable = false;
        } else {
            if (tupian != nullptr) tupian->sprite = wenjian->HuoquTupian("礼包盒");
            if (biaoqian != nullptr) {
                biaoqian->text = std::to_string(Libaomenkan(i));
                biaoqian->color = engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
                biaoqian->enableAutoSizing = true;
                biaoqian->fontSizeMax = 75.0f;
                engine::Transform& bt = biaoqian->GetObject()->GetTransform();
                bt.EnsureRect();
                bt.SetAnchoredPosition({120.0f * n - 420.0f, -50.0f});
                bt.SetOffsetMin({0.0f, -50.0f});
                bt.SetOffsetMax({0.0f, -100.0f});
            }
        }
        engine::Transform& t = he->GetTransform();
        t.EnsureRect();
        t.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        // Boxes run rightwards in steps of 120, starting at x 70; the sixth is at 670.
        t.SetAnchoredPosition({120.0f * n - 50.0f, 25.0f});
    }
    engine::Transform& t = content->GetTransform();
    t.EnsureRect();
    t.SetWidth(shuliang <= 6 ? 730.0f : 120.0f * static_cast<float>(shuliang) + 10.0f);
}

void Meirirenwu::Lingqulibao(int32_t index) {
    engine::Log::Info(engine::Format::Compose("领取第{0}个礼包", index));
    GameData& cundang = Save::Dangqiancundang();
    // Only a box of the day that is still closed pays; a claimed box's button is
    // disabled, so this is a call from elsewhere, and it changes nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= cundang.libaolingqu.size() ||
        cundang.libaolingqu[static_cast<std::size_t>(index)]) {
        engine::Log::Warning(engine::Format::Compose("Meirirenwu: gift box {0} is not open to claim", index));
        return;
    }
    // Activity is compared, never spent: 65 points open boxes 0, 1 and 2, which need 20, 40 and
    // 60.
    if (cundang.renwujindu.huoyuedu < Libaomenkan(index)) {
        Tishi("当前活跃度不足");
    } else {
        // Marked before paying, so the box stays claimed even if no item manager or world row is
        // there for the crystal.
        cundang.libaolingqu[static_cast<std::size_t>(index)] = true;
        const ShijieLiebiao* shijie = ShijieLiebiao::Instance();
        Wupin* wupin = Wupin::Instance();
        const int64_t shuijing = Libaojiangli(index);
        // A world without a row has no crystal (its id would read as gold).
        if (wupin != nullptr && shijie != nullptr && shijie->Chaxun(cundang.DQshijie) != nullptr)
            wupin->Tianjiawupin(shijie->Shijiecrystal(), shuijing);
        std::string xiaoxi = engine::Format::Compose("获得{0}[{1}]\n", shuijing,
                                                     shijie != nullptr ? shijie->Shijiecrystalwenben() : "");
        // Indices 2, 5, 8 and so on carry the extra: box 2 pays 4 crystals and 1 divine crystal,
        // box 5 pays 32 and 2.
        if (index % 3 == 2) {
            const int32_t jingshi = index / 3 + 1;
            if (wupin != nullptr) wupin->Tianjiawupin(Wupinid::Shenxingjingshi, jingshi);
            xiaoxi += engine::Format::Compose("获得{0}[神性晶石]", jingshi);
        }
        Tishi(xiaoxi);
    }
    // Redrawn after a refusal for low activity too; a claimed box comes back open and disabled.
    Jianchalibao();
}
