// The player's side of equipment on Zhuangbei: the description of an item, making a new
// owned item and its popup, drawing forged skills, the equipment panel with its list
// and item view, and smelting.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Jisuan.h"
#include "core/ListExtensions.h"
#include "core/Save.h"
#include "core/Shuxing.h"
#include "core/Shuxingxianshi.h"
#include "core/Wenjian.h"
#include "engine/Button.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Num.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "equipment/Zhuangbei.h"

namespace {

using engine::Format;
using Z = Zhuangbeishuxing;

// How a stat line writes its value.
enum class Xingshi { Zhengshu, Baifen, Yiweixiaoshu };

// One stat line of the description, in the order it is shown: an amount (effective value
// and template field) or a rate (the same, as floats).
struct Tongjihang {
    // A view without a copy, fine here because the labels are string literals that live as long as
    // the program.
    std::string_view label;
    Xingshi xingshi;
    // Only one pair of member pointers is set per line, this one or the float pair below, and the
    // other stays null. Tongjiwenben chooses by xingshi alone, so xingshi must agree with the pair
    // that is set.
    int64_t (Z::*zhengshu)() const = nullptr;
    int64_t Z::*jczhengshu = nullptr;
    float (Z::*fudian)() const = nullptr;
    float Z::*jcfudian = nullptr;
};
// Fixes the form to Zhengshu, so an amount cannot be entered with a form that would read the null
// float pointers.
constexpr Tongjihang Shuliang(std::string_view label, int64_t (Z::*zhi)() const, int64_t Z::*jc) {
    return {label, Xingshi::Zhengshu, zhi, jc, nullptr, nullptr};
}
constexpr Tongjihang Bilv(std::string_view label, float (Z::*zhi)() const, float Z::*jc,
                          Xingshi xingshi = Xingshi::Baifen) {
    return {label, xingshi, nullptr, nullptr, zhi, jc};
}
// Adding an entry is enough to give a stat its line, since the description walks this whole table.
// The position in the table is the position on screen.
constexpr Tongjihang kTongji[] = {
    Shuliang("生命值", &Z::Hp, &Z::JCHp),
    Shuliang("法力值", &Z::Mp, &Z::JCMp),
    Shuliang("攻击力", &Z::Atk, &Z::JCAtk),
    Shuliang("法术强度", &Z::Mag, &Z::JCMag),
    Shuliang("防御", &Z::Def, &Z::JCDef),
    Shuliang("法术抗性", &Z::Res, &Z::JCRes),
    Shuliang("生命恢复", &Z::Hph, &Z::JCHph),
    Shuliang("法力恢复", &Z::Mph, &Z::JCMph),
    Bilv("速度", &Z::Speed, &Z::BfbSpeed),
    Bilv("暴击率", &Z::Per, &Z::JCPer),
    Bilv("暴击伤害", &Z::Perq, &Z::JCPerq),
    Shuliang("护甲穿透", &Z::Hjct, &Z::JCHjct),
    Shuliang("法术穿透", &Z::Fsct, &Z::JCFsct),
    Bilv("伤害增幅", &Z::Zengshang, &Z::JCZengshang),
    Bilv("伤害减免", &Z::Jianshang, &Z::JCJianshang),
    Bilv("技能效果", &Z::Jinengxiaoguo, &Z::JCJinengxiaoguo),
    Bilv("冷却减少", &Z::Cdjianshao, &Z::JCCdjianshao),
    Bilv("暴击伤害上限", &Z::Perqshangxian, &Z::JCPerqshangxian),
    Bilv("经验获取率", &Z::Jingyanhuoqulv, &Z::JCJingyanhuoqulv),
    Bilv("物品掉落数量", &Z::Wupinzengjialv, &Z::JCWupinzengjialv),
    Bilv("物品掉落概率", &Z::Wupinhuoqulv, &Z::JCWupinhuoqulv),
    Bilv("幸运", &Z::Lucky, &Z::JCLucky, Xingshi::Yiweixiaoshu),
    Bilv("金币获取率", &Z::Goldhuoqulv, &Z::JCGoldhuoqulv),
    Bilv("属性成长率", &Z::Shuxingchengzhanglv, &Z::JCShuxingchengzhanglv),
};

std::string Jiahao(bool zheng) {
    // A negative number brings its own minus sign, so only the plus has to be added.
    return zheng ? "+" : "";
}

// "[{label}{+}{value}]" or "[{label}{+}{value}%]", the "%" form from a rate.
std::string Tongjiwenben(const Tongjihang& h, const Z& z, bool jichu) {
    const std::string label(h.label);
    if (h.xingshi == Xingshi::Zhengshu) {
        // The template's field is read directly in base mode; otherwise the method computes the
        // effective value of the item.
        const int64_t v = jichu ? z.*h.jczhengshu : (z.*h.zhengshu)();
        // An empty result tells Zhuangbeimiaoshu that there is no line, so it neither appends nor
        // counts one.
        if (v == 0) return "";
        // A base attack of 25 becomes "[攻击力+25]".
        return Format::Compose("[{0}{1}{2}]\n", label, Jiahao(v > 0), v);
    }
    // A damaged strength makes even a rate the item lacks "not a number": no line.
    const float v = jichu ? z.*h.jcfudian : (z.*h.fudian)();
    if (v == 0.0f || std::isnan(v)) return "";
    // Luck is a plain number, so 15 is written as "[幸运+15.0]" with no percent sign.
    if (h.xingshi == Xingshi::Yiweixiaoshu)
        return "[" + label + Jiahao(v > 0.0f) + Format::Fixed(static_cast<double>(v), 1) + "]\n";
    return Format::Compose("[{0}{1}{2}%]\n", label, Jiahao(v > 0.0f), Zhuangbei::Baifenshu(v));
}

// The element lines of one record: amounts in the party's number text, rates as
// percentages; element values do not grow with strength.
void Yuansuwenben(const Shuxingyuansu& e, std::string& wenben, int32_t& hangshu) {
    Jisuan* jisuan = Jisuan::Instance();
    // Without Jisuan the element's name is blank, but its lines are still written and counted.
    const std::string n = jisuan != nullptr ? jisuan->Shanghaileixingmingcheng(e.Shanghaileixing) : "";
    const auto shuliang = [&](std::string_view bufen, int64_t v) {
        if (v == 0) return;
        wenben += "[" + n + std::string(bufen) + Jiahao(v >= 1) + Shuxingxianshi::D(v) + "]\n";
        // Counted together with the text, so the caller's total covers exactly the element lines
        // that were written.
        ++hangshu;
    };
    const auto bilv = [&](std::string_view bufen, float v) {
        if (v == 0.0f || std::isnan(v)) return;
        wenben += Format::Compose("[{0}{1}{2}{3}%]\n", n, bufen, Jiahao(v > 0.0f), Zhuangbei::Baifenshu(v));
        ++hangshu;
    };
    shuliang("抗性", e.Kangxing());
    shuliang("伤害", e.Shanghai());
    bilv("减免", e.Jianshang);
    bilv("增幅", e.Zengshang);
    // The flat and the relative penetration share one label; the percent sign of the second tells
    // them apart.
    shuliang("穿透", e.CT);
    bilv("穿透", e.BFBCT);
}

}  // namespace

