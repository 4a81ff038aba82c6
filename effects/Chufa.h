#pragma once
#include <cstdint>

// Trigger kinds of the effect bus. No event announces Moren: in a status's trigger
// list it means "the catalogue's triggers", in a skill's list "no trigger". Wu and
// Yichu are never announced and held by no list.
//
// Each firing reads only part of the merged answer; what is not listed is ignored.
enum class Chufa : int32_t {
    Moren = 0,
    Wu = 1,
    // Attack triggers (2 to 4): the answer joins the attack's damage records, whose
    // summed Shiji is the total the combat log reports.
    Gongji = 2,
    Gongjixiaoguo = 3,
    Jinengxiaoguo = 4,
    // Damage taken and dealt are asked back to back for one hit: the hit becomes
    // (1 + both Jiacheng) x (damage so far + both Yuanshi), and the damage-taken
    // Jiacheng is also kept on the damage record.
    Shoudaoshanghai = 5,
    Zaochengshanghai = 6,
    Huihekaishi = 7,
    Xingdongjieshu = 8,
    Jisha = 9,
    Siwang = 10,  // a handler may cancel the death by leaving the unit alive above 0 HP
    Zhandoukaishi = 11,
    Zhandoujieshu = 12,
    // The heal becomes (healing factor x raw amount + Zhiliao) x (1 + Jiacheng).
    Zhiliao = 13,
    Huifufali = 14,
    // Run directly on the status, start buff or equipment concerned, not through the
    // bus; so are Tianjia, Xuexijineng and Shengjijineng.
    Liji = 15,
    Tianjia = 16,
    Yichu = 17,
    Xuexijineng = 18,
    Shengjijineng = 19,
    Youxikaishi = 20,
    // Announced after the status's blanks are filled and before it merges, so what an
    // answering equipment skill changes in it is what gets added.
    Tianjiazhuangtai = 21,
};
