/*
 * Runs a fight from round to round until one side has fallen. Huihegengxin opens a round, builds
 * the acting order and calls Xiayibuxingdong, which picks the next unit: an enemy acts at once
 * through Enemyatk, a hero waits for a button. A finished action returns to Xiayibuxingdong with
 * its unit for upkeep and the victory test, and after the last unit Huihejieshu leads into the
 * next round. Jiance closes the fight, pays a victory, resets the heroes and builds the end
 * buttons. DQxingdong, xingdongshuxinglist and zhandoukaishi carry the state between these calls.
 */
#include "battle/Zhandou.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/Zhudongjineng.h"
#include "core/Baohejisuan.h"
#include "core/Fanhuishuju.h"
#include "core/GameData.h"
#include "core/Jisuan.h"
#include "core/ListExtensions.h"
#include "core/Mubiao.h"
#include "core/Player.h"
#include "core/Playershuxing.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "core/Wenjian.h"
#include "core/Zengyi.h"
#include "effects/Debuffliebiao.h"
#include "effects/Enemy.h"
#include "effects/Enemyshuxing.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Format.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Num.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "homebase/Kongdiid.h"
#include "items/Shangdian.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Duorenzhandou.h"
#include "runs/Guaji.h"
#include "runs/Migongditu.h"
#include "runs/Nanduxuanze.h"
#include "runs/Shijian.h"
#include "runs/Zhukongscripts.h"
#include "skills/Jineng.h"
#include "skills/Jinenganniu.h"
#include "skills/SkillClass.h"

