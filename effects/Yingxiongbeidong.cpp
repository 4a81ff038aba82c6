#include "effects/Yingxiongbeidong.h"

#include "core/Shuxing.h"
#include "skills/Jineng.h"
#include "skills/Jinengid.h"

namespace Yingxiongbeidong {

namespace {

// ---- Learn-time grants: learnt, raised and taken back. ----

void Xuexi(Beidongzhixing& c) {
    switch (c.jineng.Id) {
        default:
            break;
    }
}

// ---- Fight start, rounds, actions and fight end. ----

void Zhandoukaishi(Beidongzhixing& c) {
    switch (c.jineng.Id) {
        default:
            break;
    }
}

void Huihekaishi(Beidongzhixing& c) {
    switch (c.jineng.Id) {
        default:
            break;
    }
}

void Xingdongjieshu(Beidongzhixing& c) {
    switch (c.jineng.Id) {
        default:
            break;
    }
}

void Zhandoujieshu(Beidongzhixing& c) {
    switch (c.jineng.Id) {
        default:
            break;
    }
}

// ---- Attacks, skill hits, damage taken, heals and kills. ----

void Gongji(Beidongzhixing& c) {
    switch (c.jineng.Id) {
        default:
            break;
    }
}

void Jinengxiaoguo(Beidongzhixing& c) {
    switch (c.jineng.Id) {
        default:
            break;
    }
}

void Shoudaoshanghai(Beidongzhixing& c) {
    switch (c.jineng.Id) {
        default:
            break;
    }
}

void Zhiliao(Beidongzhixing& c) {
    switch (c.jineng.Id) {
        default:
            break;
    }
}

void Jisha(Beidongzhixing& c) {
    switch (c.jineng.Id) {
        default:
            break;
    }
}

}  // namespace

void Zhixing(Beidongzhixing& c) {
    switch (c.chufa) {
        case Chufa::Xuexijineng:
        case Chufa::Shengjijineng:
            return Xuexi(c);
        case Chufa::Zhandoukaishi:
            return Zhandoukaishi(c);
        case Chufa::Huihekaishi:
            return Huihekaishi(c);
        case Chufa::Xingdongjieshu:
            return Xingdongjieshu(c);
        case Chufa::Zhandoujieshu:
            return Zhandoujieshu(c);
        case Chufa::Gongji:
            return Gongji(c);
        case Chufa::Jinengxiaoguo:
            return Jinengxiaoguo(c);
        case Chufa::Shoudaoshanghai:
            return Shoudaoshanghai(c);
        case Chufa::Zhiliao:
            return Zhiliao(c);
        case Chufa::Jisha:
            return Jisha(c);
        default:
            return;
    }
}

}  // namespace Yingxiongbeidong
