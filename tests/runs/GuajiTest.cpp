#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Context.h"
#include "runs/Guaji.h"
#include "runs/Shijie.h"
#include "runs/Shijieleixing.h"

namespace {

TEST(Guaji, AccelerationTimeStaysWithinADay) {
    struct Hang {
        int32_t qian, shuzhi, hou;
    };
    const std::vector<Hang> biao = {
        {0, 12, 12},         {100, -40, 60}, {10, -40, 0}, {86000, 1000, 86400}, {86400, 2147483647, 86400},
        {5, -2147483647, 0},
    };
    engine::Context ctx;
    for (const Hang& h : biao) {
        Save::Dangqiancundang().Jiasushijian = h.qian;
        Guaji::Instance()->Jiasushijianbiandong(h.shuzhi);
        EXPECT_EQ(Save::Dangqiancundang().Jiasushijian, h.hou) << h.qian << " + " << h.shuzhi;
    }
    EXPECT_EQ(Guaji::Instance()->GetObject()->name, "GuajiManager");
}

// The set-up stamps the exit now. A current world never stamped takes the global stamp
// and penalty over, which leaves the global catch-up off; a stamped one is moved to now.
TEST(Guaji, SetUpStampsTheClockAndHandsANewWorldTheGlobalPenalty) {
    struct Hang {
        int64_t lastEnterTime;
        int64_t zuihoutuichu, chengfashijian;               // global, after
        int64_t shijielastEnterTime, shijiechengfashijian;  // world, after
    };
    constexpr int64_t kNow = 1767225600;
    const std::vector<Hang> biao = {
        {0, 0, 0, kNow, 40},
        {1000, kNow, 40, kNow, 7},
    };
    for (const Hang& h : biao) {
        engine::Context ctx;
        ctx.GetClock().SetManual(kNow);
        GameData& slot = Save::Dangqiancundang();
        slot.zuihoutuichu = 5;
        slot.chengfashijian = 40;
        slot.DQshijie = Shijieleixing::Chihunxing;
        Shijie qita;
        qita.Leixing = Shijieleixing::Yuanshishijie;
        Shijie dangqian;
        dangqian.Leixing = Shijieleixing::Chihunxing;
        dangqian.lastEnterTime = h.lastEnterTime;
        dangqian.chengfashijian = 7;
        slot.Shijielist = {qita, dangqian};
        Guaji::Instance()->Chushihua();
        EXPECT_EQ(slot.fabushijian, Guaji::fabushijian);
        EXPECT_EQ(slot.zuihoutuichu, h.zuihoutuichu) << h.lastEnterTime;
        EXPECT_EQ(slot.chengfashijian, h.chengfashijian) << h.lastEnterTime;
        EXPECT_EQ(slot.Shijielist[1].lastEnterTime, h.shijielastEnterTime) << h.lastEnterTime;
        EXPECT_EQ(slot.Shijielist[1].chengfashijian, h.shijiechengfashijian) << h.lastEnterTime;
        EXPECT_EQ(slot.Shijielist[0].lastEnterTime, 0) << "other worlds keep their stamps";
    }
    // Without a record of the current world only the global stamps are set.
    engine::Context ctx;
    ctx.GetClock().SetManual(kNow);
    Save::Dangqiancundang().chengfashijian = 40;
    Guaji::Instance()->Chushihua();
    EXPECT_EQ(Save::Dangqiancundang().zuihoutuichu, kNow);
    EXPECT_EQ(Save::Dangqiancundang().chengfashijian, 40);
}

}  // namespace
