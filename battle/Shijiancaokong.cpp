#include "battle/Shijiancaokong.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/Jisuan.h"
#include "core/Playershuxing.h"
#include "core/Shuxing.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "equipment/Zhuangbeishuxing.h"
#include "skills/Jineng.h"
#include "skills/Jinenganniu.h"
#include "skills/Jinengjisuan.h"

namespace Shijiancaokong {

namespace {

// What the choices of one opening work with, taken when the panel opens: a choice made
// later pays what the cast would have paid then.
struct Canshu {
    std::weak_ptr<Jineng> jineng;      // the caster's copy of the skill
    std::weak_ptr<Jinenganniu> anniu;  // its button, when one was pressed
    int32_t huhe = 0;                  // the rounds each choice moves: the level
    int64_t fali = 0;                  // the cast's mana cost
    int32_t cdzengjia = 0;             // the cooldown the cast adds
};

constexpr int32_t kZuiduohuiheshu = 100000000;

void Huihewenben() {
    Jisuan* jisuan = Jisuan::Instance();
    if (engine::Text* text = jisuan->huihe.Get())
        text->text = "当前回合数" + std::to_string(jisuan->huiheshu());
}

void Daotui(const Canshu& c) {
    Jisuan* jisuan = Jisuan::Instance();
    jisuan->Sethuiheshu(Baohejisuan::Int32(std::max<int64_t>(int64_t{jisuan->huiheshu()} - c.huhe, 0)));
    Huihewenben();
}

int32_t Jianshao(int32_t cd, int32_t huhe) {
    return Baohejisuan::Int32(std::max<int64_t>(int64_t{cd} - huhe, 0));
}

// Every cooldown of the caster `huhe` rounds on, its skills', once per id over both
// lists (a skill held twice is hurried once), and its worn equipment's; the round count
// moves on as far. The skill's own cooldown stays as the choice just set it.
void Jiasu(Shuxing& jichu, Jineng* ziji, const Canshu& c) {
    const int32_t baoliu = ziji != nullptr ? ziji->DQcd : 0;
    std::vector<int32_t> yijiasu;
    for (const auto* list : {&jichu.Zhudongjinenglist, &jichu.Beidongjinenglist}) {
        const std::vector<std::shared_ptr<Jineng>> kuaizhao = *list;
        for (const auto& j : kuaizhao) {
            if (!j || j->DQcd <= 0 || std::find(yijiasu.begin(), yijiasu.end(), j->Id) != yijiasu.end())
                continue;
            yijiasu.push_back(j->Id);
            j->DQcd = Jianshao(j->DQcd, c.huhe);
        }
    }
    for (const auto& zhuangbei : jichu.youxizhuangbei) {
        if (!zhuangbei) continue;
        for (Zhuangbeijineng& jineng : zhuangbei->Zhuangbeijineng)
            if (jineng.Dqcd > 0) jineng.Dqcd = Jianshao(jineng.Dqcd, c.huhe);
    }
    if (ziji != nullptr) ziji->DQcd = baoliu;

    Jisuan* jisuan = Jisuan::Instance();
    jisuan->Sethuiheshu(
        Baohejisuan::Int32(std::min<int64_t>(int64_t{jisuan->huiheshu()} + c.huhe, kZuiduohuiheshu)));
    if (const auto binding = jichu.Wanjiazhushuxing.lock())
        for (const auto& anniu : binding->anniuobjlist)
            if (anniu) anniu->UIgengxin();
    Huihewenben();
}

enum class Xuanxiang { Daotui, Jiasu, Tingzhi };

void Xuanze(Xuanxiang xuanxiang, const Canshu& c, const std::shared_ptr<Shuxing>& jichu) {
    // The cost, now: the mana is not tested again (the setter keeps it at 0 or more), and
    // the cooldown, which reductions can make negative, stays at 0 or more.
    jichu->SetDQMP(Baohejisuan::Jia(jichu->DQMP(), -c.fali));
    const std::shared_ptr<Jineng> jineng = c.jineng.lock();
    if (jineng) jineng->DQcd = Baohejisuan::Int32(std::max<int64_t>(int64_t{jineng->DQcd} + c.cdzengjia, 0));
    switch (xuanxiang) {
        case Xuanxiang::Daotui:
            Daotui(c);
            break;
        case Xuanxiang::Jiasu:
            Jiasu(*jichu, jineng.get(), c);
            break;
        case Xuanxiang::Tingzhi:
            jichu->Ewaixingdong = Baohejisuan::Int32(Baohejisuan::Jia(jichu->Ewaixingdong, c.huhe));
            break;
    }
    if (Zhudongjineng* zhudong = Zhudongjineng::Instance()) zhudong->Guanbiteshujineng();
    if (const auto anniu = c.anniu.lock()) anniu->UIgengxin();
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xiayibuxingdong(jichu);
}

struct Anniu {
    const char* qianzhui;
    float x;
    Xuanxiang xuanxiang;
};
constexpr Anniu kAnniu[] = {
    {"倒退", -200.0f, Xuanxiang::Daotui},
    {"加速", 0.0f, Xuanxiang::Jiasu},
    {"停止", 200.0f, Xuanxiang::Tingzhi},
};

}  // namespace

void Dakai(Zhudongjineng::Shifang& s) {
    Zhudongjineng* zhudong = Zhudongjineng::Instance();
    zhudong->Dakaiteshujineng();
    const Canshu c{.jineng = s.jineng,
                   .anniu = s.jinenganniu,
                   .huhe = s.jinengdengji,
                   .fali = std::max(0, s.jineng->Mpxh),
                   .cdzengjia = Jinengjisuan::Lengque(*s.jichu, *s.jineng)};
    for (const Anniu& a : kAnniu) {
        const Zhudongjineng::Teshuanniu anniu = zhudong->Chuangjianteshujineng();
        if (engine::Text* text = anniu.wenben.Get())
            text->text = a.qianzhui + std::to_string(c.huhe) + "回合";
        if (anniu.juxing != nullptr) {
            anniu.juxing->SetSizeDelta({150.0f, 100.0f});
            anniu.juxing->SetAnchoredPosition({a.x, -50.0f});
        }
        zhudong->Bangdingxuanze(anniu, s.jichu,
                                [c, xuanxiang = a.xuanxiang](const std::shared_ptr<Shuxing>& jichu) {
                                    Xuanze(xuanxiang, c, jichu);
                                });
    }
    zhudong->Shezhicontent();
    // Nothing is paid and the turn stays open until a choice is made.
    s.Weixingdong();
}

}  // namespace Shijiancaokong
