#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Context.h"
#include "homebase/Zhihuijinengliebiao.h"

namespace {

using L = Zhihuileixing;

Zhihuijineng Jilu(L leixing, int32_t level, int64_t exp, int32_t shangxian = 10000) {
    return Zhihuijineng(leixing, "", "", level, shangxian, exp, true);
}

TEST(ZhihuijinengliebiaoTest, ExperienceRaisesLevelsAndCarriesTheSurplus) {
    struct Hang {
        Zhihuijineng qian;
        int64_t shuzhi;
        int32_t level;
        int64_t exp;
    };
    const std::vector<Hang> biao = {
        {Jilu(L::Diaoyujingtong, 1, 0, 10000), 3500, 3, 500},
        {Jilu(L::Dashuijingtong, 1, 0, 10000), 1000, 2, 0},  // exactly the need
        {Jilu(L::Caikuangjingtong, 4, 100, 10000), 3899, 4, 3999},
        // At the cap the experience keeps collecting past the need.
        {Jilu(L::Chuyijingtong, 5, 4000, 5), 9000, 5, 13000},
        {Jilu(L::Wu, 1, 0, 10000), 5000, 1, 0},
    };
    for (const Hang& h : biao) {
        Zhihuijineng jineng = h.qian;
        Zhihuijinengliebiao::Zengjiajingyan(&jineng, h.shuzhi);
        EXPECT_EQ(jineng.Level, h.level) << static_cast<int>(h.qian.Leixing) << " + " << h.shuzhi;
        EXPECT_EQ(jineng.Exp, h.exp) << static_cast<int>(h.qian.Leixing) << " + " << h.shuzhi;
    }
    Zhihuijinengliebiao::Zengjiajingyan(nullptr, 100);
}

TEST(ZhihuijinengliebiaoTest, GrantingAddsALevelOneRecordOnceThenTrainsIt) {
    engine::Context ctx;
    Zhihuijinengliebiao* zhihui = Zhihuijinengliebiao::Instance();
    GameData& slot = Save::Dangqiancundang();

    Zhihuijineng* xin = zhihui->Tianjiajineng(L::Jiaoyijingtong);
    ASSERT_NE(xin, nullptr);
    EXPECT_EQ(xin->Name, "交易精通");
    EXPECT_EQ(xin->Miaoshu, "降低城镇商店购买价格,提高可购买次数");
    EXPECT_EQ(xin->Level, 1);
    EXPECT_EQ(xin->Exp, 0);
    EXPECT_EQ(xin->Dengjishangxian, 10000);

    // Owned at level 1 with no experience: 500 + 1000 × 0.1.
    Zhihuijineng* you = zhihui->Tianjiajineng(L::Jiaoyijingtong);
    ASSERT_EQ(slot.Zhihuilist.size(), 1u);
    EXPECT_EQ(you, &slot.Zhihuilist[0]);
    EXPECT_EQ(you->Level, 1);
    EXPECT_EQ(you->Exp, 600);

    // Level 100: the amount stops at 10000. At the cap with full experience: 500.
    slot.Zhihuilist = {Jilu(L::Diaoyujingtong, 100, 0), Jilu(L::Dashuijingtong, 3, 3000, 3)};
    EXPECT_EQ(zhihui->Tianjiajineng(L::Diaoyujingtong)->Exp, 10000);
    EXPECT_EQ(zhihui->Tianjiajineng(L::Dashuijingtong)->Exp, 3500);

    // Only the catalogue's kinds are granted; the adaptation mastery is not open.
    EXPECT_EQ(zhihui->Tianjiajineng(L::Wu), nullptr);
    EXPECT_FALSE(zhihui->zhihuizidian.Find(L::Shiyingjingtong)->Kaifang);
    EXPECT_EQ(zhihui->zhihuizidian.Size(), 10u);
}

TEST(ZhihuijinengliebiaoTest, GrantsGoToTheSlotGiven) {
    engine::Context ctx;
    GameData qita;
    Zhihuijinengliebiao::Instance()->Tianjiajineng(L::Diaoyujingtong, &qita);
    EXPECT_EQ(qita.Zhihuilist.size(), 1u);
    EXPECT_TRUE(Save::Dangqiancundang().Zhihuilist.empty());
}

}  // namespace
