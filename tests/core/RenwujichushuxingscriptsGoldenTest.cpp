#include <gtest/gtest.h>

#include "core/Renwujichushuxingscripts.h"
#include "engine/Context.h"
#include "tests/Golden.h"

namespace {

// Every hero in catalogue order: base attributes, growth per training level and the
// innate talent text, the three tables joined by hero id.
TEST(RenwujichushuxingscriptsGoldenTest, HeroCatalogueMatchesTheGoldenFile) {
    engine::Context ctx;
    const Renwujichushuxingscripts* renwu = Renwujichushuxingscripts::Instance();
    golden::Tree rows = golden::Tree::array();
    for (const auto& [id, row] : renwu->renwuzidian) {
        golden::Tree dump = {
            {"ID", row.ID},       {"Name", row.Name},       {"HP", row.HP},     {"MP", row.MP},
            {"ATK", row.ATK},     {"MAG", row.MAG},         {"DEF", row.DEF},   {"RES", row.RES},
            {"HPH", row.HPH},     {"MPH", row.MPH},         {"Hjct", row.Hjct}, {"Fsct", row.Fsct},
            {"Speed", row.Speed}, {"Miaoshu", row.Miaoshu},
        };
        if (const auto* c = renwu->chengzhangzidian.Find(id)) {
            dump["Chengzhang"] = {
                {"chp", golden::SavedForm(c->chp)},       {"cmp", golden::SavedForm(c->cmp)},
                {"catk", golden::SavedForm(c->catk)},     {"cmag", golden::SavedForm(c->cmag)},
                {"cdef", golden::SavedForm(c->cdef)},     {"cres", golden::SavedForm(c->cres)},
                {"chph", golden::SavedForm(c->chph)},     {"cmph", golden::SavedForm(c->cmph)},
                {"chjct", golden::SavedForm(c->chjct)},   {"cfsct", golden::SavedForm(c->cfsct)},
                {"cspeed", golden::SavedForm(c->cspeed)},
            };
        }
        if (const auto* tianfu = renwu->tianfumiaoshuzidian.Find(id)) dump["Tianfumiaoshu"] = *tianfu;
        rows.push_back(std::move(dump));
    }
    // A growth or talent row without a hero row would be missing from the join above.
    EXPECT_EQ(renwu->chengzhangzidian.Size(), renwu->renwuzidian.Size());
    EXPECT_EQ(renwu->tianfumiaoshuzidian.Size(), renwu->renwuzidian.Size());
    EXPECT_TRUE(golden::Matches("core/Renwuzidian.json", rows.dump()));
}

}  // namespace
