#pragma once
#include <memory>
#include <utility>

#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class Jineng;

// One battle button of a hero: a skill button, or the normal-attack and skip buttons,
// which carry no skill. Enemy turns build records without interface objects. Not saved.
class Jinenganniu {
public:
    // The skill of the button; null for the normal-attack and skip buttons. Shared with
    // the unit's list, so no rebuild, replacement or growth of the list can leave a
    // button pointing at a skill that is gone.
    std::shared_ptr<::Jineng> Jineng;
    engine::Ref<engine::Object> Button;
    engine::Ref<engine::Text> Buttontext;
    engine::Ref<engine::Text> Cdtext;
    engine::Ref<engine::Text> Xiaohaotext;
    engine::Ref<engine::Text> Chongnengtext;
    engine::Ref<engine::Image> Cdzhezhao;
    engine::Ref<engine::Image> Chongnengshangxiantupian;
    engine::Ref<engine::Image> Chongnengtupian;
    bool BaoliuChongnengwenben = false;

    Jinenganniu() = default;
    Jinenganniu(std::shared_ptr<::Jineng> jineng, engine::Ref<engine::Object> button,
                engine::Ref<engine::Text> buttontext, engine::Ref<engine::Text> cdtext,
                engine::Ref<engine::Text> xiaohaotext, engine::Ref<engine::Text> chongnengtext,
                engine::Ref<engine::Image> cdzhezhao, engine::Ref<engine::Image> chongnengshangxiantupian,
                engine::Ref<engine::Image> chongnengtupian, bool baoliuchongnengwenben)
        : Jineng(std::move(jineng)),
          Button(std::move(button)),
          Buttontext(std::move(buttontext)),
          Cdtext(std::move(cdtext)),
          Xiaohaotext(std::move(xiaohaotext)),
          Chongnengtext(std::move(chongnengtext)),
          Cdzhezhao(std::move(cdzhezhao)),
          Chongnengshangxiantupian(std::move(chongnengshangxiantupian)),
          Chongnengtupian(std::move(chongnengtupian)),
          BaoliuChongnengwenben(baoliuchongnengwenben) {}

    // Redraws the cooldown (its text shows the full cooldown, the mask the part left) and,
    // while the skill charges, the charge bar. Nothing without a mask or a skill.
    void UIgengxin();
};
