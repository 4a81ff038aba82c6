#include "core/Banbenqianyi.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/Baohejisuan.h"
#include "core/GameData.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/Save.h"
#include "core/SaveFile.h"
#include "core/Zengyi.h"
#include "engine/Log.h"
#include "homebase/Jiayuan.h"
#include "homebase/Yanjiusuo.h"
#include "homebase/Zhihuijinengliebiao.h"
#include "items/Juwaiziyuan.h"
#include "items/Shangdian.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "runs/Guaji.h"
#include "runs/Shijian.h"
#include "runs/ShijieLiebiao.h"
#include "runs/Tiaozhan.h"
#include "skills/Choujiang.h"

namespace {

using W = Shijieleixing;

// The crystal item that refunds and old treasures are paid in.
constexpr int32_t kShuijing = 61;

// Items the worlds format dropped; old bags lose them.
constexpr std::array<int32_t, 25> kFeiqiwupin = {5,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                                 20, 21, 22, 23, 27, 28, 29, 44, 55, 60, 97, 109};

// Treasures the worlds format turned into crystals.
bool Zhuanhuanbaowu(int32_t id) {
    return id == 9 || id == 11;
}

// The clear records that count as cleared runs on the calendar: the six difficulties
// and the two chaos-space records.
bool Jirunianfen(int32_t id) {
    return (id >= 0 && id <= 5) || id == 11 || id == 12;
}

void Jiesuosizhongtiaozhan(GameData& cundang) {
    Tiaozhan* tiaozhan = Tiaozhan::Instance();
    if (tiaozhan == nullptr) return;
    for (Tiaozhanleixing leixing : {Tiaozhanleixing::Heianruqin, Tiaozhanleixing::Yinbi,
                                    Tiaozhanleixing::ZhizhiHujia, Tiaozhanleixing::Mimishiyan}) {
        tiaozhan->Jiesuotiaozhan(leixing, &cundang);
    }
}

void Chushihuasuoyoujuese(GameData& cundang) {
    for (SX& sx : cundang.Jueselist) Renwujichushuxingscripts::Chushihuashuzhi(sx);
}

Shijie* Shijiejilu(GameData& cundang, Shijieleixing leixing) {
    for (Shijie& shijie : cundang.Shijielist) {
        if (shijie.Leixing == leixing) return &shijie;
    }
    return nullptr;
}

}  // namespace

void Banbenqianyi::Qianyi(GameData& cundang, SaveFile& wenjian) {
    if (cundang.banben < 1) {
        engine::Log::Warning("存档版本无效，未进行版本迁移: " + std::to_string(cundang.banben));
        return;
    }
    while (cundang.banben >= 1 && cundang.banben < Save::dangqianbanben) Yibu(cundang, wenjian);
}

void Banbenqianyi::Yibu(GameData& cundang, SaveFile& wenjian) {
    switch (cundang.banben) {
        case 1:
            cundang.loadcundang.yiyuceshangdian = false;
            break;
        case 15:
            Tuihuanzhuanshujineng(cundang);
            break;
        case 23:
            Nianfenjisuan(cundang);
            break;
        case 24:
            Shijianheshangdian(cundang);
            break;
        case 29:
            Zhuanhuanshijie(cundang);
            break;
        case 31:
            Tiaozhanshijie(cundang);
            break;
        case 32:
            Zhushijiechongzhi(cundang, wenjian);
            break;
        case 33:
            Jiuzhijiesuo(cundang);
            break;
        case 35:
            Guaiwuzhuangbeitiaozhan(cundang);
            break;
        case 37:
            cundang.Lishijie = false;
            break;
        default:
            break;
    }
    ++cundang.banben;
}

// Only the refund: the step once began by running the start-up choice again, which read
// this same slot back from the file at its old version and migrated it again, without end.
void Banbenqianyi::Tuihuanzhuanshujineng(GameData& cundang) {
    const Choujiang* choujiang = Choujiang::Instance();
    Wupin* wupin = Wupin::Instance();
    for (Choujiangjineng& jineng : cundang.Jinenglist) {
        const Jineng* hang = choujiang != nullptr ? choujiang->quanjineng.Find(jineng.Id) : nullptr;
        if (hang == nullptr || (hang->Zhuanshujineng != -3 && hang->Zhuanshujineng != -4)) continue;
        if (wupin != nullptr) wupin->Tianjiawupin(kShuijing, jineng.Shuliang, 0);
        jineng.Shuliang = 0;
    }
    if (Juwaiziyuan* ziyuan = Juwaiziyuan::Instance()) ziyuan->Ziyuangengxin();
}

