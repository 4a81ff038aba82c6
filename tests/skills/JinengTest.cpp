/*
 * Tests the skill record Jineng: how it is built, copied, moved, and turned into JSON text and
 * back. Two builders fill a record with the same values, one through the long positional
 * constructor and one through the named parameter struct, and both take an array of 22 flags in
 * one shared order. A table of member pointers in that order lets loops check each flag against
 * its index. Many tests compare whole records by their saved text, so Beidongchufazhong and the
 * button link, which the text leaves out, get checks of their own.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Json.h"
#include "skills/Jineng.h"

namespace {

// The battle button type is not needed to test the link: a handle that aliases some
// other owner stands in for one (it is never dereferenced).
std::shared_ptr<Jinenganniu> FakeButton(const std::shared_ptr<int>& owner) {
    // The aliasing constructor shares the control block of owner but stores another pointer, so
    // the handle counts as alive for as long as the int does. The cast needs no complete
    // Jinenganniu type, and the int address only serves as an identity to compare.
    return std::shared_ptr<Jinenganniu>(owner, reinterpret_cast<Jinenganniu*>(owner.get()));
}

// Length of both the flag arrays and the member pointer table; index k means the same flag in
// each, so a new boolean parameter has to be added to the two builders and the table together.
constexpr size_t kBoolCount = 22;

// Calls the field constructor with a distinct value for every number and the given
// flags for its 22 boolean parameters, in parameter order.
Jineng BuildWith(const std::array<bool, kBoolCount>& b) {
    // Most numbers run from 11 to 24, so a value that lands in the wrong field shows up as a
    // mismatch. The place of 22 is taken by -1 for zhuanshujineng, because any owner value used in
    // the exclusive skill test, even 0, makes the constructor replace the Yicixing passed here
    // with Bukechouqu.
    return Jineng(
        9, "名字", "描述", /*mpxh=*/11, Jinengzhudongbeidong::Zhudongbeidong,
        std::vector<Shuxingzengjia>{{shuxingleixing::Atk, 3, 0.0f}}, /*gongjicishu=*/12, b[0], b[1], b[2],
        b[3], /*dqcd=*/13, /*level=*/14, /*cd=*/15, /*zhudongxishu1=*/16, /*beidongxishu1=*/17,
        /*baoliuzhudongxishu=*/18, /*baoliubeidongxishu=*/19, Jihuoxingjineng::Jihuo, /*jieduan=*/20,
        /*juwaishengji=*/21, /*zhuanshujineng=*/-1, /*dengjishangxian=*/23, b[4], b[5],
        std::vector<Gongjimubiao>{Gongjimubiao::Houpai},
        std::vector<Shanghaileixing>{Shanghaileixing::Du, Shanghaileixing::Bing},
        std::vector<Chufa>{Chufa::Jisha}, /*shengxiaoshuzhi=*/24, /*shengxiaobaifenbi=*/0.25f, b[6], b[7],
        b[8], Jinengchouqufangshi::Yicixing, b[9], b[10], std::vector<Shijieleixing>{Shijieleixing::Mojie},
        std::vector<Jinengleixing>{Jinengleixing::Teshujineng},
        /*chongnengbaifenbi=*/0.5f, b[11], Zidanmeiju::Nengliang, {}, b[12], b[13], b[14], b[15], b[16],
        b[17], b[18], b[19], b[20], b[21]);
}

