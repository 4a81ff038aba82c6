/*
 * Settles a run and handles the buttons around its end. The youxikaishi flag of Zhandou gates the
 * settlement, which fills the panel from the row of jieju, pays the gold, runs the extra steps of
 * a victory or portal ending and saves. jieju has to be set before Tongguan runs, since both the
 * text and the branch come from it. The leave button chooses the ending itself and goes through
 * the same settlement, while endless mode raises the flag again so that the run can be settled
 * once more.
 */
#include "runs/Zhukongscripts.h"

#include <array>
#include <cstddef>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Jisuan.h"
#include "core/Player.h"
#include "core/Save.h"
#include "engine/Scene.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Chuansongmen.h"
#include "runs/Shijian.h"
#include "runs/Tiaozhan.h"

namespace {

// By the value of Jieju.
constexpr std::array<Zhukongscripts::Jiejuwenben, 4> kJiejubiao = {{
    {"战略性撤退", "你收起武器退后半步,在怪物惊愕的目光中转身离去"},
    {"战败", "你倒下了,意识逐渐模糊...\n再次醒来时,自己已经回到了城镇"},
    {"胜利", "你来到了迷宫最深处,抱着装满战利品的行囊,带好战利品\n离开这片区域吧"},
    {"胜利?", "经过长时间的探索,现在可以前往其他世界"},
}};

void Xianshi(const engine::Ref<engine::Object>& obj, bool xianshi) {
    if (engine::Object* o = obj.Get()) o->SetActive(xianshi);
}

void Xiewenben(const engine::Ref<engine::Text>& text, std::string_view s) {
    if (engine::Text* t = text.Get()) t->text = std::string(s);
}

// An empty handle is skipped, so a scene that lacks one of the buttons still gets the others
// bound.
void Bangding(const engine::Ref<engine::Button>& button, std::function<void()> fn) {
    if (engine::Button* b = button.Get()) b->onClick.AddListener(std::move(fn));
}

}  // namespace

const Zhukongscripts::Jiejuwenben& Zhukongscripts::Jiejubiao(::Jieju jieju) {
    // The unsigned index lets one comparison cover both ends: a negative value would become a huge
    // index and also fall back to row 0.
    const auto i = static_cast<std::size_t>(jieju);
    return i < kJiejubiao.size() ? kJiejubiao[i] : kJiejubiao[0];
}

void Zhukongscripts::Start() {
    Bangding(zhucaidan, [this] { Likai(); });
    Bangding(fanhui, [this] { Youxifanhuizhucaidan(); });
    // Hidden panels' back buttons too: the tag query lists inactive objects, and a panel
    // hidden on the first frame is opened later.
    if (engine::Scene* scene = engine::Scene::Current()) {
        for (engine::Object* obj : scene->FindWithTag("fanhui")) {
            auto* button = obj->GetComponent<engine::Button>();
            if (button == nullptr) continue;
            const engine::Ref<engine::Object> fanhuianniu = obj;
            button->onClick.AddListener([this, fanhuianniu] { Fanhui(fanhuianniu.Get()); });
        }
    }
    if (engine::Object* wujin = kaiqiwujinobj.Get())
        if (auto* button = wujin->GetComponent<engine::Button>())
            button->onClick.AddListener([this] { Kaiqiwujin(); });
    Bangding(youxizhongshuomingbutton, [this] { Xianshishuoming(); });
}

