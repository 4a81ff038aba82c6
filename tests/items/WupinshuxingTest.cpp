/*
 * Checks the item record by itself: what its constructor fills in when lists and formula are left
 * out, what a copy shares with its source, and what its saved JSON form holds. The catalogue
 * supplies rows, the tests change copies of them, and engine::Json turns one into text and back.
 * The damage formula is the special member: copies carry it along, saved text leaves it out, and a
 * record read back works with no formula until it is given one again.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Zidan.h"
#include "engine/Context.h"
#include "engine/Json.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "items/Wupinshuxing.h"

namespace {

TEST(WupinshuxingTest, ConstructionFillsMissingListsAndFormula) {
    engine::Context ctx;
    // The std::nullopt arguments stand for the lists and the null pointer for the formula; these
    // are the members the checks below expect to be filled in.
    const Wupinshuxing w(7, "名", "述", 1000, true, 12, false, true, false, 0, 0, 0, 0, false, 2,
                         Shipinzhonglei::feishiwu, std::nullopt, 0, false, false, false, 1, 0, true, 0.0f,
                         std::nullopt, 0, false, nullptr, std::nullopt, false, std::nullopt);
    EXPECT_EQ(w.Shuliang.Value(), 12);
    EXPECT_EQ(w.Level, 2);
    EXPECT_TRUE(w.Zengjiashuxing.empty());
    EXPECT_TRUE(w.Xiaohaochanwu.empty());
    // Two lists default to a single Wu entry while the two above default to empty, so a missing
    // list is not the same as an empty one for every member.
    EXPECT_EQ(w.Kejianzaoshijie, std::vector<Shijieleixing>{Shijieleixing::Wu});
    EXPECT_EQ(w.Zidanleixing, std::vector<Zidanmeiju>{Zidanmeiju::Wu});
    // target() returns null unless the function object holds exactly this pointer type, so the
    // check must pass before the result is dereferenced.
    ASSERT_NE(w.Zidangongshi.target<Zidangongshihanshu*>(), nullptr);
    EXPECT_EQ(*w.Zidangongshi.target<Zidangongshihanshu*>(), &Wupinshuxing::Morengongshi);
}

TEST(WupinshuxingTest, CopiesReKeyTheQuantityShareTheFormulaAndOwnTheirLists) {
    engine::Context ctx;
    // Taken by value, so the changes below do not reach the catalogue row.
    Wupinshuxing row = *Wupin::Instance()->Chaxun(Wupinid::Huonengdianchi);
    row.Shuliang.SetValue(40);
    row.Level = 3;
    row.Kuaijieshiyong = true;

    Wupinshuxing copy = row.Fuzhi();
    EXPECT_EQ(copy.Shuliang.Value(), 40);
    // The quantity is stored under a key. The copy reads the same 40 but has a key of its own.
    EXPECT_NE(copy.Shuliang.Key(), row.Shuliang.Key());
    EXPECT_EQ(copy.Level, 3);
    EXPECT_TRUE(copy.Kuaijieshiyong);
    EXPECT_EQ(*copy.Zidangongshi.target<Zidangongshihanshu*>(), &Zidan::Huonengdianchi);

    // The copy is changed after copying; a list or quantity shared with the source would show in
    // the checks on row.
    copy.Xiaohaochanwu.push_back(1);
    copy.Zidanleixing.clear();
    copy.Shuliang.SetValue(1);
    EXPECT_EQ(row.Xiaohaochanwu, std::vector<int32_t>{Wupinid::Nengliangdianchi});
    EXPECT_EQ(row.Zidanleixing, std::vector<Zidanmeiju>{Zidanmeiju::Nengliang});
    EXPECT_EQ(row.Shuliang.Value(), 40);
}

TEST(WupinshuxingTest, SavedFormWritesFieldsInOrderWithoutTheFormula) {
    engine::Context ctx;
    Wupinshuxing entry = *Wupin::Instance()->Chaxun(Wupinid::Putongzidan);
    entry.Shuliang.SetValue(9);
    const std::string text = engine::Json::ToText(entry);

    const std::vector<std::string> order = {"Id",
                                            "Name",
                                            "Miaoshu",
                                            "Chouqudengji",
                                            "Keshiyong",
                                            "Shuliang",
                                            "Xuanzemubiao",
                                            "Xiaohaopin",
                                            "Jinyouxishiyong",
                                            "Baoshi",
                                            "Shuifen",
                                            "Jingshen",
                                            "Tili",
                                            "Youxijieshushiyong",
                                            "Level",
                                            "Shiwuleixing",
                                            "Zengjiashuxing",
                                            "Chuansongmendaoju",
                                            "Yaoshui",
                                            "Feiqi",
                                            "Kuaijieshiyong",
                                            "Zhongliang",
                                            "Molizhi",
                                            "Kedaizou",
                                            "Yishiyongbaifenbi",
                                            "Kejianzaoshijie",
                                            "Ranshaozhi",
                                            "Buwending",
                                            "Zidanleixing",
                                            "Dute",
                                            "Xiaohaochanwu"};
    std::size_t at = 0;
    for (const std::string& name : order) {
        // The search starts where the previous name was found, so a field written too early is not
        // found and the order is checked along with the presence. The quotes and colon keep a name
        // from matching inside a longer one.
        const std::size_t found = text.find("\"" + name + "\":", at);
        ASSERT_NE(found, std::string::npos) << name;
        at = found;
    }
    EXPECT_EQ(text.find("Zidangongshi"), std::string::npos);

    const auto back = engine::Json::FromText<Wupinshuxing>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Shuliang.Value(), 9);
    EXPECT_EQ(back->Name, "普通子弹");
    EXPECT_EQ(back->Zidanleixing, std::vector<Zidanmeiju>{Zidanmeiju::Putong});
    // The formula does not travel: read back, the item deals nothing until re-based.
    EXPECT_FALSE(back->Zidangongshi);
    // With an empty formula Gongshi still returns one physical hit of 0, so a caller gets a list
    // with an entry and not an empty one.
    const auto hits = back->Gongshi(nullptr, nullptr, nullptr, 1.0f, 1.0f);
    EXPECT_EQ(hits, (std::vector<Zidanshanghai>{{0, 0, Shanghaileixing::Wuli}}));
}

}  // namespace
