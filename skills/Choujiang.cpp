#include "skills/Choujiang.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "battle/Zhandou.h"
#include "core/Baowuid.h"
#include "core/Chabiao.h"
#include "core/GameData.h"
#include "core/Renwuid.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/Save.h"
#include "core/Zengyi.h"
#include "engine/Context.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "items/Juwaiziyuan.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "skills/Jinengbiao.h"
#include "skills/SkillClass.h"

namespace {

// The treasure groups by rarity: the bound of the uniform draw below which the group is
// taken, its treasure ids and the colour of its result line (none for the common one).
struct Baowuzu {
    float shangjie;
    std::vector<int32_t> ids;
    const char* yanse;
};

const std::array<Baowuzu, 3>& Baowuzubiao() {
    static const std::array<Baowuzu, 3> biao{{
        {0.8f,
         {Baowuid::Shengmingbaowu, Baowuid::Falibaowu, Baowuid::Gongjibaowu, Baowuid::Fashubaowu},
         nullptr},
        {0.95f,
         {Baowuid::Qianghuabaowu, Baowuid::Jinbibaowu, Baowuid::Jingyanbaowu, Baowuid::Kangxingbaowu,
          Baowuid::Fangyubaowu},
         "#1A961A"},
        {2.0f, {Baowuid::Shuaxinbaowu, Baowuid::Chengzhangbaowu}, "#1A1AB8"},
    }};
    return biao;
}

// Heroes that never come from the lottery: the gunner and the fire-world hero are won
// in their world's runs, and the plain adventurer is everyone's.
bool Bukechouqujuese(int32_t id) {
    return id == Renwuid::Xialuo || id == Renwuid::Jin || id == Renwuid::Maoxianzhe;
}

bool Hanshijie(const std::vector<Shijieleixing>& list, Shijieleixing shijie) {
    return std::find(list.begin(), list.end(), shijie) != list.end() ||
           std::find(list.begin(), list.end(), Shijieleixing::Tongyong) != list.end();
}

// The one rule for adding an owned skill: `owned` (the list's entry of the id, if any)
// gains `level` duplicates, else the skill is appended with `jihuo` and no duplicates,
// unless `baoliushuliang` carries `level` over as its count. Duplicates never go below
// none, and a count read from a damaged file must not overflow when more are added.
void Jiajineng(std::vector<Choujiangjineng>& list, Choujiangjineng* owned, int32_t id, int32_t level,
               bool jihuo, bool baoliushuliang) {
    const auto jia = [](int32_t a, int32_t b) {
        int64_t he = static_cast<int64_t>(a) + b;
        return static_cast<int32_t>(std::clamp<int64_t>(he, 0, std::numeric_limits<int32_t>::max()));
    };
    if (owned != nullptr) {
        owned->Shuliang = jia(owned->Shuliang, level);
        return;
    }
    list.emplace_back(id, baoliushuliang ? jia(0, level) : 0, jihuo);
}

// Rows of the list area sit 75 apart below a 25 margin; a short list keeps the area's
// full height so that it does not shrink on screen.
constexpr float kHanggao = 75.0f;
constexpr float kLiebiaogaodu = 700.0f;

float Hangweizhi(std::size_t m) {
    return 25.0f - kHanggao * static_cast<float>(m);
}

}  // namespace

// What the draws of one action share, fetched once instead of by every draw: the live
// slot and the generator; the item and treasure managers, at the first draw that uses
// them (when the draws one by one would first have asked for them); the hero candidates
// of the slot's world, which no draw changes. The bag and the owned skills are indexed
// for the adds that the draws make, each index built at its first use and kept in step
// with the entries the draws append; nothing else changes those lists during an action.
struct Choujiang::Pici {
    GameData& cundang;
    engine::RandomSources& suiji;
    std::optional<Wupin::Piliangtianjia> wupintianjia;
    Zengyi* zengyi = nullptr;
    // Position in cundang.Jinenglist of each owned skill's first entry.
    std::optional<std::unordered_map<int32_t, std::size_t>> yongyoujineng;
    std::optional<std::vector<int32_t>> kechouqujuese;

    Pici() : cundang(Save::Dangqiancundang()), suiji(engine::Context::Current().GetRandom()) {}

