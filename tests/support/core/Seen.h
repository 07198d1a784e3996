#pragma once

#include <ostream>

class QScrollBar;

/// What a person sees of a control, where its state alone can't tell: it is read from the pixels that the style paints.
namespace seen {

/// The thumb of a scroll bar as the eye finds it.
struct Thumb
{
    /// Along the groove, from 0 at its top or left end to 1 at the other.
    double position = 0;
    /// It is painted clearly darker than the rest of the groove.
    bool standsOut = false;

    bool operator==(const Thumb&) const = default;
    friend void PrintTo(const Thumb& thumb, std::ostream* out)
    {
        *out << "at " << thumb.position << (thumb.standsOut ? ", standing out" : ", not standing out");
    }
};

Thumb ThumbOf(QScrollBar& bar);
/// Where a thumb that a person can see lies: at the top or left end (0), or at the other (1).
inline Thumb VisibleThumbAt(double position)
{
    return {position, true};
}

} // namespace seen