namespace {

using Danweilist = std::vector<std::shared_ptr<Shuxing>>;

const engine::Color kXingdongyanse{0.25f, 0.7f, 0.5f, 1.0f};

// Returns a copy, so a walk over it survives a handler that changes the party. Without a Player
// the list is empty, which the victory test reads as a fallen side.
Danweilist Wanjiafang() {
    Player* player = Player::Instance();
    return player != nullptr ? player->shuxinglist : Danweilist{};
}

Danweilist Direnfang() {
    Enemy* enemy = Enemy::Instance();
    return enemy != nullptr ? enemy->shuxinglist : Danweilist{};
}

// Both sides joined once, party first; a copy, so handlers may change the lists.
Danweilist Shuangfang() {
    Danweilist all = Wanjiafang();
    const Danweilist direnfang = Direnfang();
    all.insert(all.end(), direnfang.begin(), direnfang.end());
    return all;
}

// An empty list, or one of null entries, has no survivor: a side without units counts as fallen.
bool Youcunhuo(const Danweilist& list) {
    return std::any_of(list.begin(), list.end(), [](const auto& s) { return s && s->Cunhuo; });
}

// Looks at presence alone: a status flagged with Qingchu still counts until Yichubuff has taken it
// out of the list.
bool Youzhuangtai(const Shuxing& s, int32_t id) {
    return std::any_of(s.Zhuangtailist.begin(), s.Zhuangtailist.end(),
                       [id](const auto& z) { return z && z->Id == id; });
}

// The unit holds its binding weakly, so the result is null both for a unit without one and for a
// binding that no longer exists. Callers must test it.
std::shared_ptr<Playershuxing> Bangding(const std::shared_ptr<Shuxing>& s) {
    return s ? s->Wanjiazhushuxing.lock() : nullptr;
}

// Every hero binding of the run: the run's list, then any unit on the field whose
// binding the list does not hold.
std::vector<std::shared_ptr<Playershuxing>> Suoyoubangding() {
    std::vector<std::shared_ptr<Playershuxing>> out;
    Player* player = Player::Instance();
    if (player == nullptr) return out;
    // Skips null and repeated bindings. A hero is normally met twice, in the run's list and on the
    // field, and must appear here once.
    auto tianjia = [&out](const std::shared_ptr<Playershuxing>& b) {
        if (b && std::find(out.begin(), out.end(), b) == out.end()) out.push_back(b);
    };
    for (const auto& b : player->wanjialiebiao) tianjia(b);
    for (const auto& s : player->shuxinglist) tianjia(Bangding(s));
    return out;
}

// A reference whose text object is gone is skipped quietly, so the fight logic can run without its
// display.
void Xiewenben(const engine::Ref<engine::Text>& text, const std::string& s) {
    if (engine::Text* t = text.Get()) t->text = s;
}

void Shezhiyanse(const std::shared_ptr<Shuxing>& s, const engine::Color& yanse) {
    if (!s) return;
    if (engine::Image* image = s->Mingchengyanse.Get()) image->color = yanse;
}

void Shuaxinanniu(const std::shared_ptr<Shuxing>& s) {
    const auto binding = Bangding(s);
    if (!binding) return;
    for (const auto& anniu : binding->anniuobjlist)
        if (anniu) anniu->UIgengxin();
}

// The unit's active then passive skills, empty entries left out: a snapshot, so the
// walks that follow are not disturbed by a handler that changes a list.
std::vector<std::shared_ptr<Jineng>> Jinengkuaizhao(const Shuxing& s) {
    std::vector<std::shared_ptr<Jineng>> out;
    for (const auto* list : {&s.Zhudongjinenglist, &s.Beidongjinenglist})
        for (const auto& j : *list)
            if (j) out.push_back(j);
    return out;
}

GameData& Cundang() {
    return Save::Dangqiancundang();
}

// The special choice panel closed, its choices ended.
void Guanbiteshujineng() {
    if (Zhudongjineng* zhudong = Zhudongjineng::Instance()) zhudong->Guanbiteshujineng();
}

Shijieleixing Dangqianshijie() {
    return Cundang().DQshijie;
}

// Battle fatigue by schedule: the rounds at whose end a stack is added, the round from
// which every round adds one, and the rounds of the two messages.
struct Pilaobiao {
    int32_t dancilunci[3];
    int32_t chixukaishi;
    int32_t diyitiao;        // the first message, at this round exactly
    int32_t diertiaokaishi;  // the second message, every round from this one
};
// In an ordinary fight the ends of rounds 20, 30 and 40 add one stack each, 41 to 50 add none, and
// from 51 every round adds one: by the end of round 53 a surviving unit has been given 3 + 3 = 6.
constexpr Pilaobiao kPutongpilao{{20, 30, 40}, 51, 21, 51};
constexpr Pilaobiao kBosspilao{{50, 100, 150}, 201, 51, 202};

const Pilaobiao& Dangqianpilao(bool bosszhan) {
    return bosszhan ? kBosspilao : kPutongpilao;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Rounds

void Zhandou::Huihegengxin() {
    for (const auto& s : Shuangfang()) {
        if (!s) continue;
        s->Chufajinengxiaoguo(Chufa::Huihekaishi);
        if (Debuffliebiao* debuff = Debuffliebiao::Instance()) debuff->Buffwenbengengxin(*s);
    }
    Paixu();
    xingdongshuxinglist = Sudupaixu();
    Jisuan* jisuan = Jisuan::Instance();
    jisuan->Sethuiheshu(jisuan->huiheshu() + 1);
    Xiewenben(jisuan->huihe, "当前回合数" + std::to_string(jisuan->huiheshu()));
    Wenbengengxin(engine::Format::Compose("第{0}回合开始", jisuan->huiheshu()));
    // One before the first entry: Xiayibuxingdong increments before it reads, so the first unit to
    // act is index 0.
    DQxingdong = -1;
    Xiayibuxingdong(nullptr);
    // After the chain: a cost changed during the round shows from the next round start.
    Jinengxiaohao();
}

namespace {

// One side of the formation: rows by position, panels at x, row labels for two or more.
void Paixuyifang(const Danweilist& list, float x) {
    Danweilist danwei;
    for (const auto& s : list)
        if (s) danwei.push_back(s);
    // A lone unit gets position 0 and keeps its panel where it is, with no row label. Paixu itself
    // restores the bare name of a lone enemy, which may still show a label from when it had
    // company.
    if (danwei.size() == 1) {
        danwei.front()->Zhanwei = 0;
        return;
    }
    static constexpr const char* kQianzhui[] = {"前排\n", "中排\n", "后排\n"};
    for (std::size_t i = 0; i < danwei.size(); ++i) {
        Shuxing& s = *danwei[i];
        s.Zhanwei = static_cast<int32_t>(i);
        if (engine::Object* panel = s.Jibenxinxi.Get())
            panel->GetTransform().localPosition = {x, 200.0f + 90.0f * static_cast<float>(i), 0.0f};
        // Labels exist for three rows. A fourth unit still gets Zhanwei 3 and a panel at height
        // 200 + 90 * 3 = 470, but its name stands without a label.
        const std::string qianzhui = i < std::size(kQianzhui) ? kQianzhui[i] : "";
        Xiewenben(s.Mingchengbutton, qianzhui + s.Name);
    }
}

}  // namespace

void Zhandou::Paixu() {
    Paixuyifang(Wanjiafang(), -325.0f);
    const Danweilist direnfang = Direnfang();
    Paixuyifang(direnfang, 325.0f);
    // A lone enemy shows its bare name.
    if (const auto dange = ListExtensions::Weiyi(direnfang)) Xiewenben(dange->Mingchengbutton, dange->Name);
}

// Builds the acting order without changing any state. In Mojie both sides are mixed by Speed and
// Direnxianshou has no effect; elsewhere one whole side acts before the other, and Direnxianshou
// decides which. The fallen stay in the list and are passed over when their turn comes.
std::vector<std::shared_ptr<Shuxing>> Zhandou::Sudupaixu() const {
    Danweilist shunxu;
    auto tianjia = [&shunxu](const Danweilist& list) {
        for (const auto& s : list)
            if (s) shunxu.push_back(s);
    };
    if (Dangqianshijie() == Shijieleixing::Mojie) {
        tianjia(Wanjiafang());
        tianjia(Direnfang());
        // Base speed only; ties keep heroes before enemies.
        std::stable_sort(shunxu.begin(), shunxu.end(),
                         [](const auto& a, const auto& b) { return a->Speed > b->Speed; });
    } else if (Cundang().Direnxianshou) {
        tianjia(Direnfang());
        tianjia(Wanjiafang());
    } else {
        tianjia(Wanjiafang());
        tianjia(Direnfang());
    }
    return shunxu;
}

// Ends the fight if a side has fallen. On true, Jiance has already run and the caller must return
// at once, or it would go on playing turns in a finished fight.
bool Zhandou::Panding() {
    const auto [shengli, shibai] = Jianceshengli();
    if (!shengli && !shibai) return false;
    Jiance(shengli, shibai);
    return true;
}

// The hub every turn passes through. A unit as argument means that its action has just ended and
// its upkeep is due; null means moving on without upkeep, as at the start of a round or past a
// fallen unit. It returns when a hero has to choose, when the fight has ended, or when an extra
// action reports back to the loop that started it.
void Zhandou::Xiayibuxingdong(const std::shared_ptr<Shuxing>& dangqianjichu) {
    // Choices a cast offered belong to the turn that offered them.
    Guanbiteshujineng();
    if (dangqianjichu && dangqianjichu == ewaixingdongzhe) {
        // The end of an extra action: the loop below that started it hands on.
        ewaixingdongjieshu = true;
        return;
    }
    // Extra actions follow each other in this loop, not by nesting, and a turn plays at
    // most kZuiduoewaixingdong of them: a count read from a file can be anything.
    while (dangqianjichu) {
        // A waiting extra action is taken before the upkeep. An enemy with Ewaixingdong at 2
        // therefore acts three times and then has its regeneration, cooldowns and status times
        // advanced once, not three times.
        if (Yongewaixingdong(*dangqianjichu)) {
            if (Panding()) return;
        } else {
            Xingdongjieshu(dangqianjichu);
            tiaoguoXingdongzhong = false;
            if (Panding()) return;
            // Asked again because the end-of-action trigger in the upkeep can itself grant an
            // extra action. Such an action is followed by another pass of the loop, and so by
            // another upkeep.
            if (!Yongewaixingdong(*dangqianjichu)) break;
        }
        // False for a hero, whose next button press comes back here with the same unit, and for an
        // enemy whose action did not report its end, for example because it finished the fight.
        // Either way this call must not hand the turn on.
        if (!Zaicixingdong(dangqianjichu)) return;
    }

    // The size is made signed before 1 is taken off. For an empty order this compares -1 with -1
    // and ends the round; in unsigned arithmetic 0 - 1 would wrap to a huge number and the code
    // would read past the list.
    if (DQxingdong >= static_cast<int32_t>(xingdongshuxinglist.size()) - 1) {
        if (Shuangfangquanmie()) return;
        Huihejieshu();
        return;
    }
    ++DQxingdong;
    // The limit on extra actions holds for one turn, so the count starts afresh with each new
    // entry of the order.
    ewaixingdongshu = 0;
    // Clears the display of the previous turn for every hero before Kaishixingdong marks the new
    // one, so two heroes cannot offer their buttons at the same time.
    for (const auto& binding : Suoyoubangding()) {
        binding->XianshiButton(false);
        Shezhiyanse(binding->shuxing, engine::Color::White());
    }

    const std::shared_ptr<Shuxing> u = xingdongshuxinglist[static_cast<std::size_t>(DQxingdong)];
    if (u) {
        if (Debuffliebiao* debuff = Debuffliebiao::Instance()) debuff->Buffwenbengengxin(*u);
    }
    // A fallen or empty entry is stepped over by calling this method again. The test for survivors
    // comes first, because a chain of skipped entries would otherwise run from round to round
    // without a stop.
    if (!u || !u->Cunhuo) {
        if (Shuangfangquanmie()) return;
        Xiayibuxingdong(nullptr);
        return;
    }
    Kaishixingdong(u);
}

bool Zhandou::Shuangfangquanmie() {
    // With nobody alive on either side no upkeep is left to run the victory test, and
    // the rounds would follow each other without end: decide it here, as a defeat.
    if (Youcunhuo(Wanjiafang()) || Youcunhuo(Direnfang())) return false;
    // With both flags set Jiance takes its defeat branch, so no experience or gold is paid.
    Jiance(true, true);
    return true;
}

void Zhandou::Kaishixingdong(const std::shared_ptr<Shuxing>& u) {
    // Worked out once, at the start of the turn. Gongji reads the stored flag later, so a control
    // effect that ends or begins during the turn does not change it here.
    u->Shoudaokongzhi = Youzhuangtai(*u, Zhuangtaiid::Xuanyun) || Youzhuangtai(*u, Zhuangtaiid::Bingdong);

    if (u->Wanjia) {
        const auto binding = Bangding(u);
        if (!binding) return;
        binding->ShezhiButton(false);
        binding->XianshiButton(true);
        binding->ShezhiButton(true);
        // With a single hero on the field there is no doubt who acts, so the name keeps its
        // colour.
        if (ListExtensions::Feikongshuliang(Wanjiafang()) >= 2) Shezhiyanse(u, kXingdongyanse);
        // The temporary control resistance fades by 10 on each turn the unit is free to act and is
        // left alone on a controlled one. From 30 it takes three free turns to reach 0. Enemies
        // follow the same rule below.
        if (!u->Shoudaokongzhi) u->SetLinshiKongzhikangxing(u->LinshiKongzhikangxing() - 10.0f);
        // Enabled for a controlled hero too: Gongji refuses him, and skipping is then the way to
        // pass the turn and let the fight go on.
        if (engine::Button* skip = binding->tiaoguoxingdongbutton.Get()) skip->interactable = true;
        return;
    }
    if (!u->Shoudaokongzhi) {
        u->SetLinshiKongzhikangxing(u->LinshiKongzhikangxing() - 10.0f);
        Enemyatk(u);
        return;
    }
    // A controlled enemy does nothing but still goes through the upkeep, where its status times
    // count down. Without that a timed control effect would hold it for the rest of the fight.
    Xiayibuxingdong(u);
}

// Takes one extra action from the unit's stock and says whether there was one. At the limit the
// rest of the stock is dropped, not only refused, since a remainder would come back on the unit's
// next turn.
bool Zhandou::Yongewaixingdong(Shuxing& jichu) {
    if (jichu.Ewaixingdong <= 0) return false;
    if (ewaixingdongshu >= kZuiduoewaixingdong) {
        engine::Log::Warning(jichu.Name + ": extra actions stopped at " +
                             std::to_string(kZuiduoewaixingdong));
        jichu.Ewaixingdong = 0;
        return false;
    }
    --jichu.Ewaixingdong;
    ++ewaixingdongshu;
    return true;
}

// Plays one extra action of an enemy and returns true once that action has reported its end. While
// it runs, ewaixingdongzhe names the enemy, so the nested call of Xiayibuxingdong sets a flag and
// returns instead of starting the next turn.
bool Zhandou::Zaicixingdong(const std::shared_ptr<Shuxing>& jichu) {
    if (jichu->Wanjia) return false;
    // The old marks are saved and put back afterwards, so an extra action started inside another
    // one leaves the outer one's state as it was.
    const std::shared_ptr<Shuxing> waiceng = std::exchange(ewaixingdongzhe, jichu);
    const bool waicengjieshu = std::exchange(ewaixingdongjieshu, false);
    Enemyatk(jichu);
    const bool jieshu = std::exchange(ewaixingdongjieshu, waicengjieshu);
    ewaixingdongzhe = waiceng;
    return jieshu;
}

// The upkeep after a turn. The order matters: regeneration and the end-of-action trigger run
// before Zhandoubuffgengxin, so a status in its last turn still takes effect in them before it is
// counted down and removed.
void Zhandou::Xingdongjieshu(const std::shared_ptr<Shuxing>& jichu) {
    if (!jichu) return;
    jichu->Gengxinhudun(false);
    jichu->Zhiliao(jichu->DQHPH(), 0.0f, true, 0.0f, false);
    jichu->Zhiliao(jichu->DQMPH(), 0.0f, true, 0.0f, true);
    Cdgengxin(jichu);
    jichu->Chufajinengxiaoguo(Chufa::Xingdongjieshu);
    Zhandoubuffgengxin(jichu);
}

// Cooldowns run on the unit's own turns, not on rounds, and cover skills as well as the skills of
// its equipment. Because this comes after the action, a cooldown of 3 set by a cast already stands
// at 2 when that turn is over.
void Zhandou::Cdgengxin(const std::shared_ptr<Shuxing>& jichu) {
    if (!jichu) return;
    for (const auto& j : Jinengkuaizhao(*jichu))
        if (j->DQcd > 0) --j->DQcd;
    if (jichu->Wanjia) Shuaxinanniu(jichu);
    for (auto& zhuangbei : jichu->youxizhuangbei)
        for (auto& jineng : zhuangbei->Zhuangbeijineng)
            if (jineng.Dqcd > 0) --jineng.Dqcd;
}

// Counts down the timed statuses, flags those that are due and has them removed. It works on a
// copy of the list and leaves the removal to Yichubuff at the end, so the list is not altered
// during the walk. Statuses with Chixu keep their Time but can still be flagged by
// Qingchutiaojian.
void Zhandou::Zhandoubuffgengxin(const std::shared_ptr<Shuxing>& jichu) {
    if (!jichu) return;
    const auto zhuangtai = jichu->Zhuangtailist;
    for (const auto& z : zhuangtai)
        if (z && !z->Chixu) z->Time = Baohejisuan::Int32(static_cast<int64_t>(z->Time) - 1);
    for (const auto& z : zhuangtai)
        if (z && Debuffliebiao::Qingchutiaojian(*z)) z->Qingchu = true;
    jichu->Yichubuff();
}

std::pair<bool, bool> Zhandou::Jianceshengli() const {
    // The order of the pair is victory, then defeat: the first is true when no enemy is alive, the
    // second when no hero is. Both can be true after a blow that fells both sides.
    return {!Youcunhuo(Direnfang()), !Youcunhuo(Wanjiafang())};
}

// Closes the round while its number still stands, because Huihegengxin raises it. The messages
// have their own rounds: an ordinary fight gets its first stack at the end of round 20 and the
// first message at the end of round 21; from round 51 each round brings both a stack and the
// second message.
void Zhandou::Huihejieshu() {
    for (const auto& s : Shuangfang())
        if (s && s->Cunhuo) Zhandoupilao(s);
    const int32_t huiheshu = Jisuan::Instance()->huiheshu();
    Wenbengengxin(engine::Format::Compose("第{0}回合结束", huiheshu));
    const Pilaobiao& biao = Dangqianpilao(bosszhan);
    if (huiheshu == biao.diyitiao) Wenbengengxin("战斗疲劳(双方生命恢复降低)(伤害减免降低)");
    if (huiheshu >= biao.diertiaokaishi) Wenbengengxin("战斗疲劳(双方生命恢复大幅降低)(伤害减免大幅降低)");
    Huihegengxin();
}

void Zhandou::Zhandoupilao(const std::shared_ptr<Shuxing>& jichu) {
    if (!jichu) return;
    const int32_t huiheshu = Jisuan::Instance()->huiheshu();
    const Pilaobiao& biao = Dangqianpilao(bosszhan);
    const bool dancilunci = std::find(std::begin(biao.dancilunci), std::end(biao.dancilunci), huiheshu) !=
                            std::end(biao.dancilunci);
    if (!dancilunci && huiheshu < biao.chixukaishi) return;
    // Given with chixu set, so the countdown in Zhandoubuffgengxin passes it by and the stacks
    // stay through the fight.
    jichu->Tianjiabuff(std::make_shared<Zhuangtai>(
        Zhuangtaicanshu{.id = Zhuangtaiid::Zhandoupilao, .mag = 1, .time = 0, .chixu = true}));
}

void Zhandou::Tiaoguohuihe(const std::shared_ptr<Shuxing>& jichu) {
    // A press that arrives after the fight has ended must do nothing; it would otherwise run
    // upkeep and start turns behind the end panel.
    if (!zhandoukaishi) return;
    tiaoguoXingdongzhong = true;
    Xiayibuxingdong(jichu);
}

void Zhandou::Putonggongji(const std::shared_ptr<Shuxing>& jichu) {
    // The result can be dropped: Gongji moves to the next turn itself when the attack is played,
    // and a refused attack leaves the turn with the hero, who may choose something else.
    Gongji(jichu);
}

// ---------------------------------------------------------------------------------------
// Normal attack and enemy turn

namespace {

// Base amount and damage type of one hit of the normal attack.
struct Gongjiliang {
    int64_t b = 0;
    Shanghaileixing t = Shanghaileixing::Wuli;
};

// The loaded ammunition when it is standard ammunition with rounds left.
Wupinshuxing* Putongzidan(Shuxing& a) {
    Wupinshuxing* zidan = a.Dangqianzidan();
    if (zidan == nullptr || a.Shengyuzidan() <= 0) return nullptr;
    const auto& leixing = zidan->Zidanleixing;
    return std::find(leixing.begin(), leixing.end(), Zidanmeiju::Putong) != leixing.end() ? zidan : nullptr;
}

// Works out one hit before the position factor and the target's defences. It is called afresh for
// every hit, since ammunition is used up on the way: with two rounds left, three hits of
// Qiangxiesheji give two loaded hits and a third at a tenth of the attack.
Gongjiliang Yicigongji(const std::shared_ptr<Shuxing>& a, Putonggongjifangshi m) {
    switch (m) {
        case Putonggongjifangshi::Fashugongji:
            return {engine::TruncToInt64(static_cast<float>(a->DQMAG()) * 0.8f), Shanghaileixing::Fashu};
        case Putonggongjifangshi::Sheji: {
            Duorenzhandou* duoren = Duorenzhandou::Instance();
            // Gongji later multiplies Sheji by position. With Duorenzhan set and an attack of 100,
            // this gives 60; from position 1 against position 2 the factor is 3 * 0.5 + 1 = 2.5,
            // so the hit goes out with 150.
            if (duoren != nullptr && duoren->Duorenzhan)
                return {engine::TruncToInt64(static_cast<float>(a->DQATK()) * 0.6f), Shanghaileixing::Wuli};
            return {a->DQATK(), Shanghaileixing::Wuli};
        }
        case Putonggongjifangshi::Qiangxiesheji: {
            Wupinshuxing* zidan = Putongzidan(*a);
            if (zidan == nullptr)
                return {engine::TruncToInt64(static_cast<float>(a->DQATK()) * 0.1f), Shanghaileixing::Wuli};
            const auto hang = zidan->Gongshi(a, nullptr, nullptr, 1.0f, 1.0f);
            Gongjiliang out;
            // Each row of the ammunition's formula adds its two amounts plus the unit's
            // Qiangxieshanghai, so the bonus counts once per row: rows of 10 + 20 and 5 + 15 with
            // a bonus of 7 make 37 + 27 = 64. The sum goes out as one hit with the damage type of
            // the first row.
            for (const auto& [jichushanghai, xishushanghai, leixing] : hang)
                out.b = Baohejisuan::Jia(
                    out.b,
                    Baohejisuan::Jia(Baohejisuan::Jia(jichushanghai, xishushanghai), a->Qiangxieshanghai));
            if (!hang.empty()) out.t = std::get<2>(hang.front());
            a->Xiaohaozidan(zidan, 1);
            return out;
        }
        case Putonggongjifangshi::Wuligongji:
        default:
            return {a->DQATK(), Shanghaileixing::Wuli};
    }
}

}  // namespace

// Plays the whole normal attack and hands the turn on. False means that it was refused and the
// turn has not moved: no fight is running, the unit is controlled, or it carries Jiaoxie. Enemyatk
// relies on this to know that it still has to pass the turn.
bool Zhandou::Gongji(const std::shared_ptr<Shuxing>& jichu) {
    if (!jichu) return false;
    if (!zhandoukaishi || jichu->Shoudaokongzhi) {
        // Shown whatever the side, unlike the refusals of skills.
        if (jichu->Shoudaokongzhi) Xianshitishi("受到控制效果", nullptr);
        return false;
    }
    const Putonggongjifangshi m = jichu->DQputonggongji;
    const Danweilist mubiao = Jisuan::Instance()->Xuandingmubiao(jichu, jichu->Putonggongjimubiao);
    if (Youzhuangtai(*jichu, Zhuangtaiid::Jiaoxie)) {
        Wenbengengxin("缴械无法使用[普通攻击]");
        return false;
    }

    std::vector<Fanhuishuju> zonglist;
    // The bonus counts hits beyond the first, so 2 gives three hits. It is read again before each
    // hit, so a trigger that changes it during the attack lengthens or shortens the rest; the
    // limit keeps a huge bonus from holding up the game.
    for (int32_t i = 0; i < jichu->DQGongjicishujiacheng() + 1; ++i) {
        if (i >= kZuiduogongjicishu) {
            engine::Log::Warning(jichu->Name + ": normal attack stopped at " +
                                 std::to_string(kZuiduogongjicishu) + " hits");
            break;
        }
        const Gongjiliang liang = Yicigongji(jichu, m);
        std::vector<Fanhuishuju> cilist;
        for (const auto& u : mubiao) {
            if (!u) continue;
            const float f = m == Putonggongjifangshi::Sheji
                                ? static_cast<float>(jichu->Zhanwei + u->Zhanwei) * 0.5f + 1.0f
                                : 1.0f;
            Fanhuishuju r = u->Zaochengshanghai(engine::TruncToInt64(f * static_cast<float>(liang.b)),
                                                liang.t, jichu, true, false, 0.0f, 0.0f, true, false, false);
            // Marked before the triggers run, so their handlers see the hit in the list as a
            // normal attack.
            r.Gongjixiaoguo = true;
            std::vector<Fanhuishuju> jieguo{r};
            const Fanhuishuju a2 = jichu->Chufajinengxiaoguo(Chufa::Gongji, Mubiao{u, &jieguo});
            const Fanhuishuju a3 = jichu->Chufajinengxiaoguo(Chufa::Gongjixiaoguo, Mubiao{u, &jieguo});
            cilist.push_back(a2);
            cilist.push_back(a3);
            cilist.push_back(r);
        }
        zonglist.push_back(Shuxing::Hebingfanhuizhi(cilist));
    }
    const Fanhuishuju zong = Shuxing::Hebingfanhuizhi(zonglist);
    Wenbengengxin(engine::Format::Compose("{0}使用了[普通攻击]造成{1}伤害", jichu->Name, zong.Shiji));
    // Must stay last. The call can play the following enemies' turns before it returns, and the
    // log line above would then appear after their actions.
    Xiayibuxingdong(jichu);
    return true;
}

// An enemy's whole choice: it tries its active skills in random order, ends with the first one
// that is accepted, falls back on the normal attack, and passes if that is refused too.
void Zhandou::Enemyatk(const std::shared_ptr<Shuxing>& jichu) {
    if (!jichu) return;
    // A shuffled copy of the list: its entries are the unit's own skills, which a cast
    // changes.
    std::vector<std::shared_ptr<Jineng>> jineng = jichu->Zhudongjinenglist;
    ListExtensions::Shuffle(jineng);
    for (const auto& j : jineng) {
        // A toggle that is already on is never cast again.
        if (!j || j->Jihuojineng == Jihuoxingjineng::Jihuo) continue;
        // Casting works through a skill button, which is made here for the one attempt and handed
        // over with the skill in it.
        auto anniu = std::make_shared<Jinenganniu>();
        anniu->Jineng = j;
        anniu->BaoliuChongnengwenben = true;
        Zhudongjineng* zhudong = Zhudongjineng::Instance();
        if (zhudong != nullptr && zhudong->Jineng(anniu, jichu, nullptr, true)) return;
    }
    // zhandoukaishi is tested again because Gongji also refuses once the fight is over, and
    // passing the turn then would go on with a finished fight.
    if (!Gongji(jichu) && zhandoukaishi) {
        tiaoguoXingdongzhong = true;
        Xiayibuxingdong(jichu);
    }
}

// ---------------------------------------------------------------------------------------
// End of a fight

void Zhandou::Jiance(bool shengli, bool shibai) {
    Guanbiteshujineng();
    // Lowered before any fight-end trigger runs, so a handler that tries to attack or skip from
    // here on is refused by Gongji and Tiaoguohuihe.
    zhandoukaishi = false;
    // Taken now: what the victory pays for is this fight's and no later one's.
    const Danweilist zhenwang = std::exchange(zhenwangdiren, {});
    Wenbengengxin("战斗结束");
    const Danweilist wanjiafang = Wanjiafang();
    if (shibai) {
        for (const auto& h : wanjiafang)
            if (const auto binding = Bangding(h)) binding->ShezhiButton(false);
    } else {
        for (const auto& h : wanjiafang) {
            if (!h) continue;
            if (const auto binding = Bangding(h)) binding->ShezhiButton(false);
            h->Jinengdian = Baohejisuan::Int32(static_cast<int64_t>(h->Jinengdian) + 1);
            // The fight-end trigger comes before Zhandoujieshugengxin, which clears statuses,
            // cooldowns and counters. Swapped round, a trigger that depends on one of them would
            // find it already reset.
            h->Chufajinengxiaoguo(Chufa::Zhandoujieshu);
            h->Gengxinhudun(true);
            if (SkillClass* skill = SkillClass::Instance()) skill->Shuaxinjineng(h, false);
            Zhandoujieshugengxin(h);
        }
        Player* player = Player::Instance();
        const Danweilist direnfang = Direnfang();
        // Each enemy of the fight pays what it still carries, once: the fallen that left
        // the list first, then the listed ones, who alone get the fight-end trigger.
        for (const auto& e : zhenwang)
            if (std::find(direnfang.begin(), direnfang.end(), e) == direnfang.end())
                player->SetGOLD(Baohejisuan::Jia(player->GOLD(), e->GOLD()));
        for (const auto& e : direnfang) {
            if (!e) continue;
            player->SetGOLD(Baohejisuan::Jia(player->GOLD(), e->GOLD()));
            if (Debuffliebiao* debuff = Debuffliebiao::Instance()) Xiewenben(debuff->enemybufftext, "");
            e->Chufajinengxiaoguo(Chufa::Zhandoujieshu);
            e->Gengxinhudun(true);
        }
        Zhandoujieshuquanjugengxin();
        if (Shangdian* shangdian = Shangdian::Instance()) shangdian->Shuaxinwupin(false);
    }

    bool jiesuan = false;
    Zhukongscripts* zhukong = Zhukongscripts::Instance();
    const Shijieleixing shijie = Dangqianshijie();
    // The run ends on the floor tongguancengshu or with any defeat. Winning that floor in Mojie
    // also leads to the settlement but leaves jieju as it was.
    if (Jisuan::Instance()->floor() == tongguancengshu || shibai) {
        youxijieshu = true;
        if (shibai)
            zhukong->jieju = Jieju::Zhanbai;
        else if (shijie != Shijieleixing::Mojie)
            zhukong->jieju = Jieju::Shengli;
        jiesuan = true;
    }
    // Only a won portal fight ends the run the portal's way; both sides fallen is a
    // defeat there too.
    if (shengli && !shibai && Cundang().Chuansongmen.Tiaozhan) {
        youxijieshu = true;
        zhukong->jieju = Jieju::Chuansongmenshijian;
        jiesuan = true;
    }

    if (shijie == Shijieleixing::Mojie) {
        // Mojie builds one panel without a unit, so it has no button for choosing skills.
        Chuangjianzhandoujieshubutton(jiesuan, nullptr);
    } else {
        for (const auto& h : wanjiafang)
            if (h) Chuangjianzhandoujieshubutton(jiesuan, h);
    }
    for (const auto& h : Wanjiafang())
        if (h) h->UIgengxin();
}

// Settles one hero after a victory: experience first, then statuses, cooldowns and counters are
// brought to the state the next fight starts from.
void Zhandou::Zhandoujieshugengxin(const std::shared_ptr<Shuxing>& jichu) {
    if (!jichu) return;
    Jisuan* jisuan = Jisuan::Instance();
    const int32_t nandu = Nanduxuanze::Instance()->nandu;
    const int32_t floor = jisuan->floor();
    const int32_t wujinjieduan = jisuan->wujinjieduan;
    const float r = Zengyi::Instance()->jingyanhuoqulv;
    int64_t jingyan = 0;
    if (wujinjieduan <= 0) {
        // Outside the endless stages the experience is the rate times difficulty times floor, plus
        // a flat 10 that the rate does not touch: 1.5 * (3 * 20) + 10 = 100. The product is formed
        // in 64 bits so that it cannot overflow before the conversion.
        jingyan = engine::TruncToInt64(r * static_cast<float>(static_cast<int64_t>(nandu) * floor) + 10.0f);
    } else {
        // In the endless stages the main part is capped at 20000 per difficulty level, and a floor
        // part divided by the root of the stage is added. Difficulty 5, floor 200, rate 1 and
        // stage 9 give min(1000, 100000) + 200 / 3 = 1000 + 66 = 1066, both roundings going down.
        const int64_t jichujingyan =
            std::min(engine::TruncToInt64(r * static_cast<float>(nandu) * static_cast<float>(floor)),
                     static_cast<int64_t>(nandu) * 20000);
        const int64_t chushu =
            std::max<int64_t>(engine::TruncToInt64(std::sqrt(static_cast<float>(wujinjieduan))), 1);
        jingyan =
            Baohejisuan::Jia(jichujingyan, engine::TruncToInt64(r * static_cast<float>(floor)) / chushu);
    }
    Renwujichushuxingscripts::Instance()->Zengjiajingyan(jichu->Id, jingyan, Expleixing::Changgui);
    // Every fiftieth endless floor pays extra when the home has a Xunlianchang: stage 3 gives 3 *
    // 10 + 100 = 130.
    if (wujinjieduan > 0 && floor % 50 == 0) {
        const auto& kongdi = Cundang().Kongdilist();
        const bool xunlianchang = std::any_of(kongdi.begin(), kongdi.end(),
                                              [](const Kongdi& k) { return k.Id == Kongdiid::Xunlianchang; });
        if (xunlianchang)
            Wupin::Instance()->Tianjiawupin(Wupinid::Qianlibaoshi,
                                            static_cast<int64_t>(wujinjieduan) * 10 + 100);
    }
    Buffqingkong(jichu);
    Cdchongzhi(jichu);
    Shuzhichongzhi(jichu);
}

void Zhandou::Zhandoujieshuquanjugengxin() {
    if (engine::Object* panel = zhandoujieshubeijing.Get()) panel->SetActive(true);
    const int32_t wujinjieduan = Jisuan::Instance()->wujinjieduan;
    if (Dangqianshijie() != Shijieleixing::Yuanshishijie || wujinjieduan <= 0) return;
    // One percent per difficulty level: at 25 the crystals come in about a quarter of the fights,
    // at 0 not at all. The amount is the stage number. It is rolled once per victory, not once per
    // hero.
    const float gailv = static_cast<float>(Nanduxuanze::Instance()->nandu) * 0.01f;
    if (engine::Random::Value() < gailv) Wupin::Instance()->Tianjiawupin(Wupinid::Shuijing, wujinjieduan);
}

// Decides by Yongjiu what each status keeps for the next fight. Kinds without a case here, such as
// the Chixu of the witch forms, pass through unchanged.
void Zhandou::Buffqingkong(const std::shared_ptr<Shuxing>& jichu) {
    if (!jichu) return;
    auto hanyou = [](const Zhuangtai& z, Zhuangtaiqingchufangshi f) {
        return std::find(z.Zhuangtaiqingchufangshi.begin(), z.Zhuangtaiqingchufangshi.end(), f) !=
               z.Zhuangtaiqingchufangshi.end();
    };
    const auto zhuangtai = jichu->Zhuangtailist;
    for (const auto& zz : zhuangtai) {
        if (!zz) continue;
        Zhuangtai& z = *zz;
        switch (z.Yongjiu) {
            case Zhuangtaiyongjiu::Qingkong:
                // Baoliucengshu is the part allowed to stay. With 3 kept, Mag 8 and Time 5 both
                // drop to 3, while a Mag of 2 remains 2; with nothing kept the status goes.
                if (z.Baoliucengshu <= 0) {
                    z.Mag = 0;
                    z.Time = 0;
                    z.Qingchu = true;
                } else {
                    z.Mag = std::min(z.Mag, z.Baoliucengshu);
                    z.Time = static_cast<int32_t>(std::min<int64_t>(z.Time, z.Baoliucengshu));
                }
                break;
            case Zhuangtaiyongjiu::Zhandoujieshujianyi:
                // Loses one per fight, down to Baoliucengshu: with 3 kept, 5 becomes 4, then 3,
                // and stays there. Just the quantities listed in Zhuangtaiqingchufangshi shrink,
                // and whichever of them is at 0 removes the status.
                if (hanyou(z, Zhuangtaiqingchufangshi::Mag)) {
                    if (z.Baoliucengshu < z.Mag) --z.Mag;
                    if (z.Mag <= 0) z.Qingchu = true;
                }
                if (hanyou(z, Zhuangtaiqingchufangshi::Time)) {
                    if (z.Baoliucengshu < z.Time) --z.Time;
                    if (z.Time <= 0) z.Qingchu = true;
                }
                break;
            default:
                break;
        }
    }
    jichu->Yichubuff();
    if (Debuffliebiao* debuff = Debuffliebiao::Instance()) debuff->Buffwenbengengxin(*jichu);
}

// Ready again for the next fight, except for skills marked ZhandoujieshubaoliuCd, whose cooldown
// is carried over as it stands.
void Zhandou::Cdchongzhi(const std::shared_ptr<Shuxing>& jichu) {
    if (!jichu) return;
    for (const auto& j : Jinengkuaizhao(*jichu))
        if (j->DQcd > 0 && !j->ZhandoujieshubaoliuCd) j->DQcd = 0;
    if (jichu->Wanjia) Shuaxinanniu(jichu);
    for (auto& zhuangbei : jichu->youxizhuangbei)
        for (auto& jineng : zhuangbei->Zhuangbeijineng)
            if (jineng.Dqcd > 0 && !jineng.ZhandoujieshubaoliuCd) jineng.Dqcd = 0;
}

// Clears the counters that skills build up within one fight. Zhudongxishu1 is the one Molizhizuo
// adds to its cooldown, so its first use in the next fight is cheap again. Jihuojineng is not
// touched here: a toggle that was on remains on.
void Zhandou::Shuzhichongzhi(const std::shared_ptr<Shuxing>& jichu) {
    if (!jichu) return;
    for (const auto& j : Jinengkuaizhao(*jichu)) {
        j->Jieduan = 0;
        j->Shengxiaozhong = false;
        j->Zhudongxishu1 = 0;
        j->Beidongxishu1 = 0;
    }
    for (auto& zhuangbei : jichu->youxizhuangbei) {
        for (auto& jineng : zhuangbei->Zhuangbeijineng) {
            jineng.Beidongxishu1 = 0;
            jineng.Beidongxishu2 = 0;
        }
    }
    jichu->jieduan1 = jichu->jieduan2 = jichu->jieduan3 = 0;
    jichu->jieduanlong1 = jichu->jieduanlong2 = jichu->jieduanlong3 = 0;
    if (Guaji* guaji = Guaji::Instance()) guaji->Jiasushijianbiandong(Jisuan::Instance()->huiheshu());
}

void Zhandou::Zhandoudiaoluo(const std::shared_ptr<Shuxing>& jichu,
                             const std::shared_ptr<Shuxing>& Gongjizhe) {
    if (!jichu || jichu->Wanjia) return;
    // Noted before the drop record is looked up, so an enemy without one still pays its gold in
    // Jiance. Each enemy is entered once, however often it is reported, and so is paid once.
    if (std::find(zhenwangdiren.begin(), zhenwangdiren.end(), jichu) == zhenwangdiren.end())
        zhenwangdiren.push_back(jichu);
    const std::shared_ptr<Enemyshuxing> jilu = jichu->Enemyzhushuxing.lock();
    if (!jilu) return;
    Zengyi* zengyi = Zengyi::Instance();
    Wupin* wupin = Wupin::Instance();
    // Luck scales the chance of each row: 50 gives a factor of 1.5, which turns a Gailv of 0.2
    // into 0.3 at an item rate of 1. Without an attacker the factor is 1.
    const float L = Gongjizhe ? Gongjizhe->Lucky / 100.0f + 1.0f : 1.0f;
    std::string wenben;
    bool diaoluo = false;
    for (const Diaoluowu& hang : jilu->Diaoluolist) {
        if (!hang.Kediaoluo) continue;
        if (!(engine::Random::Value() < L * (hang.Gailv * zengyi->wupinhuoqulv))) continue;
        // The raised amount is cut to a whole number and then capped by the row: 3 at a rate of
        // 1.5 is 4.5, so 4, or less if Maxshuliang is lower.
        const int64_t shuliang = std::min<int64_t>(
            engine::TruncToInt64(zengyi->wupinzengjialv * static_cast<float>(hang.Shuliang)),
            hang.Maxshuliang);
        // An id without an item row is passed over before anything is added, so the bag and the
        // log agree on what dropped.
        const Wupinshuxing* row = wupin->Chaxun(hang.Id);
        if (row == nullptr) continue;
        wupin->Tianjiawupin(hang.Id, shuliang);
        wenben += engine::Format::Compose("[{0}]*{1}", row->Name, shuliang);
        diaoluo = true;
    }
    if (!diaoluo) return;
    Wenbengengxin("掉落物品");
    Wenbengengxin(wenben);
}

namespace {

// A copy of the shared button template under the panel, named and labelled; null
// without a template or a panel.
engine::Object* Xinjiananniu(engine::Object* panel, const std::string& name,
                             const std::function<void()>& fn) {
    Wenjian* wenjian = Wenjian::Instance();
    engine::Scene* scene = engine::Scene::Current();
    if (wenjian == nullptr || scene == nullptr || panel == nullptr) return nullptr;
    const engine::Object* muban = wenjian->anniu.Get();
    if (muban == nullptr) {
        engine::Log::Warning("Zhandou: no button template for the end panel");
        return nullptr;
    }
    engine::Object* obj = scene->Instantiate(*muban, panel);
    obj->name = name;
    if (engine::Object* label = obj->Find("按钮Button/名称Text"))
        if (auto* text = label->GetComponent<engine::Text>()) text->text = name;
    if (engine::Object* child = obj->Find("按钮Button"))
        if (auto* button = child->GetComponent<engine::Button>()) button->onClick.AddListener(fn);
    return obj;
}

}  // namespace

// Destroys the panel's buttons and the maze's arrows of the previous build, last first.
void Zhandou::Qingchujieshuanniu() {
    engine::Scene* scene = engine::Scene::Current();
    auto xiaohui = [scene](std::vector<engine::Ref<engine::Object>>& list) {
        // An object that is already gone leaves an empty reference and is skipped; the list is
        // emptied in any case, so the next build starts counting from 0.
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (engine::Object* obj = it->Get(); obj != nullptr && scene != nullptr) scene->Destroy(obj);
        list.clear();
    };
    xiaohui(objlist);
    if (Migongditu* migong = Migongditu::Instance()) xiaohui(migong->yidongobjlist);
}

namespace {

// The four arrows that move the party through the maze, made at once under the panel.
void Xinjianjiantou(engine::Object* panel) {
    struct Jiantou {
        const char* name;
        int32_t dx, dy;
        float x, y;
    };
    static constexpr Jiantou kJiantou[] = {
        {"↑", 0, 1, 0.0f, 275.0f},
        {"↓", 0, -1, 0.0f, 175.0f},
        {"←", -1, 0, -100.0f, 175.0f},
        {"→", 1, 0, 100.0f, 175.0f},
    };
    Migongditu* migong = Migongditu::Instance();
    for (const Jiantou& j : kJiantou) {
        // Copied for the handler, which runs long after this loop. The maze is likewise looked up
        // at the time of the press, not captured.
        const int32_t dx = j.dx, dy = j.dy;
        engine::Object* obj = Xinjiananniu(panel, j.name, [dx, dy] {
            if (Migongditu* m = Migongditu::Instance()) m->Yidong(dx, dy);
        });
        if (obj == nullptr) continue;
        obj->GetTransform().SetSizeDelta({80.0f, 80.0f});
        obj->GetTransform().localPosition = {j.x, j.y, 0.0f};
        // Kept in the maze's own list, apart from objlist, so the arrows take no place in the
        // button grid. Qingchujieshuanniu empties both.
        migong->yidongobjlist.emplace_back(obj);
    }
}

}  // namespace

// Rebuilds the end panel from nothing: it first clears the previous buttons, then gathers captions
// and actions for the current world, and creates the objects last. A null unit leaves out the
// choice of skills.
void Zhandou::Chuangjianzhandoujieshubutton(bool jiesuan, const std::shared_ptr<Shuxing>& jichu) {
    Qingchujieshuanniu();
    engine::Object* panel = zhandoujieshubeijing.Get();
    if (panel != nullptr) panel->SetActive(true);

    // Held weakly, so a button left on the panel does not keep the unit alive; a press after the
    // unit is gone does nothing.
    const std::weak_ptr<Shuxing> h = jichu;
    auto xuanzejineng = [h] {
        const auto unit = h.lock();
        if (SkillClass* skill = SkillClass::Instance(); skill != nullptr && unit) skill->Dakaichuangkou(unit);
    };

    // The (caption, action) pairs by world.
    std::vector<Migongditu::Jiaoxiaanniu> anniu;
    const Shijieleixing shijie = Dangqianshijie();
    if (Shijian::Pacengshijie(shijie)) {
        anniu.emplace_back("下一层", [] {
            if (Shijian* shijian = Shijian::Instance()) shijian->Xiayiceng(nullptr);
        });
        if (!Cundang().Jinyongshangdian)
            anniu.emplace_back("商店", [] {
                if (Shangdian* shangdian = Shangdian::Instance()) shangdian->Dakaishangdian();
            });
        if (jichu) anniu.emplace_back("选择技能", xuanzejineng);
    } else if (shijie == Shijieleixing::Mojie) {
        anniu.emplace_back("查看地图", [] {
            if (Migongditu* m = Migongditu::Instance()) m->Xianshiditu(true);
        });
        for (auto& jiaoxia : Migongditu::Instance()->Jiancejiaoxia()) anniu.push_back(std::move(jiaoxia));
        Xinjianjiantou(panel);
    }
    // Settling keeps the settlement alone; the arrows already made stay.
    if (jiesuan) {
        anniu.clear();
        anniu.emplace_back("结算界面", [] {
            if (Zhukongscripts* zhukong = Zhukongscripts::Instance()) zhukong->Tongguan();
        });
    }

    // Two columns, rows 100 apart.
    for (const auto& [wenben, dongzuo] : anniu) {
        engine::Object* obj = Xinjiananniu(panel, wenben, dongzuo);
        if (obj == nullptr) continue;
        objlist.emplace_back(obj);
        // Counted from the buttons really made, so one that could not be created leaves no gap.
        // Index 0 stands at (-100, 375), 1 at (75, 375), and 2 starts the next row at (-100, 275).
        const int32_t b = static_cast<int32_t>(objlist.size()) - 1;
        obj->GetTransform().localPosition = {static_cast<float>(b % 2 * 175 - 100),
                                             static_cast<float>(375 - b / 2 * 100), 0.0f};
        if (wenben != "选择技能") continue;
        // The skill window reads this button: it is bound afresh and kept.
        engine::Object* child = obj->Find("按钮Button");
        auto* button = child != nullptr ? child->GetComponent<engine::Button>() : nullptr;
        if (button == nullptr) continue;
        // Xinjiananniu has already attached the same action. Without clearing it, one press would
        // open the skill window twice.
        button->ClearListeners();
        Xuanjinengbutton = button;
        button->onClick.AddListener(xuanzejineng);
    }
}

// ---------------------------------------------------------------------------------------
// Log and notices

void Zhandou::Wenbengengxin(std::string_view s) {
    messageQueue.emplace_back(s);
    while (messageQueue.size() > kZuiduohangshu) messageQueue.pop_front();
    zdtext.clear();
    for (const std::string& hang : messageQueue) zdtext += hang + "\n";
    Xiewenben(zhandoutext, zdtext);
}

void Zhandou::Wenbenqingkong() {
    messageQueue.clear();
    zdtext.clear();
    Xiewenben(zhandoutext, zdtext);
}

void Zhandou::Youxitongzhi() {
    // A notice still on screen has its own three-second timer. If it were left running, a second
    // notice shown after two seconds would be hidden one second later.
    if (xiecheng.IsRunning()) StopRoutine(xiecheng);
    xiecheng = StartRoutine(Tongzhi());
}

engine::Routine Zhandou::Tongzhi() {
    if (tongzhiobj) tongzhiobj->SetActive(true);
    co_await engine::WaitSeconds{3.0f};
    if (tongzhiobj) tongzhiobj->SetActive(false);
    xiecheng = engine::RoutineHandle();
}

void Zhandou::Xianshitishi(std::string_view s, const std::shared_ptr<Shuxing>& jichu) {
    // A null unit means that the notice is shown for either side. Notices about an enemy are
    // dropped, so the skills it tries without success on its turn do not appear to the player.
    if (jichu != nullptr && !jichu->Wanjia) return;
    if (engine::Object* beijing = Tishibeijingobj.Get()) beijing->SetActive(true);
    if (engine::Text* text = Tishitext.Get()) text->text = std::string(s);
}

// Writes each skill's present Mpxh on its button, passing over heroes without a binding and
// buttons without a skill.
void Zhandou::Jinengxiaohao() {
    for (const auto& h : Wanjiafang()) {
        const auto binding = Bangding(h);
        if (!binding) continue;
        for (const auto& anniu : binding->anniuobjlist) {
            if (!anniu || !anniu->Jineng) continue;
            Xiewenben(anniu->Xiaohaotext, std::to_string(anniu->Jineng->Mpxh));
        }
    }
}

// ---------------------------------------------------------------------------------------

void Zhandou::Start() {
    if (engine::Button* button = shezhibutton.Get()) {
        button->onClick.AddListener([] {
            if (Migongditu* migong = Migongditu::Instance()) migong->Xianshiditu(false);
        });
    }
}

void Zhandou::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(zhandoutext);
    visitor(zhandoujieshubeijing);
    // Visited one by one, because this list is emptied and filled again with every build of the
    // end panel.
    for (auto& obj : objlist) visitor(obj);
    visitor(tongzhiobj);
    visitor(tongzhitext);
    visitor(gushiobj);
    visitor(gushi);
    visitor(shezhibutton);
    visitor(Xuanjinengbutton);
    visitor(Tishibeijingobj);
    visitor(Tishitext);
    visitor(wanjiagoldtext);
    visitor(enemygoldtext);
}
