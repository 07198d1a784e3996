#pragma once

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
};

Thumb ThumbOf(QScrollBar& bar);

} // namespace seen
