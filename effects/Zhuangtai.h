#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Biandongshuju.h"
#include "core/Biandongyuansu.h"
#include "core/Shanghaileixing.h"
#include "effects/Chufa.h"
#include "effects/Wenbenxianshi.h"
#include "effects/Zhengfubuff.h"
#include "effects/Zhuangtaidiejia.h"
#include "effects/Zhuangtaiqingchufangshi.h"
#include "effects/Zhuangtaiyongjiu.h"
#include "engine/Json.h"

class Shuxing;

// What a creator sets on a new status, named: `Zhuangtaicanshu{.id = id, .mag = mag}`.
// The fields run in the positional constructor's parameter order, and every field left
// out holds that constructor's default: the trigger and clear lists [Moren] (take the
// catalogue's), the change lists empty.
struct Zhuangtaicanshu {
    int32_t id = 0;
    int64_t mag = 0;
    int32_t time = 0;
    bool chixu = true;
    Zhuangtaiyongjiu yongjiu = Zhuangtaiyongjiu::Moren;
    bool buxianshiwenben = false;
    std::string name = "";
    std::string miaoshu = "";
    Zhuangtaidiejia zhuangtaidiejia = Zhuangtaidiejia::Moren;
    int64_t shengxiaoshuzhi = 0;
    int64_t teshuzhi2 = 0;
    int64_t teshuzhi3 = 0;
    bool kequsan = true;
    bool biaojiqusan = false;
    Zhengfubuff zhengfubuff = Zhengfubuff::Moren;
    Wenbenxianshi wenbenxianshi = Wenbenxianshi::Moren;
    Shanghaileixing shanghaileixing = Shanghaileixing::Wushuxing;
    bool qingchu = false;
    std::vector<Chufa> zhuangtaichufa = {Chufa::Moren};
    std::vector<Zhuangtaiqingchufangshi> zhuangtaiqingchufangshi = {Zhuangtaiqingchufangshi::Moren};
    std::vector<Biandongshuju> biandongshuju = {};
    std::vector<Biandongyuansu> biandongyuansu = {};
    int64_t maxmag = 0;
    int32_t maxtime = 0;
    std::weak_ptr<Shuxing> gongjizhe = {};
    int64_t baoliucengshu = 0;
};

// One status on a unit (a buff, debuff or marker). Creators usually fill only the id,
// strength and duration (through Zhuangtaicanshu); adding it to a unit fills the blanks
// from the status catalogue.
class Zhuangtai {
public:
    std::string Name;    // empty: the catalogue's name is taken when added
    int64_t Mag = 0;     // strength or stacks
    int32_t Time = 0;    // remaining actions of its owner
    bool Chixu = false;  // true: Time does not tick down
    int32_t Id = 0;
    Zhuangtaiyongjiu Yongjiu = Zhuangtaiyongjiu::Moren;
    bool Buxianshiwenben = false;
    std::string Miaoshu;
    ::Zhuangtaidiejia Zhuangtaidiejia = ::Zhuangtaidiejia::Qiangdudiejia;
    int64_t Shengxiaoshuzhi = 0;  // the amount currently put into effect
    int64_t Teshuzhi2 = 0;
    int64_t Teshuzhi3 = 0;
    bool Kequsan = false;
    bool Biaojiqusan = false;
    ::Zhengfubuff Zhengfubuff = ::Zhengfubuff::Pingheng;
    ::Wenbenxianshi Wenbenxianshi = ::Wenbenxianshi::Moren;
    ::Shanghaileixing Shanghaileixing = ::Shanghaileixing::Wuli;
    bool Qingchu = false;  // flagged for removal
    std::vector<Chufa> Zhuangtaichufa;
    std::vector<::Zhuangtaiqingchufangshi> Zhuangtaiqingchufangshi;
    std::vector<::Biandongshuju> Biandongshuju;    // attribute changes to undo on removal
    std::vector<::Biandongyuansu> Biandongyuansu;  // element changes to undo on removal
    int64_t MaxMag = 0;
    int32_t MaxTime = 0;
    std::weak_ptr<Shuxing> Gongjizhe;  // source unit; not saved, must not keep it alive
    int64_t Baoliucengshu = 0;

    // Every field at its zero value, no lists: the form a saved status is read into.
    Zhuangtai() = default;

    // The creators' constructor, positional. The parameter order differs from the field
    // order. A trigger or clear list left out becomes [Moren] (take the catalogue's);
    // change lists left out become empty.
    explicit Zhuangtai(
        int32_t id, int64_t mag = 0, int32_t time = 0, bool chixu = true,
        Zhuangtaiyongjiu yongjiu = Zhuangtaiyongjiu::Moren, bool buxianshiwenben = false,
        std::string name = "", std::string miaoshu = "",
        ::Zhuangtaidiejia zhuangtaidiejia = ::Zhuangtaidiejia::Moren, int64_t shengxiaoshuzhi = 0,
        int64_t teshuzhi2 = 0, int64_t teshuzhi3 = 0, bool kequsan = true, bool biaojiqusan = false,
        ::Zhengfubuff zhengfubuff = ::Zhengfubuff::Moren,
        ::Wenbenxianshi wenbenxianshi = ::Wenbenxianshi::Moren,
        ::Shanghaileixing shanghaileixing = ::Shanghaileixing::Wushuxing, bool qingchu = false,
        std::optional<std::vector<Chufa>> zhuangtaichufa = std::nullopt,
        std::optional<std::vector<::Zhuangtaiqingchufangshi>> zhuangtaiqingchufangshi = std::nullopt,
        std::optional<std::vector<::Biandongshuju>> biandongshuju = std::nullopt,
        std::optional<std::vector<::Biandongyuansu>> biandongyuansu = std::nullopt, int64_t maxmag = 0,
        int32_t maxtime = 0, std::weak_ptr<Shuxing> gongjizhe = {}, int64_t baoliucengshu = 0);

    // The same, with the values named: what is left out takes the defaults above.
    explicit Zhuangtai(const Zhuangtaicanshu& canshu);

    // The hand-out copy: every value field and fresh copies of all lists, but no source
    // unit. (The C++ copy keeps the source, so that walking a snapshot of a unit's
    // statuses still knows who applied each one.)
    Zhuangtai Fuzhi() const;

    ENGINE_JSON(Name, Mag, Time, Chixu, Id, Yongjiu, Buxianshiwenben, Miaoshu, Zhuangtaidiejia,
                Shengxiaoshuzhi, Teshuzhi2, Teshuzhi3, Kequsan, Biaojiqusan, Zhengfubuff, Wenbenxianshi,
                Shanghaileixing, Qingchu, Zhuangtaichufa, Zhuangtaiqingchufangshi, Biandongshuju,
                Biandongyuansu, MaxMag, MaxTime, Baoliucengshu)
};
