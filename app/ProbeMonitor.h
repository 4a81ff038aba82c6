#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Text;
}

// The probe scene's moving parts: a routine that changes a text after two seconds of
// game time, a clock text and a UTC date and time text that follow the UTC clock, a count of the
// frames run, a text that tells pause and resume, and a record of quit and teardown
// written to the data folder (the only witness left once the host has gone).
class ProbeMonitor : public engine::ComponentOf<ProbeMonitor> {
public:
    static constexpr const char* kRecordFile = "probe-record.txt";

    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> clockText;
    engine::Ref<engine::Text> dateText;
    engine::Ref<engine::Text> frameText;
    engine::Ref<engine::Text> stateText;

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;
    void Update(float dt) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    engine::Routine Countdown();
    void ShowClock();

    std::string record_;
};
