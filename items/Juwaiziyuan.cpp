/*
 * Shows and spends the slot's bag money, keeps the calendar, and carries resource state between
 * the live managers and a slot's ZY record. Saving runs from GetSaveData through Gengxinziyuan,
 * which refills the record from the managers; loading runs from LoadResourceData through Duqu,
 * which spreads the record back over them. Both paths and each payment end in Ziyuangengxin, so
 * the texts follow the bag. The bag's stacks are the money itself: `gold` and `crystal` only
 * remember counts, and no payment is checked against them.
 */
#include "items/Juwaiziyuan.h"

#include <limits>
#include <string>

#include "core/GameData.h"
#include "core/Player.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/Save.h"
#include "core/Zengyi.h"
#include "engine/Toggle.h"
#include "equipment/Zhuangbei.h"
#include "items/Shangdian.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/ShijieLiebiao.h"
#include "skills/Choujiang.h"

namespace {

// The scene may leave a field unset; the write is then skipped, so callers need no check.
void Xie(const engine::Ref<engine::Text>& field, std::string text) {
    if (engine::Text* t = field.Get()) t->text = std::move(text);
}

void Xianshi(const engine::Ref<engine::Object>& obj) {
    if (engine::Object* o = obj.Get()) o->SetActive(true);
}

// Signed overflow is undefined in C++, so the maximum comes back unchanged: 7 gives 8, 2147483647
// stays 2147483647.
int32_t Baohejiayi(int32_t value) {
    return value == std::numeric_limits<int32_t>::max() ? value : value + 1;
}

// The calendar's month: whole spans of 20 days, counted toward zero.
std::string Yuefen(int32_t youxinian) {
    // Day counter 45 gives 45 / 20 = 2, the third month. -5 / 20 is 0, so small negative counters
    // fall in the first month. Counters from 100 up or from -20 down get an empty name.
    switch (youxinian / 20) {
        case 0:
            return "和平月";
        case 1:
            return "魔力月";
        case 2:
            return "2月";
        case 3:
            return "3月";
        case 4:
            return "4月";
        default:
            return "";
    }
}

}  // namespace

void Juwaiziyuan::Ziyuangengxin(GameData* cundang) {
    if (cundang == nullptr) cundang = &Save::Dangqiancundang();
    const ShijieLiebiao* shijie = ShijieLiebiao::Instance();
    // With no ShijieLiebiao both ids are 0 and both names empty, so the texts start at the colon.
    const int32_t goldid = shijie != nullptr ? shijie->Shijiegold() : 0;
    const int32_t crystalid = shijie != nullptr ? shijie->Shijiecrystal() : 0;
    const std::string goldming = shijie != nullptr ? shijie->Shijiegoldwenben() : "";
    const std::string crystalming = shijie != nullptr ? shijie->Shijiecrystalwenben() : "";

    // These stand when the bag has no stack of the item.
    std::string goldtext = goldming + ":0";
    std::string crystaltext = crystalming + ":0";
    // Every matching stack rewrites the text, so the last one decides it.
    for (const Wupinshuxing& entry : cundang->Wupinlist()) {
        const int64_t count = entry.Shuliang.Value();
        if (entry.Id == goldid) {
            // Setting the zero text first lets a later empty stack override an earlier full one:
            // stacks of 5 and then 0 show ":0", while `gold` stays 5.
            goldtext = goldming + ":0";
            if (count > 0) {
                gold = count;
                goldtext = goldming + ":" + std::to_string(count);
                ziyuanxianshi = true;
            }
        }
        // A separate test, not an else: when both ids are equal, one stack feeds both texts.
        if (entry.Id == crystalid) {
            crystaltext = crystalming + ":0";
            if (count > 0) {
                crystal = count;
                crystaltext = crystalming + ":" + std::to_string(count);
                ziyuanxianshi = true;
            }
        }
    }
    Xie(goldt, goldtext);
    Xie(crystalt, crystaltext);
}

void Juwaiziyuan::Kaijujianchaziyuan(GameData* cundang) {
    if (cundang == nullptr) cundang = &Save::Dangqiancundang();
    for (const Wupinshuxing& entry : cundang->Wupinlist()) {
        const int64_t count = entry.Shuliang.Value();
        // Skipping empty stacks leaves text and count as they were, unlike Ziyuangengxin, which
        // writes ":0". With several positive stacks of one item the last one wins.
        if (count <= 0) continue;
        if (entry.Id == Wupinid::Jinbi) {
            gold = count;
            Xie(goldt, "金币:" + std::to_string(count));
            ziyuanxianshi = true;
        } else if (entry.Id == Wupinid::Shuijing) {
            crystal = count;
            Xie(crystalt, "水晶:" + std::to_string(count));
            ziyuanxianshi = true;
        }
    }
    // Nothing in this function clears the flag, so a positive count shown earlier also brings up
    // both objects.
    if (ziyuanxianshi) {
        Xianshi(goldobj);
        Xianshi(crystalobj);
    }
    Nianfengengxin();
}

