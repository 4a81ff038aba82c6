/*
 * Checks the hero roster that the guild button opens and the back button closes. The fixture
 * registers sprites by name, Jueseliebiao sets up the heroes, and Gonghui presses the button. The
 * tests then read rows, positions, texts and the portrait through the Renwujichushuxingscripts
 * singleton. The heroes have to be in place before Gonghui is called, because the rows are
 * compared with the roster as it stood at that press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Renwujichushuxingscripts.h"
#include "core/Wenjian.h"
#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "engine/Vector.h"
#include "tests/runs/Maoxianchangjing.h"

namespace {

class MaoxianzhegonghuiTest : public ::testing::Test, public maoxianchangjing::Changjing {
protected:
    MaoxianzhegonghuiTest() {
        Wenjian* wenjian = Wenjian::Instance();
        wenjian->zaxiangTupianList = {{"空白", engine::Sprite::Create("空白")},
                                      {"未解锁", engine::Sprite::Create("未解锁")},
                                      {"莉薇安", engine::Sprite::Create("莉薇安")},
                                      {"洛兰", engine::Sprite::Create("洛兰")}};
        wenjian->Chushihuazidian();
    }

    Renwujichushuxingscripts* renwu = Renwujichushuxingscripts::Instance();

    // Heroes 0 .. n - 1 unlocked, with hero 20 locked between them.
    void Jueseliebiao(int32_t n) {
        // The order matters: for n = 3 the roster becomes 0, 1, 20, 2. With n below 2 the locked
        // hero is never added. Every id must exist in renwuzidian, since the result of Find is
        // dereferenced unchecked.
        for (int32_t id = 0; id < n; ++id) {
            Juese(id, renwu->renwuzidian.Find(id)->Name);
            if (id == 1) Juese(20, "冒险者", false);
        }
    }
    std::vector<engine::Object*> Hang() const { return Huode(renwu->xuanzeobjliebiao); }
    engine::Object* Mianban() const { return renwu->xuanzecontent->GetParent()->GetParent(); }
    bool Gonghui() const { return renwu->maoxianzhegonghuibutton->Click(); }
};

TEST_F(MaoxianzhegonghuiTest, TheGuildListsTheUnlockedHeroesInThreeColumns) {
    struct Case {
        int32_t heroes;
        float height;
    };
    // Six heroes fill two rows of three, 2 * 100 = 200 high; the seventh opens a third row and
    // makes it 300. Index i sits at x = -200 + 200 * (i % 3) and y = -50 - 100 * (i / 3), so index
    // 6 lands at (-200, -250).
    for (const Case& c : {Case{6, 200.0f}, Case{7, 300.0f}}) {
        // Both cases share one fixture, so the first roster has to go before the second is built.
        Cundang().Jueselist.clear();
        Jueseliebiao(c.heroes);
        ASSERT_TRUE(Gonghui());
        EXPECT_TRUE(Mianban()->ActiveInHierarchy());
        const std::vector<engine::Object*> hang = Hang();
        ASSERT_EQ(hang.size(), static_cast<std::size_t>(c.heroes));
        EXPECT_EQ(renwu->xuanzecontent->GetTransform().SizeDelta(), (engine::Vec2{0.0f, c.height}));
        // The locked hero (between 1 and 2 in the roster) has no row.
        EXPECT_EQ(hang[2]->name, "洛兰");
        EXPECT_EQ(Biaoqian(hang[2]), "洛兰");
        EXPECT_EQ(Weizhi(hang[0]), (engine::Vec2{-200.0f, -50.0f}));
        EXPECT_EQ(Weizhi(hang[2]), (engine::Vec2{200.0f, -50.0f}));
        EXPECT_EQ(Weizhi(hang[3]), (engine::Vec2{-200.0f, -150.0f}));
        if (c.heroes == 7) {
            EXPECT_EQ(Weizhi(hang[6]), (engine::Vec2{-200.0f, -250.0f}));
        }
        ASSERT_TRUE(renwu->fanhuibutton->Click());
        EXPECT_FALSE(Mianban()->activeSelf());
        Zhen();
    }
}

TEST_F(MaoxianzhegonghuiTest, TheGuildButtonHidesWhileTheRosterShows) {
    Jueseliebiao(3);
    ASSERT_TRUE(Gonghui());
    EXPECT_FALSE(renwu->maoxianzhegonghuibutton->GetObject()->activeSelf());
    // A second press cannot add a second set of rows.
    EXPECT_FALSE(Gonghui());
    EXPECT_EQ(Hang().size(), 3u);

    ASSERT_TRUE(renwu->fanhuibutton->Click());
    EXPECT_TRUE(renwu->maoxianzhegonghuibutton->GetObject()->activeSelf());
    Zhen();
    ASSERT_TRUE(Gonghui());
    EXPECT_EQ(Hang().size(), 3u);
    // The child count is checked as well as the list, because rows left from the first opening
    // could still hang under the content while the list looks right.
    EXPECT_EQ(renwu->xuanzecontent->ChildCount(), 3u);
}

TEST_F(MaoxianzhegonghuiTest, ARowFillsTheSheetAndClosingBlanksIt) {
    Jueseliebiao(3);
    ASSERT_TRUE(Gonghui());
    // Row 2 is hero 2 only because locked hero 20 gets no row, which is why key 2 fits the
    // description below.
    ASSERT_TRUE(Dian(Hang().at(2)));
    EXPECT_EQ(renwu->chakanshuxingtext->text.substr(0, std::string("洛兰\n").size()), "洛兰\n");
    EXPECT_EQ(renwu->miaoshutext->text, *renwu->tianfumiaoshuzidian.Find(2));
    EXPECT_EQ(renwu->tp->sprite.Name(), "洛兰");

    ASSERT_TRUE(renwu->fanhuibutton->Click());
    for (engine::Object* o : Huode(renwu->xuanzeobjliebiao)) ADD_FAILURE() << o->name;
    EXPECT_TRUE(renwu->xuanzeobjliebiao.empty());
    EXPECT_EQ(renwu->tp->sprite.Name(), "未解锁");
    EXPECT_EQ(renwu->chakanshuxingtext->text, "");
    EXPECT_EQ(renwu->miaoshutext->text, "");
}

TEST_F(MaoxianzhegonghuiTest, ClosingWithoutAClickShowsTheLockedPortraitAndEmptyTexts) {
    Jueseliebiao(2);
    // The old text makes the empty results meaningful: without it they would also pass if closing
    // wrote nothing.
    renwu->chakanshuxingtext->text = "旧";
    renwu->miaoshutext->text = "旧";
    ASSERT_TRUE(Gonghui());
    ASSERT_TRUE(renwu->fanhuibutton->Click());
    EXPECT_EQ(renwu->tp->sprite.Name(), "未解锁");
    EXPECT_EQ(renwu->chakanshuxingtext->text, "");
    EXPECT_EQ(renwu->miaoshutext->text, "");
}

}  // namespace
