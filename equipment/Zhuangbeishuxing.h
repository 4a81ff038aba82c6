#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Shuxingyuansu.h"
#include "engine/Json.h"
#include "equipment/Zhuangbeijineng.h"

class Shuxing;

// One piece of equipment: a template row, or an owned item (a copy of its template with
// its own strength Beilv, skills and wearers). The effective values an item gives a hero
// come with the equipping rules.
class Zhuangbeishuxing {
public:
    bool Jiesuo = false;
    bool Jihuo = false;  // worn now
    int32_t Id = 0;
    std::string Name;
    std::string Miaoshu;
    int32_t Level = 0;
    int32_t Qianghua = 0;
    int32_t Naijiu = 0;
    int32_t Naijiushangxian = 0;
    // Percentages the item's own skills add to its stats while it is worn.
    float BfbHp = 0.0f;
    float BfbMp = 0.0f;
    float BfbAtk = 0.0f;
    float BfbMag = 0.0f;
    float BfbDef = 0.0f;
    float BfbRes = 0.0f;
    float BfbHph = 0.0f;
    float BfbMph = 0.0f;
    float BfbHjct = 0.0f;
    float BfbFsct = 0.0f;
    // The template's skills first, forged ones after.
    std::vector<::Zhuangbeijineng> Zhuangbeijineng;
    float Teshuzhi1 = 0.0f;
    float Teshuzhi2 = 0.0f;
    float Teshuzhi3 = 0.0f;
    int32_t Xiyoudu = 0;
    int32_t Zhanyongdaxiao = 0;  // equipment capacity taken on the wearer
    std::vector<Shuxingyuansu> Yuansulist;
    float Beilv = 0.0f;  // strength
    int64_t JCHp = 0;
    int64_t JCMp = 0;
    int64_t JCAtk = 0;
    int64_t JCMag = 0;
    int64_t JCDef = 0;
    int64_t JCRes = 0;
    int64_t JCHph = 0;
    int64_t JCMph = 0;
    float JCPer = 0.0f;
    float JCPerq = 0.0f;
    int64_t JCHjct = 0;
    int64_t JCFsct = 0;
    float JCZengshang = 0.0f;
    float JCJianshang = 0.0f;
    float JCJinengxiaoguo = 0.0f;
    float JCCdjianshao = 0.0f;
    float JCPerqshangxian = 0.0f;
    float JCJingyanhuoqulv = 0.0f;
    float JCWupinzengjialv = 0.0f;
    float JCWupinhuoqulv = 0.0f;
    float JCLucky = 0.0f;
    float JCGoldhuoqulv = 0.0f;
    float JCShuxingchengzhanglv = 0.0f;
    std::weak_ptr<Shuxing> Zhuangbeizhe;  // the wearing unit; not saved
    std::vector<int32_t> Zhuangbeizheid;  // ids of the wearing units
    // Flat amounts the item's skills add to stats the item does not provide.
    int64_t EwaiHp = 0;
    int64_t EwaiMp = 0;
    int64_t EwaiAtk = 0;
    int64_t EwaiMag = 0;
    int64_t EwaiDef = 0;
    int64_t EwaiRes = 0;
    int64_t EwaiHph = 0;
    int64_t EwaiMph = 0;
    int64_t EwaiHjct = 0;
    int64_t EwaiFsct = 0;
    bool Chuanshuozhuangbei = false;  // legendary
    bool Weiyi = false;               // one per Id per hero
    // Speed of older slots; the migration moves it into BfbSpeed.
    int64_t JCSpeed = 0;
    int64_t EwaiSpeed = 0;
    float BfbSpeed = 0.0f;

    // A new copy: skills, elements (hand-out copies) and wearer ids in lists of its own, no
    // wearer, and the old speed fields left at 0.
    Zhuangbeishuxing Fuzhi() const {
        Zhuangbeishuxing copy = *this;
        copy.Zhuangbeizhe.reset();
        copy.JCSpeed = 0;
        copy.EwaiSpeed = 0;
        for (Shuxingyuansu& yuansu : copy.Yuansulist) yuansu = yuansu.Fuzhi();
        return copy;
    }

    ENGINE_JSON(Jiesuo, Jihuo, Id, Name, Miaoshu, Level, Qianghua, Naijiu, Naijiushangxian, BfbHp, BfbMp,
                BfbAtk, BfbMag, BfbDef, BfbRes, BfbHph, BfbMph, BfbHjct, BfbFsct, Zhuangbeijineng, Teshuzhi1,
                Teshuzhi2, Teshuzhi3, Xiyoudu, Zhanyongdaxiao, Yuansulist, Beilv, JCHp, JCMp, JCAtk, JCMag,
                JCDef, JCRes, JCHph, JCMph, JCPer, JCPerq, JCHjct, JCFsct, JCZengshang, JCJianshang,
                JCJinengxiaoguo, JCCdjianshao, JCPerqshangxian, JCJingyanhuoqulv, JCWupinzengjialv,
                JCWupinhuoqulv, JCLucky, JCGoldhuoqulv, JCShuxingchengzhanglv, Zhuangbeizheid, EwaiHp, EwaiMp,
                EwaiAtk, EwaiMag, EwaiDef, EwaiRes, EwaiHph, EwaiMph, EwaiHjct, EwaiFsct, Chuanshuozhuangbei,
                Weiyi, JCSpeed, EwaiSpeed, BfbSpeed)
};
