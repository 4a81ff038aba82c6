#include "effects/Enemy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Chabiao.h"
#include "core/Jisuan.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "core/Zengyi.h"
#include "effects/Enemyshuxing.h"
#include "engine/Log.h"
#include "engine/Num.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "runs/Kaijushengchengguaiwuscripts.h"
#include "runs/Moshi.h"
#include "runs/Nanduxuanze.h"
#include "runs/Tiaozhan.h"
#include "skills/Jineng.h"

namespace {

int64_t Cheng(float m, float zhi) {
    return engine::TruncToInt64(m * zhi);
}

// Every element record but the typeless one starts from nothing; the row's first entry
// of a type then sets it, resistance and flat penetration scaled, resistance through
// its clamping setter.
void Yuansu(Shuxing& danwei, const Guaiwushuxing& hang, float m) {
    for (int32_t i = 0; i < static_cast<int32_t>(Shanghaileixing::Wushuxing); ++i) {
        const auto leixing = static_cast<Shanghaileixing>(i);
        Shuxingyuansu& yuansu = danwei.Huoquyuansu(leixing);
        yuansu.SetKangxing(0);
        yuansu.Jianshang = 0.0f;
        yuansu.Zengshang = 0.0f;
        yuansu.CT = 0;
        yuansu.BFBCT = 0.0f;
        const auto hangyuansu =
            std::find_if(hang.Yuansulist.begin(), hang.Yuansulist.end(),
                         [leixing](const Shuxingyuansu& y) { return y.Shanghaileixing == leixing; });
        if (hangyuansu == hang.Yuansulist.end()) continue;
        yuansu.SetKangxing(Cheng(m, static_cast<float>(hangyuansu->Kangxing())));
        yuansu.Jianshang = hangyuansu->Jianshang;
        yuansu.Zengshang = hangyuansu->Zengshang;
        yuansu.BFBCT = hangyuansu->BFBCT;
        yuansu.CT = Cheng(m, static_cast<float>(hangyuansu->CT));
    }
}

}  // namespace

void Enemy::Direnshengcheng(const std::vector<int32_t>* list, float beilv) {
    // Every unit of the last fight, the fallen too; a unit without a record is on the
    // field only.
    std::vector<Shuxing*> jiu;
    for (const std::shared_ptr<Enemyshuxing>& jilu : direnliebiao) jiu.push_back(jilu->shuxing.get());
    for (const std::shared_ptr<Shuxing>& danwei : shuxinglist) {
        if (std::find(jiu.begin(), jiu.end(), danwei.get()) == jiu.end()) jiu.push_back(danwei.get());
    }
    for (Shuxing* danwei : jiu) {
        if (engine::Object* xinxi = danwei->Jibenxinxi.Get();
            xinxi != nullptr && !xinxi->IsPendingDestroy()) {
            xinxi->Destroy();
        }
    }
    direnliebiao.clear();
    shuxinglist.clear();

    // A resumed fight rebuilds from saved ids, which may be anything: an id that is no
    // monster builds nothing, so no enemy comes from an empty row.
    Guaiwuliebiaoscripts* guaiwu = Guaiwuliebiaoscripts::Instance();
    if (list != nullptr) {
        for (int32_t id : *list) {
            if (Chabiao::Hang(guaiwu->guaiwuzidian, id, "Enemy", "monster") == nullptr) continue;
            auto jilu = std::make_shared<Enemyshuxing>();
            jilu->shuxing->Enemyzhushuxing = jilu;
            jilu->shuxing->Id = id;
            direnliebiao.push_back(jilu);
            shuxinglist.push_back(jilu->shuxing);
        }
    }
    // Every unit exists before any is set up: skills and challenges may look at the others.
    for (const std::shared_ptr<Enemyshuxing>& jilu : direnliebiao) Shezhi(*jilu->shuxing, *jilu, beilv);

    if (Kaijushengchengguaiwuscripts* xinxi = Kaijushengchengguaiwuscripts::Instance())
        xinxi->Chuangjianxinxi(false);
}

