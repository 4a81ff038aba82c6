#include <gtest/gtest.h>

#include "effects/Debuffliebiao.h"
#include "engine/Context.h"
#include "tests/Golden.h"

namespace {

// Every row of the status catalogue in the order the game walks it: its saved fields, and
// whether the row names a source unit (not saved).
TEST(ZhuangtaibiaoGoldenTest, StatusCatalogueMatchesTheGoldenFile) {
    engine::Context ctx;
    golden::Tree rows = golden::Tree::array();
    for (const auto& [id, row] : Debuffliebiao::Instance()->debuffzidian) {
        golden::Tree dump = golden::SavedForm(row);
        dump["unsaved"] = {{"Gongjizhe", !row.Gongjizhe.expired()}};
        rows.push_back(std::move(dump));
    }
    EXPECT_TRUE(golden::Matches("effects/Zhuangtaibiao.json", rows.dump()));
}

}  // namespace
