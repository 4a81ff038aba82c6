#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Gongjimubiao.h"
#include "core/Shanghaileixing.h"
#include "core/Zidanmeiju.h"
#include "effects/Chufa.h"
#include "engine/Json.h"
#include "runs/Shijieleixing.h"
#include "skills/Jihuoxingjineng.h"
#include "skills/Jinengchouqufangshi.h"
#include "skills/Jinengleixing.h"
#include "skills/Jinengzhudongbeidong.h"
#include "skills/Shuxingzengjia.h"

class Jinenganniu;

// What a new skill sets, named: `Jinengcanshu{.id = 5, .name = "重击", .mpxh = 25}`. Every
// field left out holds the field constructor's default; a list that is set, even to
// empty, is kept as it is. The fields run in the order the skills table names them (its
// columns first, the run-time state next to them, the description last), not in the
// constructor's parameter order.
struct Jinengcanshu {
    int32_t id = 0;
    std::string name = "";
    int32_t mpxh = 0;
    int32_t cd = 1;
    Jinengzhudongbeidong beidong = Jinengzhudongbeidong::Moren;
    std::vector<Shuxingzengjia> zengjiashuxingzhonglei = {};
    int32_t gongjicishu = 1;
    bool gongjixiaoguo = false;
    bool per = false;
    bool kechufabaoji = false;
    bool jinghua = false;
    int32_t dqcd = 0;
    int32_t level = 0;
    int64_t zhudongxishu1 = 0;
    int64_t beidongxishu1 = 0;
    int64_t baoliuzhudongxishu = 0;
    int64_t baoliubeidongxishu = 0;
    Jihuoxingjineng jihuojineng = Jihuoxingjineng::Wu;
    int32_t jieduan = 0;
    int32_t juwaishengji = -1;
    int32_t zhuanshujineng = -1;
    int32_t dengjishangxian = 1000000;
    bool beidongjisuanlengque = false;
    bool yichu = false;
    std::vector<Gongjimubiao> gongjimubiao = {Gongjimubiao::Qianpai};
    std::vector<Shanghaileixing> shanghaileixing = {Shanghaileixing::Wuli};
    std::vector<Chufa> chufa = {Chufa::Moren};
    int64_t shengxiaoshuzhi = 0;
    float shengxiaobaifenbi = 0.0f;
    bool zhudongbeidong = false;
    bool shengxiaozhong = false;
    bool kexuexi = true;
    // An exclusive skill (zhuanshujineng set) is made Bukechouqu whatever is given here.
    Jinengchouqufangshi jinengchouqufangshi = Jinengchouqufangshi::Kechouqu;
    bool buketihuan = false;
    bool kongzhikeyong = false;
    std::vector<Shijieleixing> kejianzaoshijie = {Shijieleixing::Yuanshishijie};
    std::vector<Jinengleixing> jinengleixing = {Jinengleixing::Gongjijineng};
    float chongnengbaifenbi = 0.0f;
    bool xiaohaohp = false;
    Zidanmeiju xiaohaozidan = Zidanmeiju::Wu;
    std::weak_ptr<Jinenganniu> jinenganniu = {};
    bool zhandoujieshubaoliucd = false;
    bool baoliushengxiaozhong = false;
    bool beidongchufazhong = false;
    bool difangjineng = false;
    bool changyongjineng = false;
    bool tongyongjineng = true;
    bool teshutongyongjineng = false;
    bool tiaozhanyincang = false;
    bool kesuiji = true;
    bool bukeshengji = false;
    // Empty where the description is still to be written.
    std::string miaoshu = "";
};

// One skill: a row of the skill catalogue, or a unit's own copy of that row with its
// run-time state. What a skill does is not stored here: the casting code and the passive
// handler switch on Id and read the other fields as parameters.
//
// Several fields share their name with their enum type, so inside this class the types
// are always written with a leading "::".
class Jineng {
public:
    std::string Name;
    std::string Miaoshu;
    int32_t Id = 0;
    int32_t Cd = 1;
    int32_t DQcd = 0;
    int32_t Mpxh = 0;
    int32_t Level = 0;
    int32_t Gongjicishu = 1;
    bool Gongjixiaoguo = false;
    bool Per = false;
    bool Kechufabaoji = false;
    ::Jinengzhudongbeidong Beidong = ::Jinengzhudongbeidong::Moren;
    std::vector<::Shuxingzengjia> Zengjiashuxingzhonglei;
    bool Jinghua = false;
    int64_t Zhudongxishu1 = 0;
    int64_t Beidongxishu1 = 0;
    int64_t BaoliuZhudongxishu = 0;
    int64_t BaoliuBeidongxishu = 0;
    ::Jihuoxingjineng Jihuojineng = ::Jihuoxingjineng::Wu;
    int32_t Jieduan = 0;
    // -1 until the run's skill pool sets it; the effect code adds 0.1 per level, so a copy
    // that never passes through the pool casts with 0.1 less effect.
    int32_t Juwaishengji = -1;
    int32_t Zhuanshujineng = -1;
    int32_t Dengjishangxian = 1000000;
    bool Beidongjisuanlengque = false;
    bool Yichu = false;
    std::vector<::Gongjimubiao> Gongjimubiao;
    std::vector<::Shanghaileixing> Shanghaileixing;
    std::vector<::Chufa> Chufa;
    int64_t Shengxiaoshuzhi = 0;
    float Shengxiaobaifenbi = 0.0f;
    bool Shengxiaozhong = false;
    bool Zhudongbeidong = false;
    bool Kexuexi = true;
    ::Jinengchouqufangshi Jinengchouqufangshi = ::Jinengchouqufangshi::Kechouqu;
    bool Buketihuan = false;
    bool Kongzhikeyong = false;
    std::vector<::Shijieleixing> Kejianzaoshijie;
    std::vector<::Jinengleixing> Jinengleixing;
    float Chongnengbaifenbi = 0.0f;
    bool XiaohaoHp = false;
    ::Zidanmeiju Xiaohaozidan = ::Zidanmeiju::Wu;
    // The battle button while one exists. The battle screen owns it (through a
    // shared_ptr); the skill only observes it, so a dropped button is never dangling.
    // A copy has none.
    std::weak_ptr<::Jinenganniu> Jinenganniu;
    bool ZhandoujieshubaoliuCd = false;
    bool Baoliushengxiaozhong = false;
    // Set while a hybrid skill's trigger-time code re-casts it, and while a passive's own
    // damage runs when that damage could set the passive off again; never saved.
    bool Beidongchufazhong = false;
    bool Difangjineng = false;
    bool Changyongjineng = false;
    bool Tongyongjineng = true;
    bool Teshutongyongjineng = false;
    bool Tiaozhanyincang = false;
    bool Kesuiji = true;
    bool Bukeshengji = false;

