// The home-base ticks: each plot of the current world gets the whole count, by kind.
#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Format.h"
#include "homebase/Caikuangchang.h"
#include "homebase/Jiayuan.h"
#include "homebase/Kongdiid.h"
#include "homebase/Nongtian.h"
#include "homebase/Shuijing.h"
#include "items/Zhizuogongchang.h"
#include "runs/Chuansongmen.h"

void Jiayuan::Shijianbiandong(int32_t cishu) {
    Shijianbiandong(&kongdilist(), cishu);
}

void Jiayuan::Shijianbiandong(std::vector<Kongdi>* kongdilist, int32_t cishu) {
    if (kongdilist == nullptr) return;
    for (Kongdi& kongdi : *kongdilist) {
        switch (kongdi.Id) {
            case Kongdiid::Nongtian:
                Nongtian::Shijianbiandong(kongdi, cishu);
                break;
            case Kongdiid::Caikuangchang:
                Caikuangchang::Shijianbiandong(kongdi, cishu);
                break;
            // 熔炉, 制作工厂, 魔法研究所, 厨房, 粉碎机, 魔力精炼炉, 回收机, 火神制作厂, 洗矿厂
            case 4:
            case 6:
            case 8:
            case 10:
            case 13:
            case 14:
            case 15:
            case 16:
            case 20:
                Zhizuogongchang::Shijianbiandong(kongdi, cishu);
                break;
            case Kongdiid::Shuijing:
            case Kongdiid::Molishoujiqi:
                Shuijing::Shijianbiandong(kongdi, cishu);
                break;
            case Kongdiid::Chuansongmen:
                Chuansongmen::Shijianbiandong(kongdi, cishu);
                break;
            default:
                // Empty plots, training grounds, the equipment factory, the laboratory,
                // the rocket, the foundry and the altar keep no time.
                break;
        }
    }
    if (engine::Text* t = jiasushijiantext.Get())
        t->text = engine::Format::Compose("加速时间:{0}", Save::Dangqiancundang().Jiasushijian);
}
