/*
 * Turns one unit's attributes into display text, bar scales and colours, and writes them into the
 * engine objects that show them. Amounts go through D, and most rates through P, which rounds with
 * Baifenshu and then hands over to D. Shuxinggengxin is the widest path: it has the unit refresh
 * its panel, builds the page with Shuxingyewenben and sizes the scroll area with Neirongaodu. The
 * class keeps no state of its own, so a call shows the unit as it is at that moment. The
 * singletons it asks are tested for null at each use.
 */
#include "core/Shuxingxianshi.h"

#include <cmath>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/Chabiao.h"
#include "core/Jisuan.h"
#include "core/ListExtensions.h"
#include "core/Player.h"
#include "core/Shuxing.h"
#include "effects/Enemy.h"
#include "engine/Format.h"
#include "engine/Image.h"
#include "engine/Num.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "runs/Guaiwuliebiaoscripts.h"
#include "runs/Xuanren.h"

namespace {

// Only x carries the value, so a bar shrinks along its length and keeps its height. An empty link
// is passed over.
void Suofang(const engine::Ref<engine::Object>& tiao, float r) {
    if (engine::Object* obj = tiao.Get()) obj->GetTransform().localScale = engine::Vec3{r, 1.0f, 0.0f};
}

// Rounding comes before the integer conversion, which alone would cut 37.5 to 37. Half to even
// gives 38 for 0.375 but 12 for 0.125.
int64_t Baifenshu(float v) {
    const float baifen = v * 100.0f;
    return engine::TruncToInt64(engine::Format::RoundHalfEven(baifen));
}

}  // namespace

std::string Shuxingxianshi::D(int64_t n) {
    if (Player* player = Player::Instance()) return player->Danweizhuanhuan(n);
    return std::to_string(n);
}

std::string Shuxingxianshi::P(float v) {
    return D(Baifenshu(v));
}

// One non-illusory shield with a positive value decides the answer; used-up shields do not count.
// Text and bar colour both ask here, so they agree on the kind of shield.
bool Shuxingxianshi::Youshihudun(const Shuxing& u) {
    for (const Hudunlei& hudun : u.Hudunlist)
        if (!hudun.Xuhuanhudun && hudun.Shuzhi > 0) return true;
    return false;
}

std::string Shuxingxianshi::Duanxinxi(const Shuxing& u) {
    const int64_t dqhp = u.DQHP();
    const int64_t hp = u.HP();
    std::string h = D(dqhp);
    // Compared in floating point, so the quarter is not cut to a whole number: with a maximum of
    // 10 the limit is 2.5 and 2 turns red. Exactly a quarter, such as 250 of 1000, stays
    // uncoloured.
    if (static_cast<float>(hp) * 0.25f > static_cast<float>(dqhp) && u.Wanjia)
        h = "<color=#FF0000>" + h + "</color>";

    const int64_t hudun = u.Hudun();
    std::string huduntext;
    if (hudun >= 1) {
        // The amount is the unit's shield total; the colour only tells whether a real shield is
        // part of it (white) or not (purple).
        huduntext = (Youshihudun(u) ? "+<color=#FFFFFF>" : "+<color=#6514DB>") + D(hudun) + "</color>";
    }

    const std::string hpline = h + "/" + D(hp) + huduntext;
    const std::string mpline = D(u.DQMP()) + "/" + D(u.MP());
    if (u.Wanjia) {
        // On the player's side gold belongs to the party, so it is read from Player and not from
        // the unit; it shows 0 while there is no Player.
        const Player* player = Player::Instance();
        const int64_t gold = player != nullptr ? player->GOLD() : 0;
        return "生命值" + hpline + "\n法力值" + mpline + "\n金币" + D(gold);
    }
    return hpline + "生命值\n" + mpline + "法力值\n" + D(u.GOLD()) + "金币";
}

float Shuxingxianshi::Tiaobili(int64_t zhi, int64_t shangxian) {
    // Keeps a maximum of 0 out of the division. The clamp further down holds an overfull value at
    // a full bar: 1500 of 1000 gives 1.
    if (shangxian < 1) return 0.0f;
    const float r = static_cast<float>(zhi) / static_cast<float>(shangxian);
    return Baohejisuan::Xianzhi(r, 0.0f, 1.0f);
}

engine::Color Shuxingxianshi::Huduntiaoyanse(const Shuxing& u) {
    // Yellow also covers a unit without shields, whose bar has length 0 anyway.
    if (Youshihudun(u) || u.Hudun() <= 0) return engine::Color{1.0f, 0.9f, 0.2f, 1.0f};
    return engine::Color{0.39f, 0.07f, 0.85f, 1.0f};
}

