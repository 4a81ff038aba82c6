#include "daily/Meirirenwu.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Baohejisuan.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "items/Wupin.h"
#include "runs/Moshi.h"
#include "runs/Nanduxuanze.h"
#include "skills/Choujiang.h"
#include "skills/Jineng.h"

namespace {

// Research raises these two counters by at most 3 and 7; a file may hold anything.
constexpr int32_t kRenwujinengshangxian = 7;

Renwu Gudingrenwu(Meirirenwuleixing leixing, std::string name, int32_t huoyuedu, int64_t jindushangxian) {
    return Renwu(leixing, std::move(name), true, false, false, huoyuedu, std::nullopt, 0, jindushangxian,
                 nullptr, false);
}

// A hero-exclusive, enemy or toggle skill is never a daily task.
bool Kezuorenwu(const Jineng& jineng) {
    return jineng.Zhuanshujineng == -1 && !jineng.Difangjineng && jineng.Jihuojineng == Jihuoxingjineng::Wu;
}

}  // namespace

Meirirenwu::Meirirenwu() {
    using enum Meirirenwuleixing;
    renwuzidian.Set(Denglu, Gudingrenwu(Denglu, "每日登录", 5, 100));
    renwuzidian.Set(Tongguan1, Gudingrenwu(Tongguan1, "通关主线关卡1次", 5, 1));
    renwuzidian.Set(Tongguan3, Gudingrenwu(Tongguan3, "通关主线关卡3次", 10, 3));
    renwuzidian.Set(Tongguan5, Gudingrenwu(Tongguan5, "通关主线关卡5次", 20, 5));
    renwuzidian.Set(Hunluan1, Gudingrenwu(Hunluan1, "通关混乱空间1次", 5, 1));
    renwuzidian.Set(Hunluan3, Gudingrenwu(Hunluan3, "通关混乱空间3次", 15, 3));
    renwuzidian.Set(Yuanshi1, Gudingrenwu(Yuanshi1, "通关原始空间1次", 5, 1));
    renwuzidian.Set(Yuanshi3, Gudingrenwu(Yuanshi3, "通关原始空间3次", 15, 3));
}

void Meirirenwu::Shuaxinmeirirenwu() {
    GameData& cundang = Save::Dangqiancundang();
    cundang.renwulist.clear();
    cundang.libaolingqu.clear();
    cundang.renwujindu.huoyuedu = 0;
    cundang.renwujindu.Guanggaocishu = 0;

    for (const auto& [leixing, renwu] : renwuzidian)
        if (renwu.Yijiesuo) cundang.renwulist.push_back(renwu.Fuzhi());

    Choujiang* choujiang = Choujiang::Instance();
    std::vector<int32_t> houxuan;
    for (const Choujiangjineng& yongyou : cundang.Jinenglist) {
        const Jineng* jineng = choujiang != nullptr ? choujiang->quanjineng.Find(yongyou.Id) : nullptr;
        if (jineng == nullptr) {
            engine::Log::Warning("Meirirenwu: owned skill " + std::to_string(yongyou.Id) +
                                 " is not in the catalogue");
            continue;
        }
        if (Kezuorenwu(*jineng)) houxuan.push_back(jineng->Id);
    }

    // Every id is drawn before any kind is, so the draws of the two steps never mix.
    const int32_t shuliang =
        Baohejisuan::Xianzhi<int32_t>(cundang.Renwujinengshuliang, 0, kRenwujinengshangxian) + 3;
    std::vector<int32_t> chouqu;
    while (static_cast<int32_t>(chouqu.size()) < shuliang && !houxuan.empty()) {
        const int32_t id = houxuan[engine::Random::Range(0, static_cast<int>(houxuan.size()))];
        chouqu.push_back(id);
        houxuan.erase(std::find(houxuan.begin(), houxuan.end(), id));
    }

    for (const int32_t id : chouqu) {
        auto jineng = std::make_unique<Jineng>(choujiang->quanjineng.Find(id)->Fuzhi());
        const float r = engine::Random::Value();
        const int64_t shangxian = jineng->Dengjishangxian;
        std::string name;
        int64_t mubiao = 0;
        bool zuidadengji = false;
        if (r < 0.4f && jineng->Beidong == Jinengzhudongbeidong::Zhudong) {
            name = "使用[{0}]技能{1}次";
            mubiao = 300;
        } else if (r < 0.7f || shangxian == 1) {
            name = "学习或升级[{0}]技能{1}次";
            mubiao = std::min<int64_t>(Baohejisuan::Cheng(3, shangxian), 50);
        } else {
            name = "升级[{0}]技能最大等级到{1}级";
            mubiao = std::min<int64_t>(shangxian, 10);
            zuidadengji = true;
        }
        cundang.renwulist.emplace_back(Meirirenwuleixing::Teshuzhan, std::move(name), true, false, false, 10,
                                       std::nullopt, 0, mubiao, std::move(jineng), zuidadengji);
    }

    Jisuanrenwuwanchengdu(1);
}

