// What the active challenges do to a run: at its start, and to every enemy created in it.

#include <algorithm>
#include <memory>
#include <vector>

#include "core/GameData.h"
#include "core/Jisuan.h"
#include "core/Player.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "core/Shuxingyuansu.h"
#include "core/shuxingleixing.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "runs/Guaiwuid.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "runs/Nanduxuanze.h"
#include "runs/Tiaozhan.h"
#include "skills/Choujiang.h"
#include "skills/Jineng.h"
#include "skills/SkillClass.h"

namespace {

GameData& Cundang() {
    return Save::Dangqiancundang();
}

// The file cannot hold "no skill": a cleared field reads back as a blank record, so only
// a drawn copy (every catalogue row has a name) counts as set.
bool Yousheding(const std::unique_ptr<Jineng>& jineng) {
    return jineng != nullptr && !jineng->Name.empty();
}

// The heroes of the run, as a snapshot: a status or a change may run code that touches
// the party.
std::vector<std::shared_ptr<Shuxing>> Yingxiong() {
    Player* player = Player::Instance();
    return player != nullptr ? player->shuxinglist : std::vector<std::shared_ptr<Shuxing>>{};
}

// Paper armour's element step: every base resistance as low as its setter lets it go.
constexpr int64_t kKangxingjiangdi = 100000000;

}  // namespace

float Tiaozhan::Jisuanjiacheng(bool zhujiemian) {
    float jiacheng = 0.0f;
    for (const Tiaozhanneirong& t : Cundang().Tiaozhanlist)
        if (t.Jihuo) jiacheng += 0.1f;
    if (zhujiemian)
        if (engine::Text* text = tiaozhanjiachengtext.Get())
            text->text = engine::Format::Compose(
                "激活挑战后难度增加\n每激活一个挑战通关奖励+10%\n当前挑战加成{0:P0}", jiacheng);
    return jiacheng;
}

void Tiaozhan::Chufatiaozhan(Tiaozhanchufa chufa, Shuxing* danwei) {
    if (chufa == Tiaozhanchufa::Youxikaishi) Chongzhitiaozhanxinxi();
    if (Cundang().Hulvetiaozhan) return;
    // By index, the id read before the effect: the list is the slot's, held by value.
    for (std::size_t i = 0; i < Cundang().Tiaozhanlist.size(); ++i) {
        const Tiaozhanneirong& t = Cundang().Tiaozhanlist[i];
        if (!t.Jihuo || std::find(t.Chufa.begin(), t.Chufa.end(), chufa) == t.Chufa.end()) continue;
        Tiaozhanxiaoguo(t.Id, chufa, danwei);
    }
}

void Tiaozhan::Tiaozhanxiaoguo(int32_t id, Tiaozhanchufa chufa, Shuxing* danwei) {
    switch (id) {
        case 0:  // 黑暗入侵
            Heianruqin();
            return;
        case 1:  // 隐蔽
            Cundang().Direnxianshou = true;
            return;
        case 2:  // 纸质护甲
            Zhizhihujia();
            return;
        case 3:  // 秘密实验
            if (chufa == Tiaozhanchufa::Youxikaishi)
                Mimishiyankaishi();
            else if (danwei != nullptr)
                Mimishiyandiren(*danwei);
            return;
        default:
            return;
    }
}

void Tiaozhan::Heianruqin() {
    if (Guaiwuliebiaoscripts* guaiwu = Guaiwuliebiaoscripts::Instance())
        guaiwu->boss = Guaiwuid::Weizhishengmingti;
    Cundang().Jinyongshangdian = true;
    // Stack-based and kept through the end of every fight: the curse lasts the run.
    for (const std::shared_ptr<Shuxing>& yingxiong : Yingxiong()) {
        if (yingxiong == nullptr) continue;
        yingxiong->Tianjiabuff(std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Zuzhou,
                                                                           .mag = 0,
                                                                           .time = 2,
                                                                           .chixu = true,
                                                                           .yongjiu = Zhuangtaiyongjiu::Chixu,
                                                                           .buxianshiwenben = true,
                                                                           .kequsan = false}));
    }
}

void Tiaozhan::Zhizhihujia() {
    for (const std::shared_ptr<Shuxing>& yingxiong : Yingxiong()) {
        if (yingxiong == nullptr) continue;
        Shuxing& s = *yingxiong;
        s.SetJCDEF(0);
        s.SetJCRES(0);
        // The percentage layer drops to its floor: (1 + percentage) × base is then 0.
        for (shuxingleixing leixing : {shuxingleixing::Def, shuxingleixing::Res})
            s.Biandongshuxing(leixing, 0, 10000.0f, true, -1, false, false);
        for (Shuxingyuansu& yuansu : s.yuansulist) yuansu.SetKangxing(yuansu.Kangxing() - kKangxingjiangdi);
    }
}

void Tiaozhan::Mimishiyankaishi() {
    Choujiang* choujiang = Choujiang::Instance();
    if (choujiang == nullptr) return;
    std::vector<const Jineng*> zhudong;
    std::vector<const Jineng*> beidong;
    for (const auto& [id, jineng] : choujiang->quanjineng) {
        if (!jineng.Kesuiji || jineng.Zhuanshujineng != -1 || jineng.Difangjineng) continue;
        (jineng.Beidong == Jinengzhudongbeidong::Beidong ? beidong : zhudong).push_back(&jineng);
    }
    GameData& cundang = Cundang();
    if (!zhudong.empty())
        cundang.Zhudongsuijijineng = std::make_unique<Jineng>(
            zhudong[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(zhudong.size())))]
                ->Fuzhi());
    if (!beidong.empty())
        cundang.Beidongsuijijineng = std::make_unique<Jineng>(
            beidong[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(beidong.size())))]
                ->Fuzhi());
}

void Tiaozhan::Mimishiyandiren(Shuxing& danwei) {
    SkillClass* skill = SkillClass::Instance();
    const std::shared_ptr<Shuxing> jichu = danwei.weak_from_this().lock();
    if (skill == nullptr || jichu == nullptr) return;
    const Jisuan* jisuan = Jisuan::Instance();
    const Nanduxuanze* nanduxuanze = Nanduxuanze::Instance();
    const int32_t floor = jisuan != nullptr ? jisuan->floor() : 0;
    const int32_t nandu = nanduxuanze != nullptr ? nanduxuanze->nandu : 0;
    const int32_t level = floor / (6 - std::min(nandu, 5)) + 1;
    const bool yincang = jisuan == nullptr || jisuan->wujinjieduan == 0;
    for (const bool zhudong : {true, false}) {
        // Read again for each: the first grant runs skill code.
        const std::unique_ptr<Jineng>& cun =
            zhudong ? Cundang().Zhudongsuijijineng : Cundang().Beidongsuijijineng;
        if (!Yousheding(cun)) continue;
        auto xin = std::make_shared<Jineng>(cun->Fuzhi());
        std::shared_ptr<Jineng> jilu = skill->Tianjiajineng(jichu, xin, level, 1, 0, true, false);
        if (jilu != nullptr && yincang) jilu->Tiaozhanyincang = true;
    }
}
