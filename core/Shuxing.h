#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Baohejisuan.h"
#include "core/Biandongshuju.h"
#include "core/Fanhuishuju.h"
#include "core/Gongjimubiao.h"
#include "core/Hudunlei.h"
#include "core/Kongzhileixing.h"
#include "core/Mubiao.h"
#include "core/Putonggongjifangshi.h"
#include "core/SX.h"
#include "core/Shanghaileixing.h"
#include "core/Shuxingyuansu.h"
#include "core/shuxingleixing.h"
#include "effects/Chufa.h"
#include "effects/EwaibiandongZhuangtai.h"
#include "effects/Zhuangtai.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Ref.h"
#include "equipment/Zhuangbeishuxing.h"
#include "runs/Xilie.h"
#include "skills/Jineng.h"

namespace engine {
class Object;
class Text;
class Image;
class Button;
}  // namespace engine

class Playershuxing;
class Enemyshuxing;
class Wupinshuxing;

// One combat unit: a hero in a run, an ally or an enemy. Twelve attributes have a base
// (_gd), flat (_jc), percentage (_bfb) and temporary (_linshi) layer; the first three are
// saved with the run snapshot, the temporary one lives for one fight. Units have
// identity: hold them as std::shared_ptr<Shuxing>, back-links as std::weak_ptr.
//
// Accessors keep the names of the fields they guard: X() reads, SetX(v) writes through
// the clamp of that layer. Every value and current accessor recomputes on each read.
class Shuxing : public std::enable_shared_from_this<Shuxing> {
public:
    Shuxing() = default;

