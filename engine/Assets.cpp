/*
 * Gives asset handles their names, an empty handle sharing one static string, and instantiates the
 * template once for each asset kind.
 */
#include "engine/Assets.h"

namespace engine {

namespace {
const std::string kNoName;
}

template <AssetKind K>
const std::string& AssetHandle<K>::Name() const {
    return name_ == nullptr ? kNoName : *name_;
}

template class AssetHandle<AssetKind::Sprite>;
template class AssetHandle<AssetKind::AudioClip>;
template class AssetHandle<AssetKind::Material>;
template class AssetHandle<AssetKind::AnimatorController>;

}  // namespace engine
