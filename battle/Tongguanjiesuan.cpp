// The rewards of a cleared run: the bundle of the world, mode and difficulty, its grant,
// its text, the rewarded-video doubling and the first-clear unlocks of the home world.

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/Baowuid.h"
#include "core/Expleixing.h"
#include "core/GameData.h"
#include "core/Player.h"
#include "core/Playershuxing.h"
#include "core/Renwuid.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "core/Wenjian.h"
#include "core/Zengyi.h"
#include "daily/Meirirenwu.h"
#include "engine/Log.h"
#include "engine/Num.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "items/Juwaiziyuan.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "peizhi/PlayAds.h"
#include "runs/Moshi.h"
#include "runs/Nanduxuanze.h"
#include "runs/ShijieLiebiao.h"
#include "runs/Tiaozhan.h"
#include "runs/Zhukongscripts.h"
#include "skills/Choujiang.h"

namespace {

constexpr const char* kFanbeiwenben = "观看广告\n奖励翻倍";
constexpr float kFanbeiX = -237.0f;
constexpr float kFanbeiY = -1350.0f;
// Daily task kind of a cleared run.
constexpr int32_t kTongguanrenwu = 3;

// Returns the live slot, not a copy, so a write through it changes the save. Callers fetch it anew
// after a grant instead of holding the reference across one.
GameData& Cundang() {
    return Save::Dangqiancundang();
}

// The worlds whose clears pay a bundle: the first world and the six planets after it.
bool Jianglishijie(Shijieleixing shijie) {
    // The second test is a range over the enum's values, so the paying planets must stay
    // contiguous from Chihunxing to Guanghuixing; a world inserted between them would start paying
    // too.
    return shijie == Shijieleixing::Yuanshishijie ||
           (shijie >= Shijieleixing::Chihunxing && shijie <= Shijieleixing::Guanghuixing);
}

bool Teshukongjian(Moshi moshi) {
    return moshi == Moshi::hunluankongjian || moshi == Moshi::yuanshikongjian;
}

// The base experience of a normal clear by difficulty.
float Jichujingyan(int32_t n, float nd) {
    // Difficulties 0 to 5 read the table. Any other value, a negative one included, falls to the
    // formula on nd: nd = 10 gives 10 × 100 × 10 + 27500 = 37500.
    static constexpr std::array<float, 6> kBiao = {500.0f, 1000.0f, 3750.0f, 7500.0f, 15000.0f, 27500.0f};
    if (n >= 0 && n < static_cast<int32_t>(kBiao.size())) return kBiao[static_cast<std::size_t>(n)];
    return nd * 100.0f * nd + 27500.0f;
}

// The current world's fragment item; -1 when it has none.
int32_t Suipianid() {
    // A missing manager and a missing row both end as -1, so callers test for an id of 0 or more
    // before they grant or name a fragment.
    ShijieLiebiao* shijie = ShijieLiebiao::Instance();
    const Shijie* hang = shijie != nullptr ? shijie->Chaxun(Cundang().DQshijie) : nullptr;
    return hang != nullptr ? hang->Suipianid : -1;
}

std::string Wupinming(int32_t id) {
    Wupin* wupin = Wupin::Instance();
    const Wupinshuxing* hang = wupin != nullptr ? wupin->Chaxun(id) : nullptr;
    return hang != nullptr ? hang->Name : std::string();
}

// An unknown treasure gives an empty name and a warning in the log; the reward line is still
// written, with empty brackets.
std::string Baowuming(int32_t id) {
    Zengyi* zengyi = Zengyi::Instance();
    if (zengyi == nullptr) return {};
    const Baowuzidian* hang = zengyi->baowuzidian.Find(id);
    if (hang == nullptr) {
        engine::Log::Warning("Zhandou: no treasure " + std::to_string(id));
        return {};
    }
    return hang->Name;
}

std::string Jinengming(int32_t id) {
    Choujiang* choujiang = Choujiang::Instance();
    const Jineng* hang = choujiang != nullptr ? choujiang->Chazhaojineng(id) : nullptr;
    return hang != nullptr ? hang->Name : std::string();
}

// Counts of 0 or less are dropped here, so a grant can pass every field of a bundle without
// testing which ones its mode filled.
void Fangrubeibao(int32_t id, int64_t shuliang) {
    if (shuliang <= 0) return;
    if (Wupin* wupin = Wupin::Instance()) wupin->Tianjiawupin(id, shuliang);
}

// "通关获得{0}[{1}]\n" with the count × k; nothing for a count of 0 or less.
void Tianjiahang(std::string& wenben, const char* qianzhui, int64_t shuliang, int32_t k,
                 const std::string& name) {
    // The factor changes the text alone: a count of 6 with k = 2 reads "通关获得12[...]", while the
    // items themselves come from two separate grants of 6.
    if (shuliang <= 0) return;
    wenben += qianzhui + std::to_string(Baohejisuan::Cheng(shuliang, k)) + "[" + name + "]\n";
}

// An id that is absent from the list counts as not unlocked, the same as one present with its flag
// down.
bool Yijiesuo(const GameData& cundang, int32_t id) {
    return std::any_of(cundang.Jueselist.begin(), cundang.Jueselist.end(),
                       [id](const SX& sx) { return sx.ID == id && sx.yijiesuo; });
}

void Jiesuoxinjuese(int32_t id) {
    if (Renwujichushuxingscripts* renwu = Renwujichushuxingscripts::Instance()) renwu->Jiesuojuese(id);
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xianshitishi("遇到新的角色", nullptr);
}

// One grant of the home world's first clears.
struct Shoutongjiangli {
    // Jineng and Baowu rows use the id and the count. A Shiyanshi row sets a flag in the save and
    // reads neither, so its defaults are left as they are.
    enum class Zhonglei { Jineng, Baowu, Shiyanshi };
    Zhonglei zhonglei = Zhonglei::Jineng;
    int32_t id = 0;
    int64_t shuliang = 1;
    // The text names the count ("首次通关获得10[...]"); a single treasure is named alone.
    bool xianshishuliang = true;
};

using Z = Shoutongjiangli::Zhonglei;
// Skills 65 "神枪", 68 "随机成长(被动)" and 80 "精英杀手(被动)".
constexpr std::array<Shoutongjiangli, 2> kShoutong0 = {{{Z::Jineng, 65}, {Z::Jineng, 68}}};
constexpr std::array<Shoutongjiangli, 2> kShoutong1 = {
    {{Z::Baowu, Baowuid::Qianghuabaowu, 10}, {Z::Baowu, Baowuid::Jinengbaowu, 1, false}}};
constexpr std::array<Shoutongjiangli, 2> kShoutong2 = {
    {{Z::Baowu, Baowuid::Shuaxinbaowu, 2}, {Z::Jineng, 80}}};
constexpr std::array<Shoutongjiangli, 2> kShoutong3 = {
    {{Z::Baowu, Baowuid::Jinbibaowu, 20}, {Z::Baowu, Baowuid::Jingyanbaowu, 20}}};
constexpr std::array<Shoutongjiangli, 1> kShoutong4 = {{{Z::Baowu, Baowuid::Jinengbaowu, 1, false}}};
constexpr std::array<Shoutongjiangli, 1> kShoutong5 = {{{Z::Shiyanshi}}};

// The home world's first-clear grants at the best difficulty `nandu`; none past 5.
std::span<const Shoutongjiangli> Shoutongbiao(int32_t nandu) {
    // The grant and its text both look their row up here with the stored best difficulty, so the
    // two agree as long as that value does not change between them.
    switch (nandu) {
        case 0:
            return kShoutong0;
        case 1:
            return kShoutong1;
        case 2:
            return kShoutong2;
        case 3:
            return kShoutong3;
        case 4:
            return kShoutong4;
        case 5:
            return kShoutong5;
        default:
            return {};
    }
}

// count × (10 + k) div 10, saturating: a tenth more per counted challenge, in integer
// tenths, since the single-precision factor is not exactly 1 + 0.1k and its product
// drifts from the tenth for large counts.
int64_t Jiacheng(int64_t shuliang, int32_t k) {
    // Whole tens and the remainder are scaled apart, so the large product saturates and the small
    // one stays tiny. For a count of 25 and k = 3: 2 × 13 = 26, plus 5 × 13 / 10 = 6, gives 32,
    // which is 32.5 rounded down.
    if (shuliang <= 0 || k <= 0) return shuliang;
    const int64_t beishu = Baohejisuan::Jia(10, k);
    return Baohejisuan::Jia(Baohejisuan::Cheng(shuliang / 10, beishu), (shuliang % 10) * beishu / 10);
}

// Every count the reward text lists, and the experience, raised by the challenges the
// settlement is about to count. Unlocks, heroes and counters stay as they are.
void Tiaozhanjiacheng(Tongguanlei& b) {
    // Without the challenge manager k is 0, and every count passes through unchanged.
    const Tiaozhan* tiaozhan = Tiaozhan::Instance();
    const int32_t k = tiaozhan != nullptr ? tiaozhan->Jiesuantiaozhanshu() : 0;
    for (int64_t Tongguanlei::*shuliang :
         {&Tongguanlei::Shuijing, &Tongguanlei::Exp, &Tongguanlei::Baowushu, &Tongguanlei::Huoxingshuijing,
          &Tongguanlei::Qianlibaoshi, &Tongguanlei::Shoutongshuijing, &Tongguanlei::Shoutonghuoxingshuijing,
          &Tongguanlei::Suipianshu})
        b.*shuliang = Jiacheng(b.*shuliang, k);
}

// The doubling button on the settlement panel, from the shared button template.
void Chuangjianfanbeianniu(const Tongguanlei& b) {
    // Any missing piece means no button and a warning; the settlement goes on and still pays the
    // plain reward.
    Zhukongscripts* zhukong = Zhukongscripts::Instance();
    Wenjian* wenjian = Wenjian::Instance();
    engine::Scene* scene = engine::Scene::Current();
    engine::Object* panel = zhukong != nullptr ? zhukong->jiesuanjiemianobj.Get() : nullptr;
    const engine::Object* muban = wenjian != nullptr ? wenjian->anniu.Get() : nullptr;
    if (scene == nullptr || panel == nullptr || muban == nullptr) {
        engine::Log::Warning("Zhandou: no settlement panel or button template for the doubling button");
        return;
    }
    engine::Object* obj = scene->Instantiate(*muban, panel);
    obj->name = kFanbeiwenben;
    obj->GetTransform().localPosition = {kFanbeiX, kFanbeiY, 0.0f};
    if (engine::Object* label = obj->Find("按钮Button/名称Text"))
        if (auto* text = label->GetComponent<engine::Text>()) text->text = kFanbeiwenben;
    // The click handler outlives this call, so it holds its own copy of the bundle and a Ref to
    // the button, which is resolved only when the click arrives.
    const engine::Ref<engine::Object> anniu = obj;
    if (engine::Object* child = obj->Find("按钮Button"))
        if (auto* button = child->GetComponent<engine::Button>())
            button->onClick.AddListener([b, anniu] {
                if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Guanggaofanbei(b, anniu.Get());
            });
}

}  // namespace

