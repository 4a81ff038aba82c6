#include "core/Renwujichushuxingscripts.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>

#include "core/Baohejisuan.h"
#include "core/Chabiao.h"
#include "core/GameData.h"
#include "core/Renwubiao.h"
#include "core/Renwuid.h"
#include "core/Save.h"
#include "core/Wenjian.h"
#include "engine/Button.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Num.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "homebase/Nengli.h"
#include "homebase/Xunlianchang.h"
#include "runs/Xuanren.h"

namespace {

using Renwuzidian = Renwujichushuxingscripts::Renwuzidian;
using Chengzhang = Renwujichushuxingscripts::Chengzhang;

// One trainable attribute: where its experience, level, cap and extra points sit in a
// hero record, its base and growth columns, and its line on the hero sheet.
struct Shuxingxiang {
    int64_t SX::*jingyan;
    int64_t SX::*dengji;
    int64_t SX::*shangxian;
    float SX::*ewai;
    int32_t Renwuzidian::*jichu;
    float Chengzhang::*chengzhang;
    const char* hang;
};

// In training order: HP, MP, ATK, MAG, DEF, RES, HPH, MPH, Hjct, Fsct, speed. The first
// eight are the everyday attributes that ordinary experience trains.
constexpr int kChangguishu = 8;
constexpr std::array<Shuxingxiang, 11> kShuxing{{
    {&SX::hpExp, &SX::hpLevel, &SX::maxhpexp, &SX::EWAIHP, &Renwuzidian::HP, &Chengzhang::chp, "生命值{0}\n"},
    {&SX::mpExp, &SX::mpLevel, &SX::maxmpexp, &SX::EWAIMP, &Renwuzidian::MP, &Chengzhang::cmp, "法力值{0}\n"},
    {&SX::atkExp, &SX::atkLevel, &SX::maxatkexp, &SX::EWAIATK, &Renwuzidian::ATK, &Chengzhang::catk,
     "攻击力{0}\n"},
    {&SX::magExp, &SX::magLevel, &SX::maxmagexp, &SX::EWAIMAG, &Renwuzidian::MAG, &Chengzhang::cmag,
     "法术强度{0}\n"},
    {&SX::defExp, &SX::defLevel, &SX::maxdefexp, &SX::EWAIDEF, &Renwuzidian::DEF, &Chengzhang::cdef,
     "防御{0}\n"},
    {&SX::resExp, &SX::resLevel, &SX::maxresexp, &SX::EWAIRES, &Renwuzidian::RES, &Chengzhang::cres,
     "法术抗性{0}\n"},
    {&SX::hphExp, &SX::hphLevel, &SX::maxhphexp, &SX::EWAIHPH, &Renwuzidian::HPH, &Chengzhang::chph,
     "生命回复{0}\n"},
    {&SX::mphExp, &SX::mphLevel, &SX::maxmphexp, &SX::EWAIMPH, &Renwuzidian::MPH, &Chengzhang::cmph,
     "法力回复{0}\n"},
    {&SX::hjctExp, &SX::hjctLevel, &SX::maxhjctexp, &SX::EWAIHJCT, &Renwuzidian::Hjct, &Chengzhang::chjct,
     "护甲穿透{0}\n"},
    {&SX::fsctExp, &SX::fsctLevel, &SX::maxfsctexp, &SX::EWAIFSCT, &Renwuzidian::Fsct, &Chengzhang::cfsct,
     "法术穿透{0}\n"},
    {&SX::speedExp, &SX::speedLevel, &SX::maxspeedexp, &SX::EWAISpeed, &Renwuzidian::Speed,
     &Chengzhang::cspeed, "速度{0}\n"},
}};

// The attribute index of a single-attribute kind (Hp .. Speed), or -1.
int Shuxingsuoyin(Expleixing leixing) {
    const int32_t v = static_cast<int32_t>(leixing);
    return v >= static_cast<int32_t>(Expleixing::Hp) && v <= static_cast<int32_t>(Expleixing::Speed)
               ? v - static_cast<int32_t>(Expleixing::Hp)
               : -1;
}

// Experience and attribute values are amounts: they stay within [0, 10^15], which also
// keeps a level-up walk finite.
int64_t Jiajingyan(int64_t jingyan, int64_t shuzhi) {
    int64_t he = 0;
    if (__builtin_add_overflow(jingyan, shuzhi, &he)) he = shuzhi > 0 ? Baohejisuan::kShangxian : 0;
    return std::clamp<int64_t>(he, 0, Baohejisuan::kShangxian);
}

// 200 x (level + 1). A level below zero can only come from a damaged file: the cap never
// drops below the first one, so the walk always consumes experience; a level so high that
// the product leaves the 64-bit range needs more experience than an amount can hold.
int64_t Xiayijishangxian(int64_t dengji) {
    constexpr int64_t kJichu = Renwujichushuxingscripts::kChushijingyanshangxian;
    constexpr int64_t kZuigaodengji = std::numeric_limits<int64_t>::max() / kJichu - 1;
    if (dengji >= kZuigaodengji) return std::numeric_limits<int64_t>::max();
    return std::max<int64_t>(kJichu * (dengji + 1), kJichu);
}

// The owner named in the warnings of the hero catalogues.
constexpr const char* kZhuren = "Renwujichushuxingscripts";

}  // namespace

