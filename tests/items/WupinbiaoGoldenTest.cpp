#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/Zidan.h"
#include "engine/Context.h"
#include "items/Wupin.h"
#include "tests/Golden.h"

namespace {

// The name of an ammunition formula a row holds, so that a row bound to another formula
// shows in the dump.
std::string Gongshiming(const Wupinshuxing& row) {
    const std::pair<Zidangongshihanshu*, const char*> known[] = {
        {&Wupinshuxing::Morengongshi, "Morengongshi"},
        {&Zidan::Putongzidan, "Putongzidan"},
        {&Zidan::Jianyizidan, "Jianyizidan"},
        {&Zidan::Chuanjiazidan, "Chuanjiazidan"},
        {&Zidan::Pojiazidan, "Pojiazidan"},
        {&Zidan::Jujizidan, "Jujizidan"},
        {&Zidan::Chuanjiajuji, "Chuanjiajuji"},
        {&Zidan::Huonengdianchi, "Huonengdianchi"},
        {&Zidan::Jiguangdianchi, "Jiguangdianchi"},
        {&Zidan::Fuhuadianchi, "Fuhuadianchi"},
        {&Zidan::Nianxingdianchi, "Nianxingdianchi"},
    };
    if (!row.Zidangongshi) return "none";
    Zidangongshihanshu* const* target = row.Zidangongshi.target<Zidangongshihanshu*>();
    if (target == nullptr) return "another callable";
    for (const auto& [function, name] : known) {
        if (*target == function) return name;
    }
    return "another function";
}

// Every row of the item catalogue in the order the game walks it: its saved fields (the
// masked quantity with fixed key bytes), the formula it binds (not saved), and the
// ammunition family names.
TEST(WupinbiaoGoldenTest, ItemCatalogueMatchesTheGoldenFile) {
    engine::Context ctx;
    golden::FixCryptoBytes(ctx);
    const Wupin* wupin = Wupin::Instance();
    golden::Tree rows = golden::Tree::array();
    for (const auto& [id, row] : wupin->wupinzidian()) {
        golden::Tree dump = golden::SavedForm(row);
        dump["unsaved"] = {{"Zidangongshi", Gongshiming(row)}};
        rows.push_back(std::move(dump));
    }
    golden::Tree families = golden::Tree::array();
    for (const auto& [family, name] : wupin->zidanzidian()) {
        families.push_back({{"Zidanmeiju", static_cast<int>(family)}, {"Name", name}});
    }
    const golden::Tree catalogue = {{"wupinzidian", rows}, {"zidanzidian", families}};
    EXPECT_TRUE(golden::Matches("items/Wupinbiao.json", catalogue.dump()));
}

}  // namespace
