/*
 * Keeps the gain rates and the owned treasures, and answers lookups in a catalogue built in Awake.
 * Loading a slot feeds its stored treasures through the same routine that adds to the owned list,
 * so one merge rule covers both.
 */
#include "core/Zengyi.h"

#include "core/Baohejisuan.h"
#include "core/Baowubiao.h"
#include "core/Chabiao.h"

void Zengyi::Awake() {
    baowuzidian = Baowubiao::Jianli();
}

void Zengyi::Baowuliebiaojiancha(int32_t id, int64_t index) {
    for (Baowuliebiao& baowu : baowulist) {
        if (baowu.Id == id) {
            // Counts are not capped, but they must not overflow either.
            baowu.Shuliang = Baohejisuan::Jia(baowu.Shuliang, index);
            return;
        }
    }
    baowulist.emplace_back(id, index);
}

void Zengyi::Chongzhizengyi(int32_t xunlianchangshuliang) {
    jingyanhuoqulv = 1.0f;
    wupinzengjialv = 1.0f;
    wupinhuoqulv = 1.0f;
    goldhuoqulv = 1.0f;
    shuxingchengzhanglv = 1.0f;
    // Added to the 1 assigned above, so nothing carries over from an earlier run: 5 training
    // grounds give 1 + 0.03 * 5 = 1.15.
    jingyanhuoqulv += 0.03f * static_cast<float>(xunlianchangshuliang);
}

void Zengyi::Zairucundang(const std::vector<Baowuliebiao>& cunchubaowu,
                          const std::vector<Tongguanjilu>& cunchutongguan) {
    // Copy first: the stored lists may be these very lists.
    std::vector<Baowuliebiao> baowu = cunchubaowu;
    std::vector<Tongguanjilu> tongguan = cunchutongguan;
    // Must precede the loop, or the stored counts would be added onto the old ones. Stored entries
    // (7, 2) and (7, 3) come back as one (7, 5).
    baowulist.clear();
    tongguanlist = std::move(tongguan);
    for (const Baowuliebiao& entry : baowu) Baowuliebiaojiancha(entry.Id, entry.Shuliang);
}

int64_t Zengyi::Baowushuliang(int32_t id) const {
    for (const Baowuliebiao& baowu : baowulist) {
        if (baowu.Id == id) return baowu.Shuliang;
    }
    return 0;
}

std::optional<Baowuzidian> Zengyi::Huoqubaowu(int32_t id) const {
    const Baowuzidian* row = Chabiao::Hang(baowuzidian, id, "Zengyi", "treasure");
    if (row == nullptr) return std::nullopt;
    return row->Fuzhi();
}
