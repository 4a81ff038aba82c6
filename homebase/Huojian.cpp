#include "homebase/Huojian.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/Zhandou.h"
#include "core/Baohejisuan.h"
#include "engine/Format.h"
#include "engine/InputField.h"
#include "homebase/Kongdi.h"
#include "homebase/Kongdiid.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"

namespace {

using engine::Format;

void Xianshi(const engine::Ref<engine::Object>& obj, bool xianshi) {
    if (engine::Object* o = obj.Get()) o->SetActive(xianshi);
}

void Bang(engine::Button* b, std::function<void()> fn) {
    if (b != nullptr) b->onClick.AddListener(std::move(fn));
}

void Bang(const engine::Ref<engine::Object>& obj, std::function<void()> fn) {
    engine::Object* o = obj.Get();
    Bang(o != nullptr ? o->GetComponent<engine::Button>() : nullptr, std::move(fn));
}

void Tishi(const std::string& s) {
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->Xianshitishi(s, nullptr);
}

// The first stack of `id` in the current world's bag, any level.
Wupinshuxing* Diyidui(int32_t id) {
    for (Wupinshuxing& entry : Wupin::Instance()->Wupinlist()) {
        if (entry.Id == id && entry.Shuliang.Value() > 0) return &entry;
    }
    return nullptr;
}

// A sum of modules or weights as the 32-bit plot field holds it.
int32_t Ziduan(int64_t v) {
    return Baohejisuan::Int32(v);
}

}  // namespace

Huojian::Huojian() {
    const std::vector<Xiaohaowu> cang = {Xiaohaowu(Wupinid::Gang, 50),
                                         Xiaohaowu(Wupinid::Gaotangganghuajinshu, 10)};
    gaizaozidian.Set(0, Gaizaolei(0, "燃料仓", "可添加1000燃料,重量150", 0, 1000000, cang, std::nullopt,
                                  std::nullopt, std::nullopt));
    gaizaozidian.Set(1, Gaizaolei(1, "货仓", "可承载1000重量的物品,重量150", 0, 1000000, cang, std::nullopt,
                                  std::nullopt, std::nullopt));
    gaizaozidian.Set(2, Gaizaolei(2, "基础配件", "火箭的各种基础配件,安装后才能启用", 0, 1,
                                  std::vector<Xiaohaowu>{Xiaohaowu(Wupinid::Zhongxingjixie, 10)},
                                  std::nullopt, std::nullopt, std::nullopt));
    gaizaozidian.Set(3, Gaizaolei(3, "降落仓", "允许前往新的星球后降落,安装后才能前往新星球,并且会消耗", 0, 1,
                                  std::vector<Xiaohaowu>{Xiaohaowu(Wupinid::Zhongxingjixie, 2)}, std::nullopt,
                                  std::nullopt, std::nullopt));
}

void Huojian::Start() {
    Bang(xuanzepeifangobj, [this] { Xinjianranliao(); });
    Bang(xiedaiwupinobj, [this] { Xinjianxiedai(); });
    Bang(quchuwupinbutton.Get(), [this] { Quchuwupin(); });
}

Huojian::Shuzhi Huojian::Jisuan(const Kongdi& kongdi) {
    Shuzhi s{.zhongliang = 3000};
    for (const Gaizaolei& g : kongdi.Gaizaolist) {
        if (g.Id != 0 && g.Id != 1) continue;
        const int64_t rongliang = Baohejisuan::Cheng(1000, g.Level);
        int64_t& he = g.Id == 0 ? s.ranliaoshangxian : s.huowurongliang;
        he = Baohejisuan::Jia(he, rongliang);
        s.zhongliang = Baohejisuan::Jia(s.zhongliang, Baohejisuan::Cheng(150, g.Level));
    }
    return s;
}

Kongdi* Huojian::Huojianpingtai() {
    const Jiayuan* jiayuan = Jiayuan::Instance();
    if (jiayuan == nullptr) return nullptr;
    Kongdi* huojian = jiayuan->Huojianjianzhu();
    return huojian != nullptr && huojian == jiayuan->DQkongdi() ? huojian : nullptr;
}

int64_t Huojian::Shuliang() {
    int64_t n = 1;
    if (const engine::InputField* shuru = Jiayuan::Instance()->jiayuanxinjianshurukuang.Get())
        n = Format::ParseInt32(shuru->GetText()).value_or(1);
    return std::clamp<int64_t>(n, 1, Zuiduoshuliang);
}

