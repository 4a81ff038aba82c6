#include "battle/Gongjijineng.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Baohejisuan.h"
#include "core/Fanhuishuju.h"
#include "core/Jisuan.h"
#include "core/Player.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "core/shuxingleixing.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Random.h"
#include "skills/Jineng.h"
#include "skills/Jinengid.h"

namespace {

using Shifang = Zhudongjineng::Shifang;
using Danwei = std::shared_ptr<Shuxing>;
using Jieguo = std::optional<Fanhuishuju>;
using Ci = std::vector<Fanhuishuju>;
using S = Shanghaileixing;
using X = shuxingleixing;
using Bh = Baohejisuan;

constexpr const char* kWufa = "当前技能无法使用";

// The caster's stat an amount scales with: attack, spell power, or the adaptive stat
// (spell power when it is at least the attack, else 1.25 × attack).
enum class Ji { Gongji, Fashu, Shiying };

// Gongshi(a·L + b, ⌊k × the stat⌋), the stat read when it is worked out.
struct Liang {
    int64_t a = 0, b = 0;
    float k = 0.0f;
    Ji ji = Ji::Gongji;
};

int64_t Suan(const Shifang& s, const Liang& l) {
    const Shuxing& c = *s.jichu;
    const int64_t x = l.ji == Ji::Gongji ? c.DQATK() : l.ji == Ji::Fashu ? c.DQMAG() : s.Shiyingjiacheng();
    return s.Gongshi(Bh::Jia(Bh::Cheng(l.a, s.jinengdengji), l.b), Shifang::Bei(l.k, x));
}

// f × (a·L + b) and f × k × ATK, each truncated, for the attacks whose factor f grows.
int64_t Beishu(const Shifang& s, float f, int64_t a, int64_t b, float k) {
    const int64_t ji = Bh::Jia(Bh::Cheng(a, s.jinengdengji), b);
    return s.Gongshi(Shifang::Zhi(f * static_cast<float>(ji)),
                     Shifang::Zhi(f * k * static_cast<float>(s.jichu->DQATK())));
}

// A hit at every hit on every target, of a fixed type or of the adaptive type as it
// stands at that hit, with the critical bonus (T + bao) / 100 where given; then, where
// the row names them, stacks of a status on the target (worked out at every hit) and a
// stun for T + 1 turns.
struct Dajihang {
    int32_t id;
    std::optional<S> leixing = {};  // none: the adaptive type
    Liang shang = {};
    std::optional<int64_t> bao = {};
    std::optional<int32_t> zhuangtai = {};
    Liang ceng = {};
    float yun = 0.0f;        // the stun's chance, none at 0
    bool diyihuihe = false;  // only in a fight's first round
};
// clang-format off
constexpr Dajihang kDaji[] = {
    {.id = Jinengid::Zhongji, .shang = {30, 60, 0.8f, Ji::Shiying}, .bao = 20},
    {.id = Jinengid::Chongfeng, .leixing = S::Wuli, .shang = {50, 150, 1.8f}, .yun = 0.3f, .diyihuihe = true},
    {.id = Jinengid::Lianji, .leixing = S::Wuli, .shang = {10, 20, 0.35f, Ji::Shiying}},
    {.id = Jinengid::Cuidubishou, .leixing = S::Wuli, .shang = {15, 30, 0.9f}, .zhuangtai = Zhuangtaiid::Manxingdusu, .ceng = {5, 0, 0.15f}},
    {.id = Jinengid::Baozhajiantou, .leixing = S::Wuli, .shang = {30, 80, 1.0f}, .yun = 0.3f},
    {.id = Jinengid::Yunshishu, .leixing = S::Wuli, .shang = {35, 100, 1.0f, Ji::Fashu}, .yun = 0.5f},
    {.id = Jinengid::Chiyanqiangshu, .leixing = S::Wuli, .shang = {25, 60, 1.1f}, .zhuangtai = Zhuangtaiid::Ronghua, .ceng = {20, 0, 0.15f}},
    {.id = Jinengid::Lianshe, .leixing = S::Wuli, .shang = {10, 20, 0.4f}},
    {.id = Jinengid::Leidiangongji, .leixing = S::Leidian, .shang = {20, 40, 1.0f}},
    {.id = Jinengid::Leitingyiji, .leixing = S::Leidian, .shang = {30, 80, 1.1f}, .zhuangtai = Zhuangtaiid::Dianliao, .ceng = {15, 0, 0.2f}},
};
// clang-format on

void Zhixing(Shifang& s, const Dajihang& h) {
    if (h.diyihuihe && Jisuan::Instance()->huiheshu() != 1) return s.Weixingdong(kWufa);
    const int64_t v = Suan(s, h.shang);
    const float bao = h.bao ? Shifang::Bi(s.Teshuzhi(*h.bao)) : 0.0f;
    const float yun = s.Gailv(h.yun);
    const int64_t yunshi = s.Teshuzhi(1);
    s.Duocigongji([&](const Danwei& m) -> Jieguo {
        Fanhuishuju r = s.Daji(*m, v, h.leixing ? *h.leixing : s.Shiyingshanghai(), bao);
        if (h.zhuangtai) s.Cengshu(*m, *h.zhuangtai, Suan(s, h.ceng));
        if (h.yun > 0.0f) s.Kongzhi(*m, yun, yunshi);
        return r;
    });
}

// 魔术攻击: each hit draws its own type, true damage being the rarest.
void Moshugongji(Shifang& s) {
    const int64_t v = Suan(s, {30, 70, 0.7f, Ji::Shiying});
    const float zhenshi = s.Gailv(0.2f), fashu = s.Gailv(0.6f);
    s.Duocigongji([&](const Danwei& m) -> Jieguo {
        const float u = engine::Random::Value();
        return s.Daji(*m, v, u <= zhenshi ? S::Zhenshi : u <= fashu ? S::Fashu : S::Wuli);
    });
}

// 金钱镖: the gold is paid once, before the hits. It is never less than 1 nor more than
// the run holds, whatever the special-value bonus gives, so the hit counts only gold that
// was really paid and a negative bonus cannot turn the payment into a gain.
void Jinqianbiao(Shifang& s) {
    Player* player = Player::Instance();
    const int64_t gold = player->GOLD();
    if (gold < 1) return s.Weixingdong("没钱了");
    int64_t G = gold < 200 ? 1 : Shifang::Baifen(s.Teshuzhi(1), gold);
    G = std::clamp<int64_t>(std::min(G, s.Teshuzhi(10)), 1, gold);
    player->SetGOLD(gold - G);
    const float g = static_cast<float>(G);
    const int64_t v = s.Gongshi(Bh::Jia(Bh::Cheng(Bh::Cheng(G, 6), s.jinengdengji), 60),
                                Shifang::Bei(0.05f * g + 0.7f, s.Shiyingjiacheng()));
    const float bao = Shifang::Bi(s.Teshuzhi(10)) + Shifang::Bi(s.Teshuzhi(3)) * g;
    s.Duocigongji([&](const Danwei& m) -> Jieguo { return s.Daji(*m, v, S::Wuli, bao); });
}

// 红温: stronger by a fifth per stage reached before the cast; the stage then rises, up
// to 10, and shows on the button until the next fight starts.
void Hongwen(Shifang& s) {
    ::Jineng& k = *s.jineng;
    const float f = 1.0f + static_cast<float>(Bh::Cheng(k.Jieduan, s.Teshuzhi(20))) / 100.0f;
    s.Meiciji(Beishu(s, f, 20, 80, 0.8f), S::Wuli);
    if (k.Jieduan <= 9) ++k.Jieduan;
    Zhudongjineng::Anniuwenben(s.jinenganniu, std::to_string(k.Jieduan), false);
}

// 偷袭: the round is read once. In the first round each hit is doubled, a slower target
// bleeds by how much slower it is, and every target loses armour.
void Touxi(Shifang& s) {
    const bool diyihuihe = Jisuan::Instance()->huiheshu() == 1;
    const int64_t v = Suan(s, {25, 50, 1.0f});
    if (!diyihuihe) return s.Meiciji(v, S::Wuli);
    s.Duocigongji([&s, v](const Danwei& m) -> Jieguo {
        Fanhuishuju r = s.Daji(*m, Bh::Cheng(2, v), S::Wuli);
        const Shuxing& c = *s.jichu;
        if (c.DQspeed() > m->DQspeed()) {
            const float cha = static_cast<float>(Bh::Jia(c.DQspeed(), Bh::Cheng(m->DQspeed(), -1)));
            const float liuxue = static_cast<float>(s.Gongshi(0, Shifang::Bei(0.02f, c.DQATK())));
            s.Cengshu(*m, Zhuangtaiid::Liuxue, Shifang::Zhi(cha * 0.25f * liuxue));
        }
        s.Jiangdi(*m, X::Def, Shifang::Baifen(s.Teshuzhi(10), m->DQDEF()));
        return r;
    });
}

// 冰火剑术: ice when the spell power is the higher, fire otherwise (a tie is fire); the
// mode is chosen once, the stacks follow the stats at every hit.
void Binghuojianshu(Shifang& s) {
    const bool bing = s.jichu->DQATK() < s.jichu->DQMAG();
    const int32_t id = bing ? Zhuangtaiid::Dongshang : Zhuangtaiid::Ranshao;
    const Liang ceng = bing ? Liang{10, 0, 0.25f, Ji::Fashu} : Liang{10, 0, 0.4f, Ji::Gongji};
    s.Meiciji(Suan(s, {20, 60, 0.7f, Ji::Shiying}), bing ? S::Bing : S::Huo,
              [&](Shuxing& m, Ci&) { s.Cengshu(m, id, Suan(s, ceng)); });
}

// 刃刺: the attack raise it grants comes from the attack without the fight's temporary
// changes, so raises do not feed on themselves from cast to cast.
void Renci(Shifang& s) {
    Shuxing& c = *s.jichu;
    const int64_t shang = s.Gongshi(Shifang::Bei(0.15f, c.ATK()), 0), time = s.Teshuzhi(3);
    s.Meiciji(Suan(s, {35, 90, 1.1f}), S::Wuli,
              [&s](Shuxing& m, Ci&) { s.Jiangdi(m, X::Def, s.Gongshi(Bh::Cheng(5, s.jinengdengji), 0)); });
    s.Huihe(c, Zhuangtaiid::Gongjishangsheng, shang, time);
}

// 神枪: once per fight. The round is read at every hit: from round 10 the hit is doubled
// and a share of the target's maximum HP follows as true damage through its shields; before
// that the true-damage step still comes, with 0.
void Shenqiang(Shifang& s) {
    ::Jineng& k = *s.jineng;
    if (k.Zhudongxishu1 != 0) return s.Weixingdong(kWufa);
    const Shuxing& c = *s.jichu;
    const int64_t v =
        s.Gongshi(Bh::Jia(Bh::Cheng(100, s.jinengdengji), 200),
                  Shifang::Zhi(2.4f * static_cast<float>(c.DQATK()) + 1.2f * static_cast<float>(c.DQMAG())));
    s.Duocigongji([&s, v](const Danwei& m) -> Jieguo {
        const bool fanbei = Jisuan::Instance()->huiheshu() > 9;
        Ci ci{s.Daji(*m, fanbei ? Bh::Cheng(2, v) : v, S::Wuli)};
        const int64_t e = fanbei && !m->Mianyibaifenbishanghai ? Shifang::Baifen(s.Teshuzhi(15), m->HP()) : 0;
        ci.push_back(
            m->Zaochengshanghai(e, S::Zhenshi, s.jichu, false, true, 0.0f, 0.0f, s.jineng->Gongjixiaoguo));
        return Shifang::Hebing(ci);
    });
    k.Zhudongxishu1 = 1;
}

}  // namespace

