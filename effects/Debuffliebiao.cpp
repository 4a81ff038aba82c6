/*
 * Runs a unit's statuses for one trigger and shows them as text. Chufazhuangtai walks a copy of
 * the unit's status list, skips those that do not listen, flags the spent ones and sends the rest
 * through Zhuangtaixiaoguo to a handler. Handlers put their answers and new stacks into two lists
 * owned by the call; after the walk the answers are merged, the stacks added and the flagged
 * statuses removed, in that order. The flag Qingchu links the steps, so nothing leaves the list in
 * mid-walk through this code. The text methods only read the list and write to the interface.
 */
#include "effects/Debuffliebiao.h"

#include <algorithm>
#include <string>

#include "core/Chabiao.h"
#include "core/Player.h"
#include "core/Shuxing.h"
#include "effects/Chixuzhuangtai.h"
#include "effects/Fanyingzhuangtai.h"
#include "effects/Zhuangtaibiao.h"
#include "effects/Zhuangtaiid.h"
#include "engine/Button.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Text.h"

// Zhuangtaihang searches this table, so it finds no row before Awake has run.
void Debuffliebiao::Awake() {
    debuffzidian = Zhuangtaibiao::Jianli();
}

void Debuffliebiao::Start() {
    // The listener holds this object's address, so the object has to outlive the button's use of
    // it.
    if (engine::Button* button = Chakanbufffanhuibutton.Get())
        button->onClick.AddListener([this] { Chakanbufffanhui(); });
}

void Debuffliebiao::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(playerbufftext);
    visitor(enemybufftext);
    visitor(Chakanbuffbeijing);
    visitor(Chakanbufftext);
    visitor(Chakanbufffanhuibutton);
}

const Zhuangtai* Debuffliebiao::Zhuangtaihang(int32_t id) const {
    return Chabiao::Hang(debuffzidian, id, "Debuffliebiao", "status");
}

bool Debuffliebiao::Qingchutiaojian(const Zhuangtai& z) {
    // One met condition is enough: with Mag and Time both listed, Mag 0 and Time 3 already ends
    // the status. A list that is empty or holds only Moren and Wu never does. This only tests; the
    // caller sets the flag.
    for (const Zhuangtaiqingchufangshi tiaojian : z.Zhuangtaiqingchufangshi) {
        switch (tiaojian) {
            case Zhuangtaiqingchufangshi::Mag:
                if (z.Mag <= 0) return true;
                break;
            case Zhuangtaiqingchufangshi::Time:
                if (z.Time <= 0) return true;
                break;
            case Zhuangtaiqingchufangshi::Kequsan:
                if (z.Biaojiqusan) return true;
                break;
            case Zhuangtaiqingchufangshi::Moren:
            case Zhuangtaiqingchufangshi::Wu:
                break;
        }
    }
    return false;
}

