/*
 * Carries a skill cast from its first checks to its closing bookkeeping, and runs the panel on
 * which a choice is offered. Jineng fills one Shifang with caster, skill and targets, takes it
 * through the refusals, fixes level and bonus, and lets Jinengfenpai find the handler that works
 * on it. Jieshu then fires the attack triggers over the collected records, merges them, writes the
 * log and settles mana, cooldown and turn. Gongshi and Suan read the same Shifang, so
 * Dengjijiacheng has to run before them. The panel functions share the counter teshudakai, which
 * ties each button to one opening.
 */
#include "battle/Zhudongjineng.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "battle/Dajijineng.h"
#include "battle/Direnzhudong.h"
#include "battle/Fashujineng.h"
#include "battle/Fuzhujineng.h"
#include "battle/Gongjijineng.h"
#include "battle/Renengjineng.h"
#include "battle/Shengguangjineng.h"
#include "battle/Sheshoujineng.h"
#include "battle/Shikongjineng.h"
#include "battle/Xingtaijineng.h"
#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/Hudunchixu.h"
#include "core/Jisuan.h"
#include "core/Shuxing.h"
#include "core/Wenjian.h"
#include "daily/Meirirenwu.h"
#include "effects/Debuffliebiao.h"
#include "effects/Wenbenxianshi.h"
#include "effects/Zhuangtai.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Button.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Num.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "skills/Choujiang.h"
#include "skills/Jineng.h"
#include "skills/Jinenganniu.h"
#include "skills/Jinengjisuan.h"
#include "skills/Jinengleixing.h"
#include "skills/SkillClass.h"

