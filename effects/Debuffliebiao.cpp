#include "effects/Debuffliebiao.h"

#include <algorithm>

#include "core/Chabiao.h"
#include "core/Shuxing.h"
#include "effects/Zhuangtaibiao.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Text.h"

void Debuffliebiao::Awake() {
    debuffzidian = Zhuangtaibiao::Jianli();
}

void Debuffliebiao::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(playerbufftext);
    visitor(enemybufftext);
    visitor(Chakanbuffbeijing);
    visitor(Chakanbufftext);
    visitor(Chakanbufffanhuibutton);
}

const Zhuangtai* Debuffliebiao::Zhuangtaihang(int32_t id) const {
    return Chabiao::Hang(debuffzidian, id, "Debuffliebiao", "status");
}

bool Debuffliebiao::Qingchutiaojian(const Zhuangtai& z) {
    for (const Zhuangtaiqingchufangshi tiaojian : z.Zhuangtaiqingchufangshi) {
        switch (tiaojian) {
            case Zhuangtaiqingchufangshi::Mag:
                if (z.Mag <= 0) return true;
                break;
            case Zhuangtaiqingchufangshi::Time:
                if (z.Time <= 0) return true;
                break;
            case Zhuangtaiqingchufangshi::Kequsan:
                if (z.Biaojiqusan) return true;
                break;
            case Zhuangtaiqingchufangshi::Moren:
            case Zhuangtaiqingchufangshi::Wu:
                break;
        }
    }
    return false;
}

Fanhuishuju Debuffliebiao::Chufazhuangtai(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                          const Mubiao& mubiao, std::shared_ptr<Zhuangtai> gudingzhuangtai) {
    if (jichu == nullptr) return Fanhuishuju();

    // The walk holds its statuses alive: a handler may remove one from the owner's list
    // (or add to it) while the walk goes on.
    std::vector<std::shared_ptr<Zhuangtai>> liebiao;
    if (gudingzhuangtai != nullptr)
        liebiao.push_back(std::move(gudingzhuangtai));
    else
        liebiao = jichu->Zhuangtailist;
    if (liebiao.empty()) return Fanhuishuju();

    Zhixing zhixing;
    for (std::size_t i = 0; i < liebiao.size(); ++i) {
        // A save file can hold a list entry that is not a status at all; it reads as no
        // status and has nothing to run (the removal at the end drops it).
        if (liebiao[i] == nullptr) continue;
        Zhuangtai& z = *liebiao[i];
        if (std::find(z.Zhuangtaichufa.begin(), z.Zhuangtaichufa.end(), chufa) == z.Zhuangtaichufa.end())
            continue;
        if (Qingchutiaojian(z)) {
            z.Qingchu = true;  // spent: no effect
            continue;
        }
        const float k = std::min(1.0f - jichu->Chixujianmian, 1.0f);
        Zhuangtaixiaoguo(z, chufa, jichu, mubiao, k, zhixing);
        if (Qingchutiaojian(z)) z.Qingchu = true;
    }

    const Fanhuishuju jieguo = Shuxing::Hebingfanhuizhi(zhixing.daan);
    for (std::shared_ptr<Zhuangtai>& xin : zhixing.dengdai) jichu->Tianjiabuff(std::move(xin));
    jichu->Yichubuff();
    return jieguo;
}

void Debuffliebiao::Zhuangtaixiaoguo(Zhuangtai& z, Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                     const Mubiao& mubiao, float k, Zhixing& zhixing) {
    (void)chufa;
    (void)jichu;
    (void)mubiao;
    (void)k;
    (void)zhixing;
    switch (z.Id) {
        // The effects per status id join here with the status effects' own work; until
        // then every status only takes part in the clear tests.
        default:
            break;
    }
}

void Debuffliebiao::Buffwenbengengxin(const Shuxing& jichu) {
    // The side texts join here with the status texts' own work.
    (void)jichu;
}

void Debuffliebiao::Chakanzhuangtai(const std::shared_ptr<Shuxing>& jichu) {
    // The status panel joins here with the status texts' own work.
    (void)jichu;
}