// Builds the bundle from the mode and difficulty, but is not a pure query: it draws random rewards
// and a normal clear can raise the stored best difficulty. Call it once per settlement, since a
// second call would draw again and no longer see a first clear. Other worlds and modes get the
// default bundle.
Tongguanlei Zhandou::Tongguanshuju() {
    Tongguanlei b;
    GameData& cundang = Cundang();
    Nanduxuanze* nanduxuanze = Nanduxuanze::Instance();
    if (nanduxuanze == nullptr || !Jianglishijie(cundang.DQshijie)) return b;
    const int32_t n = nanduxuanze->nandu;
    const int64_t n64 = n;
    const Moshi moshi = nanduxuanze->dangqianmoshi;

    if (moshi == Moshi::Changgui) {
        Zengyi* zengyi = Zengyi::Instance();
        const float lv = zengyi != nullptr ? zengyi->jingyanhuoqulv : 1.0f;
        b.Exp = engine::TruncToInt64(Jichujingyan(n, nanduxuanze->nd) * lv);
        // The old best must be compared before it is overwritten. With a best of 2 and n = 3 the
        // flag is set and the best becomes 3, which the first-clear table is later read with.
        b.Shoutong = cundang.DangqianShijieZuigaoNandu() < n;
        if (b.Shoutong) cundang.SetDangqianShijieZuigaoNandu(n);
        // The integer range leaves out its upper end, so the + 1 lets Fashubaowu be drawn as well.
        b.Baowuid = engine::Random::Range(Baowuid::Shengmingbaowu, Baowuid::Fashubaowu + 1);
        b.Baowushu = n64 + 1;
        if (b.Shoutong) {
            // At n = 3 this is 9 × 5 + 20 = 65 of the world's crystal, and the next line gives 4
            // of the home crystal.
            b.Shoutongshuijing = Baohejisuan::Jia(Baohejisuan::Cheng(n64 * n64, 5), 20);
            b.Shoutonghuoxingshuijing = n64 + 1;
        }
        b.Shuijing = n64 * 5 + 1;
        // Grows with the square of the difficulty and meets the cap at n = 100; fragments are paid
        // only while Lishijie is set.
        b.Suipianshu = cundang.Lishijie ? std::min<int64_t>(n64 * n64, 10000) : 0;
        return b;
    }
    if (!Teshukongjian(moshi)) return b;

    // The count of special clears before this one; the settlement raises it after the grant, so a
    // clear never pays for itself. The divisions of m below are whole-number ones, so the bounds
    // rise in steps.
    const int32_t m = cundang.Hunluankongjiantongguancishu;
    const float o = static_cast<float>(n) * 0.25f + 1.0f;
    // With m = 12 and n = 4, o is 2 and the draw lies between 2 + 3 = 5 and 2 × (4 + 7) = 22,
    // truncated to a whole number.
    b.Huoxingshuijing = engine::TruncToInt64(
        engine::Random::Range(static_cast<float>(m / 6 + 3), o * static_cast<float>(m / 3 + 7)));
    if (moshi == Moshi::yuanshikongjian) {
        // For the same m = 12 and n = 4 the bounds are 2 + 15 = 17 and 2 × (8 + 20) = 56.
        b.Shuijing = engine::TruncToInt64(
            engine::Random::Range(static_cast<float>(m / 6 + 15), o * static_cast<float>(2 * (m / 3) + 20)));
    } else {
        // Not drawn but fixed: m = 12 and n = 4 give 2 × (120 + 150) = 540. The product is taken
        // in 64 bits so a large m cannot overflow it.
        b.Qianlibaoshi = engine::TruncToInt64(o * static_cast<float>(int64_t{10} * m + 150));
    }
    return b;
}

