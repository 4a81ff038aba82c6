#pragma once
#include <cstdint>
#include <vector>

#include "core/Baowuliebiao.h"
#include "core/Tianfu.h"
#include "core/Tongguanjilu.h"
#include "engine/Json.h"
#include "equipment/Zhuangbeishuxing.h"
#include "homebase/KongdiData.h"
#include "items/Wupinziyuan.h"
#include "skills/Choujiangjineng.h"

// The out-of-run resource record of a slot: filled from the resource manager before
// every save and handed back to it on load. The lists of the older layout are applied
// once and emptied.
class ZY {
public:
    // Account-wide raises of the caps of the four hero needs.
    int32_t baoshidutisheng = 0;
    int32_t shuifenzhitisheng = 0;
    int32_t jingshenzhitisheng = 0;
    int32_t tilizhitisheng = 0;
    std::vector<Wupinziyuan> wupin;
    std::vector<Choujiangjineng> choujiangjinengList;
    int32_t youxicishu = 0;
    std::vector<KongdiData> kongdisave;
    std::vector<Tongguanjilu> tongguanlist;
    std::vector<Baowuliebiao> baowulist;
    std::vector<Zhuangbeishuxing> zhuangbeilist;
    std::vector<int32_t> kuaijiewupinlist;
    int64_t gold = 0;     // last shown count of the world's gold item
    int64_t crystal = 0;  // likewise for the crystal item
    bool suodingnandu = false;
    int32_t youxinian = 0;  // day counter of the game calendar
    int32_t youxitongguanshu = 0;
    int32_t kaijuxuanzejinengcishu = 0;
    std::vector<Choujiangjineng> List0;
    std::vector<Choujiangjineng> List1;
    std::vector<Choujiangjineng> List2;
    std::vector<Tianfu> tianfujihuo;
    bool buxianshihuoquzhuangbei = false;
    bool yifangwenshangdian = false;
    bool danweixianshi = false;
    bool Yuanbanxinxi = false;

    ENGINE_JSON(baoshidutisheng, shuifenzhitisheng, jingshenzhitisheng, tilizhitisheng, wupin,
                choujiangjinengList, youxicishu, kongdisave, tongguanlist, baowulist, zhuangbeilist,
                kuaijiewupinlist, gold, crystal, suodingnandu, youxinian, youxitongguanshu,
                kaijuxuanzejinengcishu, List0, List1, List2, tianfujihuo, buxianshihuoquzhuangbei,
                yifangwenshangdian, danweixianshi, Yuanbanxinxi)
};
