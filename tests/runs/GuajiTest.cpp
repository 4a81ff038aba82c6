#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Context.h"
#include "runs/Guaji.h"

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

}  // namespace
