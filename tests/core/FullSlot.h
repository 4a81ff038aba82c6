/*
 * Builds a complete GameData by hand, with small builders for the records that recur and one
 * function that assembles them. The assembler first fills the lists, nested records and pointers,
 * then goes back over the remaining scalars. Two references into the slot carry many of the
 * writes, and some lists are copied from others filled earlier, so statement order matters there.
 * Every value is a fixed literal or derived from an argument, so repeated calls give equal
 * content. Because the golden file depends on that content, changing a value here changes what
 * that file has to hold.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameData.h"
#include "effects/Zhuangtaiid.h"

// A save slot with every record it holds present and filled with values that differ from
// the defaults, shared by the round-trip tests and the golden file of the saved form.
namespace fullslot {

// The name is derived from the id, so Item(185, 40) is called "物品185" and a record that ends up in
// the wrong place can be told by its text as well as its id. The count goes through SetValue
// instead of a plain assignment, while the level is the same 2 for all items.
inline Wupinshuxing Item(int32_t id, int64_t count) {
    Wupinshuxing item;
    item.Id = id;
    item.Name = "物品" + std::to_string(id);
    item.Shuliang.SetValue(count);
    item.Level = 2;
    return item;
}

// Level and DQcd are set after construction, since the constructor call takes just the id and the
// two texts. Skills made here differ only by id and the name built from it: Skill(25) is "技能25",
// still at level 3.
inline Jineng Skill(int32_t id) {
    Jineng skill(id, "技能" + std::to_string(id), "描述");
    skill.Level = 3;
    skill.DQcd = 1;
    return skill;
}

// The numbers all differ from one another, so two fields exchanged on the way through the saved
// form would not compare equal.
inline Shuxingyuansu Element() {
    return Shuxingyuansu(Shanghaileixing::Huo, 30, 0.1f, 0.2f, 5, 0.05f, 7);
}

// Each call builds a new item, so the three places in FullSlot that use it hold equal but
// independent records. It brings its own nested entries, one skill and one Element, which means a
// change here shows up in all three.
inline Zhuangbeishuxing Equipment() {
    Zhuangbeishuxing item;
    item.Id = 34;
    item.Name = "天国战甲";
    item.Beilv = 1.5f;
    item.JCHp = 1500;
    item.BfbSpeed = 0.2f;
    item.Zhuangbeijineng.emplace_back(43, "", "", 1, 1000000, Zhuanyongjineng::zhuanyong, std::nullopt, false,
                                      0, 0, 0, 0, 0, 0, false, false, false);
    item.Yuansulist.push_back(Element());
    item.Zhuangbeizheid = {0, 8};
    return item;
}

// A slot holding at least one entry in every list, nested lists included where the
// record has them, and a value in every record that may be none.
inline GameData FullSlot() {
    // Local to the call, so each caller gets a slot of its own and may alter it without affecting
    // another test.
    GameData slot;
    slot.banben = 38;
    SX hero;
    hero.ID = 8;
    hero.NAME = "夏洛";
    hero.EWAIHP = 300.5f;
    hero.maxhpexp = 200;
    hero.yijiesuo = true;
    slot.characterList.sxlist.push_back(hero);

    // Must stay a reference: with a plain copy, the writes through zy, including those near the
    // end of the function, would never reach the slot.
    ZY& zy = slot.resourceData;
    zy.baoshidutisheng = 4;
    zy.wupin.emplace_back(37, 15000, 0);
    zy.choujiangjinengList.emplace_back(5, 1, true);
    zy.youxicishu = 9;
    zy.kongdisave.emplace_back(1, 2, true, 30, 100, 500, 0, 0, 0, 7);
    zy.tongguanlist.emplace_back(12, 3);
    zy.baowulist.emplace_back(10, 2);
    zy.zhuangbeilist.push_back(Equipment());
    zy.kuaijiewupinlist = {185};
    // Larger than 32 bits can hold (the unsigned limit is 4294967295), so a narrowing step
    // anywhere on the way would change the number.
    zy.gold = 123456789012LL;
    // The three lists start with 1, 2 and 3 respectively, which makes a mix-up between them
    // visible.
    zy.List0.emplace_back(1, 0, false);
    zy.List1.emplace_back(2, 0, false);
    zy.List2.emplace_back(3, 0, false);
    zy.tianfujihuo.emplace_back(0, 4, 2, 10);
    zy.Yuanbanxinxi = true;

    // A reference for the same reason as zy; it is used again for the scalars further down.
    Load& load = slot.loadcundang;
    auto unit = std::make_shared<Shuxing>();
    unit->Name = "莉薇安";
    unit->Id = 0;
    // A hybrid sits in the active list and in the hybrid list; the pool holds the skills
    // the unit may learn, a learned one among them.
    auto hybrid = std::make_shared<Jineng>(Skill(25));
    // Set before the pointer is shared out. The three lists that receive hybrid point to one
    // Jineng, not to three equal ones, so a later change through any of them is seen through the
    // others.
    hybrid->Beidong = Jinengzhudongbeidong::Zhudongbeidong;
    unit->Zhudongjinenglist.push_back(hybrid);
    unit->Beidongjinenglist.push_back(std::make_shared<Jineng>(Skill(4)));
    unit->Zhudongbeidongjineng.push_back(hybrid);
    unit->jinengzidian.push_back(hybrid);
    // Skill 0 goes into the pool alone, next to the learned skill 25. Zero serves as an ordinary
    // id here, as it does for the unit itself.
    unit->jinengzidian.push_back(std::make_shared<Jineng>(Skill(0)));
    load.shuxinglist.push_back(unit);
    load.Gold = 777;
    // The vector type is spelled out because emplace_back forwards its arguments and cannot deduce
    // a type from a bare braced list. The same holds for the other nested lists passed to
    // emplace_back below.
    load.bufflist.emplace_back(26, "增益", "描述", std::vector<Chufa>{Chufa::Huihekaishi}, 0, std::nullopt, 0,
                               0.25f, false);
    load.jingyanhuoqulv = 1.5f;
    load.zhudongid = {1, 2};
    load.beidongid = {3};
    load.shijianzidian.emplace_back("宝箱", "一个宝箱", 0, 0, 0, true, Shijianwancheng::Yichu,
                                    std::vector<std::string>{"打开", "离开"});
    // Has to follow the emplace_back above, as it takes the list as it stands at this point;
    // placed earlier it would take an empty one.
    load.youxishijianzidian = load.shijianzidian;
    load.floor = 17;
    load.Shangpinlist.emplace_back(shuxingleixing::Atk, "力量", 100, 5, 0.08f, 1, -1, 1);
    load.youxikaishi = true;
    Zhuangtai status;
    status.Id = Zhuangtaiid::Zhongdu;
    status.Name = "中毒";
    status.Mag = 5;
    // One change of each layer, so that the file shows which layer each was made on.
    status.Biandongshuju = {Biandongshuju(shuxingleixing::Atk, 5, 0.0f, 1, false, false),
                            Biandongshuju(shuxingleixing::Zengshang, 0, 0.4f, 1, false, true)};
    status.Biandongyuansu = {
        Biandongyuansu(Shanghaileixing::Huo, Shuxingyuansu::Leixing::Shanghai, 50, 0.0f, 1, true)};
    load.playerdebuff.push_back(status);
    load.gwid = {1000, 1001};
    load.youxizhuangbei.push_back(Equipment());
    load.moshi = Moshi::hunluankongjian;

    slot.Cundangmingcheng = "我的存档";
    slot.Jueselist.push_back(hero);
    slot.Tianfulist.emplace_back(8, 40, 1, 5);
    slot.Zhuangbeilist.push_back(std::make_shared<Zhuangbeishuxing>(Equipment()));
    slot.Zhihuilist.emplace_back(Zhihuileixing::Dashuijingtong, "打水精通", "描述", 2, 10, 35, true);
    // Built once and pushed into both Fuwenlist and Gongnengfuwen, so the two lists hold equal
    // runes. Its set, AtkQianghua, is also the one described by the entry in
    // Gongnengfuwentaozhuang.
    Fuwen rune(Fuwenyanse::Hong, Fuwenleixing::AtkfuwenA, "红色符文A", "", "A", 2,
               std::vector<Tigongshuxing>{{shuxingleixing::Atk, 5, 0.01f}}, 3, -1, 1,
               std::vector<Fuwentaozhuangleixing>{Fuwentaozhuangleixing::AtkQianghua}, Fuwenxiyoudu::Xiyou,
               std::vector<Chufa>{Chufa::Gongji}, 2, true);
    slot.Fuwenlist.push_back(rune);
    slot.Gongnengfuwen.push_back(rune);
    // The {0} in the text is stored literally; nothing here fills it in. The task text in
    // renwulist keeps its {0} and {1} in the same way.
    slot.Gongnengfuwentaozhuang.emplace_back(Fuwentaozhuangleixing::AtkQianghua, 3, "攻击强化", "攻击+{0}",
                                             Tigongshuxing{shuxingleixing::Atk, 10, 0.0f}, Fuwenyanse::Hong,
                                             std::vector<Chufa>{Chufa::Zhandoukaishi});
    slot.JihuoFuwenzongshu = 4;
    slot.Yinxiao = 2;
    slot.Chuansongmen.Jueselist.emplace_back(3, true);
    slot.Chuansongmen.Jihuochuansongmen = true;
    // A pointer member can be empty, so it is given an object of its own to put the record into
    // the slot.
    slot.Chuansongmen.Jihuowupin = std::make_unique<Wupinshuxing>(Item(162, 1));
    auto enemy = std::make_shared<Shuxing>();
    enemy->Name = "魔物";
    enemy->Id = 10005;
    slot.Chuansongmen.Enemylist.push_back(enemy);
    // Relies on load.bufflist having been filled above, so it cannot move ahead of that step.
    slot.Bufflist = load.bufflist;
    // The nested entry has the same values as the one added to Jinenglist next, so one record type
    // appears both inside another record and directly in the slot.
    slot.Baocunjinenglist.emplace_back("套装一", std::vector<Choujiangjineng>{{4, 2, true}});
    slot.Jinenglist.emplace_back(4, 2, true);
    slot.Difanglist.emplace_back(1000, "史莱姆", 100, 0, 10, 0, 1, 1, 0, 0, 0, 0, 0.05f, 1.5f, 3,
                                 std::vector<Xilie>{Xilie::Mowu}, 1,
                                 std::vector<Diaoluowu>{{true, 37, 2, 0.5f, 1000000}}, 0.0f, 8,
                                 std::vector<Shuxingyuansu>{Element()}, 10.0f, 1.0f, 4.0f, false);
    // Differs from the default only as long as the member defaults to true, unlike the flags set
    // to true around it.
    slot.XianshiKeshiyongGaoliang = false;
    slot.Shangdianwupinlist.emplace_back(144, "", 50, 0, 1, 1, 1, 1.0f, 3.0f);
    slot.Shangdianshuaxinshijian = 3600;
    // Both members name the world whose record is added to Shijielist just below.
    slot.Zhushijie = Shijieleixing::Chihunxing;
    slot.DQshijie = Shijieleixing::Chihunxing;
    slot.Shijielist.emplace_back(Shijieleixing::Chihunxing, "赤魂星", "描述", true,
                                 engine::Vec2{1.5f, -2.25f}, 1.2f, 3, true, 40,
                                 std::pair<int32_t, int32_t>{0, 61}, std::pair<int32_t, int32_t>{0, 0}, 2, -1,
                                 std::vector<int32_t>{8}, 201);
    // Reached through a function call, so the push lands in the slot only if Wupinlist() returns a
    // reference to the stored list; Kongdilist() below depends on the same thing.
    slot.Wupinlist().push_back(Item(185, 40));
    Kongdi rocket(12, 1, false, 0, 0, 300, 20, 0, 0, 0, "火箭发射井", "可以前往其他星球", true,
                  std::vector<Gaizaolei>{{1, "推进器", "描述", 1, 3, std::vector<Xiaohaowu>{{37, 10}},
                                          std::vector<int32_t>{0}, std::vector<int32_t>{2}, std::nullopt}},
                  std::nullopt, std::vector<Wupinshuxing>{Item(61, 5)}, 1, true);
    slot.Kongdilist().push_back(rocket);
    // A separate copy of rocket, owned by this pointer. Changing it leaves the entry in Kongdilist
    // as it was.
    slot.Huojianjianzhu = std::make_unique<Kongdi>(rocket);
    slot.mapData.emplace_back(Migongleixing::Dimian, Migongfangjian::Yaoshi, 2, 3, true, false, nullptr,
                              nullptr, true, nullptr, nullptr, true, false, "", "");
    // These match the 2 and 3 given to the mapData entry above; keep them in step when either
    // changes.
    slot.ZishenXzuobiao = 2;
    slot.ZishenYzuobiao = 3;
    slot.Jiesuohuojian = true;
    slot.Jiesuomeirirenwu = true;
    slot.renwulist.emplace_back(Meirirenwuleixing::Teshuzhan, "使用{0}{1}次", true, false, false, 10,
                                std::vector<Wupinziyuan>{{31, 1, 0}}, 2, 5,
                                std::make_unique<Jineng>(Skill(7)), true);
    slot.renwujindu.huoyuedu = 25;
    // Mixed values, so a reader that returned the same flag for all entries would be noticed.
    slot.libaolingqu = {true, false, true};
    slot.Zidanid = 185;
    slot.Tiaozhanlist.emplace_back(
        1, Tiaozhanleixing::Heianruqin, "黑暗入侵", "描述", true, false, false,
        std::vector<Tiaozhanjiangli>{{0, 5, false, true, 3, 1, Shijieleixing::Yuanshishijie, true}},
        std::vector<Tiaozhanchufa>{Tiaozhanchufa::Direnshengcheng}, 0, std::nullopt);
    // Ids 12 and 1003 keep this skill and the next one apart if the two pointers were exchanged.
    slot.Zhudongsuijijineng = std::make_unique<Jineng>(Skill(12));
    slot.Beidongsuijijineng = std::make_unique<Jineng>(Skill(1003));
    slot.yanjiulist.emplace_back(Yanjiumeiju::Huojian, "火箭", "描述", 1, 1, 0,
                                 std::vector<Xiaohaowu>{{37, 100}}, std::nullopt, true,
                                 std::vector<std::pair<Yanjiumeiju, int32_t>>{{Yanjiumeiju::Wujin, 1}});
    slot.usedUniqueCodes = {"ABC123"};
    slot.usedGeneralCodes = {"XINGTU"};
    // The large time values in the slot all differ, some by as little as 100 (1700000100 against
    // 1700000200), so one read in place of another still shows.
    slot.zuihoutuichu = 1700000000;
    slot.zuihourichongzhishijian = 1700003600;
    slot.leijitianshu = 6;
    slot.jinridenglu = true;

    // The scalars left at their defaults above, each with a value of its own, so that a
    // member read into its neighbour shows in a round trip.
    zy.shuifenzhitisheng = 5;
    zy.jingshenzhitisheng = 6;
    zy.tilizhitisheng = 7;
    zy.crystal = 4200;
    zy.suodingnandu = true;
    zy.youxinian = 11;
    zy.youxitongguanshu = 12;
    zy.kaijuxuanzejinengcishu = 13;
    zy.buxianshihuoquzhuangbei = true;
    zy.yifangwenshangdian = true;
    zy.danweixianshi = true;

    // Whole numbers in this block run from 21 to 44 without a repeat. A new one needs a number not
    // yet used in the block.
    load.Shuaxincishu = 21;
    load.Duorenzhan = true;
    load.Cunzaiduorenzhan = true;
    load.yingxiongjieduanbuqingchu = 22;
    // The fractions here are multiples of 1/16, such as 0.0625 and 0.1875, which a float holds
    // exactly, and no two members of load share one.
    load.ruodianzengjia = 0.125f;
    load.busizengjia = 0.375f;
    load.busijinghua = 23;
    load.wupinzengjialv = 1.25f;
    load.wupinhuoqulv = 1.75f;
    load.lucky = 0.625f;
    load.goldhuoqulv = 2.25f;
    load.jinengshuaxincishu = 24;
    load.shuxingchengzhanglv = 2.5f;
    load.zhuangbeizengjialv = 2.75f;
    load.zhudongshangxian = 25;
    load.beidongshangxian = 26;
    load.suijiid = 27;
    load.teshuzhi1 = 28;
    load.teshuzhi2 = 29;
    load.yincangbossshijian = 30;
    load.wupinshijian = true;
    load.teshuzhandoushijian = true;
    load.xinquyufloor = 31;
    load.xinquyushangxian = 32;
    load.wujinjieduan = 33;
    load.shangdiandengji = 34;
    load.shuaxinshuliang = 35;
    load.jiage = 0.875f;
    load.shangdianxianshi = true;
    load.yiyuceshangdian = true;
    load.boss = 36;
    load.ewainandu = 37;
    load.ndxs = 3.25f;
    load.jcnd = 3.5f;
    load.nd = 3.75f;
    load.nandu = 38;
    load.hunluankongjianmoshi = true;
    load.wujinmoshi = true;
    load.tongguancengshu = 39;
    load.bosszhan = true;
    load.renwuid = 40;
    load.xunlianchangshuliang = 41;
    load.Cdjianshao = 42;
    load.zhuangbeishuliang = 43;
    load.zhuangbeishangxian = 44;
    load.wubaocunmoshi = true;
    load.wushuxingmoshi = true;
    load.teshujiesuanmoshi = true;
    load.mingzhonglv = 0.0625f;
    load.shanbilv = 0.1875f;
    load.jinyongshijian = true;
    load.chuansongmenshijian = true;

    slot.Xianshiduorenzhanbiaoqian = true;
    slot.Chuansongmen.Cengshu = 4;
    slot.Chuansongmen.Cengshushangxian = 15;
    slot.Chuansongmen.Tiaozhan = true;
    // The slot's own run goes from 51 to 59, and renwujindu.Guanggaocishu takes 57 from it
    // although it sits in a nested record.
    slot.Juexingdengji = 51;
    slot.hasFixedDuplicateCharacters = true;
    slot.ShangdianshuaxinJianshao = 52;
    slot.Shangdianshuaxinshuliang = 53;
    slot.Lishijie = true;
    slot.Hunluankongjiantongguancishu = 54;
    slot.Huodeyaoshi = true;
    slot.Dangtianguankanshu = 55;
    slot.Zongguankanshu = 56;
    slot.Jiesuoshiyanshi = true;
    slot.Jiesuojuwaishangdian = true;
    slot.Jiesuowujin = true;
    slot.Jiesuochuansongmen = true;
    slot.Jiesuomojie = true;
    slot.Jiesuoshenjie = true;
    slot.Jiesuopingxingshijie = true;
    slot.Jiesuoyijianxuexi = true;
    slot.Jiesuojiayuanyijianshouhuo = true;
    slot.Jiesuoguanghuijitan = true;
    slot.JiesuoYijieliaoli = true;
    slot.Jiesuochuanshuozhuangbei = true;
    slot.renwujindu.Guanggaocishu = 57;
    slot.Libaoshuliang = 58;
    slot.Renwujinengshuliang = 59;
    slot.Hulvetiaozhan = true;
    slot.Direnxianshou = true;
    slot.Jinyongshangdian = true;
    slot.Jiasushijian = 43200;
    slot.chengfashijian = 1700000100;
    slot.guajishijian = 1700000200;
    slot.fabushijian = 1700000300;
    slot.jingyanshengchan = 60000;
    slot.jinbishengchan = 70000;
    slot.lastSpecialBattleRefreshTime = 1700000400;
    // Returning the local by name lets it be moved or built in place, so the objects owned by its
    // pointers pass to the caller.
    return slot;
}

}  // namespace fullslot
