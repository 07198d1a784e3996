/*
 * Reads the text of a numeric property as an int, with a message box for a bad one.
 */
#include "properties/PropertyNumber.h"

#include "base/Text.h"
#include "base/strings/Messages.h"
#include "platform/Prompts.h"

#include <algorithm>

std::optional<int> CheckPropertyNumber(QWidget* parent, const QString& value)
{
    if (value.isEmpty())
        return 0;
    bool fits = false;
    const int number = value.toInt(&fits);
    // toInt alone would also take a sign or surrounding blanks; the digit test refuses "-5" and "
    // 7 ".
    if (fits && std::ranges::all_of(value, IsAsciiDigit))
        return number;
    Prompts().ShowMessage(parent, {.text = LoadResString(kStrValueMustBeNumber)});
    return std::nullopt;
}
