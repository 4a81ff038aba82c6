// The slot screens and the creation of a new slot: filled next.
#include "core/Save.h"

void Save::Xinjianduocundang() {}
void Save::Xianshicundangxinxi(int32_t /*cundangwei*/) {}
void Save::CundangChongmingming(int32_t /*cundangwei*/, engine::InputField* /*shurukuang*/) {}
void Save::Dianjixinjian(int32_t /*cundangwei*/) {}
void Save::Shezhixingqiu(int32_t /*index*/) {}
void Save::Chuangjianxincundang(int32_t /*cundangwei*/, Shijieleixing /*shijieleixing*/) {}
void Save::Huoquxinshuju(Shijieleixing /*shijieleixing*/, GameData& /*cundang*/) {}