void Shuxingxianshi::UIgengxin(const Shuxing& u) {
    if (engine::Text* text = u.Shuzhixinxitext.Get()) text->text = Duanxinxi(u);
    Suofang(u.xuetiao, Tiaobili(u.DQHP(), u.HP()));
    Suofang(u.falitiao, Tiaobili(u.DQMP(), u.MP()));
    if (engine::Object* tiao = u.huduntiao.Get()) {
        // Shields have no maximum of their own here, so the bar is measured against maximum hit
        // points: 300 shield on 1200 gives 0.25, and a shield above the maximum fills the bar.
        tiao->GetTransform().localScale = engine::Vec3{Tiaobili(u.Hudun(), u.HP()), 1.0f, 0.0f};
        if (engine::Image* image = tiao->GetComponent<engine::Image>()) image->color = Huduntiaoyanse(u);
    }
}

Shuxingxianshi::Shuxingye Shuxingxianshi::Shuxingyewenben(Shuxing& u) {
    Shuxingye ye;
    std::string& s = ye.wenben;
    // Optional lines must be added through this helper, because Neirongaodu gets its height from
    // the counter. The four fixed lines below append directly, since hangshu already starts at 4.
    auto hang = [&](const std::string& line) {
        s += line;
        ++ye.hangshu;
    };

    s += "当前生命值" + D(u.DQHP()) + "\n";
    s += "生命值上限" + D(u.HP()) + "\n";
    s += "当前法力值" + D(u.DQMP()) + "\n";
    s += "法力值上限" + D(u.MP()) + "\n";

    // The array order is the order on the page. Values are tested against 0 and not for being
    // positive, so a negative one still gets its line.
    const std::pair<int64_t, const char*> shuzhi[] = {
        {u.DQATK(), "攻击力"},   {u.DQMAG(), "法术强度"}, {u.DQDEF(), "防御"},      {u.DQRES(), "法术抗性"},
        {u.DQHPH(), "生命恢复"}, {u.DQMPH(), "法力恢复"}, {u.DQHJCT(), "护甲穿透"},
    };
    for (const auto& [zhi, label] : shuzhi)
        if (zhi != 0) hang(label + D(zhi) + "\n");

    if (u.DQbaifenbihujiachuantou() != 0.0f) hang("护甲穿透" + P(u.DQbaifenbihujiachuantou()) + "%\n");
    if (u.DQFSCT() != 0) hang("法术穿透" + D(u.DQFSCT()) + "\n");
    if (u.DQbaifenbifashuchuantou() != 0.0f) hang("法术穿透" + P(u.DQbaifenbifashuchuantou()) + "%\n");

    // The cap is written in brackets, as on the multiplier line below.
    if (u.DQPER() != 0.0f) {
        std::string line = "暴击率" + P(u.DQPER()) + "%";
        line += u.DQpershangxian() < 1.0f ? "(上限" + P(u.DQpershangxian()) + ")\n" : std::string("\n");
        hang(line);
    }
    // The critical multiplier is listed only when there is also a critical rate for it to act on.
    if (u.DQPERQ() != 0.0f && u.DQPER() != 0.0f)
        hang("暴击倍率" + P(u.DQPERQ()) + "%(上限" + P(u.DQperqshangxian()) + "%)\n");

    const std::pair<float, const char*> bilv[] = {
        {u.DQzengshang(), "伤害增幅"},     {u.DQjianshang(), "伤害减免"},      {u.DQcdjianshao(), "冷却缩减"},
        {u.DQjinengxiaoguo(), "技能效果"}, {u.DQzhiliaoxiaoguo(), "治疗效果"},
    };
    for (const auto& [zhi, label] : bilv)
        if (zhi != 0.0f) hang(label + P(zhi) + "%\n");

    if (u.DQspeed() != 0) hang("速度" + D(u.DQspeed()) + "\n");
    if (u.GDCdjianshao != 0) hang("技能冷却减少" + D(u.GDCdjianshao) + "回合\n");
    if (u.shuxingchengzhanglv != 0.0f) hang("属性成长率" + P(u.shuxingchengzhanglv) + "%\n");
    if (u.DQxixue() != 0.0f) hang("生命吸取" + P(u.DQxixue()) + "%\n");
    // Floor goes towards minus infinity: 2.9 shows 2, and -0.5 shows -1 where plain truncation
    // would give 0.
    if (u.Lucky != 0.0f) hang("幸运" + D(engine::TruncToInt64(std::floor(u.Lucky))) + "\n");

    // Life loss and the untyped damage have no element lines, whatever their records hold.
    constexpr Shanghaileixing kYuansu[] = {
        Shanghaileixing::Wuli,    Shanghaileixing::Fashu, Shanghaileixing::Zhenshi,
        Shanghaileixing::Huo,     Shanghaileixing::Bing,  Shanghaileixing::Du,
        Shanghaileixing::Leidian, Shanghaileixing::Heian, Shanghaileixing::Guangming,
    };
    Jisuan* jisuan = Jisuan::Instance();
    for (const Shanghaileixing leixing : kYuansu) {
        const std::string n = jisuan != nullptr ? jisuan->Shanghaileixingmingcheng(leixing) : std::string();
        // Read at once: the reference lasts only until the next record is created.
        const Shuxingyuansu& y = u.Huoquyuansu(leixing);
        const int64_t shanghai = y.DQShanghai(), kangxing = y.DQkangxing(), ct = y.DQCT();
        const float jianshang = y.DQjianshang(), zengshang = y.DQzengshang(), bfbct = y.DQBFBCT();
        using engine::Format;
        if (shanghai != 0) hang(n + "伤害" + D(shanghai) + "\n");
        if (kangxing != 0) hang(n + "抗性" + D(kangxing) + "\n");
        // The element percentages are passed on as whole numbers from Baifenshu, without D, so the
        // party's short number form does not apply to them.
        if (jianshang != 0.0f) hang(Format::Compose("{0}减免{1}%\n", n, Baifenshu(jianshang)));
        if (zengshang != 0.0f) hang(Format::Compose("{0}增幅{1}%\n", n, Baifenshu(zengshang)));
        if (ct != 0) hang(n + "穿透" + D(ct) + "\n");
        if (bfbct != 0.0f) hang(Format::Compose("{0}穿透{1}%\n", n, Baifenshu(bfbct)));
    }

    if (u.Jinengdian > 0 && u.Wanjia) hang("技能点" + std::to_string(u.Jinengdian) + "\n");

    // Race tags are for units outside the player's side. When the table or the name cannot be
    // found, the tag is still written, as empty brackets, and counted.
    if (!u.Wanjia) {
        Guaiwuliebiaoscripts* guaiwu = Guaiwuliebiaoscripts::Instance();
        for (const Xilie zhonglei : u.Zhonglei) {
            const std::string* name = guaiwu != nullptr ? Chabiao::Hang(guaiwu->zhongzuzidian, zhonglei,
                                                                        "Guaiwuliebiaoscripts", "race name")
                                                        : nullptr;
            hang("[" + (name != nullptr ? *name : std::string()) + "]");
        }
    }
    return ye;
}