    // ---- Fields, in declaration order. ----
    std::shared_ptr<SX> sx;  // the hero's persistent record while a hero unit is in play; not saved
    std::string Name;

private:
    int64_t _gdhp = 0, _gdmp = 0, _gdatk = 0, _gdmag = 0, _gddef = 0, _gdres = 0, _gdhph = 0, _gdmph = 0,
            _gdhjct = 0, _gdfsct = 0;
    float _gdper = 0.0f, _gdperq = 0.0f;
    int64_t _jchp = 0, _jcmp = 0, _jcatk = 0, _jcmag = 0, _jcdef = 0, _jcres = 0, _jchph = 0, _jcmph = 0,
            _jchjct = 0, _jcfsct = 0;
    float _jcper = 0.0f, _jcperq = 0.0f;
    float _bfbhp = 0.0f, _bfbmp = 0.0f, _bfbatk = 0.0f, _bfbmag = 0.0f, _bfbdef = 0.0f, _bfbres = 0.0f,
          _bfbhph = 0.0f, _bfbmph = 0.0f, _bfbhjct = 0.0f, _bfbfsct = 0.0f, _bfbper = 0.0f, _bfbperq = 0.0f;
    int64_t _gold = 0;
    int64_t _dqHP = 0;
    int64_t _dqMP = 0;
    // Temporary layer: not saved, reset by Chongzhilinshi at the start of every fight.
    int64_t _linshiHP = 0, _linshiMP = 0, _linshiATK = 0, _linshiMAG = 0, _linshiDEF = 0, _linshiRES = 0,
            _linshiHPH = 0, _linshiMPH = 0, _linshiHJCT = 0, _linshiFSCT = 0;
    float _linshiPER = 0.0f, _linshiPERQ = 0.0f;
    float _linshiZengshang = 0.0f;
    float _linshiZhiliaoxiaoguo = 0.0f;
    float _linshiPershangxian = 0.0f, _linshiPerqshangxian = 0.0f;
    float _linshiCDJIANSHAO = 0.0f;
    int32_t _linshiGongjicishujiacheng = 0;
    float _linshibaifenbihujiachuantou = 0.0f, _linshibaifenbifashuchuantou = 0.0f;
    float _linshimingzhonglv = 0.0f, _linshishanbilv = 0.0f;
    float _linshijinengxiaoguo = 0.0f;
    float _linshiKongzhikangxing = 0.0f;
    int64_t _linshiSudu = 0;
    float _linshiJinengxishujiacheng = 0.0f, _linshiGailvjiacheng = 0.0f;
    int64_t _linshiTeshuzhijiacheng = 0;

public:
    float Xixue = 0.0f;  // share of dealt damage returned as healing

private:
    float _linshixixue = 0.0f;

public:
    float Jinengxiaoguo = 0.0f;
    float Zengshang = 0.0f;
    std::vector<float> Jianshang;               // permanent damage reductions, each a fraction
    std::vector<float> LinshiJianshang;         // saved, but emptied by Chongzhilinshi
    int64_t Shengminghuifu = 0, Falihuifu = 0;  // kept for the save form; nothing uses them
    float Hudunjiacheng = 0.0f;
    float Chixujianmian = 0.0f;
    float Zhiliaoxiaoguo = 0.0f;
    float Pershangxian = 0.0f;   // critical chance cap: 0 means no critical hits at all
    float Perqshangxian = 0.0f;  // critical multiplier cap
    float Cdjianshao = 0.0f;
    int32_t Gongjicishujiacheng = 0;
    int32_t GDCdjianshao = 0;        // rounds off a cooldown before the fractional reduction
    int32_t Zuizhongcdjianshao = 0;  // rounds off a cooldown after it
    float Baifenbihujiachuantou = 0.0f, Baifenbifashuchuantou = 0.0f;
    bool FanzhuanHJCT = false, FanzhuanFSCT = false;
    float Wulishanghaijiacheng = 0.0f, Fashushanghaijiacheng = 0.0f, Zhenshishanghaijiacheng = 0.0f;
    float Mingzhonglv = 0.0f, Shanbilv = 0.0f;
    float Jinengxishujiacheng = 0.0f;
    float Gailvjiacheng = 0.0f;
    int64_t Teshuzhijiacheng = 0;
    // Interface links of the battle screen and the learning window; never saved.
    engine::Ref<engine::Object> xuetiao, falitiao, huduntiao;  // hit-point, mana and shield bars
    engine::Ref<engine::Text> Mingchengbutton;
    engine::Ref<engine::Image> Mingchengyanse;
    engine::Ref<engine::Button> Juesebutton;
    engine::Ref<engine::Object> Jibenxinxi;
    engine::Ref<engine::Text> Shuzhixinxitext;
    std::vector<engine::Ref<engine::Object>> Zhudonganniulist;
    std::weak_ptr<Playershuxing> Wanjiazhushuxing;  // the binding that owns this unit
    std::weak_ptr<Enemyshuxing> Enemyzhushuxing;
    std::vector<engine::Ref<engine::Object>> xuexijinengobjliebiao;
    // The offers drawn last for this unit, which its learn window shows again.
    std::vector<std::shared_ptr<Jineng>> kexuexijineng;
    engine::Ref<engine::Button> Xuanjinengbutton;
    engine::Ref<engine::Object> Shuaxincishuobj;
    engine::Ref<engine::Object> Tiaoguoxuanzeobj;
    int32_t jieduan1 = 0, jieduan2 = 0, jieduan3 = 0, jieduanBuqingchu = 0;
    int64_t jieduanlong1 = 0, jieduanlong2 = 0, jieduanlong3 = 0;
    int64_t jieduanBuqingchulong1 = 0, jieduanBuqingchulong2 = 0, jieduanBuqingchulong3 = 0;
    // Skills are shared records: a learned offer is the pool's own record, and a hybrid
    // skill is one record in the active list and in the hybrid list. A record held by
    // two lists is saved once in each, as the same object.
    std::vector<std::shared_ptr<Jineng>> Zhudongjinenglist;
    std::vector<std::shared_ptr<Jineng>> Beidongjinenglist;
    std::vector<std::shared_ptr<Jineng>> Zhudongbeidongjineng;  // hybrid skills, also in the active list
    int32_t beidongshangxian = 0;
    bool Cunhuo = false;
    bool Chufacunhuowenben = false;  // the death line has been written to the combat log
    float Bodongmax = 0.0f, Bodongmin = 0.0f;
    // Shared, not by value: the unit keeps the very status it was given, and walks over
    // a snapshot of this list must reach the live statuses while handlers add or remove.
    std::vector<std::shared_ptr<Zhuangtai>> Zhuangtailist;
    int64_t Speed = 0;
    float BfbSpeed = 0.0f;
    std::vector<Shuxingyuansu> yuansulist;  // at most one per element, in order of first request
    bool Wanjia = false;
    int32_t Id = 0;
    int32_t Zhanwei = 0;  // 0 front, 1 middle, 2 back
    std::vector<Gongjimubiao> Putonggongjimubiao;
    int32_t Shiyongjinengid = 0;
    float kongzhikangxing = 0.0f;
    bool Shoudaokongzhi = false;
    std::vector<Xilie> Zhonglei;
    float shuxingchengzhanglv = 0.0f;
    float beilv = 0.0f;
    int32_t zhuangbeishuliang = 0;
    int32_t zhuangbeishangxian = 0;
    // The worn items, in put-on order: the owned items themselves (shared with the slot's
    // list), so what their skills change is the item's own.
    std::vector<std::shared_ptr<Zhuangbeishuxing>> youxizhuangbei;
    std::vector<shuxingleixing> Mianyijiangdi;  // kinds that temporary decreases cannot lower
    std::vector<int32_t> Mianyizhuangtai;
    std::vector<int32_t> LinshiMianyizhuangtai;  // saved, but emptied by Chongzhilinshi
    std::vector<EwaibiandongZhuangtai> Ewaibiandongzhuangtailist;
    bool Hunluan = false;
    float Yaoxiao = 0.0f;
    float Lucky = 0.0f;
    std::vector<Hudunlei> Hudunlist;
    int32_t Ewaixingdong = 0;
    bool Mianyimiaosha = false;
    bool Mianyibaifenbishanghai = false;
    int32_t Chuanshuozhuangbeishuliang = 0;
    float Xingyungailvjiacheng = 0.001f;

private:
    float _fumianjianshao = 0.0f;
    float _zhengmianjianshao = 0.0f;

public:
    engine::Ref<engine::Text> Teshutext;  // ammunition or heat text of the special heroes
    // The loaded ammunition, by item id alone (-1: nothing loaded). The bag entry is found
    // again at each use (Dangqianzidan): the bag is a list that adding items reshapes, and
    // a saved or restored unit keeps only the id.
    int32_t Zidanid = -1;

private:
    int32_t _shengyuzidan = 0;

public:
    int64_t Qiangxieshanghai = 0;

private:
    int32_t _zidanshangxian = 0;

public:
    int64_t Wendu = 0;
    float Wenduxiaolv = 0.0f;

private:
    int64_t _wendushangxian = 0;

public:
    ::Putonggongjifangshi DQputonggongji = ::Putonggongjifangshi::Wuligongji;
    ::Putonggongjifangshi Putonggongjifangshi = ::Putonggongjifangshi::Wuligongji;
    std::vector<std::shared_ptr<Jineng>> jinengzidian;  // learnable skills for the run
    int32_t Dancishuaxinjinengshu = 0;
    int32_t Jinengdian = 0;

