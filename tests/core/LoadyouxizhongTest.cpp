#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Jisuan.h"
#include "core/Load.h"
#include "core/Loadyouxizhong.h"
#include "core/Player.h"
#include "core/Playershuxing.h"
#include "core/Renwuid.h"
#include "core/SX.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "core/Zengyi.h"
#include "effects/Enemy.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Button.h"
#include "engine/Context.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "equipment/Zhuangbei.h"
#include "equipment/Zhuangbeishuxing.h"
#include "homebase/Jiayuan.h"
#include "items/Shangdian.h"
#include "items/Shangpin.h"
#include "items/Wupinid.h"
#include "runs/Duorenzhandou.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "runs/Guaji.h"
#include "runs/Kaijushengchengguaiwuscripts.h"
#include "runs/Migongditu.h"
#include "runs/Moshi.h"
#include "runs/Nanduxuanze.h"
#include "runs/Shijian.h"
#include "runs/Shijianliebiao.h"
#include "runs/Shijieleixing.h"
#include "runs/Xuanren.h"
#include "runs/Zhukongscripts.h"
#include "scene/SceneBuilder.h"
#include "skills/Jineng.h"
#include "skills/SkillClass.h"
#include "tests/Golden.h"
#include "tests/core/SaveFixture.h"

namespace {

constexpr int32_t kYongzhe = 3;    // a hero of the fixture roster
constexpr int32_t kWuming = 55;    // a hero id the roster does not hold
constexpr int32_t kHunhe = 25;     // a hybrid skill: in the active and the hybrid list
constexpr int32_t kHaixiu = 1003;  // the saved floor's monsters
constexpr int32_t kShilaimu = 1004;

// Stands for the maze: records the rebuilds the resume asks for.
class Cejiaomigong : public Migongditu {
public:
    std::vector<bool> chongjian;
    void Chongjianditu(bool jiazaiyouxi) override { chongjian.push_back(jiazaiyouxi); }
};

// Games started one after another on one data folder, each with the test key, a fixed
// seed and the built scene, as the player quitting and starting again would.
class Youxizhongjiaju : public SaveFixture {
protected:
    Youxizhongjiaju() { Qidong(); }

    void Qidong() {
        youxi.reset();
        youxi = std::make_unique<engine::Context>(InFolder(StartFolder()));
        Configure(*youxi);
        golden::FixCryptoBytes(*youxi);
        youxi->GetRandom().Seed(15);
        youxi->GetScene().CreateObject("GameManager")->AddComponent<Cejiaomigong>();
        SceneBuilder::Install(youxi->GetScene());
        // The start-up runs on the first frame. The file unlocks several slots and asks for
        // the slot list at start, so a later start loads and saves nothing: each test
        // enters the slot itself, with the run it saved still in the file.
        youxi->GetScene().RunFrame(1.0f / 60.0f);
        Save::Instance()->saveFile.Jiesuoduocundang = true;
        Save::Instance()->saveFile.Lianxujiemian = true;
        zhandou = Zhandou::Instance();
        player = Player::Instance();
        load = Loadyouxizhong::Instance();
        Save::Dangqiancundang().Jueselist = {Juese(kYongzhe), Juese(8)};
    }

    // The slot entered at start: the file's current slot becomes the live record, with
    // its run flag, and the continue dialog shows, as the start-up does for a run.
    void Jinrucundang() {
        Save* s = Save::Instance();
        s->LoadGameData(0, false);
        ASSERT_FALSE(s->saveFile.Cundanglist.empty());
        ASSERT_NE(s->saveFile.Cundanglist[0], nullptr);
        s->gameData = engine::Json::Copy(*s->saveFile.Cundanglist[0]);
        load->Youxizhongload(nullptr);
        load->jiazaibeijing->SetActive(true);
        youxi->GetScene().RunFrame(1.0f / 60.0f);  // the buttons are bound on the first frame
    }

    static SX Juese(int32_t id) {
        SX sx;
        sx.ID = id;
        return sx;
    }

    // A hero with its binding in the party, full of hit points and mana.
    std::shared_ptr<Shuxing> Yingxiong(int32_t id, int64_t hp) {
        auto binding = Playershuxing::Xinjian();
        std::shared_ptr<Shuxing> s = binding->shuxing;
        s->Id = id;
        s->Wanjia = true;
        s->Cunhuo = true;
        s->SetGDHP(hp);
        s->SetDQHP(hp);
        s->SetGDMP(100);
        s->SetDQMP(100);
        s->SetGDATK(40);
        s->SetGDDEF(30);
        player->wanjialiebiao.push_back(binding);
        player->shuxinglist.push_back(s);
        return s;
    }

