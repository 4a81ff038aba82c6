/*
 * Fills an equipment piece from its constructor arguments and computes its effective stats on each
 * read. Amounts such as Hp combine base, extra and percentage fields through Shuliang and grow in
 * proportion to Beilv; rates such as Per use the base alone, scaled by Qiangdu, which grows with
 * the square root of Beilv. Chongzhi clears the extra and percentage fields, so it changes the
 * amounts and not the rates.
 */
#include "equipment/Zhuangbeishuxing.h"

#include <cmath>
#include <utility>

#include "core/Baohejisuan.h"
#include "engine/Num.h"

// Many neighbouring parameters share a type, so two swapped arguments still compile; note that
// wupinzengjialv comes before wupinhuoqulv. Absent optional lists become empty ones. The last
// value, jcSpeed, is the base speed although it lands in BfbSpeed; the Ewai fields and the other
// Bfb fields are not set here.
Zhuangbeishuxing::Zhuangbeishuxing(
    int32_t id, bool jiesuo, bool jihuo, std::string name, std::string miaoshu, int32_t level,
    int32_t qianghua, int32_t naijiu, int32_t naijiushangxian, int64_t hp, int64_t mp, int64_t atk,
    int64_t mag, int64_t def, int64_t res, int64_t hph, int64_t mph, float per, float perq, int64_t hjct,
    int64_t fsct, float zengshang, float jianshang, float jinengxiaoguo, float cdjianshao,
    float perqshangxian, float jingyanhuoqulv, float wupinzengjialv, float wupinhuoqulv, float lucky,
    float goldhuoqulv, float shuxingchengzhanglv,
    std::optional<std::vector<::Zhuangbeijineng>> zhuangbeijineng, float teshuzhi1, float teshuzhi2,
    float teshuzhi3, int32_t xiyoudu, int32_t zhanyongdaxiao,
    std::optional<std::vector<Shuxingyuansu>> yuansulist, float beilv,
    const std::shared_ptr<Shuxing>& zhuangbeizhe, std::optional<std::vector<int32_t>> zhuangbeizheid,
    bool chuanshuozhuangbei, bool weiyi, float jcSpeed)
    : Jiesuo(jiesuo),
      Jihuo(jihuo),
      Id(id),
      Name(std::move(name)),
      Miaoshu(std::move(miaoshu)),
      Level(level),
      Qianghua(qianghua),
      Naijiu(naijiu),
      Naijiushangxian(naijiushangxian),
      Zhuangbeijineng(zhuangbeijineng ? std::move(*zhuangbeijineng) : std::vector<::Zhuangbeijineng>{}),
      Teshuzhi1(teshuzhi1),
      Teshuzhi2(teshuzhi2),
      Teshuzhi3(teshuzhi3),
      Xiyoudu(xiyoudu),
      Zhanyongdaxiao(zhanyongdaxiao),
      Yuansulist(yuansulist ? std::move(*yuansulist) : std::vector<Shuxingyuansu>{}),
      Beilv(beilv),
      JCHp(hp),
      JCMp(mp),
      JCAtk(atk),
      JCMag(mag),
      JCDef(def),
      JCRes(res),
      JCHph(hph),
      JCMph(mph),
      JCPer(per),
      JCPerq(perq),
      JCHjct(hjct),
      JCFsct(fsct),
      JCZengshang(zengshang),
      JCJianshang(jianshang),
      JCJinengxiaoguo(jinengxiaoguo),
      JCCdjianshao(cdjianshao),
      JCPerqshangxian(perqshangxian),
      JCJingyanhuoqulv(jingyanhuoqulv),
      JCWupinzengjialv(wupinzengjialv),
      JCWupinhuoqulv(wupinhuoqulv),
      JCLucky(lucky),
      JCGoldhuoqulv(goldhuoqulv),
      JCShuxingchengzhanglv(shuxingchengzhanglv),
      Zhuangbeizhe(zhuangbeizhe),
      Zhuangbeizheid(zhuangbeizheid ? std::move(*zhuangbeizheid) : std::vector<int32_t>{}),
      Chuanshuozhuangbei(chuanshuozhuangbei),
      Weiyi(weiyi),
      BfbSpeed(jcSpeed) {}

// BfbSpeed is left alone because it holds the base speed from the constructor, not a bonus;
// clearing it would make Speed return 0. After this call an amount is just Beilv times its base,
// truncated.
void Zhuangbeishuxing::Chongzhi() {
    BfbHp = BfbMp = BfbAtk = BfbMag = BfbDef = BfbRes = BfbHph = BfbMph = BfbHjct = BfbFsct = 0.0f;
    EwaiHp = EwaiMp = EwaiAtk = EwaiMag = EwaiDef = EwaiRes = EwaiHph = EwaiMph = EwaiHjct = EwaiFsct = 0;
}

