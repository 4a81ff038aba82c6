/*
 * Handles two collecting buildings, the well and the magic collector, which share one panel and
 * are told apart by the plot's id. Ticks build up progress, and harvesting turns each full batch
 * of it into items and keeps the rest. The well's yield is random and grows with its level, while
 * the collector's is fixed for a harvest and depends on how far the current world lies from the
 * origin.
 */
#include "homebase/Shuijing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Baohejisuan.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "homebase/Jiayuan.h"
#include "homebase/Kongdi.h"
#include "homebase/Kongdiid.h"
#include "homebase/Zengzhang.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/ShijieLiebiao.h"

namespace {

using engine::Format;

// Progress as a whole percent of one batch, of the exact quotient, halves to even.
int64_t Jindubaifenbi(int32_t jindu) {
    // Dividing by 10 fits a batch of 1000 units, so it must stay in step with Meipi. Ties go to
    // the even neighbour: 125 gives 12, 135 gives 14.
    const int64_t q = jindu / 10;
    const int64_t r = jindu % 10;
    if (r > 5 || (r == 5 && q % 2 != 0)) return q + 1;
    if (r < -5 || (r == -5 && q % 2 != 0)) return q - 1;
    return q;
}

}  // namespace

void Shuijing::Start() {
    if (engine::Object* o = caijiobj.Get()) caijibutton = o->GetComponent<engine::Button>();
    if (engine::Button* b = caijibutton.Get()) b->onClick.AddListener([this] { Shouhuo(); });
}

void Shuijing::Shijianbiandong(Kongdi& kongdi, int32_t index) {
    if (kongdi.Id == Kongdiid::Molishoujiqi) {
        kongdi.Jindu = Zengzhang(kongdi.Jindu, index, 1, Shoujiqishangxian);
    } else if (kongdi.Id == Kongdiid::Shuijing) {
        // A level 25 well gains 2 + 1 = 3 per tick and stores up to 25 batches; the collector
        // above ignores level.
        const int64_t meici = static_cast<int64_t>(static_cast<float>(kongdi.Level) * 0.1f) + 1;
        kongdi.Jindu = Zengzhang(kongdi.Jindu, index, meici, static_cast<int64_t>(kongdi.Level) * Meipi);
    }
}

float Shuijing::Jisuanxiaolv() {
    const ShijieLiebiao* liebiao = ShijieLiebiao::Instance();
    const Shijie* dangqian = liebiao->Chaxun(Save::Dangqiancundang().DQshijie);
    const engine::Vec2 weizhi = dangqian != nullptr ? dangqian->Weizhi : engine::Vec2{0.0f, 0.0f};
    // Starting at 1 keeps the division below valid even if all worlds sit at the origin.
    float r = 1.0f;
    for (const auto& [leixing, shijie] : liebiao->shijiezidian) {
        const float d2 = shijie.Weizhi.x * shijie.Weizhi.x + shijie.Weizhi.y * shijie.Weizhi.y;
        if (d2 > r * r) r = std::sqrt(d2);
    }
    const float d = std::sqrt(weizhi.x * weizhi.x + weizhi.y * weizhi.y);
    // Falls linearly from 3 at the origin to 0.25 at the farthest world; halfway gives 1.625. An
    // unknown current world counts as the origin.
    return 3.0f - 2.75f * std::clamp(d / r, 0.0f, 1.0f);
}

int64_t Shuijing::Shouhuo(Kongdi* kongdi) {
    if (kongdi == nullptr) kongdi = Jiayuan::Instance()->DQkongdi();
    if (kongdi == nullptr) return 0;
    // Kept from before the harvest, because the loop lowers the plot's progress and the message
    // below must judge the original value.
    const int32_t jindu = kongdi->Jindu;
    const bool shoujiqi = kongdi->Id == Kongdiid::Molishoujiqi;
    const int32_t chanwu = shoujiqi ? Wupinid::Mojingshi : Wupinid::Shui;
    const int64_t pi =
        shoujiqi ? static_cast<int64_t>(Format::RoundHalfEven(static_cast<double>(5.0f * Jisuanxiaolv())))
                 : 0;
    // Level + 9 inclusive, the upper end kept inside the 32-bit range.
    const int32_t shangxian = Baohejisuan::Int32(static_cast<int64_t>(kongdi->Level) + 10);

    int64_t zongshu = 0;
    if (jindu >= Meipi) {
        Wupin::Piliangtianjia tianjia(*Wupin::Instance());
        for (int32_t i = jindu / Meipi; i > 0; --i) {
            // The well rolls anew for each batch: level 10 gives 5 to 19. The collector repeats
            // one amount, for example 5 × 1.625 = 8.125, rounded to 8.
            const int64_t n = shoujiqi ? pi : engine::Random::Range(5, shangxian);
            kongdi->Jindu -= Meipi;
            tianjia.Tianjia(chanwu, n, 0);
            zongshu += n;
        }
    }
    if (engine::Text* t = shouhuot.Get()) t->text = jindu >= Meipi ? "采集成功" : "采集未完成";
    // Refreshes the open plot, which need not be the one just harvested; if another kind of
    // building is open, the call returns without touching the texts.
    Jiayuangengxin();
    return zongshu;
}

void Shuijing::Jiayuangengxin() {
    const Kongdi* kongdi = Jiayuan::Instance()->DQkongdi();
    if (kongdi == nullptr || (kongdi->Id != Kongdiid::Shuijing && kongdi->Id != Kongdiid::Molishoujiqi))
        return;
    const std::string jindu = "收集进度:" + std::to_string(Jindubaifenbi(kongdi->Jindu)) + "%";
    std::string biaoti;
    std::string shuoming;
    if (kongdi->Id == Kongdiid::Shuijing) {
        biaoti = "水井" + std::to_string(kongdi->Level);
        shuoming = "每隔一段时间可以收获[水]";
    } else {
        biaoti = "魔力收集器";
        shuoming = Format::Compose("每隔一段时间可以收获[魔晶石]\n收集效率{0}%",
                                   Format::RoundHalfEven(Jisuanxiaolv() * 100.0f));
    }
    if (engine::Text* t = shuijingdengjit.Get()) t->text = biaoti;
    if (engine::Text* t = caijijindu.Get()) t->text = jindu;
    if (engine::Text* t = caijishuomingtext.Get()) t->text = shuoming;
}

void Shuijing::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(shuijingdengjit);
    visitor(caijijindu);
    visitor(caijishuomingtext);
    visitor(shouhuot);
    visitor(caijiobj);
    visitor(caijibutton);
}
