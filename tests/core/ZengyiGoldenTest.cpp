#include <gtest/gtest.h>

#include <cstdint>

#include "core/Baowuzidian.h"
#include "core/Zengyi.h"
#include "engine/Context.h"
#include "tests/Golden.h"

namespace {

// Every treasure kind in catalogue order, and the two bonus formulas over a range of
// counts (single precision, so their exact results are part of what is locked).
TEST(ZengyiGoldenTest, TreasureCatalogueMatchesTheGoldenFile) {
    engine::Context ctx;
    golden::Tree rows = golden::Tree::array();
    for (const auto& [id, row] : Zengyi::Instance()->baowuzidian) {
        rows.push_back({{"Id", row.Id},
                        {"Shuliang", row.Shuliang},
                        {"Name", row.Name},
                        {"Miaoshu", row.Miaoshu},
                        {"Shuzhi", row.Shuzhi},
                        {"Baifenbi", golden::SavedForm(row.Baifenbi)}});
    }
    golden::Tree formulas = golden::Tree::array();
    for (int64_t n : {0LL, 1LL, 2LL, 10LL, 50LL, 100LL, 1000LL, 123456LL, 1000000000LL}) {
        formulas.push_back({{"shuliang", n},
                            {"Chengzhanggongshi", golden::SavedForm(Baowuzidian::Chengzhanggongshi(n))},
                            {"Shuaijiangongshi", golden::SavedForm(Baowuzidian::Shuaijiangongshi(n))}});
    }
    const golden::Tree catalogue = {{"baowuzidian", rows}, {"gongshi", formulas}};
    EXPECT_TRUE(golden::Matches("core/Baowuzidian.json", catalogue.dump()));
}

}  // namespace
