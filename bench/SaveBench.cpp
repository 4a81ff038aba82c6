/*
 * Measures a full save and a full load against hand-written floors that make the crypto, base64,
 * file and JSON library calls directly. Both benchmarks share one fixture, built on first use: it
 * fills the live record, copies it into the slots of the file, saves that file through the game
 * and keeps its JSON text. The save floor starts from that kept text, while the load floor reads
 * the file the game's own save left on disk, so a game save has to come first. Each pass times the
 * game and then its floor, and the sums become counters once the loop ends.
 */
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "bench/Allocations.h"
#include "core/Expleixing.h"
#include "core/GameData.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "core/Shuxing.h"
#include "engine/Context.h"
#include "engine/Json.h"
#include "items/Wupin.h"
#include "runs/Shijieleixing.h"
#include "skills/Choujiang.h"

// The game's save and load of the largest file a player can have, each beside its floor:
// the least any save or load of the same bytes must do, timed in the same process on
// the same file. The counters give both times and their ratio; the load also gives the
// heap bytes a load needs at its peak, for the game and for the floor.

namespace {

// The cipher calls get bare pointers with no lengths and read a fixed number of bytes, so this
// must hold 24 characters (192 bits) and the IV below 16, one AES block. The fixture gives the
// game the same pair, without which the load floor could not decrypt the game's file.
constexpr const char* kKey = "314159265358979323846264";
constexpr const char* kIv = "xingtu-bench-iv!";

// Every world a slot keeps a bag and plots for.
constexpr Shijieleixing kShijie[] = {
    Shijieleixing::Yuanshishijie, Shijieleixing::Chihunxing,  Shijieleixing::Shuangqixing,
    Shijieleixing::Duzhangxing,   Shijieleixing::Leitingxing, Shijieleixing::Anyingxing,
    Shijieleixing::Guanghuixing,  Shijieleixing::Xujingxing,  Shijieleixing::Mojie,
    Shijieleixing::Shenjie,
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// The span is a view and copies nothing, so the characters must outlive it. The callers pass
// string literals and the fixture's own text.
std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The id changes just the name, the id field and `JCHp`: id 100 gives 150100. The other values are
// the same for each piece.
Zhuangbeishuxing Zhuangbei(int32_t id) {
    Zhuangbeishuxing item;
    item.Jiesuo = true;
    item.Id = id;
    item.Name = "天国战甲" + std::to_string(id);
    item.Miaoshu = "以星辰之力锻造的护甲，穿戴者的生命与防御大幅提升";
    item.Level = 30;
    item.Qianghua = 12;
    item.Naijiu = 870;
    item.Naijiushangxian = 1000;
    item.BfbHp = 0.25f;
    item.BfbDef = 0.125f;
    item.Beilv = 1.75f;
    item.JCHp = 150000 + id;
    item.JCDef = 32000;
    item.JCAtk = 4100;
    item.JCPer = 0.05f;
    item.JCLucky = 0.3f;
    for (int32_t k = 0; k < 3; ++k) {
        item.Zhuangbeijineng.emplace_back(40 + k, "坚韧", "受到伤害时减少伤害", k + 1, 10,
                                          Zhuanyongjineng::zhuanyong, std::nullopt, false, 3, 0, 1000, 500, 0,
                                          0, k == 2, false, false);
    }
    item.Yuansulist.emplace_back(Shanghaileixing::Huo, 30, 0.1f, 0.2f, 5, 0.05f, 7);
    item.Yuansulist.emplace_back(Shanghaileixing::Bing, 12, 0.3f, 0.0f, 0, 0.0f, 0);
    item.Zhuangbeizheid = {0, 4};
    return item;
}

// The remainders spread the rows over colours 1 to 5, kinds 0 to 6 and letters A to Z. With k = 27
// that is colour 3, kind 6 and letter B.
Fuwen Fuwenhang(int32_t k) {
    return Fuwen(
        static_cast<Fuwenyanse>(1 + k % 5), static_cast<Fuwenleixing>(k % 7), "力量符文" + std::to_string(k),
        "提升攻击力", std::string(1, static_cast<char>('A' + k % 26)), 1 + k % 5,
        std::vector<Tigongshuxing>{{shuxingleixing::Atk, 120, 0.05f}, {shuxingleixing::Hp, 800, 0.0f}}, 3, -1,
        1, std::vector<Fuwentaozhuangleixing>{Fuwentaozhuangleixing::AtkQianghua}, Fuwenxiyoudu::Xiyou,
        std::nullopt, k, false);
}

// Plots of one world: a grid of built plots, each with modules and stored items.
Shijiekongdi Kongdi(Shijieleixing shijie, const Wupin& wupin) {
    Shijiekongdi plots(shijie);
    for (int32_t k = 0; k < 12; ++k) {
        std::vector<Gaizaolei> modules;
        for (int32_t m = 0; m < 3; ++m) {
            modules.emplace_back(m, "自动化模块", "建筑产出提升", 2, 5,
                                 std::vector<Xiaohaowu>{{1, 100}, {2, 50}}, std::vector<int32_t>{},
                                 std::vector<int32_t>{m + 1}, std::nullopt);
        }
        std::vector<Wupinshuxing> stored;
        // An id the catalogue lacks is skipped, so a plot may store fewer than three items. The
        // catalogue row is const, so the count is set on a local item.
        for (int32_t id : {1, 2, 3}) {
            if (const Wupinshuxing* row = wupin.Chaxun(id)) {
                Wupinshuxing item = row->Fuzhi();
                item.Shuliang.SetValue(40 + k);
                stored.push_back(std::move(item));
            }
        }
        // Both vectors are built anew for each plot, so moving them out here leaves nothing that a
        // later pass reads.
        plots.Kongdilist.emplace_back(1 + k % 12, 5, k % 2 == 0, 30, 100, 250, 0, 0, 0, 0, "采集站",
                                      "自动采集星球上的资源", false, std::move(modules), std::nullopt,
                                      std::move(stored), 10, true);
    }
    return plots;
}

// The run in progress: a party of six heroes with their skills, the shop and the
// floor's events.
void Youxizhong(GameData& slot, const Choujiang& cj) {
    // The slot must already hold at least six heroes, because the party loop reads `Jueselist` at
    // 0 to 5 without a check. Tianchongcundang therefore has to call this after its hero loop.
    Load& run = slot.loadcundang;
    run.youxikaishi = true;
    run.floor = 37;
    run.Gold = 123456789;
    for (int32_t k = 0; k < 6; ++k) {
        auto unit = std::make_shared<Shuxing>();
        unit->Name = slot.Jueselist[static_cast<std::size_t>(k)].NAME;
        unit->Id = k;
        int32_t taken = 0;
        for (const auto& [id, row] : cj.quanjineng) {
            // The count rises in the test, so the body sees 1 to 16: odd rows go to the passive
            // list and even rows to the active one, eight each when the table has 16 rows or more.
            // Position in the table decides the list, not the skill's own kind.
            if (taken++ >= 16) break;
            (taken % 2 == 0 ? unit->Zhudongjinenglist : unit->Beidongjinenglist)
                .push_back(std::make_shared<Jineng>(row.Fuzhi()));
        }
        for (int32_t e = 0; e < 4; ++e)
            unit->youxizhuangbei.push_back(std::make_shared<Zhuangbeishuxing>(Zhuangbei(e)));
        run.shuxinglist.push_back(std::move(unit));
    }
    for (int32_t k = 0; k < 12; ++k) {
        run.Shangpinlist.emplace_back(shuxingleixing::Atk, "攻击力提升", 500 + k, 30, 0.05f, k % 3, -1, 2);
    }
    for (int32_t k = 0; k < 20; ++k) {
        run.shijianzidian.emplace_back("神秘商人", "一位商人出现在你面前", k, 1, 2, true,
                                       Shijianwancheng::Xunhuan, std::vector<std::string>{"购买", "离开"});
    }
    // Ids 100 to 107 stay apart from the 0 to 99 of the slot's own equipment.
    for (int32_t k = 0; k < 8; ++k) run.youxizhuangbei.push_back(Zhuangbei(100 + k));
    run.gwid = {3, 5, 8, 13};
}

// One slot at its largest, filled through the game's own operations where the game has
// them (heroes, skills, bags) and as whole records where it has none yet.
void Tianchongcundang(GameData& slot) {
    // `slot` has to be the live record: the experience and item calls below take no slot argument,
    // so they cannot follow a different one passed here. The managers must exist already, since
    // their pointers are used unchecked.
    Renwujichushuxingscripts* renwu = Renwujichushuxingscripts::Instance();
    for (const auto& [id, row] : renwu->renwuzidian) {
        renwu->Jiesuojuese(id, &slot);
        renwu->Zengjiajingyan(id, 50'000'000, Expleixing::Quanbu);
    }
    Choujiang* cj = Choujiang::Instance();
    for (const auto& [id, row] : cj->quanjineng) cj->Tianjiayongjiujineng(id, 9, true, &slot);
    Wupin* wupin = Wupin::Instance();
    for (Shijieleixing shijie : kShijie) {
        for (const auto& [id, row] : wupin->wupinzidian()) wupin->Tianjiawupin(id, 1000 + id, 0, shijie);
        slot.Shijiekongdilist.push_back(Kongdi(shijie, *wupin));
    }
    for (int32_t k = 0; k < 100; ++k)
        slot.Zhuangbeilist.push_back(std::make_shared<Zhuangbeishuxing>(Zhuangbei(k)));
    for (int32_t k = 0; k < 60; ++k) slot.Fuwenlist.push_back(Fuwenhang(k));
    for (int32_t k = 0; k < 10; ++k) slot.Gongnengfuwen.push_back(Fuwenhang(60 + k));
    // Each of the ten sets is given the skill list as it stands now, so this must come after the
    // loop that grants the skills.
    for (int32_t k = 0; k < 10; ++k) {
        slot.Baocunjinenglist.emplace_back("技能组" + std::to_string(k + 1), slot.Jinenglist);
    }
    Youxizhong(slot, *cj);
}

// A data folder holding the full file, with the game loaded on it.
struct Dacundang {
    // Declared first, so it is built before the other members and destroyed after them. `save` is
    // a plain pointer that the fixture does not own.
    engine::Context ctx;
    Save* save = nullptr;
    std::string plain;  // the JSON text of the whole file, as the game encrypts it

    Dacundang() {
        ctx.GetConfig().Set("save.key", kKey);
        ctx.GetConfig().Set("save.iv", kIv);
        // A fixed seed makes random draws repeat from one run to the next.
        ctx.GetRandom().Seed(11);
        save = Save::Instance();
        GameData& live = save->gameData;
        Tianchongcundang(live);
        SaveFile& file = save->saveFile;
        file.Cundanglist.clear();
        for (int32_t k = 0; k < Save::Zuidacundangshu; ++k) {
            // Each slot is a separate object made from the live record, so the name set next
            // changes neither the live record nor another slot.
            auto slot = std::make_shared<GameData>(engine::Json::Copy(live));
            slot->Cundangmingcheng = "存档" + std::to_string(k + 1);
            file.Cundanglist.push_back(std::move(slot));
        }
        file.Dangqiancundang = 0;
        file.Jiesuoduocundang = true;
        if (!save->SaveGameData()) std::fprintf(stderr, "the fixture's save failed\n");
        // Taken after the save, so the text includes whatever the save changed in the file object.
        plain = engine::Json::ToText(file);
    }
};

// The function-local static is built on the first call. Both benchmarks call this before their
// loops, so the building is not timed.
Dacundang& Fixture() {
    static Dacundang fixture;
    return fixture;
}

std::string Path(const Dacundang& f, const char* name) {
    return (f.ctx.DataFolder() / name).string();
}

// --- the floors ----------------------------------------------------------------------

std::vector<uint8_t> Aes(bool encrypt, std::span<const uint8_t> in) {
    // Padding adds 1 to 16 bytes when encrypting: 32 bytes in give 48 out. The extra block leaves
    // room for it.
    std::vector<uint8_t> out(in.size() + 16);
    EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(c, EVP_aes_192_cbc(), nullptr, Bytes(kKey).data(), Bytes(kIv).data(), encrypt ? 1 : 0);
    int n = 0;
    std::size_t total = 0;
    // The cipher takes lengths as int, so the input goes in pieces of at most 1 MiB; 2.5 MiB takes
    // three calls.
    for (std::size_t at = 0; at < in.size(); at += 1 << 20) {
        const std::size_t chunk = std::min<std::size_t>(1 << 20, in.size() - at);
        EVP_CipherUpdate(c, out.data() + total, &n, in.data() + at, static_cast<int>(chunk));
        // Output is counted apart from input because the two can differ. When decrypting, the last
        // block is held back until the final call, so a first piece of 1048576 bytes yields
        // 1048560.
        total += static_cast<std::size_t>(n);
    }
    EVP_CipherFinal_ex(c, out.data() + total, &n);
    total += static_cast<std::size_t>(n);
    EVP_CIPHER_CTX_free(c);
    out.resize(total);
    return out;
}

// Encrypt, base64, write, sync and rename: what any save of these bytes must do.
void SaveFloor(const Dacundang& f) {
    const std::vector<uint8_t> cipher = Aes(true, Bytes(f.plain));
    // Base64 turns each started group of 3 bytes into 4 characters: 32 bytes make 11 groups, so 44
    // characters. The encoder also writes a closing zero, which lands on the string's own
    // terminator.
    std::string text((cipher.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), cipher.data(),
                    static_cast<int>(cipher.size()));
    const std::string temp = Path(f, "floor.tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::size_t done = 0;
    // One call may take fewer bytes than offered, so the loop goes on from `done`.
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
    // The floor's files have their own names, so the game's file, which LoadFloor reads, stays as
    // the game wrote it.
    std::rename(temp.c_str(), Path(f, "floor.dat").c_str());
}

// Read, base64 decode, decrypt and one plain JSON parse: what any load of the file must do.
nlohmann::json LoadFloor(const Dacundang& f) {
    const std::string path = Path(f, Save::Zhucundang);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    ::fstat(fd, &info);
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    std::vector<uint8_t> cipher(text.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(cipher.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    std::size_t size = decoded < 0 ? 0 : static_cast<std::size_t>(decoded);
    // The decoder counts padding characters as zero bytes, so each trailing '=' takes one off. For
    // 44 characters ending in one '=', 33 decoded bytes become the true 32.
    for (std::size_t k = text.size(); k > 0 && text[k - 1] == '='; --k) --size;
    cipher.resize(size);
    const std::vector<uint8_t> plain = Aes(false, cipher);
    // With exceptions off, bad text gives a discarded value, which the load benchmark's
    // `is_object` check catches.
    return nlohmann::json::parse(plain.begin(), plain.end(), nullptr, false);
}

// --- the benchmarks --------------------------------------------------------------------

struct Totals {
    double game = 0;
    double floor = 0;
    int64_t n = 0;

    // Sums are in seconds and the times shown are means in milliseconds: 3 s over 100 passes gives
    // 30. The ratio needs no `n`, because both sums cover the same passes.
    void Report(benchmark::State& state) const {
        state.counters["game_ms"] = 1000 * game / static_cast<double>(n);
        state.counters["floor_ms"] = 1000 * floor / static_cast<double>(n);
        state.counters["ratio"] = game / floor;
    }
};

void BM_SaveGameData(benchmark::State& state) {
    Dacundang& f = Fixture();
    Totals totals;
    for (auto _ : state) {
        const auto a = Clock::now();
        const bool saved = f.save->SaveGameData();
        const auto b = Clock::now();
        SaveFloor(f);
        const auto c = Clock::now();
        if (!saved) state.SkipWithError("the save failed");
        // The library is told the game's time alone. The floor runs in the same pass but shows up
        // just in the counters.
        state.SetIterationTime(Seconds(a, b));
        totals.game += Seconds(a, b);
        totals.floor += Seconds(b, c);
        ++totals.n;
    }
    totals.Report(state);
    // Here a megabyte is 10^6 bytes, while the load's peaks are in units of 2^20.
    state.counters["json_MB"] = static_cast<double>(f.plain.size()) / 1e6;
}
BENCHMARK(BM_SaveGameData)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

void BM_LoadGameData(benchmark::State& state) {
    Dacundang& f = Fixture();
    Totals totals;
    // Both peaks are overwritten on each pass, so the counters show the last pass and not a mean.
    double gamePeak = 0;
    double floorPeak = 0;
    for (auto _ : state) {
        // The file in memory goes before the load, as at start-up, where nothing is held.
        { SaveFile gone = std::move(f.save->saveFile); }
        // A moved-from object has no guaranteed content, so a new one takes its place before the
        // baseline is read.
        f.save->saveFile = SaveFile();

        Allocations::ResetPeak();
        const std::size_t before = Allocations::Live();
        const auto a = Clock::now();
        f.save->LoadGameData(0, false);
        const auto b = Clock::now();
        // Subtracting the level from before the load leaves what the load added: 100 MiB live and
        // a peak of 260 give 160.
        gamePeak = static_cast<double>(Allocations::Peak() - before);

        std::optional<nlohmann::json> tree;
        Allocations::ResetPeak();
        // Read after the game's load, so the data the game now holds is not charged to the floor.
        const std::size_t floorBefore = Allocations::Live();
        const auto c = Clock::now();
        // The tree outlives the clock reading and the peak, so the time to free it is not counted
        // in the floor.
        tree.emplace(LoadFloor(f));
        const auto d = Clock::now();
        floorPeak = static_cast<double>(Allocations::Peak() - floorBefore);
        if (f.save->saveFile.Cundanglist.size() != static_cast<std::size_t>(Save::Zuidacundangshu) ||
            !tree->is_object()) {
            state.SkipWithError("the file did not load whole");
        }
        tree.reset();

        state.SetIterationTime(Seconds(a, b));
        totals.game += Seconds(a, b);
        totals.floor += Seconds(c, d);
        ++totals.n;
    }
    totals.Report(state);
    state.counters["game_peak_MiB"] = gamePeak / (1 << 20);
    state.counters["floor_peak_MiB"] = floorPeak / (1 << 20);
    state.counters["peak_ratio"] = gamePeak / floorPeak;
}
BENCHMARK(BM_LoadGameData)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

}  // namespace
