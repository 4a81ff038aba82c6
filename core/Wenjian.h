#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Assets.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"

// One named entry of an asset list; the scene fills the lists.
class Zaxiangmuban {
public:
    std::string type;
    engine::Ref<engine::Object> muban;
};

class Zaxiangdonghua {
public:
    std::string type;
    engine::AnimatorController donghua;
};

class Zaxiangyinxiao {
public:
    std::string type;
    engine::AudioClip yinxiao;
};

class Zaxiangcaizhi {
public:
    std::string type;
    engine::Material caizhi;
};

class Zaxiangtupian {
public:
    std::string type;
    engine::Sprite tupian;
};

// The registry of the scene's shared assets: interface templates that screens clone,
// and named objects, animation controllers, sounds, materials and sprites.
class Wenjian : public engine::Manager<Wenjian> {
public:
    static constexpr const char* HostName = "GameManager";

    // Interface templates, cloned by the screens. The button template holds its
    // clickable child at "按钮Button" and that child's label at "按钮Button/名称Text".
    engine::Ref<engine::Object> anniu;
    engine::Ref<engine::Object> wenben;
    engine::Ref<engine::Object> gundongwenben;
    engine::Ref<engine::Object> tupian;
    engine::Ref<engine::Object> beijing;
    engine::Ref<engine::Object> jiajian;
    engine::Ref<engine::Object> jiajianshuru;
    engine::Ref<engine::Object> shurukuang;
    engine::Ref<engine::Object> fanhuianniu;
    engine::Ref<engine::Object> gundongshitu;

    std::vector<Zaxiangmuban> zaxiangMubanList;
    std::vector<Zaxiangdonghua> zaxiangDonghuaList;
    std::vector<Zaxiangyinxiao> zaxiangYinxiaoList;
    std::vector<Zaxiangcaizhi> zaxiangCaizhiList;
    std::vector<Zaxiangtupian> zaxiangTupianList;

    // Builds the five lookup maps from the lists: entries without an asset are skipped
    // and the last entry of a name wins. Run on this component's first frame; a lookup
    // made earlier (other components' first frames run in no fixed order) builds them
    // on the spot. Changes to the lists after the first frame are not seen.
    void Chushihuazidian();

    // The asset of that name, or none.
    engine::Object* Huoqumuban(std::string_view type);
    engine::AnimatorController Huoqudonghua(std::string_view type);
    engine::AudioClip Huoquyinxiao(std::string_view type);
    engine::Material Huoqucaizhi(std::string_view type);
    // The sprite of that name; the sprite registered as "空白" when there is none.
    engine::Sprite HuoquTupian(std::string_view type);

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;

private:
    void Quebaozidian();

    bool yijianli_ = false;
    std::unordered_map<std::string, engine::Ref<engine::Object>> zaxiangmubanDict;
    std::unordered_map<std::string, engine::AnimatorController> zaxiangdonghuaDict;
    std::unordered_map<std::string, engine::AudioClip> zaxiangyinxiaoDict;
    std::unordered_map<std::string, engine::Material> zaxiangcaizhiDict;
    std::unordered_map<std::string, engine::Sprite> zaxiangtupianDict;
};