void Juwaiziyuan::Nianfengengxin() {
    // The remainder keeps the sign of the counter: a negative counter shows days of 0
    // and below, as the calendar always did.
    const int32_t tian = youxinian % 20 + 1;
    // Counter 45 gives 45 % 20 + 1 = 6, so "2月6日"; counter -5 gives day -4.
    Xie(youxinianfentext, Yuefen(youxinian) + std::to_string(tian) + "日");
    Xie(youxitongguanshutext, "通关次数:" + std::to_string(youxitongguanshu));
}

// Stacks are not added together: two stacks of 30 cannot pay 50. The bag searched is the live
// slot's.
bool Juwaiziyuan::Xiaohao(int32_t id, int64_t shuzhi) {
    // A negative price would add to the stack it is taken from.
    if (shuzhi < 0) {
        Ziyuangengxin();
        return false;
    }
    // A price of 0 succeeds without a search, even with an empty bag.
    bool paid = shuzhi == 0;
    if (!paid) {
        for (Wupinshuxing& entry : Save::Dangqiancundang().Wupinlist()) {
            const int64_t held = entry.Shuliang.Value();
            if (entry.Id != id || held < shuzhi) continue;
            // The test above guarantees held >= shuzhi > 0, so the rest is 0 or more and the
            // subtraction cannot overflow.
            entry.Shuliang.SetValue(held - shuzhi);
            paid = true;
            break;
        }
    }
    // Comes after the deduction, so that the texts show the reduced stack.
    Ziyuangengxin();
    return paid;
}

bool Juwaiziyuan::XiaohaoGold(int64_t shuzhi) {
    const ShijieLiebiao* shijie = ShijieLiebiao::Instance();
    return Xiaohao(shijie != nullptr ? shijie->Shijiegold() : 0, shuzhi);
}

bool Juwaiziyuan::XiaohaoCrystal(int64_t shuzhi) {
    const ShijieLiebiao* shijie = ShijieLiebiao::Instance();
    return Xiaohao(shijie != nullptr ? shijie->Shijiecrystal() : 0, shuzhi);
}

void Juwaiziyuan::Tongguanzengjia() {
    // Changes the counters alone; the calendar texts follow at the next Nianfengengxin.
    youxinian = Baohejiayi(youxinian);
    youxitongguanshu = Baohejiayi(youxitongguanshu);
}

// The slot's own record is filled in place first, so the caller's copy and the slot agree.
ZY Juwaiziyuan::GetSaveData(GameData* cundang) {
    if (cundang == nullptr) cundang = &Save::Dangqiancundang();
    Gengxinziyuan(*cundang);
    return cundang->resourceData;
}

void Juwaiziyuan::Gengxinziyuan(GameData& cundang) {
    ZY& r = cundang.resourceData;
    // The lists are appended to below, so without the clearing each save would add the same
    // entries again. Two are refilled from Zengyi; the other six stay empty.
    r.tongguanlist.clear();
    r.baowulist.clear();
    r.List0.clear();
    r.List1.clear();
    r.List2.clear();
    r.tianfujihuo.clear();
    r.kuaijiewupinlist.clear();
    r.zhuangbeilist.clear();

    if (const Zengyi* zengyi = Zengyi::Instance()) {
        for (const Tongguanjilu& entry : zengyi->tongguanlist) r.tongguanlist.push_back(entry);
        for (const Baowuliebiao& entry : zengyi->baowulist) r.baowulist.push_back(entry);
    }

    r.baoshidutisheng = baoshidutisheng;
    r.shuifenzhitisheng = shuifenzhitisheng;
    r.jingshenzhitisheng = jingshenzhitisheng;
    r.tilizhitisheng = tilizhitisheng;
    r.youxicishu = youxicishu;
    r.youxinian = youxinian;
    r.youxitongguanshu = youxitongguanshu;
    r.gold = gold;
    r.crystal = crystal;
    // When this manager or one of the next two is absent, the record keeps the value it already
    // had.
    if (const Shangdian* shangdian = Shangdian::Instance())
        r.yifangwenshangdian = shangdian->yifangwenshangdian;
    if (const Zhuangbei* zhuangbei = Zhuangbei::Instance())
        r.buxianshihuoquzhuangbei = zhuangbei->buxianshizhuangbeihuoqubool;
    if (const Player* player = Player::Instance()) {
        r.danweixianshi = player->danweixianshibool;
        r.Yuanbanxinxi = player->yuanbanxinxibool;
    }
    // The slot is passed on so that the texts describe the bag being saved, which need not be the
    // live one.
    Ziyuangengxin(&cundang);
}

