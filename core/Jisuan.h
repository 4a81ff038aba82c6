#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Gongjimubiao.h"
#include "core/Shanghaileixing.h"
#include "core/shuxingleixing.h"
#include "engine/Manager.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"

class Shuxing;
namespace engine {
class Text;
}

// Target choice for every action in a fight, the counters of the run in progress and
// the Chinese names of targeting rules, damage types and attribute kinds.
class Jisuan : public engine::Manager<Jisuan> {
public:
    static constexpr const char* HostName = "GameManager";
    static constexpr int32_t kJishushangxian = 100000000;

    Jisuan();

    // The current floor of the run, within [0, 100000000].
    int32_t floor() const { return _floor; }
    void Setfloor(int32_t value);
    // The current battle round, within [0, 100000000].
    int32_t huiheshu() const { return _huiheshu; }
    void Sethuiheshu(int32_t value);

    // Kept only for the run snapshot.
    int32_t xinquyufloor = 0;
    int32_t xinquyushangxian = 0;
    // The endless stage; 0 outside endless mode.
    int32_t wujinjieduan = 0;
    // Battle-screen labels of the round and the floor; others write them.
    engine::Ref<engine::Text> huihe;
    engine::Ref<engine::Text> cengshu;

    engine::OrderedMap<Gongjimubiao, std::string> Gongjimubiaozidian;
    engine::OrderedMap<Shanghaileixing, std::string> Shanghaileixingzidian;
    engine::OrderedMap<shuxingleixing, std::string> Shuxingleixingzidian;

    // The targets of an action of `jichu` under the rule list (nullptr: the front row
    // of the other side). Always a new list; the rule list is never changed.
    std::vector<std::shared_ptr<Shuxing>> Xuandingmubiao(const std::shared_ptr<Shuxing>& jichu,
                                                         const std::vector<Gongjimubiao>* kegongjimubiao);
    std::vector<std::shared_ptr<Shuxing>> Xuandingmubiao(const std::shared_ptr<Shuxing>& jichu,
                                                         const std::vector<Gongjimubiao>& kegongjimubiao) {
        return Xuandingmubiao(jichu, &kegongjimubiao);
    }

    // Adds to `attacked` (kept in first-insertion order, no repeats) every unit of
    // `list` standing in row `zhanwei`; true when at least one matched.
    static bool TianjiaZhanweiMuBiao(const std::vector<std::shared_ptr<Shuxing>>& list,
                                     std::vector<std::shared_ptr<Shuxing>>& attacked, int32_t zhanwei);

    // Display names; a value without an entry logs a warning and reads "". Lifesteal
    // has no entry in its table and reads "吸血".
    std::string Gongjimubiaomingcheng(Gongjimubiao mubiao) const;
    std::string Shanghaileixingmingcheng(Shanghaileixing leixing) const;
    std::string Shuxingleixingmingcheng(shuxingleixing leixing) const;

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

private:
    int32_t _floor = 0;
    int32_t _huiheshu = 0;
};
