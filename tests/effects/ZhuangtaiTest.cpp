/*
 * Pins down how a status record (Zhuangtai) is built, copied and saved, and does the same for the
 * small rule record EwaibiandongZhuangtai. Most comparisons go through engine::Json::ToText, so
 * two records count as equal when their saved text matches. That text leaves out Gongjizhe, the
 * link to whoever applied the status, so the tests check the link separately through lock() or
 * expired(). Each test declares an engine::Context before it builds a record, which means the
 * context is destroyed after the records.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/Shuxing.h"
#include "effects/EwaibiandongZhuangtai.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Context.h"
#include "engine/Json.h"

namespace {

TEST(ZhuangtaiTest, CreatorsConstructorLeavesEveryRuleToTheCatalogue) {
    engine::Context ctx;
    // With only an id and a magnitude given, the remaining arguments take their defaults: mostly
    // the Moren enumerators, with both checked flags true.
    const Zhuangtai z(Zhuangtaiid::Zhongdu, 10);
    EXPECT_EQ(z.Id, Zhuangtaiid::Zhongdu);
    EXPECT_EQ(z.Mag, 10);
    EXPECT_TRUE(z.Chixu);
    EXPECT_TRUE(z.Kequsan);
    EXPECT_EQ(z.Yongjiu, Zhuangtaiyongjiu::Moren);
    EXPECT_EQ(z.Zhuangtaidiejia, Zhuangtaidiejia::Moren);
    EXPECT_EQ(z.Zhengfubuff, Zhengfubuff::Moren);
    EXPECT_EQ(z.Wenbenxianshi, Wenbenxianshi::Moren);
    // The damage type differs from the enums above: its default is Wushuxing, not Moren.
    EXPECT_EQ(z.Shanghaileixing, Shanghaileixing::Wushuxing);
    // An omitted trigger list becomes one Moren entry rather than an empty list. Code that tests
    // for "nothing specified" must therefore look for that entry, because empty() would be false.
    EXPECT_EQ(z.Zhuangtaichufa, std::vector<Chufa>{Chufa::Moren});
    EXPECT_EQ(z.Zhuangtaiqingchufangshi,
              std::vector<Zhuangtaiqingchufangshi>{Zhuangtaiqingchufangshi::Moren});
    EXPECT_TRUE(z.Biandongshuju.empty());
    EXPECT_TRUE(z.Biandongyuansu.empty());

    // Lists that are given are kept as given, an empty one included.
    const Zhuangtai given(Zhuangtaiid::Dongshang, 0, 3, false, Zhuangtaiyongjiu::Chixu, false, "", "",
                          Zhuangtaidiejia::Time, 0, 0, 0, true, false, Zhengfubuff::Fumianbuff,
                          Wenbenxianshi::Time, Shanghaileixing::Du, false,
                          std::vector<Chufa>{Chufa::Xingdongjieshu}, std::vector<Zhuangtaiqingchufangshi>{});
    EXPECT_EQ(given.Zhuangtaichufa, std::vector<Chufa>{Chufa::Xingdongjieshu});
    // An explicitly empty list must not be replaced by the {Moren} default, since the two are
    // different values: no entries at all against one Moren entry.
    EXPECT_TRUE(given.Zhuangtaiqingchufangshi.empty());

    // The empty constructor is the zero record a saved status is read into.
    const Zhuangtai empty;
    // Opposite of the two-argument form, where Chixu and Kequsan start true and both lists hold
    // Moren. Changing a default in one constructor must not leak into the other.
    EXPECT_FALSE(empty.Chixu);
    EXPECT_FALSE(empty.Kequsan);
    EXPECT_TRUE(empty.Zhuangtaichufa.empty());
    EXPECT_TRUE(empty.Zhuangtaiqingchufangshi.empty());
}

// The named form builds what the positional constructor builds: with nothing named, its
// defaults; with every field named, each value in its own member.
TEST(ZhuangtaiTest, NamedFormMatchesThePositionalConstructor) {
    engine::Context ctx;
    // The explicit 0 matters: Zhuangtai() would pick the empty constructor, whose false flags and
    // empty lists give a different record from the positional defaults.
    EXPECT_EQ(engine::Json::ToText(Zhuangtai(Zhuangtaicanshu{})), engine::Json::ToText(Zhuangtai(0)));

    // Held in a local for the whole test so that lock() can still return it in the last check of
    // the loop.
    auto source = std::make_shared<Shuxing>();
    const std::vector<Biandongshuju> shuju = {Biandongshuju(shuxingleixing::Atk, 10, 0.5f, 1, false)};
    const std::vector<Biandongyuansu> yuansu = {
        Biandongyuansu(Shanghaileixing::Huo, Shuxingyuansu::Leixing::Chuantou, 5, 0.25f, 1)};
    // One flag at a time, every other value distinct from its default and from the others.
    for (std::size_t k = 0; k < 5; ++k) {
        std::array<bool, 5> b{};
        b[k] = true;
        // Designated initializers must follow the declaration order of Zhuangtaicanshu, so
        // reordering its members stops this from compiling.
        const Zhuangtai named(Zhuangtaicanshu{.id = Zhuangtaiid::Busi,
                                              .mag = 11,
                                              .time = 12,
                                              .chixu = b[0],
                                              .yongjiu = Zhuangtaiyongjiu::Chixu,
                                              .buxianshiwenben = b[1],
                                              .name = "名",
                                              .miaoshu = "述",
                                              .zhuangtaidiejia = Zhuangtaidiejia::Time,
                                              .shengxiaoshuzhi = 13,
                                              .teshuzhi2 = 14,
                                              .teshuzhi3 = 15,
                                              .kequsan = b[2],
                                              .biaojiqusan = b[3],
                                              .zhengfubuff = Zhengfubuff::Fumianbuff,
                                              .wenbenxianshi = Wenbenxianshi::Time,
                                              .shanghaileixing = Shanghaileixing::Du,
                                              .qingchu = b[4],
                                              .zhuangtaichufa = {Chufa::Gongji},
                                              .zhuangtaiqingchufangshi = {Zhuangtaiqingchufangshi::Wu},
                                              .biandongshuju = shuju,
                                              .biandongyuansu = yuansu,
                                              .maxmag = 16,
                                              .maxtime = 17,
                                              .gongjizhe = source,
                                              .baoliucengshu = 18});
        const Zhuangtai positional(Zhuangtaiid::Busi, 11, 12, b[0], Zhuangtaiyongjiu::Chixu, b[1], "名", "述",
                                   Zhuangtaidiejia::Time, 13, 14, 15, b[2], b[3], Zhengfubuff::Fumianbuff,
                                   Wenbenxianshi::Time, Shanghaileixing::Du, b[4],
                                   std::vector<Chufa>{Chufa::Gongji},
                                   std::vector<Zhuangtaiqingchufangshi>{Zhuangtaiqingchufangshi::Wu}, shuju,
                                   yuansu, 16, 17, source, 18);
        EXPECT_EQ(engine::Json::ToText(named), engine::Json::ToText(positional)) << "flag " << k;
        // The text comparison cannot see the source, so it needs its own check.
        EXPECT_EQ(named.Gongjizhe.lock(), source);
    }
}

TEST(ZhuangtaiTest, FuzhiDropsTheSourceWhileTheListCopyKeepsIt) {
    engine::Context ctx;
    auto source = std::make_shared<Shuxing>();
    Zhuangtai z(Zhuangtaicanshu{.id = Zhuangtaiid::Liuxue, .mag = 5, .time = 2});
    // The local source stays alive through the test, so an expired link in the copy can only mean
    // that Fuzhi dropped it, not that the object died.
    z.Gongjizhe = source;
    z.Biandongshuju.emplace_back(shuxingleixing::Atk, 10, 0.5f, 1, false);

    const Zhuangtai copy = z.Fuzhi();
    EXPECT_TRUE(copy.Gongjizhe.expired());
    // The texts still match although the links differ, because the source is never written. The
    // filled Biandongshuju makes this cover a nested list too.
    EXPECT_EQ(engine::Json::ToText(copy), engine::Json::ToText(z));

    // Walking a snapshot of a unit's statuses must still know who applied each one.
    const std::vector<Zhuangtai> snapshot = {z};
    // Building the vector uses the ordinary copy constructor, which keeps the link. Replacing such
    // a copy with Fuzhi would lose the source.
    EXPECT_EQ(snapshot[0].Gongjizhe.lock(), source);
}

TEST(ZhuangtaiTest, JsonWritesTheSavedFieldsInOrderWithoutTheSource) {
    engine::Context ctx;
    Zhuangtai z(Zhuangtaicanshu{.id = Zhuangtaiid::Busi, .mag = 3, .time = 1});
    z.Gongjizhe = std::make_shared<Shuxing>();
    z.Biandongyuansu.emplace_back(Shanghaileixing::Huo, Shuxingyuansu::Leixing::Chuantou, 5, 0.25f, 1);
    const std::string text = engine::Json::ToText(z);
    // ordered_json keeps keys in the order they appear in the text; plain nlohmann::json would
    // sort them by name and make the order check meaningless.
    const auto json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    // The saved order is not the constructor's: Name comes first and Id fifth. Comparing whole
    // vectors means an added, missing or moved key fails, and a written Gongjizhe would count as
    // added.
    const std::vector<std::string> expected = {"Name",
                                               "Mag",
                                               "Time",
                                               "Chixu",
                                               "Id",
                                               "Yongjiu",
                                               "Buxianshiwenben",
                                               "Miaoshu",
                                               "Zhuangtaidiejia",
                                               "Shengxiaoshuzhi",
                                               "Teshuzhi2",
                                               "Teshuzhi3",
                                               "Kequsan",
                                               "Biaojiqusan",
                                               "Zhengfubuff",
                                               "Wenbenxianshi",
                                               "Shanghaileixing",
                                               "Qingchu",
                                               "Zhuangtaichufa",
                                               "Zhuangtaiqingchufangshi",
                                               "Biandongshuju",
                                               "Biandongyuansu",
                                               "MaxMag",
                                               "MaxTime",
                                               "Baoliucengshu"};
    EXPECT_EQ(keys, expected);

    const std::optional<Zhuangtai> back = engine::Json::FromText<Zhuangtai>(text);
    // ASSERT ends the test here when parsing fails, so the dereferences below never touch an empty
    // optional.
    ASSERT_TRUE(back.has_value());
    // Writing the parsed record again must give identical text, so no saved value may be lost or
    // altered on the way through.
    EXPECT_EQ(engine::Json::ToText(*back), text);
    EXPECT_TRUE(back->Gongjizhe.expired());
}

TEST(ZhuangtaiTest, EwaibiandongZhuangtaiCopiesAllSixFields) {
    engine::Context ctx;
    const EwaibiandongZhuangtai rule(Zhuangtaiid::Dongshang, 1, 3, 4, 5, 1.0f);
    EXPECT_EQ(rule.Fuzhi(), rule);
    // The exact text also fixes the number format: the id is written as its number, 2 for
    // Dongshang, and the float 1.0f as 1 without a decimal part.
    EXPECT_EQ(
        engine::Json::ToText(rule),
        R"({"Id":2,"Cengshubiandong":1,"Baoliucengshu":3,"Chushicengshu":4,"ChushiTime":5,"Cengshubeilv":1})");
    // Given only an id, the other five fields are zero.
    const EwaibiandongZhuangtai defaults(Zhuangtaiid::Shengguang);
    EXPECT_EQ(defaults, EwaibiandongZhuangtai(Zhuangtaiid::Shengguang, 0, 0, 0, 0, 0.0f));
}

}  // namespace
