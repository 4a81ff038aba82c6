// The slot screens (the list, one slot's information panel with renaming, the new-slot
// panel) and the creation of a new slot with its starting content.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/Baohejisuan.h"
#include "core/Player.h"
#include "core/Renwujichushuxingscripts.h"
#include "core/Save.h"
#include "core/Wenjian.h"
#include "core/Yinliang.h"
#include "daily/Meiridenglu.h"
#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/Format.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "homebase/Yanjiusuo.h"
#include "homebase/Zhihuijinengliebiao.h"
#include "items/Juwaiziyuan.h"
#include "items/Shangdian.h"
#include "runs/Guaji.h"
#include "runs/ShijieLiebiao.h"
#include "runs/Tiaozhan.h"
#include "runs/Zhukongscripts.h"
#include "skills/Choujiang.h"

namespace {

// Where the screens place their widgets, in the coordinates of the panel they sit in.
constexpr float kDilan = -1343.0f;  // the bottom row of every panel
constexpr float kHangju = 100.0f;   // one row of the slot list

// The name a slot is listed under; an entry that holds nothing is listed as unnamed.
std::string Cundangming(const GameData* slot, int32_t cundangwei) {
    if (slot == nullptr || slot->Cundangmingcheng.empty())
        return engine::Format::Compose("存档{0}", cundangwei);
    return slot->Cundangmingcheng;
}

void Xiaohui(engine::Ref<engine::Object>& obj) {
    if (engine::Object* o = obj.Get()) o->Destroy();
    obj = nullptr;
}

// A copy of template `muban` under `parent`, placed first among its siblings at
// `weizhi`; none (with a warning) when the template or the parent is missing.
engine::Object* Fuzhimuban(engine::Ref<engine::Object> Wenjian::*muban, engine::Object* parent,
                           engine::Vec2 weizhi, std::string_view yongtu) {
    Wenjian* wenjian = Wenjian::Instance();
    const engine::Object* yuan = wenjian != nullptr ? (wenjian->*muban).Get() : nullptr;
    if (yuan == nullptr || parent == nullptr) {
        engine::Log::Warning("Save: no template or no container for " + std::string(yongtu));
        return nullptr;
    }
    engine::Object* obj = parent->GetScene()->Instantiate(*yuan, parent);
    obj->SetAsFirstSibling();
    obj->GetTransform().EnsureRect();
    obj->GetTransform().SetAnchoredPosition(weizhi);
    return obj;
}

// A button from the shared button template, labelled `biaoqian`, whose click runs
// `dianji`.
engine::Object* Xinjiananniu(engine::Object* parent, engine::Vec2 weizhi, const std::string& biaoqian,
                             std::function<void()> dianji) {
    engine::Object* obj = Fuzhimuban(&Wenjian::anniu, parent, weizhi, biaoqian);
    if (obj == nullptr) return nullptr;
    if (engine::Object* o = obj->Find("按钮Button/名称Text")) {
        if (auto* t = o->GetComponent<engine::Text>()) t->text = biaoqian;
    }
    if (engine::Object* o = obj->Find("按钮Button")) {
        if (auto* b = o->GetComponent<engine::Button>()) b->onClick.AddListener(std::move(dianji));
    }
    return obj;
}

void Xianshi(const engine::Ref<engine::Object>& obj, bool xianshi) {
    if (engine::Object* o = obj.Get()) o->SetActive(xianshi);
}

// The laboratory's technology of each starting world; worlds without one have none.
std::optional<Yanjiumeiju> Shijiekeji(Shijieleixing shijie) {
    switch (shijie) {
        case Shijieleixing::Yuanshishijie:
            return Yanjiumeiju::Yuanshixing;
        case Shijieleixing::Chihunxing:
            return Yanjiumeiju::Chihunxing;
        case Shijieleixing::Shuangqixing:
            return Yanjiumeiju::Shuangqixing;
        case Shijieleixing::Duzhangxing:
            return Yanjiumeiju::Duzhangxing;
        case Shijieleixing::Leitingxing:
            return Yanjiumeiju::Leitingxing;
        case Shijieleixing::Anyingxing:
            return Yanjiumeiju::Anyingxing;
        case Shijieleixing::Guanghuixing:
            return Yanjiumeiju::Guanghuixing;
        default:
            return std::nullopt;
    }
}

// A new slot starts in any world of the table but the void world and the two special
// worlds.
bool Kexuankaiju(Shijieleixing shijie) {
    return shijie != Shijieleixing::Xujingxing && shijie != Shijieleixing::Mojie &&
           shijie != Shijieleixing::Shenjie;
}

void Jinrushijie(GameData& cundang, Shijieleixing shijie) {
    for (Shijie& jilu : cundang.Shijielist) {
        if (jilu.Leixing != shijie) continue;
        jilu.Yijinru = true;
        return;
    }
}

}  // namespace

