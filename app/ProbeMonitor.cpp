/*
 * Keeps a handful of texts in step with the clock, the frame count and the pause state, and
 * collects lifecycle events in a string. Start fills the clock texts and launches the countdown,
 * and Update refreshes the clock texts after that. A text whose reference gives null is skipped.
 */
#include "app/ProbeMonitor.h"

#include "engine/Context.h"
#include "engine/Text.h"
#include "engine/Time.h"

void ProbeMonitor::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(timerText);
    visitor(clockText);
    visitor(dateText);
    visitor(frameText);
    visitor(stateText);
}

void ProbeMonitor::Start() {
    ShowClock();
    StartRoutine(Countdown());
}

void ProbeMonitor::Update(float dt) {
    (void)dt;
    ShowClock();
}

engine::Routine ProbeMonitor::Countdown() {
    co_await engine::WaitSeconds{2.0f};
    if (engine::Text* text = timerText.Get()) text->text = "计时: 两秒已到";
}

void ProbeMonitor::ShowClock() {
    const int64_t now = engine::Time::UtcNow();
    if (engine::Text* text = clockText.Get()) text->text = "时钟: " + std::to_string(now);
    if (engine::Text* text = dateText.Get()) text->text = "日期: " + engine::Time::FormatMinutes(now, 0);
    if (engine::Text* text = frameText.Get())
        text->text = "帧: " + std::to_string(engine::Time::FrameCount());
}

void ProbeMonitor::OnApplicationPause(bool paused) {
    if (engine::Text* text = stateText.Get()) text->text = paused ? "状态: 已暂停" : "状态: 已恢复";
    record_ += paused ? "pause\n" : "resume\n";
}

void ProbeMonitor::OnApplicationQuit() {
    record_ += "quit\n";
}

void ProbeMonitor::OnDestroy() {
    // Added before the write so that the file ends with it. The record stays in memory until this
    // point, and the file is written in one go.
    record_ += "destroy\n";
    const engine::FileResult written =
        engine::Context::Current().GetFiles().WriteAllText(kRecordFile, record_);
    if (!written) engine::Log::Error("probe record not written: " + written.message);
}
