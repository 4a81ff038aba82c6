#include "effects/Enemy.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/Chabiao.h"
#include "core/Gongjimubiao.h"
#include "core/Jisuan.h"
#include "core/ListExtensions.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "core/Zengyi.h"
#include "effects/Direnjinengbiao.h"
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
#include "skills/Choujiang.h"
#include "skills/Jineng.h"
#include "skills/Jinengid.h"
#include "skills/SkillClass.h"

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

// Gives `danwei` a copy of the catalogue's skill `id`, `level` levels, learned once with no
// refresh cost. Answers the unit's own record of it: the copy, or the record it already
// held and raised. An id the catalogue lacks is warned about and left out, so the rest of
// the enemy is still built.
std::shared_ptr<Jineng> Geiyu(const std::shared_ptr<Shuxing>& danwei, int32_t id, int32_t level,
                              bool buxiaohaojinengdian = false, bool bukeshengji = false) {
    std::optional<Jineng> fuben = Choujiang::Instance()->Huoqujineng(id);
    if (!fuben) return nullptr;
    return SkillClass::Instance()->Tianjiajineng(danwei, std::make_shared<Jineng>(std::move(*fuben)), level,
                                                 1, 0, buxiaohaojinengdian, bukeshengji);
}

bool Banshu() {
    return engine::Random::Range(0.0f, 1.0f) < 0.5f;
}

// The monster's fixed skills, each at level 1 for a skill point, then what its row adds.
void Gudingjineng(const std::shared_ptr<Shuxing>& danwei) {
    const Direnjinengbiao::Guding* hang = Direnjinengbiao::Gudingjineng(danwei->Id);
    if (hang == nullptr) return;
    for (int32_t id : hang->jineng) {
        const std::shared_ptr<Jineng> jineng = Geiyu(danwei, id, 1);
        // The unit's own record, so a healing skill it already held is the one that turns.
        if (hang->ewai == Direnjinengewai::Jiaohuang && id == Jinengid::Zhiliaoshu && jineng != nullptr)
            jineng->Gongjimubiao = {Gongjimubiao::HpMin, Gongjimubiao::Duiyou};
    }
    switch (hang->ewai) {
        case Direnjinengewai::Zhizhu:
            if (Banshu()) Geiyu(danwei, Jinengid::Dugongji, 1);
            break;
        case Direnjinengewai::Rongyanjushou: {
            // Free and fixed: its random upgrades never reach it.
            const bool shenceng = Jisuan::Instance()->floor() >= 75;
            Geiyu(danwei, Jinengid::Chongji, shenceng ? 35 : 20, true, true);
            if (shenceng) Geiyu(danwei, Jinengid::Jinu, 1);
            break;
        }
        case Direnjinengewai::Ciyuanmowu:
            Geiyu(danwei, Banshu() ? Jinengid::Fuhuo : Jinengid::Fangyupingzhang, 1);
            break;
        case Direnjinengewai::Wu:
        case Direnjinengewai::Jiaohuang:
            break;
    }
}

// The skill points left go one level at a time to skills picked at random among those
// with room below their cap (none for a skill marked not upgradeable); each picked skill
// then rises by its levels in one step, in list order.
void Suijishengji(const std::shared_ptr<Shuxing>& danwei) {
    Shuxing& u = *danwei;
    std::vector<std::shared_ptr<Jineng>> liebiao = u.Zhudongjinenglist;
    liebiao.insert(liebiao.end(), u.Beidongjinenglist.begin(), u.Beidongjinenglist.end());
    int32_t dian = u.Jinengdian;
    if (dian < 1 || liebiao.empty()) return;

    std::vector<int64_t> kongjian(liebiao.size(), 0);
    std::vector<int32_t> zengjia(liebiao.size(), 0);
    std::vector<std::size_t> houxuan;
    for (std::size_t i = 0; i < liebiao.size(); ++i) {
        const Jineng& jineng = *liebiao[i];
        const int64_t yu = int64_t{jineng.Dengjishangxian} - jineng.Level;
        if (yu >= 1 && !jineng.Bukeshengji) {
            kongjian[i] = yu;
            houxuan.push_back(i);
        }
    }
    while (dian > 0 && !houxuan.empty()) {
        const auto k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(houxuan.size())));
        const std::size_t i = houxuan[k];
        ++zengjia[i];
        if (--kongjian[i] == 0) houxuan.erase(houxuan.begin() + static_cast<std::ptrdiff_t>(k));
        --dian;
    }
    for (std::size_t i = 0; i < liebiao.size(); ++i) {
        if (zengjia[i] > 0)
            SkillClass::Instance()->Tianjiajineng(danwei, liebiao[i], zengjia[i], 1, 0, false, false);
    }
    u.Jinengdian = 0;
}

// The level race skills come at: Texing of the monster's row.
std::optional<int32_t> Zhongzudengji(const Shuxing& u) {
    if (const std::shared_ptr<Enemyshuxing> jilu = u.Enemyzhushuxing.lock()) return jilu->r.Texing;
    const Guaiwushuxing* hang =
        Chabiao::Hang(Guaiwuliebiaoscripts::Instance()->guaiwuzidian, u.Id, "Enemy", "monster");
    if (hang == nullptr) return std::nullopt;
    return hang->Texing;
}

// The skills of each race, in race order, free; a race skill already held rises by as
// many levels.
void Zhongzujineng(const std::shared_ptr<Shuxing>& danwei) {
    const std::optional<int32_t> level = Zhongzudengji(*danwei);
    if (!level) return;
    const std::vector<Xilie> zhonglei = danwei->Zhonglei;
    for (Xilie xilie : zhonglei) {
        for (int32_t id : Direnjinengbiao::Zhongzujineng(xilie)) Geiyu(danwei, id, *level, true);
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
    chuansongmenzhandou = false;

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

void Enemy::Jinengshengcheng(Shuxing& jichu) {
    const std::shared_ptr<Shuxing> danwei = jichu.weak_from_this().lock();
    if (danwei == nullptr) return;
    Gudingjineng(danwei);
    Suijishengji(danwei);
    Zhongzujineng(danwei);
}

void Enemy::Tongyongjineng(Shuxing& jichu, int32_t shuliang, int32_t level, bool teshujineng) {
    const std::shared_ptr<Shuxing> danwei = jichu.weak_from_this().lock();
    if (danwei == nullptr) return;
    std::vector<const Jineng*> chi;
    for (const auto& [id, hang] : Choujiang::Instance()->quanjineng) {
        const bool tongyong = teshujineng ? hang.Teshutongyongjineng : hang.Tongyongjineng;
        if (tongyong && hang.Zhuanshujineng == -1 && hang.Kesuiji) chi.push_back(&hang);
    }
    ListExtensions::Shuffle(chi);
    const std::size_t n = std::min(chi.size(), static_cast<std::size_t>(std::max(shuliang, 0)));
    for (std::size_t i = 0; i < n; ++i) {
        SkillClass::Instance()->Tianjiajineng(danwei, std::make_shared<Jineng>(chi[i]->Fuzhi()), level, 1, 0,
                                              false, false);
    }
}