    // ---- Layer accessors. ----
    int64_t GDHP() const { return _gdhp; }
    void SetGDHP(int64_t v) { _gdhp = Liang(v); }
    int64_t GDMP() const { return _gdmp; }
    void SetGDMP(int64_t v) { _gdmp = Liang(v); }
    int64_t GDATK() const { return _gdatk; }
    void SetGDATK(int64_t v) { _gdatk = Liang(v); }
    int64_t GDMAG() const { return _gdmag; }
    void SetGDMAG(int64_t v) { _gdmag = Liang(v); }
    int64_t GDDEF() const { return _gddef; }
    void SetGDDEF(int64_t v) { _gddef = Liang(v); }
    int64_t GDRES() const { return _gdres; }
    void SetGDRES(int64_t v) { _gdres = Liang(v); }
    int64_t GDHPH() const { return _gdhph; }
    void SetGDHPH(int64_t v) { _gdhph = Liang(v); }
    int64_t GDMPH() const { return _gdmph; }
    void SetGDMPH(int64_t v) { _gdmph = Liang(v); }
    int64_t GDHJCT() const { return _gdhjct; }
    void SetGDHJCT(int64_t v) { _gdhjct = Liang(v); }
    int64_t GDFSCT() const { return _gdfsct; }
    void SetGDFSCT(int64_t v) { _gdfsct = Liang(v); }
    float GDPER() const { return _gdper; }
    void SetGDPER(float v) { _gdper = Baohejisuan::Xianzhi(v, 0.0f, 1e4f); }
    float GDPERQ() const { return _gdperq; }
    void SetGDPERQ(float v) { _gdperq = Baohejisuan::Xianzhi(v, 1.0f, 1e4f); }
    int64_t JCHP() const { return _jchp; }
    void SetJCHP(int64_t v) { _jchp = Liang(v); }
    int64_t JCMP() const { return _jcmp; }
    void SetJCMP(int64_t v) { _jcmp = Liang(v); }
    int64_t JCATK() const { return _jcatk; }
    void SetJCATK(int64_t v) { _jcatk = Liang(v); }
    int64_t JCMAG() const { return _jcmag; }
    void SetJCMAG(int64_t v) { _jcmag = Liang(v); }
    int64_t JCDEF() const { return _jcdef; }
    void SetJCDEF(int64_t v) { _jcdef = Liang(v); }
    int64_t JCRES() const { return _jcres; }
    void SetJCRES(int64_t v) { _jcres = Liang(v); }
    int64_t JCHPH() const { return _jchph; }
    void SetJCHPH(int64_t v) { _jchph = Liang(v); }
    int64_t JCMPH() const { return _jcmph; }
    void SetJCMPH(int64_t v) { _jcmph = Liang(v); }
    int64_t JCHJCT() const { return _jchjct; }
    void SetJCHJCT(int64_t v) { _jchjct = Liang(v); }
    int64_t JCFSCT() const { return _jcfsct; }
    void SetJCFSCT(int64_t v) { _jcfsct = Liang(v); }
    float JCPER() const { return _jcper; }
    void SetJCPER(float v) { _jcper = Baohejisuan::Xianzhi(v, 0.0f, 1e4f); }
    float JCPERQ() const { return _jcperq; }
    void SetJCPERQ(float v) { _jcperq = Baohejisuan::Xianzhi(v, 1.0f, 1e4f); }
    float BFBHP() const { return _bfbhp; }
    void SetBFBHP(float v) { _bfbhp = Bilv(v); }
    float BFBMP() const { return _bfbmp; }
    void SetBFBMP(float v) { _bfbmp = Bilv(v); }
    float BFBATK() const { return _bfbatk; }
    void SetBFBATK(float v) { _bfbatk = Bilv(v); }
    float BFBMAG() const { return _bfbmag; }
    void SetBFBMAG(float v) { _bfbmag = Bilv(v); }
    float BFBDEF() const { return _bfbdef; }
    void SetBFBDEF(float v) { _bfbdef = Bilv(v); }
    float BFBRES() const { return _bfbres; }
    void SetBFBRES(float v) { _bfbres = Bilv(v); }
    float BFBHPH() const { return _bfbhph; }
    void SetBFBHPH(float v) { _bfbhph = Bilv(v); }
    float BFBMPH() const { return _bfbmph; }
    void SetBFBMPH(float v) { _bfbmph = Bilv(v); }
    float BFBHJCT() const { return _bfbhjct; }
    void SetBFBHJCT(float v) { _bfbhjct = Bilv(v); }
    float BFBFSCT() const { return _bfbfsct; }
    void SetBFBFSCT(float v) { _bfbfsct = Bilv(v); }
    float BFBPER() const { return _bfbper; }
    void SetBFBPER(float v) { _bfbper = Bilv(v); }
    float BFBPERQ() const { return _bfbperq; }
    void SetBFBPERQ(float v) { _bfbperq = Bilv(v); }
    int64_t LinshiHP() const { return _linshiHP; }
    void SetLinshiHP(int64_t v) { _linshiHP = Linshi(v); }
    int64_t LinshiMP() const { return _linshiMP; }
    void SetLinshiMP(int64_t v) { _linshiMP = Linshi(v); }
    int64_t LinshiATK() const { return _linshiATK; }
    void SetLinshiATK(int64_t v) { _linshiATK = Linshi(v); }
    int64_t LinshiMAG() const { return _linshiMAG; }
    void SetLinshiMAG(int64_t v) { _linshiMAG = Linshi(v); }
    int64_t LinshiDEF() const { return _linshiDEF; }
    void SetLinshiDEF(int64_t v) { _linshiDEF = Linshi(v); }
    int64_t LinshiRES() const { return _linshiRES; }
    void SetLinshiRES(int64_t v) { _linshiRES = Linshi(v); }
    int64_t LinshiHPH() const { return _linshiHPH; }
    void SetLinshiHPH(int64_t v) { _linshiHPH = Linshi(v); }
    int64_t LinshiMPH() const { return _linshiMPH; }
    void SetLinshiMPH(int64_t v) { _linshiMPH = Linshi(v); }
    int64_t LinshiHJCT() const { return _linshiHJCT; }
    void SetLinshiHJCT(int64_t v) { _linshiHJCT = Linshi(v); }
    int64_t LinshiFSCT() const { return _linshiFSCT; }
    void SetLinshiFSCT(int64_t v) { _linshiFSCT = Linshi(v); }
    float LinshiPER() const { return _linshiPER; }
    void SetLinshiPER(float v) { _linshiPER = Bilv(v); }
    float LinshiPERQ() const { return _linshiPERQ; }
    void SetLinshiPERQ(float v) { _linshiPERQ = Bilv(v); }
    float LinshiZengshang() const { return _linshiZengshang; }
    void SetLinshiZengshang(float v) { _linshiZengshang = Bilv(v); }
    float LinshiZhiliaoxiaoguo() const { return _linshiZhiliaoxiaoguo; }
    void SetLinshiZhiliaoxiaoguo(float v) { _linshiZhiliaoxiaoguo = Bilv(v); }
    float LinshiPershangxian() const { return _linshiPershangxian; }
    void SetLinshiPershangxian(float v) { _linshiPershangxian = Bilv(v); }
    float LinshiPerqshangxian() const { return _linshiPerqshangxian; }
    void SetLinshiPerqshangxian(float v) { _linshiPerqshangxian = Bilv(v); }
    float Linshijinengxiaoguo() const { return _linshijinengxiaoguo; }
    void SetLinshijinengxiaoguo(float v) { _linshijinengxiaoguo = Bilv(v); }
    float LinshiJinengxishujiacheng() const { return _linshiJinengxishujiacheng; }
    void SetLinshiJinengxishujiacheng(float v) { _linshiJinengxishujiacheng = Bilv(v); }
    float LinshiGailvjiacheng() const { return _linshiGailvjiacheng; }
    void SetLinshiGailvjiacheng(float v) { _linshiGailvjiacheng = Bilv(v); }
    float LinshiXixue() const { return _linshixixue; }
    void SetLinshiXixue(float v) { _linshixixue = Bilv(v); }
    float LinshiCdjianshao() const { return _linshiCDJIANSHAO; }
    void SetLinshiCdjianshao(float v) { _linshiCDJIANSHAO = Baohejisuan::Xianzhi(v, -1.0f, 1.0f); }
    float Linshibaifenbihujiachuantou() const { return _linshibaifenbihujiachuantou; }
    void SetLinshibaifenbihujiachuantou(float v) {
        _linshibaifenbihujiachuantou = Baohejisuan::Xianzhi(v, -1.0f, 1.0f);
    }
    float Linshibaifenbifashuchuantou() const { return _linshibaifenbifashuchuantou; }
    void SetLinshibaifenbifashuchuantou(float v) {
        _linshibaifenbifashuchuantou = Baohejisuan::Xianzhi(v, -1.0f, 1.0f);
    }
    int32_t LinshiGongjicishujiacheng() const { return _linshiGongjicishujiacheng; }
    void SetLinshiGongjicishujiacheng(int32_t v) {
        _linshiGongjicishujiacheng = Baohejisuan::Xianzhi<int32_t>(v, -100, 100);
    }
    float Linshimingzhonglv() const { return _linshimingzhonglv; }
    void SetLinshimingzhonglv(float v) { _linshimingzhonglv = v; }
    float Linshishanbilv() const { return _linshishanbilv; }
    void SetLinshishanbilv(float v) { _linshishanbilv = v; }
    float LinshiKongzhikangxing() const { return _linshiKongzhikangxing; }
    void SetLinshiKongzhikangxing(float v) { _linshiKongzhikangxing = Baohejisuan::Xianzhi(v, 0.0f, 1e6f); }
    int64_t Linshispeed() const { return _linshiSudu; }
    void SetLinshispeed(int64_t v) { _linshiSudu = Linshi(v); }
    int64_t LinshiTeshuzhijiacheng() const { return _linshiTeshuzhijiacheng; }
    void SetLinshiTeshuzhijiacheng(int64_t v) { _linshiTeshuzhijiacheng = Linshi(v); }

