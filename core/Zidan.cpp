#include "core/Zidan.h"

#include "core/Kongzhileixing.h"
#include "core/Shuxing.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Num.h"
#include "engine/Random.h"

namespace {

int64_t Zheng(float v) {
    return engine::TruncToInt64(v);
}

// [k x], [[r A] x]: the flat part scales with x, the scaled part is a truncated share
// of the attack, truncated again after x.
Zidanshanghai Yiduan(float jichu, float bili, int64_t atk, float x, Shanghaileixing leixing) {
    const int64_t fenshu = Zheng(bili * static_cast<float>(atk));
    return {Zheng(jichu * x), Zheng(static_cast<float>(fenshu) * x), leixing};
}

// The sniper roll: u is drawn before anything else the formula draws. The extra factor
// acts only on the lucky shot.
Zidanshanghai Jujiyiduan(const Shuxing& jichu, float bili, float x, float f, Shanghaileixing leixing) {
    const float u = engine::Random::Value();
    const int64_t s = Zheng(bili * static_cast<float>(jichu.DQATK()));
    if (u < (1.0f + jichu.DQGailvjiacheng()) * 0.5f) {
        return {Zheng(static_cast<float>(Zheng(450.0f * f)) * x),
                Zheng(static_cast<float>(Zheng(static_cast<float>(s) * 1.5f * f)) * x), leixing};
    }
    return {Zheng(300.0f * x), Zheng(static_cast<float>(s) * x), leixing};
}

// Lowers an attribute of the target for the fight (a temporary layer, no bonus).
void Jiangdi(Shuxing& mubiao, shuxingleixing leixing, int64_t shuzhi) {
    mubiao.Biandongshuxing(leixing, shuzhi, 0.0f, false, -1, false, false);
}

// A lasting, dispellable status of the given strength from the shooter; the status
// catalogue fills in the rest when it is added.
void Fujia(Shuxing& mubiao, int32_t id, int64_t mag, const std::shared_ptr<Shuxing>& laiyuan) {
    mubiao.Tianjiabuff(
        std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = id, .mag = mag, .gongjizhe = laiyuan}));
}

float Shizhi(int64_t v) {
    return static_cast<float>(v);
}

}  // namespace

std::vector<Zidanshanghai> Zidan::Putongzidan(const std::shared_ptr<Shuxing>& jichu, const Jineng*,
                                              const Wupinshuxing&, const std::shared_ptr<Shuxing>&,
                                              float xiaoguo, float) {
    return {Yiduan(100.0f, 1.0f, jichu->DQATK(), xiaoguo, Shanghaileixing::Wuli)};
}

std::vector<Zidanshanghai> Zidan::Jianyizidan(const std::shared_ptr<Shuxing>& jichu, const Jineng*,
                                              const Wupinshuxing&, const std::shared_ptr<Shuxing>&,
                                              float xiaoguo, float) {
    return {Yiduan(50.0f, 0.75f, jichu->DQATK(), xiaoguo, Shanghaileixing::Wuli)};
}

std::vector<Zidanshanghai> Zidan::Chuanjiazidan(const std::shared_ptr<Shuxing>& jichu, const Jineng*,
                                                const Wupinshuxing&, const std::shared_ptr<Shuxing>&,
                                                float xiaoguo, float) {
    return {Yiduan(75.0f, 0.6f, jichu->DQATK(), xiaoguo, Shanghaileixing::Wuli),
            Yiduan(75.0f, 0.6f, jichu->DQATK(), xiaoguo, Shanghaileixing::Zhenshi)};
}

std::vector<Zidanshanghai> Zidan::Pojiazidan(const std::shared_ptr<Shuxing>& jichu, const Jineng*,
                                             const Wupinshuxing&, const std::shared_ptr<Shuxing>& mubiao,
                                             float xiaoguo, float fujia) {
    if (mubiao) {
        // Lowers the target's attack (not its defence, whatever the row's text says) by a
        // share of its defence.
        Jiangdi(*mubiao, shuxingleixing::Atk, Zheng(0.04f * static_cast<float>(mubiao->DQDEF()) * fujia));
    }
    return {Yiduan(90.0f, 0.85f, jichu->DQATK(), xiaoguo, Shanghaileixing::Wuli)};
}

std::vector<Zidanshanghai> Zidan::Jujizidan(const std::shared_ptr<Shuxing>& jichu, const Jineng*,
                                            const Wupinshuxing&, const std::shared_ptr<Shuxing>& mubiao,
                                            float xiaoguo, float fujia) {
    // The roll is drawn before the stun attempt's own draw.
    const Zidanshanghai yiduan = Jujiyiduan(*jichu, 3.0f, xiaoguo, fujia, Shanghaileixing::Wuli);
    // Without a target there is nobody to stun; the shot itself still counts.
    if (mubiao) mubiao->Tianjiakongzhi((1.0f + jichu->DQGailvjiacheng()) * 0.15f, 1, Kongzhileixing::Xuanyun);
    return {yiduan};
}

