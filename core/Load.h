#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Shuxing.h"
#include "effects/Buff.h"
#include "effects/Zhuangtai.h"
#include "engine/Json.h"
#include "equipment/Zhuangbeishuxing.h"
#include "items/Shangpin.h"
#include "runs/Moshi.h"
#include "runs/Shijianliebiao.h"

// The snapshot of a run in progress inside a slot, taken before every save. The fields
// marked "stored only" are written to the file but nothing restores them.
class Load {
public:
    std::vector<std::shared_ptr<Shuxing>> shuxinglist;  // the party's own units
    int64_t Gold = 0;
    int32_t Shuaxincishu = 0;
    bool Duorenzhan = false;
    bool Cunzaiduorenzhan = false;
    int32_t yingxiongjieduanbuqingchu = 0;  // stored only
    std::vector<::Buff> bufflist;           // stored only
    float ruodianzengjia = 0.0f;            // stored only
    float busizengjia = 0.0f;               // stored only
    int32_t busijinghua = 0;                // stored only
    float jingyanhuoqulv = 0.0f;
    float wupinzengjialv = 0.0f;
    float wupinhuoqulv = 0.0f;
    float lucky = 0.0f;  // stored only
    float goldhuoqulv = 0.0f;
    int32_t jinengshuaxincishu = 0;  // stored only
    float shuxingchengzhanglv = 0.0f;
    float zhuangbeizengjialv = 0.0f;
    int32_t zhudongshangxian = 0;    // stored only
    int32_t beidongshangxian = 0;    // stored only
    std::vector<int32_t> zhudongid;  // stored only
    std::vector<int32_t> beidongid;  // stored only
    int32_t suijiid = 0;
    int32_t teshuzhi1 = 0;
    int32_t teshuzhi2 = 0;
    int32_t yincangbossshijian = 0;
    bool wupinshijian = false;
    bool teshuzhandoushijian = false;
    std::vector<Shijianliebiao> shijianzidian;
    std::vector<Shijianliebiao> youxishijianzidian;
    int32_t floor = 0;
    int32_t xinquyufloor = 0;
    int32_t xinquyushangxian = 0;
    int32_t wujinjieduan = 0;
    std::vector<::Shangpin> Shangpinlist;
    int32_t shangdiandengji = 0;
    int32_t shuaxinshuliang = 0;
    float jiage = 1.0f;
    bool shangdianxianshi = false;
    bool yiyuceshangdian = false;
    bool youxikaishi = false;             // a run is in progress
    std::vector<Zhuangtai> playerdebuff;  // stored only
    int32_t boss = 0;
    std::vector<int32_t> gwid;  // monster ids of the current floor
    int32_t ewainandu = 0;      // stored only
    float ndxs = 0.0f;
    float jcnd = 0.0f;
    float nd = 0.0f;
    int32_t nandu = 0;
    bool hunluankongjianmoshi = false;  // stored only
    bool wujinmoshi = false;            // stored only
    int32_t tongguancengshu = 0;
    bool bosszhan = false;
    int32_t renwuid = 0;  // stored only
    int32_t xunlianchangshuliang = 0;
    std::vector<Zhuangbeishuxing> youxizhuangbei;  // stored only
    int32_t Cdjianshao = 0;                        // stored only
    int32_t zhuangbeishuliang = 0;
    int32_t zhuangbeishangxian = 0;
    Moshi moshi = Moshi::Changgui;
    bool wubaocunmoshi = false;
    bool wushuxingmoshi = false;
    bool teshujiesuanmoshi = false;    // stored only
    float mingzhonglv = 0.0f;          // stored only
    float shanbilv = 0.0f;             // stored only
    bool jinyongshijian = false;       // stored only
    bool chuansongmenshijian = false;  // stored only
    // The run gold already paid by an ending (see Player); older files read 0.
    int64_t yijiesuangold = 0;

    ENGINE_JSON(shuxinglist, Gold, Shuaxincishu, Duorenzhan, Cunzaiduorenzhan, yingxiongjieduanbuqingchu,
                bufflist, ruodianzengjia, busizengjia, busijinghua, jingyanhuoqulv, wupinzengjialv,
                wupinhuoqulv, lucky, goldhuoqulv, jinengshuaxincishu, shuxingchengzhanglv, zhuangbeizengjialv,
                zhudongshangxian, beidongshangxian, zhudongid, beidongid, suijiid, teshuzhi1, teshuzhi2,
                yincangbossshijian, wupinshijian, teshuzhandoushijian, shijianzidian, youxishijianzidian,
                floor, xinquyufloor, xinquyushangxian, wujinjieduan, Shangpinlist, shangdiandengji,
                shuaxinshuliang, jiage, shangdianxianshi, yiyuceshangdian, youxikaishi, playerdebuff, boss,
                gwid, ewainandu, ndxs, jcnd, nd, nandu, hunluankongjianmoshi, wujinmoshi, tongguancengshu,
                bosszhan, renwuid, xunlianchangshuliang, youxizhuangbei, Cdjianshao, zhuangbeishuliang,
                zhuangbeishangxian, moshi, wubaocunmoshi, wushuxingmoshi, teshujiesuanmoshi, mingzhonglv,
                shanbilv, jinyongshijian, chuansongmenshijian, yijiesuangold)
};
