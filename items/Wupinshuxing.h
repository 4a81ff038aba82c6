#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/Jiami.h"
#include "core/Shanghaileixing.h"
#include "core/Zidanmeiju.h"
#include "engine/Json.h"
#include "items/Shipinzhonglei.h"
#include "items/Wupinzengjiashuxing.h"
#include "runs/Shijieleixing.h"

class Shuxing;
class Jineng;
class Wupinshuxing;

// One hit of an ammunition formula: flat amount, scaled amount, damage type. Callers add
// the two amounts.
using Zidanshanghai = std::tuple<int64_t, int64_t, Shanghaileixing>;

// An ammunition formula: (user, casting skill or none, the ammunition item, target or
// none, effect factor, extra factor) -> hits.
using Zidangongshihanshu = std::vector<Zidanshanghai>(const std::shared_ptr<Shuxing>& jichu,
                                                      const Jineng* jineng, const Wupinshuxing& wupin,
                                                      const std::shared_ptr<Shuxing>& mubiao, float xiaoguo,
                                                      float fujia);

// One item: a row of the item catalogue, or a bag entry. A bag entry is a copy of its
// row that carries its own Shuliang, Level, Kuaijieshiyong and Yishiyongbaifenbi; every
// other field is the catalogue's and is refreshed by Dingyiwupin.
class Wupinshuxing {
public:
    int32_t Id = 0;
    std::string Name;
    std::string Miaoshu;
    int32_t Chouqudengji = 1000;
    bool Keshiyong = false;
    Jiami Shuliang;
    bool Xuanzemubiao = false;
    bool Xiaohaopin = false;
    bool Jinyouxishiyong = false;
    int32_t Baoshi = 0;
    int32_t Shuifen = 0;
    int32_t Jingshen = 0;
    int32_t Tili = 0;
    bool Youxijieshushiyong = false;
    int32_t Level = 0;
    Shipinzhonglei Shiwuleixing = Shipinzhonglei::feishiwu;
    std::vector<Wupinzengjiashuxing> Zengjiashuxing;
    int32_t Chuansongmendaoju = 0;
    bool Yaoshui = false;
    bool Feiqi = false;
    bool Kuaijieshiyong = false;
    int64_t Zhongliang = 0;
    int64_t Molizhi = 0;
    bool Kedaizou = true;
    float Yishiyongbaifenbi = 0.0f;
    std::vector<Shijieleixing> Kejianzaoshijie{Shijieleixing::Wu};
    int64_t Ranshaozhi = 0;
    bool Buwending = false;
    // Not saved: a record read from the file has none until the next re-base puts the
    // catalogue's back.
    std::function<Zidangongshihanshu> Zidangongshi;
    std::vector<Zidanmeiju> Zidanleixing{Zidanmeiju::Wu};
    bool Dute = false;
    std::vector<int32_t> Xiaohaochanwu;

    // The shape of a record before the save file fills it (no formula).
    Wupinshuxing() = default;

    // All 32 values in field order. The quantity gets a fresh mask; missing lists take
    // their defaults and a missing formula becomes the shared default one.
    Wupinshuxing(int32_t id, std::string name, std::string miaoshu, int32_t chouqudengji, bool keshiyong,
                 int64_t shuliang, bool xuanzemubiao, bool xiaohaopin, bool jinyouxishiyong, int32_t baoshi,
                 int32_t shuifen, int32_t jingshen, int32_t tili, bool youxijieshushiyong, int32_t level,
                 Shipinzhonglei shiwuleixing, std::optional<std::vector<Wupinzengjiashuxing>> zengjiashuxing,
                 int32_t chuansongmendaoju, bool yaoshui, bool feiqi, bool kuaijieshiyong, int64_t zhongliang,
                 int64_t molizhi, bool kedaizou, float yishiyongbaifenbi,
                 std::optional<std::vector<Shijieleixing>> kejianzaoshijie, int64_t ranshaozhi,
                 bool buwending, std::function<Zidangongshihanshu> zidangongshi,
                 std::optional<std::vector<Zidanmeiju>> zidanleixing, bool dute,
                 std::optional<std::vector<int32_t>> xiaohaochanwu);

    // Copies give the quantity a new mask (Jiami's copy does) and share the formula.
    Wupinshuxing(const Wupinshuxing& other) = default;
    Wupinshuxing& operator=(const Wupinshuxing& other) = default;
    Wupinshuxing(Wupinshuxing&& other) noexcept = default;
    Wupinshuxing& operator=(Wupinshuxing&& other) noexcept = default;

    Wupinshuxing Fuzhi() const { return *this; }

    // The item's damage as ammunition; without a formula one hit (0, 0, Wuli).
    std::vector<Zidanshanghai> Gongshi(const std::shared_ptr<Shuxing>& jichu, const Jineng* jineng,
                                       const std::shared_ptr<Shuxing>& target, float xiaoguo,
                                       float fujia) const;

    // The formula of every row that is not ammunition: one hit (0, 0, Wuli).
    static std::vector<Zidanshanghai> Morengongshi(const std::shared_ptr<Shuxing>& jichu,
                                                   const Jineng* jineng, const Wupinshuxing& wupin,
                                                   const std::shared_ptr<Shuxing>& mubiao, float xiaoguo,
                                                   float fujia);

    ENGINE_JSON(Id, Name, Miaoshu, Chouqudengji, Keshiyong, Shuliang, Xuanzemubiao, Xiaohaopin,
                Jinyouxishiyong, Baoshi, Shuifen, Jingshen, Tili, Youxijieshushiyong, Level, Shiwuleixing,
                Zengjiashuxing, Chuansongmendaoju, Yaoshui, Feiqi, Kuaijieshiyong, Zhongliang, Molizhi,
                Kedaizou, Yishiyongbaifenbi, Kejianzaoshijie, Ranshaozhi, Buwending, Zidanleixing, Dute,
                Xiaohaochanwu)
};