int64_t Zhuangbei::Baifenshu(float v) {
    // Rounds before truncating, because a float product can land just below the whole number meant
    // and would lose a percent. Halves go to the even neighbour: 0.125 gives 12.5 and then 12.
    return engine::TruncToInt64(Format::RoundHalfEven(v * 100.0f));
}

// Builds the text in a fixed order: rarity, strength, size, stats, elements, skills. With
// jichushuxing it describes a template by its base fields, without it an owned item by its
// effective values. A null item gives a default result.
Zhuangbei::Miaoshu Zhuangbei::Zhuangbeimiaoshu(Zhuangbeishuxing* zhuangbei, bool jichushuxing) {
    Miaoshu m;
    if (zhuangbei == nullptr) return m;
    Zhuangbeishuxing& z = *zhuangbei;
    // Writes into the caller's record, and the filled fields stay there. Anyone describing a
    // catalogue row therefore passes a copy, as the factory does.
    if (z.Name.empty() || z.Miaoshu.empty())
        if (const Zhuangbeishuxing* moban = Zhuangbeimoban(z.Id)) {
            if (z.Name.empty()) z.Name = moban->Name;
            if (z.Miaoshu.empty()) z.Miaoshu = moban->Miaoshu;
        }
    std::string& w = m.wenben;
    // Legendary takes precedence: a piece with both flags shows only the legendary tag.
    if (z.Chuanshuozhuangbei) {
        w += "<color=#D66321>[传说]</color>\n";
        m.hangshu = 1;
    } else if (z.Weiyi) {
        w += "[唯一]\n";
        m.hangshu = 1;
    }
    // Strength belongs to an owned piece, so a template has no such line. A Beilv of 1.5 reads
    // 150%.
    if (!jichushuxing) {
        w += Format::Compose("装备强度:{0}%\n", Baifenshu(z.Beilv));
        ++m.hangshu;
    }
    w += "装备大小:" + std::to_string(z.Zhanyongdaxiao) + "\n";
    ++m.hangshu;
    for (const Tongjihang& h : kTongji) {
        const std::string hang = Tongjiwenben(h, z, jichushuxing);
        if (hang.empty()) continue;
        w += hang;
        ++m.hangshu;
    }
    for (const Shuxingyuansu& e : z.Yuansulist) Yuansuwenben(e, w, m.hangshu);

    // Names and texts come from the catalogue; a skill whose id has no row (a damaged
    // file) is left out of the text and the count.
    if (jichushuxing) {
        // The base form puts the names of all skills behind one heading, with neither level nor
        // effect text.
        if (z.Zhuangbeijineng.empty()) {
            w += "技能:无\n";
            ++m.hangshu;
        } else {
            w += "技能:";
        }
        for (const Zhuangbeijineng& j : z.Zhuangbeijineng)
            if (const Zhuangbeijineng* hang = Zhuangbeijinenghang(j.Id)) {
                w += "[" + hang->Name + "]";
                ++m.hangshu;
            }
        return m;
    }
    for (const Zhuangbeijineng& j : z.Zhuangbeijineng) {
        const Zhuangbeijineng* hang = Zhuangbeijinenghang(j.Id);
        if (hang == nullptr) continue;
        ++m.hangshu;
        // Taken from the item's own entry, while name and effect text come from the catalogue row.
        const std::string qianzhui = j.Weiyi ? "[唯一]" : "";
        // A skill capped below 2 has no level worth showing. With a higher cap the level follows
        // the name, so level 5 reads "[name5]" and then the effect.
        const std::string line =
            j.Shangxian < 2 ? qianzhui + "[" + hang->Name + "]" + hang->Miaoshu
                            : Format::Compose("{0}[{1}{2}]{3}", qianzhui, hang->Name, j.Level, hang->Miaoshu);
        // A skill that came with the template stays uncoloured. A forged one is green when it is
        // of the positive kind and red when of the negative kind.
        if (!j.Zhuzaojineng)
            w += line + "\n";
        else if (j.Zhuanshu == Zhuanyongjineng::zhengmiantongyong)
            w += "<color=#117630>" + line + "</color>\n";
        else if (j.Zhuanshu == Zhuanyongjineng::fumiantongyong)
            w += "<color=#B01F0E>" + line + "</color>\n";
    }
    return m;
}