void Save::Xinjianduocundang() {
    Zhukongscripts* zhukong = Zhukongscripts::Instance();
    if (zhukong == nullptr) return;
    Xianshi(zhukong->xinjiancundangbeijing, false);
    Xianshi(zhukong->cundangxinxibeijing, false);
    Xiaohui(xinjiancundangwaibubutton);
    for (engine::Ref<engine::Object>& hang : cundangobjlist) Xiaohui(hang);
    cundangobjlist.clear();

    engine::Object* content = zhukong->xinjiancundangcontent.Get();
    const auto shuliang = static_cast<int32_t>(saveFile.Cundanglist.size());
    int32_t n = 0;
    for (int32_t i = 0; i < shuliang; ++i) {
        ++n;
        const float y = -kHangju * static_cast<float>(n);
        const GameData* slot = saveFile.Cundanglist[static_cast<size_t>(i)].get();
        if (engine::Object* hang = Fuzhimuban(&Wenjian::wenben, content, {-200.0f, y}, "a slot row")) {
            if (engine::Object* o = hang->Find("文本text")) {
                if (auto* t = o->GetComponent<engine::Text>()) {
                    t->text = Cundangming(slot, i);
                    t->alignment = engine::TextAlignment::Center;
                    t->enableAutoSizing = true;
                    t->fontSizeMin = 20.0f;
                    t->fontSizeMax = 45.0f;
                }
            }
            cundangobjlist.emplace_back(hang);
        }
        engine::Object* anniu = Xinjiananniu(content, {0.0f, y}, "加载存档", [i] {
            if (Save* save = Save::Instance()) save->Xianshicundangxinxi(i);
        });
        if (anniu != nullptr) cundangobjlist.emplace_back(anniu);
    }
    if (content != nullptr) {
        engine::Transform& t = content->GetTransform();
        t.EnsureRect();
        t.SetSizeDelta({t.SizeDelta().x, n < 8 ? 800.0f : kHangju * static_cast<float>(n) + 100.0f});
    }

    // A tenth slot is the last one a file holds.
    if (shuliang <= Zuidacundangshu - 1) {
        xinjiancundangwaibubutton =
            Xinjiananniu(zhukong->duocundangbeijing.Get(), {0.0f, kDilan}, "新建存档", [shuliang] {
                if (Save* save = Save::Instance()) save->Dianjixinjian(shuliang);
            });
    }
    if (engine::Text* biaoti = zhukong->xuancundangbiaotitext.Get()) biaoti->text = "选择加载的存档";
}

void Save::Xianshicundangxinxi(int32_t cundangwei) {
    if (cundangwei < 0 || static_cast<size_t>(cundangwei) >= saveFile.Cundanglist.size()) return;
    Zhukongscripts* zhukong = Zhukongscripts::Instance();
    if (zhukong == nullptr) return;
    // The current slot is left as it is: a save now would copy the live record over the
    // slot only looked at. Loading the slot makes it the current one.
    Xianshi(zhukong->cundangxinxibeijing, true);
    engine::Object* mianban = zhukong->cundangxinxibeijing.Get();

    Xiaohui(chongmingmingbutton);
    Xiaohui(chongmingmingshurukuang);
    Xiaohui(jiazaibutton);
    chongmingmingshurukuang = Fuzhimuban(&Wenjian::shurukuang, mianban, {-80.0f, kDilan}, "the name input");
    engine::Ref<engine::InputField> shurukuang;
    if (engine::Object* obj = chongmingmingshurukuang.Get()) {
        if (engine::Object* o = obj->Find("输入框")) shurukuang = o->GetComponent<engine::InputField>();
    }
    chongmingmingbutton = Xinjiananniu(mianban, {80.0f, kDilan}, "重命名", [cundangwei, shurukuang] {
        if (Save* save = Save::Instance()) save->CundangChongmingming(cundangwei, shurukuang.Get());
    });
    jiazaibutton = Xinjiananniu(mianban, {280.0f, kDilan}, "加载存档", [cundangwei] {
        if (Save* save = Save::Instance()) save->Qiehuancundang(cundangwei);
    });

    // An entry that holds nothing reads as a blank slot.
    const std::shared_ptr<GameData>& entry = saveFile.Cundanglist[static_cast<size_t>(cundangwei)];
    std::optional<GameData> kong;
    const GameData& slot = entry != nullptr ? *entry : kong.emplace();
    const auto jinru = std::count_if(slot.Shijielist.begin(), slot.Shijielist.end(),
                                     [](const Shijie& s) { return s.Yijinru; });
    int64_t baowu = 0;
    for (const Baowuliebiao& b : slot.resourceData.baowulist) baowu = Baohejisuan::Jia(baowu, b.Shuliang);
    int32_t nandu = 0;
    for (const Shijie& s : slot.Shijielist) nandu = std::max(nandu, s.Zuigaotongguannandu);

    std::string wenben = Cundangming(&slot, cundangwei) + "\n";
    wenben += engine::Format::Compose("已解锁角色数量{0}\n", static_cast<int64_t>(slot.Jueselist.size()));
    wenben += engine::Format::Compose("已进入星球数量{0}\n", static_cast<int64_t>(jinru));
    wenben += engine::Format::Compose("拥有宝物数量{0}\n", baowu);
    wenben += engine::Format::Compose("游戏次数{0}\n", slot.resourceData.youxitongguanshu);
    wenben += engine::Format::Compose("最高通关难度{0}\n", nandu);
    if (engine::Text* text = zhukong->cundangxinxitext.Get()) text->text = wenben;
}

