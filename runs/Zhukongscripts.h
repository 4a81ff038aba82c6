#pragma once
#include "engine/Manager.h"
#include "runs/Jieju.h"

// The main control of a run's endings: how the run ended and its settlement. For now the
// ending and the entry the end-of-fight panel calls; the settlement panel, endless mode
// and the leave and back buttons join it with the run endings' own work.
class Zhukongscripts : public engine::Manager<Zhukongscripts> {
public:
    static constexpr const char* HostName = "GameManager";

    // The ending of the current run, set by the end of a fight, the portal and a retreat.
    ::Jieju jieju = ::Jieju::Likai;

    // Ends the run and shows the settlement panel: the "结算界面" button's action.
    virtual void Tongguan();
};
