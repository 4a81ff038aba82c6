#include "items/Juwaishangdian.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Button.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Num.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "homebase/Zhihuijinengliebiao.h"
#include "homebase/Zhihuileixing.h"
#include "items/Juwaishangdianbiao.h"
#include "items/Juwaiziyuan.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/ShijieLiebiao.h"

namespace {

// Identities of drawn offers, unique for the whole process: a row built in one scene or
// slot must never match an offer drawn in another.
uint64_t Xinbiaoshi() {
    static uint64_t xiayige = 0;
    return ++xiayige;
}

void Tishi(std::string_view s) {
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xianshitishi(s, nullptr);
}

// The trading factors of the redraw: a raises the purchases, b lowers the prices, from
// the slot's last trading mastery, in single precision.
struct Jiaoyi {
    float a = 1.0f;
    float b = 1.0f;
};

Jiaoyi Jiaoyiyinzi(const GameData& cundang) {
    Jiaoyi yinzi;
    for (const Zhihuijineng& j : cundang.Zhihuilist) {
        if (j.Leixing != Zhihuileixing::Jiaoyijingtong) continue;
        const float level = static_cast<float>(j.Level);
        yinzi.a = 1.0f + 0.2f * level;
        yinzi.b = 1.0f - level / (level + 100.0f);
    }
    return yinzi;
}

// max(1, whole part of b × (r × price)), in single precision.
int64_t Jiage(float b, float r, int64_t moban) {
    return std::max<int64_t>(1, engine::TruncToInt64(b * (r * static_cast<float>(moban))));
}

std::string Shuaxinwenben(int32_t s) {
    if (s >= 3600)
        return engine::Format::Compose("下一次刷新时间:{0}小时{1}分钟后", s / 3600, (s % 3600) / 60);
    return engine::Format::Compose("下一次刷新时间:{0}分钟后", (s % 3600) / 60);
}

}  // namespace

Juwaishangdian::Juwaishangdian() : shangpinzidian(Juwaishangdianbiao::Jianli()) {}

Juwaishangpin* Juwaishangdian::Zhaohui(uint64_t biaoshi) {
    if (biaoshi == 0) return nullptr;
    for (Juwaishangpin& shangpin : Save::Dangqiancundang().Shangdianwupinlist)
        if (shangpin.Biaoshi == biaoshi) return &shangpin;
    return nullptr;
}

void Juwaishangdian::Xiaohuishangpin() {
    for (engine::Ref<engine::Object>& o : objliebiao)
        if (engine::Object* obj = o.Get()) obj->Destroy();
    objliebiao.clear();
}

void Juwaishangdian::Dakaishangdian() {
    Xiaohuishangpin();
    if (engine::Object* mianban = Shangdianjiemian.Get()) mianban->SetActive(true);
    // The idle clock lowers the timer without a floor, so it may be far below 0 here.
    if (Save::Dangqiancundang().Shangdianshuaxinshijian <= 0)
        Shuaxinwupin();
    else
        Chuangjianshangpin();
    if (engine::Text* text = shuaxintext.Get())
        text->text = Shuaxinwenben(Save::Dangqiancundang().Shangdianshuaxinshijian);
}

