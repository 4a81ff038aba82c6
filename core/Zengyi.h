#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Baowuliebiao.h"
#include "core/Baowuzidian.h"
#include "core/Tongguanjilu.h"
#include "engine/Manager.h"
#include "engine/OrderedMap.h"

// Run-wide gain rates, the treasures the player owns, the slot's clear records and the
// treasure catalogue.
class Zengyi : public engine::Manager<Zengyi> {
public:
    static constexpr const char* HostName = "GameManager";

    // The rates live for one run; they carry the scene's values (0) until a run starts.
    float jingyanhuoqulv = 0.0f;
    float wupinzengjialv = 0.0f;
    float wupinhuoqulv = 0.0f;
    float goldhuoqulv = 0.0f;
    float shuxingchengzhanglv = 0.0f;
    float zhuangbeizengjialv = 0.0f;
    std::vector<Tongguanjilu> tongguanlist;
    std::vector<Baowuliebiao> baowulist;
    // Built from Baowubiao. Read-only for callers: take rows through Huoqubaowu, which
    // hands out copies.
    engine::OrderedMap<int32_t, Baowuzidian> baowuzidian;

    // Adds `index` treasures of kind `id`: to the first owned entry of that kind, else
    // as a new entry at the end. Counts are not clamped; the callers save.
    void Baowuliebiaojiancha(int32_t id, int64_t index);

    // The run start: the five run rates become 1, then experience gains 0.03 per
    // training ground of the home base. Treasures and equipment add to them afterwards.
    void Chongzhizengyi(int32_t xunlianchangshuliang);

    // Loading a slot: both lists are replaced by the slot's stored copies. Treasures go
    // through Baowuliebiaojiancha, so two stored entries of one kind merge; clear
    // records are taken back as stored (without this the next save would write an
    // empty list over the slot's records).
    void Zairucundang(const std::vector<Baowuliebiao>& cunchubaowu,
                      const std::vector<Tongguanjilu>& cunchutongguan);

    // Owned count of one treasure kind (0 when none is owned).
    int64_t Baowushuliang(int32_t id) const;
    // A copy of a catalogue row; nothing (and a warning) for an unknown id.
    std::optional<Baowuzidian> Huoqubaowu(int32_t id) const;

protected:
    void Awake() override;
};
