#include "daily/Meiridenglu.h"

#include <limits>
#include <string>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "daily/Duihuanma.h"
#include "daily/Meirirenwu.h"
#include "engine/Format.h"
#include "engine/Log.h"

namespace {

// A run in progress keeps its slot off the disk: its change reaches the file at the
// run's next save point.
bool Yunxubaocun() {
    const Zhandou* zhandou = Zhandou::Instance();
    return zhandou == nullptr || !zhandou->youxikaishi;
}

void Baocun(GameData* cundang) {
    if (!Yunxubaocun()) return;
    if (Save* save = Save::Instance()) save->SaveGameData(cundang);
}

// The login count comes from the file and can hold any value: it stops at the top.
int32_t Jiayi(int32_t value) {
    return value == std::numeric_limits<int32_t>::max() ? value : value + 1;
}

}  // namespace

void Meiridenglu::CheckDailyReset(GameData* cundang) {
    const int64_t now = GetCurrentTimestamp();
    GameData& slot = cundang != nullptr ? *cundang : Save::Dangqiancundang();
    if (slot.zuihourichongzhishijian == 0) {
        // A new slot: stamped, no day counted, no task built.
        slot.zuihourichongzhishijian = now;
        slot.jinridenglu = false;
        Baocun(cundang);
        engine::Log::Info("初始化每日重置时间");
        return;
    }
    if (IsNewDay(slot.zuihourichongzhishijian, now)) Meirichongzhi(now);
}

int64_t Meiridenglu::GetCurrentTimestamp() {
    return engine::Time::UtcNow();
}

engine::CivilDate Meiridenglu::TimestampToDateTime(int64_t timestamp) {
    return engine::Time::UtcDate(timestamp);
}

bool Meiridenglu::IsNewDay(int64_t lastTimestamp, int64_t currentTimestamp) {
    const engine::CivilDate last = TimestampToDateTime(lastTimestamp);
    const engine::CivilDate current = TimestampToDateTime(currentTimestamp);
    return engine::Time::DaysFromCivil(current) > engine::Time::DaysFromCivil(last);
}

void Meiridenglu::Meirichongzhi(int64_t currentTime) {
    {
        GameData& slot = Save::Dangqiancundang();
        if (slot.chengfashijian > 0) {
            engine::Log::Info("惩罚时间大于0");
            return;
        }
        slot.zuihourichongzhishijian = currentTime;
    }
    // The daily test codes become redeemable again. Made on demand when the redeem panel
    // was never built; none only while the scene is torn down.
    if (Duihuanma* duihuanma = Duihuanma::Instance()) {
        duihuanma->Shuaxinduihuanma(Duihuanma::Ceshima1);
        duihuanma->Shuaxinduihuanma(Duihuanma::Ceshima2);
    }
    {
        GameData& slot = Save::Dangqiancundang();
        slot.jinridenglu = true;
        slot.leijitianshu = Jiayi(slot.leijitianshu);
    }
    Shuaxinmeirirenwu();
    // The rebuild may reach the slot anew: look it up again.
    Save::Dangqiancundang().Dangtianguankanshu = 0;
    Baocun(nullptr);
    engine::Log::Info(engine::Format::Compose("累计登录天数: {0}", Save::Dangqiancundang().leijitianshu));
}

void Meiridenglu::Chongzhimeiridenglu() {
    Meirichongzhi(GetCurrentTimestamp());
}

int32_t Meiridenglu::GetCurrentLoginDays() const {
    return Save::Dangqiancundang().leijitianshu;
}

bool Meiridenglu::IsTodayLoggedIn() const {
    return Save::Dangqiancundang().jinridenglu;
}

void Meiridenglu::Shuaxinmeirirenwu() {
    if (Meirirenwu* renwu = Meirirenwu::Instance()) renwu->Shuaxinmeirirenwu();
}
