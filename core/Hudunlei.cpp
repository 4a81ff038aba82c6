/*
 * Builds a shield from its amounts, rules and callbacks; Bianhao stays 0, which marks it as not
 * yet numbered.
 */
#include "core/Hudunlei.h"

#include <utility>

Hudunlei::Hudunlei(int64_t shuzhi, int32_t time, bool xuhuanhudun, ::Hudunchixu chixu, Weituo tianjiaweituo,
                   Weituo yichuweituo, Weituo jipoWeituo)
    : Shuzhi(shuzhi),
      Time(time),
      Xuhuanhudun(xuhuanhudun),
      Chixu(chixu),
      Tianjiaweituo(std::move(tianjiaweituo)),
      Yichuweituo(std::move(yichuweituo)),
      JipoWeituo(std::move(jipoWeituo)) {}
