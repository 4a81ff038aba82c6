#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/InputField.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class Guaiwushuxing;
class Kongdi;

// The radiance altar: the current world's ordinary monsters with their spawn weights,
// each step away from a monster's catalogue weight paid with one holy point of the altar
// plot and each step back refunded. Nothing here saves; the weights and points reach the
// file at the next save point.
//
// Rows hold a monster's id, never its record: a load may replace the slot's records
// while the panel shows, so every action looks the record up when it runs.
class Guanghuijitan : public engine::Manager<Guanghuijitan> {
public:
    static constexpr const char* HostName = "GameManager";

    // The row objects of the open panel.
    std::vector<engine::Ref<engine::Object>> objlist;
    // The holy-point text; none until the panel was first opened, and destroyed with the
    // blank panel's children.
    engine::Ref<engine::Text> Nengliangtext;

    // Builds the altar panel for `kongdi` on the blank panel and shows it.
    virtual void Dakaijiemian(Kongdi& kongdi);
    // Shows the holy points of `kongdi`; nothing while the holy-point text does not exist.
    virtual void Xianshinengliang(Kongdi& kongdi);
    // The monsters offered: the current world's early pool, then its late pool, each id
    // once; bosses never. Ids without a catalogue row or a saved record are left out.
    std::vector<int32_t> Huoququanzhong() const;
    // Sets the weight of `difang` to `newQuanzhong` when the holy points of `kongdi`
    // allow it, paying or refunding the change of distance to the catalogue weight.
    bool TryChangeQuanzhong(Guaiwushuxing& difang, int32_t newQuanzhong, Kongdi& kongdi) const;

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

private:
    // The row actions of monster `id`, whose weight `shuru` shows: one step of
    // `fangxiang` (+1 or -1), and a typed text.
    void Buzhi(int32_t id, engine::InputField* shuru, int32_t fangxiang);
    void Shuru(int32_t id, engine::InputField* shuru, const std::string& text);
    // The open altar plot and the saved record of monster `id`, or nothing when either
    // is gone (another plot was opened, a load replaced the records).
    struct Mubiao {
        Kongdi* kongdi = nullptr;
        Guaiwushuxing* difang = nullptr;
    };
    static Mubiao Zhaomubiao(int32_t id);
};
