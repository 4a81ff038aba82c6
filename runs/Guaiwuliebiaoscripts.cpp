/*
 * Decides which monsters stand on the current floor and brings the slot's monster records up to
 * the catalogue. Shengchengdirenleixing turns world and floor into a pool, ChouquDiren publishes
 * the result in gwid and ewaibeilv, and Suijichouqu does the weighing. Weights and exclusions are
 * read from the slot's records, not from the catalogue rows, so the dictionaries must be built and
 * Jianchacundang run before a draw can respect them. The single boss of a run bypasses the
 * weighing.
 */
#include "runs/Guaiwuliebiaoscripts.h"

#include <algorithm>

#include "battle/Zhandou.h"
#include "core/Chabiao.h"
#include "core/GameData.h"
#include "core/Jisuan.h"
#include "core/Save.h"
#include "engine/Random.h"
#include "runs/Guaiwubiao.h"
#include "runs/Guaiwuid.h"
#include "runs/Nanduxuanze.h"

namespace {

bool Baohan(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void Guaiwuliebiaoscripts::Awake() {
    Chushihuadiren();
}

void Guaiwuliebiaoscripts::Chushihuadiren() {
    Chongxiezidian();
    zhongzuzidian = Guaiwubiao::Jianlizhongzuzidian();
    shengchengzidian = Guaiwubiao::Jianlishengchengzidian();
    loucengzidian = Guaiwubiao::Jianliloucengzidian();
    bossloucengzidian = Guaiwubiao::Jianlibossloucengzidian();
}

void Guaiwuliebiaoscripts::Chongxiezidian() {
    guaiwuzidian.Clear();
    guaiwuzidian = Guaiwubiao::Jianliguaiwuzidian();
}

void Guaiwuliebiaoscripts::Jianchacundang() {
    GameData& data = Save::Dangqiancundang();
    for (const auto& [id, hang] : guaiwuzidian) {
        // The lookup searches the list being extended, so a second call finds the ids added by the
        // first and appends nothing.
        if (Cundangjilu(data, id) == nullptr) data.Difanglist.push_back(hang.Fuzhi());
    }
}

// The pointer leads into data.Difanglist itself, so writes through it change the slot. It must not
// be kept across an append, which may move the records.
Guaiwushuxing* Guaiwuliebiaoscripts::Cundangjilu(GameData& data, int32_t id) {
    for (Guaiwushuxing& jilu : data.Difanglist) {
        if (jilu.Id == id) return &jilu;
    }
    return nullptr;
}

std::vector<int32_t> Guaiwuliebiaoscripts::Shengchengdirenleixing(int32_t chouqushuliang) {
    GameData& data = Save::Dangqiancundang();
    const Shijieleixing shijie = data.DQshijie;
    const auto* chi = Chabiao::Hang(shengchengzidian, shijie, "Guaiwuliebiaoscripts", "spawn pools");
    if (chi == nullptr) return {};
    Jisuan* jisuan = Jisuan::Instance();
    Zhandou* zhandou = Zhandou::Instance();
    const int32_t tongguan = zhandou->tongguancengshu;
    const int32_t floor = jisuan->floor();
    const int32_t* zuihouqianqi = loucengzidian.Find(shijie);
    const int32_t qianqi = zuihouqianqi != nullptr ? *zuihouqianqi : 24;
    const std::vector<int32_t>* bosslouceng = bossloucengzidian.Find(shijie);
    const std::vector<int32_t> bossceng =
        bosslouceng != nullptr ? *bosslouceng : std::vector<int32_t>{tongguan};

    auto Chi = [chi](int32_t hao) {
        const std::vector<int32_t>* ids = chi->Find(hao);
        return ids != nullptr ? *ids : std::vector<int32_t>{};
    };
    const std::vector<int32_t> zaoqi = Chi(Guaiwubiao::Qianqichi);
    std::vector<int32_t> houqi = Chi(Guaiwubiao::Houqichi);
    // A world with no late pool keeps drawing from the early one on its late floors.
    if (houqi.empty()) houqi = zaoqi;
    const std::vector<int32_t> bosschi = Chi(Guaiwubiao::Bosschi);

    const bool lishijie = data.Lishijie;
    // With Lishijie set, a request for 5 becomes 3 on an ordinary floor.
    const int32_t c = lishijie ? std::min(chouqushuliang, 3) : chouqushuliang;

    // Endless floors repeat the run's schedule stage after stage. A run restored with no
    // last floor has no schedule to repeat and draws as an ordinary floor.
    if (jisuan->wujinjieduan >= 1 && !lishijie && tongguan > 0) {
        Nanduxuanze* nandu = Nanduxuanze::Instance();
        if (nandu->youxizhongnandutext) nandu->youxizhongnandutext->text = "无尽";
        // With a last floor of 30, floor 65 is stage 2 and k = 5. Floor 60 leaves 0, which stands
        // for the last floor and so becomes 30; the pools and boss floors are then looked up by k.
        jisuan->wujinjieduan = floor / tongguan;
        int32_t k = floor % tongguan;
        if (k == 0) k = tongguan;
        // Endless boss floors fill the whole requested count from the boss pool, repeats allowed,
        // and leave the run's own boss alone.
        if (Baohan(bossceng, k)) return ChouquDiren(bosschi, chouqushuliang, 1.0f, true, true);
        return ChouquDiren(k > qianqi ? houqi : zaoqi, chouqushuliang, 1.0f, false, true);
    }

    if (Baohan(bossceng, floor)) {
        gwid.clear();
        ewaibeilv = 1.0f;
        // Set by hand because the single-boss path below does not pass through ChouquDiren.
        zhandou->bosszhan = true;
        if (lishijie) return ChouquDiren(bosschi, 3, 1.0f, true, false);
        // The result takes the boss before the switch below, so this fight meets the current one
        // and the red world's next boss floor meets the other.
        gwid.push_back(boss);
        std::vector<int32_t> jieguo = {boss};
        // The red world has two boss floors and meets both of its bosses.
        if (shijie == Shijieleixing::Chihunxing)
            boss = boss == Guaiwuid::Yanmo ? Guaiwuid::Rongyanjushou : Guaiwuid::Yanmo;
        return jieguo;
    }
    // With an early limit of 24 and a last floor of 30, floors 25 to 29 use the late pool.
    const bool houqiceng = floor > qianqi && floor <= tongguan - 1;
    return ChouquDiren(houqiceng ? houqi : zaoqi, c, 1.0f, false, true);
}

std::vector<int32_t> Guaiwuliebiaoscripts::ChouquDiren(const std::vector<int32_t>& idPool, int32_t shuliang,
                                                       float beilv, bool isBoss, bool kechongfu) {
    gwid.clear();
    std::vector<int32_t> chouqu = Suijichouqu(idPool, shuliang, kechongfu);
    gwid.insert(gwid.end(), chouqu.begin(), chouqu.end());
    ewaibeilv = beilv;
    if (isBoss) Zhandou::Instance()->bosszhan = true;
    return chouqu;
}

// Draws one id per round until the count is reached or, without repeats, the candidates run out.
// An empty pool or a count of 0 or less gives an empty result.
std::vector<int32_t> Guaiwuliebiaoscripts::Suijichouqu(const std::vector<int32_t>& intlist,
                                                       int32_t chouqushuliang, bool kechongfu) {
    std::vector<int32_t> jieguo;
    if (intlist.empty() || chouqushuliang <= 0) return jieguo;
    GameData& data = Save::Dangqiancundang();
    std::vector<int32_t> houxuan;
    for (int32_t id : intlist) {
        const Guaiwushuxing* jilu = Cundangjilu(data, id);
        // A candidate needs both a catalogue row and a slot record that is not excluded.
        if (guaiwuzidian.Contains(id) && jilu != nullptr && !jilu->Yichu) houxuan.push_back(id);
    }
    // When every member is excluded the exclusion is ignored.
    if (houxuan.empty()) houxuan = intlist;

    // An id without a record weighs 0, which can occur once the fallback above has let the whole
    // pool back in.
    auto Quanzhong = [&data](int32_t id) {
        const Guaiwushuxing* jilu = Cundangjilu(data, id);
        return jilu != nullptr ? jilu->Quanzhong : 0.0f;
    };
    while (!houxuan.empty() && static_cast<int32_t>(jieguo.size()) < chouqushuliang) {
        float zong = 0.0f;
        // Summed anew each round, because a draw without repeats takes its winner's weight out of
        // the total.
        for (int32_t id : houxuan) zong += Quanzhong(id);
        int32_t xuanzhong = houxuan.front();
        // With no positive total there is nothing to weigh by, so the candidates get a plain index
        // draw.
        if (zong <= 0.0f) {
            xuanzhong =
                houxuan[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(houxuan.size())))];
        } else {
            // Weights 1 and 3 give a total of 4; r = 2.5 passes the first running sum of 1 and
            // stops at the second, 4.
            const float r = engine::Random::Range(0.0f, zong);
            float leiji = 0.0f;
            for (int32_t id : houxuan) {
                leiji += Quanzhong(id);
                if (r <= leiji) {
                    xuanzhong = id;
                    break;
                }
            }
        }
        jieguo.push_back(xuanzhong);
        if (!kechongfu) houxuan.erase(std::find(houxuan.begin(), houxuan.end(), xuanzhong));
    }
    return jieguo;
}

