#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Player.h"
#include "core/Shuxing.h"
#include "effects/Enemy.h"
#include "engine/Context.h"

namespace {

TEST(ZhandouTest, FormationGivesEachUnitItsListIndex) {
    engine::Context ctx;
    auto unit = [](int32_t staleRow) {
        auto s = std::make_shared<Shuxing>();
        s->Zhanwei = staleRow;
        return s;
    };
    Player::Instance()->shuxinglist = {unit(2), unit(2), unit(0), unit(7)};
    Enemy::Instance()->shuxinglist = {unit(3)};
    Zhandou::Instance()->Paixu();

    std::vector<int32_t> rows;
    for (const auto& s : Player::Instance()->shuxinglist) rows.push_back(s->Zhanwei);
    EXPECT_EQ(rows, (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(Enemy::Instance()->shuxinglist.front()->Zhanwei, 0);
}

TEST(ZhandouTest, CombatLogKeepsTheLast29Lines) {
    engine::Context ctx;
    Zhandou* zhandou = Zhandou::Instance();
    for (int i = 0; i < 40; ++i) zhandou->Wenbengengxin("line " + std::to_string(i));
    ASSERT_EQ(zhandou->messageQueue.size(), 29u);
    EXPECT_EQ(zhandou->messageQueue.front(), "line 11");
    EXPECT_EQ(zhandou->messageQueue.back(), "line 39");
}

}  // namespace