namespace {

// Matches on the id alone: an entry whose Mag was set to 0 by Qingling still counts for as long as
// it stays in the list.
bool Youzhuangtai(const Shuxing& s, int32_t id) {
    return std::any_of(s.Zhuangtailist.begin(), s.Zhuangtailist.end(),
                       [id](const auto& z) { return z && z->Id == id; });
}

// Looks at the skill's type list, which is separate from its Gongjixiaoguo flag. Jieshu uses this
// answer to decide whether triggers fire at all, and the flag to decide which kind fires first.
bool Gongjilei(const Jineng& jineng) {
    return std::find(jineng.Jinengleixing.begin(), jineng.Jinengleixing.end(), Jinengleixing::Gongjijineng) !=
           jineng.Jinengleixing.end();
}

void Tishi(const Zhudongjineng::Shifang& s, std::string_view wenben) {
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xianshitishi(wenben, s.jichu);
}

void Rizhi(std::string_view wenben) {
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Wenbengengxin(wenben);
}

// The level a cast computes with: the skill's own, capped by its catalogue row (a unit's
// copy may have been raised past the cap). A copy of an id the catalogue lacks keeps the
// cap it carries.
int32_t Youxiaodengji(const Jineng& jineng) {
    const Choujiang* choujiang = Choujiang::Instance();
    const Jineng* hang = choujiang != nullptr ? choujiang->quanjineng.Find(jineng.Id) : nullptr;
    // A copy at level 12 whose catalogue row stops at 10 computes with 10; the copy's own Level
    // stays 12.
    return std::min(jineng.Level, hang != nullptr ? hang->Dengjishangxian : jineng.Dengjishangxian);
}

// The refusals of an active use, in the order the player learns of them; true when the
// cast may go on. A skill that costs life pays it here, before the later refusals.
bool Zhudongjiancha(Zhudongjineng::Shifang& s) {
    Shuxing& jichu = *s.jichu;
    const Jineng& jineng = *s.jineng;
    if (jichu.Shoudaokongzhi && !jineng.Kongzhikeyong) {
        Tishi(s, "受到控制效果");
        return false;
    }
    // Only active uses come through here, so a recast made with Zhudongshiyong false is not held
    // back by the cooldown.
    if (jineng.DQcd >= 1) {
        Tishi(s, "技能冷却中");
        return false;
    }
    // This branch leaves before the mana comparison, so a skill paid in life is never refused for
    // low mana. The life is not given back if silence, disarm or the skill's own case stops the
    // cast afterwards.
    if (jineng.XiaohaoHp) {
        // The cost as life: a negative cost takes nothing, as it takes no mana.
        jichu.Zaochengshanghai(s.xiaohao, Shanghaileixing::Shengmingliushi, nullptr);
        return true;
    }
    // Having exactly the cost is enough: 30 mana pays for a cost of 30. Mana is only compared here
    // and is taken in Jieshu, so a cast stopped in between costs none.
    if (jichu.DQMP() < s.xiaohao) {
        Tishi(s, engine::Format::Compose("法力不足\n释放技能需要消耗<color=#0066FF>{0}</"
                                         "color>法力\n当前法力值<color=#0066FF>{1}</color>",
                                         s.xiaohao, jichu.DQMP()));
        return false;
    }
    return true;
}

// Silence and disarm hold for recasts too; they are told in the combat log, for every side.
bool Kongzhijiancha(const Zhudongjineng::Shifang& s) {
    const Jineng& jineng = *s.jineng;
    // One flag on the skill exempts it from both silence and disarm, and from the control check of
    // an active use.
    if (jineng.Kongzhikeyong) return true;
    if (Youzhuangtai(*s.jichu, Zhuangtaiid::Chenmo)) {
        Rizhi("沉默无法使用技能");
        return false;
    }
    // Disarm stops only casts that carry the attack effect, while silence above stops them all.
    // The flag is read from the cast, so Jineng has to copy it there before calling this.
    if (s.gongjixiaoguo && Youzhuangtai(*s.jichu, Zhuangtaiid::Jiaoxie)) {
        Rizhi("[缴械]无法使用[" + jineng.Name + "]");
        return false;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The shared operations of a cast

void Zhudongjineng::Shifang::Dengjijiacheng() {
    // Each extra upgrade adds 0.1 to the unit's own bonus: 0.5 with three upgrades gives 0.8.
    // Casts and trigger-time skills both come through here, so the two sides compute with the same
    // level and bonus.
    jinengxiaoguojiacheng = jichu->DQjinengxiaoguo() + 0.1f * static_cast<float>(jineng->Juwaishengji);
    jinengdengji = Youxiaodengji(*jineng);
}

int64_t Zhudongjineng::Shifang::Gongshi(int64_t shuzhi, int64_t xishushuzhi, float ewaijinengxiaoguo,
                                        float ewaixishujiacheng) const {
    return Jinengjisuan::Gongshi(*jichu, jinengxiaoguojiacheng, shuzhi, xishushuzhi, ewaijinengxiaoguo,
                                 ewaixishujiacheng);
}

float Zhudongjineng::Shifang::Gailv(float baifenbi) const {
    return Jinengjisuan::Gailv(*jichu, baifenbi);
}

int64_t Zhudongjineng::Shifang::Teshuzhi(int64_t shuzhi) const {
    return Jinengjisuan::Teshuzhi(*jichu, shuzhi);
}

int64_t Zhudongjineng::Shifang::Shiyingjiacheng() const {
    return Jinengjisuan::Shiyingjiacheng(*jichu);
}

Shanghaileixing Zhudongjineng::Shifang::Shiyingshanghai() const {
    return Jinengjisuan::Shiyingshanghai(*jichu);
}

// Turns the cast into one that did not happen. With tiaoguo set, Jieshu returns false at once, so
// no trigger fires, nothing is logged, and neither mana, cooldown nor turn is touched. Effects a
// case has already applied are not undone, so a case should call this before it changes anything.
void Zhudongjineng::Shifang::Weixingdong() {
    jieshuhuihe = false;
    zengjiacd = false;
    tiaoguo = true;
    xianshiwenben = false;
}

void Zhudongjineng::Shifang::Weixingdong(std::string_view tishi) {
    Weixingdong();
    Tishi(*this, tishi);
}

// Works on the cast's own target list, so the records land where Jieshu later collects them.
void Zhudongjineng::Shifang::Duocigongji(const Danci& danci) {
    Zhudongjineng::Duocigongji(mubiaoliebiao, gongjicishu, danci);
}

// A hit with the skill's own Per setting and optional corrections. Pudaji is the plain variant: it
// passes false for Per and zero for both corrections. Both name the caster as the source and hand
// on the skill's attack-effect flag.
Fanhuishuju Zhudongjineng::Shifang::Daji(Shuxing& mubiao, int64_t shuzhi, Shanghaileixing leixing,
                                         float perxiuzheng, float perqxiuzheng) const {
    return mubiao.Zaochengshanghai(shuzhi, leixing, jichu, jineng->Per, false, perxiuzheng, perqxiuzheng,
                                   jineng->Gongjixiaoguo);
}

Fanhuishuju Zhudongjineng::Shifang::Pudaji(Shuxing& mubiao, int64_t shuzhi, Shanghaileixing leixing) const {
    return mubiao.Zaochengshanghai(shuzhi, leixing, jichu, false, false, 0.0f, 0.0f, jineng->Gongjixiaoguo);
}

// The parameters are taken by value, so entering the caster as the source leaves the caller's copy
// alone. Each call makes a new status object, and no two units share one through this path.
void Zhudongjineng::Shifang::Tianjiabuff(Shuxing& u, Zhuangtaicanshu canshu) const {
    canshu.gongjizhe = jichu;
    u.Tianjiabuff(std::make_shared<::Zhuangtai>(canshu));
}

// A status measured by its amount in mag, with chixu set and no duration given. Huihe is the
// counterpart that runs for a number of rounds and shows that time as its text.
void Zhudongjineng::Shifang::Cengshu(Shuxing& u, int32_t id, int64_t mag, bool kequsan) const {
    Tianjiabuff(u, Zhuangtaicanshu{.id = id, .mag = mag, .chixu = true, .kequsan = kequsan});
}

void Zhudongjineng::Shifang::Huihe(Shuxing& u, int32_t id, int64_t mag, int64_t time) const {
    Tianjiabuff(u, Zhuangtaicanshu{.id = id,
                                   .mag = mag,
                                   .time = Baohejisuan::Int32(time),
                                   .chixu = false,
                                   .wenbenxianshi = Wenbenxianshi::Time});
}

void Zhudongjineng::Shifang::Tisheng(Shuxing& u, shuxingleixing leixing, int64_t shuzhi,
                                     float baifenbi) const {
    u.Biandongshuxing(leixing, shuzhi, baifenbi, false, 1, false, false);
}

// The same call as Tisheng with -1 in place of 1. The amount is handed on unchanged, so callers
// give the size of the reduction and not a negated value.
void Zhudongjineng::Shifang::Jiangdi(Shuxing& u, shuxingleixing leixing, int64_t shuzhi,
                                     float baifenbi) const {
    u.Biandongshuxing(leixing, shuzhi, baifenbi, false, -1, false, false);
}

void Zhudongjineng::Shifang::Kongzhi(Shuxing& mubiao, float gailv, int64_t time,
                                     Kongzhileixing leixing) const {
    mubiao.Tianjiakongzhi(gailv, Baohejisuan::Int32(time), leixing);
}

// The shield goes on the caster whatever the targets are; there is no parameter for another unit.
void Zhudongjineng::Shifang::Hudun(int64_t shuzhi, int64_t time) const {
    jichu->Tianjiahudun(shuzhi, Baohejisuan::Int32(time), false, Hudunchixu::Zhandoujieshuqingkong, true);
}

Fanhuishuju Zhudongjineng::Shifang::Zhiliao(Shuxing& u, int64_t shuzhi) const {
    return u.Zhiliao(shuzhi, 0.0f, true, 0.0f, false);
}

// An empty list gives no record at all, which Duocigongji takes as nothing to store. A single
// record is returned as it is, and only two or more go through the merge.
std::optional<Fanhuishuju> Zhudongjineng::Shifang::Hebing(const std::vector<Fanhuishuju>& jieguo) {
    if (jieguo.empty()) return std::nullopt;
    if (jieguo.size() == 1) return jieguo.front();
    return Shuxing::Hebingfanhuizhi(jieguo);
}

// Produces one stored record per hit, however many records ewai appends to the list. With three
// hits on two targets, each target ends with three records, and trigger handlers that act per
// record act three times. Capturing ewai by reference is sound because Duocigongji finishes before
// this returns.
void Zhudongjineng::Shifang::Meiciji(int64_t shuzhi, Shanghaileixing leixing, const Ewai& ewai) {
    Duocigongji(
        [this, shuzhi, leixing, &ewai](const std::shared_ptr<Shuxing>& m) -> std::optional<Fanhuishuju> {
            std::vector<Fanhuishuju> ci{Daji(*m, shuzhi, leixing)};
            if (ewai) ewai(*m, ci);
            return Hebing(ci);
        });
}

// Runs the effect once per hit but stores no record. The triggers in Jieshu still fire for such a
// target if the skill is of the attack type, only with an empty list.
void Zhudongjineng::Shifang::Meici(const std::function<void(Shuxing& mubiao)>& xiaoguo) {
    Duocigongji([&xiaoguo](const std::shared_ptr<Shuxing>& m) -> std::optional<Fanhuishuju> {
        xiaoguo(*m);
        return std::nullopt;
    });
}

// Once per target, regardless of the hit count. Each target is held by its own pointer while the
// effect runs, and the list is walked by index, so an effect that adds targets neither breaks the
// loop nor leaves them out.
void Zhudongjineng::Shifang::Meigemubiao(const std::function<void(Shuxing& mubiao)>& xiaoguo) const {
    for (std::size_t i = 0; i < mubiaoliebiao.size(); ++i)
        if (const std::shared_ptr<Shuxing> m = mubiaoliebiao[i].mubiao) xiaoguo(*m);
}

// Gives the first match in list order, or null. Cengshuliang and Qingling both accept that null,
// so a result can be passed straight to them.
std::shared_ptr<Zhuangtai> Zhudongjineng::Shifang::Shouge(const Shuxing& u, int32_t id) {
    for (const std::shared_ptr<::Zhuangtai>& z : u.Zhuangtailist)
        if (z && z->Id == id) return z;
    return nullptr;
}

// Entries below the threshold are passed over and do not end the search: with amounts 2 and 5
// under the same id and zhishao 3, the second one is returned.
std::shared_ptr<Zhuangtai> Zhudongjineng::Shifang::Shouge(const Shuxing& u, int32_t id, int64_t zhishao) {
    for (const std::shared_ptr<::Zhuangtai>& z : u.Zhuangtailist)
        if (z && z->Id == id && z->Mag >= zhishao) return z;
    return nullptr;
}

int64_t Zhudongjineng::Shifang::Cengshuliang(const std::shared_ptr<::Zhuangtai>& z) {
    return z ? z->Mag : 0;
}

// Empties the status but leaves it in the unit's list, so holders of this pointer and searches by
// id still find it, now with 0.
void Zhudongjineng::Shifang::Qingling(const std::shared_ptr<::Zhuangtai>& z) {
    if (z) z->Mag = 0;
}

// Drops the fraction instead of rounding, so 7.9 becomes 7. The percentage helpers below end here
// and therefore lose up to one point.
int64_t Zhudongjineng::Shifang::Zhi(float v) {
    return engine::TruncToInt64(v);
}

float Zhudongjineng::Shifang::Bi(int64_t k) {
    return static_cast<float>(k) / 100.0f;
}

// k is in whole percent: 15 of 230 is 34.5 and gives 34. The product is formed in float, which
// cannot hold every whole number above 16777216, so very large amounts come out approximate.
int64_t Zhudongjineng::Shifang::Baifen(int64_t k, int64_t m) {
    return Zhi(Bi(k) * static_cast<float>(m));
}

// Here k is a plain factor and not a percentage: 0.5 of 31 gives 15.
int64_t Zhudongjineng::Shifang::Bei(float k, int64_t x) {
    return Zhi(k * static_cast<float>(x));
}

// How much mana a case may drain on top of the cost. The cost is still unpaid at this point, so it
// is set aside first: with 50 mana, a cost of 20 and a wish for 40, the answer is 30. A negative
// wish gives 0, and raising the remainder to at least 0 keeps the bounds of the clamp in order.
int64_t Zhudongjineng::Shifang::Kequfali(int64_t yao) const {
    const int64_t you = std::max<int64_t>(Baohejisuan::Jia(jichu->DQMP(), -int64_t{xiaohao}), 0);
    return std::clamp<int64_t>(yao, 0, you);
}

// The flat part grows with the level and the scaled part with attack or magic. With a 3, b 10,
// level 4, k 0.5 and an attack of 120, this calls Gongshi with 22 and 60.
int64_t Zhudongjineng::Shifang::Suan(const Liang& l) const {
    const int64_t shuxing = l.gongji ? jichu->DQATK() : jichu->DQMAG();
    return Gongshi(Baohejisuan::Jia(Baohejisuan::Cheng(l.a, jinengdengji), l.b), Bei(l.k, shuxing));
}

void Zhudongjineng::Duocigongji(Mubiaoliebiao& mubiaoliebiao, int32_t gongjicishu, const Danci& danci) {
    if (!danci) return;
    // A count of zero or below still gives one hit.
    int32_t cishu = std::max(gongjicishu, 1);
    if (cishu > Zhandou::kZuiduogongjicishu) {
        engine::Log::Warning("Zhudongjineng: a cast's hits stopped at " +
                             std::to_string(Zhandou::kZuiduogongjicishu) + " of " + std::to_string(cishu));
        cishu = Zhandou::kZuiduogongjicishu;
    }
    // By index, each target held for its hits: a step that appends a target to the list
    // leaves no reference into it dangling.
    for (std::size_t i = 0; i < mubiaoliebiao.size(); ++i) {
        const std::shared_ptr<Shuxing> mubiao = mubiaoliebiao[i].mubiao;
        // One target takes all its hits before the next is touched. The outer loop reads the list
        // size afresh, so a target appended by a step gets its full number of hits as well.
        for (int32_t n = 0; n < cishu; ++n) {
            std::optional<Fanhuishuju> r = danci(mubiao);
            if (r) mubiaoliebiao[i].jieguo.push_back(*r);
        }
    }
}

// The baoliu flag decides whether the label outlives the next fight start: the trigger side
// empties labels whose flag is false. If the button has no text, the flag is left as it was.
void Zhudongjineng::Anniuwenben(const std::shared_ptr<Jinenganniu>& jinenganniu, std::string_view s,
                                bool baoliu) {
    if (!jinenganniu) return;
    engine::Text* text = jinenganniu->Chongnengtext.Get();
    if (text == nullptr) return;
    text->text = std::string(s);
    jinenganniu->BaoliuChongnengwenben = baoliu;
}

// ---------------------------------------------------------------------------------------
// The cast

bool Zhudongjineng::Jineng(const std::shared_ptr<Jinenganniu>& jinenganniu,
                           const std::shared_ptr<Shuxing>& jichu,
                           const std::shared_ptr<::Jineng>& chuanrujineng, bool Zhudongshiyong) {
    // A fresh state, holding copies for the whole call: the hand-on may end the fight,
    // and whatever then rebuilds the skill buttons drops the records the caller passed.
    Shifang s;
    s.jinenganniu = jinenganniu;
    s.jichu = jichu;
    // The button's skill wins over the one passed in. A recast gives no button and relies on its
    // own record.
    s.jineng = jinenganniu && jinenganniu->Jineng ? jinenganniu->Jineng : chuanrujineng;
    s.Zhudongshiyong = Zhudongshiyong;
    if (!s.jineng || !s.jichu) return false;
    Zhandou* zhandou = Zhandou::Instance();
    if (zhandou == nullptr || !zhandou->zhandoukaishi) return false;
    ::Jineng& jineng = *s.jineng;
    // This id is turned away before targets are drawn, so unlike the later refusals it uses up no
    // random draw.
    if (jineng.Id == kBukeshifangid) return false;

    // Targets come before any refusal: a random target is drawn even for a cast refused
    // afterwards, and seeded games replay that draw.
    for (const auto& mubiao : Jisuan::Instance()->Xuandingmubiao(s.jichu, jineng.Gongjimubiao))
        s.mubiaoliebiao.push_back({mubiao, {}});
    s.gongjixiaoguo = jineng.Gongjixiaoguo;

    // Casts that are not active uses cost nothing, and a negative cost counts as 0 so that it
    // cannot add mana in Jieshu.
    s.xiaohao = Zhudongshiyong ? std::max(0, jineng.Mpxh) : 0;
    if (Zhudongshiyong && !Zhudongjiancha(s)) return false;

    // The sum is formed in 64 bits and narrowed afterwards, so a large bonus cannot overflow the
    // addition. The limits of at least one hit and of the maximum are applied later, in
    // Duocigongji.
    s.gongjicishu =
        Baohejisuan::Int32(static_cast<int64_t>(jineng.Gongjicishu) + s.jichu->DQGongjicishujiacheng());
    if (!Kongzhijiancha(s)) return false;

    s.Dengjijiacheng();

    // An id that no handler answers ends as a cast that did not happen: the hint is shown and
    // Jieshu returns false, leaving mana and cooldown as they were.
    if (!Jinengfenpai(s)) s.Weixingdong("当前技能未学习");
    return Jieshu(s);
}

// The first handler to return true ends the search, so the order of the list matters if two of
// them answer the same id.
bool Zhudongjineng::Jinengfenpai(Shifang& shifang) {
    // Each family of the heroes' skills answers for its own ids; the skills only enemies
    // hold keep their cases together after them.
    for (bool (*fenpai)(Shifang&) : {Fashujineng::Fenpai, Shengguangjineng::Fenpai, Fuzhujineng::Fenpai,
                                     Xingtaijineng::Fenpai, Gongjijineng::Fenpai, Dajijineng::Fenpai,
                                     Shikongjineng::Fenpai, Sheshoujineng::Fenpai, Renengjineng::Fenpai})
        if (fenpai(shifang)) return true;
    return Direnzhudong::Fenpai(shifang);
}

// The result tells whether the cast ends the turn, not whether it took effect: a skill that worked
// but clears jieshuhuihe also gives false.
bool Zhudongjineng::Jieshu(Shifang& s) {
    if (s.tiaoguo) return false;
    Shuxing& jichu = *s.jichu;
    ::Jineng& jineng = *s.jineng;

    if (!s.mubiaoliebiao.empty()) {
        // The attack triggers fire once per target after all its hits, with its records.
        const bool gongjilei = Gongjilei(jineng);
        std::vector<Fanhuishuju> L;
        for (auto& [mubiao, R] : s.mubiaoliebiao) {
            if (gongjilei) {
                Fanhuishuju xiaoguo;
                if (s.gongjixiaoguo) {
                    // The marks must be set before the event, because handlers such as Xuenu and
                    // Qianglisheji skip records without them.
                    for (Fanhuishuju& r : R) r.Gongjixiaoguo = true;
                    xiaoguo = jichu.Chufajinengxiaoguo(Chufa::Gongjixiaoguo, Mubiao{mubiao, &R});
                } else {
                    xiaoguo = jichu.Chufajinengxiaoguo(Chufa::Jinengxiaoguo, Mubiao{mubiao, &R});
                }
                const Fanhuishuju gongji = jichu.Chufajinengxiaoguo(Chufa::Gongji, Mubiao{mubiao, &R});
                L.push_back(xiaoguo);
                L.push_back(gongji);
            }
            // Copied only after both triggers, so whatever a handler changed in the records
            // through the Mubiao is part of the total. The triggers' own answers enter the list
            // ahead of the hits.
            L.insert(L.end(), R.begin(), R.end());
        }
        s.jieguo = Shuxing::Hebingfanhuizhi(L);
    }

    if (s.xianshiwenben) {
        const std::string mingcheng = jineng.Tiaozhanyincang ? "???" : jineng.Name;
        // The damage part is left out of the log line when the merged total is below 1, as for a
        // pure support skill.
        const std::string shanghai =
            s.jieguo.Shiji >= 1 ? engine::Format::Compose("造成{0}伤害", s.jieguo.Shiji) : std::string();
        Rizhi(jichu.Name + "使用了[" + mingcheng + "]" + s.ewaiwenben + shanghai);
    }

    // Recasts and other casts that are not active uses stop short of this block: they pay no mana,
    // gain no cooldown and do not move the turn on.
    if (s.Zhudongshiyong) {
        if (jichu.Wanjia)
            if (Meirirenwu* renwu = Meirirenwu::Instance()) renwu->Teshujinengjiance(jineng, false, 1);
        // Subtracts from the mana held now, not from the amount seen at the check, so what the
        // case drained or restored stays counted: 100 less 40 drained less a cost of 30 leaves 30.
        if (s.xiaohaofali) jichu.SetDQMP(jichu.DQMP() - s.xiaohao);
        if (s.zengjiacd) {
            // Reductions can make the addition zero or negative; a banked negative
            // cooldown would let the skill be cast several times running later.
            const int64_t cd = static_cast<int64_t>(jineng.DQcd) + Jinengjisuan::Lengque(jichu, jineng);
            // A remaining 1 plus 3 gives 4, while 0 plus -2 is stored as 0.
            jineng.DQcd = Baohejisuan::Int32(std::max<int64_t>(cd, 0));
        }
        if (Debuffliebiao* debuff = Debuffliebiao::Instance()) debuff->Buffwenbengengxin(jichu);
        if (s.jieshuhuihe) {
            // Comes after mana and cooldown are booked, because this call moves the fight on and
            // may end it.
            if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xiayibuxingdong(s.jichu);
            // Held since the head: if the chain ended the fight and the buttons were
            // rebuilt, this record's widgets are gone and the redraw shows nothing.
            if (s.jinenganniu) s.jinenganniu->UIgengxin();
        }
    }
    return s.jieshuhuihe;
}

// ---------------------------------------------------------------------------------------
// The special choice panel

void Zhudongjineng::Qingchuteshujineng() {
    // The buttons go at the end of the frame; their presses until then act no more.
    ++teshudakai;
    SkillClass* skill = SkillClass::Instance();
    if (skill == nullptr) return;
    engine::Scene* scene = engine::Scene::Current();
    auto& list = skill->Teshuobjlist;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (engine::Object* obj = it->Get(); obj != nullptr && scene != nullptr) scene->Destroy(obj);
    // Emptied even when there is no scene to destroy the objects in, so Shezhicontent counts only
    // buttons made from here on.
    list.clear();
}

// On failure the result has empty handles. Bangdingxuanze accepts that and binds nothing, so a
// caller can pass the result on without checking it.
Zhudongjineng::Teshuanniu Zhudongjineng::Chuangjianteshujineng() {
    SkillClass* skill = SkillClass::Instance();
    Wenjian* wenjian = Wenjian::Instance();
    engine::Scene* scene = engine::Scene::Current();
    engine::Object* rongqi = skill != nullptr ? skill->Teshujinengcontent.Get() : nullptr;
    const engine::Object* muban = wenjian != nullptr ? wenjian->anniu.Get() : nullptr;
    if (rongqi == nullptr || muban == nullptr || scene == nullptr) {
        engine::Log::Warning("Zhudongjineng: no special panel or no button template");
        return {};
    }
    engine::Object* obj = scene->Instantiate(*muban, rongqi);
    // Each new button goes in front of the others, so the one created last stands first.
    obj->SetAsFirstSibling();
    obj->name = "";
    Teshuanniu out;
    out.obj = obj;
    out.juxing = &obj->GetTransform();
    if (engine::Object* label = obj->Find("按钮Button/名称Text")) {
        out.wenben = label->GetComponent<engine::Text>();
        if (engine::Text* text = out.wenben.Get()) text->text = "";
    }
    if (engine::Object* child = obj->Find("按钮Button")) out.anniu = child->GetComponent<engine::Button>();
    // Being listed here is what lets Qingchuteshujineng remove the button and Shezhicontent count
    // it.
    skill->Teshuobjlist.emplace_back(obj);
    return out;
}

void Zhudongjineng::Shezhicontent() {
    SkillClass* skill = SkillClass::Instance();
    engine::Object* rongqi = skill != nullptr ? skill->Teshujinengcontent.Get() : nullptr;
    if (rongqi == nullptr) return;
    const auto n = static_cast<int64_t>(skill->Teshuobjlist.size());
    // Up to nine buttons keep the height of 320, and each further one adds 100: ten give 420,
    // twelve give 620. At nine the formula also yields 320, so the two cases join without a jump.
    // Call this after the buttons have been created.
    const float gao = n <= 9 ? 320.0f : static_cast<float>(n * 100 - 580);
    rongqi->GetTransform().SetSizeDelta({0.0f, gao});
}

// Clears before showing, so the new buttons must be created and bound after this call. Ones bound
// earlier carry an old opening number and are refused.
void Zhudongjineng::Dakaiteshujineng() {
    Qingchuteshujineng();
    if (SkillClass* skill = SkillClass::Instance())
        if (engine::Object* beijing = skill->Teshujinengbeijing.Get()) beijing->SetActive(true);
}

void Zhudongjineng::Guanbiteshujineng() {
    Qingchuteshujineng();
    SkillClass* skill = SkillClass::Instance();
    if (skill == nullptr) return;
    if (engine::Object* beijing = skill->Teshujinengbeijing.Get();
        beijing != nullptr && beijing->activeSelf())
        beijing->SetActive(false);
}

Zhudongjineng::Xuanzeshouwei Zhudongjineng::Shouwei(const std::shared_ptr<Shuxing>& jichu) const {
    return {jichu, teshudakai};
}

// Accepts a press only from the current opening, during a fight, and while the living unit is the
// one whose turn it is; returns that unit, or null. Success uses up the opening.
std::shared_ptr<Shuxing> Zhudongjineng::Xuanzekeyong(const Xuanzeshouwei& shouwei) {
    if (shouwei.dakai != teshudakai) return nullptr;
    std::shared_ptr<Shuxing> jichu = shouwei.jichu.lock();
    const Zhandou* zhandou = Zhandou::Instance();
    if (!jichu || !jichu->Cunhuo || zhandou == nullptr || !zhandou->zhandoukaishi) return nullptr;
    const int32_t i = zhandou->DQxingdong;
    const auto& shunxu = zhandou->xingdongshuxinglist;
    // The turn index is checked against the order list before it is used, since it may be negative
    // or past the end.
    if (i < 0 || static_cast<std::size_t>(i) >= shunxu.size() || shunxu[static_cast<std::size_t>(i)] != jichu)
        return nullptr;
    // Raising the counter makes the choice a single one. If two buttons carry 7, the first
    // accepted press moves it to 8 and the other no longer matches. A refused press returns
    // earlier and leaves the buttons usable.
    ++teshudakai;
    return jichu;
}

void Zhudongjineng::Bangdingxuanze(const Teshuanniu& anniu, const std::shared_ptr<Shuxing>& jichu,
                                   Xuanze xuanze) {
    engine::Button* button = anniu.anniu.Get();
    if (button == nullptr || !xuanze) return;
    // The guard is taken now, at binding time, and checked at the press. It refers to the unit
    // weakly, so a leftover button does not keep the unit alive. The instance is looked up again
    // at the press instead of capturing this, which could be gone by then.
    button->onClick.AddListener([shouwei = Shouwei(jichu), xuanze = std::move(xuanze)] {
        Zhudongjineng* zhudong = Zhudongjineng::Instance();
        if (zhudong == nullptr) return;
        if (const std::shared_ptr<Shuxing> zhe = zhudong->Xuanzekeyong(shouwei)) xuanze(zhe);
    });
}