void Meirirenwu::Jisuanrenwuwanchengdu(int32_t index) {
    if (index < 0 || index > 3) return;
    if (index == 3) {
        using enum Meirirenwuleixing;
        std::vector<Meirirenwuleixing> zhonglei;
        const Nanduxuanze* nandu = Nanduxuanze::Instance();
        switch (nandu != nullptr ? nandu->dangqianmoshi : Moshi::Changgui) {
            case Moshi::Changgui:
                zhonglei = {Tongguan1, Tongguan3, Tongguan5};
                break;
            case Moshi::hunluankongjian:
                zhonglei = {Hunluan1, Hunluan3};
                break;
            case Moshi::yuanshikongjian:
                zhonglei = {Yuanshi1, Yuanshi3};
                break;
            default:
                break;
        }
        for (Renwu& renwu : Save::Dangqiancundang().renwulist)
            if (std::find(zhonglei.begin(), zhonglei.end(), renwu.Leixing) != zhonglei.end())
                renwu.Dangqianjindu = Baohejisuan::Jia(renwu.Dangqianjindu, 1);
    }
    Jiance();
}

void Meirirenwu::Jiance() {
    for (Renwu& renwu : Save::Dangqiancundang().renwulist) {
        if (renwu.Yiwancheng) continue;
        if (renwu.Leixing != Meirirenwuleixing::Denglu && renwu.Dangqianjindu < renwu.Jindushangxian)
            continue;
        Wanchengrenwu(renwu);
        renwu.Yiwancheng = true;
    }
}

void Meirirenwu::Wanchengrenwu(const Renwu& renwu) {
    Renwujindu& jindu = Save::Dangqiancundang().renwujindu;
    jindu.huoyuedu = Baohejisuan::Int32(Baohejisuan::Jia(jindu.huoyuedu, renwu.Huoyuedu));
    if (Wupin* wupin = Wupin::Instance())
        for (const Wupinziyuan& wupinziyuan : renwu.Jianglilist)
            wupin->Tianjiawupin(wupinziyuan.id, wupinziyuan.shuliang, wupinziyuan.level);
    if (Huoyuedutext) Huoyuedutext->text = "活跃度\n" + std::to_string(jindu.huoyuedu);
}

void Meirirenwu::Teshujinengjiance(const Jineng& jineng, bool shengjijineng, int32_t index) {
    for (Renwu& renwu : Save::Dangqiancundang().renwulist) {
        if (renwu.Leixing != Meirirenwuleixing::Teshuzhan) continue;
        if (renwu.Jineng == nullptr || renwu.Jineng->Id != jineng.Id) continue;
        if (shengjijineng && renwu.Zuidadengji) {
            renwu.Dangqianjindu = std::max<int64_t>(renwu.Dangqianjindu, jineng.Level);
        } else {
            renwu.Dangqianjindu = Baohejisuan::Jia(renwu.Dangqianjindu, index);
        }
    }
}
