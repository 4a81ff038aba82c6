/*
 * Carries out a family of enemy skills, chosen by the numeric id of the skill being cast. The
 * caster's level, bonus and attack values are read once, the amounts are worked out from them, and
 * a callback given to Duocigongji then strikes or marks the target it is handed. A callback
 * returns the hit result, or nullopt when the skill only heals, weakens or leaves a status. Steps
 * meant to happen once per cast, such as a spent mark or a closing heal, stand outside the
 * callback. The cast object is shared by reference through all of this, while the amounts are
 * captured by value.
 */
#include "battle/Direnzhudong.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "core/Fanhuishuju.h"
#include "core/Hudunchixu.h"
#include "core/Jisuan.h"
#include "core/Kongzhileixing.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "core/Shuxingyuansu.h"
#include "core/shuxingleixing.h"
#include "effects/Wenbenxianshi.h"
#include "effects/Zhengfubuff.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Num.h"
#include "engine/Random.h"
#include "skills/Jineng.h"

namespace {

using Shifang = Zhudongjineng::Shifang;
using Danwei = std::shared_ptr<Shuxing>;
using Jieguo = std::optional<Fanhuishuju>;
using S = Shanghaileixing;
using X = shuxingleixing;

// The cast's shared steps and conversions, unqualified.
int64_t Zhi(float v) {
    return Shifang::Zhi(v);
}
float Bi(int64_t fenzi) {
    return Shifang::Bi(fenzi);
}

// Hits of one amount in several kinds, one after another, merged into one result.
Fanhuishuju Duozhong(const Shifang& s, Shuxing& mubiao, int64_t v, std::initializer_list<S> leixing) {
    // Every kind strikes with the full v; the amount is not split. A v of 30 with three kinds asks
    // for three hits of 30, in the order of the list. The results are gathered because a callback
    // can hand back a single Fanhuishuju.
    std::vector<Fanhuishuju> ci;
    for (S l : leixing) ci.push_back(s.Daji(mubiao, v, l));
    return Shuxing::Hebingfanhuizhi(ci);
}

// The values of one cast, read once before its steps.
struct Jichuzhi {
    // L is the skill level, T the caster's special-value bonus, and the other two its attack and
    // spell power. They are copies, so a step that changes the caster mid-cast does not change
    // amounts built from them.
    int64_t L, T, ATK, MAG;
};
// Dereferences the caster at once, so the cast must already have one. Fenpai calls this before
// looking at the id, which means the rule holds even for ids it turns down.
Jichuzhi Du(const Shifang& s) {
    const Shuxing& u = *s.jichu;
    return {s.jinengdengji, u.DQTeshuzhijiacheng(), u.DQATK(), u.DQMAG()};
}

// The round bonus of the space tears: 5 % more per round of the fight.
float Huihejiacheng() {
    // In round 10 the factor is 1 + 0.05 × 10 = 1.5. Callers take it before the targets are
    // walked, so every target of a cast meets the same factor.
    return 1.0f + 0.05f * static_cast<float>(Jisuan::Instance()->huiheshu());
}

// 添加模块: one module kind for the whole cast, fitted Teshuzhi(1) times, named once.
void Tianjiamokuai(Shifang& s, const Jichuzhi& z) {
    Shuxing& u = *s.jichu;
    // Drawn outside the loop so that all passes fit the same kind. 0 is attack, 1 is defence and
    // any other value is repair; the switch and the naming line below must keep to the same
    // mapping.
    const int k = engine::Random::Range(0, 3);
    s.Cengshu(u, Zhuangtaiid::Mokuai, s.Teshuzhi(1), false);
    s.ewaiwenben += "安装了";
    // The same Teshuzhi(1) that set the amount of the module status above, so the status and the
    // number of passes agree. Changing one means changing the other.
    const int64_t c = s.Teshuzhi(1);
    for (int64_t i = 0; i < c; ++i) {
        switch (k) {
            case 0:
                // The flat amount stays 0 and the rise is given as a fraction in the fourth
                // argument. The defence and repair kinds use the flat amount instead.
                s.Tisheng(u, X::Zengshang, 0, Bi(s.Teshuzhi(20)));
                s.Tisheng(u, X::Per, 0, Bi(s.Teshuzhi(5)));
                break;
            case 1:
                u.Tianjiahudun(s.Gongshi(10 * z.L, 0), 4, false, Hudunchixu::Zhandoujieshuqingkong, true);
                s.Tisheng(u, X::Def, s.Gongshi(z.L, 0));
                break;
            default:
                // The missing hit points are read anew on each pass, unlike the values in z. With
                // 1000 at full and 400 left the first pass heals a share of 600, and the next a
                // share of whatever is still missing.
                s.Zhiliao(u, Zhi(static_cast<float>(u.HP() - u.DQHP()) * Bi(s.Teshuzhi(15))));
                s.Tisheng(u, X::Hph, s.Gongshi(z.L, 0));
                break;
        }
        if (i == 0) s.ewaiwenben += k == 0 ? "攻击模块" : k == 1 ? "防御模块" : "修复模块";
    }
}

// 圣光爆裂: the first 圣光 of the caster is spent for the whole cast.
float Shengguangjiacheng(const Shifang& s) {
    // The vector is a copy, but its pointers lead to the caster's own statuses, so clearing Mag
    // below takes effect on the unit itself.
    for (const std::shared_ptr<Zhuangtai>& z :
         std::vector<std::shared_ptr<Zhuangtai>>(s.jichu->Zhuangtailist)) {
        if (z == nullptr || z->Id != Zhuangtaiid::Shengguang) continue;
        // Worked out before Mag is cleared, or the bonus would be lost. If Bi gave 0.2 and the
        // status held 5, the factor would be 1 + 0.2 × 5 = 2.
        const float f = 1.0f + Bi(s.Teshuzhi(20)) * static_cast<float>(z->Mag);
        // Only the amount is cleared; the status object stays in the caster's list. Returning
        // right after leaves any further status of this id untouched.
        z->Mag = 0;
        return f;
    }
    // Without the status the factor is neutral and the cast goes on at its ordinary strength.
    return 1.0f;
}

}  // namespace

