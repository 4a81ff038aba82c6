/*
 * Prepares a run from the live slot and builds the battle interface for both sides. Xianshi resets
 * the run through Youxichushihua and puts up the start panel, whose click leads by Yincang into
 * the first floor or maze room. When a fight needs panels, Chuangjianxinxi removes a side's old
 * ones and picks the group or single layout; heroes also get their action buttons from
 * Chuangjiananniu. A click on a unit's name button goes through Chakan to the character view,
 * which fills its menu from a table. The steps work on shared singletons and on the same Shuxing
 * objects, so their order matters, while button listeners hold units weakly.
 */
#include "runs/Kaijushengchengguaiwuscripts.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/Baowuid.h"
#include "core/Baowuliebiao.h"
#include "core/Chabiao.h"
#include "core/GameData.h"
#include "core/Player.h"
#include "core/Playershuxing.h"
#include "core/Renwuid.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/Save.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxing.h"
#include "core/Tongguanjilu.h"
#include "core/Wenjian.h"
#include "core/Zengyi.h"
#include "effects/Chufa.h"
#include "effects/Debuffliebiao.h"
#include "effects/Enemy.h"
#include "effects/Enemyshuxing.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/OrderedMap.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "equipment/Fuwenliebiao.h"
#include "equipment/Zhuangbei.h"
#include "homebase/Jiayuan.h"
#include "homebase/Kongdi.h"
#include "homebase/Kongdiid.h"
#include "homebase/Yanjiulei.h"
#include "homebase/Yanjiumeiju.h"
#include "items/Shangdian.h"
#include "items/Wupin.h"
#include "runs/Duorenzhandou.h"
#include "runs/Guaiwubiao.h"
#include "runs/Guaiwuid.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "runs/Migongditu.h"
#include "runs/Migongfangjian.h"
#include "runs/Moshi.h"
#include "runs/Nanduxuanze.h"
#include "runs/Shijian.h"
#include "runs/Shijieleixing.h"
#include "runs/Tiaozhan.h"
#include "runs/Xilie.h"
#include "runs/Xuanren.h"
#include "skills/Jinenganniu.h"
#include "skills/SkillClass.h"

