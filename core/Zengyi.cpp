#include "core/Zengyi.h"

#include <string>

#include "core/Baohejisuan.h"
#include "engine/Log.h"

namespace {

struct Baowuhang {
    int32_t Id;
    const char* Name;
    int64_t Shuzhi;
    const char* Miaoshu;
};

// The 17 treasure kinds in id order. Every row starts with no count and no percentage.
constexpr Baowuhang kBaowubiao[] = {
    {0, "生命宝物", 10, "每个宝物最终生命值+10\n可无限叠加\n当前加成{0}"},
    {1, "法力宝物", 10, "每个宝物最终法力值+10\n可无限叠加\n当前加成{0}"},
    {2, "攻击宝物", 1, "每个宝物最终攻击力+1\n可无限叠加\n当前加成{0}"},
    {3, "法术宝物", 1, "每个宝物最终法术强度+1\n可无限叠加\n当前加成{0}"},
    {4, "强化宝物", 1, "每个宝物少量增加技能效果\n可无限叠加\n当前加成{0}%"},
    {5, "金币宝物", 0, "每个宝物少量提高游戏中获得的金币数量\n可无限叠加,效果逐渐衰减\n当前加成{0}%"},
    {6, "经验宝物", 0, "每个宝物少量提高游戏中获得的经验数量\n可无限叠加,效果逐渐衰减\n当前加成{0}%"},
    {7, "抗性宝物", 1, "每个宝物最终法术抗性+1\n可无限叠加\n当前加成{0}"},
    {8, "防御宝物", 1, "每个宝物最终防御+1\n可无限叠加\n当前加成{0}"},
    {9, "弱点宝物", 0, "每个宝物少量提升对存在弱点的敌人造成的伤害\n上限6000"},
    {10, "刷新宝物", 1, "每个宝物增加1次技能刷新次数\n可无限叠加\n当前加成{0}"},
    {11, "净化宝物", 0,
     "每个宝物少量提升[净化技能]对[不死]敌人造成的伤害\n持有50个以上时,[净化技能]额外减少1层[不死]"
     "\n上限6000"},
    {12, "技能宝物", 1, "每个宝物开始游戏时增加1技能点\n当前加成{0}"},
    {13, "成长宝物", 0, "每个宝物少量增加属性成长率\n可无限叠加,效果逐渐衰减\n当前加成{0}%"},
    {14, "能源宝物", 1, "每个宝物增加所有家园建筑1能量上限\n可无限叠加\n当前加成{0}"},
    {15, "矿石宝物", 1, "每个宝物增加采矿场建筑1采集上限\n(每1000为100%采集进度)\n可无限叠加\n当前加成{0}"},
    {16, "种植宝物", 1, "每个宝物增加农田建筑1采集上限\n(每1000为100%采集进度)\n可无限叠加\n当前加成{0}"},
};

}  // namespace

void Zengyi::Awake() {
    Chushihuabaowuzidian();
}

void Zengyi::Chushihuabaowuzidian() {
    engine::OrderedMap<int32_t, Baowuzidian> zidian;
    for (const Baowuhang& hang : kBaowubiao) {
        zidian.Set(hang.Id, Baowuzidian(hang.Id, 0, hang.Name, hang.Miaoshu, hang.Shuzhi, 0.0f));
    }
    baowuzidian = std::move(zidian);
}

void Zengyi::Baowuliebiaojiancha(int32_t id, int64_t index) {
    for (Baowuliebiao& baowu : baowulist) {
        if (baowu.Id == id) {
            // Counts are not capped, but they must not overflow either.
            baowu.Shuliang = Baohejisuan::Jia(baowu.Shuliang, index);
            return;
        }
    }
    baowulist.emplace_back(id, index);
}

void Zengyi::Chongzhizengyi(int32_t xunlianchangshuliang) {
    jingyanhuoqulv = 1.0f;
    wupinzengjialv = 1.0f;
    wupinhuoqulv = 1.0f;
    goldhuoqulv = 1.0f;
    shuxingchengzhanglv = 1.0f;
    jingyanhuoqulv += 0.03f * static_cast<float>(xunlianchangshuliang);
}

void Zengyi::Zairucundang(const std::vector<Baowuliebiao>& cunchubaowu,
                          const std::vector<Tongguanjilu>& cunchutongguan) {
    // Copy first: the stored lists may be these very lists.
    std::vector<Baowuliebiao> baowu = cunchubaowu;
    std::vector<Tongguanjilu> tongguan = cunchutongguan;
    baowulist.clear();
    tongguanlist = std::move(tongguan);
    for (const Baowuliebiao& entry : baowu) Baowuliebiaojiancha(entry.Id, entry.Shuliang);
}

int64_t Zengyi::Baowushuliang(int32_t id) const {
    for (const Baowuliebiao& baowu : baowulist) {
        if (baowu.Id == id) return baowu.Shuliang;
    }
    return 0;
}

std::optional<Baowuzidian> Zengyi::Huoqubaowu(int32_t id) const {
    const Baowuzidian* row = baowuzidian.Find(id);
    if (row == nullptr) {
        engine::Log::Warning("Zengyi: no treasure of id " + std::to_string(id));
        return std::nullopt;
    }
    return row->Fuzhi();
}