void Zhukongscripts::Tongguan() {
    Zhandou* zhandou = Zhandou::Instance();
    // The end panel's settlement button and the leave button stay reachable while the
    // settlement panel is open; only a run in progress is settled.
    if (zhandou == nullptr || !zhandou->youxikaishi) return;
    // Lowered before anything is paid, so a repeated call stops at the check above.
    zhandou->youxikaishi = false;
    Xianshi(jiesuanjiemianobj, true);
    // Hidden for every ending at first; the victory branch below decides whether it comes back.
    // Otherwise a button shown by an earlier victory could remain after a defeat.
    Xianshi(kaiqiwujinobj, false);
    // Gold is paid whatever the ending, a defeat or retreat included.
    Jiesuanjinbi();

    const Jiejuwenben& wenben = Jiejubiao(jieju);
    Xiewenben(biaotitext, wenben.biaoti);
    Xiewenben(jiesuantext, wenben.jiesuan);
    if (jieju == ::Jieju::Shengli) {
        zhandou->Tongguanjiesuan();
        // Other endings don't write the factor, so it keeps the value of the last victory settled
        // with a Tiaozhan present.
        if (Tiaozhan* tiaozhan = Tiaozhan::Instance()) tiaozhanbeilv = tiaozhan->Tiaozhanjiesuan();
        const GameData& cundang = Save::Dangqiancundang();
        Xianshi(kaiqiwujinobj, cundang.Jiesuowujin && !cundang.Lishijie);
    } else if (jieju == ::Jieju::Chuansongmenshijian) {
        if (Chuansongmen* chuansongmen = Chuansongmen::Instance()) chuansongmen->Chuansongmenjiesuan();
    }
    // Saved last, so that the gold and the settlements above are part of what is written.
    if (Save* save = Save::Instance()) save->SaveGameData();
}

void Zhukongscripts::Jiesuanjinbi() {
    Player* player = Player::Instance();
    if (player == nullptr) return;
    // yijiesuangold marks how much of the run's gold has been paid. If GOLD() is 500 at a first
    // victory, 500 is paid; if it has grown to 800 when endless mode ends, the difference of 300
    // is paid.
    const int64_t weijiesuan = player->GOLD() - player->yijiesuangold;
    if (weijiesuan <= 0) return;
    if (Wupin* wupin = Wupin::Instance()) wupin->Tianjiawupin(Wupinid::Jinbi, weijiesuan);
    player->yijiesuangold += weijiesuan;
}

void Zhukongscripts::Likai() {
    Zhandou* zhandou = Zhandou::Instance();
    // Tongguan makes the same check, but it is needed here too: without it, a press after the
    // settlement would overwrite the ending already recorded in jieju.
    if (zhandou == nullptr || !zhandou->youxikaishi) return;
    jieju = zhandou->zhandoukaishi ? ::Jieju::Zhanbai : ::Jieju::Likai;
    Tongguan();
}

void Zhukongscripts::Kaiqiwujin() {
    // Without the flag raised again, neither Tongguan nor the leave button would do anything in
    // endless mode. The paid-gold mark isn't reset here, so gold already paid isn't paid twice.
    if (Zhandou* zhandou = Zhandou::Instance()) zhandou->youxikaishi = true;
    Xianshi(jiesuanjiemianobj, false);
    if (Jisuan* jisuan = Jisuan::Instance()) jisuan->wujinjieduan = 1;
    if (Shijian* shijian = Shijian::Instance()) shijian->Xiayiceng(nullptr);
}

void Zhukongscripts::Youxifanhuizhucaidan() {
    Save* save = Save::Instance();
    if (save == nullptr) return;
    // These fields have to be set before the save call, and the reload comes last so that the new
    // scene starts after they are written. Without a Save there is no reload either.
    save->saveFile.Lianxujiemian = false;
    save->saveFile.Lianxucundangwei = save->saveFile.Dangqiancundang;
    save->SaveGameData();
    if (engine::Scene* scene = engine::Scene::Current()) scene->Reload();
}

void Zhukongscripts::Fanhui(engine::Object* obj) {
    if (obj == nullptr) return;
    // Hides the direct parent and nothing higher, so a back button has to be an immediate child of
    // the panel it closes.
    if (engine::Object* parent = obj->GetParent()) parent->SetActive(false);
}

void Zhukongscripts::Xianshishuoming() {
    Xianshi(shuomingbeijing, true);
    Xianshi(shezhibeijing, false);
}

void Zhukongscripts::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(jiesuanjiemianobj);
    visitor(biaotitext);
    visitor(jiesuantext);
    visitor(ewaijiesuantext);
    visitor(kaiqiwujinobj);
    visitor(zhucaidan);
    visitor(fanhui);
    visitor(youxizhongshuomingbutton);
    visitor(shuomingbeijing);
    visitor(shezhibeijing);
    visitor(fanhuiobj);
    visitor(duocundangbeijing);
    visitor(cundangxinxibeijing);
    visitor(cundangxinxitext);
    visitor(kaijuxingqiuxialatiao);
    visitor(xinjiancundangcontent);
    visitor(xuancundangbiaotitext);
    visitor(xinjiancundangbeijing);
}
