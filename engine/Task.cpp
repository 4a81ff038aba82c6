/*
 * Connects coroutine frames to their owner's scene, which runs them and resumes them from its
 * queue.
 */
#include "engine/Task.h"

#include "engine/Component.h"
#include "engine/Scene.h"

namespace engine::task_detail {

void Start(Component& owner, std::coroutine_handle<> top, TaskPromiseBase& promise) {
    Scene* scene = owner.GetScene();
    if (scene == nullptr || owner.IsDestroyed() || owner.IsPendingDestroy()) {
        // StartTask has already released the frame, so it must be freed here.
        top.destroy();
        return;
    }
    scene->StartTask(owner, top, promise);
}

void ResumeLater(const std::weak_ptr<TaskState>& state, std::coroutine_handle<> leaf) {
    const std::shared_ptr<TaskState> alive = state.lock();
    if (alive == nullptr || alive->scene == nullptr) return;
    Scene* scene = alive->scene;
    // The state is locked again when the queue runs: the Task may have ended by then, leaving
    // `leaf` dangling.
    scene->Post([state, leaf] {
        if (const std::shared_ptr<TaskState> still = state.lock();
            still != nullptr && still->scene != nullptr)
            still->scene->ResumeTask(*still, leaf);
    });
}

}  // namespace engine::task_detail