Fanhuishuju Debuffliebiao::Chufazhuangtai(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                          const Mubiao& mubiao, std::shared_ptr<Zhuangtai> gudingzhuangtai) {
    if (jichu == nullptr) return Fanhuishuju();

    // The walk holds its statuses alive: a handler may remove one from the owner's list
    // (or add to it) while the walk goes on.
    std::vector<std::shared_ptr<Zhuangtai>> liebiao;
    // A given status runs alone and need not be on the owner's list, but it still has to listen to
    // the trigger.
    if (gudingzhuangtai != nullptr)
        liebiao.push_back(std::move(gudingzhuangtai));
    else
        liebiao = jichu->Zhuangtailist;
    // An empty list has nothing to run or to remove, so the closing steps are skipped as well.
    if (liebiao.empty()) return Fanhuishuju();

    std::vector<Fanhuishuju> daan;
    std::vector<std::shared_ptr<Zhuangtai>> dengdai;
    for (std::size_t i = 0; i < liebiao.size(); ++i) {
        // A save file can hold a list entry that is not a status at all; it reads as no
        // status and has nothing to run (the removal at the end drops it).
        if (liebiao[i] == nullptr) continue;
        Zhuangtai& z = *liebiao[i];
        // A status that does not listen is left untouched, not even tested for its clear
        // conditions, so one with Time 0 is not flagged by this trigger.
        if (std::find(z.Zhuangtaichufa.begin(), z.Zhuangtaichufa.end(), chufa) == z.Zhuangtaichufa.end())
            continue;
        // Tested before the effect, so a status whose stacks or time ran out since its last run
        // does not act once more.
        if (Qingchutiaojian(z)) {
            z.Qingchu = true;  // spent: no effect
            continue;
        }
        // k is worked out anew for each status, as an earlier handler may have changed
        // Chixujianmian. A reduction of 0.25 gives 0.75; -0.5 would give 1.5 and is held at 1, so
        // a negative reduction does not raise damage.
        Zhuangtaizhixing zhixing{.z = z,
                                 .chufa = chufa,
                                 .jichu = jichu,
                                 .mubiao = mubiao,
                                 .k = std::min(1.0f - jichu->Chixujianmian, 1.0f),
                                 .daan = daan,
                                 .dengdai = dengdai};
        if (!Ceshixiaoguo(zhixing)) Zhuangtaixiaoguo(zhixing);
        // Tested again because the effect may have used up the last stack: the status then leaves
        // in this walk instead of staying listed until the next trigger. The flag is only raised
        // here, so one set by the handler stands.
        if (Qingchutiaojian(z)) z.Qingchu = true;
    }

    // Merged before the additions and the removal, so what these set off cannot change this
    // firing's answer.
    const Fanhuishuju jieguo = Shuxing::Hebingfanhuizhi(daan);
    // Added while the spent statuses are still listed: a queued stack merges only into a
    // status that stays, so stacks queued for one flagged in this walk start a new status
    // instead of leaving with the old one.
    for (std::shared_ptr<Zhuangtai>& xin : dengdai) jichu->Tianjiabuff(std::move(xin));
    // Reached even when no status listened, so entries flagged outside this walk go as well.
    jichu->Yichubuff();
    return jieguo;
}

bool Debuffliebiao::Ceshixiaoguo(Zhuangtaizhixing& zhixing) {
    (void)zhixing;
    // false leaves the effect to the switch in Zhuangtaixiaoguo.
    return false;
}

