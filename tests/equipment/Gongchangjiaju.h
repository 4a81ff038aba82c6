#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/Zhandou.h"
#include "core/GameData.h"
#include "core/Save.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "homebase/Jiayuan.h"
#include "homebase/Kongdi.h"
#include "items/Wupin.h"
#include "items/Wupinid.h"
#include "runs/Shijieleixing.h"
#include "scene/SceneBuilder.h"
#include "tests/core/SaveFixture.h"

// The whole scene on a fresh data folder with slot 0 created as a player creates it, and
// helpers to put one building in a world, open it from the home screen and read the
// shared list window, the bag and the tip.
class Gongchangjiaju : public SaveFixture {
protected:
    Gongchangjiaju() {
        SceneBuilder::Install(scene);
        Zhen();
        Save::Instance()->Chuangjianxincundang(0, Shijieleixing::Yuanshishijie);
        Zhen();
        jiayuan = Jiayuan::Instance();
    }

    void Zhen() { scene.RunFrame(1.0f / 60.0f); }
    static GameData& Slot() { return Save::Dangqiancundang(); }

    // The world `shijie` with one plot of `kind` at `level` as its only plot.
    Kongdi& Jianzhu(int32_t kind, int32_t level, Shijieleixing shijie = Shijieleixing::Yuanshishijie) {
        Slot().DQshijie = shijie;
        Jiayuan::kongdilist().clear();
        Kongdi& k = jiayuan->Xinjiankongdi();
        k.Id = kind;
        k.Level = level;
        return k;
    }
    // Opens the home screen and its first plot.
    void Dakai() {
        ASSERT_TRUE(jiayuan->jiayuanbutton->Click());
        ASSERT_TRUE(jiayuan->objlist[0]->Find("空地Button")->GetComponent<engine::Button>()->Click());
    }

    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& row : jiayuan->objliebiao)
            rows.push_back(row->Find("按钮Button/名称Text")->GetComponent<engine::Text>()->text);
        return rows;
    }
    engine::Button* Row(const std::string& label) const {
        for (const auto& row : jiayuan->objliebiao) {
            if (row->Find("按钮Button/名称Text")->GetComponent<engine::Text>()->text == label)
                return row->Find("按钮Button")->GetComponent<engine::Button>();
        }
        return nullptr;
    }
    bool ClickRow(const std::string& label) const {
        engine::Button* b = Row(label);
        return b != nullptr && b->Click();
    }
    float Height() const { return jiayuan->jiayuanxinjiancontent->GetTransform().SizeDelta().y; }
    std::string Detail() const { return jiayuan->jiayuanxinjianshuomingtext->text; }
    std::string Tip() const { return Zhandou::Instance()->Tishitext->text; }
    void ClearTip() const { Zhandou::Instance()->Tishitext->text.clear(); }

    static int64_t Held(int32_t id) { return Wupin::Instance()->Zongshuliang(id); }
    static void Give(int32_t id, int64_t n, int32_t level = 0) {
        Wupin::Instance()->Tianjiawupin(id, n, level);
    }

    engine::Scene& scene = ctx.GetScene();
    Jiayuan* jiayuan = nullptr;
};
