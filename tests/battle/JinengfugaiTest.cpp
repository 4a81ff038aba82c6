#include <gtest/gtest.h>

#include <cstdint>

#include "skills/Choujiang.h"
#include "skills/Jineng.h"
#include "skills/Jinengzhudongbeidong.h"
#include "tests/battle/Yingxiongjiaju.h"

namespace {

class JinengfugaiTest : public Yingxiongjiaju {};

// Every active and hybrid skill a hero can hold reaches a case of its own: a cast of any of
// them, on three enemies, never gives up as a skill not learned.
TEST_F(JinengfugaiTest, EveryHeroCastHasAnEffectOfItsOwn) {
    int32_t zhudong = 0;
    for (const auto& [id, hang] : Choujiang::Instance()->quanjineng) {
        if (id >= 1000 || hang.Beidong == Jinengzhudongbeidong::Beidong) continue;
        Chongxin(3);
        zhandou->Tishibeijingobj->SetActive(false);
        Chongfang(Jineng(id, 1));
        EXPECT_NE(Tishi(), "当前技能未学习") << id << " " << hang.Name;
        ++zhudong;
    }
    // The walk reached the casts: a catalogue lookup that found nothing must not pass.
    EXPECT_GT(zhudong, 100);
}

}  // namespace
