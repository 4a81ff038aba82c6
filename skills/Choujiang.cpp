#include "skills/Choujiang.h"

#include <string>

#include "engine/Log.h"
#include "skills/Jinengbiao.h"

void Choujiang::Awake() {
    quanjineng = Jinengbiao::Jianli();
}

const Jineng* Choujiang::Chazhaojineng(int32_t id) const {
    const Jineng* row = quanjineng.Find(id);
    if (row == nullptr) engine::Log::Warning("Choujiang: no skill of id " + std::to_string(id));
    return row;
}

std::optional<Jineng> Choujiang::Huoqujineng(int32_t id) const {
    const Jineng* row = Chazhaojineng(id);
    if (row == nullptr) return std::nullopt;
    return row->Fuzhi();
}
