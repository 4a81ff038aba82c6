/*
 * Builds status objects and hands out copies of them. Creators come in through either the
 * positional constructor or the named-parameter one, which forwards to the positional one, so
 * defaults for absent lists are settled in one place. Values are stored as given, without range
 * checks or catalogue lookup. The copy method works on a finished status and leaves it unchanged.
 */
#include "effects/Zhuangtai.h"

#include <utility>

// Only an absent optional gets the fallback list: nullopt for the triggers gives [Moren], while a
// supplied empty vector stays empty. The lists arrive by value, so moving out of them never
// touches the caller's data.
Zhuangtai::Zhuangtai(int32_t id, int64_t mag, int32_t time, bool chixu, Zhuangtaiyongjiu yongjiu,
                     bool buxianshiwenben, std::string name, std::string miaoshu,
                     ::Zhuangtaidiejia zhuangtaidiejia, int64_t shengxiaoshuzhi, int64_t teshuzhi2,
                     int64_t teshuzhi3, bool kequsan, bool biaojiqusan, ::Zhengfubuff zhengfubuff,
                     ::Wenbenxianshi wenbenxianshi, ::Shanghaileixing shanghaileixing, bool qingchu,
                     std::optional<std::vector<Chufa>> zhuangtaichufa,
                     std::optional<std::vector<::Zhuangtaiqingchufangshi>> zhuangtaiqingchufangshi,
                     std::optional<std::vector<::Biandongshuju>> biandongshuju,
                     std::optional<std::vector<::Biandongyuansu>> biandongyuansu, int64_t maxmag,
                     int32_t maxtime, std::weak_ptr<Shuxing> gongjizhe, int64_t baoliucengshu)
    : Name(std::move(name)),
      Mag(mag),
      Time(time),
      Chixu(chixu),
      Id(id),
      Yongjiu(yongjiu),
      Buxianshiwenben(buxianshiwenben),
      Miaoshu(std::move(miaoshu)),
      Zhuangtaidiejia(zhuangtaidiejia),
      Shengxiaoshuzhi(shengxiaoshuzhi),
      Teshuzhi2(teshuzhi2),
      Teshuzhi3(teshuzhi3),
      Kequsan(kequsan),
      Biaojiqusan(biaojiqusan),
      Zhengfubuff(zhengfubuff),
      Wenbenxianshi(wenbenxianshi),
      Shanghaileixing(shanghaileixing),
      Qingchu(qingchu),
      Zhuangtaichufa(zhuangtaichufa ? std::move(*zhuangtaichufa) : std::vector<Chufa>{Chufa::Moren}),
      Zhuangtaiqingchufangshi(zhuangtaiqingchufangshi
                                  ? std::move(*zhuangtaiqingchufangshi)
                                  : std::vector<::Zhuangtaiqingchufangshi>{::Zhuangtaiqingchufangshi::Moren}),
      Biandongshuju(biandongshuju ? std::move(*biandongshuju) : std::vector<::Biandongshuju>{}),
      Biandongyuansu(biandongyuansu ? std::move(*biandongyuansu) : std::vector<::Biandongyuansu>{}),
      MaxMag(maxmag),
      MaxTime(maxtime),
      Gongjizhe(std::move(gongjizhe)),
      Baoliucengshu(baoliucengshu) {}

// Arguments are matched by position, and neighbours such as shengxiaoshuzhi, teshuzhi2 and
// teshuzhi3 share a type, so a swap would still compile. The lists always arrive as filled
// optionals, so an explicitly empty trigger list stays empty.
Zhuangtai::Zhuangtai(const Zhuangtaicanshu& canshu)
    : Zhuangtai(canshu.id, canshu.mag, canshu.time, canshu.chixu, canshu.yongjiu, canshu.buxianshiwenben,
                canshu.name, canshu.miaoshu, canshu.zhuangtaidiejia, canshu.shengxiaoshuzhi, canshu.teshuzhi2,
                canshu.teshuzhi3, canshu.kequsan, canshu.biaojiqusan, canshu.zhengfubuff,
                canshu.wenbenxianshi, canshu.shanghaileixing, canshu.qingchu, canshu.zhuangtaichufa,
                canshu.zhuangtaiqingchufangshi, canshu.biandongshuju, canshu.biandongyuansu, canshu.maxmag,
                canshu.maxtime, canshu.gongjizhe, canshu.baoliucengshu) {}

Zhuangtai Zhuangtai::Fuzhi() const {
    Zhuangtai copy = *this;
    // Drops the weak reference on the copy alone; this status still knows its source.
    copy.Gongjizhe.reset();
    return copy;
}
