/*
 * Builds and copies the skill record, funnelling construction from values through one long
 * constructor so that list defaults and the draw rule are applied in a single place. The
 * parameter-struct and empty constructors both delegate to it. Copying takes a separate path: the
 * copy constructor duplicates the stored state as it stands but leaves the button link empty, and
 * both assignment and Fuzhi go through it. A field added to the record therefore has to be handled
 * in the long constructor and in the copy constructor alike.
 */
#include "skills/Jineng.h"

#include <utility>

// For the optional lists, absent and empty mean different things. With no gongjimubiao the record
// gets one entry, Qianpai, while a supplied empty vector stays empty; the other lists work the
// same way, except that an absent zengjiashuxingzhonglei yields an empty list. The draw mode is
// kept only when zhuanshujineng is exactly -1, so 0 also counts as exclusive and gives Bukechouqu.
// Arguments are positional and many neighbours share a type: dqcd, level and cd come in that
// order, and swapping two of them still compiles.
Jineng::Jineng(int32_t id, std::string name, std::string miaoshu, int32_t mpxh,
               ::Jinengzhudongbeidong beidong,
               std::optional<std::vector<::Shuxingzengjia>> zengjiashuxingzhonglei, int32_t gongjicishu,
               bool gongjixiaoguo, bool per, bool kechufabaoji, bool jinghua, int32_t dqcd, int32_t level,
               int32_t cd, int64_t zhudongxishu1, int64_t beidongxishu1, int64_t baoliuzhudongxishu,
               int64_t baoliubeidongxishu, ::Jihuoxingjineng jihuojineng, int32_t jieduan,
               int32_t juwaishengji, int32_t zhuanshujineng, int32_t dengjishangxian,
               bool beidongjisuanlengque, bool yichu, std::optional<std::vector<::Gongjimubiao>> gongjimubiao,
               std::optional<std::vector<::Shanghaileixing>> shanghaileixing,
               std::optional<std::vector<::Chufa>> chufa, int64_t shengxiaoshuzhi, float shengxiaobaifenbi,
               bool zhudongbeidong, bool shengxiaozhong, bool kexuexi,
               ::Jinengchouqufangshi jinengchouqufangshi, bool buketihuan, bool kongzhikeyong,
               std::optional<std::vector<::Shijieleixing>> kejianzaoshijie,
               std::optional<std::vector<::Jinengleixing>> jinengleixing, float chongnengbaifenbi,
               bool xiaohaohp, ::Zidanmeiju xiaohaozidan, std::weak_ptr<::Jinenganniu> jinenganniu,
               bool zhandoujieshubaoliucd, bool baoliushengxiaozhong, bool beidongchufazhong,
               bool difangjineng, bool changyongjineng, bool tongyongjineng, bool teshutongyongjineng,
               bool tiaozhanyincang, bool kesuiji, bool bukeshengji)
    : Name(std::move(name)),
      Miaoshu(std::move(miaoshu)),
      Id(id),
      Cd(cd),
      DQcd(dqcd),
      Mpxh(mpxh),
      Level(level),
      Gongjicishu(gongjicishu),
      Gongjixiaoguo(gongjixiaoguo),
      Per(per),
      Kechufabaoji(kechufabaoji),
      Beidong(beidong),
      Zengjiashuxingzhonglei(zengjiashuxingzhonglei ? std::move(*zengjiashuxingzhonglei)
                                                    : std::vector<::Shuxingzengjia>{}),
      Jinghua(jinghua),
      Zhudongxishu1(zhudongxishu1),
      Beidongxishu1(beidongxishu1),
      BaoliuZhudongxishu(baoliuzhudongxishu),
      BaoliuBeidongxishu(baoliubeidongxishu),
      Jihuojineng(jihuojineng),
      Jieduan(jieduan),
      Juwaishengji(juwaishengji),
      Zhuanshujineng(zhuanshujineng),
      Dengjishangxian(dengjishangxian),
      Beidongjisuanlengque(beidongjisuanlengque),
      Yichu(yichu),
      Gongjimubiao(gongjimubiao ? std::move(*gongjimubiao)
                                : std::vector<::Gongjimubiao>{::Gongjimubiao::Qianpai}),
      Shanghaileixing(shanghaileixing ? std::move(*shanghaileixing)
                                      : std::vector<::Shanghaileixing>{::Shanghaileixing::Wuli}),
      Chufa(chufa ? std::move(*chufa) : std::vector<::Chufa>{::Chufa::Moren}),
      Shengxiaoshuzhi(shengxiaoshuzhi),
      Shengxiaobaifenbi(shengxiaobaifenbi),
      Shengxiaozhong(shengxiaozhong),
      Zhudongbeidong(zhudongbeidong),
      Kexuexi(kexuexi),
      // An exclusive skill belongs to its hero and is never drawn, whatever was asked.
      Jinengchouqufangshi(zhuanshujineng == -1 ? jinengchouqufangshi : ::Jinengchouqufangshi::Bukechouqu),
      Buketihuan(buketihuan),
      Kongzhikeyong(kongzhikeyong),
      Kejianzaoshijie(kejianzaoshijie ? std::move(*kejianzaoshijie)
                                      : std::vector<::Shijieleixing>{::Shijieleixing::Yuanshishijie}),
      Jinengleixing(jinengleixing ? std::move(*jinengleixing)
                                  : std::vector<::Jinengleixing>{::Jinengleixing::Gongjijineng}),
      Chongnengbaifenbi(chongnengbaifenbi),
      XiaohaoHp(xiaohaohp),
      Xiaohaozidan(xiaohaozidan),
      Jinenganniu(std::move(jinenganniu)),
      ZhandoujieshubaoliuCd(zhandoujieshubaoliucd),
      Baoliushengxiaozhong(baoliushengxiaozhong),
      Beidongchufazhong(beidongchufazhong),
      Difangjineng(difangjineng),
      Changyongjineng(changyongjineng),
      Tongyongjineng(tongyongjineng),
      Teshutongyongjineng(teshutongyongjineng),
      Tiaozhanyincang(tiaozhanyincang),
      Kesuiji(kesuiji),
      Bukeshengji(bukeshengji) {}