    // Null while the scene is torn down: a late draw then adds nothing.
    Wupin::Piliangtianjia* Wupintianjia() {
        if (!wupintianjia) {
            if (Wupin* wupin = Wupin::Instance()) wupintianjia.emplace(*wupin);
        }
        return wupintianjia ? &*wupintianjia : nullptr;
    }
    Zengyi* Zengyiguanli() {
        if (zengyi == nullptr) zengyi = Zengyi::Instance();
        return zengyi;
    }
};

void Choujiang::Awake() {
    quanjineng = Jinengbiao::Jianli();
}

void Choujiang::Start() {
    if (danchoubutton) danchoubutton->onClick.AddListener([this] { Kaishichoujiang(1, false); });
    if (shilianchoubutton) shilianchoubutton->onClick.AddListener([this] { Kaishichoujiang(10, false); });
    if (yijianchouqubutton) yijianchouqubutton->onClick.AddListener([this] { Kaishichoujiang(0, true); });
    if (jihuobutton) jihuobutton->onClick.AddListener([this] { Jihuojineng(); });
    if (jinengbutton) jinengbutton->onClick.AddListener([this] { Xinjianjineng(); });
    if (fanhuibutton) fanhuibutton->onClick.AddListener([this] { Xiaohui(); });
}

const Jineng* Choujiang::Chazhaojineng(int32_t id) const {
    return Chabiao::Hang(quanjineng, id, "Choujiang", "skill");
}

std::optional<Jineng> Choujiang::Huoqujineng(int32_t id) const {
    const Jineng* row = Chazhaojineng(id);
    if (row == nullptr) return std::nullopt;
    return row->Fuzhi();
}

std::optional<Shijie> Choujiang::Shijiehang(Shijieleixing shijie) const {
    if (!shijiechaxun) return std::nullopt;
    return shijiechaxun(shijie);
}

// Messages outside a fight go to the game-wide tip popup; the result text keeps only
// what was drawn.
void Choujiang::Xianshitishi(const std::string& s) {
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xianshitishi(s, nullptr);
}

// --- the lottery -------------------------------------------------------------------

void Choujiang::Shezhichoujiang() {
    const Shijieleixing shijie = Save::Dangqiancundang().DQshijie;
    const std::optional<Shijie> hang = Shijiehang(shijie);
    if (!hang)
        engine::Log::Warning("Choujiang: world " + std::to_string(static_cast<int32_t>(shijie)) +
                             " has no row in the world table; the draw cost is item 0");
    choujiangxiaohaoid = hang ? hang->Shijiehuobi.second : Wupinid::Jinbi;
    choujiangxiaohaoshuliang = 1;
    // A slot of another world draws from that world's items.
    if (wupinchishijie != shijie) wupinhuancunlist.clear();

    std::string name;
    if (const Wupinshuxing* row = Wupin::Instance()->Chaxun(choujiangxiaohaoid)) name = row->Name;
    if (choujiangbiaotitext) {
        choujiangbiaotitext->text =
            engine::Format::Compose("使用[{0}*{1}]向神明许愿\n进行一次抽奖", name, choujiangxiaohaoshuliang);
    }
}

void Choujiang::Tianchongwupinchi(Shijieleixing shijie) {
    wupinhuancunlist.clear();
    // A late call during teardown finds no item manager: the pool stays empty.
    const Wupin* wupin = Wupin::Instance();
    if (wupin == nullptr) return;
    for (const auto& [id, row] : wupin->wupinzidian()) {
        if (!row.Feiqi && Hanshijie(row.Kejianzaoshijie, shijie)) wupinhuancunlist.push_back(id);
    }
    wupinchishijie = shijie;
}

