/*
 * Runs one pond action from button click to payout. A click locks the buttons and starts a
 * coroutine that adds progress in steps. When the progress is full, the coroutine itself calls the
 * payout, which unlocks the buttons, adds the items, grants experience and saves. The mastery
 * entry is searched for again at each use and no pointer to it is kept across a wait.
 */
#include "homebase/Diaoyu.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Format.h"
#include "engine/Num.h"
#include "engine/Random.h"
#include "homebase/Jiayuan.h"
#include "homebase/Zhihuijineng.h"
#include "homebase/Zhihuijinengliebiao.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Guaji.h"

namespace {

using Dongzuo = Diaoyu::Chitangdongzuo;

constexpr int32_t kWancheng = 100;
constexpr float kMeibu = 0.1f;  // seconds between two steps
constexpr int32_t kJingyan = 50;
constexpr float kYuJilv = 0.8f;
// What a cast brings up when it is not a fish, each equally likely.
constexpr std::array<int32_t, 6> kLaji = {
    Wupinid::Mucai,  Wupinid::Pobu, Wupinid::Yingke, Wupinid::Gutou, Wupinid::Shengxiudechilun,
    Wupinid::Feiliao};

// The slot's mastery of the action's kind, the last entry of that kind counting; looked
// up at each use, since a load can replace the list while an action runs.
Zhihuijineng* Jingtong(Dongzuo dongzuo) {
    // Anything other than fishing counts as drawing water here, so a third action would need its
    // own case.
    const Zhihuileixing leixing =
        dongzuo == Dongzuo::diaoyu ? Zhihuileixing::Diaoyujingtong : Zhihuileixing::Dashuijingtong;
    Zhihuijineng* zuihou = nullptr;
    for (Zhihuijineng& j : Save::Dangqiancundang().Zhihuilist) {
        if (j.Leixing == leixing) zuihou = &j;
    }
    return zuihou;
}

int32_t Dengji(Dongzuo dongzuo) {
    const Zhihuijineng* j = Jingtong(dongzuo);
    // A missing mastery reads as level 0, so the step and yield formulas need no case of their own
    // for it.
    return j != nullptr ? j->Level : 0;
}

}  // namespace

void Diaoyu::Start() {
    if (engine::Button* b = diaoyubutton.Get()) b->onClick.AddListener([this] { Diaoyu1(); });
    if (engine::Button* b = dashuibutton.Get()) b->onClick.AddListener([this] { Dashui(); });
}

void Diaoyu::Anniukeyong(bool keyong) {
    // The list holds pointers so that the members themselves are reached, not copies of the
    // handles. A button that is not set is skipped.
    for (engine::Ref<engine::Button>* ref : {&diaoyubutton, &dashuibutton, &chitangfanhuibutton}) {
        if (engine::Button* b = ref->Get()) b->interactable = keyong;
    }
}

void Diaoyu::Xianshi(const std::string& text) {
    if (engine::Text* t = chitangshouhuotext.Get()) t->text = text;
}

void Diaoyu::Diaoyu1() {
    // Locked before the routine starts, so a second click cannot run another action beside this
    // one.
    Anniukeyong(false);
    Kaishidiaoyu(Dongzuo::diaoyu);
}

void Diaoyu::Dashui() {
    Anniukeyong(false);
    Kaishidiaoyu(Dongzuo::dashui);
}

void Diaoyu::Kaishidiaoyu(Chitangdongzuo dongzuo) {
    StartRoutine(Diaoyujishi(dongzuo));
}

int32_t Diaoyu::Buchang(int32_t level) {
    const float bu = (static_cast<float>(level) * 0.1f + 1.0f) * 2.0f;
    // Fractions are cut off before the clamp: level 3 gives 2.6 and so 2, while level 40 gives 10
    // and higher levels gain nothing more.
    return std::clamp(engine::TruncToInt32(bu), 2, 10);
}

int32_t Diaoyu::Shuliang(int32_t level) {
    // Another item comes only with each full 20 levels: level 19 gives 1.95, so 1, and level 20
    // gives 2.
    return engine::TruncToInt32(1.0f + 0.05f * static_cast<float>(level));
}

engine::Routine Diaoyu::Diaoyujishi(Chitangdongzuo dongzuo) {
    const char* tou = dongzuo == Dongzuo::diaoyu ? "钓鱼进行中\n" : "打水进行中\n";
    int32_t jindu = 0;
    do {
        co_await engine::WaitSeconds{kMeibu};
        // The level is read at every step, so a change during the action counts from the next
        // step. At level 0 it takes 50 steps, about 5 seconds.
        jindu += Buchang(Dengji(dongzuo));
        Xianshi(tou + std::to_string(jindu) + "%");
    } while (jindu < kWancheng);
    Jiesuan(dongzuo);
}

void Diaoyu::Jiesuan(Chitangdongzuo dongzuo) {
    Anniukeyong(true);
    const int32_t t = engine::Random::Range(5, 16);
    Jiayuan::Instance()->Shijianbiandong(t);
    // Read before the experience is added below, so a level gained from this action raises only
    // the next catch.
    const int32_t shuliang = Shuliang(Dengji(dongzuo));
    Wupin* wupin = Wupin::Instance();
    if (dongzuo == Dongzuo::dashui) {
        wupin->Tianjiawupin(Wupinid::Shui, shuliang, 0);
        Xianshi(engine::Format::Compose("打水结束\n收获[水]*{0}\n加速时间增加{1}", shuliang, t));
    } else {
        // Drawn even when the roll below gives a fish, so every fishing payout uses the same
        // number of random draws.
        const int32_t laji =
            kLaji[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(kLaji.size())))];
        if (engine::Random::Value() < kYuJilv) {
            wupin->Tianjiawupin(Wupinid::Yu, shuliang, 0);
            Xianshi(engine::Format::Compose("钓鱼结束\n收获[鱼]*{0}\n加速时间增加{1}", shuliang, t));
        } else {
            wupin->Tianjiawupin(laji, shuliang, 0);
            const Wupinshuxing* hang = wupin->Chaxun(laji);
            Xianshi(engine::Format::Compose("钓鱼结束\n收获[{0}]*{1}\n加速时间增加{2}",
                                            hang != nullptr ? hang->Name : std::string(), shuliang, t));
        }
    }
    // A slot without the mastery gains nothing here.
    Zhihuijinengliebiao::Zengjiajingyan(Jingtong(dongzuo), kJingyan);
    Guaji::Instance()->Jiasushijianbiandong(t);
    // Last, so that the items, the experience and the acceleration time are all in the save.
    if (Save* save = Save::Instance()) save->SaveGameData();
}

void Diaoyu::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(diaoyubutton);
    visitor(dashuibutton);
    visitor(chitangfanhuibutton);
    visitor(chitangshouhuotext);
}