    float Fumianjianshao() const { return Baohejisuan::Xianzhi(_fumianjianshao, 0.0f, 1.0f); }
    void SetFumianjianshao(float v) { _fumianjianshao = v; }
    float Zhengmianjianshao() const { return Baohejisuan::Xianzhi(_zhengmianjianshao, 0.0f, 1.0f); }
    void SetZhengmianjianshao(float v) { _zhengmianjianshao = v; }

    int64_t GOLD() const { return _gold; }
    // Clamped; writing the stored value again refreshes nothing.
    void SetGOLD(int64_t v);
    int64_t DQHP() const { return _dqHP; }
    // Stored as given (death is decided by the damage step), then the display refreshes.
    void SetDQHP(int64_t v);
    int64_t DQMP() const { return _dqMP; }
    // Values below 0 are stored as 0, then the display refreshes.
    void SetDQMP(int64_t v);

    // ---- Value accessors (temporary layer excluded, except for HP and MP). ----
    int64_t HP() const;
    int64_t MP() const;
    int64_t ATK() const;
    int64_t MAG() const;
    int64_t DEF() const;
    int64_t RES() const;
    int64_t HPH() const;
    int64_t MPH() const;
    int64_t HJCT() const;
    int64_t FSCT() const;
    float PER() const;
    float PERQ() const;

