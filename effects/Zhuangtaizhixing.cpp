/*
 * Carries out the steps a status effect is written in, acting on the owner, on another unit passed
 * in, or on the status itself. Changes to attributes are recorded in the status so that they can
 * be undone later, and Shengxiaoshuzhi marks how many stacks are already in effect. Results and
 * new statuses go into lists that belong to the surrounding walk.
 */
#include "effects/Zhuangtaizhixing.h"

#include "core/Baohejisuan.h"
#include "core/Shuxing.h"
#include "engine/Num.h"
#include "skills/Jinengjisuan.h"

int64_t Zhuangtaizhixing::Quzheng(float x) {
    return engine::TruncToInt64(x);
}

int64_t Zhuangtaizhixing::D() const {
    return Baohejisuan::Jia(z.Mag, Baohejisuan::Cheng(z.Shengxiaoshuzhi, -1));
}

void Zhuangtaizhixing::YingyongD(const Dbiandong& biandong) {
    const int64_t d = D();
    if (d == 0) return;
    const int64_t shuzhi = biandong.baifenbi ? 0 : d;
    const float baifenbi = biandong.baifenbi ? static_cast<float>(d) * biandong.yinzi : 0.0f;
    z.Biandongshuju.push_back(
        jichu->Biandongshuxing(biandong.leixing, shuzhi, baifenbi, false, biandong.xiuzheng, false, false));
    // Must come after the change, because D is measured against this mark. With Mag 5 and
    // Shengxiaoshuzhi 3 the change uses 2; the mark then becomes 5, and a repeated call stops at
    // the zero test.
    z.Shengxiaoshuzhi = z.Mag;
}

void Zhuangtaizhixing::YingyongDyuansu(Shanghaileixing yuansu, Shuxingyuansu::Leixing leixing) {
    const int64_t d = D();
    if (d == 0) return;
    z.Biandongyuansu.push_back(jichu->Huoquyuansu(yuansu).Biandongshuxing(leixing, d, 0.0f, false, 1, false));
    z.Shengxiaoshuzhi = z.Mag;
}

void Zhuangtaizhixing::Yingyongyici(const Gudingbiandong& biandong) {
    z.Biandongshuju.push_back(jichu->Biandongshuxing(biandong.leixing, biandong.shuzhi, biandong.baifenbi,
                                                     biandong.yongjiu, biandong.xiuzheng, false, false));
}

void Zhuangtaizhixing::Jianban() {
    // Leaves Shengxiaoshuzhi alone, so stacks already in effect give a negative D: 4 in effect and
    // halved to 2 yields -2, which the next YingyongD applies as a decrease.
    z.Mag = Quzheng(static_cast<float>(z.Mag) * 0.5f);
}

Fanhuishuju Zhuangtaizhixing::Shanghai(const std::shared_ptr<Shuxing>& shoushang,
                                       const Zhuangtaishanghai& bu) const {
    if (shoushang == nullptr) return Fanhuishuju();
    return shoushang->Zaochengshanghai(bu.shuzhi, bu.leixing, bu.gongjizhe, bu.per, bu.wushihudun, 0.0f, 0.0f,
                                       false, bu.chixushanghai, bu.fanshang);
}

Fanhuishuju Zhuangtaizhixing::Zhiliao(const Zhuangtaizhiliao& bu) const {
    return jichu->Zhiliao(bu.shuzhi, bu.baifenbi, bu.zhiliaoxiaoguo, 0.0f, bu.huifump);
}

void Zhuangtaizhixing::Paidui(const Zhuangtaicanshu& canshu) {
    dengdai.push_back(std::make_shared<Zhuangtai>(canshu));
}

void Zhuangtaizhixing::Fanhui(const Fanhuishuju& jilu) {
    daan.push_back(jilu);
}

int64_t Zhuangtaizhixing::Gongshi(int64_t shuzhi, int64_t xishushuzhi, float ewaijinengxiaoguo,
                                  float ewaixishujiacheng) const {
    return Jinengjisuan::Gongshi(*jichu, jichu->DQjinengxiaoguo(), shuzhi, xishushuzhi, ewaijinengxiaoguo,
                                 ewaixishujiacheng);
}

int64_t Zhuangtaizhixing::Shiyingjiacheng() const {
    return Jinengjisuan::Shiyingjiacheng(*jichu);
}
