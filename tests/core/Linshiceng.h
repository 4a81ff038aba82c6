/*
 * Flattens a unit's temporary layer into a list of named numbers, so that a test can compare two
 * states with one equality check and see by name which value differs. The unit's own values come
 * first in a fixed order, followed by six for each element record in yuansulist order. Two lists
 * therefore match only if the element records also agree in number, kind and order.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/Shuxing.h"

// Every temporary value of a unit, element records included, by name. The temporary
// layer is not saved, so comparing JSON texts alone would miss it.
inline std::vector<std::pair<std::string, double>> Linshiceng(const Shuxing& u) {
    // Everything is held as double so that integers and fractions share one list. Integers are
    // exact up to 2^53; beyond that, neighbouring values could compare equal. A temporary value
    // added to Shuxing must be added here too, or comparisons will not notice it.
    std::vector<std::pair<std::string, double>> out = {
        {"LinshiHP", static_cast<double>(u.LinshiHP())},
        {"LinshiMP", static_cast<double>(u.LinshiMP())},
        {"LinshiATK", static_cast<double>(u.LinshiATK())},
        {"LinshiMAG", static_cast<double>(u.LinshiMAG())},
        {"LinshiDEF", static_cast<double>(u.LinshiDEF())},
        {"LinshiRES", static_cast<double>(u.LinshiRES())},
        {"LinshiHPH", static_cast<double>(u.LinshiHPH())},
        {"LinshiMPH", static_cast<double>(u.LinshiMPH())},
        {"LinshiHJCT", static_cast<double>(u.LinshiHJCT())},
        {"LinshiFSCT", static_cast<double>(u.LinshiFSCT())},
        {"LinshiPER", u.LinshiPER()},
        {"LinshiPERQ", u.LinshiPERQ()},
        {"LinshiZengshang", u.LinshiZengshang()},
        {"LinshiZhiliaoxiaoguo", u.LinshiZhiliaoxiaoguo()},
        {"LinshiPershangxian", u.LinshiPershangxian()},
        {"LinshiPerqshangxian", u.LinshiPerqshangxian()},
        {"LinshiCdjianshao", u.LinshiCdjianshao()},
        {"LinshiGongjicishujiacheng", u.LinshiGongjicishujiacheng()},
        {"Linshibaifenbihujiachuantou", u.Linshibaifenbihujiachuantou()},
        {"Linshibaifenbifashuchuantou", u.Linshibaifenbifashuchuantou()},
        {"Linshimingzhonglv", u.Linshimingzhonglv()},
        {"Linshishanbilv", u.Linshishanbilv()},
        {"Linshijinengxiaoguo", u.Linshijinengxiaoguo()},
        {"LinshiKongzhikangxing", u.LinshiKongzhikangxing()},
        {"Linshispeed", static_cast<double>(u.Linshispeed())},
        {"LinshiJinengxishujiacheng", u.LinshiJinengxishujiacheng()},
        {"LinshiGailvjiacheng", u.LinshiGailvjiacheng()},
        {"LinshiTeshuzhijiacheng", static_cast<double>(u.LinshiTeshuzhijiacheng())},
        {"LinshiXixue", u.LinshiXixue()},
    };
    // The element kind's number prefixes each name, as in "[3].LinshiZengshang" for kind 3. This
    // keeps it apart from the unit's own LinshiZengshang and from the same field of other
    // elements.
    for (const Shuxingyuansu& y : u.yuansulist) {
        const std::string e = "[" + std::to_string(static_cast<int>(y.Shanghaileixing)) + "].";
        out.emplace_back(e + "LinshiKangxing", static_cast<double>(y.LinshiKangxing()));
        out.emplace_back(e + "LinshiJianshang", y.LinshiJianshang());
        out.emplace_back(e + "LinshiZengshang", y.LinshiZengshang());
        out.emplace_back(e + "LinshiCT", static_cast<double>(y.LinshiCT()));
        out.emplace_back(e + "LinshiBFBCT", y.LinshiBFBCT());
        out.emplace_back(e + "LinshiShanghai", static_cast<double>(y.LinshiShanghai()));
    }
    return out;
}
