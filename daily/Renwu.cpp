/*
 * Builds and deep-copies a task, so that two tasks never share one skill record.
 */
#include "daily/Renwu.h"

// An absent reward list becomes an empty one, so readers can loop without a test. The type is
// written ::Jineng because the member of that name hides the class.
Renwu::Renwu(Meirirenwuleixing leixing, std::string name, bool yijiesuo, bool yiwancheng, bool yilingqu,
             int32_t huoyuedu, std::optional<std::vector<Wupinziyuan>> jianglilist, int64_t dangqianjindu,
             int64_t jindushangxian, std::unique_ptr<::Jineng> jineng, bool zuidadengji)
    : Leixing(leixing),
      Name(std::move(name)),
      Yijiesuo(yijiesuo),
      Yiwancheng(yiwancheng),
      Yilingqu(yilingqu),
      Huoyuedu(huoyuedu),
      Jianglilist(jianglilist ? std::move(*jianglilist) : std::vector<Wupinziyuan>{}),
      Dangqianjindu(dangqianjindu),
      Jindushangxian(jindushangxian),
      Jineng(std::move(jineng)),
      Zuidadengji(zuidadengji) {}

// Written out since a unique_ptr member cannot be copied; no skill stays no skill.
Renwu::Renwu(const Renwu& other)
    : Leixing(other.Leixing),
      Name(other.Name),
      Yijiesuo(other.Yijiesuo),
      Yiwancheng(other.Yiwancheng),
      Yilingqu(other.Yilingqu),
      Huoyuedu(other.Huoyuedu),
      Jianglilist(other.Jianglilist),
      Dangqianjindu(other.Dangqianjindu),
      Jindushangxian(other.Jindushangxian),
      Jineng(other.Jineng ? std::make_unique<::Jineng>(other.Jineng->Fuzhi()) : nullptr),
      Zuidadengji(other.Zuidadengji) {}

Renwu& Renwu::operator=(const Renwu& other) {
    // The temporary selects the move assignment, so this does not recurse.
    if (this != &other) *this = Renwu(other);
    return *this;
}
