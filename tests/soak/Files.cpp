/*
 * Builds customization files, has the host save or load them, and lists their paths for the file
 * dialogs. PrepareFiles gets each built file from Make, which runs a fill function and, for the
 * hostile set only, adds cycles and sends a Spoiler through the whole tree. The partial file is
 * saved before the main file is loaded, since the main file refers to it.
 */
#include "Files.h"

#include "Dice.h"
#include "model/Schema.h"
#include "services/Profile.h"
#include "support/host/TestHost.h"
#include "support/model/FileBuilder.h"

#include <QFile>
#include <QImage>

#include <climits>

namespace {

void AddRibbon(FileBuilder& file, CNyWorkspace* workspace)
{
    file.Panel("Shapes", {{"Line", ">Arc", "-"}, {"#Layer"}})->GetDialogBoxLauncher()->SetMacroId("ID_Open");
    // The first item must be a row, as the cast to a reference below throws otherwise.
    CNyRibbonItem* row = file.Panel("Tools", {{"Move"}})->Items().GetAt(0);
    file.SubPanel(row, {{"Cut"}});
    auto& items = dynamic_cast<CNyRibbonRow&>(*row).Items();
    // Appends one child for each class that the schema lists for a row, so a class added there
    // turns up here too.
    for (const CNyClass* kind : CNySchema::ClassOf(*row).childClasses)
        items.InsertOfType(kAppend, kind->typeCode)->SetElementId("R_" + QString(kind->tag));
    file.Show(workspace, file.Tab("Home", {"Shapes", "Tools"}));
    file.Tab("View");

    CNyQuickAccessToolbar* quick = file.QuickAccessToolbar("Quick", {"Open", "-", ">Save", "#Layer"});
    quick->Items().InsertOfType(kAppend, kRibbonItemStandardItem)->SetId("ID_Undo");
    file.Show(workspace, quick);
}

void FillMain(FileBuilder& file)
{
    CNyWorkspace* workspace = file.Workspace("Drafting");
    file.Workspace("Classic");
    file.Command("Unused");
    file.Toolbar("Arcs", {"Arc"});
    // OTHER.Valves is a toolbar that FillOther makes, and FillOther refers back to MAIN.Arcs.
    // Flyouts thus cross the files in both directions, as long as the groups are named MAIN and
    // OTHER.
    file.Show(workspace, file.Toolbar("Draw", {"Line", "-", ">Arcs", "#LayerControl", ">OTHER.Valves"}));
    file.Menu("Recent", {}, {"Last"});
    file.Menu("Context", "POP500", {"Undo", ">Recent"});
    file.Show(workspace, file.Menu("File", "POP1", {"Open", ">Recent", "-", "Save"}));
    file.Shortcut("Open", "CTRL", "O");
    file.Shortcut("Save", "CTRL", "A");
    file.DoubleClick("Text", "Line");
    file.TabletMenu("TABLET1", 2, 2, {"Line", "", "Arc"});
    file.DigitizerGroup("BUTTONS1", {"Line", ""});
    file.ImageMenu("Hatches", {"Line", "Arc"});
    AddRibbon(file, workspace);
}

// Uses POP1, TABLET1, BUTTONS1 and the double click on Text just as FillMain does, so these occur
// in both files.
void FillOther(FileBuilder& file)
{
    CNyWorkspace* workspace = file.Workspace("Piping");
    file.Toolbar("Valves", {"Gate", ">MAIN.Arcs"});
    file.Show(workspace, file.Toolbar("Pipes", {"Pipe", ">Valves"}));
    file.Menu("Bends", {}, {"Line"});
    file.Show(workspace, file.Menu("Plant", "POP1", {"Pipe", ">Bends"}));
    file.Shortcut("Pipe", "CTRL", "P");
    file.DoubleClick("Text", "Gate");
    file.Show(workspace, file.QuickAccessToolbar("Handy", {"Pipe"}));
    file.Panel("Routing", {{"Pipe"}});
    file.Show(workspace, file.Tab("Layout", {"Routing"}));
    file.TabletMenu("TABLET1", 1, 1, {"Pipe"});
    file.DigitizerGroup("BUTTONS1", {"Pipe"});
    file.ImageMenu("Symbols", {"Gate"});
}

// Self and Loop refer to themselves, Ping and Pong to each other, and Nowhere and GONE.Draw to
// nothing that is made here. Shapes comes from FillMain; FillOther makes no panel of that name.
void AddCycles(FileBuilder& file)
{
    file.Toolbar("Self", {">Self", ">Nowhere", ">GONE.Draw"});
    file.Toolbar("Ping", {">Pong"});
    file.Toolbar("Pong", {">Ping", "Line"});
    file.Menu("Loop", "POP2", {">Loop", ">Echo", ">Nowhere"});
    file.Menu("Echo", {}, {">Loop"});
    file.Tab("Twice", {"Shapes", "Shapes", "Nowhere"});
}

/// Goes by the description of the fields, so that it reaches every one of them.
class Spoiler
{
public:
    // Drawn once per file, from 4 to 15 percent, so some files are spoilt lightly and others
    // heavily.
    explicit Spoiler(Dice& dice) : m_dice(dice), m_chance(4 + dice.Below(12)) {}