// Copies the template, completes its skills, adds the piece to the live slot and opens the popup.
// An unknown id returns null before anything is changed.
std::shared_ptr<Zhuangbeishuxing> Zhuangbei::Xinzhuangbei(int32_t xinzhuangbeiid, float beilv) {
    const Zhuangbeishuxing* moban = Zhuangbeimoban(xinzhuangbeiid);
    if (moban == nullptr) return nullptr;
    auto z = std::make_shared<Zhuangbeishuxing>(moban->Fuzhi());
    for (Zhuangbeijineng& j : z->Zhuangbeijineng)
        if (const Zhuangbeijineng* hang = zhuangbeijinengzidian.Find(j.Id)) {
            // Saved first because the next assignment overwrites the whole entry. A template pair
            // {7, 5} thus becomes a copy of skill row 7 with its level set back to 5.
            const int32_t level = j.Level;
            j = hang->Fuzhi();
            j.Level = level;
        }
    z->Beilv = beilv;
    // The slot's list is what keeps the piece alive; the popup's handle below does not own it.
    Save::Dangqiancundang().Zhuangbeilist.push_back(z);

    // Whatever the toggle says: the preference is kept, nothing reads it.
    huodezhuangbei = z;
    if (engine::Object* obj = zhuangbeihuodeobj.Get()) obj->SetActive(true);
    if (engine::Text* text = zhuangbeihuodetext.Get())
        text->text = z->Name + "\n" + Zhuangbeimiaoshu(z.get(), false).wenben;
    return z;
}

