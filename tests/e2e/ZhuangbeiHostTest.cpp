// The equipment panel through the console host, on a prepared slot owning two items: the
// town's equipment button, the list with strengths, an item's view and smelting it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "engine/Context.h"
#include "equipment/Zhuangbeishuxing.h"
#include "tests/e2e/HostRun.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr int64_t kNow = 1700000000;

class ZhuangbeiHostTest : public e2e::DataFolderTest {
protected:
    static std::shared_ptr<Zhuangbeishuxing> Jian(int32_t id, const char* name, float beilv) {
        auto z = std::make_shared<Zhuangbeishuxing>();
        z->Id = id;
        z->Name = name;
        z->Zhanyongdaxiao = 1;
        z->Beilv = beilv;
        return z;
    }

    // Returns whether the file was written, so a test can assert it before starting a host on the
    // folder.
    bool Zhunbei(std::vector<std::shared_ptr<Zhuangbeishuxing>> zhuangbei) {
        auto slot = e2e::SlotInPlay(kNow);
        slot->Zhuangbeilist = std::move(zhuangbei);
        return e2e::WriteSaveFile(dir / "data", e2e::FileOf(slot));
    }

    std::vector<std::string> Canshu() const {
        return {"--data", (dir / "data").string(), "--seed", "1", "--utc", std::to_string(kNow)};
    }
};

TEST_F(ZhuangbeiHostTest, TheTownOpensThePanelAndAnItemIsViewedAndSmelted) {
    ASSERT_TRUE(Zhunbei({}));
    e2e::Session without(dir, Canshu());
    // -1 means no such widget: with an empty equipment list the town offers no equipment button.
    EXPECT_EQ(e2e::WidgetNumber(without.Last(), "装备"), -1);
    EXPECT_EQ(without.Finish().exitCode, 0);

    // Replaces the save only after the first session has finished. The old names differ from the
    // catalogue's on purpose, so the panel can show that the id decides the name.
    ASSERT_TRUE(Zhunbei({Jian(0, "旧剑", 1.235f), Jian(1, "旧法杖", 1.0f)}));
    e2e::Session game(dir, Canshu());
    const std::string panel = game.Click("装备");
    // 1.235 is 123.5%, which the list rounds up to 124%.
    EXPECT_THAT(panel, HasSubstr("当前装备数:2"));
    // Each item is brought in line with its template: the catalogue's name.
    EXPECT_THAT(panel, HasSubstr("  新手剑\n  124%\n"));
    EXPECT_THAT(panel, HasSubstr("  新手法杖\n  100%\n"));

    // The plain label picks the first of the matching buttons, the sword's. Its bonuses drop the
    // fraction: base attack 25 x 1.235 = 30.875 gives 30, and penetration 10 x 1.235 = 12.35 gives
    // 12.
    const std::string view = game.Click("查看");
    EXPECT_THAT(view, HasSubstr("新手剑\n装备强度:124%\n装备大小:1\n[攻击力+30]\n[护甲穿透+12]\n"));
    // The first press only asks; the second, on the prompt's button of the same label, removes the
    // item.
    EXPECT_THAT(game.Click("熔炼"), HasSubstr("熔炼装备"));
    const std::string after = game.Click("熔炼");
    EXPECT_THAT(after, HasSubstr("当前装备数:1"));
    EXPECT_THAT(after, Not(HasSubstr("新手剑")));
    EXPECT_THAT(after, HasSubstr("  新手法杖\n  100%\n"));
    EXPECT_EQ(game.Finish().exitCode, 0);
}

}  // namespace