void Debuffliebiao::Zhuangtaixiaoguo(Zhuangtaizhixing& zhixing) {
    // A handler's work ends up in zhixing, not in a return value: each case returns a void call
    // just to leave the switch. Some handlers serve several ids, and a new id sent to a
    // table-driven one needs its table row as well as its case.
    switch (zhixing.z.Id) {
        // One case per status id, in id order, each written in the operations of
        // Zhuangtaizhixing. An id without a case has no effect of its own.
        case Zhuangtaiid::Zhandoupilao:
            return Chixuzhuangtai::Zhandoupilao(zhixing);
        case Zhuangtaiid::Zhongdu:
            return Chixuzhuangtai::Chixushanghai(zhixing);
        case Zhuangtaiid::Dongshang:
            return Chixuzhuangtai::Chixushanghai(zhixing);
        case Zhuangtaiid::Ranshao:
            return Chixuzhuangtai::Chixushanghai(zhixing);
        case Zhuangtaiid::Liuxue:
            return Chixuzhuangtai::Liuxue(zhixing);
        case Zhuangtaiid::Mofadun:
            return Chixuzhuangtai::Shuxingbiandong(zhixing);
        case Zhuangtaiid::Chanrao:
            return Fanyingzhuangtai::Chanrao(zhixing);
        case Zhuangtaiid::Busi:
            return Fanyingzhuangtai::Busi(zhixing);
        case Zhuangtaiid::Kuangbao:
            return Chixuzhuangtai::Kuangbao(zhixing);
        case Zhuangtaiid::Shengguang:
            return Fanyingzhuangtai::Shengguang(zhixing);
        case Zhuangtaiid::Zuzhou:
            return Fanyingzhuangtai::Zuzhou(zhixing);
        case Zhuangtaiid::Gedangfanji:
            // Gudingshuzhi scans its table without a warning, so an id with no row there would do
            // nothing silently.
            return Chixuzhuangtai::Gudingshuzhi(zhixing);
        case Zhuangtaiid::Xuenu:
            return Fanyingzhuangtai::Xuenu(zhixing);
        case Zhuangtaiid::Qianghua:
            return Chixuzhuangtai::Gudingshuzhi(zhixing);
        case Zhuangtaiid::Zaisheng:
            return Chixuzhuangtai::Zaisheng(zhixing);
        case Zhuangtaiid::Fuhuo:
            return Fanyingzhuangtai::Fuhuo(zhixing);
        case Zhuangtaiid::Shikong:
            return Chixuzhuangtai::Gudingshuzhi(zhixing);
        case Zhuangtaiid::Baimonv:
            return Chixuzhuangtai::Baimonv(zhixing);
        case Zhuangtaiid::Heimonv:
            return Chixuzhuangtai::Heimonv(zhixing);
        case Zhuangtaiid::Longzhili:
            return Chixuzhuangtai::Shuxingbiandong(zhixing);
        case Zhuangtaiid::Longxingtai:
            // Makes no attribute change of its own: it queues a stack of Longzhili, whose case
            // above raises Zengshang.
            return Chixuzhuangtai::Longxingtai(zhixing);
        case Zhuangtaiid::Qianglisheji:
            return Fanyingzhuangtai::Qianglisheji(zhixing);
        case Zhuangtaiid::Xuruo:
            return Chixuzhuangtai::Shuxingbiandong(zhixing);
        case Zhuangtaiid::Shengminghuiliu:
            return Chixuzhuangtai::Gudingshuzhi(zhixing);
        case Zhuangtaiid::Gongjixiajiang:
            // The falling and rising ids from here to Mianshangshangsheng share one handler;
            // attribute and direction come from the row.
            return Chixuzhuangtai::Shuxingbiandong(zhixing);
        case Zhuangtaiid::Gongjishangsheng:
            return Chixuzhuangtai::Shuxingbiandong(zhixing);
        case Zhuangtaiid::Fashuqiangduxiajiang:
            return Chixuzhuangtai::Shuxingbiandong(zhixing);
        case Zhuangtaiid::Fashuqiangdushangsheng:
            return Chixuzhuangtai::Shuxingbiandong(zhixing);
        case Zhuangtaiid::Fangyuxiajiang:
            return Chixuzhuangtai::Shuxingbiandong(zhixing);
        case Zhuangtaiid::Fangyushangsheng:
            return Chixuzhuangtai::Shuxingbiandong(zhixing);
        case Zhuangtaiid::Fashukangxingxiajiang:
            return Chixuzhuangtai::Shuxingbiandong(zhixing);
        case Zhuangtaiid::Fashukangxingshangsheng:
            return Chixuzhuangtai::Shuxingbiandong(zhixing);
        case Zhuangtaiid::Shanghaixiajiang:
            return Chixuzhuangtai::Shuxingbiandong(zhixing);
        case Zhuangtaiid::Shanghaishangsheng:
            return Chixuzhuangtai::Shuxingbiandong(zhixing);
        case Zhuangtaiid::Mianshangxiajiang:
            return Chixuzhuangtai::Shuxingbiandong(zhixing);
        case Zhuangtaiid::Mianshangshangsheng:
            return Chixuzhuangtai::Shuxingbiandong(zhixing);
        case Zhuangtaiid::Binsiqiyong:
            return Fanyingzhuangtai::Binsi(zhixing);
        case Zhuangtaiid::Ronghua:
            return Chixuzhuangtai::Chixushanghai(zhixing);
        case Zhuangtaiid::Wuligongji:
            return Fanyingzhuangtai::Ewaigongji(zhixing);
        case Zhuangtaiid::Fashugongji:
            return Fanyingzhuangtai::Ewaigongji(zhixing);
        case Zhuangtaiid::Zhenshigongji:
            return Fanyingzhuangtai::Ewaigongji(zhixing);
        case Zhuangtaiid::Dianliao:
            return Chixuzhuangtai::Chixushanghai(zhixing);
        case Zhuangtaiid::Zhongshang:
            return Fanyingzhuangtai::Zhongshang(zhixing);
        case Zhuangtaiid::Xuhuanshanghai:
            return Fanyingzhuangtai::Xuhuanshanghai(zhixing);
        case Zhuangtaiid::Nuhuo:
            return Fanyingzhuangtai::Nuhuo(zhixing);
        case Zhuangtaiid::Fennu:
            return Fanyingzhuangtai::Fennu(zhixing);
        case Zhuangtaiid::Cuiruo:
            return Fanyingzhuangtai::Cuiruo(zhixing);
        case Zhuangtaiid::Zhiliaoyizhi:
            return Fanyingzhuangtai::Zhiliaoyizhi(zhixing);
        case Zhuangtaiid::Jiasu:
            return Chixuzhuangtai::Shuxingbiandong(zhixing);
        case Zhuangtaiid::Chihuan:
            return Chixuzhuangtai::Shuxingbiandong(zhixing);
        case Zhuangtaiid::Moqiqinshi:
            return Chixuzhuangtai::Moqiqinshi(zhixing);
        case Zhuangtaiid::Manxingdusu:
            return Chixuzhuangtai::Manxingdusu(zhixing);
        case Zhuangtaiid::Zhiyu:
            return Chixuzhuangtai::Zhiyu(zhixing);
        case Zhuangtaiid::Xuhuanshengming:
            return Fanyingzhuangtai::Xuhuanshengming(zhixing);
        case Zhuangtaiid::Shengminghuifu:
            // Huifu tells the two ids apart itself: Falihuifu restores mana, this one HP.
            return Chixuzhuangtai::Huifu(zhixing);
        case Zhuangtaiid::Falihuifu:
            return Chixuzhuangtai::Huifu(zhixing);
        case Zhuangtaiid::Yanchishanghai:
            return Chixuzhuangtai::Yanchishanghai(zhixing);
        case Zhuangtaiid::Huozhiyin:
            // The six ids from here to Guangzhiyin differ by the status's own damage type, which
            // names the element; the id plays no part in the handler.
            return Chixuzhuangtai::Yuansuzhiyin(zhixing);
        case Zhuangtaiid::Bingzhiyin:
            return Chixuzhuangtai::Yuansuzhiyin(zhixing);
        case Zhuangtaiid::Leizhiyin:
            return Chixuzhuangtai::Yuansuzhiyin(zhixing);
        case Zhuangtaiid::Duzhiyin:
            return Chixuzhuangtai::Yuansuzhiyin(zhixing);
        case Zhuangtaiid::Anzhiyin:
            return Chixuzhuangtai::Yuansuzhiyin(zhixing);
        case Zhuangtaiid::Guangzhiyin:
            return Chixuzhuangtai::Yuansuzhiyin(zhixing);
        case Zhuangtaiid::Huanguangjiandun:
            return Fanyingzhuangtai::Huanguangjiandun(zhixing);
        case Zhuangtaiid::Guangnengqinshi:
            return Chixuzhuangtai::Guangnengqinshi(zhixing);
        case Zhuangtaiid::Shengdun:
            return Fanyingzhuangtai::Shengdun(zhixing);
        case Zhuangtaiid::Moliqinshi:
            return Chixuzhuangtai::Moliqinshi(zhixing);
        case Zhuangtaiid::Hongtao:
            return Fanyingzhuangtai::Huase(zhixing);
        case Zhuangtaiid::Heitao:
            return Fanyingzhuangtai::Huase(zhixing);
        case Zhuangtaiid::Fangkuai:
            return Fanyingzhuangtai::Huase(zhixing);
        case Zhuangtaiid::Meihua:
            return Fanyingzhuangtai::Huase(zhixing);
        case Zhuangtaiid::Yinlei:
            return Fanyingzhuangtai::Yinlei(zhixing);
        case Zhuangtaiid::Leidianhuti:
            return Fanyingzhuangtai::Leidianhuti(zhixing);
        case Zhuangtaiid::Xingshi:
            return Chixuzhuangtai::Xingshi(zhixing);
        // Such a status still passes through both clear tests in Chufazhuangtai, so it can run out
        // and be removed.
        default:
            break;
    }
}

