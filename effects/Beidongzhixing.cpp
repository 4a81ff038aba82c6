/*
 * Forwards a passive's calculations to Jinengjisuan with the owner filled in, and edits the call's
 * shared answer through the reference A.
 */
#include "effects/Beidongzhixing.h"

#include "core/Shuxing.h"
#include "engine/Random.h"
#include "skills/Jinengjisuan.h"

int64_t Beidongzhixing::T() const {
    return jichu->DQTeshuzhijiacheng();
}

int64_t Beidongzhixing::Gongshi(int64_t a, int64_t b, float e1, float e2) const {
    return Jinengjisuan::Gongshi(*jichu, B, a, b, e1, e2);
}

int64_t Beidongzhixing::Shiyingjiacheng() const {
    return Jinengjisuan::Shiyingjiacheng(*jichu);
}

Shanghaileixing Beidongzhixing::Shiyingshanghai() const {
    return Jinengjisuan::Shiyingshanghai(*jichu);
}

float Beidongzhixing::Gailv(float p) const {
    return Jinengjisuan::Gailv(*jichu, p);
}

int64_t Beidongzhixing::Teshuzhi(int64_t x) const {
    return Jinengjisuan::Teshuzhi(*jichu, x);
}

// The comparison is strict, so a chance of 0 fails even on a draw of 0.
bool Beidongzhixing::Chenggong(float p) const {
    return engine::Random::Value() < Gailv(p);
}

void Beidongzhixing::Hebingdaan(const std::vector<Fanhuishuju>& shanghai) {
    if (!shanghai.empty()) A = Shuxing::Hebingfanhuizhi(shanghai);
}

void Beidongzhixing::Zuihoudaan(const std::vector<Fanhuishuju>& shanghai) {
    if (!shanghai.empty()) A = shanghai.back();
}

// A case that calls this counts as having answered, even if it then changes nothing in the record.
Fanhuishuju& Beidongzhixing::Yuandidaan() {
    if (!A.has_value()) A.emplace();
    return *A;
}