    // A status holding the changes it made, as adding one records them.
    static std::shared_ptr<Zhuangtai> Zhuangtaijilu(Shuxing& s, int32_t id, std::vector<Biandongshuju> shuju,
                                                    std::vector<Biandongyuansu> yuansu = {}) {
        auto z = std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = id, .mag = 1, .time = 3});
        z->Biandongshuju = std::move(shuju);
        z->Biandongyuansu = std::move(yuansu);
        s.Zhuangtailist.push_back(z);
        return z;
    }

    // Every run manager away from its idle value, so a field that the snapshot or the
    // restore forgets shows in the saved form.
    static void Yunxingzhong() {
        Player::Instance()->SetGOLD(1234);
        Player::Instance()->yijiesuangold = 600;  // an ending before endless mode paid this
        SkillClass::Instance()->shuaxin = 7;
        Duorenzhandou* duoren = Duorenzhandou::Instance();
        duoren->Duorenzhan = true;
        duoren->Cunzaiduorenzhan = true;
        Zengyi* zengyi = Zengyi::Instance();
        zengyi->jingyanhuoqulv = 1.5f;
        zengyi->wupinzengjialv = 1.25f;
        zengyi->wupinhuoqulv = 1.75f;
        zengyi->goldhuoqulv = 2.0f;
        zengyi->shuxingchengzhanglv = 1.125f;
        zengyi->zhuangbeizengjialv = 0.5f;
        Shijian* shijian = Shijian::Instance();
        shijian->suijiid = 4;
        shijian->teshuzhi1 = 5;
        shijian->teshuzhi2 = 6;
        shijian->yincangbossshijian = 2;
        shijian->wupinshijian = true;
        shijian->teshuzhandoushijian = true;
        Shijianliebiao shijianjilu;
        shijianjilu.Id = 11;
        shijianjilu.Jihuo = true;
        shijian->shijianzidian = {shijianjilu};
        shijianjilu.Id = 12;
        shijian->youxishijianzidian = {shijianjilu, shijianjilu};
        Jisuan* jisuan = Jisuan::Instance();
        jisuan->Setfloor(12);
        jisuan->xinquyufloor = 10;
        jisuan->xinquyushangxian = 20;
        jisuan->wujinjieduan = 1;
        Shangdian* shangdian = Shangdian::Instance();
        shangdian->shangdiandengji = 2;
        Shangpin shangpin;
        shangpin.Leixing = shuxingleixing::Atk;
        shangpin.Gold = 30;
        shangdian->Shuaxinshangpinlist = {shangpin};
        shangdian->shuaxinshuliang = 4;
        shangdian->jiage = 0.75f;
        shangdian->shangdianxianshi = true;
        shangdian->yiyuceshangdian = true;
        Zhandou* zhandou = Zhandou::Instance();
        zhandou->youxikaishi = true;
        zhandou->tongguancengshu = 75;
        zhandou->bosszhan = true;
        Guaiwuliebiaoscripts* guaiwu = Guaiwuliebiaoscripts::Instance();
        guaiwu->boss = 1010;
        guaiwu->gwid = {kHaixiu, kShilaimu};
        Nanduxuanze* nandu = Nanduxuanze::Instance();
        nandu->ndxs = 1.5f;
        nandu->jcnd = 2.5f;
        nandu->nd = 0.25f;
        nandu->nandu = 6;
        nandu->dangqianmoshi = Moshi::nd2;
        nandu->wubaocunmoshi = true;
        nandu->wushuxingmoshi = true;
        Jiayuan::Instance()->xunlianchangshuliang = 9;
        Zhuangbei* zhuangbei = Zhuangbei::Instance();
        zhuangbei->zhuangbeishuliang = 2;
        zhuangbei->zhuangbeishangxian = 5;
    }

    // What a snapshot of the managers holds now, without the units (checked one by one).
    static std::string Kuaizhao() {
        GameData jilu;
        Loadyouxizhong::Instance()->Youxizhongsave(&jilu);
        jilu.loadcundang.shuxinglist.clear();
        return engine::Json::ToText(jilu.loadcundang);
    }

    static GameData& Cundang() { return Save::Dangqiancundang(); }

    std::unique_ptr<engine::Context> youxi;
    Zhandou* zhandou = nullptr;
    Player* player = nullptr;
    Loadyouxizhong* load = nullptr;
};