void Debuffliebiao::Buffwenbengengxin(const Shuxing& jichu) {
    engine::Text* wenben = (jichu.Wanjia ? playerbufftext : enemybufftext).Get();
    if (wenben == nullptr) return;
    const Player* player = Player::Instance();
    std::string text;
    // Five places, each taken by a status (one that shows nothing too); an empty entry
    // of a list read from a file is no status and takes none.
    int32_t weizhi = 0;
    for (const std::shared_ptr<Zhuangtai>& z : jichu.Zhuangtailist) {
        if (z == nullptr) continue;
        if (++weizhi > 5) break;
        // Goes ahead of Wenbenxianshi: the name alone is shown, without a number.
        if (z->Buxianshiwenben) {
            text += z->Name + "\n";
            continue;
        }
        switch (z->Wenbenxianshi) {
            case Wenbenxianshi::Time:
                text += z->Name + std::to_string(z->Time) + "\n";
                break;
            case Wenbenxianshi::Mag:
                // Short form through Player's unit conversion; with no Player the plain number is
                // shown.
                text += z->Name +
                        (player != nullptr ? player->Danweizhuanhuan(z->Mag) : std::to_string(z->Mag)) + "\n";
                break;
            case Wenbenxianshi::Moren:
                break;
        }
    }
    // Written even when empty, so the text of statuses that have ended is cleared.
    wenben->text = text;
}