// Adds up to shuliang forged skills to the item. It first draws how many come from each of three
// kinds, then takes that many ids from the kind's pool, then copies the rows in with a random
// level. The same pointer is returned, null for null.
Zhuangbeishuxing* Zhuangbei::Suijijineng(Zhuangbeishuxing* zhuangbei, int32_t shuliang, float zhengmiangailv,
                                         float fumiangailv, int32_t minlevel, int32_t maxlevel) {
    if (zhuangbei == nullptr) return nullptr;
    std::vector<int32_t> zheng, fu, disan;
    const int32_t hangshu = static_cast<int32_t>(zhuangbeijinengzidian.Size());
    // Counts through the ids from 0 to one below the number of rows; an id without a row is passed
    // over, and so is a row marked Feiqi.
    for (int32_t id = 0; id < hangshu; ++id) {
        const Zhuangbeijineng* hang = zhuangbeijinengzidian.Find(id);
        if (hang == nullptr || hang->Feiqi) continue;
        if (hang->Zhuanshu == Zhuanyongjineng::zhengmiantongyong) zheng.push_back(id);
        if (hang->Zhuanshu == Zhuanyongjineng::fumiantongyong) fu.push_back(id);
        if (hang->Zhuanshu == Zhuanyongjineng::Zhengfutongyong) disan.push_back(id);
    }
    // Taking the first n ids of a shuffled pool gives a random choice in which no id comes up
    // twice.
    ListExtensions::Shuffle(zheng);
    ListExtensions::Shuffle(fu);

    float p = zhengmiangailv, q = fumiangailv;
    // Chances adding up to more than 1 are scaled down in proportion: 0.9 and 0.6 become 0.6 and
    // 0.4. A sum below 1 is left alone, and the remainder is the chance of the third kind.
    if (p + q > 1.0f) {
        const float he = p + q;
        p /= he;
        q /= he;
    }
    std::size_t zs = 0, fs = 0, ds = 0;
    for (int32_t i = 0; i < shuliang; ++i) {
        // One draw decides one skill's kind. With p = 0.5 and q = 0.3, a value of 0.2 is positive,
        // 0.65 negative and 0.9 the third kind. A shuliang of zero or less draws nothing.
        const float r = engine::Random::Value();
        if (r < p)
            ++zs;
        else if (r < p + q)
            ++fs;
        else
            ++ds;
    }
    std::vector<int32_t> qu;
    // Cut to the size of the pool, since the counts know nothing of it. When a pool runs short the
    // item gets fewer skills; no other pool makes up the difference.
    const auto qian = [&](const std::vector<int32_t>& liebiao, std::size_t n) {
        qu.insert(qu.end(), liebiao.begin(),
                  liebiao.begin() + static_cast<std::ptrdiff_t>(std::min(n, liebiao.size())));
    };
    qian(zheng, zs);
    qian(fu, fs);
    qian(disan, ds);

    // Chouqujineng: a row's level cap lowers the bounds for every key after it too.
    for (const int32_t id : qu) {
        const Zhuangbeijineng* hang = zhuangbeijinengzidian.Find(id);
        if (hang == nullptr) continue;
        // With bounds 3 and 10, a row capped at 5 leaves 3 and 5, and a later row capped at 20
        // still draws from 3 and 5. The bounds are parameters by value, so the caller's numbers do
        // not change.
        if (minlevel > hang->Shangxian) minlevel = hang->Shangxian;
        if (maxlevel > hang->Shangxian) maxlevel = hang->Shangxian;
        Zhuangbeijineng j = hang->Fuzhi();
        j.Level = engine::Random::Range(minlevel, maxlevel);
        // Marks the skill as forged, which is what makes the description colour it.
        j.Zhuzaojineng = true;
        zhuangbei->Zhuangbeijineng.push_back(std::move(j));
    }
    return zhuangbei;
}

