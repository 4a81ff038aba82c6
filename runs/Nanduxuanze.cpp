/*
 * Carries the player from the world's map through the choice of mode and difficulty to the start
 * of a run. The map button resets the party and opens the hero selection. A mode click then fills
 * one shared button list through a routine spread over frames, and a difficulty click fixes the
 * mode, multipliers and flags that the description text and the run start read. Resetting the
 * party empties the list that the start button checks, so heroes must be picked again before a run
 * can start.
 */
#include "runs/Nanduxuanze.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Jisuan.h"
#include "core/Player.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/Save.h"
#include "core/Wenjian.h"
#include "effects/Kaijubuff.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Num.h"
#include "engine/Scene.h"
#include "engine/Vector.h"
#include "runs/Duorenzhandou.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "runs/Kaijushengchengguaiwuscripts.h"
#include "runs/ShijieLiebiao.h"
#include "runs/Shijieleixing.h"
#include "runs/Tiaozhan.h"
#include "runs/Xuanren.h"

namespace {

// The normal mode's base difficulty in the slot's home world for difficulties 0 to 5,
// with the first-clear rewards named after the world's two crystals.
struct Zhushijiehang {
    float jcnd;
    const char* shoutong;
};
// The index is the difficulty itself, so callers must check for 0 to 5 first. Each reward text
// begins with a comma because it is appended directly after the two crystal names.
constexpr std::array<Zhushijiehang, 6> kZhushijie{{
    {0.0f, ",技能"},
    {0.5f, ",宝物"},
    {1.0f, ",宝物,技能"},
    {1.75f, ",宝物"},
    {2.5f, ",宝物"},
    {3.5f, ",宝物"},
}};

// The one map of each world, on its button and as the first line of the map text.
const char* Ditumingcheng(Shijieleixing shijie) {
    switch (shijie) {
        case Shijieleixing::Yuanshishijie:
            return "地下迷宫";
        case Shijieleixing::Chihunxing:
            return "火山";
        case Shijieleixing::Shuangqixing:
            return "永冻冰原";
        case Shijieleixing::Duzhangxing:
            return "腐毒沼泽";
        case Shijieleixing::Leitingxing:
            return "雷暴峡谷";
        case Shijieleixing::Anyingxing:
            return "暗影地城";
        case Shijieleixing::Guanghuixing:
            return "光明遗迹";
        default:
            // A world without a map name here gives null, which callers must handle: the map
            // button falls back to a general caption and the map text gets no first line.
            return nullptr;
    }
}

// The current world's highest cleared difficulty of a mode; -1 for a mode without a
// record of its own.
int64_t Zuigaonandu(Moshi moshi) {
    const GameData& cundang = Save::Dangqiancundang();
    switch (moshi) {
        case Moshi::Changgui:
            return cundang.DangqianShijieZuigaoNandu();
        case Moshi::hunluankongjian:
            return cundang.DangqianShijieZuigaohunluanNandu();
        case Moshi::yuanshikongjian:
            return cundang.DangqianShijieZuigaoyuanshiNandu();
        default:
            return -1;
    }
}

// A copy of the shared button template under `parent`, named and labelled `name`, at
// `weizhi`, whose click runs `dianji`; none (with a warning) without template or parent.
engine::Object* Xinjiananniu(engine::Object* parent, const std::string& name, engine::Vec2 weizhi,
                             std::function<void()> dianji) {
    // Callers must expect null and keep it out of their lists, since positions are counted from
    // the list size.
    engine::Object* muban = Wenjian::Instance()->anniu.Get();
    if (muban == nullptr || parent == nullptr) {
        engine::Log::Warning("Nanduxuanze: no button template or no container for \"" + name + "\"");
        return nullptr;
    }
    engine::Object* anniu = parent->GetScene()->Instantiate(*muban, parent);
    anniu->name = name;
    anniu->GetTransform().EnsureRect();
    anniu->GetTransform().SetAnchoredPosition(weizhi);
    if (engine::Object* o = anniu->Find("按钮Button/名称Text")) {
        if (auto* t = o->GetComponent<engine::Text>()) t->text = name;
    }
    if (engine::Object* o = anniu->Find("按钮Button")) {
        if (auto* b = o->GetComponent<engine::Button>()) b->onClick.AddListener(std::move(dianji));
    }
    return anniu;
}

void Xianshi(const engine::Ref<engine::Object>& obj, bool xianshi) {
    if (engine::Object* o = obj.Get()) o->SetActive(xianshi);
}

// The k-th button of the mode and difficulty lists: three columns 180 apart, rows 100
// apart from `ding` downward.
engine::Vec2 Wanggeweizhi(int64_t k, float ding) {
    // Both divisions are on whole numbers. With `ding` -90, k = 0 lies at (-180, -90), k = 2 at
    // (180, -90), and k = 4 at (0, -190): column 4 % 3 = 1, row 4 / 3 = 1.
    return {static_cast<float>(k % 3 * 180 - 180), static_cast<float>(k / 3 * -100) + ding};
}

}  // namespace