void Huojian::Jiayuangengxin() {
    const Kongdi* kongdi = Jiayuan::Instance()->DQkongdi();
    if (kongdi == nullptr || kongdi->Id != Kongdiid::Huojian) return;
    const Shuzhi s = Jisuan(*kongdi);
    ranliaoshangxian = s.ranliaoshangxian;
    huowurongliang = s.huowurongliang;
    zhongliang = s.zhongliang;
    if (engine::Text* t = zhizuogongchangdengjitext.Get()) t->text = "火箭基座";
    if (engine::Text* t = nengliangtext.Get()) {
        t->text = Format::Compose("燃料储备:{0}/{1}\n物品容量:{2}/{3}\n", kongdi->Nengliang, ranliaoshangxian,
                                  kongdi->Teshuzhi2, huowurongliang) +
                  Format::Compose("重量:{0}", Baohejisuan::Jia(zhongliang, kongdi->Teshuzhi2));
    }
}

// ---- Fuel ---------------------------------------------------------------------------------

void Huojian::Xinjianranliao() {
    if (Huojianpingtai() == nullptr) return;
    Jiayuan* jiayuan = Jiayuan::Instance();
    Wupin* wupin = Wupin::Instance();
    jiayuan->ZhizuoXiaohui();
    Xianshi(jiayuan->jiayuanxinjianbeijing, true);
    // Rows are made after the walk: making one never touches the bag, but the ids are kept
    // rather than the entries all the same.
    std::vector<std::pair<int32_t, int64_t>> hang;
    for (const Wupinshuxing& entry : wupin->Wupinlist()) {
        const Wupinshuxing* row = wupin->Chaxun(entry.Id);
        if (row != nullptr && row->Molizhi > 0) hang.emplace_back(entry.Id, entry.Shuliang.Value());
    }
    for (const auto& [id, shuliang] : hang) {
        const std::string name = wupin->Chaxun(id)->Name;
        if (engine::Button* b = jiayuan->Gongxianghang(name, name + "\n" + std::to_string(shuliang))) {
            const int32_t i = id;
            b->onClick.AddListener([this, i] { Dakaixinjianchuangkou(i); });
        }
    }
    Jiayuangengxin();
}

void Huojian::Chuangkouwenben(int32_t id, bool ranliao) {
    const Kongdi* kongdi = Huojianpingtai();
    const Wupinshuxing* row = Wupin::Instance()->Chaxun(id);
    engine::Text* t = Jiayuan::Instance()->jiayuanxinjianshuomingtext.Get();
    if (kongdi == nullptr || row == nullptr || t == nullptr) return;
    const Shuzhi s = Jisuan(*kongdi);
    std::string wenben = row->Name + "\n" + (row->Buwending ? "[不稳定物质]\n" : "") + row->Miaoshu + "\n";
    wenben += ranliao ? Format::Compose("每个填充燃料{0}\n当前燃料{1}/{2}]", row->Molizhi, kongdi->Nengliang,
                                        s.ranliaoshangxian)
                      : Format::Compose("每个重量{0}\n当前重量{1}/{2}]", row->Zhongliang, kongdi->Teshuzhi2,
                                        s.huowurongliang);
    t->text = wenben;
}

void Huojian::Dakaixinjianchuangkou(int32_t id) {
    if (Huojianpingtai() == nullptr || Wupin::Instance()->Chaxun(id) == nullptr) return;
    Jiayuan* jiayuan = Jiayuan::Instance();
    Xianshi(jiayuan->jiayuanxinjianshuomingbeijing, true);
    if (engine::InputField* shuru = jiayuan->jiayuanxinjianshurukuang.Get())
        shuru->GetObject()->SetActive(true);
    Chuangkouwenben(id, true);
    if (engine::Button* b = jiayuan->jiayuanxinjianbutton.Get()) {
        b->ClearListeners();
        b->onClick.AddListener([this, id] { Tianchong(id); });
    }
    jiayuan->Tongyongshezhi();
}

void Huojian::Tianchong(int32_t id) {
    Kongdi* kongdi = Huojianpingtai();
    const Wupinshuxing* row = Wupin::Instance()->Chaxun(id);
    if (kongdi == nullptr || row == nullptr || row->Molizhi <= 0) return;
    const Shuzhi s = Jisuan(*kongdi);
    const int64_t ranliao = kongdi->Nengliang;
    if (ranliao >= s.ranliaoshangxian) {
        Tishi("燃料已充满");
        return;
    }
    const int64_t que = s.ranliaoshangxian - ranliao;
    const int64_t yaode = std::min(Shuliang(), (que + row->Molizhi - 1) / row->Molizhi);
    // A window left open after its stack was used up fills nothing.
    const Wupinshuxing* dui = Diyidui(id);
    if (dui == nullptr) return;
    const int64_t n = std::min(dui->Shuliang.Value(), yaode);
    const int64_t xin =
        std::min(Baohejisuan::Jia(ranliao, Baohejisuan::Cheng(row->Molizhi, n)), s.ranliaoshangxian);
    kongdi->Nengliang = Ziduan(xin);
    Wupin::Instance()->Xiaohaowupin(id, n);
    Jiayuan* jiayuan = Jiayuan::Instance();
    jiayuan->Tongbuhuojianjianzhu();

    Chuangkouwenben(id, true);
    Tishi("已填充燃料");
    Xinjianranliao();
    Jiayuangengxin();
}

