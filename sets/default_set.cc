// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sets/default_set.h"

namespace reki {

// The numbers 1..10 with target 24, graded by the engine and packed once (rekicalc grade --json
// 1 2 3 4 5 6 7 8 9 10, keys "A" and "B" of "packed"), so the game is ready without computing.
PackedResults BuiltInDefaultSet() {
  static const PackedResults kDefaultSet{
      R"pack(12345678908CC=;0)*5<;045;A;BB1/)5)):7#9@5/>03))56)615C55C<6BCB8=./&(:5)pack"
      R"pack('0054;.A5;67A5=5@#$;415C*-55B-55*-5!#A6/$$6BC5$2256=6C0,73A;CBCCC36*@6)pack"
      R"pack(4;<C-."!;61#$A6B:%2)6CA0<<2:645=:B<C%+<;/7<4=<CC=5)pack",
      R"pack(0000000001aC75C07//C0;-39;57)-.*.5955))3;:65)4596BB#05A"<<B##CC4.)5&87)pack"
      R"pack(@B!'0885$522%C-*&;)2A/B<-<26;5=#/*9=;A;8@:>B;565.9;6;C>%<5B75A7C7$53-7)pack"
      R"pack(55%4:2A<*A8;;*==#479)<65C8C5/;;7=C=C8<;7A;CAC=CCC5)pack"};
  return kDefaultSet;
}

}  // namespace reki
