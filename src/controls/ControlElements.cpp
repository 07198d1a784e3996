/*
 * Translates between the ids that a customization file stores for toolbar controls and the names
 * that the user sees. One constant table serves both directions, and GetControlElements() hands
 * out the same table, so the three can't disagree.
 */
#include "controls/ControlElements.h"

#include "base/Text.h"
#include "base/strings/CommandList.h"

namespace {

// A row that leaves out `offered` keeps its default of true. The lookups ignore that flag, so
// controls that aren't offered are still translated.
constexpr ControlElement kControlElements[] = {
    {kStrLayerControl, u"LayerControl"},
    {kStrOptColorControl, u"OPTColorControl"},
    {kStrLineWeightControl, u"LineWeightControl"},
    {kStrLineTypeControl, u"LineTypeControl"},
    {kStrTextStyleControl, u"TxtStyleControl"},
    {kStrDimStyleControl, u"DimStyleControl"},
    {kStrReferenceBlockNameControl, u"RefblknameControl"},
    {kStrUndoSkinnyButtonControl, u"UndoSkinnyButtonControl"},
    {kStrRedoSkinnyButtonControl, u"RedoSkinnyButtonControl"},
    {kStrViewportControl, u"ViewportZoomControl"},
    {kStrMultileaderStyleControl, u"MleaderStyleControl"},
    {.displayName = kStrUcsControl, .id = u"UCSControl", .offered = false},
    {.displayName = kStrVisibleStateControl, .id = u"BlkEntVisableStateControl", .offered = false},
    {.displayName = kStrViewportScaleControl, .id = u"ViewportScaleControl", .offered = false},
    {.displayName = kStrNamedViewControl, .id = u"NamedViewControl", .offered = false},
};

} // namespace

std::span<const ControlElement> GetControlElements()
{
    return kControlElements;
}

QString ControlIdToDisplayName(const QString& id)
{
    for (const ControlElement& control : kControlElements) {
        if (EqualsNoCase(id, control.id))
            return LoadResString(control.displayName);
    }
    return {};
}

QString ControlDisplayNameToId(const QString& displayName)
{
    // Names are compared with the text as loaded now; if two controls had the same name, the first
    // row would win.
    for (const ControlElement& control : kControlElements) {
        if (EqualsNoCase(displayName, LoadResString(control.displayName)))
            return QString::fromUtf16(control.id);
    }
    return {};
}