namespace Gongjijineng {

bool Fenpai(Shifang& s) {
    const int32_t id = s.jineng->Id;
    for (const Dajihang& h : kDaji)
        if (h.id == id) {
            Zhixing(s, h);
            return true;
        }

    Shuxing& jichu = *s.jichu;
    switch (id) {
        case Jinengid::Moshugongji:  // 魔术攻击
            Moshugongji(s);
            return true;
        case Jinengid::Jinqianbiao:  // 金钱镖
            Jinqianbiao(s);
            return true;
        case Jinengid::Hongwen:  // 红温
            Hongwen(s);
            return true;
        case Jinengid::Gedangfanji: {  // 格挡反击: it braces the caster for the turn after it
            const int64_t mag = s.Teshuzhi(50);
            s.Meiciji(Suan(s, {15, 30, 0.3f, Ji::Shiying}), S::Wuli);
            s.Tianjiabuff(jichu, {.id = Zhuangtaiid::Gedangfanji, .mag = mag, .time = 1, .chixu = false});
            return true;
        }
        case Jinengid::Gongshoujianbei: {  // 攻守兼备
            const int64_t dun = Suan(s, {10, 30, 0.3f}), time = s.Teshuzhi(3);
            s.Meiciji(Suan(s, {15, 60, 0.8f}), S::Wuli);
            s.Hudun(dun, time);
            return true;
        }
        case Jinengid::Touxi:  // 偷袭
            Touxi(s);
            return true;
        case Jinengid::Binghuojianshu:  // 冰火剑术
            Binghuojianshu(s);
            return true;
        case Jinengid::Renci:  // 刃刺
            Renci(s);
            return true;
        case Jinengid::Shenqiang:  // 神枪
            Shenqiang(s);
            return true;
        case Jinengid::Shandiantuji:  // 闪电突击: the faster the caster, the harder the hit
            s.Meiciji(Beishu(s, 1.0f + static_cast<float>(jichu.DQspeed()) / 100.0f, 10, 30, 0.9f),
                      S::Leidian);
            return true;
        default:
            return false;
    }
}

}  // namespace Gongjijineng