// The same values through the named form, field by field.
Jineng BuildNamedWith(const std::array<bool, kBoolCount>& b) {
    // Designated initializers must follow the declaration order of Jinengcanshu, which differs
    // from the positional order: cd comes fourth here and miaoshu last. The b indexes still have
    // to match those in BuildWith, or the comparison of the two forms breaks.
    return Jineng(Jinengcanshu{.id = 9,
                               .name = "名字",
                               .mpxh = 11,
                               .cd = 15,
                               .beidong = Jinengzhudongbeidong::Zhudongbeidong,
                               .zengjiashuxingzhonglei = {{shuxingleixing::Atk, 3, 0.0f}},
                               .gongjicishu = 12,
                               .gongjixiaoguo = b[0],
                               .per = b[1],
                               .kechufabaoji = b[2],
                               .jinghua = b[3],
                               .dqcd = 13,
                               .level = 14,
                               .zhudongxishu1 = 16,
                               .beidongxishu1 = 17,
                               .baoliuzhudongxishu = 18,
                               .baoliubeidongxishu = 19,
                               .jihuojineng = Jihuoxingjineng::Jihuo,
                               .jieduan = 20,
                               .juwaishengji = 21,
                               .zhuanshujineng = -1,
                               .dengjishangxian = 23,
                               .beidongjisuanlengque = b[4],
                               .yichu = b[5],
                               .gongjimubiao = {Gongjimubiao::Houpai},
                               .shanghaileixing = {Shanghaileixing::Du, Shanghaileixing::Bing},
                               .chufa = {Chufa::Jisha},
                               .shengxiaoshuzhi = 24,
                               .shengxiaobaifenbi = 0.25f,
                               .zhudongbeidong = b[6],
                               .shengxiaozhong = b[7],
                               .kexuexi = b[8],
                               .jinengchouqufangshi = Jinengchouqufangshi::Yicixing,
                               .buketihuan = b[9],
                               .kongzhikeyong = b[10],
                               .kejianzaoshijie = {Shijieleixing::Mojie},
                               .jinengleixing = {Jinengleixing::Teshujineng},
                               .chongnengbaifenbi = 0.5f,
                               .xiaohaohp = b[11],
                               .xiaohaozidan = Zidanmeiju::Nengliang,
                               .zhandoujieshubaoliucd = b[12],
                               .baoliushengxiaozhong = b[13],
                               .beidongchufazhong = b[14],
                               .difangjineng = b[15],
                               .changyongjineng = b[16],
                               .tongyongjineng = b[17],
                               .teshutongyongjineng = b[18],
                               .tiaozhanyincang = b[19],
                               .kesuiji = b[20],
                               .bukeshengji = b[21],
                               .miaoshu = "描述"});
}

// The record's boolean fields in the order of the constructor's boolean parameters.
// Fields 31 and 32 are declared Shengxiaozhong, Zhudongbeidong but passed the other way.
const std::array<bool Jineng::*, kBoolCount> kBoolFieldsInParameterOrder = {
    &Jineng::Gongjixiaoguo,
    &Jineng::Per,
    &Jineng::Kechufabaoji,
    &Jineng::Jinghua,
    &Jineng::Beidongjisuanlengque,
    &Jineng::Yichu,
    &Jineng::Zhudongbeidong,
    &Jineng::Shengxiaozhong,
    &Jineng::Kexuexi,
    &Jineng::Buketihuan,
    &Jineng::Kongzhikeyong,
    &Jineng::XiaohaoHp,
    &Jineng::ZhandoujieshubaoliuCd,
    &Jineng::Baoliushengxiaozhong,
    &Jineng::Beidongchufazhong,
    &Jineng::Difangjineng,
    &Jineng::Changyongjineng,
    &Jineng::Tongyongjineng,
    &Jineng::Teshutongyongjineng,
    &Jineng::Tiaozhanyincang,
    &Jineng::Kesuiji,
    &Jineng::Bukeshengji,
};

// A learned skill carrying state in every run-time field.
Jineng LearnedSkill() {
    // With every flag true, a copy that lost one and fell back to false would differ from its
    // source. This includes Beidongchufazhong, whose loss the saved text could not show.
    std::array<bool, kBoolCount> flags{};
    flags.fill(true);
    // Later tests rely on the fixed values from BuildWith, such as Level 14, DQcd 13 and state
    // Jihuo, and on each list having at least one entry to edit.
    return BuildWith(flags);
}

// GoogleTest builds a new fixture object for each TEST_F, so no test sees state left in the
// fixture by another.
class JinengTest : public ::testing::Test {
protected:
    // Constructed before the test body starts and destroyed after it ends, so it outlives all
    // records that are local to a test.
    engine::Context ctx;
};

