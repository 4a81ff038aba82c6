/*
 * Edits a slot's challenge state in memory: one method adds a table challenge by kind, the other
 * clears run-wide effects, which Chufatiaozhan does at a run start before any challenge acts.
 */
#include "core/GameData.h"
#include "core/Save.h"
#include "runs/Tiaozhan.h"

void Tiaozhan::Jiesuotiaozhan(Tiaozhanleixing leixing, GameData* cundang) {
    GameData& slot = cundang != nullptr ? *cundang : Save::Dangqiancundang();
    const Tiaozhanneirong* hang = nullptr;
    for (const auto& [id, tiaozhan] : tiaozhanzidian) {
        if (tiaozhan.Leixing == leixing) {
            hang = &tiaozhan;
            break;
        }
    }
    if (hang == nullptr) return;
    // Compared by kind, so a saved challenge with another id also blocks the copy.
    for (const Tiaozhanneirong& you : slot.Tiaozhanlist) {
        if (you.Leixing == leixing) return;
    }
    slot.Tiaozhanlist.push_back(hang->Fuzhi());
}

void Tiaozhan::Chongzhitiaozhanxinxi() {
    GameData& slot = Save::Dangqiancundang();
    slot.Direnxianshou = false;
    slot.Jinyongshangdian = false;
    slot.Zhudongsuijijineng.reset();
    slot.Beidongsuijijineng.reset();
}
