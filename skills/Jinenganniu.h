#pragma once
#include <utility>

#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class Jineng;

// One battle button of a hero: a skill button, or the normal-attack and skip buttons,
// which carry no skill. Enemy turns build records without interface objects. Not saved.
// For now the record alone; its redraw comes with the battle buttons' own work.
class Jinenganniu {
public:
    // The skill in its unit's active list; null for the normal-attack and skip buttons.
    // The buttons are rebuilt whenever that list changes, so the link never outlives
    // the skill.
    ::Jineng* Jineng = nullptr;
    engine::Ref<engine::Object> Button;
    engine::Ref<engine::Text> Buttontext;
    engine::Ref<engine::Text> Cdtext;
    engine::Ref<engine::Text> Xiaohaotext;
    engine::Ref<engine::Text> Chongnengtext;
    engine::Ref<engine::Image> Cdzhezhao;
    engine::Ref<engine::Image> Chongnengshangxiantupian;
    engine::Ref<engine::Image> Chongnengtupian;
    bool BaoliuChongnengwenben = false;

    // Redraws the button's cooldown and charge; nothing until the battle buttons' own
    // work draws them.
    void UIgengxin() {}

    Jinenganniu() = default;
    Jinenganniu(::Jineng* jineng, engine::Ref<engine::Object> button, engine::Ref<engine::Text> buttontext,
                engine::Ref<engine::Text> cdtext, engine::Ref<engine::Text> xiaohaotext,
                engine::Ref<engine::Text> chongnengtext, engine::Ref<engine::Image> cdzhezhao,
                engine::Ref<engine::Image> chongnengshangxiantupian,
                engine::Ref<engine::Image> chongnengtupian, bool baoliuchongnengwenben)
        : Jineng(jineng),
          Button(std::move(button)),
          Buttontext(std::move(buttontext)),
          Cdtext(std::move(cdtext)),
          Xiaohaotext(std::move(xiaohaotext)),
          Chongnengtext(std::move(chongnengtext)),
          Cdzhezhao(std::move(cdzhezhao)),
          Chongnengshangxiantupian(std::move(chongnengshangxiantupian)),
          Chongnengtupian(std::move(chongnengtupian)),
          BaoliuChongnengwenben(baoliuchongnengwenben) {}
};
