#pragma once
#include <cstdint>

#include "engine/Manager.h"

// The space portal of the home base: its one-hero fights against the enemies behind it.
class Chuansongmen : public engine::Manager<Chuansongmen> {
public:
    static constexpr const char* HostName = "GameManager";

    // Starts the portal fight of hero `id`; the portal's own work gives it its steps.
    virtual void Kaishizhandou(int32_t /*id*/) {}
};