    // ---- Current accessors (temporary layer included). ----
    int64_t DQATK() const;
    int64_t DQMAG() const;
    int64_t DQDEF() const;
    int64_t DQRES() const;
    int64_t DQHPH() const;  // may be negative
    int64_t DQMPH() const;
    int64_t DQHJCT() const;
    int64_t DQFSCT() const;
    float DQPER() const;
    float DQPERQ() const;
    float DQpershangxian() const;
    float DQperqshangxian() const;
    float DQzengshang() const;
    float DQjianshang() const;
    float DQzhiliaoxiaoguo() const;
    float DQcdjianshao() const;
    int32_t DQGongjicishujiacheng() const;
    float DQbaifenbihujiachuantou() const;
    float DQbaifenbifashuchuantou() const;
    float DQmingzhonglv() const;
    float DQshanbilv() const;
    float DQjinengxiaoguo() const;
    float DQkongzhikangxing() const;
    int64_t DQspeed() const;
    float DQJinengxishujiacheng() const;
    float DQGailvjiacheng() const;
    int64_t DQTeshuzhijiacheng() const;
    float DQxixue() const;

    // ---- Operations. ----
    // Clears the temporary layer and the fight-long lists at the start of a fight.
    // Current hit points and mana are left alone, so _dqHP may exceed HP afterwards.
    void Chongzhilinshi();

    // The unit's record for an element, appended when missing. The reference stays valid
    // only until the next record is appended: use it at once.
    Shuxingyuansu& Huoquyuansu(::Shanghaileixing leixing);