Renwujichushuxingscripts::Renwuzidian::Renwuzidian(int32_t id, std::string name, int32_t hp, int32_t mp,
                                                   int32_t atk, int32_t mag, int32_t def, int32_t res,
                                                   int32_t hph, int32_t mph, int32_t hjct, int32_t fsct,
                                                   int32_t speed, std::string miaoshu)
    : ID(id),
      Name(std::move(name)),
      HP(hp),
      MP(mp),
      ATK(atk),
      MAG(mag),
      DEF(def),
      RES(res),
      HPH(hph),
      MPH(mph),
      Hjct(hjct),
      Fsct(fsct),
      Speed(speed),
      Miaoshu(std::move(miaoshu)) {}

Renwujichushuxingscripts::Chengzhang::Chengzhang(float chp_, float cmp_, float catk_, float cmag_,
                                                 float cdef_, float cres_, float chph_, float cmph_,
                                                 float chjct_, float cfsct_, float cspeed_)
    : chp(chp_),
      cmp(cmp_),
      catk(catk_),
      cmag(cmag_),
      cdef(cdef_),
      cres(cres_),
      chph(chph_),
      cmph(cmph_),
      chjct(chjct_),
      cfsct(cfsct_),
      cspeed(cspeed_) {}

Renwujichushuxingscripts::Renwujichushuxingscripts()
    : renwuzidian(Renwubiao::Jianlirenwuzidian()),
      chengzhangzidian(Renwubiao::Jianlichengzhangzidian()),
      tianfumiaoshuzidian(Renwubiao::Jianlitianfumiaoshuzidian()) {}

SX* Renwujichushuxingscripts::Chazhaojuese(std::vector<SX>& list, int32_t id) {
    for (SX& sx : list) {
        if (sx.ID == id) return &sx;
    }
    return nullptr;
}

int64_t Renwujichushuxingscripts::Shuxingzhi(const SX& sx, Expleixing shuxing) const {
    const int i = Shuxingsuoyin(shuxing);
    if (i < 0) return 0;
    const Renwuzidian* jichu = Chabiao::Hang(renwuzidian, sx.ID, kZhuren, "hero");
    if (jichu == nullptr) return 0;
    const Chengzhang* chengzhang = Chabiao::Hang(chengzhangzidian, sx.ID, kZhuren, "hero growth");
    if (chengzhang == nullptr) return 0;
    const Shuxingxiang& x = kShuxing[static_cast<std::size_t>(i)];
    // Growth times level in single precision, as the game has always computed it.
    const float zengzhang = chengzhang->*x.chengzhang * static_cast<float>(sx.*x.dengji);
    // Levels and extra points come from the file: each part is held to the amount range
    // so that the sum cannot overflow, and the value never passes the amount cap.
    const auto bufen = [](int64_t v) {
        return std::clamp<int64_t>(v, -Baohejisuan::kShangxian, Baohejisuan::kShangxian);
    };
    const int64_t zhi =
        bufen(engine::TruncToInt64(zengzhang)) + jichu->*x.jichu + bufen(engine::TruncToInt64(sx.*x.ewai));
    return std::min<int64_t>(zhi, Baohejisuan::kShangxian);
}

