#include "battle/Zhandou.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/Player.h"
#include "core/Shuxing.h"
#include "effects/Enemy.h"

namespace {

void Paixuyibian(const std::vector<std::shared_ptr<Shuxing>>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]) list[i]->Zhanwei = static_cast<int32_t>(i);
    }
}

}  // namespace

void Zhandou::Paixu() {
    if (Player* player = Player::Instance()) Paixuyibian(player->shuxinglist);
    if (Enemy* enemy = Enemy::Instance()) Paixuyibian(enemy->shuxinglist);
}

void Zhandou::Wenbengengxin(std::string_view s) {
    messageQueue.emplace_back(s);
    constexpr std::size_t kZuiduohangshu = 29;
    while (messageQueue.size() > kZuiduohangshu) messageQueue.pop_front();
}

void Zhandou::Xianshitishi(std::string_view s, const std::shared_ptr<Shuxing>& jichu) {
    if (jichu != nullptr && !jichu->Wanjia) return;
    if (engine::Object* beijing = Tishibeijingobj.Get()) beijing->SetActive(true);
    if (engine::Text* text = Tishitext.Get()) text->text = std::string(s);
}

void Zhandou::Zhandoudiaoluo(const std::shared_ptr<Shuxing>& /*jichu*/,
                             const std::shared_ptr<Shuxing>& /*Gongjizhe*/) {}

void Zhandou::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(wanjiagoldtext);
    visitor(enemygoldtext);
    visitor(Tishibeijingobj);
    visitor(Tishitext);
    visitor(Xuanjinengbutton);
}
