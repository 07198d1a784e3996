/*
 * Builds the element tree that the preview draws from the items of a panel source. Fill makes an
 * element for an item through CreatePreviewElement, and for a row or sub-panel CreateGroup calls
 * Fill again on the items inside. Commands and their images are looked up in the panel's own file,
 * while built-in controls take their looks from the tables below. The tree comes back without
 * sizes or places; the caller lays it out.
 */
#include "controls/ribbon/PanelPreviewBuilder.h"

#include "base/Icons.h"
#include "base/Text.h"
#include "base/strings/TreeLabels.h"
#include "controls/ribbon/RibbonButtons.h"
#include "controls/ribbon/RibbonGroups.h"
#include "model/Commands.h"
#include "model/CustSection.h"
#include "model/Ribbon.h"
#include "rules/CommandImport.h"
#include "services/BuiltInButtons.h"
#include "services/Images.h"

#include <algorithm>

namespace {

// The image name used when a command is not found, and for a drop-down that is not in the table.
constexpr QStringView kDefaultImage = u"DEFAULTICON";

/// A drop-down that shows the host's image of its first choice, at one size whatever its style.
struct BuiltInDropDown
{
    QStringView id;
    QStringView image;
    ImageSize size;
};

constexpr BuiltInDropDown kBuiltInDropDowns[] = {
    {u"ZkUCSICONDataBoundDropDown", u"UCSORIG", kImageSmall},
    {u"ZkATTMODEDataBoundDropDown", u"RETAIN_ATTRIBUTE", kImageLarge},
};

constexpr int kWideCombo = 160;
constexpr int kNarrowCombo = 120;
constexpr int kDefaultCombo = 108;

// The defaults let a row leave out what it does not need: one with just an id and a value kind is
// 160 wide and has no image.
struct BuiltInCombo
{
    QStringView id;
    PreviewValueKind valueKind = kValueNone;
    int width = kWideCombo;
    QStringView image = {};
};

constexpr BuiltInCombo kBuiltInCombos[] = {
    {u"ZkObjectColorCombo", kValueColor, kWideCombo, u"COLOR"},
    {u"ZkLineWeightCombo", kValueLineweight, kWideCombo, u"LWEIGHT"},
    {u"ZkLinetypeCombo", kValueLinetype, kWideCombo, u"LINETYPE"},
    {u"LayerControl", kValueLayer},
    {u"ZkTextStyleCombo", kValueTextStyle},
    {u"ZkDimensionStyleCombo", kValueDimStyle},
    {u"ZkMultiLeaderStyleCombo", kValueMLeaderStyle},
    {u"ZkPlotStyleCombo", kValuePlotStyle},
    {u"ZkNamedViewControl", kValueNamedView, kNarrowCombo},
    {u"ZkNamedUcsCombo", kValueUcs, kNarrowCombo},
    {u"ZkBlockVisibilitiesCombo", kValueNone, kDefaultCombo},
};

/// The one id that is matched in any letter case.
constexpr BuiltInCombo kWorkspaceCombo{u"ZkQATWorkspace", kValueWorkspace, kDefaultCombo};
// Stands in for an id that is not listed: no value, 160 wide and no image.
constexpr BuiltInCombo kUnknownCombo{};

/// The one control that is a button.
constexpr QStringView kToolbarsControl = u"ZkToolbarsCheckList";
constexpr QStringView kToolbarsImage = u"TOOLBARS";

// Compares ids exactly, letter case included. The pointer leads into the table itself, so the
// table must outlive its use; null means that no row has the id.
template <typename Table>
auto* FindBuiltIn(const Table& table, QStringView id)
{
    const auto found = std::ranges::find_if(table, [id](const auto& row) { return row.id == id; });
    return found == std::end(table) ? nullptr : &*found;
}

ImageSize SizeOf(const CNyRibbonButtonBase& item)
{
    const int style = item.GetButtonStyle();
    return style == kButtonStyleLargeVertical || style == kButtonStyleLargeHorizontal ? kImageLarge : kImageSmall;
}

// A large horizontal button counts as one without text here, although SizeOf makes it large.
// Toggle buttons use a test of their own.
bool ShowsText(const CNyRibbonButtonBase& item)
{
    return item.GetButtonStyle() == kButtonStyleLargeVertical || item.GetButtonStyle() == kButtonStyleSmallWithText;
}

template <typename Element>
QString ImageNameOf(const Element& element, ImageSize size)
{
    return size == kImageLarge ? element.GetLargeImage() : element.GetSmallImage();
}

// The item's own text wins. The command's name fills in only for an empty text, and without a
// command the text stays empty.
QString TextOrCommandName(const CNyRibbonItem& item, const CNyMenuMacro* command)
{
    return item.GetText().isEmpty() && command ? command->GetName() : item.GetText();
}

// Falls back to the default command icon, at 32 pixels for a large image and 16 for a small one.
QPixmap OrDefaultImage(const CNyImage& image, ImageSize size)
{
    const int extent = size == kImageLarge ? kRibbonLargeImageSize : kRibbonSmallImageSize;
    return image ? image.pixmap : LoadResIcon(kIconDefaultCommand).pixmap(extent);
}

/// Takes only the host's icons, and no image file that happens to have the name.
QPixmap LoadHostImage(QStringView name, ImageSize size)
{
    const CNyImage image = zelkLoadImage({}, name.toString(), size);
    // An image of another kind is swapped for an empty one, which OrDefaultImage then turns into
    // the default icon.
    return OrDefaultImage(image.kind == CNyImage::kIcon ? image : CNyImage(), size);
}

using Element = std::unique_ptr<CCuiRibbonElement>;

enum class Menu
{
    kNo,
    kYes
};

Element MakeButton(QPixmap image, ImageSize size, QString text, Menu menu = Menu::kNo)
{
    auto button = std::make_unique<CCuiRibbonButton>();
    button->m_image = std::move(image);
    button->m_bLarge = size == kImageLarge;
    // A line break in the text becomes a space, so "Match\nProperties" reads "Match Properties".
    button->m_strText = text.replace(u'\n', u' ');
    button->m_bHasMenu = menu == Menu::kYes;
    return button;
}

// The toolbars button is tested first, then the workspace combo in any letter case, then the
// table. An id that none of them knows still gives a combo box, so the control keeps a place in
// the preview.
Element CreatePreviewControl(const QString& id)
{
    if (id == kToolbarsControl)
        return MakeButton(LoadHostImage(kToolbarsImage, kImageLarge), kImageLarge, LoadResString(kStrToolbars));
    const BuiltInCombo* known =
        EqualsNoCase(id, kWorkspaceCombo.id) ? &kWorkspaceCombo : FindBuiltIn(kBuiltInCombos, id);
    const BuiltInCombo& combo = known ? *known : kUnknownCombo;
    QPixmap image;
    // A combo box without an image name keeps a null pixmap. Going through OrDefaultImage would
    // give it the default icon instead.
    if (!combo.image.isEmpty())
        image = OrDefaultImage(zelkLoadImage({}, combo.image.toString(), kImageSmall), kImageSmall);
    return std::make_unique<CCuiRibbonComboBox>(combo.valueKind, combo.width, image);
}

/// Makes the elements for the items of one file, which is where their commands and images are looked up.
class PanelPreviewBuilder
{
public:
    // Keeps a reference, so the file must outlive the builder.
    explicit PanelPreviewBuilder(const CNyCustSection& file) : m_file(file) {}

