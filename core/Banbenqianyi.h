#pragma once
#include <cstdint>

class GameData;
class SaveFile;

// Brings an old slot, freshly copied into the live record, up to the current save
// format, one version at a time. Each step raises `banben` by exactly one; most only
// raise it. Nothing is saved and nothing is shown: the converted slot reaches the file
// with the next save.
class Banbenqianyi {
public:
    // Runs every step from the live record's version up to the current one. `cundang` is
    // the live record (the managers called work on it), `wenjian` the file in memory,
    // whose root two fields of one step read and write. A version of 0 or below matches
    // no step: such a slot is left as it is, with a warning, since running the chain from
    // version 1 would reset the home world, the difficulties and the bag of a modern slot
    // whose version alone was damaged.
    static void Qianyi(GameData& cundang, SaveFile& wenjian);

    // One step: the work of the step from version `cundang.banben`, then the raise.
    static void Yibu(GameData& cundang, SaveFile& wenjian);

    // Refund of the special exclusive skills (as item 61).
    static void Tuihuanzhuanshujineng(GameData& cundang);
    // The game calendar and the clear count from the old clear records.
    static void Nianfenjisuan(GameData& cundang);
    // Run events and the merchant's story flag.
    static void Shijianheshangdian(GameData& cundang);
    // The conversion of an old single-world slot into one of worlds.
    static void Zhuanhuanshijie(GameData& cundang);
    // The worlds of the saved challenges taken from the challenge table.
    static void Tiaozhanshijie(GameData& cundang);
    // The home world reset, the hero needs and the file root's two fields.
    static void Zhushijiechongzhi(GameData& cundang, SaveFile& wenjian);
    // Daily tasks, and research for what older versions unlocked without it.
    static void Jiuzhijiesuo(GameData& cundang);
    // Monster records, equipment speed and the challenges' state.
    static void Guaiwuzhuangbeitiaozhan(GameData& cundang);
};
