// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/messages.h"

#include <array>

namespace reki {
namespace {

// A message's two texts as pointers to string literals, so the table can be constexpr and
// MessageText can return views into them without building strings.
struct Message {
  const char* dutch;
  const char* english;
};

// The address of our web page, the last line of the info message.
#define REKIPLUS_WEB_ADDRESS "https://rekiplus.example.org"

// Indexed by message number, so the entries must stay in the order of MessageNr. The size is fixed
// at kMessageCount, so adding an entry without raising that count does not compile. In the
// information message, the web address is joined to the text before it as adjacent string
// literals, which makes it that message's last line.
constexpr std::array<Message, kMessageCount> kMessages = {{
    {"Onbekende fout", "Unknown error"},
    {"Helaas de tijd is verstreken.\nJe krijgt de oplossingen van de som te zien!",
     "Unfortunately, the time has gone.\nYou will see the solution of the exercise!"},
    {"De tijd is nog niet verstreken!\nWil je toch de oplossingen van de som zien?",
     "You have still time to solve the exercise!\nWould you like to see the solution of the "
     "exercise?"},
    {"Je bent vergeten een getal of de keuze van het\nresultaat in te voeren.\nOok is het "
     "mogelijk dat je symbolen hebt\nproberen in te voeren!",
     "You forgot to insert one of the 10 numbers\nor the result.\nIt could also be possible you "
     "tried to\ninsert non-decimals!"},
    {"Je hebt één getal twee maal proberen in te voeren", "You tried to insert one number twice"},
    {"Je kunt geen getallen invoeren die\nkleiner zijn dan 0 of groter dan 99!",
     "You can't insert numbers which are\nsmaller than 1 or larger than 99!"},
    {"Je kunt geen resultaten invoeren\nkleiner dan 0 of groter dan 999!",
     "You can't insert numbers which are\nsmaller than 1 or larger than 999!"},
    {"Er is geen oplossing voor deze\nverzameling getallen.\nKies een andere verzameling.",
     "There are no solutions for this\nset of numbers.\nTry another set."},
    {"Je antwoord is fout.\nWil je de oplossingen zien?",
     "Your answer was wrong.\nWould you like to see the solution?"},
    {"Hoera, je hebt een oplossing gevonden.\nWil je ALLE oplossingen zien?",
     "Yes, you did it!\nYou found the solution!\nWould you like to see ALL solutions?"},
    {"Er is een fout opgetreden bij het lezen\nvanuit \"Rekito.Ini\". Maak een andere keuze",
     "An error occured while reading\n\"Rekito.Ini\". Make another choice."},
    {"De oplossingen bij deze verzameling getallen\nzijn al berekend!",
     "All solutions for this set of numbers\nhave been calculated!"},
    {"Rekiplus is vrije software: je mag het doorgeven\nen veranderen onder de GNU GPL, versie 3 "
     "of\n(naar keuze) een latere versie.\n" REKIPLUS_WEB_ADDRESS,
     "Rekiplus is free software: you may pass it on\nand change it under the GNU GPL, version 3 "
     "or\n(at your option) any later version.\n" REKIPLUS_WEB_ADDRESS},
    {"Niet alle mogelijke oplossingen zullen worden\nberekend. Dit komt omdat het "
     "resultaat-getal\nniet groter is gekozen dan de grootste van de\n10 getallen.",
     "Not all of the solutions will be calculated,\nsince the result-number is smaller than "
     "the\nlargest of the 10 numbers."},
    {"Wilt u het Rekito programma verlaten?", "Would you like to leave Rekito?"},
    {"Hoera, je hebt een oplossing gevonden.\nJe kreeg een tip, dus deze som telt niet mee.\n"
     "Wil je ALLE oplossingen zien?",
     "Yes, you found a solution!\nYou had a hint, so this exercise does not count.\nWould you "
     "like to see ALL solutions?"},
}};

#undef REKIPLUS_WEB_ADDRESS

}  // namespace

std::string_view MessageText(int nr, bool english) {
  // Any number below 0, or kMessageCount or above, falls back to entry 0. For example, nr 16 or -1
  // gives "Unknown error" in English and "Onbekende fout" in Dutch, so a caller never reads
  // outside the table.
  const Message& message = kMessages[nr >= 0 && nr < kMessageCount ? nr : 0];
  // The view points into a string literal, so it stays valid for the whole run of the program. Its
  // length runs to the literal's end, with the '\n' line breaks kept inside one text.
  return english ? message.english : message.dutch;
}

}  // namespace reki