    // Level of the researched talent `tianfuId` of this hero in the current slot; 0 when
    // it has none, and always 0 in attribute-less mode.
    int32_t Huoqutianfudengji(int32_t tianfuId) const;

    // Rebuilds the normal-attack targets from DQputonggongji.
    void Biandonggongjifangshi();

    // The unit's portrait: the sprite registered under its Name, else the blank one.
    engine::Sprite Huoqulihui() const;

    // The one way attributes change. yongjiu: permanent layers instead of the temporary
    // one; xiuzheng: sign multiplier (1 applies, -1 undoes); huifushuxing: an undo, which
    // skips the immunity test; wujiacheng: the flat amount goes to the flat layer and
    // temporary percentages are taken of base plus flat. The returned record is what a
    // status keeps to undo the change.
    Biandongshuju Biandongshuxing(shuxingleixing leixing, int64_t shuzhi, float baifenbi, bool yongjiu,
                                  int32_t xiuzheng, bool huifushuxing, bool wujiacheng);
    // A status's recorded change rebuilt on the temporary layer, which the save file does
    // not hold: the same amounts with no immunity test (an immunity gained since must not
    // refuse what the later undo takes back). Current hit points and mana stay: the file
    // holds them with the change already made.
    void Chongjianlinshibiandong(const ::Biandongshuju& jilu);

    // Rewrites the unit's short text and bars on the battle screen.
    void UIgengxin();

    // After a read from a save: a skill entry that was not a record is dropped, and each
    // hybrid record is again the active list's record of its id, as it was when saved.
    void OnJsonRead();

    // ---- Damage. ----
    // The one damage step, on the unit that takes the damage: reduction, variance and
    // criticals from the attacker (none is valid: no variance, critical, penetration,
    // dealt answers, lifesteal or kill), the answers of both sides, shields, hit points,
    // death and lifesteal. A unit whose death has completed takes nothing.
    Fanhuishuju Zaochengshanghai(int64_t shanghai, ::Shanghaileixing shanghaileixing,
                                 const std::shared_ptr<Shuxing>& Gongjizhe = nullptr, bool per = false,
                                 bool wushihudun = false, float perxiuzheng = 0.0f, float perqxiuzheng = 0.0f,
                                 bool gongjixiaoguo = false, bool chixushanghai = false,
                                 bool fanshang = false);
    // The factor by which damage of that type from that attacker is multiplied on this
    // unit; never below 0.
    float Jisuanjianshang(::Shanghaileixing shanghaileixing, const std::shared_ptr<Shuxing>& Gongjizhe) const;
    // Death. chufaxiaoguo: the unit's death abilities answer (and may revive it). Nothing
    // happens to a unit whose death has already completed.
    void Siwang(const std::shared_ptr<Shuxing>& Gongjizhe, bool chufaxiaoguo);

    // ---- Ammunition. ----
    // Rounds in the magazine, never below 0; emptying it unloads the gun.
    int32_t Shengyuzidan() const { return _shengyuzidan; }
    void SetShengyuzidan(int32_t v);
    // Magazine capacity; only the gunner has one.
    int32_t Zidanshangxian() const { return _zidanshangxian; }
    void SetZidanshangxian(int32_t v);
    // The loaded ammunition as the current world's bag holds it now: the first stack of
    // Zidanid with at least 1 left, the stack loading picks. None while nothing is
    // loaded; with no such stack left the gun unloads. The answer is good until the bag
    // next changes: resolve it again after anything that may add or take items.
    Wupinshuxing* Dangqianzidan();
    // Loads the first stack of item `id` with at least 1 left (`id` -1: nothing), filling
    // the magazine up to its capacity; no such stack empties the gun. The slot remembers
    // the id loaded. `jieshuhuihe` ends the unit's action, except when nothing was asked
    // for, nothing is loaded and `xianshiwenben` tells the player so. Nothing leaves the
    // bag: rounds are taken only as they are fired.
    void Zhuangtianzidan(int32_t id, bool jieshuhuihe, bool xianshiwenben);
    // Spends up to `index` rounds of the ammunition `zidan` (the bag entry resolved for
    // this call) from the magazine and the bag; returns the rounds spent. The gun unloads
    // when the magazine or the stack runs out.
    int64_t Xiaohaozidan(Wupinshuxing* zidan, int32_t index);
    // The ammunition text of the special-resource label.
    void Zidangengxin();

    // ---- Heat. ----
    // The heat cap; only the heat hero (Id 9) has one, so a write on any other unit is
    // ignored. Writing it redraws the heat text.
    int64_t Wendushangxian() const { return _wendushangxian; }
    void SetWendushangxian(int64_t v);
    // Changes the heat by `shuzhi` (negative cools): a rise is scaled by Wenduxiaolv, the
    // heat stays within [0, cap], and every point of heat held is a small temporary share
    // of the unit's attributes. Nothing without a cap.
    void Tigaowendu(int64_t shuzhi);
    // The heat text of the special-resource label, while a cap above 0 is set.
    void Wendugengxin();

