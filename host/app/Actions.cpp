#include "app/Actions.h"

#include "model/Commands.h"
#include "model/CustSection.h"
#include "services/Document.h"
#include "services/Images.h"

#include <QAction>
#include <QComboBox>

namespace {

constexpr int kControlWidth = 130;

/// Toolbars and the ribbon have different ids for the same control, so a row matches a part of the id.
struct HostControl
{
    const char* idPart;
    const char* label;
    const char* variable;   ///< The system variable whose value it shows, or null.
    const char* fixedValue; ///< What it shows otherwise.
    const char* image;
};

constexpr HostControl kHostControls[] = {
    {"Layer", "Layer", "CLAYER"},
    {"Color", "Color", nullptr, "ByLayer", "COLOR"},
    {"Linetype", "Linetype", "CELTYPE", nullptr, "LINETYPE"},
    {"LineWeight", "Lineweight", nullptr, "ByLayer", "LWEIGHT"},
    {"TextStyle", "Text style", "TEXTSTYLE"},
    {"TxtStyle", "Text style", "TEXTSTYLE"},
    {"Dim", "Dimension style", "DIMSTYLE"},
    {"Leader", "Multileader style", "CMLEADERSTYLE"},
    {"PlotStyle", "Plot style", "CPLOTSTYLE"},
    {"Ucs", "Coordinate system", nullptr, "World"},
    {"Viewport", "Viewport scale", nullptr, "1:1"},
    {"Undo", "Undo list", nullptr, "Undo", "UNDO"},
    {"Redo", "Redo list", nullptr, "Redo", "REDO"},
    {"View", "View", nullptr, "Current"},
};

/// What markup reads as the character, for one that it would take as its own; null for any other.
QStringView EntityOf(QChar c)
{
    switch (c.unicode()) {
    case u'<':
        return u"&lt;";
    case u'>':
        return u"&gt;";
    case u'&':
        return u"&amp;";
    case u'"':
        return u"&quot;";
    default:
        return {};
    }
}

} // namespace

QAction* CreateCommandAction(const CNyMenuMacro* command, const MacroRunner& run, QObject* parent,
                             const OwnName& ownName)
{
    auto* action = new QAction(parent);
    action->setEnabled(command != nullptr);
    if (!ownName.text.isEmpty()) {
        action->setText(ownName.text);
        action->setToolTip(PlainToolTip(ownName.toolTip));
    }
    if (!command)
        return action;
    if (ownName.text.isEmpty()) {
        action->setText(PlainLabel(command->GetName()));
        action->setToolTip(PlainToolTip(command->GetName()));
    }
    action->setStatusTip(command->GetDescription());
    action->setIcon(LoadElementIcon(*command, command->GetSmallImage(), command->GetLargeImage()));
    QObject::connect(action, &QAction::triggered, action, [run, macro = command->GetMacro()] { run(macro); });
    return action;
}

QIcon LoadElementIcon(const CNyObject& element, const QString& smallImage, const QString& largeImage)
{
    return zelkLoadIcon(element.GetCustSection()->GetFilePath(), smallImage, largeImage);
}

QIcon LoadHostIcon(const QString& name)
{
    return zelkLoadIcon({}, name, name);
}

QIcon DefaultButtonIcon()
{
    return LoadHostIcon("DEFAULTICON");
}

QWidget* CreateHostControl(const QString& controlId, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setFixedWidth(kControlWidth);
    combo->setFocusPolicy(Qt::NoFocus);
    const auto* control = std::ranges::find_if(kHostControls, [&](const HostControl& row) {
        return controlId.contains(QLatin1String(row.idPart), Qt::CaseInsensitive);
    });
    if (control == std::end(kHostControls)) {
        combo->setToolTip(PlainToolTip(controlId));
        return combo;
    }
    QString value = control->fixedValue;
    if (control->variable)
        qvedGetVar(control->variable, value);
    combo->addItem(LoadHostIcon(control->image), value);
    combo->setToolTip(control->label);
    return combo;
}

QString PlainLabel(QString text)
{
    return text.replace(u'&', "&&");
}

QString PlainToolTip(const QString& text)
{
    if (text.isEmpty())
        return text;
    // In one buffer, and the runs between the characters that markup would read as whole pieces: escaping, and then
    // adding before and after, would make the text three times over.
    constexpr QStringView kOpen(u"<nobr>");
    constexpr QStringView kClose(u"</nobr>");
    QString tip;
    tip.reserve(kOpen.size() + text.size() + kClose.size());
    tip.append(kOpen);
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QStringView entity = EntityOf(text[i]);
        if (entity.isNull())
            continue;
        tip.append(QStringView(text).sliced(runStart, i - runStart)).append(entity);
        runStart = i + 1;
    }
    return tip.append(QStringView(text).sliced(runStart)).append(kClose);
}
