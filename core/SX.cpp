/*
 * Bounds a hero's four needs and copies hero records. The setters share one cap calculation, which
 * reads the hero's own raise and the resource manager's current value on each call. Copying goes
 * through those setters, so a copy made after a cap has dropped can hold less than its source. The
 * defaulted moves transfer the stored needs without this check.
 */
#include "core/SX.h"

#include <algorithm>

#include "items/Juwaiziyuan.h"

// The member pointer selects which account-wide raise to add, so one function serves four needs.
// With raises of 200 and 300 the cap is 1500; a raise of -1500 and no manager gives -500, held to
// 0. A cap of at least 0 also keeps the setters' std::clamp bounds in order.
int32_t SX::Xuqiushangxian(int32_t Juwaiziyuan::*waibu, int32_t ziji) {
    int64_t shangxian = 1000 + static_cast<int64_t>(ziji);
    if (const Juwaiziyuan* ziyuan = Juwaiziyuan::Instance()) shangxian += ziyuan->*waibu;
    // Raises come from saved numbers: keep the cap inside int32 and never below 0.
    return static_cast<int32_t>(std::clamp<int64_t>(shangxian, 0, INT32_MAX));
}

// With no raises, 1200 is stored as 1000 and -5 as 0. A raise changed later leaves the stored
// value alone until the next set.
void SX::Setbaoshidu(int32_t value) {
    _baoshidu = std::clamp(value, 0, Xuqiushangxian(&Juwaiziyuan::baoshidutisheng, baoshitisheng));
}

void SX::Setshuifenzhi(int32_t value) {
    _shuifenzhi = std::clamp(value, 0, Xuqiushangxian(&Juwaiziyuan::shuifenzhitisheng, shuifentisheng));
}

void SX::Setjingshenzhi(int32_t value) {
    _jingshenzhi = std::clamp(value, 0, Xuqiushangxian(&Juwaiziyuan::jingshenzhitisheng, jingshentisheng));
}

void SX::Settilizhi(int32_t value) {
    _tilizhi = std::clamp(value, 0, Xuqiushangxian(&Juwaiziyuan::tilizhitisheng, tilitisheng));
}

// A field added to the class must be added here too, or copies silently keep its default.
SX::SX(const SX& other)
    : ID(other.ID),
      NAME(other.NAME),
      hpExp(other.hpExp),
      mpExp(other.mpExp),
      atkExp(other.atkExp),
      magExp(other.magExp),
      defExp(other.defExp),
      resExp(other.resExp),
      hphExp(other.hphExp),
      mphExp(other.mphExp),
      hjctExp(other.hjctExp),
      fsctExp(other.fsctExp),
      speedExp(other.speedExp),
      hpLevel(other.hpLevel),
      mpLevel(other.mpLevel),
      atkLevel(other.atkLevel),
      magLevel(other.magLevel),
      defLevel(other.defLevel),
      resLevel(other.resLevel),
      hphLevel(other.hphLevel),
      mphLevel(other.mphLevel),
      hjctLevel(other.hjctLevel),
      fsctLevel(other.fsctLevel),
      speedLevel(other.speedLevel),
      EWAIHP(other.EWAIHP),
      EWAIMP(other.EWAIMP),
      EWAIATK(other.EWAIATK),
      EWAIMAG(other.EWAIMAG),
      EWAIDEF(other.EWAIDEF),
      EWAIRES(other.EWAIRES),
      EWAIHPH(other.EWAIHPH),
      EWAIMPH(other.EWAIMPH),
      EWAIHJCT(other.EWAIHJCT),
      EWAIFSCT(other.EWAIFSCT),
      EWAISpeed(other.EWAISpeed),
      maxhpexp(other.maxhpexp),
      maxmpexp(other.maxmpexp),
      maxatkexp(other.maxatkexp),
      maxmagexp(other.maxmagexp),
      maxdefexp(other.maxdefexp),
      maxresexp(other.maxresexp),
      maxhphexp(other.maxhphexp),
      maxmphexp(other.maxmphexp),
      maxhjctexp(other.maxhjctexp),
      maxfsctexp(other.maxfsctexp),
      maxspeedexp(other.maxspeedexp),
      level(other.level),
      yijiesuo(other.yijiesuo),
      baoshihuifu(other.baoshihuifu),
      shuifenhuifu(other.shuifenhuifu),
      jingshenhuifu(other.jingshenhuifu),
      tilihuifu(other.tilihuifu),
      baoshihuifujiacheng(other.baoshihuifujiacheng),
      shuifenhuifujiacheng(other.shuifenhuifujiacheng),
      jingshenhuifujiacheng(other.jingshenhuifujiacheng),
      tilihuifujiacheng(other.tilihuifujiacheng),
      baoshitisheng(other.baoshitisheng),
      shuifentisheng(other.shuifentisheng),
      jingshentisheng(other.jingshentisheng),
      tilitisheng(other.tilitisheng) {
    // After the raises, which the caps read.
    Setbaoshidu(other._baoshidu);
    Setshuifenzhi(other._shuifenzhi);
    Setjingshenzhi(other._jingshenzhi);
    Settilizhi(other._tilizhi);
}

SX& SX::operator=(const SX& other) {
    // The temporary runs the clamping copy, then the defaulted move assignment takes it over, so
    // this does not recurse. Self-assignment changes nothing, not even a need above its present
    // cap.
    if (this != &other) *this = SX(other);
    return *this;
}