// ---- The equipment panel. ----

namespace {

std::vector<std::shared_ptr<Zhuangbeishuxing>>& Zhuangbeilist() {
    // A reference to the live slot's own list, so changes made through it change the slot. It is
    // fetched anew on each call and therefore follows a slot switch.
    return Save::Dangqiancundang().Zhuangbeilist;
}

// A record kept from drawing time counts only while it is still one of the live slot's:
// a slot load or switch replaces every record.
bool Yongyou(const std::shared_ptr<Zhuangbeishuxing>& zhuangbei) {
    if (!zhuangbei) return false;
    const auto& list = Zhuangbeilist();
    // Compares pointers, not contents: two pieces made from the same template are different items
    // here.
    return std::find(list.begin(), list.end(), zhuangbei) != list.end();
}

// Worn: flagged and linked to a living wearer, as the put-on and take-off decide.
bool Chuandaizhong(const Zhuangbeishuxing& z) {
    // The wearer is held weakly, so one that no longer exists leaves the piece unworn even if its
    // flag is still set.
    return z.Jihuo && z.Zhuangbeizhe.lock() != nullptr;
}

bool Youxizhong() {
    const Zhandou* zhandou = Zhandou::Instance();
    // No battle object counts as not being in a game.
    return zhandou != nullptr && zhandou->youxikaishi;
}

void Xiewenben(engine::Object* root, const char* path, const std::string& wenben) {
    // A template without this child or without a text on it is passed over silently, so the paths
    // must match the names in the scene.
    if (engine::Object* o = root->Find(path))
        if (auto* t = o->GetComponent<engine::Text>()) t->text = wenben;
}

void Xiaohui(engine::Ref<engine::Object>& obj) {
    if (engine::Object* o = obj.Get()) o->Destroy();
    // Clears the handle as well, so calling this again does nothing.
    obj = nullptr;
}

void Xianshi(const engine::Ref<engine::Object>& obj, bool xianshi) {
    if (engine::Object* o = obj.Get()) o->SetActive(xianshi);
}

}  // namespace