TEST_F(Youxizhongjiaju, TheSnapshotTakesTheRunManagersAndKeepsTheStoredOnlyFields) {
    Cundang().loadcundang.renwuid = 77;
    Cundang().loadcundang.lucky = 0.5f;
    Yunxingzhong();
    auto a = Yingxiong(kYongzhe, 200);
    load->Youxizhongsave(nullptr);
    const Load& jilu = Cundang().loadcundang;
    ASSERT_EQ(jilu.shuxinglist.size(), 1u);
    EXPECT_EQ(jilu.shuxinglist[0], a);
    EXPECT_EQ(jilu.renwuid, 77);
    EXPECT_EQ(jilu.lucky, 0.5f);

    // Any record may be given; the saved form of the managers is locked whole.
    GameData qita;
    load->Youxizhongsave(&qita);
    EXPECT_EQ(qita.loadcundang.shuxinglist, jilu.shuxinglist);
    EXPECT_TRUE(golden::Matches("core/Youxizhongkuaizhao.json", Kuaizhao()));
}

TEST_F(Youxizhongjiaju, ASaveWhileTheContinueDialogWaitsKeepsTheSavedRun) {
    Yunxingzhong();
    Yingxiong(kYongzhe, 200);
    ASSERT_TRUE(Save::Instance()->SaveGameData());

    Qidong();
    Jinrucundang();
    EXPECT_TRUE(zhandou->youxikaishi);  // the flag alone comes back at once
    EXPECT_EQ(Jisuan::Instance()->floor(), 0);
    const std::string saved = engine::Json::ToText(Cundang().loadcundang);
    ASSERT_TRUE(Save::Instance()->SaveGameData());
    EXPECT_EQ(engine::Json::ToText(Cundang().loadcundang), saved);
    const auto inGame = Parsed(youxi->GetFiles(), Save::Zhucundang);
    ASSERT_TRUE(inGame.has_value());
    EXPECT_TRUE(inGame->Cundanglist[0]->loadcundang.youxikaishi);
    EXPECT_EQ(inGame->Cundanglist[0]->loadcundang.floor, 12);
    EXPECT_EQ(inGame->Cundanglist[0]->loadcundang.shuxinglist.size(), 1u);
}

TEST_F(Youxizhongjiaju, RestartDropsTheRunAtTheNextSaveAndSavesNothingItself) {
    Yunxingzhong();
    Yingxiong(kYongzhe, 200);
    ASSERT_TRUE(Save::Instance()->SaveGameData());

    Qidong();
    Jinrucundang();
    const std::string before = youxi->GetFiles().ReadAllText(Save::Zhucundang).ValueOr("");
    Guaji::Instance()->kaishijishi = false;
    ASSERT_TRUE(load->chongxinkaishibutton->Click());
    EXPECT_FALSE(zhandou->youxikaishi);
    EXPECT_FALSE(load->jiazaibeijing->activeSelf());
    EXPECT_TRUE(Guaji::Instance()->kaishijishi);
    // An app closed now finds the run again at the next start.
    EXPECT_EQ(youxi->GetFiles().ReadAllText(Save::Zhucundang).ValueOr(""), before);

    ASSERT_TRUE(Save::Instance()->SaveGameData());
    const auto file = Parsed(youxi->GetFiles(), Save::Zhucundang);
    ASSERT_TRUE(file.has_value());
    EXPECT_FALSE(file->Cundanglist[0]->loadcundang.youxikaishi);
    EXPECT_TRUE(file->Cundanglist[0]->loadcundang.shuxinglist.empty());
}