    void Spoil(CNyObject& object)
    {
        const CNyClass& description = CNySchema::ClassOf(object);
        // std::visit passes each member to the overload for its type: text, number or flag.
        for (const CNyField& field : description.fields)
            std::visit([&](auto member) { Spoil(object, field.name, object.*member); }, field.member);
        for (const CNyTextList& list : description.textLists) {
            // Below(3) cuts the pair: 0 keeps both texts, 1 just the second, 2 leaves an empty
            // list.
            if (m_dice.Percent(m_chance))
                object.*list.member = QStringList{m_dice.Text(), m_dice.Text()}.mid(m_dice.Below(3));
        }
        for (const auto part : description.parts)
            Spoil(part(object));
        for (const auto& child : CNySchema::ChildrenOf(object))
            Spoil(*child);
        // Comes after the walk through the children, so the new child isn't visited in turn and
        // the tree can't grow without end.
        if (!description.childClasses.empty() && m_dice.Percent(m_chance))
            CNySchema::AppendChild(object, *m_dice.OneOf(description.childClasses));
    }

private:
    void Spoil(const CNyObject& object, QLatin1String field, QString& text)
    {
        // The group names stay, or there would be no flyouts between files.
        if (dynamic_cast<const CNyMenuGroup*>(&object))
            return;
        // Keyed by tag and field, so that a text can return in another object of the same kind,
        // which makes ids occur twice. With nothing earlier, OneOf gives an empty text.
        QStringList& earlier = m_textsByField[QString(CNySchema::ClassOf(object).tag) + field];
        if (m_dice.Percent(m_chance))
            text = m_dice.Percent(60) ? m_dice.OneOf(earlier) : m_dice.OddText();
        earlier << text;
    }

    void Spoil(const CNyObject& object, QLatin1String, int& number)
    {
        constexpr int kOddNumbers[] = {0, 1, 2, 3, 5, -1, 1000, INT_MAX, INT_MIN};
        // A file with a huge tablet menu is refused.
        if (m_dice.Percent(m_chance))
            number = dynamic_cast<const CNyTabletMenu*>(&object) ? m_dice.Below(4) : m_dice.OneOf(kOddNumbers);
    }

    void Spoil(const CNyObject&, QLatin1String, bool& flag) { flag ^= m_dice.Percent(m_chance); }

    Dice& m_dice;
    const int m_chance;
    QHash<QString, QStringList> m_textsByField;
};

std::unique_ptr<CNyCustSection> Make(const QString& group, void (*fill)(FileBuilder&), FileSet set, Dice& dice)
{
    FileBuilder file(group);
    fill(file);
    if (set == FileSet::kHostile) {
        AddCycles(file);
        Spoiler(dice).Spoil(*file.File());
    }
    return file.Take();
}

QString WriteRubbish(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // Ends inside a tag, so it is neither well-formed XML nor a picture.
    file.write("<customization version=\"1\"><menuGroup");
    return path;
}

QString WritePicture(const QString& path)
{
    QImage picture(20, 20, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    picture.save(path);
    return path;
}

} // namespace

QString NameOf(FileSet set)
{
    constexpr const char* kNames[] = {"the installed files", "the sample files", "hostile files"};
    // Indexed by the value of the enum, so the names must keep its order.
    return kNames[static_cast<int>(set)];
}

FilesAtHand PrepareFiles(TestHost& host, FileSet set, Dice& dice)
{
    QString main = host.Path("main.cuix");
    QString partial = host.Save(*Make("OTHER", FillOther, set, dice), "other.cuix");
    if (set == FileSet::kInstalled) {
        host.LoadInstalledFiles();
        main = host.System().GetProfileManager().GetMainFilePath();
        partial = host.System().GetProfileManager().GetSupportFolder() + "/architecture.cuix";
    } else {
        const auto file = Make("MAIN", FillMain, set, dice);
        // Refers to the partial file either by the path from Save or by its bare name.
        file->AddPartialFile(dice.Percent(50) ? partial : "other.cuix");
        if (set == FileSet::kHostile) {
            for (const QString& path : {main, host.Path("gone.cuix"), QString("..\\gone.cuix")})
                file->AddPartialFile(path);
        }
        host.LoadAsMain(*file);
    }
    const QString spare = host.Save(*Make("SPARE", FillOther, set, dice), "spare.cuix");
    const QString twin = host.Save(*Make("TWIN", FillMain, set, dice), "twin.cuix");
    const QString broken = WriteRubbish(host.Path("broken.cuix"));
    // spare and twin are listed twice, which doubles their share in an even draw.
    return {.toOpen = {main, partial, spare, spare, twin, twin, broken, host.Path("new.cuix")},
            .toSaveAs = {main, partial, spare, host.Path("new"), host.Path("gone.cuix"), host.Path("no/folder.cuix")},
            .images = {WritePicture(host.Path("red.png")), WriteRubbish(host.Path("broken.png"))}};
}
