/*
 * Holds the run's gold and two display settings, and pushes each change to the battle texts,
 * panels and units that show it. The toggle handlers store their flag before redrawing, because
 * the text builders read the stored flag and take no argument for it. Managers are looked up at
 * the moment of use, and a missing one only skips the work that needs it.
 */
#include "core/Player.h"

#include <cmath>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/ListExtensions.h"
#include "core/Playershuxing.h"
#include "core/Shuxing.h"
#include "core/Zengyi.h"
#include "effects/Enemy.h"
#include "engine/Format.h"
#include "engine/Num.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "runs/Kaijushengchengguaiwuscripts.h"
#include "runs/Xuanren.h"
#include "skills/Jinenganniu.h"
#include "skills/SkillClass.h"

namespace {

std::string Wanjiagoldwenben(int64_t gold) {
    // Full digits, whatever the short-number setting. The conversion to double is exact, since the
    // gold cap of 10^15 lies below 2^53.
    return "金币:" + engine::Format::N0(static_cast<double>(gold));
}

void Xiewenben(const engine::Ref<engine::Text>& text, const std::string& s) {
    if (engine::Text* t = text.Get()) t->text = s;
}

// The units of both sides, party first; a snapshot, since a redraw may run code that
// changes the lists.
std::vector<std::shared_ptr<Shuxing>> Shuangfang(const Player& player) {
    // Copying the shared pointers also keeps a unit alive through the caller's loop if it leaves
    // its list meanwhile.
    std::vector<std::shared_ptr<Shuxing>> all = player.shuxinglist;
    if (Enemy* enemy = Enemy::Instance())
        all.insert(all.end(), enemy->shuxinglist.begin(), enemy->shuxinglist.end());
    return all;
}

}  // namespace

void Player::SetGOLD(int64_t value) {
    // Clamping comes before the comparison, so a write of -50 while 0 is held counts as no change
    // and skips the redraw.
    value = Baohejisuan::Xianzhi<int64_t>(value, 0, Baohejisuan::kShangxian);
    if (value == _gold) return;
    _gold = value;
    Goldwenbengengxin();
}

void Player::Goldwenbengengxin() const {
    // The layout flag is tested here because SetGOLD also lands here in the classic layout, where
    // the text must stay empty.
    if (Zhandou* zhandou = Zhandou::Instance())
        Xiewenben(zhandou->wanjiagoldtext, yuanbanxinxibool ? std::string() : Wanjiagoldwenben(_gold));
}

std::string Player::Danweizhuanhuan(int64_t num) const {
    using engine::Format;
    // Negative numbers also leave here as plain digits. Each test below relies on the earlier ones
    // having returned: 250000 gives 250K, 2500000 gives 2.50M and 25000000 gives 25M.
    if (!danweixianshibool || num < 100000) return std::to_string(num);
    const double n = static_cast<double>(num);
    if (num < 1000000) return Format::Fixed(n / 1000.0, 0) + "K";
    if (num < 10000000) return Format::Fixed(n / 1000000.0, 2) + "M";
    if (num < 1000000000) return Format::Fixed(n / 1000000.0, 0) + "M";
    if (num < 10000000000) return Format::Fixed(n / 1000000000.0, 2) + "B";
    if (num < 1000000000000) return Format::Fixed(n / 1000000000.0, 1) + "B";
    return Format::Fixed(n / 1000000000000.0, 1) + "T";
}

void Player::Danweixianshi(bool isOn) {
    danweixianshibool = isOn;
    for (const auto& unit : Shuangfang(*this))
        if (unit) unit->UIgengxin();
}

