#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Shuxing.h"
#include "engine/Json.h"
#include "items/Wupinshuxing.h"

// The portal state of a slot.
class Chuansongmenneirong {
public:
    // One hero listed when the portal was opened.
    class Juese {
    public:
        int32_t Id = 0;
        bool Weichuzhan = false;  // has not fought yet

        Juese() = default;
        Juese(int32_t id, bool weichuzhan) : Id(id), Weichuzhan(weichuzhan) {}

        ENGINE_JSON(Id, Weichuzhan)
    };

    std::vector<Juese> Jueselist;
    bool Jihuochuansongmen = false;  // open
    int32_t Cengshu = 0;
    int32_t Cengshushangxian = 10;
    // The item that opened the portal; none while closed.
    std::unique_ptr<Wupinshuxing> Jihuowupin;
    // The enemies behind the portal, keeping their damage between fights.
    std::vector<std::shared_ptr<Shuxing>> Enemylist;
    bool Tiaozhan = false;  // the current run is a portal fight

    // A closed portal.
    Chuansongmenneirong() = default;
    Chuansongmenneirong(std::optional<std::vector<Juese>> jueselist, bool jihuochuansongmen, int32_t cengshu,
                        int32_t cengshushangxian, std::unique_ptr<Wupinshuxing> jihuowupin,
                        std::optional<std::vector<std::shared_ptr<Shuxing>>> enemylist, bool tiaozhan)
        : Jueselist(jueselist ? std::move(*jueselist) : std::vector<Juese>{}),
          Jihuochuansongmen(jihuochuansongmen),
          Cengshu(cengshu),
          Cengshushangxian(cengshushangxian),
          Jihuowupin(std::move(jihuowupin)),
          Enemylist(enemylist ? std::move(*enemylist) : std::vector<std::shared_ptr<Shuxing>>{}),
          Tiaozhan(tiaozhan) {}

    // The item is copied; the enemies are units and keep their identity.
    Chuansongmenneirong(const Chuansongmenneirong& other)
        : Jueselist(other.Jueselist),
          Jihuochuansongmen(other.Jihuochuansongmen),
          Cengshu(other.Cengshu),
          Cengshushangxian(other.Cengshushangxian),
          Jihuowupin(other.Jihuowupin ? std::make_unique<Wupinshuxing>(*other.Jihuowupin) : nullptr),
          Enemylist(other.Enemylist),
          Tiaozhan(other.Tiaozhan) {}
    Chuansongmenneirong& operator=(const Chuansongmenneirong& other) {
        if (this != &other) *this = Chuansongmenneirong(other);
        return *this;
    }
    Chuansongmenneirong(Chuansongmenneirong&&) noexcept = default;
    Chuansongmenneirong& operator=(Chuansongmenneirong&&) noexcept = default;
    ~Chuansongmenneirong() = default;

    ENGINE_JSON(Jueselist, Jihuochuansongmen, Cengshu, Cengshushangxian, Jihuowupin, Enemylist, Tiaozhan)
};
