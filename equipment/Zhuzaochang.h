#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Manager.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ScrollRect.h"
#include "homebase/Zhihuileixing.h"

class Zhuangbeishuxing;

// The foundry: reforges an owned piece with enchant stones (its strength moves, within
// a floor of 1 and a ceiling set by the plot's level) and skill stones (its forged skills
// are drawn anew). It writes the crafting panel's texts and lists the pieces in the home
// screen's shared list window; the reforge window is its own. Nothing here saves.
class Zhuzaochang : public engine::Manager<Zhuzaochang> {
public:
    static constexpr const char* HostName = "GameManager";
    // The skill stones the stepper may reach, exclusive.
    static constexpr int32_t Jinengshishangxian = 998991;

    // ---- Set in the scene. ----
    engine::Ref<engine::Object> Zhuzaozhuangbeibeijing;  // the reforge window
    Zhihuileixing Nenglileixing = Zhihuileixing::Wu;     // the mastery a reforge trains

    // ---- Made in the window, destroyed when it is drawn again. ----
    engine::Ref<engine::Object> Zhuzaotext;                 // the item text's scrolling view
    engine::Ref<engine::Object> Xiaohaotext;                // the cost text's scrolling view
    engine::Ref<engine::Object> Chongzhuobj;                // the reforge button
    std::vector<engine::Ref<engine::Object>> Daojuobjlist;  // the two stone steppers
    engine::Ref<engine::ScrollRect> zhuzaoscroll;           // the item text's scroll view

    // The stones chosen and their steppers' steps: not saved, kept from one piece and one
    // reforge to the next.
    int64_t chongzhushishuliang = 1;
    int32_t chongzhustep = 1;
    int32_t jinengshishuliang = 0;
    int32_t jinengshistep = 0;

    // The odds of a reforge with s enchant and k skill stones.
    struct Gailv {
        float zhengmian = 0.0f;
        float fumian = 0.0f;
        int32_t minlevel = 0;
        int32_t maxlevel = 0;
    };
    static Gailv Jisuangailv(int64_t chongzhushi, int32_t jinengshi);

    // On a foundry plot the title and description; on every plot the energy line emptied.
    virtual void Jiayuangengxin();
    // Lists the owned pieces in the shared list window.
    virtual void Xinjian();
    // Draws the reforge window for an owned piece; `chongjian` is not read.
    void Dakaixinjianchuangkou(const std::shared_ptr<Zhuangbeishuxing>& zhuangbei, bool chongjian = false);
    // One reforge of a piece the live slot still owns, on the open foundry plot. A piece no
    // longer owned takes nothing: the list is drawn again.
    void Chongzhu(const std::shared_ptr<Zhuangbeishuxing>& zhuangbei, int64_t chongzhushi, int32_t jinengshi);
    // The cost and odds text and its line count.
    std::pair<std::string, int32_t> Wenbenshezhi(int64_t chongzhushi, int32_t jinengshi) const;
    void Jiesuopeifang() {}

    // The four stepper presses; each shows the new count and lays the texts out again.
    void Zengjiachongzhushi();
    void Jianshaochongzhushi();
    void Zengjiajinengshi();
    void Jianshaojinengshi();

    void VisitReferences(engine::ReferenceVisitor& visitor) override;

private:
    // Where the item text was scrolled to, to keep the reader's place when it grows.
    struct Gundong {
        float extra = 0.0f;
        bool zuidi = false;
        float juli = 0.0f;  // from the top
    };
    std::optional<Gundong> Jiluweizhi() const;
    void Buju(std::optional<Gundong> jilu);
    void Gengxinshuzhi();
    // The piece while the live slot still owns it.
    static std::shared_ptr<Zhuangbeishuxing> Zaice(const std::weak_ptr<Zhuangbeishuxing>& zhuangbei);
    void Xiaohuichuangkou();

    std::weak_ptr<Zhuangbeishuxing> dangqian_;  // the piece the window shows
    int32_t miaoshuhangshu_ = 0;
};