// Pins the value of each parameter that a caller may leave out. The record reader and the named
// form are compared with these same defaults further down, so a change here changes what sparse
// saves load as.
TEST_F(JinengTest, RequiredArgumentsOnlyGiveTheDefaults) {
    const Jineng j(42, "测试", "说明");
    EXPECT_EQ(j.Id, 42);
    EXPECT_EQ(j.Name, "测试");
    EXPECT_EQ(j.Miaoshu, "说明");
    EXPECT_EQ(j.Mpxh, 0);
    EXPECT_EQ(j.Beidong, Jinengzhudongbeidong::Moren);
    EXPECT_EQ(j.Gongjicishu, 1);
    EXPECT_EQ(j.Cd, 1);
    EXPECT_EQ(j.DQcd, 0);
    EXPECT_EQ(j.Level, 0);
    EXPECT_EQ(j.Jihuojineng, Jihuoxingjineng::Wu);
    EXPECT_EQ(j.Xiaohaozidan, Zidanmeiju::Wu);
    EXPECT_EQ(j.Jieduan, 0);
    // The unset value is -1 for this field and the next, not 0; for Zhuanshujineng, 0 already
    // counts as an owner.
    EXPECT_EQ(j.Juwaishengji, -1);
    EXPECT_EQ(j.Zhuanshujineng, -1);
    EXPECT_EQ(j.Dengjishangxian, 1000000);
    EXPECT_EQ(
        j.Zhudongxishu1 + j.Beidongxishu1 + j.BaoliuZhudongxishu + j.BaoliuBeidongxishu + j.Shengxiaoshuzhi,
        0);
    EXPECT_EQ(j.Shengxiaobaifenbi, 0.0f);
    EXPECT_EQ(j.Chongnengbaifenbi, 0.0f);
    EXPECT_EQ(j.Gongjimubiao, std::vector<Gongjimubiao>{Gongjimubiao::Qianpai});
    EXPECT_EQ(j.Shanghaileixing, std::vector<Shanghaileixing>{Shanghaileixing::Wuli});
    EXPECT_EQ(j.Chufa, std::vector<Chufa>{Chufa::Moren});
    EXPECT_EQ(j.Kejianzaoshijie, std::vector<Shijieleixing>{Shijieleixing::Yuanshishijie});
    EXPECT_EQ(j.Jinengleixing, std::vector<Jinengleixing>{Jinengleixing::Gongjijineng});
    EXPECT_TRUE(j.Zengjiashuxingzhonglei.empty());
    EXPECT_EQ(j.Jinengchouqufangshi, Jinengchouqufangshi::Kechouqu);
    // A weak link that was never set reports expired, so "no button yet" and "button gone" look
    // the same to a reader.
    EXPECT_TRUE(j.Jinenganniu.expired());
    // Three flags default to true, every other one to false.
    for (bool Jineng::*flag : kBoolFieldsInParameterOrder) {
        // Compares member pointers instead of indexes, so the expected set stays right if the
        // table is reordered.
        const bool expected =
            flag == &Jineng::Kexuexi || flag == &Jineng::Tongyongjineng || flag == &Jineng::Kesuiji;
        EXPECT_EQ(j.*flag, expected);
    }
}

// Comparing text covers all saved fields in one step, but says nothing about Beidongchufazhong or
// the button link, which are not part of the text.
TEST_F(JinengTest, DefaultRecordMatchesTheFieldConstructorDefaults) {
    // Saved skills are read into a default record, so missing members must come back as
    // the constructor's defaults (Juwaishengji -1, lists with their single default entry).
    EXPECT_EQ(engine::Json::ToText(Jineng()), engine::Json::ToText(Jineng(0, "", "")));
}

