#include "homebase/Huojian.h"

#include <vector>

#include "items/Wupinid.h"

Huojian::Huojian() {
    const std::vector<Xiaohaowu> cang = {Xiaohaowu(Wupinid::Gang, 50),
                                         Xiaohaowu(Wupinid::Gaotangganghuajinshu, 10)};
    gaizaozidian.Set(0, Gaizaolei(0, "燃料仓", "可添加1000燃料,重量150", 0, 1000000, cang, std::nullopt,
                                  std::nullopt, std::nullopt));
    gaizaozidian.Set(1, Gaizaolei(1, "货仓", "可承载1000重量的物品,重量150", 0, 1000000, cang, std::nullopt,
                                  std::nullopt, std::nullopt));
    gaizaozidian.Set(2, Gaizaolei(2, "基础配件", "火箭的各种基础配件,安装后才能启用", 0, 1,
                                  std::vector<Xiaohaowu>{Xiaohaowu(Wupinid::Zhongxingjixie, 10)},
                                  std::nullopt, std::nullopt, std::nullopt));
    gaizaozidian.Set(3, Gaizaolei(3, "降落仓", "允许前往新的星球后降落,安装后才能前往新星球,并且会消耗", 0, 1,
                                  std::vector<Xiaohaowu>{Xiaohaowu(Wupinid::Zhongxingjixie, 2)}, std::nullopt,
                                  std::nullopt, std::nullopt));
}
