#include "battle/Shikongjineng.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/Shijiancaokong.h"
#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/Fanhuishuju.h"
#include "core/Playershuxing.h"
#include "core/Renwuid.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "core/shuxingleixing.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Random.h"
#include "skills/Jineng.h"
#include "skills/Jinenganniu.h"
#include "skills/Jinengid.h"

namespace Shikongjineng {

namespace {

using Shifang = Zhudongjineng::Shifang;
using Danwei = std::shared_ptr<Shuxing>;
using Jieguo = std::optional<Fanhuishuju>;
using Ci = std::vector<Fanhuishuju>;
using S = Shanghaileixing;

// ---- Space and time. ----

// Life loss of a fraction of what the target has left, from the caster, past its shields.
void Liushi(const Shifang& s, Shuxing& mubiao, float f) {
    mubiao.Zaochengshanghai(Shifang::Bei(f, mubiao.DQHP()), Shanghaileixing::Shengmingliushi, s.jichu);
}

// 空间传送: a boss keeps its place and loses half its life; anything else is gone at once,
// with its death abilities silent, so nothing brings it back. Its killer still answers
// the kill, and it still drops its loot.
void Kongjianchuansong(const Shifang& s) {
    const bool bosszhan = Zhandou::Instance()->bosszhan;
    s.Meigemubiao([&s, bosszhan](Shuxing& m) {
        if (bosszhan)
            Liushi(s, m, 0.5f);
        else
            m.Siwang(s.jichu, false);
    });
}

// ---- Frost, thunder, cards and scythes. ----

// The stacks of the first status of an id that is not on its way out; 0 without one.
int64_t Youxiaoceng(const Shuxing& u, int32_t id) {
    for (const std::shared_ptr<Zhuangtai>& z : u.Zhuangtailist)
        if (z != nullptr && z->Id == id && !z->Qingchu) return z->Mag;
    return 0;
}

bool Hongse(int32_t huase) {
    return huase == Zhuangtaiid::Hongtao || huase == Zhuangtaiid::Fangkuai;
}
bool Heise(int32_t huase) {
    return huase == Zhuangtaiid::Heitao || huase == Zhuangtaiid::Meihua;
}

// 冻结术: one draw at every hit decides both the doubled hit and the freeze, so the two
// come together or not at all. The freeze is put on directly: no control roll, so the
// target's control resistance plays no part.
void Dongjie(Shifang& s) {
    const int64_t v = s.Suan({25, 60, 0.8f});
    s.Duocigongji([&s, v](const Danwei& m) -> Jieguo {
        const float c = static_cast<float>(Youxiaoceng(*m, Zhuangtaiid::Hanshuang));
        const float gailv = c / (c + 5.0f) * 0.6f + 0.1f;
        const bool zhong = engine::Random::Value() < gailv;
        Fanhuishuju r = s.Daji(*m, zhong ? Baohejisuan::Cheng(v, 2) : v, S::Bing);
        if (zhong) s.Huihe(*m, Zhuangtaiid::Bingdong, 0, 2);
        return r;
    });
}

// 霜月落华: the last 寒霜 and 冻伤 still held multiply and add to the hit; then both are
// spent, every one of them.
void Shuangyue(Shifang& s) {
    const int64_t v = s.Suan({0, 0, 0.7f});
    s.Duocigongji([&s, v](const Danwei& m) -> Jieguo {
        int64_t x = 1, dong = 0;
        for (const std::shared_ptr<Zhuangtai>& z : m->Zhuangtailist) {
            if (z == nullptr || z->Qingchu) continue;
            if (z->Id == Zhuangtaiid::Hanshuang) x = Baohejisuan::Jia(1, z->Mag);
            if (z->Id == Zhuangtaiid::Dongshang) dong = z->Mag;
        }
        Fanhuishuju r = s.Daji(*m, Baohejisuan::Cheng(x, Baohejisuan::Jia(dong, v)), S::Bing);
        // A snapshot: what the hit set off may have changed the list.
        const std::vector<std::shared_ptr<Zhuangtai>> liebiao = m->Zhuangtailist;
        for (const std::shared_ptr<Zhuangtai>& z : liebiao) {
            if (z == nullptr || z->Qingchu) continue;
            if (z->Id != Zhuangtaiid::Hanshuang && z->Id != Zhuangtaiid::Dongshang) continue;
            z->Mag = 0;
            z->Qingchu = true;
        }
        m->Yichubuff();
        return r;
    });
}

// 落雪 weakens with every cast in a fight, five steps at most; the counter lives on the
// caster's copy of the skill and a won fight resets it.
void Luoxue(Shifang& s) {
    ::Jineng& k = *s.jineng;
    const int64_t jian = Baohejisuan::Cheng(s.Suan({10, 20, 0.25f}), k.Jieduan);
    s.Meiciji(std::max<int64_t>(Baohejisuan::Jia(s.Suan({50, 100, 1.5f}), Baohejisuan::Cheng(jian, -1)), 0),
              S::Bing);
    if (k.Jieduan <= 4) k.Jieduan = k.Jieduan + 1;
}

// 雪晶化法术, once per fight: the caster gains 冰之印 at every hit it lands.
void Xuejinghua(Shifang& s) {
    ::Jineng& k = *s.jineng;
    if (k.Zhudongxishu1 != 0) return s.Weixingdong("当前技能无法使用");
    s.Meiciji(s.Suan({35, 60, 1.0f}), S::Bing, [&s](Shuxing&, Ci&) {
        const int64_t b = s.Suan({0, 0, 0.25f});
        if (b > 0) s.Cengshu(*s.jichu, Zhuangtaiid::Bingzhiyin, b);
    });
    k.Zhudongxishu1 = 1;
}

// 雷暴 grows with the 引雷 on the target and leaves it in place.
void Leibao(Shifang& s) {
    const int64_t v = s.Suan({30, 30, 0.8f});
    s.Duocigongji([&s, v](const Danwei& m) -> Jieguo {
        const float c = static_cast<float>(Youxiaoceng(*m, Zhuangtaiid::Yinlei));
        return s.Daji(*m, Shifang::Zhi((1.0f + 0.5f * c) * static_cast<float>(v)), S::Leidian);
    });
}

// 魔法牌 with a red suit: every other active skill cooling down waits one round less, only
// the first of several copies of one id.
void Kapaijianshao(Shifang& s) {
    Shuxing& u = *s.jichu;
    std::vector<int32_t> yichuli;
    const std::vector<std::shared_ptr<::Jineng>> liebiao = u.Zhudongjinenglist;
    for (const std::shared_ptr<::Jineng>& j : liebiao) {
        if (j == nullptr || j == s.jineng || j->DQcd < 1) continue;
        if (std::find(yichuli.begin(), yichuli.end(), j->Id) != yichuli.end()) continue;
        yichuli.push_back(j->Id);
        j->DQcd = std::max(j->DQcd - 1, 0);
    }
    if (const std::shared_ptr<Playershuxing> bangding = u.Wanjiazhushuxing.lock())
        for (const std::shared_ptr<Jinenganniu>& anniu : bangding->anniuobjlist)
            if (anniu != nullptr) anniu->UIgengxin();
}

// The card skills read the caster's suit once, when cast.
void Kapai(Shifang& s) {
    const int32_t huase = s.jichu->Dangqianhuase();
    const int64_t v = s.Suan({15, 30, 0.4f});
    switch (s.jineng->Id) {
        case Jinengid::Baopopai:  // 爆破牌
            return s.Meiciji(v, S::Fashu, [&s, v, huase](Shuxing& m, Ci& ci) {
                if (!Hongse(huase)) return;
                ci.push_back(s.Daji(m, v, S::Huo));
                ci.push_back(s.Daji(m, v, S::Fashu));
            });
        case Jinengid::Anyingpai:  // 暗影牌
            return s.Meiciji(Heise(huase) ? Baohejisuan::Cheng(v, 6) : v, S::Heian);
        default:  // 魔法牌
            s.Meiciji(v, S::Fashu);
            if (Hongse(huase)) Kapaijianshao(s);
            return;
    }
}

// 夺命之镰 cuts deeper the more of its hit points the target has lost.
void Duoming(Shifang& s) {
    const int64_t j = s.Suan({25, 100, 1.0f, true});
    s.Duocigongji([&s, j](const Danwei& m) -> Jieguo {
        const float hp = static_cast<float>(m->HP());
        const float que = static_cast<float>(Baohejisuan::Jia(m->HP(), Baohejisuan::Cheng(m->DQHP(), -1)));
        const float f = hp > 0.0f ? 1.0f + que / hp : 1.0f;
        return s.Daji(*m, Shifang::Zhi(f * static_cast<float>(j)), S::Wuli, 0.3f);
    });
}

// 噬魂之镰 moves a twentieth of the target's stored amplification and of its current
// reduction to the caster at every hit.
void Shihun(Shifang& s) {
    s.Meiciji(s.Suan({20, 60, 0.9f, true}), S::Heian, [&s](Shuxing& m, Ci&) {
        Shuxing& u = *s.jichu;
        const float z = 0.05f * m.Zengshang;
        if (z > 0.0f) {
            s.Tisheng(m, shuxingleixing::Zengshang, 0, -z);
            s.Tisheng(u, shuxingleixing::Zengshang, 0, z);
        }
        const float j = 0.05f * m.DQjianshang();
        if (j > 0.0f) {
            s.Jiangdi(m, shuxingleixing::Jianshang, 0, j);
            s.Tisheng(u, shuxingleixing::Jianshang, 0, j);
        }
    });
}

}  // namespace

bool Fenpai(Shifang& s) {
    switch (s.jineng->Id) {
        // Space and time.
        case Jinengid::Kongjianchuansong:  // 空间传送
            Kongjianchuansong(s);
            return true;
        case Jinengid::Bufenchuansong: {  // 部分传送: a fifth of what is left in a boss fight, else half
            const float f = Zhandou::Instance()->bosszhan ? 0.2f : 0.5f;
            s.Meigemubiao([&s, f](Shuxing& m) { Liushi(s, m, f); });
            return true;
        }
        case Jinengid::Shijiancaokong:  // 时间操控
            Shijiancaokong::Dakai(s);
            return true;
        // Frost, thunder, cards and scythes.
        case Jinengid::Shuangdongfaqiu: {  // 霜冻法球
            const int64_t v = s.Suan({10, 20, 0.3f});
            s.Meiciji(v, S::Bing, [&s, v](Shuxing& m, Ci&) {
                s.Cengshu(m, Zhuangtaiid::Dongshang, v);
                s.Cengshu(m, Zhuangtaiid::Hanshuang, 1);
            });
            return true;
        }
        case Jinengid::Dongjieshu:  // 冻结术
            Dongjie(s);
            return true;
        case Jinengid::Shuangyueluohua:  // 霜月落华
            Shuangyue(s);
            return true;
        case Jinengid::Hanshuangzhihua:  // 寒霜之花
            s.Meici([&s](Shuxing& m) { s.Cengshu(m, Zhuangtaiid::Hanshuang, 4); });
            return true;
        case Jinengid::Luoxue:  // 落雪
            Luoxue(s);
            return true;
        case Jinengid::Xuejinghuafashu:  // 雪晶化法术
            Xuejinghua(s);
            return true;
        case Jinengid::Bingciqiangwei:  // 冰刺蔷薇: 0 to 3 more hits, drawn once per cast
            s.gongjicishu = Baohejisuan::Int32(Baohejisuan::Jia(s.gongjicishu, engine::Random::Range(0, 4)));
            s.Meiciji(s.Suan({5, 10, 0.2f}), S::Bing);
            return true;
        case Jinengid::Leitingchuanci:  // 雷霆穿刺
            s.Meiciji(s.Suan({20, 10, 1.0f, true}), S::Leidian,
                      [&s](Shuxing& m, Ci&) { s.Cengshu(m, Zhuangtaiid::Yinlei, 1); });
            return true;
        case Jinengid::Leidianhuti: {  // 雷电护体: the status itself shields and strikes back
            const int64_t mag = s.Gongshi(Baohejisuan::Jia(Baohejisuan::Cheng(5, s.jinengdengji), 25),
                                          Shifang::Bei(0.2f, s.Shiyingjiacheng()));
            s.Meici([&s, mag](Shuxing& m) {
                s.Tianjiabuff(m, {.id = Zhuangtaiid::Leidianhuti, .mag = mag, .time = 1, .chixu = false});
            });
            return true;
        }
        case Jinengid::Leibao:  // 雷暴
            Leibao(s);
            return true;
        case Jinengid::Jifengtuxi:  // 疾风突袭
            s.Meiciji(s.Suan({10, 10, 0.5f, true}), S::Wuli);
            return true;
        case Jinengid::Chouqukapai:  // 抽取卡牌: a card drawn by hand restarts the count to the next
            s.jichu->Chouhuase();
            if (s.jichu->Id == Renwuid::Huanqi) s.jichu->jieduanBuqingchu = 0;
            return true;
        case Jinengid::Baopopai:   // 爆破牌
        case Jinengid::Anyingpai:  // 暗影牌
        case Jinengid::Mofapai:    // 魔法牌
            Kapai(s);
            return true;
        case Jinengid::Duomingzhilian:  // 夺命之镰
            Duoming(s);
            return true;
        case Jinengid::Xingshi:  // 星蚀
            s.Meici([&s](Shuxing& m) {
                s.Tianjiabuff(m, {.id = Zhuangtaiid::Xingshi, .time = 3, .chixu = false});
            });
            return true;
        case Jinengid::Shihunzhilian:  // 噬魂之镰
            Shihun(s);
            return true;
        default:
            return false;
    }
}

}  // namespace Shikongjineng
