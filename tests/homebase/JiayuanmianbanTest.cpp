/*
 * Drives the home screen through its real buttons in a built scene and checks what it asks of the
 * building panels. The panels are replaced by recording subclasses that append a string per call
 * to one list owned by the fixture, so a test can compare both which calls were made and their
 * order. Tests put plots into the current save, open one by clicking, then check the record, the
 * panel objects, the on-screen texts and the saved plot data. Steps that should not count are
 * dropped by clearing the record just before the action under test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "equipment/Zhuangbeigongchang.h"
#include "equipment/Zhuzaochang.h"
#include "homebase/Caikuangchang.h"
#include "homebase/Guanghuijitan.h"
#include "homebase/Huojian.h"
#include "homebase/Jiayuan.h"
#include "homebase/Kongbaijiayuan.h"
#include "homebase/Kongdiid.h"
#include "homebase/Nongtian.h"
#include "homebase/Shuijing.h"
#include "homebase/Xunlianchang.h"
#include "homebase/Yanjiusuo.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "items/Zhizuogongchang.h"
#include "runs/Chuansongmen.h"
#include "scene/SceneBuilder.h"

namespace {

using Jilu = std::vector<std::string>;

// Stand-ins for the building panels built elsewhere: each writes what the home screen
// asked of it into one shared record.
class JiluNongtian : public Nongtian {
public:
    Jilu* jilu = nullptr;
    void Jiayuangengxin(Kongdi*) override { jilu->push_back("Nongtian.Jiayuangengxin"); }
    int64_t Shouhuozhiwu(Kongdi*) override {
        jilu->push_back("Nongtian.Shouhuozhiwu");
        return 3;
    }
};
class JiluCaikuangchang : public Caikuangchang {
public:
    Jilu* jilu = nullptr;
    void Jiayuangengxin() override { jilu->push_back("Caikuangchang.Jiayuangengxin"); }
    int64_t Shouhuo(Kongdi*) override {
        jilu->push_back("Caikuangchang.Shouhuo");
        return 4;
    }
};
class JiluShuijing : public Shuijing {
public:
    Jilu* jilu = nullptr;
    void Jiayuangengxin() override { jilu->push_back("Shuijing.Jiayuangengxin"); }
    int64_t Shouhuo(Kongdi*) override {
        jilu->push_back("Shuijing.Shouhuo");
        return 5;
    }
};
class JiluZhizuogongchang : public Zhizuogongchang {
public:
    Jilu* jilu = nullptr;
    void Jiayuangengxin() override { jilu->push_back("Zhizuogongchang.Jiayuangengxin"); }
    void Xinjian() override { jilu->push_back("Zhizuogongchang.Xinjian"); }
};
class JiluZhuangbeigongchang : public Zhuangbeigongchang {
public:
    Jilu* jilu = nullptr;
    void Jiayuangengxin() override { jilu->push_back("Zhuangbeigongchang.Jiayuangengxin"); }
};
class JiluHuojian : public Huojian {
public:
    Jilu* jilu = nullptr;
    void Jiayuangengxin() override { jilu->push_back("Huojian.Jiayuangengxin"); }
};
class JiluXunlianchang : public Xunlianchang {
public:
    Jilu* jilu = nullptr;
    void Xunlianchanggengxin() override { jilu->push_back("Xunlianchang.Xunlianchanggengxin"); }
};
class JiluYanjiusuo : public Yanjiusuo {
public:
    Jilu* jilu = nullptr;
    void Jiayuangengxin() override { jilu->push_back("Yanjiusuo.Jiayuangengxin"); }
    void Xinjian() override { jilu->push_back("Yanjiusuo.Xinjian"); }
};
class JiluZhuzaochang : public Zhuzaochang {
public:
    Jilu* jilu = nullptr;
    void Jiayuangengxin() override { jilu->push_back("Zhuzaochang.Jiayuangengxin"); }
    void Xinjian() override { jilu->push_back("Zhuzaochang.Xinjian"); }
};
class JiluChuansongmen : public Chuansongmen {
public:
    Jilu* jilu = nullptr;
    engine::Object* guanbi = nullptr;
    void Chuansongmengengxin() override { jilu->push_back("Chuansongmen.Chuansongmengengxin"); }
    void Guanbichuansongmen(engine::Object* beijing) override {
        jilu->push_back("Chuansongmen.Guanbichuansongmen");
        // Keeps the object passed in, so a test can check which panel the home screen handed over,
        // which the text record cannot show.
        guanbi = beijing;
    }
};
class JiluGuanghuijitan : public Guanghuijitan {
public:
    Jilu* jilu = nullptr;
    void Dakaijiemian(Kongdi&) override { jilu->push_back("Guanghuijitan.Dakaijiemian"); }
    void Xianshinengliang(Kongdi& kongdi) override {
        // The value is read at the moment of the call, so the entry also shows whether the plot
        // was changed before or after the display was asked for.
        jilu->push_back("Guanghuijitan.Xianshinengliang " + std::to_string(kongdi.Nengliang));
    }
};

// T must have a public jilu member. Each call makes its own object named GameManager to carry the
// component; the returned pointer is only borrowed from the scene.
template <class T>
T* Tidai(engine::Scene& scene, Jilu* jilu) {
    T* t = scene.CreateObject("GameManager")->AddComponent<T>();
    t->jilu = jilu;
    return t;
}

// The built scene with the stand-ins in place of the panels, a slot with a hero and the
// home screen open.
class JiayuanmianbanTest : public ::testing::Test {
protected:
    JiayuanmianbanTest() {
        Tidai<JiluNongtian>(scene, &jilu);
        Tidai<JiluCaikuangchang>(scene, &jilu);
        Tidai<JiluShuijing>(scene, &jilu);
        Tidai<JiluZhizuogongchang>(scene, &jilu);
        Tidai<JiluZhuangbeigongchang>(scene, &jilu);
        Tidai<JiluHuojian>(scene, &jilu);
        Tidai<JiluXunlianchang>(scene, &jilu);
        Tidai<JiluYanjiusuo>(scene, &jilu);
        Tidai<JiluZhuzaochang>(scene, &jilu);
        chuansongmen = Tidai<JiluChuansongmen>(scene, &jilu);
        Tidai<JiluGuanghuijitan>(scene, &jilu);
        SceneBuilder::Install(scene);
        // The first frame enters the slot of the new file; the hero goes into that one.
        scene.RunFrame(1.0f / 60.0f);
        Save::Dangqiancundang().Jueselist.emplace_back();
        scene.RunFrame(1.0f / 60.0f);
        jiayuan = Jiayuan::Instance();
    }

    // Adds a plot to the current save through the home screen's own method. With an empty list the
    // new plot has index 0, which is the index the tests pass to Open.
    Kongdi& Plot(int32_t kind, int32_t level) {
        Kongdi& k = jiayuan->Xinjiankongdi();
        k.Id = kind;
        k.Level = level;
        return k;
    }
    // A failed ASSERT here returns from this helper only; the calling test carries on with its
    // next line.
    void Open(std::size_t i) {
        ASSERT_TRUE(jiayuan->jiayuanbutton->Click());
        ASSERT_TRUE(jiayuan->objlist[i]->Find("空地Button")->GetComponent<engine::Button>()->Click());
    }
    // Gives false for an empty reference or a missing button child, so the caller's ASSERT_TRUE
    // reports a failure instead of dereferencing null.
    static bool Click(const engine::Ref<engine::Object>& made) {
        engine::Object* o = made.Get() != nullptr ? made->Find("按钮Button") : nullptr;
        return o != nullptr && o->GetComponent<engine::Button>()->Click();
    }
    std::string Tip() const { return Zhandou::Instance()->Tishitext->text; }

    // Must stay declared above scene: members are initialised in declaration order, and scene
    // binds to a reference obtained from ctx.
    engine::Context ctx;
    engine::Scene& scene = ctx.GetScene();
    Jilu jilu;
    JiluChuansongmen* chuansongmen = nullptr;
    Jiayuan* jiayuan = nullptr;
};

// The record is not cleared first, so the exact comparison also requires that building the scene
// and running two frames recorded nothing.
TEST_F(JiayuanmianbanTest, ThePanelRefreshReachesTheSixProducingPanelsInOrder) {
    jiayuan->Jiayuangengxin();
    EXPECT_EQ(jilu, (Jilu{"Nongtian.Jiayuangengxin", "Caikuangchang.Jiayuangengxin",
                          "Shuijing.Jiayuangengxin", "Zhizuogongchang.Jiayuangengxin",
                          "Zhuangbeigongchang.Jiayuangengxin", "Huojian.Jiayuangengxin"}));
}

TEST_F(JiayuanmianbanTest, EachKindOpensItsPanelAndTheCraftingKindsRebindTheChooseButton) {
    struct Case {
        int32_t kind;
        engine::Object* panel;
        // The complete list of calls expected from opening the plot, in order; an extra call fails
        // the case too.
        Jilu opened;
        const char* choose;  // what the crafting panel's choose button then runs
    };
    // Some kinds share a panel object, so the record is what tells them apart. The last two
    // crafting kinds refresh the shared crafting panel first and then their own. A null choose
    // skips the button check.
    const std::vector<Case> cases = {
        {Kongdiid::Nongtian, jiayuan->nongtianobj.Get(), {"Nongtian.Jiayuangengxin"}, nullptr},
        {Kongdiid::Caikuangchang, jiayuan->caikuangchangobj.Get(), {"Caikuangchang.Jiayuangengxin"}, nullptr},
        {Kongdiid::Xunlianchang,
         jiayuan->xunlianchangobj.Get(),
         {"Xunlianchang.Xunlianchanggengxin"},
         nullptr},
        {Kongdiid::Zhuangbeigongchang,
         jiayuan->zhuangbeigongchangobj.Get(),
         {"Zhuangbeigongchang.Jiayuangengxin"},
         nullptr},
        {Kongdiid::Shuijing, jiayuan->shuijingobj.Get(), {"Shuijing.Jiayuangengxin"}, nullptr},
        {Kongdiid::Molishoujiqi, jiayuan->shuijingobj.Get(), {"Shuijing.Jiayuangengxin"}, nullptr},
        {Kongdiid::Chuansongmen,
         jiayuan->chuansongmenobj.Get(),
         {"Chuansongmen.Chuansongmengengxin"},
         nullptr},
        {Kongdiid::Huojian, jiayuan->huojianobj.Get(), {"Huojian.Jiayuangengxin"}, nullptr},
        {Kongdiid::Guanghuijitan,
         Kongbaijiayuan::Instance()->Kongbaijiemian.Get(),
         {"Guanghuijitan.Dakaijiemian"},
         nullptr},
        {10,
         jiayuan->zhizuogongchangobj.Get(),
         {"Zhizuogongchang.Jiayuangengxin"},
         "Zhizuogongchang.Xinjian"},
        {Kongdiid::Shiyanshi,
         jiayuan->zhizuogongchangobj.Get(),
         {"Zhizuogongchang.Jiayuangengxin", "Yanjiusuo.Jiayuangengxin"},
         "Yanjiusuo.Xinjian"},
        {Kongdiid::Zhuzaochang,
         jiayuan->zhizuogongchangobj.Get(),
         {"Zhizuogongchang.Jiayuangengxin", "Zhuzaochang.Jiayuangengxin"},
         "Zhuzaochang.Xinjian"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Emptying the list puts the next plot at index 0, where Open(0) looks for it.
        Save::Dangqiancundang().Kongdilist().clear();
        Plot(c.kind, 1);
        jilu.clear();
        Open(0);
        EXPECT_EQ(jilu, c.opened);
        ASSERT_NE(c.panel, nullptr);
        EXPECT_TRUE(c.panel->activeSelf());
        // The three crafting cases run one after another on the same button, so a binding left
        // over from the previous case would show. After kind 10, the Shiyanshi case must record
        // only "Yanjiusuo.Xinjian"; two entries would mean the old listener was still attached.
        if (c.choose != nullptr) {
            jilu.clear();
            ASSERT_TRUE(Zhizuogongchang::Instance()->xuanzepeifangbutton->Click());
            EXPECT_EQ(jilu, Jilu{c.choose});
        }
        // Hidden again so that the next case using the same panel has to activate it itself.
        c.panel->SetActive(false);
        scene.RunFrame(1.0f / 60.0f);
    }
}

TEST_F(JiayuanmianbanTest, AnOpenPortalIsClosedInsteadOfDemolished) {
    Plot(Kongdiid::Chuansongmen, 1);
    // Set before the plot is opened, because the button label checked next depends on it.
    Save::Dangqiancundang().Chuansongmen.Jihuochuansongmen = true;
    Open(0);
    engine::Object* label = jiayuan->chaichuanniu->Find("按钮Button/名称Text");
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "关闭");
    ASSERT_TRUE(Click(jiayuan->chaichuanniu));
    EXPECT_EQ(jiayuan->chaichutext->text, "关闭传送门会立即重置传送门");
    ASSERT_TRUE(Click(jiayuan->quedingchaichuanniu));
    EXPECT_EQ(chuansongmen->guanbi, jiayuan->chuansongmenobj.Get());
    EXPECT_EQ(Save::Dangqiancundang().Kongdilist()[0].Id, Kongdiid::Chuansongmen);

    // A closed portal is demolished like any building.
    Save::Dangqiancundang().Chuansongmen.Jihuochuansongmen = false;
    scene.RunFrame(1.0f / 60.0f);
    Open(0);
    ASSERT_TRUE(Click(jiayuan->chaichuanniu));
    EXPECT_EQ(jiayuan->chaichutext->text, "拆除不会返还建造资源\n拆除后变回空地\n确定要拆除吗");
    ASSERT_TRUE(Click(jiayuan->quedingchaichuanniu));
    // Demolishing keeps the entry in the list and turns its kind back into empty ground, so index
    // 0 is still valid.
    EXPECT_EQ(Save::Dangqiancundang().Kongdilist()[0].Id, Kongdiid::Kongdi);
}

TEST_F(JiayuanmianbanTest, AnAltarUpgradeAddsAHolyPointAndShowsIt) {
    Plot(Kongdiid::Guanghuijitan, 2).Nengliang = 4;
    Wupin::Instance()->Tianjiawupin(Wupinid::Huoxingshuijing, 2);
    Open(0);
    // Drops the entry written by opening the altar, so the first one left comes from the upgrade.
    jilu.clear();
    ASSERT_TRUE(Click(jiayuan->shengjianniu));
    ASSERT_TRUE(Click(jiayuan->quedingshengjianniu));
    const Kongdi& altar = Save::Dangqiancundang().Kongdilist()[0];
    EXPECT_EQ(altar.Level, 3);
    EXPECT_EQ(altar.Nengliang, 5);
    ASSERT_FALSE(jilu.empty());
    // Starting from 4, the entry must read 5: the point is added before the display is refreshed.
    // The reverse order would record 4. Later entries are not checked.
    EXPECT_EQ(jilu[0], "Guanghuijitan.Xianshinengliang 5");
    EXPECT_EQ(Tip(), "升级成功\n当前等级3");
}

TEST_F(JiayuanmianbanTest, TheOneClickHarvestSumsWhatEachProducingPlotGives) {
    engine::Object* shouhuo = jiayuan->yijianshouhuobutton.Get();
    ASSERT_NE(shouhuo, nullptr);
    // Activated by hand so the clicks do not depend on the state the scene left the button in.
    shouhuo->SetActive(true);
    ASSERT_TRUE(jiayuan->jiayuanbutton->Click());
    ASSERT_TRUE(shouhuo->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(Tip(), "总共收获0物品");

    // The plots are added while the home screen is already open, and it is not reopened before the
    // next harvest click.
    Plot(Kongdiid::Caikuangchang, 1);
    Plot(Kongdiid::Xunlianchang, 1);
    Plot(Kongdiid::Nongtian, 1);
    Plot(Kongdiid::Molishoujiqi, 1);
    jilu.clear();
    ASSERT_TRUE(shouhuo->GetComponent<engine::Button>()->Click());
    // Harvest calls follow the order of the plots, not the order of the panel refresh. The
    // training ground is passed over, and the Molishoujiqi plot is harvested through the Shuijing
    // panel.
    EXPECT_EQ(jilu, (Jilu{"Caikuangchang.Shouhuo", "Nongtian.Shouhuozhiwu", "Shuijing.Shouhuo"}));
    // 4 from the mine, 3 from the farm and 5 from the Shuijing panel make 12.
    EXPECT_EQ(Tip(), "总共收获12物品");
}

}  // namespace