std::vector<int32_t> Guaiwuliebiaoscripts::BOSSgetrandomid(int32_t index, int32_t shuliang) {
    gwid.clear();
    ewaibeilv = 1.0f;
    std::vector<int32_t> jieguo;
    for (int32_t i = 0; i < shuliang; ++i) {
        gwid.push_back(index);
        jieguo.push_back(index);
    }
    return jieguo;
}

// Uses the draw's filter but not its fallback: a pool with all members excluded answers 0. Weights
// 1 and 3 give the second monster 0.75.
float Guaiwuliebiaoscripts::Jisuanquanzhong(const std::vector<int32_t>& intlist, int32_t jianceid) {
    GameData& data = Save::Dangqiancundang();
    float zong = 0.0f;
    float mubiao = 0.0f;
    for (int32_t id : intlist) {
        const Guaiwushuxing* jilu = Cundangjilu(data, id);
        if (!guaiwuzidian.Contains(id) || jilu == nullptr || jilu->Yichu) continue;
        zong += jilu->Quanzhong;
        if (id == jianceid) mubiao += jilu->Quanzhong;
    }
    return zong == 0.0f ? 0.0f : mubiao / zong;
}

// Checks all pools before changing anything, so a refusal leaves the record untouched. An unknown
// or already excluded monster also answers false.
bool Guaiwuliebiaoscripts::YichuDiren(int32_t id) {
    GameData& data = Save::Dangqiancundang();
    Guaiwushuxing* jilu = Cundangjilu(data, id);
    if (jilu == nullptr || jilu->Yichu) return false;
    for (const auto& [shijie, chi] : shengchengzidian) {
        for (const auto& [hao, ids] : chi) {
            if (!Baohan(ids, id)) continue;
            // The monster's own entries are passed over, so only a different, still drawable
            // member keeps the pool alive.
            const bool youqita = std::any_of(ids.begin(), ids.end(), [&data, id](int32_t qita) {
                const Guaiwushuxing* qitajilu = qita != id ? Cundangjilu(data, qita) : nullptr;
                return qitajilu != nullptr && !qitajilu->Yichu;
            });
            if (!youqita) return false;
        }
    }
    jilu->Yichu = true;
    return true;
}
