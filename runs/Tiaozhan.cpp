// The challenge table, the rewards and the settlement of a won run.

#include "runs/Tiaozhan.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Baowuid.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "core/Zengyi.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Nanduxuanze.h"
#include "runs/ShijieLiebiao.h"
#include "runs/Tiaozhanbiao.h"

namespace {

// Asked for at each use, so the code follows the live slot instead of holding on to an earlier
// one.
GameData& Cundang() {
    return Save::Dangqiancundang();
}

// Without an item manager the grant is dropped silently.
void Tianjia(int32_t id, int64_t shuliang, int32_t level = 0) {
    if (Wupin* wupin = Wupin::Instance()) wupin->Tianjiawupin(id, shuliang, level);
}

void Tishi(const std::string& wenben) {
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xianshitishi(wenben, nullptr);
}

}  // namespace

// The challenge table must be filled before Dingyitiaozhan runs: against an empty table it would
// erase every saved challenge.
void Tiaozhan::Awake() {
    tiaozhanzidian = Tiaozhanbiao::Jianli();
    jianglizidian = Tiaozhanbiao::Jiangli();
}

void Tiaozhan::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(tiaozhanbuttonobj);
    visitor(tiaozhanmoshibeijing);
    visitor(tiaozhancontent);
    visitor(tiaozhanjiachengtext);
    visitor(tiaozhanshuomingjiemian);
    visitor(tiaozhanshuomingtext);
    for (auto& obj : objlist) visitor(obj);
    visitor(Jinyongtiaozhanbuttonobj);
    visitor(jihuotiaozhanbutton);
    for (auto& obj : jiangliobjlist) visitor(obj);
}

// Id and difficulty together identify a reward, so the same reward at two difficulties keeps
// separate progress. The separator keeps 1 and 12 ("1_12") apart from 11 and 2 ("11_2").
std::string Tiaozhan::GetFixedKey(const Tiaozhanjiangli& jiangli) {
    return engine::Format::Compose("{0}_{1}", jiangli.Id, jiangli.Nandu);
}

// Brings the slot's challenges in line with the table: entries without a row are removed, missing
// ones are appended, and the rest take the table's texts and rules but keep the player's progress.
void Tiaozhan::Dingyitiaozhan() {
    std::vector<Tiaozhanneirong>& list = Cundang().Tiaozhanlist;
    // Goes backwards, so an erase does not shift the entries still to be checked.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (!tiaozhanzidian.Contains(list[i].Id)) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const auto& [id, hang] : tiaozhanzidian) {
        Tiaozhanneirong* you = nullptr;
        for (Tiaozhanneirong& t : list) {
            if (t.Id == id) {
                you = &t;
                break;
            }
        }
        if (you == nullptr) {
            list.push_back(hang.Fuzhi());
            continue;
        }
        // Fields not assigned here, such as Jihuo, keep their saved values.
        you->Name = hang.Name;
        you->Miaoshu = hang.Miaoshu;
        you->Chufa = hang.Chufa;
        you->Kejianzaoshijie = hang.Kejianzaoshijie;
        // A later saved reward of the same key replaces an earlier one.
        std::unordered_map<std::string, const Tiaozhanjiangli*> suoyin;
        // These pointers lead into the saved reward list, so the new list is built apart and
        // replaces the old one only after the last lookup.
        for (const Tiaozhanjiangli& j : you->Jianglilist) suoyin[GetFixedKey(j)] = &j;
        std::vector<Tiaozhanjiangli> xin;
        for (const Tiaozhanjiangli& j : hang.Jianglilist) {
            Tiaozhanjiangli jiangli = j.Fuzhi();
            // Amount and level come from the save as well, so a changed amount in the table
            // reaches only rewards without a saved match. Saved rewards that the table no longer
            // lists are dropped.
            if (auto it = suoyin.find(GetFixedKey(j)); it != suoyin.end()) {
                jiangli.Yilingqu = it->second->Yilingqu;
                jiangli.Chenggong = it->second->Chenggong;
                jiangli.Shuliang = it->second->Shuliang;
                jiangli.Level = it->second->Level;
            }
            xin.push_back(std::move(jiangli));
        }
        you->Jianglilist = std::move(xin);
    }
}