TEST_F(JinengTest, EveryParameterSetsTheFieldItNames) {
    // The empty braces make all 22 flags false, so this record only serves to check the numbers,
    // enums and lists. The flags follow in the loop below.
    const Jineng j = BuildWith({});
    EXPECT_EQ(j.Mpxh, 11);
    EXPECT_EQ(j.Beidong, Jinengzhudongbeidong::Zhudongbeidong);
    ASSERT_EQ(j.Zengjiashuxingzhonglei.size(), 1u);
    EXPECT_EQ(j.Zengjiashuxingzhonglei[0], (Shuxingzengjia{shuxingleixing::Atk, 3, 0.0f}));
    EXPECT_EQ(j.Gongjicishu, 12);
    EXPECT_EQ(j.DQcd, 13);
    EXPECT_EQ(j.Level, 14);
    EXPECT_EQ(j.Cd, 15);
    EXPECT_EQ(j.Zhudongxishu1, 16);
    EXPECT_EQ(j.Beidongxishu1, 17);
    EXPECT_EQ(j.BaoliuZhudongxishu, 18);
    EXPECT_EQ(j.BaoliuBeidongxishu, 19);
    EXPECT_EQ(j.Jihuojineng, Jihuoxingjineng::Jihuo);
    EXPECT_EQ(j.Jieduan, 20);
    EXPECT_EQ(j.Juwaishengji, 21);
    EXPECT_EQ(j.Zhuanshujineng, -1);
    EXPECT_EQ(j.Dengjishangxian, 23);
    EXPECT_EQ(j.Gongjimubiao, std::vector<Gongjimubiao>{Gongjimubiao::Houpai});
    EXPECT_EQ(j.Shanghaileixing, (std::vector<Shanghaileixing>{Shanghaileixing::Du, Shanghaileixing::Bing}));
    EXPECT_EQ(j.Chufa, std::vector<Chufa>{Chufa::Jisha});
    EXPECT_EQ(j.Shengxiaoshuzhi, 24);
    // 0.25 and 0.5 have exact binary forms, so plain equality is reliable for these floats.
    EXPECT_EQ(j.Shengxiaobaifenbi, 0.25f);
    EXPECT_EQ(j.Jinengchouqufangshi, Jinengchouqufangshi::Yicixing);
    EXPECT_EQ(j.Kejianzaoshijie, std::vector<Shijieleixing>{Shijieleixing::Mojie});
    EXPECT_EQ(j.Jinengleixing, std::vector<Jinengleixing>{Jinengleixing::Teshujineng});
    EXPECT_EQ(j.Chongnengbaifenbi, 0.5f);
    EXPECT_EQ(j.Xiaohaozidan, Zidanmeiju::Nengliang);

    // One flag at a time: exactly the field of that parameter turns true.
    for (size_t k = 0; k < kBoolCount; ++k) {
        // Value initialization sets all flags to false before one is switched on.
        std::array<bool, kBoolCount> flags{};
        flags[k] = true;
        const Jineng one = BuildWith(flags);
        for (size_t f = 0; f < kBoolCount; ++f) {
            // Each pass checks all 22 fields, so a swapped pair is caught as well as a lost flag.
            // For k = 6 only Zhudongbeidong may be true; if it were exchanged with its neighbour,
            // fields 6 and 7 would both fail.
            EXPECT_EQ(one.*kBoolFieldsInParameterOrder[f], f == k) << "parameter " << k << ", field " << f;
        }
    }
}

// The named form builds what the field constructor builds: with nothing named, its
// defaults; with every field named, each value in its own member.
TEST_F(JinengTest, NamedFormMatchesTheFieldConstructor) {
    // An empty parameter struct must equal a record built with id 0 and two empty strings, which
    // ties the defaults of the struct to those of the constructor.
    EXPECT_EQ(engine::Json::ToText(Jineng(Jinengcanshu{})), engine::Json::ToText(Jineng(0, "", "")));
    // Needs its own check, since the text comparison above would pass whatever this flag held.
    EXPECT_FALSE(Jineng(Jinengcanshu{}).Beidongchufazhong);
    for (size_t k = 0; k < kBoolCount; ++k) {
        std::array<bool, kBoolCount> flags{};
        flags[k] = true;
        const Jineng named = BuildNamedWith(flags);
        EXPECT_EQ(engine::Json::ToText(named), engine::Json::ToText(BuildWith(flags))) << "flag " << k;
        // The one flag that is not saved.
        EXPECT_EQ(named.Beidongchufazhong, k == 14) << "flag " << k;
    }
    auto owner = std::make_shared<int>(0);
    const std::shared_ptr<Jinenganniu> button = FakeButton(owner);
    // Passes only the link by name. The temporary record lives until the end of the full
    // expression, so its weak link can still be locked here.
    EXPECT_EQ(Jineng(Jinengcanshu{.jinenganniu = button}).Jinenganniu.lock(), button);
}

