#pragma once
#include <cstdint>
#include <string>

#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "runs/Migongfangjian.h"
#include "runs/Migongleixing.h"

// One cell of the demon-world maze. The four scene objects are made anew whenever the
// grid is drawn; they are not saved.
class Dikuai {
public:
    Migongleixing Dixing = Migongleixing::Dimian;
    Migongfangjian Fangjian = Migongfangjian::Wu;
    int32_t Xzuobiao = 0;
    int32_t Yzuobiao = 0;   // row 0 is the bottom row
    bool Yitansuo = false;  // the party has entered it
    bool Yincang = false;   // under the fog
    engine::Ref<engine::Object> Obj;
    engine::Ref<engine::Object> Dimianobj;
    bool Teshubiaoji = false;  // start, stairs or key: never given a random room
    engine::Ref<engine::Object> Wanggexian;
    engine::Ref<engine::Object> Tongguozhedang;
    bool Yicixing = false;
    bool Chongjiananniu = false;
    std::string Name;
    std::string Miaoshu;

    Dikuai() = default;
    Dikuai(Migongleixing dixing, Migongfangjian fangjian, int32_t xzuobiao, int32_t yzuobiao, bool yitansuo,
           bool yincang, engine::Ref<engine::Object> obj, engine::Ref<engine::Object> dimianobj,
           bool teshubiaoji, engine::Ref<engine::Object> wanggexian,
           engine::Ref<engine::Object> tongguozhedang, bool yicixing, bool chongjiananniu, std::string name,
           std::string miaoshu)
        : Dixing(dixing),
          Fangjian(fangjian),
          Xzuobiao(xzuobiao),
          Yzuobiao(yzuobiao),
          Yitansuo(yitansuo),
          Yincang(yincang),
          Obj(std::move(obj)),
          Dimianobj(std::move(dimianobj)),
          Teshubiaoji(teshubiaoji),
          Wanggexian(std::move(wanggexian)),
          Tongguozhedang(std::move(tongguozhedang)),
          Yicixing(yicixing),
          Chongjiananniu(chongjiananniu),
          Name(std::move(name)),
          Miaoshu(std::move(miaoshu)) {}

    // The cell without its scene objects.
    Dikuai Fuzhi() const {
        Dikuai copy = *this;
        copy.Obj.Reset();
        copy.Dimianobj.Reset();
        copy.Wanggexian.Reset();
        copy.Tongguozhedang.Reset();
        return copy;
    }

    ENGINE_JSON(Dixing, Fangjian, Xzuobiao, Yzuobiao, Yitansuo, Yincang, Teshubiaoji, Yicixing,
                Chongjiananniu, Name, Miaoshu)
};
