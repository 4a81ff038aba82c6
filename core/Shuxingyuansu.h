#pragma once
#include <cstdint>

#include "core/Shanghaileixing.h"
#include "engine/Json.h"

class Biandongyuansu;

// A unit's values for one damage element: resistance, extra damage, reduction,
// amplification, flat and percentage penetration. The temporary parts live for one
// fight and are not saved.
class Shuxingyuansu {
public:
    // Which part of the record a change touches. The numbers are stored in statuses.
    enum class Leixing : int32_t {
        Kangxing = 0,
        Zengshang = 1,
        Jianshang = 2,
        Chuantou = 3,
        BFBchuantou = 4,
        Shanghai = 5,
    };

    ::Shanghaileixing Shanghaileixing = ::Shanghaileixing::Wuli;

private:
    int64_t _kangxing = 0;
    int64_t _linshiKangxing = 0;
    float _bfbKangxing = 0.0f;
    int64_t _shanghai = 0;
    int64_t _linshiShanghai = 0;
    float _bfbShanghai = 0.0f;

public:
    float Jianshang = 0.0f;

private:
    float _linshiJianshang = 0.0f;

public:
    float Zengshang = 0.0f;

private:
    float _linshiZengshang = 0.0f;

public:
    int64_t CT = 0;

private:
    int64_t _linshiCT = 0;
    float _bfbGuChuan = 0.0f;

public:
    float BFBCT = 0.0f;

private:
    float _linshiBFBCT = 0.0f;

public:
    Shuxingyuansu() = default;
    Shuxingyuansu(::Shanghaileixing shanghaileixing, int64_t kangxing, float jianshang, float zengshang,
                  int64_t ct, float bfbct, int64_t shanghai);

    // The C++ copy keeps every field, temporaries included, so that lists of records can
    // grow and be walked over snapshots without losing a fight's values. Fuzhi is the
    // hand-out copy: saved fields only, re-clamped, temporaries at 0.
    Shuxingyuansu Fuzhi() const;

    int64_t Kangxing() const { return _kangxing; }
    void SetKangxing(int64_t v);
    int64_t LinshiKangxing() const { return _linshiKangxing; }
    void SetLinshiKangxing(int64_t v);
    float BFBKangxing() const { return _bfbKangxing; }
    void SetBFBKangxing(float v);
    int64_t Shanghai() const { return _shanghai; }
    void SetShanghai(int64_t v);
    int64_t LinshiShanghai() const { return _linshiShanghai; }
    void SetLinshiShanghai(int64_t v);
    float BFBShanghai() const { return _bfbShanghai; }
    void SetBFBShanghai(float v);
    float LinshiJianshang() const { return _linshiJianshang; }
    void SetLinshiJianshang(float v);
    float LinshiZengshang() const { return _linshiZengshang; }
    void SetLinshiZengshang(float v);
    int64_t LinshiCT() const { return _linshiCT; }
    void SetLinshiCT(int64_t v);
    float BFBGuChuan() const { return _bfbGuChuan; }
    void SetBFBGuChuan(float v);
    float LinshiBFBCT() const { return _linshiBFBCT; }
    void SetLinshiBFBCT(float v);

    // Current values, all in single precision.
    int64_t DQkangxing() const;
    int64_t DQShanghai() const;
    int64_t DQCT() const;
    float DQjianshang() const;
    float DQzengshang() const;
    float DQBFBCT() const;

    // The element change: permanent (yongjiu) or temporary, amounts multiplied by
    // xiuzheng (1 applies, -1 undoes). huifushuxing has no effect on an element record.
    Biandongyuansu Biandongshuxing(Leixing leixing, int64_t shuzhi, float baifenbi, bool yongjiu,
                                   int32_t xiuzheng, bool huifushuxing);

    ENGINE_JSON(Shanghaileixing, _kangxing, _bfbKangxing, _shanghai, _bfbShanghai, Jianshang, Zengshang, CT,
                _bfbGuChuan, BFBCT)
};