// Pays the bundle exactly once and leaves it unchanged, so doubling is simply a second call with
// the same bundle. Challenge bonuses must already be in the counts. The world is looked up at the
// time of the call, not stored in the bundle.
void Zhandou::Fafangjiangli(const Tongguanlei& b) {
    ShijieLiebiao* shijie = ShijieLiebiao::Instance();
    const int32_t shijiecrystal = shijie != nullptr ? shijie->Shijiecrystal() : 0;
    Fangrubeibao(shijiecrystal, b.Shuijing);
    // Each party member receives the full amount; it is not split among them.
    if (b.Exp > 0) {
        if (Renwujichushuxingscripts* renwu = Renwujichushuxingscripts::Instance()) {
            // A snapshot: a level-up may run code that touches the party.
            const auto dongban = Player::Instance()->wanjialiebiao;
            for (const auto& bangding : dongban)
                if (bangding && bangding->shuxing)
                    renwu->Zengjiajingyan(bangding->shuxing->Id, b.Exp, Expleixing::Changgui);
        }
    }
    // A bundle without a treasure carries the id -1, which is no treasure to own.
    if (b.Baowushu > 0 && b.Baowuid >= 0)
        if (Zengyi* zengyi = Zengyi::Instance()) zengyi->Baowuliebiaojiancha(b.Baowuid, b.Baowushu);
    Fangrubeibao(Wupinid::Huoxingshuijing, b.Huoxingshuijing);
    Fangrubeibao(Wupinid::Qianlibaoshi, b.Qianlibaoshi);
    // The flag travels with the bundle, so a doubled first clear pays these crystals a second time
    // too.
    if (b.Shoutong) {
        Fangrubeibao(shijiecrystal, b.Shoutongshuijing);
        Fangrubeibao(shijie != nullptr ? shijie->Jiayuancrystal() : 0, b.Shoutonghuoxingshuijing);
    }
    if (Cundang().Lishijie) {
        const int32_t suipian = Suipianid();
        if (suipian >= 0) Fangrubeibao(suipian, b.Suipianshu);
    }
}