// The temporary layer is not saved: the restore rebuilds what each status recorded, and
// the current hit points and mana are the saved ones, which already hold the change.
TEST_F(Youxizhongjiaju, StatusChangesAreRebuiltOnTheTemporaryLayerOnly) {
    auto a = Yingxiong(kYongzhe, 200);
    a->SetDQHP(150);
    a->Mianyijiangdi.push_back(shuxingleixing::Def);
    const Biandongshuju hp = a->Biandongshuxing(shuxingleixing::Hp, 50, 0.0f, false, 1, false, true);
    const Biandongshuju mp = a->Biandongshuxing(shuxingleixing::Mp, 20, 0.0f, false, 1, false, true);
    const Biandongshuju atk = a->Biandongshuxing(shuxingleixing::Atk, 0, 0.1f, false, 1, false, false);
    // Taken while it could be (an immunity gained later must not refuse its rebuild).
    const Biandongshuju def(shuxingleixing::Def, -10, 0.0f, 1, false);
    a->SetLinshiDEF(a->LinshiDEF() - 10);
    const Biandongyuansu huo =
        a->Huoquyuansu(Shanghaileixing::Huo)
            .Biandongshuxing(Shuxingyuansu::Leixing::Kangxing, 20, 0.0f, false, 1, false);
    Zhuangtaijilu(*a, 11, {hp, mp});
    auto fangyu = Zhuangtaijilu(*a, 44, {atk, def}, {huo});
    Zhuangtaijilu(*a, 7, {});  // no recorded change: nothing to rebuild

    struct Zhi {
        int64_t dqhp, dqmp, hpmax, linshihp, linshimp, linshiatk, linshidef, huokang;
    };
    const auto zhi = [](Shuxing& s) {
        return Zhi{
            s.DQHP(),     s.DQMP(),      s.HP(),        s.LinshiHP(),
            s.LinshiMP(), s.LinshiATK(), s.LinshiDEF(), s.Huoquyuansu(Shanghaileixing::Huo).LinshiKangxing()};
    };
    const Zhi qian = zhi(*a);
    EXPECT_EQ(qian.dqhp, 200);
    EXPECT_EQ(qian.linshihp, 50);
    EXPECT_EQ(qian.linshiatk, 4);

    ASSERT_TRUE(Save::Instance()->SaveGameData());
    Qidong();
    Jinrucundang();
    load->jiazaishuju();
    ASSERT_EQ(player->shuxinglist.size(), 1u);
    const auto& b = player->shuxinglist[0];
    const Zhi hou = zhi(*b);
    EXPECT_EQ(hou.dqhp, qian.dqhp);
    EXPECT_EQ(hou.dqmp, qian.dqmp);
    EXPECT_EQ(hou.hpmax, qian.hpmax);
    EXPECT_EQ(hou.linshihp, qian.linshihp);
    EXPECT_EQ(hou.linshimp, qian.linshimp);
    EXPECT_EQ(hou.linshiatk, qian.linshiatk);
    EXPECT_EQ(hou.linshidef, qian.linshidef);
    EXPECT_EQ(hou.huokang, qian.huokang);

    // Ending the rebuilt status takes back what it gave, no more: the defence that the
    // immunity would have kept from falling does not end up raised.
    for (auto& z : b->Zhuangtailist)
        if (z->Id == fangyu->Id) z->Qingchu = true;
    b->Yichubuff();
    EXPECT_EQ(b->LinshiDEF(), 0);
    EXPECT_EQ(b->LinshiATK(), 0);
    EXPECT_EQ(b->Huoquyuansu(Shanghaileixing::Huo).LinshiKangxing(), 0);
}

// A witch form's change is lasting: the file holds it on the saved layers, so the
// resume must not make it again on the temporary one, and ending the form takes it back
// where it was made.
TEST_F(Youxizhongjiaju, AWitchFormIsHeldOnceAfterAResume) {
    auto a = Yingxiong(kYongzhe, 200);  // 莉莉丝, without the talent that spares the drawback
    const float zhiliao0 = a->DQzhiliaoxiaoguo(), zeng0 = a->DQzengshang();
    a->Tianjiabuff(std::make_shared<Zhuangtai>(Zhuangtaicanshu{
        .id = Zhuangtaiid::Baimonv, .mag = 1, .chixu = true, .yongjiu = Zhuangtaiyongjiu::Chixu}));
    ASSERT_NEAR(a->DQzhiliaoxiaoguo(), zhiliao0 + 0.4f, 1e-6f);
    ASSERT_NEAR(a->DQzengshang(), zeng0 - 0.2f, 1e-6f);

    ASSERT_TRUE(Save::Instance()->SaveGameData());
    Qidong();
    Jinrucundang();
    load->jiazaishuju();
    ASSERT_EQ(player->shuxinglist.size(), 1u);
    const auto& b = player->shuxinglist[0];
    EXPECT_NEAR(b->DQzhiliaoxiaoguo(), zhiliao0 + 0.4f, 1e-6f);
    EXPECT_NEAR(b->DQzengshang(), zeng0 - 0.2f, 1e-6f);
    EXPECT_NEAR(b->LinshiZhiliaoxiaoguo(), 0.0f, 1e-6f);

    ASSERT_EQ(b->Zhuangtailist.size(), 1u);
    b->Zhuangtailist[0]->Qingchu = true;
    b->Yichubuff();
    EXPECT_NEAR(b->DQzhiliaoxiaoguo(), zhiliao0, 1e-6f);
    EXPECT_NEAR(b->DQzengshang(), zeng0, 1e-6f);
}

