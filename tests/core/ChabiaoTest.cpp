/*
 * Looks up ids that several singletons do not hold and checks that each lookup gives an empty
 * answer and exactly one warning of a fixed text. Each table row pairs a callable, which does the
 * lookup and says whether the answer was empty, with the warning expected from it. One loop runs
 * the rows in order against a shared context, whose log is cleared between them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Jisuan.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/SX.h"
#include "core/Save.h"
#include "core/Zengyi.h"
#include "effects/Debuffliebiao.h"
#include "engine/Context.h"
#include "items/Wupin.h"
#include "skills/Choujiang.h"

namespace {

// Every catalogue answers an id it lacks the same way: nothing, and one warning of one
// shape naming the owner, the kind of row and the id.
TEST(ChabiaoTest, EveryCatalogueAnswersAMissingIdWithNothingAndOneWarning) {
    engine::Context ctx;
    // Captured by reference in the row for id 99, so it has to outlive the table.
    GameData slot;
    struct Case {
        std::function<bool()> answersNothing;
        std::string warning;
    };
    const std::vector<Case> cases = {
        {[] { return Choujiang::Instance()->Chazhaojineng(191) == nullptr; },
         "Choujiang: no skill of id 191"},
        {[] { return !Choujiang::Instance()->Huoqujineng(-1).has_value(); }, "Choujiang: no skill of id -1"},
        {[] { return Wupin::Instance()->Chaxun(229) == nullptr; }, "Wupin: no item of id 229"},
        {[] { return Debuffliebiao::Instance()->Zhuangtaihang(98) == nullptr; },
         "Debuffliebiao: no status of id 98"},
        {[] { return !Zengyi::Instance()->Huoqubaowu(17).has_value(); }, "Zengyi: no treasure of id 17"},
        {[] {
             SX sx;
             sx.ID = 21;
             // The level is set, yet the answer must still be 0, because the id alone decides it.
             sx.hpLevel = 5;
             return Renwujichushuxingscripts::Instance()->Shuxingzhi(sx, Expleixing::Hp) == 0;
         },
         "Renwujichushuxingscripts: no hero of id 21"},
        {[&slot] {
             Renwujichushuxingscripts::Instance()->Jiesuojuese(99, &slot);
             // The call's own result is not looked at; the proof is that no hero was added to the
             // slot.
             return slot.Jueselist.empty();
         },
         "Renwujichushuxingscripts: no hero of id 99"},
        {[] { return Jisuan::Instance()->Gongjimubiaomingcheng(static_cast<Gongjimubiao>(16)).empty(); },
         "Jisuan: no target name of id 16"},
        // A record of an unknown hero keeps the name it was saved with.
        {[] {
             GameData& live = Save::Instance()->gameData;
             // Exactly one hero is left in the live record, so one unknown id can give only one
             // warning.
             live.Jueselist.assign(1, SX{});
             live.Jueselist[0].ID = 30;
             live.Jueselist[0].NAME = "旧名";
             Renwujichushuxingscripts::Instance()->Dingyijuese();
             return live.Jueselist[0].NAME == "旧名";
         },
         "Renwujichushuxingscripts: no hero of id 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        ctx.GetLog().Clear();
        EXPECT_TRUE(c.answersNothing());
        // A wrong count ends the whole test here, so the rows after it do not run.
        ASSERT_EQ(ctx.GetLog().Count(engine::LogLevel::Warning), 1u);
        for (const engine::LogLine& line : ctx.GetLog().Lines()) {
            if (line.level == engine::LogLevel::Warning) {
                EXPECT_EQ(line.text, c.warning);
            }
        }
    }
}

}  // namespace