void Renwujichushuxingscripts::Zengjiajingyan(int32_t id, int64_t shuzhi, Expleixing zengjialeixing) {
    std::vector<SX>& list = Save::Dangqiancundang().Jueselist;
    // Old saves may hold a hero twice: every record gains, and each pass levels the first.
    for (std::size_t r = 0; r < list.size(); ++r) {
        SX& sx = list[r];
        if (sx.ID != id) continue;
        std::size_t from = 0, to = 0;
        if (zengjialeixing == Expleixing::Changgui) {
            to = kChangguishu;
        } else if (zengjialeixing == Expleixing::Quanbu) {
            to = kShuxing.size();
        } else if (const int i = Shuxingsuoyin(zengjialeixing); i >= 0) {
            from = static_cast<std::size_t>(i);
            to = from + 1;
        }
        for (std::size_t k = from; k < to; ++k)
            sx.*kShuxing[k].jingyan = Jiajingyan(sx.*kShuxing[k].jingyan, shuzhi);
        Jianceshengji(id);
    }
}

void Renwujichushuxingscripts::Jianceshengji(int32_t id) {
    SX* sx = Chazhaojuese(Save::Dangqiancundang().Jueselist, id);
    if (sx == nullptr) return;
    for (const Shuxingxiang& x : kShuxing) {
        int64_t& jingyan = sx->*x.jingyan;
        int64_t& dengji = sx->*x.dengji;
        int64_t& shangxian = sx->*x.shangxian;
        // Numbers read from a damaged file: experience is an amount like any other, and a
        // cap below zero would turn the subtraction into a gain.
        jingyan = std::clamp<int64_t>(jingyan, 0, Baohejisuan::kShangxian);
        shangxian = std::max<int64_t>(shangxian, 0);
        while (jingyan >= shangxian) {
            jingyan -= shangxian;
            if (dengji < std::numeric_limits<int64_t>::max()) ++dengji;
            shangxian = Xiayijishangxian(dengji);
        }
    }
}

void Renwujichushuxingscripts::Chushiewai(SX& sx) {
    sx.EWAIHP = 300;
    sx.EWAIMP = 100;
    sx.EWAIATK = 5;
    sx.EWAIMAG = 10;
    sx.EWAIDEF = 5;
    sx.EWAIRES = 5;
    sx.EWAIHPH = 1;
    sx.EWAIMPH = 1;
    sx.EWAIHJCT = 0;
    sx.EWAIFSCT = 0;
    sx.Setbaoshidu(1000);
    sx.Setshuifenzhi(1000);
    sx.Setjingshenzhi(1000);
    sx.Settilizhi(1000);
}

void Renwujichushuxingscripts::Jiesuojuese(int32_t id, GameData* cundang) {
    GameData& slot = cundang != nullptr ? *cundang : Save::Dangqiancundang();
    if (SX* sx = Chazhaojuese(slot.Jueselist, id)) {
        sx->yijiesuo = true;
        // A level read from a damaged file may already stand at the top.
        if (sx->level < std::numeric_limits<int32_t>::max()) ++sx->level;
        return;
    }
    const Renwuzidian* row = Chabiao::Hang(renwuzidian, id, kZhuren, "hero");
    if (row == nullptr) return;
    SX sx;
    sx.ID = id;
    sx.NAME = row->Name;
    for (const Shuxingxiang& x : kShuxing) sx.*x.shangxian = kChushijingyanshangxian;
    Chushiewai(sx);
    sx.EWAISpeed = 0;
    sx.yijiesuo = true;
    sx.level = 0;
    slot.Jueselist.push_back(std::move(sx));
}