TEST_F(Youxizhongjiaju, TheRestoredPartyIsBoundToItsOwnUnitsAndEmptyEntriesAreDropped) {
    auto a = Yingxiong(kYongzhe, 200);
    auto b = Yingxiong(kWuming, 120);
    auto yiyou = Playershuxing::Xinjian();  // a unit that is bound already keeps its binding
    yiyou->shuxing->Id = 8;
    Load& jilu = Cundang().loadcundang;
    jilu.shuxinglist = {a, nullptr, b, yiyou->shuxing};
    a->Wanjiazhushuxing.reset();
    b->Wanjiazhushuxing.reset();
    player->wanjialiebiao = {yiyou};
    player->shuxinglist.clear();

    load->jiazaishuju();
    ASSERT_EQ(player->shuxinglist.size(), 3u);
    EXPECT_EQ(player->shuxinglist[0], a);
    EXPECT_EQ(player->shuxinglist[1], b);
    EXPECT_EQ(player->shuxinglist[2], yiyou->shuxing);
    ASSERT_EQ(player->wanjialiebiao.size(), 3u);
    EXPECT_EQ(player->wanjialiebiao[0], yiyou);
    EXPECT_EQ(player->wanjialiebiao[1]->shuxing, a);
    EXPECT_EQ(player->wanjialiebiao[2]->shuxing, b);
    EXPECT_EQ(a->Wanjiazhushuxing.lock(), player->wanjialiebiao[1]);
    EXPECT_EQ(b->Wanjiazhushuxing.lock(), player->wanjialiebiao[2]);
    // The hero record from the roster; an id the roster lacks gets none.
    ASSERT_NE(a->sx, nullptr);
    EXPECT_EQ(a->sx->ID, kYongzhe);
    EXPECT_EQ(b->sx, nullptr);
}

TEST_F(Youxizhongjiaju, HybridSkillsAreOneRecordAndOwnedEquipmentFindsItsWearer) {
    auto a = Yingxiong(kYongzhe, 200);
    auto b = Yingxiong(8, 150);
    auto hunhe = std::make_shared<Jineng>(Jinengcanshu{.id = kHunhe});
    a->Zhudongjinenglist.push_back(hunhe);
    a->Zhudongbeidongjineng.push_back(hunhe);
    struct Hang {
        const char* what;
        std::vector<int32_t> zhe;
        std::shared_ptr<Shuxing> expect;
    };
    const std::vector<Hang> biao = {
        {"the first owner id names the wearer", {8, kYongzhe}, b},
        {"an owner no longer in the party wears nothing", {kWuming}, nullptr},
        {"no owner", {}, nullptr},
    };
    for (const Hang& h : biao) {
        auto zhuangbei = std::make_shared<Zhuangbeishuxing>();
        zhuangbei->Zhuangbeizheid = h.zhe;
        Cundang().Zhuangbeilist.push_back(zhuangbei);
    }
    ASSERT_TRUE(Save::Instance()->SaveGameData());

    Qidong();
    Jinrucundang();
    load->jiazaishuju();
    ASSERT_EQ(player->shuxinglist.size(), 2u);
    const auto& a2 = player->shuxinglist[0];
    ASSERT_EQ(a2->Zhudongjinenglist.size(), 1u);
    ASSERT_EQ(a2->Zhudongbeidongjineng.size(), 1u);
    EXPECT_EQ(a2->Zhudongjinenglist[0], a2->Zhudongbeidongjineng[0]);
    a2->Zhudongjinenglist[0]->DQcd = 3;
    EXPECT_EQ(a2->Zhudongbeidongjineng[0]->DQcd, 3);

    ASSERT_EQ(Cundang().Zhuangbeilist.size(), biao.size());
    for (size_t i = 0; i < biao.size(); ++i) {
        SCOPED_TRACE(biao[i].what);
        const auto zhe = Cundang().Zhuangbeilist[i]->Zhuangbeizhe.lock();
        EXPECT_EQ(zhe, biao[i].expect == b ? player->shuxinglist[1] : nullptr);
    }
}