// Unpacks the struct in the exact parameter order of the long constructor, so a parameter inserted
// or moved there must be inserted or moved here too. Because canshu is const, its strings and
// lists are copied rather than moved out, and the same struct can build several records.
// Delegating keeps the list defaults and the exclusive-skill rule in force: zhuanshujineng 7 ends
// as Bukechouqu whatever draw mode the struct holds. Unlike a copy of a record, the button link
// given in the struct is kept.
Jineng::Jineng(const Jinengcanshu& canshu)
    : Jineng(canshu.id, canshu.name, canshu.miaoshu, canshu.mpxh, canshu.beidong,
             canshu.zengjiashuxingzhonglei, canshu.gongjicishu, canshu.gongjixiaoguo, canshu.per,
             canshu.kechufabaoji, canshu.jinghua, canshu.dqcd, canshu.level, canshu.cd, canshu.zhudongxishu1,
             canshu.beidongxishu1, canshu.baoliuzhudongxishu, canshu.baoliubeidongxishu, canshu.jihuojineng,
             canshu.jieduan, canshu.juwaishengji, canshu.zhuanshujineng, canshu.dengjishangxian,
             canshu.beidongjisuanlengque, canshu.yichu, canshu.gongjimubiao, canshu.shanghaileixing,
             canshu.chufa, canshu.shengxiaoshuzhi, canshu.shengxiaobaifenbi, canshu.zhudongbeidong,
             canshu.shengxiaozhong, canshu.kexuexi, canshu.jinengchouqufangshi, canshu.buketihuan,
             canshu.kongzhikeyong, canshu.kejianzaoshijie, canshu.jinengleixing, canshu.chongnengbaifenbi,
             canshu.xiaohaohp, canshu.xiaohaozidan, canshu.jinenganniu, canshu.zhandoujieshubaoliucd,
             canshu.baoliushengxiaozhong, canshu.beidongchufazhong, canshu.difangjineng,
             canshu.changyongjineng, canshu.tongyongjineng, canshu.teshutongyongjineng,
             canshu.tiaozhanyincang, canshu.kesuiji, canshu.bukeshengji) {}

