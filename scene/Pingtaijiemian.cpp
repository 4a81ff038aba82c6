#include "scene/Pingtaijiemian.h"

#include "engine/Object.h"
#include "engine/Scene.h"
#include "peizhi/CloudSaveManager.h"
#include "peizhi/PlayAds.h"
#include "peizhi/SDKManager.h"
#include "peizhi/Tapdenglu.h"
#include "scene/Jiemiangongju.h"

void Pingtaijiemian::Jianli(engine::Scene& scene, engine::Object* canvas) {
    using jiemian::Anniu;
    using jiemian::Wenben;
    using jiemian::Wuti;

    SDKManager::Instance();
    CloudSaveManager* cloud = CloudSaveManager::Instance();
    PlayAds::Instance();

    // The user button belongs to the town: the screens that cover the town cover it too.
    engine::Object* chengzhen = jiemian::Zhaohuozao(scene, canvas, "城镇");
    engine::Button* yonghu = Anniu(scene, chengzhen, "yonghuButton", "用户");

    // Shown by the user button, over the town and every panel the town opens; the first
    // frame hides it anyway.
    engine::Object* mianban = Wuti(scene, canvas, "Denglubeijing", false);
    engine::Button* denglu = Anniu(scene, mianban, "DengluButton", "登录");
    engine::Button* shangchuan = Anniu(scene, mianban, "shangchuanbutton", "上传存档");
    engine::Button* xiazai = Anniu(scene, mianban, "xiazaibutton", "下载存档");
    engine::Text* xinxi = Wenben(scene, mianban, "xinxitext");
    jiemian::Guanbi(Anniu(scene, mianban, "返回Button", "返回"), mianban);

    if (cloud != nullptr) {
        cloud->shangchuanbutton = shangchuan;
        cloud->xiazaibutton = xiazai;
        cloud->xinxitext = xinxi;
    }

    auto* tapdenglu = scene.CreateObject(Tapdenglu::HostName)->AddComponent<Tapdenglu>();
    tapdenglu->Denglubeijing = mianban;
    tapdenglu->yonghuButton = yonghu;
    tapdenglu->DengluButton = denglu;
    tapdenglu->chengzhen = chengzhen;
}