// The road of a player who quits in the middle of a run and continues at the next start.
TEST_F(Youxizhongjiaju, ContinuingRestoresTheRunAndFightsTheSavedFloorAgain) {
    Yunxingzhong();
    auto a = Yingxiong(kYongzhe, 200);
    a->SetDQHP(170);
    Zhuangtaijilu(*a, 11, {a->Biandongshuxing(shuxingleixing::Hp, 50, 0.0f, false, 1, false, true)});
    ASSERT_TRUE(Save::Instance()->SaveGameData());
    const std::string before = Kuaizhao();

    Qidong();
    Jinrucundang();
    EXPECT_NE(Kuaizhao(), before);
    Guaji::Instance()->kaishijishi = false;
    ASSERT_TRUE(load->jixubutton->Click());

    EXPECT_FALSE(load->jiazaibeijing->activeSelf());
    EXPECT_TRUE(Guaji::Instance()->kaishijishi);
    EXPECT_FALSE(load->jiazaiyouxi);
    // The saved floor again, not the next one, with the saved enemies.
    EXPECT_EQ(Jisuan::Instance()->floor(), 12);
    EXPECT_TRUE(zhandou->zhandoukaishi);
    std::vector<int32_t> diren;
    for (const auto& s : Enemy::Instance()->shuxinglist) diren.push_back(s->Id);
    EXPECT_EQ(diren, (std::vector<int32_t>{kHaixiu, kShilaimu}));
    ASSERT_EQ(player->shuxinglist.size(), 1u);
    EXPECT_EQ(player->shuxinglist[0]->DQHP(), 220);
    EXPECT_EQ(player->shuxinglist[0]->Id, kYongzhe);
    EXPECT_TRUE(dynamic_cast<Cejiaomigong*>(Migongditu::Instance())->chongjian.empty());
    // Every manager holds the run it saved.
    EXPECT_EQ(Kuaizhao(), before);
}

// The resumed run shows its gold: at the next start, and in the scene that saved it, where
// the party already holds that gold and the label shows what a later run start wrote.
TEST_F(Youxizhongjiaju, TheResumedRunShowsItsGold) {
    for (const bool xinqidong : {true, false}) {
        SCOPED_TRACE(xinqidong ? "at the next start" : "in the scene that saved it");
        Qidong();
        Yingxiong(kYongzhe, 200);
        zhandou->youxikaishi = true;
        Guaiwuliebiaoscripts::Instance()->gwid = {kHaixiu};
        player->SetGOLD(420);
        ASSERT_TRUE(Save::Instance()->SaveGameData());
        if (xinqidong) {
            Qidong();
        } else {
            Kaijushengchengguaiwuscripts::Instance()->Youxichushihua();
            ASSERT_EQ(zhandou->wanjiagoldtext->text, "金币:0");
        }
        Jinrucundang();
        ASSERT_TRUE(load->jixubutton->Click());
        EXPECT_TRUE(zhandou->zhandoukaishi);
        EXPECT_EQ(zhandou->wanjiagoldtext->text, "金币:420");
    }
}

TEST_F(Youxizhongjiaju, ContinuingInTheMazeWorldRebuildsTheMazeInsteadOfAFloor) {
    Yunxingzhong();
    Yingxiong(kYongzhe, 200);
    Cundang().DQshijie = Shijieleixing::Mojie;
    ASSERT_TRUE(Save::Instance()->SaveGameData());

    Qidong();
    Jinrucundang();
    ASSERT_TRUE(load->jixubutton->Click());
    EXPECT_EQ(dynamic_cast<Cejiaomigong*>(Migongditu::Instance())->chongjian, (std::vector<bool>{true}));
    EXPECT_FALSE(zhandou->zhandoukaishi);
    EXPECT_EQ(Jisuan::Instance()->floor(), 12);
    EXPECT_FALSE(load->jiazaiyouxi);
}

}  // namespace

