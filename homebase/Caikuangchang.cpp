#include "homebase/Caikuangchang.h"

#include <vector>

#include "items/Wupinid.h"
#include "runs/Shijieleixing.h"

Caikuangchang::Caikuangchang() {
    using W = Shijieleixing;
    const std::vector<Xiaohaowu> tieding = {Xiaohaowu(Wupinid::Tieding, 200)};
    gaizaozidian.Set(
        0, Gaizaolei(0, "液体开采", "为矿机添加液体管道\n可开采液体资源", 0, 1, tieding, std::nullopt,
                     std::nullopt, std::vector<W>{W::Yuanshishijie, W::Chihunxing, W::Guanghuixing}));
    gaizaozidian.Set(1, Gaizaolei(1, "气体开采", "为矿机添加气体管道\n可开采气体资源", 0, 1, tieding,
                                  std::nullopt, std::nullopt, std::vector<W>{W::Chihunxing}));
}