// 20 lines need 20 × 42 - 10 = 830, exactly the minimum, so the height grows without a jump from
// there: 21 lines give 872. Changing the line height means changing the minimum and the limit of
// 19 together.
float Shuxingxianshi::Neirongaodu(int32_t hangshu) {
    if (hangshu <= 19) return 830.0f;
    return static_cast<float>(hangshu * 42 - 10);
}

void Shuxingxianshi::Shuxinggengxin(Shuxing& u) {
    // The panel is refreshed only while both links are alive; the attribute page below does not
    // depend on it.
    if (!u.Jibenxinxi.IsDestroyed() && !u.Shuzhixinxitext.IsDestroyed()) u.UIgengxin();
    // Built before the Xuanren check, so element records the unit lacked are created even when
    // there is no hero view to write to.
    const Shuxingye ye = Shuxingyewenben(u);
    Xuanren* xuanren = Xuanren::Instance();
    if (xuanren == nullptr) return;
    if (engine::Text* text = xuanren->wenbentext.Get()) text->text = ye.wenben;
    if (engine::Object* content = xuanren->wenbencontent.Get())
        content->GetTransform().SetSizeDelta({0.0f, Neirongaodu(ye.hangshu)});
}

void Shuxingxianshi::Goldwenbengengxin(const Shuxing& u) {
    Zhandou* zhandou = Zhandou::Instance();
    if (zhandou == nullptr) return;
    engine::Text* text = zhandou->enemygoldtext.Get();
    if (text == nullptr) return;
    const Player* player = Player::Instance();
    const Enemy* enemy = Enemy::Instance();
    // The text is emptied in each case that shows no gold, so an old amount never stays on screen.
    // Gold appears only when the enemy list counts exactly one unit, as a single text could not
    // tell several apart.
    if (player != nullptr && player->yuanbanxinxibool)
        text->text.clear();
    else if (enemy != nullptr && ListExtensions::Feikongshuliang(enemy->shuxinglist) == 1)
        text->text = engine::Format::N0(static_cast<double>(u.GOLD())) + ":金币";
    else
        text->text.clear();
}