namespace {

// Hands out a reference, so clearing the start buffs or resetting the draw exclusions below
// changes the live slot itself and not a copy.
GameData& Cundang() {
    return Save::Dangqiancundang();
}

void Xiewenben(const engine::Ref<engine::Text>& text, const std::string& s) {
    if (engine::Text* t = text.Get()) t->text = s;
}

// A null object, a missing child and a child without the component all come out as null, so
// callers can pass on an unchecked object and test only the result. The paths must match the child
// names inside the scene templates. Tupian and Anniu work the same way.
engine::Text* Wenben(engine::Object* obj, std::string_view path) {
    engine::Object* child = obj != nullptr ? obj->Find(path) : nullptr;
    return child != nullptr ? child->GetComponent<engine::Text>() : nullptr;
}

engine::Image* Tupian(engine::Object* obj, std::string_view path) {
    engine::Object* child = obj != nullptr ? obj->Find(path) : nullptr;
    return child != nullptr ? child->GetComponent<engine::Image>() : nullptr;
}

engine::Button* Anniu(engine::Object* obj, std::string_view path) {
    engine::Object* child = obj != nullptr ? obj->Find(path) : nullptr;
    return child != nullptr ? child->GetComponent<engine::Button>() : nullptr;
}

// ---- The hero table of the run start. ----

// A hero's normal-attack mode and the race the run start gives it, by hero id.
struct Yingxionghang {
    int32_t id;
    Putonggongjifangshi gongji;
    Xilie zhonglei;
};
// Rows are found by id and not by position, so they may stand in any order; if an id were
// repeated, the first row would win.
constexpr Yingxionghang kYingxiongbiao[] = {
    {0, Putonggongjifangshi::Wuligongji, Xilie::Renzu},
    {1, Putonggongjifangshi::Wuligongji, Xilie::Renzu},
    {2, Putonggongjifangshi::Fashugongji, Xilie::Renzu},
    {3, Putonggongjifangshi::Fashugongji, Xilie::wangling},
    {4, Putonggongjifangshi::Sheji, Xilie::jingling},
    {5, Putonggongjifangshi::Wuligongji, Xilie::Xuezu},
    {6, Putonggongjifangshi::Wuligongji, Xilie::Longzu},
    {7, Putonggongjifangshi::Wuligongji, Xilie::Renzu},
    {8, Putonggongjifangshi::Qiangxiesheji, Xilie::Renzu},
    {9, Putonggongjifangshi::Wuligongji, Xilie::Renzu},
    {10, Putonggongjifangshi::Wuligongji, Xilie::Renzu},
    {11, Putonggongjifangshi::Fashugongji, Xilie::Renzu},
    {12, Putonggongjifangshi::Wuligongji, Xilie::Renzu},
    {13, Putonggongjifangshi::Wuligongji, Xilie::Renzu},
    {14, Putonggongjifangshi::Fashugongji, Xilie::Renzu},
    {15, Putonggongjifangshi::Fashugongji, Xilie::Renzu},
    {16, Putonggongjifangshi::Wuligongji, Xilie::Renzu},
    {17, Putonggongjifangshi::Wuligongji, Xilie::Renzu},
    {18, Putonggongjifangshi::Wuligongji, Xilie::Renzu},
    {19, Putonggongjifangshi::Wuligongji, Xilie::Renzu},
    {20, Putonggongjifangshi::Wuligongji, Xilie::Renzu},
};

// Gives null for an id without a row; Yingxiongchushihua then leaves the hero on Wuligongji and
// adds no race.
const Yingxionghang* Yingxiong(int32_t id) {
    for (const Yingxionghang& hang : kYingxiongbiao)
        if (hang.id == id) return &hang;
    return nullptr;
}

// ---- Treasures. ----

// The treasures whose rule acts on every hero; the others act once for the run.
bool Meigeyingxiongbaowu(int32_t id) {
    // This list must agree with the cases of Meigeyingxiong. An id missing here is sent to
    // Yiciguize instead, and an id listed only here reaches the default case there and changes
    // nothing.
    switch (id) {
        case Baowuid::Shengmingbaowu:
        case Baowuid::Falibaowu:
        case Baowuid::Gongjibaowu:
        case Baowuid::Fashubaowu:
        case Baowuid::Qianghuabaowu:
        case Baowuid::Kangxingbaowu:
        case Baowuid::Fangyubaowu:
        case Baowuid::Jinengbaowu:
        case Baowuid::Chengzhangbaowu:
            return true;
        default:
            return false;
    }
}

// One owned treasure of count c on one hero. Flat gains go onto the flat layer through
// its clamping setter; the rates are single precision.
void Meigeyingxiong(Shuxing& u, int32_t id, int64_t c) {
    // A float holds whole counts exactly up to 16,777,216; only the two rate rules use it, while
    // the flat gains stay in 64-bit integers.
    const float cf = static_cast<float>(c);
    switch (id) {
        case Baowuid::Shengmingbaowu:
            // Ten points for each copy, so a count of 7 adds 70. Mana follows the same rule, while
            // attack, magic, resistance and defence gain one point for each copy.
            u.SetJCHP(Baohejisuan::Jia(u.JCHP(), Baohejisuan::Cheng(10, c)));
            break;
        case Baowuid::Falibaowu:
            u.SetJCMP(Baohejisuan::Jia(u.JCMP(), Baohejisuan::Cheng(10, c)));
            break;
        case Baowuid::Gongjibaowu:
            u.SetJCATK(Baohejisuan::Jia(u.JCATK(), c));
            break;
        case Baowuid::Fashubaowu:
            u.SetJCMAG(Baohejisuan::Jia(u.JCMAG(), c));
            break;
        case Baowuid::Qianghuabaowu:
            u.Jinengxiaoguo += 0.01f * cf;
            break;
        case Baowuid::Kangxingbaowu:
            u.SetJCRES(Baohejisuan::Jia(u.JCRES(), c));
            break;
        case Baowuid::Fangyubaowu:
            u.SetJCDEF(Baohejisuan::Jia(u.JCDEF(), c));
            break;
        case Baowuid::Jinengbaowu:
            // A count past the 32-bit range stops at its end instead of wrapping.
            u.Jinengdian = Baohejisuan::Int32(Baohejisuan::Jia(u.Jinengdian, c));
            break;
        case Baowuid::Chengzhangbaowu:
            // The growth rate rises more slowly than the count: 1 copy adds 0.018, 10 copies about
            // 0.1 and 100 copies about 0.55. It comes on top of the 1.0 set by Yingxiongchushihua,
            // which therefore has to run first.
            u.shuxingchengzhanglv += powf(cf, 0.74036f) * 0.01818f;
            break;
        default:
            break;
    }
}

// The refresh treasure, which also counts in base-stats mode.
void Shuaxinbaowu(int64_t c) {
    // Adds to the 5 refreshes that Zengyichongzhi has set earlier in the run start, so 3 copies
    // give 8. Run before that reset, the gain would be lost.
    if (SkillClass* skill = SkillClass::Instance())
        skill->shuaxin = Baohejisuan::Int32(Baohejisuan::Jia(skill->shuaxin, c));
}

// The once-per-run rules but the refreshes.
void Yiciguize(int32_t id, int64_t c) {
    // Both rates grow with the square root of the count: 4 copies add 2 * 0.055 = 0.11, and 16
    // copies add 0.22. An id that is neither of the two leaves the rates alone.
    Zengyi* zengyi = Zengyi::Instance();
    if (zengyi == nullptr) return;
    const float gen = sqrtf(static_cast<float>(c));
    if (id == Baowuid::Jinbibaowu) zengyi->goldhuoqulv += gen * 0.055f;
    if (id == Baowuid::Jingyanbaowu) zengyi->jingyanhuoqulv += gen * 0.055f;
}

// ---- Run start. ----

std::vector<std::shared_ptr<Shuxing>> Yingxiongmen() {
    // Copies the party in order without its empty places. The copied shared pointers keep the
    // heroes alive and the loop valid even if a call made during the walk changes the player's
    // list. Fallen heroes are included.
    std::vector<std::shared_ptr<Shuxing>> out;
    if (Player* player = Player::Instance())
        for (const auto& s : player->shuxinglist)
            if (s) out.push_back(s);
    return out;
}

// Without a Nanduxuanze instance the run counts as an ordinary one, just as Dangqianmoshi then
// answers Changgui.
bool Wushuxingmoshi() {
    const Nanduxuanze* nandu = Nanduxuanze::Instance();
    return nandu != nullptr && nandu->wushuxingmoshi;
}

Moshi Dangqianmoshi() {
    const Nanduxuanze* nandu = Nanduxuanze::Instance();
    return nandu != nullptr ? nandu->dangqianmoshi : Moshi::Changgui;
}

// Each training ground of the current world weighs its level plus 5.
int32_t Xunlianchangshuliang() {
    // The sum is kept in 64 bits and narrowed once at the end. Two grounds of levels 3 and 10 give
    // 8 + 15 = 23, and a ground of level 0 still weighs 5.
    int64_t he = 0;
    for (const Kongdi& kongdi : Cundang().Kongdilist())
        if (kongdi.Id == Kongdiid::Xunlianchang)
            he = Baohejisuan::Jia(he, static_cast<int64_t>(kongdi.Level) + 5);
    return Baohejisuan::Int32(he);
}

// The equipment cap grows by 5 once the clear record 12 holds a positive count.
int32_t Zhuangbeishangxian() {
    const Zengyi* zengyi = Zengyi::Instance();
    if (zengyi == nullptr) return 10;
    for (const Tongguanjilu& jilu : zengyi->tongguanlist)
        if (jilu.Id == 12 && jilu.Shuliang > 0) return 15;
    return 10;
}

// The boss of the run: a random member of the current world's boss pool, else 1101.
int32_t Chouquboss() {
    Guaiwuliebiaoscripts* guaiwu = Guaiwuliebiaoscripts::Instance();
    if (guaiwu != nullptr) {
        if (const auto* chi = guaiwu->shengchengzidian.Find(Cundang().DQshijie)) {
            // The empty pool is ruled out before the draw, since it has no index to give. A
            // missing manager, a world without an entry and an empty pool all end at the same
            // fallback boss.
            if (const std::vector<int32_t>* boss = chi->Find(Guaiwubiao::Bosschi);
                boss != nullptr && !boss->empty())
                return (*boss)[static_cast<std::size_t>(
                    engine::Random::Range(0, static_cast<int>(boss->size())))];
        }
    }
    return Guaiwuid::Jixietianshi;
}

// Base-stats mode: the hero's flat layers go and its base layers are the table's again.
void Jichushuxing(Shuxing& u) {
    // The flat layers also hold what treasures added, so this has to run after them or their gains
    // would come back. The hero's equipment cap returns to 10 as well, dropping what research had
    // raised.
    u.SetJCHP(0);
    u.SetJCMP(0);
    u.SetJCATK(0);
    u.SetJCMAG(0);
    u.SetJCDEF(0);
    u.SetJCRES(0);
    u.SetJCHPH(0);
    u.SetJCMPH(0);
    u.SetJCHJCT(0);
    u.SetJCFSCT(0);
    u.zhuangbeishangxian = 10;
    Renwujichushuxingscripts* renwu = Renwujichushuxingscripts::Instance();
    if (renwu == nullptr) return;
    // A hero without a table row keeps its present base layers and speed; its flat layers are
    // already zero by then.
    const auto* hang = Chabiao::Hang(renwu->renwuzidian, u.Id, "Kaijushengchengguaiwuscripts", "hero");
    if (hang == nullptr) return;
    u.SetGDHP(hang->HP);
    u.SetGDMP(hang->MP);
    u.SetGDATK(hang->ATK);
    u.SetGDMAG(hang->MAG);
    u.SetGDDEF(hang->DEF);
    u.SetGDRES(hang->RES);
    u.SetGDHPH(hang->HPH);
    u.SetGDMPH(hang->MPH);
    u.SetGDHJCT(hang->Hjct);
    u.SetGDFSCT(hang->Fsct);
    u.Speed = hang->Speed;
}

// ---- Panels. ----

std::shared_ptr<Playershuxing> Bangding(const std::shared_ptr<Shuxing>& jichu) {
    // The unit's link is weak, so lock gives null once the binding is gone. A living binding is
    // used again, and only a new one is appended to wanjialiebiao, so rebuilding a panel does not
    // register it twice.
    std::shared_ptr<Playershuxing> binding = jichu->Wanjiazhushuxing.lock();
    if (binding != nullptr) return binding;
    binding = Playershuxing::Xinjian(jichu);
    if (Player* player = Player::Instance()) player->wanjialiebiao.push_back(binding);
    return binding;
}

// A unit with a living record keeps it, so rebuilding the panels adds no second one. The unit's
// own link is weak and does not hold the record, which is why it also goes into direnliebiao.
void Direnjilu(const std::shared_ptr<Shuxing>& jichu) {
    if (jichu->Enemyzhushuxing.lock() != nullptr) return;
    auto jilu = std::make_shared<Enemyshuxing>();
    jilu->shuxing = jichu;
    jichu->Enemyzhushuxing = jilu;
    if (Enemy* enemy = Enemy::Instance()) enemy->direnliebiao.push_back(jilu);
}

// Locks the unit at the moment of the click, so a button that outlives its unit does nothing.
void Chakan(const std::weak_ptr<Shuxing>& danwei) {
    const std::shared_ptr<Shuxing> u = danwei.lock();
    Xuanren* xuanren = Xuanren::Instance();
    if (u != nullptr && xuanren != nullptr) xuanren->Chakanjueseshuxing(u);
}

// A copy of the unit-info template for `jichu`, at `x` of the side and `y`, wired into
// the unit: bars (the shield bar starts empty), name text, name button and, for a hero,
// the name button's image. Enemies' bars are turned to fill from the right.
engine::Object* Xinximianban(engine::Object* muban, engine::Object* fuji,
                             const std::shared_ptr<Shuxing>& jichu, float x, float y) {
    // Returns null when the template, the parent or the scene is missing; callers store that null
    // as the unit's panel and carry on.
    engine::Scene* scene = engine::Scene::Current();
    if (muban == nullptr || fuji == nullptr || scene == nullptr) return nullptr;
    engine::Object* obj = scene->Instantiate(*muban, fuji);
    obj->SetAsFirstSibling();
    obj->GetTransform().localPosition = {x, y, 0.0f};
    obj->name = jichu->Name + "基本信息";
    Shuxing& u = *jichu;
    if (!u.Wanjia) {
        // The half turn around the vertical axis mirrors the bars, which are children of this
        // node. The name button sits beside the node and not below it, so its text is not
        // mirrored.
        if (engine::Object* shuxing = obj->Find("属性空物体"))
            shuxing->GetTransform().localEulerAngles = {0.0f, 180.0f, 0.0f};
    }
    // These links replace the ones to an earlier panel, so they must be set before the callers run
    // UIgengxin on the unit. A child that is not found leaves its link empty.
    u.xuetiao = obj->Find("属性空物体/血条Image");
    u.falitiao = obj->Find("属性空物体/法力mage");
    u.huduntiao = obj->Find("属性空物体/护盾Image");
    if (engine::Object* hudun = u.huduntiao.Get()) hudun->GetTransform().localScale = {0.0f, 1.0f, 0.0f};
    engine::Text* mingcheng = Wenben(obj, "角色按钮/名称");
    if (mingcheng != nullptr) mingcheng->text = u.Name;
    u.Mingchengbutton = mingcheng;
    if (u.Wanjia) u.Mingchengyanse = Tupian(obj, "角色按钮");
    engine::Button* button = Anniu(obj, "角色按钮");
    u.Juesebutton = button;
    if (button != nullptr) {
        // The listener holds the unit weakly: the button must not keep alive a unit that itself
        // refers to this button.
        const std::weak_ptr<Shuxing> danwei = jichu;
        button->onClick.AddListener([danwei] { Chakan(danwei); });
    }
    return obj;
}

engine::Object* Duorenmuban() {
    Duorenzhandou* duoren = Duorenzhandou::Instance();
    return duoren != nullptr ? duoren->duorenxinximuban.Get() : nullptr;
}

// One battle button from the skill-button template: label, place, parent first among
// its siblings, the click, and its record without a skill (the charge text stays).
std::shared_ptr<Jinenganniu> Zhandouanniu(engine::Object* fuji, const char* label,
                                          const std::function<void()>& dianji, engine::Object*& chuangjian) {
    // Cleared first because Chuangjiananniu passes the same variable for two buttons; after a
    // failed second build it would otherwise still point at the first.
    chuangjian = nullptr;
    Duorenzhandou* duoren = Duorenzhandou::Instance();
    engine::Object* muban = duoren != nullptr ? duoren->jinenganniumuban.Get() : nullptr;
    engine::Scene* scene = engine::Scene::Current();
    if (muban == nullptr || fuji == nullptr || scene == nullptr) return nullptr;
    engine::Object* obj = scene->Instantiate(*muban, fuji);
    obj->SetAsFirstSibling();
    engine::Text* mingcheng = Wenben(obj, "按钮text");
    if (mingcheng != nullptr) mingcheng->text = label;
    if (engine::Button* button = obj->GetComponent<engine::Button>()) button->onClick.AddListener(dianji);
    chuangjian = obj;
    // The null first argument marks a button without a skill. Label and image children missing
    // from the template are passed on as null.
    return std::make_shared<Jinenganniu>(nullptr, obj, mingcheng, Wenben(obj, "技能冷却text"),
                                         Wenben(obj, "法力消耗text"), Wenben(obj, "充能text"),
                                         Tupian(obj, "冷却遮罩"), Tupian(obj, "充能上限Image"),
                                         Tupian(obj, "充能上限Image/充能图片Image"), true);
}

// The special text lives in a copy of the text template; its object goes with it.
void Xiaohuiteshuwenben(Shuxing& u) {
    engine::Text* text = u.Teshutext.Get();
    if (text == nullptr) return;
    engine::Object* obj = text->GetObject();
    engine::Object* fuji = obj->GetParent();
    const Kaijushengchengguaiwuscripts* kaiju = Kaijushengchengguaiwuscripts::Instance();
    // The text is normally a child of the copied template, so the parent has to go or an empty
    // shell would stay behind. When the parent is the shared info frame, only the text's own
    // object is destroyed, since destroying the frame would take everything in it along. The same
    // holds when there is no parent or no instance to compare with.
    const bool zaimuban =
        fuji != nullptr && kaiju != nullptr && fuji != kaiju->zhandouxinxikuangbeijing.Get();
    (zaimuban ? fuji : obj)->Destroy();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Run start

void Kaijushengchengguaiwuscripts::Xianshi() {
    // Set before the setup, so whatever the setup triggers already finds the run started.
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->youxikaishi = true;
    if (Player* player = Player::Instance()) {
        // Walks a copy of the list, so a binding added or removed during the calls cannot upset
        // the loop.
        const auto bangding = player->wanjialiebiao;
        for (const auto& b : bangding)
            if (b) b->ShezhiButton(false);
    }
    // Runs before the panel is looked up, so the run is set up even in a scene without a start
    // panel.
    Youxichushihua();
    engine::Object* obj = Kaishizhandouobj.Get();
    if (obj == nullptr) return;
    obj->SetActive(true);
    if (engine::Button* button = obj->GetComponent<engine::Button>()) {
        // The same panel serves every run. Without this, a second run's click would fire two
        // listeners and call Yincang twice, entering two floors at once.
        button->ClearListeners();
        button->onClick.AddListener([] {
            if (Kaijushengchengguaiwuscripts* kaiju = Instance()) kaiju->Yincang();
        });
    }
}

// The numbered steps build on each other. The training-ground count (5) feeds the gain reset (8),
// the hero resets (9) come before the treasures that add to them (10), the challenges (14) need
// the boss (13), and base-stats mode (16) wipes flat gains only after all of them have been made.
void Kaijushengchengguaiwuscripts::Youxichushihua() {
    GameData& cundang = Cundang();
    Nanduxuanze* nandu = Nanduxuanze::Instance();
    const Moshi moshi = Dangqianmoshi();

    // 1. The bag's entries from the catalogue again.
    if (Wupin* wupin = Wupin::Instance()) wupin->Dingyiwupin();
    // 2. The run's gold text.
    if (Zhandou* zhandou = Zhandou::Instance()) {
        // The old-style layout leaves the gold label blank; the other one starts it at zero.
        const Player* player = Player::Instance();
        Xiewenben(zhandou->wanjiagoldtext, player != nullptr && player->yuanbanxinxibool ? "" : "金币:0");
    }
    // 3. The run's equipment cap.
    if (Zhuangbei* zhuangbei = Zhuangbei::Instance()) zhuangbei->zhuangbeishangxian = Zhuangbeishangxian();
    // 4. The in-run caption.
    if (nandu != nullptr) {
        // Difficulty 3 reads "难度3"; the two special modes replace the number with their own name.
        std::string biaoqian = "难度" + std::to_string(nandu->nandu);
        if (moshi == Moshi::yuanshikongjian) biaoqian = "原始空间";
        if (moshi == Moshi::hunluankongjian) biaoqian = "混乱空间";
        Xiewenben(nandu->youxizhongnandutext, biaoqian);
    }
    // 5. The training grounds.
    Jiayuan* jiayuan = Jiayuan::Instance();
    if (jiayuan != nullptr) jiayuan->xunlianchangshuliang = Xunlianchangshuliang();
    // 6. Start buffs of an earlier run; this run's choice is appended later.
    cundang.Bufflist.clear();
    // 7. The merchant.
    if (Shangdian* shangdian = Shangdian::Instance()) {
        shangdian->shangdiandengji = 1;
        shangdian->shuaxinshuliang = 4;
        // The merchant is switched on again in each mode but yuanshikongjian, so a run in that
        // mode does not leave it hidden for the next.
        shangdian->shangdianxianshi = moshi != Moshi::yuanshikongjian;
    }
    // 8. Refreshes and gain rates.
    Zengyichongzhi();
    // 9. Each hero in party order.
    for (const std::shared_ptr<Shuxing>& u : Yingxiongmen()) {
        // The reset comes first for each hero, since it overwrites resistances, rates and the
        // attack mode; anything that runes, equipment or start-of-run effects put there earlier
        // would be lost.
        Yingxiongchushihua(u);
        if (Fuwenliebiao* fuwen = Fuwenliebiao::Instance()) fuwen->Chushihuafuwen(u);
        if (Zhuangbei* zhuangbei = Zhuangbei::Instance()) zhuangbei->Zhuangbeichushihua(u);
        u->Chufajinengxiaoguo(Chufa::Youxikaishi);
        if (SkillClass* skill = SkillClass::Instance()) skill->Chushihuajinengliebiao(u);
    }
    // 10. Treasures.
    Baowuchushihua();
    // 11. The quick-use bar.
    if (Wupin* wupin = Wupin::Instance()) wupin->Chongjiankuaijiewupin();
    // 12. Exclusions from draws last one run.
    for (Guaiwushuxing& guaiwu : cundang.Difanglist) guaiwu.Yichu = false;
    // 13. The boss of the run.
    if (Guaiwuliebiaoscripts* guaiwu = Guaiwuliebiaoscripts::Instance()) guaiwu->boss = Chouquboss();
    // 14. The challenges, on the heroes now on the field and the boss just drawn.
    if (Tiaozhan* tiaozhan = Tiaozhan::Instance())
        tiaozhan->Chufatiaozhan(Tiaozhanchufa::Youxikaishi, nullptr);
    // 15. Chaos space: extra points and refreshes after everything else.
    if (moshi == Moshi::hunluankongjian) {
        // Comes after the treasures and outside their base-stats check, so the 4 points are
        // granted in that mode too. Widening to 64 bits before the addition keeps a value near the
        // 32-bit limit from overflowing. The refreshes work alike: 5 at the start, 3 from
        // treasures and 30 here make 38.
        for (const std::shared_ptr<Shuxing>& u : Yingxiongmen())
            u->Jinengdian = Baohejisuan::Int32(static_cast<int64_t>(u->Jinengdian) + 4);
        if (SkillClass* skill = SkillClass::Instance())
            skill->shuaxin = Baohejisuan::Int32(static_cast<int64_t>(skill->shuaxin) + 30);
    }
    // 16. Base stats, then full hit points and mana. Percentage layers are left alone.
    const bool jichu = Wushuxingmoshi();
    // The current values are filled from HP() and MP() only after a possible return to base stats,
    // or a hero could start with more hit points than its new maximum. The order of action follows
    // this loop because Jichushuxing also sets Speed.
    for (const std::shared_ptr<Shuxing>& u : Yingxiongmen()) {
        if (jichu) Jichushuxing(*u);
        u->SetDQHP(u->HP());
        u->SetDQMP(u->MP());
        u->UIgengxin();
    }
    // 17. The first order of action.
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->xingdongshuxinglist = zhandou->Sudupaixu();
}

void Kaijushengchengguaiwuscripts::Zengyichongzhi() {
    // Assigned and not added, so refreshes left from an earlier run do not carry over. Treasures
    // and chaos space add to this 5 later.
    if (SkillClass* skill = SkillClass::Instance()) skill->shuaxin = 5;
    const Jiayuan* jiayuan = Jiayuan::Instance();
    // Uses the count that Youxichushihua has just worked out for the current world; without a home
    // base it is 0.
    if (Zengyi* zengyi = Zengyi::Instance())
        zengyi->Chongzhizengyi(jiayuan != nullptr ? jiayuan->xunlianchangshuliang : 0);
}

void Kaijushengchengguaiwuscripts::Yingxiongchushihua(const std::shared_ptr<Shuxing>& jichu) {
    if (jichu == nullptr) return;
    Shuxing& u = *jichu;
    // The values here are assigned and not added to, so an earlier run's changes to them end here.
    // The growth rate of 1.0 is the base on which the treasures build.
    u.jieduanBuqingchu = 0;
    u.jieduanBuqingchulong1 = 0;
    u.jieduanBuqingchulong2 = 0;
    u.jieduanBuqingchulong3 = 0;
    u.SetJCPERQ(2.0f);
    u.Yaoxiao = 1.0f;
    u.Hudunjiacheng = 1.0f;
    u.shuxingchengzhanglv = 1.0f;
    u.Bodongmax = 1.2f;
    u.Bodongmin = 0.8f;

    // This is the hero's own cap, separate from the one Zhuangbeishangxian gives the equipment
    // manager. Levels of all matching research rows are added to 10, so a single row of level 3
    // gives 13.
    int64_t shangxian = 10;
    for (const Yanjiulei& yanjiu : Cundang().yanjiulist)
        if (yanjiu.Leixing == Yanjiumeiju::Zhuangbeishangxian)
            shangxian = Baohejisuan::Jia(shangxian, yanjiu.Level);
    u.zhuangbeishangxian = Baohejisuan::Int32(shangxian);

    // Walks the enum by number, so the elements must run from 0 without gaps and stand before
    // Wushuxing, which is itself not reset here. An element added before Wushuxing is covered
    // without a change.
    for (int32_t i = 0; i < static_cast<int32_t>(Shanghaileixing::Wushuxing); ++i) {
        Shuxingyuansu& yuansu = u.Huoquyuansu(static_cast<Shanghaileixing>(i));
        yuansu.SetKangxing(0);
        yuansu.Jianshang = 0.0f;
        yuansu.Zengshang = 0.0f;
        yuansu.CT = 0;
        yuansu.BFBCT = 0.0f;
    }

    u.Chixujianmian = 0.0f;
    // The default for a hero without a table row; a row found below replaces it.
    u.Putonggongjifangshi = Putonggongjifangshi::Wuligongji;
    u.DQputonggongji = Putonggongjifangshi::Wuligongji;
    if (const Yingxionghang* hang = Yingxiong(u.Id)) {
        u.Putonggongjifangshi = hang->gongji;
        u.Zhonglei.push_back(hang->zhonglei);
    }
    // Copied again after the table lookup, so the current attack mode agrees with the hero's own
    // before Biandonggongjifangshi runs.
    u.DQputonggongji = u.Putonggongjifangshi;
    u.Biandonggongjifangshi();

    // Once per hero, as the run has always done: with three heroes the third maze stands.
    if (Cundang().DQshijie == Shijieleixing::Mojie) {
        if (Migongditu* migong = Migongditu::Instance()) {
            // The four weights add up to 1.0, and the map is asked for with dimensions 6 and 6.
            engine::OrderedMap<Migongfangjian, float> gailv;
            gailv.Set(Migongfangjian::Wu, 0.4f);
            gailv.Set(Migongfangjian::putongzhandou, 0.4f);
            gailv.Set(Migongfangjian::Jingyingzhandou, 0.1f);
            gailv.Set(Migongfangjian::Shangdian, 0.1f);
            migong->Shengchengditu(6, 6, gailv);
        }
    }
}

// Takes each owned treasure down one of three paths: the refresh rule, a rule applied once for the
// run, or a rule applied to each hero. The gains are added to present values, so calling this
// again without the resets before it would count them twice.
void Kaijushengchengguaiwuscripts::Baowuchushihua() {
    Zengyi* zengyi = Zengyi::Instance();
    if (zengyi == nullptr) return;
    const bool jichu = Wushuxingmoshi();
    // Works on a copy, so the loop does not depend on the list staying unchanged while the rules
    // run.
    const std::vector<Baowuliebiao> baowu = zengyi->baowulist;
    const std::vector<std::shared_ptr<Shuxing>> yingxiong = Yingxiongmen();
    for (const Baowuliebiao& b : baowu) {
        // Tested before the base-stats check; placed after it, refresh treasures would be skipped
        // in that mode.
        if (b.Id == Baowuid::Shuaxinbaowu) {
            Shuaxinbaowu(b.Shuliang);
            continue;
        }
        if (jichu) continue;
        if (!Meigeyingxiongbaowu(b.Id)) {
            Yiciguize(b.Id, b.Shuliang);
            continue;
        }
        for (const std::shared_ptr<Shuxing>& u : yingxiong) Meigeyingxiong(*u, b.Id, b.Shuliang);
    }
}

// Leaves the start panel and begins play. The panel is hidden first, whichever way the run goes
// on.
void Kaijushengchengguaiwuscripts::Yincang() {
    if (engine::Object* obj = Kaishizhandouobj.Get()) obj->SetActive(false);
    // In Mojie the run moves through the maze that Yingxiongchushihua generated, so it returns
    // here and never asks Shijian for a next floor.
    if (Cundang().DQshijie == Shijieleixing::Mojie) {
        if (Migongditu* migong = Migongditu::Instance()) migong->Jinrufangjian(true);
        return;
    }
    if (Shijian* shijian = Shijian::Instance()) shijian->Xiayiceng(nullptr);
}

// ---------------------------------------------------------------------------------------
// Battle panels

void Kaijushengchengguaiwuscripts::Chuangjianxinxi(bool player) {
    std::vector<std::shared_ptr<Shuxing>> danwei;
    if (player) {
        if (Player* p = Player::Instance()) danwei = p->shuxinglist;
    } else {
        if (Enemy* e = Enemy::Instance()) danwei = e->shuxinglist;
    }
    // Empty places go before the count, so a side with one unit and one empty place gets the
    // single layout.
    std::erase(danwei, nullptr);
    // Old panels are destroyed for the whole side before new ones are built; otherwise a unit that
    // gets no new panel, such as a fallen hero in a group, would keep its old one on screen.
    for (const std::shared_ptr<Shuxing>& u : danwei)
        if (engine::Object* xinxi = u->Jibenxinxi.Get()) xinxi->Destroy();
    // A side without units (an enemy draw that built nothing) has no panel to show.
    if (danwei.empty()) return;
    // The count includes fallen units, so a party of three with one survivor keeps the group
    // layout.
    if (danwei.size() > 1)
        Chuangjianduorenxinxi(player);
    else
        Chuangjiandanrenxinxi(danwei.front());
}

void Kaijushengchengguaiwuscripts::Chuangjianduorenxinxi(bool player) {
    engine::Object* muban = Duorenmuban();
    engine::Object* beijing = kaishiyouxibeijing.Get();
    std::vector<std::shared_ptr<Shuxing>> danwei;
    if (player) {
        if (Player* p = Player::Instance()) danwei = p->shuxinglist;
    } else {
        if (Enemy* e = Enemy::Instance()) danwei = e->shuxinglist;
    }
    // Reads the original list with its empty places, not the filtered copy of Chuangjianxinxi, so
    // a unit's row follows its place in the party or enemy list.
    for (std::size_t i = 0; i < danwei.size(); ++i) {
        const std::shared_ptr<Shuxing>& u = danwei[i];
        if (u == nullptr) continue;
        // Rows are 90 apart and start at 200: places 0, 1 and 2 stand at 200, 290 and 380. A
        // skipped place leaves a gap, so the others do not move.
        const float y = 90.0f * static_cast<float>(i) + 200.0f;
        if (player) {
            const std::shared_ptr<Playershuxing> binding = Bangding(u);
            // Comes before the check for a living hero, so a fallen one loses its old action
            // buttons although it gets no new panel.
            binding->QingchuAnnius();
            if (!binding->shuxing->Cunhuo) continue;
            engine::Object* obj = Xinximianban(muban, beijing, u, -325.0f, y);
            Chuangjiananniu(binding, u);
            // Has to follow Chuangjiananniu, or the buttons just made would miss the call.
            // UIgengxin comes later still, when the unit's new panel links are in place.
            binding->XianshiButton(false);
            u->Jibenxinxi = obj;
        } else {
            Direnjilu(u);
            u->Jibenxinxi = Xinximianban(muban, beijing, u, 325.0f, y);
        }
        u->UIgengxin();
    }
}

// Has two layouts, chosen by the player's yuanbanxinxibool. The usual one uses the group template
// at the place of the first row; the other shows a text block in the info frame.
void Kaijushengchengguaiwuscripts::Chuangjiandanrenxinxi(const std::shared_ptr<Shuxing>& jichu) {
    if (jichu == nullptr) return;
    Shuxing& u = *jichu;
    const Player* player = Player::Instance();
    // A missing player also takes this branch, which always returns, so the code after it can use
    // player without another check.
    if (player == nullptr || !player->yuanbanxinxibool) {
        engine::Object* muban = Duorenmuban();
        engine::Object* beijing = kaishiyouxibeijing.Get();
        if (u.Wanjia) {
            const std::shared_ptr<Playershuxing> binding = Bangding(jichu);
            binding->QingchuAnnius();
            u.Jibenxinxi = Xinximianban(muban, beijing, jichu, -325.0f, 200.0f);
            Chuangjiananniu(binding, jichu);
            binding->XianshiButton(false);
        } else {
            Direnjilu(jichu);
            u.Jibenxinxi = Xinximianban(muban, beijing, jichu, 325.0f, 200.0f);
        }
        u.UIgengxin();
        return;
    }

    // The old-style layout: one text block in the info frame. Every hero binding gets its
    // buttons anew, bound to this unit.
    if (u.Wanjia) {
        const auto bangding = player->wanjialiebiao;
        for (const auto& binding : bangding) {
            if (binding == nullptr) continue;
            binding->QingchuAnnius();
            // Old buttons are cleared for each binding, but only living heroes get new ones.
            if (binding->shuxing == nullptr || !binding->shuxing->Cunhuo) continue;
            Chuangjiananniu(binding, jichu);
            binding->XianshiButton(false);
        }
    }
    Duorenzhandou* duoren = Duorenzhandou::Instance();
    engine::Object* muban = duoren != nullptr ? duoren->danrenxinximuban.Get() : nullptr;
    engine::Object* kuang = zhandouxinxikuangbeijing.Get();
    engine::Scene* scene = engine::Scene::Current();
    if (muban == nullptr || kuang == nullptr || scene == nullptr) return;
    engine::Object* obj = scene->Instantiate(*muban, kuang);
    obj->SetAsFirstSibling();
    obj->name = "基本信息";
    engine::Transform& t = obj->GetTransform();
    t.SetSizeDelta({150.0f, 50.0f});
    t.ResetRotation();
    t.localScale = {1.0f, 1.0f, 1.0f};
    if (engine::Button* button = Anniu(obj, "单人战角色")) {
        const std::weak_ptr<Shuxing> danwei = jichu;
        button->onClick.AddListener([danwei] { Chakan(danwei); });
        u.Juesebutton = button;
    }
    // The text is linked to the unit here, ahead of the UIgengxin call at the end of the method.
    engine::Text* wenben = Wenben(obj, "文本text");
    u.Shuzhixinxitext = wenben;
    if (engine::Text* mingcheng = Wenben(obj, "单人战角色/名称")) {
        mingcheng->text = u.Name;
        u.Mingchengbutton = mingcheng;
    }
    if (u.Wanjia) {
        // Heroes stand on the left with left-aligned text and enemies on the right with
        // right-aligned text, at -325 and 325 of the same height.
        if (wenben != nullptr) wenben->alignment = engine::TextAlignment::Left;
        t.SetAnchoredPosition({-325.0f, 315.0f});
    } else {
        if (wenben != nullptr) {
            wenben->alignment = engine::TextAlignment::Right;
            engine::Transform& wt = wenben->GetObject()->GetTransform();
            wt.SetAnchoredPosition({-60.0f, -100.0f});
            t.SetAnchoredPosition({325.0f, 315.0f});
            wt.localPosition = {-176.0f, -100.0f, 0.0f};
        } else {
            t.SetAnchoredPosition({325.0f, 315.0f});
        }
    }
    u.UIgengxin();
    u.Jibenxinxi = obj;
}

void Kaijushengchengguaiwuscripts::Chuangjiananniu(const std::shared_ptr<Playershuxing>& wanjia,
                                                   const std::shared_ptr<Shuxing>& jichu) {
    if (wanjia == nullptr || jichu == nullptr) return;
    Shuxing& u = *jichu;
    // Has to run while Teshutext still points at the old text. Once the link is overwritten
    // further down, the old copy could no longer be found and would stay in the frame.
    Xiaohuiteshuwenben(u);
    const std::weak_ptr<Shuxing> danwei = jichu;

    SkillClass* skill = SkillClass::Instance();
    engine::Object* obj = nullptr;
    auto gongji = Zhandouanniu(
        skill != nullptr ? skill->shifangjinengncontent.Get() : nullptr, "普通攻击",
        [danwei] {
            // The unit and the battle are looked up at the click, not when the button is made, so
            // a button left over after either is gone does nothing.
            const std::shared_ptr<Shuxing> dang = danwei.lock();
            Zhandou* zhandou = Zhandou::Instance();
            if (dang != nullptr && zhandou != nullptr) zhandou->Putonggongji(dang);
        },
        obj);
    // The object is set only when the record was made, so this check also guards the use of obj.
    // The skip button below follows the same pattern.
    if (gongji != nullptr) {
        obj->GetTransform().SetAnchoredPosition({-260.0f, 65.0f});
        wanjia->anniuobjlist.push_back(gongji);
    }

    engine::Object* kuang = zhandouxinxikuangbeijing.Get();
    auto tiaoguo = Zhandouanniu(
        kuang, "跳过行动",
        [danwei] {
            const std::shared_ptr<Shuxing> dang = danwei.lock();
            Zhandou* zhandou = Zhandou::Instance();
            if (dang != nullptr && zhandou != nullptr) zhandou->Tiaoguohuihe(dang);
        },
        obj);
    if (tiaoguo != nullptr) {
        obj->GetTransform().localPosition = {330.0f, -200.0f, 0.0f};
        wanjia->anniuobjlist.push_back(tiaoguo);
        // Kept apart from the list as well, so the skip button can be reached directly.
        wanjia->tiaoguoxingdongbutton = obj->GetComponent<engine::Button>();
    }

    Wenjian* wenjian = Wenjian::Instance();
    engine::Object* muban = wenjian != nullptr ? wenjian->wenben.Get() : nullptr;
    engine::Scene* scene = engine::Scene::Current();
    if (muban != nullptr && kuang != nullptr && scene != nullptr) {
        engine::Object* copy = scene->Instantiate(*muban, kuang);
        copy->SetAsFirstSibling();
        // The unit's link goes to the text inside the copy, not to the copy itself;
        // Xiaohuiteshuwenben climbs back to the parent for that reason.
        if (engine::Text* text = Wenben(copy, "文本text")) {
            engine::Transform& t = text->GetObject()->GetTransform();
            t.SetAnchoredPosition({-200.0f, -350.0f});
            t.SetSizeDelta({300.0f, 80.0f});
            // Lets the text shrink to fit its 300 by 80 box, with 45 as the largest size. The
            // template's own wording is cleared so that it does not show before the unit writes
            // something.
            text->enableAutoSizing = true;
            text->fontSizeMax = 45.0f;
            text->alignment = engine::TextAlignment::Center;
            text->text.clear();
            u.Teshutext = text;
        }
    }

    // These hero-specific updates come last, when Teshutext already points at the new text and not
    // at the destroyed one.
    if (u.Id == Renwuid::Jin) u.Wendugengxin();
    // The gunner's text: "子弹:0/{0}" while empty, else the loaded item, rounds and capacity.
    if (u.Id == Renwuid::Xialuo) u.Zidangengxin();
}

// ---------------------------------------------------------------------------------------
// The character view of Xuanren. It opens from the panels above, so it is built beside
// them.

namespace {

// One entry of the character view's menu. Each flag that is set adds a condition and all of them
// must hold, so an entry with three false flags is shown for any unit. The action is a plain
// function pointer, so its lambda cannot capture and gets the unit as its argument.
struct Caidanxiang {
    const char* mingcheng;
    bool zhiyouyingxiong;  // heroes only
    bool xianzhandouwai;   // only between fights
    bool xujinengdian;     // only with a skill point
    void (*dongzuo)(const std::shared_ptr<Shuxing>&);
};

// The order here is the order of the buttons. The first four entries carry no condition and are
// all an enemy gets; a hero with a skill point gets all eight between fights.
const Caidanxiang kCaidan[] = {
    {"查看属性", false, false, false, [](const std::shared_ptr<Shuxing>& u) { u->Shuxinggengxin(); }},
    {"主动技能", false, false, false,
     [](const std::shared_ptr<Shuxing>& u) {
         if (SkillClass* skill = SkillClass::Instance()) skill->Xinjianjinengmiaoshu(u, true);
     }},
    {"被动技能", false, false, false,
     [](const std::shared_ptr<Shuxing>& u) {
         if (SkillClass* skill = SkillClass::Instance()) skill->Xinjianjinengmiaoshu(u, false);
     }},
    {"状态", false, false, false,
     [](const std::shared_ptr<Shuxing>& u) {
         if (Debuffliebiao* debuff = Debuffliebiao::Instance()) debuff->Chakanzhuangtai(u);
     }},
    {"全局增益", true, false, false,
     [](const std::shared_ptr<Shuxing>&) {
         if (Player* player = Player::Instance()) player->Xianshiquanjuzengyi();
     }},
    {"背包", true, false, false,
     [](const std::shared_ptr<Shuxing>& u) {
         if (Wupin* wupin = Wupin::Instance()) wupin->Dakaibeibao(u);
     }},
    {"装备", true, true, false,
     [](const std::shared_ptr<Shuxing>& u) {
         if (Zhuangbei* zhuangbei = Zhuangbei::Instance()) zhuangbei->Dakaizhuangbeijiemian(u);
     }},
    {"选择技能", true, true, true,
     [](const std::shared_ptr<Shuxing>& u) {
         if (SkillClass* skill = SkillClass::Instance()) skill->Dakaichuangkou(u);
     }},
};

}  // namespace

// Opens the view for one unit, or switches an open view to another. The menu is rebuilt on each
// call, because its entries depend on the unit's side, its skill points and whether a fight is on.
void Xuanren::Chakanjueseshuxing(const std::shared_ptr<Shuxing>& jichu) {
    if (jichu == nullptr) return;
    for (const auto& obj : chakananniulist)
        if (engine::Object* o = obj.Get()) o->Destroy();
    chakananniulist.clear();

    if (Migongditu* migong = Migongditu::Instance()) migong->Xianshiditu(false);
    engine::Object* jiemian = Chakanshuxingjiemian.Get();
    if (jiemian != nullptr) jiemian->SetActive(true);
    // The same call as the first menu entry, so the view opens on the unit's attributes.
    jichu->Shuxinggengxin();

    Wenjian* wenjian = Wenjian::Instance();
    if (engine::Image* lihui = Lihuiobj.Get()) {
        // Enemies get the blank picture, which replaces the portrait of a hero viewed before;
        // without Wenjian an empty sprite serves instead.
        lihui->sprite = jichu->Wanjia
                            ? jichu->Huoqulihui()
                            : (wenjian != nullptr ? wenjian->HuoquTupian("空白") : engine::Sprite{});
    }

    const Zhandou* zhandou = Zhandou::Instance();
    const bool zhandouzhong = zhandou != nullptr && zhandou->zhandoukaishi;
    engine::Object* muban = wenjian != nullptr ? wenjian->anniu.Get() : nullptr;
    engine::Scene* scene = engine::Scene::Current();
    // Without the button template, the view or a scene, the attributes are already shown and only
    // the menu is left out.
    if (muban == nullptr || jiemian == nullptr || scene == nullptr) return;
    // Counts the buttons made, not the entries visited, so a skipped entry leaves no hole in the
    // grid.
    int32_t k = 0;
    const std::weak_ptr<Shuxing> danwei = jichu;
    for (const Caidanxiang& xiang : kCaidan) {
        if (xiang.zhiyouyingxiong && !jichu->Wanjia) continue;
        if (xiang.xianzhandouwai && zhandouzhong) continue;
        if (xiang.xujinengdian && jichu->Jinengdian <= 0) continue;
        engine::Object* obj = scene->Instantiate(*muban, jiemian);
        obj->name = xiang.mingcheng;
        if (engine::Text* label = Wenben(obj, "按钮Button/名称Text")) label->text = xiang.mingcheng;
        // Four columns 200 apart from -300, rows 95 apart downward from -1175. The sixth button
        // has k = 5: column 1 gives 200 - 300 = -100, and row 1 gives -95 - 1175 = -1270.
        obj->GetTransform().SetAnchoredPosition(
            {static_cast<float>((k % 4) * 200 - 300), static_cast<float>(-(k / 4) * 95 - 1175)});
        engine::Button* button = Anniu(obj, "按钮Button");
        if (button != nullptr) {
            auto dongzuo = xiang.dongzuo;
            // The action is copied into the listener, and the unit is held weakly, so a click
            // after the unit is gone does nothing.
            button->onClick.AddListener([danwei, dongzuo] {
                if (const std::shared_ptr<Shuxing> u = danwei.lock()) dongzuo(u);
            });
            // The entry is recognised by its label, so a new wording has to be changed both here
            // and in the table, or Xuanjinengbutton would no longer be set.
            if (std::string_view(xiang.mingcheng) == "选择技能") jichu->Xuanjinengbutton = button;
        }
        chakananniulist.emplace_back(obj);
        ++k;
    }
}

// Hides the skill-choosing window, which belongs to SkillClass; without that instance nothing
// happens.
void Xuanren::Fanhuiguanbi() {
    SkillClass* skill = SkillClass::Instance();
    if (skill == nullptr) return;
    if (engine::Object* chuangkou = skill->Xuanzejinengbeijing.Get()) chuangkou->SetActive(false);
}

void Xuanren::Start() {
    if (engine::Button* fanhui = chakanshuxingfanhuibutton.Get()) {
        // Attached once at start. The listener looks the instance up at the click and does not
        // capture this object, so it holds no pointer that could go stale.
        fanhui->onClick.AddListener([] {
            if (Xuanren* xuanren = Instance()) xuanren->Fanhuiguanbi();
        });
    }
}