void Choujiang::Kaishichoujiang(int32_t index, bool quanbuchouqu) {
    choujiangt.clear();
    wupinshuliang = jinengshuliang = baowushuliang = yingxiongshuliang = 0;
    wupinchikong = false;

    GameData& cundang = Save::Dangqiancundang();
    // The pool follows the current world: a slot switch without a scene reload must not
    // keep handing out the previous world's items.
    if (wupinhuancunlist.empty() || wupinchishijie != cundang.DQshijie) Tianchongwupinchi(cundang.DQshijie);

    const bool dan = index == 1;
    const bool shi = index == 10;
    const bool quanbu = !dan && !shi && quanbuchouqu;
    if (dan || shi || quanbu) {
        Wupin* wupin = Wupin::Instance();
        if (wupin == nullptr) return;  // the scene is being torn down
        const int64_t c = std::max<int32_t>(choujiangxiaohaoshuliang, 1);
        int64_t q = -1;
        for (const Wupinshuxing& entry : wupin->Wupinlist()) {
            if (entry.Id == choujiangxiaohaoid && entry.Shuliang.Value() >= c) {
                q = entry.Shuliang.Value();
                break;
            }
        }
        if (q < 0) {
            Xianshitishi("数量不足");
        } else {
            const int64_t k = dan   ? 1
                              : shi ? (q > 10 * c ? 10 : q / c)
                                    : std::min<int64_t>(q / c, kZuidachouqushu);
            if (wupin->Xiaohaowupin(choujiangxiaohaoid, k * c, -1)) {
                if (quanbu) GoujianJinengCache();
                Lianchou(k, quanbu, quanbu);
                if (quanbu) {
                    choujiangt = "本次抽取\n";
                    const std::pair<int32_t, const char*> hang[] = {
                        {wupinshuliang, "物品\n"},
                        {jinengshuliang, "技能\n"},
                        {baowushuliang, "宝物\n"},
                        {yingxiongshuliang, "角色\n"},
                    };
                    for (const auto& [shu, ci] : hang) {
                        if (shu > 0) choujiangt += std::to_string(shu) + ci;
                    }
                    if (wupinchikong) Xianshitishi("当前星球没有可抽取的物品");
                }
            }
        }
    }

    if (cjt) cjt->text = choujiangt;
    if (Juwaiziyuan* ziyuan = Juwaiziyuan::Instance()) ziyuan->Ziyuangengxin();
    // No Save while the scene is torn down: a late draw saves nothing.
    if (Save* save = Save::Instance()) save->SaveGameData();
}

void Choujiang::Choujiangneirong(bool yijianchouqu, bool useCache) {
    Pici pici;
    Choujiangneirong(pici, yijianchouqu, useCache);
}

void Choujiang::Lianchou(int64_t k, bool yijianchouqu, bool useCache) {
    Pici pici;
    for (int64_t i = 0; i < k; ++i) Choujiangneirong(pici, yijianchouqu, useCache);
}

void Choujiang::Choujiangneirong(Pici& pici, bool yijianchouqu, bool useCache) {
    intlist.clear();
    const int32_t a = pici.suiji.Range(0, 1000);
    const std::size_t n = pici.cundang.Jinenglist.size();
    // The more skills owned, the more treasures: the skill band shrinks by 10 per owned
    // skill until 60 are owned.
    const int32_t b = n <= 60 ? 1050 - 10 * static_cast<int32_t>(n) : 450;
    if (a <= 299) {
        Chouzhongwupin(pici, yijianchouqu);
    } else if (a < b) {
        Chouzhongjineng(pici, yijianchouqu, useCache);
    } else if (a <= 989) {
        Chouzhongbaowu(pici, yijianchouqu);
    } else {
        Chouqujuese(pici, yijianchouqu);
    }
}

void Choujiang::Chouzhongwupin(bool yijianchouqu) {
    Pici pici;
    Chouzhongwupin(pici, yijianchouqu);
}

void Choujiang::Chouzhongwupin(Pici& pici, bool yijianchouqu) {
    if (wupinhuancunlist.empty()) {
        // Nothing can be handed out in this world: say so instead of indexing nothing.
        wupinchikong = true;
        if (!yijianchouqu) Xianshitishi("当前星球没有可抽取的物品");
        return;
    }
    const int32_t size = static_cast<int32_t>(
        std::min<std::size_t>(wupinhuancunlist.size(), std::numeric_limits<int32_t>::max()));
    int32_t id = wupinhuancunlist[static_cast<std::size_t>(pici.suiji.Range(0, size))];
    // One time in a hundred the item outcome turns into the rare crystal.
    if (pici.suiji.Value() < 0.01f) id = Wupinid::Mojingshi;
    if (Wupin::Piliangtianjia* tianjia = pici.Wupintianjia()) tianjia->Tianjia(id, 1, 0);
    if (!yijianchouqu) {
        const Wupinshuxing* row = Wupin::Instance()->Chaxun(id);
        choujiangt += "获得物品[" + (row != nullptr ? row->Name : std::string()) + "]\n";
    }
    ++wupinshuliang;
}

