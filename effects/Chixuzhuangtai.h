#pragma once

struct Zhuangtaizhixing;

// The effects of the statuses that act on their owner's clock (damage, heals and mana
// over time, a status grown each action, battle fatigue) and of the statuses that change
// attributes while they last. Each is one run of one status inside a walk of the status
// engine; the engine's per-id switch calls them.
namespace Chixuzhuangtai {

// ---- Periodic. ----
void Zhandoupilao(Zhuangtaizhixing& zx);  // 0 战斗疲劳
// 1 中毒, 2 冻伤, 3 燃烧, 48 熔化, 54 电疗: damage of the stacks, by the row of the id.
void Chixushanghai(Zhuangtaizhixing& zx);
void Liuxue(Zhuangtaizhixing& zx);           // 4 流血
void Zaisheng(Zhuangtaizhixing& zx);         // 23 再生
void Longxingtai(Zhuangtaizhixing& zx);      // 29 龙形态
void Moqiqinshi(Zhuangtaizhixing& zx);       // 69 魔气侵蚀
void Manxingdusu(Zhuangtaizhixing& zx);      // 70 慢性毒素
void Zhiyu(Zhuangtaizhixing& zx);            // 72 治愈
void Huifu(Zhuangtaizhixing& zx);            // 74 生命恢复, 75 法力恢复
void Yanchishanghai(Zhuangtaizhixing& zx);   // 76 延迟伤害
void Guangnengqinshi(Zhuangtaizhixing& zx);  // 86 光能侵蚀
void Moliqinshi(Zhuangtaizhixing& zx);       // 88 魔力侵蚀
void Xingshi(Zhuangtaizhixing& zx);          // 97 星蚀

// ---- Attributes. ----
// 5, 28, 31, 34 to 45, 67, 68: D on one attribute, by the row of the id.
void Shuxingbiandong(Zhuangtaizhixing& zx);
// 79 to 84: D as extra damage of the element of the status's type.
void Yuansuzhiyin(Zhuangtaizhixing& zx);
// Fixed changes, made and recorded again on every run (a merge adds them once more).
void Kuangbao(Zhuangtaizhixing& zx);  // 10 狂暴
// 20 格挡反击, 22 强化, 25 失控, 32 生命回流, by the row of the id.
void Gudingshuzhi(Zhuangtaizhixing& zx);
void Baimonv(Zhuangtaizhixing& zx);  // 26 白魔女, on the saved layers
void Heimonv(Zhuangtaizhixing& zx);  // 27 黑魔女, on the saved layers

}  // namespace Chixuzhuangtai