void Save::CundangChongmingming(int32_t cundangwei, engine::InputField* shurukuang) {
    if (shurukuang == nullptr || cundangwei < 0 ||
        static_cast<size_t>(cundangwei) >= saveFile.Cundanglist.size())
        return;
    const std::shared_ptr<GameData>& slot = saveFile.Cundanglist[static_cast<size_t>(cundangwei)];
    if (slot == nullptr) return;
    // In memory only: the name reaches the file with the next save. That save writes the
    // slot in play from the live record, which must hold the name too, or the old one
    // would go back over it.
    slot->Cundangmingcheng = engine::Format::Trim(shurukuang->GetText());
    if (cundangwei == saveFile.Dangqiancundang) gameData.Cundangmingcheng = slot->Cundangmingcheng;
    Xinjianduocundang();
    Xianshicundangxinxi(cundangwei);
}

void Save::Dianjixinjian(int32_t cundangwei) {
    Zhukongscripts* zhukong = Zhukongscripts::Instance();
    if (zhukong == nullptr) return;
    Xiaohui(xinjiancundangbutton);
    Xianshi(zhukong->xinjiancundangbeijing, true);

    if (engine::Dropdown* xialatiao = zhukong->kaijuxingqiuxialatiao.Get()) {
        xialatiao->ClearOptions();
        if (const ShijieLiebiao* liebiao = ShijieLiebiao::Instance()) {
            for (const auto& [leixing, shijie] : liebiao->shijiezidian)
                if (Kexuankaiju(leixing)) xialatiao->AddOption(shijie.Name);
        }
        if (xialatiao->OptionCount() > 0) {
            xialatiao->SetValueWithoutNotify(0);
            Shezhixingqiu(0);
        }
        // One more listener at every opening; they all do the same.
        xialatiao->onValueChanged.AddListener([](int index) {
            if (Save* save = Save::Instance()) save->Shezhixingqiu(index);
        });
        xialatiao->RefreshShownValue();
    }

    xinjiancundangbutton =
        Xinjiananniu(zhukong->xinjiancundangbeijing.Get(), {300.0f, kDilan}, "新建存档", [cundangwei] {
            if (Save* save = Save::Instance())
                save->Chuangjianxincundang(cundangwei, save->xinjianXuanzeShijie);
        });
}

void Save::Shezhixingqiu(int32_t index) {
    xinjianXuanzeShijie = Shijieleixing::Yuanshishijie;
    const Zhukongscripts* zhukong = Zhukongscripts::Instance();
    const engine::Dropdown* xialatiao = zhukong != nullptr ? zhukong->kaijuxingqiuxialatiao.Get() : nullptr;
    const ShijieLiebiao* liebiao = ShijieLiebiao::Instance();
    if (xialatiao == nullptr || liebiao == nullptr || index < 0 || index >= xialatiao->OptionCount()) return;
    const std::string name = xialatiao->OptionText(index);
    for (const auto& [leixing, shijie] : liebiao->shijiezidian) {
        if (shijie.Name != name) continue;
        xinjianXuanzeShijie = leixing;
        return;
    }
}