// Each binding is skipped when its scene reference or button component is missing, so an
// incomplete scene leaves that button dead and the others working.
void Nanduxuanze::Start() {
    if (Dakaimaoxianbutton) Dakaimaoxianbutton->onClick.AddListener([this] { Dakaimaoxian(); });
    if (engine::Object* o = Changguimoshiobj.Get()) {
        if (auto* b = o->GetComponentInChildren<engine::Button>(true))
            b->onClick.AddListener([this] { Dianjichangguimoshi(Moshi::Changgui); });
    }
    if (engine::Object* o = Teshumoshiobj.Get()) {
        if (auto* b = o->GetComponentInChildren<engine::Button>(true))
            b->onClick.AddListener([this] { DianjiTeshumoshi(); });
    }
    if (kaishibuttohn) kaishibuttohn->onClick.AddListener([this] { Kaishiyouxi(); });
    if (nanduxuanzefanhuibutton) nanduxuanzefanhuibutton->onClick.AddListener([this] { Chongzhixuanren(); });
}

void Nanduxuanze::Dakaimaoxian() {
    // The map button of an earlier opening goes first; otherwise each opening would lay another
    // one on top.
    for (auto it = dituanniulist.rbegin(); it != dituanniulist.rend(); ++it) {
        if (engine::Object* o = it->Get()) o->Destroy();
    }
    dituanniulist.clear();
    Xianshi(Xuanditujiemian, true);
    engine::Object* anniu =
        Xinjiananniu(Xuanditujiemian.Get(), "地图名称", {0.0f, -540.0f}, [this] { Dituxuanze(); });
    if (anniu == nullptr) return;
    const char* ditu = Ditumingcheng(Save::Dangqiancundang().DQshijie);
    if (engine::Object* o = anniu->Find("按钮Button/名称Text")) {
        // The object keeps the general name it was created with; only the visible caption changes
        // to the world's map.
        if (auto* t = o->GetComponent<engine::Text>()) t->text = ditu != nullptr ? ditu : "地图";
    }
    dituanniulist.emplace_back(anniu);
}

// Prepares the hero selection for the current world. The party and both challenge flags are
// cleared first, so nothing from an abandoned choice carries over. The demon world sets three
// fighters and multi-unit battle and leaves the map text empty; every other world sets one
// fighter.
void Nanduxuanze::Dituxuanze() {
    Chongzhixuanren();
    GameData& cundang = Save::Dangqiancundang();
    if (ditushuomingtext) ditushuomingtext->text.clear();
    cundang.Chuansongmen.Tiaozhan = false;
    cundang.Hulvetiaozhan = false;
    Duorenzhandou* duoren = Duorenzhandou::Instance();
    duoren->Chuzhanshuliang = 1;
    duoren->Cunzaiduorenzhan = false;
    if (cundang.DQshijie == Shijieleixing::Mojie) {
        duoren->Chuzhanshuliang = 3;
        duoren->Cunzaiduorenzhan = true;
    } else if (const char* ditu = Ditumingcheng(cundang.DQshijie); ditu != nullptr && ditushuomingtext) {
        ditushuomingtext->text = std::string(ditu) + "\n";
    }
    Xianshi(Xuanren::Instance()->tiaozhuanxuanrenobj, true);
}

// Returns the selection to an unpicked state; it serves both the map click and the back button.
// The party lists, the count of picked fighters and their text objects are cleared together, so
// that the next pick counts from zero.
void Nanduxuanze::Chongzhixuanren() {
    Renwujichushuxingscripts::Instance()->Kaishimaoxianxinjian();
    Player* player = Player::Instance();
    player->wanjialiebiao.clear();
    player->shuxinglist.clear();
    Duorenzhandou::Instance()->DQchuzhanshuliang = 0;
    std::vector<engine::Ref<engine::Object>>& chuzhan = Xuanren::Instance()->Chuzhantextlist;
    for (const engine::Ref<engine::Object>& o : chuzhan) {
        if (engine::Object* obj = o.Get()) obj->Destroy();
    }
    chuzhan.clear();
}

