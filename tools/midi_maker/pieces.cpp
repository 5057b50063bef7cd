// The game's own music: an arrangement of the folk song Jasmine Flower and two pentatonic pieces.
#include "midi_maker/piece.h"

namespace jadeink::midi_maker {
namespace {

// 茉莉花 (Jasmine Flower), the Jiangsu folk song, in its zhi mode: it comes home to 5.
const std::string JasmineMelody =
    "3 3_5_ | 6_1'_ 1'_6_ | 5 5_6_ | 5 - | "
    "3 3_5_ | 6_1'_ 1'_6_ | 5 5_6_ | 5 - | "
    "5 5 | 5 3_5_ | 6 6 | 5 - | "
    "3 2_3_ | 5 3_2_ | 1 1_2_ | 1 - | "
    "3_2_ 1_3_ | 2 3_5_ | 6_1'_ 5_3_ | 5 - | "
    "2_3_ 1_2_ | 6,_1_ 5, | 6,_1_ 2_3_ | 2 - | "
    "6,_1_ 2_3_ | 1_2_ 1_6,_ | 5, - | 5, - |";
const std::string JasmineHarmony = "1 6 5 1  1 6 5 1  1 1 6 1  1 5 1 1  1 5 6 1  5 6 6 5  6 1 5 5";

// 彩云 (Bright Clouds): a lively tune of our own in the gong mode.
const std::string CloudsA =
    "5_6_ 1'_2'_ 3' 2'_1'_ | 6 5 3 - | 2_3_ 5_6_ 1' 6_5_ | 3 2 1 - | "
    "6,_1_ 2_3_ 5 3_2_ | 1 6, 5, - | 6,_1_ 2_3_ 5_6_ 3_2_ | 1 - - - |";
const std::string CloudsAHarmony = "1 6 5 1 2 5 6 1";
const std::string CloudsB =
    "3'. 2'_ 1' 6 | 5_6_ 5_3_ 2 - | 3 5 6 1' | 6_5_ 3_5_ 6 - | "
    "1'. 6_ 5 3 | 2_3_ 2_1_ 6, - | 5,_6,_ 1_2_ 3 2_1_ | 2 - - - |";
const std::string CloudsBHarmony = "1 5 6 6 1 2 5 5";

// 寒梅 (Winter Plum): a slow air of our own in the yu mode, coming home to 6.
const std::string PlumA =
    "6, 1 2 3_5_ | 3 - 2_1_ 6, | 1 2 3 5_6_ | 5 - - 3_5_ | "
    "6. 5_ 3 2_3_ | 5 3 2 1_6,_ | 1 2_3_ 2 1_2_ | 6, - - - |";
const std::string PlumAHarmony = "6 6 1 5 6 5 2 6";
const std::string PlumB =
    "3' - 2'_1'_ 6 | 1' 6 5 - | 6_1'_ 6_5_ 3 5 | 6 - - - | "
    "1'_2'_ 3'_2'_ 1' 6 | 5_6_ 5_3_ 2 - | 3 5_6_ 5 3_2_ | 3 - - - |";
const std::string PlumBHarmony = "6 1 6 6 1 5 6 6";

}  // namespace

const std::vector<Piece>& Pieces() {
  static const std::vector<Piece> pieces{
      {"molihua.mid",
       "Jasmine Flower",
       66,
       2,
       65,
       5,
       {{JasmineMelody, JasmineHarmony, gm::Flute, 0},
        {JasmineMelody, JasmineHarmony, gm::Koto, 1},
        {JasmineMelody, JasmineHarmony, gm::Flute, 0}}},
      {"caiyun.mid",
       "Bright Clouds",
       96,
       4,
       62,
       1,
       {{CloudsA, CloudsAHarmony, gm::Koto, 0},
        {CloudsB, CloudsBHarmony, gm::Koto, 0},
        {CloudsA, CloudsAHarmony, gm::Flute, 0},
        {CloudsB, CloudsBHarmony, gm::Flute, 0},
        {CloudsA, CloudsAHarmony, gm::Shamisen, 0},
        {CloudsA, CloudsAHarmony, gm::Flute, 1}}},
      {"hanmei.mid",
       "Winter Plum",
       63,
       4,
       67,
       6,
       {{PlumA, PlumAHarmony, gm::PanFlute, 0},
        {PlumB, PlumBHarmony, gm::PanFlute, 0},
        {PlumA, PlumAHarmony, gm::Koto, 1},
        {PlumB, PlumBHarmony, gm::Koto, 0},
        {PlumA, PlumAHarmony, gm::PanFlute, 0}}},
  };
  return pieces;
}

}  // namespace jadeink::midi_maker
