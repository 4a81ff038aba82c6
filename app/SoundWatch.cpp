/*
 * Remembers for each audio source how many of its plays were already reported, and returns the
 * clip names beyond that count.
 */
#include "app/SoundWatch.h"

#include "engine/AudioSource.h"
#include "engine/Scene.h"

std::vector<std::string> SoundWatch::NewPlays(engine::Scene& scene) {
    // Dropping dead entries first keeps a new source at a reused address from matching an old one.
    std::erase_if(told_, [](const auto& entry) { return entry.first.expired(); });
    std::vector<std::string> played;
    for (engine::AudioSource* source : scene.FindAll<engine::AudioSource>(true)) {
        std::size_t* told = nullptr;
        for (auto& [owner, count] : told_) {
            if (owner.lock().get() == source) told = &count;
        }
        if (told == nullptr) told = &told_.emplace_back(source->weak_from_this(), 0).second;
        const auto& plays = source->Plays();
        // Plays cleared by the game start the count again.
        if (*told > plays.size()) *told = 0;
        // With 2 told and 5 plays, entries 2 to 4 are reported.
        for (std::size_t i = *told; i < plays.size(); ++i) played.push_back(plays[i].clip.Name());
        *told = plays.size();
    }
    return played;
}
