#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "homebase/Zuowuliebiao.h"
#include "items/Xiaohaowu.h"
#include "runs/Shijieleixing.h"

// One crafting recipe: per unit made, the materials taken, the energy paid and the
// product and by-products given. A plain record, never saved; the recipe tables own their
// rows and hand out copies.
class Zhizuoliebiao {
public:
    int32_t Id = 0;
    std::string Name;              // empty: the product's name is shown
    std::string Miaoshu;           // empty: the product's description is shown
    int32_t Xiaohaonengliang = 0;  // building energy per unit
    int32_t Shouhuoshuliang = 0;   // product per unit; 0 yields only by-products
    int32_t Shouhuoid = 0;
    std::vector<Xiaohaowu> Xiaohaolist;  // materials per unit
    int32_t Xuqiudengji = 0;             // building level the recipe needs to be listed
    bool Jiesuo = false;
    bool Jiacheng = false;  // the output gets the mastery bonus
    std::vector<Shijieleixing> Kejianzaoshijie{Shijieleixing::Tongyong};
    // Each entry is rolled on its own for every unit, so an item may be named twice.
    std::vector<Fuchanwuhang> Fuchanwu;
    bool Zidanlei = false;     // ammunition: listed only while hero 8 is unlocked
    bool Yijieliaoli = false;  // listed only once the special recipes are researched

    Zhizuoliebiao() = default;
    // The product comes second, before the name: the order the tables were written in.
    Zhizuoliebiao(int32_t id, int32_t shouhuoid, std::string name, std::string miaoshu,
                  int32_t xiaohaonengliang, int32_t shouhuoshuliang,
                  std::optional<std::vector<Xiaohaowu>> xiaohaolist, int32_t xuqiudengji, bool jiesuo,
                  bool jiacheng, std::optional<std::vector<Shijieleixing>> kejianzaoshijie,
                  std::optional<std::vector<Fuchanwuhang>> fuchanwu, bool zidanlei, bool yijieliaoli)
        : Id(id),
          Name(std::move(name)),
          Miaoshu(std::move(miaoshu)),
          Xiaohaonengliang(xiaohaonengliang),
          Shouhuoshuliang(shouhuoshuliang),
          Shouhuoid(shouhuoid),
          Xiaohaolist(xiaohaolist ? std::move(*xiaohaolist) : std::vector<Xiaohaowu>{}),
          Xuqiudengji(xuqiudengji),
          Jiesuo(jiesuo),
          Jiacheng(jiacheng),
          Kejianzaoshijie(kejianzaoshijie ? std::move(*kejianzaoshijie)
                                          : std::vector<Shijieleixing>{Shijieleixing::Tongyong}),
          Fuchanwu(fuchanwu ? std::move(*fuchanwu) : std::vector<Fuchanwuhang>{}),
          Zidanlei(zidanlei),
          Yijieliaoli(yijieliaoli) {}

    // Every field, in lists of the copy's own; each material line through its own Fuzhi.
    Zhizuoliebiao(const Zhizuoliebiao& yuan)
        : Id(yuan.Id),
          Name(yuan.Name),
          Miaoshu(yuan.Miaoshu),
          Xiaohaonengliang(yuan.Xiaohaonengliang),
          Shouhuoshuliang(yuan.Shouhuoshuliang),
          Shouhuoid(yuan.Shouhuoid),
          Xuqiudengji(yuan.Xuqiudengji),
          Jiesuo(yuan.Jiesuo),
          Jiacheng(yuan.Jiacheng),
          Kejianzaoshijie(yuan.Kejianzaoshijie),
          Fuchanwu(yuan.Fuchanwu),
          Zidanlei(yuan.Zidanlei),
          Yijieliaoli(yuan.Yijieliaoli) {
        Xiaohaolist.reserve(yuan.Xiaohaolist.size());
        for (const Xiaohaowu& hang : yuan.Xiaohaolist) Xiaohaolist.push_back(hang.Fuzhi());
    }
    Zhizuoliebiao(Zhizuoliebiao&&) = default;
    Zhizuoliebiao& operator=(const Zhizuoliebiao& yuan) {
        if (this != &yuan) *this = Zhizuoliebiao(yuan);
        return *this;
    }
    Zhizuoliebiao& operator=(Zhizuoliebiao&&) = default;

    Zhizuoliebiao Fuzhi() const { return Zhizuoliebiao(*this); }
};