void Save::Chuangjianxincundang(int32_t cundangwei, Shijieleixing shijieleixing) {
    // Past the limit a save would refuse the slot and the load fall back to slot 0.
    if (cundangwei < 0 || cundangwei >= Zuidacundangshu) {
        engine::Log::Warning("新建存档失败: 存档位无效 " + std::to_string(cundangwei));
        return;
    }
    gameData = GameData();
    // Slots appended on the way are new, not old: at the current version they are never
    // migrated.
    while (saveFile.Cundanglist.size() <= static_cast<size_t>(cundangwei)) {
        auto kong = std::make_shared<GameData>();
        kong->banben = dangqianbanben;
        saveFile.Cundanglist.push_back(std::move(kong));
    }
    auto xin = std::make_shared<GameData>();
    xin->banben = dangqianbanben;
    saveFile.Cundanglist[static_cast<size_t>(cundangwei)] = std::move(xin);
    saveFile.Dangqiancundang = cundangwei;
    gameData.resourceData = ZY();
    gameData.characterList = SXdata();
    gameData.loadcundang = Load();

    Huoquxinshuju(shijieleixing, gameData);
    if (cundangwei != 0) {
        if (Yanjiusuo* yanjiusuo = Yanjiusuo::Instance())
            yanjiusuo->Yanjiukeji(Yanjiumeiju::Huojian, &gameData);
    }
    if (ShijieLiebiao* liebiao = ShijieLiebiao::Instance()) liebiao->Jiesuoshijie(shijieleixing);
    Jinrushijie(gameData, shijieleixing);
    if (Juwaiziyuan* ziyuan = Juwaiziyuan::Instance()) ziyuan->LoadResourceData(gameData.resourceData);

    SaveGameData(&gameData, true);
    // Loaded from the file in memory, which the save has just brought up to date: read
    // back from disk after a write that failed, the new slot would be gone.
    SelectSlot(cundangwei, true);
    Xinjianduocundang();
    // The opening stopped the clock, and a new slot runs none of a switch's set-up: the
    // first play of the slot counts home-base ticks and saves each minute all the same.
    if (Guaji* guaji = Guaji::Instance()) guaji->kaishijishi = true;
}

void Save::Huoquxinshuju(Shijieleixing shijieleixing, GameData& cundang) {
    cundang.Zhushijie = shijieleixing;
    cundang.DQshijie = shijieleixing;
    if (Meiridenglu* denglu = Meiridenglu::Instance()) denglu->CheckDailyReset(&cundang);
    if (Renwujichushuxingscripts* juese = Renwujichushuxingscripts::Instance()) juese->Chushijuese(&cundang);
    Jinrushijie(cundang, shijieleixing);
    if (const std::optional<Yanjiumeiju> keji = Shijiekeji(shijieleixing)) {
        if (Yanjiusuo* yanjiusuo = Yanjiusuo::Instance()) yanjiusuo->Yanjiukeji(*keji, &cundang);
    }

    ZY& ziyuan = cundang.resourceData;
    ziyuan.youxinian = 0;
    ziyuan.youxitongguanshu = 0;
    ziyuan.youxicishu = 1;
    ziyuan.gold = 0;
    ziyuan.crystal = 0;
    // The click-sound step below saves, and a save takes the record's counters from the
    // resource manager: it must hold the new slot's, not those of a slot loaded before.
    if (Juwaiziyuan* juwai = Juwaiziyuan::Instance()) juwai->LoadResourceData(ziyuan);

    if (Guaji* guaji = Guaji::Instance()) guaji->Chushihua();
    // No click sound; the choice saves the slot, heroes and all, as built so far.
    if (Yinliang* yinliang = Yinliang::Instance()) {
        if (engine::Dropdown* xialatiao = yinliang->yinxiaoxialatiao.Get())
            xialatiao->SetValueWithoutNotify(0);
        yinliang->Gaibianyinxiao(0);
    }
    if (Player* player = Player::Instance()) {
        player->yuanbanxinxibool = false;
        cundang.resourceData.Yuanbanxinxi = false;
        if (engine::Toggle* toggle = player->yuanbanxinxitoggle.Get()) toggle->SetIsOn(false);
    }
    if (Choujiang* choujiang = Choujiang::Instance()) {
        for (int32_t id = 0; id < 30; ++id) choujiang->Tianjiayongjiujineng(id, 1, true, &cundang);
    }
    if (Shangdian* shangdian = Shangdian::Instance()) shangdian->yifangwenshangdian = false;
    if (Zhihuijinengliebiao* zhihui = Zhihuijinengliebiao::Instance()) {
        zhihui->Tianjiajineng(Zhihuileixing::Diaoyujingtong, &cundang);
        zhihui->Tianjiajineng(Zhihuileixing::Dashuijingtong, &cundang);
    }
    if (Tiaozhan* tiaozhan = Tiaozhan::Instance()) {
        for (Tiaozhanleixing leixing : {Tiaozhanleixing::Heianruqin, Tiaozhanleixing::Yinbi,
                                        Tiaozhanleixing::ZhizhiHujia, Tiaozhanleixing::Mimishiyan})
            tiaozhan->Jiesuotiaozhan(leixing, &cundang);
    }
}