    // An item that gives no element is left out, so an element's place in its group can differ
    // from the item's index in the model.
    void Fill(CZelkRibbonButtonsGroup& group, const CNyList<CNyRibbonItem>& items) const
    {
        for (CNyRibbonItem* item : items) {
            if (Element element = CreatePreviewElement(*item)) {
                // Links the element to its model item, rows included. Selection, moves and drops
                // find their item through this link.
                element->m_pItem = item;
                group.Add(std::move(element));
            }
        }
    }

private:
    Element CreatePreviewElement(const CNyRibbonItem& item) const;
    Element CreatePreviewButton(const CNyRibbonButtonBase& item, const CNyMenuMacro* command) const;
    Element CreatePreviewToggleButton(const CNyRibbonToggleButton& item) const;
    Element CreatePreviewSplitButton(const CNyRibbonSplitButton& item) const;
    Element CreatePreviewDropDown(const CNyRibbonDataBoundDropDown& item) const;

    // Makes the group even when the list is empty, so an empty row still has an element.
    template <typename Group>
    Element CreateGroup(const CNyList<CNyRibbonItem>& items) const
    {
        auto group = std::make_unique<Group>();
        Fill(*group, items);
        return group;
    }

    const CNyMenuMacro* FindBuiltInCommand(const CNyRibbonItem& item) const
    {
        return FindMacroById(&m_file, GetBuiltInCommandId(item));
    }

    // Passes the file's path along with the name, unlike LoadHostImage, which passes an empty one
    // and accepts only icons.
    QPixmap LoadFileImage(const QString& name, ImageSize size) const
    {
        return OrDefaultImage(zelkLoadImage(m_file.GetFilePath(), name, size), size);
    }

    // A null command is allowed, and shows the default image.
    QPixmap LoadCommandImage(const CNyMenuMacro* command, ImageSize size) const
    {
        return LoadFileImage(command ? ImageNameOf(*command, size) : kDefaultImage.toString(), size);
    }

