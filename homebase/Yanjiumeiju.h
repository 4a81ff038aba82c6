/*
 * Numbers the technologies; the kind is the key that joins a catalogue row, a slot entry and an
 * effect in Yanjiukeji, and its values need not follow the catalogue's order.
 */
#pragma once
#include <cstdint>

// Technology kinds of the laboratory; Moren and Wu have no row.
enum class Yanjiumeiju : int32_t {
    Moren = 0,
    Wu = 1,
    Huojian = 2,
    Wujin = 3,
    Zhuangbeishangxian = 4,
    Chuanshuozhuangbei = 5,
    Meirirenwu = 6,
    Meirirenwulibao = 7,
    Meirirenwujineng = 8,
    Teshushangdian = 9,
    Teshushangdianwupinshuliang = 10,
    Teshushangdianshuaxinshijian = 11,
    Yijianshengji = 12,
    Yuanshixing = 13,
    Chihunxing = 14,
    Shuangqixing = 15,
    Duzhangxing = 16,
    Leitingxing = 17,
    Anyingxing = 18,
    Guanghuixing = 19,
    Xujingxing = 20,
    Jiayuanyijianshouhuo = 21,
    Yijieliaoli = 22,
};
