/*
 * Pins down the table of status kinds and the walk that runs a unit's statuses on a trigger. The
 * table tests go from coarse to fine: ids and order, counts per column, the id constants against
 * the row names, then selected rows field by field. They guard a lookup that new statuses are
 * filled from, so one wrong cell would reach the units. The later tests put statuses straight into
 * a unit's list, fire a trigger and look at what is left. They fix the order of the walk:
 * listening statuses are tested and flagged, and the removal comes at the end, taking along
 * entries flagged earlier and entries that are no status.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Shuxing.h"
#include "effects/Debuffliebiao.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Context.h"
#include "engine/Json.h"

namespace {

using C = Chufa;
using Q = Zhuangtaiqingchufangshi;

// Gives the tests a reference even when the id has no row: the failure is recorded and an empty
// status is returned, so the remaining checks fail with a message instead of dereferencing null.
// The fallback is static because the reference must outlive the call.
const Zhuangtai& Hang(int32_t id) {
    const Zhuangtai* hang = Debuffliebiao::Instance()->Zhuangtaihang(id);
    EXPECT_NE(hang, nullptr) << id;
    static const Zhuangtai kong;
    return hang != nullptr ? *hang : kong;
}

// The ids must run from 0 without a gap. Counting alongside the iteration checks order and
// completeness together, and comparing with the Id field catches a row stored under the wrong key.
TEST(DebuffliebiaoTest, HoldsIdsZeroToNinetySevenInOrder) {
    engine::Context ctx;
    const auto& zidian = Debuffliebiao::Instance()->debuffzidian;
    EXPECT_EQ(zidian.Size(), 98u);
    int32_t expected = 0;
    for (const auto& [id, hang] : zidian) {
        EXPECT_EQ(id, expected);
        EXPECT_EQ(hang.Id, id);
        ++expected;
    }
    // 98 is one past the last row and -1 lies before the first. Both lookups answer null, and the
    // log must name the missing 98, so a wrong id leaves a trace.
    EXPECT_EQ(Debuffliebiao::Instance()->Zhuangtaihang(98), nullptr);
    EXPECT_EQ(Debuffliebiao::Instance()->Zhuangtaihang(-1), nullptr);
    EXPECT_TRUE(ctx.GetLog().Contains("98"));
}

// Counts per column of the table, and what every row shares.
TEST(DebuffliebiaoTest, ColumnCounts) {
    engine::Context ctx;
    // Tallies of how often each value occurs in a column. A row moved from positive to negative
    // would turn 47 and 45 into 46 and 46, so a single changed cell is enough to fail the
    // comparison.
    std::map<Zhengfubuff, int> zhengfu;
    std::map<Wenbenxianshi, int> wenben;
    std::map<Zhuangtaidiejia, int> diejia;
    std::map<Zhuangtaiyongjiu, int> yongjiu;
    std::map<Shanghaileixing, int> leixing;
    std::map<std::vector<Q>, int> qingchu;
    std::map<std::vector<C>, int> chufalie;
    int chixu = 0, buxianshi = 0;
    std::set<Chufa> chufa;
    std::set<std::string> mingzi;
    std::set<int32_t> buquesan;  // ids a dispel can never take
    for (const auto& [id, z] : Debuffliebiao::Instance()->debuffzidian) {
        ++zhengfu[z.Zhengfubuff];
        ++wenben[z.Wenbenxianshi];
        ++diejia[z.Zhuangtaidiejia];
        ++yongjiu[z.Yongjiu];
        ++leixing[z.Shanghaileixing];
        ++qingchu[z.Zhuangtaiqingchufangshi];
        chixu += z.Chixu ? 1 : 0;
        buxianshi += z.Buxianshiwenben ? 1 : 0;
        chufa.insert(z.Zhuangtaichufa.begin(), z.Zhuangtaichufa.end());
        ++chufalie[z.Zhuangtaichufa];
        mingzi.insert(z.Name);
        // What decides is whether the list of ways to clear a status contains Kequsan, not the
        // flag of the same name, which is true on every row as checked below.
        if (std::find(z.Zhuangtaiqingchufangshi.begin(), z.Zhuangtaiqingchufangshi.end(), Q::Kequsan) ==
            z.Zhuangtaiqingchufangshi.end())
            buquesan.insert(id);
        EXPECT_FALSE(z.Name.empty()) << id;
        EXPECT_FALSE(z.Miaoshu.empty()) << id;
        EXPECT_TRUE(z.Kequsan) << id;
        // A row is a pattern for new statuses and carries no running state: no flags, amounts,
        // recorded changes or attacker. Anything left in it could be passed on to the statuses
        // filled from it.
        EXPECT_FALSE(z.Biaojiqusan || z.Qingchu) << id;
        EXPECT_EQ(z.Mag + z.Time + z.MaxMag + z.MaxTime + z.Baoliucengshu + z.Shengxiaoshuzhi, 0) << id;
        EXPECT_TRUE(z.Biandongshuju.empty() && z.Biandongyuansu.empty()) << id;
        EXPECT_TRUE(z.Gongjizhe.expired()) << id;
    }
    // The counts in each of these tallies add up to the 98 rows, here 47 + 45 + 6. When a row is
    // added, one entry in every tally has to grow with it.
    EXPECT_EQ(zhengfu, (std::map<Zhengfubuff, int>{{Zhengfubuff::Zhengmianbuff, 47},
                                                   {Zhengfubuff::Fumianbuff, 45},
                                                   {Zhengfubuff::Pingheng, 6}}));
    EXPECT_EQ(wenben, (std::map<Wenbenxianshi, int>{
                          {Wenbenxianshi::Mag, 65}, {Wenbenxianshi::Time, 29}, {Wenbenxianshi::Moren, 4}}));
    // Matches the four rows whose text display is Moren in the tally above; 方块 is one of them, as
    // its row further down shows.
    EXPECT_EQ(buxianshi, 4);
    EXPECT_EQ(chixu, 60);
    EXPECT_EQ(diejia, (std::map<Zhuangtaidiejia, int>{{Zhuangtaidiejia::Moren, 81},
                                                      {Zhuangtaidiejia::Time, 13},
                                                      {Zhuangtaidiejia::MagZuidazhi, 3},
                                                      {Zhuangtaidiejia::Timechongzhi, 1}}));
    EXPECT_EQ(yongjiu, (std::map<Zhuangtaiyongjiu, int>{{Zhuangtaiyongjiu::Moren, 93},
                                                        {Zhuangtaiyongjiu::Qingkong, 4},
                                                        {Zhuangtaiyongjiu::Chixu, 1}}));
    EXPECT_EQ(leixing, (std::map<Shanghaileixing, int>{{Shanghaileixing::Wushuxing, 81},
                                                       {Shanghaileixing::Du, 3},
                                                       {Shanghaileixing::Huo, 3},
                                                       {Shanghaileixing::Guangming, 3},
                                                       {Shanghaileixing::Bing, 2},
                                                       {Shanghaileixing::Leidian, 2},
                                                       {Shanghaileixing::Heian, 2},
                                                       {Shanghaileixing::Wuli, 1},
                                                       {Shanghaileixing::Fashu, 1}}));
    // The key is the whole list, so order and combination count. The six rows with Mag alone and
    // the four with Wu are the ten that a dispel cannot take, which the next check names one by
    // one.
    EXPECT_EQ(qingchu, (std::map<std::vector<Q>, int>{{{Q::Mag, Q::Kequsan}, 56},
                                                      {{Q::Time, Q::Kequsan}, 31},
                                                      {{Q::Mag}, 6},
                                                      {{Q::Wu}, 4},
                                                      {{Q::Kequsan}, 1}}));
    EXPECT_EQ(buquesan, (std::set<int32_t>{Zhuangtaiid::Zhandoupilao, Zhuangtaiid::Busi,
                                           Zhuangtaiid::Kuangbao, Zhuangtaiid::Baimonv, Zhuangtaiid::Heimonv,
                                           Zhuangtaiid::Xuhuanshengming, Zhuangtaiid::Hongtao,
                                           Zhuangtaiid::Heitao, Zhuangtaiid::Fangkuai, Zhuangtaiid::Meihua}));
    // A set drops duplicates, so 98 names for 98 rows means that none repeats. The test of the id
    // names relies on this: with a shared name it could not tell two rows apart.
    EXPECT_EQ(mingzi.size(), 98u);  // no two kinds share a name
    // Grouped by the full trigger list in its stored order. {Liji, Zhandoukaishi} is a group of
    // its own and is not counted under Liji, and a row that listed the same two the other way
    // round would form another group.
    EXPECT_EQ(chufalie, (std::map<std::vector<C>, int>{
                            {{C::Liji}, 53},
                            {{C::Xingdongjieshu}, 19},
                            {{C::Gongji}, 8},
                            {{C::Shoudaoshanghai}, 4},
                            {{C::Liji, C::Zhandoukaishi}, 4},
                            {{C::Siwang}, 2},
                            {{C::Zhiliao}, 2},
                            {{C::Huihekaishi}, 1},
                            {{C::Zhandoukaishi}, 1},
                            {{C::Liji, C::Gongji}, 1},
                            {{C::Zhiliao, C::Xingdongjieshu}, 1},
                            {{C::Zhandoukaishi, C::Xingdongjieshu, C::Zhandoujieshu}, 1},
                            {{C::Liji, C::Shoudaoshanghai}, 1},
                        }));
    // The statuses only ever act on these triggers.
    EXPECT_EQ(chufa, (std::set<Chufa>{C::Gongji, C::Shoudaoshanghai, C::Huihekaishi, C::Xingdongjieshu,
                                      C::Siwang, C::Zhandoukaishi, C::Zhandoujieshu, C::Zhiliao, C::Liji}));
}

// The names code gives status ids: one for every row, each the id of the row whose
// name it spells.
TEST(DebuffliebiaoTest, EveryIdNameIsTheRowOfItsName) {
    engine::Context ctx;
    // Written out by hand so that the constants are checked against the text and not against
    // themselves. A constant with the wrong number would find a row with another name.
    const std::pair<int32_t, const char*> mingzi[] = {
        {Zhuangtaiid::Zhandoupilao, "战斗疲劳"},
        {Zhuangtaiid::Zhongdu, "中毒"},
        {Zhuangtaiid::Dongshang, "冻伤"},
        {Zhuangtaiid::Ranshao, "燃烧"},
        {Zhuangtaiid::Liuxue, "流血"},
        {Zhuangtaiid::Mofadun, "魔法盾"},
        {Zhuangtaiid::Chanrao, "缠绕"},
        {Zhuangtaiid::Busi, "不死"},
        {Zhuangtaiid::Bingdonglingyuqiyong, "冰冻领域(弃用)"},
        {Zhuangtaiid::Bingdongqiyong, "冰冻(弃用)"},
        {Zhuangtaiid::Kuangbao, "狂暴"},
        {Zhuangtaiid::Shengguang, "圣光"},
        {Zhuangtaiid::Mokuai, "模块"},
        {Zhuangtaiid::Jixiehua, "机械化"},
        {Zhuangtaiid::Jie, "饥饿"},
        {Zhuangtaiid::Tuoshui, "脱水"},
        {Zhuangtaiid::Hunluan, "混乱"},
        {Zhuangtaiid::Pilao, "疲劳"},
        {Zhuangtaiid::Zuzhou, "诅咒"},
        {Zhuangtaiid::Fengyin, "封印"},
        {Zhuangtaiid::Gedangfanji, "格挡反击"},
        {Zhuangtaiid::Xuenu, "血怒"},
        {Zhuangtaiid::Qianghua, "强化"},
        {Zhuangtaiid::Zaisheng, "再生"},
        {Zhuangtaiid::Fuhuo, "复活"},
        {Zhuangtaiid::Shikong, "失控"},
        {Zhuangtaiid::Baimonv, "白魔女"},
        {Zhuangtaiid::Heimonv, "黑魔女"},
        {Zhuangtaiid::Longzhili, "龙之力"},
        {Zhuangtaiid::Longxingtai, "龙形态"},
        {Zhuangtaiid::Qianglisheji, "强力射击"},
        {Zhuangtaiid::Xuruo, "虚弱"},
        {Zhuangtaiid::Shengminghuiliu, "生命回流"},
        {Zhuangtaiid::Shoulingqianghua, "首领强化"},
        {Zhuangtaiid::Gongjixiajiang, "攻击下降"},
        {Zhuangtaiid::Gongjishangsheng, "攻击上升"},
        {Zhuangtaiid::Fashuqiangduxiajiang, "法术强度下降"},
        {Zhuangtaiid::Fashuqiangdushangsheng, "法术强度上升"},
        {Zhuangtaiid::Fangyuxiajiang, "防御下降"},
        {Zhuangtaiid::Fangyushangsheng, "防御上升"},
        {Zhuangtaiid::Fashukangxingxiajiang, "法术抗性下降"},
        {Zhuangtaiid::Fashukangxingshangsheng, "法术抗性上升"},
        {Zhuangtaiid::Shanghaixiajiang, "伤害下降"},
        {Zhuangtaiid::Shanghaishangsheng, "伤害上升"},
        {Zhuangtaiid::Mianshangxiajiang, "免伤下降"},
        {Zhuangtaiid::Mianshangshangsheng, "免伤上升"},
        {Zhuangtaiid::Touxiqiyong, "偷袭(弃用)"},
        {Zhuangtaiid::Binsiqiyong, "濒死(弃用)"},
        {Zhuangtaiid::Ronghua, "熔化"},
        {Zhuangtaiid::Wuligongji, "物理攻击"},
        {Zhuangtaiid::Fashugongji, "法术攻击"},
        {Zhuangtaiid::Zhenshigongji, "真实攻击"},
        {Zhuangtaiid::Xuanyun, "眩晕"},
        {Zhuangtaiid::Bingdong, "冰冻"},
        {Zhuangtaiid::Dianliao, "电疗"},
        {Zhuangtaiid::Chongnengqiyong, "充能(弃用)"},
        {Zhuangtaiid::Guozaiqiyong, "过载(弃用)"},
        {Zhuangtaiid::Zhongshang, "重伤"},
        {Zhuangtaiid::Xuhuanshanghai, "虚幻伤害"},
        {Zhuangtaiid::Chongpeiqiyong, "充沛(弃用)"},
        {Zhuangtaiid::Chenmo, "沉默"},
        {Zhuangtaiid::Jiaoxie, "缴械"},
        {Zhuangtaiid::Nuhuo, "怒火"},
        {Zhuangtaiid::Fennu, "愤怒"},
        {Zhuangtaiid::Cuiruo, "脆弱"},
        {Zhuangtaiid::Kongju, "恐惧"},
        {Zhuangtaiid::Zhiliaoyizhi, "治疗抑制"},
        {Zhuangtaiid::Jiasu, "加速"},
        {Zhuangtaiid::Chihuan, "迟缓"},
        {Zhuangtaiid::Moqiqinshi, "魔气侵蚀"},
        {Zhuangtaiid::Manxingdusu, "慢性毒素"},
        {Zhuangtaiid::Shanghen, "伤痕"},
        {Zhuangtaiid::Zhiyu, "治愈"},
        {Zhuangtaiid::Xuhuanshengming, "虚幻生命"},
        {Zhuangtaiid::Shengminghuifu, "生命恢复"},
        {Zhuangtaiid::Falihuifu, "法力恢复"},
        {Zhuangtaiid::Yanchishanghai, "延迟伤害"},
        {Zhuangtaiid::Cuiruojiashen, "脆弱加深"},
        {Zhuangtaiid::Qiangxiaocuiruo, "强效脆弱"},
        {Zhuangtaiid::Huozhiyin, "火之印"},
        {Zhuangtaiid::Bingzhiyin, "冰之印"},
        {Zhuangtaiid::Leizhiyin, "雷之印"},
        {Zhuangtaiid::Duzhiyin, "毒之印"},
        {Zhuangtaiid::Anzhiyin, "暗之印"},
        {Zhuangtaiid::Guangzhiyin, "光之印"},
        {Zhuangtaiid::Huanguangjiandun, "幻光坚盾"},
        {Zhuangtaiid::Guangnengqinshi, "光能侵蚀"},
        {Zhuangtaiid::Shengdun, "圣盾"},
        {Zhuangtaiid::Moliqinshi, "魔力侵蚀"},
        {Zhuangtaiid::Chiyan, "炽焰"},
        {Zhuangtaiid::Hanshuang, "寒霜"},
        {Zhuangtaiid::Hongtao, "红桃"},
        {Zhuangtaiid::Heitao, "黑桃"},
        {Zhuangtaiid::Fangkuai, "方块"},
        {Zhuangtaiid::Meihua, "梅花"},
        {Zhuangtaiid::Yinlei, "引雷"},
        {Zhuangtaiid::Leidianhuti, "雷电护体"},
        {Zhuangtaiid::Xingshi, "星蚀"},
    };
    std::set<int32_t> named;
    for (const auto& [id, name] : mingzi) {
        EXPECT_EQ(Hang(id).Name, name) << id;
        // The insert reports false when the id was there before, which would mean that two
        // constants stand for the same row.
        EXPECT_TRUE(named.insert(id).second) << id << " has two names";
    }
    // The reverse direction: collects the ids present in the table. Equal sets mean that no row
    // lacks a constant, which the loop above could not notice by itself.
    std::set<int32_t> rows;
    for (const auto& [id, z] : Debuffliebiao::Instance()->debuffzidian) rows.insert(id);
    EXPECT_EQ(named, rows);
}

TEST(DebuffliebiaoTest, RowsFieldByField) {
    engine::Context ctx;
    // Expected values for a selection of rows, in the order of the fields checked below. The
    // sample reaches the rare values of the columns: the one Chixu row 慢性毒素, the one Timechongzhi
    // row 魔力侵蚀, and 引雷, the one row that is cleared by a dispel alone.
    const struct {
        int32_t id;
        const char* name;
        Zhengfubuff zhengfubuff;
        Wenbenxianshi wenben;
        bool buxianshi;
        bool chixu;
        Zhuangtaidiejia diejia;
        Zhuangtaiyongjiu yongjiu;
        Shanghaileixing leixing;
        std::vector<Chufa> chufa;
        std::vector<Q> qingchu;
        const char* miaoshu;
    } cases[] = {
        {Zhuangtaiid::Zhandoupilao,
         "战斗疲劳",
         Zhengfubuff::Fumianbuff,
         Wenbenxianshi::Mag,
         false,
         true,
         Zhuangtaidiejia::Moren,
         Zhuangtaiyongjiu::Moren,
         Shanghaileixing::Wushuxing,
         {C::Xingdongjieshu},
         {Q::Mag},
         "每回合结束时减少生命恢复和伤害减免"},
        {Zhuangtaiid::Fengyin,
         "封印",
         Zhengfubuff::Fumianbuff,
         Wenbenxianshi::Time,
         false,
         false,
         Zhuangtaidiejia::Moren,
         Zhuangtaiyongjiu::Moren,
         Shanghaileixing::Wushuxing,
         {C::Liji},
         {Q::Time, Q::Kequsan},
         "战斗中被动技能无法生效"},
        {Zhuangtaiid::Fuhuo,
         "复活",
         Zhengfubuff::Zhengmianbuff,
         Wenbenxianshi::Mag,
         false,
         true,
         Zhuangtaidiejia::Moren,
         Zhuangtaiyongjiu::Moren,
         Shanghaileixing::Wushuxing,
         {C::Siwang},
         {Q::Mag, Q::Kequsan},
         "受到致命伤害时每层恢复<color=#3FA941>(1%最大生命值)</color>并消耗等量的[层数]"},
        {Zhuangtaiid::Binsiqiyong,
         "濒死(弃用)",
         Zhengfubuff::Pingheng,
         Wenbenxianshi::Mag,
         false,
         true,
         Zhuangtaidiejia::Moren,
         Zhuangtaiyongjiu::Moren,
         Shanghaileixing::Wushuxing,
         {C::Liji},
         {Q::Mag, Q::Kequsan},
         "还有一口气,还能救一下"},
        {Zhuangtaiid::Wuligongji,
         "物理攻击",
         Zhengfubuff::Zhengmianbuff,
         Wenbenxianshi::Mag,
         false,
         true,
         Zhuangtaidiejia::MagZuidazhi,
         Zhuangtaiyongjiu::Moren,
         Shanghaileixing::Wushuxing,
         {C::Gongji},
         {Q::Mag, Q::Kequsan},
         "下一次额外造成(层数)的物理伤害"},
        {Zhuangtaiid::Zhongshang,
         "重伤",
         Zhengfubuff::Fumianbuff,
         Wenbenxianshi::Mag,
         false,
         true,
         Zhuangtaidiejia::Moren,
         Zhuangtaiyongjiu::Moren,
         Shanghaileixing::Wushuxing,
         {C::Zhiliao, C::Xingdongjieshu},
         {Q::Mag, Q::Kequsan},
         "受到的治疗值减少(层数),每回合减少层数"},
        {Zhuangtaiid::Manxingdusu,
         "慢性毒素",
         Zhengfubuff::Fumianbuff,
         Wenbenxianshi::Mag,
         false,
         true,
         Zhuangtaidiejia::Moren,
         Zhuangtaiyongjiu::Chixu,
         Shanghaileixing::Du,
         {C::Zhandoukaishi, C::Xingdongjieshu, C::Zhandoujieshu},
         {Q::Mag, Q::Kequsan},
         "每回合结束时造成(10%层数)的毒伤害,随回合增加伤害逐渐增加,战斗结束后减少5%"},
        {Zhuangtaiid::Guangnengqinshi,
         "光能侵蚀",
         Zhengfubuff::Fumianbuff,
         Wenbenxianshi::Time,
         false,
         false,
         Zhuangtaidiejia::Time,
         Zhuangtaiyongjiu::Moren,
         Shanghaileixing::Guangming,
         {C::Xingdongjieshu},
         {Q::Time, Q::Kequsan},
         "每回合结束时造成<color=#5E13D2>(25%适应加成)</"
         "color>的光明伤害,每次触发为攻击者添加一层[圣光],并且后续该伤害+20%"},
        {Zhuangtaiid::Moliqinshi,
         "魔力侵蚀",
         Zhengfubuff::Fumianbuff,
         Wenbenxianshi::Time,
         false,
         false,
         Zhuangtaidiejia::Timechongzhi,
         Zhuangtaiyongjiu::Moren,
         Shanghaileixing::Fashu,
         {C::Xingdongjieshu},
         {Q::Time, Q::Kequsan},
         "每回合结束时造成<color=#0066FF>(5%最大法力值)</color>的法术伤害"},
        {Zhuangtaiid::Fangkuai,
         "方块",
         Zhengfubuff::Pingheng,
         Wenbenxianshi::Moren,
         true,
         true,
         Zhuangtaidiejia::Moren,
         Zhuangtaiyongjiu::Qingkong,
         Shanghaileixing::Wushuxing,
         {C::Liji, C::Zhandoukaishi},
         {Q::Wu},
         "持续期间每场战斗开始时,获得(100%已损失生命值)的护盾(6回合)"},
        {Zhuangtaiid::Yinlei,
         "引雷",
         Zhengfubuff::Fumianbuff,
         Wenbenxianshi::Mag,
         false,
         true,
         Zhuangtaidiejia::Moren,
         Zhuangtaiyongjiu::Moren,
         Shanghaileixing::Wushuxing,
         {C::Liji},
         {Q::Kequsan},
         "达到6层时,立即受到(20%最大生命值)的雷电伤害"},
        {Zhuangtaiid::Leidianhuti,
         "雷电护体",
         Zhengfubuff::Zhengmianbuff,
         Wenbenxianshi::Time,
         false,
         false,
         Zhuangtaidiejia::Moren,
         Zhuangtaiyongjiu::Moren,
         Shanghaileixing::Wushuxing,
         {C::Liji, C::Shoudaoshanghai},
         {Q::Time, Q::Kequsan},
         "受到的伤害减少80%,受到攻击时对攻击者造成雷电伤害并附加1层[引雷]"},
        {Zhuangtaiid::Xingshi,
         "星蚀",
         Zhengfubuff::Fumianbuff,
         Wenbenxianshi::Time,
         false,
         false,
         Zhuangtaidiejia::Moren,
         Zhuangtaiyongjiu::Moren,
         Shanghaileixing::Heian,
         {C::Xingdongjieshu},
         {Q::Time, Q::Kequsan},
         "每回合造成(100%防御)的黑暗伤害"},
    };
    for (const auto& c : cases) {
        // If the row is missing this is the empty fallback, so the comparisons below fail under
        // the id's label and the loop goes on to the next case.
        const Zhuangtai& z = Hang(c.id);
        EXPECT_EQ(z.Name, c.name) << c.id;
        EXPECT_EQ(z.Zhengfubuff, c.zhengfubuff) << c.id;
        EXPECT_EQ(z.Wenbenxianshi, c.wenben) << c.id;
        EXPECT_EQ(z.Buxianshiwenben, c.buxianshi) << c.id;
        EXPECT_EQ(z.Chixu, c.chixu) << c.id;
        EXPECT_EQ(z.Zhuangtaidiejia, c.diejia) << c.id;
        EXPECT_EQ(z.Yongjiu, c.yongjiu) << c.id;
        EXPECT_EQ(z.Shanghaileixing, c.leixing) << c.id;
        // Vectors compare element by element, so the triggers must also stand in the expected
        // order: 慢性毒素 lists the fight's start, the end of an action and the fight's end.
        EXPECT_EQ(z.Zhuangtaichufa, c.chufa) << c.id;
        EXPECT_EQ(z.Zhuangtaiqingchufangshi, c.qingchu) << c.id;
        // Compares the text itself, colour tags included. The description of 光能侵蚀 is written as
        // two adjacent literals, which the compiler joins, so the closing tag is whole here.
        EXPECT_EQ(z.Miaoshu, c.miaoshu) << c.id;
    }
}

// Adding a status never reaches into the row it was filled from.
TEST(DebuffliebiaoTest, AddingAStatusLeavesItsRowAlone) {
    engine::Context ctx;
    auto u = std::make_shared<Shuxing>();
    // Neither name nor triggers are given, so both are filled in from the row. That makes them the
    // fields to change when looking for shared storage.
    u->Tianjiabuff(std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Zhongdu, .mag = 10}));
    // Changes one container and one string on the added status. If either were shared with the
    // table, the row would now list two triggers or carry the new name, and every later poison
    // would inherit that.
    u->Zhuangtailist[0]->Zhuangtaichufa.push_back(Chufa::Gongji);
    u->Zhuangtailist[0]->Name = "改";
    EXPECT_EQ(Hang(Zhuangtaiid::Zhongdu).Zhuangtaichufa, std::vector<Chufa>{Chufa::Xingdongjieshu});
    EXPECT_EQ(Hang(Zhuangtaiid::Zhongdu).Name, "中毒");
}

// Fixture for the trigger walk, with one bare unit whose list the tests fill themselves. No fight
// is set up, so the outcome depends on the listed statuses and the trigger alone.
class ChufazhuangtaiTest : public ::testing::Test {
protected:
    // Declared before the unit, so it is built first and destroyed last; the unit and its statuses
    // live entirely within it.
    engine::Context ctx;
    std::shared_ptr<Shuxing> u = std::make_shared<Shuxing>();

    // Builds a status with its own triggers and ways of clearing in place of those of its row, so
    // a test can pair a kind with rules that it does not have in the table.
    std::shared_ptr<Zhuangtai> Fang(int32_t id, int64_t mag, int32_t time, std::vector<Chufa> chufa,
                                    std::vector<Q> qingchu) {
        auto z = std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = id,
                                                             .mag = mag,
                                                             .time = time,
                                                             .zhuangtaichufa = std::move(chufa),
                                                             .zhuangtaiqingchufangshi = std::move(qingchu)});
        // Goes straight into the list and bypasses Tianjiabuff. Nothing is merged or triggered on
        // the way in, and a status that is already spent can be placed there.
        u->Zhuangtailist.push_back(z);
        return z;
    }
};

// Only statuses that listen to the trigger are clear-tested; the spent ones are removed
// at the end of the walk, those flagged before it with them.
TEST_F(ChufazhuangtaiTest, ClearsSpentStatusesThatListen) {
    // Spent by its stacks: Mag is 0 and the Mag rule applies, so it goes although its time still
    // stands at 5.
    const auto kongmag = Fang(Zhuangtaiid::Zhongdu, 0, 5, {C::Xingdongjieshu}, {Q::Mag});
    // The mirror case: the time is 0 under the Time rule, and 5 stacks do not keep it.
    const auto kongtime = Fang(Zhuangtaiid::Gongjixiajiang, 5, 0, {C::Xingdongjieshu}, {Q::Time});
    // Has stacks and time left and goes solely because it is marked as dispelled and its list
    // allows a dispel.
    const auto qusan = Fang(Zhuangtaiid::Ranshao, 5, 5, {C::Xingdongjieshu}, {Q::Kequsan});
    qusan->Biaojiqusan = true;
    // Stacks and time are both 0, yet it stays: neither Wu nor Moren makes a status end by running
    // out.
    const auto wu = Fang(Zhuangtaiid::Hongtao, 0, 0, {C::Xingdongjieshu}, {Q::Wu, Q::Moren});
    const auto huozhe = Fang(Zhuangtaiid::Dongshang, 5, 5, {C::Xingdongjieshu}, {Q::Mag, Q::Time});
    // Spent under the Mag rule, but it listens to another trigger, so this walk does not test it
    // and it remains in the list.
    const auto bieting = Fang(Zhuangtaiid::Liuxue, 0, 0, {C::Gongji}, {Q::Mag});
    // Listens to another trigger as well, but it is flagged before the walk. The removal at the
    // end goes by the flag and takes it, although the walk never tested it.
    const auto yibiaoji = Fang(Zhuangtaiid::Zaisheng, 5, 5, {C::Gongji}, {Q::Mag});
    yibiaoji->Qingchu = true;

    const Fanhuishuju he = Debuffliebiao::Instance()->Chufazhuangtai(C::Xingdongjieshu, u);
    EXPECT_EQ(he.Yuanshi, 0);
    // The survivors keep the order in which they were added, and the comparison by pointer shows
    // that they are the same objects and not copies.
    EXPECT_EQ(u->Zhuangtailist, (std::vector<std::shared_ptr<Zhuangtai>>{wu, huozhe, bieting}));
    // The test's own handles keep the removed statuses alive, so their flags can still be read.
    // This shows that they left by being flagged.
    EXPECT_TRUE(kongmag->Qingchu && kongtime->Qingchu && qusan->Qingchu);
}

TEST_F(ChufazhuangtaiTest, AFixedStatusRunsAlone) {
    // Spent and listening to the trigger, so an ordinary walk would clear it. It is the control
    // that shows the list is not tested when a fixed status is given.
    const auto kong = Fang(Zhuangtaiid::Zhongdu, 0, 0, {C::Liji}, {Q::Mag});
    // Its 5 stacks would let it pass the Mag test. It goes because of the flag set on the next
    // line, which the removal honours even in a walk with a fixed status.
    const auto biaoji = Fang(Zhuangtaiid::Ranshao, 5, 0, {C::Liji}, {Q::Mag});
    biaoji->Qingchu = true;

    // Only the fixed status is tested; the removal at the end takes every flagged one.
    const auto guding = std::make_shared<Zhuangtai>(Zhuangtaicanshu{.id = Zhuangtaiid::Liuxue,
                                                                    .mag = 5,
                                                                    .zhuangtaichufa = {C::Liji},
                                                                    .zhuangtaiqingchufangshi = {Q::Mag}});
    // The fixed status is handed over as the last argument and is not in the unit's list. The walk
    // runs that one status and then carries out the usual removal on the list.
    Debuffliebiao::Instance()->Chufazhuangtai(C::Liji, u, {}, guding);
    EXPECT_FALSE(kong->Qingchu);
    // The flagged entry is gone, the spent one is still there, and the fixed status has not been
    // added to the list by being run.
    EXPECT_EQ(u->Zhuangtailist, std::vector<std::shared_ptr<Zhuangtai>>{kong});
}

// A saved status list may hold an entry that is no status (null, or not an object); the
// walk passes over it, and the removal at its end drops it.
TEST_F(ChufazhuangtaiTest, SavedListEntriesThatAreNoStatusAreDropped) {
    // Four entries: a null, a status with no stacks left, the bare number 7, and a status with 4
    // stacks. After the walk the last one alone may remain.
    ASSERT_TRUE(engine::Json::Overwrite(
        R"({"Zhuangtailist":[null,{"Id":1,"Mag":0,"Zhuangtaichufa":[8],"Zhuangtaiqingchufangshi":[1]},7,)"
        R"({"Id":2,"Mag":4,"Zhuangtaichufa":[8],"Zhuangtaiqingchufangshi":[1]}]})",
        *u));
    // Loading must keep the bad entries in place. If it dropped them itself, the list would be
    // shorter here and the walk below would never meet a null.
    ASSERT_EQ(u->Zhuangtailist.size(), 4u);
    ASSERT_EQ(u->Zhuangtailist[0], nullptr);

    // Enters through the unit's own trigger call, the path a fight uses, and not through the table
    // directly. The walk has to step over null entries without reading them.
    u->Chufajinengxiaoguo(C::Xingdongjieshu);
    // The null and the number are dropped as no status, and the entry with 0 stacks as spent. The
    // size is asserted first because the next line reads element 0.
    ASSERT_EQ(u->Zhuangtailist.size(), 1u);
    EXPECT_EQ(u->Zhuangtailist[0]->Id, Zhuangtaiid::Dongshang);
}

}  // namespace