void Renwujichushuxingscripts::Chushijuese(GameData* cundang) {
    GameData& slot = cundang != nullptr ? *cundang : Save::Dangqiancundang();
    std::vector<int32_t> chushi;
    switch (slot.Zhushijie) {
        case Shijieleixing::Yuanshishijie:
            chushi = {Renwuid::Liweian, Renwuid::Youming, Renwuid::Luolan};
            break;
        case Shijieleixing::Chihunxing:
            chushi = {Renwuid::Xialuo};
            break;
        case Shijieleixing::Shuangqixing:
            chushi = {Renwuid::Lingshuang, Renwuid::Lingxue};
            break;
        case Shijieleixing::Duzhangxing:
            chushi = {Renwuid::Taosheng};
            break;
        case Shijieleixing::Leitingxing:
            chushi = {Renwuid::Cangqiong};
            break;
        case Shijieleixing::Anyingxing:
            chushi = {Renwuid::Huanqi};
            break;
        case Shijieleixing::Guanghuixing:
            chushi = {Renwuid::Guangxi};
            break;
        default:
            break;
    }
    for (int32_t id : chushi) Jiesuojuese(id, &slot);
    for (SX& sx : slot.Jueselist) {
        sx.yijiesuo = true;
        sx.level = 0;
        Chushiewai(sx);
    }
}

void Renwujichushuxingscripts::Dingyijuese() {
    for (SX& sx : Save::Dangqiancundang().Jueselist) {
        // A record of a hero the catalogue lacks keeps the name it was saved with.
        if (const Renwuzidian* row = Chabiao::Hang(renwuzidian, sx.ID, kZhuren, "hero")) sx.NAME = row->Name;
    }
}

void Renwujichushuxingscripts::Duqushuju(const std::vector<SX>& data) {
    std::vector<SX> list;
    list.reserve(data.size());
    for (const SX& sx : data) list.push_back(sx.Fuzhi());
    Save::Dangqiancundang().Jueselist = std::move(list);
}

void Renwujichushuxingscripts::Chushihuashuzhi(SX& sx) {
    sx.Setbaoshidu(1000);
    sx.Setshuifenzhi(1000);
    sx.Setjingshenzhi(1000);
    sx.Settilizhi(1000);
    sx.baoshihuifu = 5;
    sx.shuifenhuifu = 5;
    sx.jingshenhuifu = 5;
    sx.tilihuifu = 5;
    sx.baoshihuifujiacheng = 1.0f;
    sx.shuifenhuifujiacheng = 1.0f;
    sx.jingshenhuifujiacheng = 1.0f;
    sx.tilihuifujiacheng = 1.0f;
    sx.baoshitisheng = 0;
    sx.shuifentisheng = 0;
    sx.jingshentisheng = 0;
    sx.tilitisheng = 0;
}

Tianfu& Renwujichushuxingscripts::Tianfujiancha(const Tianfu& tianfu) {
    std::vector<Tianfu>& list = Save::Dangqiancundang().Tianfulist;
    for (Tianfu& entry : list) {
        if (entry.Renwuid == tianfu.Renwuid && entry.Id == tianfu.Id) {
            // Levels only grow: a legacy record handed over later must not lower one
            // trained since, nor be lost when it is the higher.
            entry.Level = std::max(entry.Level, tianfu.Level);
            return entry;
        }
    }
    list.push_back(tianfu.Fuzhi());
    return list.back();
}

std::string Renwujichushuxingscripts::Miaoshujiancha(int32_t id) const {
    const auto& nenglizidian = Xunlianchang::Instance()->nenglizidian;
    std::string wenben;
    for (const Tianfu& t : Save::Dangqiancundang().Tianfulist) {
        if (t.Renwuid != id) continue;
        // A record of an ability the catalogue lacks (a damaged file) adds no line.
        if (const Nengli* nengli = Chabiao::Hang(nenglizidian, t.Id, kZhuren, "trained ability"))
            wenben += nengli->Shuzhimiaoshu(t.Level, t.Levelshangxian);
    }
    return wenben;
}

