#pragma once
#include <cstdint>
#include <functional>

#include "core/Hudunchixu.h"
#include "engine/Json.h"

class Shuxing;

// One shield on a unit. The three callbacks are bound by the code that adds the shield
// and are not saved: a shield read back from a save has none.
class Hudunlei {
public:
    using Weituo = std::function<void(Shuxing&)>;

    int64_t Shuzhi = 0;  // remaining amount
    int32_t Time = 0;    // remaining turns; also the spending order, lowest first
    bool Xuhuanhudun = false;
    ::Hudunchixu Chixu = ::Hudunchixu::Wu;
    Weituo Tianjiaweituo;  // when the shield is added
    Weituo Yichuweituo;    // when the shield is removed
    Weituo JipoWeituo;     // when damage breaks the shield
    // Which shield this is on its unit, so a walk over the list can find it again after a
    // callback changed the list. Not saved: the unit numbers unnumbered shields on use.
    uint64_t Bianhao = 0;
    // Damage has broken this shield and its break callback has run; it leaves the list at
    // the end of that damage step. Not saved.
    bool Yijipo = false;

    Hudunlei() = default;
    Hudunlei(int64_t shuzhi, int32_t time, bool xuhuanhudun, ::Hudunchixu chixu, Weituo tianjiaweituo = {},
             Weituo yichuweituo = {}, Weituo jipoWeituo = {});

    ENGINE_JSON(Shuzhi, Time, Xuhuanhudun, Chixu)
};
