#pragma once

struct Zhuangtaizhixing;

// The statuses that answer events around their owner: its attacks, the hits it takes, the
// heals it receives, its death and their own arrival. Each is one handler the status
// engine's switch calls; most hand something back to the operation that fired the event.
namespace Fanyingzhuangtai {

// On the owner's attack (the pair: the target and the attack's results on it).
void Chanrao(Zhuangtaizhixing& zx);       // 缠绕
void Shengguang(Zhuangtaizhixing& zx);    // 圣光
void Xuenu(Zhuangtaizhixing& zx);         // 血怒
void Qianglisheji(Zhuangtaizhixing& zx);  // 强力射击
void Ewaigongji(Zhuangtaizhixing& zx);    // 物理攻击, 法术攻击, 真实攻击
void Nuhuo(Zhuangtaizhixing& zx);         // 怒火
void Fennu(Zhuangtaizhixing& zx);         // 愤怒

// On a hit taken (the pair: the attacker or none, and the hit about to be applied).
void Xuhuanshanghai(Zhuangtaizhixing& zx);    // 虚幻伤害
void Cuiruo(Zhuangtaizhixing& zx);            // 脆弱
void Huanguangjiandun(Zhuangtaizhixing& zx);  // 幻光坚盾
void Shengdun(Zhuangtaizhixing& zx);          // 圣盾
void Leidianhuti(Zhuangtaizhixing& zx);       // 雷电护体

// On a heal received (the list: the heal's record with its raw amount).
void Zuzhou(Zhuangtaizhixing& zx);        // 诅咒
void Zhongshang(Zhuangtaizhixing& zx);    // 重伤
void Zhiliaoyizhi(Zhuangtaizhixing& zx);  // 治疗抑制

// On death.
void Busi(Zhuangtaizhixing& zx);   // 不死
void Fuhuo(Zhuangtaizhixing& zx);  // 复活

// On arrival.
void Binsi(Zhuangtaizhixing& zx);            // 濒死(弃用)
void Xuhuanshengming(Zhuangtaizhixing& zx);  // 虚幻生命
void Yinlei(Zhuangtaizhixing& zx);           // 引雷
void Huase(Zhuangtaizhixing& zx);            // 红桃, 黑桃, 方块, 梅花

}  // namespace Fanyingzhuangtai
