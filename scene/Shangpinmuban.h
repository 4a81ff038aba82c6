#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The offer row that the shops list their goods with: the name text "商品名称text" and
// the buy button "商品购买button" labelled at "商品购买button/商品按钮名称". Each shop
// holds a template of its own, made by this.
class Shangpinmuban {
public:
    static engine::Object* Jianli(engine::Scene& scene);
};
