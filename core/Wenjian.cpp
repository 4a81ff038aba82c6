/*
 * Finds shared assets by name. Jianli turns the scene's lists into hash maps, and each lookup
 * first makes sure through Quebaozidian that they exist. Start rebuilds them even if an early
 * lookup has already done so.
 */
#include "core/Wenjian.h"

namespace {

template <class Entry, class Asset, class Map>
void Jianli(const std::vector<Entry>& list, Asset Entry::*field, Map& map) {
    // Clearing first lets a rebuild drop names that are no longer in the list.
    map.clear();
    for (const Entry& entry : list) {
        const auto& asset = entry.*field;
        // Skipped before the insertion, so a later entry without an asset cannot displace an
        // earlier one of the same name.
        if (!asset) continue;
        map.insert_or_assign(entry.type, asset);
    }
}

template <class Map>
auto Chazhao(const Map& map, std::string_view type) -> typename Map::mapped_type {
    // The maps are keyed by std::string and have no lookup by string_view, hence the temporary
    // copy.
    auto found = map.find(std::string(type));
    if (found == map.end()) return {};
    return found->second;
}

}  // namespace

void Wenjian::Start() {
    // The first frame builds the maps afresh: a lookup made during the scene build may
    // have come before the builder filled the lists.
    Chushihuazidian();
}

void Wenjian::Chushihuazidian() {
    Jianli(zaxiangMubanList, &Zaxiangmuban::muban, zaxiangmubanDict);
    Jianli(zaxiangDonghuaList, &Zaxiangdonghua::donghua, zaxiangdonghuaDict);
    Jianli(zaxiangYinxiaoList, &Zaxiangyinxiao::yinxiao, zaxiangyinxiaoDict);
    Jianli(zaxiangCaizhiList, &Zaxiangcaizhi::caizhi, zaxiangcaizhiDict);
    Jianli(zaxiangTupianList, &Zaxiangtupian::tupian, zaxiangtupianDict);
    yijianli_ = true;
}

void Wenjian::Quebaozidian() {
    if (!yijianli_) Chushihuazidian();
}

engine::Object* Wenjian::Huoqumuban(std::string_view type) {
    Quebaozidian();
    return Chazhao(zaxiangmubanDict, type).Get();
}

engine::AnimatorController Wenjian::Huoqudonghua(std::string_view type) {
    Quebaozidian();
    return Chazhao(zaxiangdonghuaDict, type);
}

engine::AudioClip Wenjian::Huoquyinxiao(std::string_view type) {
    Quebaozidian();
    return Chazhao(zaxiangyinxiaoDict, type);
}

engine::Material Wenjian::Huoqucaizhi(std::string_view type) {
    Quebaozidian();
    return Chazhao(zaxiangcaizhiDict, type);
}

engine::Sprite Wenjian::HuoquTupian(std::string_view type) {
    Quebaozidian();
    // A miss has to be noticed here to reach the fallback; if "空白" is not registered either, the
    // result is an empty sprite.
    auto found = zaxiangtupianDict.find(std::string(type));
    if (found != zaxiangtupianDict.end()) return found->second;
    return Chazhao(zaxiangtupianDict, "空白");
}

void Wenjian::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(anniu);
    visitor(wenben);
    visitor(gundongwenben);
    visitor(tupian);
    visitor(beijing);
    visitor(jiajian);
    visitor(jiajianshuru);
    visitor(shurukuang);
    visitor(fanhuianniu);
    visitor(gundongshitu);
    // List and map hold separate references to the same objects, so both are visited. A new Ref
    // member must be added to this method.
    for (Zaxiangmuban& entry : zaxiangMubanList) visitor(entry.muban);
    for (auto& [type, muban] : zaxiangmubanDict) visitor(muban);
}
