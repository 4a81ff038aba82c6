/*
 * Checks the description texts in the skill catalogue that Jinengbiao::Jianli() builds, one fresh
 * catalogue per test. Small helpers rebuild the coloured terms a text should contain, and Cases()
 * pairs skill ids with such fragments. The first two tests walk that table: one looks for the
 * fragments and checks tags, lines and level terms, the other checks the opening and closing lines
 * against the row's own fields. The last test compares four rows outside the table with their full
 * text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/OrderedMap.h"
#include "skills/Jineng.h"
#include "skills/Jinengbiao.h"

namespace {

// The four opening tags have the same length, 15 characters; Biaoqianchengdui cuts whichever tag
// it meets by kLan.size(), so a colour of another length would be reported as unknown.
const std::string kLan = "<color=#0066FF>";
const std::string kGong = "<color=#FF6500>";
const std::string kShiying = "<color=#5E13D2>";
const std::string kSheng = "<color=#3FA941>";
const std::string kJie = "</color>";

// Spell power and mana terms.
std::string Lan(const std::string& xiang) {
    return kLan + "(" + xiang + ")" + kJie;
}
// Fa(50) gives "<color=#0066FF>(50%法术强度)</color>": the brackets stand inside the colour, so a text
// that colours only the figure does not match.
std::string Fa(int p) {
    return Lan(std::to_string(p) + "%法术强度");
}
std::string Gong(int p) {
    return kGong + "(" + std::to_string(p) + "%攻击力)" + kJie;
}
std::string Shiying(int p) {
    return kShiying + "(" + std::to_string(p) + "%适应加成)" + kJie;
}
std::string Sheng(const std::string& xiang) {
    return kSheng + "(" + xiang + ")" + kJie;
}

// Splits at each '\n' and keeps empty pieces: "a\n" gives "a" and "". Even an empty text gives one
// piece, so callers may use front() and back() without a check.
std::vector<std::string> Hang(const std::string& miaoshu) {
    std::vector<std::string> hang;
    std::size_t at = 0;
    for (std::size_t n = miaoshu.find('\n'); n != std::string::npos; n = miaoshu.find('\n', at)) {
        hang.push_back(miaoshu.substr(at, n - at));
        at = n + 1;
    }
    // The rest after the last break is added even when empty, which is how a trailing newline
    // shows up as an empty line.
    hang.push_back(miaoshu.substr(at));
    return hang;
}

// The colour tags of a description: each of the four colours, opened and closed in turn,
// never nested.
::testing::AssertionResult Biaoqianchengdui(const std::string& miaoshu) {
    // True between an opening tag and its close; one flag is enough because nesting is an error.
    bool kaizhe = false;
    for (std::size_t at = 0; at < miaoshu.size();) {
        if (miaoshu.compare(at, 7, "<color=") == 0) {
            // Near the end of the text substr returns fewer characters, so a cut-off tag matches
            // no colour and fails as unknown.
            const std::string tag = miaoshu.substr(at, kLan.size());
            // Tested before the colour, so a second opening inside a tag is reported as nested
            // whatever its colour.
            if (kaizhe) return ::testing::AssertionFailure() << "nested tag at " << at;
            if (tag != kLan && tag != kGong && tag != kShiying && tag != kSheng)
                return ::testing::AssertionFailure() << "unknown tag " << tag;
            kaizhe = true;
            at += tag.size();
        } else if (miaoshu.compare(at, kJie.size(), kJie) == 0) {
            if (!kaizhe) return ::testing::AssertionFailure() << "close without open at " << at;
            kaizhe = false;
            at += kJie.size();
        } else {
            // Steps by byte, not by character; in UTF-8 no byte of a multi-byte character equals
            // '<', so a tag cannot be matched in the middle of one.
            ++at;
        }
    }
    if (kaizhe) return ::testing::AssertionFailure() << "tag left open";
    return ::testing::AssertionSuccess();
}

struct Case {
    int32_t id;
    // Each entry is searched for on its own, anywhere in the text and in no order. To tie a figure
    // to its status, join them in one entry, as in Fa(30) + "的[再生]".
    std::vector<std::string> yao;  // the figures of the effect at a special-value bonus of 0
};

// Amounts, scaling terms, damage kinds, statuses, turns and targets of each effect.
const std::vector<Case>& Cases() {
    // Built on the first call and then shared, so the returned reference stays valid for every
    // test.
    static const std::vector<Case> cases = {
        {1, {"50+(20*技能等级)", Fa(50), "法术伤害", "2次"}},
        {2, {"50+(25*技能等级)", Fa(55), "生命值"}},
        {3, {"90+(20*技能等级)", Fa(70), "冰冻伤害", "(20%[冻伤]层数)"}},
        {19, {"50+(15*技能等级)", Shiying(60), "光明伤害", "1[圣光]"}},
        {20, {"40+(12*技能等级)", Gong(100), "物理伤害", "1[圣光]"}},
        {21,
         {"50+(20*技能等级)", Fa(65), "法术伤害", "(200%[燃烧]层数)的火焰伤害", "(20%[燃烧]层数)的[熔化]"}},
        {23, {"25+(15*技能等级)", Lan("3%最大法力值"), "法力值"}},
        {24, {"前排和中排", "80+(20*技能等级)", Fa(100), "法术伤害", "暴击率提升25%"}},
        {26, {"160+(45*技能等级)", Fa(120), "法术伤害", "(目标6%当前生命值)", Fa(600), "免疫百分比伤害"}},
        {28, {Lan("15%当前法力值"), "15+(5*技能等级)", Fa(10), "[200%消耗值]的法术伤害"}},
        {31, {Lan("20%最大法力值"), "[白魔女]", "[黑魔女]", "不结束回合"}},
        {32, {"60+(15*技能等级)", Fa(60), "黑暗伤害", "50%的生命值"}},
        {33, {Sheng("50%当前生命值"), "等量的真实伤害", Fa(30) + "的[再生]", Fa(30) + "的[怒火]"}},
        {34,
         {"50+(15*技能等级)", Gong(70), "物理伤害", "1层[圣光]", "(50%该伤害)的光明伤害", "速度",
          "(50%该伤害)的雷电伤害"}},
        {35,
         {"5层[龙之力]", "[龙形态]", "100+(15*技能等级)的攻击力", "30+(5*技能等级)的防御",
          "30+(5*技能等级)的法术抗性", "不结束回合"}},
        {36,
         {"(25*技能等级)+" + Gong(100) + "的物理伤害", "(10*技能等级)+" + Gong(20) + "的[流血]", "1[伤痕]",
          "1[龙之力]", "3层[龙之力]", "所有敌人", "(100*技能等级)", Sheng("5%最大生命值"), "火焰伤害",
          "真实伤害", "(30*技能等级)+" + Gong(35) + "的[燃烧]", "[熔化]"}},
        {37, {"10+" + Lan("1%最大法力值"), Gong(15)}},
        {43,
         {"10+(3*技能等级)的攻击力", "2[龙之力]", "所有敌人", "(10*技能等级)+" + Gong(50), "物理伤害",
          "法术伤害", "10+(2*技能等级)的攻击力", "30%概率[眩晕]", "1回合"}},
        {50,
         {"50+(20*技能等级)", Fa(50), "法术伤害", "[白魔女]", "(30%该伤害)的光明伤害", "[黑魔女]",
          "(30%该伤害)的黑暗伤害"}},
        {51, {"[黑魔女]", "60+(30*技能等级)", Fa(70), "黑暗伤害"}},
        {52, {"[白魔女]", "40+(15*技能等级)", Fa(40), "生命值", "护盾", "4回合"}},
        {53, {"所有敌人", "300+(150*技能等级)", Fa(800), "法术伤害", "50[伤害下降]", "5回合"}},
        {54, {"60+(15*技能等级)", Fa(60), "护盾", "5回合"}},
        {56,
         {Fa(70) + "的[法术攻击]", "15+(3*技能等级)的法术强度", "5+(1*技能等级)的法术穿透", "5%伤害增幅"}},
        {57,
         {Sheng("20%当前生命值"), "等量的生命值", "[生命回流]", "3回合", "10%", Sheng("100%最大生命值"),
          Sheng("25%最大生命值"), Sheng("50%当前生命值")}},
        {61, {"40+(12*技能等级)", Fa(40), "护盾", "4回合", "1[圣光]"}},
        {62, {"40+(15*技能等级)", Shiying(60), "光明伤害", "4层", "[圣光]", "50%"}},
        {64, {"后排", "50+(20*技能等级)", Fa(70), "光明伤害"}},
        {79,
         {"所有敌人", "100+(30*技能等级)", Fa(120), "火焰伤害", "20+(20*技能等级)+" + Fa(40) + "的[燃烧]"}},
        {87, {"60+(20*技能等级)", Gong(60), "(50%防御)", "护盾", "4回合"}},
        {88, {"75+(20*技能等级)", Fa(55), "冰冻伤害", "(20*技能等级)+" + Fa(35) + "的[冻伤]"}},
        {89, {"50+(20*技能等级)", Fa(55), "冰冻伤害", "(100%[冻伤]层数)的真实伤害", "[脆弱]"}},
        {90,
         {"所有敌人", "70+(20*技能等级)", Fa(50), "冰冻伤害", "(20*技能等级)+" + Fa(80) + "的[冻伤]",
          "30[伤害下降]", "2回合"}},
        {91, {"60+(20*技能等级)", Sheng("10%最大生命值"), "护盾", "4回合"}},
        {92, {Lan("15%当前法力值"), "30+(15*技能等级)+[200%消耗值]的护盾", "4回合", Lan("25%最大法力值")}},
        {94,
         {"[黑魔女]", "1瓶", "生命药水(小)", "生命药水(大)", "法力药水(小)", "法力药水(大)", "生命药水(极)",
          "法力药水(极)", "冷却"}},
        {97,
         {"前排和中排", "50+(25*技能等级)", Fa(75), "火焰伤害", "暴击率提升20%", "暴击伤害提升100%",
          "20+(10*技能等级)+" + Fa(20) + "的[熔化]"}},
        {98,
         {"前排和中排", "50+(15*技能等级)", Fa(85), "雷电伤害", "机械",
          "20+(10*技能等级)+" + Fa(40) + "的[电疗]"}},
        {99, {"所有敌人", "45+(20*技能等级)", Fa(100), "黑暗伤害", "[诅咒]", "2回合"}},
        {106, {"60+(20*技能等级)", Gong(80), "中毒伤害", "(10*技能等级)+" + Gong(30) + "的[中毒]"}},
        {108, {"20+(30*技能等级)+" + Fa(50) + "的[脆弱]", "1[强效脆弱]"}},
        {112, {"所有敌人", "(15*技能等级)的防御和法术抗性"}},
        {114, {"(300%[中毒]层数)的中毒伤害"}},
        {117, {"30+(15*技能等级)", Fa(70), "雷电伤害", "附加" + Fa(30) + "的[电疗]"}},
        {120, {"(40*技能等级)的真实伤害", "(100%[电疗]层数)的真实伤害"}},
        {134, {"火焰伤害", "(3*技能等级)的热能", "(5%当前热能)", "10%", "持续伤害", "1%"}},
        {135, {"热能", "0.005%伤害增幅"}},
        {149, {"(10%防御)的生命值", "黑暗伤害", "15%"}},
        {170, {Lan("5%最大法力值"), "所有敌人", "[50%消耗值]的[冻伤]", "1[寒霜]"}},
    };
    return cases;
}

TEST(JinengmiaoshuTest, EachDescriptionNamesTheFiguresOfItsEffect) {
    const engine::OrderedMap<int32_t, Jineng> cat = Jinengbiao::Jianli();
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.id);
        const Jineng* row = cat.Find(c.id);
        // Fatal: a missing row ends the whole test, so later cases go unchecked, while the EXPECT
        // lines below let the loop go on.
        ASSERT_NE(row, nullptr);
        const std::string& m = row->Miaoshu;
        ASSERT_FALSE(m.empty());
        for (const std::string& yao : c.yao) EXPECT_NE(m.find(yao), std::string::npos) << yao;
        EXPECT_TRUE(Biaoqianchengdui(m)) << m;
        // Catches doubled, leading and trailing line breaks, since Hang keeps empty pieces.
        for (const std::string& h : Hang(m)) EXPECT_FALSE(h.empty()) << m;
        // The level always comes as "(k*技能等级)".
        for (std::size_t at = m.find("技能等级"); at != std::string::npos; at = m.find("技能等级", at + 1)) {
            // The offset is the term's length in bytes, matching what find returns. If the text
            // ends right after the term, compare sees an empty piece and the check fails.
            EXPECT_EQ(m.compare(at + std::string("技能等级").size(), 1, ")"), 0) << m;
            EXPECT_EQ(m.compare(at - 1, 1, "*"), 0) << m;
        }
    }
}

// A toggle says so first; a row that grows an attribute per level says by how much last,
// with the amount its catalogue row gives; no other row claims either.
TEST(JinengmiaoshuTest, TogglesAndPerLevelGainsFrameTheDescription) {
    const engine::OrderedMap<int32_t, Jineng> cat = Jinengbiao::Jianli();
    struct Chengzhang {
        int32_t id;
        shuxingleixing leixing;
        int64_t shuzhi;
        std::string hang;
    };
    // The amount stands twice, as a number for the row's field and inside the sentence: 100 goes
    // with "(100*属性成长率)". Change both together.
    const std::vector<Chengzhang> chengzhang = {
        {23, shuxingleixing::Mp, 100, "每次升级该技能本次游戏提升(100*属性成长率)最大法力值"},
        {28, shuxingleixing::Mph, 4, "每次升级该技能本次游戏提升(4*属性成长率)法力恢复"},
        {57, shuxingleixing::Hp, 150, "每次升级该技能本次游戏提升(150*属性成长率)最大生命值"},
    };
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.id);
        const Jineng& row = *cat.Find(c.id);
        const std::vector<std::string> hang = Hang(row.Miaoshu);
        // The toggles among the ids of Cases(); a toggle added to that table must be added here
        // too, or both checks below fail.
        const bool kaiguan = c.id == 37 || c.id == 134 || c.id == 149 || c.id == 170;
        EXPECT_EQ(row.Jihuojineng == Jihuoxingjineng::Guanbi, kaiguan);
        EXPECT_EQ(hang.front() == "[激活技能]", kaiguan) << row.Miaoshu;
        // Starting at 1 passes over the tag that opens a toggle's text, so a repeated one is still
        // found.
        EXPECT_EQ(row.Miaoshu.find("[激活技能]", 1), std::string::npos) << row.Miaoshu;

        const Chengzhang* z = nullptr;
        for (const Chengzhang& g : chengzhang) {
            if (g.id == c.id) z = &g;
        }
        // Without an entry in chengzhang the row must neither hold a gain nor mention the growth
        // rate.
        if (z == nullptr) {
            EXPECT_TRUE(row.Zengjiashuxingzhonglei.empty());
            EXPECT_EQ(row.Miaoshu.find("属性成长率"), std::string::npos) << row.Miaoshu;
            continue;
        }
        // Fatal because the next lines read element 0.
        ASSERT_EQ(row.Zengjiashuxingzhonglei.size(), 1u);
        EXPECT_EQ(row.Zengjiashuxingzhonglei[0].Leixing, z->leixing);
        EXPECT_EQ(row.Zengjiashuxingzhonglei[0].Shuzhi, z->shuzhi);
        EXPECT_EQ(hang.back(), z->hang);
        // First and last occurrence being the same means the growth rate is named once; the line
        // above already requires that it is there.
        EXPECT_EQ(row.Miaoshu.find("属性成长率"), row.Miaoshu.rfind("属性成长率")) << row.Miaoshu;
    }
}

TEST(JinengmiaoshuTest, TheQuotedDescriptionsStayAsWritten) {
    const engine::OrderedMap<int32_t, Jineng> cat = Jinengbiao::Jianli();
    // Adjacent literals join into one string, so a line of the description ends only at a written
    // \n.
    EXPECT_EQ(cat.Find(0)->Miaoshu,
              "对目标造成90+(20*技能等级)+<color=#0066FF>(75%法术强度)</color>的火焰伤害\n"
              "附加(12*技能等级)+<color=#0066FF>(20%法术强度)</color>的[燃烧]");
    EXPECT_EQ(
        cat.Find(25)->Miaoshu,
        "[激活技能]\n激活后每次普通攻击消耗<color=#3FA941>(3%当前生命值)</color>附加[200%消耗值]的物理伤害\n"
        "每次升级该技能本次游戏提升(4*属性成长率)生命恢复");
    EXPECT_EQ(cat.Find(109)->Miaoshu, "获得10+(10*技能等级)+<color=#0066FF>(10%法术强度)</color>的[治愈]");
    // The amounts here carry no colour tags, and the two last literals form a single line,
    // "...的攻击力和(15*技能等级)的生命值".
    EXPECT_EQ(cat.Find(186)->Miaoshu,
              "[激活技能]\n激活时,每次战斗结束损失(25%最大生命值)的生命,永久提升(1*技能等级)的攻击力和"
              "(15*技能等级)的生命值");
}

}  // namespace
