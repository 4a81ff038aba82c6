/*
 * Creates the lottery panel and the treasure detail window inside it, both hidden at first, and
 * hands the widgets that Choujiang works with to its instance, which must already exist.
 */
#include "scene/Choujiangjiemian.h"

#include "engine/Object.h"
#include "engine/Scene.h"
#include "scene/Jiemiangongju.h"
#include "skills/Choujiang.h"

void Choujiangjiemian::Jianli(engine::Scene& scene, engine::Object* canvas) {
    using jiemian::Anniu;
    using jiemian::Wenben;
    using jiemian::Wuti;
    Choujiang* choujiang = Choujiang::Instance();

    // Closing the panel also clears its rows (the lottery binds its back button to that).
    engine::Object* mianban = Wuti(scene, canvas, "抽奖背景", false);
    choujiang->content = Wuti(scene, Wuti(scene, mianban, "抽奖ScrollView"), "抽奖Content");
    engine::Button* fanhui = Anniu(scene, mianban, "抽奖返回Button", "返回");
    jiemian::Guanbi(fanhui, mianban);
    choujiang->fanhuibutton = fanhui;

    // A child of the panel rather than of the canvas, so hiding the panel takes this window off
    // the screen too.
    engine::Object* chakan = Wuti(scene, mianban, "宝物说明背景", false);
    choujiang->chakanbaowuobj = chakan;
    choujiang->chakanbaowut = Wenben(scene, chakan, "宝物说明Text");
    jiemian::Guanbi(Anniu(scene, chakan, "关闭Button", "关闭"), chakan);
}