// Lists the bundle in the order it is granted, each count times k, and skips empty ones.
// Experience is granted but has no line here.
std::string Zhandou::Tongguanwenben(const Tongguanlei& b, int32_t k) const {
    ShijieLiebiao* shijie = ShijieLiebiao::Instance();
    const std::string shijiecrystal = shijie != nullptr ? shijie->Shijiecrystalwenben() : std::string();
    const std::string jiayuancrystal = shijie != nullptr ? shijie->Jiayuancrystalwenben() : std::string();
    std::string wenben;
    Tianjiahang(wenben, "通关获得", b.Shuijing, k, shijiecrystal);
    // As in the grant, a count without a treasure names none.
    if (b.Baowuid >= 0) Tianjiahang(wenben, "通关获得", b.Baowushu, k, Baowuming(b.Baowuid));
    Tianjiahang(wenben, "通关获得", b.Huoxingshuijing, k, jiayuancrystal);
    Tianjiahang(wenben, "通关获得", b.Qianlibaoshi, k, "潜力宝石");
    if (b.Shoutong) {
        Tianjiahang(wenben, "首次通关获得", b.Shoutongshuijing, k, shijiecrystal);
        Tianjiahang(wenben, "首次通关获得", b.Shoutonghuoxingshuijing, k, jiayuancrystal);
    }
    if (Cundang().Lishijie) {
        const int32_t suipian = Suipianid();
        if (suipian >= 0 && b.Suipianshu > 0)
            Tianjiahang(wenben, "通关获得", b.Suipianshu, k, Wupinming(suipian));
    }
    return wenben;
}

