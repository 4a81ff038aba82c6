/*
 * Writes one skill's cooldown and charge into its button's text and images, skipping each piece
 * that is null.
 */
#include "skills/Jinenganniu.h"

#include <string>

#include "engine/Color.h"
#include "skills/Jineng.h"

void Jinenganniu::UIgengxin() {
    engine::Image* zhezhao = Cdzhezhao.Get();
    if (zhezhao == nullptr || Jineng == nullptr) return;
    ::Jineng& jineng = *Jineng;
    if (jineng.DQcd < 0) jineng.DQcd = 0;
    if (engine::Text* text = Cdtext.Get()) text->text = std::to_string(jineng.Cd);
    // A Cd of 4 with DQcd 1 fills 0.25; the casts keep that from truncating to 0, and the test
    // keeps a zero Cd from dividing.
    zhezhao->SetFillAmount(jineng.Cd > 0 ? static_cast<float>(jineng.DQcd) / static_cast<float>(jineng.Cd)
                                         : 0.0f);
    if (jineng.Chongnengbaifenbi > 0.0f) {
        if (engine::Image* kuang = Chongnengshangxiantupian.Get())
            kuang->color = engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
        if (engine::Image* tiao = Chongnengtupian.Get()) {
            tiao->color = engine::Color{0.0f, 1.0f, 0.0f, 1.0f};
            tiao->SetFillAmount(jineng.Chongnengbaifenbi);
        }
    }
}
