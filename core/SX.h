#pragma once
#include <cstdint>
#include <string>

#include "engine/Json.h"

class Juwaiziyuan;

// The persistent record of one hero in a save slot: training experience and levels,
// extra attribute points, the exclusive-skill level and the four needs. The needs are
// private because every write clamps them to [0, cap], the cap being 1000 plus the
// account-wide raise of the out-of-run resources plus the hero's own raise.
class SX {
public:
    int32_t ID = 0;
    std::string NAME;
    // Training experience towards the next level of each attribute.
    int64_t hpExp = 0;
    int64_t mpExp = 0;
    int64_t atkExp = 0;
    int64_t magExp = 0;
    int64_t defExp = 0;
    int64_t resExp = 0;
    int64_t hphExp = 0;
    int64_t mphExp = 0;
    int64_t hjctExp = 0;
    int64_t fsctExp = 0;
    int64_t speedExp = 0;
    int64_t hpLevel = 0;
    int64_t mpLevel = 0;
    int64_t atkLevel = 0;
    int64_t magLevel = 0;
    int64_t defLevel = 0;
    int64_t resLevel = 0;
    int64_t hphLevel = 0;
    int64_t mphLevel = 0;
    int64_t hjctLevel = 0;
    int64_t fsctLevel = 0;
    int64_t speedLevel = 0;
    float EWAIHP = 0.0f;
    float EWAIMP = 0.0f;
    float EWAIATK = 0.0f;
    float EWAIMAG = 0.0f;
    float EWAIDEF = 0.0f;
    float EWAIRES = 0.0f;
    float EWAIHPH = 0.0f;
    float EWAIMPH = 0.0f;
    float EWAIHJCT = 0.0f;
    float EWAIFSCT = 0.0f;
    float EWAISpeed = 0.0f;
    // Experience needed for the next level of each attribute.
    int64_t maxhpexp = 0;
    int64_t maxmpexp = 0;
    int64_t maxatkexp = 0;
    int64_t maxmagexp = 0;
    int64_t maxdefexp = 0;
    int64_t maxresexp = 0;
    int64_t maxhphexp = 0;
    int64_t maxmphexp = 0;
    int64_t maxhjctexp = 0;
    int64_t maxfsctexp = 0;
    int64_t maxspeedexp = 0;
    int32_t level = 0;  // exclusive-skill enhancement
    bool yijiesuo = false;

private:
    int32_t _baoshidu = 0;
    int32_t _shuifenzhi = 0;
    int32_t _jingshenzhi = 0;
    int32_t _tilizhi = 0;

public:
    int32_t baoshihuifu = 0;
    int32_t shuifenhuifu = 0;
    int32_t jingshenhuifu = 0;
    int32_t tilihuifu = 0;
    float baoshihuifujiacheng = 0.0f;
    float shuifenhuifujiacheng = 0.0f;
    float jingshenhuifujiacheng = 0.0f;
    float tilihuifujiacheng = 0.0f;
    // This hero's own raise of each need's cap.
    int32_t baoshitisheng = 0;
    int32_t shuifentisheng = 0;
    int32_t jingshentisheng = 0;
    int32_t tilitisheng = 0;

    SX() = default;
    // Copies every field; the needs pass through the clamping setters, so a copy is held
    // to the caps in force when it is made.
    SX(const SX& other);
    SX& operator=(const SX& other);
    SX(SX&&) noexcept = default;
    SX& operator=(SX&&) noexcept = default;
    ~SX() = default;

    SX Fuzhi() const { return SX(*this); }

    int32_t baoshidu() const { return _baoshidu; }
    int32_t shuifenzhi() const { return _shuifenzhi; }
    int32_t jingshenzhi() const { return _jingshenzhi; }
    int32_t tilizhi() const { return _tilizhi; }
    void Setbaoshidu(int32_t value);
    void Setshuifenzhi(int32_t value);
    void Setjingshenzhi(int32_t value);
    void Settilizhi(int32_t value);

    ENGINE_JSON(ID, NAME, hpExp, mpExp, atkExp, magExp, defExp, resExp, hphExp, mphExp, hjctExp, fsctExp,
                speedExp, hpLevel, mpLevel, atkLevel, magLevel, defLevel, resLevel, hphLevel, mphLevel,
                hjctLevel, fsctLevel, speedLevel, EWAIHP, EWAIMP, EWAIATK, EWAIMAG, EWAIDEF, EWAIRES, EWAIHPH,
                EWAIMPH, EWAIHJCT, EWAIFSCT, EWAISpeed, maxhpexp, maxmpexp, maxatkexp, maxmagexp, maxdefexp,
                maxresexp, maxhphexp, maxmphexp, maxhjctexp, maxfsctexp, maxspeedexp, level, yijiesuo,
                _baoshidu, _shuifenzhi, _jingshenzhi, _tilizhi, baoshihuifu, shuifenhuifu, jingshenhuifu,
                tilihuifu, baoshihuifujiacheng, shuifenhuifujiacheng, jingshenhuifujiacheng,
                tilihuifujiacheng, baoshitisheng, shuifentisheng, jingshentisheng, tilitisheng)

private:
    // 1000 + the out-of-run raise (none without a resource manager) + this hero's raise.
    static int32_t Xuqiushangxian(int32_t Juwaiziyuan::*waibu, int32_t ziji);
};
