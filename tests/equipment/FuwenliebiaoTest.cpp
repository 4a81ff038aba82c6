/*
 * Checks runes from the collection through the run start to a fight, with expectations mostly held
 * in tables of cases. The collection tests put stacks into the save's Fuwenlist, perform one
 * action and compare the list, the slotted total, the tip and the screens reopened. The run-start
 * tests start a run with and without stacks and compare the heroes' stats. The fight tests place
 * acting runes in Gongnengfuwen and raise end-of-action triggers, watching the counter there and
 * the statuses it marks. Table cases share one fixture, so each case has to reset the save data it
 * relies on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Playershuxing.h"
#include "core/Shuxing.h"
#include "effects/Chufa.h"
#include "effects/Zhengfubuff.h"
#include "effects/Zhuangtai.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "equipment/Fuwenliebiao.h"
#include "runs/Kaijushengchengguaiwuscripts.h"
#include "runs/Moshi.h"
#include "runs/Nanduxuanze.h"
#include "tests/battle/Zhandoujiaju.h"

namespace {

using L = Fuwenleixing;
using Y = Fuwenyanse;
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();

// The rune manager with the panel's entries noted, so that the reopening after an action
// can be seen without the panel.
class Jilufuwen : public Fuwenliebiao {
public:
    // Entries are in call order, so comparing the whole vector also checks that the panel opens
    // before the slot.
    std::vector<std::string> jiemian;
    void Dakaifuwenjiemian() override { jiemian.push_back("面板"); }
    // The colour's enum number goes into the entry; the tables expect 0 for colourless, 1 for red
    // and 4 for yellow.
    void Dianjifuwencao(Fuwenyanse yanse) override {
        jiemian.push_back("槽" + std::to_string(static_cast<int>(yanse)));
    }
};

// Puts the recording manager into the scene in place of a plain one, so actions called through
// `fuwen` leave their reopenings in `jiemian`.
class Fuwenjiaju : public Zhandoujiaju {
protected:
    // The base is constructed first and is handed the callback that creates the manager, so
    // Instance() is asked only afterwards. The cast gives null if the instance is not the
    // recording class.
    Fuwenjiaju()
        : Zhandoujiaju(
              [](engine::Scene& scene) { scene.CreateObject("GameManager")->AddComponent<Jilufuwen>(); }),
          fuwen(dynamic_cast<Jilufuwen*>(Fuwenliebiao::Instance())) {}

    // A stack as the collection makes it from its row, or a custom colourless one.
    Fuwen Dui(L leixing, int32_t level, int32_t shuliang, int32_t jihuoshu) const {
        // The result of Find is used unchecked, so the type must have a row. Fuzhi gives a copy,
        // which lets the caller change the stack without touching the dictionary.
        Fuwen f = fuwen->fuwenzidian().Find(leixing)->Fuzhi();
        f.Level = level;
        f.Shuliang = shuliang;
        f.Jihuoshu = jihuoshu;
        return f;
    }

    // Text left behind in a hidden tip reads as empty, so an expected "" means that no tip is
    // showing.
    std::string Tishi() const {
        return zhandou->Tishibeijingobj->activeSelf() ? zhandou->Tishitext->text : std::string();
    }
    void Qingtishi() const {
        zhandou->Tishibeijingobj->SetActive(false);
        zhandou->Tishitext->text.clear();
    }

    Jilufuwen* fuwen;
};

// ---- Collection ----

struct Zhuangtaidui {
    // The defaulted comparison covers the colour flag too, and comparing vectors of these also
    // checks the order of the stacks.
    L leixing;
    int32_t level, shuliang, jihuoshu;
    bool wuse = false;  // a custom colourless stack, else the row's colour (red for no row)
    friend bool operator==(const Zhuangtaidui&, const Zhuangtaidui&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct.
void PrintTo(const Zhuangtaidui& d, std::ostream* os) {
    *os << "{" << static_cast<int>(d.leixing) << " L" << d.level << " free " << d.shuliang << " slotted "
        << d.jihuoshu << "}";
}

// Five actions over three manager calls: Shengji and Yijian differ only in the last argument of
// Shengjifuwen, as Zhuangbei and Xiexia do in that of Jihuofuwen.
enum class Dongzuo { Tianjia, Shengji, Yijian, Zhuangbei, Xiexia };

// Upgrading takes five red copies or two yellow ones. One-click with 12 free red makes 12 / 5 = 2
// and leaves 2. A new level is appended to the list, an existing one is joined, and a stack with
// nothing free and nothing slotted disappears. With kMax32 - 1 copies already at level 2, two more
// would pass the 32-bit range, so the count stops at kMax32.
TEST_F(Fuwenjiaju, CollectionActionsAsStackListsBeforeAndAfter) {
    struct Hang {
        const char* what;
        std::vector<Zhuangtaidui> qian;
        // The saved slotted total is set apart from the stacks. The colourless cases depend on it:
        // 31 lets a copy in and 32 refuses it. The red limit of ten is reached through the stacks
        // instead, as 6 + 4, and still refuses when this total is 0.
        int32_t zongshu;
        Dongzuo dongzuo;
        L leixing;
        int32_t level;
        std::vector<Zhuangtaidui> hou;
        std::string tishi;
        int32_t zongshuhou;
        // Empty when nothing is reopened. A colour that is full reopens panel and slot although
        // the action is refused, while a missing free copy or a refused upgrade reopens nothing.
        std::vector<std::string> jiemian;
    };
    // In the case with damaged counts, two stacks of kMax32 slotted copies would add up to -2 if a
    // 32-bit sum wrapped, which would look like free room; the refusal expected there needs a sum
    // that does not wrap.
    const std::vector<std::string> mianban = {"面板"}, hong = {"面板", "槽1"}, huang = {"面板", "槽4"};
    const bool wu = true;
    // clang-format off
    const std::vector<Hang> biao = {
        {"an add at a known level", {{L::AtkfuwenB, 1, 3, 0}}, 0, Dongzuo::Tianjia, L::AtkfuwenB, 1,
         {{L::AtkfuwenB, 1, 4, 0}}, "", 0, {}},
        {"an add at a new level", {{L::AtkfuwenB, 1, 3, 0}}, 0, Dongzuo::Tianjia, L::AtkfuwenB, 2,
         {{L::AtkfuwenB, 1, 3, 0}, {L::AtkfuwenB, 2, 1, 0}}, "", 0, {}},
        {"a level-0 chest", {}, 0, Dongzuo::Tianjia, L::HpfuwenA, 0, {{L::HpfuwenA, 0, 1, 0}}, "", 0, {}},
        {"an add past the top of the count", {{L::AtkfuwenB, 1, kMax32, 0}}, 0, Dongzuo::Tianjia, L::AtkfuwenB,
         1, {{L::AtkfuwenB, 1, kMax32, 0}}, "", 0, {}},
        {"five at level 0 make one at level 1", {{L::AtkfuwenA, 0, 5, 0}}, 0, Dongzuo::Shengji, L::AtkfuwenA,
         0, {{L::AtkfuwenA, 1, 1, 0}}, "升级成功", 0, mianban},
        {"two yellow at level 0", {{L::HuangsefuwenA, 0, 2, 0}}, 0, Dongzuo::Shengji, L::HuangsefuwenA, 0,
         {{L::HuangsefuwenA, 1, 1, 0}}, "升级成功", 0, mianban},
        {"four are not enough", {{L::AtkfuwenB, 1, 4, 0}}, 0, Dongzuo::Shengji, L::AtkfuwenB, 1,
         {{L::AtkfuwenB, 1, 4, 0}}, "当前不可升级", 0, {}},
        {"red at its cap", {{L::AtkfuwenA, 5, 5, 0}}, 0, Dongzuo::Shengji, L::AtkfuwenA, 5,
         {{L::AtkfuwenA, 5, 5, 0}}, "当前不可升级", 0, {}},
        {"yellow from 9 to 10", {{L::HuangsefuwenA, 9, 2, 0}}, 0, Dongzuo::Shengji, L::HuangsefuwenA, 9,
         {{L::HuangsefuwenA, 10, 1, 0}}, "升级成功", 0, mianban},
        {"the acting rune stops at 3", {{L::HuangsefuwenC, 3, 4, 0}}, 0, Dongzuo::Yijian, L::HuangsefuwenC, 3,
         {{L::HuangsefuwenC, 3, 4, 0}}, "当前不可升级", 0, {}},
        {"the acting rune reaches 3", {{L::HuangsefuwenC, 2, 2, 0}}, 0, Dongzuo::Shengji, L::HuangsefuwenC, 2,
         {{L::HuangsefuwenC, 3, 1, 0}}, "升级成功", 0, mianban},
        {"one-click with 12 free", {{L::AtkfuwenB, 1, 12, 0}}, 0, Dongzuo::Yijian, L::AtkfuwenB, 1,
         {{L::AtkfuwenB, 1, 2, 0}, {L::AtkfuwenB, 2, 2, 0}}, "升级成功", 0, mianban},
        {"one-click with 10 free and none slotted", {{L::AtkfuwenB, 1, 10, 0}}, 0, Dongzuo::Yijian,
         L::AtkfuwenB, 1, {{L::AtkfuwenB, 2, 2, 0}}, "升级成功", 0, mianban},
        {"one-click keeps a slotted stack and joins the next level's", {{L::AtkfuwenB, 2, 1, 0},
         {L::AtkfuwenB, 1, 10, 1}}, 1, Dongzuo::Yijian, L::AtkfuwenB, 1, {{L::AtkfuwenB, 2, 3, 0},
         {L::AtkfuwenB, 1, 0, 1}}, "升级成功", 1, mianban},
        {"one-click of the whole count at once", {{L::AtkfuwenB, 1, kMax32, 0}}, 0, Dongzuo::Yijian,
         L::AtkfuwenB, 1, {{L::AtkfuwenB, 1, 2, 0}, {L::AtkfuwenB, 2, kMax32 / 5, 0}}, "升级成功", 0, mianban},
        {"merged copies stop at the top of the count", {{L::AtkfuwenB, 2, kMax32 - 1, 0},
         {L::AtkfuwenB, 1, 10, 0}}, 0, Dongzuo::Yijian, L::AtkfuwenB, 1, {{L::AtkfuwenB, 2, kMax32, 0}},
         "升级成功", 0, mianban},
        {"a type without a row", {{L::Jichu, 1, 10, 0}}, 0, Dongzuo::Yijian, L::Jichu, 1,
         {{L::Jichu, 1, 10, 0}}, "当前不可升级", 0, {}},
        {"slotting a copy", {{L::AtkfuwenB, 1, 1, 0}}, 3, Dongzuo::Zhuangbei, L::AtkfuwenB, 1,
         {{L::AtkfuwenB, 1, 0, 1}}, "", 4, hong},
        {"no free copy", {{L::AtkfuwenB, 1, 0, 1}}, 1, Dongzuo::Zhuangbei, L::AtkfuwenB, 1,
         {{L::AtkfuwenB, 1, 0, 1}}, "无可装备符文", 1, {}},
        {"the eleventh red", {{L::AtkfuwenA, 1, 0, 6}, {L::AtkfuwenB, 1, 1, 4}}, 10, Dongzuo::Zhuangbei,
         L::AtkfuwenB, 1, {{L::AtkfuwenA, 1, 0, 6}, {L::AtkfuwenB, 1, 1, 4}}, "当前符文已满", 10, hong},
        {"the second yellow", {{L::HuangsefuwenA, 1, 0, 1}, {L::HuangsefuwenB, 1, 1, 0}}, 1, Dongzuo::Zhuangbei,
         L::HuangsefuwenB, 1, {{L::HuangsefuwenA, 1, 0, 1}, {L::HuangsefuwenB, 1, 1, 0}}, "当前符文已满", 1, huang},
        {"a colour full of damaged counts", {{L::AtkfuwenA, 1, 0, kMax32}, {L::AtkfuwenA, 2, 0, kMax32},
         {L::AtkfuwenB, 1, 1, 0}}, 0, Dongzuo::Zhuangbei, L::AtkfuwenB, 1, {{L::AtkfuwenA, 1, 0, kMax32},
         {L::AtkfuwenA, 2, 0, kMax32}, {L::AtkfuwenB, 1, 1, 0}}, "当前符文已满", 0, hong},
        {"colourless below 32 in all", {{L::AtkfuwenA, 1, 1, 0, wu}}, 31, Dongzuo::Zhuangbei, L::AtkfuwenA, 1,
         {{L::AtkfuwenA, 1, 0, 1, wu}}, "", 32, {"面板", "槽0"}},
        {"colourless at 32 in all", {{L::AtkfuwenA, 1, 1, 0, wu}}, 32, Dongzuo::Zhuangbei, L::AtkfuwenA, 1,
         {{L::AtkfuwenA, 1, 1, 0, wu}}, "当前符文已满", 32, {"面板", "槽0"}},
        {"unslotting the last slotted copy", {{L::AtkfuwenB, 1, 0, 1}}, 1, Dongzuo::Xiexia, L::AtkfuwenB, 1,
         {{L::AtkfuwenB, 1, 1, 0}}, "", 0, hong},
        {"unslotting with none slotted", {{L::AtkfuwenB, 1, 2, 0}}, 0, Dongzuo::Xiexia, L::AtkfuwenB, 1,
         {{L::AtkfuwenB, 1, 2, 0}}, "", 0, {}},
        {"a stack that is gone", {{L::AtkfuwenB, 1, 2, 1}}, 1, Dongzuo::Zhuangbei, L::AtkfuwenB, 2,
         {{L::AtkfuwenB, 1, 2, 1}}, "", 1, {}},
    };
    // clang-format on
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        GameData& cundang = Cundang();
        cundang.Fuwenlist.clear();
        for (const Zhuangtaidui& d : h.qian) {
            Fuwen f;
            f.Leixing = d.leixing;
            // Stands for a type without a row. Red with a cap of 5 and ten copies at level 1 would
            // otherwise be enough to upgrade, so the refusal comes from the missing row.
            f.Yanse = Y::Hong;
            f.Dengjishangxian = 5;
            if (const Fuwen* hang = fuwen->fuwenzidian().Find(d.leixing)) f = hang->Fuzhi();
            // Set after the row's copy, which replaces the whole stack and would overwrite these
            // values.
            f.Level = d.level;
            f.Shuliang = d.shuliang;
            f.Jihuoshu = d.jihuoshu;
            if (d.wuse) {
                f.Yanse = Y::Wuse;
                f.Xiyoudu = Fuwenxiyoudu::Zidingyi;
            }
            cundang.Fuwenlist.push_back(f);
        }
        // No room to grow: an add during a merge moves the list.
        cundang.Fuwenlist.shrink_to_fit();
        cundang.JihuoFuwenzongshu = h.zongshu;
        // Entries and tip of the previous case would otherwise be read as results of this one.
        fuwen->jiemian.clear();
        Qingtishi();

        // The tile acts with the colour of the stack it shows.
        Y yanse = Y::Hong;
        // Later sources win: red by default, then the row's colour, then that of a stack in the
        // list. A colourless stack of a red type therefore acts as colourless.
        if (const Fuwen* hang = fuwen->fuwenzidian().Find(h.leixing)) yanse = hang->Yanse;
        for (const Fuwen& f : cundang.Fuwenlist)
            if (f.Leixing == h.leixing) yanse = f.Yanse;
        switch (h.dongzuo) {
            case Dongzuo::Tianjia:
                fuwen->Tianjiafuwen(h.leixing, h.level);
                break;
            case Dongzuo::Shengji:
            case Dongzuo::Yijian:
                fuwen->Shengjifuwen(h.leixing, h.level, yanse, h.dongzuo == Dongzuo::Yijian);
                break;
            case Dongzuo::Zhuangbei:
            case Dongzuo::Xiexia:
                fuwen->Jihuofuwen(h.leixing, h.level, yanse, h.dongzuo == Dongzuo::Xiexia);
                break;
        }

        // Read back in list order with no sorting, so a stack that moved fails the comparison as
        // well.
        std::vector<Zhuangtaidui> hou;
        for (const Fuwen& f : cundang.Fuwenlist)
            hou.push_back({f.Leixing, f.Level, f.Shuliang, f.Jihuoshu, f.Yanse == Y::Wuse});
        EXPECT_EQ(hou, h.hou);
        EXPECT_EQ(Tishi(), h.tishi);
        EXPECT_EQ(cundang.JihuoFuwenzongshu, h.zongshuhou);
        EXPECT_EQ(fuwen->jiemian, h.jiemian);
    }
}

// An add copies the row in depth: writing 7 into the stack's first attribute leaves the dictionary
// at 500. A type without a row adds nothing and logs one warning.
TEST_F(Fuwenjiaju, ANewStackIsNamedByColourWordAndLabelAndHoldsItsOwnLists) {
    Cundang().Fuwenlist.clear();
    fuwen->Tianjiafuwen(L::MpfuwenB, 3);
    fuwen->Tianjiafuwen(L::HuangsefuwenC, 1);
    ASSERT_EQ(Cundang().Fuwenlist.size(), 2u);
    const Fuwen& mp = Cundang().Fuwenlist[0];
    EXPECT_EQ(mp.Name, "蓝色符文E");
    EXPECT_EQ(mp.Level, 3);
    EXPECT_EQ(mp.Shuliang, 1);
    EXPECT_EQ(Cundang().Fuwenlist[1].Name, "黄色符文C");
    Cundang().Fuwenlist[0].Shuxingleixing[0].Shuzhi = 7;
    EXPECT_EQ(fuwen->fuwenzidian().Find(L::MpfuwenB)->Shuxingleixing[0].Shuzhi, 500);

    // Earlier messages are dropped so that the count below belongs to the next add alone.
    ctx.GetLog().Clear();
    fuwen->Tianjiafuwen(L::Jichu, 1);
    EXPECT_EQ(Cundang().Fuwenlist.size(), 2u);
    EXPECT_EQ(ctx.GetLog().Count(engine::LogLevel::Warning, "no rune row"), 1u);
}

TEST_F(Fuwenjiaju, TheRefreshTakesTheRowsValuesAndKeepsTheStacksOwn) {
    // The numbers are level 4, 3 free copies, a cap of 99, 2 slotted and a counter of 7. The cap,
    // the label, the empty lists and the unique flag differ from the row, so a value that was not
    // refreshed shows up.
    Fuwen jiu(Y::Lan, L::AtkfuwenB, "旧名", "旧说明", "Z", 4, std::vector<Tigongshuxing>{}, 3, 99, 2,
              std::vector<Fuwentaozhuangleixing>{}, Fuwenxiyoudu::Xiyou, std::vector<Chufa>{Chufa::Gongji}, 7,
              true);
    // Each of the two variants differs from the first stack in one field, rarity here and type
    // below, so that field alone explains why the refresh skips it.
    Fuwen zidingyi = jiu;
    zidingyi.Xiyoudu = Fuwenxiyoudu::Zidingyi;
    Fuwen wuhang = jiu;
    wuhang.Leixing = L::Jichu;
    Cundang().Fuwenlist = {jiu, zidingyi, wuhang};
    ctx.GetLog().Clear();

    fuwen->Dingyifuwen();

    // The first stack sits on a row that is red, yet stays blue: the colour belongs to the stack
    // and not to the refresh.
    const Fuwen& f = Cundang().Fuwenlist[0];
    EXPECT_EQ(f.Biaoji, "B");
    EXPECT_EQ(f.Miaoshu, "");
    EXPECT_EQ(f.Shuxingleixing, (std::vector<Tigongshuxing>{{shuxingleixing::Atk, 100, 0.0f}}));
    EXPECT_EQ(f.Dengjishangxian, 5);
    EXPECT_EQ(f.Taozhuang, std::vector<Fuwentaozhuangleixing>{Fuwentaozhuangleixing::AtkQianghua});
    EXPECT_FALSE(f.Weiyi);
    // The stack's own values stay.
    EXPECT_EQ(f.Name, "旧名");
    EXPECT_EQ(f.Yanse, Y::Lan);
    EXPECT_EQ(f.Level, 4);
    EXPECT_EQ(f.Shuliang, 3);
    EXPECT_EQ(f.Jihuoshu, 2);
    EXPECT_EQ(f.Xiyoudu, Fuwenxiyoudu::Xiyou);
    EXPECT_EQ(f.Chufa, std::vector<Chufa>{Chufa::Gongji});
    EXPECT_EQ(f.Fuwenjishu, 7);
    // A custom stack and one without a row are left as they are.
    EXPECT_EQ(engine::Json::ToText(Cundang().Fuwenlist[1]), engine::Json::ToText(zidingyi));
    EXPECT_EQ(engine::Json::ToText(Cundang().Fuwenlist[2]), engine::Json::ToText(wuhang));
    // One warning for three stacks: the custom one is skipped silently and only the type without a
    // row is reported.
    EXPECT_EQ(ctx.GetLog().Count(engine::LogLevel::Warning, "has no row"), 1u);
}

// ---- Run start ----

class Fuwenkaiju : public Fuwenjiaju {
protected:
    Fuwenkaiju() : kaiju(Kaijushengchengguaiwuscripts::Instance()), nandu(Nanduxuanze::Instance()) {}

    // `n` fresh heroes through the whole run start with these stacks slotted.
    std::vector<std::shared_ptr<Shuxing>> Kaiju(const std::vector<Fuwen>& dui, int32_t n, Moshi moshi) {
        Qingkong();
        nandu->dangqianmoshi = moshi;
        // Assigned in both directions, so that a case in an ordinary mode does not inherit true
        // from the case before it.
        nandu->wushuxingmoshi = moshi == Moshi::hunluankongjian || moshi == Moshi::yuanshikongjian;
        Cundang().Fuwenlist = dui;
        std::vector<std::shared_ptr<Shuxing>> out;
        for (int32_t k = 0; k < n; ++k) out.push_back(Yingxiong("英雄" + std::to_string(k), 5000, 100));
        kaiju->Youxichushihua();
        return out;
    }

    // The refresh takes the unique flag from the row but passes over custom stacks, so the custom
    // rarity protects the flag set here.
    Fuwen Weiyi(L leixing, int32_t level, int32_t jihuoshu) const {
        Fuwen f = Dui(leixing, level, 0, jihuoshu);
        f.Weiyi = true;
        f.Xiyoudu = Fuwenxiyoudu::Zidingyi;
        return f;
    }

    Kaijushengchengguaiwuscripts* kaiju;
    Nanduxuanze* nandu;
};

// This and the readers below share one signature, so that a table row can name the stat it
// measures as a function pointer.
double Gdhp(const Shuxing& u) {
    return static_cast<double>(u.GDHP());
}
double Gdatk(const Shuxing& u) {
    return static_cast<double>(u.GDATK());
}
double Bfbatk(const Shuxing& u) {
    return u.BFBATK();
}
// Reductions are kept as a list on the hero, so their sum is what can be compared with a single
// expected number.
double Jianshang(const Shuxing& u) {
    double he = 0;
    for (float j : u.Jianshang) he += j;
    return he;
}
double Zengshang(const Shuxing& u) {
    return u.Zengshang;
}
// The weight of 10 keeps the two rates apart in one number: 0.09 for both gives 0.09 + 0.9 = 0.99,
// while one of them missing leaves only 0.9 or 0.09.
double Chuantou(const Shuxing& u) {
    return u.Baifenbihujiachuantou + 10 * u.Baifenbifashuchuantou;
}

// A copy's bonus doubles per level: 500 at level 1 is 1000 at level 2. A set counts copies for its
// need and copies times level for its size, so six level-1 copies add 600 and their set another
// 600, while five add only 500. Among unique stacks of one type the highest level gives its bonus
// once per stack, and two at level 3 give 400 each.
TEST_F(Fuwenkaiju, EveryHeroGetsTheSlottedRunesAndCompletedSets) {
    struct Hang {
        const char* what;
        std::vector<Fuwen> dui;
        double (*liang)(const Shuxing&);
        double zeng;  // over the same run start without runes
        int32_t yingxiong = 1;
        Moshi moshi = Moshi::Changgui;
    };
    // Ten stacks of one slotted copy each must give the same as one stack of ten, so copies are
    // counted across stacks.
    std::vector<Fuwen> shijian(10, Dui(L::HpfuwenB, 2, 0, 1));
    // clang-format off
    const std::vector<Hang> biao = {
        // 10 × 500 × 2, and the life set 100 × (10 × 2).
        {"ten life runes at level 2 and their set", {Dui(L::HpfuwenB, 2, 0, 10)}, Gdhp, 12000},
        {"the same over ten stacks", shijian, Gdhp, 12000},
        {"a set at exactly its need", {Dui(L::HpfuwenA, 1, 0, 6)}, Gdhp, 600 + 600},
        {"one copy fewer", {Dui(L::HpfuwenA, 1, 0, 5)}, Gdhp, 500},
        {"free copies give nothing", {Dui(L::HpfuwenA, 1, 9, 0)}, Gdhp, 0},
        // One level-3 copy's bonus (400); both count for the set: 5 copies, 12 points.
        {"unique at levels 2 and 3", {Weiyi(L::AtkfuwenB, 2, 3), Weiyi(L::AtkfuwenB, 3, 2)}, Gdatk, 400 + 240},
        {"two unique at the same level", {Weiyi(L::AtkfuwenB, 3, 1), Weiyi(L::AtkfuwenB, 3, 1)}, Gdatk, 800},
        {"a percentage", {Dui(L::AtkfuwenC, 3, 0, 2)}, Bfbatk, 0.08},
        {"a percentage set", {Dui(L::AtkfuwenC, 1, 0, 5)}, Bfbatk, 0.05 + 0.1},
        {"a damage reduction", {Dui(L::HuangsefuwenA, 2, 0, 1)}, Jianshang, 0.1},
        {"a damage increase", {Dui(L::HuangsefuwenA, 2, 0, 1)}, Zengshang, 0.2},
        {"penetration rates", {Dui(L::HuangsefuwenB, 3, 0, 1)}, Chuantou, 0.09 + 0.9},
        {"three heroes", {Dui(L::AtkfuwenB, 1, 0, 1)}, Gdatk, 100, 3},
        {"base-stats mode 8", {Dui(L::AtkfuwenC, 3, 0, 5), Dui(L::HuangsefuwenA, 2, 0, 1)}, Bfbatk, 0, 1,
         Moshi::yuanshikongjian},
        {"base-stats mode 8, reduction", {Dui(L::HuangsefuwenA, 2, 0, 1)}, Jianshang, 0, 1, Moshi::yuanshikongjian},
        {"base-stats mode 7", {Dui(L::AtkfuwenC, 3, 0, 5)}, Bfbatk, 0, 1, Moshi::hunluankongjian},
    };
    // clang-format on
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        // The baseline uses the same number of heroes and the same mode, so whatever else the run
        // start adds cancels out in the difference.
        const auto jizhun = Kaiju({}, h.yingxiong, h.moshi);
        // The numbers are read out before the second start, which sets the run up again.
        std::vector<double> qian;
        for (const auto& u : jizhun) qian.push_back(h.liang(*u));
        const auto us = Kaiju(h.dui, h.yingxiong, h.moshi);
        // Fatal, because the loop below indexes both vectors with the same k.
        ASSERT_EQ(us.size(), qian.size());
        // The tolerance absorbs float rounding in the percentages; k tells which hero is off.
        for (std::size_t k = 0; k < us.size(); ++k) EXPECT_NEAR(h.liang(*us[k]) - qian[k], h.zeng, 1e-5) << k;
    }
}

TEST_F(Fuwenkaiju, TheCurrentValuesFollowAndHugeLevelsStopAtTheCeiling) {
    // The hero is copied out of the temporary vector as a shared pointer, so it outlives that
    // vector.
    const auto u = Kaiju({Dui(L::HpfuwenB, 2, 0, 10)}, 1, Moshi::Changgui)[0];
    EXPECT_EQ(u->DQHP(), u->HP());

    // Level 70 in red: 2^69 leaves the 64-bit range; the amounts stop at their ceilings.
    const auto v = Kaiju({Dui(L::AtkfuwenB, 70, 0, 10), Dui(L::AtkfuwenC, 70, 0, 10)}, 1, Moshi::Changgui)[0];
    // Level 70 is above the row's cap of 5 and is not cut down to it: ten level-5 copies would
    // give only 10 × 100 × 16 = 16000 before their set, far from the ceiling.
    EXPECT_EQ(v->GDATK(), Baohejisuan::kShangxian);
    EXPECT_EQ(v->BFBATK(), 10000.0f);
}

// Expects one copy however many heroes start, and the same in a base-stats mode, where the stat
// bonuses are left out but the acting rune still works.
TEST_F(Fuwenkaiju, TheActingRuneIsCopiedWithItsCounterAtZeroInEveryMode) {
    for (const Moshi moshi : {Moshi::Changgui, Moshi::yuanshikongjian}) {
        Fuwen c = Dui(L::HuangsefuwenC, 2, 0, 1);
        c.Fuwenjishu = 5;
        // Two level-1 copies left from an earlier run. The single level-2 copy expected afterwards
        // shows that they are replaced and not added to.
        Cundang().Gongnengfuwen = {Dui(L::HuangsefuwenC, 1, 0, 1), Dui(L::HuangsefuwenC, 1, 0, 1)};
        // Only the first stack qualifies: the level-3 one has free copies but none slotted, and
        // the attack rune is not an acting one.
        Kaiju({c, Dui(L::HuangsefuwenC, 3, 4, 0), Dui(L::AtkfuwenA, 1, 0, 1)}, 2, moshi);
        ASSERT_EQ(Cundang().Gongnengfuwen.size(), 1u);
        EXPECT_EQ(Cundang().Gongnengfuwen[0].Level, 2);
        EXPECT_EQ(Cundang().Gongnengfuwen[0].Fuwenjishu, 0);
        EXPECT_TRUE(Cundang().Gongnengfuwentaozhuang.empty());
        EXPECT_EQ(Cundang().Fuwenlist[0].Fuwenjishu, 5);  // the stack keeps its own
    }
}

// ---- The effect bus ----

class Fuwenzongxian : public Fuwenjiaju {
protected:
    std::shared_ptr<Zhuangtai> Zhuang(const std::shared_ptr<Shuxing>& u, const std::string& name,
                                      Zhengfubuff zhengfu, bool kequsan) {
        auto z = std::make_shared<Zhuangtai>();
        z->Name = name;
        // Numbering by the list's current size keeps ids distinct within one unit; different units
        // reuse the same ids.
        z->Id = 9000 + static_cast<int32_t>(u->Zhuangtailist.size());
        z->Zhengfubuff = zhengfu;
        z->Kequsan = kequsan;
        z->Time = 5;
        u->Zhuangtailist.push_back(z);
        return z;
    }

    // Names come out by unit in the order given and then by status, not by the time of marking.
    // The trigger only sets Qingchu, so marked statuses can still be found in the lists here.
    static std::vector<std::string> Biaoji(const std::vector<std::shared_ptr<Shuxing>>& us) {
        std::vector<std::string> out;
        for (const auto& u : us)
            for (const auto& z : u->Zhuangtailist)
                if (z->Qingchu) out.push_back(z->Name);
        return out;
    }
};

// The period is 6 minus the level: five actions at level 1, four at level 2, three at level 3, and
// one at level 6. Heroes share one counter, and the mark falls on the hero whose action fills it,
// so "ababa" marks a and "abab" at level 2 marks b. A full counter returns to 0 even when that
// hero has nothing to dispel.
TEST_F(Fuwenzongxian, TheActingRuneCountsThePlayersActionsAndMarksTheFirstDispellableNegative) {
    using F = Zhengfubuff;
    struct Hang {
        const char* what;
        int32_t level;
        // The start value may lie beyond the period. 9 at level 1 fires on the next action and
        // returns to 0 with no remainder, and kMax32 must do so too, although adding 1 to it would
        // overflow.
        int32_t jishu;
        std::string buzhou;  // a, b, c: heroes; e: the enemy; each an end of action
        int32_t jishuhou;
        std::vector<std::string> biaoji;
        Chufa chufa = Chufa::Xingdongjieshu;
        bool bsi = false;  // b's death has completed
    };
    // clang-format off
    const std::vector<Hang> biao = {
        {"an enemy's action end", 1, 0, "eeeeee", 0, {}},
        {"another trigger", 1, 0, "aaaaaa", 0, {}, Chufa::Huihekaishi},
        {"level 1, across two heroes", 1, 0, "ababa", 0, {"a负3"}},
        {"level 1, one short", 1, 0, "abab", 4, {}},
        {"level 2", 2, 0, "abab", 0, {"b负1"}},
        {"level 3: only the first of two negatives", 3, 0, "bab", 0, {"b负1"}},
        {"level 3, twice", 3, 0, "aaabbb", 0, {"a负3", "b负1"}},
        {"only positive or fixed statuses", 3, 0, "ccc", 0, {}},
        {"a dead hero's action end", 3, 2, "b", 2, {}, Chufa::Xingdongjieshu, true},
        {"a saved counter above the period", 1, 9, "a", 0, {"a负3"}},
        {"a saved counter at the top of its range", 1, kMax32, "b", 0, {"b负1"}},
        {"above the cap, every action", 6, 0, "a", 0, {"a负3"}},
    };
    // clang-format on
    for (const Hang& h : biao) {
        SCOPED_TRACE(h.what);
        Qingkong();
        const auto a = Yingxiong("a", 100, 0), b = Yingxiong("b", 100, 0), c = Yingxiong("c", 100, 0);
        const auto e = Diren("e", 100, 0);
        Zhuang(a, "a正", F::Zhengmianbuff, true);
        Zhuang(a, "a负2", F::Fumianbuff, false);
        // The first status of a that can be marked, since the one before it is negative but cannot
        // be dispelled and the first is positive.
        Zhuang(a, "a负3", F::Fumianbuff, true);
        Zhuang(b, "b负1", F::Fumianbuff, true);
        Zhuang(b, "b负2", F::Fumianbuff, true);
        Zhuang(c, "c正", F::Zhengmianbuff, true);
        Zhuang(c, "c负", F::Fumianbuff, false);
        // A dispellable negative on the enemy, which would appear in the result if the enemy's
        // actions counted or were served.
        Zhuang(e, "e负", F::Fumianbuff, true);
        // With b dead, its action would be the third at a starting count of 2; the counter is
        // expected to stay at 2.
        b->Cunhuo = !h.bsi;
        Fuwen f = Dui(L::HuangsefuwenC, h.level, 0, 1);
        f.Fuwenjishu = h.jishu;
        // A copy of another type on the same trigger does nothing.
        Fuwen qita = Dui(L::HuangsefuwenB, 1, 0, 1);
        qita.Chufa = {Chufa::Xingdongjieshu};
        // The acting rune comes second, so the search has to pass over the other type; the checks
        // below use these positions.
        Cundang().Gongnengfuwen = {qita, f};

        for (char k : h.buzhou) {
            const auto& u = k == 'a' ? a : k == 'b' ? b : k == 'c' ? c : e;
            u->Chufajinengxiaoguo(h.chufa);
        }
        EXPECT_EQ(Cundang().Gongnengfuwen[1].Fuwenjishu, h.jishuhou);
        EXPECT_EQ(Cundang().Gongnengfuwen[0].Fuwenjishu, 0);
        EXPECT_EQ(Biaoji({a, b, c, e}), h.biaoji);
    }
}

TEST_F(Fuwenzongxian, TheMarkedStatusLeavesAtTheEndOfThatSameActionWithItsChangesUndone) {
    const auto a = Yingxiong("a", 1000, 100), b = Yingxiong("b", 1000, 100);
    Diren("e", 1000, 0);
    // Level 3 needs three actions, made here by a, b and a, with the end of a fight after the
    // first.
    Cundang().Gongnengfuwen = {Dui(L::HuangsefuwenC, 3, 0, 1)};

    zhandou->Xingdongjieshu(a);
    // The fight ends and the next one starts: the counter lives in the run's copies.
    zhandou->Zhandoujieshugengxin(a);
    zhandou->Zhandoujieshugengxin(b);

    auto z = std::make_shared<Zhuangtai>();
    z->Id = 9000;
    z->Name = "降攻";
    z->Zhengfubuff = Zhengfubuff::Fumianbuff;
    z->Kequsan = true;
    z->Time = 5;
    // The reduction takes effect at once, and its record is kept in the status, which is what
    // allows the change to be taken back later.
    z->Biandongshuju.push_back(a->Biandongshuxing(shuxingleixing::Atk, 30, 0.0f, false, -1, false, false));
    a->Zhuangtailist.push_back(z);
    ASSERT_EQ(a->DQATK(), 70);

    zhandou->Xingdongjieshu(b);
    // 2 and not 1: the action before the fight ended is still counted.
    EXPECT_EQ(Cundang().Gongnengfuwen[0].Fuwenjishu, 2);
    // The third action belongs to a, so marking and removal both have to happen within this one
    // call.
    zhandou->Xingdongjieshu(a);
    EXPECT_EQ(Cundang().Gongnengfuwen[0].Fuwenjishu, 0);
    EXPECT_TRUE(a->Zhuangtailist.empty());
    // An empty status list alone would not prove the undoing; attack has to rise from 70 back to
    // 100.
    EXPECT_EQ(a->DQATK(), 100);
}

}  // namespace