std::vector<Zidanshanghai> Zidan::Chuanjiajuji(const std::shared_ptr<Shuxing>& jichu, const Jineng*,
                                               const Wupinshuxing&, const std::shared_ptr<Shuxing>&,
                                               float xiaoguo, float fujia) {
    return {Jujiyiduan(*jichu, 2.5f, xiaoguo, fujia, Shanghaileixing::Zhenshi)};
}

std::vector<Zidanshanghai> Zidan::Huonengdianchi(const std::shared_ptr<Shuxing>& jichu, const Jineng*,
                                                 const Wupinshuxing&, const std::shared_ptr<Shuxing>& mubiao,
                                                 float xiaoguo, float fujia) {
    if (mubiao) {
        // Burning first, then the resistance roll, then the melt roll: the order keeps a
        // seeded fight's sequence.
        const int64_t m = Zheng(0.8f * Shizhi(jichu->DQATK()) * fujia);
        Fujia(*mubiao, Zhuangtaiid::Ranshao, m, jichu);
        if (engine::Random::Value() < 0.25f) {
            mubiao->Huoquyuansu(Shanghaileixing::Huo)
                .Biandongshuxing(Shuxingyuansu::Leixing::Kangxing, 0, -0.15f, false, 1, false);
        }
        if (engine::Random::Value() < 0.25f)
            Fujia(*mubiao, Zhuangtaiid::Ronghua, Zheng(0.5f * Shizhi(m)), jichu);
    }
    return {Yiduan(25.0f, 0.8f, jichu->DQATK(), xiaoguo, Shanghaileixing::Huo)};
}

std::vector<Zidanshanghai> Zidan::Jiguangdianchi(const std::shared_ptr<Shuxing>& jichu, const Jineng*,
                                                 const Wupinshuxing&, const std::shared_ptr<Shuxing>& mubiao,
                                                 float xiaoguo, float fujia) {
    if (mubiao) Fujia(*mubiao, Zhuangtaiid::Ranshao, Zheng(0.3f * Shizhi(jichu->DQATK()) * fujia), jichu);
    return {Yiduan(45.0f, 0.7f, jichu->DQATK(), xiaoguo, Shanghaileixing::Wuli),
            Yiduan(45.0f, 0.7f, jichu->DQATK(), xiaoguo, Shanghaileixing::Fashu)};
}

std::vector<Zidanshanghai> Zidan::Fuhuadianchi(const std::shared_ptr<Shuxing>& jichu, const Jineng*,
                                               const Wupinshuxing&, const std::shared_ptr<Shuxing>& mubiao,
                                               float, float fujia) {
    if (mubiao) Fujia(*mubiao, Zhuangtaiid::Manxingdusu, Zheng(Shizhi(jichu->DQATK()) * fujia), jichu);
    return {Zidanshanghai{0, 0, Shanghaileixing::Fashu}};
}

std::vector<Zidanshanghai> Zidan::Nianxingdianchi(const std::shared_ptr<Shuxing>& jichu, const Jineng*,
                                                  const Wupinshuxing&, const std::shared_ptr<Shuxing>& mubiao,
                                                  float xiaoguo, float fujia) {
    if (mubiao) {
        const int64_t m = Zheng(0.6f * Shizhi(Shiyingjiacheng(*jichu)) * fujia);
        Fujia(*mubiao, Zhuangtaiid::Zhongshang, m, jichu);
        Fujia(*mubiao, Zhuangtaiid::Cuiruo, m, jichu);
        Jiangdi(*mubiao, shuxingleixing::Speed, Zheng(20.0f * xiaoguo) + jichu->DQTeshuzhijiacheng());
    }
    return {Zidanshanghai{0, 0, Shanghaileixing::Fashu}};
}

int64_t Zidan::Shiyingjiacheng(const Shuxing& jichu) {
    if (jichu.DQMAG() >= jichu.DQATK()) return jichu.DQMAG();
    return Zheng(static_cast<float>(jichu.DQATK()) * 1.25f);
}

const engine::OrderedMap<Zidanmeiju, std::string>& Zidan::Zidanzidian() {
    static const engine::OrderedMap<Zidanmeiju, std::string> zidian = [] {
        engine::OrderedMap<Zidanmeiju, std::string> m;
        m.Set(Zidanmeiju::Wu, "");
        m.Set(Zidanmeiju::Putong, "制式子弹");
        m.Set(Zidanmeiju::Juji, "狙击子弹");
        m.Set(Zidanmeiju::Nengliang, "能量子弹");
        return m;
    }();
    return zidian;
}
