/*
 * Builds an item from a full set of catalogue values and answers what it does as ammunition. The
 * constructor settles missing lists and a missing formula once, so an item built through it starts
 * with a callable formula. Gongshi hands the item itself to that formula, and falls back to the
 * single zero hit of Morengongshi when there is none.
 */
#include "items/Wupinshuxing.h"

#include <utility>

// An absent list and an empty one differ: std::nullopt for zidanleixing or kejianzaoshijie gives
// one Wu entry, while a supplied empty vector stays empty. Many neighbouring parameters share a
// type, so swapped arguments, such as baoshi and shuifen, still compile.
Wupinshuxing::Wupinshuxing(int32_t id, std::string name, std::string miaoshu, int32_t chouqudengji,
                           bool keshiyong, int64_t shuliang, bool xuanzemubiao, bool xiaohaopin,
                           bool jinyouxishiyong, int32_t baoshi, int32_t shuifen, int32_t jingshen,
                           int32_t tili, bool youxijieshushiyong, int32_t level, Shipinzhonglei shiwuleixing,
                           std::optional<std::vector<Wupinzengjiashuxing>> zengjiashuxing,
                           int32_t chuansongmendaoju, bool yaoshui, bool feiqi, bool kuaijieshiyong,
                           int64_t zhongliang, int64_t molizhi, bool kedaizou, float yishiyongbaifenbi,
                           std::optional<std::vector<Shijieleixing>> kejianzaoshijie, int64_t ranshaozhi,
                           bool buwending, std::function<Zidangongshihanshu> zidangongshi,
                           std::optional<std::vector<Zidanmeiju>> zidanleixing, bool dute,
                           std::optional<std::vector<int32_t>> xiaohaochanwu)
    : Id(id),
      Name(std::move(name)),
      Miaoshu(std::move(miaoshu)),
      Chouqudengji(chouqudengji),
      Keshiyong(keshiyong),
      Shuliang(shuliang),
      Xuanzemubiao(xuanzemubiao),
      Xiaohaopin(xiaohaopin),
      Jinyouxishiyong(jinyouxishiyong),
      Baoshi(baoshi),
      Shuifen(shuifen),
      Jingshen(jingshen),
      Tili(tili),
      Youxijieshushiyong(youxijieshushiyong),
      Level(level),
      Shiwuleixing(shiwuleixing),
      Zengjiashuxing(zengjiashuxing ? std::move(*zengjiashuxing) : std::vector<Wupinzengjiashuxing>{}),
      Chuansongmendaoju(chuansongmendaoju),
      Yaoshui(yaoshui),
      Feiqi(feiqi),
      Kuaijieshiyong(kuaijieshiyong),
      Zhongliang(zhongliang),
      Molizhi(molizhi),
      Kedaizou(kedaizou),
      Yishiyongbaifenbi(yishiyongbaifenbi),
      Kejianzaoshijie(kejianzaoshijie ? std::move(*kejianzaoshijie)
                                      : std::vector<Shijieleixing>{Shijieleixing::Wu}),
      Ranshaozhi(ranshaozhi),
      Buwending(buwending),
      Zidangongshi(zidangongshi ? std::move(zidangongshi) : std::function<Zidangongshihanshu>(&Morengongshi)),
      Zidanleixing(zidanleixing ? std::move(*zidanleixing) : std::vector<Zidanmeiju>{Zidanmeiju::Wu}),
      Dute(dute),
      Xiaohaochanwu(xiaohaochanwu ? std::move(*xiaohaochanwu) : std::vector<int32_t>{}) {}

// Has to stay static with the exact Zidangongshihanshu parameters, because the constructor stores
// its plain address in a std::function.
std::vector<Zidanshanghai> Wupinshuxing::Morengongshi(const std::shared_ptr<Shuxing>&, const Jineng*,
                                                      const Wupinshuxing&, const std::shared_ptr<Shuxing>&,
                                                      float, float) {
    return {Zidanshanghai{0, 0, Shanghaileixing::Wuli}};
}

std::vector<Zidanshanghai> Wupinshuxing::Gongshi(const std::shared_ptr<Shuxing>& jichu, const Jineng* jineng,
                                                 const std::shared_ptr<Shuxing>& target, float xiaoguo,
                                                 float fujia) const {
    // Calling an empty std::function throws std::bad_function_call, and a default-constructed item
    // holds an empty one.
    if (!Zidangongshi) return {Zidanshanghai{0, 0, Shanghaileixing::Wuli}};
    // Passing *this lets the formula read this entry's own values, such as the Level of a bag
    // copy.
    return Zidangongshi(jichu, jineng, *this, target, xiaoguo, fujia);
}
