#pragma once
// Stand-ins for the eight sources of the effect bus. Each registers as its manager's
// instance (the engine finds a derived component under its base's name), notes every
// call in one shared journal and answers what the test gave it.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Zhudongjineng.h"
#include "core/Fanhuishuju.h"
#include "core/Mubiao.h"
#include "core/Renwujichushuxingscripts.h"
#include "effects/Beidong.h"
#include "effects/Debuffliebiao.h"
#include "effects/Kaijubuff.h"
#include "engine/Context.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "equipment/Fuwenliebiao.h"
#include "equipment/Zhuangbei.h"

namespace laiyuanjilu {

struct Diaoyong {
    std::string laiyuan;
    Chufa chufa = Chufa::Moren;
    Shuxing* jichu = nullptr;
    Shuxing* danwei = nullptr;
    std::vector<Fanhuishuju>* jieguo = nullptr;
    Zhuangtai* zhuangtai = nullptr;  // only the equipment source receives one
    std::vector<int32_t> buffs;      // ids of the start buffs handed over
    std::string zhuangtaiming;       // the status's name as the equipment source saw it
};

struct Rizhi {
    std::vector<Diaoyong> diaoyong;
    // Answer per source name; absent: an empty record. For the passive source a
    // disengaged optional means "no answer".
    std::map<std::string, std::optional<Fanhuishuju>> daan;
    // Run by the equipment source on the status it receives.
    std::function<void(Zhuangtai&)> gaizhuangtai;
    // Run by every source after noting its call, before it answers.
    std::function<void(const std::string& laiyuan, Chufa, const std::shared_ptr<Shuxing>&)> zhongjian;

    std::vector<std::string> Laiyuan() const {
        std::vector<std::string> out;
        for (const Diaoyong& d : diaoyong) out.push_back(d.laiyuan);
        return out;
    }
    std::optional<Fanhuishuju> Daan(const std::string& laiyuan) const {
        auto found = daan.find(laiyuan);
        return found == daan.end() ? std::optional<Fanhuishuju>(Fanhuishuju()) : found->second;
    }
    void Ji(const std::string& laiyuan, Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
            const Mubiao& mubiao, Zhuangtai* zhuangtai = nullptr) {
        Diaoyong d;
        d.laiyuan = laiyuan;
        d.chufa = chufa;
        d.jichu = jichu.get();
        d.danwei = mubiao.Danwei.get();
        d.jieguo = mubiao.Jieguo;
        d.zhuangtai = zhuangtai;
        if (zhuangtai != nullptr) d.zhuangtaiming = zhuangtai->Name;
        diaoyong.push_back(d);
        if (zhongjian) zhongjian(laiyuan, chufa, jichu);
    }
};

class JiaBeidong : public Beidong {
public:
    Rizhi* rizhi = nullptr;
    std::optional<Fanhuishuju> Chufabeidong(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                            const Mubiao& mubiao, bool, Jineng*) override {
        rizhi->Ji("beidong", chufa, jichu, mubiao);
        return rizhi->Daan("beidong");
    }
};

class JiaDebuffliebiao : public Debuffliebiao {
public:
    Rizhi* rizhi = nullptr;
    Fanhuishuju Chufazhuangtai(Chufa chufa, const std::shared_ptr<Shuxing>& jichu, const Mubiao& mubiao,
                               std::shared_ptr<Zhuangtai> gudingzhuangtai) override {
        // The immediate effect of an added status is not an announcement on the bus.
        if (gudingzhuangtai != nullptr)
            return Debuffliebiao::Chufazhuangtai(chufa, jichu, mubiao, gudingzhuangtai);
        rizhi->Ji("zhuangtai", chufa, jichu, mubiao);
        return rizhi->Daan("zhuangtai").value_or(Fanhuishuju());
    }
};

class JiaZhudongjineng : public Zhudongjineng {
public:
    Rizhi* rizhi = nullptr;
    Fanhuishuju Zhudongbeidong(Chufa chufa, const std::shared_ptr<Shuxing>& jichu, const Mubiao& mubiao, bool,
                               ::Jineng*) override {
        rizhi->Ji("zhudong", chufa, jichu, mubiao);
        return rizhi->Daan("zhudong").value_or(Fanhuishuju());
    }
};

class JiaZhuangbei : public Zhuangbei {
public:
    Rizhi* rizhi = nullptr;
    Fanhuishuju Chufazhuangbeijineng(Chufa chufa, const std::shared_ptr<Shuxing>& jichu, const Mubiao& mubiao,
                                     bool, Zhuangtai* zhuangtai) override {
        rizhi->Ji("zhuangbei", chufa, jichu, mubiao, zhuangtai);
        if (zhuangtai != nullptr && rizhi->gaizhuangtai != nullptr) rizhi->gaizhuangtai(*zhuangtai);
        return rizhi->Daan("zhuangbei").value_or(Fanhuishuju());
    }
};

class JiaRenwu : public Renwujichushuxingscripts {
public:
    Rizhi* rizhi = nullptr;
    Fanhuishuju Tianfujineng(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                             const Mubiao& mubiao) override {
        rizhi->Ji("tianfu", chufa, jichu, mubiao);
        return rizhi->Daan("tianfu").value_or(Fanhuishuju());
    }
};

class JiaKaijubuff : public Kaijubuff {
public:
    Rizhi* rizhi = nullptr;
    Fanhuishuju Chufaquanjubuff(Chufa chufa, const std::vector<Buff>& bufflist,
                                const std::shared_ptr<Shuxing>& jichu,
                                const std::shared_ptr<Shuxing>& mubiao) override {
        std::vector<int32_t> buffs;
        for (const Buff& b : bufflist) buffs.push_back(b.Id);
        rizhi->Ji("kaiju", chufa, jichu, Mubiao{mubiao, nullptr});
        rizhi->diaoyong.back().buffs = buffs;
        return rizhi->Daan("kaiju").value_or(Fanhuishuju());
    }
};

class JiaFuwenliebiao : public Fuwenliebiao {
public:
    Rizhi* rizhi = nullptr;
    Fanhuishuju Chufafuwen(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                           const Mubiao& mubiao) override {
        rizhi->Ji("fuwen", chufa, jichu, mubiao);
        return rizhi->Daan("fuwen").value_or(Fanhuishuju());
    }
    Fanhuishuju ChufafuwenTaozhuang(Chufa chufa, const std::shared_ptr<Shuxing>& jichu,
                                    const Mubiao& mubiao) override {
        rizhi->Ji("taozhuang", chufa, jichu, mubiao);
        return rizhi->Daan("taozhuang").value_or(Fanhuishuju());
    }
};

template <class T>
T* Jia(Rizhi& rizhi) {
    T* made = engine::Context::Current().GetScene().CreateObject("GameManager")->AddComponent<T>();
    made->rizhi = &rizhi;
    return made;
}

// Puts every stand-in in place; call before anything asks for the managers.
inline void Quanbu(Rizhi& rizhi) {
    Jia<JiaBeidong>(rizhi);
    Jia<JiaDebuffliebiao>(rizhi);
    Jia<JiaZhudongjineng>(rizhi);
    Jia<JiaZhuangbei>(rizhi);
    Jia<JiaRenwu>(rizhi);
    Jia<JiaKaijubuff>(rizhi);
    Jia<JiaFuwenliebiao>(rizhi);
}

inline const std::vector<std::string> kShunxu = {"beidong", "zhuangtai", "zhudong", "zhuangbei",
                                                 "tianfu",  "kaiju",     "fuwen",   "taozhuang"};

}  // namespace laiyuanjilu