    // A list left as nullopt gets its default; a list that is given, even empty, is kept
    // as it is (an empty trigger list means no trigger at all, unlike [Moren]).
    Jineng(int32_t id, std::string name, std::string miaoshu, int32_t mpxh = 0,
           ::Jinengzhudongbeidong beidong = ::Jinengzhudongbeidong::Moren,
           std::optional<std::vector<::Shuxingzengjia>> zengjiashuxingzhonglei = std::nullopt,
           int32_t gongjicishu = 1, bool gongjixiaoguo = false, bool per = false, bool kechufabaoji = false,
           bool jinghua = false, int32_t dqcd = 0, int32_t level = 0, int32_t cd = 1,
           int64_t zhudongxishu1 = 0, int64_t beidongxishu1 = 0, int64_t baoliuzhudongxishu = 0,
           int64_t baoliubeidongxishu = 0, ::Jihuoxingjineng jihuojineng = ::Jihuoxingjineng::Wu,
           int32_t jieduan = 0, int32_t juwaishengji = -1, int32_t zhuanshujineng = -1,
           int32_t dengjishangxian = 1000000, bool beidongjisuanlengque = false, bool yichu = false,
           std::optional<std::vector<::Gongjimubiao>> gongjimubiao = std::nullopt,
           std::optional<std::vector<::Shanghaileixing>> shanghaileixing = std::nullopt,
           std::optional<std::vector<::Chufa>> chufa = std::nullopt, int64_t shengxiaoshuzhi = 0,
           float shengxiaobaifenbi = 0.0f, bool zhudongbeidong = false, bool shengxiaozhong = false,
           bool kexuexi = true, ::Jinengchouqufangshi jinengchouqufangshi = ::Jinengchouqufangshi::Kechouqu,
           bool buketihuan = false, bool kongzhikeyong = false,
           std::optional<std::vector<::Shijieleixing>> kejianzaoshijie = std::nullopt,
           std::optional<std::vector<::Jinengleixing>> jinengleixing = std::nullopt,
           float chongnengbaifenbi = 0.0f, bool xiaohaohp = false,
           ::Zidanmeiju xiaohaozidan = ::Zidanmeiju::Wu, std::weak_ptr<::Jinenganniu> jinenganniu = {},
           bool zhandoujieshubaoliucd = false, bool baoliushengxiaozhong = false,
           bool beidongchufazhong = false, bool difangjineng = false, bool changyongjineng = false,
           bool tongyongjineng = true, bool teshutongyongjineng = false, bool tiaozhanyincang = false,
           bool kesuiji = true, bool bukeshengji = false);

    // The same, with the values named: what is left out takes the defaults above.
    explicit Jineng(const Jinengcanshu& canshu);

    // The record a saved skill is read into: the field constructor's defaults.
    Jineng();

    // A copy has lists of its own and no button; run-time state is copied.
    Jineng(const Jineng& other);
    Jineng& operator=(const Jineng& other);
    // Moving relocates the same skill, so its button link goes with it.
    Jineng(Jineng&&) noexcept = default;
    Jineng& operator=(Jineng&&) noexcept = default;
    ~Jineng() = default;

    // The one way a skill leaves the catalogue or a unit's skill is duplicated.
    Jineng Fuzhi() const;

    // Beidongchufazhong and the button link are not saved.
    ENGINE_JSON(Name, Miaoshu, Id, Cd, DQcd, Mpxh, Level, Gongjicishu, Gongjixiaoguo, Per, Kechufabaoji,
                Beidong, Zengjiashuxingzhonglei, Jinghua, Zhudongxishu1, Beidongxishu1, BaoliuZhudongxishu,
                BaoliuBeidongxishu, Jihuojineng, Jieduan, Juwaishengji, Zhuanshujineng, Dengjishangxian,
                Beidongjisuanlengque, Yichu, Gongjimubiao, Shanghaileixing, Chufa, Shengxiaoshuzhi,
                Shengxiaobaifenbi, Shengxiaozhong, Zhudongbeidong, Kexuexi, Jinengchouqufangshi, Buketihuan,
                Kongzhikeyong, Kejianzaoshijie, Jinengleixing, Chongnengbaifenbi, XiaohaoHp, Xiaohaozidan,
                ZhandoujieshubaoliuCd, Baoliushengxiaozhong, Difangjineng, Changyongjineng, Tongyongjineng,
                Teshutongyongjineng, Tiaozhanyincang, Kesuiji, Bukeshengji)
};