void Renwujichushuxingscripts::Shuxingjisuan(int32_t id) {
    SX* sx = Chazhaojuese(Save::Dangqiancundang().Jueselist, id);
    if (sx == nullptr) return;
    const Renwuzidian* row = Chabiao::Hang(renwuzidian, id, kZhuren, "hero");
    if (row == nullptr) return;
    const std::string* tianfu = Chabiao::Hang(tianfumiaoshuzidian, id, kZhuren, "hero talent");
    if (tianfu == nullptr) return;

    std::string wenben = sx->NAME + "\n";
    if (sx->level > 0) wenben += engine::Format::Compose("专属技能强化+{0}\n", sx->level);
    for (std::size_t k = 0; k < kShuxing.size(); ++k) {
        const bool fali = k == 1 || k == 7;
        // Xialuo fights with guns, not spells: the sheet never shows his mana lines.
        if (fali && id == Renwuid::Xialuo) continue;
        const int64_t zhi =
            Shuxingzhi(*sx, static_cast<Expleixing>(static_cast<int32_t>(Expleixing::Hp) + k));
        if (zhi > 0) wenben += engine::Format::Compose(kShuxing[k].hang, zhi);
    }
    if (chakanshuxingtext) chakanshuxingtext->text = wenben;
    if (miaoshutext) miaoshutext->text = *tianfu + Miaoshujiancha(id);
    if (tp) tp->sprite = Wenjian::Instance()->HuoquTupian(row->Name);
}

void Renwujichushuxingscripts::Kaishimaoxianxinjian() {
    KaishimaoxianXiaohui();
    engine::Object* rongqi = kaishimaoxiancontent.Get();
    engine::Object* muban = hangmuban.Get();
    if (rongqi == nullptr || muban == nullptr) {
        engine::Log::Warning("Renwujichushuxingscripts: the hero choice has no row container or template");
        return;
    }
    Xuanren* xuanren = Xuanren::Instance();
    // Captions of rows destroyed by an earlier build are of no use to anyone.
    std::erase_if(xuanren->xuanrenlist, [](const engine::Ref<engine::Text>& t) { return t.IsDestroyed(); });
    for (const SX& sx : Save::Dangqiancundang().Jueselist) {
        if (!sx.yijiesuo) continue;
        engine::Object* hang = GetScene()->Instantiate(*muban, rongqi);
        hang->name = sx.NAME;
        if (engine::Object* o = hang->Find("按钮Button/名称Text")) {
            if (auto* t = o->GetComponent<engine::Text>()) {
                t->text = sx.NAME;
                xuanren->xuanrenlist.emplace_back(t);
            }
        }
        if (engine::Object* o = hang->Find("按钮Button")) {
            if (auto* b = o->GetComponent<engine::Button>()) {
                // The listener is the button's own and runs only while it lives; a handle
                // to it in here would keep the row alive for ever.
                const int32_t id = sx.ID;
                b->onClick.AddListener([id, b] { Xuanren::Instance()->Huoqushuju(id, false, b); });
            }
        }
        kaishimaoxianobjliebiao.emplace_back(hang);
        // Four columns 180 apart, rows 100 apart from y -50 downward.
        const auto a = static_cast<int64_t>(kaishimaoxianobjliebiao.size()) - 1;
        hang->GetTransform().EnsureRect();
        hang->GetTransform().SetAnchoredPosition(
            {static_cast<float>(a % 4 * 180 - 270), static_cast<float>(a / 4 * -100 - 50)});
    }
    const auto n = static_cast<int64_t>(kaishimaoxianobjliebiao.size());
    rongqi->GetTransform().EnsureRect();
    rongqi->GetTransform().SetSizeDelta({0.0f, static_cast<float>(n <= 20 ? 500 : (n - 21) / 4 * 100 + 600)});
}

void Renwujichushuxingscripts::KaishimaoxianXiaohui() {
    for (auto it = kaishimaoxianobjliebiao.rbegin(); it != kaishimaoxianobjliebiao.rend(); ++it) {
        if (engine::Object* hang = it->Get()) hang->Destroy();
    }
    kaishimaoxianobjliebiao.clear();
}