// Settles a cleared run. The play count, the daily task and the final resource step run for every
// world; the bundle, its button and the unlocks need a paying world and the difficulty manager.
// The order inside matters: build, raise, show, grant, then unlock.
void Zhandou::Tongguanjiesuan() {
    Save* save = Save::Instance();
    if (save != nullptr) save->saveFile.Zongyouxicishu = Baohejisuan::Jia(save->saveFile.Zongyouxicishu, 1);
    if (Meirirenwu* renwu = Meirirenwu::Instance()) renwu->Jisuanrenwuwanchengdu(kTongguanrenwu);
    Zhukongscripts* zhukong = Zhukongscripts::Instance();
    if (zhukong != nullptr)
        if (engine::Text* t = zhukong->ewaijiesuantext.Get()) t->text.clear();

    GameData& cundang = Cundang();
    Nanduxuanze* nanduxuanze = Nanduxuanze::Instance();
    if (Jianglishijie(cundang.DQshijie) && nanduxuanze != nullptr) {
        // The challenge bonus goes in before the text, the button and the grant, so all three work
        // from the same raised counts.
        Tongguanlei b = Tongguanshuju();
        Tiaozhanjiacheng(b);
        if (zhukong != nullptr)
            if (engine::Text* t = zhukong->ewaijiesuantext.Get()) t->text = Tongguanwenben(b, 1);
        Chuangjianfanbeianniu(b);
        Fafangjiangli(b);

        const int32_t n = nanduxuanze->nandu;
        const Moshi moshi = nanduxuanze->dangqianmoshi;
        // Reached again after each grant: a grant may not keep a reference into the slot.
        if (moshi == Moshi::Changgui) {
            // Must follow the reward text set above, because the unlock lines are appended to it.
            // It also relies on the best difficulty having been raised while the bundle was built.
            if (b.Shoutong && Cundang().DQshijie == Cundang().Zhushijie) Yuanshishijieshoutong();
            if (Cundang().DQshijie == Shijieleixing::Chihunxing) {
                if (!Yijiesuo(Cundang(), Renwuid::Xialuo)) Jiesuoxinjuese(Renwuid::Xialuo);
                // The tests run left to right, so the chance is drawn only from difficulty 3 on
                // and while the hero is still locked. Difficulty 3 gives 0.16, difficulty 5 gives
                // 0.2.
                if (n > 2 && !Yijiesuo(Cundang(), Renwuid::Jin) &&
                    engine::Random::Value() < static_cast<float>(n) * 0.02f + 0.1f)
                    Jiesuoxinjuese(Renwuid::Jin);
            }
        } else if (Teshukongjian(moshi)) {
            GameData& slot = Cundang();
            // Both special modes share this counter. Halving drops the remainder: difficulty 0 or
            // 1 adds 1, difficulty 5 adds 3.
            slot.Hunluankongjiantongguancishu = Baohejisuan::Int32(
                Baohejisuan::Jia(slot.Hunluankongjiantongguancishu, static_cast<int64_t>(n / 2) + 1));
            // The counter is shared, but each special mode keeps a best difficulty of its own,
            // raised only when beaten.
            if (moshi == Moshi::hunluankongjian) {
                if (slot.DangqianShijieZuigaohunluanNandu() < n) slot.SetDangqianShijieZuigaohunluanNandu(n);
            } else if (slot.DangqianShijieZuigaoyuanshiNandu() < n) {
                slot.SetDangqianShijieZuigaoyuanshiNandu(n);
            }
        }
    }

    if (Juwaiziyuan* ziyuan = Juwaiziyuan::Instance()) ziyuan->Tongguanzengjia();
}

