#include "effects/Beidong.h"

#include <algorithm>
#include <vector>

#include "core/Shuxing.h"
#include "effects/Direnbeidong.h"
#include "effects/Yingxiongbeidong.h"
#include "effects/Zhuangtaiid.h"
#include "skills/Choujiang.h"
#include "skills/Jineng.h"
#include "skills/Jinengjisuan.h"

std::optional<Fanhuishuju> Beidong::Chufabeidong(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                                 const Mubiao& mubiao, bool yichujineng,
                                                 Jineng* gudingjineng) {
    if (jichu == nullptr) return std::nullopt;
    const int32_t s = chufa == Chufa::Xuexijineng && yichujineng ? -1 : 1;
    // A removal gets past the seal: it takes back only what is kept, which is what was
    // put into effect, so a skill replaced while sealed leaves no grant behind.
    if (s > 0)
        for (const auto& z : jichu->Zhuangtailist)
            if (z != nullptr && z->Id == Zhuangtaiid::Fengyin) return std::nullopt;

    std::optional<Fanhuishuju> A;
    if (gudingjineng != nullptr) {
        Yunxing(*gudingjineng, chufa, jichu, mubiao, yichujineng, s, A);
        return A;
    }
    // The skills are shared records: the snapshot keeps each alive and in place while
    // the cases' own triggers run further passives of this unit.
    const std::vector<std::shared_ptr<Jineng>> kuaizhao = jichu->Beidongjinenglist;
    for (std::size_t i = 0; i < kuaizhao.size(); ++i)
        if (kuaizhao[i] != nullptr) Yunxing(*kuaizhao[i], chufa, jichu, mubiao, yichujineng, s, A);
    return A;
}

void Beidong::Yunxing(Jineng& jineng, Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                      const Mubiao& mubiao, bool yichujineng, int32_t s, std::optional<Fanhuishuju>& A) {
    if (std::find(jineng.Chufa.begin(), jineng.Chufa.end(), chufa) == jineng.Chufa.end()) return;
    if (jineng.DQcd >= 1) return;

    int32_t L = jineng.Level;
    if (const Choujiang* choujiang = Choujiang::Instance())
        if (const Jineng* hang = choujiang->Chazhaojineng(jineng.Id)) L = std::min(L, hang->Dengjishangxian);
    Beidongzhixing zhixing{.jineng = jineng,
                           .chufa = chufa,
                           .jichu = jichu,
                           .mubiao = mubiao,
                           .yichujineng = yichujineng,
                           .s = s,
                           .L = L,
                           .B = jichu->DQjinengxiaoguo() + 0.1f * static_cast<float>(jineng.Juwaishengji),
                           .C = Jinengjisuan::Lengque(*jichu, jineng),
                           .A = A};
    if (!Ceshixiaoguo(zhixing)) Beidongxiaoguo(zhixing);
}

bool Beidong::Ceshixiaoguo(Beidongzhixing& zhixing) {
    (void)zhixing;
    return false;
}

void Beidong::Beidongxiaoguo(Beidongzhixing& zhixing) {
    // The enemy-only passives and the heroes' have a file each.
    if (Direnbeidong::Youxiaoguo(zhixing.jineng.Id)) return Direnbeidong::Zhixing(zhixing);
    Yingxiongbeidong::Zhixing(zhixing);
}