void Renwujichushuxingscripts::Start() {
    const engine::WeakRef<Renwujichushuxingscripts> self = this;
    if (engine::Button* b = maoxianzhegonghuibutton.Get()) {
        b->onClick.AddListener([self] {
            if (Renwujichushuxingscripts* r = self.Get()) r->Chakanmaoxianzhegonghui();
        });
    }
    if (engine::Button* b = fanhuibutton.Get()) {
        b->onClick.AddListener([self] {
            if (Renwujichushuxingscripts* r = self.Get()) r->Xiaohui();
        });
    }
}

void Renwujichushuxingscripts::Chakanmaoxianzhegonghui() {
    if (engine::Button* b = maoxianzhegonghuibutton.Get()) b->GetObject()->SetActive(false);
    Xuanzexinjian();
}

void Renwujichushuxingscripts::Xuanzexinjian() {
    engine::Object* rongqi = xuanzecontent.Get();
    engine::Object* muban = hangmuban.Get();
    if (rongqi == nullptr || muban == nullptr) {
        engine::Log::Warning("Renwujichushuxingscripts: the roster has no row container or template");
        return;
    }
    const engine::WeakRef<Renwujichushuxingscripts> self = this;
    for (const SX& sx : Save::Dangqiancundang().Jueselist) {
        if (!sx.yijiesuo) continue;
        engine::Object* hang = GetScene()->Instantiate(*muban, rongqi);
        hang->name = sx.NAME;
        if (engine::Object* o = hang->Find("按钮Button/名称Text")) {
            if (auto* t = o->GetComponent<engine::Text>()) t->text = sx.NAME;
        }
        if (engine::Object* o = hang->Find("按钮Button")) {
            if (auto* b = o->GetComponent<engine::Button>()) {
                // The id as it is now: the record itself may go with a reload of the slot.
                const int32_t id = sx.ID;
                b->onClick.AddListener([self, id] {
                    if (Renwujichushuxingscripts* r = self.Get()) r->Shuxingjisuan(id);
                });
            }
        }
        xuanzeobjliebiao.emplace_back(hang);
        // Three columns 200 apart, rows 100 apart from y -50 downward.
        const auto a = static_cast<int64_t>(xuanzeobjliebiao.size()) - 1;
        hang->GetTransform().EnsureRect();
        hang->GetTransform().SetAnchoredPosition(
            {static_cast<float>(a % 3 * 200 - 200), static_cast<float>(a / 3 * -100 - 50)});
        const auto n = static_cast<int64_t>(xuanzeobjliebiao.size());
        rongqi->GetTransform().EnsureRect();
        rongqi->GetTransform().SetSizeDelta(
            {0.0f, static_cast<float>(n < 7 ? 200 : (n - 1) / 3 * 100 + 100)});
    }
}

void Renwujichushuxingscripts::Xiaohui() {
    for (auto it = xuanzeobjliebiao.rbegin(); it != xuanzeobjliebiao.rend(); ++it) {
        if (engine::Object* hang = it->Get()) hang->Destroy();
    }
    xuanzeobjliebiao.clear();
    if (tp) tp->sprite = Wenjian::Instance()->HuoquTupian("未解锁");
    if (chakanshuxingtext) chakanshuxingtext->text.clear();
    if (miaoshutext) miaoshutext->text.clear();
    if (engine::Button* b = maoxianzhegonghuibutton.Get()) b->GetObject()->SetActive(true);
}

void Renwujichushuxingscripts::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(chakanshuxingtext);
    visitor(miaoshutext);
    visitor(tp);
    visitor(hangmuban);
    visitor(kaishimaoxiancontent);
    visitor(kaishimaoxianobjliebiao);
    visitor(maoxianzhegonghuibutton);
    visitor(fanhuibutton);
    visitor(xuanzecontent);
    visitor(kaishimaoxianfanhuibutton);
    visitor(content);
    visitor(xuanzeobjliebiao);
}

Fanhuishuju Renwujichushuxingscripts::Tianfujineng(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                                   const Mubiao& mubiao) {
    (void)chufa;
    (void)jichu;
    (void)mubiao;
    // The talent cases join this handler with the heroes' own work.
    return Fanhuishuju();
}