bool Choujiang::Kechouqu(const Jineng& row, Shijieleixing shijie,
                         const std::function<bool(int32_t)>& yongyou) const {
    if (row.Difangjineng || !Hanshijie(row.Kejianzaoshijie, shijie)) return false;
    switch (row.Jinengchouqufangshi) {
        case Jinengchouqufangshi::Bukechouqu:
            return false;
        case Jinengchouqufangshi::Kechouqu:
            return true;
        case Jinengchouqufangshi::Yicixing:
            return !yongyou(row.Id);
        case Jinengchouqufangshi::Jiesuohouchouqu:
            return yongyou(row.Id);
    }
    return false;
}

void Choujiang::GoujianJinengCache() {
    jinenghuancunlist.clear();
    yongyoujinengIdSet.clear();
    GameData& cundang = Save::Dangqiancundang();
    for (const Choujiangjineng& owned : cundang.Jinenglist) yongyoujinengIdSet.insert(owned.Id);
    const auto yongyou = [this](int32_t id) { return yongyoujinengIdSet.count(id) > 0; };
    for (const auto& [id, row] : quanjineng) {
        if (Kechouqu(row, cundang.DQshijie, yongyou)) jinenghuancunlist.push_back(id);
    }
}

void Choujiang::Chouzhongjineng(Pici& pici, bool yijianchouqu, bool useCache) {
    int32_t id = 0;
    if (useCache && !jinenghuancunlist.empty()) {
        const auto i =
            static_cast<std::size_t>(pici.suiji.Range(0, static_cast<int32_t>(jinenghuancunlist.size())));
        id = jinenghuancunlist[i];
        const Jineng* row = Chazhaojineng(id);
        if (row != nullptr && row->Jinengchouqufangshi == Jinengchouqufangshi::Yicixing) {
            // A one-time skill leaves the batch once drawn.
            jinenghuancunlist.erase(jinenghuancunlist.begin() + static_cast<std::ptrdiff_t>(i));
            yongyoujinengIdSet.insert(id);
        }
    } else {
        std::unordered_set<int32_t> owned;
        for (const Choujiangjineng& j : pici.cundang.Jinenglist) owned.insert(j.Id);
        const auto yongyou = [&owned](int32_t jid) { return owned.count(jid) > 0; };
        for (const auto& [rid, row] : quanjineng) {
            if (Kechouqu(row, pici.cundang.DQshijie, yongyou)) intlist.push_back(rid);
        }
        if (intlist.empty()) return;
        id = intlist[static_cast<std::size_t>(pici.suiji.Range(0, static_cast<int32_t>(intlist.size())))];
    }

    Huodejineng(pici, id);
    if (!yijianchouqu) {
        const Jineng* row = Chazhaojineng(id);
        choujiangt += "获得技能[" + (row != nullptr ? row->Name : std::string()) + "]\n";
    }
    ++jinengshuliang;
}

void Choujiang::Huodejineng(Pici& pici, int32_t id) {
    std::vector<Choujiangjineng>& list = pici.cundang.Jinenglist;
    if (!pici.yongyoujineng) {
        auto& weizhi = pici.yongyoujineng.emplace();
        // try_emplace keeps the first entry of an id listed twice (a damaged file), the
        // one that a walk of the list would find.
        for (std::size_t i = 0; i < list.size(); ++i) weizhi.try_emplace(list[i].Id, i);
    }
    const auto [found, xin] = pici.yongyoujineng->try_emplace(id, list.size());
    Jiajineng(list, xin ? nullptr : &list[found->second], id, 1, false, false);
}

void Choujiang::Chouzhongbaowu(bool yijianchouqu) {
    Pici pici;
    Chouzhongbaowu(pici, yijianchouqu);
}

void Choujiang::Chouzhongbaowu(Pici& pici, bool yijianchouqu) {
    const float v = pici.suiji.Value();
    const auto& biao = Baowuzubiao();
    const Baowuzu* zu = &biao.back();
    for (const Baowuzu& z : biao) {
        if (v < z.shangjie) {
            zu = &z;
            break;
        }
    }
    const int32_t id =
        zu->ids[static_cast<std::size_t>(pici.suiji.Range(0, static_cast<int32_t>(zu->ids.size())))];
    Zengyi* zengyi = pici.Zengyiguanli();
    // Null while the scene is torn down: a late draw then adds nothing.
    if (zengyi != nullptr) zengyi->Baowuliebiaojiancha(id, 1);
    if (!yijianchouqu) {
        const std::optional<Baowuzidian> row = zengyi != nullptr ? zengyi->Huoqubaowu(id) : std::nullopt;
        const std::string line = "获得宝物[" + (row ? row->Name : std::string()) + "]";
        choujiangt += zu->yanse != nullptr ? std::string("<color=") + zu->yanse + ">" + line + "</color>\n"
                                           : line + "\n";
    }
    ++baowushuliang;
}

