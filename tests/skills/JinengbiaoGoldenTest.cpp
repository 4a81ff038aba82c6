#include <gtest/gtest.h>

#include "engine/Context.h"
#include "skills/Choujiang.h"
#include "tests/Golden.h"

namespace {

// Every row of the skill catalogue in the order the game walks it: its saved fields, and
// the two fields a row defines that are not saved.
TEST(JinengbiaoGoldenTest, SkillCatalogueMatchesTheGoldenFile) {
    engine::Context ctx;
    golden::Tree rows = golden::Tree::array();
    for (const auto& [id, row] : Choujiang::Instance()->quanjineng) {
        golden::Tree dump = golden::SavedForm(row);
        dump["unsaved"] = {{"Beidongchufazhong", row.Beidongchufazhong},
                           {"Jinenganniu", !row.Jinenganniu.expired()}};
        rows.push_back(std::move(dump));
    }
    EXPECT_TRUE(golden::Matches("skills/Jinengbiao.json", rows.dump()));
}

}  // namespace