    // ---- Card suits (statuses 91 hearts, 92 spades, 93 diamonds, 94 clubs). ----
    // The suit the unit holds: the first suit status not flagged for removal, else 0.
    int32_t Dangqianhuase() const;
    // Draws a suit other than the one held: every suit status goes first, the new one is
    // one of the other three, uniformly; with talent 75 the three suits other than the
    // new one act at once.
    void Chouhuase();
    // The effects of every suit but `dangqianhuase`, hearts, spades, diamonds, clubs in
    // that order; all four for a value that is no suit.
    void Chufahuasequanbu(int32_t dangqianhuase);
    // The four suit effects. Hearts, spades and clubs act on the enemy side (nothing
    // without it), each enemy tested alive when its turn comes.
    // Hearts: true damage of a fifth of this unit's maximum hit points to every enemy.
    void Hongtao();
    // Spades: 50 免伤下降 for one turn on every enemy.
    void Heitao();
    // Diamonds: a shield of the hit points this unit is missing, for 6 turns.
    void Fangkuai();
    // Clubs: a stun attempt of 3 turns on every enemy.
    void Meihua();

    // ---- Healing, shields and control. ----
    // Heals hit points (or mana with huifump) by shuzhi plus baifenbi of the maximum.
    // zhiliaoxiaoguo: the healing trigger and the unit's effectiveness (+ zhiliaoxiuzheng)
    // apply. A negative heal as large as the hit points becomes life-loss damage.
    Fanhuishuju Zhiliao(int64_t shuzhi, float baifenbi, bool zhiliaoxiaoguo, float zhiliaoxiuzheng,
                        bool huifump);
    // All shields together, real and illusory.
    int64_t Hudun() const;
    void Tianjiahudun(int64_t shuzhi, int32_t time, bool xuhuanhudun, ::Hudunchixu chixu, bool hudunjiacheng,
                      Hudunlei::Weituo tianjiaweituo = {}, Hudunlei::Weituo yichuweituo = {},
                      Hudunlei::Weituo jipoweituo = {});
    // Runs the shield's removal callback; the caller takes the shield out of the list.
    void Yichuhudun(const Hudunlei& hudun);
    // Ages the shields: false after each of the unit's actions, true at battle end.
    void Gengxinhudun(bool zhandoujieshu);
    // A stun or freeze with chance jilv against the unit's control resistance; each
    // success raises the temporary resistance, even when the unit is immune.
    void Tianjiakongzhi(float jilv, int32_t time, ::Kongzhileixing kongzhileixing);

    // Rebuilds the hero view's attribute page for this unit.
    void Shuxinggengxin();

    // ---- Effect bus. ----
    // Announces one event: asks, in order, the passive skills, statuses, hybrid active
    // skills, equipment skills, hero talents, the run's start buffs, runes and rune sets
    // of the acting unit `jichu`, and merges their answers. Without an acting unit the
    // unit itself acts, except for damage dealt and kills, which then answer nothing.
    // `zhuangtai` is the status about to be added (Chufa::Tianjiazhuangtai), for equipment skills.
    Fanhuishuju Chufajinengxiaoguo(Chufa chufa, const Mubiao& fanhuizhi = {},
                                   std::shared_ptr<Shuxing> jichu = nullptr, Zhuangtai* zhuangtai = nullptr);

    // Sums the amounts, ORs the critical flags and adds the bonuses one by one, so that
    // the -1 floor applies after each (the result depends on the order). Absent entries
    // are skipped; type and flags of the entries are not carried over.
    static Fanhuishuju Hebingfanhuizhi(const std::vector<std::optional<Fanhuishuju>>& list);
    static Fanhuishuju Hebingfanhuizhi(const std::vector<Fanhuishuju>& list);

    // ---- Statuses. ----
    // The one way a status enters a unit: adjustment rules, immunity, polarity reduction,
    // blanks filled from the catalogue, the announcement, the merge into a status of the
    // same id and fate (or the append), then its immediate effect. None does nothing.
    void Tianjiabuff(std::shared_ptr<Zhuangtai> zhuangtai);
    // Installs an adjustment rule: summed into the unit's rule of the same id, else a
    // copy is appended. None does nothing.
    void TianjiaZhuangtaiGuize(const EwaibiandongZhuangtai* guize);
    // Removes every status flagged for removal, first undoing its recorded attribute and
    // element changes.
    void Yichubuff();
    // Dispels up to `shuliang` (at least one) dispellable statuses of polarity
    // `zhengfubuff` (any with `quanbu`), in list order or shuffled (`suiji`). Returns how
    // many were dispelled.
    int32_t Qingchubuff(int32_t shuliang, bool suiji, ::Zhengfubuff zhengfubuff, bool quanbu);

private:
    static int64_t Liang(int64_t v) { return Baohejisuan::Xianzhi<int64_t>(v, 0, Baohejisuan::kShangxian); }
    static int64_t Linshi(int64_t v) {
        return Baohejisuan::Xianzhi<int64_t>(v, -Baohejisuan::kShangxian, Baohejisuan::kShangxian);
    }
    static float Bilv(float v) { return Baohejisuan::Xianzhi(v, -1e4f, 1e4f); }

