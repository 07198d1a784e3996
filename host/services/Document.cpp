/*
 * Answers queries for system variables from the current document's database, through a table that
 * pairs each name with a database member.
 */
#include "services/Document.h"

#include "services/System.h"

namespace {

struct SystemVariable
{
    QStringView name;
    // A pointer to a member is bound to no object, so one constant table serves whichever document
    // is current.
    QString OdDbDatabase::*value;
};

constexpr SystemVariable kSystemVariables[] = {
    {u"CLAYER", &OdDbDatabase::clayer},
    {u"CELTYPE", &OdDbDatabase::celtype},
    {u"TEXTSTYLE", &OdDbDatabase::textstyle},
    {u"DIMSTYLE", &OdDbDatabase::dimstyle},
    {u"CMLEADERSTYLE", &OdDbDatabase::mleaderstyle},
    {u"CPLOTSTYLE", &OdDbDatabase::cplotstyle},
};

} // namespace

QvApDocManager* qvDocManagerPtr()
{
    return &CNySystem::instance().GetDocManager();
}

HostResult qvedGetVar(const QString& name, QString& value)
{
    QvApDocument* document = qvDocManagerPtr()->GetCurrentDocument();
    for (const SystemVariable& variable : kSystemVariables) {
        // Without a document no entry matches, and value stays untouched.
        if (document && name.compare(variable.name, Qt::CaseInsensitive) == 0) {
            value = document->GetDatabase().*variable.value;
            return kHostFound;
        }
    }
    return kHostNotFound;
}
