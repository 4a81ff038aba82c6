#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Component;
class Scene;
}  // namespace engine

// Which sound clips the scene played since the last look: the hosts tell the player of
// each once (the console names it, the page plays a tone for it).
class SoundWatch {
public:
    // The clips played since the last call, by name, in play order.
    std::vector<std::string> NewPlays(engine::Scene& scene);

private:
    // Plays already told, per sound source.
    std::vector<std::pair<std::weak_ptr<engine::Component>, std::size_t>> told_;
};
