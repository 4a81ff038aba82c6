/*
 * Checks that sprites, sounds, materials, animations and templates registered with the Wenjian
 * singleton can be found by name. The tests fill its public lists directly and then ask for names.
 * A sprite lookup that misses falls back to the entry called 空白, while the other lookups answer
 * none or null. Lookups also work before the first frame, but entries added after that frame are
 * no longer picked up.
 */
#include <gtest/gtest.h>

#include "core/Wenjian.h"
#include "engine/Assets.h"
#include "engine/Context.h"
#include "engine/Scene.h"

namespace {

using engine::AudioClip;
using engine::Sprite;

class WenjianTest : public ::testing::Test {
protected:
    // Members are initialised in this order, so the context exists before Instance() and the
    // sprites are created, and it is destroyed after them.
    engine::Context ctx;
    Wenjian* wenjian = Wenjian::Instance();
    Sprite kongbai = Sprite::Create("空白");
    Sprite wanjia = Sprite::Create("玩家");
};

TEST_F(WenjianTest, SpriteLookupsBeforeTheFirstFrame) {
    const Sprite first = Sprite::Create("未解锁");
    // Made with the same name as first, so the last-entry-wins row only tells the two apart
    // because handles are compared, not names.
    const Sprite second = Sprite::Create("未解锁");
    wenjian->zaxiangTupianList = {
        {"空白", kongbai}, {"未解锁", first}, {"玩家", wanjia}, {"未解锁", second}, {"礼包盒", Sprite()},
    };

    struct Li {
        const char* name;
        Sprite expected;
    };
    const Li cases[] = {
        {"玩家", wanjia},    {"未解锁", second},  // the last entry of a name wins
        {"礼包盒", kongbai},                      // an entry without a sprite is not registered
        {"不存在", kongbai},                      // an unknown name gives the blank sprite
        {"", kongbai},       {"空白", kongbai},
    };
    for (const Li& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wenjian->HuoquTupian(c.name), c.expected);
    }
}

TEST_F(WenjianTest, WithoutABlankSpriteAMissingNameGivesNone) {
    // With no 空白 entry in the list there is nothing to fall back on, so a miss has to answer none.
    wenjian->zaxiangTupianList = {{"玩家", wanjia}};
    EXPECT_TRUE(wenjian->HuoquTupian("未解锁").IsNone());
    EXPECT_EQ(wenjian->HuoquTupian("玩家"), wanjia);
}

TEST_F(WenjianTest, OtherCollectionsAnswerNoneForMissingNames) {
    const AudioClip a = AudioClip::Create("音效A");
    const AudioClip b1 = AudioClip::Create("音效B");
    const AudioClip b2 = AudioClip::Create("音效B");
    const engine::Material caizhi = engine::Material::Create("caizhi");
    const engine::AnimatorController donghua = engine::AnimatorController::Create("Jihuochuansongmendonghua");
    wenjian->zaxiangYinxiaoList = {{"音效A", a}, {"音效B", b1}, {"音效B", b2}, {"音效C", AudioClip()}};
    wenjian->zaxiangCaizhiList = {{"caizhi", caizhi}};
    wenjian->zaxiangDonghuaList = {{"chuansongmen", donghua}};

    EXPECT_EQ(wenjian->Huoquyinxiao("音效A"), a);
    EXPECT_EQ(wenjian->Huoquyinxiao("音效B"), b2);
    EXPECT_TRUE(wenjian->Huoquyinxiao("音效C").IsNone());
    EXPECT_TRUE(wenjian->Huoquyinxiao("空白").IsNone());  // no blank fallback for sounds
    EXPECT_EQ(wenjian->Huoqucaizhi("caizhi"), caizhi);
    EXPECT_TRUE(wenjian->Huoqucaizhi("Caizhi").IsNone());  // names compare exactly
    EXPECT_EQ(wenjian->Huoqudonghua("chuansongmen"), donghua);
    EXPECT_TRUE(wenjian->Huoqudonghua("other").IsNone());
}

TEST_F(WenjianTest, TemplateLookup) {
    engine::Scene& scene = ctx.GetScene();
    engine::Object* first = scene.CreateTemplate("房间");
    engine::Object* second = scene.CreateTemplate("房间");
    // The null entry under 空 reads the same as a name that was not registered.
    wenjian->zaxiangMubanList = {{"房间", first}, {"房间", second}, {"空", nullptr}};
    EXPECT_EQ(wenjian->Huoqumuban("房间"), second);
    EXPECT_EQ(wenjian->Huoqumuban("空"), nullptr);
    EXPECT_EQ(wenjian->Huoqumuban("缺失"), nullptr);
}

// The scene builder adds the component before it fills the lists, and another
// component may look a name up in between. The first frame must still see the lists.
TEST_F(WenjianTest, FirstFrameSeesListsFilledAfterAnEarlyLookup) {
    // This lookup runs on empty lists. If its result were kept as the final map, 玩家 would still be
    // missing after the frame below.
    EXPECT_TRUE(wenjian->HuoquTupian("玩家").IsNone());
    wenjian->zaxiangTupianList = {{"空白", kongbai}, {"玩家", wanjia}};
    ctx.GetScene().RunFrame(0.016f);
    EXPECT_EQ(wenjian->HuoquTupian("玩家"), wanjia);

    // After the first frame the maps stay as they were built.
    wenjian->zaxiangTupianList.push_back({"新", Sprite::Create("新")});
    // A second frame gives a rebuild the chance to happen; the blank answer shows that neither the
    // frame nor the lookup reads the list again.
    ctx.GetScene().RunFrame(0.016f);
    EXPECT_EQ(wenjian->HuoquTupian("新"), kongbai);
}

TEST_F(WenjianTest, SecondCopyLeavesTheRegisteredOne) {
    wenjian->zaxiangTupianList = {{"空白", kongbai}};
    engine::Object* other = ctx.GetScene().CreateObject("GameManager");
    // If the second component took over as the instance, the blank sprite registered on the first
    // would be lost to lookups.
    other->AddComponent<Wenjian>();
    ctx.GetScene().RunFrame(0.016f);
    EXPECT_EQ(Wenjian::Instance(), wenjian);
    EXPECT_EQ(Wenjian::Instance()->HuoquTupian("x"), kongbai);
}

}  // namespace