void Zhuangbei::Start() {
    // Listeners live on the buttons and can outlast this object, so they hold a weak reference and
    // check it at each click.
    const engine::WeakRef<Zhuangbei> self = this;
    if (engine::Button* b = zhuangbeironghuabutton.Get())
        b->onClick.AddListener([self] {
            if (Zhuangbei* z = self.Get()) z->Ronghuaxinzhuangbei();
        });
    // The slot load sets the flag and the toggle together without notifying, so whichever
    // of the two first frames runs first, both end up with the slot's state.
    if (engine::Toggle* t = buxianshihuoqutoggle.Get()) {
        buxianshizhuangbeihuoqubool = t->IsOn();
        t->onValueChanged.AddListener([self](bool isOn) {
            if (Zhuangbei* z = self.Get()) z->Buxianshizhuangbeihuoqu(isOn);
        });
    }
    engine::Object* obj = chuangjianzhuangbeibuttonobj.Get();
    if (engine::Button* b = obj != nullptr ? obj->GetComponentInChildren<engine::Button>(true) : nullptr)
        b->onClick.AddListener([self] {
            if (Zhuangbei* z = self.Get()) z->BeizhanChuangjianzhuangbei();
        });
}

void Zhuangbei::Update(float /*dt*/) {
    // Checked every frame, so the code that adds or smelts items does not have to update this
    // button itself.
    if (engine::Object* obj = chuangjianzhuangbeibuttonobj.Get()) obj->SetActive(!Zhuangbeilist().empty());
}

void Zhuangbei::Buxianshizhuangbeihuoqu(bool isOn) {
    buxianshizhuangbeihuoqubool = isOn;
}

// Opens the panel with no wearer in mind: the list then shows every item, and the item view offers
// no button to put one on.
void Zhuangbei::BeizhanChuangjianzhuangbei() {
    Xianshi(Zhuangbeibeijingobj, true);
    Shuliangjisuan();
    Xinjianzhuangbei();
}

void Zhuangbei::Dakaizhuangbeijiemian(const std::shared_ptr<Shuxing>& jichu) {
    Xianshi(Zhuangbeibeijingobj, true);
    Xinjianzhuangbei(jichu);
}

void Zhuangbei::Xinjianzhuangbei(const std::shared_ptr<Shuxing>& jichu) {
    // Rows are never updated in place. Each drawing destroys the old ones and starts from an empty
    // list, whose size later gives the position of the next row.
    for (auto it = xinjianzhuangbeiobjlist.rbegin(); it != xinjianzhuangbeiobjlist.rend(); ++it)
        if (engine::Object* o = it->Get()) o->Destroy();
    xinjianzhuangbeiobjlist.clear();
    engine::Object* neirong = content.Get();
    // Changes only the height and keeps the width set in the scene.
    const auto gaodu = [neirong](float h) {
        if (neirong == nullptr) return;
        engine::Transform& t = neirong->GetTransform();
        t.SetSizeDelta({t.SizeDelta().x, h});
    };
    gaodu(700.0f);

    // Handles, not the list: a click can smelt while the rows are being made.
    const std::vector<std::shared_ptr<Zhuangbeishuxing>> liebiao = Zhuangbeilist();
    const engine::Object* muban = zhuangbeimuban.Get();
    const bool youxi = Youxizhong();
    const engine::WeakRef<Zhuangbei> self = this;
    // The row listeners hold the wearer weakly, so an open panel does not keep it alive.
    const std::weak_ptr<Shuxing> ruojichu = jichu;
    for (const auto& z : liebiao) {
        if (!z) continue;
        Dingyizhuangbei(z.get());
        if (jichu) {
            const std::shared_ptr<Shuxing> zhe = z->Zhuangbeizhe.lock();
            // Opened for a wearer, the list leaves out what someone else wears and keeps free
            // pieces and the wearer's own.
            if (zhe && zhe != jichu) continue;
            Shuliangjisuan(jichu);
        }
        // Tested inside the loop, not before it, so the calls above still run for each item when
        // no row can be drawn.
        if (neirong == nullptr || muban == nullptr) continue;
        engine::Object* row = GetScene()->Instantiate(*muban, neirong);
        row->name = z->Name;
        Xiewenben(row, "装备名称Text", z->Name);
        // During a game the second column says whether the piece is worn; outside it shows the
        // strength, so 1.5 reads "150%".
        Xiewenben(
            row, "装备激活Text",
            youxi ? (Chuandaizhong(*z) ? "已装备" : "未装备") : Format::Compose("{0}%", Baifenshu(z->Beilv)));
        if (engine::Object* o = row->Find("查看Button"))
            if (auto* b = o->GetComponent<engine::Button>()) {
                // Held weakly, so a row does not keep a smelted piece alive. The click then finds
                // the item gone and redraws the list instead of opening the view.
                const std::weak_ptr<Zhuangbeishuxing> ruo = z;
                b->onClick.AddListener([self, ruo, ruojichu] {
                    Zhuangbei* zb = self.Get();
                    if (zb == nullptr) return;
                    const std::shared_ptr<Zhuangbeishuxing> zz = ruo.lock();
                    const std::shared_ptr<Shuxing> j = ruojichu.lock();
                    if (Yongyou(zz))
                        zb->Chakanzhuangbeishuxing(zz, j);
                    else
                        zb->Xinjianzhuangbei(j);
                });
            }
        xinjianzhuangbeiobjlist.emplace_back(row);
        // Taken after the row was added, so the first row has n = 1 and sits at -50, the second at
        // -125.
        const float n = static_cast<float>(xinjianzhuangbeiobjlist.size());
        row->GetTransform().EnsureRect();
        row->GetTransform().SetAnchoredPosition({0.0f, 25.0f - 75.0f * n});
    }
    // Every owned item counts toward the height, listed or not.
    const std::size_t yongyou = liebiao.size();
    // Nine items need 75 * 9 + 25 = 700, exactly the minimum height, so the content starts to grow
    // at the tenth, with 775.
    gaodu(yongyou < 10 ? 700.0f : 75.0f * static_cast<float>(yongyou) + 25.0f);
    // With no items the loop above never runs, so the count line has to be written here.
    if (liebiao.empty())
        if (engine::Text* text = zhuangbeishuliangtext.Get()) text->text = "当前装备数:0";
}

