/*
 * Draws the texts that a walk types from fixed tables, from numbered names and from long repeats.
 * All draws come from one engine, so an added or dropped draw changes what later draws give.
 */
#include "Dice.h"

namespace {

constexpr const char* kWords[] = {"a",    "e",     "Line",   "LINE",    "Arc",   "Arcs",    "Draw",     "File",
                                  "Home", "Text",  "Shapes", "MAIN",    "OTHER", "POP1",    "POP2",     "POP500",
                                  "ID_",  "Pipes", "Valves", "TABLET1", "New",   "ID_Line", "BUTTONS1", "Drafting"};

// Kept as texts, so that the last one can exceed the range of a 32-bit int, which the one before
// just reaches.
constexpr const char* kNumbers[] = {"0", "1", "2", "3", "4", "7", "12", "-1", "1.5", "2147483647", "99999999999"};

constexpr const char16_t* kOddTexts[] = {u"",
                                         u" ",
                                         u"  x  ",
                                         u"&",
                                         u"&&A&b",
                                         u"Save(&S)",
                                         u"(",
                                         u"%1 %s %n",
                                         u"<b>x</b>",
                                         u"\"'<>&amp;",
                                         u"{#001B}",
                                         u"a.b.c",
                                         u".",
                                         u"OTHER.Valves",
                                         u"../x\\y:*",
                                         u"--",
                                         u"^C^C_x;\\",
                                         u"[x]|y,z",
                                         u"a\tb\r\nc",
                                         u"\x01\x1B",
                                         u"\u00DF\u0130\u01C5",
                                         u"\u56FE\u5C42",
                                         u"\u202E\u05D0x",
                                         u"\U0001F4D0",
                                         u"x\xD800",
                                         u"\uFEFF\uFFFF",
                                         u"POP99999999999"};

} // namespace

QString Dice::Text()
{
    switch (Below(5)) {
    case 0:
        return OddText();
    case 1:
        return Number();
    case 2:
        return OneOf(kWords);
    default:
        // Reached for 3 and 4, so two texts in five are names from N0 to N999.
        return "N" + QString::number(Below(1000));
    }
}

QString Dice::OddText()
{
    // Eight in a hundred texts are long: 10 characters times 30 give 300, or, for one in five of
    // them, times 500 give 5000.
    if (Percent(8))
        return QString("Long text ").repeated(Percent(80) ? 30 : 500);
    // fromUtf16 reads up to the terminating zero, so no entry of the table may hold a zero inside.
    return QString::fromUtf16(OneOf(kOddTexts));
}

QString Dice::Number()
{
    return OneOf(kNumbers);
}
