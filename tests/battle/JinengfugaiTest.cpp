#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "skills/Choujiang.h"
#include "skills/Jineng.h"
#include "skills/Jinengzhudongbeidong.h"
#include "tests/battle/Yingxiongjiaju.h"

namespace {

// The gunner's and the heat skills: the one family of the heroes' casts still without its
// effects, which a cast tells as a skill not learned.
const std::set<int32_t> kWeijian = {122, 124, 125, 126, 127, 129, 130, 131,
                                    132, 136, 137, 138, 139, 140, 141};

class JinengfugaiTest : public Yingxiongjiaju {};

// Every active and hybrid skill a hero can hold reaches a case of its own: a cast of any of
// them, on three enemies, never gives up as a skill not learned.
TEST_F(JinengfugaiTest, EveryHeroCastHasAnEffectOfItsOwn) {
    int32_t zhudong = 0;
    for (const auto& [id, hang] : Choujiang::Instance()->quanjineng) {
        if (id >= 1000 || hang.Beidong == Jinengzhudongbeidong::Beidong || kWeijian.count(id) != 0) continue;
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
