#include "scene/Tiaozhanjiemian.h"

#include <string>
#include <utility>

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "runs/Tiaozhan.h"
#include "scene/Jiemiangongju.h"

namespace {

// A window's back button: the tag lets Zhukongscripts bind it to hide the window.
void Fanhuianniu(engine::Scene& scene, engine::Object* window, std::string name) {
    jiemian::Anniu(scene, window, std::move(name), "返回")->GetObject()->tag = "fanhui";
}

}  // namespace

void Tiaozhanjiemian::Jianli(engine::Scene& scene, engine::Object* canvas) {
    using jiemian::Wenben;
    using jiemian::Wuti;
    // Found or made: a test may have put its own challenge component in place.
    Tiaozhan* tiaozhan = Tiaozhan::Instance();

    engine::Object* chengzhen = jiemian::Zhaohuozao(scene, canvas, "城镇");
    tiaozhan->tiaozhanbuttonobj = jiemian::Anniu(scene, chengzhen, "挑战Button", "挑战模式")->GetObject();

    // The list window; the challenge buttons and "禁用挑战" are made by the component.
    engine::Object* liebiao = Wuti(scene, canvas, "挑战模式背景", false);
    tiaozhan->tiaozhanmoshibeijing = liebiao;
    tiaozhan->tiaozhancontent = Wuti(scene, Wuti(scene, liebiao, "挑战ScrollView"), "挑战Content");
    tiaozhan->tiaozhanjiachengtext = Wenben(scene, liebiao, "挑战加成Text");
    Fanhuianniu(scene, liebiao, "挑战返回Button");

    // The detail window lies in front of the list it is opened from.
    engine::Object* shuoming = Wuti(scene, canvas, "挑战说明界面", false);
    tiaozhan->tiaozhanshuomingjiemian = shuoming;
    tiaozhan->tiaozhanshuomingtext = Wenben(scene, shuoming, "挑战说明Text");
    Fanhuianniu(scene, shuoming, "挑战说明返回Button");
}