    // The enemy gold text of the battle screen, after an enemy's gold changed.
    void Goldwenbengengxin();

    // Gives a hero back its skill buttons and its skip button when a stun or freeze was
    // dispelled and no other control holds it.
    void Shifangkongzhi();

    // Shields are values in Hudunlist, and their callbacks may change the list (a break
    // that deals damage again removes spent shields). Walks therefore hold shield numbers
    // and look each shield up again before touching it.
    void Bianhaohudun();
    std::ptrdiff_t Zhaohudun(uint64_t bianhao) const;
    // The numbers of the shields of one kind, in spending order: ascending Time, ties in
    // list order.
    std::vector<uint64_t> Hudunshunxu(bool xuhuan) const;
    // Removes every spent shield, last to first, each after its removal callback.
    void Yichukonghudun();
    // The shield step of a hit of H: the ordinary shields absorb first, in spending order,
    // each broken one running its break callback; then the illusory ones, whose absorbed
    // amounts become illusory life. Spent shields are removed after each pass. Answers
    // what of the hit gets through.
    int64_t Hudunxishou(int64_t H);
    uint64_t _hudunbianhao = 0;  // the last shield number given; not saved

    void BiandongShengming(bool mana, int64_t s, float p, bool yongjiu, int32_t x, bool wujiacheng);
    void BiandongShuzhi(shuxingleixing leixing, int64_t s, float p, bool yongjiu, int32_t x, bool wujiacheng);

public:
    ENGINE_JSON(Name, _gdhp, _gdmp, _gdatk, _gdmag, _gddef, _gdres, _gdhph, _gdmph, _gdhjct, _gdfsct, _gdper,
                _gdperq, _jchp, _jcmp, _jcatk, _jcmag, _jcdef, _jcres, _jchph, _jcmph, _jchjct, _jcfsct,
                _jcper, _jcperq, _bfbhp, _bfbmp, _bfbatk, _bfbmag, _bfbdef, _bfbres, _bfbhph, _bfbmph,
                _bfbhjct, _bfbfsct, _bfbper, _bfbperq, _gold, _dqHP, _dqMP, Xixue, Jinengxiaoguo, Zengshang,
                Jianshang, LinshiJianshang, Shengminghuifu, Falihuifu, Hudunjiacheng, Chixujianmian,
                Zhiliaoxiaoguo, Pershangxian, Perqshangxian, Cdjianshao, Gongjicishujiacheng, GDCdjianshao,
                Zuizhongcdjianshao, Baifenbihujiachuantou, Baifenbifashuchuantou, FanzhuanHJCT, FanzhuanFSCT,
                Wulishanghaijiacheng, Fashushanghaijiacheng, Zhenshishanghaijiacheng, Mingzhonglv, Shanbilv,
                Jinengxishujiacheng, Gailvjiacheng, Teshuzhijiacheng, jieduan1, jieduan2, jieduan3,
                jieduanBuqingchu, jieduanlong1, jieduanlong2, jieduanlong3, jieduanBuqingchulong1,
                jieduanBuqingchulong2, jieduanBuqingchulong3, Zhudongjinenglist, Beidongjinenglist,
                Zhudongbeidongjineng, beidongshangxian, Cunhuo, Chufacunhuowenben, Bodongmax, Bodongmin,
                Zhuangtailist, Speed, BfbSpeed, yuansulist, Wanjia, Id, Zhanwei, Putonggongjimubiao,
                Shiyongjinengid, kongzhikangxing, Shoudaokongzhi, Zhonglei, shuxingchengzhanglv, beilv,
                zhuangbeishuliang, zhuangbeishangxian, youxizhuangbei, Mianyijiangdi, Mianyizhuangtai,
                LinshiMianyizhuangtai, Ewaibiandongzhuangtailist, Hunluan, Yaoxiao, Lucky, Hudunlist,
                Ewaixingdong, Mianyimiaosha, Mianyibaifenbishanghai, Chuanshuozhuangbeishuliang,
                Xingyungailvjiacheng, _fumianjianshao, _zhengmianjianshao, Zidanid, _shengyuzidan,
                Qiangxieshanghai, _zidanshangxian, Wendu, Wenduxiaolv, _wendushangxian, DQputonggongji,
                Putonggongjifangshi, jinengzidian, Dancishuaxinjinengshu, Jinengdian)
};