// The constructor overrides the draw mode it is given: whenever zhuanshujineng holds an owner, the
// stored mode becomes Bukechouqu, and only -1 lets the passed mode through.
TEST_F(JinengTest, ExclusiveSkillsAreNeverDrawn) {
    struct Case {
        int32_t zhuanshujineng;
        Jinengchouqufangshi passed;
        Jinengchouqufangshi stored;
    };
    // The rows sit on both sides of the boundary. Owner 0 with Jiesuohouchouqu is stored as
    // Bukechouqu, so a test for "greater than zero" would be wrong, while -1 with the same mode
    // keeps it.
    const Case cases[] = {
        {5, Jinengchouqufangshi::Kechouqu, Jinengchouqufangshi::Bukechouqu},
        {0, Jinengchouqufangshi::Jiesuohouchouqu, Jinengchouqufangshi::Bukechouqu},
        {19, Jinengchouqufangshi::Yicixing, Jinengchouqufangshi::Bukechouqu},
        {-1, Jinengchouqufangshi::Yicixing, Jinengchouqufangshi::Yicixing},
        {-1, Jinengchouqufangshi::Jiesuohouchouqu, Jinengchouqufangshi::Jiesuohouchouqu},
        {-1, Jinengchouqufangshi::Bukechouqu, Jinengchouqufangshi::Bukechouqu},
    };
    for (const Case& c : cases) {
        const Jineng j(Jinengcanshu{.id = 1,
                                    .name = "a",
                                    .beidong = Jinengzhudongbeidong::Zhudong,
                                    .zhuanshujineng = c.zhuanshujineng,
                                    .jinengchouqufangshi = c.passed,
                                    .miaoshu = "b"});
        EXPECT_EQ(j.Jinengchouqufangshi, c.stored) << "hero " << c.zhuanshujineng;
        // Only the draw mode is adjusted; the owner value itself is stored as passed.
        EXPECT_EQ(j.Zhuanshujineng, c.zhuanshujineng);
    }
}

TEST_F(JinengTest, GivenListsAreKeptEvenWhenEmpty) {
    // Naming a list as {} is different from not naming it. Leaving out chufa would give the one
    // entry Moren, but an explicit empty list must stay empty and not be replaced by the default.
    const Jineng j(Jinengcanshu{.id = 1,
                                .name = "a",
                                .beidong = Jinengzhudongbeidong::Beidong,
                                .gongjimubiao = {},
                                .shanghaileixing = {},
                                .chufa = {},
                                .kejianzaoshijie = {},
                                .jinengleixing = {},
                                .miaoshu = "b"});
    // An empty trigger list means "no trigger", which is not the same as [Moren].
    EXPECT_TRUE(j.Chufa.empty());
    EXPECT_TRUE(j.Gongjimubiao.empty());
    EXPECT_TRUE(j.Shanghaileixing.empty());
    EXPECT_TRUE(j.Kejianzaoshijie.empty());
    EXPECT_TRUE(j.Jinengleixing.empty());
}

TEST_F(JinengTest, CopyKeepsRunStateButNotTheButton) {
    auto owner = std::make_shared<int>(0);
    const std::shared_ptr<Jinenganniu> button = FakeButton(owner);
    Jineng learned = LearnedSkill();
    // The record holds only a weak link; the local variables button and owner keep its target
    // alive for the whole test.
    learned.Jinenganniu = button;

    const Jineng copy = learned.Fuzhi();
    // The target is still alive at this point, so expired can only mean that the copy never
    // received the link.
    EXPECT_TRUE(copy.Jinenganniu.expired());
    EXPECT_EQ(copy.Jinenganniu.lock(), nullptr);
    EXPECT_EQ(learned.Jinenganniu.lock(), button);
    // Every saved field, run-time state included, is copied; Beidongchufazhong (not
    // saved) is copied as well.
    EXPECT_EQ(engine::Json::ToText(copy), engine::Json::ToText(learned));
    EXPECT_TRUE(copy.Beidongchufazhong);
    EXPECT_EQ(copy.Level, 14);
    EXPECT_EQ(copy.DQcd, 13);
    EXPECT_EQ(copy.Jihuojineng, Jihuoxingjineng::Jihuo);

    // Assigning is copying too: the target ends with no button, even one it had before.
    Jineng assigned(3, "x", "y");
    // Given a live button first, so that the check below proves assignment clears an existing link
    // and does not merely skip the field.
    assigned.Jinenganniu = button;
    assigned = learned;
    EXPECT_TRUE(assigned.Jinenganniu.expired());
    EXPECT_EQ(assigned.Id, learned.Id);

    // Moving relocates the same skill, so the link goes with it.
    Jineng moved = std::move(learned);
    // The move takes over the link that copying drops. It comes last because learned must not be
    // relied on once it has been moved from.
    EXPECT_EQ(moved.Jinenganniu.lock(), button);
}