void Choujiang::Chouqujuese(Pici& pici, bool yijianchouqu) {
    if (!pici.kechouqujuese) {
        std::vector<int32_t>& kechouqu = pici.kechouqujuese.emplace();
        if (const std::optional<Shijie> hang = Shijiehang(pici.cundang.DQshijie)) {
            for (int32_t id : hang->Jueselist) {
                if (!Bukechouqujuese(id)) kechouqu.push_back(id);
            }
        }
    }
    if (pici.kechouqujuese->empty()) {
        Chouzhongwupin(pici, yijianchouqu);
        return;
    }
    const std::string line = Chouzhongyingxiong(*pici.kechouqujuese);
    if (!yijianchouqu) choujiangt += line + "\n";
    ++yingxiongshuliang;
}

std::string Choujiang::Chouzhongyingxiong(const std::vector<int32_t>& kechouqujuese) {
    if (kechouqujuese.empty()) return {};
    GameData& cundang = Save::Dangqiancundang();
    const auto juese = [&cundang](int32_t id) -> SX* {
        for (SX& sx : cundang.Jueselist) {
            if (sx.ID == id) return &sx;
        }
        return nullptr;
    };
    std::vector<int32_t> weijiesuo;
    for (int32_t id : kechouqujuese) {
        const SX* sx = juese(id);
        if (sx == nullptr || !sx->yijiesuo) weijiesuo.push_back(id);
    }
    if (!weijiesuo.empty()) {
        const int32_t id = weijiesuo[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int32_t>(weijiesuo.size())))];
        Renwujichushuxingscripts::Instance()->Jiesuojuese(id, &cundang);
        const SX* sx = juese(id);
        return "<color=#8700F8>神像指引[" + (sx != nullptr ? sx->NAME : std::string()) + "]前来</color>";
    }
    const int32_t id = kechouqujuese[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int32_t>(kechouqujuese.size())))];
    SX* sx = juese(id);
    if (sx == nullptr) return {};
    if (sx->level < std::numeric_limits<int32_t>::max()) ++sx->level;
    return "神像增强[" + sx->NAME + "]的能力";
}

// --- owned skills ------------------------------------------------------------------

void Choujiang::Tianjiayongjiujineng(int32_t id, int32_t level, bool jihuo, GameData* cundang,
                                     bool baoliushuliang) {
    GameData& slot = cundang != nullptr ? *cundang : Save::Dangqiancundang();
    auto owned = std::find_if(slot.Jinenglist.begin(), slot.Jinenglist.end(),
                              [id](const Choujiangjineng& j) { return j.Id == id; });
    Jiajineng(slot.Jinenglist, owned != slot.Jinenglist.end() ? &*owned : nullptr, id, level, jihuo,
              baoliushuliang);
}

void Choujiang::Xiaohui() {
    // An owned list still being built would go on adding rows to the cleared area.
    jinengxiecheng.Stop();
    Qingkongliebiao();
}

void Choujiang::Qingkongliebiao() {
    for (auto it = tlist.rbegin(); it != tlist.rend(); ++it) {
        if (engine::Text* text = it->Get()) GetScene()->Destroy(text);
    }
    for (auto it = objlist.rbegin(); it != objlist.rend(); ++it) {
        if (engine::Object* row = it->Get()) row->Destroy();
    }
    tlist.clear();
    objlist.clear();
    if (engine::Object* area = content.Get()) {
        area->GetTransform().EnsureRect();
        area->GetTransform().SetHeight(kLiebiaogaodu);
    }
}

void Choujiang::Xinjianjineng() {
    if (jinengxiecheng.IsRunning()) return;
    Xiaohui();
    jinengxiecheng = StartRoutine(Jinengyanchi());
}

