/*
 * Chooses the units an action hits and turns enum values into display names. For a choice,
 * Xuandingmubiao first settles the rule list, then picks one pool from the sides held by Player
 * and Enemy, and then lets each rule add units to a shared result. The helpers above it skip empty
 * entries and units already in the result, so overlapping rules are harmless. The names come from
 * constant tables that the constructor copies into the dictionaries, which the name methods then
 * search.
 */
#include "core/Jisuan.h"

#include <algorithm>
#include <string>

#include "core/Chabiao.h"
#include "core/Player.h"
#include "core/Shuxing.h"
#include "effects/Enemy.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"

namespace {

using Danweilist = std::vector<std::shared_ptr<Shuxing>>;

struct Mubiaohang {
    Gongjimubiao Mubiao;
    const char* Name;
};

constexpr Mubiaohang kMubiaobiao[] = {
    {Gongjimubiao::Qianpai, "前排"},        {Gongjimubiao::Zhongpai, "中排"},
    {Gongjimubiao::Houpai, "后排"},         {Gongjimubiao::Ziji, "自己"},
    {Gongjimubiao::Duiyou, "队友"},         {Gongjimubiao::Quanti, "全体"},
    {Gongjimubiao::Suiji, "随机"},          {Gongjimubiao::HpMin, "生命值最低"},
    {Gongjimubiao::HpMax, "生命值最高"},    {Gongjimubiao::AtkMax, "攻击力最高"},
    {Gongjimubiao::AtkMin, "攻击力最低"},   {Gongjimubiao::MagMax, "法术强度最高"},
    {Gongjimubiao::MagMin, "法术强度最低"}, {Gongjimubiao::SpeedMax, "速度最高"},
    {Gongjimubiao::SpeedMin, "速度最低"},   {Gongjimubiao::Suoyou, "全场"},
};

struct Shanghaihang {
    Shanghaileixing Leixing;
    const char* Name;
};

constexpr Shanghaihang kShanghaibiao[] = {
    {Shanghaileixing::Wuli, "物理"},        {Shanghaileixing::Fashu, "法术"},
    {Shanghaileixing::Zhenshi, "真实"},     {Shanghaileixing::Shengmingliushi, "生命流失"},
    {Shanghaileixing::Huo, "火焰"},         {Shanghaileixing::Bing, "冰冻"},
    {Shanghaileixing::Du, "中毒"},          {Shanghaileixing::Leidian, "雷电"},
    {Shanghaileixing::Heian, "黑暗"},       {Shanghaileixing::Guangming, "光明"},
    {Shanghaileixing::Wushuxing, "无属性"},
};

struct Shuxinghang {
    shuxingleixing Leixing;
    const char* Name;
};

// The kinds 0 to 27. Lifesteal (28) has no row: the name lookup below gives it its text.
constexpr Shuxinghang kShuxingbiao[] = {
    {shuxingleixing::Wushuxing, "无属性"},
    {shuxingleixing::Hp, "生命值"},
    {shuxingleixing::Mp, "法力值"},
    {shuxingleixing::Atk, "攻击力"},
    {shuxingleixing::Mag, "法术强度"},
    {shuxingleixing::Def, "防御"},
    {shuxingleixing::Res, "法术抗性"},
    {shuxingleixing::Hph, "生命恢复"},
    {shuxingleixing::Mph, "法力恢复"},
    {shuxingleixing::Hjct, "护甲穿透"},
    {shuxingleixing::Fsct, "法术穿透"},
    {shuxingleixing::Per, "暴击率"},
    {shuxingleixing::Perq, "暴击伤害"},
    {shuxingleixing::Zengshang, "伤害增幅"},
    {shuxingleixing::Jianshang, "伤害减免"},
    {shuxingleixing::Jinengxiaoguo, "技能效果"},
    {shuxingleixing::Baifenbihjct, "百分比护甲穿透"},
    {shuxingleixing::Baifenbifsct, "百分比法术穿透"},
    {shuxingleixing::Zhiliaoxiaoguo, "治疗效果"},
    {shuxingleixing::Pershangxian, "暴击率上限"},
    {shuxingleixing::Perqshangxian, "暴击伤害上限"},
    {shuxingleixing::Cdjianshao, "冷却减少"},
    {shuxingleixing::Gongjicishujiacheng, "攻击次数加成"},
    {shuxingleixing::Mingzhonglv, "命中率"},
    {shuxingleixing::Shanbilv, "闪避率"},
    {shuxingleixing::Kongzhikangxing, "控制抗性"},
    {shuxingleixing::Speed, "速度"},
    {shuxingleixing::Shuxingchengzhanglv, "属性成长率"},
};

// Lifesteal is printed by the same screens as the other kinds (equipment and rune
// grants), so it needs a text even though the table has no row for it.
constexpr const char* kXixuemingcheng = "吸血";

int32_t Jishuxianzhi(int32_t value) {
    // Out-of-range counters are pulled to the nearest bound: -5 becomes 0 and 100000001 becomes
    // 100000000.
    return std::clamp(value, 0, Jisuan::kJishushangxian);
}

// The target set keeps first-insertion order and holds each unit once.
void Tianjia(Danweilist& mubiao, const std::shared_ptr<Shuxing>& danwei) {
    if (!danwei) return;
    // Pointers are compared, not stats, so two different units with equal values both stay in.
    if (std::find(mubiao.begin(), mubiao.end(), danwei) == mubiao.end()) mubiao.push_back(danwei);
}

// The extreme rules: the first living unit with the strictly lowest (or highest) key,
// so ties go to the unit earliest in the pool.
template <class Key>
void Tianjiazuizhi(const Danweilist& chi, Danweilist& mubiao, bool zuixiao, Key key) {
    std::shared_ptr<Shuxing> xuanding;
    int64_t zuijia = 0;
    for (const auto& danwei : chi) {
        if (!danwei || !danwei->Cunhuo) continue;
        const int64_t zhi = key(*danwei);
        // The first living unit is taken whatever its key, because the starting zuijia of 0 would
        // otherwise beat every positive key in a lowest search. With keys 30, 10, 10 and zuixiao
        // set, 30 is taken, the first 10 replaces it, and the second 10 is not lower, so the
        // earlier unit stays.
        if (!xuanding || (zuixiao ? zhi < zuijia : zhi > zuijia)) {
            xuanding = danwei;
            zuijia = zhi;
        }
    }
    // When the pool has no living unit, xuanding is still empty and Tianjia adds nothing.
    Tianjia(mubiao, xuanding);
}

template <class Map, class K>
std::string Mingcheng(const Map& map, K key, const char* hang) {
    const std::string* name = Chabiao::Hang(map, key, "Jisuan", hang);
    return name != nullptr ? *name : std::string();
}

}  // namespace