// Grants the bundle again, after a video or at once. The reward step copies the bundle and holds
// the button by Ref, because it may run long after this call has returned.
void Zhandou::Guanggaofanbei(const Tongguanlei& b, engine::Object* anniu) {
    const engine::Ref<engine::Object> anniuref = anniu;
    // Reaches the managers again when it runs: a video's reward comes frames later.
    auto fanbei = [b, anniuref] {
        Zhandou* zhandou = Zhandou::Instance();
        if (zhandou == nullptr) return;
        // The first grant was made at settlement, so one more makes two; the text is then
        // rewritten with k = 2 to show the total of both.
        zhandou->Fafangjiangli(b);
        if (Zhukongscripts* zhukong = Zhukongscripts::Instance())
            if (engine::Text* t = zhukong->ewaijiesuantext.Get()) t->text = zhandou->Tongguanwenben(b, 2);
        if (engine::Object* obj = anniuref.Get()) obj->SetActive(false);
    };
    PlayAds* ads = PlayAds::Instance();
    // Past the day's limit the doubling needs no video.
    if (ads == nullptr || Cundang().Dangtianguankanshu >= ads->Zuidacishu) {
        // Also taken when there is no ad manager. The day's video count stays as it is on this
        // path.
        fanbei();
        return;
    }
    // The count goes up inside the reward callback, after the grant, so a video that never yields
    // its reward does not use up the day's limit.
    ads->ShowRewardedAd([fanbei] {
        fanbei();
        GameData& cundang = Save::Dangqiancundang();
        cundang.Dangtianguankanshu = Baohejisuan::Int32(static_cast<int64_t>(cundang.Dangtianguankanshu) + 1);
    });
}

// Pays the one table row of the stored best difficulty, so it must run after a first clear has
// raised that value. Past difficulty 5 the row is empty and nothing is added.
void Zhandou::Yuanshishijieshoutong() {
    for (const Shoutongjiangli& j : Shoutongbiao(Cundang().DangqianShijieZuigaoNandu())) {
        switch (j.zhonglei) {
            case Z::Jineng:
                if (Choujiang* choujiang = Choujiang::Instance())
                    choujiang->Tianjiayongjiujineng(j.id, static_cast<int32_t>(j.shuliang), false);
                break;
            case Z::Baowu:
                if (Zengyi* zengyi = Zengyi::Instance()) zengyi->Baowuliebiaojiancha(j.id, j.shuliang);
                break;
            case Z::Shiyanshi:
                Cundang().Jiesuoshiyanshi = true;
                break;
        }
    }
    // Appends rather than assigns, keeping the reward lines already on the panel.
    if (Zhukongscripts* zhukong = Zhukongscripts::Instance())
        if (engine::Text* t = zhukong->ewaijiesuantext.Get()) t->text += Shoutongwenben();
}

// Walks the same row as the grant, one text per entry, without paying anything.
std::string Zhandou::Shoutongwenben() const {
    std::string wenben;
    for (const Shoutongjiangli& j : Shoutongbiao(Cundang().DangqianShijieZuigaoNandu())) {
        switch (j.zhonglei) {
            case Z::Jineng:
                wenben += "首次通关解锁技能[" + Jinengming(j.id) + "]\n";
                break;
            case Z::Baowu:
                // A row of 10 reads "首次通关获得10[...]"; with the count hidden it reads "首次通关获得[...]",
                // though the count is still what gets granted.
                wenben += "首次通关获得" + (j.xianshishuliang ? std::to_string(j.shuliang) : std::string()) +
                          "[" + Baowuming(j.id) + "]\n";
                break;
            case Z::Shiyanshi:
                wenben += "恭喜通关第一章节\n更多内容已解锁\n";
                break;
        }
    }
    return wenben;
}