TEST_F(JinengTest, CopiesOwnTheirLists) {
    Jineng original = LearnedSkill();
    // A text snapshot taken before the edits; any list shared with the copy would change what the
    // original prints afterwards.
    const std::string before = engine::Json::ToText(original);

    Jineng copy = original.Fuzhi();
    copy.Gongjimubiao.push_back(Gongjimubiao::Quanti);
    copy.Shanghaileixing.clear();
    copy.Chufa.push_back(Chufa::Siwang);
    // Writing to index 0 is valid because BuildWith puts one entry in this list. The edits mix
    // appending, clearing and overwriting, and between them touch all six lists.
    copy.Kejianzaoshijie[0] = Shijieleixing::Shenjie;
    copy.Jinengleixing.push_back(Jinengleixing::Zengyijineng);
    // Changes a member inside an element, which shows that the entries themselves are separate and
    // not just the containers.
    copy.Zengjiashuxingzhonglei[0].Shuzhi = 999;
    EXPECT_EQ(engine::Json::ToText(original), before);

    // And the reverse: changing the original leaves an earlier copy alone.
    const Jineng second = original.Fuzhi();
    // Taken after the copy and before the original is edited again, so it is the state that must
    // survive those edits.
    const std::string secondBefore = engine::Json::ToText(second);
    original.Gongjimubiao.push_back(Gongjimubiao::Suoyou);
    original.Zengjiashuxingzhonglei.clear();
    EXPECT_EQ(engine::Json::ToText(second), secondBefore);
}

TEST_F(JinengTest, SavedFormListsTheSavedFieldsInDeclarationOrder) {
    auto owner = std::make_shared<int>(0);
    const auto button = FakeButton(owner);
    Jineng j = LearnedSkill();
    // A live link is set so that its absence from the keys shows the field is left out of the
    // saved form, not that it happened to be empty.
    j.Jinenganniu = button;

    // The ordered variant keeps keys as they appear in the text; the default nlohmann object type
    // sorts them by name and would hide a change of order.
    const auto parsed = nlohmann::ordered_json::parse(engine::Json::ToText(j));
    std::vector<std::string> keys;
    for (const auto& item : parsed.items()) keys.push_back(item.key());
    const std::vector<std::string> expected = {"Name",
                                               "Miaoshu",
                                               "Id",
                                               "Cd",
                                               "DQcd",
                                               "Mpxh",
                                               "Level",
                                               "Gongjicishu",
                                               "Gongjixiaoguo",
                                               "Per",
                                               "Kechufabaoji",
                                               "Beidong",
                                               "Zengjiashuxingzhonglei",
                                               "Jinghua",
                                               "Zhudongxishu1",
                                               "Beidongxishu1",
                                               "BaoliuZhudongxishu",
                                               "BaoliuBeidongxishu",
                                               "Jihuojineng",
                                               "Jieduan",
                                               "Juwaishengji",
                                               "Zhuanshujineng",
                                               "Dengjishangxian",
                                               "Beidongjisuanlengque",
                                               "Yichu",
                                               "Gongjimubiao",
                                               "Shanghaileixing",
                                               "Chufa",
                                               "Shengxiaoshuzhi",
                                               "Shengxiaobaifenbi",
                                               "Shengxiaozhong",
                                               "Zhudongbeidong",
                                               "Kexuexi",
                                               "Jinengchouqufangshi",
                                               "Buketihuan",
                                               "Kongzhikeyong",
                                               "Kejianzaoshijie",
                                               "Jinengleixing",
                                               "Chongnengbaifenbi",
                                               "XiaohaoHp",
                                               "Xiaohaozidan",
                                               "ZhandoujieshubaoliuCd",
                                               "Baoliushengxiaozhong",
                                               "Difangjineng",
                                               "Changyongjineng",
                                               "Tongyongjineng",
                                               "Teshutongyongjineng",
                                               "Tiaozhanyincang",
                                               "Kesuiji",
                                               "Bukeshengji"};
    // Comparing the whole vectors fails on a missing, additional or moved key. Adding a saved
    // field to the record therefore means adding its name at the matching place in this list.
    EXPECT_EQ(keys, expected);

    // Enums as integers, lists as arrays, gains as objects with their three members.
    EXPECT_EQ(parsed["Beidong"], 3);
    EXPECT_EQ(parsed["Jihuojineng"], 2);
    EXPECT_EQ(parsed["Xiaohaozidan"], 3);
    EXPECT_EQ(parsed["Jinengchouqufangshi"], 2);
    // Du is 6 and Bing is 5, so the larger number comes first: the list keeps its own order and is
    // not sorted.
    EXPECT_EQ(parsed["Shanghaileixing"], (nlohmann::ordered_json::array({6, 5})));
    // The first 3 is the number of Atk and the second is the amount. The percentage 0.0f is
    // written as a bare 0, without a decimal part.
    EXPECT_EQ(parsed["Zengjiashuxingzhonglei"].dump(), R"([{"Leixing":3,"Shuzhi":3,"Baifenbi":0}])");
}