// A damaged file may hold any counts: the counters stop at the 32-bit bounds. The
// counters live in the resource manager, which the slot's load has filled before the
// migration runs and whose state the next save writes back; without one (no scene) the
// slot's own record takes them.
void Banbenqianyi::Nianfenjisuan(GameData& cundang) {
    Juwaiziyuan* juwai = Juwaiziyuan::Instance();
    int32_t& nian = juwai != nullptr ? juwai->youxinian : cundang.resourceData.youxinian;
    int32_t& tongguan = juwai != nullptr ? juwai->youxitongguanshu : cundang.resourceData.youxitongguanshu;
    for (const Tongguanjilu& jilu : cundang.resourceData.tongguanlist) {
        if (!Jirunianfen(jilu.Id)) continue;
        nian = Baohejisuan::Int32(int64_t{nian} + jilu.Shuliang);
        tongguan = Baohejisuan::Int32(int64_t{tongguan} + jilu.Shuliang);
    }
    if (juwai != nullptr) juwai->Nianfengengxin();
}

void Banbenqianyi::Shijianheshangdian(GameData& cundang) {
    if (cundang.loadcundang.youxikaishi) {
        if (Shijian* shijian = Shijian::Instance()) shijian->youxishijianzidian = shijian->shijianzidian;
    }
    if (Shangdian* shangdian = Shangdian::Instance()) shangdian->yifangwenshangdian = true;
    cundang.resourceData.yifangwenshangdian = true;
}

