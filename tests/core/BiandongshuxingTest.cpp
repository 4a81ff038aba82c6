/*
 * Checks how a unit's attributes, and the element records inside it, react to one change call:
 * which layer moves, where it is clamped, and whether the change can be taken back. Most tests
 * fill a unit, take a snapshot, apply a change and compare the snapshots or read single values. A
 * change call returns a record of what it applied, and feeding that record back with the opposite
 * sign is the undo. Snapshots join the saved JSON with the temporary layers, since neither part
 * alone shows the complete state. The unit tests come first, and the element records follow the
 * same pattern at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/Baohejisuan.h"
#include "core/Biandongshuju.h"
#include "core/Biandongyuansu.h"
#include "core/Shuxing.h"
#include "engine/Context.h"
#include "engine/Json.h"
#include "tests/core/Linshiceng.h"

namespace {

// Limit at which sums and conversions are expected to stop. It is small enough for a double to
// hold exactly, so the comparisons below can use plain equality.
constexpr int64_t kMax = Baohejisuan::kShangxian;

// Turns a bare number into a kind. The tests use it to loop over the kinds and also to pass 0 and
// 29, which lie outside the range that has an effect.
shuxingleixing Kind(int k) {
    return static_cast<shuxingleixing>(k);
}

// A unit with every layer filled with values that stay exact in single precision, so
// that an undo can be compared bit for bit.
void Shili(Shuxing& u) {
    u.SetGDHP(1000);
    u.SetJCHP(100);
    u.SetBFBHP(0.5f);
    u.SetDQHP(2000);
    u.SetGDMP(400);
    u.SetBFBMP(0.25f);
    u.SetDQMP(300);
    // The total is base * (1 + percentage) + flat, here 200 * 1.5 + 40 = 340. A quarter of that is
    // 85, a whole number, so neither a change nor its undo has to round. Other values could leave
    // a remainder and break the bit-for-bit comparison.
    u.SetGDATK(200), u.SetJCATK(40), u.SetBFBATK(0.5f);
    u.SetGDMAG(200), u.SetJCMAG(40), u.SetBFBMAG(0.5f);
    u.SetGDDEF(200), u.SetJCDEF(40), u.SetBFBDEF(0.5f);
    u.SetGDRES(200), u.SetJCRES(40), u.SetBFBRES(0.5f);
    u.SetGDHPH(200), u.SetJCHPH(40), u.SetBFBHPH(0.5f);
    u.SetGDMPH(200), u.SetJCMPH(40), u.SetBFBMPH(0.5f);
    u.SetGDHJCT(200), u.SetJCHJCT(40), u.SetBFBHJCT(0.5f);
    u.SetGDFSCT(200), u.SetJCFSCT(40), u.SetBFBFSCT(0.5f);
    u.SetGDPER(0.25f);
    u.SetGDPERQ(2.0f);
    // A quarter of 12 is 3, so the temporary speed change used by the undo test also stays a whole
    // number.
    u.Speed = 12;
    u.BfbSpeed = 0.25f;
    u.Zengshang = 0.5f;
    u.Jianshang = {0.25f};
    u.Pershangxian = 1.0f;
    u.Perqshangxian = 4.0f;
    u.Gongjicishujiacheng = 1;
    // Huoquyuansu hands back a reference into the unit, so the three values set below become part
    // of the unit and of its snapshot.
    Shuxingyuansu& huo = u.Huoquyuansu(Shanghaileixing::Huo);
    huo.SetKangxing(100);
    huo.CT = 20;
    huo.SetShanghai(30);
}

// State of a unit at one moment. The text holds the saved fields and linshi the named temporary
// values; the defaulted comparison is exact, without any tolerance for floats.
struct Zhuangtaikuaizhao {
    std::string text;
    std::vector<std::pair<std::string, double>> linshi;
    bool operator==(const Zhuangtaikuaizhao&) const = default;
};

Zhuangtaikuaizhao Kuaizhao(const Shuxing& u) {
    return {engine::Json::ToText(u), Linshiceng(u)};
}

// Covers 28 kinds, temporary and permanent, with and without the no-bonus flag: 112 combinations,
// each on a new unit so that one failure cannot disturb the next.
TEST(BiandongshuxingTest, EveryKindUndoesBitForBit) {
    engine::Context ctx;
    for (int k = 1; k <= 28; ++k) {
        for (const bool yongjiu : {false, true}) {
            for (const bool wujiacheng : {false, true}) {
                Shuxing u;
                Shili(u);
                // A permanent HP or MP change moves the current value from layers that the
                // change itself moves, so only its flat part comes back exactly.
                const float p = (k <= 2 && yongjiu) ? 0.0f : 0.25f;
                const std::string name = "kind " + std::to_string(k) +
                                         (yongjiu ? " permanent" : " temporary") +
                                         (wujiacheng ? " no-bonus" : "");
                const Zhuangtaikuaizhao before = Kuaizhao(u);

                // Keeps the returned record, because the undo must use what was applied, and that
                // can differ from what was asked for: a refused change returns zeros.
                const Biandongshuju r = u.Biandongshuxing(Kind(k), 8, p, yongjiu, 1, false, wujiacheng);
                // A temporary change of kind 27 has no effect. Elsewhere the snapshot must differ
                // first, otherwise the undo check below would pass for a change that did nothing.
                if (k != 27 || yongjiu) {
                    EXPECT_NE(Kuaizhao(u), before) << name << " changed nothing";
                }

                // The sign is reversed and the amounts are left alone. The sixth argument marks
                // the call as a restoration, so that an immunity to lowering does not refuse it.
                u.Biandongshuxing(r.Leixing, r.Shuzhi, r.Baifenbi, yongjiu, -r.Xiuzheng, true, r.Wujiacheng);
                EXPECT_EQ(Kuaizhao(u), before) << name;
            }
        }
    }
}

// Starts from given layers and compares the current value, the temporary layer and the maximum
// after one change. For the temporary flat row: the maximum is 1000 + 50, so the current value
// gains 30 + 525 and goes from 500 to 1055, while the maximum grows by the flat 30 alone, to 1080.
TEST(BiandongshuxingTest, HitPointsAndManaMoveTheCurrentValueFirst) {
    engine::Context ctx;
    struct Case {
        const char* name;
        bool mana;
        // Starting layers: the base, the flat addition and the current value. No percentage layer
        // is set, so the starting maximum is simply gd + jc.
        int64_t gd, jc, dq;
        int64_t s;
        float p;
        bool yongjiu, wujiacheng;
        // Expected current value, temporary layer and maximum. The temporary layer takes the flat
        // part only: a 20% heal on 1000 moves the current value by 200 and leaves this layer at 0.
        int64_t dq2, linshi2, max2;
    };
    const std::vector<Case> cases = {
        {"temporary percentage heals but leaves the maximum", false, 1000, 0, 500, 0, 0.2f, false, false, 700,
         0, 1000},
        {"permanent flat raises both", false, 1000, 0, 500, 100, 0.0f, true, false, 600, 0, 1100},
        {"permanent no-bonus goes to the flat layer", false, 1000, 0, 500, 100, 0.1f, true, true, 700, 0,
         1200},
        {"temporary flat raises the maximum by the flat part", false, 1000, 50, 500, 30, 0.5f, false, false,
         1055, 30, 1080},
        {"hit points may go below 0", false, 1000, 0, 50, -80, 0.0f, false, false, -30, -80, 920},
        {"mana stops at 0", true, 100, 0, 50, -80, 0.0f, false, false, 0, -80, 20},
        // 2^24 + 1 is not a float: the percentage part is taken in double precision.
        {"percentage part in double precision", false, 16777217, 0, 0, 0, 1.0f, false, false, 16777217, 0,
         16777217},
        {"no-bonus percentage part in single precision", false, 16777217, 0, 0, 0, 1.0f, false, true,
         16777216, 0, 16777217},
    };
    for (const Case& c : cases) {
        Shuxing u;
        if (c.mana) {
            u.SetGDMP(c.gd), u.SetJCMP(c.jc), u.SetDQMP(c.dq);
        } else {
            u.SetGDHP(c.gd), u.SetJCHP(c.jc), u.SetDQHP(c.dq);
        }
        u.Biandongshuxing(c.mana ? shuxingleixing::Mp : shuxingleixing::Hp, c.s, c.p, c.yongjiu, 1, false,
                          c.wujiacheng);
        EXPECT_EQ(c.mana ? u.DQMP() : u.DQHP(), c.dq2) << c.name;
        EXPECT_EQ(c.mana ? u.LinshiMP() : u.LinshiHP(), c.linshi2) << c.name;
        // The maximum counts the temporary layer too, which is why a temporary -80 shows up here
        // as 920.
        EXPECT_EQ(c.mana ? u.MP() : u.HP(), c.max2) << c.name;
    }

    // The undo of a temporary percentage change gives back exactly what it healed.
    Shuxing u;
    // 20% of 1000 heals 500 to 700, and the undo takes the same 200 away again. This works because
    // the share is taken from the maximum, which did not move; a share of the current value would
    // remove 140 and leave 560.
    u.SetGDHP(1000), u.SetDQHP(500);
    const Biandongshuju r = u.Biandongshuxing(shuxingleixing::Hp, 0, 0.2f, false, 1, false, false);
    u.Biandongshuxing(r.Leixing, r.Shuzhi, r.Baifenbi, false, -r.Xiuzheng, true, r.Wujiacheng);
    EXPECT_EQ(u.DQHP(), 500);
}

TEST(BiandongshuxingTest, KindsApplyTheirOwnLayerAndClamp) {
    engine::Context ctx;
    struct Case {
        const char* name;
        std::function<void(Shuxing&)> setup;
        int kind;
        int64_t s;
        float p;
        bool yongjiu;
        int32_t x;
        bool wujiacheng;
        std::function<double(const Shuxing&)> read;
        // Held as double so that integer amounts and rates share one table. Integers as large as
        // the saturation limit are still exact in it.
        double expected;
    };
    // Gives an ATK of 100 * 1.5 + 50 = 200. A temporary 10 plus 10% is then 10 + 20 = 30, while
    // the no-bonus form takes its share from 100 + 50 and gives 10 + 15 = 25.
    auto atk200 = [](Shuxing& u) { u.SetGDATK(100), u.SetJCATK(50), u.SetBFBATK(0.5f); };
    // Each row reads the one layer its change should reach. Permanent speed is read as the total,
    // because both fields move: 10 + 2 = 12, and with the added 0.5 that makes 12 * 1.5 = 18. A
    // temporary change takes its share from Speed instead: 2 + 0.5 * 10 = 7.
    const std::vector<Case> cases = {
        {"temporary ATK takes the percentage of ATK", atk200, 3, 10, 0.1f, false, 1, false,
         [](const Shuxing& u) { return u.LinshiATK(); }, 30},
        {"temporary no-bonus ATK takes base plus flat", atk200, 3, 10, 0.1f, false, 1, true,
         [](const Shuxing& u) { return u.LinshiATK(); }, 25},
        {"undo sign reverses a temporary change", atk200, 3, 10, 0.1f, false, -1, false,
         [](const Shuxing& u) { return u.LinshiATK(); }, -30},
        {"permanent ATK below 0 stops at 0", [](Shuxing& u) { u.SetGDATK(30); }, 3, -50, 0.0f, true, 1, false,
         [](const Shuxing& u) { return u.GDATK(); }, 0},
        {"permanent no-bonus ATK goes to the flat layer", atk200, 3, 20, 0.0f, true, 1, true,
         [](const Shuxing& u) { return u.JCATK(); }, 70},
        {"permanent percentage of an amount", atk200, 4, 0, 0.25f, true, 1, false,
         [](const Shuxing& u) { return u.BFBMAG(); }, 0.25},
        {"permanent PER stops at 0", [](Shuxing& u) { u.SetGDPER(0.25f); }, 11, 0, -0.5f, true, 1, false,
         [](const Shuxing& u) { return u.GDPER(); }, 0},
        {"permanent PERQ stops at 1", [](Shuxing& u) { u.SetGDPERQ(2.0f); }, 12, 0, -5.0f, true, 1, false,
         [](const Shuxing& u) { return u.GDPERQ(); }, 1},
        {"flat amount ignored by a rate kind", [](Shuxing&) {}, 13, 1000, 0.25f, true, 1, false,
         [](const Shuxing& u) { return u.Zengshang; }, 0.25},
        {"temporary percentage penetration stops at 1", [](Shuxing&) {}, 16, 0, 3.0f, false, 1, false,
         [](const Shuxing& u) { return u.Linshibaifenbihujiachuantou(); }, 1},
        {"temporary extra attacks stop at 100", [](Shuxing&) {}, 22, 500, 0.0f, false, 1, false,
         [](const Shuxing& u) { return u.LinshiGongjicishujiacheng(); }, 100},
        {"permanent extra attacks take the flat amount", [](Shuxing&) {}, 22, 3, 0.0f, true, 1, false,
         [](const Shuxing& u) { return u.Gongjicishujiacheng; }, 3},
        {"temporary hit rate has no clamp", [](Shuxing&) {}, 23, 0, -20000.0f, false, 1, false,
         [](const Shuxing& u) { return u.Linshimingzhonglv(); }, -20000},
        {"temporary control resistance stops at 0", [](Shuxing&) {}, 25, 0, -3.0f, false, 1, false,
         [](const Shuxing& u) { return u.LinshiKongzhikangxing(); }, 0},
        {"temporary speed takes a share of Speed", [](Shuxing& u) { u.Speed = 10; }, 26, 2, 0.5f, false, 1,
         false, [](const Shuxing& u) { return u.Linshispeed(); }, 7},
        {"temporary no-bonus speed is flat only", [](Shuxing& u) { u.Speed = 10; }, 26, 2, 0.5f, false, 1,
         true, [](const Shuxing& u) { return u.Linshispeed(); }, 2},
        {"permanent speed moves both fields", [](Shuxing& u) { u.Speed = 10; }, 26, 2, 0.5f, true, 1, false,
         [](const Shuxing& u) { return u.DQspeed(); }, 18},
        {"permanent growth rate", [](Shuxing&) {}, 27, 0, 0.5f, true, 1, false,
         [](const Shuxing& u) { return u.shuxingchengzhanglv; }, 0.5},
        {"temporary lifesteal", [](Shuxing&) {}, 28, 0, 0.5f, false, 1, false,
         [](const Shuxing& u) { return u.DQxixue(); }, 0.5},
        // A huge rate must saturate, not overflow the integer conversion.
        {"huge temporary rate saturates at 10^15", atk200, 3, 10, 3e38f, false, 1, false,
         [](const Shuxing& u) { return u.DQATK(); }, static_cast<double>(kMax)},
        {"huge temporary speed rate saturates", [](Shuxing& u) { u.Speed = 10; }, 26, 1, 3e38f, false, -1,
         false, [](const Shuxing& u) { return u.Linshispeed(); }, -static_cast<double>(kMax)},
    };
    for (const Case& c : cases) {
        Shuxing u;
        c.setup(u);
        // The sixth argument stays false, even for the rows with a sign of -1: the sign alone
        // reverses the amount, and the restoration mark is a separate matter.
        u.Biandongshuxing(Kind(c.kind), c.s, c.p, c.yongjiu, c.x, false, c.wujiacheng);
        EXPECT_EQ(c.read(u), c.expected) << c.name;
    }
}

// The saved fields and the temporary values whose numbers differ between two states.
std::set<std::string> Gaibian(const Zhuangtaikuaizhao& before, const Zhuangtaikuaizhao& after) {
    std::set<std::string> out;
    const auto a = nlohmann::ordered_json::parse(before.text);
    const auto b = nlohmann::ordered_json::parse(after.text);
    // Walks the keys of the later state, so a key that is new counts as a change, while one that
    // has disappeared would not be reported.
    for (const auto& [key, value] : b.items())
        if (!a.contains(key) || a[key] != value) out.insert(key);
    // Temporary values are compared by position, as name and number pairs. This relies on
    // Linshiceng listing them in the same order for both snapshots.
    for (std::size_t i = 0; i < after.linshi.size(); ++i)
        if (i >= before.linshi.size() || before.linshi[i] != after.linshi[i])
            out.insert(after.linshi[i].first);
    return out;
}

// Guards against a kind writing to a neighbour's field, which a test that reads a single value
// cannot notice. The complete set of changed names must match, so an extra field fails just as a
// missing one does.
TEST(BiandongshuxingTest, EveryAmountAndRateKindMovesOnlyItsOwnFields) {
    engine::Context ctx;
    struct Case {
        shuxingleixing kind;
        // Names expected to change for a permanent change, a permanent no-bonus change and a
        // temporary one. Temporary changes need one set, because the no-bonus flag alters the size
        // of the amount there and not the layer it goes to.
        std::set<std::string> yongjiu, yongjiuWujiacheng, linshi;
    };
    using K = shuxingleixing;
    // For the amount kinds the no-bonus flag sends the flat 8 to the _jc field instead of the _gd
    // field, while the 0.25 goes to the _bfb field both ways. The rate kinds have a single
    // permanent field, so their first two sets are equal.
    const std::vector<Case> cases = {
        {K::Atk, {"_gdatk", "_bfbatk"}, {"_jcatk", "_bfbatk"}, {"LinshiATK"}},
        {K::Mag, {"_gdmag", "_bfbmag"}, {"_jcmag", "_bfbmag"}, {"LinshiMAG"}},
        {K::Def, {"_gddef", "_bfbdef"}, {"_jcdef", "_bfbdef"}, {"LinshiDEF"}},
        {K::Res, {"_gdres", "_bfbres"}, {"_jcres", "_bfbres"}, {"LinshiRES"}},
        {K::Hph, {"_gdhph", "_bfbhph"}, {"_jchph", "_bfbhph"}, {"LinshiHPH"}},
        {K::Mph, {"_gdmph", "_bfbmph"}, {"_jcmph", "_bfbmph"}, {"LinshiMPH"}},
        {K::Hjct, {"_gdhjct", "_bfbhjct"}, {"_jchjct", "_bfbhjct"}, {"LinshiHJCT"}},
        {K::Fsct, {"_gdfsct", "_bfbfsct"}, {"_jcfsct", "_bfbfsct"}, {"LinshiFSCT"}},
        {K::Zengshang, {"Zengshang"}, {"Zengshang"}, {"LinshiZengshang"}},
        {K::Jinengxiaoguo, {"Jinengxiaoguo"}, {"Jinengxiaoguo"}, {"Linshijinengxiaoguo"}},
        {K::Baifenbihjct,
         {"Baifenbihujiachuantou"},
         {"Baifenbihujiachuantou"},
         {"Linshibaifenbihujiachuantou"}},
        {K::Baifenbifsct,
         {"Baifenbifashuchuantou"},
         {"Baifenbifashuchuantou"},
         {"Linshibaifenbifashuchuantou"}},
        {K::Zhiliaoxiaoguo, {"Zhiliaoxiaoguo"}, {"Zhiliaoxiaoguo"}, {"LinshiZhiliaoxiaoguo"}},
        {K::Pershangxian, {"Pershangxian"}, {"Pershangxian"}, {"LinshiPershangxian"}},
        {K::Perqshangxian, {"Perqshangxian"}, {"Perqshangxian"}, {"LinshiPerqshangxian"}},
        {K::Cdjianshao, {"Cdjianshao"}, {"Cdjianshao"}, {"LinshiCdjianshao"}},
        {K::Mingzhonglv, {"Mingzhonglv"}, {"Mingzhonglv"}, {"Linshimingzhonglv"}},
        {K::Shanbilv, {"Shanbilv"}, {"Shanbilv"}, {"Linshishanbilv"}},
        {K::Kongzhikangxing, {"kongzhikangxing"}, {"kongzhikangxing"}, {"LinshiKongzhikangxing"}},
        {K::Xixue, {"Xixue"}, {"Xixue"}, {"LinshiXixue"}},
    };
    for (const Case& c : cases) {
        for (const bool yongjiu : {false, true}) {
            for (const bool wujiacheng : {false, true}) {
                Shuxing u;
                Shili(u);
                const Zhuangtaikuaizhao before = Kuaizhao(u);
                u.Biandongshuxing(c.kind, 8, 0.25f, yongjiu, 1, false, wujiacheng);
                const std::set<std::string>& expected =
                    !yongjiu ? c.linshi : (wujiacheng ? c.yongjiuWujiacheng : c.yongjiu);
                EXPECT_EQ(Gaibian(before, Kuaizhao(u)), expected)
                    << "kind " << static_cast<int>(c.kind) << (yongjiu ? " permanent" : " temporary")
                    << (wujiacheng ? " no-bonus" : "");
            }
        }
    }

    // The element records' rates, likewise.
    using L = Shuxingyuansu::Leixing;
    // Pairs a part with the name of its saved field. The names are not always alike: BFBchuantou
    // is saved as BFBCT.
    const std::vector<std::pair<L, std::string>> parts = {
        {L::Zengshang, "Zengshang"}, {L::Jianshang, "Jianshang"}, {L::BFBchuantou, "BFBCT"}};
    for (const auto& [part, field] : parts) {
        for (const bool yongjiu : {false, true}) {
            Shuxing u;
            Shili(u);
            // A copy, not a reference. The record is changed in place further down, and a
            // reference would show the new values on both sides of the comparison.
            const Shuxingyuansu before = u.Huoquyuansu(Shanghaileixing::Huo);
            const auto beforeText = nlohmann::ordered_json::parse(engine::Json::ToText(before));
            Shuxingyuansu& huo = u.Huoquyuansu(Shanghaileixing::Huo);
            huo.Biandongshuxing(part, 8, 0.25f, yongjiu, 1, false);
            const auto afterText = nlohmann::ordered_json::parse(engine::Json::ToText(huo));
            std::set<std::string> changed;
            for (const auto& [key, value] : afterText.items())
                if (beforeText.at(key) != value) changed.insert(key);
            // The temporary values are not in the record's text, so they are compared through
            // their getters and entered under the getter's name.
            if (huo.LinshiZengshang() != before.LinshiZengshang()) changed.insert("LinshiZengshang");
            if (huo.LinshiJianshang() != before.LinshiJianshang()) changed.insert("LinshiJianshang");
            if (huo.LinshiBFBCT() != before.LinshiBFBCT()) changed.insert("LinshiBFBCT");
            // The temporary name is the saved one with Linshi in front, so BFBCT becomes
            // LinshiBFBCT. Exactly one name may change per call.
            EXPECT_EQ(changed, std::set<std::string>{yongjiu ? field : "Linshi" + field}) << field;
        }
    }
}

// A listed kind refuses a change when the call is temporary, is not a restoration and carries a
// negative amount or percentage. The remaining rows each break one of these conditions and must go
// through.
TEST(BiandongshuxingTest, ImmunityRefusesOnlyTemporaryLowering) {
    engine::Context ctx;
    struct Case {
        const char* name;
        shuxingleixing kind;
        int64_t s;
        float p;
        bool yongjiu;
        // The sign is not part of the refusal: 10 with a sign of -1 lowers ATK as well, yet it is
        // accepted, since this is how the undo of an increase is written.
        int32_t x;
        bool huifushuxing;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"temporary flat decrease", shuxingleixing::Atk, -10, 0.0f, false, 1, false, true},
        {"temporary percentage decrease", shuxingleixing::Atk, 0, -0.25f, false, 1, false, true},
        {"permanent decrease", shuxingleixing::Atk, -10, 0.0f, true, 1, false, false},
        {"decrease written as an undo sign", shuxingleixing::Atk, 10, 0.0f, false, -1, false, false},
        {"restoring an earlier change", shuxingleixing::Atk, -10, 0.0f, false, 1, true, false},
        {"temporary increase", shuxingleixing::Atk, 10, 0.0f, false, 1, false, false},
        {"a kind that is not listed", shuxingleixing::Def, -10, 0.0f, false, 1, false, false},
    };
    for (const Case& c : cases) {
        Shuxing u;
        Shili(u);
        u.Mianyijiangdi = {shuxingleixing::Atk};
        const Zhuangtaikuaizhao before = Kuaizhao(u);
        const Biandongshuju r = u.Biandongshuxing(c.kind, c.s, c.p, c.yongjiu, c.x, c.huifushuxing, false);
        if (c.refused) {
            // A refused change returns zero amounts along with its kind and sign. Undoing that
            // record later then does nothing, whereas returning the -10 would raise ATK by an
            // amount it never lost.
            EXPECT_EQ(Kuaizhao(u), before) << c.name;
            EXPECT_EQ(r.Shuzhi, 0) << c.name;
            EXPECT_EQ(r.Baifenbi, 0.0f) << c.name;
        } else {
            EXPECT_NE(Kuaizhao(u), before) << c.name;
            EXPECT_EQ(r.Shuzhi, c.s) << c.name;
            EXPECT_EQ(r.Baifenbi, c.p) << c.name;
        }
        EXPECT_EQ(r.Leixing, c.kind) << c.name;
        EXPECT_EQ(r.Xiuzheng, c.x) << c.name;
    }
}

// Damage reductions are kept as lists of separate entries rather than one sum. A sign of 1 adds an
// entry and a sign of -1 removes one that is equal to the value, so two sources of 0.3 stay two
// entries and end independently.
TEST(BiandongshuxingTest, ReductionListsAddAndRemoveEntries) {
    engine::Context ctx;
    Shuxing u;
    u.Biandongshuxing(shuxingleixing::Jianshang, 0, 0.3f, false, 1, false, false);
    u.Biandongshuxing(shuxingleixing::Jianshang, 0, 0.3f, false, 1, false, false);
    EXPECT_EQ(u.LinshiJianshang, (std::vector<float>{0.3f, 0.3f}));
    u.Biandongshuxing(shuxingleixing::Jianshang, 0, 0.3f, false, -1, true, false);
    EXPECT_EQ(u.LinshiJianshang, (std::vector<float>{0.3f}));
    // 0.4 is not in the list, so nothing is removed, and a sign of 0 in the next call neither adds
    // nor removes. The remaining 0.3 must survive both.
    u.Biandongshuxing(shuxingleixing::Jianshang, 0, 0.4f, false, -1, true, false);
    u.Biandongshuxing(shuxingleixing::Jianshang, 0, 0.5f, false, 0, false, false);
    EXPECT_EQ(u.LinshiJianshang, (std::vector<float>{0.3f}));
    u.Biandongshuxing(shuxingleixing::Jianshang, 0, 0.5f, true, 2, false,
                      false);  // appended once, not doubled
    EXPECT_EQ(u.Jianshang, (std::vector<float>{0.5f}));
}

// All three rows leave the unit as it was but differ in what they report. The temporary growth
// rate answers with zeros, while a number without a kind hands the amounts back as they were
// passed.
TEST(BiandongshuxingTest, KindsWithoutEffectReturnWhatTheyShould) {
    engine::Context ctx;
    struct Case {
        const char* name;
        int kind;
        bool yongjiu;
        int64_t returnedShuzhi;
        float returnedBaifenbi;
    };
    const std::vector<Case> cases = {
        {"temporary growth rate returns zeros", 27, false, 0, 0.0f},
        {"no kind returns the amounts as passed", 0, false, 5, 0.5f},
        {"a kind past the table returns the amounts as passed", 29, true, 5, 0.5f},
    };
    for (const Case& c : cases) {
        Shuxing u;
        Shili(u);
        const Zhuangtaikuaizhao before = Kuaizhao(u);
        const Biandongshuju r = u.Biandongshuxing(Kind(c.kind), 5, 0.5f, c.yongjiu, 1, false, false);
        EXPECT_EQ(Kuaizhao(u), before) << c.name;
        EXPECT_EQ(r.Shuzhi, c.returnedShuzhi) << c.name;
        EXPECT_EQ(r.Baifenbi, c.returnedBaifenbi) << c.name;
    }
}

// A percentage computed as 0/0 somewhere upstream reaches a unit as NaN. One such call
// must not poison the unit for the rest of the run: its hit points read 0 (below the
// floor of 1 that every bar and ratio relies on), its critical cap stops capping, and
// a NaN amplification turns every later hit into 0 damage.
TEST(BiandongshuxingTest, NaNPercentageLeavesTheAttributeAsItWas) {
    const float nanRate = std::numeric_limits<float>::quiet_NaN();
    struct Li {
        const char* what;
        shuxingleixing leixing;
        bool yongjiu;
        std::function<double(const Shuxing&)> read;
        double expected;
    };
    // The rows read through the getters that the rest of a calculation would use, because a NaN
    // stored in one layer shows only when the layers are combined. They cover an amount, a cap, a
    // temporary rate and hit points.
    const std::vector<Li> cases = {
        {"hit points stay at least 1", shuxingleixing::Hp, true, [](const Shuxing& u) { return u.HP(); },
         100},
        {"attack keeps its value", shuxingleixing::Atk, true, [](const Shuxing& u) { return u.ATK(); }, 40},
        {"the critical cap still caps", shuxingleixing::Pershangxian, true,
         [](const Shuxing& u) { return u.DQPER(); }, static_cast<double>(0.25f)},
        {"amplification stays a number", shuxingleixing::Zengshang, false,
         [](const Shuxing& u) { return u.DQzengshang(); }, static_cast<double>(0.5f)},
    };
    for (const Li& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Context ctx;
        Shuxing u;
        u.SetGDHP(100);
        u.SetDQHP(100);
        u.SetGDATK(40);
        // The base rate of 0.75 lies above the cap of 0.25 set next, so reading 0.25 proves that
        // the cap still works. A comparison with a NaN cap is false, and 0.75 could slip through.
        u.SetGDPER(0.75f);
        u.Pershangxian = 0.25f;
        u.Zengshang = 0.5f;
        u.Biandongshuxing(c.leixing, 0, nanRate, c.yongjiu, 1, false, false);
        const double got = c.read(u);
        EXPECT_FALSE(std::isnan(got));
        EXPECT_EQ(got, c.expected);
        // Checked for each row, since the current hit points must stay at 100 whichever attribute
        // received the NaN.
        EXPECT_EQ(u.DQHP(), 100);
    }
}

// The same round trip for the six parts of an element record. The snapshot is of the complete
// unit, so a part that disturbed a field outside its own record would be caught too.
TEST(BiandongyuansuTest, EveryPartUndoesBitForBit) {
    engine::Context ctx;
    for (int part = 0; part <= 5; ++part) {
        for (const bool yongjiu : {false, true}) {
            Shuxing u;
            Shili(u);
            const auto leixing = static_cast<Shuxingyuansu::Leixing>(part);
            const std::string name = "part " + std::to_string(part) + (yongjiu ? " permanent" : " temporary");
            const Zhuangtaikuaizhao before = Kuaizhao(u);

            const Biandongyuansu r =
                u.Huoquyuansu(Shanghaileixing::Huo).Biandongshuxing(leixing, 8, 0.25f, yongjiu, 1, false);
            EXPECT_NE(Kuaizhao(u), before) << name << " changed nothing";
            // The returned record names its element, and the undo looks the element up again from
            // that name instead of keeping the first reference.
            EXPECT_EQ(r.Yuansu, Shanghaileixing::Huo) << name;

            u.Huoquyuansu(r.Yuansu).Biandongshuxing(r.Leixing, r.Shuzhi, r.Baifenbi, yongjiu, -r.Xiuzheng,
                                                    false);
            EXPECT_EQ(Kuaizhao(u), before) << name;
        }
    }
}

// The fire record starts with resistance 100, penetration 20 and extra damage 30. A temporary
// resistance change of 10 plus 50% therefore gives 10 + 50 = 60, and a permanent 50% on the extra
// damage gives 30 * 1.5 = 45.
TEST(BiandongyuansuTest, PartsApplyTheirOwnRule) {
    engine::Context ctx;
    struct Case {
        const char* name;
        int part;
        int64_t s;
        float p;
        bool yongjiu;
        int32_t x;
        std::function<double(const Shuxingyuansu&)> read;
        double expected;
    };
    // Penetration is stored as it comes, 20 - 50 = -30, and is raised to 0 only when read through
    // DQCT(). Clamping the stored number would lose 30, and an undo could not get back to 20. The
    // last row negates the smallest 64-bit integer, which has no positive counterpart, so the
    // product must saturate.
    const std::vector<Case> cases = {
        {"temporary resistance takes a share of the base", 0, 10, 0.5f, false, 1,
         [](const Shuxingyuansu& y) { return y.LinshiKangxing(); }, 60},
        {"permanent resistance stops at 0", 0, -200, 0.0f, true, 1,
         [](const Shuxingyuansu& y) { return y.Kangxing(); }, 0},
        {"permanent resistance percentage stops at -1", 0, 0, -3.0f, true, 1,
         [](const Shuxingyuansu& y) { return y.BFBKangxing(); }, -1},
        {"permanent penetration may go below 0", 3, -50, 0.0f, true, 1,
         [](const Shuxingyuansu& y) { return static_cast<double>(y.CT); }, -30},
        {"negative penetration reads 0", 3, -50, 0.0f, true, 1,
         [](const Shuxingyuansu& y) { return y.DQCT(); }, 0},
        {"temporary extra damage ignores the percentage", 5, 0, 0.5f, false, 1,
         [](const Shuxingyuansu& y) { return y.LinshiShanghai(); }, 0},
        {"temporary extra damage is flat", 5, 7, 0.5f, false, -1,
         [](const Shuxingyuansu& y) { return y.LinshiShanghai(); }, -7},
        {"permanent extra damage percentage", 5, 0, 0.5f, true, 1,
         [](const Shuxingyuansu& y) { return y.DQShanghai(); }, 45},
        {"saturates instead of overflowing", 0, std::numeric_limits<int64_t>::min(), 0.0f, true, -1,
         [](const Shuxingyuansu& y) { return y.Kangxing(); }, static_cast<double>(kMax)},
    };
    for (const Case& c : cases) {
        Shuxing u;
        Shili(u);
        Shuxingyuansu& huo = u.Huoquyuansu(Shanghaileixing::Huo);
        huo.Biandongshuxing(static_cast<Shuxingyuansu::Leixing>(c.part), c.s, c.p, c.yongjiu, c.x, false);
        EXPECT_EQ(c.read(huo), c.expected) << c.name;
    }
}

// Two ways to change nothing: amounts that are zero, and a percentage given to a part whose
// temporary form takes the flat amount only.
TEST(BiandongyuansuTest, ZeroAmountsChangeNothing) {
    engine::Context ctx;
    Shuxing u;
    Shili(u);
    const Zhuangtaikuaizhao before = Kuaizhao(u);
    const Biandongyuansu zero =
        u.Huoquyuansu(Shanghaileixing::Huo)
            .Biandongshuxing(Shuxingyuansu::Leixing::Kangxing, 0, 0.0f, true, 1, false);
    EXPECT_EQ(zero.Shuzhi, 0);
    const Biandongyuansu onlyRate =
        u.Huoquyuansu(Shanghaileixing::Huo)
            .Biandongshuxing(Shuxingyuansu::Leixing::Shanghai, 0, 0.5f, false, 1, false);
    // The ignored percentage is still returned as it was passed. That does no harm in an undo,
    // because the reverse call ignores it in the same way.
    EXPECT_EQ(onlyRate.Baifenbi, 0.5f);
    // One comparison serves both calls: if either had moved a field, the unit would no longer
    // match the snapshot taken before the first.
    EXPECT_EQ(Kuaizhao(u), before);
}

}  // namespace