// Pays out one reward by its id and leaves the claimed flag to the caller. Some ids ignore the
// amount: id 2 gives exactly one item. An unknown id does nothing.
void Tiaozhan::Fafangjiangli(const Tiaozhanjiangli& jiangli) {
    switch (jiangli.Id) {
        case 0:
            Cundang().Jiesuowujin = true;
            break;
        case 1:
            if (Zengyi* zengyi = Zengyi::Instance())
                zengyi->Baowuliebiaojiancha(Baowuid::Jinengbaowu, jiangli.Shuliang);
            break;
        case 2:
            Tianjia(Wupinid::Shenmisuipian, 1);
            break;
        case 3:
            Cundang().Jiesuoyijianxuexi = true;
            break;
        case 4:
            Tianjia(Wupinid::Putongfuwenbaoxiang, jiangli.Shuliang, jiangli.Level);
            break;
        case 5:
            Tianjia(Wupinid::Xiyoufuwenbaoxiang, jiangli.Shuliang, jiangli.Level);
            break;
        case 6:
            Tianjia(Wupinid::Shishifuwenbaoxiang, jiangli.Shuliang, jiangli.Level);
            break;
        case 7:
            // The flag is set even without a world manager; the three worlds are then not unlocked
            // here.
            Cundang().Jiesuohuojian = true;
            if (ShijieLiebiao* shijie = ShijieLiebiao::Instance()) {
                for (Shijieleixing s :
                     {Shijieleixing::Yuanshishijie, Shijieleixing::Chihunxing, Shijieleixing::Duzhangxing})
                    shijie->Jiesuoshijie(s);
            }
            break;
        case 8:
            Jiesuotiaozhan(Tiaozhanleixing::ZhizhiHujia);
            Jiesuotiaozhan(Tiaozhanleixing::Mimishiyan);
            break;
        case 9:
            Tianjia(Wupinid::Shuijing, jiangli.Shuliang);
            break;
        case 10:
            Tianjia(Wupinid::Huoxingshuijing, jiangli.Shuliang);
            break;
        case 11:
            Cundang().Jiesuojuwaishangdian = true;
            break;
        default:
            break;
    }
}

std::string Tiaozhan::Xianshijianglimiaoshu(const Tiaozhanjiangli& jiangli) const {
    const Tiaozhanneirong::Jianglilei* lei = jianglizidian.Find(jiangli.Id);
    if (lei == nullptr) return {};
    // The description template receives the amount as {0} and this text as {1}: level 2 gives
    // "Level2", while level 0 gives an empty string.
    const std::string level =
        jiangli.Level > 0 ? engine::Format::Compose("Level{0}", jiangli.Level) : std::string();
    return engine::Format::Compose(lei->Miaoshu, jiangli.Shuliang, level);
}

