#include "homebase/Jiayuan.h"

#include <string>
#include <utility>
#include <vector>

#include "homebase/Jianzhubiao.h"
#include "runs/Shijieleixing.h"

Jiayuan::Jiayuan() : jianzhuzidian(Jianzhubiao::Jianli()) {}

Kongdi Jiayuan::Zhuanhuankongdi(const KongdiData& jiu) const {
    const Kongdi* hang = jianzhuzidian.Find(jiu.Id);
    std::string name = hang != nullptr ? hang->Name : std::string();
    std::string miaoshu = hang != nullptr ? hang->Miaoshu : std::string();
    return Kongdi(jiu.Id, jiu.Level, jiu.Shiyongzhong, jiu.Jindu, jiu.Jindushangxian, jiu.Teshuzhi1, 0, 0, 0,
                  jiu.Shiyongid, std::move(name), std::move(miaoshu), false, std::nullopt,
                  std::vector<Shijieleixing>{Shijieleixing::Tongyong}, std::nullopt, Kongdidengjishangxian,
                  true);
}
