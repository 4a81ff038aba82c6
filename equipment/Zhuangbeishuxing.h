#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Shuxingyuansu.h"
#include "engine/Json.h"
#include "equipment/Kouliu.h"
#include "equipment/Zhuangbeijineng.h"

class Shuxing;

// One piece of equipment: a template row, or an owned item (a copy of its template with
// its own strength Beilv, skills and wearers). The effective values below are what an
// item gives a hero and what its description shows.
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
    // While worn: what the wearer's clamps held back of the changes this item made.
    ::Kouliu Kouliu;

    // Only an empty element list; for readers that fill the fields afterwards.
    Zhuangbeishuxing() = default;
    // The catalogue form: the stat arguments fill the JC fields of the same name and
    // jcSpeed fills BfbSpeed; the skills' additions (Bfb, Ewai) start at 0 and a missing
    // list is empty.
    Zhuangbeishuxing(int32_t id, bool jiesuo, bool jihuo, std::string name, std::string miaoshu,
                     int32_t level, int32_t qianghua, int32_t naijiu, int32_t naijiushangxian, int64_t hp,
                     int64_t mp, int64_t atk, int64_t mag, int64_t def, int64_t res, int64_t hph, int64_t mph,
                     float per, float perq, int64_t hjct, int64_t fsct, float zengshang, float jianshang,
                     float jinengxiaoguo, float cdjianshao, float perqshangxian, float jingyanhuoqulv,
                     float wupinzengjialv, float wupinhuoqulv, float lucky, float goldhuoqulv,
                     float shuxingchengzhanglv, std::optional<std::vector<::Zhuangbeijineng>> zhuangbeijineng,
                     float teshuzhi1, float teshuzhi2, float teshuzhi3, int32_t xiyoudu,
                     int32_t zhanyongdaxiao, std::optional<std::vector<Shuxingyuansu>> yuansulist,
                     float beilv, const std::shared_ptr<Shuxing>& zhuangbeizhe,
                     std::optional<std::vector<int32_t>> zhuangbeizheid, bool chuanshuozhuangbei, bool weiyi,
                     float jcSpeed);

    // Clears what the item's skills added to it: the ten Bfb percentages and the ten Ewai
    // amounts. BfbSpeed is the item's own and stays.
    void Chongzhi();

    // Effective values. The ten amounts are Beilv x (JC + Ewai) x (1 + Bfb) in single
    // precision, in that order, cut toward zero; the rates grow with the square root of
    // the strength only: JC x (1 + 0.1 x sqrt(Beilv)).
    int64_t Hp() const;
    int64_t Mp() const;
    int64_t Atk() const;
    int64_t Mag() const;
    int64_t Def() const;
    int64_t Res() const;
    int64_t Hph() const;
    int64_t Mph() const;
    int64_t Hjct() const;
    int64_t Fsct() const;
    float Per() const;
    float Perq() const;
    float Zengshang() const;
    float Jianshang() const;
    float Jinengxiaoguo() const;
    float Cdjianshao() const;
    float Perqshangxian() const;
    float Jingyanhuoqulv() const;
    float Wupinhuoqulv() const;
    float Wupinzengjialv() const;
    float Lucky() const;
    float Goldhuoqulv() const;
    float Speed() const;  // from BfbSpeed
    // Cut to a whole number, so a fractional growth rate gives nothing.
    float Shuxingchengzhanglv() const;
    // 1 + 0.1 x sqrt(Beilv), the strength factor of every rate.
    float Qiangdu() const;

    // A new copy: skills, elements (hand-out copies) and wearer ids in lists of its own, no
    // wearer, and the old speed fields left at 0.
    Zhuangbeishuxing Fuzhi() const {
        Zhuangbeishuxing copy = *this;
        copy.Zhuangbeizhe.reset();
        copy.JCSpeed = 0;
        copy.EwaiSpeed = 0;
        for (Shuxingyuansu& yuansu : copy.Yuansulist) yuansu = yuansu.Fuzhi();
        for (::Zhuangbeijineng& jineng : copy.Zhuangbeijineng) jineng = jineng.Fuzhi();
        return copy;
    }

    ENGINE_JSON(Jiesuo, Jihuo, Id, Name, Miaoshu, Level, Qianghua, Naijiu, Naijiushangxian, BfbHp, BfbMp,
                BfbAtk, BfbMag, BfbDef, BfbRes, BfbHph, BfbMph, BfbHjct, BfbFsct, Zhuangbeijineng, Teshuzhi1,
                Teshuzhi2, Teshuzhi3, Xiyoudu, Zhanyongdaxiao, Yuansulist, Beilv, JCHp, JCMp, JCAtk, JCMag,
                JCDef, JCRes, JCHph, JCMph, JCPer, JCPerq, JCHjct, JCFsct, JCZengshang, JCJianshang,
                JCJinengxiaoguo, JCCdjianshao, JCPerqshangxian, JCJingyanhuoqulv, JCWupinzengjialv,
                JCWupinhuoqulv, JCLucky, JCGoldhuoqulv, JCShuxingchengzhanglv, Zhuangbeizheid, EwaiHp, EwaiMp,
                EwaiAtk, EwaiMag, EwaiDef, EwaiRes, EwaiHph, EwaiMph, EwaiHjct, EwaiFsct, Chuanshuozhuangbei,
                Weiyi, JCSpeed, EwaiSpeed, BfbSpeed, Kouliu)
};