namespace {

// Strength times the summed amount first, then the skills' percentage, all in float.
int64_t Shuliang(float beilv, int64_t jc, int64_t ewai, float bfb) {
    // The two amounts are joined as integers before the conversion. A float holds every whole
    // number exactly only up to 16777216, so larger totals may come out slightly rounded.
    const float he = beilv * static_cast<float>(Baohejisuan::Jia(jc, ewai));
    // The percentage is a fraction and covers the extra amount too: strength 2, base 100, extra 20
    // and 0.5 give 240 * 1.5 = 360. Fractions are cut, so 49.5 becomes 49.
    return engine::TruncToInt64(he * (1.0f + bfb));
}

}  // namespace

int64_t Zhuangbeishuxing::Hp() const {
    return Shuliang(Beilv, JCHp, EwaiHp, BfbHp);
}
int64_t Zhuangbeishuxing::Mp() const {
    return Shuliang(Beilv, JCMp, EwaiMp, BfbMp);
}
int64_t Zhuangbeishuxing::Atk() const {
    return Shuliang(Beilv, JCAtk, EwaiAtk, BfbAtk);
}
int64_t Zhuangbeishuxing::Mag() const {
    return Shuliang(Beilv, JCMag, EwaiMag, BfbMag);
}
int64_t Zhuangbeishuxing::Def() const {
    return Shuliang(Beilv, JCDef, EwaiDef, BfbDef);
}
int64_t Zhuangbeishuxing::Res() const {
    return Shuliang(Beilv, JCRes, EwaiRes, BfbRes);
}
int64_t Zhuangbeishuxing::Hph() const {
    return Shuliang(Beilv, JCHph, EwaiHph, BfbHph);
}
int64_t Zhuangbeishuxing::Mph() const {
    return Shuliang(Beilv, JCMph, EwaiMph, BfbMph);
}
int64_t Zhuangbeishuxing::Hjct() const {
    return Shuliang(Beilv, JCHjct, EwaiHjct, BfbHjct);
}
int64_t Zhuangbeishuxing::Fsct() const {
    return Shuliang(Beilv, JCFsct, EwaiFsct, BfbFsct);
}

// Strength 0 gives 1.0, 1 gives 1.1 and 4 gives 1.2, so even at strength 1 a rate is a tenth above
// its base. Beilv must not be negative, or the square root is NaN and spreads to the rates.
float Zhuangbeishuxing::Qiangdu() const {
    return 1.0f + 0.1f * std::sqrt(Beilv);
}

float Zhuangbeishuxing::Per() const {
    return JCPer * Qiangdu();
}
float Zhuangbeishuxing::Perq() const {
    return JCPerq * Qiangdu();
}
float Zhuangbeishuxing::Zengshang() const {
    return JCZengshang * Qiangdu();
}
float Zhuangbeishuxing::Jianshang() const {
    return JCJianshang * Qiangdu();
}
float Zhuangbeishuxing::Jinengxiaoguo() const {
    return JCJinengxiaoguo * Qiangdu();
}
float Zhuangbeishuxing::Cdjianshao() const {
    return JCCdjianshao * Qiangdu();
}
float Zhuangbeishuxing::Perqshangxian() const {
    return JCPerqshangxian * Qiangdu();
}
float Zhuangbeishuxing::Jingyanhuoqulv() const {
    return JCJingyanhuoqulv * Qiangdu();
}
float Zhuangbeishuxing::Wupinhuoqulv() const {
    return JCWupinhuoqulv * Qiangdu();
}
float Zhuangbeishuxing::Wupinzengjialv() const {
    return JCWupinzengjialv * Qiangdu();
}
float Zhuangbeishuxing::Lucky() const {
    return JCLucky * Qiangdu();
}
float Zhuangbeishuxing::Goldhuoqulv() const {
    return JCGoldhuoqulv * Qiangdu();
}
float Zhuangbeishuxing::Speed() const {
    return BfbSpeed * Qiangdu();
}
// Unlike the other rates this one is cut to a whole number: base 3 at strength 4 gives 3.6 and so
// 3, and a product between 0 and 1 gives 0.
float Zhuangbeishuxing::Shuxingchengzhanglv() const {
    return static_cast<float>(engine::TruncToInt64(JCShuxingchengzhanglv * Qiangdu()));
}
