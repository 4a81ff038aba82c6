#include "skills/SkillClass.h"

#include <string>

#include "core/GameData.h"
#include "core/Jisuan.h"
#include "core/Save.h"
#include "runs/Duorenzhandou.h"
#include "skills/Jineng.h"

std::string SkillClass::Jinengbiaoqianxianshi(const Jineng& jineng) {
    std::string line;
    const bool beidong = jineng.Beidong == Jinengzhudongbeidong::Beidong;
    // Targets only matter when several units may stand on a side: a fight of several
    // units on now or possible in this run, or the slot asks for them always.
    const Duorenzhandou* duoren = Duorenzhandou::Instance();
    const bool duorenzhan = (duoren != nullptr && (duoren->Duorenzhan || duoren->Cunzaiduorenzhan)) ||
                            Save::Dangqiancundang().Xianshiduorenzhanbiaoqian;
    if (duorenzhan && !beidong) {
        line += "目标:";
        const Jisuan* jisuan = Jisuan::Instance();
        for (Gongjimubiao mubiao : jineng.Gongjimubiao) {
            line += "[" + (jisuan != nullptr ? jisuan->Gongjimubiaomingcheng(mubiao) : std::string()) + "]";
        }
        line += "\n";
    }
    if (jineng.Per) line += "[暴击]";
    if (jineng.Gongjixiaoguo) line += "[攻击效果]";
    const std::string lengque = "[冷却" + std::to_string(jineng.Cd) + "回合]";
    if (beidong) {
        line += "[被动技能]";
        if (jineng.Beidongjisuanlengque) line += lengque;
    } else {
        line += lengque;
    }
    if (jineng.Kongzhikeyong) line += "[受控制可用]";
    if (jineng.Dengjishangxian == 1) {
        line += "[不可升级]";
    } else if (jineng.Dengjishangxian != 1000000) {
        line += "[等级上限" + std::to_string(jineng.Dengjishangxian) + "]";
    }
    return line;
}