namespace {

// The whole road: a run picked and started in town, its first floor drawn and saved; the
// next start on the same folder continues that fight.
TEST_F(Youxizhongjiaju, ARunStartedInTownIsContinuedAtTheNextStart) {
    SX luolan;
    luolan.ID = Renwuid::Luolan;
    luolan.NAME = "洛兰";
    luolan.yijiesuo = true;
    Cundang().Jueselist = {luolan};
    Cundang().DQshijie = Shijieleixing::Chihunxing;
    Duorenzhandou::Instance()->Chuzhanshuliang = 1;
    Xuanren::Instance()->Huoqushuju(Renwuid::Luolan, false, nullptr);
    Nanduxuanze* nandu = Nanduxuanze::Instance();
    nandu->Diyizhangxuanzenandu(Moshi::Changgui, 3);
    nandu->Kaishiyouxi();
    youxi->GetScene().RunFrame(1.0f / 60.0f);
    engine::Object* kaishi = Kaijushengchengguaiwuscripts::Instance()->Kaishizhandouobj.Get();
    ASSERT_NE(kaishi, nullptr);
    ASSERT_TRUE(kaishi->GetComponent<engine::Button>()->Click());
    ASSERT_TRUE(zhandou->zhandoukaishi);

    const int32_t floor = Jisuan::Instance()->floor();
    EXPECT_EQ(floor, 1);
    const std::vector<int32_t> gwid = Guaiwuliebiaoscripts::Instance()->gwid;
    const auto diren = [] {
        std::vector<std::pair<int32_t, int64_t>> out;
        for (const auto& s : Enemy::Instance()->shuxinglist) out.emplace_back(s->Id, s->HP());
        return out;
    };
    const auto yiqian = diren();
    ASSERT_FALSE(yiqian.empty());
    const std::shared_ptr<Shuxing> hero = player->shuxinglist.at(0);
    const std::string shuxing = engine::Json::ToText(*hero);
    const std::string kuaizhao = Kuaizhao();

    Qidong();
    Jinrucundang();
    ASSERT_TRUE(load->jixubutton->Click());

    EXPECT_TRUE(zhandou->zhandoukaishi);
    EXPECT_TRUE(zhandou->youxikaishi);
    EXPECT_EQ(Jisuan::Instance()->floor(), floor);
    EXPECT_EQ(Guaiwuliebiaoscripts::Instance()->gwid, gwid);
    EXPECT_EQ(diren(), yiqian);
    ASSERT_EQ(player->shuxinglist.size(), 1u);
    const std::shared_ptr<Shuxing> again = player->shuxinglist[0];
    EXPECT_EQ(engine::Json::ToText(*again), shuxing);
    ASSERT_NE(again->sx, nullptr);
    EXPECT_EQ(again->sx->ID, Renwuid::Luolan);
    ASSERT_EQ(player->wanjialiebiao.size(), 1u);
    EXPECT_EQ(player->wanjialiebiao[0]->shuxing, again);
    // The hero's panel and its attack and skip buttons stand again.
    EXPECT_NE(again->Jibenxinxi.Get(), nullptr);
    EXPECT_FALSE(player->wanjialiebiao[0]->anniuobjlist.empty());
    EXPECT_EQ(Kuaizhao(), kuaizhao);
}

}  // namespace

namespace {

int64_t Jinbi() {
    int64_t n = 0;
    for (const auto& w : Save::Dangqiancundang().Wupinlist())
        if (w.Id == Wupinid::Jinbi) n += w.Shuliang.Value();
    return n;
}

// A run won, continued in endless mode and saved has paid part of its gold; leaving it
// after the next start pays only what it gained since.
TEST_F(Youxizhongjiaju, TheGoldAnEndingPaidStaysPaidAcrossASaveAndAResume) {
    Yingxiong(kYongzhe, 200);
    zhandou->youxikaishi = true;
    player->SetGOLD(1000);
    Zhukongscripts::Instance()->Likai();
    ASSERT_EQ(Jinbi(), 1000);
    Zhukongscripts::Instance()->Kaiqiwujin();
    player->SetGOLD(1500);
    ASSERT_TRUE(Save::Instance()->SaveGameData());

    Qidong();
    Jinrucundang();
    ASSERT_EQ(Jinbi(), 1000);
    ASSERT_TRUE(load->jixubutton->Click());
    EXPECT_EQ(player->GOLD(), 1500);
    Zhukongscripts::Instance()->Likai();
    EXPECT_EQ(Jinbi(), 1500);
}

}  // namespace