void Banbenqianyi::Zhuanhuanshijie(GameData& cundang) {
    ZY& ziyuan = cundang.resourceData;
    // 1. The run in progress cannot survive the change of format; everything below lands
    //    in world 0, the current world from here on.
    cundang.loadcundang.youxikaishi = false;
    cundang.DQshijie = W::Yuanshishijie;

    // 2 to 5. A saved list never reads back missing; world 0 needs its plots and its bag.
    bool youkongdi = std::ranges::any_of(cundang.Shijiekongdilist,
                                         [](const Shijiekongdi& k) { return k.Leixing == W::Yuanshishijie; });
    if (!youkongdi) cundang.Shijiekongdilist.emplace_back(W::Yuanshishijie);
    bool youbeibao = std::ranges::any_of(cundang.ShijieBeibaoList,
                                         [](const Shijiewupin& b) { return b.Leixing == W::Yuanshishijie; });
    if (!youbeibao) cundang.ShijieBeibaoList.emplace_back(W::Yuanshishijie);

    // 6. The old owned skills keep their duplicates. The list is emptied, so the grant
    //    happens once however often the slot is loaded and saved.
    if (Choujiang* choujiang = Choujiang::Instance()) {
        for (const Choujiangjineng& jineng : ziyuan.choujiangjinengList) {
            choujiang->Tianjiayongjiujineng(jineng.Id, jineng.Shuliang, jineng.Jihuo, &cundang, true);
        }
    }
    ziyuan.choujiangjinengList.clear();

    // 7. The old roster.
    for (const SX& sx : cundang.characterList.sxlist) cundang.Jueselist.push_back(sx.Fuzhi());

    // 8. The old plots, into world 0.
    if (const Jiayuan* jiayuan = Jiayuan::Instance()) {
        for (const KongdiData& jiu : ziyuan.kongdisave)
            cundang.Kongdilist().push_back(jiayuan->Zhuanhuankongdi(jiu));
    }
    ziyuan.kongdisave.clear();

    // 9. Treasures 9 and 11 become crystals; both treasure lists drop what is left at 0.
    Wupin* wupin = Wupin::Instance();
    for (Baowuliebiao& baowu : ziyuan.baowulist) {
        if (!Zhuanhuanbaowu(baowu.Id)) continue;
        if (wupin != nullptr) wupin->Tianjiawupin(kShuijing, baowu.Shuliang, 0);
        baowu.Shuliang = 0;
    }
    Zengyi* zengyi = Zengyi::Instance();
    if (zengyi != nullptr) {
        for (Baowuliebiao& baowu : zengyi->baowulist) {
            if (Zhuanhuanbaowu(baowu.Id)) baowu.Shuliang = 0;
        }
    }
    auto qingchu = [](std::vector<Baowuliebiao>& list) {
        for (size_t i = list.size(); i-- > 0;) {
            if (list[i].Shuliang < 1) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    };
    qingchu(ziyuan.baowulist);
    if (zengyi != nullptr) qingchu(zengyi->baowulist);

    // 10.
    Chushihuasuoyoujuese(cundang);

    // 11. Best difficulty and chaos clears from the clear records.
    int32_t zuigao = cundang.DangqianShijieZuigaoNandu();
    int32_t hunluan = 0;
    for (const Tongguanjilu& jilu : ziyuan.tongguanlist) {
        if (jilu.Id <= 5) {
            zuigao = std::max(zuigao, jilu.Id);
        } else if (jilu.Id == 11 || jilu.Id == 12) {
            ++hunluan;
        } else if (jilu.Id == 10) {
            cundang.Jiesuowujin = true;
        }
    }
    cundang.SetDangqianShijieZuigaoNandu(zuigao);
    cundang.Hunluankongjiantongguancishu = hunluan;

    // 12 to 16.
    if (Juwaiziyuan* juwai = Juwaiziyuan::Instance()) juwai->Ziyuangengxin();
    if (Zhihuijinengliebiao* zhihui = Zhihuijinengliebiao::Instance()) {
        zhihui->Tianjiajineng(Zhihuileixing::Diaoyujingtong, &cundang);
        zhihui->Tianjiajineng(Zhihuileixing::Dashuijingtong, &cundang);
    }
    if (Guaji* guaji = Guaji::Instance()) guaji->Chushihua();
    Jiesuosizhongtiaozhan(cundang);
    if (ShijieLiebiao* shijie = ShijieLiebiao::Instance()) shijie->Jiesuoshijie(W::Yuanshishijie, &cundang);

    // 17. Items of the old format out of the bag.
    std::erase_if(cundang.Wupinlist(), [](const Wupinshuxing& w) {
        return std::ranges::find(kFeiqiwupin, w.Id) != kFeiqiwupin.end();
    });
}

// A challenge the table no longer has keeps everything it saved.
void Banbenqianyi::Tiaozhanshijie(GameData& cundang) {
    const Tiaozhan* tiaozhan = Tiaozhan::Instance();
    if (tiaozhan == nullptr) return;
    for (Tiaozhanneirong& you : cundang.Tiaozhanlist) {
        const Tiaozhanneirong* hang = tiaozhan->tiaozhanzidian.Find(you.Id);
        if (hang == nullptr) continue;
        if (you.Kejianzaoshijie.empty()) you.Kejianzaoshijie = hang->Kejianzaoshijie;
        for (Tiaozhanjiangli& jiangli : you.Jianglilist) {
            const auto pipei = std::ranges::find_if(
                hang->Jianglilist, [&](const Tiaozhanjiangli& j) { return j.Id == jiangli.Id; });
            if (pipei != hang->Jianglilist.end()) jiangli.Kejianzaoshijie = pipei->Kejianzaoshijie;
        }
    }
}

void Banbenqianyi::Zhushijiechongzhi(GameData& cundang, SaveFile& wenjian) {
    cundang.Zhushijie = W::Yuanshishijie;
    cundang.SetDangqianShijieZuigaohunluanNandu(-1);
    cundang.SetDangqianShijieZuigaoyuanshiNandu(-1);
    if (Shijie* shijie = Shijiejilu(cundang, W::Yuanshishijie)) shijie->Yijinru = true;

    // The step was written for a file of one old slot in a new root; in a file that holds
    // other slots it must neither lock the slot list away from them nor lower the count
    // of games that decides whether the opening shows.
    const Juwaiziyuan* juwai = Juwaiziyuan::Instance();
    const int32_t tongguan =
        juwai != nullptr ? juwai->youxitongguanshu : cundang.resourceData.youxitongguanshu;
    wenjian.Zongyouxicishu = std::max<int64_t>(wenjian.Zongyouxicishu, tongguan);
    bool qitayouyingxiong = false;
    for (size_t i = 0; i < wenjian.Cundanglist.size(); ++i) {
        if (static_cast<int64_t>(i) == wenjian.Dangqiancundang) continue;
        const auto& slot = wenjian.Cundanglist[i];
        if (slot != nullptr && !slot->Jueselist.empty()) qitayouyingxiong = true;
    }
    if (!qitayouyingxiong) wenjian.Jiesuoduocundang = false;

    Chushihuasuoyoujuese(cundang);
}

void Banbenqianyi::Jiuzhijiesuo(GameData& cundang) {
    if (cundang.DangqianShijieZuigaoNandu() > 4) cundang.Jiesuoshiyanshi = true;
    if (Yanjiusuo* yanjiusuo = Yanjiusuo::Instance()) {
        if (cundang.Jiesuowujin) yanjiusuo->Yanjiukeji(Yanjiumeiju::Wujin, &cundang);
        if (cundang.Jiesuojuwaishangdian) yanjiusuo->Yanjiukeji(Yanjiumeiju::Teshushangdian, &cundang);
        if (cundang.Jiesuoyijianxuexi) yanjiusuo->Yanjiukeji(Yanjiumeiju::Yijianshengji, &cundang);
        yanjiusuo->Yanjiukeji(Yanjiumeiju::Yuanshixing, &cundang);
    }
    Jiesuosizhongtiaozhan(cundang);
}

void Banbenqianyi::Guaiwuzhuangbeitiaozhan(GameData& cundang) {
    if (cundang.Difanglist.empty()) {
        if (Guaiwuliebiaoscripts* guaiwu = Guaiwuliebiaoscripts::Instance()) guaiwu->Jianchacundang();
    }
    for (const std::shared_ptr<Zhuangbeishuxing>& zhuangbei : cundang.Zhuangbeilist) {
        if (zhuangbei == nullptr) continue;
        zhuangbei->BfbSpeed =
            static_cast<float>(zhuangbei->JCSpeed) * 0.01f + static_cast<float>(zhuangbei->EwaiSpeed) * 0.01f;
    }
    for (Tiaozhanneirong& tiaozhan : cundang.Tiaozhanlist) tiaozhan.Jihuo = false;
    if (Tiaozhan* tiaozhan = Tiaozhan::Instance()) tiaozhan->Chongzhitiaozhanxinxi();
}
