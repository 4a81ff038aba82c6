#include "scene/Duihuanmajiemian.h"

#include "daily/Duihuanma.h"
#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "scene/Jiemiangongju.h"

void Duihuanmajiemian::Jianli(engine::Scene& scene, engine::Object* canvas) {
    using jiemian::Anniu;
    using jiemian::Wenben;
    using jiemian::Wuti;
    Duihuanma* duihuanma = Duihuanma::Instance();

    // Found or made: the start screen makes the settings panel when it comes first.
    engine::Object* shezhi = jiemian::Zhaohuozao(scene, canvas, "设置背景", false);
    engine::Button* dakai = Anniu(scene, shezhi, "兑换码Button", "兑换码");

    engine::Object* mianban = Wuti(scene, canvas, "兑换码背景", false);
    // No character limit: a limit would cut a longer typed text down to a valid code.
    auto* shurukuang = Wuti(scene, mianban, "兑换码输入框")->AddComponent<engine::InputField>();
    shurukuang->characterLimit = 0;
    duihuanma->shurukuang = shurukuang;
    duihuanma->duihuanbutton = Anniu(scene, mianban, "兑换Button", "兑换");
    duihuanma->Jieguotext = Wenben(scene, mianban, "兑换结果Text");
    engine::Button* fanhui = Anniu(scene, mianban, "兑换码返回Button", "返回");

    jiemian::Dakai(dakai, mianban);
    jiemian::Guanbi(fanhui, mianban);
}