void Enemy::Shezhi(Shuxing& danwei, Enemyshuxing& jilu, float beilv) {
    const Guaiwushuxing& hang = *Guaiwuliebiaoscripts::Instance()->guaiwuzidian.Find(danwei.Id);
    jilu.r = hang.Fuzhi();
    for (const Diaoluowu& d : hang.Diaoluowu) jilu.Diaoluolist.push_back(d.Fuzhi());

    float m = beilv;
    if (m <= 0.0f) {
        m = Beilvtiaozheng(danwei);
        if (m <= 0.0f) m = 1.0f;
    }
    danwei.beilv = m;

    danwei.Name = hang.Name;
    if (engine::Text* biaoqian = danwei.Mingchengbutton.Get()) biaoqian->text = hang.Name;
    danwei.Cunhuo = true;
    danwei.Chixujianmian = 0.0f;
    danwei.Bodongmax = 1.1f;
    danwei.Bodongmin = 0.9f;
    danwei.Zhonglei.insert(danwei.Zhonglei.end(), hang.Zhonglei.begin(), hang.Zhonglei.end());

    Yuansu(danwei, hang, m);

    danwei.SetJCHP(Cheng(m, static_cast<float>(hang.Hp)));
    danwei.SetJCMP(Cheng(m, static_cast<float>(hang.Mp)));
    danwei.SetJCATK(Cheng(m, static_cast<float>(hang.Atk)));
    danwei.SetJCMAG(Cheng(m, static_cast<float>(hang.Mag)));
    danwei.SetJCDEF(Cheng(m, static_cast<float>(hang.Def)));
    danwei.SetJCRES(Cheng(m, static_cast<float>(hang.Res)));
    danwei.SetJCHPH(Cheng(m, static_cast<float>(hang.Hph)));
    danwei.SetJCMPH(Cheng(m, static_cast<float>(hang.Mph)));
    danwei.SetJCHJCT(Cheng(m, static_cast<float>(hang.Hjct)));
    danwei.SetJCFSCT(Cheng(m, static_cast<float>(hang.Fsct)));
    danwei.SetJCPER(hang.Per);
    danwei.SetJCPERQ(hang.Perq);

    // Gold does not grow with the multiplier.
    danwei.SetGOLD(Cheng(Zengyi::Instance()->goldhuoqulv, static_cast<float>(hang.Gold)));

    danwei.beidongshangxian = 10;
    danwei.Zhiliaoxiaoguo = 1.0f;
    danwei.Hudunjiacheng = 1.0f;
    danwei.Jinengxiaoguo = 1.0f;
    danwei.Mingzhonglv = 1.0f;
    danwei.Shanbilv = 0.0f;
    danwei.Pershangxian = hang.Pershangxian;
    danwei.Perqshangxian = hang.Perqshangxian;

    const int32_t floor = Jisuan::Instance()->floor();
    const Nanduxuanze* nandu = Nanduxuanze::Instance();
    const bool kongjian =
        nandu->dangqianmoshi == Moshi::hunluankongjian || nandu->dangqianmoshi == Moshi::yuanshikongjian;
    danwei.Jinengdian = kongjian ? floor / 5 + 1 : floor / (6 - std::min(nandu->nandu, 5)) + 1;
    danwei.shuxingchengzhanglv = 0.5f;
    danwei.Speed = Cheng(static_cast<float>(hang.Speed), (sqrtf(m) - 1.0f) * 0.2f + 1.0f);

    danwei.DQputonggongji = Putonggongjifangshi::Wuligongji;
    danwei.Putonggongjifangshi = Putonggongjifangshi::Wuligongji;
    danwei.Putonggongjimubiao = {Gongjimubiao::Qianpai};
    danwei.Biandonggongjifangshi();
    danwei.SetDQHP(danwei.HP());
    danwei.SetDQMP(danwei.MP());

    Jinengshengcheng(danwei);
    if (Tiaozhan* tiaozhan = Tiaozhan::Instance())
        tiaozhan->Chufatiaozhan(Tiaozhanchufa::Direnshengcheng, danwei);
    for (const std::shared_ptr<Jineng>& jineng : danwei.Zhudongjinenglist) jineng->DQcd = 0;
    // Skills and challenges may have changed the maxima.
    danwei.SetDQHP(danwei.HP());
    danwei.SetDQMP(danwei.MP());
}

float Enemy::Beilvtiaozheng(Shuxing& jichu) {
    const Jisuan* jisuan = Jisuan::Instance();
    const Nanduxuanze* nandu = Nanduxuanze::Instance();
    const int32_t floor = jisuan->floor();
    const int32_t jieduan = jisuan->wujinjieduan;
    const float jichubeilv = static_cast<float>(floor) * 0.1f * nandu->nd + 1.0f;
    float m = nandu->jcnd + nandu->ndxs * jichubeilv * static_cast<float>(jieduan + 1);
    m *= Guaiwuliebiaoscripts::Instance()->ewaibeilv;
    if (jieduan >= 1) {
        const int32_t a = floor / 100 + 1;
        const int32_t b = floor / 50 + 1;
        const int32_t level = a == b ? a : engine::Random::Range(a, b);
        Tongyongjineng(jichu, std::min(jieduan, 10), level, false);
        m *= powf(1.1f, static_cast<float>(jieduan));
    }
    return m;
}

void Enemy::Jinengshengcheng(Shuxing& /*jichu*/) {}

void Enemy::Tongyongjineng(Shuxing& /*jichu*/, int32_t /*shuliang*/, int32_t /*level*/,
                           bool /*teshujineng*/) {}