void Juwaishangdian::Shuaxinwupin() {
    GameData& cundang = Save::Dangqiancundang();
    cundang.Shangdianwupinlist.clear();
    // In 64 bits: a file may hold any reduction, and a negative one would wrap.
    cundang.Shangdianshuaxinshijian = Baohejisuan::Int32(
        std::max<int64_t>(int64_t{Shuaxinjiange} - cundang.ShangdianshuaxinJianshao, Zuiduanjiange));

    const Jiaoyi yinzi = Jiaoyiyinzi(cundang);
    std::vector<Juwaishangpin> chi;
    chi.reserve(shangpinzidian.Size());
    for (const auto& [key, moban] : shangpinzidian) {
        Juwaishangpin shangpin = moban.Fuzhi();
        shangpin.Shengyugoumaicishu = engine::TruncToInt32(yinzi.a * static_cast<float>(moban.Chushoucishu));
        chi.push_back(std::move(shangpin));
    }

    // Only research raises the extra offers; a damaged file's count stays within what
    // research can reach rather than drawing without end.
    const int32_t shuliang =
        Jichushuliang + Baohejisuan::Xianzhi(cundang.Shangdianshuaxinshuliang, 0, Ewaishuliangshangxian);
    for (int32_t n = 0; n < shuliang && !chi.empty(); ++n) {
        const Juwaishangpin& moban =
            chi[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(chi.size())))];
        const float r = engine::Random::Range(moban.Bodongmin, moban.Bodongmax);
        Juwaishangpin shangpin = moban.Fuzhi();
        if (engine::Random::Value() > 0.5f) {
            shangpin.Gold = Jiage(yinzi.b, r, moban.Gold);
            shangpin.Crystal = 0;
        } else {
            shangpin.Crystal = Jiage(yinzi.b, r, moban.Crystal);
            shangpin.Gold = 0;
        }
        shangpin.Shuliang = std::max<int64_t>(1, moban.Shuliang);
        shangpin.Biaoshi = Xinbiaoshi();
        cundang.Shangdianwupinlist.push_back(std::move(shangpin));
    }
    Chuangjianshangpin();
}

void Juwaishangdian::Chuangjianshangpin() {
    Xiaohuishangpin();
    engine::Object* content = shangpinliebiaocontent.Get();
    engine::Object* muban = shangpinmuban.Get();
    if (content == nullptr || muban == nullptr) {
        engine::Log::Warning("Juwaishangdian: the offer list has no container or row template");
        return;
    }
    Wupin* wupin = Wupin::Instance();
    const ShijieLiebiao* shijie = ShijieLiebiao::Instance();
    const engine::WeakRef<Juwaishangdian> self = this;
    std::vector<Juwaishangpin>& liebiao = Save::Dangqiancundang().Shangdianwupinlist;
    // Offers read from a file come without an identity; they get one when first shown.
    for (Juwaishangpin& shangpin : liebiao)
        if (shangpin.Biaoshi == 0) shangpin.Biaoshi = Xinbiaoshi();
    // Rows are built from copies: no reference into the slot is held across the calls
    // that make them.
    const std::vector<Juwaishangpin> shangpinlist = liebiao;
    for (std::size_t i = 0; i < shangpinlist.size(); ++i) {
        const Juwaishangpin& shangpin = shangpinlist[i];
        std::string name = shangpin.Name;
        if (name.empty()) {
            const Wupinshuxing* hang = wupin != nullptr ? wupin->Chaxun(shangpin.Id) : nullptr;
            if (hang != nullptr) name = hang->Name;
        }

        engine::Object* row = GetScene()->Instantiate(*muban, content);
        // The shown name, so that a row can be found by what it reads.
        row->name = name;
        objliebiao.emplace_back(row);
        if (auto* mingcheng = row->FindComponent<engine::Text>("商品名称text")) {
            mingcheng->GetObject()->GetTransform().EnsureRect();
            mingcheng->GetObject()->GetTransform().SetHeight(140.0f);
            mingcheng->enableWordWrapping = true;
            mingcheng->text = engine::Format::Compose("{0}*{1}\n(可购买{2}次)", name, shangpin.Shuliang,
                                                      shangpin.Shengyugoumaicishu);
        }
        // The label names the currency the purchase takes: mana crystals whenever Gold
        // is set, so a damaged offer with both prices reads as it is paid.
        if (auto* biaoqian = row->FindComponent<engine::Text>("商品购买button/商品按钮名称")) {
            if (shangpin.Gold > 0)
                biaoqian->text = engine::Format::Compose("购买\n{0}魔晶石", shangpin.Gold);
            else if (shangpin.Crystal > 0)
                biaoqian->text = engine::Format::Compose(
                    "购买\n{0}{1}", shangpin.Crystal, shijie != nullptr ? shijie->Shijiecrystalwenben() : "");
        }
        if (auto* anniu = row->FindComponent<engine::Button>("商品购买button")) {
            // The row keeps only the offer's identity: the list may be replaced while the
            // row shows, and the click acts on what the list holds then.
            Juwaishangpin biaoji;
            biaoji.Biaoshi = shangpin.Biaoshi;
            anniu->onClick.AddListener([self, biaoji] {
                if (Juwaishangdian* shangdian = self.Get()) shangdian->Goumai(biaoji);
            });
        }
        const auto n = static_cast<int32_t>(i);
        engine::Transform& t = row->GetTransform();
        t.EnsureRect();
        t.SetAnchoredPosition(
            {static_cast<float>(n % 2) * 370.0f - 250.0f, -static_cast<float>(n / 2) * 150.0f - 70.0f});
    }
    const auto hangshu = static_cast<int64_t>(shangpinlist.size());
    engine::Transform& t = content->GetTransform();
    t.EnsureRect();
    t.SetHeight(hangshu < 12 ? 800.0f : static_cast<float>((hangshu - 12) / 2) * 150.0f + 950.0f);
}

