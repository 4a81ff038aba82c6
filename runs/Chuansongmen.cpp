/*
 * Recharges a plot's energy through Zengzhang, with level × Meijinengliang as a 64-bit argument.
 */
#include "runs/Chuansongmen.h"

#include "homebase/Kongdi.h"
#include "homebase/Zengzhang.h"

void Chuansongmen::Shijianbiandong(Kongdi& kongdi, int32_t index) {
    kongdi.Nengliang =
        Zengzhang(kongdi.Nengliang, index, 1, static_cast<int64_t>(kongdi.Level) * Meijinengliang);
}
