#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "homebase/Gaizaolei.h"
#include "homebase/Kongdi.h"
#include "homebase/KongdiData.h"
#include "items/Xiaohaowu.h"
#include "runs/Shijieleixing.h"

class GameData;

// A building's module table: module id (0 to count - 1) to its row.
using Gaizaobiao = engine::OrderedMap<int32_t, Gaizaolei>;

// The home base of the current world: the building catalogue and build costs, the plot
// grid with its build, demolish, upgrade, new-plot and module windows, the two shared
// windows the building panels fill, and the training-ground count a run reads. Prices
// are paid from the current world's bag and refunds go into it; nothing here saves.
class Jiayuan : public engine::Manager<Jiayuan> {
public:
    static constexpr const char* HostName = "GameManager";
    // The level cap of a plot made in play or converted from the old layout; the
    // catalogue row of its kind decides the real cap.
    static constexpr int32_t Kongdidengjishangxian = 1000000;
    // A cost line of this item marks a kind that is not open yet.
    static constexpr int32_t Weikaifangid = 999;
    // Plots bought for the home crystal alone; from this many on the second home item
    // is asked for too.
    static constexpr int32_t Danyicailiaokongdi = 16;

    Jiayuan();

    // Building kind id to its catalogue row, in build-list order.
    engine::OrderedMap<int32_t, Kongdi> jianzhuzidian;
    // Kinds 1 to 20 to the price of building one.
    engine::OrderedMap<int32_t, std::vector<Xiaohaowu>> xiaohaozidian;

    // The training grounds' weight in the run that starts: each one counts its level
    // plus 5. Written at every run start.
    int32_t xunlianchangshuliang = 0;

    // ---- Scene elements, set in the scene. ----
    engine::Ref<engine::Object> jiayuanbeijing;
    engine::Ref<engine::Object> kongdicontent;
    engine::Ref<engine::Text> jiasushijiantext;
    engine::Ref<engine::Object> kongdimuban;  // grid row: "空地Button", "空地Button/空地Text"
    engine::Ref<engine::Object>
        xinjianzhumuban;  // build-list row: "查看建筑说明Button", ".../新建建筑说明名称Text"
    engine::Ref<engine::Object> xinjianobj;
    engine::Ref<engine::Object> xinjianzhucontent;
    engine::Ref<engine::Object> shuomingobj;
    engine::Ref<engine::Text> shuomingtext;
    engine::Ref<engine::Object> chaichubeijing;
    engine::Ref<engine::Text> chaichutext;
    engine::Ref<engine::Object> shengjibeijing;
    engine::Ref<engine::Text> shengjitext;
    engine::Ref<engine::Object> jiesuoxinquyuobj;
    engine::Ref<engine::Text> jiesuoxinquyutext;
    engine::Ref<engine::Object> jiayuangaizaobeijing;
    engine::Ref<engine::Object> jiayuangaizaocontent;
    engine::Ref<engine::Object> jiayuangaizaoshuomingbeijing;
    engine::Ref<engine::Text> jiayuangaizaoshuomingtext;
    engine::Ref<engine::Button> jiayuangaizaobutton;
    engine::Ref<engine::Text> jiayuangaizaobuttontext;
    engine::Ref<engine::Button> jiayuangaizaochaichubutton;
    engine::Ref<engine::Object> jiayuanxinjianbeijing;
    engine::Ref<engine::Object> jiayuanxinjiancontent;
    engine::Ref<engine::Object> jiayuanxinjianshuomingbeijing;
    engine::Ref<engine::Text> jiayuanxinjianshuomingtext;
    engine::Ref<engine::Button> jiayuanxinjianbutton;
    engine::Ref<engine::Text> jiayuanxinjianbuttontext;
    engine::Ref<engine::InputField> jiayuanxinjianshurukuang;
    engine::Ref<engine::Object> nongtianobj;
    engine::Ref<engine::Object> caikuangchangobj;
    engine::Ref<engine::Object> xunlianchangobj;
    engine::Ref<engine::Object> zhuangbeigongchangobj;
    engine::Ref<engine::Object> zhizuogongchangobj;
    engine::Ref<engine::Object> shuijingobj;
    engine::Ref<engine::Object> chuansongmenobj;
    engine::Ref<engine::Object> huojianobj;
    // The seven buttons bound on the first frame.
    engine::Ref<engine::Button> jiesuoxinquyu;
    engine::Ref<engine::Button> jiesuoxinquyubutton;
    engine::Ref<engine::Button> xinjianfanhui;
    engine::Ref<engine::Button> jiayuanbutton;
    engine::Ref<engine::Button> gaizaofanhuibutton;
    engine::Ref<engine::Button> zhizuofanhuibutton;
    // The one-click harvest button; shown only once unlocked.
    engine::Ref<engine::Object> yijianshouhuobutton;

    // ---- Rows and buttons this screen made, destroyed before they are made again. ----
    std::vector<engine::Ref<engine::Object>> objlist;               // plot grid
    std::vector<engine::Ref<engine::Object>> xinjianzhuobjliebiao;  // build list
    std::vector<engine::Ref<engine::Object>> gaizaoobjlist;         // module list
    std::vector<engine::Ref<engine::Object>> objliebiao;            // shared list, filled by the panels
    engine::Ref<engine::Object> chaichuanniu;
    engine::Ref<engine::Object> shengjianniu;
    engine::Ref<engine::Object> Gaizaoanniu;
    engine::Ref<engine::Object> jianzao;
    engine::Ref<engine::Object> quedingchaichuanniu;
    engine::Ref<engine::Object> quedingshengjianniu;