void Nanduxuanze::Xianshinandu() {
    Xianshi(nanduxuanzebeijingobj, true);
    Xianshi(Changguimoshibeijing, false);
    Xianshi(Teshumoshibeijing, false);
    Xianshi(Changguimoshiobj, true);
    Xianshi(Teshumoshiobj, false);
    Xianshi(Tiaozhan::Instance()->tiaozhanbuttonobj, false);
    const GameData& cundang = Save::Dangqiancundang();
    // The special modes open only in the first world, once difficulty 5 or higher is cleared in
    // the normal mode. The entry was hidden above, so a world that fails the test does not keep it
    // from an earlier visit.
    if (cundang.DQshijie == Shijieleixing::Yuanshishijie && cundang.DangqianShijieZuigaoNandu() > 4)
        Xianshi(Teshumoshiobj, true);
}

void Nanduxuanze::Dianjichangguimoshi(Moshi moshi) {
    Xianshi(Teshumoshibeijing, false);
    Xianshi(Changguimoshibeijing, true);
    // Up to a record of 8 the list ends at difficulty 9 at the latest, so ten buttons are enough.
    // From 9 on, difficulty 10 is on offer and the list is folded into groups of ten.
    Chuangjiannandu(moshi, Zuigaonandu(moshi) > 8, 0);
}

void Nanduxuanze::DianjiTeshumoshi() {
    Xianshi(Teshumoshibeijing, true);
    Chuangjianteshunandu();
}

void Nanduxuanze::Qingkongnanduanniu() {
    for (auto it = nanduanniulist.rbegin(); it != nanduanniulist.rend(); ++it) {
        if (engine::Object* o = it->Get()) o->Destroy();
    }
    nanduanniulist.clear();
}

void Nanduxuanze::Chuangjianteshunandu() {
    // The list is the one the difficulty builder fills: rebuilding it under a running
    // builder would mix the two.
    if (nanduxiecheng.IsRunning()) return;
    Qingkongnanduanniu();
    const std::array<std::pair<const char*, Moshi>, 2> moshi{{
        {"混乱空间", Moshi::hunluankongjian},
        {"原始空间", Moshi::yuanshikongjian},
    }};
    for (const auto& [name, m] : moshi) {
        // The position follows the number of buttons really made, so one that could not be created
        // leaves no gap. Clicking either button lists that mode's difficulties, which destroys
        // this pair through the shared list.
        const auto k = static_cast<int64_t>(nanduanniulist.size());
        const Moshi xuanze = m;
        if (engine::Object* anniu = Xinjiananniu(Teshumoshibeijing.Get(), name, Wanggeweizhi(k, -500.0f),
                                                 [this, xuanze] { Dianjichangguimoshi(xuanze); }))
            nanduanniulist.emplace_back(anniu);
    }
}

// A click that arrives while a list is still being built is ignored, since a second builder would
// clear and fill the same list. This also holds for a click on a group before the last group is
// made.
void Nanduxuanze::Chuangjiannandu(Moshi moshi, bool zhedie, int32_t nanduqujian) {
    if (nanduxiecheng.IsRunning()) return;
    nanduxiecheng = StartRoutine(Nandujianli(moshi, zhedie, nanduqujian));
}

