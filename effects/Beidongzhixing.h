#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Baohejisuan.h"
#include "core/Fanhuishuju.h"
#include "core/Mubiao.h"
#include "core/Shanghaileixing.h"
#include "effects/Chufa.h"

class Jineng;
class Shuxing;

// One run of one passive skill's effect inside a call of the passive dispatcher: the
// skill, its owner, the firing, the values every case starts from, and the call's answer.
// The operations are the words every passive effect is written in.
struct Beidongzhixing {
    Jineng& jineng;
    Chufa chufa;
    const std::shared_ptr<Shuxing>& jichu;  // never none inside a call
    const Mubiao& mubiao;
    bool yichujineng;
    int32_t s;  // -1 while a learnt skill is taken back, else +1
    int32_t L;  // the level, capped by the catalogue's Dengjishangxian
    float B;    // the effect bonus: owner's DQjinengxiaoguo + 0.1 x the skill's Juwaishengji
    int32_t C;  // the cooldown a case that starts its own cooldown sets
    std::optional<Fanhuishuju>& A;  // the call's answer; none until a case answers

    // The owner's special-value bonus, read at the moment of use.
    int64_t T() const;

    // The skill value with this skill's bonus: B x a x e1 + (DQJinengxishujiacheng + 1) x
    // b x e2, truncated.
    int64_t Gongshi(int64_t a, int64_t b, float e1 = 1.0f, float e2 = 1.0f) const;
    int64_t Shiyingjiacheng() const;
    Shanghaileixing Shiyingshanghai() const;
    float Gailv(float p) const;
    int64_t Teshuzhi(int64_t x) const;
    // A chance roll: one gameplay draw in [0, 1), a success below Gailv(p).
    bool Chenggong(float p) const;

    // The answer becomes the merge of the damage records this case made in this firing;
    // a case that made none leaves the answer as it was.
    void Hebingdaan(const std::vector<Fanhuishuju>& shanghai);
    // The answer becomes the last damage record this case made; none made leaves it.
    void Zuihoudaan(const std::vector<Fanhuishuju>& shanghai);
    // The answer itself, to change in place: an empty record first when there is none.
    Fanhuishuju& Yuandidaan();

    // The bookkeeping of a lasting grant made when the skill is learnt, raised or taken
    // back, for the full amount x at the current level and T. `baoliu` is the kept amount
    // (the skill's Shengxiaoshuzhi or Shengxiaobaifenbi); `yingyong(amount, xiuzheng)`
    // puts an amount into effect with a sign multiplier.
    //   learnt:     x with +1, kept += x;
    //   raised:     x - kept with +1, kept = x, so a raise over several levels applies the
    //               difference once;
    //   taken back: the kept amount with -1, kept = 0. What goes is what is in effect, so
    //               a grant learnt at another level or T leaves nothing behind.
    // Any other trigger changes nothing.
    template <class Liang, class Yingyong>
    void Xuexizengyi(Liang x, Liang& baoliu, Yingyong&& yingyong) const {
        if (chufa == Chufa::Xuexijineng && s < 0) {
            const Liang zai = baoliu;
            baoliu = Liang{};
            yingyong(zai, -1);
        } else if (chufa == Chufa::Xuexijineng) {
            yingyong(x, 1);
            baoliu = Jia(baoliu, x);
        } else if (chufa == Chufa::Shengjijineng) {
            yingyong(Jia(x, Fu(baoliu)), 1);
            baoliu = x;
        }
    }

    // The same bookkeeping for a grant held as one entry of a list, which only an equal
    // amount takes out again (the damage reductions): a raise takes the kept entry out and
    // puts x in, and an amount of 0 is no entry at all.
    template <class Yingyong>
    void Xuexitihuan(float x, float& baoliu, Yingyong&& yingyong) const {
        const bool yichu = chufa == Chufa::Xuexijineng && s < 0;
        if (chufa != Chufa::Shengjijineng && chufa != Chufa::Xuexijineng) return;
        if (!yichu && x == baoliu) return;
        if (baoliu != 0.0f) yingyong(baoliu, -1);
        baoliu = yichu ? 0.0f : x;
        if (baoliu != 0.0f) yingyong(baoliu, 1);
    }

private:
    // Kept flat amounts come from save files: their sums saturate.
    static int64_t Jia(int64_t a, int64_t b) { return Baohejisuan::Jia(a, b); }
    static int64_t Fu(int64_t a) { return Baohejisuan::Cheng(a, -1); }
    static float Jia(float a, float b) { return a + b; }
    static float Fu(float a) { return -a; }
};