namespace {

// A button of the shared template under `parent`: object and label `ming`, placed at
// (x, y); none without the template.
engine::Object* Anniu(engine::Scene& scene, engine::Object* parent, const char* ming, float x, float y,
                      std::function<void()> dianji) {
    Wenjian* wenjian = Wenjian::Instance();
    const engine::Object* muban = wenjian != nullptr ? wenjian->anniu.Get() : nullptr;
    // Callers store the result in a handle, so null simply means that there is no button.
    if (muban == nullptr || parent == nullptr) {
        engine::Log::Warning("Zhuangbei: the button template or its place is missing");
        return nullptr;
    }
    engine::Object* obj = scene.Instantiate(*muban, parent);
    obj->name = ming;
    obj->GetTransform().EnsureRect();
    obj->GetTransform().SetAnchoredPosition({x, y});
    // The label starts out equal to the object's name; a caller may rewrite it, as the item view
    // does with its second button.
    Xiewenben(obj, "按钮Button/名称Text", ming);
    if (engine::Object* o = obj->Find("按钮Button"))
        if (auto* b = o->GetComponent<engine::Button>()) b->onClick.AddListener(std::move(dianji));
    return obj;
}

}  // namespace

void Zhuangbei::Chakanzhuangbeishuxing(const std::shared_ptr<Zhuangbeishuxing>& zhuangbei,
                                       const std::shared_ptr<Shuxing>& jichu) {
    if (!zhuangbei) return;
    engine::Object* chakan = chakanzhuangbeiobj.Get();
    if (chakan != nullptr) chakan->SetActive(true);
    // The previous button is bound to the item viewed before, so it is removed first. During a
    // game no new one is made, which keeps smelting out of a running game.
    Xiaohui(ronglianbutton);
    const engine::WeakRef<Zhuangbei> self = this;
    const std::weak_ptr<Zhuangbeishuxing> ruo = zhuangbei;
    const std::weak_ptr<Shuxing> ruojichu = jichu;
    // A button whose item left the slot meanwhile only redraws the list.
    const auto bangding = [self, ruo, ruojichu](auto caozuo) {
        return [self, ruo, ruojichu, caozuo] {
            Zhuangbei* zb = self.Get();
            if (zb == nullptr) return;
            const std::shared_ptr<Zhuangbeishuxing> z = ruo.lock();
            const std::shared_ptr<Shuxing> j = ruojichu.lock();
            if (Yongyou(z)) {
                caozuo(*zb, z, j);
                return;
            }
            Xianshi(zb->chakanzhuangbeiobj, false);
            zb->Xinjianzhuangbei(j);
        };
    };
    if (!Youxizhong())
        ronglianbutton = Anniu(*GetScene(), chakan, "熔炼", 0.0f, -960.0f,
                               bangding([](Zhuangbei& zb, const auto& z, const auto&) { zb.Ronglian(z); }));
    if (engine::Text* text = chakanzhuangbeitext.Get())
        text->text = zhuangbei->Name + "\n" + Zhuangbeimiaoshu(zhuangbei.get(), false).wenben;
    // Putting on needs someone to wear the piece, so the second button is made only when a wearer
    // was given.
    if (!jichu) return;
    Xiaohui(jihuobutton);
    jihuobutton = Anniu(*GetScene(), chakan, "激活", 300.0f, -960.0f,
                        bangding([](Zhuangbei& zb, const auto& z, const auto& j) {
                            // The wearer can vanish between drawing and click, and then nothing
                            // happens.
                            if (j) zb.Jihuozhuangbei(j, z);
                        }));
    if (engine::Object* b = jihuobutton.Get())
        Xiewenben(b, "按钮Button/名称Text", Chuandaizhong(*zhuangbei) ? "卸下" : "装备");
}