void Juwaishangdian::Goumai(const Juwaishangpin& shangpin) {
    // Only the identity: `shangpin` may be the list's own entry, which this call removes.
    const uint64_t biaoshi = shangpin.Biaoshi;
    const Juwaishangpin* dangqian = Zhaohui(biaoshi);
    if (dangqian == nullptr) {
        engine::Log::Warning("Juwaishangdian: the offer is no longer in the shop");
        return;
    }
    if (dangqian->Shengyugoumaicishu <= 0) {
        engine::Log::Warning("Juwaishangdian: the offer has no purchases left");
        return;
    }
    // One price only: mana crystals when Gold is set, else the world's crystal.
    const bool mojingshi = dangqian->Gold > 0;
    const int64_t jiage = mojingshi ? dangqian->Gold : dangqian->Crystal;
    if (jiage <= 0) {
        engine::Log::Warning("Juwaishangdian: the offer has no price");
        return;
    }
    const int32_t id = dangqian->Id;
    const int64_t shuliang = dangqian->Shuliang;
    const ShijieLiebiao* shijie = ShijieLiebiao::Instance();
    const int32_t huobi = mojingshi ? Wupinid::Mojingshi : (shijie != nullptr ? shijie->Shijiecrystal() : 0);

    Wupin* wupin = Wupin::Instance();
    if (wupin == nullptr || !wupin->Chiyou(huobi, jiage)) {
        Tishi("当前物品数量不足");
    } else if (wupin->Xiaohaowupin(huobi, jiage)) {
        if (Juwaishangpin* p = Zhaohui(biaoshi)) --p->Shengyugoumaicishu;
        wupin->Tianjiawupin(id, shuliang, 0);
        // The first trading mastery gains, while the redraw reads the last one.
        for (Zhihuijineng& j : Save::Dangqiancundang().Zhihuilist) {
            if (j.Leixing != Zhihuileixing::Jiaoyijingtong) continue;
            Zhihuijinengliebiao::Zengjiajingyan(&j, Baohejisuan::Cheng(jiage, mojingshi ? 10 : 5));
            break;
        }
        std::vector<Juwaishangpin>& liebiao = Save::Dangqiancundang().Shangdianwupinlist;
        const auto it = std::find_if(liebiao.begin(), liebiao.end(),
                                     [biaoshi](const Juwaishangpin& s) { return s.Biaoshi == biaoshi; });
        if (it != liebiao.end() && it->Shengyugoumaicishu <= 0) liebiao.erase(it);
        Dakaishangdian();
        if (Save* save = Save::Instance()) save->SaveGameData();
    }
    if (Juwaiziyuan* ziyuan = Juwaiziyuan::Instance()) ziyuan->Ziyuangengxin();
}

void Juwaishangdian::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(Shangdianjiemian);
    visitor(shangpinliebiaocontent);
    visitor(shuaxintext);
    visitor(shangpinmuban);
    for (engine::Ref<engine::Object>& o : objliebiao) visitor(o);
}
