/*
 * Finds the current world's entry in a per-world list by walking it for the first Leixing equal to
 * DQshijie. The two list views and the setters append an entry when the walk fails, while the
 * getters answer -1 and leave the list as it was. A returned reference points into a vector, so it
 * dies when that vector grows or is reloaded. Changing DQshijie redirects the next call, not a
 * reference taken earlier.
 */
#include "core/GameData.h"

#include <string>

std::vector<Kongdi>& GameData::Kongdilist() {
    for (Shijiekongdi& entry : Shijiekongdilist) {
        if (entry.Leixing == DQshijie) return entry.Kongdilist;
    }
    Shijiekongdilist.emplace_back(DQshijie);
    return Shijiekongdilist.back().Kongdilist;
}

std::vector<Wupinshuxing>& GameData::Wupinlist() {
    for (Shijiewupin& entry : ShijieBeibaoList) {
        if (entry.Leixing == DQshijie) return entry.Wupinlist;
    }
    ShijieBeibaoList.emplace_back(DQshijie);
    return ShijieBeibaoList.back().Wupinlist;
}

const Shijie* GameData::DangqianShijie() const {
    for (const Shijie& shijie : Shijielist) {
        if (shijie.Leixing == DQshijie) return &shijie;
    }
    return nullptr;
}

Shijie& GameData::DangqianShijieOrNew() {
    for (Shijie& shijie : Shijielist) {
        if (shijie.Leixing == DQshijie) return shijie;
    }
    // A record the world table did not make: locked, not entered, no difficulty yet.
    Shijielist.emplace_back(DQshijie, std::string(), std::string(), false, engine::Vec2{0.0f, 0.0f}, 1.8f, -1,
                            false, 5, std::pair<int32_t, int32_t>{0, 0}, std::pair<int32_t, int32_t>{0, 0},
                            -1, -1, std::nullopt, -1);
    return Shijielist.back();
}

int32_t GameData::DangqianShijieZuigaoNandu() const {
    const Shijie* shijie = DangqianShijie();
    // A record whose Zuigaotongguannandu is still -1 gives the same answer as no record, so
    // callers can't tell the two apart.
    return shijie != nullptr ? shijie->Zuigaotongguannandu : -1;
}

// Stores nandu without comparing: a 3 written over a 5 leaves 3, so a caller that wants the best
// value must compare first.
void GameData::SetDangqianShijieZuigaoNandu(int32_t nandu) {
    DangqianShijieOrNew().Zuigaotongguannandu = nandu;
}

int32_t GameData::DangqianShijieZuigaohunluanNandu() const {
    const Shijie* shijie = DangqianShijie();
    return shijie != nullptr ? shijie->Hunluannandu : -1;
}

void GameData::SetDangqianShijieZuigaohunluanNandu(int32_t nandu) {
    DangqianShijieOrNew().Hunluannandu = nandu;
}

int32_t GameData::DangqianShijieZuigaoyuanshiNandu() const {
    const Shijie* shijie = DangqianShijie();
    return shijie != nullptr ? shijie->Yuanshinandu : -1;
}

void GameData::SetDangqianShijieZuigaoyuanshiNandu(int32_t nandu) {
    DangqianShijieOrNew().Yuanshinandu = nandu;
}

void GameData::CopyFrom(const GameData* source) {
    // Reading its own text back would turn fields that are none into default records, so a
    // self-copy leaves the record untouched.
    if (source == nullptr || source == this) return;
    // The text is complete (every field, a default record for each none), so reading
    // it over this record replaces every field.
    engine::Json::Overwrite(engine::Json::ToText(*source), *this);
}
