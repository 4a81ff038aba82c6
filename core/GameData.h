#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Load.h"
#include "core/SX.h"
#include "core/SXdata.h"
#include "core/Tianfu.h"
#include "daily/Renwu.h"
#include "daily/Renwujindu.h"
#include "effects/Buff.h"
#include "engine/Json.h"
#include "equipment/Fuwen.h"
#include "equipment/Fuwentaozhuang.h"
#include "equipment/Zhuangbeishuxing.h"
#include "homebase/Kongdi.h"
#include "homebase/Shijiekongdi.h"
#include "homebase/Yanjiulei.h"
#include "homebase/Zhihuijineng.h"
#include "items/Juwaishangpin.h"
#include "items/Shijiewupin.h"
#include "items/Wupinshuxing.h"
#include "items/ZY.h"
#include "runs/Chuansongmenneirong.h"
#include "runs/Dikuai.h"
#include "runs/Guaiwushuxing.h"
#include "runs/Shijie.h"
#include "runs/Shijieleixing.h"
#include "runs/Tiaozhanneirong.h"
#include "skills/Choujiangjineng.h"
#include "skills/Chucunjineng.h"
#include "skills/Jineng.h"

// One save slot: the whole persistent state of one game. Every subsystem reads and
// writes the fields of the live slot directly; per-world data sits in lists keyed by
// DQshijie and is reached through the find-or-create views below.
//
// A slot is never copied member by member: copies go through the save file's text
// (CopyFrom, engine::Json::Copy), so that a copy shares no list, record or unit with its
// source and holds exactly what a save would keep.
class GameData {
public:
    int32_t banben = 1;    // format version; every save stamps the current one
    SXdata characterList;  // legacy roster, read only by the migration
    ZY resourceData;
    Load loadcundang;  // the run in progress

    // Common
    std::string Cundangmingcheng;  // empty: the slot list shows "存档{0}"
    std::vector<SX> Jueselist;
    std::vector<Tianfu> Tianfulist;
    // Shared with the worn lists of the heroes in a run.
    std::vector<std::shared_ptr<Zhuangbeishuxing>> Zhuangbeilist;
    std::vector<Zhihuijineng> Zhihuilist;
    std::vector<Fuwen> Fuwenlist;
    std::vector<Fuwen> Gongnengfuwen;
    std::vector<Fuwentaozhuang> Gongnengfuwentaozhuang;
    int32_t JihuoFuwenzongshu = 0;
    bool Xianshiduorenzhanbiaoqian = false;
    int32_t Yinxiao = 0;  // click sound: 0 none, 1 and 2 the two sounds
    Chuansongmenneirong Chuansongmen;
    std::vector<::Buff> Bufflist;
    std::vector<Chucunjineng> Baocunjinenglist;
    std::vector<Choujiangjineng> Jinenglist;
    int32_t Juexingdengji = 0;
    bool hasFixedDuplicateCharacters = false;
    std::vector<Guaiwushuxing> Difanglist;
    bool XianshiKeshiyongGaoliang = true;
    std::vector<Juwaishangpin> Shangdianwupinlist;
    int32_t Shangdianshuaxinshijian = 0;
    int32_t ShangdianshuaxinJianshao = 0;
    int32_t Shangdianshuaxinshuliang = 0;

    // World
    bool Lishijie = false;
    Shijieleixing Zhushijie = Shijieleixing::Yuanshishijie;  // home world chosen at creation
    Shijieleixing DQshijie = Shijieleixing::Yuanshishijie;   // keys every per-world list
    std::vector<Shijie> Shijielist;
    std::vector<Shijiewupin> ShijieBeibaoList;
    std::vector<Shijiekongdi> Shijiekongdilist;
    std::unique_ptr<Kongdi> Huojianjianzhu;  // the rocket plot last built or opened

    // Underground maze
    int32_t Hunluankongjiantongguancishu = 0;

    // Demon world
    std::vector<Dikuai> mapData;
    int32_t ZishenXzuobiao = 0;
    int32_t ZishenYzuobiao = 0;
    bool Huodeyaoshi = false;

    // Ads
    int32_t Dangtianguankanshu = 0;
    int32_t Zongguankanshu = 0;

    // Unlocked content
    bool Jiesuoshiyanshi = false;
    bool Jiesuojuwaishangdian = false;
    bool Jiesuowujin = false;
    bool Jiesuochuansongmen = false;
    bool Jiesuohuojian = false;
    bool Jiesuomojie = false;
    bool Jiesuoshenjie = false;
    bool Jiesuopingxingshijie = false;
    bool Jiesuoyijianxuexi = false;
    bool Jiesuojiayuanyijianshouhuo = false;
    bool Jiesuoguanghuijitan = false;
    bool JiesuoYijieliaoli = false;
    bool Jiesuochuanshuozhuangbei = false;