// Handles a click on a reward: a standing one is only explained, a reached and unclaimed one is
// paid, and otherwise a message says that it was claimed or is still locked. Both arguments must
// be the slot's own objects, not copies, because their places are found by address.
void Tiaozhan::Lingqujiangli(const Tiaozhanjiangli& jiangli, const Tiaozhanneirong& tiaozhan) {
    const std::string miaoshu = Xianshijianglimiaoshu(jiangli);
    if (jiangli.Changzhu) {
        Tishi("常驻奖励\n" + miaoshu + "\n" + "每次通关大于指定难度后自动领取\n");
        return;
    }
    if (jiangli.Chenggong && !jiangli.Yilingqu) {
        // The grant may append to the slot's list: the two are found again by place.
        const std::size_t weizhi = Weizhi(tiaozhan);
        // The id and both places are read before the grant, since a growing list may move its
        // elements and leave both references dangling.
        const int32_t id = tiaozhan.Id;
        std::size_t jiangliweizhi = 0;
        while (jiangliweizhi < tiaozhan.Jianglilist.size() &&
               &tiaozhan.Jianglilist[jiangliweizhi] != &jiangli)
            ++jiangliweizhi;
        // The grant works on a copy for the same reason: it must not read from a list that it may
        // be enlarging.
        const Tiaozhanjiangli fuben = jiangli.Fuzhi();
        Fafangjiangli(fuben);
        Tishi(miaoshu);
        Tiaozhanneirong* you = Zhaotiaozhan(weizhi, id);
        if (you == nullptr || jiangliweizhi >= you->Jianglilist.size()) {
            engine::Log::Warning("Tiaozhan: the claimed reward is no longer in the slot's list");
            return;
        }
        you->Jianglilist[jiangliweizhi].Yilingqu = true;
        Chakantiaozhan(weizhi, id);
        return;
    }
    if (jiangli.Chenggong) {
        Tishi("已领取奖励");
        return;
    }
    const Tiaozhanneirong::Jianglilei* lei = jianglizidian.Find(jiangli.Id);
    Tishi(std::string(lei != nullptr && lei->Dute ? "独特奖励\n" : "普通奖励\n") +
          "当前未解锁\n通关大于指定难度后可领取");
}

// Counts the active challenges; the ignore flag makes the count 0 whatever is active.
int32_t Tiaozhan::Jiesuantiaozhanshu() const {
    const GameData& cundang = Cundang();
    if (cundang.Hulvetiaozhan) return 0;
    int32_t k = 0;
    for (const Tiaozhanneirong& t : cundang.Tiaozhanlist)
        if (t.Jihuo) ++k;
    return k;
}

// Settles the active challenges of a won run and returns the reward multiplier, about 1.3 for
// three of them. Rewards up to the run's difficulty are marked as reached, but only standing ones
// are paid here; the others wait for Lingqujiangli.
float Tiaozhan::Tiaozhanjiesuan() {
    if (Cundang().Hulvetiaozhan) return 1.0f;
    float beilv = 1.0f;
    // Added step by step in float; a single multiplication could round differently.
    for (int32_t i = 0, k = Jiesuantiaozhanshu(); i < k; ++i) beilv += 0.1f;
    const Nanduxuanze* nanduxuanze = Nanduxuanze::Instance();
    const int32_t nandu = nanduxuanze != nullptr ? nanduxuanze->nandu : 0;
    // By index and found again after each grant: a grant may append to the list.
    for (std::size_t i = 0; i < Cundang().Tiaozhanlist.size(); ++i) {
        if (!Cundang().Tiaozhanlist[i].Jihuo) continue;
        Cundang().Tiaozhanlist[i].Chenggong = true;
        for (std::size_t j = 0; j < Cundang().Tiaozhanlist[i].Jianglilist.size(); ++j) {
            Tiaozhanjiangli& jiangli = Cundang().Tiaozhanlist[i].Jianglilist[j];
            // An equal difficulty counts: a reward for 10 is reached at 10 and 11 but not at 9.
            if (jiangli.Nandu > nandu) continue;
            jiangli.Chenggong = true;
            // The reference must not be used after this call, which may move the list; the next
            // pass fetches it again by index.
            if (jiangli.Changzhu) Fafangjiangli(jiangli.Fuzhi());
        }
    }
    return beilv;
}

// The id guards the index: if another challenge now stands at that place, the result is null
// rather than the wrong entry.
Tiaozhanneirong* Tiaozhan::Zhaotiaozhan(std::size_t weizhi, int32_t id) {
    std::vector<Tiaozhanneirong>& list = Cundang().Tiaozhanlist;
    if (weizhi >= list.size() || list[weizhi].Id != id) return nullptr;
    return &list[weizhi];
}

// Compares addresses, not contents, so a copy of a challenge is not found and yields the list's
// size, which is no valid place.
std::size_t Tiaozhan::Weizhi(const Tiaozhanneirong& tiaozhan) {
    const std::vector<Tiaozhanneirong>& list = Cundang().Tiaozhanlist;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (&list[i] == &tiaozhan) return i;
    return list.size();
}
