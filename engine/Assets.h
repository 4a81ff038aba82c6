#pragma once
#include <memory>
#include <string>

namespace engine {

enum class AssetKind { Sprite, AudioClip, Material, AnimatorController };

// A named asset handle. Handles are compared by identity: two assets made with the same
// name are different assets, and a copy of a handle is the same asset (so "is this the
// fallback sprite" is an equality test). A default handle is "none". The scene builder
// makes the assets; the game keeps its own registry of them.
template <AssetKind K>
class AssetHandle {
public:
    AssetHandle() = default;
    static AssetHandle Create(std::string name) {
        AssetHandle handle;
        handle.name_ = std::make_shared<const std::string>(std::move(name));
        return handle;
    }

    bool IsNone() const { return name_ == nullptr; }
    explicit operator bool() const { return !IsNone(); }
    // "" for none.
    const std::string& Name() const;

    friend bool operator==(const AssetHandle&, const AssetHandle&) = default;

private:
    std::shared_ptr<const std::string> name_;
};

using Sprite = AssetHandle<AssetKind::Sprite>;
using AudioClip = AssetHandle<AssetKind::AudioClip>;
using Material = AssetHandle<AssetKind::Material>;
using AnimatorController = AssetHandle<AssetKind::AnimatorController>;

extern template class AssetHandle<AssetKind::Sprite>;
extern template class AssetHandle<AssetKind::AudioClip>;
extern template class AssetHandle<AssetKind::Material>;
extern template class AssetHandle<AssetKind::AnimatorController>;

}  // namespace engine