engine::Routine Nanduxuanze::Nandujianli(Moshi moshi, bool zhedie, int32_t nanduqujian) {
    Qingkongnanduanniu();
    // In 64 bits: a save file can hold any best difficulty.
    const int64_t zuigao = Zuigaonandu(moshi);
    const int64_t qu = nanduqujian;
    const int64_t kaishi = zhedie ? 0 : 10 * qu;
    // One step past the record is always offered. With a record of 23, the folded list runs to (23
    // + 1) / 10 = 2, giving groups 0 to 2, and opening group 2 lists 20 to min(24, 29) = 24. With
    // a record of -1, only difficulty 0 appears.
    const int64_t jieshu = zhedie ? (zuigao + 1) / 10 : std::min(zuigao + 1, 10 * qu + 9);
    int64_t zhizuo = 0;
    for (int64_t i = kaishi; i <= jieshu; ++i) {
        // The panel may have gone with a reload between two frames.
        if (!Zhediecontent) co_return;
        const auto k = static_cast<int64_t>(nanduanniulist.size());
        const auto di = static_cast<int32_t>(i);
        // A group opens its ten difficulties; a difficulty is chosen.
        const std::string name = zhedie ? engine::Format::Compose("难度{0}-{1}", 10 * i, 10 * i + 9)
                                        : engine::Format::Compose("难度{0}", i);
        std::function<void()> dianji = [this, moshi, di] { Diyizhangxuanzenandu(moshi, di); };
        // In the folded list `di` is a group number, not a difficulty, so the click must reopen
        // the builder unfolded with it as the range.
        if (zhedie) dianji = [this, moshi, di] { Chuangjiannandu(moshi, false, di); };
        engine::Object* anniu =
            Xinjiananniu(Zhediecontent.Get(), name, Wanggeweizhi(k, -90.0f), std::move(dianji));
        if (anniu != nullptr) nanduanniulist.emplace_back(anniu);
        // Hands over to the next frame after each full batch, but not after the last button, so
        // the height below is set without an extra frame of delay.
        if (++zhizuo % kMeizhenanniushu == 0 && i < jieshu) co_await engine::NextFrame{};
    }
    if (engine::Object* content = Zhediecontent.Get()) {
        const auto n = static_cast<int64_t>(nanduanniulist.size());
        content->GetTransform().EnsureRect();
        // Up to 20 buttons keep the base height of 800. From there each further three add 100: 21
        // to 23 buttons give 900, 24 to 26 give 1000.
        content->GetTransform().SetHeight(static_cast<float>(n <= 20 ? 800 : ((n - 21) / 3 + 1) * 100 + 800));
    }
}

// Applies a difficulty click and writes its description. The choice takes effect here, before the
// start button is pressed: the floor count, the mode and the multipliers are already stored, and a
// later click overwrites them.
void Nanduxuanze::Diyizhangxuanzenandu(Moshi moshi, int32_t n) {
    Xianshi(nandushuomingbeijing, true);
    const GameData& cundang = Save::Dangqiancundang();
    const ShijieLiebiao* shijie = ShijieLiebiao::Instance();
    const std::string crystal = shijie->Shijiecrystalwenben();
    const std::string home = shijie->Jiayuancrystalwenben();
    std::string jiangli = crystal + ",经验";
    Zhandou* zhandou = Zhandou::Instance();
    zhandou->tongguancengshu = cundang.DQshijie == Shijieleixing::Chihunxing ? 75 : 50;
    dangqianmoshi = moshi;
    float jichu = static_cast<float>(n);
    std::string shoutong;
    // Only the home world uses the table, and the check on `n` also guards its index. Elsewhere
    // the base difficulty stays equal to `n`: difficulty 3 gives 3.0, against 1.75 in the home
    // world.
    if (n >= 0 && n <= 5 && cundang.DQshijie == cundang.Zhushijie) {
        const Zhushijiehang& hang = kZhushijie[static_cast<std::size_t>(n)];
        shoutong = crystal + "," + home + hang.shoutong;
        jichu = hang.jcnd;
    }
    std::string texing;
    if (moshi == Moshi::yuanshikongjian) {
        jiangli = crystal + "," + home;
        texing = "关卡特性:\n初始属性,无任何加成,无开局增益\n每次通关后混乱空间和原始空间奖励永久增加";
    } else if (moshi == Moshi::hunluankongjian) {
        jiangli = "潜力宝石," + home;
        texing = "关卡特性:\n学习技能列表为所有技能\n每次通关后混乱空间和原始空间奖励永久增加";
    }
    // Must run before the text is put together, which reads the multipliers and the base-stats
    // flag set here.
    Nanduxishu(dangqianmoshi, n, jichu);
    const std::string cengshu =
        zhandou->tongguancengshu <= 0 ? std::string("无限") : std::to_string(zhandou->tongguancengshu);
    // The first-clear line reads the normal mode's record whatever the mode.
    if (!shoutong.empty())
        shoutong = cundang.DangqianShijieZuigaoNandu() < n ? "首通奖励:" + shoutong + "\n" : std::string();
    if (moshishuomingtext) {
        moshishuomingtext->text = "通关层数:" + cengshu + "\n难度:" + std::to_string(Xianshinanduzhi()) +
                                  "%\n通关奖励:" + jiangli + "\n" + shoutong +
                                  (wushuxingmoshi ? "[基础属性模式]\n" : "") + texing;
    }
}