void Juwaiziyuan::LoadResourceData(ZY& data) {
    Duqu(data);
    // Copied after Duqu, which empties lists inside `data`; copying earlier would keep the old
    // entries here.
    zylist = data;
}

void Juwaiziyuan::Duqu(ZY& data) {
    // The clear records come back with the treasures: a plain reset of both lists would
    // lose the records, and the next save would write them empty.
    if (Zengyi* zengyi = Zengyi::Instance()) zengyi->Zairucundang(data.baowulist, data.tongguanlist);

    baoshidutisheng = data.baoshidutisheng;
    shuifenzhitisheng = data.shuifenzhitisheng;
    jingshenzhitisheng = data.jingshenzhitisheng;
    tilizhitisheng = data.tilizhitisheng;
    youxicishu = data.youxicishu;
    youxinian = data.youxinian;
    youxitongguanshu = data.youxitongguanshu;
    if (Zhuangbei* zhuangbei = Zhuangbei::Instance()) {
        zhuangbei->buxianshizhuangbeihuoqubool = data.buxianshihuoquzhuangbei;
        // Set without notifying, so that restoring a setting does not run the toggle's listeners
        // as a click would.
        if (engine::Toggle* t = zhuangbei->buxianshihuoqutoggle.Get())
            t->SetIsOnWithoutNotify(data.buxianshihuoquzhuangbei);
    }
    if (Shangdian* shangdian = Shangdian::Instance()) shangdian->yifangwenshangdian = data.yifangwenshangdian;
    if (Player* player = Player::Instance()) {
        player->danweixianshibool = data.danweixianshi;
        if (engine::Toggle* t = player->danweixianshitoggle.Get())
            t->SetIsOnWithoutNotify(data.danweixianshi);
        player->yuanbanxinxibool = data.Yuanbanxinxi;
        if (engine::Toggle* t = player->yuanbanxinxitoggle.Get()) t->SetIsOnWithoutNotify(data.Yuanbanxinxi);
    }

    // The older layout's lists, applied once: emptied here, they are saved empty.
    if (!data.wupin.empty()) {
        // Obsolete items are refused by the add itself.
        if (Wupin* wupin = Wupin::Instance()) {
            for (const Wupinziyuan& entry : data.wupin)
                wupin->Tianjiawupin(entry.id, entry.shuliang, entry.level);
        }
        data.wupin.clear();
    }
    if (Choujiang* choujiang = Choujiang::Instance()) {
        // Duplicates carried over as they were owned.
        for (const Choujiangjineng& entry : data.choujiangjinengList)
            choujiang->Tianjiayongjiujineng(entry.Id, entry.Shuliang, entry.Jihuo, nullptr, true);
    }
    data.choujiangjinengList.clear();
    data.zhuangbeilist.clear();
    if (Renwujichushuxingscripts* renwu = Renwujichushuxingscripts::Instance()) {
        for (const Tianfu& entry : data.tianfujihuo) renwu->Tianfujiancha(entry);
    }
    data.tianfujihuo.clear();

    // Set before the refresh, which replaces them with positive bag counts. A record of 120 with
    // 80 in the bag ends at 80; with none in the bag it stays 120 and the text shows ":0".
    gold = data.gold;
    crystal = data.crystal;
    Ziyuangengxin();
}

void Juwaiziyuan::Yincangsiwei(const SX* /*sx*/, bool /*yincang*/) {
    Xie(baoshidutext, "");
    Xie(shuifenzhitext, "");
    Xie(jingshenzhitext, "");
    Xie(tilizhitext, "");
}

// Covers every Ref field of the class; a new one needs its line here too.
void Juwaiziyuan::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(goldt);
    visitor(crystalt);
    visitor(goldobj);
    visitor(crystalobj);
    visitor(youxinianfentext);
    visitor(youxitongguanshutext);
    visitor(baoshidutext);
    visitor(shuifenzhitext);
    visitor(jingshenzhitext);
    visitor(tilizhitext);
}