    // ---- Plots. ----
    // The current world's plots: the live slot's list, never a copy.
    static std::vector<Kongdi>& kongdilist();
    // The plot whose panel was opened last, while it still stands where it stood in the
    // live slot; none after a slot switch or before any plot was opened.
    Kongdi* DQkongdi() const;
    // The rocket plot last built or opened, while it still stands in the live slot
    // and still carries the rocket; none after a load until one is built or opened.
    Kongdi* Huojianjianzhu() const;
    // Writes the live rocket plot into the slot's saved copy, so that the next save
    // point keeps what it holds now. Nothing without a live rocket plot.
    void Tongbuhuojianjianzhu() const;
    // The slot's saved rocket copy holds a rocket: a cleared copy reads back from the file
    // as a default record of kind 0.
    static bool Huojianyishezhi(const GameData& cundang);

    // World tags of a building kind: Tongyong matches every world, Zhushijie the slot's
    // home world, any other value that world only.
    static bool Shijiepipei(const std::vector<Shijieleixing>& kejianzaoshijie);
    // World lists of crops and modules: only the current world itself or Tongyong.
    static bool Shijiepipeiyange(const std::vector<Shijieleixing>& kejianzaoshijie);
    // Refreshes the four lock flags of the catalogue from the live slot.
    void Jianchajiesuo();

    // A plot of the old layout as a plot of today: its counters carried over, its stored
    // energy from Teshuzhi1, the other special values 0, name and description from the
    // catalogue row of its kind (empty for a kind without a row).
    Kongdi Zhuanhuankongdi(const KongdiData& jiu) const;

    // ---- The screen. ----
    void Dianjijiayuan();
    void Chongjiankongdi();
    void Dianjikongdi(Kongdi& kongdi);
    void Xinjianjianzhuliebiao(Kongdi& kongdi);
    void Dakaixinjianchuangkou(Kongdi& kongdi, const Kongdi& hang);
    void Xinjianjianzhu(Kongdi& kongdi, const Kongdi& hang);
    void Xinjianzhufanhui();
    void Chaichujiemian(Kongdi& kongdi, engine::Object* mianban);
    void Chaichujianzhu(Kongdi& kongdi, engine::Object* mianban);
    // Turns the plot back into an empty one.
    void Chongzhi(Kongdi& kongdi) const;
    void Dakaishengjijiemian(Kongdi& kongdi);
    void Shengji(Kongdi& kongdi);
    void Jiesuoxinquyu();
    void Quedingjiesuo();
    Kongdi& Xinjiankongdi();
    void Xinjiangaizao(const Gaizaobiao& biao);
    void Dakaigaizaochuangkou(int32_t id, bool kegaizao, const Gaizaobiao& biao);
    void Gaizao(const Gaizaobiao& biao, int32_t id);
    void Chaichugaizaojiemian(Kongdi& kongdi, engine::Object* chuangkou, const Gaizaolei& gaizao);
    void Chaichugaizao(Kongdi& kongdi, engine::Object* chuangkou, const Gaizaolei& gaizao);
    void GaizaoXiaohui();
    void ZhizuoXiaohui();
    // Shows the shared confirm button labelled "制作", before a panel binds its action.
    void Tongyongshezhi();
    // A row of the shared list window, named and labelled `name`, at the next place of
    // the 3-per-row layout; the content grows to hold it. Its button, or none without
    // the window in the scene.
    engine::Button* Gongxianghang(const std::string& name);
    // The same row with its own label.
    engine::Button* Gongxianghang(const std::string& name, const std::string& label);
    // Refreshes the building panels of the open plot.
    void Jiayuangengxin();
    // The one-click harvest of the current world's producing plots.
    void Yijianshouhuo();

    // The home-base ticks: `cishu` minutes of production for every plot of the current
    // world's list (or of `kongdilist`; none does nothing), then the acceleration label.
    // No save, no tip.
    void Shijianbiandong(int32_t cishu);
    void Shijianbiandong(std::vector<Kongdi>* kongdilist, int32_t cishu);

    // Whether module row `hang` may be installed on `kongdi` now (cap, prerequisites,
    // conflicts both ways).
    static bool Kegaizao(const Kongdi& kongdi, const Gaizaolei& hang, const Gaizaobiao& biao);

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;
    // The entry button shows only while the live slot holds a game (a hero): before a
    // slot is in play there is no home base to open.
    void Update(float dt) override;

private:
    // Where a live plot stands: its world's list, its index there, and the mark it was
    // given, which a plot read from the file (a slot switch, a load) never carries.
    struct Kongdiweizhi {
        Shijieleixing shijie = Shijieleixing::Yuanshishijie;
        std::size_t index = 0;
        uint64_t biaoji = 0;
    };
    std::optional<Kongdiweizhi> Dingwei(Kongdi& kongdi);
    static Kongdi* Jiexi(const std::optional<Kongdiweizhi>& weizhi);

    // Every line held (lines of one item counted together), then every line paid; else
    // the tip "数量不足" and nothing is taken.
    bool Zhifu(const std::vector<Xiaohaowu>& jiage);
    static void Tishi(const std::string& s);
    void Xiaohuiliebiao(std::vector<engine::Ref<engine::Object>>& liebiao);
    // A button made from the shared template under `parent` at `(x, y)`, labelled.
    engine::Object* Xinanniu(engine::Object* parent, const std::string& name, const std::string& label,
                             float x, float y);
    engine::Button* Anniuzujian(engine::Object* hang, const char* path) const;
    std::string Wupinming(int32_t id) const;

    std::optional<Kongdiweizhi> dqkongdi_;
    std::optional<Kongdiweizhi> huojian_;
    uint64_t biaojijishu_ = 0;
};
