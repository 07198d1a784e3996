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
    return text.isEmpty() ? text : text.toHtmlEscaped().prepend(u"<nobr>").append(u"</nobr>");
}