    const CNyCustSection& m_file;
};

// The casts rely on GetType alone, so a type must go with the class it is cast to here. Built-in
// buttons and toggle buttons find their command by a built-in id, command buttons by their macro
// id.
Element PanelPreviewBuilder::CreatePreviewElement(const CNyRibbonItem& item) const
{
    switch (item.GetType()) {
    case kRibbonItemButton:
        return CreatePreviewButton(static_cast<const CNyRibbonButton&>(item), FindBuiltInCommand(item));
    case kRibbonItemCommandButton: {
        const auto& button = static_cast<const CNyRibbonCommandButton&>(item);
        return CreatePreviewButton(button, FindMacroById(&m_file, button.GetMacroId()));
    }
    case kRibbonItemDataBoundDropDown:
        return CreatePreviewDropDown(static_cast<const CNyRibbonDataBoundDropDown&>(item));
    case kRibbonItemSeparator:
        return std::make_unique<CCuiRibbonSeparatorButton>();
    case kRibbonItemToggleButton:
        return CreatePreviewToggleButton(static_cast<const CNyRibbonToggleButton&>(item));
    case kRibbonItemSplitButton:
        return CreatePreviewSplitButton(static_cast<const CNyRibbonSplitButton&>(item));
    case kRibbonItemControl:
    case kRibbonItemGalleryControl:
        return CreatePreviewControl(item.GetId());
    case kRibbonItemRow:
        return CreateGroup<CCuiRibbonRow>(static_cast<const CNyRibbonRow&>(item).Items());
    case kRibbonItemRowPanel:
        return CreateGroup<CCuiRibbonRowPanel>(static_cast<const CNyRibbonRowPanel&>(item).Items());
    // Null makes Fill skip these two, which is why the preview shows no panel break.
    case kRibbonItemPanelBreak:
    case kRibbonItemStandardItem:
        break;
    }
    return nullptr;
}

Element PanelPreviewBuilder::CreatePreviewButton(const CNyRibbonButtonBase& item, const CNyMenuMacro* command) const
{
    const QPixmap image = LoadCommandImage(command, SizeOf(item));
    // A button without an image shows its text whatever its style, or nothing would tell it apart.
    const bool showsText = ShowsText(item) || image.isNull();
    return MakeButton(image, SizeOf(item), showsText ? TextOrCommandName(item, command) : QString());
}

Element PanelPreviewBuilder::CreatePreviewToggleButton(const CNyRibbonToggleButton& item) const
{
    const QPixmap image = LoadCommandImage(FindBuiltInCommand(item), SizeOf(item));
    // Only the small style without text hides the text, so a large horizontal toggle button shows
    // it. The command's name is not used for an empty text.
    const bool showsText = item.GetButtonStyle() != kButtonStyleSmallWithoutText || image.isNull();
    return MakeButton(image, SizeOf(item), showsText ? item.GetText() : QString());
}

// The first command button among the entries gives the image, and entries of other kinds before it
// are passed over: for a separator, A and B, it is A.
Element PanelPreviewBuilder::CreatePreviewSplitButton(const CNyRibbonSplitButton& item) const
{
    const ImageSize size = SizeOf(item);
    const QString ownText = ShowsText(item) ? item.GetText() : QString();
    for (const CNyRibbonItem* entry : item.Items()) {
        const auto* first = dynamic_cast<const CNyRibbonCommandButton*>(entry);
        if (!first)
            continue;
        const CNyMenuMacro* command = FindMacroById(&m_file, first->GetMacroId());
        // The text follows the first entry too, unless the style shows none or the behavior keeps
        // the text static; then the split button's own text is used.
        const bool followsFirst = ShowsText(item) && item.GetBehavior() != kBehaviorSplitWithRecentStaticText;
        return MakeButton(LoadCommandImage(command, size), size,
                          followsFirst ? TextOrCommandName(*first, command) : ownText, Menu::kYes);
    }
    // Reached when no entry is a command button: the split button shows its own image and text,
    // and no menu mark.
    return MakeButton(LoadFileImage(ImageNameOf(item, size), size), size, ownText);
}

Element PanelPreviewBuilder::CreatePreviewDropDown(const CNyRibbonDataBoundDropDown& item) const
{
    const QString text = ShowsText(item) ? item.GetText() : QString();
    // A listed drop-down takes its size from the table, even where its style asks for the other
    // one. One that is not listed follows its style.
    if (const BuiltInDropDown* known = FindBuiltIn(kBuiltInDropDowns, item.GetId()))
        return MakeButton(LoadHostImage(known->image, known->size), known->size, text, Menu::kYes);
    return MakeButton(LoadFileImage(kDefaultImage.toString(), SizeOf(item)), SizeOf(item), text, Menu::kYes);
}

} // namespace

// The source must belong to a file, since its section is dereferenced here. The builder is a
// temporary and is gone after the fill; the elements do not refer to it.
std::unique_ptr<CCuiRibbonPanel> BuildPanelPreview(const CNyRibbonPanelSource& source)
{
    auto panel = std::make_unique<CCuiRibbonPanel>(source.GetText());
    PanelPreviewBuilder(*source.GetCustSection()).Fill(panel->GetRows(), source.Items());
    return panel;
}
