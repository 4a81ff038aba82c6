#pragma once
#include <cstdint>

// Trigger kinds of the effect bus. No event announces Moren: in a status's trigger
// list it means "the catalogue's triggers", in a skill's list "no trigger".
enum class Chufa : int32_t {
    Moren = 0,
    Wu = 1,
    Gongji = 2,
    Gongjixiaoguo = 3,
    Jinengxiaoguo = 4,
    Shoudaoshanghai = 5,
    Zaochengshanghai = 6,
    Huihekaishi = 7,
    Xingdongjieshu = 8,
    Jisha = 9,
    Siwang = 10,
    Zhandoukaishi = 11,
    Zhandoujieshu = 12,
    Zhiliao = 13,
    Huifufali = 14,
    Liji = 15,
    Tianjia = 16,
    Yichu = 17,
    Xuexijineng = 18,
    Shengjijineng = 19,
    Youxikaishi = 20,
    Tianjiazhuangtai = 21,
};
