/*
 * Plays an item round trip through two game contexts: wear two items, save, start again, resume
 * slot 0, then take both items off. Qidong builds a started game, Yingxiong puts a hero into the
 * first one, and Jinrucundang enters the slot in the second. Zhi snapshots of the hero's stats are
 * compared across these stages, so a bonus that is lost, applied twice or not fully removed shows
 * up as a difference. Instance() pointers belong to the current context and have to be fetched
 * again after each Qidong.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Loadyouxizhong.h"
#include "core/Player.h"
#include "core/Playershuxing.h"
#include "core/SX.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "equipment/Zhuangbei.h"
#include "equipment/Zhuangbeishuxing.h"
#include "scene/SceneBuilder.h"
#include "tests/core/SaveFixture.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Two games on one folder: the first saves a run with worn items, the second resumes it.
class ChonglianzhuangbeiTest : public SaveFixture {
protected:
    ChonglianzhuangbeiTest() { Qidong(); }

    // The reset comes first so that the old game is destroyed before the next is built; assigning
    // make_unique alone would keep both alive for a moment.
    void Qidong() {
        youxi.reset();
        youxi = std::make_unique<engine::Context>(InFolder(StartFolder()));
        Configure(*youxi);
        youxi->GetRandom().Seed(5);
        SceneBuilder::Install(youxi->GetScene());
        youxi->GetScene().RunFrame(kStep);
        // Later starts show the slot list and load nothing: the test enters the slot.
        Save::Instance()->saveFile.Jiesuoduocundang = true;
        Save::Instance()->saveFile.Lianxujiemian = true;
        SX sx;
        sx.ID = 1;
        // One character with ID 1, the same number that Yingxiong gives the hero as Id.
        Save::Dangqiancundang().Jueselist = {sx};
    }

    // The ASSERT ends this helper and not the calling test, so a missing slot shows up there as
    // further failures.
    void Jinrucundang() {
        Save* s = Save::Instance();
        s->LoadGameData(0, false);
        ASSERT_FALSE(s->saveFile.Cundanglist.empty());
        s->gameData = engine::Json::Copy(*s->saveFile.Cundanglist[0]);
        Loadyouxizhong::Instance()->Youxizhongload(nullptr);
        Loadyouxizhong::Instance()->jiazaishuju();
    }

    // Registers the hero in both player lists, with health, attack and item room set by hand so
    // that the stats before wearing are known.
    static std::shared_ptr<Shuxing> Yingxiong() {
        auto binding = Playershuxing::Xinjian();
        std::shared_ptr<Shuxing> s = binding->shuxing;
        s->Id = 1;
        s->Wanjia = true;
        s->Cunhuo = true;
        s->zhuangbeishangxian = 100;
        s->SetGDHP(1000);
        s->SetDQHP(1000);
        s->SetGDATK(40);
        Player::Instance()->wanjialiebiao.push_back(binding);
        Player::Instance()->shuxinglist.push_back(s);
        return s;
    }

    // The defaulted == lets one EXPECT_EQ compare all the stats and the item count together.
    struct Zhi {
        int64_t hp, dqhp, atk, hjct;
        int32_t shuliang;
        bool operator==(const Zhi&) const = default;
    };
    static Zhi Zhiof(const Shuxing& s) {
        return {s.GDHP(), s.DQHP(), s.GDATK(), s.GDHJCT(), s.zhuangbeishuliang};
    }

    // False when the object or the child is missing. A child that exists must carry a Button,
    // since the component is not checked.
    static bool Dian(const engine::Object* o, const char* path) {
        const engine::Object* c = o == nullptr ? nullptr : o->Find(path);
        return c != nullptr && c->GetComponent<engine::Button>()->Click();
    }

    std::unique_ptr<engine::Context> youxi;
};

TEST_F(ChonglianzhuangbeiTest, AResumedRunWearsTheOwnedRecordsAndThePanelTakesThemOff) {
    Zhandou::Instance()->youxikaishi = true;
    Zhuangbei* zhuangbei = Zhuangbei::Instance();
    auto hero = Yingxiong();
    const Zhi qian = Zhiof(*hero);
    // Two swords of one template at different strengths, both worn.
    auto x = zhuangbei->Xinzhuangbei(0, 1.0f);
    auto y = zhuangbei->Xinzhuangbei(0, 2.0f);
    zhuangbei->Jihuozhuangbei(hero, x);
    zhuangbei->Jihuozhuangbei(hero, y);
    const Zhi yichuan = Zhiof(*hero);
    // Guards the later checks: if wearing changed nothing, finding the same values after the
    // resume would prove nothing.
    ASSERT_NE(yichuan, qian);
    ASSERT_TRUE(Save::Instance()->SaveGameData());

    Qidong();
    Jinrucundang();
    // The old pointer belonged to the destroyed game.
    zhuangbei = Zhuangbei::Instance();
    ASSERT_EQ(Player::Instance()->shuxinglist.size(), 1u);
    const std::shared_ptr<Shuxing> h = Player::Instance()->shuxinglist[0];
    auto& list = Save::Dangqiancundang().Zhuangbeilist;
    ASSERT_EQ(list.size(), 2u);
    // Compares shared pointers, so the hero must wear the very records of the save's list and not
    // equal copies.
    EXPECT_EQ(h->youxizhuangbei, list);
    EXPECT_EQ(Zhiof(*h), yichuan);

    // The stronger one off from the panel: its row, its view, its button.
    zhuangbei->Dakaizhuangbeijiemian(h);
    ASSERT_EQ(zhuangbei->xinjianzhuangbeiobjlist.size(), 2u);
    ASSERT_TRUE(Dian(zhuangbei->xinjianzhuangbeiobjlist[1].Get(), "查看Button"));
    engine::Object* jihuo = zhuangbei->jihuobutton.Get();
    ASSERT_NE(jihuo, nullptr);
    EXPECT_EQ(jihuo->Find("按钮Button/名称Text")->GetComponent<engine::Text>()->text, "卸下");
    ASSERT_TRUE(Dian(jihuo, "按钮Button"));

    EXPECT_FALSE(list[1]->Jihuo);
    EXPECT_TRUE(list[1]->Zhuangbeizheid.empty());
    EXPECT_TRUE(list[1]->Zhuangbeizhe.expired());
    EXPECT_TRUE(list[0]->Jihuo);
    EXPECT_EQ(h->youxizhuangbei, (std::vector<std::shared_ptr<Zhuangbeishuxing>>{list[0]}));
    // What stays is the item made at strength 1.0, worth 25 attack and 10 on GDHJCT.
    EXPECT_EQ(h->GDATK(), qian.atk + 25);
    EXPECT_EQ(h->GDHJCT(), qian.hjct + 10);

    // The same call that put an item on takes a worn one off, and the stats must return exactly to
    // the starting snapshot.
    zhuangbei->Jihuozhuangbei(h, list[0]);
    EXPECT_EQ(Zhiof(*h), qian);
    EXPECT_TRUE(h->youxizhuangbei.empty());
}

}  // namespace