TEST_F(JinengTest, SavedSkillReadsBackWithoutTheUnsavedFields) {
    auto owner = std::make_shared<int>(0);
    Jineng j = LearnedSkill();
    // The temporary handle ends with this statement, but owner shares the same control block and
    // keeps the weak link alive.
    j.Jinenganniu = FakeButton(owner);
    // Unlike the 0.0f in the first entry, 0.01f has no exact binary form, so this entry checks
    // that the text carries enough digits to restore the same float.
    j.Zengjiashuxingzhonglei.push_back({shuxingleixing::Per, 0, 0.01f});

    const std::string text = engine::Json::ToText(j);
    const std::optional<Jineng> back = engine::Json::FromText<Jineng>(text);
    // Stops the test if parsing failed, because the lines below dereference the optional.
    ASSERT_TRUE(back.has_value());
    // Writing the restored record must give the identical text. Equal text cannot reveal the two
    // unsaved fields, so they are checked next.
    EXPECT_EQ(engine::Json::ToText(*back), text);
    // It was true in the source record; reading starts from a default record and finds no such
    // key, so it comes back false.
    EXPECT_FALSE(back->Beidongchufazhong);
    EXPECT_TRUE(back->Jinenganniu.expired());
    ASSERT_EQ(back->Zengjiashuxingzhonglei.size(), 2u);
    EXPECT_EQ(back->Zengjiashuxingzhonglei[1], (Shuxingzengjia{shuxingleixing::Per, 0, 0.01f}));

    // A saved skill that lacks members keeps the defaults for them; in particular it
    // has not passed through a run pool (Juwaishengji -1) and keeps its default lists.
    const std::optional<Jineng> sparse =
        engine::Json::FromText<Jineng>(R"({"Id":5,"Name":"重击","Level":3})");
    ASSERT_TRUE(sparse.has_value());
    EXPECT_EQ(sparse->Id, 5);
    EXPECT_EQ(sparse->Level, 3);
    // Reading must not turn an absent number into 0, since -1 is the value that marks this field
    // as unset.
    EXPECT_EQ(sparse->Juwaishengji, -1);
    // An absent list keeps its default entry, whereas a list given as empty to the constructor
    // stays empty.
    EXPECT_EQ(sparse->Chufa, std::vector<Chufa>{Chufa::Moren});
    EXPECT_EQ(sparse->Gongjimubiao, std::vector<Gongjimubiao>{Gongjimubiao::Qianpai});
}

}  // namespace
