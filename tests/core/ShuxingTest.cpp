/*
 * Checks the arithmetic, limits, saved form and lookups of Shuxing and its element record
 * Shuxingyuansu. Number edges run through one table of setup and read pairs, each row on a fresh
 * unit. The reset and round-trip tests share the fixture Tianchongyongjiu and use Linshiceng to
 * walk the temporary values by name, so a failure says which one is wrong. Saved state is compared
 * as JSON text, which covers many fields in one check. Each test creates an engine::Context before
 * it builds a unit or reaches for an Instance().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/Baohejisuan.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "core/Wenjian.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Context.h"
#include "engine/Json.h"
#include "runs/Nanduxuanze.h"
#include "tests/core/Linshiceng.h"

namespace {

// At 10^15 this limit is far inside the int64 range, so the cases can pass 2, 3 or 5 times kMax
// without overflowing in the test itself. It is also below 2^53, so it converts to double exactly
// and can be compared with ==.
constexpr int64_t kMax = Baohejisuan::kShangxian;

struct Bianjie {
    const char* name;
    std::function<void(Shuxing&)> setup;
    std::function<double(const Shuxing&)> read;
    double expected;
};

// Reads at the edges of each accessor's clamp. Values are compared exactly: every
// expected value is representable in the accessor's own precision.
const std::vector<Bianjie>& BianjieCases() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The lambdas capture nothing and work on the unit they are handed, so rows can be
    // added or reordered freely.
    static const std::vector<Bianjie> cases = {
        // A new unit.
        {"new HP is 1", [](Shuxing&) {}, [](const Shuxing& u) { return u.HP(); }, 1},
        {"new MP is 0", [](Shuxing&) {}, [](const Shuxing& u) { return u.MP(); }, 0},
        {"new DQspeed is 1", [](Shuxing&) {}, [](const Shuxing& u) { return u.DQspeed(); }, 1},
        {"new DQPER is 0", [](Shuxing& u) { u.SetGDPER(0.5f); }, [](const Shuxing& u) { return u.DQPER(); },
         0},
        {"new DQPERQ is 1", [](Shuxing&) {}, [](const Shuxing& u) { return u.DQPERQ(); }, 1},
        {"new DQjianshang is 0", [](Shuxing&) {}, [](const Shuxing& u) { return u.DQjianshang(); }, 0},
        // Hit points: at least 1, temporary inside the clamp; at most 10^15.
        {"HP floor with a large negative temporary",
         [](Shuxing& u) {
             // 100 - 10^15 is far below zero, so reading 1 shows that the floor is applied after
             // the temporary value is added. With the floor applied first, the sum would come out
             // negative.
             u.SetGDHP(100);
             u.SetLinshiHP(-kMax);
         },
         [](const Shuxing& u) { return u.HP(); }, 1},
        {"HP takes percentage, flat and temporary",
         [](Shuxing& u) {
             // 1000 * (1 + 0.5) + 100 - 50 = 1550. The percentage scales the base alone; scaling
             // the flat 100 as well would give 1600.
             u.SetGDHP(1000);
             u.SetBFBHP(0.5f);
             u.SetJCHP(100);
             u.SetLinshiHP(-50);
         },
         [](const Shuxing& u) { return u.HP(); }, 1550},
        {"HP ceiling",
         [](Shuxing& u) {
             // 10^15 * (1 + 10^4) is about 10^19, beyond the int64 maximum of about 9.2 * 10^18.
             // The product has to be limited before it becomes an integer, because converting an
             // out-of-range floating value is undefined.
             u.SetGDHP(kMax);
             u.SetBFBHP(1e4f);
         },
         [](const Shuxing& u) { return u.HP(); }, static_cast<double>(kMax)},
        {"MP floor",
         [](Shuxing& u) {
             u.SetGDMP(10);
             u.SetLinshiMP(-100);
         },
         [](const Shuxing& u) { return u.MP(); }, 0},
        // Plain amounts.
        {"ATK with a percentage below -1 reads 0",
         [](Shuxing& u) {
             // 100 * (1 - 2) = -100, which is read as 0.
             u.SetGDATK(100);
             u.SetBFBATK(-2.0f);
         },
         [](const Shuxing& u) { return u.ATK(); }, 0},
        {"ATK excludes the temporary layer",
         [](Shuxing& u) {
             // The result is 100 and not 140: ATK leaves the temporary 40 to DQATK. This differs
             // from HP, which includes its temporary value directly.
             u.SetGDATK(100);
             u.SetLinshiATK(40);
         },
         [](const Shuxing& u) { return u.ATK(); }, 100},
        {"DQATK with a temporary larger than ATK reads 0",
         [](Shuxing& u) {
             // 50 - 80 = -30, read as 0. The floor belongs after the temporary value is added.
             u.SetGDATK(50);
             u.SetLinshiATK(-80);
         },
         [](const Shuxing& u) { return u.DQATK(); }, 0},
        {"DQHPH may be negative",
         [](Shuxing& u) {
             // 5 - 20 = -15 keeps its sign. The DQMPH row uses the same numbers and expects 0, so
             // the two reads cannot share one clamp.
             u.SetGDHPH(5);
             u.SetLinshiHPH(-20);
         },
         [](const Shuxing& u) { return u.DQHPH(); }, -15},
        {"DQMPH never below 0",
         [](Shuxing& u) {
             u.SetGDMPH(5);
             u.SetLinshiMPH(-20);
         },
         [](const Shuxing& u) { return u.DQMPH(); }, 0},
        // Critical values and their caps.
        {"DQPER capped by Pershangxian",
         [](Shuxing& u) {
             // The cap has to be set for the value to show at all: the row "new DQPER is 0" stores
             // 0.5 on a new unit, leaves the cap alone and reads 0. Here 0.75 is cut to the cap of
             // 0.5.
             u.Pershangxian = 0.5f;
             u.SetGDPER(0.75f);
         },
         [](const Shuxing& u) { return u.DQPER(); }, 0.5},
        {"DQPER with a negative cap sum reads 0",
         [](Shuxing& u) {
             // The permanent and temporary caps are added first: 0.25 - 0.5 = -0.25. Taking the
             // minimum with that sum alone would return a negative chance, so a floor of 0 has to
             // follow.
             u.Pershangxian = 0.25f;
             u.SetLinshiPershangxian(-0.5f);
             u.SetGDPER(0.75f);
         },
         [](const Shuxing& u) { return u.DQPER(); }, 0},
        {"PER at most 1",
         [](Shuxing& u) {
             // Pershangxian is left as a new unit has it, which would make DQPER read 0. PER still
             // reads 1, so it has its own limit of 1 and does not consult the cap.
             u.SetGDPER(2.0f);
             u.SetJCPER(1.0f);
         },
         [](const Shuxing& u) { return u.PER(); }, 1},
        {"DQPERQ with a cap sum below 1 reads 1",
         [](Shuxing& u) {
             // The cap of 0.5 lies below the floor of 1, and the floor wins. A plain
             // std::clamp(value, 1, cap) would be undefined here because its lower bound exceeds
             // its upper one.
             u.Perqshangxian = 0.5f;
             u.SetGDPERQ(3.0f);
         },
         [](const Shuxing& u) { return u.DQPERQ(); }, 1},
        {"DQPERQ below its cap",
         [](Shuxing& u) {
             // 1.5 + 0.5 = 2 stays under the cap of 4, so this row checks the sum itself and not a
             // limit.
             u.Perqshangxian = 4.0f;
             u.SetGDPERQ(1.5f);
             u.SetLinshiPERQ(0.5f);
         },
         [](const Shuxing& u) { return u.DQPERQ(); }, 2},
        // Other current values.
        {"DQjianshang multiplies both lists",
         [](Shuxing& u) {
             // The remaining shares are multiplied: 1 - (1 - 0.5) * (1 - 0.5) = 0.75. Adding the
             // entries would give 1, and ignoring the temporary list would give 0.5.
             u.Jianshang = {0.5f};
             u.LinshiJianshang = {0.5f};
         },
         [](const Shuxing& u) { return u.DQjianshang(); }, 0.75},
        {"DQjianshang entry 1 reads 1",
         [](Shuxing& u) {
             // An entry of 1 makes its factor 0, so the product is 0 and the result exactly 1
             // whatever the other entries hold: 1 - 0.75 * 0 = 1.
             u.Jianshang = {0.25f, 1.0f};
         },
         [](const Shuxing& u) { return u.DQjianshang(); }, 1},
        {"DQjianshang entry above 1 is not clamped", [](Shuxing& u) { u.Jianshang = {1.5f}; },
         [](const Shuxing& u) { return u.DQjianshang(); }, 1.5},
        {"DQcdjianshao at most 0.8",
         [](Shuxing& u) {
             // 0.75 + 0.5 = 1.25 is cut to 0.8, so the limit covers the permanent and temporary
             // parts together.
             u.Cdjianshao = 0.75f;
             u.SetLinshiCdjianshao(0.5f);
         },
         [](const Shuxing& u) { return u.DQcdjianshao(); }, static_cast<double>(0.8f)},
        {"DQzengshang at least -0.9", [](Shuxing& u) { u.Zengshang = -2.0f; },
         [](const Shuxing& u) { return u.DQzengshang(); }, static_cast<double>(-0.9f)},
        {"DQspeed at least 1 with a negative percentage",
         [](Shuxing& u) {
             // 10 * (1 - 2) = -10, raised to the floor of 1.
             u.Speed = 10;
             u.BfbSpeed = -2.0f;
         },
         [](const Shuxing& u) { return u.DQspeed(); }, 1},
        {"DQspeed takes the temporary before the percentage",
         [](Shuxing& u) {
             // (10 + 6) * 1.5 = 24. Applying the percentage to the base alone would give 10 * 1.5
             // + 6 = 21.
             u.Speed = 10;
             u.SetLinshispeed(6);
             u.BfbSpeed = 0.5f;
         },
         [](const Shuxing& u) { return u.DQspeed(); }, 24},
        {"DQspeed at most 10^15 even past the 64-bit range",
         [](Shuxing& u) {
             // The sum passes the int64 maximum before the percentage doubles it, and signed
             // overflow is undefined. The addition therefore has to saturate or run in a wider
             // type; clamping an already wrapped sum would be too late.
             u.Speed = std::numeric_limits<int64_t>::max();
             u.SetLinshispeed(kMax);
             u.BfbSpeed = 1.0f;
         },
         [](const Shuxing& u) { return u.DQspeed(); }, static_cast<double>(kMax)},
        {"DQGongjicishujiacheng saturates at the 32-bit end",
         [](Shuxing& u) {
             // Adding 100 to the int32 maximum must stay at that maximum. A wrapped sum would turn
             // a huge bonus into a negative one.
             u.Gongjicishujiacheng = std::numeric_limits<int32_t>::max();
             u.SetLinshiGongjicishujiacheng(100);
         },
         [](const Shuxing& u) { return u.DQGongjicishujiacheng(); }, std::numeric_limits<int32_t>::max()},
        {"DQTeshuzhijiacheng at most 10^15",
         [](Shuxing& u) {
             // The stored field is at the int64 maximum, so the addition itself must not overflow
             // before the result is limited to 10^15.
             u.Teshuzhijiacheng = std::numeric_limits<int64_t>::max();
             u.SetLinshiTeshuzhijiacheng(kMax);
         },
         [](const Shuxing& u) { return u.DQTeshuzhijiacheng(); }, static_cast<double>(kMax)},
        {"DQGailvjiacheng adds luck times its rate",
         [](Shuxing& u) {
             // Comes to about 0.75, but 0.001f is not exact in binary. The expected value
             // therefore repeats the same float operations in place of a literal, and the accessor
             // has to calculate in single precision to match it.
             u.Lucky = 500.0f;
             u.Xingyungailvjiacheng = 0.001f;
             u.Gailvjiacheng = 0.25f;
         },
         [](const Shuxing& u) { return u.DQGailvjiacheng(); }, static_cast<double>(500.0f * 0.001f + 0.25f)},
        {"DQmingzhonglv at least 0", [](Shuxing& u) { u.SetLinshimingzhonglv(-3.0f); },
         [](const Shuxing& u) { return u.DQmingzhonglv(); }, 0},
        {"DQbaifenbihujiachuantou at most 1",
         [](Shuxing& u) {
             // 0.75 + 0.5 = 1.25, read as 1.
             u.Baifenbihujiachuantou = 0.75f;
             u.SetLinshibaifenbihujiachuantou(0.5f);
         },
         [](const Shuxing& u) { return u.DQbaifenbihujiachuantou(); }, 1},
        // Write clamps.
        {"GDHP below 0 stores 0", [](Shuxing& u) { u.SetGDHP(-5); },
         [](const Shuxing& u) { return u.GDHP(); }, 0},
        {"JCATK above 10^15 stores 10^15", [](Shuxing& u) { u.SetJCATK(2 * kMax); },
         [](const Shuxing& u) { return u.JCATK(); }, static_cast<double>(kMax)},
        {"GDPERQ 0.5 stores 1", [](Shuxing& u) { u.SetGDPERQ(0.5f); },
         [](const Shuxing& u) { return u.GDPERQ(); }, 1},
        {"JCPER below 0 stores 0", [](Shuxing& u) { u.SetJCPER(-1.0f); },
         [](const Shuxing& u) { return u.JCPER(); }, 0},
        {"BFBATK -20000 stores -10000", [](Shuxing& u) { u.SetBFBATK(-20000.0f); },
         [](const Shuxing& u) { return u.BFBATK(); }, -10000},
        {"LinshiHP beyond -10^15 stores -10^15", [](Shuxing& u) { u.SetLinshiHP(-3 * kMax); },
         [](const Shuxing& u) { return u.LinshiHP(); }, -static_cast<double>(kMax)},
        {"LinshiGongjicishujiacheng 150 stores 100", [](Shuxing& u) { u.SetLinshiGongjicishujiacheng(150); },
         [](const Shuxing& u) { return u.LinshiGongjicishujiacheng(); }, 100},
        {"LinshiGongjicishujiacheng -150 stores -100",
         [](Shuxing& u) { u.SetLinshiGongjicishujiacheng(-150); },
         [](const Shuxing& u) { return u.LinshiGongjicishujiacheng(); }, -100},
        {"LinshiCdjianshao at most 1", [](Shuxing& u) { u.SetLinshiCdjianshao(3.0f); },
         [](const Shuxing& u) { return u.LinshiCdjianshao(); }, 1},
        {"LinshiKongzhikangxing at least 0", [](Shuxing& u) { u.SetLinshiKongzhikangxing(-10.0f); },
         [](const Shuxing& u) { return u.LinshiKongzhikangxing(); }, 0},
        {"Linshimingzhonglv unclamped", [](Shuxing& u) { u.SetLinshimingzhonglv(-20000.0f); },
         [](const Shuxing& u) { return u.Linshimingzhonglv(); }, -20000},
        {"Fumianjianshao 1.5 reads 1", [](Shuxing& u) { u.SetFumianjianshao(1.5f); },
         [](const Shuxing& u) { return u.Fumianjianshao(); }, 1},
        {"Zhengmianjianshao -1 reads 0", [](Shuxing& u) { u.SetZhengmianjianshao(-1.0f); },
         [](const Shuxing& u) { return u.Zhengmianjianshao(); }, 0},
        {"DQMP -5 stores 0",
         [](Shuxing& u) {
             // The first write makes the second one visible: if a negative value were ignored and
             // not stored as 0, the read would return 20. SetDQHP differs, since its row expects
             // -5 to be kept.
             u.SetDQMP(20);
             u.SetDQMP(-5);
         },
         [](const Shuxing& u) { return u.DQMP(); }, 0},
        {"DQHP stores a negative value", [](Shuxing& u) { u.SetDQHP(-5); },
         [](const Shuxing& u) { return u.DQHP(); }, -5},
        {"GOLD above 10^15 stores 10^15", [](Shuxing& u) { u.SetGOLD(5 * kMax); },
         [](const Shuxing& u) { return u.GOLD(); }, static_cast<double>(kMax)},
        {"GOLD below 0 stores 0",
         [](Shuxing& u) {
             // Starting from 10 separates "stored as 0" from "write ignored", which would leave
             // 10.
             u.SetGOLD(10);
             u.SetGOLD(-1);
         },
         [](const Shuxing& u) { return u.GOLD(); }, 0},
    };
    return cases;
}

// A new unit for each row keeps one setup from leaking into the next. EXPECT_EQ lets the loop go
// on after a failure, so one run reports the broken rows together, and the row name is the only
// clue to which one failed.
TEST(ShuxingTest, AccessorsHoldTheirClampEdges) {
    engine::Context ctx;
    for (const Bianjie& c : BianjieCases()) {
        Shuxing u;
        c.setup(u);
        EXPECT_EQ(c.read(u), c.expected) << c.name;
    }
}

// The getter hides the stored number, so the raw value is read from the JSON text. Moving the
// clamp into the setter would leave the getter's result at 1 but change what is saved from 1.5 to
// 1.
TEST(ShuxingTest, StatusShorteningIsStoredUnclampedAndReadClamped) {
    engine::Context ctx;
    Shuxing u;
    u.SetFumianjianshao(1.5f);
    const auto json = nlohmann::ordered_json::parse(engine::Json::ToText(u));
    EXPECT_EQ(json["_fumianjianshao"].get<float>(), 1.5f);
    EXPECT_EQ(u.Fumianjianshao(), 1.0f);
}

// A unit with every permanent layer and list filled, the fixture of the reset tests.
void Tianchongyongjiu(Shuxing& u) {
    u.Name = "莉薇安";
    u.SetGDHP(1000);
    u.SetJCHP(100);
    u.SetBFBHP(0.5f);
    u.SetGDATK(200);
    u.Xixue = 0.25f;
    u.Zengshang = 0.5f;
    u.Jianshang = {0.25f};
    u.Mianyizhuangtai = {Zhuangtaiid::Ranshao, Zhuangtaiid::Liuxue};
    // Asking for an element creates its record, so these two lines also fix the order of
    // yuansulist as Huo, then Bing. The reset test relies on the list not being empty when it
    // raises the element temporaries.
    u.Huoquyuansu(Shanghaileixing::Huo).SetKangxing(50);
    u.Huoquyuansu(Shanghaileixing::Bing).CT = 7;
    // HP of this fixture is 1000 * 1.5 + 100 = 1600, so the current value starts below it.
    u.SetDQHP(1500);
}

TEST(ShuxingTest, ChongzhilinshiClearsEveryTemporaryLayerAndKeepsTheRest) {
    engine::Context ctx;
    // The reference for the final comparison: it gets the same fixture but none of the temporary
    // changes.
    Shuxing clean;
    Tianchongyongjiu(clean);

    // The loop over kinds steps by integer value from Hp to Xixue, so it needs those enumerators
    // to be contiguous. A kind placed after Xixue is not reached and has to be raised by hand,
    // like the setters that follow the loop.
    Shuxing u;
    Tianchongyongjiu(u);
    // Raise every temporary value, element records included, and the fight-long state.
    for (shuxingleixing k = shuxingleixing::Hp; k <= shuxingleixing::Xixue;
         k = static_cast<shuxingleixing>(static_cast<int>(k) + 1))
        u.Biandongshuxing(k, 7, 0.25f, false, 1, false, false);
    u.SetLinshiHP(-2000);  // HP drops below the current hit points
    u.SetLinshimingzhonglv(3.0f);
    u.SetLinshiTeshuzhijiacheng(9);
    u.SetLinshiJinengxishujiacheng(0.5f);
    u.SetLinshiGailvjiacheng(0.5f);
    u.LinshiMianyizhuangtai = {Zhuangtaiid::Zhongdu, Zhuangtaiid::Dongshang};
    u.Hunluan = true;
    // The records are taken by reference, since a copy would leave the unit's own temporaries at
    // 0. Parts 0 to 5 are cast to Leixing, so a part numbered above 5 needs a larger bound here.
    for (Shuxingyuansu& y : u.yuansulist)
        for (int part = 0; part <= 5; ++part)
            y.Biandongshuxing(static_cast<Shuxingyuansu::Leixing>(part), 5, 0.5f, false, 1, false);
    // Guards the zero check after the reset, which a value that was never raised would pass
    // without proving anything. A temporary value newly listed by Linshiceng fails here until this
    // test raises it.
    for (const auto& [name, value] : Linshiceng(u)) EXPECT_NE(value, 0.0) << name << " was not raised";

    // Taken after the changes above, because raising Hp also moves the current hit points. The
    // fixture's 1500 would be the wrong number to compare with.
    const int64_t dqHP = u.DQHP();
    u.Chongzhilinshi();

    for (const auto& [name, value] : Linshiceng(u)) EXPECT_EQ(value, 0.0) << name;
    EXPECT_TRUE(u.LinshiJianshang.empty());
    EXPECT_TRUE(u.LinshiMianyizhuangtai.empty());
    EXPECT_FALSE(u.Hunluan);
    // Current hit points are not touched even though they now exceed HP.
    EXPECT_EQ(u.DQHP(), dqHP);
    // With its temporary value gone, HP is 1600 again. The fixture's 1500 would not exceed that,
    // so the check also depends on the earlier Hp raise having lifted the current value.
    EXPECT_GT(u.DQHP(), u.HP());
    // Everything saved other than the fight-long lists is as it was; the temporary HP
    // and MP changes of the fixture moved the current values, which the reset keeps.
    clean.SetDQHP(u.DQHP());
    clean.SetDQMP(u.DQMP());
    // Apart from the two current values just aligned, a saved field that the reset changed by
    // mistake, or a fight-long list it left filled, makes the texts differ.
    EXPECT_EQ(engine::Json::ToText(u), engine::Json::ToText(clean));
}

// The temporary attack and sx are given values first, so their absence from the keys means they
// are not written, and not merely that they were empty. ordered_json matters too: the plain json
// type sorts keys and would hide a wrong order.
TEST(ShuxingTest, JsonWritesSavedFieldsInDeclarationOrderAndNothingElse) {
    engine::Context ctx;
    Shuxing u;
    u.SetLinshiATK(5);
    u.sx = std::make_shared<SX>();
    const auto json = nlohmann::ordered_json::parse(engine::Json::ToText(u));

    // A saved field that is added, renamed or moved has to be changed at the same position here.
    const std::vector<std::string> expected = {"Name",
                                               "_gdhp",
                                               "_gdmp",
                                               "_gdatk",
                                               "_gdmag",
                                               "_gddef",
                                               "_gdres",
                                               "_gdhph",
                                               "_gdmph",
                                               "_gdhjct",
                                               "_gdfsct",
                                               "_gdper",
                                               "_gdperq",
                                               "_jchp",
                                               "_jcmp",
                                               "_jcatk",
                                               "_jcmag",
                                               "_jcdef",
                                               "_jcres",
                                               "_jchph",
                                               "_jcmph",
                                               "_jchjct",
                                               "_jcfsct",
                                               "_jcper",
                                               "_jcperq",
                                               "_bfbhp",
                                               "_bfbmp",
                                               "_bfbatk",
                                               "_bfbmag",
                                               "_bfbdef",
                                               "_bfbres",
                                               "_bfbhph",
                                               "_bfbmph",
                                               "_bfbhjct",
                                               "_bfbfsct",
                                               "_bfbper",
                                               "_bfbperq",
                                               "_gold",
                                               "_dqHP",
                                               "_dqMP",
                                               "Xixue",
                                               "Jinengxiaoguo",
                                               "Zengshang",
                                               "Jianshang",
                                               "LinshiJianshang",
                                               "Shengminghuifu",
                                               "Falihuifu",
                                               "Hudunjiacheng",
                                               "Chixujianmian",
                                               "Zhiliaoxiaoguo",
                                               "Pershangxian",
                                               "Perqshangxian",
                                               "Cdjianshao",
                                               "Gongjicishujiacheng",
                                               "GDCdjianshao",
                                               "Zuizhongcdjianshao",
                                               "Baifenbihujiachuantou",
                                               "Baifenbifashuchuantou",
                                               "FanzhuanHJCT",
                                               "FanzhuanFSCT",
                                               "Wulishanghaijiacheng",
                                               "Fashushanghaijiacheng",
                                               "Zhenshishanghaijiacheng",
                                               "Mingzhonglv",
                                               "Shanbilv",
                                               "Jinengxishujiacheng",
                                               "Gailvjiacheng",
                                               "Teshuzhijiacheng",
                                               "jieduan1",
                                               "jieduan2",
                                               "jieduan3",
                                               "jieduanBuqingchu",
                                               "jieduanlong1",
                                               "jieduanlong2",
                                               "jieduanlong3",
                                               "jieduanBuqingchulong1",
                                               "jieduanBuqingchulong2",
                                               "jieduanBuqingchulong3",
                                               "Zhudongjinenglist",
                                               "Beidongjinenglist",
                                               "Zhudongbeidongjineng",
                                               "beidongshangxian",
                                               "Cunhuo",
                                               "Chufacunhuowenben",
                                               "Bodongmax",
                                               "Bodongmin",
                                               "Zhuangtailist",
                                               "Speed",
                                               "BfbSpeed",
                                               "yuansulist",
                                               "Wanjia",
                                               "Id",
                                               "Zhanwei",
                                               "Putonggongjimubiao",
                                               "Shiyongjinengid",
                                               "kongzhikangxing",
                                               "Shoudaokongzhi",
                                               "Zhonglei",
                                               "shuxingchengzhanglv",
                                               "beilv",
                                               "zhuangbeishuliang",
                                               "zhuangbeishangxian",
                                               "youxizhuangbei",
                                               "Mianyijiangdi",
                                               "Mianyizhuangtai",
                                               "LinshiMianyizhuangtai",
                                               "Ewaibiandongzhuangtailist",
                                               "Hunluan",
                                               "Yaoxiao",
                                               "Lucky",
                                               "Hudunlist",
                                               "Ewaixingdong",
                                               "Mianyimiaosha",
                                               "Mianyibaifenbishanghai",
                                               "Chuanshuozhuangbeishuliang",
                                               "Xingyungailvjiacheng",
                                               "_fumianjianshao",
                                               "_zhengmianjianshao",
                                               "Zidanid",
                                               "_shengyuzidan",
                                               "Qiangxieshanghai",
                                               "_zidanshangxian",
                                               "Wendu",
                                               "Wenduxiaolv",
                                               "_wendushangxian",
                                               "DQputonggongji",
                                               "Putonggongjifangshi",
                                               "jinengzidian",
                                               "Dancishuaxinjinengshu",
                                               "Jinengdian"};
    // Comparing the whole vector checks names, order and count together, so an extra key fails
    // just as a missing one does.
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, expected);
}

// Fills nested records, enums and lists as well as plain numbers, since each has to survive being
// written and read. The two temporary values set before writing must come back as 0.
TEST(ShuxingTest, JsonRoundTripKeepsSavedFieldsAndDropsTemporaries) {
    engine::Context ctx;
    Shuxing u;
    Tianchongyongjiu(u);
    u.Zhuangtailist.push_back(
        std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Zhongdu, .mag = 10, .time = 2}));
    u.Hudunlist.emplace_back(300, 2, true, Hudunchixu::Baoliu);
    u.Mianyijiangdi = {shuxingleixing::Atk};
    u.DQputonggongji = Putonggongjifangshi::Sheji;
    u.SetLinshiATK(40);
    u.Huoquyuansu(Shanghaileixing::Huo).SetLinshiKangxing(9);

    const std::string text = engine::Json::ToText(u);
    const std::optional<Shuxing> back = engine::Json::FromText<Shuxing>(text);
    ASSERT_TRUE(back.has_value());
    // Writing the read unit again catches a field that reading loses or alters. A field missing
    // from both texts would go unnoticed, which is why the key list has its own test.
    EXPECT_EQ(engine::Json::ToText(*back), text);
    for (const auto& [name, value] : Linshiceng(*back)) EXPECT_EQ(value, 0.0) << name;
    EXPECT_EQ(back->Xingyungailvjiacheng, 0.001f);
    // ASSERT stops the test here when the list has the wrong size; indexing an empty list on the
    // next line would be undefined.
    ASSERT_EQ(back->Hudunlist.size(), 1u);
    EXPECT_EQ(back->Hudunlist[0].Shuzhi, 300);
    EXPECT_FALSE(back->Hudunlist[0].Tianjiaweituo);
}

// A damaged save can hold skill entries that are no records; a read unit has none of
// them, and its hybrid is one record again, shared by both of its lists.
TEST(ShuxingTest, ReadingDropsEmptySkillEntriesAndJoinsTheHybridAgain) {
    engine::Context ctx;
    Shuxing u;
    auto hunhe = std::make_shared<Jineng>(
        Jinengcanshu{.id = 25, .name = "混合", .beidong = Jinengzhudongbeidong::Zhudongbeidong});
    // Nonzero, so that the later write of 0 through one list can be seen through the other.
    hunhe->DQcd = 2;
    // The same hunhe pointer goes into Zhudongjinenglist, Zhudongbeidongjineng and jinengzidian.
    // JSON has no notion of sharing, so the text holds three equal copies and reading has to
    // restore the link.
    u.Zhudongjinenglist = {std::make_shared<Jineng>(Jinengcanshu{.id = 1, .name = "甲"}), hunhe};
    u.Beidongjinenglist = {std::make_shared<Jineng>(Jinengcanshu{.id = 4, .name = "乙"})};
    u.Zhudongbeidongjineng = {hunhe};
    u.jinengzidian = {hunhe};

    // The shared record is written in full in each list that holds it.
    const std::string text = engine::Json::ToText(u);
    const nlohmann::ordered_json tree = nlohmann::ordered_json::parse(text);
    const nlohmann::ordered_json record = nlohmann::ordered_json::parse(engine::Json::ToText(*hunhe));
    EXPECT_EQ(tree["Zhudongjinenglist"][1], record);
    EXPECT_EQ(tree["Zhudongbeidongjineng"][0], record);
    EXPECT_EQ(tree["jinengzidian"][0], record);

    nlohmann::ordered_json damaged = tree;
    for (const char* list :
         {"Zhudongjinenglist", "Beidongjinenglist", "Zhudongbeidongjineng", "jinengzidian"}) {
        // The null goes in front so that the valid entries shift: the hybrid moves from index 1 to
        // 2 in Zhudongjinenglist and must be back at 1 after reading. The number and the string at
        // the end cover values of the wrong type.
        damaged[list].insert(damaged[list].begin(), nullptr);
        damaged[list].push_back(7);
        damaged[list].push_back("文字");
    }
    const std::optional<Shuxing> back = engine::Json::FromText<Shuxing>(damaged.dump());
    ASSERT_TRUE(back.has_value());
    // Equality with the undamaged text shows that the bad entries are gone and that the good ones
    // kept their content and order.
    EXPECT_EQ(engine::Json::ToText(*back), text);
    ASSERT_EQ(back->Zhudongjinenglist.size(), 2u);
    ASSERT_EQ(back->Zhudongbeidongjineng.size(), 1u);
    // Comparing shared_ptr values compares addresses, so two equal but separate records would
    // fail. The write that follows shows the effect: a change through one list is visible in the
    // other.
    EXPECT_EQ(back->Zhudongbeidongjineng[0], back->Zhudongjinenglist[1]);
    back->Zhudongjinenglist[1]->DQcd = 0;
    EXPECT_EQ(back->Zhudongbeidongjineng[0]->DQcd, 0);
    ASSERT_EQ(back->Beidongjinenglist.size(), 1u);
    ASSERT_EQ(back->jinengzidian.size(), 1u);
    // Checked by Id alone, so this test does not settle whether the entry is the same object as
    // the hybrid in the other lists.
    EXPECT_EQ(back->jinengzidian[0]->Id, 25);
}

TEST(ShuxingTest, HuoquyuansuCreatesMissingRecordsInRequestOrder) {
    engine::Context ctx;
    Shuxing u;
    u.Huoquyuansu(Shanghaileixing::Huo).SetKangxing(10);
    u.Huoquyuansu(Shanghaileixing::Bing);
    // Taken after Bing is added and last used before Wuli is, so the test does not depend on a
    // reference staying valid while the list grows. The 10 read through it shows that the second
    // request found the old record and did not replace it.
    Shuxingyuansu& huo = u.Huoquyuansu(Shanghaileixing::Huo);
    EXPECT_EQ(huo.Kangxing(), 10);
    EXPECT_EQ(&u.Huoquyuansu(Shanghaileixing::Huo), &huo);
    u.Huoquyuansu(Shanghaileixing::Wuli);

    std::vector<Shanghaileixing> order;
    for (const Shuxingyuansu& y : u.yuansulist) order.push_back(y.Shanghaileixing);
    EXPECT_EQ(order, (std::vector<Shanghaileixing>{Shanghaileixing::Huo, Shanghaileixing::Bing,
                                                   Shanghaileixing::Wuli}));
    // The newest record is at the back, and its values start at zero.
    const Shuxingyuansu& wuli = u.yuansulist.back();
    EXPECT_EQ(wuli.Kangxing(), 0);
    EXPECT_EQ(wuli.CT, 0);
    EXPECT_EQ(wuli.Zengshang, 0.0f);
}

TEST(ShuxingTest, BiandonggongjifangshiFollowsTheCurrentMode) {
    engine::Context ctx;
    struct Case {
        int mode;
        std::vector<Gongjimubiao> expected;
    };
    const std::vector<Case> cases = {
        {0, {Gongjimubiao::Qianpai}},
        {1, {Gongjimubiao::Qianpai}},
        {2, {Gongjimubiao::Houpai}},
        {3, {Gongjimubiao::Qianpai}},
        {7, {Gongjimubiao::Suiji, Gongjimubiao::HpMin}},  // unknown mode: left as it was
    };
    for (const Case& c : cases) {
        Shuxing u;
        // Two targets are set beforehand, so the result shows whether the list was replaced or
        // appended to: known modes leave exactly one entry, and mode 7 keeps both.
        u.Putonggongjimubiao = {Gongjimubiao::Suiji, Gongjimubiao::HpMin};
        u.DQputonggongji = static_cast<Putonggongjifangshi>(c.mode);
        u.Biandonggongjifangshi();
        EXPECT_EQ(u.Putonggongjimubiao, c.expected) << "mode " << c.mode;
    }
}

TEST(ShuxingyuansuTest, CurrentValuesClampInSinglePrecision) {
    engine::Context ctx;
    // The resistance of 100 comes from the constructor. The temporary value joins it before the
    // percentage: (100 + 20) * 1.5 = 180, where scaling the base alone would give 170.
    Shuxingyuansu y(Shanghaileixing::Huo, 100, 0.5f, 0.25f, -20, 0.75f, 40);
    y.SetBFBKangxing(0.5f);
    y.SetLinshiKangxing(20);
    EXPECT_EQ(y.DQkangxing(), 180);
    EXPECT_EQ(y.DQCT(), 0);  // negative penetration reads 0
    y.SetLinshiBFBCT(0.5f);
    EXPECT_EQ(y.DQBFBCT(), 1.0f);
    y.SetLinshiJianshang(0.75f);
    EXPECT_EQ(y.DQjianshang(), 0.99f);
    y.Zengshang = -5.0f;
    EXPECT_EQ(y.DQzengshang(), -0.99f);
    y.SetKangxing(std::numeric_limits<int64_t>::max());
    y.SetBFBKangxing(1e4f);
    // Floats near 10^15 are 2^26 = 67108864 apart, and this one is 13008896 below it. Limiting in
    // double precision would return 10^15 exactly, so changing the accessor's precision changes
    // this result.
    EXPECT_EQ(y.DQkangxing(), 999999986991104);  // the float nearest 10^15
    // Write clamps.
    y.SetBFBKangxing(-3.0f);
    // The floor of -1 keeps the factor 1 + percentage from going below 0. The percentages of
    // Shuxing are looser: BFBATK accepts values down to -10000.
    EXPECT_EQ(y.BFBKangxing(), -1.0f);
    y.SetShanghai(-1);
    EXPECT_EQ(y.Shanghai(), 0);
    // The same extreme input gives different results for the two setters: LinshiShanghai stops at
    // -10^15, while LinshiCT stores it unchanged. One shared clamp for both would break this.
    y.SetLinshiShanghai(std::numeric_limits<int64_t>::min());
    EXPECT_EQ(y.LinshiShanghai(), -kMax);
    y.SetLinshiCT(std::numeric_limits<int64_t>::min());
    EXPECT_EQ(y.LinshiCT(), std::numeric_limits<int64_t>::min());  // no lower bound
}

// Two ways of copying are told apart: Fuzhi returns a record with temporaries at 0, while records
// moved or copied as the list grows must keep theirs. Using Fuzhi for the list would wipe values
// in the middle of a fight.
TEST(ShuxingyuansuTest, FuzhiCopiesSavedFieldsOnlyWhileTheListCopyKeepsTemporaries) {
    engine::Context ctx;
    Shuxing u;
    Shuxingyuansu& huo = u.Huoquyuansu(Shanghaileixing::Huo);
    huo.SetKangxing(30);
    huo.SetBFBShanghai(0.5f);
    huo.SetLinshiKangxing(12);
    huo.SetLinshiZengshang(0.5f);

    const Shuxingyuansu copy = huo.Fuzhi();
    EXPECT_EQ(engine::Json::ToText(copy), engine::Json::ToText(huo));
    EXPECT_EQ(copy.LinshiKangxing(), 0);
    EXPECT_EQ(copy.LinshiZengshang(), 0.0f);

    // Growing the list must not lose a fight's temporaries.
    for (int e = 0; e <= 9; ++e) u.Huoquyuansu(static_cast<Shanghaileixing>(e));
    // The record is looked up again and not read through huo, because adding records may have
    // moved it.
    EXPECT_EQ(u.Huoquyuansu(Shanghaileixing::Huo).LinshiKangxing(), 12);
}

}  // namespace

namespace {

TEST(ShuxingTest, HuoqulihuiLooksThePortraitUpByName) {
    engine::Context ctx;
    const engine::Sprite kongbai = engine::Sprite::Create("空白");
    const engine::Sprite liwei = engine::Sprite::Create("莉薇安");
    // Both entries are needed: "莉薇安" is the match by name, and "空白" is the picture returned for a
    // name that is not in the list, as "无名" shows.
    Wenjian::Instance()->zaxiangTupianList = {{"空白", kongbai}, {"莉薇安", liwei}};
    Shuxing u;
    u.Name = "莉薇安";
    EXPECT_EQ(u.Huoqulihui(), liwei);
    u.Name = "无名";
    EXPECT_EQ(u.Huoqulihui(), kongbai);
}

TEST(ShuxingTest, TalentLevelIsTheFirstMatchingEntryOfTheSlot) {
    engine::Context ctx;
    // The first three numbers of an entry are hero, talent and level. The two near misses come
    // first, so a lookup that compared only the hero would return 2 for talent 42, and one that
    // compared only the talent would return 9.
    auto& tianfulist = Save::Instance()->gameData.Tianfulist;
    tianfulist.emplace_back(3, 41, 2, 10);  // another talent of the same hero
    tianfulist.emplace_back(4, 42, 9, 10);  // the same talent of another hero
    tianfulist.emplace_back(3, 42, 5, 10);
    tianfulist.emplace_back(3, 42, 7, 10);  // later duplicates are never read
    Shuxing u;
    u.Id = 3;
    EXPECT_EQ(u.Huoqutianfudengji(42), 5);
    EXPECT_EQ(u.Huoqutianfudengji(41), 2);
    // No entry has talent 43, and the lookup answers 0 instead of failing.
    EXPECT_EQ(u.Huoqutianfudengji(43), 0);
    // With this flag set, the same lookup that returned 5 gives 0 although the entry is still in
    // the list. It is set last because the earlier lookups need it off.
    Nanduxuanze::Instance()->wushuxingmoshi = true;
    EXPECT_EQ(u.Huoqutianfudengji(42), 0);
}

}  // namespace