namespace Direnzhudong {

// True means the id belongs here, even if the skill then refused to act; false means no case
// matched. The callbacks hold s by reference, so they must not be kept beyond the cast.
bool Fenpai(Shifang& s) {
    const Jichuzhi z = Du(s);
    const int64_t L = z.L, T = z.T, ATK = z.ATK, MAG = z.MAG;
    Shuxing& jichu = *s.jichu;
    switch (s.jineng->Id) {
        case 1000: {  // 再生
            // The share comes from the caster's full hit points, not the target's, so every target
            // is offered the same amount. At level 2 with 1000 hit points the two terms are 50 and
            // about 30.
            const int64_t v = s.Gongshi(15 * L + 20, Zhi(0.03f * static_cast<float>(jichu.HP())));
            s.Duocigongji([&s, v](const Danwei& m) -> Jieguo {
                s.Zhiliao(*m, v);
                // Healing yields no hit, so nothing is reported as a result of the cast.
                return std::nullopt;
            });
            return true;
        }
        case 1001: {  // 粘液
            const int64_t v = s.Gongshi(15 * L + 20, Zhi(0.4f * static_cast<float>(MAG)));
            const int64_t jian = s.Gongshi(L, 0);
            s.Duocigongji([&s, v, jian](const Danwei& m) -> Jieguo {
                // The strike lands before armour and resistance drop, so the cut helps only what
                // comes after it. Swapping the steps would make this hit stronger.
                Fanhuishuju r = s.Daji(*m, v, S::Fashu);
                s.Jiangdi(*m, X::Def, jian);
                s.Jiangdi(*m, X::Res, jian);
                return r;
            });
            return true;
        }
        case 1002: {  // 重击
            const int64_t v = s.Gongshi(20 * L + 25, ATK);
            s.Duocigongji([&s, v](const Danwei& m) -> Jieguo { return s.Daji(*m, v, S::Wuli); });
            return true;
        }
        case 1003:  // 添加模块
            Tianjiamokuai(s, z);
            return true;
        case 1004: {  // 蜘蛛网
            // One fraction serves both attack and speed, built from T + 10, so it still has a base
            // of 10 when the caster has no bonus.
            const float p = Bi(T + 10);
            s.Duocigongji([&s, p](const Danwei& m) -> Jieguo {
                s.Jiangdi(*m, X::Atk, 0, p);
                s.Jiangdi(*m, X::Speed, 0, p);
                return std::nullopt;
            });
            return true;
        }
        case 1005: {  // 缠绕
            const int64_t mag = s.Gongshi(15 * L + 30, Zhi(0.4f * static_cast<float>(MAG)));
            const int64_t time = s.Teshuzhi(5);
            s.Duocigongji([&s, mag, time](const Danwei& m) -> Jieguo {
                // No strike is made here: the amount travels inside the status together with its
                // number of turns.
                s.Huihe(*m, Zhuangtaiid::Chanrao, mag, time);
                return std::nullopt;
            });
            return true;
        }
        case 1006: {  // 冰冻
            // The level term is 0, so the base of this hit comes from spell power alone.
            const int64_t v = s.Gongshi(0, Zhi(0.3f * static_cast<float>(MAG)));
            const int64_t time = s.Teshuzhi(1);
            s.Duocigongji([&s, v, time](const Danwei& m) -> Jieguo {
                Fanhuishuju r = s.Daji(*m, v, S::Bing);
                // The chance starts from 0.2 and passes through Gailv. The freeze is tried after
                // the hit, so the result returned is that of the strike made before it.
                s.Kongzhi(*m, s.Gailv(0.2f), time, Kongzhileixing::Bingdong);
                return r;
            });
            return true;
        }
        case 1007: {  // 强力撕咬
            const int64_t v = s.Gongshi(5 * L, Zhi(1.2f * static_cast<float>(ATK)));
            s.Duocigongji([&s, v](const Danwei& m) -> Jieguo { return s.Daji(*m, v, S::Wuli); });
            return true;
        }
        case 1008: {  // 毒雾
            const int64_t v = s.Gongshi(5 * L, Zhi(0.5f * static_cast<float>(MAG)));
            // The poison is built from the level and fixed before any target is struck; it does
            // not depend on how much damage the hit did.
            const int64_t mag = s.Gongshi(10 * L, 0);
            s.Duocigongji([&s, v, mag](const Danwei& m) -> Jieguo {
                Fanhuishuju r = s.Daji(*m, v, S::Du);
                s.Cengshu(*m, Zhuangtaiid::Zhongdu, mag);
                return r;
            });
            return true;
        }
        case 1009:  // 黑暗复苏, once on the caster
            s.Tisheng(jichu, X::Mag, s.Gongshi(4 * L, 0));
            s.Cengshu(jichu, Zhuangtaiid::Busi, s.Teshuzhi(2));
            return true;
        case 1010: {  // 暗影冲击: it leaves its target harder to hurt with magic and darkness
            const int64_t v = s.Gongshi(15 * L, Zhi(0.5f * static_cast<float>(MAG)));
            const int64_t zeng = s.Gongshi(2 * L, 0);
            s.Duocigongji([&s, v, zeng](const Danwei& m) -> Jieguo {
                Fanhuishuju r = Duozhong(s, *m, v, {S::Fashu, S::Heian});
                // Both hits are already done when the resistances rise, so the skill does not
                // blunt itself. The same amount goes to general resistance and to the dark
                // element's own.
                s.Tisheng(*m, X::Res, zeng);
                m->Huoquyuansu(S::Heian).Biandongshuxing(Shuxingyuansu::Leixing::Kangxing, zeng, 0.0f, false,
                                                         1, false);
                return r;
            });
            return true;
        }
        case 1011: {  // 毁灭魔法: from round 10, once per fight; otherwise the enemy tries another skill
            // Rounds 1 to 9 refuse and round 10 passes. Zhudongxishu1 is the spent mark on the
            // skill itself: any value but 0 refuses.
            if (Jisuan::Instance()->huiheshu() < 10 || s.jineng->Zhudongxishu1 != 0) {
                s.Weixingdong();
                // Still true, because the id was recognised. False would tell the caller that this
                // family does not know the skill.
                return true;
            }
            const int64_t v = s.Gongshi(50 * L, 3 * MAG);
            const int64_t time = s.Teshuzhi(3);
            s.Duocigongji([&s, v, time](const Danwei& m) -> Jieguo {
                Fanhuishuju r = s.Daji(*m, v, S::Heian);
                s.Huihe(*m, Zhuangtaiid::Kongju, 0, time);
                return r;
            });
            // Set only on the path that really cast. A refusal in round 9 leaves the mark at 0, so
            // the skill can still be used from round 10.
            s.jineng->Zhudongxishu1 = 1;
            return true;
        }
        case 1012: {  // 切割
            const int64_t v = s.Gongshi(5 * L, Zhi(0.5f * static_cast<float>(ATK)));
            const int64_t mag = s.Gongshi(5 * L, 0);
            s.Duocigongji([&s, v, mag](const Danwei& m) -> Jieguo {
                Fanhuishuju r = Duozhong(s, *m, v, {S::Wuli, S::Zhenshi});
                // Each of the three statuses gets the whole amount: at level 4 the base is 20 for
                // every one of them, not 20 shared out.
                for (int32_t id : {Zhuangtaiid::Liuxue, Zhuangtaiid::Cuiruo, Zhuangtaiid::Zhongshang})
                    s.Cengshu(*m, id, mag);
                return r;
            });
            return true;
        }
        case 1013: {  // 空间撕裂
            const float k = Huihejiacheng();
            // The round factor is applied to the level term before Gongshi sees it. At level 4 in
            // round 10 that term is 1.5 × 20 = 30, and each of the three kinds then strikes with
            // the full result.
            const int64_t v = s.Gongshi(Zhi(k * static_cast<float>(5 * L)), 0);
            s.Duocigongji([&s, v](const Danwei& m) -> Jieguo {
                return Duozhong(s, *m, v, {S::Wuli, S::Fashu, S::Zhenshi});
            });
            return true;
        }
        case 1014: {  // 精神冲击
            // Attack and spell power are simply added: 100 and 60 give a term of 160, with no
            // level term beside it.
            const int64_t v = s.Gongshi(0, ATK + MAG);
            const int64_t time = s.Teshuzhi(3);
            s.Duocigongji([&s, v, time](const Danwei& m) -> Jieguo {
                Fanhuishuju r = s.Daji(*m, v, S::Heian);
                s.Huihe(*m, Zhuangtaiid::Kongju, 0, time);
                return r;
            });
            return true;
        }
        case 1015: {  // 黑暗侵蚀
            const float p = Bi(T + 10);
            s.Duocigongji([&s, p, T](const Danwei& m) -> Jieguo {
                // Both statuses last T + 4 turns, so a bonus of 2 makes 6. The two cuts below use
                // a fraction instead, based on T + 10.
                s.Huihe(*m, Zhuangtaiid::Zuzhou, 0, T + 4);
                s.Huihe(*m, Zhuangtaiid::Kongju, 0, T + 4);
                s.Jiangdi(*m, X::Atk, 0, p);
                s.Jiangdi(*m, X::Mag, 0, p);
                return std::nullopt;
            });
            return true;
        }
        case 1016: {  // 空间撕裂
            const float k = Huihejiacheng();
            // Here the round factor scales both terms. In round 10 at level 4, with a
            // Shiyingjiacheng of 200, they are 1.5 × 100 = 150 and 1.5 × 0.25 × 200 = 75.
            const int64_t v = s.Gongshi(Zhi(k * static_cast<float>(25 * L)),
                                        Zhi(k * 0.25f * static_cast<float>(s.Shiyingjiacheng())));
            s.Duocigongji([&s, v](const Danwei& m) -> Jieguo {
                return Duozhong(s, *m, v, {S::Wuli, S::Fashu, S::Zhenshi, S::Shengmingliushi});
            });
            return true;
        }
        case 1057: {  // 火焰喷射
            const int64_t v = s.Gongshi(15 * L + 20, ATK);
            s.Duocigongji([&s, v](const Danwei& m) -> Jieguo { return s.Daji(*m, v, S::Huo); });
            return true;
        }
        case 1059: {  // 火焰吐息
            const int64_t v = s.Gongshi(25 * L + 30, Zhi(0.8f * static_cast<float>(ATK)));
            // The burn grows with spell power while the hit grows with attack, so raising one of
            // them strengthens only its own part.
            const int64_t mag = s.Gongshi(12 * L, Zhi(0.2f * static_cast<float>(MAG)));
            s.Duocigongji([&s, v, mag](const Danwei& m) -> Jieguo {
                Fanhuishuju r = s.Daji(*m, v, S::Huo);
                s.Cengshu(*m, Zhuangtaiid::Ranshao, mag);
                return r;
            });
            return true;
        }
        case 1060: {  // 冰霜新星
            const int64_t v = s.Gongshi(20 * L, Zhi(0.7f * static_cast<float>(MAG)));
            const int64_t mag = s.Gongshi(10 * L, 0);
            s.Duocigongji([&s, v, mag](const Danwei& m) -> Jieguo {
                Fanhuishuju r = s.Daji(*m, v, S::Bing);
                s.Cengshu(*m, Zhuangtaiid::Dongshang, mag);
                return r;
            });
            return true;
        }
        case 1061: {  // 极寒吐息
            const int64_t v = s.Gongshi(25 * L, Zhi(1.1f * static_cast<float>(MAG)));
            const int64_t mag = s.Gongshi(8 * L, Zhi(0.1f * static_cast<float>(MAG)));
            s.Duocigongji([&s, v, mag, T](const Danwei& m) -> Jieguo {
                Fanhuishuju r = s.Daji(*m, v, S::Bing);
                s.Cengshu(*m, Zhuangtaiid::Dongshang, mag);
                // Frozen for T + 1 turns, which leaves one turn when the bonus is 0.
                s.Kongzhi(*m, s.Gailv(0.25f), T + 1, Kongzhileixing::Bingdong);
                return r;
            });
            return true;
        }
        case 1063: {  // 冰封万里, as often as its cooldown allows
            const int64_t v = s.Gongshi(50 * L, Zhi(1.5f * static_cast<float>(MAG)));
            const int64_t mag = s.Gongshi(15 * L, Zhi(0.3f * static_cast<float>(MAG)));
            s.Duocigongji([&s, v, mag, T](const Danwei& m) -> Jieguo {
                Fanhuishuju r = s.Daji(*m, v, S::Bing);
                s.Cengshu(*m, Zhuangtaiid::Dongshang, mag);
                // A higher base chance than skill 1061 and one turn more at the same bonus. No
                // spent mark is written, so this case sets no limit of its own on repeated casts.
                s.Kongzhi(*m, s.Gailv(0.5f), T + 2, Kongzhileixing::Bingdong);
                return r;
            });
            return true;
        }
        case 1064: {  // 瘟疫扩散
            const int64_t v = s.Gongshi(15 * L, Zhi(0.6f * static_cast<float>(MAG)));
            const int64_t mag = s.Gongshi(12 * L, 0);
            s.Duocigongji([&s, v, mag](const Danwei& m) -> Jieguo {
                Fanhuishuju r = s.Daji(*m, v, S::Du);
                s.Cengshu(*m, Zhuangtaiid::Zhongdu, mag);
                return r;
            });
            return true;
        }
        case 1065: {  // 腐蚀酸液
            const int64_t v = s.Gongshi(20 * L, Zhi(0.8f * static_cast<float>(MAG)));
            const int64_t jian = s.Gongshi(5 * L, 0);
            s.Duocigongji([&s, v, jian](const Danwei& m) -> Jieguo {
                Fanhuishuju r = s.Daji(*m, v, S::Du);
                // As with skill 1001, the cut follows the hit, here with a base of five per level
                // instead of one.
                s.Jiangdi(*m, X::Def, jian);
                s.Jiangdi(*m, X::Res, jian);
                return r;
            });
            return true;
        }
        case 1066: {  // 剧毒孢子
            const int64_t mag = s.Gongshi(10 * L, 0);
            s.Duocigongji([&s, mag](const Danwei& m) -> Jieguo {
                // The poison status is the whole effect; the target takes no direct hit, hence the
                // empty result.
                s.Cengshu(*m, Zhuangtaiid::Manxingdusu, mag);
                return std::nullopt;
            });
            return true;
        }
        case 1068: {  // 连锁闪电
            const int64_t v = s.Gongshi(15 * L, Zhi(0.8f * static_cast<float>(MAG)));
            s.Duocigongji([&s, v](const Danwei& m) -> Jieguo { return s.Daji(*m, v, S::Leidian); });
            return true;
        }
        case 1069: {  // 天雷击
            const int64_t v = s.Gongshi(30 * L, Zhi(1.2f * static_cast<float>(ATK)));
            const int64_t mag = s.Gongshi(8 * L, Zhi(0.2f * static_cast<float>(ATK)));
            s.Duocigongji([&s, v, mag, T](const Danwei& m) -> Jieguo {
                Fanhuishuju r = s.Daji(*m, v, S::Leidian);
                // The status grows with attack, like the hit, and is added whether or not the stun
                // that follows succeeds.
                s.Cengshu(*m, Zhuangtaiid::Dianliao, mag);
                s.Kongzhi(*m, s.Gailv(0.3f), T + 1, Kongzhileixing::Xuanyun);
                return r;
            });
            return true;
        }
        case 1071: {  // 雷暴领域
            const int64_t v = s.Gongshi(20 * L, MAG);
            const int64_t mag = s.Gongshi(8 * L, Zhi(0.3f * static_cast<float>(MAG)));
            s.Duocigongji([&s, v, mag](const Danwei& m) -> Jieguo {
                Fanhuishuju r = s.Daji(*m, v, S::Leidian);
                s.Cengshu(*m, Zhuangtaiid::Dianliao, mag);
                return r;
            });
            return true;
        }
        case 1072: {  // 影袭
            const int64_t v = s.Gongshi(25 * L, Zhi(1.3f * static_cast<float>(ATK)));
            // Passed along with the hit itself, where the attack module raises Per on the caster
            // through Tisheng.
            const float per = Bi(T + 30);
            s.Duocigongji([&s, v, per](const Danwei& m) -> Jieguo { return s.Daji(*m, v, S::Heian, per); });
            return true;
        }
        case 1073: {  // 虚空吞噬: the caster drinks part of each hit it lands
            const int64_t v = s.Gongshi(20 * L, MAG);
            const float p = Bi(T + 50);
            s.Duocigongji([&s, v, p](const Danwei& m) -> Jieguo {
                Fanhuishuju r = s.Daji(*m, v, S::Heian);
                // Uses Shiji from the returned result rather than the planned v, so the strike has
                // to come first. With a Shiji of 200 and a factor of 0.5 the caster is offered
                // 100, once for each run of the callback.
                s.Zhiliao(*s.jichu, Zhi(static_cast<float>(r.Shiji) * p));
                return r;
            });
            return true;
        }
        case 1075: {  // 恐惧之触
            const int64_t v = s.Gongshi(15 * L, Zhi(0.8f * static_cast<float>(MAG)));
            s.Duocigongji([&s, v, T](const Danwei& m) -> Jieguo {
                Fanhuishuju r = s.Daji(*m, v, S::Heian);
                s.Huihe(*m, Zhuangtaiid::Kongju, 0, T + 3);
                return r;
            });
            return true;
        }
        case 1076: {  // 圣光爆裂
            // Spends the status before any target is struck, so every target shares one factor and
            // the bonus is gone whatever the hits achieve.
            const float f = Shengguangjiacheng(s);
            // The factor multiplies the finished Gongshi result, not a single term: a result of
            // 200 with a factor of 2 becomes 400.
            const int64_t v = Zhi(f * static_cast<float>(s.Gongshi(25 * L, MAG)));
            s.Duocigongji([&s, v](const Danwei& m) -> Jieguo { return s.Daji(*m, v, S::Guangming); });
            return true;
        }
        case 1077: {  // 净化之光
            const int64_t v = s.Gongshi(20 * L, Zhi(0.9f * static_cast<float>(MAG)));
            // The number of positive statuses to dispel, in the 32-bit form used for the call: a
            // bonus of 2 asks for 3.
            const auto shuliang = engine::TruncToInt32(static_cast<double>(T + 1));
            s.Duocigongji([&s, v, shuliang](const Danwei& m) -> Jieguo {
                Fanhuishuju r = s.Daji(*m, v, S::Guangming);
                // Dispelled after the strike, so this hit still meets the target with its positive
                // statuses on.
                m->Qingchubuff(shuliang, true, Zhengfubuff::Zhengmianbuff, false);
                return r;
            });
            return true;
        }
        case 1079: {  // 极昼辉光: one heal after every target was struck
            const int64_t v = s.Gongshi(40 * L, Zhi(0.6f * static_cast<float>(MAG)));
            s.Duocigongji([&s, v](const Danwei& m) -> Jieguo { return s.Daji(*m, v, S::Guangming); });
            // Outside the callback, so the number of targets does not multiply it. It uses the
            // spell power read at the start of the cast.
            s.Zhiliao(jichu, s.Gongshi(0, Zhi(0.3f * static_cast<float>(MAG))));
            return true;
        }
        case 1080: {  // 湮灭射线: half again on a target strictly below 30 % of its hit points
            const int64_t v = s.Gongshi(30 * L, 2 * MAG);
            // Both amounts are prepared up front, the stronger one from the finished result: 200
            // becomes 300.
            const int64_t qiang = Zhi(1.5f * static_cast<float>(v));
            s.Duocigongji([&s, v, qiang](const Danwei& m) -> Jieguo {
                // Compared in whole numbers, with no rounding. At 1000 full hit points, 299 left
                // gives 2990 < 3000 and counts, while 300 gives 3000 and does not. It is read
                // before each strike, so an earlier hit can bring the target under the limit.
                const bool canxue = m->DQHP() * 10 < m->HP() * 3;
                return s.Daji(*m, canxue ? qiang : v, S::Heian);
            });
            return true;
        }
        case 1082: {  // 熔火
            const int64_t v = s.Gongshi(15 * L, ATK);
            // No level term: the base of the status is 0.15 of the caster's attack.
            const int64_t mag = s.Gongshi(0, Zhi(0.15f * static_cast<float>(ATK)));
            s.Duocigongji([&s, v, mag](const Danwei& m) -> Jieguo {
                Fanhuishuju r = s.Daji(*m, v, S::Huo);
                s.Cengshu(*m, Zhuangtaiid::Ronghua, mag);
                return r;
            });
            return true;
        }
        case 1083: {  // 霜牙: its frostbite is the bare level term, beyond any skill bonus
            const int64_t v = s.Gongshi(30 * L, Zhi(0.6f * static_cast<float>(ATK)));
            s.Duocigongji([&s, v, L](const Danwei& m) -> Jieguo {
                Fanhuishuju r = Duozhong(s, *m, v, {S::Wuli, S::Bing});
                // Added once after both hits, not once per kind. At level 4 it is 20, passed
                // straight on without Gongshi.
                s.Cengshu(*m, Zhuangtaiid::Dongshang, 5 * L);
                return r;
            });
            return true;
        }
        case 1084: {  // 巨钳: the armour it cracks is the bare level term
            const int64_t v = s.Gongshi(28 * L, Zhi(1.15f * static_cast<float>(ATK)));
            s.Duocigongji([&s, v, L](const Danwei& m) -> Jieguo {
                Fanhuishuju r = s.Daji(*m, v, S::Wuli);
                // Taken after the hit, so the strike meets the armour as it was. At level 4 the
                // cut is 5 × 4 + 10 = 30.
                s.Jiangdi(*m, X::Def, 5 * L + 10);
                return r;
            });
            return true;
        }
        default:
            // Nothing but reads has happened by this point, so an id from another family leaves
            // the caster and the skill unchanged.
            return false;
    }
}

}  // namespace Direnzhudong