// An empty record has id 0 and blank texts; everything else comes from the default arguments of
// the long constructor, so changing one of those changes empty records as well.
Jineng::Jineng() : Jineng(0, std::string(), std::string()) {}

// Written out by hand because one member must not be copied. The price is that a member left out
// of this list compiles without error and is silently reset in every copy. Lists are duplicated,
// so changing a copy's lists leaves the source alone, and current state such as DQcd, Level and
// Shengxiaozhong comes along too. The draw mode is taken as stored; the exclusive-skill rule is
// not applied again.
Jineng::Jineng(const Jineng& other)
    : Name(other.Name),
      Miaoshu(other.Miaoshu),
      Id(other.Id),
      Cd(other.Cd),
      DQcd(other.DQcd),
      Mpxh(other.Mpxh),
      Level(other.Level),
      Gongjicishu(other.Gongjicishu),
      Gongjixiaoguo(other.Gongjixiaoguo),
      Per(other.Per),
      Kechufabaoji(other.Kechufabaoji),
      Beidong(other.Beidong),
      Zengjiashuxingzhonglei(other.Zengjiashuxingzhonglei),
      Jinghua(other.Jinghua),
      Zhudongxishu1(other.Zhudongxishu1),
      Beidongxishu1(other.Beidongxishu1),
      BaoliuZhudongxishu(other.BaoliuZhudongxishu),
      BaoliuBeidongxishu(other.BaoliuBeidongxishu),
      Jihuojineng(other.Jihuojineng),
      Jieduan(other.Jieduan),
      Juwaishengji(other.Juwaishengji),
      Zhuanshujineng(other.Zhuanshujineng),
      Dengjishangxian(other.Dengjishangxian),
      Beidongjisuanlengque(other.Beidongjisuanlengque),
      Yichu(other.Yichu),
      Gongjimubiao(other.Gongjimubiao),
      Shanghaileixing(other.Shanghaileixing),
      Chufa(other.Chufa),
      Shengxiaoshuzhi(other.Shengxiaoshuzhi),
      Shengxiaobaifenbi(other.Shengxiaobaifenbi),
      Shengxiaozhong(other.Shengxiaozhong),
      Zhudongbeidong(other.Zhudongbeidong),
      Kexuexi(other.Kexuexi),
      Jinengchouqufangshi(other.Jinengchouqufangshi),
      Buketihuan(other.Buketihuan),
      Kongzhikeyong(other.Kongzhikeyong),
      Kejianzaoshijie(other.Kejianzaoshijie),
      Jinengleixing(other.Jinengleixing),
      Chongnengbaifenbi(other.Chongnengbaifenbi),
      XiaohaoHp(other.XiaohaoHp),
      Xiaohaozidan(other.Xiaohaozidan),
      // A copy is linked to no button: the button shows and casts the record it was
      // built for, not this one.
      Jinenganniu(),
      ZhandoujieshubaoliuCd(other.ZhandoujieshubaoliuCd),
      Baoliushengxiaozhong(other.Baoliushengxiaozhong),
      Beidongchufazhong(other.Beidongchufazhong),
      Difangjineng(other.Difangjineng),
      Changyongjineng(other.Changyongjineng),
      Tongyongjineng(other.Tongyongjineng),
      Teshutongyongjineng(other.Teshutongyongjineng),
      Tiaozhanyincang(other.Tiaozhanyincang),
      Kesuiji(other.Kesuiji),
      Bukeshengji(other.Bukeshengji) {}

// Assignment follows the copy constructor's rules, so the source's button link is not handed to
// the target.
Jineng& Jineng::operator=(const Jineng& other) {
    // Self-assignment has to be skipped: going through the temporary would replace the record with
    // an unlinked copy of itself and lose its button.
    if (this != &other) {
        // The full copy is made before the target is touched, so if an allocation throws here the
        // target keeps its old contents. The next step relies on the class having a move
        // assignment; without one, it would select this same operator and recurse without end.
        Jineng copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// Gives the caller an independent record by value, with no button attached, so its level or
// cooldown can change without touching the source.
Jineng Jineng::Fuzhi() const {
    return Jineng(*this);
}
