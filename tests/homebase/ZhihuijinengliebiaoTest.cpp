/*
 * Checks how mastery records gain levels and experience, how grants reach a save slot, and how the
 * owned masteries are drawn as a list. The plain tests work on records and slots without a scene;
 * the fixture builds the whole scene, and its tests put records straight into the current slot's
 * Zhihuilist and then click the town's button. That click refills Choujiang's objlist from the
 * slot, and a row's own button fills the detail text. Records therefore have to be in the slot
 * before the click.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "homebase/Zhihuijinengliebiao.h"
#include "scene/SceneBuilder.h"
#include "skills/Choujiang.h"

namespace {

using L = Zhihuileixing;

// Name and description stay empty, so a name seen in a list row must have come from the catalogue
// and not from the record. The default cap equals the one a fresh grant receives.
Zhihuijineng Jilu(L leixing, int32_t level, int64_t exp, int32_t shangxian = 10000) {
    return Zhihuijineng(leixing, "", "", level, shangxian, exp, true);
}

// A level costs 1000 times its number. From level 1, 3500 pays 1000 for level 2 and 2000 for level
// 3; the 500 left are below the 3000 asked next and stay as experience.
TEST(ZhihuijinengliebiaoTest, ExperienceRaisesLevelsAndCarriesTheSurplus) {
    struct Hang {
        Zhihuijineng qian;
        int64_t shuzhi;
        int32_t level;
        int64_t exp;
    };
    // The third row ends at 100 + 3899 = 3999, one short of the 4000 that level 4 needs, so it
    // bounds the comparison from the other side than the exact 1000. The L::Wu row gains nothing,
    // though 5000 would otherwise pay for two levels.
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
    // A null record must be tolerated; the check is simply that the call returns.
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
    // The grant hands back a pointer into the slot's own vector, not a copy, so it must not be
    // used once the list is replaced below.
    EXPECT_EQ(you, &slot.Zhihuilist[0]);
    EXPECT_EQ(you->Level, 1);
    EXPECT_EQ(you->Exp, 600);

    // Level 100: the amount stops at 10000. At the cap with full experience: 500.
    slot.Zhihuilist = {Jilu(L::Diaoyujingtong, 100, 0), Jilu(L::Dashuijingtong, 3, 3000, 3)};
    // Level 100 needs 100000, so 500 plus a tenth would be 10500 without the limit. In the second
    // record nothing is missing from the need of 3000, the tenth adds 0, and 3000 becomes 3500.
    EXPECT_EQ(zhihui->Tianjiajineng(L::Diaoyujingtong)->Exp, 10000);
    EXPECT_EQ(zhihui->Tianjiajineng(L::Dashuijingtong)->Exp, 3500);

    // Only the catalogue's kinds are granted; the adaptation mastery is not open.
    EXPECT_EQ(zhihui->Tianjiajineng(L::Wu), nullptr);
    EXPECT_FALSE(zhihui->zhihuizidian.Find(L::Shiyingjingtong)->Kaifang);
    EXPECT_EQ(zhihui->zhihuizidian.Size(), 10u);
}

// An explicit slot takes the grant instead of the current one, which has to stay empty.
TEST(ZhihuijinengliebiaoTest, GrantsGoToTheSlotGiven) {
    engine::Context ctx;
    GameData qita;
    Zhihuijinengliebiao::Instance()->Tianjiajineng(L::Diaoyujingtong, &qita);
    EXPECT_EQ(qita.Zhihuilist.size(), 1u);
    EXPECT_TRUE(Save::Dangqiancundang().Zhihuilist.empty());
}

// The list view in the built scene: the town's mastery button opens the lottery panel's
// list area with one row per owned mastery.
class ZhihuiliebiaoTest : public ::testing::TestWithParam<bool> {
protected:
    // The start order is chosen before the scene is installed, so it already holds for the first
    // frame.
    ZhihuiliebiaoTest() {
        scene.SetReverseStartOrder(GetParam());
        SceneBuilder::Install(scene);
        // The first frame enters the slot of the new file; the hero goes into that one.
        scene.RunFrame(1.0f / 60.0f);
        Save::Dangqiancundang().Jueselist.emplace_back();
        scene.RunFrame(1.0f / 60.0f);
        choujiang = Choujiang::Instance();
        anniu = scene.FindByName("Canvas")->Find("城镇/精通Button")->GetComponent<engine::Button>();
    }

    // A missing label gives a marker text, so the comparison fails with a readable value instead
    // of dereferencing null.
    static std::string Label(const engine::Ref<engine::Object>& row) {
        engine::Object* o = row->Find("按钮Button/名称Text");
        return o != nullptr ? o->GetComponent<engine::Text>()->text : "<none>";
    }

    engine::Context ctx;
    engine::Scene& scene = ctx.GetScene();
    Choujiang* choujiang = nullptr;
    engine::Button* anniu = nullptr;
};

// Runs every scene test with the start order both normal and reversed, so no result may depend on
// which component starts first.
INSTANTIATE_TEST_SUITE_P(StartOrder, ZhihuiliebiaoTest, ::testing::Bool());

TEST_P(ZhihuiliebiaoTest, RowsGoFourToARowWithTheCatalogueNameAndTheLevel) {
    GameData& slot = Save::Dangqiancundang();
    const std::vector<L> kinds = {L::Diaoyujingtong,   L::Dashuijingtong, L::Zhongzhijingtong,
                                  L::Caikuangjingtong, L::Chuyijingtong,  L::Jiaoyijingtong};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        slot.Zhihuilist.push_back(Jilu(kinds[i], static_cast<int32_t>(i) + 1, 0));
    ASSERT_TRUE(anniu->Click());
    EXPECT_TRUE(choujiang->content->ActiveInHierarchy());
    ASSERT_EQ(choujiang->objlist.size(), kinds.size());
    EXPECT_EQ(choujiang->objlist[0]->name, "钓鱼精通");
    EXPECT_EQ(Label(choujiang->objlist[0]), "钓鱼精通\n1");
    EXPECT_EQ(Label(choujiang->objlist[5]), "交易精通\n6");
    struct Weizhi {
        std::size_t i;
        float x, y;
    };
    // Columns are 180 apart from -280 and rows 100 apart from -50: index 5 is column 1 of row 1,
    // giving -280 + 180 = -100 and -50 - 100 = -150.
    for (const Weizhi& w :
         std::vector<Weizhi>{{0, -280, -50}, {3, 260, -50}, {4, -280, -150}, {5, -100, -150}}) {
        EXPECT_EQ(choujiang->objlist[w.i]->GetTransform().AnchoredPosition().x, w.x) << w.i;
        EXPECT_EQ(choujiang->objlist[w.i]->GetTransform().AnchoredPosition().y, w.y) << w.i;
    }
    EXPECT_EQ(choujiang->content->GetTransform().SizeDelta().y, 700.0f);

    // A second opening clears the first rows.
    ASSERT_TRUE(anniu->Click());
    EXPECT_EQ(choujiang->objlist.size(), kinds.size());
    scene.RunFrame(1.0f / 60.0f);
    // The children are counted after a frame because destroyed rows can stay attached until then,
    // while objlist is already right at once.
    EXPECT_EQ(static_cast<std::size_t>(choujiang->content->ChildCount()), kinds.size());
}

TEST_P(ZhihuiliebiaoTest, TheListGrowsOneRowOfFourPastTwentyNine) {
    struct Case {
        std::size_t n;
        float gaodu;
    };
    // The step follows the count, not a new row: 29 and 30 entries both fill eight rows, yet only
    // 30 gives 800. The ninth row, opened by entry 33, gives 900.
    for (const Case& c : std::vector<Case>{{0, 700}, {10, 700}, {29, 700}, {30, 800}, {32, 800}, {33, 900}}) {
        Save::Dangqiancundang().Zhihuilist.assign(c.n, Jilu(L::Diaoyujingtong, 1, 0));
        ASSERT_TRUE(anniu->Click());
        EXPECT_EQ(choujiang->content->GetTransform().SizeDelta().y, c.gaodu) << c.n;
        scene.RunFrame(1.0f / 60.0f);
    }
}

// The need shown is the level times 1000, so level 3 reads 500/3000. The cap line depends on the
// cap being below 10000, not on whether the level has reached it.
TEST_P(ZhihuiliebiaoTest, TheDetailShowsTheExperienceAndACapBelowTheUsualOne) {
    GameData& slot = Save::Dangqiancundang();
    Zhihuijineng xiao(L::Diaoyujingtong, "钓鱼精通", "提高钓鱼速度,收获数量", 3, 5, 500, true);
    Zhihuijineng man(L::Caikuangjingtong, "采矿精通", "提高采矿场收获数量", 10000, 10000, 20000000, true);
    slot.Zhihuilist = {xiao, man};
    ASSERT_TRUE(anniu->Click());
    EXPECT_FALSE(choujiang->chakanbaowuobj->activeSelf());
    ASSERT_TRUE(choujiang->objlist[0]->Find("按钮Button")->GetComponent<engine::Button>()->Click());
    EXPECT_TRUE(choujiang->chakanbaowuobj->ActiveInHierarchy());
    EXPECT_EQ(choujiang->chakanbaowut->text,
              "钓鱼精通\n等级3\n提高钓鱼速度,收获数量\n当前经验500/3000\n等级上限5");
    // At the usual cap the experience runs past the need and no cap line is shown.
    ASSERT_TRUE(choujiang->objlist[1]->Find("按钮Button")->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(choujiang->chakanbaowut->text,
              "采矿精通\n等级10000\n提高采矿场收获数量\n当前经验20000000/10000000\n");
}

}  // namespace