// Only asks for confirmation; the item stays in the slot until the new button is pressed.
void Zhuangbei::Ronglian(const std::shared_ptr<Zhuangbeishuxing>& zhuangbei) {
    Xianshi(ronglianbeijingobj, true);
    // Made anew each time, so the confirm button belongs to the item chosen last.
    Xiaohui(quedingronglianbutton);
    const engine::WeakRef<Zhuangbei> self = this;
    const std::weak_ptr<Zhuangbeishuxing> ruo = zhuangbei;
    quedingronglianbutton =
        Anniu(*GetScene(), ronglianbeijingobj.Get(), "熔炼", 287.0f, -960.0f, [self, ruo] {
            // Quedingronglian takes nothing that is no longer the slot's.
            if (Zhuangbei* zb = self.Get()) zb->Quedingronglian(ruo.lock());
        });
}

void Zhuangbei::Quedingronglian(const std::shared_ptr<Zhuangbeishuxing>& zhuangbei) {
    Xianshi(chakanzhuangbeiobj, false);
    Xianshi(ronglianbeijingobj, false);
    auto& list = Zhuangbeilist();
    // Removes by pointer identity. An item that is null or no longer in the slot changes nothing,
    // yet the windows still close and the list is redrawn.
    if (zhuangbei) list.erase(std::remove(list.begin(), list.end(), zhuangbei), list.end());
    Xinjianzhuangbei();
    // The count line changed with the list.
    Shuliangjisuan();
}

void Zhuangbei::Ronghuaxinzhuangbei() {
    Xianshi(zhuangbeihuodeobj, false);
    // Empty when the piece no longer exists, for example once the list has dropped it.
    const std::shared_ptr<Zhuangbeishuxing> z = huodezhuangbei.lock();
    // Forgotten at once, so a second press cannot remove anything.
    huodezhuangbei.reset();
    auto& list = Zhuangbeilist();
    // If the slot's list no longer holds the piece, nothing matches and the list stays as it is.
    if (z) list.erase(std::remove(list.begin(), list.end(), z), list.end());
}