Jisuan::Jisuan() {
    for (const Mubiaohang& hang : kMubiaobiao) Gongjimubiaozidian.Set(hang.Mubiao, hang.Name);
    for (const Shanghaihang& hang : kShanghaibiao) Shanghaileixingzidian.Set(hang.Leixing, hang.Name);
    for (const Shuxinghang& hang : kShuxingbiao) Shuxingleixingzidian.Set(hang.Leixing, hang.Name);
}

void Jisuan::Setfloor(int32_t value) {
    _floor = Jishuxianzhi(value);
}

void Jisuan::Sethuiheshu(int32_t value) {
    _huiheshu = Jishuxianzhi(value);
}

std::string Jisuan::Gongjimubiaomingcheng(Gongjimubiao mubiao) const {
    return Mingcheng(Gongjimubiaozidian, mubiao, "target name");
}

std::string Jisuan::Shanghaileixingmingcheng(Shanghaileixing leixing) const {
    return Mingcheng(Shanghaileixingzidian, leixing, "damage type name");
}

std::string Jisuan::Shuxingleixingmingcheng(shuxingleixing leixing) const {
    // The dictionary is asked first, so an entry added for lifesteal would win over the fixed
    // text. Without this branch the lookup below would warn about the absent row.
    if (leixing == shuxingleixing::Xixue && Shuxingleixingzidian.Find(leixing) == nullptr)
        return kXixuemingcheng;
    return Mingcheng(Shuxingleixingzidian, leixing, "attribute name");
}

bool Jisuan::TianjiaZhanweiMuBiao(const Danweilist& list, Danweilist& attacked, int32_t zhanwei) {
    bool zhaodao = false;
    for (const auto& danwei : list) {
        // Only the row is tested, not Cunhuo: a dead unit still in the list counts as standing
        // there.
        if (!danwei || danwei->Zhanwei != zhanwei) continue;
        // Set even when the unit is already in attacked, because the result tells whether the row
        // is occupied, not whether something was added. A second Zhongpai rule thus finds row 1
        // again and does not fall through to row 0.
        zhaodao = true;
        Tianjia(attacked, danwei);
    }
    return zhaodao;
}

