#pragma once
#include <cstdint>

#include "engine/Manager.h"

namespace engine {
class Object;
}
class Kongdi;

// The space portal of the home base: its one-hero fights against the enemies behind it.
class Chuansongmen : public engine::Manager<Chuansongmen> {
public:
    static constexpr const char* HostName = "GameManager";

    static constexpr int64_t Meijinengliang = 1000000;  // energy a level can hold

    // Charges a portal plot by one energy per tick, up to Level × Meijinengliang.
    static void Shijianbiandong(Kongdi& kongdi, int32_t index);

    // Starts the portal fight of hero `id`; the portal's own work gives it its steps.
    virtual void Kaishizhandou(int32_t /*id*/) {}

    // The settlement of a run ended by a won portal fight. The portal's own work gives it
    // its steps.
    virtual void Chuansongmenjiesuan() {}

    // Refreshes the portal panel; the home screen runs it when a portal plot is opened.
    virtual void Chuansongmengengxin() {}
    // Closes and resets an open portal and hides `beijing`; the home screen's demolish
    // window offers it while the portal is open.
    virtual void Guanbichuansongmen(engine::Object* /*beijing*/) {}
};