void Debuffliebiao::Chakanzhuangtai(const std::shared_ptr<Shuxing>& jichu) {
    // Opened before the unit is looked at, so a call without a unit still opens the panel, with
    // empty text.
    if (engine::Object* beijing = Chakanbuffbeijing.Get()) beijing->SetActive(true);
    std::string text;
    if (jichu != nullptr) {
        // There is no limit of five here, unlike in Buffwenbengengxin: the whole list is gone
        // through.
        for (const std::shared_ptr<Zhuangtai>& z : jichu->Zhuangtailist) {
            if (z == nullptr) continue;
            if (z->Buxianshiwenben) {
                text += "[" + z->Name + "]" + z->Miaoshu + "\n";
                continue;
            }
            switch (z->Wenbenxianshi) {
                case Wenbenxianshi::Time:
                    // A status named X with Time 3 reads [X3] followed by its description.
                    text += engine::Format::Compose("[{0}{1}]{2}\n", z->Name, z->Time, z->Miaoshu);
                    break;
                case Wenbenxianshi::Mag:
                    // The panel has room for the whole number: no short form here.
                    text += engine::Format::Compose("[{0}{1}]{2}\n", z->Name, z->Mag, z->Miaoshu);
                    break;
                case Wenbenxianshi::Moren:
                    break;
            }
        }
    }
    if (engine::Text* wenben = Chakanbufftext.Get()) wenben->text = text;
}

void Debuffliebiao::Chakanbufffanhui() {
    // Only hides the panel; the old text stays until Chakanzhuangtai writes it anew.
    if (engine::Object* beijing = Chakanbuffbeijing.Get()) beijing->SetActive(false);
}