// ---- Cargo --------------------------------------------------------------------------------

void Huojian::Xinjianxiedai() {
    if (Huojianpingtai() == nullptr) return;
    Jiayuan* jiayuan = Jiayuan::Instance();
    jiayuan->ZhizuoXiaohui();
    Xianshi(jiayuan->jiayuanxinjianbeijing, true);
    struct Hang {
        int32_t id;
        std::string name;
        int64_t shuliang;
    };
    std::vector<Hang> hang;
    for (const Wupinshuxing& entry : Wupin::Instance()->Wupinlist()) {
        if (entry.Kedaizou) hang.push_back({entry.Id, entry.Name, entry.Shuliang.Value()});
    }
    for (const Hang& h : hang) {
        if (engine::Button* b = jiayuan->Gongxianghang(h.name, h.name + "\n" + std::to_string(h.shuliang))) {
            const int32_t i = h.id;
            b->onClick.AddListener([this, i] { Dakaixiedaichuangkou(i); });
        }
    }
    Jiayuangengxin();
}

void Huojian::Dakaixiedaichuangkou(int32_t id) {
    if (Huojianpingtai() == nullptr || Wupin::Instance()->Chaxun(id) == nullptr) return;
    Jiayuan* jiayuan = Jiayuan::Instance();
    Xianshi(jiayuan->jiayuanxinjianshuomingbeijing, true);
    if (engine::InputField* shuru = jiayuan->jiayuanxinjianshurukuang.Get())
        shuru->GetObject()->SetActive(true);
    Chuangkouwenben(id, false);
    if (engine::Button* b = jiayuan->jiayuanxinjianbutton.Get()) {
        b->ClearListeners();
        b->onClick.AddListener([this, id] { Xiedai(id); });
    }
    jiayuan->Tongyongshezhi();
}

void Huojian::Xiedai(int32_t id) {
    Kongdi* kongdi = Huojianpingtai();
    const Wupinshuxing* row = Wupin::Instance()->Chaxun(id);
    if (kongdi == nullptr || row == nullptr) return;
    if (row->Molizhi > 0) {
        Tishi("不稳定物质无法放入货仓");
        return;
    }
    const Shuzhi s = Jisuan(*kongdi);
    const int64_t zhong = kongdi->Teshuzhi2;
    if (zhong >= s.huowurongliang) {
        Tishi("容量不足");
        return;
    }
    // Every catalogue item weighs at least 1; a damaged row is taken as weighing 1.
    const int64_t danzhong = std::max<int64_t>(row->Zhongliang, 1);
    const int64_t kongjian = (s.huowurongliang - zhong) / danzhong;
    if (kongjian == 0) {
        Tishi("容量不足");
        return;
    }
    const Wupinshuxing* dui = Diyidui(id);
    if (dui == nullptr) return;
    const int64_t n = std::min({Shuliang(), kongjian, dui->Shuliang.Value()});
    Wupinshuxing huowu;
    huowu.Id = id;
    huowu.Shuliang.SetValue(n);
    huowu.Level = dui->Level;
    const int32_t level = dui->Level;
    kongdi->Neizhiwupin.push_back(std::move(huowu));
    kongdi->Teshuzhi2 = Ziduan(Baohejisuan::Jia(zhong, Baohejisuan::Cheng(danzhong, n)));
    Wupin::Instance()->Nachuwupin(id, n, level);
    Jiayuan* jiayuan = Jiayuan::Instance();
    jiayuan->Tongbuhuojianjianzhu();

    Jiayuangengxin();
    Xinjianxiedai();
    Dakaixiedaichuangkou(id);
}

void Huojian::Quchuwupin() {
    Kongdi* kongdi = Huojianpingtai();
    if (kongdi == nullptr) return;
    Tishi(kongdi->Neizhiwupin.empty() ? "暂无物品可取出" : "已取出所有货仓物品");
    std::vector<Wupinshuxing> huowu = std::move(kongdi->Neizhiwupin);
    kongdi->Neizhiwupin.clear();
    kongdi->Teshuzhi2 = 0;
    Wupin* wupin = Wupin::Instance();
    for (const Wupinshuxing& w : huowu) wupin->Tianjiawupin(w.Id, w.Shuliang.Value(), w.Level);
    Jiayuan::Instance()->Tongbuhuojianjianzhu();
    Jiayuangengxin();
}

void Huojian::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(zhizuogongchangdengjitext);
    visitor(nengliangtext);
    visitor(xuanzepeifangobj);
    visitor(xiedaiwupinobj);
    visitor(chakanxingtuobj);
    visitor(quchuwupinbutton);
}