engine::Routine Choujiang::Jinengyanchi() {
    Qingkongliebiao();
    if (!content || !hangmuban) {
        engine::Log::Warning("Choujiang: the owned-skill list has no content area or row template");
        co_return;
    }
    // Read by index each time: a draw between two frames may append a skill.
    for (std::size_t i = 0; i < Save::Dangqiancundang().Jinenglist.size(); ++i) {
        if (!content || !hangmuban) co_return;
        const Choujiangjineng owned = Save::Dangqiancundang().Jinenglist[i];
        const Jineng* row = Chazhaojineng(owned.Id);
        const std::string name = row != nullptr ? row->Name : std::string();

        engine::Object* hang = GetScene()->Instantiate(*hangmuban.Get(), content.Get());
        hang->name = name;
        objlist.emplace_back(hang);
        hang->GetTransform().EnsureRect();
        hang->GetTransform().SetAnchoredPosition({0.0f, Hangweizhi(objlist.size())});

        if (engine::Object* o = hang->Find("宝物技能名称Text")) {
            if (auto* t = o->GetComponent<engine::Text>()) {
                t->text = owned.Shuliang > 0 ? name + "+" + std::to_string(owned.Shuliang) : name;
            }
        }
        Shuliangjisuan();
        if (engine::Object* o = hang->Find("宝物数量技能激活Text")) {
            if (auto* t = o->GetComponent<engine::Text>()) {
                t->text = owned.Jihuo ? "激活" : "未激活";
                tlist.emplace_back(t);
            }
        }
        if (engine::Object* o = hang->Find("查看Button")) {
            if (auto* b = o->GetComponent<engine::Button>()) {
                const auto index = static_cast<int32_t>(i);
                b->onClick.AddListener([this, index] { Chakanjinengshuxing(index); });
            }
        }
        if ((i + 1) % kMeizhenhangshu == 0 && i + 1 < Save::Dangqiancundang().Jinenglist.size()) {
            co_await engine::NextFrame{};
        }
    }
    if (engine::Object* area = content.Get()) {
        const std::size_t count = Save::Dangqiancundang().Jinenglist.size();
        area->GetTransform().EnsureRect();
        area->GetTransform().SetHeight(count >= 10 ? kHanggao * static_cast<float>(count) + 25.0f
                                                   : kLiebiaogaodu);
    }
}

void Choujiang::Chakanjinengshuxing(int32_t index) {
    const std::vector<Choujiangjineng>& list = Save::Dangqiancundang().Jinenglist;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
    if (chakanobj) chakanobj->SetActive(true);
    if (jihuoobj) jihuoobj->SetActive(true);
    if (const Jineng* row = Chazhaojineng(list[static_cast<std::size_t>(index)].Id);
        row != nullptr && chakant) {
        chakant->text = SkillClass::Jinengbiaoqianxianshi(*row) + "\n" + row->Name + "\n" + row->Miaoshu;
    }
    dangqianjineng = index;
}

void Choujiang::Shuliangjisuan() {
    const std::vector<Choujiangjineng>& list = Save::Dangqiancundang().Jinenglist;
    jihuojinengshuliang = static_cast<int32_t>(
        std::count_if(list.begin(), list.end(), [](const Choujiangjineng& j) { return j.Jihuo; }));
    if (jihuoshuliangt) {
        jihuoshuliangt->text = "当前激活技能数:" + std::to_string(jihuojinengshuliang) + "/" +
                               std::to_string(list.size()) + "\n至少激活25个技能";
    }
}

void Choujiang::Jihuojineng() {
    Shuliangjisuan();
    if (chakanobj) chakanobj->SetActive(false);
    std::vector<Choujiangjineng>& list = Save::Dangqiancundang().Jinenglist;
    const auto i = static_cast<std::size_t>(dangqianjineng);
    // The view belongs to the owned list: once another list cleared the area (or the
    // skill is not there) there is no row to toggle and nothing changes.
    if (dangqianjineng < 0 || i >= list.size() || i >= tlist.size() || !tlist[i]) return;
    Choujiangjineng& owned = list[i];
    if (owned.Jihuo) {
        if (jihuojinengshuliang <= kZuishaojihuo) {
            Shuliangjisuan();
            return;
        }
        owned.Jihuo = false;
        tlist[i]->text = "未激活";
    } else {
        owned.Jihuo = true;
        tlist[i]->text = "激活";
    }
    Shuliangjisuan();
}

void Choujiang::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(cjt);
    visitor(choujiangbiaotitext);
    visitor(danchoubutton);
    visitor(shilianchoubutton);
    visitor(yijianchouqubutton);
    visitor(jinengbutton);
    visitor(jihuobutton);
    visitor(fanhuibutton);
    visitor(jihuoshuliangt);
    visitor(chakanobj);
    visitor(jihuoobj);
    visitor(chakant);
    visitor(content);
    visitor(hangmuban);
    visitor(objlist);
    visitor(tlist);
    visitor(chakanbaowuobj);
    visitor(chakanbaowut);
}