// Turns a mode and difficulty into the values of the run. The flags, floor and endless stage are
// reset first, so that switching from a special mode to the normal one leaves no flag behind.
void Nanduxuanze::Nanduxishu(Moshi moshi, int32_t youxinandu, float jichunandu) {
    wubaocunmoshi = false;
    wushuxingmoshi = false;
    teshujiesuanmoshi = false;
    nandu = youxinandu;
    Jisuan* jisuan = Jisuan::Instance();
    jisuan->Setfloor(0);
    jisuan->wujinjieduan = 0;
    const float n = static_cast<float>(youxinandu);
    switch (moshi) {
        case Moshi::yuanshikongjian:
            teshujiesuanmoshi = true;
            // This mode takes everything the next case sets as well, so both run on base stats
            // with the same multipliers; only the special settlement flag differs.
            [[fallthrough]];
        case Moshi::hunluankongjian:
            wushuxingmoshi = true;
            ndxs = 1.0f + 0.1f * n;
            jcnd = 1.0f;
            nd = 1.5f;
            break;
        case Moshi::Changgui:
            ndxs = 1.0f + 0.1f * n;
            jcnd = jichunandu;
            // Difficulties 0 and 1 have fixed values because 0.7 * n would give zero at 0. For n =
            // 3, nd is 2.1 and ndxs 1.3, shown as 273%; for n = 0 it is 0.6 * 1.0, shown as 60%.
            nd = youxinandu <= 0 ? 0.6f : youxinandu == 1 ? 1.0f : 0.7f * n;
            break;
        default:
            // Other modes keep the three multipliers of the previous choice; only the flags and
            // counters above are reset.
            break;
    }
}

int64_t Nanduxuanze::Xianshinanduzhi() const {
    const float baifenbi = nd * ndxs * 100.0f;
    // Rounding comes before the cut to a whole number, because a float product just under the
    // exact percentage would otherwise show one too low.
    return engine::TruncToInt64(engine::Format::RoundHalfEven(baifenbi));
}

void Nanduxuanze::Kaishiyouxi() {
    // Only a party picked since the last reset, and so a difficulty chosen for it, starts.
    if (Player::Instance()->shuxinglist.empty()) {
        engine::Log::Info("Nanduxuanze: the start button was pressed with no hero picked");
        return;
    }
    const GameData& cundang = Save::Dangqiancundang();
    // The opening buff is offered only in the first world, and not in the mode whose description
    // promises no opening gain. The mode tested is the one stored by the last difficulty click.
    if (cundang.DQshijie == Shijieleixing::Yuanshishijie && dangqianmoshi != Moshi::yuanshikongjian) {
        Kaijubuff* kaijubuff = Kaijubuff::Instance();
        Xianshi(kaijubuff->kaijubuffbeijing, true);
        kaijubuff->Kaijuxuanbuff();
    }
    Kaijushengchengguaiwuscripts* kaiju = Kaijushengchengguaiwuscripts::Instance();
    // The heroes' panels are built before the run start, which then shows the start-battle button;
    // the monster list's check of the save comes last.
    kaiju->Chuangjianxinxi(true);
    kaiju->Xianshi();
    Guaiwuliebiaoscripts::Instance()->Jianchacundang();
}

// Covers the two button lists filled at run time as well as the references set in the scene; a
// reference not listed here is never passed to the visitor.
void Nanduxuanze::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(dituanniulist);
    visitor(nanduanniulist);
    visitor(Dakaimaoxianbutton);
    visitor(Xuanditujiemian);
    visitor(ditushuomingtext);
    visitor(nanduxuanzebeijingobj);
    visitor(Changguimoshiobj);
    visitor(Changguimoshibeijing);
    visitor(Teshumoshiobj);
    visitor(Teshumoshibeijing);
    visitor(Zhediecontent);
    visitor(nandushuomingbeijing);
    visitor(moshishuomingtext);
    visitor(kaishibuttohn);
    visitor(nanduxuanzefanhuibutton);
    visitor(youxizhongnandutext);
}