void Player::Jiubanxinxi(bool isOn) {
    yuanbanxinxibool = isOn;
    Zhandou* zhandou = Zhandou::Instance();
    if (zhandou == nullptr) return;
    if (isOn) {
        Xiewenben(zhandou->wanjiagoldtext, "");
        Xiewenben(zhandou->enemygoldtext, "");
    } else {
        Goldwenbengengxin();
        const Enemy* enemy = Enemy::Instance();
        const std::shared_ptr<Shuxing> dange =
            enemy != nullptr ? ListExtensions::Weiyi(enemy->shuxinglist) : nullptr;
        Xiewenben(zhandou->enemygoldtext,
                  dange ? engine::Format::N0(static_cast<double>(dange->GOLD())) + ":金币" : std::string());
    }

    // Outside a run only the gold texts change; the panels and skill buttons below belong to a
    // battle.
    if (!zhandou->youxikaishi) return;

    if (auto* kaiju = Kaijushengchengguaiwuscripts::Instance()) {
        kaiju->Chuangjianxinxi(true);
        kaiju->Chuangjianxinxi(false);
    }
    for (const auto& unit : Shuangfang(*this)) {
        if (!unit) continue;
        if (unit->Wanjia) {
            if (SkillClass* skill = SkillClass::Instance()) skill->Chongjianjineng(unit);
        }
        unit->UIgengxin();
    }

    // After the rebuild, the buttons of the hero whose turn it is are put back into their turn
    // state.
    const auto& order = zhandou->xingdongshuxinglist;
    const int32_t index = zhandou->DQxingdong;
    if (index < 0 || static_cast<size_t>(index) >= order.size()) return;
    const std::shared_ptr<Shuxing>& acting = order[static_cast<size_t>(index)];
    if (!acting || !acting->Wanjia) return;
    // The unit refers to its binding weakly; the locked pointer keeps the binding alive for the
    // calls below.
    const std::shared_ptr<Playershuxing> binding = acting->Wanjiazhushuxing.lock();
    if (!binding) return;
    binding->XianshiButton(true);
    // With Shoudaokongzhi set the skill buttons are visible but take no clicks, while the skip
    // button works regardless, so the turn can still be passed.
    binding->ShezhiButton(!acting->Shoudaokongzhi);
    if (engine::Button* skip = binding->tiaoguoxingdongbutton.Get()) skip->interactable = true;
}

void Player::Xianshiquanjuzengyi() {
    std::string s;
    if (Zengyi* zengyi = Zengyi::Instance()) {
        struct Hang {
            float lv;
            const char* label;
        };
        const Hang hang[] = {
            {zengyi->wupinhuoqulv, "物品掉落概率"},
            {zengyi->wupinzengjialv, "物品掉落数量"},
            {zengyi->jingyanhuoqulv, "经验获取率"},
        };
        for (const Hang& h : hang) {
            if (h.lv == 0.0f) continue;
            const float baifen = h.lv * 100.0f;
            // Floor rounds downward on both sides of zero: 0.125 gives 12%, -0.125 gives -13%.
            s += h.label + Danweizhuanhuan(engine::TruncToInt64(std::floor(baifen))) + "%\n";
        }
    }
    Xuanren* xuanren = Xuanren::Instance();
    if (xuanren == nullptr) return;
    // Written even when no rate produced a line, which clears the previous text.
    Xiewenben(xuanren->wenbentext, s);
    if (engine::Object* content = xuanren->wenbencontent.Get())
        content->GetTransform().SetSizeDelta({0.0f, 830.0f});
}

void Player::Start() {
    // Each toggle's stored state is applied once before its handler listens, so the
    // first redraw matches what the toggle shows.
    if (engine::Toggle* toggle = danweixianshitoggle.Get()) {
        Danweixianshi(toggle->IsOn());
        // The handler looks the manager up on each call instead of capturing this, so it holds no
        // pointer that could dangle.
        toggle->onValueChanged.AddListener([](bool on) {
            if (Player* player = Instance()) player->Danweixianshi(on);
        });
    }
    if (engine::Toggle* toggle = yuanbanxinxitoggle.Get()) {
        Jiubanxinxi(toggle->IsOn());
        toggle->onValueChanged.AddListener([](bool on) {
            if (Player* player = Instance()) player->Jiubanxinxi(on);
        });
    }
}

void Player::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(danweixianshitoggle);
    visitor(yuanbanxinxitoggle);
}
