#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "effects/Chufa.h"
#include "engine/Json.h"
#include "equipment/Zhuanyongjineng.h"

// One equipment skill: a row of the equipment-skill catalogue, or a copy on an item.
// The skill handler switches on Id.
class Zhuangbeijineng {
public:
    int32_t Id = 0;
    std::string Name;
    std::string Miaoshu;
    int32_t Level = 0;
    int32_t Shangxian = 0;  // 1 for skills without levels
    Zhuanyongjineng Zhuanshu = Zhuanyongjineng::zhuanyong;
    std::vector<::Chufa> Chufa{::Chufa::Moren};
    // Several copies of the same Id on one hero's items act once per trigger.
    bool Weiyi = false;
    int32_t Cd = 0;
    int32_t Dqcd = 0;
    int64_t Beidongxishu1 = 0;
    int64_t Beidongxishu2 = 0;
    int64_t BaoliuZhudongxishu = 0;
    int64_t BaoliuBeidongxishu = 0;
    bool Zhuzaojineng = false;  // forged onto the item
    bool Feiqi = false;
    bool ZhandoujieshubaoliuCd = false;

    Zhuangbeijineng() = default;
    // The two counters come second-first, as the catalogue rows are written.
    Zhuangbeijineng(int32_t id, std::string name, std::string miaoshu, int32_t level, int32_t shangxian,
                    Zhuanyongjineng zhuanshu, std::optional<std::vector<::Chufa>> chufa, bool weiyi,
                    int32_t cd, int32_t dqcd, int64_t beidongxishu2, int64_t beidongxishu1,
                    int64_t baoliuzhudongxishu, int64_t baoliubeidongxishu, bool zhuzaojineng, bool feiqi,
                    bool zhandoujieshubaoliucd)
        : Id(id),
          Name(std::move(name)),
          Miaoshu(std::move(miaoshu)),
          Level(level),
          Shangxian(shangxian),
          Zhuanshu(zhuanshu),
          Chufa(chufa ? std::move(*chufa) : std::vector<::Chufa>{::Chufa::Moren}),
          Weiyi(weiyi),
          Cd(cd),
          Dqcd(dqcd),
          Beidongxishu1(beidongxishu1),
          Beidongxishu2(beidongxishu2),
          BaoliuZhudongxishu(baoliuzhudongxishu),
          BaoliuBeidongxishu(baoliubeidongxishu),
          Zhuzaojineng(zhuzaojineng),
          Feiqi(feiqi),
          ZhandoujieshubaoliuCd(zhandoujieshubaoliucd) {}

    Zhuangbeijineng Fuzhi() const { return *this; }

    ENGINE_JSON(Id, Name, Miaoshu, Level, Shangxian, Zhuanshu, Chufa, Weiyi, Cd, Dqcd, Beidongxishu1,
                Beidongxishu2, BaoliuZhudongxishu, BaoliuBeidongxishu, Zhuzaojineng, Feiqi,
                ZhandoujieshubaoliuCd)
};