// Rows are read as the formation layout left them. The death step lays the formation out
// again after every death (the dead unit has left its side unless it was the last), so
// a row emptied by a kill is refilled at once, within the same round.
Danweilist Jisuan::Xuandingmubiao(const std::shared_ptr<Shuxing>& jichu,
                                  const std::vector<Gongjimubiao>* kegongjimubiao) {
    if (!jichu) {
        engine::Log::Warning("Jisuan: Xuandingmubiao without an acting unit");
        return {};
    }

    std::vector<Gongjimubiao> guize;
    if (kegongjimubiao == nullptr) {
        guize = {Gongjimubiao::Qianpai};
    } else if (kegongjimubiao->size() == 1 && kegongjimubiao->front() == Gongjimubiao::Duiyou) {
        // Duiyou by itself only names the side and adds no unit, so a lone Duiyou is widened to
        // mean the front row of the own side.
        guize = {Gongjimubiao::Duiyou, Gongjimubiao::Qianpai};
    } else {
        // An empty list is not the same as nullptr: it stays empty and yields no targets.
        guize = *kegongjimubiao;
    }
    auto hanyou = [&guize](Gongjimubiao g) {
        return std::find(guize.begin(), guize.end(), g) != guize.end();
    };
    // Both flags are read from the whole list before the walk, so the position of Duiyou or Ziji
    // among the rules does not change the pool or the Quanti exclusion.
    const bool jifang = hanyou(Gongjimubiao::Duiyou);
    const bool hanziji = hanyou(Gongjimubiao::Ziji);

    // Copies: a handler reached later may change the side lists, never this walk.
    Danweilist wanjiafang;
    Danweilist direnfang;
    if (Player* player = Player::Instance()) wanjiafang = player->shuxinglist;
    if (Enemy* enemy = Enemy::Instance()) direnfang = enemy->shuxinglist;
    Danweilist changshang = wanjiafang;
    changshang.insert(changshang.end(), direnfang.begin(), direnfang.end());

    const Danweilist* chi = nullptr;
    // Hunluan overrides the side choice: pool rules then draw from both sides, player units first.
    if (jichu->Hunluan) {
        chi = &changshang;
    } else if (jifang == jichu->Wanjia) {
        // The flags agree in two cases, and both want the player side: a player unit aiming at its
        // own side (true, true) and an enemy unit aiming across (false, false). The mixed cases
        // take the enemy side.
        chi = &wanjiafang;
    } else {
        chi = &direnfang;
    }

    Danweilist mubiao;
    // The result is ordered by rule first and by pool position second, so reordering the rules
    // reorders the targets.
    for (const Gongjimubiao g : guize) {
        switch (g) {
            case Gongjimubiao::Qianpai:
                TianjiaZhanweiMuBiao(*chi, mubiao, 0);
                break;
            case Gongjimubiao::Zhongpai:
                if (!TianjiaZhanweiMuBiao(*chi, mubiao, 1)) TianjiaZhanweiMuBiao(*chi, mubiao, 0);
                break;
            case Gongjimubiao::Houpai:
                // Falls forward one row at a time and stops at the first occupied one: with units
                // in rows 0 and 1 only, row 2 finds nothing, row 1 is added and row 0 is left out.
                if (!TianjiaZhanweiMuBiao(*chi, mubiao, 2) && !TianjiaZhanweiMuBiao(*chi, mubiao, 1))
                    TianjiaZhanweiMuBiao(*chi, mubiao, 0);
                break;
            case Gongjimubiao::Ziji:
                // Added directly rather than from the pool, so the acting unit can be a target
                // even when the pool is the other side.
                Tianjia(mubiao, jichu);
                break;
            case Gongjimubiao::Duiyou:
                break;
            case Gongjimubiao::Quanti:
                for (const auto& danwei : *chi) {
                    // An action on the own side leaves out its user unless Ziji is also listed:
                    // {Duiyou, Quanti} skips jichu, {Duiyou, Ziji, Quanti} includes it. Without
                    // Duiyou nothing is skipped, so a unit with Hunluan set can hit itself.
                    if (jifang && !hanziji && danwei == jichu) continue;
                    Tianjia(mubiao, danwei);
                }
                break;
            case Gongjimubiao::Suiji:
                // An empty pool has no valid index, so no random number is drawn for it.
                if (!chi->empty()) {
                    const int index = engine::Random::Range(0, static_cast<int>(chi->size()));
                    // A draw that lands on a unit already chosen is not repeated, so two Suiji
                    // rules may yield a single target.
                    Tianjia(mubiao, (*chi)[static_cast<std::size_t>(index)]);
                }
                break;
            case Gongjimubiao::HpMin:
                Tianjiazuizhi(*chi, mubiao, true, [](const Shuxing& s) { return s.DQHP(); });
                break;
            case Gongjimubiao::HpMax:
                Tianjiazuizhi(*chi, mubiao, false, [](const Shuxing& s) { return s.DQHP(); });
                break;
            case Gongjimubiao::AtkMax:
                Tianjiazuizhi(*chi, mubiao, false, [](const Shuxing& s) { return s.DQATK(); });
                break;
            case Gongjimubiao::AtkMin:
                Tianjiazuizhi(*chi, mubiao, true, [](const Shuxing& s) { return s.DQATK(); });
                break;
            case Gongjimubiao::MagMax:
                Tianjiazuizhi(*chi, mubiao, false, [](const Shuxing& s) { return s.DQMAG(); });
                break;
            case Gongjimubiao::MagMin:
                Tianjiazuizhi(*chi, mubiao, true, [](const Shuxing& s) { return s.DQMAG(); });
                break;
            case Gongjimubiao::SpeedMax:
                Tianjiazuizhi(*chi, mubiao, false, [](const Shuxing& s) { return s.DQspeed(); });
                break;
            case Gongjimubiao::SpeedMin:
                Tianjiazuizhi(*chi, mubiao, true, [](const Shuxing& s) { return s.DQspeed(); });
                break;
            case Gongjimubiao::Suoyou:
                // Walks both sides whatever pool was chosen, so Duiyou does not narrow this rule.
                for (const auto& danwei : changshang) {
                    if (danwei && danwei->Cunhuo) Tianjia(mubiao, danwei);
                }
                break;
            default:
                // A stored rule outside the known values selects nothing.
                break;
        }
    }
    return mubiao;
}

void Jisuan::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(huihe);
    visitor(cengshu);
}