    // Daily tasks
    bool Jiesuomeirirenwu = false;
    std::vector<Renwu> renwulist;
    ::Renwujindu renwujindu;
    std::vector<bool> libaolingqu;  // gift box i claimed today
    int32_t Libaoshuliang = 0;
    int32_t Renwujinengshuliang = 0;
    // The gunner's last loaded ammunition. A new slot has none (-1): 0 is the id of the
    // gold item, which every bag holds, and would keep the first run from picking a
    // bullet by itself.
    int32_t Zidanid = -1;

    // Challenges
    std::vector<Tiaozhanneirong> Tiaozhanlist;
    bool Hulvetiaozhan = false;
    bool Direnxianshou = false;
    bool Jinyongshangdian = false;
    std::unique_ptr<Jineng> Zhudongsuijijineng;
    std::unique_ptr<Jineng> Beidongsuijijineng;

    // Research
    std::vector<Yanjiulei> yanjiulist;

    // Redeem codes
    std::vector<std::string> usedUniqueCodes;
    std::vector<std::string> usedGeneralCodes;

    // Idle system
    int32_t Jiasushijian = 0;  // stored acceleration seconds, 0 to 86400
    int64_t zuihoutuichu = 0;  // UTC seconds of the last exit
    int64_t chengfashijian = 0;
    int64_t guajishijian = 0;
    int64_t fabushijian = 0;
    int64_t jingyanshengchan = 0;
    int64_t jinbishengchan = 0;
    int64_t lastSpecialBattleRefreshTime = 0;
    int64_t zuihourichongzhishijian = 0;  // UTC seconds of the last daily reset
    int32_t leijitianshu = 0;
    bool jinridenglu = false;

    GameData() = default;
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;
    GameData(GameData&&) noexcept = default;
    GameData& operator=(GameData&&) noexcept = default;
    ~GameData() = default;

    // The plots and the bag of the current world. Reading a view appends an empty entry
    // for the world when it has none; with several entries the first one is used.
    std::vector<Kongdi>& Kongdilist();
    std::vector<Wupinshuxing>& Wupinlist();

    // The current world's best cleared difficulty in normal mode, chaos space and primal
    // space; -1 (and nothing added) while the world has no record. Setting one on a
    // world without a record appends a locked record whose other two columns are -1.
    int32_t DangqianShijieZuigaoNandu() const;
    void SetDangqianShijieZuigaoNandu(int32_t nandu);
    int32_t DangqianShijieZuigaohunluanNandu() const;
    void SetDangqianShijieZuigaohunluanNandu(int32_t nandu);
    int32_t DangqianShijieZuigaoyuanshiNandu() const;
    void SetDangqianShijieZuigaoyuanshiNandu(int32_t nandu);

    // Makes this record an independent copy of `source` through the save text, in place:
    // every holder of a reference to this record sees the new content. A field that is
    // none in `source` arrives as a default record. Nothing happens without a source.
    void CopyFrom(const GameData* source);

    ENGINE_JSON(banben, characterList, resourceData, loadcundang, Cundangmingcheng, Jueselist, Tianfulist,
                Zhuangbeilist, Zhihuilist, Fuwenlist, Gongnengfuwen, Gongnengfuwentaozhuang,
                JihuoFuwenzongshu, Xianshiduorenzhanbiaoqian, Yinxiao, Chuansongmen, Bufflist,
                Baocunjinenglist, Jinenglist, Juexingdengji, hasFixedDuplicateCharacters, Difanglist,
                XianshiKeshiyongGaoliang, Shangdianwupinlist, Shangdianshuaxinshijian,
                ShangdianshuaxinJianshao, Shangdianshuaxinshuliang, Lishijie, Zhushijie, DQshijie, Shijielist,
                ShijieBeibaoList, Shijiekongdilist, Huojianjianzhu, Hunluankongjiantongguancishu, mapData,
                ZishenXzuobiao, ZishenYzuobiao, Huodeyaoshi, Dangtianguankanshu, Zongguankanshu,
                Jiesuoshiyanshi, Jiesuojuwaishangdian, Jiesuowujin, Jiesuochuansongmen, Jiesuohuojian,
                Jiesuomojie, Jiesuoshenjie, Jiesuopingxingshijie, Jiesuoyijianxuexi,
                Jiesuojiayuanyijianshouhuo, Jiesuoguanghuijitan, JiesuoYijieliaoli, Jiesuochuanshuozhuangbei,
                Jiesuomeirirenwu, renwulist, renwujindu, libaolingqu, Libaoshuliang, Renwujinengshuliang,
                Zidanid, Tiaozhanlist, Hulvetiaozhan, Direnxianshou, Jinyongshangdian, Zhudongsuijijineng,
                Beidongsuijijineng, yanjiulist, usedUniqueCodes, usedGeneralCodes, Jiasushijian, zuihoutuichu,
                chengfashijian, guajishijian, fabushijian, jingyanshengchan, jinbishengchan,
                lastSpecialBattleRefreshTime, zuihourichongzhishijian, leijitianshu, jinridenglu)

private:
    const Shijie* DangqianShijie() const;
    Shijie& DangqianShijieOrNew();
};
