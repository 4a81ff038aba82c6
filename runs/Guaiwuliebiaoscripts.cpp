#include "runs/Guaiwuliebiaoscripts.h"

#include "core/GameData.h"
#include "core/Save.h"
#include "runs/Guaiwubiao.h"

void Guaiwuliebiaoscripts::Awake() {
    Chushihuadiren();
}

void Guaiwuliebiaoscripts::Chushihuadiren() {
    Chongxiezidian();
    zhongzuzidian = Guaiwubiao::Jianlizhongzuzidian();
}

void Guaiwuliebiaoscripts::Chongxiezidian() {
    guaiwuzidian.Clear();
    guaiwuzidian = Guaiwubiao::Jianliguaiwuzidian();
}

void Guaiwuliebiaoscripts::Jianchacundang() {
    GameData& data = Save::Dangqiancundang();
    for (const auto& [id, hang] : guaiwuzidian) {
        if (Cundangjilu(data, id) == nullptr) data.Difanglist.push_back(hang.Fuzhi());
    }
}

Guaiwushuxing* Guaiwuliebiaoscripts::Cundangjilu(GameData& data, int32_t id) {
    for (Guaiwushuxing& jilu : data.Difanglist) {
        if (jilu.Id == id) return &jilu;
    }
    return nullptr;
}

std::vector<int32_t> Guaiwuliebiaoscripts::Shengchengdirenleixing(int32_t /*chouqushuliang*/) {
    return {};
}
